/*
 * Checks scoring against par. CompareWithPar takes a double-dummy table, vulnerability, contract,
 * doubling and declarer, and returns the score, the par, IMP differences and flags for missed or
 * failing games and slams. SummariseBidBench totals those comparisons over deals, and RunBidBench
 * bids and solves seeded deals. SideTricksTable takes North-South tricks in clubs, diamonds,
 * hearts, spades and notrump, leaving East-West the rest of thirteen.
 */
#include "measure/BidBench.h"
#include "measure/BidBenchSummary.h"
#include "measure/SideTricksTable.h"

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

TEST(BidBench, ContractsAgainstParByHand) {
    // Ten heart tricks for North-South, nobody vulnerable: par is 4H, +420.
    const DDResultTable table = SideTricksTable({6, 7, 10, 8, 9});
    ParComparison r = CompareWithPar(table, VulNone, BidCode(4, Hearts), 0, South);
    EXPECT_EQ(r.Par.Score, 420);
    EXPECT_EQ(r.Score, 420);
    EXPECT_EQ(r.ImpsNS, 0);
    EXPECT_FALSE(r.GameMissedPartscore || r.GameOrSlamFails || r.SlamMissed);

    // 2H making ten tricks: 170 against 420 is 6 IMPs lost, and a game missed.
    r = CompareWithPar(table, VulNone, BidCode(2, Hearts), 0, North);
    // 2H plus two is 60 + 50 + 60 = 170. The shortfall against 420 is 250, which is 6 IMPs.
    EXPECT_EQ(r.Score, 170);
    EXPECT_EQ(r.ImpsNS, -6);
    EXPECT_EQ(r.ImpsParSide, -6);
    EXPECT_TRUE(r.GameMissedPartscore);

    // Passed out: 420 lost is 9 IMPs.
    r = CompareWithPar(table, VulNone, Pass, 0, NoSeat);
    EXPECT_EQ(r.ImpsNS, -9);
    EXPECT_TRUE(r.GameMissedPassedOut);

    // 6H two down: -100 against +420, 11 IMPs, a slam that fails.
    r = CompareWithPar(table, VulNone, BidCode(6, Hearts), 0, South);
    // Two down not vulnerable is -100, which falls 520 short of +420: 11 IMPs.
    EXPECT_EQ(r.Score, -100);
    EXPECT_EQ(r.ImpsNS, -11);
    EXPECT_TRUE(r.GameOrSlamFails);

    // East-West buy it in 3C doubled, two down: +300 for North-South, -3 IMPs.
    r = CompareWithPar(table, VulNone, BidCode(3, Clubs), 1, East);
    // East-West hold 13 - 6 = 7 club tricks, so 3C doubled is two down, worth 300 not vulnerable.
    // That is 120 short of 420: 3 IMPs.
    EXPECT_EQ(r.Tricks, 7);
    EXPECT_EQ(r.Score, 300);
    EXPECT_EQ(r.ImpsNS, -3);
}

TEST(BidBench, ParOwnedByEastWestAndMissedSlams) {
    // East-West make twelve spade tricks, vulnerable: par is 6S by East-West.
    const DDResultTable table = SideTricksTable({4, 5, 3, 1, 2});
    ParComparison r = CompareWithPar(table, VulEW, BidCode(4, Spades), 0, West);
    // One spade trick for North-South leaves East-West twelve, and 6S vulnerable scores 1430.
    EXPECT_EQ(r.Par.Score, -1430);
    EXPECT_EQ(r.Score, -680);
    // 4S plus two is -680 against a par of -1430, so North-South gain 750, which is 13 IMPs. From
    // East-West's side, as par holders, the same result is -13.
    EXPECT_EQ(r.ImpsNS, 13);
    EXPECT_EQ(r.ImpsParSide, -13);
    EXPECT_TRUE(r.SlamMissed);
    EXPECT_TRUE(SideMakesSlam(table, 2));
    EXPECT_FALSE(SideMakesGame(table, 1));
}

TEST(BidBench, SummaryCountsAuctionsAndLevels) {
    std::vector<BidBenchDeal> deals(3);
    deals[0].Bids = 1;
    deals[0].Result.ImpsNS = -6;
    deals[0].Result.ImpsParSide = -6;
    deals[0].Result.Contract = BidCode(2, Hearts);
    deals[1].Bids = 3;
    deals[1].Result.ImpsNS = 3;
    deals[1].Result.ImpsParSide = -3;
    deals[1].Result.Contract = BidCode(4, Spades);
    deals[2].Result.GameMissedPassedOut = true;
    const BidBenchSummary s = SummariseBidBench(deals);
    // MeanImpsFromPar averages the sizes of the swings, (6 + 3 + 0) / 3 = 3. MeanImpsParSide keeps
    // the signs, (-6 - 3 + 0) / 3 = -3.
    EXPECT_DOUBLE_EQ(s.MeanImpsFromPar, 3.0);
    EXPECT_DOUBLE_EQ(s.MeanImpsParSide, -3.0);
    // Bid counts of 1, 3 and 0 give 2, 1, 1 and 0 for indices 1 to 4, so each index counts the
    // auctions with at least that many bids.
    EXPECT_EQ(s.AuctionsWithBids[1], 2);
    EXPECT_EQ(s.AuctionsWithBids[2], 1);
    EXPECT_EQ(s.AuctionsWithBids[3], 1);
    EXPECT_EQ(s.AuctionsWithBids[4], 0);
    // The third deal keeps its default contract and is counted at level 0.
    EXPECT_EQ(s.FinalLevels[0], 1);
    EXPECT_EQ(s.FinalLevels[2], 1);
    EXPECT_EQ(s.FinalLevels[4], 1);
    EXPECT_EQ(s.Categories.PassedOutWithGame, 1);
}

TEST(BidBench, SeededDealsBidAndSolveTheSameEveryRun) {
    BiddingData data;
    // Loads the same convention card for both partnerships. An empty string means the load
    // succeeded.
    ASSERT_EQ(LoadBiddingData(data, CORVANE_SOURCE_DIR "/data", "Std American.cc", "Std American.cc"), "");
    BidBenchOptions options;
    options.Deals = 3;
    options.Seed = 11;
    int reported = 0;
    options.Progress = [&reported](int done) { reported = done; };
    const std::vector<BidBenchDeal> first = RunBidBench(data, options);
    const std::vector<BidBenchDeal> second = RunBidBench(data, options);
    ASSERT_EQ(first.size(), 3U);
    EXPECT_EQ(reported, 3);
    for (size_t i = 0; i < first.size(); ++i) {
        // Deal i runs from seed 11 + i, and a second run gives the same calls and scores. Progress
        // last reports 3.
        EXPECT_EQ(first[i].Seed, 11 + static_cast<int>(i));
        EXPECT_EQ(first[i].Calls, second[i].Calls);
        EXPECT_EQ(first[i].Result.Score, second[i].Result.Score);
        EXPECT_GE(first[i].Calls.size(), 4U);
    }
}

}  // namespace
}  // namespace corvane::test
