/*
 * Checks how AddContract sorts one par comparison into ContractCategories tallies: doubled
 * contracts and their IMPs, failing or missed games and slams, deals passed out with a game
 * available, and short trump fits. The trump fit is measured on the cards of the one fixed deal
 * built by Cards. One feeds a single contract into fresh tallies.
 */
#include "measure/ContractCategories.h"
#include "measure/SideTricksTable.h"

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

// North and South hold three hearts each and four spades each.
DealHoldings Cards() {
    DealHoldings deal{};
    EXPECT_TRUE(DealFromPbn("N:AKQ2.KQJ.A32.K32 J43.A54.KQ4.QJ54 T985.T98.JT98.T9 76.7632.765.A876", deal));
    return deal;
}

ContractCategories One(const DDResultTable& table, CallCode contract, int doubled, TSeat declarer, Vulnerability vul = VulNone) {
    ContractCategories c;
    AddContract(c, CompareWithPar(table, vul, contract, doubled, declarer), Cards());
    return c;
}

TEST(ContractCategories, DoubledContractsMadeOrNot) {
    const DDResultTable table = SideTricksTable({6, 7, 10, 8, 9});
    // East-West's 3C doubled, two down: +300 against +420 par, 3 IMPs.
    ContractCategories c = One(table, BidCode(3, Clubs), 1, East);
    EXPECT_EQ(c.Doubled, 1);
    EXPECT_EQ(c.DoubledMade, 0);
    // DoubledImps adds up the IMP size of the doubled result, here 3.
    EXPECT_EQ(c.DoubledImps, 3);
    // 2H doubled making ten tricks: 2H doubled +2 is 670 against 420, 6 IMPs.
    c = One(table, BidCode(2, Hearts), 1, North);
    // 2H doubled plus two scores 120 for the tricks, 50 for the insult, 300 for the game it
    // reaches, and 200 for the two doubled overtricks, making 670.
    EXPECT_EQ(c.DoubledMade, 1);
    EXPECT_EQ(c.DoubledImps, 6);
    c = One(table, BidCode(4, Hearts), 0, North);
    EXPECT_EQ(c.Doubled, 0);
    EXPECT_EQ(c.DoubledImps, 0);
}

TEST(ContractCategories, GamesAndSlamsFailedOrMissed) {
    const DDResultTable hearts = SideTricksTable({6, 7, 10, 8, 9});
    ContractCategories c = One(hearts, BidCode(4, Hearts), 0, South);
    EXPECT_EQ(c.GamesFailing + c.SlamsFailing + c.GamesMissed + c.SlamsMissed + c.PassedOutWithGame, 0);
    // Only eight spade tricks, so 4S fails.
    EXPECT_EQ(One(hearts, BidCode(4, Spades), 0, South).GamesFailing, 1);
    EXPECT_EQ(One(hearts, BidCode(6, Hearts), 0, South).SlamsFailing, 1);
    EXPECT_EQ(One(hearts, BidCode(2, Hearts), 0, South).GamesMissed, 1);
    EXPECT_EQ(One(hearts, Pass, 0, NoSeat).PassedOutWithGame, 1);
    // The best North-South contract takes seven hearts or eight spades, below game, so passing out
    // misses nothing.
    EXPECT_EQ(One(SideTricksTable({6, 7, 7, 8, 6}), Pass, 0, NoSeat).PassedOutWithGame, 0);

    const DDResultTable slam = SideTricksTable({6, 7, 12, 8, 9});
    // Twelve heart tricks make 6H, so stopping in 4H misses a slam.
    EXPECT_EQ(One(slam, BidCode(4, Hearts), 0, South).SlamsMissed, 1);
    EXPECT_EQ(One(slam, BidCode(6, Hearts), 0, South).SlamsMissed, 0);
}

TEST(ContractCategories, ShortTrumpFits) {
    const DDResultTable table = SideTricksTable({6, 7, 10, 8, 9});
    // Three hearts and three: a six-card fit. Four spades and four: eight. Notrump has none.
    EXPECT_EQ(TrumpFit(CompareWithPar(table, VulNone, BidCode(2, Hearts), 0, North), Cards()), 6);
    EXPECT_EQ(One(table, BidCode(2, Hearts), 0, North).ShortFits, 1);
    EXPECT_EQ(One(table, BidCode(2, Spades), 0, North).ShortFits, 0);
    EXPECT_EQ(One(table, BidCode(3, NoTrump), 0, North).ShortFits, 0);
}

}  // namespace
}  // namespace corvane::test
