#include "RuleHarness.h"

#include "bidding/PartnershipEvaluation.h"
#include "bidding/SuitEvaluation.h"
#include "bidding/rules/SituationRules.h"

namespace corvane::test {
namespace {

// A double that marks which slot the fit rule handed the candidate to.
SituationRule Marks(int score) {
    return [score](BidderContext& c) {
        c.MeaningCode = meaning::Natural;
        c.Score = score;
    };
}

class FitBidOnCards : public ::testing::TestWithParam<const char*> {
  protected:
    // South after 1H by North, 2C by South and 2H by North: hearts are the fit.
    void HeartFit(const std::string& hand) {
        f.Deal(South, hand);
        f.Calls({"1H", "P", "2C", "P", "2H", "P"});
        f.c.OwnShown().FitSuit = Hearts;
        f.c.PartnerInfo.MinLen[Hearts] = 5;
        f.c.PartnerInfo.BidSuit = Hearts;
        Facing(f.c, 12, 16);
        f.c.Rules.ScoreRaise = Marks(71);
        f.c.Rules.ScoreSupport = Marks(72);
        f.c.Rules.ScoreAskingBid = Marks(73);
        f.c.Rules.ScoreFitNotrump = Marks(74);
        f.c.Rules.ScoreAceAsk = Marks(75);
        f.c.Rules.ScoreNotrumpBid = Marks(76);
        f.c.Rules.ScoreCueBid = Marks(77);
    }
    BidderFixture f{GetParam()};
};

TEST_P(FitBidOnCards, RoutesEachKindOfCall) {
    HeartFit("S:K32 H:Q43 D:AJ32 C:K32");
    // South's 2C was a two-over-one: the fit suit is support shown late.
    ASSERT_EQ(f.c.OwnLastMeaning, meaning::TwoLevelNewSuit);
    EXPECT_EQ(RuleOwnScore(f, ScoreFitBid, "4H"), 72);
    f.c.OwnLastMeaning = meaning::Natural;
    EXPECT_EQ(RuleOwnScore(f, ScoreFitBid, "4H"), 71);  // otherwise the fit suit is a raise
    EXPECT_EQ(RuleOwnScore(f, ScoreFitBid, "3N"), 74);  // notrump in a fit
    EXPECT_EQ(RuleOwnScore(f, ScoreFitBid, "5D"), 73);  // a new suit past game asks
    EXPECT_EQ(RuleOwnScore(f, ScoreFitBid, "4S"), 73);  // above the fit at the four level
    // A grand slam outside the fit means nothing.
    RuleOwnScore(f, ScoreFitBid, "7D");
    EXPECT_EQ(f.c.MeaningCode, meaning::NoMeaning);
}

TEST_P(FitBidOnCards, NotrumpAfterPartnersSignOff) {
    HeartFit("S:K32 H:Q43 D:AJ32 C:K32");
    f.c.PartnerLastMeaning = meaning::SignOff;
    EXPECT_EQ(RuleOwnScore(f, ScoreFitBid, "4N"), 75);  // asks for aces over the suit fit
    EXPECT_EQ(RuleOwnScore(f, ScoreFitBid, "6N"), 76);
    // After partner's own ace ask and sign-off nothing more is wanted.
    f.c.Players[North].Meanings.Insert(meaning::AceAsk);
    EXPECT_LE(RuleOwnScore(f, ScoreFitBid, "6N"), -1);
}

TEST_P(FitBidOnCards, AJumpInADoubledContractAsksMore) {
    HeartFit("S:K32 H:Q432 D:AJ432 C:2");
    f.c.Rules.ScoreRaise = [](BidderContext& c) {
        c.MeaningCode = meaning::Raise;
        SetPoints(c, 10, 12);
        c.NewBidInfo.MaxLosers = 8;
    };
    RuleOwnScore(f, ScoreFitBid, "4H");
    const int plainMin = f.c.NewBidInfo.MinPts;
    const double plainLosers = f.c.NewBidInfo.MaxLosers;
    f.c.Auction.Doubled = 1;
    RuleOwnScore(f, ScoreFitBid, "4H");
    EXPECT_EQ(f.c.NewBidInfo.MinPts, plainMin + 3);
    EXPECT_DOUBLE_EQ(f.c.NewBidInfo.MaxLosers, plainLosers - 0.5);
}

// Our 2H doubled, partner has shown four diamonds besides: 3D is taken only to a known fit that
// gains more trumps than the level costs.
TEST_P(FitBidOnCards, RunsOutOfADoubledContractOnlyWhenCheaper) {
    const auto doubledHearts = [this](const std::string& hand) {
        HeartFit(hand);
        f.c.Auction.Doubled = 1;
        f.c.PartnerInfo.MinLen[Diamonds] = 4;
    };
    // A singleton heart and five diamonds: nine trumps against six, one level up.
    doubledHearts("S:K32 H:2 D:QJ432 C:AJ32");
    EXPECT_EQ(RuleOwnScore(f, ScoreFitBid, "3D"), 100);
    EXPECT_EQ(f.c.MeaningCode, meaning::SignOff);
    // Three hearts: the eight-card heart fit plays a level lower than the diamond one.
    doubledHearts("S:K32 H:Q43 D:QJ32 C:J32");
    EXPECT_LE(RuleOwnScore(f, ScoreFitBid, "3D"), score::RuledOut);
    // No fit known and no five-card suit: sit.
    doubledHearts("S:K432 H:2 D:J32 C:AJ432");
    f.c.PartnerInfo.MinLen[Diamonds] = 3;
    EXPECT_LE(RuleOwnScore(f, ScoreFitBid, "3D"), score::RuledOut);
}

TEST_P(FitBidOnCards, SupportForPartnersUnagreedSuit) {
    // Partner opened 1S and rebid 2D over my 2C; no fit is agreed.
    f.Deal(South, "S:K32 H:Q43 D:J32 C:AQ32");
    f.Calls({"1S", "P", "2C", "P", "2D", "P"});
    f.c.OwnShown().FitSuit = UnsetSuit;
    f.c.PartnerInfo.BidSuit = Spades;
    f.c.PartnerInfo.MinLen[Spades] = 5;
    f.c.PartnerInfo.MaxLen[Spades] = 13;
    Facing(f.c, 12, 16);
    const int score = RuleOwnScore(f, ScoreFitBid, "2S");
    EXPECT_EQ(f.c.MeaningCode, meaning::BalancingOvercall);
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Spades], 3);
    // Partner may hold more spades: three cards score by their honours.
    EXPECT_EQ(score, SuitHCP(f.c.BidderHand().HoldingOf(Spades)) + 40);
    EXPECT_EQ(RuleOwnScore(f, ScoreFitBid, "3S"), -100);  // a jump
}

INSTANTIATE_TEST_SUITE_P(BothCards, FitBidOnCards,
                         ::testing::Values("Std American.cc", "Two over One.cc"));

}  // namespace
}  // namespace corvane::test
