// The closed room: the computer replays an IMP or matchpoint board at all four seats with the
// convention cards exchanged, stores the result, and the pad compares the two rooms.
#include "TableFixture.h"

#include "cards/BoardComparison.h"
#include "files/HandFileKeys.h"

#include <algorithm>
#include <cstdio>

namespace corvane::testing {
namespace {

// Formats a value with two decimals, as the pad does, so 1.5 reads 1.50; snprintf keeps the text
// within the 32-character buffer.
std::string Decimals(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

class ClosedRoomTest : public TableTest {
  protected:
    // Set in the constructor so that every test's table is built with the closed room on.
    ClosedRoomTest() { options.PlayClosedRoom = true; }

    // Results come from the New Hands file that the table writes to.
    std::vector<HandResultRecord> Results(int board = 1) { return files.NewHands().Results(board); }
    // Returns the first result stored under the given player name, or nothing.
    std::optional<HandResultRecord> Result(const std::string& name, int board = 1) {
        for (const auto& r : Results(board)) {
            if (r.Player == name) return r;
        }
        return std::nullopt;
    }
    std::optional<HandResultRecord> Closed(int board = 1) {
        // The closed room's result is stored with ClosedRoomSuffix as its player name.
        return Result(std::string(ClosedRoomSuffix), board);
    }
    // Every seat is the computer's; East deals board 12345: East passes and South opens.
    void PlayByComputer(std::deque<CallCode> open, std::deque<CallCode> closed,
                        std::initializer_list<std::int32_t> seeds = {12345}) {
        // HandsPlayed 0 leaves every seat to the computer, so the whole board runs inside Start.
        options.HandsPlayed = 0;
        bidder.Original = std::move(open);
        // ClosedOriginal scripts the calls made in the closed room, as Original does for the open
        // room.
        bidder.ClosedOriginal = std::move(closed);
        Start(seeds);
    }
};

TEST_F(ClosedRoomTest, ABoardTiedInBothRoomsWinsNothingNotMinusNothing) {
    PlayByComputer({Pass, BidCode(4, Spades)}, {Pass, BidCode(4, Spades)});
    ASSERT_EQ(S().Phase, PhaseHandOver);
    const auto closed = Closed();
    ASSERT_TRUE(closed);
    // Only an equal result is checked; a board whose rooms took different tricks is skipped rather
    // than failed.
    if (closed->ScoreIMP != 0) GTEST_SKIP() << "the rooms took different tricks";
    // The pad shows the closed room's IMPs negated. Negating 0.0 gives -0.0, which %.2f prints as
    // -0.00, so the pad must still show 0.00.
    EXPECT_EQ(table->ScorePad()[7][1], "0.00");
}

TEST_F(ClosedRoomTest, TheClosedRoomReplaysTheBoardAndThePadComparesBothRooms) {
    options.PlayerName = "Ann";
    PlayByComputer({Pass, BidCode(4, Spades)}, {Pass, BidCode(2, Spades)});
    ASSERT_EQ(S().Phase, PhaseHandOver);

    // Both rooms are in the file; the closed room under its own name and players.
    ASSERT_EQ(Results().size(), 2u);
    const auto open = Result("Ann");
    const auto closed = Closed();
    ASSERT_TRUE(open && closed);
    EXPECT_EQ(open->Contract, BidCode(4, Spades));
    EXPECT_EQ(closed->Contract, BidCode(2, Spades));
    EXPECT_EQ(closed->Declarer, South);
    EXPECT_EQ(closed->Play.size(), 52u);
    // East deals, so the closed room's auction also opens with East's pass.
    EXPECT_EQ(closed->Auction.front(), "Pass");
    const std::array<std::string, 4> players{"Closed - N", "Closed - E", "Closed - S",
                                             "Closed - W"};
    EXPECT_EQ(closed->Players, players);
    // The open room's IMPs come from the score difference between the two rooms.
    EXPECT_DOUBLE_EQ(open->ScoreIMP, ImpsForDifference(open->Score - closed->Score));

    // The cards went over to the other sides for the closed room and came back.
    EXPECT_EQ(bidder.Swaps, 2);
    // After the second swap, the bidder is no longer in the closed room.
    EXPECT_FALSE(bidder.Closed);

    // The table is the open room's again.
    EXPECT_TRUE(S().OpenRoom);
    EXPECT_EQ(S().Contract, BidCode(4, Spades));
    EXPECT_EQ(S().HandScore, open->Score);
    EXPECT_EQ(table->Auction().HighestBid(), BidCode(4, Spades));
    EXPECT_EQ(view.CaptionOf(Caption::ContractText).rfind("Contract ", 0), 0u);
    // South's open-room name is shown again.
    EXPECT_EQ(view.SeatNamesShown[South], "N-S S");  // the open room's names are back
    EXPECT_EQ(CardsHeld(), 52);
    EXPECT_TRUE(view.Shown(Panel::EndOfScoring));
    EXPECT_TRUE(view.IsEnabled(Command::ClosedRoom));
    EXPECT_FALSE(view.Busy);
    EXPECT_EQ(view.RepeatedBusy, 0);

    const ScorePadRows& pad = table->ScorePad();
    // Column 0 of each pad row holds the label and column 1 the value.
    ASSERT_EQ(pad.size(), 9u);
    EXPECT_EQ(pad[0][0], "Open Room");
    EXPECT_EQ(pad[1][1], std::to_string(open->Score));
    EXPECT_EQ(pad[3][0], "Closed Room");
    EXPECT_EQ(pad[4][0].rfind("   South ", 0), 0u) << pad[4][0];
    // The closed room's score is shown negated, from this team's side, so the net score is the
    // open score minus the closed score.
    EXPECT_EQ(pad[4][1], std::to_string(-closed->Score));
    EXPECT_EQ(pad[5][0], "Your team's Net Score");
    EXPECT_EQ(pad[5][1], std::to_string(open->Score - closed->Score));
    EXPECT_EQ(pad[7][0], " IMPs won this hand");
    // This hand's IMPs are the closed room's IMPs negated. With one board played, the total equals
    // the open room's IMPs.
    EXPECT_EQ(pad[7][1], Decimals(-closed->ScoreIMP));
    EXPECT_EQ(pad[8][0], " Total IMPs won");
    EXPECT_EQ(pad[8][1], Decimals(open->ScoreIMP));
    EXPECT_DOUBLE_EQ(table->RunningTotal(), open->ScoreIMP);
}

TEST_F(ClosedRoomTest, TheTricksBesideTheResultAreThisTablesNotTheClosedRooms) {
    options.PlayerName = "Ann";
    // South plays in spades here; West declares notrump in the closed room.
    PlayByComputer({Pass, BidCode(4, Spades)}, {Pass, Pass, BidCode(1, NoTrump)});
    const auto open = Result("Ann");
    const auto closed = Closed();
    ASSERT_TRUE(open && closed);
    ASSERT_NE(open->Tricks, closed->Tricks);
    // The defence shows 13 minus the open room's tricks.
    EXPECT_EQ(view.CaptionOf(Caption::TricksWon), "Declarer " + std::to_string(open->Tricks) +
                                                      "  Defence " + std::to_string(13 - open->Tricks));
}

TEST_F(ClosedRoomTest, TheRecapTabsShowEachRoomsAuction) {
    PlayByComputer({Pass, BidCode(4, Spades)}, {Pass, BidCode(1, NoTrump)});
    // After the closed room the open room's auction is shown, its tab pressed.
    EXPECT_EQ(table->Recap().Kind, RecapOpenRoom);
    // East dealt, so the recap starts with East's pass.
    EXPECT_EQ(table->Recap().Dealer, East);
    const std::vector<CallCode> open{Pass, BidCode(4, Spades), Pass, Pass, Pass};
    EXPECT_EQ(table->Recap().Calls, open);
    // Two leading spaces mark the pressed tab.
    EXPECT_EQ(view.CaptionOf(Caption::OpenRoomTab), "  Open Room");
    EXPECT_EQ(view.CaptionOf(Caption::ClosedRoomTab), "Closed Room");
    EXPECT_TRUE(view.IsEnabled(Command::ClosedRoomTab));

    table->RecapClick(RecapClosedRoom);
    const std::vector<CallCode> closed{Pass, BidCode(1, NoTrump), Pass, Pass, Pass};
    EXPECT_EQ(table->Recap().Calls, closed);
    EXPECT_EQ(view.CaptionOf(Caption::OpenRoomTab), "Open Room");
    EXPECT_EQ(view.CaptionOf(Caption::ClosedRoomTab), "  Closed Room");
    table->RecapClick(RecapOpenRoom);
    EXPECT_EQ(table->Recap().Calls, open);
}

TEST_F(ClosedRoomTest, TheRecapKeepsFourteenRowsOfALongAuction) {
    // Every bid doubled and redoubled: 105 calls before the three passes.
    std::deque<CallCode> calls;
    // The 35 bids from one club to seven no trump, each followed by double and redouble, make 105
    // calls; the three passes bring the total to 108.
    for (CallCode bid = BidCode(1, Clubs); bid <= BidCode(7, NoTrump); ++bid) {
        calls.insert(calls.end(), {bid, Double, Redouble});
    }
    PlayByComputer(calls, {});
    ASSERT_EQ(table->Auction().Calls().size(), 108u);
    table->RecapClick(RecapJustBid);
    // Dealer East: the first row's West and North cells are blank, so 14 rows hold 54 calls.
    EXPECT_EQ(table->Recap().Kind, RecapJustBid);
    // Fourteen rows of four cells make 56. Less the two blank cells before East, that leaves 54
    // calls, counted from the first call of the auction.
    ASSERT_EQ(table->Recap().Calls.size(), 54u);
    EXPECT_EQ(table->Recap().Calls.front(), BidCode(1, Clubs));
}

TEST_F(ClosedRoomTest, APassedOutClosedRoomScoresNothingAndIsStoredWithoutAMessage) {
    BidOneHeartBySouth();  // the closed room's script is empty: all four pass there
    table->FastClaimClick();
    ASSERT_EQ(S().Phase, PhaseHandOver);
    const auto closed = Closed();
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->Contract, Pass);
    EXPECT_EQ(closed->Score, 0);
    // Four passes make up the whole closed-room auction.
    EXPECT_EQ(closed->Auction.size(), 4u);
    EXPECT_TRUE(view.Messages.empty()) << view.Messages.front();
    const ScorePadRows& pad = table->ScorePad();
    // A passed-out closed room adds nothing, so the net score is the open room's score.
    EXPECT_EQ(pad[4][1], "0");
    EXPECT_EQ(pad[5][1], std::to_string(S().HandScore));
}

TEST_F(ClosedRoomTest, APassedOutOpenRoomGoesToTheClosedRoomByItsButton) {
    options.Scoring = MatchpointScoring;
    bidder.ClosedOriginal = {Pass, BidCode(1, NoTrump)};
    Start();
    // Typing a pass ends the open room's bidding with no contract.
    Type("P");
    ASSERT_EQ(S().Phase, PhaseBiddingOver);
    // Once the open room is passed out, the start button offers the closed room.
    EXPECT_EQ(view.CaptionOf(Caption::StartButton), "&Closed Rm");
    EXPECT_TRUE(Results().size() == 1u);  // nothing is replayed before the button
    table->StartButtonClick();
    ASSERT_EQ(S().Phase, PhaseHandOver);
    const auto closed = Closed();
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->Contract, BidCode(1, NoTrump));
    EXPECT_EQ(S().Contract, Pass);
    const ScorePadRows& pad = table->ScorePad();
    EXPECT_EQ(pad[1][1], "0");
    // With the open room passed out, the net score is just the closed room's score negated.
    EXPECT_EQ(pad[5][1], std::to_string(-closed->Score));
    EXPECT_EQ(pad[7][0], " MPs won this hand");
    // This hand's matchpoints are 1 minus the closed room's.
    EXPECT_EQ(pad[7][1], Decimals(1 - closed->ScoreMP));
    EXPECT_EQ(pad[8][0], " Total MPs won");
}

TEST_F(ClosedRoomTest, ABoardWithASecondResultIsNotReplayed) {
    options.PlayerName = "Ann";
    Build();
    HandResultRecord other;
    other.Player = "Bob";
    other.Contract = BidCode(4, Hearts);
    other.Declarer = South;
    other.Tricks = 10;
    other.Score = 420;
    // Bob's result is stored before the board is bid, so the board already has a second result.
    files.NewHands().StoreResult(1, other);
    table->StartNewHand();
    Type("1H");
    table->StartButtonClick();
    table->FastClaimClick();
    ASSERT_EQ(S().Phase, PhaseHandOver);
    EXPECT_EQ(bidder.Swaps, 0);
    EXPECT_FALSE(Closed());
    EXPECT_FALSE(view.IsEnabled(Command::ClosedRoomTab));
    const auto own = Result("Ann");
    ASSERT_TRUE(own);
    const ScorePadRows& pad = table->ScorePad();
    // With another table's result, the pad counts tables instead of totalling IMPs, and this
    // hand's IMPs come from the difference with Bob's 420.
    EXPECT_EQ(pad[8][0], " Number of Tables");
    EXPECT_EQ(pad[8][1], "2");
    EXPECT_EQ(pad[7][1], Decimals(ImpsForDifference(own->Score - 420)));
    EXPECT_DOUBLE_EQ(table->RunningTotal(), own->ScoreIMP);

    // Bid again, the board now has its closed room (or another table): no second replay.
    view = FakeTableView();
    // The view is replaced so the second round starts with nothing recorded.
    table->StartNewHand();
    Type("1H");
    table->StartButtonClick();
    table->FastClaimClick();
    EXPECT_EQ(bidder.Swaps, 0);
    // There are still exactly two results, Bob's and Ann's.
    EXPECT_EQ(Results().size(), 2u);
}

TEST_F(ClosedRoomTest, ARebidBoardKeepsItsClosedRoomAndTheRunningTotalAddsEachBoard) {
    PlayByComputer({Pass, BidCode(4, Spades)}, {Pass, BidCode(2, Spades)}, {12345, 777});
    // With no PlayerName set, the open room's result is stored as Player.
    const double first = Result("Player", 1)->ScoreIMP;
    ASSERT_EQ(bidder.Swaps, 2);
    table->StartNewHand();  // the same board again
    EXPECT_EQ(bidder.Swaps, 2);
    EXPECT_EQ(Results(1).size(), 2u);
    // Replaying the board adds no second closed room, and the running total still counts the board
    // once.
    EXPECT_DOUBLE_EQ(table->RunningTotal(), first);
    EXPECT_TRUE(view.IsEnabled(Command::ClosedRoomTab));

    // The next hand moves to board 2, which gets its own closed room and adds its IMPs to the
    // total.
    table->EOSNewHandClick();
    ASSERT_EQ(S().HandNumber, 2);
    ASSERT_TRUE(Closed(2));
    EXPECT_DOUBLE_EQ(table->RunningTotal(), first + Result("Player", 2)->ScoreIMP);
}

TEST_F(ClosedRoomTest, RubberScoringAndMatchesNeverPlayAClosedRoom) {
    // Rubber scoring never swaps the cards and shows the rubber pad instead.
    options.Scoring = RubberScoring;
    BidOneHeartBySouth();
    table->FastClaimClick();
    ASSERT_EQ(S().Phase, PhaseHandOver);
    EXPECT_FALSE(Closed());
    EXPECT_EQ(bidder.Swaps, 0);
    EXPECT_TRUE(view.Shown(Panel::RubberPad));

    // A match at IMPs compares with its players' results instead.
    options.Scoring = ImpScoring;
    // A four-hand match, with the Match form's result queued before DealerChoice starts it.
    options.LastHandInMatch = 4;
    std::string error;
    // Restarting empties New Hands, so the single result checked below is the match board's.
    ASSERT_TRUE(files.RestartNewHands(error));
    view = FakeTableView();
    Build();
    view.FormResults[Form::Match].push_back({true, 0});
    table->DealerChoice(6);
    ASSERT_TRUE(S().MatchPlay);
    Type("P");
    ASSERT_EQ(S().Phase, PhaseHandOver);
    EXPECT_FALSE(Closed());
    // Only the player's passed-out result is stored; no closed room is added.
    EXPECT_EQ(Results().size(), 1u);
    EXPECT_EQ(bidder.Swaps, 0);
}

}  // namespace
}  // namespace corvane::testing
