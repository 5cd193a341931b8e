#include "bidding/BidderFixture.h"

namespace corvane::test {
namespace {

// Partner takes our 4H to 5H without asking: six with the top of the range shown, else pass.
TEST(SlamInvitationAtFive, SixWithTheTopOfTheRangeOrTopTrumps) {
    BidderFixture f;
    // The 2NT positive showed 8 to 10: ten accepts.
    f.Deal(South, "S:K62 H:Q985 D:A98 C:J32");
    f.Calls({"2C", "P", "2N", "P", "3H", "P", "4H", "P", "5H", "P"});
    EXPECT_EQ(f.ChooseText(), "6H");
    // Eight declines.
    f.Deal(South, "S:862 H:Q985 D:A98 C:Q32");
    f.Calls({"2C", "P", "2N", "P", "3H", "P", "4H", "P", "5H", "P"});
    EXPECT_EQ(f.ChooseText(), "P");
    // Two of the top three trumps accept whatever the points.
    f.Deal(South, "S:862 H:AK85 D:J98 C:932");
    f.Calls({"2C", "P", "2N", "P", "3H", "P", "4H", "P", "5H", "P"});
    EXPECT_EQ(f.ChooseText(), "6H");
}

}  // namespace
}  // namespace corvane::test
