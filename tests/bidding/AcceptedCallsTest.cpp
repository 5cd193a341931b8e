// What accepting a call does beyond recording its meaning: the notrump structure of each side,
// the definition sequence that starts again at 1NT, and the game force of a two-over-one.
#include "BidderFixture.h"

namespace corvane::test {
namespace {

TEST(AcceptedCalls, NotrumpStructureFollowsWhoBidTheNotrump) {
    BidderFixture f;
    f.Deal(North, "S:K32 H:AQ4 D:AJ83 C:Q54");
    EXPECT_EQ(f.c.Cards->State(1).NTStructure, "M");
    f.Calls({"1N"});
    EXPECT_EQ(f.c.Cards->State(1).NTStructure, "M");
    EXPECT_EQ(f.c.Restart.Call, "1N");
    // East, first to speak over 1NT, bids on in the structure for a 1NT overcall by the side.
    f.Deal(North, "S:K32 H:AQ4 D:AJ83 C:Q54");
    f.Calls({"1H", "1N"});
    EXPECT_EQ(f.c.Cards->State(2).NTStructure, "D");
    EXPECT_EQ(f.c.Restart.Call, "1N");
    // A new auction starts in the main structures again.
    f.Deal(North, "S:K32 H:AQ4 D:AJ83 C:Q54");
    EXPECT_EQ(f.c.Cards->State(2).NTStructure, "M");
    EXPECT_TRUE(f.c.Restart.Call.empty());
}

TEST(AcceptedCalls, TwoOverOneForcesGameWhereTheCardPlaysIt) {
    BidderFixture twoOverOne("Two over One.cc");
    twoOverOne.Deal(South, "S:K3 H:Q54 D:AJ83 C:KQ54");
    twoOverOne.Calls({"1S", "P", "2C"});
    EXPECT_EQ(twoOverOne.c.ShownBy(South).NoPass, 1);
    EXPECT_EQ(twoOverOne.c.ShownBy(North).NoPass, 1);

    // Not by a passed hand, not after interference, not on a standard card.
    twoOverOne.Deal(North, "S:K3 H:Q54 D:AJ83 C:KQ54");
    twoOverOne.Calls({"P", "P", "1S", "P", "2C"});
    EXPECT_EQ(twoOverOne.c.ShownBy(North).NoPass, 0);
    twoOverOne.Deal(South, "S:K3 H:Q54 D:AJ83 C:KQ54");
    twoOverOne.Calls({"1H", "1S", "2C"});
    EXPECT_EQ(twoOverOne.c.ShownBy(South).NoPass, 0);
    BidderFixture standard;
    standard.Deal(South, "S:K3 H:Q54 D:AJ83 C:KQ54");
    standard.Calls({"1S", "P", "2C"});
    EXPECT_EQ(standard.c.ShownBy(North).NoPass, 0);
}

TEST(AcceptedCalls, EveryFrontEndBidsWithTheDefinitions) {
    BidderFixture f;
    ASSERT_NE(f.c.Databases, nullptr);
    ASSERT_NE(f.c.Definitions, nullptr);
    EXPECT_GT(f.c.Databases->Side(1).Count(), 0);
}

}  // namespace
}  // namespace corvane::test
