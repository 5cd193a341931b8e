// The situation rules built so far, each scoring the candidate in BidderContext: it writes what
// the call would show into NewBidInfo, its meaning code and explanation number, and its score.
#pragma once

#include "bidding/BidderContext.h"

namespace corvane {

// A bid by the first player to bid: one of a suit, notrump, two-level and preemptive openings.
void ScoreOpening(BidderContext& c);
// The pass candidate.
void ScorePass(BidderContext& c);
// A bid in a suit partner has bid or supported: routes fit bids, raises and support.
void ScoreFitBid(BidderContext& c);
// A raise of partner's suit or the fit suit.
void ScoreRaise(BidderContext& c);
// Support for partner's suit in a later round.
void ScoreSupport(BidderContext& c);
// A raise inside the new-suit rule and after partner's second suit.
void ScoreSimpleRaise(BidderContext& c);
// A weak hand competing on its losers; true when it has scored the candidate.
bool ScoreLoserBid(BidderContext& c);
// A six- or seven-level bid may stand; also sets the slam ranges.
bool SlamLevelCheck(BidderContext& c);
// Any notrump bid at the two level or higher outside a convention.
void ScoreNotrumpBid(BidderContext& c);
// A natural notrump bid after the first round.
void ScoreLaterNotrump(BidderContext& c);
// A notrump bid when a suit fit is known.
void ScoreFitNotrump(BidderContext& c);
// The answer to partner's natural notrump at the four level or higher.
void ScoreHighNotrump(BidderContext& c);
// The strength a slam-going call needs, once a slam rule has found it possible.
void SlamThreshold(BidderContext& c);
// The hand holds the control a cue bid in the suit implies.
bool CueControlOK(BidderContext& c, int suit);
// Game in the fit: 5C, 5D, 4H, 4S, 3NT; 7NT when there is no fit yet.
CallCode GameCall(int fitSuit);

}  // namespace corvane
