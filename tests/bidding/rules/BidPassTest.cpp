#include "bidding/BidderFixture.h"
#include "bidding/rules/RuleDoubles.h"

#include "bidding/rules/SituationRules.h"

namespace corvane::test {
namespace {

// Long strong cards in the suit they overcalled partner's opening with, and no fit: the trap pass,
// waiting for partner's reopening double. Without the honours the hand bids.
TEST(PassRule, TrapPassOverTheirOvercall) {
    for (const char* card : {"Std American.cc", "Two over One.cc"}) {
        SCOPED_TRACE(card);
        BidderFixture f(card);
        f.Deal(South, "S:KJT865 H:KQ65 D:A3 C:4");
        f.Calls({"1C", "1S"});
        EXPECT_EQ(f.ScoreOf("P"), 50);
        EXPECT_EQ(f.ChooseText(), "P");
        // Three cards in partner's suit: a fit to show, no trap.
        f.Deal(South, "S:KJT86 H:KQ6 D:A3 C:432");
        f.Calls({"1C", "1S"});
        EXPECT_LT(f.ScoreOf("P"), 50);
        // Small cards in their suit are no trap either.
        f.Deal(South, "S:986532 H:KQ65 D:A3 C:4");
        f.Calls({"1C", "1S"});
        EXPECT_LT(f.ScoreOf("P"), 50);
    }
}

// After my two-suited overcall of their 1NT, partner's own long suit bid to play is passed
// however short I am in it: the pass claims no more length there than my overcall did.
TEST(PassRule, PartnersOwnSuitOverMyTwoSuiterIsPassed) {
    for (const char* card : ShippedCards) {
        SCOPED_TRACE(card);
        BidderFixture f(card);
        f.Deal(North, "S:KQ64 H:T8542 D:K53 C:T", East, VulEW);
        f.Calls({"1N", "P", "P", "2C", "P", "3C", "P"});
        EXPECT_EQ(f.ChooseText(), "P");
        const int clubsBefore = f.c.OwnShown().MinLen[Clubs];
        f.ScoreOf("P");
        EXPECT_EQ(f.c.NewBidInfo.MinLen[Clubs], clubsBefore);
    }
}

// A forcing call left standing by the opponents is never passed while its force lasts.
TEST(PassRule, ForcingSequencesAreNeverPassed) {
    for (const char* card : {"Std American.cc", "Two over One.cc"}) {
        SCOPED_TRACE(card);
        BidderFixture f(card);
        InstallResponses(f);
        // Partner's strong 2C: the pass is ruled out, and the computer answers.
        f.Deal(South, "S:732 H:8642 D:T95 C:J84");
        f.Calls({"2C", "P"});
        ASSERT_EQ(f.c.PartnerLastMeaning, meaning::StrongTwoClubs);
        EXPECT_LE(f.ScoreOf("P"), score::RuledOut);
        f.c.Rules.ScoreSlamAnswer = [](BidderContext& c) {
            if (c.CandidateCall == BidCode(2, Diamonds)) {
                c.MeaningCode = meaning::TwoClubWaiting;
                c.Score = 50;
            }
        };
        EXPECT_EQ(f.ChooseText(), "2D");
        // A minimum opener facing a new suit by an unpassed responder bids again.
        f.Deal(North, "S:K2 H:AQ8643 D:K53 C:72");
        f.Calls({"1H", "P", "1S", "P"});
        ASSERT_EQ(f.c.PartnerLastMeaning, meaning::OneLevelNewSuit);
        EXPECT_LE(f.ScoreOf("P"), score::RuledOut);
        EXPECT_NE(f.ChooseText(), "P");
        // A two-level new suit and Jacoby 2NT force opener too.
        f.Deal(North, "S:AK863 H:Q2 D:K53 C:972");
        f.Calls({"1S", "P", "2D", "P"});
        EXPECT_LE(f.ScoreOf("P"), score::RuledOut);
        EXPECT_NE(f.ChooseText(), "P");
        f.Deal(North, "S:AK863 H:Q2 D:K53 C:972");
        f.Calls({"1S", "P", "2N", "P"});
        ASSERT_EQ(f.c.PartnerLastMeaning, meaning::Jacoby2NT);
        EXPECT_LE(f.ScoreOf("P"), score::RuledOut);
        EXPECT_NE(f.ChooseText(), "P");
        // Once an opponent bids, partner's call no longer stands and the pass is free.
        f.Deal(North, "S:AK863 H:Q2 D:K53 C:972");
        f.Calls({"1S", "P", "2N", "3H"});
        EXPECT_GT(f.ScoreOf("P"), score::RuledOut);
    }
}

TEST(PassRule, GameForcingAgreementHoldsUntilGame) {
    BidderFixture f("Two over One.cc");
    f.Deal(South, "S:Q2 H:K83 D:AQ652 C:J73");
    f.Calls({"1S", "P", "2D", "P", "2S", "P"});
    // The two-over-one bid set NoPass on both partners' records.
    f.c.Records.Shown[South].NoPass = 1;
    f.c.Records.Shown[North].NoPass = 1;
    PrepareBidder(f.c);
    EXPECT_LE(f.ScoreOf("P"), score::RuledOut);
    // At game the force is over.
    f.Deal(South, "S:Q2 H:K83 D:AQ652 C:J73");
    f.Calls({"1S", "P", "2D", "P", "4S", "P"});
    f.c.Records.Shown[South].NoPass = 1;
    PrepareBidder(f.c);
    EXPECT_GT(f.ScoreOf("P"), score::RuledOut);
}

// A forcing response by a responder who passed before does not force.
TEST(PassRule, PassedResponderDoesNotForce) {
    BidderFixture f;
    InstallResponses(f);
    f.Deal(South, "S:K2 H:AQ864 D:K53 C:972");
    f.Calls({"P", "P", "1H", "P", "2N", "P"});
    ASSERT_EQ(f.c.PartnerLastMeaning, meaning::Jacoby2NT);
    EXPECT_GT(f.RuleScore("P"), score::RuledOut);
}

// Partner's one of a suit is answered with 7 points or more, passed hand or not, whatever the
// length in partner's suit.
TEST(PassRule, PartnersOpeningIsAnsweredWithTheValuesToRespond) {
    BidderFixture f;
    f.Deal(South, "S:Q3 H:K87 D:K32 C:QJT98");  // 11 HCP and five clubs
    f.Calls({"1C", "P"});
    f.RuleScore("P");
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, 6);
    EXPECT_NE(f.ChooseText(), "P");
    f.Deal(North, "S:Q53 H:QT D:KT762 C:J52", North);  // a passed hand, 8 HCP, three trumps
    f.Calls({"P", "P", "1S", "P"});
    f.RuleScore("P");
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, 6);
    EXPECT_EQ(f.ChooseText(), "2S");
    // A weak hand still passes.
    f.Deal(North, "S:Q53 H:T2 D:J8762 C:952", North);
    f.Calls({"P", "P", "1S", "P"});
    EXPECT_EQ(f.ChooseText(), "P");
}

// A passed hand's one-level new suit is left to play only by an opener without game opposite
// its top.
TEST(PassRule, PassedPartnersNewSuitPassedOnlyWithoutGame) {
    BidderFixture f;
    f.Deal(West, "S:AQ9 H:AKQ94 D:K7 C:J64", North);  // 19 HCP in fourth seat
    f.Calls({"P", "P", "P", "1H", "P", "1S", "P"});
    f.RuleScore("P");
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, 25 - f.c.PartnerMax);
    EXPECT_NE(f.ChooseText(), "P");
    f.Deal(West, "S:Q92 H:AQ954 D:K7 C:J64", North);  // a minimum
    f.Calls({"P", "P", "P", "1H", "P", "1S", "P"});
    EXPECT_GT(f.ScoreOf("P"), score::RuledOut);
}

// An inverted raise of the opener's minor forces a round where the card plays it.
TEST(PassRule, InvertedMinorRaiseIsNotPassed) {
    BidderFixture inverted("Two over One.cc");
    inverted.Deal(North, "S:AQ87 H:K64 D:K84 C:JT9");
    inverted.Calls({"1C", "P", "2C", "P"});
    EXPECT_LE(inverted.RuleScore("P"), score::RuledOut);
    EXPECT_NE(inverted.ChooseText(), "P");
    BidderFixture standard;
    standard.Deal(North, "S:AQ87 H:K64 D:K84 C:JT9");
    standard.Calls({"1C", "P", "2C", "P"});
    EXPECT_GT(standard.RuleScore("P"), score::RuledOut);
}

// Facing a limited rebid the pass denies game opposite its top.
TEST(PassRule, LimitedRebidPassedOnlyWithoutGameOppositeItsTop) {
    BidderFixture f;
    f.Deal(East, "S:KJ832 H:- D:Q542 C:AJT6", West);  // 11 HCP after 1H-1S-2H
    f.Calls({"1H", "P", "1S", "P", "2H", "P"});
    ASSERT_LE(f.c.PartnerMax - f.c.PartnerMin, 4);
    f.RuleScore("P");
    EXPECT_LE(f.c.NewBidInfo.MaxPts, 25 - f.c.PartnerMax);
    EXPECT_NE(f.ChooseText(), "P");
    f.Deal(East, "S:KJ832 H:- D:Q542 C:9876", West);  // 7 HCP
    f.Calls({"1H", "P", "1S", "P", "2H", "P"});
    EXPECT_EQ(f.ChooseText(), "P");
    // Partner's raise of my suit, fit or not yet: 14 points go on to game.
    f.Deal(South, "S:KQ96 H:65 D:K643 C:AQ6");
    f.Calls({"1C", "P", "1S", "P", "2S", "P"});
    ASSERT_LE(f.c.PartnerMax - f.c.PartnerMin, 4);
    f.RuleScore("P");
    EXPECT_LE(f.c.NewBidInfo.MaxPts, 25 - f.c.PartnerMax);
    EXPECT_NE(f.ChooseText(), "P");
}

// Whatever partner's range, below game the pass denies game opposite its minimum.
TEST(PassRule, NoPassBelowGameWithGameOppositePartnersMinimum) {
    BidderFixture f("Two over One.cc");
    f.Deal(South, "S:Q9 H:AK5 D:KJ752 C:A64");  // 17 points after the fourth suit
    f.Calls({"1C", "P", "1D", "P", "1S", "P", "2H", "P", "3D", "P"});
    f.RuleScore("P");
    EXPECT_LE(f.c.NewBidInfo.MaxPts, 25 - f.c.PartnerMin);
    EXPECT_NE(f.ChooseText(), "P");
}

// After the opener's jump rebid partner's next bid at the three level is a try for game.
TEST(PassRule, OpenerWithExtrasGoesOnOverPartnersThreeLevelBid) {
    BidderFixture f;
    f.Deal(West, "S:75 H:AK D:AT8542 C:QJ9", South);
    f.Calls({"P", "1D", "P", "1S", "P", "3D", "P", "3S", "P"});
    ASSERT_GE(f.c.OwnShown().MinPts, 16);
    EXPECT_LE(f.RuleScore("P"), score::RuledOut);
    EXPECT_NE(f.ChooseText(), "P");
    // After a minimum rebid partner's invitational raise may be passed.
    f.Deal(West, "S:75 H:A2 D:AT8542 C:QJ9", South);
    f.Calls({"P", "1D", "P", "1S", "P", "2D", "P", "3D", "P"});
    EXPECT_GT(f.RuleScore("P"), score::RuledOut);
}

// Partner's natural 1NT is left to play only when game is out of reach opposite its top.
TEST(PassRule, PartnersOneNotrumpPassedOnlyWithoutGameOppositeItsTop) {
    BidderFixture f;
    // Opener with 18 facing responder's 1NT rebid of 6 to 10.
    f.Deal(South, "S:JT62 H:A76 D:AT4 C:AKQ", South);
    f.Calls({"1C", "P", "1H", "P", "1S", "P", "1N", "P"});
    f.RuleScore("P");
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, 24 - f.c.PartnerMax);
    EXPECT_NE(f.ChooseText(), "P");
    // A minimum opener passes.
    f.Deal(South, "S:JT62 H:A76 D:Q54 C:AJ4", South);
    f.Calls({"1C", "P", "1H", "P", "1S", "P", "1N", "P"});
    EXPECT_EQ(f.ChooseText(), "P");
    // A passed hand with 8 points opposite partner's 1NT opening of 15 to 17 invites.
    f.Deal(North, "S:Q53 H:QT4 D:KT76 C:J52", North);
    f.Calls({"P", "P", "1N", "P"});
    f.RuleScore("P");
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, 7);
    EXPECT_NE(f.ChooseText(), "P");
}

TEST(PassRule, PartnersDoublesAndForcingCalls) {
    BidderFixture f;
    // Partner's penalty double of a suit contract: my length there, four at most.
    f.Deal(South, "S:QJ95 H:K2 D:8643 C:J72");
    f.Calls({"P", "1S", "P", "P", "X", "P"});
    MarkLastMeaning(f, North, meaning::PenaltyDouble);
    EXPECT_EQ(f.RuleScore("P"), 4);
    f.Deal(South, "S:Q5 H:K92 D:8643 C:J972");
    f.Calls({"P", "1S", "P", "P", "X", "P"});
    MarkLastMeaning(f, North, meaning::PenaltyDouble);
    EXPECT_EQ(f.RuleScore("P"), 2);
    // Partner's takeout double: the penalty pass is the doubles family's to judge.
    f.Deal(South, "S:QJT95 H:K2 D:864 C:J72");
    f.Calls({"P", "1S", "P", "P", "X", "P"});
    MarkLastMeaning(f, North, meaning::TakeoutDouble);
    // The doubles family will not leave a one-level takeout double in on these spades.
    EXPECT_EQ(f.RuleScore("P"), score::RuledOut);
    f.c.Rules.ScorePenaltyPass = nullptr;
    EXPECT_EQ(f.RuleScore("P"), 0);
    f.c.Rules.ScorePenaltyPass = [](BidderContext& c) {
        c.Score = 120;
        return true;
    };
    EXPECT_EQ(f.RuleScore("P"), 120);
    // Forcing codes: ruled out when RHO passed.
    for (MeaningCode m : {meaning::AskingCueBid, meaning::CueBidRaise, meaning::FourthSuitForcing,
                          meaning::ResponderNewSuit}) {
        f.Deal(South, "S:Q5 H:K92 D:8643 C:J972");
        f.Calls({"1C", "P", "1H", "P", "1S", "P"});
        MarkLastMeaning(f, North, m);
        EXPECT_LE(f.RuleScore("P"), score::RuledOut) << int(m);
    }
}

TEST(PassRule, ByPartnersMeaning) {
    BidderFixture f;
    // Flannery 2D passed: six diamonds, short majors, at most 8.
    f.Deal(South, "S:5 H:92 D:KJ86432 C:J72");
    f.Calls({"2D", "P"});
    MarkLastMeaning(f, North, meaning::Flannery);
    EXPECT_EQ(f.RuleScore("P"), 12);
    EXPECT_EQ(f.c.MeaningCode, meaning::SignOff);
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Diamonds], 6);
    EXPECT_EQ(f.c.NewBidInfo.MaxLen[Hearts], 1);
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, 8);
    // Partner's two-suiter (hearts and clubs) left in hearts.
    f.Deal(West, "S:5 H:Q92 D:KJ86 C:J7432");
    f.Calls({"1S", "2H", "P"});
    f.c.Records.Shown[East].BidSuit = Hearts;
    f.c.Records.Shown[East].BidSecondSuit = Clubs;
    MarkLastMeaning(f, East, meaning::TwoSuiter);
    EXPECT_EQ(f.RuleScore("P"), 270);  // more clubs than hearts, but hearts enough
    f.Deal(West, "S:5 H:Q9752 D:KJ86 C:J73");
    f.Calls({"1S", "2H", "P"});
    f.c.Records.Shown[East].BidSuit = Hearts;
    f.c.Records.Shown[East].BidSecondSuit = Clubs;
    MarkLastMeaning(f, East, meaning::TwoSuiter);
    EXPECT_EQ(f.RuleScore("P"), 300);
}

TEST(PassRule, DefaultSteps) {
    BidderFixture f;
    // Our side has not acted: meaning 28.
    f.Deal(South, "S:Q5 H:K92 D:8643 C:J972");
    f.Calls({"P", "1S"});
    f.RuleScore("P");
    EXPECT_EQ(f.c.MeaningCode, meaning::PassBeforeWeActed);
    // Game values below 3NT: a pass is the last resort, and forbidden once game is forced.
    f.Deal(South, "S:5 H:AKJ92 D:AQ43 C:J97");
    f.Calls({"1C", "P", "1H", "P", "1S", "P"});
    MarkLastMeaning(f, North, meaning::Natural);
    EXPECT_EQ(f.RuleScore("P"), -10);
    f.c.Records.Shown[South].NoPass = 1;
    PrepareBidder(f.c);
    EXPECT_LE(f.RuleScore("P"), score::RuledOut);
}

}  // namespace
}  // namespace corvane::test

namespace corvane::test {
namespace {

TEST(PassRule, CompetitiveRows) {
    BidderFixture f;
    // Partner's strong 2C overcalled: the pass shows a weak hand.
    f.Deal(South, "S:732 H:8642 D:T95 C:J84");
    f.Calls({"2C", "2S"});
    EXPECT_EQ(f.RuleScore("P"), 10);
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, 7);
    // Partner's unusual notrump doubled: pass only with equal length in partner's suits.
    f.Deal(West, "S:7 H:K842 D:T952 C:J843");
    f.Calls({"1S", "2N", "X"});
    f.c.Records.Shown[East].BidSuit = Clubs;
    f.c.Records.Shown[East].BidSecondSuit = Diamonds;
    MarkLastMeaning(f, East, meaning::UnusualNotrump);
    EXPECT_EQ(f.RuleScore("P"), 3);
    f.Deal(West, "S:7 H:K842 D:T9532 C:J83");
    f.Calls({"1S", "2N", "X"});
    f.c.Records.Shown[East].BidSuit = Clubs;
    f.c.Records.Shown[East].BidSecondSuit = Diamonds;
    MarkLastMeaning(f, East, meaning::UnusualNotrump);
    EXPECT_LE(f.RuleScore("P"), score::RuledOut);
}

}  // namespace
}  // namespace corvane::test
