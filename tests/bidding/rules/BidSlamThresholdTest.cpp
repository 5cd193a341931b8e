#include "RuleHarness.h"

#include "bidding/HandEvaluation.h"
#include "bidding/PartnershipEvaluation.h"
#include "bidding/rules/SituationRules.h"

namespace corvane::test {
namespace {

// A slam rule that has found the candidate possible, handing it to the threshold.
void AskWithThreshold(BidderContext& c) {
    c.MeaningCode = meaning::AceAsk;
    SlamThreshold(c);
}

// North opened 1H and South raised; North judges a slam facing the given range.
void HeartFitFacing(BidderFixture& f, const std::string& hand, int min, int max, int fit = Hearts) {
    f.Deal(North, hand);
    f.Calls({"1H", "P", "2H", "P"});
    f.c.OwnShown().FitSuit = static_cast<std::uint8_t>(fit);
    Facing(f.c, min, max);
}

class SlamThresholdOnCards : public ::testing::TestWithParam<const char*> {};

TEST_P(SlamThresholdOnCards, FourNotrumpOverAMajorFitNeedsSlamValuesLessPartnersShare) {
    BidderFixture f(GetParam());
    // 19 total points opposite 13-15: 32 - 13 = 19 needed, and 33 - 15 = 18 earns the higher score.
    HeartFitFacing(f, "S:AK3 H:AQJ52 D:K4 C:J32", 13, 15);
    const int total = TotalPoints(f.c.BidderHand());
    ASSERT_GE(total + 13, 32);
    EXPECT_EQ(ScoreWith(f, AskWithThreshold, "4N"), 20);
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 19);
    // Opposite 8-15 the hand falls short of 32 - 8 and may make it up in losing tricks; its
    // six controls take a point off.
    HeartFitFacing(f, "S:AK3 H:AQJ52 D:K4 C:J32", 8, 15);
    ScoreWith(f, AskWithThreshold, "4N");
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 32 - 8 - 1);
    EXPECT_EQ(f.c.NewBidInfo.PointsOrLosers, 1);
}

TEST_P(SlamThresholdOnCards, UnstoppedSuitRejectsAFitSlamTryShortOfThirtyTwo) {
    BidderFixture f(GetParam());
    // 4-4 hearts, clubs unstopped, partnership 31: notrump is not safe and the try is refused.
    HeartFitFacing(f, "S:AK3 H:AQJ5 D:QJ43 C:32", 13, 15);
    ASSERT_LT(f.c.PartnershipMin, 32);
    EXPECT_EQ(ScoreWith(f, AskWithThreshold, "4N"), -100);
    // Every suit stopped: the try stands and asks for the points the partnership lacks.
    HeartFitFacing(f, "S:AK3 H:AQJ5 D:K43 C:Q32", 13, 15);
    ASSERT_TRUE(NotrumpCovered(f.c));
    EXPECT_GT(ScoreWith(f, AskWithThreshold, "4N"), 0);
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 19);
}

TEST_P(SlamThresholdOnCards, MinorFitAndFiveNotrumpThresholds) {
    BidderFixture f(GetParam());
    // A diamond fit with a narrow partner: 33 - 13 = 20.
    HeartFitFacing(f, "S:AK3 H:AQJ5 D:KQ43 C:A2", 13, 15, Diamonds);
    ScoreWith(f, AskWithThreshold, "4N");
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 20);
    // A wide partner: 31 - 10 = 21, then at least 33 - 15 = 18.
    HeartFitFacing(f, "S:AK3 H:AQJ5 D:KQ43 C:A2", 10, 15, Diamonds);
    ScoreWith(f, AskWithThreshold, "4N");
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 21);
    // 5NT counts high cards: 33 - 13 = 20.
    HeartFitFacing(f, "S:AK3 H:AQJ5 D:KQ43 C:A2", 13, 15, Spades);
    ScoreWith(f, AskWithThreshold, "5N");
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 20);
    EXPECT_EQ(f.c.NewBidInfo.PointsAreHCP, 1);
}

TEST_P(SlamThresholdOnCards, OppositeAPreemptOnlyLosersCount) {
    BidderFixture f(GetParam());
    HeartFitFacing(f, "S:AK3 H:AQJ5 D:KQ43 C:A2", 6, 10);
    f.c.PartnerLastMeaning = meaning::WeakJumpOvercall;
    ScoreWith(f, AskWithThreshold, "4N");
    EXPECT_EQ(f.c.NewBidInfo.PointsOrLosers, 1);
    EXPECT_DOUBLE_EQ(f.c.NewBidInfo.MaxLosers, 12 - PartnerLosers(f.c));
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 32 - 6);
}

TEST_P(SlamThresholdOnCards, BackToTheFitPastGameCostsNothing) {
    BidderFixture f(GetParam());
    // Our side in 5H with a club fit: 6C (lower strain, a level up) and 5S over the undoubled
    // 5H need nothing.
    f.Deal(North, "S:AK3 H:A5 D:KQ4 C:AQJ32");
    f.Calls({"1C", "P", "3C", "P", "4N", "P", "5H", "P"});
    f.c.OwnShown().FitSuit = Clubs;
    Facing(f.c, 10, 12);
    EXPECT_GE(ScoreWith(f, AskWithThreshold, "6C"), -1);
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 0);
    ScoreWith(f, AskWithThreshold, "5S");
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 0);
}

TEST_P(SlamThresholdOnCards, NegativeScoreOnEntryIsLeftAlone) {
    BidderFixture f(GetParam());
    HeartFitFacing(f, "S:AK3 H:AQJ52 D:K4 C:J32", 13, 15);
    const TBidInfo before = f.c.OwnShown();
    ScoreWith(
        f,
        [](BidderContext& c) {
            c.MeaningCode = meaning::AceAsk;
            c.Score = -3;
            SlamThreshold(c);
        },
        "4N");
    EXPECT_EQ(f.c.Score, -3);
    EXPECT_EQ(f.c.NewBidInfo.MinPts, before.MinPts);
}

INSTANTIATE_TEST_SUITE_P(BothCards, SlamThresholdOnCards,
                         ::testing::Values("Std American.cc", "Two over One.cc"));

TEST(GameCall, GameInEachFitAndGrandWithoutOne) {
    EXPECT_EQ(GameCall(Clubs), BidCode(5, Clubs));
    EXPECT_EQ(GameCall(Diamonds), BidCode(5, Diamonds));
    EXPECT_EQ(GameCall(Hearts), BidCode(4, Hearts));
    EXPECT_EQ(GameCall(Spades), BidCode(4, Spades));
    EXPECT_EQ(GameCall(NoTrump), BidCode(3, NoTrump));
    EXPECT_EQ(GameCall(UnsetSuit), BidCode(7, NoTrump));
}

TEST(CueControlOK, WhatTheHandMustHoldForTheControlItShows) {
    BidderFixture f;
    f.Deal(North, "S:A43 H:AQJ52 D:K4 C:432");
    f.Calls({"1H", "P", "3H", "P"});
    f.c.CandidateCall = BidCode(4, Diamonds);
    f.c.NewBidInfo = f.c.OwnShown();
    f.c.PartnerInfo = f.c.ShownBy(South);
    // Nothing shown yet: first-round control (the spade ace, not the diamond king).
    EXPECT_TRUE(CueControlOK(f.c, Spades));
    EXPECT_FALSE(CueControlOK(f.c, Diamonds));
    // Partner has shown diamonds controlled: the king below a near call completes it.
    f.c.PartnerInfo.FirstControl[Diamonds] = ShownYes;
    EXPECT_TRUE(CueControlOK(f.c, Diamonds));
    f.c.CandidateCall = BidCode(5, Diamonds);
    EXPECT_FALSE(CueControlOK(f.c, Diamonds));
    // Both have shown clubs: only the queen adds anything.
    f.c.CandidateCall = BidCode(4, Diamonds);
    f.c.PartnerInfo.FirstControl[Clubs] = ShownYes;
    f.c.NewBidInfo.FirstControl[Clubs] = ShownYes;
    EXPECT_FALSE(CueControlOK(f.c, Clubs));
    // Only I have shown spades: the ace alone is not enough without second-round cues.
    f.c.NewBidInfo.FirstControl[Spades] = ShownYes;
    EXPECT_FALSE(CueControlOK(f.c, Spades));
}

}  // namespace
}  // namespace corvane::test
