/*
 * Tests how the table picks the computer's cards and what happens when a source fails. The opening
 * lead comes from the table's own lead rules. Later cards come from the solver library's
 * single-dummy play or from the double-dummy search. The TableTest fixture supplies a scripted
 * bidder, a FakeSolverLibrary that counts and records each call and can be told to fail, and a
 * FakeTableView that records messages, beeps and whether the program ended. Tests drive the table
 * by typing calls and cards and by clicking its commands.
 */
#include "TableFixture.h"
#include "solver/PlayBlock.h"

namespace corvane::testing {
namespace {

// After 1H by South on board 12345, West leads the three of clubs and North (the person) plays
// the ten: East is the first computer seat after the opening lead.
class CardChoiceTest : public TableTest {
protected:
    void ToEastsTurn() {
        BidOneHeartBySouth();
        Type("TC");
    }
};

TEST_F(CardChoiceTest, OpeningLeadFromTheLeadRulesAndTheLibraryToldOfEveryCard) {
    // A nonzero Initialize result is shown as a message but does not stop the lead.
    solver.InitializeResult = 3;
    solver.SingleDummy = true;
    BidOneHeartBySouth();
    EXPECT_EQ(solver.Solves, 0) << "the lead never comes from the search";
    EXPECT_EQ(solver.GetSDCalls, 0);
    EXPECT_EQ(solver.Initialized, 1);
    ASSERT_FALSE(view.Messages.empty());
    EXPECT_EQ(view.Messages[0], "Initialize error 3");
    // The library is still told of the lead, the club three.
    EXPECT_EQ(solver.Played, std::vector<CardCode>{MakeCard(Clubs, 3)});
}

TEST_F(CardChoiceTest, WithNothingShownWestLeadsByItsOwnCards) {
    // With nothing recorded as shown, the lead is chosen from West's own cards.
    bidder.Shown.Reset(North);
    BidOneHeartBySouth();
    EXPECT_EQ(solver.Solves, 0);
    // From S AQ32 H 63 D 9532 C J53 the trump doubleton is worth most.
    EXPECT_EQ(S().PlayRecord[0].Card, MakeCard(Hearts, 6));
}

TEST_F(CardChoiceTest, TheLibraryIsGivenWhatTheAuctionShowed) {
    bidder.Shown.Shown[South].PointsAreHCP = 1;
    bidder.Shown.Shown[South].MinPts = 12;
    bidder.Shown.Shown[South].MinLen[Hearts] = 5;
    BidOneHeartBySouth();
    const PlayBlock& b = solver.LastBlock;
    // Entry 5 names the dummy, North, and entry 6 holds -1 because no one has defended.
    EXPECT_EQ(b[5], North) << "the dummy's cards";
    EXPECT_EQ(b[6], -1) << "no one defended";
    // Each seat's shown values take 24 entries starting at index 51, and South is seat 2. So 51 +
    // 48 = 99: South's minimum points sit at 100, and its minimum length in a suit at 107 plus the
    // suit.
    constexpr int south = 51 + 2 * 24;
    EXPECT_EQ(b[south + 1], 12);
    EXPECT_EQ(b[south + 8 + Hearts], 5);
    // East's block begins at 75, and East showed nothing, so its heart length stays 0.
    EXPECT_EQ(b[51 + 24 + 8 + Hearts], 0) << "East showed no hearts";
}

TEST_F(CardChoiceTest, TheTablesScoringAndThinkingTimeReachThePlay) {
    BidOneHeartBySouth();
    // The default scoring plays for the contract, with an allowance of ten times PlayLevel.
    EXPECT_EQ(solver.LastBlock[sds::block::PlayGoal], sds::PlayForContract) << "teams";
    EXPECT_EQ(solver.LastBlock[sds::block::TimeAllowance], options.PlayLevel * 10);

    options.Scoring = MatchpointScoring;
    options.PlayLevel = 40;
    BidOneHeartBySouth();
    // Matchpoints play for tricks, and PlayLevel 40 gives an allowance of 400.
    EXPECT_EQ(solver.LastBlock[sds::block::PlayGoal], sds::PlayForTricks);
    EXPECT_EQ(solver.LastBlock[sds::block::TimeAllowance], 400);
}

TEST_F(CardChoiceTest, LibraryPlayOrDoubleDummyByTheOption) {
    solver.SingleDummy = true;
    solver.NextCard = MakeCard(Clubs, King);
    ToEastsTurn();
    EXPECT_EQ(solver.GetSDCalls, 1);
    // In single-dummy mode, East's card is the library's NextCard.
    EXPECT_EQ(S().PlayRecord[2].Card, MakeCard(Clubs, King));

    // With double-dummy play for the open room, the library is not asked, and East's card comes
    // from the search, here the club two.
    options.DDPlayOpenRoom = true;
    // A fresh fake starts the call counts from zero, and the table is built and dealt again.
    solver = FakeSolverLibrary();
    solver.SingleDummy = true;
    solver.NextCard = MakeCard(Clubs, King);
    Build();
    table->StartNewHand();
    Type("1H");
    table->StartButtonClick();
    Type("TC");
    EXPECT_EQ(solver.GetSDCalls, 0);
    EXPECT_EQ(S().PlayRecord[2].Card, MakeCard(Clubs, 2));
}

TEST_F(CardChoiceTest, LibraryFailuresSwitchTheRestOfTheHandToTheSearch) {
    solver.SingleDummy = true;
    solver.GetSDResultCode = 5;
    ToEastsTurn();
    // The failure is shown once and sets EngineError, and East still plays, taking the search's
    // club two.
    EXPECT_EQ(view.Messages, std::vector<std::string>{"GetSD error 5"});
    EXPECT_TRUE(S().EngineError);
    EXPECT_EQ(S().PlayRecord[2].Card, MakeCard(Clubs, 2));
    Type("7C");
    Key(KeyCode::Enter);
    PlayOutWithEnter();
    // After the failure, the rest of the hand never goes back to GetSD.
    EXPECT_EQ(solver.GetSDCalls, 1);  // never asked again this hand

    solver = FakeSolverLibrary();
    solver.SingleDummy = true;
    solver.PlayCardResult = 9;
    view = FakeTableView();
    // A new hand clears EngineError.
    table->StartNewHand();
    EXPECT_FALSE(S().EngineError);
    Type("1H");
    table->StartButtonClick();
    // This time, telling the library of the opening lead fails, so the search takes over before
    // East's first card and GetSD is never called.
    EXPECT_EQ(view.Messages, std::vector<std::string>{"PlayCard error 9"});
    EXPECT_TRUE(S().EngineError);
    Type("TC");
    EXPECT_EQ(solver.GetSDCalls, 0);
}

TEST_F(CardChoiceTest, AFailedLibraryIsNeitherAskedNorToldAgainThisHand) {
    solver.SingleDummy = true;
    solver.PlayCardResult = 9;
    BidOneHeartBySouth();
    Type("TC");
    Key(KeyCode::Enter);
    PlayOutWithEnter();
    EXPECT_EQ(S().Phase, PhaseHandOver);
    // Play went on to the end of the hand with only one message.
    EXPECT_EQ(view.Messages, std::vector<std::string>{"PlayCard error 9"}) << "one message a hand";
    // Only the opening lead was passed to the library; after the failure, no later card was.
    EXPECT_EQ(solver.Played.size(), 1u);
    EXPECT_EQ(solver.GetSDCalls, 0);
}

TEST_F(CardChoiceTest, TakeBackAfterAFailureLeavesTheLibraryAlone) {
    solver.SingleDummy = true;
    solver.GetSDResultCode = 2;
    ToEastsTurn();
    ASSERT_TRUE(S().EngineError);
    const int played = S().CardsPlayed;
    table->TPPBackupClick();
    // Backing up removes two cards, and the failed library is not asked to take them back.
    EXPECT_EQ(S().CardsPlayed, played - 2);  // East's card, and North's before it
    EXPECT_EQ(solver.TakeBacks, 0);
}

TEST_F(CardChoiceTest, EmptyAnswersStillGiveALegalCard) {
    solver.SingleDummy = true;
    solver.NextCard = NoCard;
    ToEastsTurn();
    // A NoCard answer is reported as BestCard = 0, and a legal club is played anyway.
    EXPECT_EQ(view.Messages, std::vector<std::string>{"BestCard = 0"});
    EXPECT_EQ(S().CardsPlayed, 3);
    EXPECT_EQ(SuitOf(S().PlayRecord[2].Card), Clubs);

    // A failed search names its error and plays a card that follows suit.
    for (const auto& [code, text] : std::vector<std::pair<int, std::string>>{
             {-4, "Duplicated cards"},
             {-11, "The solver needs at least 512 MB RAM to solve this difficult hand"},
             {-30, "Unknown error in DLL"}}) {
        // The fake and the view are replaced so each code starts with zero counts and no messages.
        solver = FakeSolverLibrary();
        solver.SolveBoardResult = code;
        view = FakeTableView();
        table->StartNewHand();
        Type("1H");
        table->StartButtonClick();
        Type("TC");  // East's card comes from the search
        ASSERT_FALSE(view.Messages.empty());
        EXPECT_EQ(view.Messages[0], text);
        EXPECT_EQ(S().CardsPlayed, 3);
        EXPECT_EQ(SuitOf(S().PlayRecord[2].Card), Clubs);
        EXPECT_FALSE(view.ProgramEnded);
    }
}

TEST_F(CardChoiceTest, ACardTheSeatDoesNotHoldStopsTheProgram) {
    solver.ForcedCard = MakeCard(Hearts, Ace);  // South's card, chosen for East
    dealing.ReproductionText = "12345";
    ToEastsTurn();
    // The check reports code 2, with the reproduction text as the hand number, and ends the
    // program without playing the card.
    EXPECT_EQ(view.Messages, std::vector<std::string>{"Logic Error!2 Hand Number 12345"});
    EXPECT_TRUE(view.ProgramEnded);
    EXPECT_EQ(S().CardsPlayed, 2);
    EXPECT_TRUE(H(South).HoldsCard(MakeCard(Hearts, Ace)));
}

TEST_F(CardChoiceTest, OrdinaryPlayNeverReachesTheLogicCheck) {
    // Twenty dealt boards, every seat the computer's, each bid to 3NT by its dealer; and the
    // person's attempts at cards not held or not following suit are refused before the check.
    options.HandsPlayed = 0;
    // HandsPlayed 0 leaves every seat to the computer.
    options.HandsSeen = SeatBit(North);
    bidder.Original = {BidCode(3, NoTrump)};
    dealing.Generator.SetSeed(77);
    Build({});
    for (int board = 1; board <= 20; ++board) {
        // Each board is played through to the end as soon as it is reached.
        table->GoToBoard(board);
        ASSERT_EQ(S().Phase, PhaseHandOver) << board;
        const auto results = files.NewHands().Results(board);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].Play.size(), 52u);
        // The scripted 3NT is bid by the dealer, who therefore declares.
        EXPECT_EQ(results[0].Declarer, table->Board().Dealer);
    }
    EXPECT_TRUE(view.Messages.empty());
    EXPECT_FALSE(view.ProgramEnded);

    options = TableOptions();
    bidder.Original = {};
    BidOneHeartBySouth();
    // Five typed cards and two clicked ones are each either not held or not a club, giving seven
    // exclamation beeps; only West's lead stays played.
    for (const char* card : {"AS", "2D", "KH", "7D", "QH"}) Type(card);
    for (CardCode c : {MakeCard(Spades, Ace), MakeCard(Hearts, King)}) table->PlayCardClick(c);
    EXPECT_EQ(S().CardsPlayed, 1);
    EXPECT_FALSE(view.ProgramEnded);
    EXPECT_EQ(view.BeepCount(BeepKind::Exclamation), 7);
}

TEST_F(CardChoiceTest, DoubleDummyTableIsStoredSeatMajor) {
    Start();
    table->DoubleDummyResults1Click();
    EXPECT_TRUE(view.DDShown);
    // The library answers strain-major: entry strain * 4 + seat holds (strain * 4 + seat) % 14.
    for (int seat = 0; seat < 4; ++seat) {
        for (int strain = 0; strain < 5; ++strain) {
            // The stored index is seat * 5 + strain: seat 1, strain 2 is index 7 and holds (2 * 4
            // + 1) % 14 = 9.
            EXPECT_EQ(table->DDResultTable()[static_cast<size_t>(seat * 5 + strain)],
                      (strain * 4 + seat) % 14);
        }
    }
    // The library was asked about the board's own holdings.
    EXPECT_EQ(solver.LastDDDeal, DealFromSeed(12345).Holdings);
    const auto before = table->DDResultTable();
    // A failing table call shows its code and leaves the stored table unchanged.
    solver.DDTableResultCode = -2;
    table->DDTable1Click();
    EXPECT_EQ(view.Messages.back(), "error in DD Table - -2");
    EXPECT_EQ(table->DDResultTable(), before);
    table->CloseDDResultsClick();
    // Closing the results returns the table to the bidding.
    EXPECT_EQ(S().Phase, PhaseBidding);
}

}  // namespace
}  // namespace corvane::testing
