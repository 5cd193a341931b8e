#include "bidding/rules/SituationRules.h"

namespace corvane {

SituationRules BuiltInRules() {
    SituationRules rules;
    rules.ScorePass = ScorePass;
    rules.ScoreOpening = ScoreOpening;
    rules.ScoreFitBid = ScoreFitBid;
    rules.ScoreRaise = ScoreRaise;
    rules.ScoreSupport = ScoreSupport;
    rules.ScoreSimpleRaise = ScoreSimpleRaise;
    rules.ScoreLoserBid = ScoreLoserBid;
    rules.SlamLevelCheck = SlamLevelCheck;
    rules.ScoreNotrumpBid = ScoreNotrumpBid;
    rules.ScoreLaterNotrump = ScoreLaterNotrump;
    rules.ScoreFitNotrump = ScoreFitNotrump;
    rules.ScoreHighNotrump = ScoreHighNotrump;
    rules.SlamThreshold = SlamThreshold;
    rules.CueControlOK = CueControlOK;
    return rules;
}

}  // namespace corvane
