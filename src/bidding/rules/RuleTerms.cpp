/*
 * Finds the latest bidder by walking the calls backwards, skipping any call that is not a bid.
 */
#include "bidding/rules/RuleTerms.h"

#include "cards/CallText.h"

namespace corvane::terms {

TSeat HighestBidder(const Auction& auction) {
    for (int i = auction.CallCount - 1; i >= 0; --i) {
        // Call i came from the seat i places after the dealer, wrapping round the table.
        if (IsBid(CallFromText(auction.Calls[At(i)]))) return static_cast<TSeat>((auction.Dealer + i) % SeatCount);
    }
    return NoSeat;
}

}  // namespace corvane::terms
