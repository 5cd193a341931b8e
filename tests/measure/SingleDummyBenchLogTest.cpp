/*
 * Checks that per-deal lines written by FormatSingleDummyBenchLogLine and read back by
 * ReadSingleDummyBenchLog, possibly from several logs, summarize to the same figures as the deals
 * summarized directly. The second test reads one good line and then one bad line, and checks that
 * reading keeps the good deal and stops with an error naming the file and line.
 */
#include "measure/SingleDummyBenchLog.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Builds a played deal at level 3, strain 4, declarer seat 2. The CPU times are half the wall
// times, so the two lists can be told apart after a round trip through the log.
SingleDummyBenchDeal Played(std::int32_t seed, int dd, int declarer, int defence, int all,
                            std::vector<double> wall) {
    SingleDummyBenchDeal d;
    d.Seed = seed;
    d.Strain = 4;
    d.Level = 3;
    d.Declarer = 2;
    d.DoubleDummyTricks = dd;
    d.DeclarerPlaysTricks = declarer;
    d.DefencePlaysTricks = defence;
    d.AllPlayTricks = all;
    d.DecisionCpuMs = wall;
    for (double& t : d.DecisionCpuMs) t /= 2;
    d.DecisionMs = std::move(wall);
    return d;
}

SingleDummyBenchDeal SkippedDeal(std::int32_t seed) {
    SingleDummyBenchDeal d;
    d.Seed = seed;
    d.Skipped = true;
    return d;
}

// With the skipped deal left out, declarer loss is (9-8 + 10-10)/2 = 0.5, defence loss is (10-9 +
// 10-10)/2 = 0.5, and the all-play difference is (9-9 + 8-10)/2 = -1. The five wall times sort to
// 1.5, 2, 4, 6, 300.25, so the median is 4, and the halved CPU times give a median of 2.
TEST(SingleDummyBenchLogTest, PiecesMergeToTheFiguresOfOneRun) {
    const std::vector<SingleDummyBenchDeal> deals{Played(11, 9, 8, 10, 9, {1.5, 300.25}),
                                                  SkippedDeal(12), Played(13, 10, 10, 10, 8, {2, 4, 6})};
    const SingleDummyBenchResult whole = SummarizeSingleDummyBench(deals);
    EXPECT_EQ(whole.Deals.size(), 2u);
    EXPECT_EQ(whole.Skipped, 1);
    EXPECT_DOUBLE_EQ(whole.DeclarerLoss, 0.5);
    EXPECT_DOUBLE_EQ(whole.DefenceLoss, 0.5);
    EXPECT_DOUBLE_EQ(whole.AllDifference, -1);
    EXPECT_EQ(whole.DecisionMs.size(), 5u);
    EXPECT_DOUBLE_EQ(whole.MedianMs, 4);
    EXPECT_DOUBLE_EQ(whole.MedianCpuMs, 2);

    // Two logs, the second repeating a deal of the first (a piece run again), with a blank line
    // and CRLF line ends.
    const std::vector<std::string> first{FormatSingleDummyBenchLogLine(deals[0], 16),
                                         FormatSingleDummyBenchLogLine(deals[1], 16) + "\r", ""};
    const std::vector<std::string> second{FormatSingleDummyBenchLogLine(deals[1], 16),
                                          FormatSingleDummyBenchLogLine(deals[2], 16)};
    SingleDummyBenchLog log;
    ReadSingleDummyBenchLog(first, "a.log", log);
    ReadSingleDummyBenchLog(second, "b.log", log);
    ASSERT_EQ(log.Error, "");
    EXPECT_EQ(log.Samples, 16);
    // Seed 12 appears in both logs: it is counted once as a duplicate and kept once, so three
    // deals remain, the skipped one among them.
    EXPECT_EQ(log.Duplicates, 1);
    ASSERT_EQ(log.Deals.size(), 3u);
    // The CPU times come back from the text as the halves of wall times 2, 4 and 6.
    EXPECT_EQ(log.Deals[2].DecisionCpuMs, (std::vector<double>{1, 2, 3}));
    const SingleDummyBenchResult merged = SummarizeSingleDummyBench(log.Deals);
    EXPECT_EQ(merged.Skipped, 1);
    EXPECT_DOUBLE_EQ(merged.DeclarerLoss, whole.DeclarerLoss);
    EXPECT_DOUBLE_EQ(merged.AllDifference, whole.AllDifference);
    EXPECT_EQ(merged.DecisionMs, whole.DecisionMs);
    EXPECT_DOUBLE_EQ(merged.P95Ms, whole.P95Ms);
}

TEST(SingleDummyBenchLogTest, BadLinesStopTheReadingWithTheirPlace) {
    const std::string good = FormatSingleDummyBenchLogLine(Played(5, 9, 9, 9, 9, {1}), 8);
    const auto errorOf = [&](const std::string& bad) {
        SingleDummyBenchLog log;
        ReadSingleDummyBenchLog({good, bad}, "x.log", log);
        EXPECT_EQ(log.Deals.size(), 1u) << bad;
        return log.Error;
    };
    EXPECT_EQ(errorOf(good.substr(0, good.size() / 2)), "x.log line 2: not one JSON object");
    EXPECT_EQ(errorOf(FormatSingleDummyBenchLogLine(Played(6, 9, 9, 9, 9, {1}), 16)),
              "x.log line 2: 16 samples, the lines before 8")
        << "figures of different settings are not mixed";
    EXPECT_EQ(errorOf(FormatSingleDummyBenchLogLine(Played(6, 14, 9, 9, 9, {1}), 8)),
              "x.log line 2: trick counts missing or out of range");
    std::string unmatched = FormatSingleDummyBenchLogLine(Played(6, 9, 9, 9, 9, {1, 2}), 8);
    // The formatter writes times with three decimals, so the 24-character cpu_ms entry for wall
    // times 1 and 2 is cut to one value while wall_ms keeps two.
    unmatched.replace(unmatched.find("\"cpu_ms\": [0.500, 1.000]"), 24, "\"cpu_ms\": [0.500]");
    EXPECT_EQ(errorOf(unmatched), "x.log line 2: decision times missing or unmatched");
    EXPECT_EQ(errorOf("{\"seed\": 6, \"samples\": 8, \"wall_ms\": [-1]}"), "x.log line 2: no contract");
    EXPECT_EQ(errorOf("{\"seed\": 0, \"samples\": 8}"), "x.log line 2: no seed");
}

}  // namespace
}  // namespace corvane
