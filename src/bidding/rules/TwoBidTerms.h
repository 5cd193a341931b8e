// The answers to two-bids, preempts and the conventional openings: the view of the candidate
// the rules share, and the rules of each file.
#pragma once

#include "bidding/PartnershipEvaluation.h"
#include "bidding/SuitEvaluation.h"
#include "bidding/rules/RuleTerms.h"
#include "bidding/rules/SituationRules.h"

#include <algorithm>

namespace corvane::twobids {

using terms::At;
using terms::IsSuit;

// The candidate as the two-bid rules look at it.
struct Answer {
    BidderContext& c;
    THands& hand;
    TBidInfo& info;
    int s;      // the candidate's strain
    int level;  // the candidate's level
    int j;      // levels skipped

    explicit Answer(BidderContext& context)
        : c(context), hand(context.BidderHand()), info(context.NewBidInfo),
          s(context.CandidateStrain), level(context.CandidateLevel), j(context.JumpCount) {}

    int Len(int suit) const { return SuitLength(hand, suit); }
    Holding Suit(int suit) const { return hand.HoldingOf(suit); }
    int HCP() const { return hand.HCP; }
    int Total() const { return TotalPoints(hand); }
    double Losers() const { return LosingTrickTotal(hand); }
    bool Is(CallCode call) const { return c.CandidateCall == call; }
    // Steps above partner's last call.
    int StepsOverPartner() const { return terms::CallDistance(c.PartnerLastCall, c.CandidateCall); }
    // The strain of partner's last call (NoTrump for a pass or double).
    int PartnersStrain() const {
        return IsBid(c.PartnerLastCall) ? StrainOf(c.PartnerLastCall) : NoTrump;
    }

    void Mean(MeaningCode m, int explanation = 0) const {
        c.MeaningCode = m;
        c.ExplanationNumber = explanation;
    }
    void HCPRange(int min, int max) const {
        SetPoints(c, min, max);
        info.PointsAreHCP = 1;
    }
    void AtLeast(int suit, int n) const {
        info.MinLen[At(suit)] = std::max(info.MinLen[At(suit)], n);
    }
    void AtMost(int suit, int n) const {
        info.MaxLen[At(suit)] = std::min(info.MaxLen[At(suit)], n);
    }
    void Agree(int suit) const { info.FitSuit = static_cast<std::uint8_t>(suit); }
    void Rule(bool ok, int score) const { c.Score = ok ? score : score::RuledOut; }
    void Out() const { c.Score = score::RuledOut; }

    // Every suit but `except` is stopped in this hand or by partner.
    bool OthersStopped(int except) const {
        for (int x = Clubs; x <= Spades; ++x) {
            if (x != except && !IsStopper(Suit(x)) && c.PartnerInfo.Stopper[At(x)] < 1)
                return false;
        }
        return true;
    }
    void ShowStoppersOutside(int except) const {
        for (int x = Clubs; x <= Spades; ++x) {
            if (x != except) info.Stopper[At(x)] = std::max(info.Stopper[At(x)], 1);
        }
    }
};

// Explanation numbers of the two-bid answers.
namespace explain {
inline constexpr int ForcingOneRound = 37;
inline constexpr int FeatureAsk = 260;
inline constexpr int OgustAsk = 261;
inline constexpr int Feature = 262;
inline constexpr int MinimumWeakTwo = 263;
inline constexpr int MaximumNoFeature = 264;
inline constexpr int OgustFirst = 265;  // 265..268 by strength and suit, 269 solid
inline constexpr int OgustSolid = 269;
inline constexpr int PreemptiveRaise = 270;
inline constexpr int SecondNegative = 271;
inline constexpr int TwoClubBalanced = 272;
inline constexpr int PassOrCorrect = 273;
inline constexpr int ShortnessAsk = 274;
inline constexpr int ShortMajor = 275;
inline constexpr int NoShortMajor = 276;
inline constexpr int FlanneryRelay = 277;
inline constexpr int FlanneryShape = 278;
inline constexpr int NamyatsRelay = 279;
inline constexpr int ControlWithExtras = 280;
inline constexpr int NaturalForcing = 281;
inline constexpr int TwoClubBalancedHigh = 282;
inline constexpr int StrongTwoNegative = 283;
inline constexpr int StrongTwoPositive = 284;
inline constexpr int StrongTwoMinimum = 285;
}  // namespace explain

// Weak twos and preempts (BidTwoBids.cpp).
void AnswerWeakTwo(Answer& a);
void AnswerTwoBidAsk(Answer& a);
void PlaceAfterAskAnswer(Answer& a);
void AnswerForcingNewSuit(Answer& a);
void PlaceAfterNewSuitAnswer(Answer& a);
void AnswerPreempt(Answer& a);
// The strong 2C (BidTwoClubs.cpp).
void RebidAfterTwoClubAnswer(Answer& a);
void SecondCallAfterTwoClubRebid(Answer& a);
void RebidAfterSecondNegative(Answer& a);
void RebidAfterSecondCall(Answer& a);
// The natural strong twos (BidStrongTwos.cpp).
void AnswerStrongTwo(Answer& a);
void RebidAfterStrongTwoAnswer(Answer& a);
void SecondCallAfterStrongTwo(Answer& a);
// The gambling 3NT, Namyats and Flannery (BidTwoBidConventions.cpp).
void AnswerGambling(Answer& a);
void CorrectToMinor(Answer& a);
void AnswerShortnessAsk(Answer& a);
void PlaceAfterShortness(Answer& a);
void AnswerNamyats(Answer& a);
void AnswerNamyatsRelay(Answer& a);
void AnswerFlannery(Answer& a);
void AnswerFlanneryRelay(Answer& a);

}  // namespace corvane::twobids
