// The computer's choice of a card: the opening lead, the library's own play, and the
// double-dummy search.
#include "table/TableController.h"

#include "cards/CardSelection.h"
#include "table/OpeningLead.h"
#include "table/PlayParameters.h"

namespace corvane {

namespace {

// Messages for the search's failure codes -2 .. -11.
constexpr const char* SolveBoardErrors[] = {
    "Number of cards=0",
    "target > Number of left cards",
    "Duplicated cards",
    "target < -1",
    "target=0",
    "target >13",
    "solutions < 1",
    "solutions > 3",
    "No of cards > 52",
    "The solver needs at least 512 MB RAM to solve this difficult hand",
};

}  // namespace

void TableController::ShowSolverError(int code, const std::string& operation) {
    if (operation == "SolveBoard") {
        const bool listed = code <= -2 && code >= -11;
        view_.ShowMessage(listed ? SolveBoardErrors[-code - 2] : "Unknown error in DLL",
                          MessageButtons::Ok);
    } else {
        view_.ShowMessage(operation + " error " + std::to_string(code), MessageButtons::Ok);
    }
}

// The cards each seat was dealt, in display order, as the library's own play is given them.
void TableController::BuildDealtSnapshot() {
    for (TSeat s = North; s <= West; ++s) {
        THands dealt = hands_[s];
        dealt.RestoreDealtHoldings();
        const std::vector<CardCode> cards = CardsInDisplayOrder(dealt, state_.Trump, options_.SuitOrder);
        dealtSnapshot_[s] = {};
        for (size_t i = 0; i < cards.size() && i < 13; ++i) dealtSnapshot_[s][i] = cards[i];
    }
}

// The bidder's state after this auction, when it has one for the cards in play.
const BidderContext* TableController::AuctionKnowledge() const {
    const BidderContext* known = bidder_.AuctionState(hands_, auction_);
    return known != nullptr && SameDeal(*known, hands_) ? known : nullptr;
}

// The block the library plays the hand with, built just before the opening lead: the dummy's
// cards, the payoffs of the contract, the defenders' carding and what everyone showed.
PlayBlock TableController::PlayParameterBlock() const {
    PlayBlockRequest request;
    request.Contract = {state_.Contract, state_.Doubled, state_.Declarer, board_.Vul};
    request.Mode = options_.Scoring;
    request.ImpPayoff = options_.Scoring == ImpScoring;
    request.TimeTenths = options_.PlayLevel * 10;
    request.Seat = state_.Dummy;
    request.SeatCards = dealtSnapshot_[state_.Dummy];
    request.Seed = seedNumber_;
    request.FirstDefender = auction_.Record().FirstDefender;
    request.Responder = auction_.Record().Responder;
    if (const BidderContext* known = AuctionKnowledge()) {
        request.Shown = &known->Records;
        if (known->Cards != nullptr)
            request.LeadersCard = &known->Cards->Card(Side(LHO(state_.Declarer)));
    }
    return BuildPlayBlock(request);
}

CardCode TableController::GettheBestCard() {
    Busy(true);
    view_.SetCaption(Caption::PlayPadText, "Thinking . . . ");
    const CardCode card = state_.PlaysSettled == 0 ? OpeningLead() : GetSDCard();
    view_.SetCaption(Caption::PlayPadText, " ");
    Busy(false);
    return card;
}

// The opening lead comes from the lead rules, never from the search: it sees every hand. With
// the bid simulation on, layouts that fit the auction choose among the rules' candidates.
CardCode TableController::OpeningLead() {
    const LeadSituation situation =
        LeadSituationFor(state_.Contract, state_.Declarer, hands_, AuctionKnowledge());
    const OpeningLeadChoice rules = ChooseOpeningLead(situation, LeadHints(situation));
    CardCode card = rules.Card;
    if (options_.SimBid) {
        const PlayBlock block = LeadSimulationBlock(situation, state_.Doubled, board_.Vul,
                                                    options_.SimBidTime, seedNumber_);
        LeadTricks tricks{};
        const std::int32_t layouts = solver_.SimLead(block, tricks);
        if (layouts > 0) card = ChooseSimulatedLead(rules, tricks, layouts);
    }
    return Current().HoldsCard(card) ? card : FallbackCard();
}

CardCode TableController::GetSDCard() {
    const bool doubleDummy = state_.EngineError || !solver_.HasSingleDummyPlay() ||
                             (state_.OpenRoom && options_.DDPlayOpenRoom) ||
                             (!state_.OpenRoom && options_.DDPlayClosedRoom);
    if (doubleDummy) return SolveBoardCard();

    const TSeat viewpoint =
        state_.CurrentSeat == state_.Dummy ? state_.Declarer : state_.CurrentSeat;
    // A lead the computer chose by its rules tells the declarer and the leader's partner
    // something of the leader's cards.
    const TSeat leader = LHO(state_.Declarer);
    if (hands_[leader].PlayedHere) {
        solver_.SetLeadRule(nullptr);
    } else {
        // A simulated lead chose the suit; the rules chose the card from it.
        const int chosenSuit = options_.SimBid ? SuitOf(state_.PlayedCards[leader][0]) : -1;
        solver_.SetLeadRule(LeadReader(
            LeadSituationFor(state_.Contract, state_.Declarer, hands_, AuctionKnowledge()),
            chosenSuit));
    }
    GetSDResult result{};
    if (const std::int32_t rc = solver_.GetSD(dealtSnapshot_[viewpoint], result); rc != 0) {
        ShowSolverError(rc, "GetSD");
        state_.EngineError = true;
        return SolveBoardCard();
    }
    CardCode card = result[1] >= 2 && result[1] <= Ace ? MakeCard(result[0] & 3, result[1]) : NoCard;
    if (!IsCard(card)) {
        view_.ShowMessage("BestCard = 0", MessageButtons::Ok);
        const int rank = result[4];
        card = rank >= 2 && rank <= Ace ? MakeCard(result[3] & 3, rank) : FallbackCard();
    }
    return card;
}

// A card the seat may play, for when the search gives none: the keyboard's default choice.
CardCode TableController::FallbackCard() const {
    const THands& hand = hands_[state_.CurrentSeat];
    const TrickContext trick{state_.TrickPosition() == 1 ? -1 : state_.SuitLed,
                             state_.WinningCard, state_.CardsPlayed > 0};
    return DefaultSelection(hand, trick);
}

CardCode TableController::SolveBoardCard() {
    SolvePosition position;
    position.Trump = state_.Trump;
    position.Leader = state_.TrickLeader;
    int i = 0;
    for (TSeat s = position.Leader; s != state_.CurrentSeat && i < 3; s = NextSeat(s), ++i) {
        const CardCode played = hands_[s].TrickCard;
        position.TrickSuits[static_cast<size_t>(i)] = SuitOf(played);
        position.TrickRanks[static_cast<size_t>(i)] = HighestRankOf(played);
    }
    for (TSeat s = North; s <= West; ++s) {
        for (int suit = Clubs; suit <= Spades; ++suit) {
            position.Holdings[s][static_cast<size_t>(suit)] = hands_[s].HoldingOf(suit);
        }
    }
    SolveResult result{};
    const std::int32_t rc = solver_.SolveBoard(position, result);
    if (rc != SolveOk) {
        ShowSolverError(rc, "SolveBoard");
        // No card came back: play a legal card rather than one the seat may not hold.
        return FallbackCard();
    }
    const int rank = result[SolveRankAt];
    return rank >= 2 && rank <= Ace ? MakeCard(result[SolveSuitAt] & 3, rank) : FallbackCard();
}

}  // namespace corvane
