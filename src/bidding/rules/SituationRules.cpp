#include "bidding/rules/SituationRules.h"

namespace corvane {

SituationRules BuiltInRules() {
    SituationRules rules;
    rules.ScorePass = ScorePass;
    rules.ScoreOpening = ScoreOpening;
    rules.ScoreOpenerRebid = ScoreOpenerRebid;
    rules.ScoreLaterCall = ScoreLaterCall;
    rules.ScoreSpecialContinuation = ScoreSpecialContinuation;
    rules.ScoreNaturalContinuation = ScoreNaturalContinuation;
    rules.ScoreNaturalSuit = ScoreNaturalSuit;
    rules.ScoreNewSuit = ScoreNewSuit;
    rules.ScoreAfterSecondSuit = ScoreAfterSecondSuit;
    rules.IsFourthSuitForcing = IsFourthSuitForcing;
    rules.IsNewMinorForcing = IsNewMinorForcing;
    return rules;
}

}  // namespace corvane
