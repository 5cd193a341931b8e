// The notrump continuations, split over two files: opener's answers in BidNTContinuation.cpp,
// responder's rebids after the Stayman answer and after a completed transfer in BidNTRebid.cpp.
#pragma once

#include "bidding/rules/NotrumpTerms.h"
#include "bidding/rules/SituationRules.h"

namespace corvane {

// Responder after opener has answered Stayman.
void ScoreAfterStaymanAnswer(BidderContext& c);
// Responder after opener has completed (or super-accepted) a Jacoby transfer.
void ScoreAfterTransfer(BidderContext& c);

}  // namespace corvane
