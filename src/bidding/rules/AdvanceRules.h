// The advancer's rules that its two files share.
#pragma once

#include "bidding/rules/CompetitionTerms.h"

namespace corvane::competition {

// The advancer's candidate: the same view of hand, card and auction as the overcaller's.
using Advance = Candidate;

// The lowest level at which the strain can still be bid.
int CheapestLevel(const BidderContext& c, int strain);
// The suit the opponents opened (or, failing that, the one they have shown most of).
int TheirSuit(const BidderContext& c);
// The candidate bids a suit an opponent has shown and partner has not.
bool IsCueOfTheirSuit(const Advance& a);

// A natural suit: the length and point range it shows and its score.
void ScoreNaturalSuit(Advance& a, int minLength, int min, int max, int score);
// Natural notrump with stoppers in the opponents' suits.
void ScoreAdvanceNotrump(Advance& a, int min, int max, int score);

// After partner's 1NT or 2NT overcall.
void ScoreNotrumpOvercallAnswer(Advance& a);
// After a two-suited call or a conventional defence to 1NT; false when partner's call is none.
bool ScoreTwoSuitedAnswer(Advance& a);
// The doubler's or overcaller's answer to the advancer's cue bid, relay or strength cue; false
// when partner's call is none of them.
bool ScoreAnswerToAdvancer(Advance& a);

}  // namespace corvane::competition
