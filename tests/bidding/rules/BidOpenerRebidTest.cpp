// Opener's rebids and the answers to particular responses, through a bidder whose response and
// later-round scorers are stand-ins: responses take the meanings a Standard American responder's
// calls carry, and partner's meaning is routed to the rules under test.
#include "bidding/BidderFixture.h"

#include "bidding/PartnershipEvaluation.h"
#include "bidding/rules/RuleTerms.h"
#include "bidding/rules/SituationRules.h"

namespace corvane::test {
namespace {

using namespace terms;

// The response a Standard American responder's call shows, enough for opener to judge by.
void ResponseStandIn(BidderContext& c) {
    const int s = c.CandidateStrain;
    const int L = c.CandidateLevel;
    const int opened = PartnerSuit(c);
    const bool passedHand = c.Players[c.Bidder].Meanings.Contains(meaning::PassBeforeWeActed);
    const bool gameForcing = c.Cards->TwoOverOneGameForcing() || c.Cards->IsTwoOverOne();
    TBidInfo& info = c.NewBidInfo;
    c.Score = 1;
    if (s == opened) {
        c.MeaningCode = meaning::Raise;
        SetLength(c, s, IsMajor(s) ? 3 : 4, 13);
        SetPoints(c, L == 2 ? 6 : 10, L == 2 ? 10 : 12);
    } else if (s == NoTrump && L == 1) {
        c.MeaningCode = c.Cards->OneMajorOneNTForcing() && IsMajor(opened)
                            ? meaning::ForcingOneNT
                            : meaning::OneLevelNewSuit;
        SetPoints(c, 6, c.MeaningCode == meaning::ForcingOneNT ? 12 : 10);
    } else if (s == NoTrump && L == 2 && IsMajor(opened)) {
        c.MeaningCode = meaning::Jacoby2NT;
        SetLength(c, opened, 4, 13);
        SetPoints(c, 13, 40);
    } else if (s == Clubs && L == 2 && IsMajor(opened) && passedHand) {
        c.MeaningCode = meaning::DruryRegular;
        SetLength(c, opened, 3, 13);
        SetPoints(c, 10, 12);
    } else if (L == 1) {
        c.MeaningCode = meaning::OneLevelNewSuit;
        SetLength(c, s, 4, 13);
        SetPoints(c, 6, 40);
    } else if (L == 2 && c.JumpCount == 0) {
        c.MeaningCode = meaning::TwoLevelNewSuit;
        info.MinLen[s] = s == Hearts ? 5 : 4;
        info.MinPts = gameForcing ? 13 : 10;
    } else if (L == 4 && IsMajor(opened) && c.JumpCount == 2) {
        c.MeaningCode = meaning::Splinter;
        SetLength(c, opened, 4, 13);
        SetLength(c, s, 0, 1);
        SetPoints(c, 13, 16);
    }
}

// The later-round scorers, routing partner's meaning as the rebid frame does.
void RebidStandIn(BidderContext& c) {
    switch (c.PartnerLastMeaning) {
    case meaning::NegativeDouble:
    case meaning::DoubleAfterResponse:
    case meaning::OneLevelNewSuit:
    case meaning::ForcingOneNT:
    case 115:
        return RunRule(c.Rules.ScoreOpenerRebidCall, c);
    default:
        return RunRule(c.Rules.ScoreRebidAnswer, c);
    }
}

class RebidFixture : public BidderFixture {
  public:
    explicit RebidFixture(const std::string& card = std::string(DefaultCardFileName))
        : BidderFixture(card) {
        c.Rules.ScoreSuitResponse = ResponseStandIn;
        c.Rules.ScoreOpenerRebid = RebidStandIn;
        c.Rules.ScoreLaterCall = c.Rules.ScoreRebidAnswer;
        c.Rules.ScoreSpecialContinuation = [](BidderContext& ctx) {
            RunRule(ctx.Rules.ScoreNewMinorAnswer, ctx);
        };
    }
    // North opens, South answers; North to call.
    void Auction(const std::string& hand, std::initializer_list<const char*> calls,
                 TSeat dealer = North) {
        Deal(North, hand, dealer);
        Calls(calls);
    }
};

const std::string TwoOverOne = "Two over One.cc";

class BothCards : public ::testing::TestWithParam<std::string> {};

// ---- Opener's rebid after a one-level response --------------------------------------------------

TEST_P(BothCards, RaiseOfResponderByStrength) {
    RebidFixture f(GetParam());
    f.Auction("S:KJ32 H:AQ654 D:43 C:K2", {"1H", "P", "1S", "P"});  // 13 HCP
    EXPECT_EQ(f.ChooseText(), "2S");
    EXPECT_EQ(f.RuleScore("2S"), 4 + 12 + 50 + 25);
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, 15);
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Spades], 4);
    f.Auction("S:KJ32 H:AQ654 D:A3 C:K2", {"1H", "P", "1S", "P"});  // 17 HCP
    EXPECT_EQ(f.ChooseText(), "3S");
    f.RuleScore("3S");
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 16);
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, 18);
    f.Auction("S:KJ32 H:AKQ54 D:A3 C:K2", {"1H", "P", "1S", "P"});  // 21 HCP, no shortness
    EXPECT_EQ(f.ChooseText(), "4S");
    f.RuleScore("4S");
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 19);
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, 23);
}

TEST_P(BothCards, ThreeCardRaiseOnlyOverTheirBidWithoutSupportDoubles) {
    RebidFixture f(GetParam());
    // Partner's one-level major shows four: with RHO passing three cards raise only as the
    // last resort, below any natural rebid.
    f.Auction("S:KJ3 H:AQ654 D:432 C:K2", {"1H", "P", "1S", "P"});
    EXPECT_EQ(f.RuleScore("2S"), 1);
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Spades], 3);
    EXPECT_EQ(f.ChooseText(), "1N");
    // Over RHO's 2D support doubles are on: the direct raise promises four.
    f.Auction("S:KJ3 H:AQ654 D:432 C:K2", {"1H", "P", "1S", "2D"});
    EXPECT_EQ(f.RuleScore("2S"), 200);
    EXPECT_EQ(f.c.ExplanationNumber, 64);
    EXPECT_LT(f.ScoreOf("2S"), 0);
    // Without them the raise may be a card short, as a last resort.
    f.c.Cards->Card(1).Set("SUPX", "");
    f.Auction("S:KJ3 H:AQ654 D:432 C:K2", {"1H", "P", "1S", "2D"});
    EXPECT_EQ(f.RuleScore("2S"), 2);
    EXPECT_EQ(f.c.NewBidInfo.OneShortSuit, Spades);
    EXPECT_EQ(f.ScoreOf("2S"), 0);
}

TEST_P(BothCards, NotrumpRebidsByRange) {
    RebidFixture f(GetParam());
    f.Auction("S:K2 H:AQ654 D:K43 C:Q32", {"1H", "P", "1S", "P"});  // 14 HCP, 5332
    EXPECT_EQ(f.ChooseText(), "1N");
    f.RuleScore("1N");
    EXPECT_EQ(f.c.MeaningCode, meaning::NaturalNotrump);
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, 15);  // a strong notrump, opened in hearts
    EXPECT_EQ(f.c.NewBidInfo.MaxLen[Spades], 3);
    f.Auction("S:AQ2 H:K3 D:KJ4 C:AJ532", {"1C", "P", "1H", "P"});  // 18 HCP
    EXPECT_EQ(f.ChooseText(), "2N");
    f.RuleScore("2N");
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 18);
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, 19);
    EXPECT_EQ(f.c.NewBidInfo.MaxLen[Hearts], 3);
}

// A minimum 4-4-4-1 short in responder's two-level suit rebids 2NT, never a reverse, a jump or a
// four-card suit shown as five; the singleton elsewhere still keeps it out of notrump.
TEST(OpenerRebid, ThreeSuiterShortInResponderSuitRebidsTwoNotrump) {
    RebidFixture f;
    f.Auction("S:AJ75 H:QJ87 D:AJ92 C:T", {"1D", "P", "2C", "P"});  // 13 HCP
    EXPECT_EQ(f.ChooseText(), "2N");
    EXPECT_GT(f.ScoreOf("2N"), 0);
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Clubs], 1);
    f.Auction("S:AKJT H:8762 D:KJ42 C:3", {"1D", "P", "2C", "P"});  // a small singleton
    EXPECT_EQ(f.ChooseText(), "2N");
    f.Auction("S:T H:QJ87 D:AJ92 C:AJ75", {"1D", "P", "2C", "P"});  // short in spades instead
    f.RuleScore("2N");
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Spades], 2);
}

// The jump to 2NT shows a balanced 18-19 whatever the unbid suits hold; it never gives way to a
// raise on three trumps.
TEST_P(BothCards, JumpToTwoNotrumpNeedsNoStopperInTheUnbidSuits) {
    RebidFixture f(GetParam());
    f.Auction("S:AK4 H:JT7 D:KQ7 C:AQ97", {"1C", "P", "1S", "P"});  // 19 HCP, hearts open
    EXPECT_EQ(f.ChooseText(), "2N");
    f.RuleScore("2N");
    EXPECT_LT(f.c.NewBidInfo.Stopper[Hearts], 1);
    f.RuleScore("3N");
    EXPECT_GE(f.c.NewBidInfo.Stopper[Hearts], 1);
}

// Over partner's limited 1NT response 2NT invites: enough for game opposite his best, not his
// worst. Over a forcing 1NT it keeps the range of the jump.
TEST(OpenerRebid, TwoNotrumpOverTheOneNotrumpResponseInvites) {
    RebidFixture f;
    f.Auction("S:AK974 H:Q62 D:QJ5 C:K4", {"1S", "P", "1N", "P"});  // 16 HCP, 5332
    f.RuleScore("2N");
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 25 - f.c.PartnerMax);
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, f.c.GameNeed - 1);
    EXPECT_EQ(f.c.NewBidInfo.PointsAreHCP, 1);
    EXPECT_EQ(f.ChooseText(), "2N");
    RebidFixture forcing(TwoOverOne);
    forcing.Auction("S:AK974 H:Q62 D:QJ5 C:K4", {"1S", "P", "1N", "P"});
    forcing.RuleScore("2N");
    EXPECT_EQ(forcing.c.NewBidInfo.MinPts, 18);
}

TEST_P(BothCards, WeakNotrumpRebidWithAMinorShowsTheRangeAbove) {
    RebidFixture f(GetParam());
    f.c.Cards->Card(1).Set("ONAL", "12");
    f.c.Cards->Card(1).Set("ONAH", "14");
    f.Auction("S:K2 H:Q43 D:AQ654 C:K32", {"1D", "P", "1S", "P"});
    EXPECT_EQ(f.RuleScore("1N"), 16 - 1 + 30);
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 15);
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, 17);
}

TEST(OpenerRebid, OneNotrumpOverDiamondsWithoutTheStandardCard) {
    RebidFixture f(TwoOverOne);
    f.Auction("S:K2 H:Q43 D:K43 C:AQ654", {"1C", "P", "1D", "P"});
    EXPECT_EQ(f.RuleScore("1N"), 16 - 1 + 5);
    EXPECT_EQ(f.c.ExplanationNumber, 71);
    RebidFixture sa;
    sa.Auction("S:K2 H:Q43 D:K43 C:AQ654", {"1C", "P", "1D", "P"});
    EXPECT_EQ(sa.RuleScore("1N"), 15);
}

TEST_P(BothCards, OwnSuitRebidShowsASixthCard) {
    RebidFixture f(GetParam());
    f.Auction("S:K2 H:AQJ654 D:K43 C:32", {"1H", "P", "1S", "P"});
    EXPECT_EQ(f.ChooseText(), "2H");
    f.RuleScore("2H");
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Hearts], 6);
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, 15);
    // Sixteen points jump instead; the simple rebid is too strong.
    f.Auction("S:K2 H:AKJ654 D:K43 C:Q2", {"1H", "P", "1S", "P"});
    EXPECT_EQ(f.ScoreOf("2H"), score::TooStrongForCall);
    EXPECT_EQ(f.ChooseText(), "3H");
    f.RuleScore("3H");
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 16);
    // A five-card suit is not rebid without a reason.
    f.Auction("S:K2 H:AQJ65 D:K432 C:32", {"1H", "P", "1S", "P"});
    EXPECT_LT(f.ScoreOf("2H"), 0);
}

TEST_P(BothCards, NewSuitsLowerAndHigher) {
    RebidFixture f(GetParam());
    f.Auction("S:K2 H:AQ654 D:43 C:KJ32", {"1H", "P", "1S", "P"});
    EXPECT_EQ(f.ChooseText(), "2C");
    f.RuleScore("2C");
    EXPECT_EQ(f.c.MeaningCode, meaning::NaturalForcingSuit);
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Clubs], 4);
    // A one-level suit above the opening suit needs no extras.
    f.Auction("S:KJ32 H:Q2 D:AK654 C:32", {"1D", "P", "1H", "P"});
    EXPECT_EQ(f.ChooseText(), "1S");
    // Hearts above diamonds at the two level is a reverse: 16 points and longer diamonds.
    f.Auction("S:K2 H:AQ65 D:AKJ54 C:32", {"1D", "P", "1S", "P"});
    EXPECT_EQ(f.ChooseText(), "2H");
    f.RuleScore("2H");
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 16);
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Diamonds], 5);
    f.Auction("S:K2 H:KQ65 D:AJ654 C:32", {"1D", "P", "1S", "P"});  // 13 HCP: no reverse
    EXPECT_LT(f.ScoreOf("2H"), 0);
    EXPECT_NE(f.ChooseText(), "2H");
    // The jump shift counts high cards: 17 of them and a singleton reverse instead.
    f.Auction("S:K75 H:J D:AK72 C:AQJ76", {"1C", "P", "1S", "P"});
    f.RuleScore("3D");
    EXPECT_EQ(f.c.NewBidInfo.PointsAreHCP, 1);
    EXPECT_LT(f.ScoreOf("3D"), 0);
    EXPECT_EQ(f.ChooseText(), "2D");
}

TEST_P(BothCards, NoNewSuitOnFewerCardsThanItShows) {
    RebidFixture f(GetParam());
    // 18 points, 5332: the jump shift into Q32 is not made, and the balanced 2NT comes before
    // the three-card raise of responder's spades.
    f.Auction("S:AK2 H:AKJ32 D:Q32 C:32", {"1H", "P", "1S", "P"});
    EXPECT_LE(f.ScoreOf("3D"), score::RuledOut);
    EXPECT_EQ(f.ScoreOf("3S"), 1);
    EXPECT_EQ(f.ChooseText(), "2N");
    // A singleton is never rebid as a new suit, whatever the 1NT response means.
    f.Auction("S:AQJ654 H:J32 D:Q32 C:K", {"1S", "P", "1N", "P"});
    EXPECT_LE(f.ScoreOf("2C"), score::RuledOut);
    EXPECT_EQ(f.ChooseText(), "2S");
}

TEST(OpenerRebid, TwoOverOneGameForceRebidsTheFiveCardMajor) {
    // After the game-forcing 2C the five spades are rebid; hearts K54 are not bid as a suit.
    RebidFixture f(TwoOverOne);
    f.Auction("S:AKJ54 H:K54 D:J5 C:Q54", {"1S", "P", "2C", "P"});
    EXPECT_LE(f.ScoreOf("2H"), score::RuledOut);
    EXPECT_EQ(f.ChooseText(), "2S");
    f.RuleScore("2S");
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Spades], 5);
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, MostPoints);
    // On the standard card the two-over-one does not force to game: 2S is the minimum rebid,
    // five cards still.
    RebidFixture standard;
    standard.Auction("S:AKJ54 H:K54 D:J5 C:Q54", {"1S", "P", "2C", "P"});
    standard.RuleScore("2S");
    EXPECT_EQ(standard.c.NewBidInfo.MinLen[Spades], 5);
    EXPECT_EQ(standard.c.NewBidInfo.MaxPts, 15);
    EXPECT_EQ(standard.ChooseText(), "2S");
    // After a one-level response 2S still promises six.
    standard.Auction("S:AKJ54 H:K54 D:J5 C:Q54", {"1S", "P", "1N", "P"});
    standard.RuleScore("2S");
    EXPECT_EQ(standard.c.NewBidInfo.MinLen[Spades], 6);
}

TEST_P(BothCards, SplinterRebidWithFourTrumpsAndAShortSuit) {
    RebidFixture f(GetParam());
    f.Auction("S:KQ32 H:AKJ54 D:AQ3 C:2", {"1H", "P", "1S", "P"});
    EXPECT_EQ(f.RuleScore("4C"), 100);
    EXPECT_EQ(f.c.MeaningCode, meaning::Splinter);
    EXPECT_EQ(f.c.NewBidInfo.MaxLen[Clubs], 1);
    EXPECT_EQ(f.ChooseText(), "4C");
    // Without shortness the splinter fails verification.
    f.Auction("S:KQ32 H:AKJ54 D:A3 C:K2", {"1H", "P", "1S", "P"});
    EXPECT_LT(f.ScoreOf("4C"), 0);
}

TEST(OpenerRebid, ForcingNotrumpAnsweredByTheSuitOrAShortMinor) {
    RebidFixture f(TwoOverOne);
    // Balanced and minimum: the three-card minor keeps the auction going.
    f.Auction("S:AKJ54 H:K32 D:Q43 C:32", {"1S", "P", "1N", "P"});
    EXPECT_EQ(f.c.PartnerLastMeaning, meaning::ForcingOneNT);
    EXPECT_EQ(f.ChooseText(), "2D");
    EXPECT_EQ(f.RuleScore("2D"), 13);
    EXPECT_EQ(f.c.ExplanationNumber, 126);
    // With six hearts the suit is rebid instead.
    f.Auction("S:32 H:AQJ654 D:K43 C:K2", {"1H", "P", "1N", "P"});
    EXPECT_EQ(f.RuleScore("2D"), 1);
    EXPECT_EQ(f.ChooseText(), "2H");
}

TEST(OpenerRebid, SupportDoubleSituationRaisesWithFourOnly) {
    RebidFixture f;
    f.Auction("S:2 H:KJ32 D:K43 C:AQ654", {"1C", "1D", "1H", "2D"});
    EXPECT_EQ(f.RuleScore("2H"), 200);
    EXPECT_EQ(f.c.ExplanationNumber, 64);
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Hearts], 4);
}

// ---- Answers to particular responses ------------------------------------------------------------

TEST_P(BothCards, JacobyAnswersShortnessFirst) {
    RebidFixture f(GetParam());
    f.Auction("S:AQ654 H:K32 D:5 C:KJ32", {"1S", "P", "2N", "P"});
    EXPECT_EQ(f.ChooseText(), "3D");
    EXPECT_EQ(f.c.BestMeaning, meaning::Splinter);
    f.Auction("S:AQ654 H:K32 D:J5 C:Q32", {"1S", "P", "2N", "P"});  // a minimum
    EXPECT_EQ(f.ChooseText(), "4S");
    f.Auction("S:AQ654 H:K32 D:KJ C:Q32", {"1S", "P", "2N", "P"});  // 15 HCP
    EXPECT_EQ(f.ChooseText(), "3N");
    f.Auction("S:AQ654 H:AK2 D:KJ C:Q32", {"1S", "P", "2N", "P"});  // 19 HCP
    EXPECT_EQ(f.ChooseText(), "3S");
    // Slam values, but the strong answer comes before asking for aces.
    EXPECT_LT(f.RuleScore("4N"), f.RuleScore("3S"));
}

TEST_P(BothCards, TwoOverOneAnswers) {
    RebidFixture f(GetParam());
    f.Auction("S:AQ654 H:Q32 D:K5 C:J32", {"1S", "P", "2C", "P"});
    EXPECT_EQ(f.ChooseText(), "2N");
    f.RuleScore("2N");
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 12);
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, 14);
    f.Auction("S:AQ654 H:K32 D:Q5 C:K32", {"1S", "P", "2H", "P"});
    EXPECT_EQ(f.ChooseText(), "3H");
    f.Auction("S:AQ654 H:2 D:KJ43 C:K32", {"1S", "P", "2C", "P"});
    EXPECT_EQ(f.ChooseText(), "2D");
}

TEST(RebidAnswers, DruryLightAndFullOpenings) {
    RebidFixture f;
    // A light third-seat opening signs off in the major; the shipped definitions agree.
    f.Auction("S:KQ654 H:K32 D:Q54 C:32", {"P", "P", "1S", "P", "2C", "P"}, South);
    EXPECT_EQ(f.c.PartnerLastMeaning, meaning::DruryRegular);
    EXPECT_EQ(f.ChooseText(), "2S");
    EXPECT_EQ(f.RuleScore("2S"), 50);
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, 13);
    EXPECT_EQ(f.c.ExplanationNumber, 242);
    // 2D never shows the light hand: the rule and the definitions give it one meaning.
    EXPECT_EQ(f.RuleScore("2D"), 40);
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 14);
    EXPECT_EQ(f.c.ExplanationNumber, 243);
    EXPECT_LT(f.ScoreOf("2D"), 0);
    // A full opening shows itself with 2D.
    f.Auction("S:AQ654 H:K32 D:Q54 C:K2", {"P", "P", "1S", "P", "2C", "P"}, South);
    EXPECT_EQ(f.ChooseText(), "2D");
    EXPECT_LT(f.ScoreOf("2S"), 0);
}

TEST(RebidAnswers, SplinterAnswerCountsWastedHonours) {
    RebidFixture f;
    // Partner splinters in clubs: a slam try needs its points outside the king of clubs.
    f.Auction("S:AK543 H:KJ2 D:A32 C:K2", {"1S", "P", "4C", "P"});
    EXPECT_EQ(f.RuleScore("4D"), -1);
    f.Auction("S:AK543 H:KJ2 D:AK2 C:32", {"1S", "P", "4C", "P"});
    EXPECT_EQ(f.RuleScore("4D"), 50);
    // With the points for slam between the hands, the sign-off in game yields to the try.
    EXPECT_LE(f.RuleScore("4S"), 1);
    EXPECT_EQ(f.ChooseText(), "4D");
}

TEST(RebidAnswers, NewMinorForcingAndItsAnswer) {
    RebidFixture f;
    f.c.Rules.IsNewMinorForcing = [](BidderContext& ctx, int suit) {
        return IsMinor(suit) && suit != PartnerSuit(ctx) && ctx.JumpCount == 0;
    };
    // Responder after 1C-1H-1NT with five hearts and invitational values.
    f.Deal(South, "S:K32 H:AQ654 D:Q32 C:32", North);
    f.Calls({"1C", "P", "1H", "P", "1N", "P"});
    EXPECT_EQ(f.RuleScore("2D"), 60);
    EXPECT_EQ(f.c.MeaningCode, 11);
    EXPECT_EQ(f.c.ExplanationNumber, 241);
    // Opener answers with three-card support at the two level when minimum.
    f.Deal(North, "S:A32 H:K32 D:K4 C:QJ432", North);
    f.Calls({"1C", "P", "1H", "P", "1N", "P", "2D", "P"});
    EXPECT_EQ(f.c.PartnerLastMeaning, 11);
    EXPECT_EQ(f.RuleScore("2H"), 60);
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, 13);
}

// The raise of partner's rebid suit is scored by the raise rule (an invitation below game); the
// pass beside it denies invitational values, so the invitation is bid.
// Over opener's jump rebid, responder's own suit again shows a card more than before: five
// spades after 1S showed four.
TEST(RebidAnswers, OwnSuitAgainOverTheJumpRebidShowsOneMore) {
    RebidFixture f;
    f.Deal(South, "S:KJ854 H:Q D:Q872 C:K54", North);
    f.Calls({"1H", "P", "1S", "P", "3H", "P"});
    f.RuleScore("3S");
    EXPECT_EQ(f.c.MeaningCode, meaning::NaturalForcingSuit);
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Spades], 5);
}

TEST(RebidAnswers, AfterPartnersSuitRebid) {
    RebidFixture f;
    f.Deal(South, "S:AQ54 H:K32 D:Q32 C:432", North);
    f.Calls({"1H", "P", "1S", "P", "2H", "P"});
    EXPECT_EQ(f.c.PartnerLastMeaning, meaning::RebidOwnSuit);
    // Partner's six hearts need two.
    EXPECT_GT(f.RuleScore("3H"), 0);
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Hearts], 2);
    EXPECT_EQ(f.c.MeaningCode, meaning::Raise);
    EXPECT_LE(f.c.NewBidInfo.MinPts, TotalPoints(f.c.BidderHand()));
    EXPECT_GT(f.ScoreOf("3H"), f.ScoreOf("P"));
    EXPECT_EQ(f.ChooseText(), "3H");
    // Two points fewer: the pass.
    f.Deal(South, "S:QJ54 H:K32 D:Q32 C:432", North);
    f.Calls({"1H", "P", "1S", "P", "2H", "P"});
    EXPECT_EQ(f.ChooseText(), "P");
}

TEST(RebidAnswers, DoublerActsAgainOnlyWithAStrongHand) {
    RebidFixture f;
    f.c.Rules.ScoreDouble = [](BidderContext& ctx) {
        ctx.MeaningCode = meaning::TakeoutDouble;
        ctx.Score = 1;
    };
    f.Deal(East, "S:AQJ654 H:2 D:AK3 C:K32", North);
    f.Calls({"1H", "X", "2H", "P", "P"});
    EXPECT_EQ(f.RuleScore("2S"), 6 + 10 + 5);
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 17);
    EXPECT_LE(f.RuleScore("3S"), score::RuledOut);
}

INSTANTIATE_TEST_SUITE_P(OpenerRebid, BothCards,
                         ::testing::Values(std::string(DefaultCardFileName), TwoOverOne));

}  // namespace
}  // namespace corvane::test
