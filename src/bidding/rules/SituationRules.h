// The situation rules built so far, each scoring the candidate in BidderContext: it writes what
// the call would show into NewBidInfo, its meaning code and explanation number, and its score.
#pragma once

#include "bidding/BidderContext.h"

namespace corvane {

// A bid by the first player to bid: one of a suit, notrump, two-level and preemptive openings.
void ScoreOpening(BidderContext& c);
// The pass candidate.
void ScorePass(BidderContext& c);
// Opener's rebid after a one-level response, 1NT, a negative double and the like.
void ScoreOpenerRebidCall(BidderContext& c);
// Opener's rebid after a two-level new suit response.
void ScoreTwoLevelResponseAnswer(BidderContext& c);
// The answers to particular responses and later calls, by partner's last meaning: Drury,
// Jacoby 2NT, splinters, fourth suit, partner's suit and notrump rebids, and the takeout
// doubler's next call after partner passed.
void ScoreRebidAnswer(BidderContext& c);
void ScoreAfterSuitRebid(BidderContext& c);
void ScoreFollowUp104(BidderContext& c);
void ScoreFollowUp119(BidderContext& c);
void ScoreNewMinorAnswer(BidderContext& c);

}  // namespace corvane
