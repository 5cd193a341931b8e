#include "bidding/BidderFixture.h"

#include "bidding/Call.h"

namespace corvane::test {
namespace {

constexpr const char* Cards[] = {"Std American.cc", "Two over One.cc"};

// Calls at game and above that the hand cannot back: each once chosen on a seeded deal and
// doubled or far down.
TEST(HighLevelGuards, NoGameOrSlamWithoutItsValues) {
    for (const char* card : Cards) {
        BidderFixture f(card);
        // A passed hand's minimum overcall, raised once: no jump to game on eight losers.
        f.Deal(South, "S:KQ964 H:A6 D:J96 C:973", South, VulNS);
        f.Calls({"P", "P", "P", "1D", "1S", "X", "2S", "P"});
        EXPECT_EQ(f.ChooseText(), "P") << card;

        // Over partner's preempt a six-card minor with six losers is no game of its own.
        f.Deal(North, "S:J H:J543 D:AK C:AT9643", South, VulEW);
        f.Calls({"3S", "P"});
        EXPECT_NE(f.ChooseText(), "5C") << card;

        // Opener's minimum after a jump shift fits no rebid neatly: the least bad guess is
        // never a slam.
        f.Deal(West, "S:T87 H:AKQ75 D:K74 C:T3", South, VulNS);
        f.Calls({"P", "1H", "P", "2S", "P"});
        const CallCode call = f.Choose();
        EXPECT_TRUE(IsBid(call) && LevelOf(call) < 6) << card << " " << f.ChooseText();
    }
}

// My 1NT described the hand: partner's 3NT after Stayman is the contract, unless partner's
// inquiry showed the other major and I hold four of it too.
TEST(HighLevelGuards, PartnersThreeNotrumpAfterStaymanStands) {
    for (const char* card : Cards) {
        BidderFixture f(card);
        f.Deal(West, "S:63 H:KJ3 D:AK953 C:A82", West, VulBoth);
        f.Calls({"1N", "P", "2C", "P", "2D", "P", "3N", "P"});
        EXPECT_EQ(f.ChooseText(), "P") << card;

        f.Deal(West, "S:AQ63 H:KJ73 D:K95 C:A8", West, VulBoth);
        f.Calls({"1N", "P", "2C", "P", "2H", "P", "3N", "P"});
        EXPECT_EQ(f.ChooseText(), "4S") << card;
    }
}

}  // namespace
}  // namespace corvane::test
