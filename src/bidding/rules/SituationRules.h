// The situation rules built so far, each scoring the candidate in BidderContext: it writes what
// the call would show into NewBidInfo, its meaning code and explanation number, and its score.
#pragma once

#include "bidding/BidderContext.h"

namespace corvane {

// A bid by the first player to bid: one of a suit, notrump, two-level and preemptive openings.
void ScoreOpening(BidderContext& c);
// The pass candidate.
void ScorePass(BidderContext& c);
// The ace ask: 4NT, Gerber 4C, and 5NT asking for kings.
void ScoreAceAsk(BidderContext& c);
// A new suit above the fit: a control cue bid below game, and the calls after partner's cue bid.
void ScoreAskingBid(BidderContext& c);
// Answers to ace, king and queen asks and to a strong 2C; the asker's continuation.
void ScoreSlamAnswer(BidderContext& c);

}  // namespace corvane
