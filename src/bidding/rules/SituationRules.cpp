#include "bidding/rules/SituationRules.h"

namespace corvane {

SituationRules BuiltInRules() {
    SituationRules rules;
    rules.ScorePass = ScorePass;
    rules.ScoreOpening = ScoreOpening;
    rules.ScoreSuitResponse = ScoreSuitResponse;
    rules.ScoreCueBid = ScoreCueBid;
    rules.ScoreNotrumpResponse = ScoreNotrumpResponse;
    rules.ScoreNotrumpContinuation = ScoreNotrumpContinuation;
    return rules;
}

}  // namespace corvane
