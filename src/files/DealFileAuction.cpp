/*
 * Replays the call texts through an Auction that starts at the dealer, skipping texts that
 * CallFromText maps to NoCall. It returns the highest bid, the doubling and the declarer the
 * auction recorded.
 */
#include "files/DealFileAuction.h"

#include "cards/Auction.h"
#include "cards/CallText.h"

namespace corvane {

AuctionContract ContractOfCalls(const std::vector<std::string>& calls, TSeat dealer) {
    Auction auction;
    ResetAuction(auction, dealer);
    for (const auto& text : calls) {
        const CallCode call = CallFromText(text);
        if (call == NoCall) continue;
        auction.Calls.push_back(text);
        // The last argument is true only for the first bid, while no opener is set yet.
        RecordCall(auction, call, auction.Opener == NoSeat && IsBid(call));
        AdvanceTurn(auction);
    }
    return AuctionContract{auction.HighestBid, auction.Doubled, auction.Declarer};
}

}  // namespace corvane
