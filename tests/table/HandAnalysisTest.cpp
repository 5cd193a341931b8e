// The person's scoring analysis as the table keeps it: each compared result counts once, under
// the kind of hand judged when the play started.
#include "TableFixture.h"

#include "files/HandFileKeys.h"

namespace corvane::testing {
namespace {

class HandAnalysisTest : public TableTest {
  protected:
    HandAnalysisTest() { options.PlayClosedRoom = true; }
    AnalysisRecord record;

    std::optional<HandResultRecord> Own() {
        for (const auto& r : files.NewHands().Results(1)) {
            if (r.Player == options.PlayerName) return r;
        }
        return std::nullopt;
    }
};

TEST_F(HandAnalysisTest, TheOpenRoomResultComparedWithTheClosedRoomIsCountedOnce) {
    options.PlayerName = "Ann";
    bidder.ClosedOriginal = {Pass, BidCode(2, Spades)};
    Build();
    table->SetAnalysisRecord(&record);
    table->StartNewHand();
    Type("1H");
    table->StartButtonClick();
    table->FastClaimClick();
    ASSERT_EQ(S().Phase, PhaseHandOver);
    const auto own = Own();
    ASSERT_TRUE(own);
    // South's partial, no call by the defenders: an uncontested partial declared by North-South.
    EXPECT_EQ(record.Games[AnalysisCell(4, 0)], 1);
    EXPECT_DOUBLE_EQ(record.Imps[AnalysisCell(4, 0)], own->ScoreIMP);
    int counted = 0;
    for (int games : record.Games) counted += games;
    EXPECT_EQ(counted, 1);
    EXPECT_DOUBLE_EQ(table->RunningTotal(), own->ScoreIMP);
}

TEST_F(HandAnalysisTest, AResultWithNothingToCompareIsNotCounted) {
    options.PlayClosedRoom = false;
    Build();
    table->SetAnalysisRecord(&record);
    table->StartNewHand();
    Type("1H");
    table->StartButtonClick();
    table->FastClaimClick();
    ASSERT_EQ(S().Phase, PhaseHandOver);
    EXPECT_EQ(record, AnalysisRecord{});
}

}  // namespace
}  // namespace corvane::testing
