#include "TableFixture.h"

#include <gtest/gtest.h>

namespace corvane::testing {
namespace {

TEST_F(TableTest, TheTestPadExplainsCallsUntilOneIsAcceptedThere) {
    Start();
    ASSERT_EQ(S().Phase, PhaseBidding);
    const size_t before = table->Auction().Calls().size();
    // A hint turned down leaves the table on the test pad, where a call is only explained.
    table->ProcessBid("Hi");
    EXPECT_EQ(S().Phase, PhaseTestPad);
    table->ProcessBid("PA");
    EXPECT_EQ(table->Auction().Calls().size(), before);
    EXPECT_EQ(S().Phase, PhaseTestPad);
    // The pad's "Accept Bid" makes the call and the box is back to bidding.
    view.FormResults[Form::TestPad].push_back({true, 0});
    table->ProcessBid("PA");
    ASSERT_GT(table->Auction().Calls().size(), before);
    EXPECT_EQ(table->Auction().Calls()[before].Code, Pass);
    EXPECT_NE(S().Phase, PhaseTestPad);
}

}  // namespace
}  // namespace corvane::testing
