#include "bidding/BidderFixture.h"

namespace corvane::test {
namespace {

// 33 between the hands: game without a try is the last resort, and the slam is found.
TEST(SlamTry, GameYieldsWhenThePointsForSlamAreThere) {
    BidderFixture f;
    f.Deal(South, "S:KQ4 H:KQ5 D:KJ2 C:KJ32");  // 18 facing 15-17
    f.Calls({"1N", "P"});
    EXPECT_LE(f.RuleScore("3N"), 1);
    const std::string call = f.ChooseText();
    EXPECT_NE(call, "3N");
    EXPECT_TRUE(call == "4C" || call == "4N" || call == "6N") << call;
    // 13 facing 15-17 is game and no more.
    f.Deal(South, "S:KQ4 H:Q95 D:KJ2 C:J732");
    f.Calls({"1N", "P"});
    EXPECT_EQ(f.ChooseText(), "3N");
}

}  // namespace
}  // namespace corvane::test
