#include "bidding/BidderFixture.h"

#include "bidding/rules/SituationRules.h"
#include "convention/CardVocabulary.h"

namespace corvane::test {
namespace {

TEST(NotrumpOvercalls, DirectAndBalancingOneNotrump) {
    for (const char* card : ShippedCards) {
        BidderFixture f(card);
        f.Deal(South, "S:AQ4 H:KJ3 D:K854 C:Q32", East);
        f.Calls({"1H"});
        EXPECT_EQ(f.ChooseText(), "1N") << card;
        EXPECT_EQ(f.c.BestMeaning, meaning::OneNTOvercall) << card;
        // Without a heart stopper the notrump overcall fails.
        f.Deal(South, "S:AQ4 H:432 D:KQ54 C:KQ2", East);
        f.Calls({"1H"});
        EXPECT_LT(f.ScoreOf("1N"), 0) << card;
        // Twelve points reopen with 1NT in the balancing seat, not directly.
        f.Deal(South, "S:AQ4 H:K43 D:J854 C:Q32", West);
        f.Calls({"1H", "P", "P"});
        EXPECT_EQ(f.ChooseText(), "1N") << card;
        f.Deal(South, "S:AQ4 H:K43 D:J854 C:Q32", East);
        f.Calls({"1H"});
        EXPECT_LT(f.ScoreOf("1N"), 0) << card;
    }
}

// Five cards in their major do not stop a balanced sixteen from overcalling 1NT.
TEST(NotrumpOvercalls, FiveCardsInTheirSuitStillOvercallNotrump) {
    for (const char* card : ShippedCards) {
        BidderFixture f(card);
        f.Deal(South, "S:K2 H:Q9873 D:AQ8 C:KQ4", East);
        f.Calls({"1H"});
        EXPECT_GT(f.ScoreOf("1N"), 0) << card;
        EXPECT_EQ(f.ChooseText(), "1N") << card;
        // The range counts high cards: fourteen and a five-card suit is not fifteen.
        f.Deal(South, "S:A7 H:QJ965 D:K62 C:A92", East);
        f.Calls({"1H"});
        EXPECT_LT(f.ScoreOf("1N"), 0) << card;
    }
}

TEST(NotrumpOvercalls, UnusualNotrumpShowsTheMinors) {
    for (const char* card : ShippedCards) {
        BidderFixture f(card);
        f.Deal(South, "S:3 H:2 D:KQ984 C:QT8543", East);
        f.Calls({"1H"});
        EXPECT_EQ(f.RuleScore("2N"), 100) << card;  // the rule's 200, as every overcall's score
        EXPECT_EQ(f.c.MeaningCode, meaning::UnusualNotrump) << card;
        EXPECT_EQ(f.c.NewBidInfo.MinLen[Clubs], 5) << card;
        EXPECT_EQ(f.ChooseText(), "2N") << card;
        // Between 13 and 16 points the hand overcalls or doubles instead.
        f.Deal(South, "S:3 H:2 D:AKJ84 C:KJT854", East);
        f.Calls({"1H"});
        EXPECT_LE(f.RuleScore("2N"), -100) << card;
        // Over a minor the two lowest unbid suits: the other minor and hearts, never their suit.
        f.Deal(South, "S:3 H:KJ842 D:QJ854 C:32", East);
        f.Calls({"1C"});
        EXPECT_EQ(f.RuleScore("2N"), 100) << card;
        EXPECT_EQ(f.c.NewBidInfo.MinLen[Diamonds], 5) << card;
        EXPECT_EQ(f.c.NewBidInfo.MinLen[Hearts], 5) << card;
        f.Deal(South, "S:3 H:KJ842 D:2 C:QJ8543", East);
        f.Calls({"1D"});
        EXPECT_EQ(f.RuleScore("2N"), 100) << card;
        EXPECT_EQ(f.c.NewBidInfo.MinLen[Clubs], 5) << card;
        EXPECT_EQ(f.c.NewBidInfo.MinLen[Diamonds], 0) << card;
        // Over a one-level opening the minors are shown by 2NT, not by leaping to 4NT.
        f.Deal(South, "S:87 H:- D:KQT875 C:AJ986", East);
        f.Calls({"1H"});
        EXPECT_LE(f.RuleScore("4N"), -100) << card;
    }
}

TEST(NotrumpOvercalls, UnusualNotrumpSlotIsWired) {
    BidderFixture f;
    ASSERT_TRUE(static_cast<bool>(f.c.Rules.ScoreUnusualNotrump));
    f.Deal(South, "S:3 H:2 D:KQ984 C:QT8543", East);
    f.Calls({"1H"});
    f.c.CandidateCall = BidCode(2, NoTrump);
    f.c.CandidateStrain = NoTrump;
    f.c.CandidateLevel = 2;
    f.c.JumpCount = 1;
    f.c.NewBidInfo = f.c.OwnShown();
    RunRule(f.c.Rules.ScoreUnusualNotrump, f.c);
    EXPECT_EQ(f.c.MeaningCode, meaning::UnusualNotrump);
}

TEST(DefenceToOneNotrump, LandyOnTheStandardCard) {
    BidderFixture f("Std American.cc");
    // Both majors, five-four, with values: 2C.
    f.Deal(South, "S:KJ84 H:AQJ54 D:A2 C:32", East);
    f.Calls({"1N"});
    EXPECT_EQ(f.RuleScore("2C"), 0);
    EXPECT_EQ(f.c.MeaningCode, 59);
    EXPECT_EQ(f.ChooseText(), "2C");
    // Four-four in the majors is not enough.
    f.Deal(South, "S:KJ84 H:AQJ5 D:A32 C:32", East);
    f.Calls({"1N"});
    EXPECT_LE(f.RuleScore("2C"), -100);
    // A six-card major is bid naturally.
    f.Deal(South, "S:KQJ984 H:A5 D:A32 C:32", East);
    f.Calls({"1N"});
    EXPECT_EQ(f.ChooseText(), "2S");
    EXPECT_EQ(f.c.BestMeaning, meaning::Overcall);
    // A five-card major with a five-card minor, which 2C cannot show: the major.
    f.Deal(South, "S:5 H:AQ875 D:T9 C:AKJ42", East);
    f.Calls({"1N"});
    EXPECT_EQ(f.ChooseText(), "2H");
    // A five-card major alone is not enough.
    f.Deal(South, "S:5 H:AQ875 D:T92 C:AKJ4", East);
    f.Calls({"1N"});
    EXPECT_LE(f.RuleScore("2H"), score::RuledOut);
    // Five-five in the majors is 2C, never a natural major that hides the other.
    f.Deal(South, "S:KQ632 H:AQT75 D:86 C:3", East);
    f.Calls({"1N"});
    EXPECT_LE(f.RuleScore("2S"), score::RuledOut);
    EXPECT_LE(f.RuleScore("2H"), score::RuledOut);
    EXPECT_EQ(f.ChooseText(), "2C");
}

TEST(DefenceToOneNotrump, StrongTwoSuiterDoublesFirst) {
    BidderFixture f("Std American.cc");
    // Stronger than the opener, five-four-four-nought: the double, not a pass for want of a call.
    f.Deal(South, "S:AT84 H:AT32 D:- C:AKQ76", East);
    f.Calls({"1N"});
    EXPECT_EQ(f.ChooseText(), "X");
    // A weaker hand of the same shape does not double.
    f.Deal(South, "S:AT84 H:QT32 D:- C:KQJ76", East);
    f.Calls({"1N"});
    EXPECT_LE(f.RuleScore("X"), score::RuledOut);
}

TEST(DefenceToOneNotrump, DontOnTheTwoOverOneCard) {
    BidderFixture f("Two over One.cc");
    // 2H shows both majors: one long heart suit does not qualify, five-four does.
    f.Deal(South, "S:32 H:KQJ984 D:A32 C:32", East);
    f.Calls({"1N"});
    EXPECT_LE(f.RuleScore("2H"), -100);
    f.Deal(South, "S:KJ84 H:KQJ84 D:A2 C:32", East);
    f.Calls({"1N"});
    EXPECT_EQ(f.RuleScore("2H"), 0);
    EXPECT_EQ(f.c.MeaningCode, 62);
    EXPECT_EQ(f.ChooseText(), "2H");
    // Spades alone: 2S to play.
    f.Deal(South, "S:KQJ984 H:32 D:A32 C:32", East);
    f.Calls({"1N"});
    EXPECT_EQ(f.ChooseText(), "2S");
    // Clubs and hearts: 2C.
    f.Deal(South, "S:3 H:KQ84 D:32 C:AQJ854", East);
    f.Calls({"1N"});
    EXPECT_EQ(f.RuleScore("2C"), 0);
    EXPECT_EQ(f.ChooseText(), "2C");
}

TEST(DefenceToOneNotrump, EachDefenceTheCardSelects) {
    BidderFixture f;
    const auto play = [&f](const char* defence, const char* hand) {
        f.Deal(South, hand, East);
        f.c.Cards->Card(1).Set("VNTS", defence);
        f.Calls({"1N"});
    };
    // Cappelletti: 2D both majors, 2H hearts and a minor.
    play("CAPP", "S:KQJ84 H:AQJ54 D:2 C:32");
    EXPECT_EQ(f.RuleScore("2D"), 0);
    EXPECT_EQ(f.c.MeaningCode, 59);
    play("CAPP", "S:2 H:AQJ54 D:KQJ84 C:32");
    EXPECT_EQ(f.RuleScore("2H"), 10);
    // Astro: 2C hearts and a minor, ruled out without a second five-card suit.
    play("ASTRO", "S:2 H:AQJ54 D:KQJ84 C:32");
    EXPECT_EQ(f.RuleScore("2C"), 0);
    EXPECT_EQ(f.c.ExplanationNumber, 123);
    play("ASTRO", "S:K2 H:AQJ54 D:KQ84 C:32");
    EXPECT_LE(f.RuleScore("2C"), -100);
    // Brozel: 2C clubs and hearts.
    play("BROZEL", "S:2 H:AQJ54 D:32 C:KQJ84");
    EXPECT_EQ(f.RuleScore("2C"), 100);
    EXPECT_EQ(f.c.MeaningCode, meaning::TwoSuiter);
    // Woolsey: 2C both majors, four-four not enough.
    play("WOOLSEY", "S:KQ84 H:AQJ54 D:32 C:32");
    EXPECT_EQ(f.RuleScore("2C"), 0);
    play("WOOLSEY", "S:KQ84 H:AQJ5 D:432 C:32");
    EXPECT_LE(f.RuleScore("2C"), -100);
    // Cansino: 2C three-suited with clubs.
    play("CANSINO", "S:KQ84 H:AQJ5 D:2 C:Q432");
    EXPECT_EQ(f.RuleScore("2C"), 100);
    // Natural: a good five-card suit at the two level.
    play("NATURAL", "S:AKJ84 H:A32 D:KQ2 C:32");
    EXPECT_EQ(f.RuleScore("2S"), 11);
    // Three-level bids under a named defence: a seven-card suit to play.
    play("LANDY", "S:3 H:32 D:AKJ8543 C:K32");
    EXPECT_EQ(f.RuleScore("3D"), 0);
    EXPECT_EQ(f.c.MeaningCode, meaning::WeakJumpOvercall);
    EXPECT_LE(f.RuleScore("3N"), -100);
}

}  // namespace
}  // namespace corvane::test

namespace corvane::test {
namespace {

TEST(Crash, TwoSuitersOverAStrongClub) {
    BidderFixture f;
    const auto overStrongClub = [&f](const char* hand) {
        f.Deal(South, hand, East);
        f.c.Cards->Card(2).Set("GENS", "PREC");
        f.c.Cards->Card(1).Set("CRASH", Ticked);
        f.Calls({"1C"});
    };
    overStrongClub("S:KQ984 H:AJ854 D:32 C:2");
    ASSERT_EQ(f.c.Players[East].LastMeaning, meaning::PrecisionOneClub);
    // The cheapest bid: both majors (same colour).
    EXPECT_EQ(f.RuleScore("1D"), 100);
    EXPECT_EQ(f.c.MeaningCode, meaning::Crash);
    EXPECT_EQ(f.c.ExplanationNumber, 132);
    EXPECT_LE(f.RuleScore("1N"), -100);
    // Notrump: hearts and clubs (same rank).
    overStrongClub("S:2 H:AJ854 D:32 C:KQ984");
    EXPECT_EQ(f.RuleScore("1N"), 100);
    EXPECT_EQ(f.c.ExplanationNumber, 133);
    EXPECT_LE(f.RuleScore("1D"), -100);
}

}  // namespace
}  // namespace corvane::test
