#include "bidding/BidderFixture.h"

#include "bidding/PartnershipEvaluation.h"
#include "bidding/rules/SituationRules.h"

namespace corvane::test {
namespace {

// South responds to North's 1NT opening (15 to 17 on both cards).
void OverOneNT(BidderFixture& f, const std::string& hand) {
    f.Deal(South, hand, North);
    f.Calls({"1N", "P"});
}

void SetMain(BidderFixture& f, const char* key, const char* value) {
    f.c.Cards->Card(Side(South)).Set(std::string("M:") + key, value);
}

TEST(NotrumpResponse, StaymanBeforeTransferWithFourCardMajor) {
    for (const char* card : ShippedCards) {
        SCOPED_TRACE(card);
        BidderFixture f(card);
        OverOneNT(f, "S:AT72 H:J98 D:KT98 C:43");
        EXPECT_EQ(f.RuleScore("2C"), 100);
        EXPECT_EQ(f.c.MeaningCode, meaning::Stayman);
        EXPECT_EQ(f.ChooseText(), "2C");
        // Five hearts and four spades: the transfer gives way to Stayman.
        OverOneNT(f, "S:AT72 H:KJ982 D:T98 C:4");
        EXPECT_EQ(f.RuleScore("2D"), 50);
        EXPECT_EQ(f.RuleScore("2C"), 100);
        EXPECT_EQ(f.ChooseText(), "2C");
        // No major and game values: straight to 3NT.
        OverOneNT(f, "S:KT9 H:KT9 D:QT98 C:QT9");
        EXPECT_LE(f.RuleScore("2C"), score::RuledOut);
        EXPECT_EQ(f.ChooseText(), "3N");
    }
}

TEST(NotrumpResponse, TransfersAndWeakHands) {
    for (const char* card : ShippedCards) {
        SCOPED_TRACE(card);
        BidderFixture f(card);
        OverOneNT(f, "S:T9876 H:T98 D:T98 C:T9");
        EXPECT_EQ(f.RuleScore("2H"), 100);
        EXPECT_EQ(f.c.MeaningCode, meaning::JacobyTransfer);
        EXPECT_EQ(f.c.NewBidInfo.MinLen[Spades], 5);
        EXPECT_EQ(f.ChooseText(), "2H");
        OverOneNT(f, "S:T98 H:A9876 D:T98 C:T9");
        EXPECT_EQ(f.ChooseText(), "2D");
        // Nothing to transfer to and too weak to invite: pass.
        OverOneNT(f, "S:T H:T9 D:T9876 C:T9876");
        EXPECT_EQ(f.ChooseText(), "P");
        OverOneNT(f, "S:T987 H:T987 D:T98 C:T9");
        EXPECT_EQ(f.ChooseText(), "P");
        // A weak six-card minor goes through the 2S minor transfer.
        OverOneNT(f, "S:T98 H:T9 D:T98765 C:T9");
        EXPECT_EQ(f.RuleScore("2S"), 50);
        EXPECT_EQ(f.c.MeaningCode, meaning::MinorTransfer);
        EXPECT_EQ(f.ChooseText(), "2S");
        // An invitational six-card minor is neither weak nor strong enough for it.
        OverOneNT(f, "S:KT9 H:T9 D:T9 C:AT9876");
        EXPECT_LE(f.RuleScore("2S"), score::RuledOut);
    }
}

TEST(NotrumpResponse, CardVariantsOfTheTwoLevel) {
    BidderFixture f;
    // Forcing Stayman on 2D: 2C is then limited to below game.
    SetMain(f, "1N2D", "CART");
    OverOneNT(f, "S:AQ72 H:K98 D:KT98 C:43");
    EXPECT_EQ(f.RuleScore("2D"), 100);
    EXPECT_EQ(f.c.NewBidInfo.NoPass, 1);
    EXPECT_EQ(f.c.NewBidInfo.MinPts, f.c.GameNeed - 1);
    f.RuleScore("2C");
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, f.c.GameNeed - 1);
    EXPECT_EQ(f.c.ExplanationNumber, 50);

    // The 2NT club transfer replaces the raise; a three-suiter with game values uses it too.
    SetMain(f, "1N2D", "JACH");
    SetMain(f, "1N2N", "3C");
    OverOneNT(f, "S:KQ98 H:A987 D:KJ87 C:2");
    EXPECT_EQ(f.RuleScore("2N"), 10);
    EXPECT_EQ(f.c.MeaningCode, meaning::ClubTransfer2NT);
    OverOneNT(f, "S:KQ98 H:A987 D:KJ8 C:72");
    EXPECT_LE(f.RuleScore("2N"), score::RuledOut);

    // With 2S a transfer to the minors and no 2NT setting of the card's own, 2NT is the
    // transfer to diamonds and 2S to clubs; the card's "INV" keeps 2NT the invitation.
    SetMain(f, "1N2N", "");
    SetMain(f, "1N2S", "3C");
    OverOneNT(f, "S:K98 H:K9 D:T98765 C:T9");
    f.RuleScore("2N");
    EXPECT_EQ(f.c.MeaningCode, meaning::MinorTransfer);
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Diamonds], 6);
    EXPECT_EQ(f.ChooseText(), "2N");
    OverOneNT(f, "S:K98 H:K9 D:T9 C:T98765");
    EXPECT_EQ(f.ChooseText(), "2S");
    SetMain(f, "1N2N", "INV");
    OverOneNT(f, "S:K98 H:K9 D:T98765 C:T9");
    f.RuleScore("2N");
    EXPECT_EQ(f.c.MeaningCode, meaning::NaturalNotrump);

    // Minor-suit Stayman with both minors.
    SetMain(f, "1N2S", "MSS");
    OverOneNT(f, "S:4 H:A9 D:KQ98 C:AQ9876");
    EXPECT_EQ(f.RuleScore("2S"), 200);
    EXPECT_EQ(f.c.MeaningCode, meaning::MinorStayman);
    OverOneNT(f, "S:43 H:T9 D:KQ98 C:A9876");
    EXPECT_LE(f.RuleScore("2S"), score::RuledOut);  // no slam interest opposite a strong notrump
}

TEST(NotrumpResponse, PuppetAndBaronOverTwoNT) {
    BidderFixture f;
    SetMain(f, "PUP1", "X");
    OverOneNT(f, "S:AQ7 H:K98 D:KT98 C:432");
    f.RuleScore("2C");
    EXPECT_EQ(f.c.ExplanationNumber, 149);
    // Three-level Puppet over 2NT wants a three-card major.
    f.c.Cards->Card(Side(South)).Set("2N3C", "PUP2");
    f.Deal(South, "S:Q97 H:982 D:KT98 C:432", North);
    f.Calls({"2N", "P"});
    EXPECT_EQ(f.RuleScore("3C"), 200);
    EXPECT_EQ(f.c.ExplanationNumber, 149);
    // Game-forcing: it needs what the raise to 3NT needs.
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 25 - f.c.PartnerMin);
    // Baron asks for four-card suits; 4D shows both minors; transfers stay transfers.
    f.c.Cards->Card(Side(South)).Set("2N3C", "BARON");
    f.Deal(South, "S:Q972 H:K982 D:KT9 C:43", North);
    f.Calls({"2N", "P"});
    EXPECT_EQ(f.RuleScore("3C"), 100);
    EXPECT_EQ(f.c.MeaningCode, meaning::Baron);
    EXPECT_EQ(f.RuleScore("4D"), 110);
    f.RuleScore("3D");
    EXPECT_EQ(f.c.MeaningCode, meaning::JacobyTransfer);
    f.Deal(South, "S:Q97 H:K98 D:KT92 C:432", North);
    f.Calls({"2N", "P"});
    EXPECT_LE(f.RuleScore("3C"), score::RuledOut);
}

TEST(NotrumpResponse, JumpsTexasAndGerber) {
    for (const char* card : ShippedCards) {
        SCOPED_TRACE(card);
        BidderFixture f(card);
        // Invitational three-level minor with two top honours.
        OverOneNT(f, "S:KT9 H:T9 D:T9 C:AKT987");
        EXPECT_EQ(f.RuleScore("3C"), 10);
        EXPECT_EQ(f.c.MeaningCode, meaning::InvitationalJumpOverNT);
        // One top honour still invites, below the better suit; none does not.
        OverOneNT(f, "S:KT9 H:T9 D:T9 C:AT9876");
        EXPECT_EQ(f.RuleScore("3C"), 5);
        OverOneNT(f, "S:KT9 H:KT D:T9 C:JT9876");
        EXPECT_EQ(f.RuleScore("3C"), -1);
        // Forcing three-level major with transfers on: six cards and slam interest.
        OverOneNT(f, "S:AJT987 H:KT9 D:KT C:KT");
        EXPECT_EQ(f.RuleScore("3S"), 150);
        EXPECT_EQ(f.c.NewBidInfo.MinPts, f.c.SlamTryNeed);
        EXPECT_EQ(f.c.NewBidInfo.MinLen[Spades], 6);
        // Texas: 200 with one major, 115 with both.
        OverOneNT(f, "S:KQT987 H:T9 D:KT9 C:T9");
        EXPECT_EQ(f.RuleScore("4H"), 200);
        EXPECT_EQ(f.c.MeaningCode, meaning::TexasTransfer);
        OverOneNT(f, "S:KQT98 H:AJ987 D:9 C:T9");
        EXPECT_EQ(f.RuleScore("4H"), 115);
        // Gerber asks for aces with slam values in high cards and a long suit.
        OverOneNT(f, "S:AKT987 H:KJT D:AT C:KT");
        EXPECT_EQ(f.RuleScore("4C"), 160);
        EXPECT_EQ(f.c.MeaningCode, meaning::AceAsk);
        EXPECT_EQ(f.c.NewBidInfo.MinPts, 33 - f.c.PartnerMin);
        EXPECT_EQ(f.c.NewBidInfo.PointsAreHCP, 1);
    }
}

TEST(NotrumpResponse, WeakThreeLevelJumpNeedsSevenCards) {
    BidderFixture f;
    f.c.Cards->Card(Side(South)).Set("ON3D", "W");
    OverOneNT(f, "S:9 H:T9 D:QJT9876 C:T98");
    f.RuleScore("3D");
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Diamonds], 7);
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, f.c.InviteNeed - 1);
    OverOneNT(f, "S:94 H:T9 D:QJT987 C:T98");
    EXPECT_LT(f.ScoreOf("3D"), 0);
}

// North opens 1NT, East overcalls 2H: Lebensohl on both cards.
void AfterOvercall(BidderFixture& f, const std::string& hand) {
    f.c.Rules.ScoreOvercall = [](BidderContext& c) {
        c.MeaningCode = meaning::Overcall;
        if (c.CandidateStrain <= Spades)
            c.NewBidInfo.MinLen[static_cast<size_t>(c.CandidateStrain)] = 5;
    };
    f.Deal(South, hand, North);
    f.Calls({"1N", "2H"});
}

TEST(NotrumpResponse, LebensohlAfterAnOvercall) {
    for (const char* card : ShippedCards) {
        SCOPED_TRACE(card);
        BidderFixture f(card);
        // A weak hand with long spades signs off at the two level.
        AfterOvercall(f, "S:QT9876 H:9 D:T98 C:T98");
        EXPECT_EQ(f.RuleScore("2S"), 26);
        EXPECT_EQ(f.c.MeaningCode, meaning::SignOff);
        // Long clubs go through the relay.
        AfterOvercall(f, "S:9 H:98 D:T986 C:KQT987");
        EXPECT_EQ(f.RuleScore("2N"), 5);
        EXPECT_EQ(f.c.MeaningCode, meaning::Lebensohl);
        // Fast denies: a direct 3NT has no heart stopper.
        AfterOvercall(f, "S:KT9 H:98 D:AJ98 C:KT98");
        EXPECT_EQ(f.RuleScore("3N"), 150);
        EXPECT_EQ(f.c.NewBidInfo.Stopper[Hearts], 0);
        EXPECT_EQ(f.c.ExplanationNumber, 180);
        // The cue bid: game values with four spades.
        AfterOvercall(f, "S:KT98 H:98 D:AJ98 C:KT9");
        EXPECT_EQ(f.RuleScore("3H"), 120);
        EXPECT_EQ(f.c.NewBidInfo.MinLen[Spades], 4);
        // Stopper-showing style.
        SetMain(f, "LEBS", "X");
        AfterOvercall(f, "S:KT9 H:A8 D:J985 C:KT98");
        EXPECT_EQ(f.RuleScore("3N"), 150);
        EXPECT_EQ(f.c.NewBidInfo.Stopper[Hearts], 1);
        EXPECT_EQ(f.c.ExplanationNumber, 181);
    }
}

TEST(NotrumpResponse, InterferenceWithoutLebensohl) {
    BidderFixture f;
    SetMain(f, "LEBF", "");
    AfterOvercall(f, "S:QT9876 H:9 D:T98 C:T98");
    EXPECT_EQ(f.RuleScore("2S"), 60);
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 5);
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, f.c.InviteNeed - 1);
    // A single jump over the overcall is forcing.
    AfterOvercall(f, "S:AQT98 H:9 D:KJ8 C:QT98");
    EXPECT_EQ(f.RuleScore("3S"), 15);
    EXPECT_EQ(f.c.NewBidInfo.MinPts, f.c.GameNeed);
    // 2NT and 3NT over the overcall need a stopper in hearts.
    AfterOvercall(f, "S:KT9 H:98 D:AJ98 C:KT98");
    EXPECT_LE(f.RuleScore("3N"), score::RuledOut);
    AfterOvercall(f, "S:KT9 H:K98 D:AJ9 C:KT98");
    EXPECT_GE(f.RuleScore("3N"), 0);
    EXPECT_EQ(f.c.NewBidInfo.Stopper[Hearts], 1);
}

// West opens 1D and North overcalls 1NT; the overcall family hands South's answer over.
class OneNTOvercall : public ::testing::Test {
  protected:
    void SetUp() override {
        f.c.Rules.ScoreOvercall = [](BidderContext& c) {
            if (c.CandidateCall != BidCode(1, NoTrump)) return;
            c.MeaningCode = meaning::OneNTOvercall;
            SetPoints(c, 15, 18);
        };
        f.c.Rules.ScoreAdvance = [](BidderContext& c) { RunRule(c.Rules.ScoreNotrumpResponse, c); };
    }
    void Answer(const std::string& hand, char structure) {
        f.Deal(South, hand, West);
        f.Calls({"1D", "1N", "P"});
        f.c.Cards->SetNTStructure(Side(South), structure);
        PrepareBidder(f.c);
    }
    BidderFixture f;
};

TEST_F(OneNTOvercall, SuitsAreNaturalAndTheStructureDecidesTwoNT) {
    Answer("S:QT9876 H:9 D:T98 C:T98", 'D');
    EXPECT_EQ(f.c.PartnerLastMeaning, meaning::OneNTOvercall);
    EXPECT_EQ(f.RuleScore("2S"), 56);
    EXPECT_EQ(f.c.MeaningCode, meaning::NaturalForcingSuit);
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, 13);
    EXPECT_EQ(f.RuleScore("3S"), -50);
    // The direct seat's structure plays 2NT as a club transfer, the balancing seat's as a raise.
    f.c.Cards->Card(Side(South)).Set("D:1N2N", "3C");
    Answer("S:KQ98 H:A987 D:KJ87 C:2", 'D');
    f.RuleScore("2N");
    EXPECT_EQ(f.c.MeaningCode, meaning::ClubTransfer2NT);
    Answer("S:KQ98 H:A987 D:KJ87 C:2", 'B');
    f.RuleScore("2N");
    EXPECT_EQ(f.c.MeaningCode, meaning::NaturalNotrump);
}

// South responds to North's 2NT opening.
void OverTwoNT(BidderFixture& f, const std::string& hand) {
    f.Deal(South, hand, North);
    f.Calls({"2N", "P"});
}

TEST(NotrumpResponse, FlatInvitationsRaiseInsteadOfStayman) {
    for (const char* card : ShippedCards) {
        SCOPED_TRACE(card);
        BidderFixture f(card);
        // No four-card major: nothing for Stayman to find, the natural 2NT invites.
        for (const char* hand :
             {"S:43 H:AT7 D:J982 C:KT98", "S:843 H:AT7 D:JT982 C:K9", "S:43 H:AT7 D:Q982 C:KT98"}) {
            SCOPED_TRACE(hand);
            OverOneNT(f, hand);
            EXPECT_LE(f.RuleScore("2C"), score::RuledOut);
            EXPECT_EQ(f.ChooseText(), "2N");
        }
        // 4-3-3-3 with four spades: Stayman gives way to the raise; 4-4-3-2 still looks.
        OverOneNT(f, "S:KT98 H:AT7 D:J98 C:432");
        EXPECT_EQ(f.RuleScore("2C"), 0);
        EXPECT_EQ(f.ChooseText(), "2N");
        OverOneNT(f, "S:KT98 H:AT7 D:J982 C:43");
        EXPECT_EQ(f.RuleScore("2C"), 100);
        EXPECT_EQ(f.ChooseText(), "2C");
    }
}

TEST(NotrumpResponse, StaymanNeedsAnInvitationOrATolerantHand) {
    for (const char* card : ShippedCards) {
        SCOPED_TRACE(card);
        BidderFixture f(card);
        // Seven points with 4-4 in the majors and three diamonds: 2D would be no better than 1NT.
        OverOneNT(f, "S:A987 H:K987 D:T98 C:T9");
        EXPECT_LE(f.RuleScore("2C"), score::RuledOut);
        EXPECT_EQ(f.ChooseText(), "P");
        // One point more invites.
        OverOneNT(f, "S:A987 H:K987 D:J98 C:T9");
        EXPECT_EQ(f.ChooseText(), "2C");
        // Weak with four diamonds as well: any answer is a better spot.
        OverOneNT(f, "S:T987 H:Q987 D:J987 C:9");
        EXPECT_GT(f.RuleScore("2C"), 0);
    }
}

TEST(NotrumpResponse, NotrumpRaisesCountHighCards) {
    for (const char* card : ShippedCards) {
        SCOPED_TRACE(card);
        BidderFixture f(card);
        // Seven high cards and a weak five-card minor: not an invitation.
        OverOneNT(f, "S:K92 H:T8 D:T8753 C:A65");
        EXPECT_EQ(f.ChooseText(), "P");
        // Nine high cards: the invitation, not game, whatever the length adds.
        OverOneNT(f, "S:843 H:AT7 D:QT982 C:K9");
        f.RuleScore("2N");
        EXPECT_EQ(f.c.NewBidInfo.PointsAreHCP, 1);
        EXPECT_EQ(f.ChooseText(), "2N");
        OverOneNT(f, "S:KT9 H:KT9 D:QT98 C:QT9");
        EXPECT_EQ(f.ChooseText(), "3N");
        // Sixteen and seventeen invite six; five points of length do not make it eighteen.
        OverOneNT(f, "S:K5 H:AK D:Q764 C:A8532");
        EXPECT_EQ(f.ChooseText(), "4N");
        OverOneNT(f, "S:Q42 H:KQJ D:43 C:AKQ84");
        EXPECT_EQ(f.ChooseText(), "4N");
        // Eighteen high cards with a six-card minor: not a grand-slam invitation in notrump.
        OverOneNT(f, "S:KJT H:AT D:AKT987 C:KT");
        EXPECT_NE(f.ChooseText(), "5N");
    }
}

TEST(NotrumpResponse, SixCardMinors) {
    for (const char* card : ShippedCards) {
        SCOPED_TRACE(card);
        BidderFixture f(card);
        // Six high cards: the minor transfer and out.
        OverOneNT(f, "S:K98 H:K9 D:T98765 C:T9");
        EXPECT_EQ(f.ChooseText(), "2S");
        OverOneNT(f, "S:K98 H:K9 D:T9 C:T98765");
        EXPECT_EQ(f.ChooseText(), "2S");
        // Seven to nine with a top honour: the three-level invitation.
        OverOneNT(f, "S:KT9 H:T9 D:AT9876 C:T9");
        EXPECT_EQ(f.ChooseText(), "3D");
        OverOneNT(f, "S:AT9 H:T9 D:T9 C:AT9876");
        EXPECT_EQ(f.ChooseText(), "3C");
        OverOneNT(f, "S:J7 H:T D:JT64 C:AKT754");
        EXPECT_EQ(f.ChooseText(), "3C");
        // Ten: game.
        OverOneNT(f, "S:KJ H:Q3 D:K74 C:AT6543");
        EXPECT_EQ(f.ChooseText(), "3N");
    }
}

TEST(NotrumpResponse, SlamHandsWithASixCardSuit) {
    for (const char* card : ShippedCards) {
        SCOPED_TRACE(card);
        BidderFixture f(card);
        // Sixteen with six hearts: the forcing jump, not Texas, which only places game.
        OverOneNT(f, "S:KT9 H:AJT987 D:KT C:KT");
        EXPECT_LT(f.ScoreOf("4D"), 0);
        EXPECT_EQ(f.ChooseText(), "3H");
        // Fifteen: Texas.
        OverOneNT(f, "S:KT9 H:AJT987 D:QT C:KT");
        EXPECT_EQ(f.ChooseText(), "4D");
        // Eighteen, every side suit controlled: ask for aces.
        OverOneNT(f, "S:KJT H:AKT987 D:AT C:KT");
        EXPECT_EQ(f.ChooseText(), "4C");
        OverOneNT(f, "S:KJT H:AT D:KT C:AKT987");
        EXPECT_EQ(f.ChooseText(), "4C");
        // A void or two fast losers: the answer would not settle it, so try below game.
        OverOneNT(f, "S:AKT987 H:AKJT D:- C:KT9");
        EXPECT_EQ(f.ChooseText(), "3S");
        OverOneNT(f, "S:AKT987 H:AJ D:QT9 C:AT");
        EXPECT_EQ(f.ChooseText(), "3S");
        // A minor with a void and values to spare: bid the slam.
        OverOneNT(f, "S:KJ3 H:- D:AK85 C:AKQT75");
        EXPECT_EQ(f.ChooseText(), "6C");
        // Over 2NT the same long-suit hand asks at thirteen.
        OverTwoNT(f, "S:AT9876 H:KT D:KT C:KT9");
        EXPECT_EQ(f.ChooseText(), "4C");
        OverTwoNT(f, "S:KT9 H:KT D:KT C:AT9876");
        EXPECT_EQ(f.ChooseText(), "4C");
    }
}

// The forcing jump to three of a major binds the opener: he never passes it below game.
TEST(NotrumpResponse, ForcingJumpIsNeverPassed) {
    BidderFixture f;
    f.Deal(North, "S:AQ87 H:QJ6 D:J8 C:AJ74", North);
    f.Calls({"1N", "P"});
    f.RuleScore("3H");
    EXPECT_EQ(f.c.NewBidInfo.NoPass, 1);
    f.Calls({"3H", "P"});
    EXPECT_EQ(f.c.OwnShown().NoPass, 1);
    EXPECT_NE(f.ChooseText(), "P");
}

TEST(NotrumpResponse, StaymanOverTwoNTNeedsWhatTheRaiseNeeds) {
    for (const char* card : ShippedCards) {
        SCOPED_TRACE(card);
        BidderFixture f(card);
        OverTwoNT(f, "S:JT72 H:J98 D:KT98 C:43");
        EXPECT_EQ(f.ChooseText(), "3C");
        OverTwoNT(f, "S:KT98 H:JT72 D:J98 C:43");
        EXPECT_EQ(f.ChooseText(), "3C");
        // Four points: pass, even with the majors.
        OverTwoNT(f, "S:JT72 H:J98 D:QT98 C:43");
        EXPECT_EQ(f.ChooseText(), "P");
    }
}

}  // namespace
}  // namespace corvane::test
