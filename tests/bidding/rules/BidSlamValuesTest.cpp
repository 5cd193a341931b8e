#include "bidding/BidderFixture.h"

#include "bidding/rules/SituationRules.h"

namespace corvane::test {
namespace {

// The candidate as the slam-values check sees it, after the calls given.
bool ValuesFor(BidderFixture& f, const char* call) {
    f.RuleScore(call);
    return DirectSlamValues(f.c);
}

// Six in notrump needs 33 high-card points between the hands, seven 37: partner's minimum
// counts, not his maximum.
TEST(DirectSlamValues, NotrumpCountsHighCardsWithPartnersMinimum) {
    BidderFixture f;
    f.Deal(South, "S:KQ4 H:KJ5 D:KJ2 C:KJ32");  // 17 facing 15-17: 32 at the least
    f.Calls({"1N", "P"});
    EXPECT_FALSE(ValuesFor(f, "6N"));
    f.Deal(South, "S:KQ4 H:KQ5 D:KJ2 C:KJ32");  // 18: 33
    f.Calls({"1N", "P"});
    EXPECT_TRUE(ValuesFor(f, "6N"));
    EXPECT_FALSE(ValuesFor(f, "7N"));
    // Below the six level there is nothing to check.
    EXPECT_TRUE(ValuesFor(f, "4N"));
}

// A suit slam needs 31 points, or losers few enough that the two hands take twelve tricks with
// partner's losers as his points promise them.
TEST(DirectSlamValues, SuitSlamByPointsOrLosers) {
    BidderFixture f;
    // 20 points and four losers facing a single raise: partner's 6 to 10 leaves too many losers.
    f.Deal(South, "S:AKQ974 H:AT53 D:AJ C:3", South);
    f.Calls({"1S", "P", "2S", "P"});
    EXPECT_FALSE(ValuesFor(f, "6S"));
    // Opposite a 2NT opening the points are there.
    f.Deal(South, "S:AQ9742 H:K53 D:A2 C:32");
    f.Calls({"2N", "P"});
    EXPECT_TRUE(ValuesFor(f, "6S"));
}

}  // namespace
}  // namespace corvane::test
