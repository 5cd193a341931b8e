#include "RuleHarness.h"

#include "bidding/rules/SituationRules.h"

namespace corvane::test {
namespace {

class SupportOnCards : public ::testing::TestWithParam<const char*> {
  protected:
    // South after 1H by North, 2C by South and 3NT by North.
    void AfterMyNewSuit(const std::string& hand, int partnerMin, int partnerMax) {
        f.Deal(South, hand);
        f.Calls({"1H", "P", "2C", "P", "3N", "P"});
        f.c.PartnerInfo.BidSuit = Hearts;
        f.c.PartnerInfo.MinLen[Hearts] = 5;
        f.c.OwnShown().FitSuit = Hearts;
        Facing(f.c, partnerMin, partnerMax);
    }
    BidderFixture f{GetParam()};
};

TEST_P(SupportOnCards, FourLevelMajorWithoutAJumpOppositeAWideRange) {
    AfterMyNewSuit("S:K3 H:Q43 D:K32 C:AQ432", 12, 18);
    EXPECT_EQ(RuleOwnScore(f, ScoreSupport, "4H"), 3 + 50);
    EXPECT_EQ(f.c.MeaningCode, meaning::LaterSupport);
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 24 - 12);
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, 31 - 12);
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Hearts], 3);
}

TEST_P(SupportOnCards, OverTheOpenersOneNotrumpRebid) {
    // 1C-1S-1NT: back to clubs at the two level is to play, and 4C gives up 3NT for nothing.
    f.Deal(South, "S:A953 H:AQ7 D:9 C:QT532");
    f.Calls({"1C", "P", "1S", "P", "1N", "P"});
    ASSERT_LT(f.c.PartnershipMax, 33);
    RuleOwnScore(f, ScoreSupport, "2C");
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, f.c.InviteNeed - 1);
    EXPECT_EQ(RuleOwnScore(f, ScoreSupport, "4C"), 1);
    EXPECT_NE(f.ChooseText(), "2C");
    // So is the rebid of my own suit: eight solid spades and 15 points do not stop in 2S.
    f.Deal(South, "S:AKQJT976 H:8 D:7 C:A42");
    f.Calls({"1D", "P", "1S", "P", "1N", "P"});
    RuleOwnScore(f, ScoreSupport, "2S");
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, f.c.InviteNeed - 1);
    EXPECT_LT(f.ScoreOf("2S"), 0);
}

TEST_P(SupportOnCards, SuitsTheOpponentsHoldAreNotSupported) {
    AfterMyNewSuit("S:K3 H:Q43 D:K32 C:AQ432", 12, 14);
    f.c.Records.Shown[East].MinLen[Diamonds] = 5;
    EXPECT_EQ(RuleOwnScore(f, ScoreSupport, "3D"), -100);
}

TEST_P(SupportOnCards, SlamNeedsEverySuitControlled) {
    AfterMyNewSuit("S:32 H:KQ43 D:AK3 C:AKQ4", 14, 16);
    EXPECT_EQ(RuleOwnScore(f, ScoreSupport, "6H"), -50);  // two small spades
    AfterMyNewSuit("S:A2 H:KQ43 D:AK3 C:AKQ4", 14, 16);
    EXPECT_GT(RuleOwnScore(f, ScoreSupport, "6H"), 0);
}

TEST_P(SupportOnCards, SimpleRaiseRangesByLevel) {
    AfterMyNewSuit("S:K3 H:Q432 D:K32 C:Q432", 12, 16);
    EXPECT_EQ(RuleOwnScore(f, ScoreSimpleRaise, "3H"), 4 + 50);
    EXPECT_EQ(f.c.MeaningCode, meaning::Raise);
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Hearts], 3);
    if (f.c.Cards->IsTwoOverOne()) {
        EXPECT_EQ(f.c.NewBidInfo.MinPts, 10);
        EXPECT_EQ(f.c.NewBidInfo.MaxPts, 12);
    } else {
        EXPECT_EQ(f.c.NewBidInfo.MinPts, f.c.InviteNeed - 2);
        EXPECT_EQ(f.c.NewBidInfo.MaxPts, f.c.InviteNeed - 1);
    }
    RuleOwnScore(f, ScoreSimpleRaise, "5H");
    EXPECT_EQ(f.c.MeaningCode, meaning::FiveLevelRaise);
    EXPECT_EQ(f.c.NewBidInfo.PointsOrLosers, 1);
    // A slam raise without cover cards is refused.
    EXPECT_EQ(RuleOwnScore(f, ScoreSimpleRaise, "6H"), -100);
}

INSTANTIATE_TEST_SUITE_P(BothCards, SupportOnCards,
                         ::testing::Values("Std American.cc", "Two over One.cc"));

}  // namespace
}  // namespace corvane::test
