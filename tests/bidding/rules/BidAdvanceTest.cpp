#include "bidding/BidderFixture.h"

#include "bidding/rules/AdvanceRules.h"
#include "bidding/rules/SituationRules.h"

namespace corvane::test {
namespace {

// West opens, North (partner) acts, East passes: South advances.
class Advancer : public BidderFixture {
  public:
    using BidderFixture::BidderFixture;

    // North's call is taken with the meaning a takeout double has, which the doubles family
    // gives it once it is built.
    void AfterTakeoutDouble(const char* hand, const char* opening) {
        Deal(South, hand, West);
        Calls({opening});
        c.Rules.ScoreDouble = [](BidderContext& ctx) {
            ctx.MeaningCode = meaning::TakeoutDouble;
            ctx.Score = 100;
        };
        Calls({"X", "P"});
        c.Rules.ScoreDouble = nullptr;
    }
    void After(const char* hand, std::initializer_list<const char*> calls) {
        Deal(South, hand, West);
        Calls(calls);
    }
};

TEST(AdvanceTakeoutDouble, AnswersByStrength) {
    for (const char* card : ShippedCards) {
        Advancer f(card);
        // Weak: the cheapest four-card suit, a major before a minor.
        f.AfterTakeoutDouble("S:KJ84 H:32 D:Q54 C:J432", "1H");
        ASSERT_EQ(f.c.PartnerLastMeaning, meaning::TakeoutDouble) << card;
        EXPECT_EQ(f.ChooseText(), "1S") << card;
        f.AfterTakeoutDouble("S:T32 H:432 D:K854 C:J32", "1H");
        EXPECT_EQ(f.ChooseText(), "2D") << card;
        // Nine to eleven: the jump.
        f.AfterTakeoutDouble("S:KJ84 H:32 D:KQ4 C:J432", "1H");
        EXPECT_EQ(f.ChooseText(), "2S") << card;
        // Twelve or more without a five-card major: the cue bid.
        f.AfterTakeoutDouble("S:AQ84 H:32 D:KJ4 C:K432", "1H");
        EXPECT_EQ(f.ChooseText(), "2H") << card;
        EXPECT_EQ(f.c.BestMeaning, meaning::AdvanceCueBid) << card;
        // Game with a five-card major.
        f.AfterTakeoutDouble("S:AQ984 H:32 D:KJ4 C:K32", "1H");
        EXPECT_EQ(f.ChooseText(), "4S") << card;
    }
}

TEST(AdvanceTakeoutDouble, NotrumpAndThePenaltyPass) {
    for (const char* card : ShippedCards) {
        Advancer f(card);
        // A stopper and no four-card major: 1NT; without the stopper a suit.
        f.AfterTakeoutDouble("S:Q32 H:KJ4 D:T854 C:J32", "1H");
        EXPECT_EQ(f.ChooseText(), "1N") << card;
        f.AfterTakeoutDouble("S:Q32 H:KJ4 D:KT85 C:QJ2", "1H");
        EXPECT_EQ(f.ChooseText(), "2N") << card;
        // Long strong clubs: partner's double is left in.
        f.AfterTakeoutDouble("S:32 H:432 D:K4 C:KQJT95", "1C");
        EXPECT_EQ(f.ChooseText(), "P") << card;
        for (const char* call : {"1D", "1H", "1S", "1N", "2C"})
            EXPECT_LE(f.ScoreOf(call), -100) << call;
        // A worthless hand still answers: the forced bid.
        f.AfterTakeoutDouble("S:432 H:5432 D:432 C:432", "1C");
        EXPECT_EQ(f.ChooseText(), "1H") << card;
    }
}

TEST(AdvanceOvercall, RaisesAndNewSuits) {
    for (const char* card : ShippedCards) {
        Advancer f(card);
        f.After("S:K84 H:32 D:Q854 C:J432", {"1H", "1S", "P"});
        ASSERT_EQ(f.c.PartnerLastMeaning, meaning::Overcall) << card;
        EXPECT_EQ(f.ChooseText(), "2S") << card;
        // The card's definition may take the call; the rule still gives it its meaning.
        f.RuleScore("2S");
        EXPECT_EQ(f.c.MeaningCode, meaning::Raise) << card;
        // Limit raise or better: the cue bid.
        f.After("S:K84 H:32 D:AQ54 C:K432", {"1H", "1S", "P"});
        EXPECT_EQ(f.ChooseText(), "2H") << card;
        f.RuleScore("2H");
        EXPECT_EQ(f.c.MeaningCode, meaning::AdvanceCueRaise) << card;
        // Four trumps and little else: the preemptive jump (the card's definition may name it).
        f.After("S:K843 H:32 D:Q8543 C:32", {"1H", "1S", "P"});
        EXPECT_EQ(f.ChooseText(), "3S") << card;
        // Four trumps and a single raise's values: still the single raise.
        f.After("S:K843 H:32 D:KQ54 C:432", {"1H", "1S", "P"});
        EXPECT_EQ(f.ChooseText(), "2S") << card;
        // No fit, a good suit of our own.
        f.After("S:3 H:32 D:AKJ854 C:Q432", {"1H", "1S", "P"});
        EXPECT_EQ(f.ChooseText(), "2D") << card;
        // No fit, a heart stopper and values: notrump.
        f.After("S:3 H:KQ4 D:QJ85 C:J5432", {"1H", "1S", "P"});
        EXPECT_EQ(f.ChooseText(), "1N") << card;
        // Nothing to say.
        f.After("S:3 H:9432 D:J854 C:Q543", {"1H", "1S", "P"});
        EXPECT_EQ(f.ChooseText(), "P") << card;
    }
}

TEST(AdvanceTwoSuiter, ChoosesBetweenPartnersSuits) {
    for (const char* card : ShippedCards) {
        Advancer f(card);
        // Michaels over a minor: the longer major.
        f.After("S:Q32 H:J4 D:K854 C:J432", {"1C", "2C", "P"});
        ASSERT_EQ(f.c.PartnerLastMeaning, meaning::Michaels) << card;
        EXPECT_EQ(f.ChooseText(), "2S") << card;
        // A fit and a weak hand: game as a sacrifice.
        f.After("S:Q5432 H:J4 D:854 C:432", {"1C", "2C", "P"});
        EXPECT_EQ(f.ChooseText(), "4S") << card;
        // The unusual notrump: the longer minor.
        f.After("S:KJ32 H:Q43 D:J4 C:8765", {"1H", "2N", "P"});
        ASSERT_EQ(f.c.PartnerLastMeaning, meaning::UnusualNotrump) << card;
        EXPECT_EQ(f.ChooseText(), "3C") << card;
        // Michaels over a major without support for the other major: 2NT asks for the minor.
        f.After("S:32 H:Q43 D:KJ54 C:Q876", {"1H", "2H", "P"});
        ASSERT_EQ(f.c.PartnerLastMeaning, meaning::Michaels) << card;
        EXPECT_EQ(f.ChooseText(), "2N") << card;
        EXPECT_EQ(f.c.BestMeaning, meaning::AdvanceRelay) << card;
    }
}

// Partner's two-suiter with one suit unknown: 2NT asks for it, but 3NT is never a question; a
// misfit with a long suit of our own plays there, and the strength cue needs a fit to look for.
TEST(AdvanceTwoSuiter, MisfitsAndTheAskForTheMinor) {
    for (const char* card : ShippedCards) {
        Advancer f(card);
        // Over their weak 2H partner's 3H shows spades and a minor: 4C, pass or correct.
        f.After("S:- H:A4 D:AQ43 C:QJT9763", {"2H", "3H", "P"});
        ASSERT_EQ(f.c.PartnerLastMeaning, meaning::Michaels) << card;
        f.RuleScore("3N");
        EXPECT_NE(f.c.MeaningCode, meaning::AdvanceRelay) << card;
        EXPECT_LE(f.RuleScore("4H"), score::RuledOut) << card;
        EXPECT_EQ(f.ChooseText(), "4C") << card;
        // Three hearts but four cards in each minor: the minor fit is longer, so 2NT asks.
        f.After("S:86 H:743 D:JT52 C:Q632", {"1S", "2S", "P"});
        EXPECT_EQ(f.ChooseText(), "2N") << card;
        // Three hearts and a short minor: the heart preference.
        f.After("S:86 H:743 D:JT542 C:Q63", {"1S", "2S", "P"});
        EXPECT_LE(f.RuleScore("2N"), score::RuledOut) << card;
        // Michaels over a minor without a major fit: our own six-card suit.
        f.After("S:9 H:53 D:AJT9 C:AJT952", {"1D", "2D", "P"});
        EXPECT_EQ(f.ChooseText(), "3C") << card;
    }
}

// Partner's balancing overcall counted a king of ours: the single raise shows 9 to 12, and a
// hand below it passes.
TEST(AdvanceOvercall, BalancingOvercallRaisedAKingHigher) {
    for (const char* card : ShippedCards) {
        Advancer f(card);
        f.Deal(South, "S:QT75 H:K54 D:K95 C:K83", East);
        f.Calls({"1C", "P", "P", "1S", "P"});
        ASSERT_EQ(f.c.PartnerLastMeaning, meaning::BalancingOvercall) << card;
        EXPECT_EQ(f.ChooseText(), "2S") << card;
        f.RuleScore("2S");
        EXPECT_EQ(f.c.NewBidInfo.MinPts, 9) << card;
        f.Deal(South, "S:QT75 H:854 D:K95 C:J83", East);
        f.Calls({"1C", "P", "P", "1S", "P"});
        EXPECT_EQ(f.ChooseText(), "P") << card;
    }
}

// Over their 1NT there is no suit to cue: the raise of partner's overcall also invites.
TEST(AdvanceOvercall, RaiseOverTheirNotrumpInvitesToo) {
    Advancer f("Std American.cc");
    f.After("S:83 H:QT65 D:QJ7 C:A742", {"1N", "2H", "P"});
    ASSERT_EQ(f.c.PartnerLastMeaning, meaning::Overcall);
    EXPECT_EQ(f.ChooseText(), "3H");
    f.RuleScore("3H");
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, 11);
    // Over a suit opening the cue bid shows the invitation, and the raise stays weak.
    f.After("S:83 H:QT65 D:QJ7 C:A742", {"1S", "2H", "P"});
    f.RuleScore("3H");
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, 9);
}

// Partner's 4NT over their weak two names the minors and asks us to choose: a weak hand owes
// the preference at the five level, and the cue bid of their suit, which leaves partner no
// room to name his suit in game and needs values besides, is not made.
TEST(AdvanceTwoSuiter, FourNotrumpIsAChoiceOfTheMinors) {
    for (const char* card : ShippedCards) {
        Advancer f(card);
        f.After("S:9 H:AJ972 D:T64 C:J865", {"2H", "4N", "P"});
        ASSERT_EQ(f.c.PartnerLastMeaning, meaning::UnusualNotrump) << card;
        EXPECT_EQ(f.ChooseText(), "5C") << card;
        f.RuleScore("5H");
        EXPECT_EQ(f.c.MeaningCode, meaning::AdvanceStrengthCue) << card;
        EXPECT_LE(f.c.Score, score::RuledOut) << card;
        // Below game the cue still shows game values, and only with them.
        f.After("S:A9 H:972 D:AQ64 C:KQ65", {"1H", "2N", "P"});
        EXPECT_GT(f.RuleScore("3H"), 0) << card;
        f.After("S:9 H:AJ972 D:T64 C:J865", {"1H", "2N", "P"});
        EXPECT_LE(f.RuleScore("3H"), score::RuledOut) << card;
    }
}

TEST(AdvanceDefenceToOneNotrump, LandyAndDontAnswers) {
    Advancer sa("Std American.cc");
    // Landy: equal majors relay with 2D, otherwise the longer major.
    sa.After("S:Q32 H:J43 D:K854 C:J32", {"1N", "2C", "P"});
    ASSERT_EQ(sa.c.PartnerLastMeaning, 59);
    EXPECT_EQ(sa.ChooseText(), "2D");
    sa.RuleScore("2D");
    EXPECT_EQ(sa.c.MeaningCode, meaning::AdvanceRelay);
    sa.After("S:Q432 H:J4 D:K854 C:J32", {"1N", "2C", "P"});
    EXPECT_EQ(sa.ChooseText(), "2S");

    Advancer two("Two over One.cc");
    // DONT 2C (clubs and a higher suit): pass with clubs, ask with a shortage.
    two.After("S:Q432 H:J43 D:K85 C:J32", {"1N", "2C", "P"});
    ASSERT_EQ(two.c.PartnerLastMeaning, 62);
    EXPECT_EQ(two.ChooseText(), "P");
    two.After("S:Q432 H:J43 D:K8652 C:J", {"1N", "2C", "P"});
    EXPECT_EQ(two.ChooseText(), "2D");
}

TEST(AdvanceNotrumpOvercall, NotrumpStructureFirstThenNatural) {
    Advancer f;
    // The notrump family answers where it has a rule.
    f.After("S:KJ84 H:32 D:Q854 C:K32", {"1H", "1N", "P"});
    ASSERT_EQ(f.c.PartnerLastMeaning, meaning::OneNTOvercall);
    f.c.Rules.ScoreNotrumpResponse = [](BidderContext& ctx) {
        if (ctx.CandidateCall != BidCode(2, Clubs)) return;
        ctx.MeaningCode = meaning::Stayman;
        ctx.Score = 100;
    };
    EXPECT_EQ(f.ChooseText(), "2C");
    EXPECT_EQ(f.c.BestMeaning, meaning::Stayman);
    f.c.Rules.ScoreNotrumpResponse = nullptr;
    // Without it: an invitation with nine points, a sign-off with a weak long suit.
    EXPECT_EQ(f.ChooseText(), "2N");
    f.After("S:QJ8432 H:32 D:854 C:32", {"1H", "1N", "P"});
    EXPECT_EQ(f.ChooseText(), "2S");
}

// Games and cue bids in a competitive auction: a minor game needs the values for eleven tricks,
// a suit partner overcalled is not taken to the five level on a few points, and the overcaller
// answers a cue-bid raise even when it is doubled (left there it would be our contract).
TEST(AdvanceOvercall, HighLevelRaisesNeedTheirValues) {
    for (const char* card : ShippedCards) {
        Advancer f(card);
        f.Deal(West, "S:QT75 H:65 D:AKJ C:J765", South);
        f.Calls({"1S", "P", "1N", "2C", "2H"});
        EXPECT_NE(f.ChooseText(), "5C") << card;
        EXPECT_LE(f.ScoreOf("5C"), -1) << card;

        f.Deal(West, "S:A93 H:JT43 D:985 C:852", West, VulBoth);
        f.Calls({"P", "1S", "2D", "2H", "P", "2S", "P", "3C", "P", "3S", "P", "4S"});
        EXPECT_EQ(f.ChooseText(), "P") << card;

        f.Deal(South, "S:QJT98 H:QT3 D:J532 C:K", West, VulBoth);
        f.Calls({"1C", "P", "1D", "1S", "2C", "3C", "X"});
        EXPECT_EQ(f.ChooseText(), "3S") << card;
        f.Deal(South, "S:AKJT8 H:KQ3 D:J53 C:K2", West, VulBoth);
        f.Calls({"1C", "P", "1D", "1S", "2C", "3C", "X"});
        EXPECT_EQ(f.ChooseText(), "4S") << card;
    }
}

}  // namespace
}  // namespace corvane::test

namespace corvane::test {
namespace {

// The doubler or overcaller answers the advancer's conventional calls; none of them is passed.
class AnswerToAdvancer : public BidderFixture {
  public:
    using BidderFixture::BidderFixture;

    void AfterCue(const char* hand, std::initializer_list<const char*> calls, bool takeoutDouble) {
        Deal(North, hand, West);
        Calls({calls.begin()[0]});
        if (takeoutDouble) {
            c.Rules.ScoreDouble = [](BidderContext& ctx) {
                ctx.MeaningCode = meaning::TakeoutDouble;
                ctx.Score = 100;
            };
        }
        for (auto it = calls.begin() + 1; it != calls.end(); ++it) Calls({*it});
        c.Rules.ScoreDouble = BuiltInRules().ScoreDouble;
    }
};

TEST(AnswerToAdvancer, DoublerNamesASuitAfterTheCue) {
    for (const char* card : ShippedCards) {
        AnswerToAdvancer f(card);
        f.AfterCue("S:AQ32 H:5 D:KJ32 C:Q432", {"1H", "X", "P", "2H", "P"}, true);
        ASSERT_EQ(f.c.PartnerLastMeaning, meaning::AdvanceCueBid) << card;
        EXPECT_LE(f.ScoreOf("P"), score::RuledOut) << card;
        EXPECT_EQ(f.ChooseText(), "2S") << card;
        // Without a major, notrump with their suit stopped.
        f.AfterCue("S:A32 H:KJ5 D:KJ32 C:Q43", {"1H", "X", "P", "2H", "P"}, true);
        EXPECT_EQ(f.ChooseText(), "2N") << card;
        // A strong hand with four spades: game.
        f.AfterCue("S:AKQ2 H:5 D:AKJ2 C:Q432", {"1H", "X", "P", "2H", "P"}, true);
        EXPECT_EQ(f.ChooseText(), "4S") << card;
    }
}

TEST(AnswerToAdvancer, OvercallerSignsOffOrBidsGameAfterTheCueRaise) {
    for (const char* card : ShippedCards) {
        AnswerToAdvancer f(card);
        f.AfterCue("S:KQJ84 H:32 D:432 C:K32", {"1D", "1S", "P", "2D", "P"}, false);
        ASSERT_EQ(f.c.PartnerLastMeaning, meaning::AdvanceCueRaise) << card;
        EXPECT_LE(f.ScoreOf("P"), score::RuledOut) << card;
        EXPECT_EQ(f.ChooseText(), "2S") << card;
        f.AfterCue("S:AKJ84 H:K2 D:32 C:AQ32", {"1D", "1S", "P", "2D", "P"}, false);
        EXPECT_EQ(f.ChooseText(), "4S") << card;
        // Partner's cue doubled is not left to play.
        f.AfterCue("S:KQJ84 H:32 D:432 C:K32", {"1D", "1S", "P", "2D", "X"}, false);
        EXPECT_LE(f.ScoreOf("P"), score::RuledOut) << card;
    }
}

// The cue raise is made below game in partner's suit; higher, game is bid directly.
TEST(AdvanceOvercall, CueRaiseOnlyBelowGame) {
    for (const char* card : ShippedCards) {
        Advancer f(card);
        f.After("S:K84 H:32 D:AQ54 C:K432", {"1H", "2C", "4H"});
        f.RuleScore("5H");
        EXPECT_EQ(f.c.MeaningCode, meaning::AdvanceCueRaise) << card;
        EXPECT_LE(f.c.Score, score::RuledOut) << card;
    }
}

TEST(AnswerToAdvancer, MichaelsBidderNamesHisMinorOnTheRelay) {
    for (const char* card : ShippedCards) {
        AnswerToAdvancer f(card);
        f.AfterCue("S:KQ984 H:2 D:32 C:QJ984", {"1H", "2H", "P", "2N", "P"}, false);
        ASSERT_EQ(f.c.PartnerLastMeaning, meaning::AdvanceRelay) << card;
        EXPECT_EQ(f.ChooseText(), "3C") << card;
    }
}

TEST(AdvanceOvercall, WeakGameRaiseByTheTrumpCountAndColours) {
    for (const char* card : ShippedCards) {
        Advancer f(card);
        // (1H) 1S (2H): five trumps make ten with partner's five, the four level at favourable
        // colours; vulnerable against not they are one short.
        f.Deal(South, "S:Q8642 H:3 D:J8532 C:54", West, VulEW);
        f.Calls({"1H", "1S", "2H"});
        EXPECT_GT(f.RuleScore("4S"), 0) << card;
        f.Deal(South, "S:Q8642 H:3 D:J8532 C:54", West, VulNS);
        f.Calls({"1H", "1S", "2H"});
        EXPECT_LE(f.RuleScore("4S"), score::RuledOut) << card;
    }
}

TEST(AdvanceOvercall, NotrumpAsksOverAWeakJump) {
    for (const char* card : ShippedCards) {
        Advancer f(card);
        // (1C) 2H (P): sixteen points and a doubleton heart ask rather than pass or guess.
        f.After("S:AQ4 H:K3 D:KQJ72 C:854", {"1C", "2H", "P"});
        ASSERT_EQ(f.c.PartnerLastMeaning, meaning::WeakJumpOvercall) << card;
        EXPECT_EQ(f.ChooseText(), "2N") << card;
        EXPECT_EQ(f.c.BestMeaning, meaning::AdvanceCueRaise) << card;
        // A singleton in partner's suit does not ask.
        f.After("S:AQ4 H:3 D:KQJ72 C:K854", {"1C", "2H", "P"});
        EXPECT_LE(f.RuleScore("2N"), score::RuledOut) << card;
    }
}

TEST(AnswerToAdvancer, WeakJumpShowsASideFeatureWithItsMaximum) {
    for (const char* card : ShippedCards) {
        BidderFixture f(card);
        // 2S (P) 2N (P): nine points with the heart king show it; a minimum rebids the suit.
        f.Deal(North, "S:AQT874 H:K52 D:93 C:64", West);
        f.Calls({"1C", "2S", "P", "2N", "P"});
        ASSERT_EQ(f.c.OwnLastMeaning, meaning::WeakJumpOvercall) << card;
        EXPECT_EQ(f.ChooseText(), "3H") << card;
        f.Deal(North, "S:KJT874 H:Q52 D:93 C:64", West);
        f.Calls({"1C", "2S", "P", "2N", "P"});
        EXPECT_EQ(f.ChooseText(), "3S") << card;
    }
}

}  // namespace
}  // namespace corvane::test
