#include "bidding/rules/SituationRules.h"

namespace corvane {

SituationRules BuiltInRules() {
    SituationRules rules;
    rules.ScorePass = ScorePass;
    rules.ScoreOpening = ScoreOpening;
    rules.ScoreDouble = ScoreDouble;
    rules.ScoreRedouble = ScoreRedouble;
    rules.ScorePenaltyPass = ScorePenaltyPass;
    return rules;
}

}  // namespace corvane
