#include "RuleHarness.h"

#include "bidding/rules/SituationRules.h"

namespace corvane::test {
namespace {

class NotrumpBidOnCards : public ::testing::TestWithParam<const char*> {
  protected:
    // South answers North's 1S; North has shown 12 to 16.
    void FacingOpener(const std::string& hand) {
        f.Deal(South, hand);
        f.Calls({"1S", "P"});
        Facing(f.c, 12, 16);
    }
    BidderFixture f{GetParam()};
};

TEST_P(NotrumpBidOnCards, MeaningAndPointsByLevel) {
    FacingOpener("S:K3 H:KJ32 D:QJ43 C:K32");
    RuleOwnScore(f, ScoreNotrumpBid, "2N");
    EXPECT_EQ(f.c.MeaningCode, meaning::NaturalNotrump);
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 22 - 12);
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, 26 - 12 - 2);
    EXPECT_EQ(f.c.NewBidInfo.FitSuit, NoSuit);
    RuleOwnScore(f, ScoreNotrumpBid, "3N");
    EXPECT_EQ(f.c.MeaningCode, meaning::SignOff);
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 25 - 12);
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, 31 - 12 - 1);
    // Partner's spades may be long: a doubleton is enough, six or more is too many.
    EXPECT_EQ(f.c.NewBidInfo.MaxLen[Spades], 8 - f.c.PartnerInfo.MinLen[Spades]);
    EXPECT_EQ(f.c.NewBidInfo.MaxLen[Hearts], 6);
    EXPECT_EQ(f.c.NewBidInfo.MaxLen[Clubs], 7);
    RuleOwnScore(f, ScoreNotrumpBid, "4N");
    EXPECT_EQ(f.c.MeaningCode, meaning::NotrumpResponse4NT);
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 31 - 12);
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, 31 - 12 + 1);
}

TEST_P(NotrumpBidOnCards, SlamsStandOnlyOnTheSlamCheck) {
    FacingOpener("S:K3 H:AKJ2 D:AQJ3 C:KQ2");
    f.c.Rules.SlamLevelCheck = Answer(false);
    EXPECT_EQ(RuleOwnScore(f, ScoreNotrumpBid, "6N"), -100);
    f.c.Rules.SlamLevelCheck = Answer(true);
    EXPECT_EQ(RuleOwnScore(f, ScoreNotrumpBid, "6N"), 150);
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 31 - 12 + 2);
    EXPECT_EQ(RuleOwnScore(f, ScoreNotrumpBid, "3N"), 150);
}

TEST_P(NotrumpBidOnCards, JumpToFiveNotrumpOverAFitTriesForTheGrand) {
    FacingOpener("S:KQ43 H:AK2 D:AQJ3 C:K2");
    f.c.OwnShown().FitSuit = Spades;
    EXPECT_EQ(RuleOwnScore(f, ScoreNotrumpBid, "5N"), 90);
    EXPECT_EQ(f.c.MeaningCode, meaning::FiveNTGrandTry);
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 37 - 12);
    EXPECT_GE(f.c.NewBidInfo.MinLen[Spades], 9 - f.c.PartnerInfo.MinLen[Spades]);
    // Partner's suit controls are asked for where partner has shown none.
    EXPECT_TRUE(f.c.NewBidInfo.FirstControl[Hearts] == ShownYes ||
                f.c.NewBidInfo.SecondControl[Hearts] == ShownYes);
    // After my own ace ask 5NT is the plain five-level notrump.
    f.c.Players[South].Meanings.Insert(meaning::AceAsk);
    EXPECT_EQ(RuleOwnScore(f, ScoreNotrumpBid, "5N"), 150);
    EXPECT_EQ(f.c.MeaningCode, meaning::FiveNT);
}

TEST_P(NotrumpBidOnCards, FiveNotrumpRaisesOnlyPartnersNotrump) {
    // Over a fit, without a jump and before any ace ask, 5NT tells partner nothing.
    f.Deal(South, "S:KQ43 H:AK2 D:AQJ3 C:K2");
    f.Calls({"1S", "P", "2C", "P", "5C", "P"});
    Facing(f.c, 12, 16);
    f.c.OwnShown().FitSuit = Spades;
    EXPECT_EQ(RuleOwnScore(f, ScoreNotrumpBid, "5N"), 1);
    // It forces to six all the same: without the values for slam it is no fallback either.
    f.Deal(South, "S:KQ43 H:K32 D:Q432 C:K2");
    f.Calls({"1S", "P", "2C", "P", "5C", "P"});
    Facing(f.c, 12, 16);
    f.c.OwnShown().FitSuit = Spades;
    EXPECT_LE(RuleOwnScore(f, ScoreNotrumpBid, "5N"), score::RuledOut);
    // Facing partner's notrump it is the natural raise, forcing to six.
    f.Deal(South, "S:KQ4 H:AK2 D:AQJ3 C:K92");
    f.Calls({"2N", "P"});
    Facing(f.c, 20, 21);
    EXPECT_EQ(RuleOwnScore(f, ScoreNotrumpBid, "5N"), 150);
}

TEST_P(NotrumpBidOnCards, NotrumpSlamsWithoutAFitCountHighCards) {
    // Ten high cards and a seven-card suit: the length does not make a notrump slam.
    f.Deal(South, "S:K2 H:Q3 D:AJ98432 C:92");
    f.Calls({"2N", "P"});
    Facing(f.c, 20, 21);
    RuleOwnScore(f, ScoreNotrumpBid, "6N");
    EXPECT_EQ(f.c.NewBidInfo.PointsAreHCP, 1);
    EXPECT_LT(f.ScoreOf("6N"), 0);
    // With the high cards for it the same call stands.
    f.Deal(South, "S:AKQ7 H:KJ D:KQ98 C:Q92");
    f.Calls({"2N", "P"});
    Facing(f.c, 20, 21);
    EXPECT_EQ(RuleOwnScore(f, ScoreNotrumpBid, "5N"), 150);
}

TEST_P(NotrumpBidOnCards, JumpToFourNotrumpWithAWeakDoubletonIsALastResort) {
    FacingOpener("S:K3 H:AKJ2 D:AQJ32 C:32");
    EXPECT_EQ(RuleOwnScore(f, ScoreNotrumpBid, "4N"), 1);
    FacingOpener("S:K3 H:AKJ2 D:AQJ3 C:Q32");
    EXPECT_EQ(RuleOwnScore(f, ScoreNotrumpBid, "4N"), 150);
}

TEST_P(NotrumpBidOnCards, DoubledNotrumpShowsTheOpponentsSuitStopped) {
    f.Deal(South, "S:K3 H:KJ32 D:QJ43 C:K32");
    f.Calls({"1S", "2D", "2N", "X"});
    f.Calls({"P", "P"});
    Facing(f.c, 12, 16);
    f.c.Records.Shown[East].MinLen[Diamonds] = 5;
    // South again, after 1S 2D 2N X P P: a 3NT rescue shows the diamonds held.
    RuleOwnScore(f, ScoreNotrumpBid, "3N");
    EXPECT_EQ(f.c.NewBidInfo.Stopper[Diamonds], 1);
    EXPECT_GE(f.c.NewBidInfo.MinLen[Diamonds], 2);
}

INSTANTIATE_TEST_SUITE_P(BothCards, NotrumpBidOnCards,
                         ::testing::Values("Std American.cc", "Two over One.cc"));

}  // namespace
}  // namespace corvane::test
