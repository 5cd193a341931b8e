// The calls after a strong-club opening: responder's answer to the forcing 1C (the negative 1D,
// a positive suit, notrump) and the continuations of the other openings of the system, which
// follow the natural rules once their strength and shape are known.
#include "bidding/rules/SystemContinuations.h"

#include "bidding/rules/SituationRules.h"

#include "bidding/PartnershipEvaluation.h"
#include "bidding/rules/RuleTerms.h"

#include <algorithm>

namespace corvane {

namespace {

using terms::At;
using terms::IsSuit;

// The negative answer: at most seven high-card points.
constexpr int NegativeMax = 7;

int Length(const BidderContext& c, int suit) {
    return SuitLength(c.BidderHand(), suit);
}

void ShowHCP(BidderContext& c, int min, int max) {
    SetPoints(c, min, max);
    c.NewBidInfo.PointsAreHCP = 1;
}

// Responder over partner's forcing 1C: 1D says nothing but weakness; any other bid is a positive
// answer, natural and forcing to game.
void AnswerForcingClub(BidderContext& c) {
    const int s = c.CandidateStrain;
    const bool quiet = c.RHOPassed || c.RHOLastCall == Double;
    if (c.JumpCount > 0) {
        c.Score = score::RuledOut;
        return;
    }
    if (quiet && c.CandidateCall == BidCode(1, Diamonds)) {
        c.MeaningCode = strong_club::Negative;
        ShowHCP(c, 0, NegativeMax);
        c.Score = 50;
        return;
    }
    if (s == NoTrump) {
        c.MeaningCode = meaning::NaturalNotrump;
        ShowHCP(c, NegativeMax + 1, c.CandidateLevel == 1 ? 13 : MostPoints);
        if (c.CandidateLevel == 2) c.NewBidInfo.MinPts = 14;
        ShowBalanced(c);
        if (!c.RHOPassed) RunRule(c.Rules.ScoreNotrumpBid, c);
        c.Score = c.CandidateLevel <= 2 ? 55 : score::RuledOut;
        return;
    }
    c.MeaningCode = strong_club::Positive;
    ShowHCP(c, NegativeMax + 1, MostPoints);
    c.NewBidInfo.MinLen[At(s)] = std::max<int>(c.NewBidInfo.MinLen[At(s)], 5);
    c.Score =
        OpponentHasShownSuit(c, s) ? score::RuledOut : 60 + Length(c, s) + (IsMajor(s) ? 5 : 0);
}

}  // namespace

void ScoreStrongClubContinuation(BidderContext& c) {
    if (c.PartnerLastMeaning == meaning::PrecisionOneClub) {
        AnswerForcingClub(c);
        return;
    }
    // Every other call of the system shows its strength and shape plainly: the natural rules
    // bid on from there.
    RunRule(c.Rules.ScoreNaturalContinuation, c);
}

}  // namespace corvane
