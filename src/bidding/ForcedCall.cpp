/*
 * Chooses a bid to keep a forced auction going when no rule fits the hand. LeastBadForcedCall
 * defines small predicates over the bidder's suit lengths, partner's shown minimum lengths and the
 * suits the opponents hold. PickSuit picks the best of the four suits under a given test and
 * ordering, and CheapestBid turns that suit into the lowest bid above the auction. The candidate
 * tests are tried strictly in the order the header describes, and the first that finds a suit
 * decides.
 */
#include "bidding/ForcedCall.h"

#include "bidding/HandEvaluation.h"
#include "bidding/PartnershipEvaluation.h"
#include "bidding/SuitEvaluation.h"

#include <optional>

namespace corvane {

namespace {

size_t At(int i) {
    return static_cast<size_t>(i);
}

// Returns the first level whose bid is above the highest bid, or level 1 when no bid has been made
// yet. Over 2H, clubs gives 3C. NoCall means the strain cannot be bid even at the seven level.
CallCode CheapestBid(const BidderContext& c, int strain) {
    for (int level = 1; level <= 7; ++level) {
        const CallCode call = BidCode(level, strain);
        if (call > c.Auction.HighestBid || !IsBid(c.Auction.HighestBid)) return call;
    }
    return NoCall;
}

// The suit the test accepts that is best by the given order; no suit when none passes.
template <typename Accept, typename Better>
std::optional<int> PickSuit(Accept accept, Better better) {
    // Suits are scanned from clubs upward. On a tie the earlier, lower suit is kept, because the
    // ordering must say strictly better.
    std::optional<int> best;
    for (int s = Clubs; s <= Spades; ++s) {
        if (accept(s) && (!best || better(s, *best))) best = s;
    }
    return best;
}

}  // namespace

CallCode LeastBadForcedCall(const BidderContext& c) {
    const THands& hand = c.BidderHand();
    const auto mine = [&](int s) { return SuitLength(hand, s); };
    const auto combined = [&](int s) { return mine(s) + c.PartnerInfo.MinLen[At(s)]; };
    // A suit counts as theirs only if partner has not also shown it.
    const auto theirs = [&](int s) { return OpponentHasShownSuit(c, s) && !IsPartnersSuit(c, s); };
    const auto cheaper = [&](int a, int b) { return CheapestBid(c, a) < CheapestBid(c, b); };
    // Of two fits the longer, a major before a minor when they are as long.
    const auto longerFit = [&](int a, int b) {
        return combined(a) != combined(b) ? combined(a) > combined(b) : IsMajor(a) && !IsMajor(b);
    };
    // The longer suit; of two five-card suits the higher ranking, of shorter ones the cheaper.
    const auto longerOwn = [&](int a, int b) {
        if (mine(a) != mine(b)) return mine(a) > mine(b);
        // With hearts and spades both five long, spades wins. With two four-card suits, the one
        // that can be bid more cheaply wins.
        return mine(a) >= 5 ? a > b : cheaper(a, b);
    };
    const auto fitOf = [&](int length) {
        return PickSuit(
            [&](int s) {
                // A fit needs partner's shown minimum of at least three, on top of the combined
                // length.
                return !theirs(s) && c.PartnerInfo.MinLen[At(s)] >= 3 && combined(s) >= length;
            },
            longerFit);
    };
    const auto ownOf = [&](int length) {
        return PickSuit([&](int s) { return !theirs(s) && mine(s) >= length; }, longerOwn);
    };

    for (const std::optional<int>& suit : {fitOf(8), ownOf(6), fitOf(7), ownOf(5)}) {
        if (suit) return CheapestBid(c, *suit);
    }
    // Notrump needs a stopper in every suit the opponents hold. When they hold none, the test
    // passes.
    bool stopped = true;
    for (int s = Clubs; s <= Spades; ++s) {
        if (theirs(s) && !IsStopper(hand.HoldingOf(s))) stopped = false;
    }
    if (stopped && c.Auction.HighestLevel < 4) return CheapestBid(c, NoTrump);
    if (const auto four = PickSuit([&](int s) { return !theirs(s) && mine(s) >= 4; }, cheaper)) {
        return CheapestBid(c, *four);
    }
    // Preference needs only a doubleton opposite partner's three-card minimum. The longest
    // combined holding wins.
    const auto preference = PickSuit(
        [&](int s) { return c.PartnerInfo.MinLen[At(s)] >= 3 && mine(s) >= 2; }, longerFit);
    if (preference) return CheapestBid(c, *preference);
    // This fallback can be NoCall when notrump cannot be bid any higher.
    return CheapestBid(c, NoTrump);
}

}  // namespace corvane
