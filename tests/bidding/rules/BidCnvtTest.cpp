#include "../BidderFixture.h"

#include "bidding/rules/BidCnvt.h"
#include "bidding/rules/SituationRules.h"

#include <algorithm>

namespace corvane::test {
namespace {

// Every case runs on both shipped cards unless it tests what only one card plays.
class Doubles : public ::testing::TestWithParam<const char*> {
  protected:
    BidderFixture f{GetParam()};

    MeaningCode DoubleMeaning() {
        f.RuleScore("X");
        return f.c.MeaningCode;
    }
    bool TwoOverOne() const { return std::string(GetParam()) == "Two over One.cc"; }
};

INSTANTIATE_TEST_SUITE_P(BothCards, Doubles,
                         ::testing::Values("Std American.cc", "Two over One.cc"));

TEST_P(Doubles, TakeoutDoubleOfAnOpeningNeedsShapeAndAnOpeningHand) {
    // Short in hearts with both the other majors and minors: the classic double.
    f.Deal(East, "S:KQ32 H:5 D:AJ32 C:Q432");
    f.Calls({"1H"});
    EXPECT_EQ(f.RuleScore("X"), 100);
    EXPECT_EQ(f.c.MeaningCode, meaning::TakeoutDouble);
    EXPECT_EQ(f.ChooseText(), "X");
    // A point less is enough only with a singleton in their suit.
    f.Deal(East, "S:KQ32 H:5 D:AJ32 C:J432");
    f.Calls({"1H"});
    EXPECT_EQ(f.ChooseText(), "X");
    f.Deal(East, "S:KQ32 H:52 D:AJ3 C:J432");
    f.Calls({"1H"});
    EXPECT_LT(f.ScoreOf("X"), 0);
    EXPECT_EQ(f.ChooseText(), "P");
    // A doubleton in the other major is no takeout shape.
    f.Deal(East, "S:K2 H:54 D:AJ32 C:AQ432");
    f.Calls({"1H"});
    EXPECT_EQ(f.RuleScore("X"), -1);
    // A seven-card suit overcalls or preempts instead.
    f.Deal(East, "S:AKQ8765 H:5 D:AJ3 C:32");
    f.Calls({"1H"});
    EXPECT_LE(f.RuleScore("X"), score::RuledOut);
    // Length in their suit: no takeout double below a strong hand.
    f.Deal(East, "S:K32 H:32 D:AQJ32 C:K32");
    f.Calls({"1D"});
    EXPECT_LE(f.RuleScore("X"), score::RuledOut);
}

// A hand too strong to overcall doubles first, whatever its shape, and bids its suit or
// notrump next.
TEST_P(Doubles, StrongHandsDoubleWithoutTakeoutShape) {
    // Seven-five with the high cards of a strong double.
    f.Deal(East, "S:AKQ8543 H:5 D:- C:AKQ87");
    f.Calls({"1D"});
    EXPECT_EQ(f.RuleScore("X"), 110);
    EXPECT_EQ(f.c.MeaningCode, meaning::StrongTakeoutDouble);
    // A good five-card suit and four cards in theirs.
    f.Deal(East, "S:A H:AQ862 D:AQ98 C:A97");
    f.Calls({"1D"});
    EXPECT_GT(f.ScoreOf("X"), 0);
    EXPECT_EQ(f.ChooseText(), "X");
    // Nineteen without a five-card suit or the takeout shape, above the notrump overcall.
    f.Deal(East, "S:AK H:KQ32 D:432 C:AQJ2");
    f.Calls({"1D"});
    EXPECT_EQ(f.RuleScore("X"), 110);
    EXPECT_EQ(f.c.MeaningCode, meaning::StrongTakeoutDouble);
    // With the takeout shape the double is the ordinary one, however strong.
    f.Deal(East, "S:AKQ2 H:KQ3 D:32 C:AJ32");
    f.Calls({"1D"});
    EXPECT_EQ(f.RuleScore("X"), 10);
    EXPECT_EQ(f.c.MeaningCode, meaning::TakeoutDouble);
    // Eighteen high cards and a good suit: the double first, then the suit; with seventeen the
    // simple overcall.
    f.Deal(East, "S:AK H:AKJ74 D:K96 C:Q96");
    f.Calls({"1C"});
    EXPECT_EQ(f.RuleScore("X"), 110);
    f.Deal(East, "S:3 H:AKJ74 D:K96 C:AQT6");
    f.Calls({"1C"});
    EXPECT_LT(f.RuleScore("X"), 110);
    // Twenty-one balanced with four of their suits over their weak two: too strong for 2NT.
    f.Deal(East, "S:AKQ4 H:AQ7 D:KQJ9 C:98");
    f.Calls({"2D"});
    EXPECT_EQ(f.ChooseText(), "X");
    EXPECT_EQ(f.c.BestMeaning, meaning::StrongTakeoutDouble);
    // Seventeen without a good suit and long in theirs: no strong double.
    f.Deal(East, "S:AQ2 H:KQ3 D:J432 C:AJ2");
    f.Calls({"1D"});
    f.RuleScore("X");
    EXPECT_NE(f.c.MeaningCode, meaning::StrongTakeoutDouble);
}

TEST_P(Doubles, TakeoutDoubleOverMinorsAndHigherLevels) {
    // Both majors over a minor score best.
    f.Deal(East, "S:KJ32 H:AQ32 D:32 C:K32");
    f.Calls({"1D"});
    EXPECT_EQ(f.RuleScore("X"), 100);
    EXPECT_EQ(f.ChooseText(), "X");
    // A weak two needs a point more than the one level.
    f.Deal(East, "S:52 H:AQ32 D:KJ3 C:K432");
    f.Calls({"2S"});
    EXPECT_EQ(f.RuleScore("X"), 100);
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 14);  // one more over spades in the direct seat
    EXPECT_LT(f.ScoreOf("X"), 0);
    f.Deal(East, "S:5 H:AQ32 D:KJ32 C:K432");
    f.Calls({"2S"});
    EXPECT_EQ(f.ChooseText(), "X");
    // Their preempt doubled through the card's limit is for takeout; above it for penalties.
    f.Deal(East, "S:AQ32 H:5 D:KJ32 C:KQ32");
    f.Calls({"3H"});
    EXPECT_EQ(DoubleMeaning(), meaning::TakeoutDouble);
    f.Deal(East, "S:AQ32 H:5 D:KJ32 C:KQ32");
    f.Calls({"4S"});
    EXPECT_EQ(DoubleMeaning(), meaning::PenaltyDouble);
    // Their 1NT response is doubled for takeout, their 2NT opening for penalties.
    f.Deal(South, "S:AQ32 H:5 D:KJ32 C:KQ32", West);
    f.Calls({"1H", "P", "1N"});
    EXPECT_EQ(DoubleMeaning(), meaning::TakeoutDouble);
    f.Deal(East, "S:AQ32 H:K5 D:KJ32 C:KQ3");
    f.Calls({"2N"});
    f.c.Players[North].Meanings.Insert(meaning::TwoNTOpening);
    PrepareBidder(f.c);
    EXPECT_EQ(DoubleMeaning(), meaning::PenaltyDouble);
}

TEST_P(Doubles, BalancingAndPassedHandDoubles) {
    // In the pass-out seat partner is marked with values: the double is lighter.
    f.Deal(West, "S:KJ32 H:5 D:Q432 C:K432");
    f.Calls({"1H", "P", "P"});
    EXPECT_EQ(f.RuleScore("X"), 100);
    EXPECT_EQ(f.c.MeaningCode, meaning::ActionDouble);
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 9);
    EXPECT_EQ(f.ChooseText(), "X");
    // A passed hand doubles with 4 cards in every unbid suit, at most two levels up.
    f.Deal(East, "S:KJ32 H:5 D:Q432 C:AJ32", East);
    f.Calls({"P", "P", "P", "1H"});
    EXPECT_EQ(f.RuleScore("X"), 100);
    EXPECT_EQ(f.c.MeaningCode, meaning::StrongTakeoutDouble);
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, 16);
}

TEST_P(Doubles, NegativeDoubleShowsTheUnbidMajor) {
    // 1D (1S): four hearts and 6 points or more.
    f.Deal(South, "S:32 H:KJ32 D:Q32 C:K432");
    f.Calls({"1D", "1S"});
    EXPECT_EQ(f.RuleScore("X"), 90);
    EXPECT_EQ(f.c.MeaningCode, meaning::NegativeDouble);
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Hearts], 4);
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 6);
    EXPECT_EQ(f.ChooseText(), "X");
    // 1C (1H): exactly four spades, five bid the suit.
    f.Deal(South, "S:KJ32 H:32 D:Q432 C:K32");
    f.Calls({"1C", "1H"});
    EXPECT_EQ(f.ScoreOf("X"), 90);
    f.Deal(South, "S:KJ432 H:32 D:Q32 C:K32");
    f.Calls({"1C", "1H"});
    EXPECT_LT(f.ScoreOf("X"), 0);
    // 1H (2C): at the two level 8 points.
    f.Deal(South, "S:KJ32 H:32 D:Q432 C:J32");
    f.Calls({"1H", "2C"});
    EXPECT_EQ(f.RuleScore("X"), 90);
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 8);
    EXPECT_LT(f.ScoreOf("X"), 0);
    // No major to show: both minors over 1H (1S), with one of them long.
    f.Deal(South, "S:32 H:32 D:KJ432 C:Q432");
    f.Calls({"1H", "1S"});
    EXPECT_EQ(f.RuleScore("X"), 50);
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Clubs], 3);
    // Above the card's limit the double is for penalties.
    f.Deal(South, "S:32 H:32 D:KJ432 C:AQ43");
    f.Calls({"1H", "3C"});
    EXPECT_EQ(DoubleMeaning(), meaning::PenaltyDouble);
}

// Both opponents have bid: the double shows the other two suits, five-five as well.
TEST_P(Doubles, TakeoutOfTwoBidSuitsShowsTheOtherTwo) {
    f.Deal(West, "S:Q8754 H:KJ983 D:A6 C:3");
    f.Calls({"1C", "P", "1D"});
    EXPECT_EQ(f.RuleScore("X"), 100);
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Hearts], 4);
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Spades], 4);
    // Over one suit the five-five hand bids instead.
    f.Deal(East, "S:Q8754 H:KJ983 D:A6 C:3");
    f.Calls({"1C"});
    EXPECT_LT(f.RuleScore("X"), 0);
}

TEST_P(Doubles, NegativeDoubleFindsTheMajorFirst) {
    // Four spades over their 2H: the double, before the cue bid that raises partner's minor.
    f.Deal(South, "S:AQT9 H:K4 D:QT2 C:Q832");
    f.Calls({"1D", "2H"});
    EXPECT_EQ(f.ChooseText(), "X");
    // A long suit's length points do not make a weak hand a negative double.
    f.Deal(South, "S:86 H:KQ76542 D:73 C:JT");
    f.Calls({"1S", "2D"});
    EXPECT_LE(f.RuleScore("X"), score::RuledOut);
    EXPECT_NE(f.ChooseText(), "X");
}

// The opener answers partner's negative double with a minimum by rebidding a six-card suit
// rather than naming a four-card suit.
TEST_P(Doubles, OpenerRebidsSixCardSuitOverNegativeDouble) {
    f.Deal(North, "S:- H:KJ9854 D:AT93 C:Q43");
    f.Calls({"1H", "1S", "X", "P"});
    ASSERT_EQ(f.c.PartnerLastMeaning, meaning::NegativeDouble);
    EXPECT_EQ(f.ChooseText(), "2H");
    f.Deal(North, "S:AQT942 H:9 D:AQ43 C:93");
    f.Calls({"1S", "2C", "X", "P"});
    EXPECT_EQ(f.ChooseText(), "2S");
}

// Partner has only passed their overcall of my opening: short in their suit I reopen with a
// double on a minimum, even with six cards of my own; long in it, only with a strong hand.
TEST_P(Doubles, OpenerReopensWithADoubleWhenShort) {
    f.Deal(North, "S:AJ6543 H:2 D:QJ3 C:KQ5");
    f.Calls({"1S", "2H", "P", "P"});
    EXPECT_EQ(f.RuleScore("X"), 120);
    EXPECT_EQ(f.c.NewBidInfo.MaxLen[Hearts], 2);
    EXPECT_EQ(f.ChooseText(), "X");
    f.Deal(North, "S:K7652 H:A42 D:93 C:AK6");
    f.Calls({"1S", "2D", "P", "P"});
    EXPECT_EQ(f.ChooseText(), "X");
    // A singleton in their suit: the double before a second suit.
    f.Deal(North, "S:AKJ53 H:AT93 D:5 C:Q93");
    f.Calls({"1S", "2D", "P", "P"});
    EXPECT_EQ(f.ChooseText(), "X");
    // Three of their suit and a minimum: no double.
    f.Deal(North, "S:KQ765 H:A42 D:932 C:K6");
    f.Calls({"1S", "2D", "P", "P"});
    EXPECT_LT(f.RuleScore("X"), 0);
    // Four of their suit and twenty points: the double shows the strength.
    f.Deal(North, "S:AK5 H:A985 D:AK954 C:3");
    f.Calls({"1D", "1H", "P", "P"});
    EXPECT_EQ(f.ChooseText(), "X");
    EXPECT_EQ(f.c.BestMeaning, meaning::ActionDouble);
    // Their balancing bid after partner's pass: extras and a shortage double rather than rebid.
    f.Deal(North, "S:A H:AK54 D:KQ86 C:J762");
    f.Calls({"1D", "P", "P", "1S"});
    EXPECT_EQ(f.ChooseText(), "X");
}

TEST_P(Doubles, ResponsiveAndSupportDoubles) {
    // (1D) X (2D): both majors, 7 points or more.
    f.Deal(West, "S:KJ32 H:Q432 D:32 C:K32");
    f.Calls({"1D", "X", "2D"});
    f.c.Players[East].LastMeaning = meaning::TakeoutDouble;
    f.c.Players[East].Meanings.Insert(meaning::TakeoutDouble);
    PrepareBidder(f.c);
    EXPECT_EQ(f.RuleScore("X"), 20);
    EXPECT_EQ(f.c.MeaningCode, meaning::ResponsiveDouble);
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 7);
    // Unequal majors are bid, not doubled.
    f.Deal(West, "S:KJ32 H:Q32 D:432 C:K32");
    f.Calls({"1D", "X", "2D"});
    f.c.Players[East].LastMeaning = meaning::TakeoutDouble;
    f.c.Players[East].Meanings.Insert(meaning::TakeoutDouble);
    PrepareBidder(f.c);
    EXPECT_LE(f.RuleScore("X"), score::RuledOut);
    // 1C P 1H (1S) X: exactly three hearts.
    f.Deal(North, "S:32 H:K32 D:AJ32 C:AQ32");
    f.Calls({"1C", "P", "1H", "1S"});
    EXPECT_EQ(f.RuleScore("X"), 100);
    EXPECT_EQ(f.c.MeaningCode, meaning::SupportDouble);
    EXPECT_EQ(f.ChooseText(), "X");
    f.Deal(North, "S:32 H:K432 D:AJ3 C:AQ32");
    f.Calls({"1C", "P", "1H", "1S"});
    EXPECT_LT(f.ScoreOf("X"), 0);
}

TEST_P(Doubles, PenaltyDoubleCountsTheDefence) {
    // 1NT (2H): a trump stack behind the bidder and side values beat it.
    f.Deal(South, "S:A32 H:KJ98 D:Q32 C:K32");
    f.Calls({"1N", "2H"});
    EXPECT_EQ(DoubleMeaning(), meaning::PenaltyDouble);
    EXPECT_GT(f.RuleScore("X"), 0);
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Hearts], 4);
    // Without the trumps the values alone do not.
    f.Deal(South, "S:A32 H:32 D:Q432 C:K432");
    f.Calls({"1N", "2H"});
    EXPECT_LE(f.RuleScore("X"), score::RuledOut);
    // After my negative double a second double is for penalties.
    f.Deal(South, "S:32 H:KJ32 D:Q32 C:K432");
    f.Calls({"1D", "1S"});
    AcceptCall(f.c, Double);
    f.Calls({"P", "2C", "2S"});
    EXPECT_EQ(DoubleMeaning(), meaning::PenaltyDouble);
}

TEST_P(Doubles, SlamDoubleCountsSureTricksOnly) {
    f.Deal(West, "S:32 H:A32 D:A432 C:5432");
    f.Calls({"1S", "P", "3S", "P", "6S", "P", "P"});
    EXPECT_EQ(f.RuleScore("X"), 100);
    f.Deal(West, "S:32 H:A32 D:K432 C:Q432");
    f.Calls({"1S", "P", "3S", "P", "6S", "P", "P"});
    EXPECT_LE(f.RuleScore("X"), score::RuledOut);
}

TEST_P(Doubles, DoublesOfTheirOneNotrump) {
    // Their strong notrump: penalties on the standard card, a one-suiter under DONT.
    f.Deal(South, "S:AQ32 H:KQ3 D:AJ2 C:K32");
    f.Calls({"P", "1N"});
    f.c.Players[East].LastMeaning = meaning::OneNTOpening;
    PrepareBidder(f.c);
    const int ruleScore = f.RuleScore("X");
    if (TwoOverOne()) {
        EXPECT_EQ(f.c.MeaningCode, 62);
        EXPECT_LE(ruleScore, score::RuledOut);
    } else {
        EXPECT_EQ(f.c.MeaningCode, meaning::TakeoutDouble);
        EXPECT_EQ(ruleScore, 10);
        EXPECT_EQ(f.c.NewBidInfo.MinPts, 16);
        EXPECT_EQ(f.c.NewBidInfo.PointsAreHCP, 1);
    }
    // A six-card suit never doubles for penalties.
    f.Deal(South, "S:AKQ432 H:K3 D:A32 C:K3");
    f.Calls({"P", "1N"});
    f.c.Players[East].LastMeaning = meaning::OneNTOpening;
    PrepareBidder(f.c);
    if (TwoOverOne()) {
        EXPECT_EQ(f.RuleScore("X"), 0);
    } else {
        EXPECT_LE(f.RuleScore("X"), score::RuledOut);
    }
}

TEST_P(Doubles, CrashDoubleShowsSameColourSuits) {
    f.c.Cards->Card(Side(East)).Set("CRASH", "X");
    f.Deal(East, "S:2 H:KQ432 D:QJ432 C:32");
    f.Calls({"2C"});
    f.c.Players[North].LastMeaning = meaning::StrongTwoClubs;
    f.c.Players[North].Meanings.Insert(meaning::StrongTwoClubs);
    PrepareBidder(f.c);
    EXPECT_EQ(f.RuleScore("X"), 200);
    EXPECT_EQ(f.c.MeaningCode, meaning::Crash);
    f.Deal(East, "S:32 H:KQ43 D:QJ432 C:32");
    f.Calls({"2C"});
    f.c.Players[North].Meanings.Insert(meaning::StrongTwoClubs);
    PrepareBidder(f.c);
    EXPECT_LE(f.RuleScore("X"), score::RuledOut);
}

TEST_P(Doubles, ActionAndRosenkranzDoublesByTheCard) {
    // Partner opened, I bid, they raised and partner passed: the action double shows 9 to 12
    // points and no more than a doubleton in partner's major.
    f.c.Cards->Card(Side(South)).Set("ACTX", "X");
    f.Deal(South, "S:32 H:32 D:KJ32 C:AQ432");
    f.Calls({"1H", "1S", "2C", "2S", "P", "P"});
    const int shownBefore = f.c.OwnShown().MinPts;
    EXPECT_EQ(f.RuleScore("X"), 100);
    EXPECT_EQ(f.c.MeaningCode, meaning::ActionDouble);
    EXPECT_EQ(f.c.NewBidInfo.MaxLen[Hearts], 2);
    // The double shows more than the free bid did, and still a range: the card's free bid at the
    // two level may already promise as much as the usual 12-point ceiling.
    EXPECT_GE(f.c.NewBidInfo.MinPts, std::max(9, shownBefore + 1));
    EXPECT_GE(f.c.NewBidInfo.MaxPts, f.c.NewBidInfo.MinPts + 2);
    if (shownBefore + 2 <= 9) {
        EXPECT_EQ(f.c.NewBidInfo.MaxPts, 12);
    }
    // Rosenkranz: over partner's overcall the double is support with a top honour.
    f.c.Cards->Card(Side(South)).Set("ROSX", "X");
    for (const char* hand : {"S:32 H:Q32 D:KJ32 C:Q432", "S:32 H:432 D:KJ32 C:KQ32"}) {
        f.Deal(South, hand, West);
        f.Calls({"1C", "1H", "1S"});
        f.c.Players[North].LastMeaning = meaning::Overcall;
        PrepareBidder(f.c);
        const int expected = hand[7] == 'Q' ? 100 : score::RuledOut;
        EXPECT_EQ(f.RuleScore("X"), expected) << hand;
        EXPECT_EQ(f.c.MeaningCode, meaning::Raise);
    }
}

TEST_P(Doubles, RedoubleAfterTheirTakeoutDouble) {
    f.Deal(South, "S:KJ3 H:32 D:AQ32 C:K432");
    f.Calls({"1H", "X"});
    f.c.Players[East].LastMeaning = meaning::TakeoutDouble;
    PrepareBidder(f.c);
    // Ten high-card points without a fit for partner: the redouble comes first.
    EXPECT_EQ(f.RuleScore("XX"), 100);
    EXPECT_EQ(f.c.MeaningCode, meaning::Redouble32);
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 10);
    EXPECT_EQ(f.c.NewBidInfo.PointsAreHCP, 1);
    // With support for partner the raise may do better.
    f.Deal(South, "S:KJ3 H:Q32 D:AQ32 C:K43");
    f.Calls({"1H", "X"});
    f.c.Players[East].LastMeaning = meaning::TakeoutDouble;
    PrepareBidder(f.c);
    EXPECT_EQ(f.RuleScore("XX"), 45);
    // A long suit and eight high-card points are not a redouble, whatever the length adds.
    f.Deal(South, "S:Q32 H:32 D:KQT632 C:J3");
    f.Calls({"1H", "X"});
    f.c.Players[East].LastMeaning = meaning::TakeoutDouble;
    PrepareBidder(f.c);
    EXPECT_LT(f.ScoreOf("XX"), 0);
    // The card's "no fit" agreement denies support for partner's suit.
    f.c.Cards->Card(Side(South)).Set("XXNO", "X");
    f.RuleScore("XX");
    EXPECT_EQ(f.c.NewBidInfo.MaxLen[Hearts], 2);
}

TEST_P(Doubles, RedoublesOfOurDoubledContract) {
    // Partner's weak two doubled and passed round to me: an escape with the other suits.
    f.Deal(South, "S:5432 H:- D:Q5432 C:J432");
    f.Calls({"2H", "P", "P", "X", "P", "P"});
    EXPECT_EQ(f.RuleScore("XX"), 0);
    EXPECT_EQ(f.c.MeaningCode, meaning::Redouble37);
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Spades], 4);
    EXPECT_LE(f.c.NewBidInfo.MaxLen[Hearts], 2);
    // A doubled 1NT: strength and stoppers.
    f.Deal(South, "S:AQ32 H:K32 D:Q32 C:J32");
    f.Calls({"1N", "X"});
    f.c.Players[East].LastMeaning = meaning::PenaltyDouble;
    PrepareBidder(f.c);
    EXPECT_EQ(f.RuleScore("XX"), 50);
    EXPECT_EQ(f.c.MeaningCode, meaning::Redouble31);
}

TEST_P(Doubles, PenaltyPassConvertsWithTrumpsOverDeclarer) {
    // (1H) X (P): KQJ9x of hearts turns partner's takeout double into penalties.
    f.Deal(West, "S:32 H:KQJ98 D:Q32 C:432");
    f.Calls({"1H", "X", "P"});
    f.c.Players[East].LastMeaning = meaning::TakeoutDouble;
    PrepareBidder(f.c);
    f.c.NewBidInfo = f.c.OwnShown();
    f.c.CandidateCall = Pass;
    EXPECT_TRUE(ScorePenaltyPass(f.c));
    EXPECT_EQ(f.c.Score, 200);
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Hearts], 5);
    // Four small trumps do not, and partner's double then asks for a bid.
    f.Deal(West, "S:32 H:8765 D:Q432 C:432");
    f.Calls({"1H", "X", "P"});
    f.c.Players[East].LastMeaning = meaning::TakeoutDouble;
    PrepareBidder(f.c);
    f.c.NewBidInfo = f.c.OwnShown();
    f.c.Score = 0;
    EXPECT_FALSE(ScorePenaltyPass(f.c));
    EXPECT_EQ(f.c.Score, score::RuledOut);
    // A weak balancing double of 1D over five strong diamonds: the trumps defend whatever the
    // count of partner's values says.
    f.Deal(East, "S:K6 H:KT4 D:AQT43 C:543");
    f.Calls({"1D", "P", "P", "X", "P"});
    f.c.NewBidInfo = f.c.OwnShown();
    f.c.CandidateCall = Pass;
    EXPECT_TRUE(ScorePenaltyPass(f.c));
    EXPECT_EQ(f.ChooseText(), "P");
    // Not partner's double: the rule leaves the pass alone.
    f.Deal(West, "S:32 H:KQJ98 D:Q32 C:432");
    f.Calls({"1H", "P", "P"});
    f.c.Score = 0;
    EXPECT_FALSE(ScorePenaltyPass(f.c));
    EXPECT_EQ(f.c.Score, 0);
}

TEST(DefensiveTricks, TrumpAndSideSuitHoldings) {
    using cnvt::SideSuitTricks;
    using cnvt::TrumpTricks;
    const auto holding = [](std::initializer_list<TRank> ranks) {
        Holding h = 0;
        for (TRank r : ranks) h |= RankBit(r);
        return h;
    };
    // KQJ9x takes two honour tricks and over one by length; four small trumps a little.
    EXPECT_NEAR(TrumpTricks(holding({King, Queen, Jack, 9, 5}), true), 3.375, 1e-9);
    EXPECT_NEAR(TrumpTricks(holding({8, 7, 6, 5}), false), 0.375, 1e-9);
    // AK and KQ sequences count whoever holds the missing honour.
    EXPECT_NEAR(TrumpTricks(holding({Ace, King, 3}), false), 2.0, 1e-9);
    EXPECT_NEAR(TrumpTricks(holding({King, Queen, 3}), false), 1.0, 1e-9);
    EXPECT_EQ(TrumpTricks(holding({8, 7, 6}), false), 0.0);
    // A bare king is no trick; a guarded one under the bidder is worth less than over him.
    EXPECT_EQ(TrumpTricks(holding({King}), true), 0.0);
    EXPECT_GT(TrumpTricks(holding({King, 3}), true), TrumpTricks(holding({King, 3}), false));
    // A long side suit's second winner is ruffed in a suit contract, not at notrump.
    EXPECT_EQ(SideSuitTricks(holding({Ace, King, 6, 5, 4, 3}), false, false), 1.0);
    EXPECT_GT(SideSuitTricks(holding({Ace, King, 6, 5, 4, 3}), true, false), 3.0);
    EXPECT_EQ(SideSuitTricks(holding({Ace, King, 5}), false, false), 2.0);
    // Against a suit a king counts half, more over the player who bid the suit; a queen little.
    EXPECT_EQ(SideSuitTricks(holding({King, 3, 2}), false, false), 0.5);
    EXPECT_EQ(SideSuitTricks(holding({King, 3, 2}), false, true), 0.75);
    EXPECT_EQ(SideSuitTricks(holding({Queen, 3, 2}), false, false), 0.25);
    EXPECT_EQ(SideSuitTricks(holding({Jack, 3, 2}), false, false), 0.0);
    // At notrump slow values count by their points.
    EXPECT_EQ(SideSuitTricks(holding({King, 3, 2}), true, false), 0.75);
}

}  // namespace
}  // namespace corvane::test
