// The advancer's rules that its two files share.
#pragma once

#include "bidding/rules/CompetitionTerms.h"

namespace corvane::competition {

// The advancer's own calls take codes that bring the partner who doubled or overcalled back to
// this family, where the answers to them are: codes 35, 53 and 65 to 68 reach the advancer's
// rules and no other family produces them.
namespace advance_code {
inline constexpr MeaningCode StrengthCue = 35;      // cue over partner's two-suiter: game interest
inline constexpr MeaningCode Answer = 53;           // a suit answering partner's takeout double
inline constexpr MeaningCode CueBid = 65;           // cue over partner's takeout double: forcing
inline constexpr MeaningCode CueRaise = 66;         // cue over partner's overcall: a limit raise
inline constexpr MeaningCode Relay = 67;            // asks partner to name his suit
inline constexpr MeaningCode PreemptiveRaise = 68;  // jump raise of partner's overcall, weak
}  // namespace advance_code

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
