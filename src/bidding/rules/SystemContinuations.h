// The two families the dispatcher reaches by the card's system rather than by partner's call:
// Italian control bids and the continuations of a strong-club system.
#pragma once

#include "bidding/BidderContext.h"

namespace corvane {

namespace strong_club {
inline constexpr MeaningCode Negative = 137;  // 1D over the forcing 1C: 0 to 7
inline constexpr MeaningCode Positive = 138;  // a suit over the forcing 1C: 8 up, 5 cards
}  // namespace strong_club

// A candidate the card's Italian control bidding speaks for: a new suit below game once a trump
// suit is agreed at the three level or higher.
bool ItalianCueSituation(const BidderContext& c);
// The Italian control bid: the cheapest control, first or second round, a skipped suit denied.
void ScoreTriColour(BidderContext& c);
// The answer to the forcing 1C and the other continuations of a strong-club system.
void ScoreStrongClubContinuation(BidderContext& c);

}  // namespace corvane
