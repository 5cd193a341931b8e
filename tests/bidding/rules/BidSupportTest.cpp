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
