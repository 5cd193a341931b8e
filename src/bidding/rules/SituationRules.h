// The situation rules built so far, each scoring the candidate in BidderContext: it writes what
// the call would show into NewBidInfo, its meaning code and explanation number, and its score.
#pragma once

#include "bidding/BidderContext.h"

namespace corvane {

// A bid by the first player to bid: one of a suit, notrump, two-level and preemptive openings.
void ScoreOpening(BidderContext& c);
// The pass candidate.
void ScorePass(BidderContext& c);
// Responder's call after partner opened one of a suit.
void ScoreSuitResponse(BidderContext& c);
// A bid in a suit an opponent has shown: a raise, a splinter, an ask or a stopper cue by the card.
void ScoreCueBid(BidderContext& c);
// Responder's first call over partner's notrump opening or natural 1NT overcall.
void ScoreNotrumpResponse(BidderContext& c);
// The calls after a conventional response to notrump (Stayman, transfers, Baron, Smolen).
void ScoreNotrumpContinuation(BidderContext& c);
// A bid after the opponents have opened while our side has not acted: overcalls, cue bids,
// notrump overcalls and CRASH.
void ScoreOvercall(BidderContext& c);
// A call over the opponents' 1NT opening by the defence the card plays.
void ScoreDefenceTo1NT(BidderContext& c);
// The jump to notrump showing two long suits.
void ScoreUnusualNotrump(BidderContext& c);
// A call by the partner of a player who overcalled, doubled for takeout or defended against 1NT.
void ScoreAdvance(BidderContext& c);
// The ace ask: 4NT, Gerber 4C, and 5NT asking for kings.
void ScoreAceAsk(BidderContext& c);
// A new suit above the fit: a control cue bid below game, and the calls after partner's cue bid.
void ScoreAskingBid(BidderContext& c);
// Answers to ace, king and queen asks and to a strong 2C; the asker's continuation.
void ScoreSlamAnswer(BidderContext& c);
// Later rounds, by partner's last meaning: after a response or first competitive call, after
// opener's rebid and later calls, and after conventional responses and two-level openings.
void ScoreOpenerRebid(BidderContext& c);
void ScoreLaterCall(BidderContext& c);
void ScoreSpecialContinuation(BidderContext& c);
// The natural rules every situation falls back on.
void ScoreNaturalContinuation(BidderContext& c);
void ScoreNaturalSuit(BidderContext& c);
void ScoreNewSuit(BidderContext& c);
void ScoreAfterSecondSuit(BidderContext& c);
bool IsFourthSuitForcing(BidderContext& c);
bool IsNewMinorForcing(BidderContext& c, int suit);
// A bid in a suit partner has bid or supported: routes fit bids, raises and support.
void ScoreFitBid(BidderContext& c);
// A raise of partner's suit or the fit suit.
void ScoreRaise(BidderContext& c);
// Support for partner's suit in a later round.
void ScoreSupport(BidderContext& c);
// A raise inside the new-suit rule and after partner's second suit.
void ScoreSimpleRaise(BidderContext& c);
// A weak hand competing on its losers; true when it has scored the candidate.
bool ScoreLoserBid(BidderContext& c);
// A six- or seven-level bid may stand; also sets the slam ranges.
bool SlamLevelCheck(BidderContext& c);
// Any notrump bid at the two level or higher outside a convention.
void ScoreNotrumpBid(BidderContext& c);
// A natural notrump bid after the first round.
void ScoreLaterNotrump(BidderContext& c);
// A notrump bid when a suit fit is known.
void ScoreFitNotrump(BidderContext& c);
// The answer to partner's natural notrump at the four level or higher.
void ScoreHighNotrump(BidderContext& c);
// The strength a slam-going call needs, once a slam rule has found it possible.
void SlamThreshold(BidderContext& c);
// With 33 between the hands, a call that settles in game (or passes partner's game) yields to
// a slam try: its score is held low.
void HoldBackGameWithSlamValues(BidderContext& c);
// Over their game, or partner's game in his suit, a five-level bid in another suit without the
// values, a slam try, its own tricks or, in competition, the trumps for it is ruled out.
void HoldOffTheFiveLevel(BidderContext& c);
// Partner's raise of our major game to five invites six: pass or six, by what the hand adds.
void AnswerSlamInvitationAtFive(BidderContext& c);
// 5NT jumped to over partner's one-level suit opening: the grand-slam force in that suit.
bool IsGrandSlamForceOverOpening(const BidderContext& c);
void ScoreGrandSlamForce(BidderContext& c);
// A slam bid without asking: the two hands hold the values for it (true below the six level).
bool DirectSlamValues(const BidderContext& c);
// The hand holds the control a cue bid in the suit implies.
bool CueControlOK(BidderContext& c, int suit);
// Game in the fit: 5C, 5D, 4H, 4S, 3NT; 7NT when there is no fit yet.
CallCode GameCall(int fitSuit);
// Opener's rebid after a one-level response, 1NT, a negative double and the like.
void ScoreOpenerRebidCall(BidderContext& c);
// Opener's rebid after a two-level new suit response.
void ScoreTwoLevelResponseAnswer(BidderContext& c);
// The answers to particular responses and later calls, by partner's last meaning: Drury,
// Jacoby 2NT, splinters, fourth suit, partner's suit and notrump rebids, and the takeout
// doubler's next call after partner passed.
void ScoreRebidAnswer(BidderContext& c);
void ScoreAfterSuitRebid(BidderContext& c);
void ScoreFollowUp104(BidderContext& c);
void ScoreFollowUp119(BidderContext& c);
void ScoreNewMinorAnswer(BidderContext& c);
// The double candidate: which kind of double the auction makes of it, and its score.
void ScoreDouble(BidderContext& c);
// The redouble candidate.
void ScoreRedouble(BidderContext& c);
// The pass after partner's takeout or negative double, RHO passing: true when the pass has been
// scored as converting the double to penalties. Otherwise a pass that would leave partner's
// double standing below game is ruled out, partner having asked for a bid.
bool ScorePenaltyPass(BidderContext& c);
// The answers to weak, strong and conventional two-bids, preempts, the gambling 3NT and
// Namyats, and the calls after them; other partner's codes go to the natural continuation.
void ScoreTwoBidAnswer(BidderContext& c);

}  // namespace corvane
