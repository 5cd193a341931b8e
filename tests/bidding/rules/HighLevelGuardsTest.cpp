#include "bidding/BidderFixture.h"

#include "bidding/AuctionRun.h"
#include "cards/Call.h"

#include <algorithm>

namespace corvane::test {
namespace {

// Calls at game and above that the hand cannot back: each once chosen on a seeded deal and
// doubled or far down.
TEST(HighLevelGuards, NoGameOrSlamWithoutItsValues) {
    for (const char* card : ShippedCards) {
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
    for (const char* card : ShippedCards) {
        BidderFixture f(card);
        f.Deal(West, "S:63 H:KJ3 D:AK953 C:A82", West, VulBoth);
        f.Calls({"1N", "P", "2C", "P", "2D", "P", "3N", "P"});
        EXPECT_EQ(f.ChooseText(), "P") << card;

        f.Deal(West, "S:AQ63 H:KJ73 D:K95 C:A8", West, VulBoth);
        f.Calls({"1N", "P", "2C", "P", "2H", "P", "3N", "P"});
        EXPECT_EQ(f.ChooseText(), "4S") << card;
    }
}

// The computer's auction of a whole deal.
std::vector<MadeCall> BidDeal(const char* card, const char* pbn, TSeat dealer, Vulnerability vul) {
    BidderFixture f(card);
    DealHoldings deal{};
    EXPECT_TRUE(DealFromPbn(pbn, deal));
    f.c.Vul = vul;
    SeatDeal(f.c, deal);
    return BidAllSeats(f.c, dealer);
}

// Auctions the opponents' strength, partner's escape or a count make awkward: over a strong
// takeout double partner's free bid holds next to nothing, so opener does not raise it to the
// five level; partner's redouble of our doubled partscore runs from it; partner's answer to an
// ace ask is not passed.
TEST(HighLevelGuards, AwkwardAuctionsEndSoundly) {
    for (const char* card : ShippedCards) {
        SCOPED_TRACE(card);
        std::vector<MadeCall> calls =
            BidDeal(card, "N:9753.QJ2.J83.T43 AK86.AT75.7.AKQ2 QT4.K4.AKQT94.J6 J2.9863.652.9875",
                    West, VulBoth);
        ASSERT_GE(calls.size(), 7u);
        ASSERT_EQ(calls[3].Meaning, meaning::StrongTakeoutDouble);
        EXPECT_LT(calls[6].Call, BidCode(5, Clubs));

        calls =
            BidDeal(card, "N:9875..T9763.7632 Q2.KQT976.Q84.J4 A643.J8542.AKJ.T KJT.A3.52.AKQ985",
                    South, VulBoth);
        const auto escape = std::find_if(calls.begin(), calls.end(), [](const MadeCall& call) {
            return call.Meaning == meaning::Redouble37;
        });
        // The opener may now reopen with a double instead, and the side never plays 2H doubled;
        // where the redouble comes, it is still run from.
        if (escape != calls.end()) {
            ASSERT_LT(escape + 2, calls.end());
            EXPECT_NE((escape + 2)->Call, Pass);
        }
        const auto last = std::find_if(calls.rbegin(), calls.rend(),
                                       [](const MadeCall& call) { return call.Call != Pass; });
        ASSERT_NE(last, calls.rend());
        EXPECT_NE(last->Call, Double) << "the escape deal ends doubled";

        calls =
            BidDeal(card, "N:532.K964.2.KQ986 KQT4.732.KQJ96.7 986.J85.T873.JT3 AJ7.AQT.A54.A542",
                    North, VulEW);
        for (size_t i = 0; i + 4 < calls.size(); ++i) {
            if (calls[i].Meaning == meaning::AceAsk && calls[i + 2].Meaning == meaning::AceAnswer &&
                LevelOf(calls[i + 2].Call) == 5) {
                EXPECT_NE(calls[i + 4].Call, Pass) << "the ace ask's answer was passed";
            }
        }
    }
}

}  // namespace
}  // namespace corvane::test
