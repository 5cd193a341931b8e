#include "measure/SingleDummyBench.h"
#include "support/Sanitizer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace corvane {
namespace {

// Double-dummy opponents never let the library's side beat the double-dummy result: a
// declarer above it, or defenders below it, means the play or the trick count is wrong.
TEST(SingleDummyBenchTest, LibraryPlayNeverBeatsDoubleDummyOpponents) {
    CORVANE_SKIP_FULL_TABLES_UNDER_SANITIZERS();
    SingleDummyBenchSettings settings;
    settings.Deals = 1;
    settings.Seed = 3;
    settings.Samples = 1;
    const SingleDummyBenchResult r = RunSingleDummyBench(settings);
    ASSERT_EQ(r.Error, "");
    ASSERT_EQ(r.Deals.size() + static_cast<std::size_t>(r.Skipped), 1u);
    for (const SingleDummyBenchDeal& d : r.Deals) {
        EXPECT_LE(d.DeclarerPlaysTricks, d.DoubleDummyTricks);
        EXPECT_GE(d.DefencePlaysTricks, d.DoubleDummyTricks);
        EXPECT_GE(d.DoubleDummyTricks, d.Level + 6) << "the contract chosen is makeable";
    }
    EXPECT_GE(r.DeclarerLoss, 0);
    EXPECT_GE(r.DefenceLoss, 0);
    EXPECT_FALSE(r.DecisionMs.empty());
    EXPECT_LE(r.MedianMs, r.P95Ms);
    EXPECT_LE(r.P95Ms, r.LongestMs);
    EXPECT_EQ(r.LongestMs, *std::max_element(r.DecisionMs.begin(), r.DecisionMs.end()));
}

}  // namespace
}  // namespace corvane

namespace corvane {
namespace {

SingleDummyBenchDeal Played(int level, int doubleDummy, int declarerPlays, int defencePlays) {
    SingleDummyBenchDeal d;
    d.Level = level;
    d.DoubleDummyTricks = doubleDummy;
    d.DeclarerPlaysTricks = declarerPlays;
    d.DefencePlaysTricks = defencePlays;
    d.AllPlayTricks = doubleDummy;
    return d;
}

TEST(SingleDummyBenchTest, CountsTheContractsThePlayTurnedAgainstDoubleDummy) {
    SingleDummyBenchDeal skipped;
    skipped.Skipped = true;
    const std::vector<SingleDummyBenchDeal> deals{
        Played(4, 10, 9, 10),   // declarer lost a game double dummy makes
        Played(4, 10, 10, 11),  // an overtrick given away: no contract changed hands
        Played(3, 8, 8, 9),     // the defence let through a contract double dummy beats
        Played(3, 8, 7, 8),     // declarer fell further short of a contract that fails anyway
        skipped,
    };
    const SingleDummyBenchResult r = SummarizeSingleDummyBench(deals);
    EXPECT_EQ(r.DeclarerLostMade, 1);
    EXPECT_EQ(r.DefenceLetThrough, 1);
    EXPECT_EQ(r.Skipped, 1);
    EXPECT_DOUBLE_EQ(r.DeclarerLoss, 0.5);
    EXPECT_DOUBLE_EQ(r.DefenceLoss, 0.5);
}

}  // namespace
}  // namespace corvane
