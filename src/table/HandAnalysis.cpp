// The person's scoring analysis: the kind of hand is judged when the play starts, and the
// person's compared result is counted under it once the board has another result.
#include "table/TableController.h"

namespace corvane {

void TableController::ClassifyCurrentHand() {
    // A passed-out hand, the closed room and a hand played out by the computer are not counted.
    if (!IsBid(state_.Contract) || !state_.OpenRoom || state_.AutoFinish) return;
    std::array<SeatAuction, 4> seats{};
    if (const BidderContext* known = bidder_.AuctionState(hands_, auction_)) {
        for (TSeat s = North; s <= West; ++s) seats[s].Meanings = known->Players[s].Meanings;
    }
    // The seat that opened the bidding, when its opening was 1NT.
    TSeat seat = auction_.Dealer();
    for (const TableCall& call : auction_.Calls()) {
        if (IsBid(call.Code)) {
            seats[seat].Opened1NT = call.Code == BidCode(1, NoTrump);
            break;
        }
        seat = NextSeat(seat);
    }
    analysisSlot_ = ClassifyHand(state_.Declarer, state_.Contract, seats);
}

void TableController::AddToAnalysis(const HandResultRecord& own, int resultsOnBoard) {
    if (analysis_ == nullptr) return;
    AddAnalysisResult(*analysis_, analysisSlot_, {resultsOnBoard, own.ScoreIMP, own.ScoreMP, false},
                      options_.Scoring);
}

}  // namespace corvane
