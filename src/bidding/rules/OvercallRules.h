// The overcall family's rules that its two files share: the suit overcalls live beside the entry,
// the notrump overcalls, CRASH and the defence to 1NT in the other file.
#pragma once

#include "bidding/rules/CompetitionTerms.h"

namespace corvane::competition {

// A natural overcall in the candidate suit without a jump (or a jump scored like one).
void ScoreSimpleOvercall(Candidate& o, bool jump);
// Notrump overcalls: the two-suited, natural and 3NT kinds.
void ScoreNotrumpOvercall(Candidate& o);
// The defence to a strong club or a strong 2C.
void ScoreCrash(Candidate& o);
// The defence the card plays against the opponents' 1NT, as its short name ("LANDY", "BRO"...),
// empty for a natural defence.
std::string DefenceTo1NT(const Candidate& o);

}  // namespace corvane::competition
