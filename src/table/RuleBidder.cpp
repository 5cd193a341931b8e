/*
 * Puts the rule-based bidder behind the table's Bidder interface. Before ChooseCall, AcceptCall or
 * AuctionState read the context, Follow compares the bidder's auction with the table's. On any
 * difference of dealer, length or call, it rebuilds the whole auction through StartAuction and
 * replays every table call into it.
 */
#include "table/RuleBidder.h"

#include "bidding/SideDatabases.h"
#include "cards/CallText.h"
#include "settings/Options.h"

namespace corvane {

RuleBidder::RuleBidder(BiddingData& data, std::function<Vulnerability()> vulnerability)
    : data_(data), vulnerability_(std::move(vulnerability)) {
    AttachBiddingData(context_, data);
    context_.CompareBySimulation = [this](CallCode, CallCode) {
        // The frame keeps the first call on a positive answer.
        return CompareBySimulation(context_, simulation_, simBid_) == 0 ? 1 : 0;
    };
}

void RuleBidder::StartAuction(const TableHands& hands, const TableAuction& auction) {
    context_.Hands = hands;
    // The table's hands are copied and then reset to their dealt holdings, so the rules see full
    // hands whatever has been played.
    for (THands& hand : context_.Hands) hand.RestoreDealtHoldings();
    // Without a vulnerability reader, the deal counts as none vulnerable.
    context_.Vul = vulnerability_ ? vulnerability_() : VulNone;
    corvane::StartAuction(context_, auction.Dealer());
}

void RuleBidder::Follow(const TableHands& hands, const TableAuction& auction) {
    const auto& calls = auction.Calls();
    // Any difference in dealer or number of calls forces the replay, without comparing the calls.
    bool same = context_.Auction.Dealer == auction.Dealer() && context_.Auction.Calls.size() == calls.size();
    for (size_t i = 0; same && i < calls.size(); ++i) {
        // The bidder stores its calls as text, so each one is read back to a code before the
        // comparison.
        same = CallFromText(context_.Auction.Calls[i]) == calls[i].Code;
    }
    if (same) return;
    StartAuction(hands, auction);
    // Every table call is accepted again in order, which rebuilds the meanings as well as the
    // auction.
    for (const TableCall& call : calls) corvane::AcceptCall(context_, call.Code);
}

CallCode RuleBidder::ChooseCall(const TableHands& hands, const TableAuction& auction, TSeat seat, bool simulate) {
    Follow(hands, auction);
    // When it is not this seat's turn, or the auction is over, the result is Pass and the rules
    // are not asked.
    if (context_.Bidder != seat || AuctionComplete(context_.Auction.Calls)) return Pass;
    ChooseComputerCall(context_, simulate);
    return context_.ChosenCall;
}

std::string RuleBidder::AcceptCall(const TableAuction& auction, TSeat seat, CallCode call) {
    // The table asks before it records the call, so the bidder is one call behind at most.
    if (context_.Bidder != seat || context_.Auction.Calls.size() != auction.Calls().size()) {
        Follow(context_.Hands, auction);
    }
    // An illegal call returns an empty string and leaves the bidder's auction unchanged.
    if (!LegalCalls(context_.Auction).Contains(call)) return {};
    return corvane::AcceptCall(context_, call);
}

const BidderContext* RuleBidder::AuctionState(const TableHands& hands,
                                              const TableAuction& auction) {
    Follow(hands, auction);
    return &context_;
}

std::string RuleBidder::CardName(int side) const {
    const std::string name = TeamName(data_.Cards.State(side).CardFileName);
    return name.empty() ? std::string("?") : name;
}

void RuleBidder::SwapConventionCards() {
    // With definitions loaded, the databases change sides along with the cards; otherwise only the
    // cards are exchanged.
    if (data_.Definitions) {
        SwapSides(data_.Cards, data_.Databases);
    } else {
        data_.Cards.ExchangeSides();
    }
}

}  // namespace corvane
