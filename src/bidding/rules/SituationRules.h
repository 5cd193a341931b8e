// The situation rules built so far, each scoring the candidate in BidderContext: it writes what
// the call would show into NewBidInfo, its meaning code and explanation number, and its score.
#pragma once

#include "bidding/BidderContext.h"

namespace corvane {

// A bid by the first player to bid: one of a suit, notrump, two-level and preemptive openings.
void ScoreOpening(BidderContext& c);
// The pass candidate.
void ScorePass(BidderContext& c);
// The double candidate: which kind of double the auction makes of it, and its score.
void ScoreDouble(BidderContext& c);
// The redouble candidate.
void ScoreRedouble(BidderContext& c);
// The pass after partner's takeout or negative double, RHO passing: true when the pass has been
// scored as converting the double to penalties. Otherwise a pass that would leave partner's
// double standing below game is ruled out, partner having asked for a bid.
bool ScorePenaltyPass(BidderContext& c);

}  // namespace corvane
