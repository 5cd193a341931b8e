// Nothing of a hand stays on the table once it is over or left: no raised card after a claim,
// no card of a replay left half way, no play time under the next auction, and the auction of a
// finished hand stays while its double-dummy table is shown.
#include "TableFixture.h"

namespace corvane::testing {
namespace {

TEST_F(TableTest, AClaimLeavesNoCardRaised) {
    BidOneHeartBySouth();
    // West leads; the person plays dummy's card next, so one of dummy's cards is raised.
    ASSERT_EQ(S().CurrentSeat, North);
    ASSERT_NE(view.Highlighted, NoCard);
    table->FastClaimClick();
    ASSERT_EQ(S().Phase, PhaseHandOver);
    EXPECT_EQ(view.Highlighted, NoCard);
}

TEST_F(TableTest, TheNextBoardStartsOnACleanTable) {
    Build({12345, 777});
    table->StartNewHand();
    Type("1H");
    table->StartButtonClick();
    table->FastClaimClick();
    ASSERT_EQ(S().Phase, PhaseHandOver);
    EXPECT_NE(view.CaptionOf(Caption::PlayTime), "");

    // Replayed to the middle of a trick, then left for the next board.
    table->EOSReplayClick();
    ASSERT_EQ(S().Phase, PhasePlaying);
    Key(KeyCode::Enter);
    ASSERT_GT(S().CardsPlayed, 1);
    table->EOSNewHandClick();
    ASSERT_EQ(S().HandNumber, 2);
    ASSERT_EQ(S().Phase, PhaseBidding);
    for (TSeat s = North; s <= West; ++s) EXPECT_EQ(view.TrickCards[s], NoCard) << int(s);
    EXPECT_EQ(view.CaptionOf(Caption::PlayTime), "");
}

TEST_F(TableTest, TheDoubleDummyTableOfAFinishedHandKeepsItsAuction) {
    BidOneHeartBySouth();
    table->FastClaimClick();
    ASSERT_EQ(S().Phase, PhaseHandOver);
    const std::size_t calls = table->Auction().Calls().size();

    table->DoubleDummyResults1Click();
    EXPECT_TRUE(view.DDShown);
    EXPECT_EQ(S().Phase, PhaseHandOver);
    EXPECT_EQ(table->Auction().Calls().size(), calls);
    EXPECT_EQ(CardsHeld(), 52);  // the table was worked out on the whole deal
    // And the hand can still be replayed.
    table->EOSReplayClick();
    EXPECT_EQ(S().Phase, PhasePlaying);
}

}  // namespace
}  // namespace corvane::testing
