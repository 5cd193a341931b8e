#include "bidding/rules/SituationRules.h"

namespace corvane {

SituationRules BuiltInRules() {
    SituationRules rules;
    rules.ScorePass = ScorePass;
    rules.ScoreOpening = ScoreOpening;
    rules.ScoreOvercall = ScoreOvercall;
    rules.ScoreDefenceTo1NT = ScoreDefenceTo1NT;
    rules.ScoreUnusualNotrump = ScoreUnusualNotrump;
    rules.ScoreAdvance = ScoreAdvance;
    return rules;
}

}  // namespace corvane
