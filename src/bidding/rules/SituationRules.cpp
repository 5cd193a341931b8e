/*
 * Builds the default rule table: a SituationRules value whose hook fields point at the built-in
 * scoring functions, so a situation's scorer is reached through the table rather than by name. The
 * table is filled field by field, each field bound to the function of the same name, and returned
 * by value.
 */
#include "bidding/rules/SituationRules.h"

#include "bidding/rules/SystemContinuations.h"

namespace corvane {

// Each call returns a newly filled table, which the caller may change without touching other
// copies.
SituationRules BuiltInRules() {
    SituationRules rules;
    rules.ScorePass = ScorePass;
    rules.ScoreOpening = ScoreOpening;
    rules.ScoreSuitResponse = ScoreSuitResponse;
    rules.ScoreCueBid = ScoreCueBid;
    rules.ScoreNotrumpResponse = ScoreNotrumpResponse;
    rules.ScoreNotrumpContinuation = ScoreNotrumpContinuation;
    rules.ScoreOvercall = ScoreOvercall;
    rules.ScoreDefenceTo1NT = ScoreDefenceTo1NT;
    rules.ScoreUnusualNotrump = ScoreUnusualNotrump;
    rules.ScoreAdvance = ScoreAdvance;
    rules.ScoreTriColour = ScoreTriColour;
    rules.ScoreStrongClubContinuation = ScoreStrongClubContinuation;
    rules.ScoreSlamAnswer = ScoreSlamAnswer;
    rules.ScoreAceAsk = ScoreAceAsk;
    rules.ScoreAskingBid = ScoreAskingBid;
    rules.ScoreOpenerRebid = ScoreOpenerRebid;
    rules.ScoreLaterCall = ScoreLaterCall;
    rules.ScoreSpecialContinuation = ScoreSpecialContinuation;
    rules.ScoreNaturalContinuation = ScoreNaturalContinuation;
    rules.ScoreNaturalSuit = ScoreNaturalSuit;
    rules.ScoreNewSuit = ScoreNewSuit;
    rules.ScoreAfterSecondSuit = ScoreAfterSecondSuit;
    // These two are predicates, not scorers. IsNewMinorForcing also takes the suit, so its field's
    // type differs from the others.
    rules.IsFourthSuitForcing = IsFourthSuitForcing;
    rules.IsNewMinorForcing = IsNewMinorForcing;
    rules.ScoreFitBid = ScoreFitBid;
    rules.ScoreRaise = ScoreRaise;
    rules.ScoreSupport = ScoreSupport;
    rules.ScoreSimpleRaise = ScoreSimpleRaise;
    // ScoreLoserBid and SlamLevelCheck return whether they scored the candidate or let it stand,
    // unlike the void scorers bound around them.
    rules.ScoreLoserBid = ScoreLoserBid;
    rules.SlamLevelCheck = SlamLevelCheck;
    rules.ScoreNotrumpBid = ScoreNotrumpBid;
    rules.ScoreLaterNotrump = ScoreLaterNotrump;
    rules.ScoreFitNotrump = ScoreFitNotrump;
    rules.ScoreHighNotrump = ScoreHighNotrump;
    rules.SlamThreshold = SlamThreshold;
    rules.CueControlOK = CueControlOK;
    rules.ScoreOpenerRebidCall = ScoreOpenerRebidCall;
    rules.ScoreRebidAnswer = ScoreRebidAnswer;
    rules.ScoreAfterSuitRebid = ScoreAfterSuitRebid;
    rules.ScoreFollowUp104 = ScoreFollowUp104;
    rules.ScoreFollowUp119 = ScoreFollowUp119;
    rules.ScoreNewMinorAnswer = ScoreNewMinorAnswer;
    rules.ScoreDouble = ScoreDouble;
    rules.ScoreRedouble = ScoreRedouble;
    // True only when the pass has been scored as converting partner's double to penalties.
    rules.ScorePenaltyPass = ScorePenaltyPass;
    rules.ScoreTwoBidAnswer = ScoreTwoBidAnswer;
    return rules;
}

}  // namespace corvane
