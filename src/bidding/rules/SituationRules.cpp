#include "bidding/rules/SituationRules.h"

namespace corvane {

SituationRules BuiltInRules() {
    SituationRules rules;
    rules.ScorePass = ScorePass;
    rules.ScoreOpening = ScoreOpening;
    rules.ScoreSlamAnswer = ScoreSlamAnswer;
    rules.ScoreAceAsk = ScoreAceAsk;
    rules.ScoreAskingBid = ScoreAskingBid;
    return rules;
}

}  // namespace corvane
