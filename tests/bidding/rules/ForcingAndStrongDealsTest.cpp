// Whole deals bid by the computer at all four seats: a force is never dropped, a strong hand
// acts over an opening, and the notrump continuations reach the right level.
#include "WholeDeal.h"

namespace corvane::test {
namespace {

TEST(ForcedAuctions, DoublerAnswersTheAdvancersCue) {
    BidderFixture f;
    const auto calls =
        BidDeal(f, "N:KJ54.432.AQ5.K76 T76.AKQJ6.T4.AJ5 AQ32.5.KJ32.Q432 98.T987.9876.T98", East);
    ASSERT_GE(calls.size(), 6U) << Joined(calls);
    ASSERT_EQ(Joined({calls.begin(), calls.begin() + 4}), "1H X P 2H") << Joined(calls);
    EXPECT_NE(calls[5], "P") << Joined(calls);
    // North-South hold 25 points and eight spades: they reach game.
    EXPECT_GE(LevelOf(f.c.Auction.HighestBid), 3) << Joined(calls);
}

TEST(ForcedAuctions, ResponderToTwoClubsKeepsBidding) {
    BidderFixture f;
    const auto calls =
        BidDeal(f, "N:K863.AKQJ.AQ.AT8 JT92.T3.9762.J54 74.98764.3.97632 AQ5.52.KJT854.KQ", North);
    ASSERT_GE(calls.size(), 7U) << Joined(calls);
    ASSERT_EQ(Joined({calls.begin(), calls.begin() + 5}), "2C P 2D 3D 3S") << Joined(calls);
    EXPECT_NE(calls[6], "P") << Joined(calls);
}

TEST(ForcedAuctions, JumpShiftReachesGame) {
    BidderFixture f;
    const auto calls =
        BidDeal(f, "N:AJ3.AT93.AQ.KJ65 K74.KJ7.542.9743 QT952.Q82.JT983. 86.654.K76.AQT82", East);
    const auto north = CallsOf(calls, East, North);
    ASSERT_GE(north.size(), 2U) << Joined(calls);
    ASSERT_EQ(north[1], "2H") << Joined(calls);
    EXPECT_GE(f.c.Auction.HighestBid, BidCode(4, Hearts)) << Joined(calls);
}

TEST(StrongHands, SevenFiveEighteenActsOverTheOpening) {
    BidderFixture f;
    const auto calls = BidDeal(
        f, "N:T.AJ96432.9754.T J7.Q7.AKQJ8.J964 AKQ8543.5..AKQ87 962.KT8.T632.532", West, VulNS);
    const auto south = CallsOf(calls, West, South);
    ASSERT_GE(calls.size(), 4U) << Joined(calls);
    ASSERT_EQ(calls[2], "1D") << Joined(calls);
    EXPECT_NE(south[0], "P") << Joined(calls);
    // North-South, with two eight-card fits and a strong two-suiter, reach game.
    EXPECT_GE(LevelOf(f.c.Auction.HighestBid), 4) << Joined(calls);
    EXPECT_TRUE(AreOpponents(f.c.Auction.Declarer, East)) << Joined(calls);
}

TEST(StrongHands, TwentyPointsActsOverTheOpening) {
    BidderFixture f;
    const auto calls =
        BidDeal(f, "N:KJ762.73.53.T642 QT94.J95.J76.853 853.KT4.KT42.KQJ A.AQ862.AQ98.A97", North);
    const auto west = CallsOf(calls, North, West);
    ASSERT_FALSE(west.empty()) << Joined(calls);
    EXPECT_NE(west[0], "P") << Joined(calls);
}

}  // namespace
}  // namespace corvane::test
