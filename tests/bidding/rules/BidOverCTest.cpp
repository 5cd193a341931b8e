#include "bidding/BidderFixture.h"

#include "bidding/rules/SituationRules.h"
#include "convention/CardVocabulary.h"

namespace corvane::test {
namespace {

TEST(Overcalls, SimpleOvercallNeedsSuitQualityAndValues) {
    for (const char* card : ShippedCards) {
        BidderFixture f(card);
        // A good five-card spade suit and ten points overcalls at the one level.
        f.Deal(South, "S:AQJ84 H:32 D:K54 C:932", East);
        f.Calls({"1H"});
        EXPECT_EQ(f.ChooseText(), "1S") << card;
        EXPECT_EQ(f.c.BestMeaning, meaning::Overcall) << card;
        // Five thin spades and eight points: too poor a suit at this strength.
        f.Deal(South, "S:J8432 H:A2 D:K54 C:Q32", East);
        f.Calls({"1H"});
        EXPECT_LE(f.RuleScore("1S"), -100) << card;
        // Two-level overcalls start at 13 points: ten points and a good heart suit pass over 1S.
        f.Deal(South, "S:32 H:AQJ84 D:K54 C:932", East);
        f.Calls({"1S"});
        EXPECT_EQ(f.RuleScore("2H"), 100) << card;
        EXPECT_LT(f.ScoreOf("2H"), 0) << card;
        EXPECT_EQ(f.ChooseText(), "P") << card;
        f.Deal(South, "S:32 H:AQJ84 D:KQ4 C:K32", East);
        f.Calls({"1S"});
        EXPECT_EQ(f.ChooseText(), "2H") << card;
    }
}

TEST(Overcalls, BalancingOvercall) {
    BidderFixture f;
    // West opens, both others pass: nine points reopen with a five-card suit, eight do not.
    f.Deal(South, "S:KQT84 H:32 D:K54 C:932", West);
    f.Calls({"1H", "P", "P"});
    EXPECT_EQ(f.ChooseText(), "1S");
    EXPECT_EQ(f.c.BestMeaning, meaning::BalancingOvercall);
    f.Deal(South, "S:KQT84 H:32 D:Q54 C:932", West);
    f.Calls({"1H", "P", "P"});
    EXPECT_LT(f.ScoreOf("1S"), 0);
}

TEST(Overcalls, PassedHandStillOvercalls) {
    BidderFixture f;
    // South passed as dealer; after East's fourth-seat 1H a good suit still comes in.
    f.Deal(South, "S:AQJ84 H:32 D:K54 C:932", South);
    f.Calls({"P", "P", "P", "1H"});
    EXPECT_EQ(f.ChooseText(), "1S");
    // Four cards in their suit after passing: better to defend.
    f.Deal(South, "S:AQJ84 H:J432 D:K5 C:93", South);
    f.Calls({"P", "P", "P", "1H"});
    EXPECT_LE(f.RuleScore("1S"), -100);
}

TEST(Overcalls, WeakJumpOvercallAndPreempt) {
    for (const char* card : ShippedCards) {
        BidderFixture f(card);
        f.Deal(South, "S:KQJ942 H:32 D:T54 C:32", East);
        f.Calls({"1C"});
        EXPECT_EQ(f.ChooseText(), "2S") << card;
        EXPECT_EQ(f.c.BestMeaning, meaning::WeakJumpOvercall) << card;
        // Too strong for the weak jump: the simple overcall.
        f.Deal(South, "S:AKJ942 H:Q2 D:K54 C:32", East);
        f.Calls({"1C"});
        EXPECT_LT(f.ScoreOf("2S"), 0) << card;
        EXPECT_EQ(f.ChooseText(), "1S") << card;
        // Seven losers with a side four-card suit are still a weak hand for the jump.
        f.Deal(South, "S:KQT864 H:KJ32 D:5 C:97", East);
        f.Calls({"1C"});
        EXPECT_EQ(f.ChooseText(), "2S") << card;
        // Six-five in the majors is shown as two suits, not as a weak jump in one.
        f.Deal(South, "S:KJT985 H:QT876 D:4 C:3", East);
        f.Calls({"1C"});
        EXPECT_LE(f.RuleScore("2S"), -100) << card;
        // A suit without a top honour is no weak jump.
        f.Deal(South, "S:JT98765 H:32 D:T54 C:3", East);
        f.Calls({"1C"});
        EXPECT_LE(f.RuleScore("2S"), -100) << card;
        // The double jump is a preempt, scored by its length.
        f.Deal(South, "S:KQT9842 H:3 D:T54 C:32", East);
        f.Calls({"1H"});
        EXPECT_EQ(f.RuleScore("3S"), 47) << card;
        EXPECT_EQ(f.c.MeaningCode, meaning::WeakJumpOvercall) << card;
    }
}

TEST(Overcalls, MichaelsCueBid) {
    for (const char* card : ShippedCards) {
        BidderFixture f(card);
        // Over a major: spades and a minor, a weak 5-5 with seven losers at favourable
        // vulnerability.
        f.Deal(South, "S:KJ854 H:3 D:QJ854 C:32", East, VulEW);
        f.Calls({"1H"});
        EXPECT_EQ(f.RuleScore("2H"), 100) << card;
        EXPECT_EQ(f.c.MeaningCode, meaning::Michaels) << card;
        EXPECT_EQ(f.ChooseText(), "2H") << card;
        // A middling 5-5 (between 4.3 and 7 losers) overcalls instead.
        f.Deal(South, "S:AKJ85 H:3 D:QJ854 C:32", East, VulEW);
        f.Calls({"1H"});
        EXPECT_LE(f.RuleScore("2H"), -100) << card;
        // Over a minor: both majors, here a strong hand.
        f.Deal(South, "S:AKQ84 H:AKJ84 D:432 C:-", East);
        f.Calls({"1C"});
        EXPECT_EQ(f.ChooseText(), "2C") << card;
        EXPECT_EQ(f.c.BestMeaning, meaning::Michaels) << card;
        // Four cards in their suit never make a cue bid.
        f.Deal(South, "S:KQJ84 H:AQJ8 D:- C:8432", East);
        f.Calls({"1C"});
        EXPECT_LE(f.RuleScore("2C"), -100) << card;
    }
}

TEST(Overcalls, StrongTakeoutCueWhenTheCardSaysSo) {
    BidderFixture f;
    f.Deal(South, "S:AKQJ84 H:3 D:AK4 C:A32", East);
    f.c.Cards->Card(1).Set("MAJQ", "TO");
    f.Calls({"1H"});
    EXPECT_EQ(f.RuleScore("2H"), 100);
    EXPECT_EQ(f.c.MeaningCode, meaning::StrongCueBid);
    // The long suit must be strong.
    f.Deal(South, "S:A98654 H:3 D:AKQ C:AK2", East);
    f.c.Cards->Card(1).Set("MAJQ", "TO");
    f.Calls({"1H"});
    EXPECT_LE(f.RuleScore("2H"), -100);
}

TEST(Overcalls, FinalScoreRaisesConventionalFifty) {
    BidderFixture f;
    // The leaping Michaels jump scores 50 and the entry lifts it to 100.
    f.Deal(South, "S:KQ8754 H:32 D:KQJ85 C:-", East, VulEW);
    f.c.Cards->Card(1).Set("LEAPM", Ticked);
    f.Calls({"2H"});
    EXPECT_EQ(f.RuleScore("4D"), 100);
    EXPECT_EQ(f.c.MeaningCode, meaning::TwoSuiter);
}

}  // namespace
}  // namespace corvane::test

namespace corvane::test {
namespace {

// A cue bid of their suit shows two suits at the cheapest level; a leap to a slam in their suit
// once cost six tricks doubled.
TEST(OvercallCueBids, NoLeapToSlamInTheirSuit) {
    BidderFixture f;
    f.Deal(North, "S:T8 H:QJT976 D:K7 C:986", East, VulBoth);
    f.Calls({"1D", "P", "1S", "P", "2C", "P", "2H"});
    EXPECT_LE(f.ScoreOf("6S"), score::RuledOut);
    EXPECT_NE(f.ChooseText(), "6S");
}

}  // namespace
}  // namespace corvane::test
