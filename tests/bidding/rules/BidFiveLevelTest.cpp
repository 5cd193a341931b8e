#include "bidding/BidderFixture.h"

namespace corvane::test {
namespace {

// Over their game a weak hand does not bid a new suit at five, and a long suit without a fit
// does not take partner's game to five.
TEST(FiveLevel, NoFiveLevelSuitWithoutAReason) {
    for (const char* card : ShippedCards) {
        BidderFixture f(card);
        // Partner's 1NT, my weak 2H to play; they reach 4S: four small clubs are no reason.
        f.Deal(West, "S:J4 H:KT963 D:87 C:8543", East, VulBoth);
        f.Calls({"1N", "2D", "2H", "4S", "P", "P"});
        EXPECT_EQ(f.ChooseText(), "P") << card;

        // Partner's game overcall stands: a misfit with a six-card suit and seven points passes.
        f.Deal(North, "S:J H:AT9 D:QJ9843 C:732", East, VulBoth);
        f.Calls({"1N", "4S", "P"});
        EXPECT_EQ(f.ChooseText(), "P") << card;
    }
}

// Ten trumps between us: over their game, a sacrifice at five at favourable colours, but not
// when we are vulnerable and they are not.
TEST(FiveLevel, TheSidesTrumpsSetTheLevelOfASacrifice) {
    for (const char* card : ShippedCards) {
        BidderFixture f(card);
        f.Deal(South, "S:J8 H:J42 D:Q73 C:K8752", West, VulEW);
        f.Calls({"1S", "2C", "4S"});
        EXPECT_EQ(f.ChooseText(), "5C") << card;

        f.Deal(South, "S:J8 H:J42 D:Q73 C:K8752", West, VulNS);
        f.Calls({"1S", "2C", "4S"});
        EXPECT_NE(f.ChooseText(), "5C") << card;
    }
}

// Partner's two-suited 4NT over their game asks for a choice: the answer is at five.
TEST(FiveLevel, PartnersAskForAChoiceIsAnswered) {
    for (const char* card : ShippedCards) {
        BidderFixture f(card);
        f.Deal(South, "S:9862 H:J42 D:Q73 C:K52", West, VulNone);
        f.Calls({"4S", "4N", "P"});
        EXPECT_EQ(f.ChooseText(), "5C") << card;
    }
}

}  // namespace
}  // namespace corvane::test
