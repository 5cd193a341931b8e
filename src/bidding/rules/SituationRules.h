// The situation rules built so far, each scoring the candidate in BidderContext: it writes what
// the call would show into NewBidInfo, its meaning code and explanation number, and its score.
#pragma once

#include "bidding/BidderContext.h"

namespace corvane {

// A bid by the first player to bid: one of a suit, notrump, two-level and preemptive openings.
void ScoreOpening(BidderContext& c);
// The pass candidate.
void ScorePass(BidderContext& c);
// Later rounds, by partner's last meaning: after a response or first competitive call, after
// opener's rebid and later calls, and after conventional responses and two-level openings.
void ScoreOpenerRebid(BidderContext& c);
void ScoreLaterCall(BidderContext& c);
void ScoreSpecialContinuation(BidderContext& c);
// The natural rules every situation falls back on.
void ScoreNaturalContinuation(BidderContext& c);
void ScoreNaturalSuit(BidderContext& c);
void ScoreNewSuit(BidderContext& c);
void ScoreAfterSecondSuit(BidderContext& c);
bool IsFourthSuitForcing(BidderContext& c);
bool IsNewMinorForcing(BidderContext& c, int suit);

}  // namespace corvane
