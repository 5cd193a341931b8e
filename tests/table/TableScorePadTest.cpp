// The open room's score pad after an IMP hand.
#include "TableFixture.h"

#include "cards/BoardComparison.h"

namespace corvane::testing {
namespace {

TEST_F(TableTest, TheScorePadShowsTheResultAndHowManyTablesPlayedTheBoard) {
    options.PlayerName = "Ann";
    BidOneHeartBySouth();
    table->FastClaimClick();
    // The claim ends the hand at once, so the pad is read only after the phase is hand-over.
    ASSERT_EQ(S().Phase, PhaseHandOver);
    EXPECT_TRUE(view.Shown(Panel::ScorePad));
    ScorePadRows pad = table->OpenRoomScorePad();
    ASSERT_EQ(pad.size(), 9u);
    EXPECT_EQ(pad[0][0], "Open Room");
    // Seven or more tricks (book plus one) means one heart made; fewer means down. Only this
    // prefix is compared, so the count after "down" goes unchecked.
    const std::string made = S().DeclarerTricks >= 7 ? " Ann made 1~H" : " Ann down ";
    EXPECT_EQ(pad[1][0].substr(0, made.size()), made);
    EXPECT_EQ(pad[1][1], std::to_string(S().HandScore));
    // With only this table's result stored, the table-count row is empty.
    EXPECT_TRUE(pad[8][0].empty()); // no other table yet

    HandResultRecord other;
    other.Player = "Bob";
    other.Contract = BidCode(4, Hearts);
    other.Declarer = South;
    other.Tricks = 10;
    other.Score = 420;
    // Storing another player's result under this hand number makes the board count as played at
    // two tables.
    files.NewHands().StoreResult(S().HandNumber, other);
    pad = table->OpenRoomScorePad();
    EXPECT_EQ(pad[8][0], " Number of Tables");
    EXPECT_EQ(pad[8][1], "2");
    EXPECT_EQ(pad[7][0], " IMPs won this hand");
    // IMPs come from this table's score minus the other table's 420, shown with two decimals.
    EXPECT_EQ(pad[7][1], std::to_string(ImpsForDifference(S().HandScore - 420)) + ".00");

    // Replayed, the pad recalls the first result with its own score.
    const int firstScore = S().HandScore;
    // Replaying puts the same board back into play while the first result stays remembered.
    table->EOSReplayClick();
    ASSERT_EQ(S().Phase, PhasePlaying);
    table->FastClaimClick();
    pad = table->OpenRoomScorePad();
    EXPECT_EQ(pad[3][0], "Result the first time");
    EXPECT_EQ(pad[4][0], " you played this hand");
    EXPECT_EQ(pad[5][0], "1~H by South");
    EXPECT_EQ(pad[5][1], std::to_string(firstScore));
    // On the replay the IMP row is left empty.
    EXPECT_TRUE(pad[7][0].empty());
}

} // namespace
} // namespace corvane::testing
