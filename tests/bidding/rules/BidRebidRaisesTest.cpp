#include "RuleHarness.h"

#include "bidding/PartnershipEvaluation.h"
#include "bidding/rules/SituationRules.h"

namespace corvane::test {
namespace {

class RaisesOnCards : public ::testing::TestWithParam<const char*> {
  protected:
    // South raises North's hearts: North opened 1H and rebid them after South's 2C.
    void RaiseOfOpener(const std::string& hand, std::initializer_list<const char*> calls) {
        f.Deal(South, hand);
        f.Calls(calls);
        f.c.OwnShown().FitSuit = Hearts;
        f.c.PartnerInfo.MinLen[Hearts] = 5;
        f.c.PartnerInfo.BidSuit = Hearts;
        Facing(f.c, 12, 16);
        f.c.PartnershipMax = 30;
        f.c.SavedSupportPts = 2;
    }
    BidderFixture f{GetParam()};
};

TEST_P(RaisesOnCards, GameRaiseInAMajorFit) {
    RaiseOfOpener("S:K32 H:Q432 D:AJ432 C:2", {"1H", "P", "2C", "P", "2H", "P"});
    EXPECT_EQ(RuleOwnScore(f, ScoreRaise, "4H"), 120);
    EXPECT_EQ(f.c.MeaningCode, meaning::SignOff);
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Hearts], 3);
    EXPECT_EQ(f.c.NewBidInfo.PointsOrLosers, 1);
    EXPECT_LE(f.c.NewBidInfo.MaxLosers, 8.0);
    // No shortness: a raise with four weak trumps scores a little less.
    f.c.SavedSupportPts = 0;
    EXPECT_EQ(RuleOwnScore(f, ScoreRaise, "4H"), 110);
}

TEST_P(RaisesOnCards, GameRaiseOverOurThreeNotrumpWithABalancedHand) {
    RaiseOfOpener("S:K32 H:Q432 D:K32 C:Q32", {"1H", "P", "2C", "P", "3N", "P"});
    EXPECT_EQ(RuleOwnScore(f, ScoreRaise, "4H"), 60);
}

TEST_P(RaisesOnCards, JumpPastGameBelowSlamIsRuledOut) {
    RaiseOfOpener("S:K32 H:Q432 D:AJ432 C:2", {"1H", "P", "2C", "P", "2H", "P"});
    f.c.Rules.SlamLevelCheck = Answer(true);
    EXPECT_EQ(RuleOwnScore(f, ScoreRaise, "5H"), -100);
    // Without the slam check a five-level bid past game is a last resort at best.
    f.c.Rules.SlamLevelCheck = Answer(false);
    EXPECT_LT(RuleOwnScore(f, ScoreRaise, "5H"), 0);
}

TEST_P(RaisesOnCards, AfterPartnersActionDoubleOneCardFewerIsAFit) {
    RaiseOfOpener("S:K32 H:Q43 D:AJ32 C:432", {"1H", "P", "2C", "P", "2H", "P"});
    f.c.PartnerLastMeaning = meaning::ActionDouble;
    const int F = 8 - f.c.PartnerInfo.MinLen[Hearts];
    // Three cards are one more than the raise shows.
    EXPECT_EQ(RuleOwnScore(f, ScoreRaise, "3H"), 2 * 3 + 25);
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Hearts], F - 1);
}

TEST_P(RaisesOnCards, LoserBidLetsAWeakLongSuitCompete) {
    // West opened 1S, partner overcalled 2H, East raised to 3S; South has seven hearts.
    f.Deal(South, "S:32 H:JT98765 D:32 C:32", West);
    f.Calls({"1S", "2H", "3S"});
    f.c.Records.Shown[East].BidSuit = Spades;
    f.c.Records.Shown[East].MinLen[Spades] = 3;
    f.c.Records.Shown[West].BidSuit = Spades;
    f.c.Records.Shown[West].MinLen[Spades] = 5;
    bool applied = false;
    const auto loser = [&applied](BidderContext& c) {
        c.MeaningCode = meaning::Raise;
        c.NewBidInfo.MinPts = 12;
        applied = ScoreLoserBid(c);
    };
    EXPECT_EQ(RuleOwnScore(f, loser, "4H"), 1);
    EXPECT_TRUE(applied);
    EXPECT_EQ(f.c.MeaningCode, meaning::SignOff);
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 0);
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, 20);
    EXPECT_EQ(f.c.NewBidInfo.PointsOrLosers, 0);
    // The spade ace is defence: the hand has no business sacrificing.
    f.Deal(South, "S:A2 H:JT98765 D:32 C:32", West);
    f.Calls({"1S", "2H", "3S"});
    f.c.Records.Shown[East].BidSuit = Spades;
    RuleOwnScore(f, loser, "4H");
    EXPECT_FALSE(applied);
}

TEST_P(RaisesOnCards, SlamLevelCheckNeedsTheFitControlsAndAces) {
    RaiseOfOpener("S:A32 H:KQ43 D:AJ32 C:32", {"1H", "P", "2C", "P", "2H", "P"});
    for (int s : {Clubs, Spades, Diamonds})
        f.c.PartnerInfo.FirstControl[static_cast<size_t>(s)] = ShownYes;
    bool ok = false;
    const auto check = [&ok](BidderContext& c) {
        c.MeaningCode = meaning::SignOff;
        ok = SlamLevelCheck(c);
    };
    f.c.PartnerInfo.AcesCode = "2";
    RuleOwnScore(f, check, "7H");
    EXPECT_TRUE(ok);
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 37 - 12);
    f.c.PartnerInfo.AcesCode = "1";
    RuleOwnScore(f, check, "7H");
    EXPECT_FALSE(ok);
    // Not the fit suit.
    RuleOwnScore(f, check, "6D");
    EXPECT_FALSE(ok);
    // Six with too few points: the losers decide, with every point range allowed.
    RuleOwnScore(f, check, "6H");
    EXPECT_TRUE(ok);
    EXPECT_EQ(f.c.NewBidInfo.PointsOrLosers, 0);
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, 37);
    // The small-slam loser limit a hand short of points must meet, as the slam rules set it.
    EXPECT_DOUBLE_EQ(f.c.NewBidInfo.MaxLosers, 12.5 - PartnerLosers(f.c));
    // Two suits with neither partner's control nor my ace.
    RaiseOfOpener("S:K32 H:KQ43 D:KJ32 C:32", {"1H", "P", "2C", "P", "2H", "P"});
    f.c.PartnerInfo.FirstControl[Spades] = ShownYes;
    RuleOwnScore(f, check, "6H");
    EXPECT_FALSE(ok);
}

TEST_P(RaisesOnCards, ANotrumpCandidateIsNoRaise) {
    // A family may hand any candidate over; a raise rule leaves notrump as it found it.
    RaiseOfOpener("S:K32 H:Q432 D:AJ432 C:2", {"1H", "P", "2C", "P", "2H", "P"});
    for (const SituationRule& rule : {SituationRule(ScoreRaise), SituationRule(ScoreSupport),
                                      SituationRule(ScoreSimpleRaise)}) {
        EXPECT_EQ(RuleOwnScore(f, rule, "3N"), 0);
        EXPECT_EQ(f.c.MeaningCode, meaning::NoMeaning);
    }
    bool applied = true;
    RuleOwnScore(
        f, [&applied](BidderContext& c) { applied = ScoreLoserBid(c); }, "3N");
    EXPECT_FALSE(applied);
}

INSTANTIATE_TEST_SUITE_P(BothCards, RaisesOnCards,
                         ::testing::Values("Std American.cc", "Two over One.cc"));

}  // namespace
}  // namespace corvane::test
