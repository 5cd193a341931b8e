#include "bidding/BidderFixture.h"

namespace corvane::test {
namespace {

// 5NT straight over partner's 1S asks for the top spades: seven with two of the three.
TEST(GrandSlamForce, JumpToFiveNotrumpOverTheOpeningAsksForTopTrumps) {
    BidderFixture f;
    f.Deal(North, "S:AQ8762 H:K5 D:QJ3 C:52");
    f.Calls({"1S", "P", "5N", "P"});
    ASSERT_EQ(f.c.PartnerLastMeaning, meaning::FiveNTGrandTry);
    EXPECT_EQ(f.ChooseText(), "7S");
    f.Deal(North, "S:A98762 H:KQ D:QJ3 C:K2");
    f.Calls({"1S", "P", "5N", "P"});
    EXPECT_EQ(f.ChooseText(), "6S");
}

// The force is made with support and no loser outside trumps: a void, the bare ace, or the ace
// and king in every other suit.
TEST(GrandSlamForce, TheForcerHoldsEverythingElse) {
    BidderFixture f;
    f.Deal(South, "S:J742 H:A D:AKQ53 C:AK2");
    f.Calls({"1S", "P"});
    EXPECT_EQ(f.RuleScore("5N"), 90);
    EXPECT_EQ(f.c.MeaningCode, meaning::FiveNTGrandTry);
    // The ace of clubs without the king: a club may be lost.
    f.Deal(South, "S:J742 H:A D:AKQ53 C:A42");
    f.Calls({"1S", "P"});
    EXPECT_LE(f.RuleScore("5N"), score::RuledOut);
}

}  // namespace
}  // namespace corvane::test
