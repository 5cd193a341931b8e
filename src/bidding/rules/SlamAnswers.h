// The answers of the slam family, scored in BidSlamAnswer.cpp and routed by ScoreSlamAnswer.
#pragma once

#include "bidding/rules/SlamTerms.h"

namespace corvane::slam {

// Partner asked for aces or key cards (4NT, Gerber 4C), or for kings with 5NT.
void ScoreAskAnswer(BidderContext& c);
// Partner asked for the king of the suit bid.
void ScoreSuitKingAnswer(BidderContext& c);
// Partner asked for the trump queen.
void ScoreQueenAnswer(BidderContext& c);
// Partner's relay answer asks for controls by steps.
void ScoreControlAnswer(BidderContext& c);
// Partner opened a strong 2C (or a natural forcing two): waiting, negative and positive answers.
void ScoreTwoClubAnswer(BidderContext& c);
// Partner's strong 2C is answered by controls or aces in steps.
void ScoreTwoClubStepAnswer(BidderContext& c);

}  // namespace corvane::slam
