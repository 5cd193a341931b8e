#include "RuleHarness.h"

#include "bidding/PartnershipEvaluation.h"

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

// A rule that would settle in game: what is left of its score once the frame has looked for
// slam values.
int GameScore(BidderFixture& f, const char* hand, const char* game) {
    f.Deal(South, hand);
    f.Calls({"1H", "P", "2C", "P", "2H", "P"});
    f.c.PartnerInfo.MinLen[Hearts] = 6;
    Facing(f.c, 12, 14);
    return ScoreWith(
        f,
        [](BidderContext& c) {
            c.MeaningCode = meaning::SignOff;
            c.Score = 80;
        },
        game);
}

// Short of 33 points, a fit whose losing tricks leave twelve tricks still tries: four losers
// facing an opening's seven. Seven losers, or seven trumps, settle in game.
TEST(SlamTry, LosingTricksInAFitCountAsSlamValues) {
    BidderFixture f;
    EXPECT_LE(GameScore(f, "S:A2 H:K4 D:75 C:AKQ9876", "4H"), 1);
    ASSERT_LT(f.c.PartnershipMin, 33);
    EXPECT_EQ(GameScore(f, "S:Q2 H:K4 D:Q52 C:AKJ987", "4H"), 80);
    EXPECT_EQ(GameScore(f, "S:A52 H:4 D:A5 C:KQJ9876", "4H"), 80);
    // Only a game call yields: a partscore or a slam is left as its rule scored it.
    EXPECT_EQ(GameScore(f, "S:A2 H:K4 D:75 C:AKQ9876", "3H"), 80);
}

}  // namespace
}  // namespace corvane::test
