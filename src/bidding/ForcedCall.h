// The call that keeps a forced auction going when no rule describes the hand: partner's force
// is never dropped, so the least misleading bid is made instead.
#pragma once

#include "bidding/BidderContext.h"

namespace corvane {

// The least bad bid above the highest one, in the order a player reaches for it: an eight-card
// fit, a six-card suit of one's own, a seven-card fit, a five-card suit (the higher of two),
// notrump with the opponents' suits stopped, the cheapest four-card suit, preference to
// partner's suit, then notrump. NoCall when no bid is left.
CallCode LeastBadForcedCall(const BidderContext& c);

}  // namespace corvane
