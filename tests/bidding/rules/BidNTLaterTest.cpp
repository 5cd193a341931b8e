#include "RuleHarness.h"

#include "bidding/rules/SituationRules.h"

namespace corvane::test {
namespace {

class LaterNotrumpOnCards : public ::testing::TestWithParam<const char*> {
  protected:
    BidderFixture f{GetParam()};
};

TEST_P(LaterNotrumpOnCards, OneNotrumpByAnOvercallerAfterTheOpening) {
    // East opened 1C and South overcalled 1D; partner passed or bid 1H.
    f.Deal(South, "S:K32 H:Q4 D:AQJ32 C:K32", East);
    f.Calls({"1C", "1D", "1H", "P", "P"});
    RuleOwnScore(f, ScoreLaterNotrump, "1N");
    EXPECT_EQ(f.c.MeaningCode, meaning::NaturalNotrump);
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 9);
    f.Deal(South, "S:K32 H:Q4 D:AQJ32 C:K32", East);
    f.Calls({"1C", "1D", "P", "1H", "P"});
    RuleOwnScore(f, ScoreLaterNotrump, "1N");
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 6);
    // After my takeout double 1NT is the hand too strong to overcall it.
    f.Deal(South, "S:K32 H:AQ4 D:AQJ3 C:KJ2", East);
    f.Calls({"1C", "X", "P", "1D", "P"});
    f.c.OwnLastMeaning = meaning::TakeoutDouble;
    RuleOwnScore(f, ScoreLaterNotrump, "1N");
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 18);
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, 22);
}

// The 1NT opener answers partner's invitational 2NT by the level ranges: game with the top of
// the range, a pass with the bottom.
TEST_P(LaterNotrumpOnCards, OpenerAcceptsTheTwoNotrumpInvitationWithAMaximum) {
    f.Deal(North, "S:AQ2 H:KQ4 D:A543 C:Q65");
    f.Calls({"1N", "P", "2N", "P"});
    ASSERT_EQ(f.c.PartnerLastMeaning, meaning::NaturalNotrump);
    EXPECT_EQ(f.ChooseText(), "3N");
    f.Deal(North, "S:AQ2 H:KJ4 D:Q973 C:K82");
    f.Calls({"1N", "P", "2N", "P"});
    EXPECT_EQ(f.ChooseText(), "P");
}

TEST_P(LaterNotrumpOnCards, FourNotrumpIsQuantitativeOnlyOverOurNaturalNotrump) {
    f.Deal(South, "S:K32 H:Q4 D:AQJ3 C:KQ32");
    f.Calls({"1H", "P", "2C", "P", "2N", "P"});
    Facing(f.c, 12, 14);
    f.c.Rules.ScoreAceAsk = [](BidderContext& c) {
        c.MeaningCode = meaning::AceAsk;
        c.Score = 30;
    };
    EXPECT_EQ(RuleOwnScore(f, ScoreLaterNotrump, "4N"), 20);
    EXPECT_EQ(f.c.MeaningCode, meaning::Natural);
    EXPECT_EQ(f.c.NewBidInfo.MinPts, std::max(30 - 12, 33 - 14));
    // Over a conventional call 4NT asks for aces; without a suit fit it is a last resort.
    f.c.PartnerLastMeaning = meaning::Stayman;
    f.c.OwnShown().FitSuit = UnsetSuit;
    EXPECT_EQ(RuleOwnScore(f, ScoreLaterNotrump, "4N"), 2);
    EXPECT_EQ(f.c.MeaningCode, meaning::AceAsk);
}

TEST_P(LaterNotrumpOnCards, StoppersForTwoAndThreeNotrump) {
    // All four suits stopped with a balanced hand.
    f.Deal(South, "S:K32 H:K4 D:KJ32 C:A432");
    f.Calls({"1H", "P", "2C", "P", "2D", "P"});
    f.c.PartnerInfo.BidSuit = Hearts;
    f.c.PartnerInfo.MinLen[Hearts] = 5;
    Facing(f.c, 12, 16);
    EXPECT_EQ(RuleOwnScore(f, ScoreLaterNotrump, "2N"), 60);
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 22 - 12);
    // Facing the opener 3NT asks game values, not the big hand an opener's 3NT shows; every
    // suit stopped in a balanced hand adds to it.
    f.c.OwnShown().FitSuit = UnsetSuit;
    EXPECT_EQ(RuleOwnScore(f, ScoreLaterNotrump, "3N"), 60 + 20);
    EXPECT_LT(f.c.NewBidInfo.MinPts, 18);
    // Exactly three cards in an agreed major of eight or more: play the major.
    f.Deal(South, "S:K32 H:K43 D:KJ3 C:A432");
    f.Calls({"1H", "P", "2C", "P", "2D", "P"});
    f.c.OwnShown().FitSuit = Hearts;
    f.c.PartnerInfo.BidSuit = Hearts;
    f.c.PartnerInfo.MinLen[Hearts] = 5;
    Facing(f.c, 12, 16);
    EXPECT_EQ(RuleOwnScore(f, ScoreLaterNotrump, "3N"), -100);
    // An opponents' suit without a stopper rules notrump out.
    f.Deal(South, "S:432 H:K4 D:KJ32 C:AK32");
    f.Calls({"1H", "1S", "2C", "P", "2D", "P"});
    f.c.Records.Shown[West].MinLen[Spades] = 5;
    f.c.PartnerInfo.BidSuit = Hearts;
    f.c.PartnerInfo.MinLen[Hearts] = 5;
    Facing(f.c, 12, 16);
    EXPECT_EQ(RuleOwnScore(f, ScoreLaterNotrump, "2N"), -100);
}

TEST_P(LaterNotrumpOnCards, FitNotrumpAndHighNotrump) {
    f.Deal(South, "S:K32 H:K4 D:KJ32 C:A432");
    f.Calls({"1C", "P", "1D", "P", "2D", "P"});
    f.c.OwnShown().FitSuit = Diamonds;
    f.c.PartnerInfo.BidSuit = Clubs;
    Facing(f.c, 12, 14);
    f.c.PartnershipMin = 12 + 13;
    f.c.PartnershipMax = 14 + 13;
    RuleOwnScore(f, ScoreFitNotrump, "3N");
    EXPECT_EQ(f.c.MeaningCode, meaning::NaturalNotrump);
    EXPECT_EQ(f.c.NewBidInfo.BalancedShown, 1);
    // A grand in notrump tells partner which aces it needs.
    f.c.PartnerInfo.AcesCode = "3";
    RuleOwnScore(f, ScoreHighNotrump, "7N");
    EXPECT_EQ(f.c.NewBidInfo.AcesCode, "1");
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 37 - 12);
}

TEST(LaterNotrump, OpenersThreeNotrumpOverPartnersNotrumpNeedsOnlyGameValues) {
    // 1S-2C (game forcing)-2S-2N: a minimum opener bids game, it does not show a big hand.
    BidderFixture f("Two over One.cc");
    f.Deal(North, "S:AKJ54 H:K54 D:J5 C:Q54");
    f.Calls({"1S", "P", "2C", "P", "2S", "P", "2N", "P"});
    RuleOwnScore(f, ScoreLaterNotrump, "3N");
    EXPECT_EQ(f.c.NewBidInfo.MinPts, f.c.GameNeed);
    EXPECT_EQ(f.ChooseText(), "3N");
}

INSTANTIATE_TEST_SUITE_P(BothCards, LaterNotrumpOnCards,
                         ::testing::Values("Std American.cc", "Two over One.cc"));

}  // namespace
}  // namespace corvane::test
