#include "measure/RecordedDeals.h"

#include "files/PbnImport.h"
#include "measure/BidBenchSummary.h"
#include "measure/SideTricksTable.h"

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

// One deal played at two tables: board 1 as dealt, and board 7 with every hand moved one seat
// clockwise (North's cards sit East), so dealer and vulnerability turn with them. Board 8 has
// the deal turned half round and an auction that never ends.
const std::vector<std::string> TwoTables{
    "[Event \"Club\"]",
    "[Board \"1\"]",
    "[West \"Ann\"]",
    "[North \"Bob\"]",
    "[East \"Cy\"]",
    "[South \"Di\"]",
    "[Dealer \"N\"]",
    "[Vulnerable \"None\"]",
    "[Deal \"N:AKQ2.KQJ3.A2.K32 J43.A54.KQ3.QJ54 T98.T98.JT98.T98 765.762.7654.A76\"]",
    "[Auction \"N\"]",
    "1C Pass 1D Pass",
    "1NT Pass Pass Pass",
    "",
    "[Event \"Club\"]",
    "[Board \"7\"]",
    "[West \"Robot One\"]",
    "[North \"Robot Two\"]",
    "[East \"Robot One\"]",
    "[South \"Robot Two\"]",
    "[Dealer \"E\"]",
    "[Vulnerable \"EW\"]",
    "[Deal \"E:AKQ2.KQJ3.A2.K32 J43.A54.KQ3.QJ54 T98.T98.JT98.T98 765.762.7654.A76\"]",
    "[Auction \"E\"]",
    "1NT Pass 3NT AP",
    "",
    "[Board \"8\"]",
    "[Dealer \"S\"]",
    "[Vulnerable \"None\"]",
    "[Deal \"S:AKQ2.KQJ3.A2.K32 J43.A54.KQ3.QJ54 T98.T98.JT98.T98 765.762.7654.A76\"]",
    "[Auction \"S\"]",
    "1C Pass",
    "",
};

TEST(RecordedDeals, TurnedAndRepeatedDealsAreOneWithTheirTablesTurnedToMatch) {
    RecordedDeals recorded;
    recorded.AddHandFileText(ImportPbn(TwoTables).lines, "club.pbn");
    EXPECT_EQ(recorded.Games(), 3);
    ASSERT_EQ(recorded.Deals().size(), 1U);
    const RecordedDeal& deal = recorded.Deals()[0];
    EXPECT_EQ(deal.Label, "club.pbn board 1");
    EXPECT_EQ(deal.Board.Dealer, North);
    // Board 8's auction never ended: it is no table result.
    ASSERT_EQ(deal.Tables.size(), 2U);

    const RecordedTable& first = deal.Tables[0];
    EXPECT_EQ(first.NorthSouth, "Bob - Di");
    EXPECT_EQ(first.EastWest, "Cy - Ann");
    EXPECT_EQ(first.Contract.bid, BidCode(1, NoTrump));
    EXPECT_EQ(first.Contract.declarer, North);

    // Board 7's East is board 1's North: its East-West pair sat North-South, vulnerable.
    const RecordedTable& second = deal.Tables[1];
    EXPECT_EQ(second.Dealer, North);
    EXPECT_EQ(second.Vul, VulNS);
    EXPECT_EQ(second.NorthSouth, "Robot One");
    EXPECT_EQ(second.EastWest, "Robot Two");
    EXPECT_EQ(second.Calls.size(), 6U);  // "AP" closes the auction with three passes
    EXPECT_EQ(second.Contract.bid, BidCode(3, NoTrump));
    EXPECT_EQ(second.Contract.declarer, North);
}

TEST(RecordedDeals, TwoTablesScoredAgainstParByHand) {
    RecordedDeals recorded;
    recorded.AddHandFileText(ImportPbn(TwoTables).lines, "club.pbn");
    ASSERT_EQ(recorded.Deals().size(), 1U);
    const RecordedDeal& source = recorded.Deals()[0];
    // North-South take nine tricks in notrump and eight in spades; East-West never more than six.
    const DDResultTable dd = SideTricksTable({7, 7, 8, 8, 9});
    BidBenchDeal deal;
    deal.Board = source.Board;
    // Ours: 4S by North, two down: -100 against par 3NT +400 is 500, 11 IMPs.
    deal.Result = CompareWithPar(dd, source.Board.Vul, BidCode(4, Spades), 0, North);
    EXPECT_EQ(deal.Result.ImpsNS, -11);
    for (const RecordedTable& table : source.Tables) {
        const AuctionContract& c = table.Contract;
        deal.Tables.push_back(ScoredTable{table, CompareWithPar(dd, table.Vul, c.bid, c.doubling, c.declarer)});
    }
    // 1NT +2 is 150 against 400: 6 IMPs. 3NT vulnerable is 600, the par of that table.
    EXPECT_EQ(deal.Tables[0].Result.Score, 150);
    EXPECT_EQ(deal.Tables[0].Result.ImpsNS, -6);
    EXPECT_EQ(deal.Tables[1].Result.Par.Score, 600);
    EXPECT_EQ(deal.Tables[1].Result.ImpsNS, 0);

    const TableSummary s = SummariseTables({deal});
    EXPECT_EQ(s.Tables, 2);
    EXPECT_DOUBLE_EQ(s.MeanImpsFromPar, 3.0);
    EXPECT_EQ(s.DealsCompared, 1);
    EXPECT_EQ(s.NearerThanEvery, 0);
    EXPECT_EQ(s.FurtherThanEvery, 1);
    EXPECT_EQ(s.Categories.GamesMissed, 1);  // the 1NT table
    ASSERT_EQ(s.Groups.size(), 4U);
    for (const TableGroup& g : s.Groups) {
        EXPECT_EQ(g.Tables, 1);
        EXPECT_DOUBLE_EQ(g.MeanImpsFromPar, g.Pair == "Bob - Di" || g.Pair == "Cy - Ann" ? 6.0 : 0.0) << g.Pair;
    }
    // Ours 3NT making: nearer than neither table (the 3NT table is as near).
    deal.Result = CompareWithPar(dd, source.Board.Vul, BidCode(3, NoTrump), 0, South);
    EXPECT_EQ(SummariseTables({deal}).NearerThanEvery, 0);
    EXPECT_EQ(SummariseTables({deal}).FurtherThanEvery, 0);
}

// A deal where a table bid a slam that makes and ours stopped lower is counted; a slam that
// fails at the table, or ours reaching six as well, is not.
TEST(RecordedDeals, TableSlamsWeStoppedShortOf) {
    const DDResultTable dd = SideTricksTable({7, 7, 8, 8, 12});
    const auto scored = [&dd](CallCode call) { return CompareWithPar(dd, VulNone, call, 0, North); };
    const auto dealWith = [&scored](CallCode ours, CallCode table) {
        BidBenchDeal deal;
        deal.Result = scored(ours);
        RecordedTable t;
        t.Contract = AuctionContract{table, 0, North};
        deal.Tables.push_back(ScoredTable{t, scored(table)});
        return deal;
    };
    EXPECT_EQ(SummariseTables({dealWith(BidCode(3, NoTrump), BidCode(6, NoTrump))}).SlamsStoppedShort, 1);
    EXPECT_EQ(SummariseTables({dealWith(BidCode(6, NoTrump), BidCode(6, NoTrump))}).SlamsStoppedShort, 0);
    EXPECT_EQ(SummariseTables({dealWith(BidCode(3, NoTrump), BidCode(7, NoTrump))}).SlamsStoppedShort, 0);
    EXPECT_EQ(SummariseTables({dealWith(Pass, BidCode(6, NoTrump))}).SlamsStoppedShort, 1);
}

TEST(RecordedDeals, OnlyCompleteLegalAuctionsAreTableResults) {
    EXPECT_EQ(CompleteAuction({"Pass", "Pass", "Pass", "Pass"}, North).size(), 4U);
    EXPECT_EQ(CompleteAuction({"1H(1)", "X", "AP"}, North).size(), 5U);
    EXPECT_TRUE(CompleteAuction({"1H", "Pass", "Pass"}, North).empty());
    EXPECT_TRUE(CompleteAuction({"1H", "1C", "Pass", "Pass", "Pass"}, North).empty());  // insufficient
    EXPECT_TRUE(CompleteAuction({"1H", "Pass", "X", "Pass", "Pass", "Pass"}, North).empty());  // partner's double
}

}  // namespace
}  // namespace corvane::test
