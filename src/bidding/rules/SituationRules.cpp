#include "bidding/rules/SituationRules.h"

namespace corvane {

SituationRules BuiltInRules() {
    SituationRules rules;
    rules.ScorePass = ScorePass;
    rules.ScoreOpening = ScoreOpening;
    rules.ScoreOpenerRebidCall = ScoreOpenerRebidCall;
    rules.ScoreRebidAnswer = ScoreRebidAnswer;
    rules.ScoreAfterSuitRebid = ScoreAfterSuitRebid;
    rules.ScoreFollowUp104 = ScoreFollowUp104;
    rules.ScoreFollowUp119 = ScoreFollowUp119;
    rules.ScoreNewMinorAnswer = ScoreNewMinorAnswer;
    return rules;
}

}  // namespace corvane
