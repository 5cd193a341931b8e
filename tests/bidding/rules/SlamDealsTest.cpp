// Whole deals where the computer once leapt to a slam without the values or the aces, or
// waited too long to ask: each bid at all four seats.
#include "WholeDeal.h"

#include <string>
#include <vector>

namespace corvane::test {
namespace {

bool ReachesSlam(const std::vector<std::string>& calls) {
    for (const std::string& call : calls) {
        if (!call.empty() && (call[0] == '6' || call[0] == '7')) return true;
    }
    return false;
}

TEST(SlamDeals, NoSlamWithoutTheValues) {
    BidderFixture f;
    // 12 HCP facing a 3NT that shows 13 to 18: the side has no 33.
    auto calls = BidDeal(f, "N:A6.3.A9863.A9762 J84.A.KQT54.J853 KQ7.QT865.2.KQT4 T9532.KJ9742.J7.",
                         North, VulEW);
    EXPECT_FALSE(ReachesSlam(calls)) << Joined(calls);
    // A strong one-suiter facing a single raise after 1NT: 26 HCP and nobody asked.
    calls = BidDeal(f, "N:J3.J.Q9732.KJT76 T62.Q874.K654.82 AKQ974.AT53.AJ.3 85.K962.T8.AQ954",
                    South, VulEW);
    EXPECT_FALSE(ReachesSlam(calls)) << Joined(calls);
    // 25 HCP and two aces missing: no slam, asked for or not.
    calls = BidDeal(f, "N:AJ75.K4.J82.Q853 94.753.AQ754.JT9 KT8.AJ2.KT96.K42 Q632.QT986.3.A76",
                    South, VulNS);
    EXPECT_FALSE(ReachesSlam(calls)) << Joined(calls);
}

TEST(SlamDeals, StrongTwoClubsAsksAtOnceOverAFittingPositive) {
    BidderFixture f;
    // North fits South's positive 2S: the ace ask comes next, and the slam is bid.
    const auto calls =
        BidDeal(f, "N:KQ4.AKJ732.AK5.A 7.T96.Q9863.J972 AJ9852.Q84.J74.5 T63.5.T2.KQT8643", North, VulNone);
    ASSERT_GE(calls.size(), 5U) << Joined(calls);
    EXPECT_EQ(calls[0], "2C");
    EXPECT_EQ(calls[2], "2S") << Joined(calls);
    EXPECT_EQ(calls[4], "4N") << Joined(calls);
    EXPECT_TRUE(ReachesSlam(calls)) << Joined(calls);
}

}  // namespace
}  // namespace corvane::test
