#include "../BidderFixture.h"

#include "bidding/rules/SituationRules.h"

namespace corvane::test {
namespace {

constexpr std::string_view StandardCard = DefaultCardFileName;
constexpr std::string_view TwoOverOneCard = "Two over One.cc";

// South responds to North's opening; East's call is given.
void Respond(BidderFixture& f, const std::string& hand, std::initializer_list<const char*> calls) {
    f.Deal(South, hand);
    f.Calls(calls);
}

// The overcall family is not in this tree: what an overcall shows is written in directly.
void ShowOvercall(BidderFixture& f, TSeat seat, int suit, int length,
                  MeaningCode meaning = meaning::Overcall) {
    TBidInfo& shown = f.c.Records.Shown[seat];
    shown.BidSuit = static_cast<std::uint8_t>(suit);
    shown.MinLen[static_cast<size_t>(suit)] = length;
    f.c.Players[seat].LastMeaning = meaning;
    PrepareBidder(f.c);
}

TEST(SuitResponses, OneLevelNewSuits) {
    for (const std::string_view name : {StandardCard, TwoOverOneCard}) {
        const std::string card(name);
        BidderFixture f(card);
        // Five spades and 8 points over 1H.
        Respond(f, "S:KJ872 H:43 D:Q82 C:J52", {"1H", "P"});
        EXPECT_EQ(f.ChooseText(), "1S") << card;
        EXPECT_EQ(f.c.BestMeaning, meaning::OneLevelNewSuit);
        // Both majors over a minor: hearts first; over 1H the spades may still be bid.
        Respond(f, "S:KJ87 H:QT82 D:82 C:J52", {"1D", "P"});
        EXPECT_LE(f.RuleScore("1S"), score::RuledOut) << card;
        EXPECT_EQ(f.ChooseText(), "1H") << card;
        Respond(f, "S:KJ87 H:QT82 D:82 C:J52", {"1H", "P"});
        EXPECT_GT(f.RuleScore("1S"), 0) << card;
        // Three points are not enough to respond.
        Respond(f, "S:Q872 H:43 D:J82 C:8532", {"1H", "P"});
        EXPECT_EQ(f.ChooseText(), "P") << card;
    }
}

TEST(SuitResponses, FiveSpadesBeforeFourHeartsAndNoSuitNotHeld) {
    for (const std::string_view name : {StandardCard, TwoOverOneCard}) {
        const std::string card(name);
        BidderFixture f(card);
        // Five spades and four hearts: the longer major first, by a passed hand too.
        Respond(f, "S:AQT94 H:J653 D:87 C:96", {"1D", "P"});
        EXPECT_EQ(f.ChooseText(), "1S") << card;
        f.Deal(North, "S:AQT94 H:J653 D:87 C:96");
        f.Calls({"P", "P", "1D", "P"});
        EXPECT_EQ(f.ChooseText(), "1S") << card;
        // Three diamonds are not bid as a suit over 1C.
        Respond(f, "S:Q3 H:K87 D:K32 C:QJT98", {"1C", "P"});
        EXPECT_LE(f.RuleScore("1D"), score::RuledOut) << card;
        EXPECT_NE(f.ChooseText(), "1D") << card;
    }
}

TEST(SuitResponses, StrongJumpShiftForcesToGame) {
    BidderFixture f;
    Respond(f, "S:KQJT52 H:Q82 D:42 C:AK", {"1D", "P"});
    f.RuleScore("2S");
    EXPECT_EQ(f.c.MeaningCode, meaning::StrongJumpShift);
    EXPECT_EQ(f.c.NewBidInfo.NoPass, 1);
    Respond(f, "S:KQJT52 H:Q82 D:42 C:AK", {"1D", "P", "2S", "P", "2N", "P", "3C", "P", "3H", "P"});
    EXPECT_LE(f.ScoreOf("P"), score::RuledOut);
}

TEST(SuitResponses, DiamondsBypassedOnlyWhereTheCardSaysSo) {
    // Nine points, four diamonds and four hearts over 1C.
    BidderFixture standard;
    Respond(standard, "S:K3 H:QT82 D:KJ82 C:852", {"1C", "P"});
    EXPECT_GT(standard.RuleScore("1D"), 0);
    BidderFixture frequent{std::string(TwoOverOneCard)};
    Respond(frequent, "S:K3 H:QT82 D:KJ82 C:852", {"1C", "P"});
    EXPECT_LE(frequent.RuleScore("1D"), score::RuledOut);
    EXPECT_EQ(frequent.ChooseText(), "1H");
}

TEST(SuitResponses, TwoLevelNewSuitsByTheTwoOverOneSetting) {
    // Eleven points and five clubs over 1S: a standard two-level response, not game forcing.
    BidderFixture standard;
    Respond(standard, "S:82 H:K43 D:J82 C:AQT52", {"1S", "P"});
    standard.RuleScore("2C");
    EXPECT_EQ(standard.c.NewBidInfo.MinPts, 11);
    EXPECT_EQ(standard.ChooseText(), "2C");
    // Under two over one the same bid promises game values, so 1NT forcing is chosen.
    BidderFixture gf{std::string(TwoOverOneCard)};
    Respond(gf, "S:82 H:K43 D:J82 C:AQT52", {"1S", "P"});
    gf.RuleScore("2C");
    EXPECT_GE(gf.c.NewBidInfo.MinPts, 13);
    EXPECT_EQ(gf.c.NewBidInfo.NoPass, 1);
    EXPECT_EQ(gf.ChooseText(), "1N");
    EXPECT_EQ(gf.c.BestMeaning, meaning::ForcingOneNT);
    // Game forcing unless rebid: 11 points and five clubs without heart support is no 2C, a
    // sixth club makes it one.
    BidderFixture unless;
    unless.c.Cards->Card(1).Set("2/1", "UNLESS");
    unless.c.Cards->Card(1).Set("1M1N", "F");
    Respond(unless, "S:82 H:K4 D:Q832 C:AJ952", {"1H", "P"});
    EXPECT_LE(unless.RuleScore("2C"), score::RuledOut);
    Respond(unless, "S:83 H:K4 D:Q82 C:AJ9652", {"1H", "P"});
    EXPECT_GT(unless.RuleScore("2C"), 0);
    EXPECT_EQ(unless.c.ExplanationNumber, 129);
}

TEST(SuitResponses, DruryByAPassedHand) {
    for (const std::string_view name : {StandardCard, TwoOverOneCard}) {
        const std::string card(name);
        BidderFixture f(card);
        f.Deal(South, "S:KQ2 H:A43 D:Q872 C:852", South);  // 11 HCP, three spades
        f.Calls({"P", "P", "1S", "P"});
        EXPECT_EQ(f.RuleScore("2C"), 150) << card;
        EXPECT_EQ(f.c.MeaningCode, meaning::DruryRegular);
        EXPECT_EQ(f.ChooseText(), "2C") << card;
        // Nine points: no Drury.
        f.Deal(South, "S:K82 H:A43 D:Q872 C:852", South);
        f.Calls({"P", "P", "1S", "P"});
        EXPECT_LE(f.RuleScore("2C"), score::RuledOut) << card;
    }
}

TEST(SuitResponses, MajorRaisesBySupportAndStrength) {
    for (const std::string_view name : {StandardCard, TwoOverOneCard}) {
        const std::string card(name);
        BidderFixture f(card);
        // Three spades, 8 points: the single raise.
        Respond(f, "S:Q82 H:K43 D:Q872 C:J52", {"1S", "P"});
        EXPECT_EQ(f.ChooseText(), "2S") << card;
        // Four spades, 11 points: the limit raise.
        Respond(f, "S:Q872 H:K43 D:KJ2 C:J52", {"1S", "P"});
        f.RuleScore("3S");
        EXPECT_EQ(f.c.NewBidInfo.MinLen[Spades], 4);
        EXPECT_EQ(f.ChooseText(), "3S") << card;
        // Four spades and 13 points: Jacoby 2NT; a limit raise would be too strong.
        Respond(f, "S:Q872 H:K43 D:AJ2 C:K52", {"1S", "P"});
        EXPECT_EQ(f.ChooseText(), "2N") << card;
        EXPECT_EQ(f.c.BestMeaning, meaning::Jacoby2NT);
        EXPECT_EQ(f.ScoreOf("3S"), score::TooStrongForCall);
        // Five trumps and a weak hand: the double jump.
        Respond(f, "S:Q8762 H:3 D:KT872 C:52", {"1S", "P"});
        EXPECT_EQ(f.ChooseText(), "4S") << card;
    }
}

TEST(SuitResponses, MinorRaisesFollowTheCard) {
    // Standard: 2D is 6 to 9; two over one plays inverted minors, 10 or more.
    BidderFixture standard;
    Respond(standard, "S:82 H:K43 D:QT872 C:J52", {"1D", "P"});
    standard.RuleScore("2D");
    EXPECT_EQ(standard.c.NewBidInfo.MaxPts, 9);
    EXPECT_EQ(standard.ChooseText(), "2D");
    BidderFixture inverted{std::string(TwoOverOneCard)};
    Respond(inverted, "S:82 H:K43 D:AQ872 C:K52", {"1D", "P"});
    EXPECT_EQ(inverted.RuleScore("2D"), 33);
    EXPECT_EQ(inverted.c.ExplanationNumber, 32);
    EXPECT_EQ(inverted.ChooseText(), "2D");
    // The weak jump raise under inverted minors.
    Respond(inverted, "S:82 H:43 D:Q98762 C:J52", {"1D", "P"});
    inverted.RuleScore("3D");
    EXPECT_EQ(inverted.c.NewBidInfo.MaxPts, 9);
}

TEST(SuitResponses, NotrumpResponses) {
    BidderFixture standard;
    // 1NT over a major: 6 to 10 without support and without four spades.
    Respond(standard, "S:82 H:K43 D:QT87 C:J532", {"1S", "P"});
    standard.RuleScore("1N");
    EXPECT_EQ(standard.c.NewBidInfo.MaxPts, 10);
    EXPECT_EQ(standard.ChooseText(), "1N");
    EXPECT_EQ(standard.c.BestMeaning, meaning::OneLevelNewSuit);
    // 2NT and 3NT over a minor by the card's ranges.
    Respond(standard, "S:K82 H:Q43 D:K87 C:QJ32", {"1D", "P"});
    EXPECT_EQ(standard.RuleScore("2N"), 100);
    EXPECT_EQ(standard.c.NewBidInfo.MinPts, 11);
    EXPECT_EQ(standard.c.NewBidInfo.MaxPts, 12);
    Respond(standard, "S:K82 H:A43 D:K87 C:KJ32", {"1D", "P"});
    EXPECT_EQ(standard.ChooseText(), "3N");
    // Over an overcall 1NT needs a stopper in their suit.
    Respond(standard, "S:Q82 H:843 D:K87 C:KJ32", {"1D", "1S"});
    ShowOvercall(standard, East, Spades, 5);
    EXPECT_GE(standard.ScoreOf("1N"), 0);
    Respond(standard, "S:832 H:Q43 D:K87 C:KJ32", {"1D", "1S"});
    ShowOvercall(standard, East, Spades, 5);
    EXPECT_LT(standard.ScoreOf("1N"), 0);
}

TEST(SuitResponses, JumpShifts) {
    BidderFixture f;
    // Strong jump shift with a good six-card suit.
    Respond(f, "S:AKQJ72 H:A3 D:J82 C:Q2", {"1H", "P"});
    EXPECT_GT(f.RuleScore("2S"), 150);
    EXPECT_EQ(f.c.MeaningCode, meaning::StrongJumpShift);
    EXPECT_EQ(f.ChooseText(), "2S");
    // Weak jump shifts only in competition on the standard card.
    Respond(f, "S:KQT872 H:83 D:2 C:J852", {"1D", "1H"});
    ShowOvercall(f, East, Hearts, 5);
    EXPECT_EQ(f.RuleScore("2S"), 100);
    EXPECT_EQ(f.c.MeaningCode, meaning::WeakNewSuit);
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Spades], 6);
    EXPECT_EQ(f.ChooseText(), "2S");
    Respond(f, "S:KQT872 H:83 D:2 C:J852", {"1D", "P"});
    EXPECT_NE(f.ChooseText(), "2S");
}

TEST(SuitResponses, CueBidOfTheirSuitAndSplinters) {
    BidderFixture f;
    // A game-going raise with their suit bid: the cue-bid raise.
    Respond(f, "S:82 H:K43 D:AQ82 C:KQ52", {"1D", "1S"});
    ShowOvercall(f, East, Spades, 5);
    EXPECT_EQ(f.RuleScore("2S"), 1);
    EXPECT_EQ(f.c.MeaningCode, meaning::CueBidRaise);
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 13);
    EXPECT_LE(f.RuleScore("4S"), score::RuledOut);
    // Splinters over a major when nobody bid: the double jump in the short suit.
    Respond(f, "S:2 H:KJ43 D:AQ82 C:K852", {"1H", "P"});
    EXPECT_LT(f.ScoreOf("4C"), 0);  // clubs are not short
    EXPECT_EQ(f.RuleScore("3S"), 100);
    EXPECT_EQ(f.c.MeaningCode, meaning::Splinter);
    EXPECT_EQ(f.ChooseText(), "3S");
}

TEST(SuitResponses, UnusualVersusUnusual) {
    BidderFixture f;
    // 1H (2NT for the minors): 3C shows a limit raise in hearts, 3D five spades.
    Respond(f, "S:KJ872 H:K43 D:82 C:Q52", {"1H", "2N"});
    ShowOvercall(f, East, Clubs, 5, meaning::UnusualNotrump);
    f.RuleScore("3C");
    EXPECT_EQ(f.c.MeaningCode, meaning::Raise);
    EXPECT_EQ(f.c.NewBidInfo.FitSuit, Hearts);
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 10);
    f.RuleScore("3D");
    EXPECT_EQ(f.c.MeaningCode, meaning::UnusualVersusUnusual);
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Spades], 5);
    // Over 1C the overcall shows the two lowest suits left, never clubs: 2D, the cue in
    // diamonds, raises clubs.
    Respond(f, "S:KJ87 H:K4 D:82 C:QJ652", {"1C", "2N"});
    ShowOvercall(f, East, Diamonds, 5, meaning::UnusualNotrump);
    f.RuleScore("3D");
    EXPECT_EQ(f.c.MeaningCode, meaning::Raise);
    EXPECT_EQ(f.c.NewBidInfo.FitSuit, Clubs);
}

TEST(SuitResponses, BergenRaisesWhenTheCardPlaysThem) {
    BidderFixture f;
    f.c.Cards->Card(1).Set("BERGEN", "X");
    // Four hearts and 9 points: 3C, 7 to 10 points and at most nine losers.
    Respond(f, "S:Q82 H:K432 D:KJ87 C:52", {"1H", "P"});
    EXPECT_EQ(f.RuleScore("3C"), 100);
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 7);
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, 10);
    EXPECT_EQ(f.c.NewBidInfo.MaxLosers, 9);
    EXPECT_EQ(f.ChooseText(), "3C");
    // The single raise shows exactly three cards, and 3S needs a short suit.
    f.RuleScore("2H");
    EXPECT_EQ(f.c.NewBidInfo.MaxLen[Hearts], 3);
    EXPECT_EQ(f.RuleScore("3S"), score::RuledOut);
    // With RHO's overcall Bergen is off.
    Respond(f, "S:Q82 H:K432 D:KJ87 C:52", {"1H", "1S"});
    f.RuleScore("3C");
    EXPECT_NE(f.c.ExplanationNumber, 114);
}

TEST(SuitResponses, CompetitiveRaisesPreemptsAndTheirNotrump) {
    BidderFixture f;
    // Over their takeout double 2NT is the limit raise in partner's major.
    Respond(f, "S:Q82 H:K432 D:A872 C:J5", {"1H", "X"});
    EXPECT_EQ(f.RuleScore("2N"), 150);
    EXPECT_EQ(f.c.MeaningCode, meaning::Raise);
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 10);
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, 12);
    EXPECT_EQ(f.ChooseText(), "2N");
    // A double jump over a minor is preemptive: seven cards and a sign-off, at favourable
    // vulnerability with six losers.
    f.Deal(South, "S:KQJ9872 H:A2 D:54 C:32", North, VulEW);
    f.Calls({"1C", "P"});
    EXPECT_EQ(f.RuleScore("3S"), 120);
    EXPECT_EQ(f.c.MeaningCode, meaning::SignOff);
    EXPECT_EQ(f.ChooseText(), "3S");
    // After RHO's 1NT a new suit is a weak escape, only with a decent suit.
    Respond(f, "S:KQT982 H:2 D:8542 C:32", {"1H", "1N"});
    EXPECT_EQ(f.RuleScore("2S"), 50);
    Respond(f, "S:T87532 H:2 D:K542 C:32", {"1H", "1N"});
    EXPECT_EQ(f.RuleScore("2S"), score::RuledOut);
}

TEST(SuitResponses, RulesOfOtherFamiliesAreCalledThroughTheirSlots) {
    BidderFixture f;
    EXPECT_TRUE(f.c.Rules.ScoreSuitResponse);
    EXPECT_TRUE(f.c.Rules.ScoreCueBid);
    // 4NT is the ace ask of the slam family, showing spade support.
    Respond(f, "S:KQ82 H:AK3 D:AQ8 C:K52", {"1S", "P"});
    EXPECT_GT(f.RuleScore("4N"), 0);  // the slam family asks
    f.c.Rules.ScoreAceAsk = nullptr;
    EXPECT_LE(f.RuleScore("4N"), score::RuledOut);  // no ace ask without that family
    int asked = 0;
    f.c.Rules.ScoreAceAsk = [&asked](BidderContext& c) {
        ++asked;
        c.MeaningCode = meaning::AceAsk;
        c.Score = 5;
    };
    EXPECT_EQ(f.RuleScore("4N"), 5);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Spades], 4);
}

}  // namespace
}  // namespace corvane::test
