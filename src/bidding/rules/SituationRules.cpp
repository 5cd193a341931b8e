#include "bidding/rules/SituationRules.h"

namespace corvane {

SituationRules BuiltInRules() {
    SituationRules rules;
    rules.ScorePass = ScorePass;
    rules.ScoreOpening = ScoreOpening;
    rules.ScoreNotrumpResponse = ScoreNotrumpResponse;
    rules.ScoreNotrumpContinuation = ScoreNotrumpContinuation;
    return rules;
}

}  // namespace corvane
