#include "SampleDeals.h"
#include "solver/SimLead.h"
#include "solver/sds.h"

#include <gtest/gtest.h>

namespace corvane::sds {
namespace {

constexpr int East = 1;
constexpr int South = 2;
constexpr int West = 3;

// West, on lead against South's contract, holds the given hand.
Block LeaderBlock(const std::array<Ranks, 4>& hand, int trump, int level, std::int32_t seed) {
    Block b = testing::TestBlock(hand, West, South, trump, seed);
    b[block::Level] = level;
    b[block::TimeAllowance] = 0;  // the fewest layouts
    return b;
}

SimBidSettings FewLayouts() {
    SimBidSettings s;
    s.MinimumDeals = 6;
    return s;
}

TEST(SimLeadTest, EveryCardOfTheLeaderIsScoredOnEveryLayout) {
    // Thirteen spades against seven no trump: any spade runs the suit.
    const std::array<Ranks, 4> hand{0, 0, 0, AllRanks};
    SolverPool pool(2);
    SimLeadResult result;
    ASSERT_EQ(SimulateLead(LeaderBlock(hand, 4, 7, 3), FewLayouts(), pool, result), 6);
    EXPECT_EQ(result.Layouts, 6);
    for (int rank = 2; rank <= 14; ++rank) {
        EXPECT_EQ(result.Tricks[3][static_cast<std::size_t>(rank)], 6 * 13);
        EXPECT_EQ(result.Defeats[3][static_cast<std::size_t>(rank)], 6);
    }
    EXPECT_EQ(result.Tricks[0][14], 0) << "cards the leader does not hold score nothing";
}

TEST(SimLeadTest, TheLeadThatCashesOutScoresMoreAndTheSeedFixesTheLayouts) {
    // Against six no trump West holds the ace and king of hearts: a heart cashes two tricks,
    // anything else lets declarer take twelve or more when the cards lie well for him.
    const std::array<Ranks, 4> hand{Bit(2) | Bit(3) | Bit(4), Bit(2) | Bit(3) | Bit(4) | Bit(5),
                                    Bit(14) | Bit(13) | Bit(2), Bit(2) | Bit(3) | Bit(4)};
    SolverPool pool(2);
    SimLeadResult first;
    const int n = SimulateLead(LeaderBlock(hand, 4, 6, 11), FewLayouts(), pool, first);
    ASSERT_GT(n, 0);
    EXPECT_GE(first.Tricks[2][14], first.Tricks[0][2]);
    EXPECT_EQ(first.Defeats[2][14], n) << "the ace and king beat six whatever the layout";
    SimLeadResult again;
    SolverPool single(1);
    EXPECT_EQ(SimulateLead(LeaderBlock(hand, 4, 6, 11), FewLayouts(), single, again), n);
    EXPECT_EQ(again.Tricks, first.Tricks);
}

TEST(SimLeadTest, OnlyTheDeclarersLeftHandOpponentLeads) {
    const std::array<Ranks, 4> hand{0, 0, 0, AllRanks};
    Block b = LeaderBlock(hand, 4, 3, 1);
    b[block::Seat] = East;
    SolverPool pool(1);
    SimLeadResult result;
    EXPECT_EQ(SimulateLead(b, FewLayouts(), pool, result), SDS_BAD_BLOCK);
}

}  // namespace
}  // namespace corvane::sds
