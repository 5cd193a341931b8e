/*
 * Tests the notrump continuation rule on both shipped cards: opener's answers to Stayman, puppet
 * Stayman, transfers, minor-suit asks, Baron and the Precision relay, then responder's next call
 * after those answers. Each test deals a hand with North as dealer, replays the calls up to the
 * seat's turn, and reads the score, meaning and shown ranges that RuleScore leaves in the
 * fixture's context, or the call ChooseText picks. Card settings go on card 1 through Set.
 */
#include "bidding/BidderFixture.h"

#include "bidding/SideDatabases.h"
#include "bidding/rules/SituationRules.h"

namespace corvane::test {
namespace {

// The later-round family hands the notrump sequences to their own rule; it is built elsewhere,
// so the tests route them directly.
class NotrumpContinuation : public ::testing::TestWithParam<const char*> {
  protected:
    // The later-round hook is replaced by a lambda that runs the notrump continuation rule on the
    // context it is given, so every candidate routed to the special continuation reaches the rule
    // under test.
    NotrumpContinuation() : f(GetParam()) {
        f.c.Rules.ScoreSpecialContinuation = [](BidderContext& c) {
            RunRule(c.Rules.ScoreNotrumpContinuation, c);
        };
    }
    // A setting takes effect on the next scoring without a new deal: the super-acceptance test
    // sets M:ACCP after dealing and 3H then scores 100 instead of being ruled out.
    void Set(const char* key, const char* value) { f.c.Cards->Card(1).Set(key, value); }
    // North opened 1NT (or 2NT); the calls are given up to the seat's turn.
    void Auction(TSeat seat, const std::string& hand, std::initializer_list<const char*> calls) {
        f.Deal(seat, hand, North);
        f.Calls(calls);
    }
    BidderFixture f;
};

TEST_P(NotrumpContinuation, OpenerAnswersStayman) {
    Auction(North, "S:AKT9 H:AT9 D:KT9 C:JT9", {"1N", "P", "2C", "P"});
    // Four spades and three hearts: 2S scores 9 and caps hearts at three, so responder knows the
    // heart fit is missing.
    EXPECT_EQ(f.RuleScore("2S"), 9);
    EXPECT_EQ(f.c.MeaningCode, meaning::StaymanAnswer);
    EXPECT_EQ(f.c.NewBidInfo.MaxLen[Hearts], 3);
    EXPECT_EQ(f.ChooseText(), "2S");
    // Both majors: hearts first, since 2S denies four hearts.
    Auction(North, "S:AKT9 H:AJ98 D:K9 C:JT9", {"1N", "P", "2C", "P"});
    EXPECT_EQ(f.ChooseText(), "2H");
    Auction(North, "S:AK9 H:AJ9 D:KT98 C:JT9", {"1N", "P", "2C", "P"});
    EXPECT_EQ(f.ChooseText(), "2D");
    EXPECT_LE(f.RuleScore("3H"), score::RuledOut);  // a jump answer
}

TEST_P(NotrumpContinuation, PuppetAnswersComeFromTheDefinitions) {
    Set("M:PUP1", "X");
    // The definition files are read from the source tree's data folder and built against the
    // fixture's cards; the context then points at this local database object, which lives only
    // until the test returns.
    const std::string folder = CORVANE_SOURCE_DIR "/data/";
    const DefinitionFiles files =
        DefinitionFiles::ReadOnly(folder, folder + std::string(SectionOrderFileName));
    DefinitionDatabases databases;
    BuildDefinitionDatabases(files, f.data.Cards, databases);
    f.c.Databases = &databases;
    // Five spades answer 2S; the next hand has four spades and no five-card major, and answers 2D.
    Auction(North, "S:AKT98 H:AT9 D:KT C:JT9", {"1N", "P", "2C", "P"});
    EXPECT_EQ(f.ChooseText(), "2S");
    Auction(North, "S:AKT9 H:AT9 D:KT9 C:JT9", {"1N", "P", "2C", "P"});
    EXPECT_EQ(f.ChooseText(), "2D");
}

TEST_P(NotrumpContinuation, TransferCompletionAndSuperAcceptance) {
    Auction(North, "S:A32 H:KQ32 D:A32 C:K32", {"1N", "P", "2D", "P"});
    EXPECT_EQ(f.RuleScore("2H"), 10);
    EXPECT_EQ(f.c.MeaningCode, meaning::TransferCompleted);
    EXPECT_LE(f.RuleScore("3H"), score::RuledOut);
    Set("M:ACCP", "X");
    // The same 16-point hand with four hearts now super-accepts at 100, while 2S and 2N stay ruled
    // out.
    EXPECT_EQ(f.RuleScore("3H"), 100);
    EXPECT_EQ(f.c.MeaningCode, meaning::TransferSuperAccept);
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Hearts], 4);
    EXPECT_LE(f.RuleScore("2S"), score::RuledOut);
    EXPECT_LE(f.RuleScore("2N"), score::RuledOut);
}

TEST_P(NotrumpContinuation, MinorAnswersAndTheClubTransfer) {
    Set("M:1N2S", "MSS");
    Auction(North, "S:A3 H:K32 D:AQ32 C:KJ32", {"1N", "P", "2S", "P"});
    // Under MSS the scores order the answers: 3C at 108, 3D at 107, 2N at 100; the 2N answer caps
    // clubs at three.
    EXPECT_EQ(f.RuleScore("3C"), 108);
    EXPECT_EQ(f.RuleScore("3D"), 107);
    EXPECT_EQ(f.RuleScore("2N"), 100);
    EXPECT_EQ(f.c.NewBidInfo.MaxLen[Clubs], 3);
    // With the 3C setting only 3C answers; 3D is ruled out.
    Set("M:1N2S", "3C");
    Auction(North, "S:A3 H:K32 D:AQ32 C:KJ32", {"1N", "P", "2S", "P"});
    EXPECT_EQ(f.RuleScore("3C"), 100);
    EXPECT_LE(f.RuleScore("3D"), score::RuledOut);
    // 2NT transfers to diamonds when the card has no 2NT setting of its own.
    Set("M:1N2N", "");
    Auction(North, "S:A3 H:K32 D:AQ32 C:KJ32", {"1N", "P", "2N", "P"});
    EXPECT_EQ(f.RuleScore("3D"), 100);
    EXPECT_LE(f.RuleScore("3C"), score::RuledOut);
    Set("M:1N2N", "3C");
    Auction(North, "S:A3 H:K32 D:AQ32 C:KJ32", {"1N", "P", "2N", "P"});
    EXPECT_EQ(f.RuleScore("3C"), 100);
    EXPECT_EQ(f.c.MeaningCode, meaning::ClubTransferCompleted);
}

TEST_P(NotrumpContinuation, BaronAnswersUpTheLine) {
    Set("2N3C", "BARON");
    Auction(North, "S:AQ32 H:KQ3 D:AQ3 C:KQ3", {"2N", "P", "3C", "P"});
    EXPECT_EQ(f.RuleScore("3S"), 120);
    EXPECT_EQ(f.c.MeaningCode, meaning::Baron);
    EXPECT_EQ(f.c.NewBidInfo.MaxLen[Diamonds], 3);
    EXPECT_EQ(f.c.NewBidInfo.MaxLen[Hearts], 3);
    EXPECT_EQ(f.ChooseText(), "3S");
}

TEST_P(NotrumpContinuation, PrecisionRelayAnswersByShape) {
    Auction(North, "S:A32 H:K32 D:Q32 C:AJ32", {"1N", "P", "2C", "P"});
    f.c.Players[North].Meanings.Insert(meaning::PrecisionOneClub);
    f.c.Players[North].Meanings.Insert(140);
    // Meanings added to a player are followed by PrepareBidder before scoring, as elsewhere in
    // these tests.
    PrepareBidder(f.c);
    EXPECT_EQ(f.RuleScore("2N"), 100);
    EXPECT_EQ(f.c.MeaningCode, meaning::PrecisionRelayAnswer);
    EXPECT_EQ(f.RuleScore("3C"), score::RuledOut);
    Auction(North, "S:A32 H:K2 D:Q432 C:AJ32", {"1N", "P", "2C", "P"});
    f.c.Players[North].Meanings.Insert(meaning::PrecisionOneClub);
    f.c.Players[North].Meanings.Insert(140);
    PrepareBidder(f.c);
    EXPECT_EQ(f.RuleScore("2N"), score::RuledOut);
    // The doubleton heart moves the answer from 2N to 3C.
    EXPECT_EQ(f.RuleScore("3C"), 100);
}

TEST_P(NotrumpContinuation, ResponderAfterTheStaymanAnswer) {
    // 2S over 2H is natural and shows exactly four spades.
    Auction(South, "S:AQ72 H:J98 D:KT98 C:43", {"1N", "P", "2C", "P", "2H", "P"});
    EXPECT_EQ(f.c.PartnerLastMeaning, meaning::StaymanAnswer);
    EXPECT_EQ(f.RuleScore("2S"), 9);
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Spades], 4);
    EXPECT_EQ(f.c.NewBidInfo.MaxLen[Hearts], 3);
    // The 2S bid's minimum equals the context's InviteNeed, so it carries invitational values.
    EXPECT_EQ(f.c.NewBidInfo.MinPts, f.c.InviteNeed);
    // The fit found: raise to game.
    Auction(South, "S:A872 H:KJ98 D:KT98 C:4", {"1N", "P", "2C", "P", "2H", "P"});
    EXPECT_EQ(f.RuleScore("4H"), 20);
    EXPECT_EQ(f.c.MeaningCode, meaning::Raise);
    EXPECT_EQ(f.ChooseText(), "4H");
    // No fit: 3NT shows the other major.
    Auction(South, "S:AQ72 H:K98 D:KT98 C:43", {"1N", "P", "2C", "P", "2H", "P"});
    EXPECT_EQ(f.ChooseText(), "3N");
    // 3N scores 0 and is still chosen, so no other candidate scores higher for this hand.
    EXPECT_EQ(f.RuleScore("3N"), 0);
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Spades], 4);
}

TEST_P(NotrumpContinuation, SmolenAndOpenersAnswer) {
    Set("M:SMOL1", "X");
    Auction(South, "S:AQ972 H:KJ98 D:K9 C:43", {"1N", "P", "2C", "P", "2D", "P"});
    EXPECT_EQ(f.RuleScore("3H"), 100);
    EXPECT_EQ(f.c.MeaningCode, meaning::Smolen);
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Spades], 5);
    EXPECT_EQ(f.ChooseText(), "3H");
    Auction(North, "S:K32 H:A32 D:AQ32 C:K32", {"1N", "P", "2C", "P", "2D", "P", "3H", "P"});
    EXPECT_EQ(f.c.PartnerLastMeaning, meaning::Smolen);
    // Three spades accept Smolen with 4S at 100; 3N instead caps spades at two.
    EXPECT_EQ(f.RuleScore("4S"), 100);
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Spades], 3);
    f.RuleScore("3N");
    EXPECT_EQ(f.c.NewBidInfo.MaxLen[Spades], 2);
}

TEST_P(NotrumpContinuation, ResponderAfterACompletedTransfer) {
    Auction(South, "S:T9 H:KQT987 D:K98 C:98", {"1N", "P", "2D", "P", "2H", "P"});
    EXPECT_EQ(f.RuleScore("3H"), 45);
    EXPECT_EQ(f.c.MeaningCode, meaning::Raise);
    // Responder's minimum hearts are 8 less partner's shown minimum, so the raise promises an
    // eight-card fit; 5H is ruled out.
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Hearts], 8 - f.c.PartnerInfo.MinLen[Hearts]);
    EXPECT_LE(f.RuleScore("5H"), score::RuledOut);
    // Notrump offers a choice with exactly five.
    EXPECT_LE(f.RuleScore("3N"), score::RuledOut);
    Auction(South, "S:K9 H:KQT98 D:K98 C:985", {"1N", "P", "2D", "P", "2H", "P"});
    f.RuleScore("3N");
    EXPECT_EQ(f.c.MeaningCode, meaning::TransferContinuation);
    EXPECT_EQ(f.c.NewBidInfo.MinLen[Hearts], 5);
    EXPECT_EQ(f.c.NewBidInfo.MaxLen[Hearts], 5);
    // Five-five in the majors after the spade transfer.
    Auction(South, "S:KQT98 H:AJ987 D:9 C:T9", {"1N", "P", "2H", "P", "2S", "P"});
    // Five-five in the majors: 3H scores 100 as a two-suiter.
    EXPECT_EQ(f.RuleScore("3H"), 100);
    EXPECT_EQ(f.c.MeaningCode, meaning::TwoSuiter);
}

// Every test in this suite runs once per card, the card name passed to the fixture through
// GetParam.
INSTANTIATE_TEST_SUITE_P(BothCards, NotrumpContinuation,
                         ::testing::Values("Std American.cc", "Two over One.cc"));

}  // namespace
}  // namespace corvane::test
