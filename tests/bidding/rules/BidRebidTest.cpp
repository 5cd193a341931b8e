#include "bidding/BidderFixture.h"
#include "bidding/rules/RuleDoubles.h"

#include "bidding/rules/AdvanceRules.h"
#include "bidding/rules/SituationRules.h"

#include <string>
#include <vector>

namespace corvane::test {
namespace {

// A fit-bid stand-in that records it was asked and gives the candidate a meaning.
struct FitBidSpy {
    int calls = 0;
    void Install(BidderFixture& f) {
        f.c.Rules.ScoreFitBid = [this](BidderContext& c) {
            ++calls;
            c.MeaningCode = meaning::Raise;
            c.Score = 7;
        };
    }
};

TEST(LaterRounds, BergenSplinterIsAnsweredByTheStepRelay) {
    BidderFixture f;
    FitBidSpy spy;
    spy.Install(f);
    f.Deal(North, "S:AK4 H:KQ863 D:K53 C:72");
    f.Calls({"1H", "P", "3D", "P"});
    MarkLastMeaning(f, South, meaning::BergenSplinter);
    EXPECT_EQ(f.RuleScore("3H"), 200);
    EXPECT_EQ(f.c.MeaningCode, meaning::BergenStepRelay);
    EXPECT_EQ(spy.calls, 0);
    EXPECT_EQ(f.RuleScore("4H"), 7);
    EXPECT_EQ(spy.calls, 1);
}

TEST(LaterRounds, TexasCompletionOneStepUp) {
    BidderFixture f;
    f.Deal(North, "S:A4 H:KQ8 D:KJ53 C:AQ72");
    f.Calls({"1N", "P", "4D", "P"});
    MarkLastMeaning(f, South, meaning::TexasTransfer);
    EXPECT_GE(f.RuleScore("4H"), 50);
    EXPECT_EQ(f.c.MeaningCode, meaning::Raise);
    EXPECT_LE(f.RuleScore("4S"), score::RuledOut);  // no other call completes the transfer
    // After RHO's double the completion still stands.
    f.Deal(North, "S:A4 H:KQ8 D:KJ53 C:AQ72");
    f.Calls({"1N", "P", "4D", "X"});
    MarkLastMeaning(f, South, meaning::TexasTransfer);
    EXPECT_GE(f.RuleScore("4H"), 50);
}

TEST(LaterRounds, OnlySixNotrumpAfterQuantitativeFourNotrump) {
    BidderFixture f;
    f.Deal(North, "S:AQ4 H:KQ8 D:KJ53 C:AQ7");
    f.Calls({"1N", "P", "4N", "P"});
    MarkLastMeaning(f, South, meaning::Natural);
    f.c.OwnShown().FitSuit = NoSuit;
    EXPECT_EQ(f.RuleScore("6N"), 20);
    EXPECT_EQ(f.c.MeaningCode, meaning::SignOff);
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 32 - f.c.PartnerMin);
    for (const char* call : {"5C", "5N", "6C", "7N"})
        EXPECT_LE(f.RuleScore(call), score::RuledOut) << call;
}

TEST(LaterRounds, UnroutedMeaningIsReportedNotBid) {
    BidderFixture f;
    std::vector<std::string> messages;
    f.c.ShowMessage = [&messages](const std::string& text) { messages.push_back(text); };
    f.Deal(North, "S:AQ4 H:KQ8 D:KJ53 C:AQ7");
    f.Calls({"1N", "P", "2C", "P"});
    f.c.PartnerLastMeaning = meaning::PassBeforeWeActed;
    f.c.CandidateCall = BidCode(2, Diamonds);
    ScoreOpenerRebid(f.c);
    EXPECT_EQ(f.c.Score, score::RuledOut);
    ScoreLaterCall(f.c);
    ScoreSpecialContinuation(f.c);
    EXPECT_EQ(messages, (std::vector<std::string>{"Logic Error ReBid", "Logic Error Bid_Again",
                                                  "Logic Error Bid_Special"}));
}

TEST(LaterRounds, SpecialContinuationRoutes) {
    BidderFixture f;
    int notrump = 0;
    f.c.Rules.ScoreNotrumpContinuation = [&notrump](BidderContext& c) {
        ++notrump;
        c.MeaningCode = meaning::TransferCompleted;
        c.Score = 90;
    };
    f.Deal(North, "S:A4 H:KQ8 D:KJ53 C:AQ72");
    f.Calls({"1N", "P", "2D", "P"});
    MarkLastMeaning(f, South, meaning::JacobyTransfer);
    EXPECT_EQ(f.RuleScore("2H"), 90);
    EXPECT_EQ(notrump, 1);
    // 2NT as a transfer to clubs: 3C only.
    MarkLastMeaning(f, South, meaning::ClubTransfer2NT);
    EXPECT_EQ(f.RuleScore("3C"), 100);
    EXPECT_EQ(f.c.MeaningCode, meaning::ClubTransferCompleted);
    EXPECT_LE(f.RuleScore("3D"), score::RuledOut);
    // Partner's weak two is answered naturally for now: a new suit gets a meaning.
    f.Deal(South, "S:AK4 H:A2 D:KQJ853 C:72");
    f.Calls({"2H", "P"});
    MarkLastMeaning(f, North, meaning::WeakTwo);
    f.RuleScore("3D");
    EXPECT_NE(f.c.MeaningCode, meaning::NoMeaning);
}

TEST(LaterRounds, InvitationalJumpOverNotrump) {
    BidderFixture f;
    f.Deal(North, "S:K4 H:Q82 D:KJ53 C:AQ72");
    f.Calls({"1N", "P", "3H", "P"});
    f.c.Records.Shown[South].BidSuit = Hearts;
    f.c.Records.Shown[South].MinLen[Hearts] = 6;
    MarkLastMeaning(f, South, meaning::InvitationalJumpOverNT);
    EXPECT_EQ(f.RuleScore("4H"), 5);
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Hearts], 3);
    EXPECT_EQ(f.RuleScore("3N"), 10);  // the queen of hearts
    EXPECT_EQ(f.c.NewBidInfo.MaxLen[Hearts], 2);
    f.Deal(North, "S:K4 H:982 D:KJ53 C:AQJ2");
    f.Calls({"1N", "P", "3H", "P"});
    f.c.Records.Shown[South].BidSuit = Hearts;
    MarkLastMeaning(f, South, meaning::InvitationalJumpOverNT);
    EXPECT_EQ(f.RuleScore("3N"), -1);
}

TEST(NaturalSuit, JumpRebidOfOwnSuitByStrength) {
    BidderFixture f;
    InstallResponses(f);
    // Opener's 1S is the natural continuation's, so only that rule speaks here.
    f.c.Rules.ScoreOpenerRebidCall = nullptr;
    f.Deal(South, "S:4 H:AKQJ86 D:K53 C:732");
    f.Calls({"1C", "P", "1H", "P", "1S", "P"});
    MarkLastMeaning(f, North, meaning::Natural);
    f.RuleScore("3H");
    EXPECT_EQ(f.c.NewBidInfo.PointsAreHCP, 1);
    f.Deal(South, "S:4 H:AKQJ86 D:K53 C:732");
    f.Calls({"1C", "P", "1H", "P", "1S", "P"});
    f.c.Records.Shown[South].MinPts = 17;
    MarkLastMeaning(f, North, meaning::Natural);
    EXPECT_LE(f.RuleScore("3H"), score::RuledOut);
}

// North opened 1D and rebid 1S over South's 1H: clubs is the fourth suit.
void FourthSuitAuction(BidderFixture& f, const char* hand) {
    f.Deal(South, hand);
    f.Calls({"1D", "P", "1H", "P", "1S", "P"});
    TBidInfo& north = f.c.Records.Shown[North];
    north.BidSuit = Diamonds;
    north.BidSecondSuit = Spades;
    north.MinLen[Diamonds] = 4;
    north.MinLen[Spades] = 4;
    north.MinPts = 12;
    f.c.Records.Shown[South].BidSuit = Hearts;
    f.c.Records.Shown[South].MinLen[Hearts] = 4;
    MarkLastMeaning(f, North, 101);
}

TEST(NewSuit, FourthSuitForcingAndItsLimits) {
    for (const char* card : {"Std American.cc", "Two over One.cc"}) {
        SCOPED_TRACE(card);
        BidderFixture f(card);
        FourthSuitAuction(f, "S:K4 H:AQ862 D:Q53 C:J72");
        EXPECT_EQ(f.RuleScore("2C"), 100);
        EXPECT_EQ(f.c.MeaningCode, meaning::FourthSuitForcing);
        EXPECT_EQ(f.c.ExplanationNumber, 135);
        EXPECT_GE(f.c.NewBidInfo.MinPts, 10);
        EXPECT_EQ(f.c.NewBidInfo.MinLen[Hearts], 5);
        EXPECT_LE(f.c.NewBidInfo.MaxLen[Spades], 3);
        // A jump, or the three level, is no fourth suit.
        f.c.CandidateCall = BidCode(3, Clubs);
        f.c.CandidateLevel = 3;
        f.c.JumpCount = 1;
        EXPECT_FALSE(IsFourthSuitForcing(f.c));
        f.c.CandidateLevel = 2;
        f.c.JumpCount = 0;
        EXPECT_TRUE(IsFourthSuitForcing(f.c));
        // Partner with one suit: no fourth suit.
        f.c.PartnerInfo.BidSecondSuit = UnsetSuit;
        EXPECT_FALSE(IsFourthSuitForcing(f.c));
    }
}

TEST(NewSuit, FourthSuitDeniesFourCardsInPartnersSecondMajor) {
    // Partner reversed into hearts: four of them are raised, not hidden behind the fourth suit.
    BidderFixture f;
    f.Deal(North, "S:K3 H:K763 D:K5 C:Q7653");
    f.Calls({"P", "P", "1D", "P", "2C", "P", "2H", "P"});
    f.RuleScore("2S");
    EXPECT_EQ(f.c.MeaningCode, meaning::FourthSuitForcing);
    EXPECT_LE(f.c.NewBidInfo.MaxLen[Hearts], 3);
    EXPECT_LT(f.ScoreOf("2S"), 0);
    EXPECT_EQ(StrainOf(f.Choose()), Hearts);
}

TEST(NewSuit, NewMinorForcingNeedsAFourCardMajor) {
    BidderFixture f;
    f.Deal(South, "S:AQ86 H:K62 D:Q53 C:J72");
    f.Calls({"1D", "P", "1S", "P", "1N", "P"});
    f.c.Records.Shown[South].BidSuit = Spades;
    f.c.Records.Shown[South].MinLen[Spades] = 4;
    f.c.Records.Shown[North].BidSuit = Diamonds;
    PrepareBidder(f.c);
    f.c.CandidateCall = BidCode(2, Clubs);
    f.c.CandidateLevel = 2;
    f.c.JumpCount = 0;
    EXPECT_TRUE(IsNewMinorForcing(f.c, Clubs));
    EXPECT_FALSE(IsNewMinorForcing(f.c, Diamonds));  // partner's own minor
    f.c.Records.Shown[South].MinLen[Spades] = 5;
    EXPECT_FALSE(IsNewMinorForcing(f.c, Clubs));
    f.c.Records.Shown[South].MinLen[Spades] = 4;
    f.c.Players[South].Meanings.Insert(11);  // already used once
    EXPECT_FALSE(IsNewMinorForcing(f.c, Clubs));
}

// North opened 1S and South raised; a new suit by North asks for help there.
void HelpSuitAuction(BidderFixture& f, const char* hand) {
    InstallResponses(f);
    f.Deal(North, hand);
    f.Calls({"1S", "P", "2S", "P"});
    TBidInfo& south = f.c.Records.Shown[South];
    south.MinPts = 6;
    south.MaxPts = 9;
    f.c.Records.Shown[North].FitSuit = Spades;
    MarkLastMeaning(f, South, meaning::ResponderNewSuit);
}

TEST(NewSuit, HelpSuitGameTry) {
    BidderFixture f;
    HelpSuitAuction(f, "S:AKJ863 H:A4 D:K52 C:72");
    EXPECT_EQ(f.RuleScore("3C"), 60);
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Clubs], 3);
    // No help needed in a suit with one loser, and a jump is no try.
    HelpSuitAuction(f, "S:AKJ863 H:A4 D:K52 C:A2");
    EXPECT_EQ(f.RuleScore("3C"), -1);
    HelpSuitAuction(f, "S:AKJ863 H:A4 D:K52 C:72");
    EXPECT_NE(f.RuleScore("4C"), 60);
}

}  // namespace
}  // namespace corvane::test

namespace corvane::test {
namespace {

TEST(LaterRounds, AfterPartnersPass) {
    BidderFixture f;
    // Having opened 1NT and been passed, nothing more is bid.
    f.Deal(North, "S:AQ4 H:KQ8 D:KJ53 C:Q72");
    f.Calls({"1N", "P", "P", "2C"});
    f.c.Players[South].LastMeaning = meaning::PassDefault;
    PrepareBidder(f.c);
    EXPECT_LE(f.RuleScore("2D"), score::RuledOut);
}

// The step relay answers a Bergen splinter, which only a card playing Bergen raises makes (on
// the shipped cards 1H-3S is a jump shift with spades): the splinter bidder then names the short
// suit, at most one card below the fit suit, and never a suit above it.
TEST(LaterRounds, ShortSuitNamedAfterTheStepRelay) {
    for (const char* card : {"Std American.cc", "Two over One.cc"}) {
        SCOPED_TRACE(card);
        BidderFixture f(card);
        f.c.Cards->Card(1).Set("BERGEN", "X");
        f.Deal(South, "S:KQ4 H:KJ63 D:5 C:AQ732");
        f.Calls({"1H", "P", "3S", "P"});
        ASSERT_EQ(f.c.Players[South].LastMeaning, meaning::BergenSplinter);
        f.Calls({"3N", "P"});
        ASSERT_EQ(f.c.PartnerLastMeaning, meaning::BergenStepRelay);
        EXPECT_EQ(f.c.OwnShown().FitSuit, Hearts);
        EXPECT_EQ(f.RuleScore("4D"), 50);
        EXPECT_EQ(f.c.MeaningCode, meaning::Splinter);
        EXPECT_EQ(f.c.NewBidInfo.MaxLen[Diamonds], 1);
        EXPECT_LE(f.RuleScore("4S"), score::RuledOut);
        EXPECT_EQ(f.ChooseText(), "4D");
    }
}

TEST(NewSuit, OpponentsSuitIsACueBidNotANewSuit) {
    for (const char* card : {"Std American.cc", "Two over One.cc"}) {
        SCOPED_TRACE(card);
        BidderFixture f(card);
        f.Deal(South, "S:AQ854 H:K3 D:K32 C:432");
        f.Calls({"1H", "P", "1S", "2C", "2D", "P"});
        ASSERT_EQ(f.c.PartnerLastMeaning, 102);
        f.RuleScore("3C");
        EXPECT_EQ(f.c.MeaningCode, meaning::AskingCueBid);
        // Without a club honour and game values it is no cue bid either.
        EXPECT_LE(f.RuleScore("4C"), score::RuledOut);
    }
}

TEST(NewSuit, JumpInTheFourthSuitAfterPartnersSecondSuitIsASplinter) {
    for (const char* card : {"Std American.cc", "Two over One.cc"}) {
        SCOPED_TRACE(card);
        BidderFixture f(card);
        f.Deal(South, "S:AQ854 H:5 D:K32 C:KJ43");
        f.Calls({"1D", "P", "1S", "P", "2C", "P"});
        ASSERT_EQ(f.c.PartnerInfo.BidSecondSuit, Clubs);
        EXPECT_EQ(f.RuleScore("3H"), 100);
        EXPECT_EQ(f.c.MeaningCode, meaning::Splinter);
        EXPECT_EQ(f.c.NewBidInfo.MaxLen[Hearts], 1);
        EXPECT_EQ(f.c.NewBidInfo.FitSuit, Clubs);
        EXPECT_GT(f.ScoreOf("3H"), 0);
        // With two small hearts the hand does not hold what the splinter shows.
        f.Deal(South, "S:AQ854 H:52 D:K3 C:KJ43");
        f.Calls({"1D", "P", "1S", "P", "2C", "P"});
        EXPECT_LT(f.ScoreOf("3H"), 0);
        EXPECT_NE(f.ChooseText(), "3H");
    }
}

TEST(NewSuit, CrashBidderNamesTheCheaperOfHisSuits) {
    BidderFixture f;
    const auto afterRelay = [&f](const char* hand) {
        f.Deal(North, hand, West);
        f.c.Cards->Card(2).Set("GENS", "PREC");
        f.c.Cards->Card(1).Set("CRASH", "X");
        f.Calls({"1C", "X", "P"});
        ASSERT_EQ(f.c.Players[North].LastMeaning, meaning::Crash);
        f.Calls({"1D", "P"});
        MarkLastMeaning(f, South, meaning::AdvanceRelay);
    };
    // Clubs and spades: partner's diamonds are not mine, 1S is cheaper than 2C.
    afterRelay("S:KQ984 H:2 D:32 C:AJ854");
    EXPECT_EQ(f.RuleScore("1S"), 100);
    EXPECT_EQ(f.RuleScore("2C"), 60);
    EXPECT_LE(f.RuleScore("1H"), score::RuledOut);
    EXPECT_LE(f.RuleScore("2S"), score::RuledOut);
    // Hearts and diamonds: partner's diamonds are mine, and the pass is better than a bid.
    afterRelay("S:2 H:KQ984 D:AJ854 C:32");
    EXPECT_LT(f.RuleScore("1H"), 0);
}

TEST(NewSuit, TwoSuitedCueBidderChoosesCheapMajorsFirst) {
    BidderFixture f;
    f.Deal(South, "S:AQ864 H:KJ863 D:5 C:72");
    f.Calls({"P", "1C", "2C", "X", "P", "P"});
    MarkLastMeaning(f, South, meaning::Michaels);
    MarkLastMeaning(f, North, 102);
    EXPECT_EQ(f.RuleScore("2H"), 180 - (BidCode(2, Hearts) - Pass));
}

TEST(NewSuit, PreferenceToPartnersFirstSuit) {
    for (const char* card : {"Std American.cc", "Two over One.cc"}) {
        SCOPED_TRACE(card);
        BidderFixture f(card);
        FourthSuitAuction(f, "S:K4 H:AQ862 D:Q53 C:J72");
        // Three diamonds where four are shown: the preference is made one short.
        EXPECT_EQ(f.RuleScore("2D"), 1);
        EXPECT_EQ(f.c.MeaningCode, meaning::Raise);
        EXPECT_EQ(f.c.NewBidInfo.OneShortSuit, Diamonds);
        EXPECT_LE(f.c.NewBidInfo.MaxPts, 10);
        // Rebidding my own five-card suit.
        EXPECT_EQ(f.RuleScore("2H"), 40);
        EXPECT_EQ(f.c.MeaningCode, meaning::RebidOwnSuit);
        EXPECT_LE(f.RuleScore("4H"), score::RuledOut);  // a double jump
    }
}

// After 1H-1S-2C the responder's two-level calls are limited: his own suit again shows six
// cards, and a preference to hearts needs only a doubleton since opener holds five there.
TEST(NewSuit, ResponderAfterOpenersSecondSuit) {
    {
        BidderFixture f;
        f.Deal(South, "S:JT943 H:K9 D:9732 C:K9");
        f.Calls({"1H", "P", "1S", "P", "2C", "P"});
        f.RuleScore("2S");
        EXPECT_EQ(f.c.NewBidInfo.MinLen[Spades], 6);
        EXPECT_LE(f.c.NewBidInfo.MaxPts, 10);
        EXPECT_EQ(f.RuleScore("2H"), 5);
        EXPECT_EQ(f.c.NewBidInfo.MinLen[Hearts], 2);
        EXPECT_EQ(f.ChooseText(), "2H");
    }
    {
        // Four spades are no rebid, and with four clubs to a doubleton heart the pass is best.
        BidderFixture f;
        f.Deal(South, "S:A543 H:82 D:K53 C:JT64");
        f.Calls({"1H", "P", "1S", "P", "2C", "P"});
        EXPECT_EQ(f.ChooseText(), "P");
    }
    {
        // After opener's reverse the rebid of a five-card suit stays open.
        BidderFixture f;
        f.Deal(South, "S:AQ985 H:T8 D:85 C:8763");
        f.Calls({"1D", "P", "1S", "P", "2H", "P"});
        f.RuleScore("2S");
        EXPECT_LT(f.c.NewBidInfo.MinLen[Spades], 6);
    }
}

}  // namespace
}  // namespace corvane::test
