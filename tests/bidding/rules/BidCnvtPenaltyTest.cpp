#include "../BidderFixture.h"

#include "bidding/rules/BidCnvt.h"

namespace corvane::test {
namespace {

class PenaltyDoubles : public ::testing::Test {
  protected:
    BidderFixture f{"Std American.cc"};

    int PenaltyScore() {
        const int score = f.RuleScore("X");
        EXPECT_EQ(f.c.MeaningCode, meaning::PenaltyDouble);
        return score;
    }
};

TEST_F(PenaltyDoubles, PartnersDoubleCountsAtItsMinimum) {
    // (1H) X (4H): partner's takeout double promises an opening hand, not the rest of the deck.
    // A stray king and queen are not enough to double their game.
    f.Deal(West, "S:Q432 H:K32 D:J432 C:32");
    f.Calls({"1H", "X", "4H"});
    EXPECT_LE(PenaltyScore(), score::RuledOut);
    // Two aces and a trump honour over the bidder beat it with partner's minimum.
    f.Deal(West, "S:A432 H:KJ9 D:A432 C:32");
    f.Calls({"1H", "X", "4H"});
    EXPECT_GT(PenaltyScore(), 0);
}

TEST_F(PenaltyDoubles, TheHandWithTheDefenceDoubles) {
    // 1NT (2S) P (4S): an ace and a long weak suit facing the notrump count to four tricks only
    // with partner's, and partner, who knows them, is the one to double.
    f.Deal(South, "S:3 H:JT8732 D:A962 C:94", North);
    f.Calls({"1N", "2S", "P", "4S", "P", "P"});
    EXPECT_LE(PenaltyScore(), score::RuledOut);
    // Two aces and a trump trick of my own are my share.
    f.Deal(South, "S:K73 H:A8732 D:A962 C:9", North);
    f.Calls({"1N", "2S", "P", "4S", "P", "P"});
    EXPECT_GT(PenaltyScore(), 0);
}

TEST_F(PenaltyDoubles, PartnerHasNoMoreThanTheirValuesLeaveHim) {
    // 1S (2H) 3D (3H) 5S: their opening and game-forcing answer leave partner's overcall a few
    // points at most, whatever it promised; the ace-queen of hearts alone does not double.
    f.Deal(East, "S:873 H:AQ64 D:9642 C:T5", South);
    f.Calls({"1S", "2H", "3D", "3H", "5S", "P", "P"});
    const cnvt::DefenceEstimate e = cnvt::EstimateDefence(f.c);
    EXPECT_LT(e.Partner, 1.0);
    EXPECT_LE(PenaltyScore(), score::RuledOut);
}

TEST_F(PenaltyDoubles, TheirShownFitTakesTheTrumpLengthAway) {
    // 1NT (2H): four hearts over the bidder defend well; when they have bid and raised hearts,
    // declarer draws ours and the same hand has less to count.
    f.Deal(South, "S:A32 H:KT98 D:Q432 C:K3");
    f.Calls({"1N", "2H"});
    const double alone = cnvt::EstimateDefence(f.c).Mine;
    f.Deal(South, "S:A32 H:KT98 D:Q432 C:K3", West);
    f.Calls({"1H", "1N", "2H"});
    EXPECT_LT(cnvt::EstimateDefence(f.c).Mine, alone);
}

TEST_F(PenaltyDoubles, SideWinnersInTheirLongSuitCountOnce) {
    // (2D) X (3C): the ace-king of the suit West holds six of cash one trick, then East ruffs; the
    // same honours in a suit nobody has bid take two.
    f.Deal(South, "S:J32 H:Q32 D:AK3 C:5432", West);
    f.Calls({"2D", "X", "3C"});
    const double inTheirSuit = cnvt::EstimateDefence(f.c).Mine;
    f.Deal(South, "S:J32 H:AK3 D:Q32 C:5432", West);
    f.Calls({"2D", "X", "3C"});
    EXPECT_NEAR(cnvt::EstimateDefence(f.c).Mine - inTheirSuit, 1.0, 1e-9);
}

TEST_F(PenaltyDoubles, TheirSacrificeIsDoubledOnAPlainCount) {
    // 1S (P) 4S (5D): they bid over our game on little; the opener with his tricks doubles.
    f.Deal(North, "S:AKJ43 H:KQ3 D:32 C:A32");
    f.Calls({"1S", "P", "4S", "5D"});
    EXPECT_EQ(PenaltyScore(), 100);
    // Without the side winners there is no double, sacrifice or not.
    f.Deal(North, "S:AQJ543 H:QJ3 D:32 C:QJ", North);
    f.Calls({"1S", "P", "4S", "5D"});
    EXPECT_LE(PenaltyScore(), score::RuledOut);
}

}  // namespace
}  // namespace corvane::test
