/*
 * Runs a whole auction with the computer choosing every call and records, for each call, its seat,
 * meaning, alert and the ranges it showed. BidAllSeats starts the auction, then repeats
 * ChooseComputerCall and AcceptCall until AuctionComplete is true. AcceptCall advances the turn
 * and prepares the next bidder, and that is what moves c.Bidder from one pass of the loop to the
 * next.
 */
#include "bidding/AuctionRun.h"

#include "bidding/BidSelection.h"
#include "bidding/CallDescription.h"
#include "bidding/HandEvaluation.h"

namespace corvane {

std::vector<MadeCall> BidAllSeats(BidderContext& c, TSeat dealer) {
    StartAuction(c, dealer);
    std::vector<MadeCall> calls;
    while (!AuctionComplete(c.Auction.Calls)) {
        const TSeat seat = c.Bidder;
        ChooseComputerCall(c, false);
        // Points are counted before AcceptCall, which can raise the hand's SupportPts, so the
        // record holds the count the call was chosen with.
        const int points = TotalPoints(c.Hands[seat]);
        // A chosen call that is not legal here is replaced by Pass, so every recorded call is
        // legal.
        const CallCode call = LegalCalls(c.Auction).Contains(c.ChosenCall) ? c.ChosenCall : Pass;
        MadeCall made;
        made.Seat = seat;
        made.Call = call;
        made.Alert = AcceptCall(c, call);
        // Read after AcceptCall, which has just set LastMeaning, LastCallShown and
        // ShownBeforeLastCall for this seat.
        const PlayerBidding& player = c.Players[seat];
        made.Meaning = player.LastMeaning;
        made.Name = made.Alert.empty() ? std::string(MeaningName(made.Meaning)) : made.Alert;
        made.Shows = ShownRangesText(player.LastCallShown, player.ShownBeforeLastCall);
        made.Record = player.LastCallShown;
        made.RecordBefore = player.ShownBeforeLastCall;
        made.Points = points;
        calls.push_back(std::move(made));
    }
    return calls;
}

}  // namespace corvane
