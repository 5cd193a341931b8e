// Whole uncontested deals where a constructive call once went wrong: the partnership reaches a
// sound contract and no call shows cards the hand does not hold.
#include "WholeDeal.h"

#include "cards/Call.h"

namespace corvane::test {
namespace {

constexpr const char* TwoOverOneCard = "Two over One.cc";

// A jump shift into Q32 hid an eight-card spade fit and ended in four diamonds.
TEST(ConstructiveDeals, StrongOpenerFindsTheMajorFitOverTheOneLevelResponse) {
    BidderFixture f;
    const auto calls =
        BidDeal(f, "N:AK2.AKJ32.Q32.32 9.T65.AT76.KT987 QJ654.Q4.K54.654 T873.987.J98.AQJ", North);
    const auto north = CallsOf(calls, North, North);
    ASSERT_GE(north.size(), 2U) << Joined(calls);
    EXPECT_NE(north[1], "3D") << Joined(calls);
    EXPECT_EQ(StrainOf(f.c.Auction.HighestBid), Spades) << Joined(calls);
    EXPECT_GE(LevelOf(f.c.Auction.HighestBid), 4) << Joined(calls);
}

// Opener with 18 HCP does not pass responder's 1NT: the side holds 26 points.
TEST(ConstructiveDeals, EighteenPointOpenerDoesNotPassTheOneNotrumpRebid) {
    BidderFixture f;
    const auto calls =
        BidDeal(f, "N:853.QJ85.KQ76.75 KQ74.KT3.J98.JT2 JT62.A76.AT4.AKQ A9.942.532.98643", South);
    const auto south = CallsOf(calls, South, South);
    ASSERT_GE(south.size(), 3U) << Joined(calls);
    EXPECT_NE(south[2], "P") << Joined(calls);
    EXPECT_GE(f.c.Auction.HighestBid, BidCode(3, NoTrump)) << Joined(calls);
}

// Eleven HCP and five clubs respond to 1C; the side reaches game with 30 points.
TEST(ConstructiveDeals, ElevenPointsWithClubSupportRespondToOneClub) {
    BidderFixture f;
    const auto calls =
        BidDeal(f, "N:KT4.3.AQJT.AK762 AJ5.QJ52.98654.3 Q3.K87.K32.QJT98 98762.AT964.7.54", North);
    ASSERT_GE(calls.size(), 3U) << Joined(calls);
    EXPECT_NE(calls[2], "P") << Joined(calls);
    EXPECT_GE(f.c.Auction.HighestBid, BidCode(3, NoTrump)) << Joined(calls);
}

// A passed hand with 8 HCP and three trumps raises partner's third-seat major.
TEST(ConstructiveDeals, PassedHandRaisesTheThirdSeatMajor) {
    BidderFixture f;
    const auto calls =
        BidDeal(f, "N:Q53.QT.KT762.J52 T76.9876.A54.Q76 AKJ84.K54.Q3.K43 92.AJ32.J98.AT98", North);
    ASSERT_GE(calls.size(), 5U) << Joined(calls);
    ASSERT_EQ(calls[2], "1S") << Joined(calls);
    EXPECT_NE(calls[4], "P") << Joined(calls);
    EXPECT_EQ(StrainOf(f.c.Auction.HighestBid), Spades) << Joined(calls);
}

// After 1S-2C opener does not show hearts on K54; the side stays out of a 3-3 heart fit.
TEST(ConstructiveDeals, OpenerShowsNoThreeCardSuitAfterTwoOverOne) {
    BidderFixture f(TwoOverOneCard);
    const auto calls =
        BidDeal(f, "N:AKJ54.K54.J5.Q54 6.JT9.AT964.9876 32.A32.KQ32.AJ32 QT987.Q876.87.KT", North);
    const auto north = CallsOf(calls, North, North);
    ASSERT_GE(north.size(), 2U) << Joined(calls);
    EXPECT_NE(north[1], "2H") << Joined(calls);
    EXPECT_NE(StrainOf(f.c.Auction.HighestBid), Hearts) << Joined(calls);
    EXPECT_GE(f.c.Auction.HighestBid, BidCode(3, NoTrump)) << Joined(calls);
}

// Six clubs and three diamonds open 1C, never 1D.
TEST(ConstructiveDeals, SixClubsAndThreeDiamondsDoNotOpenOneDiamond) {
    BidderFixture f;
    f.Deal(North, "S:Q7 H:K3 D:AQ2 C:965432");
    EXPECT_NE(f.ChooseText(), "1D");
}

// Opener's rebid after 1S-1NT names a real suit, never a singleton king.
TEST(ConstructiveDeals, OpenerRebidsNoSingletonAfterOneNotrump) {
    BidderFixture f;
    f.Deal(North, "S:AQ954 H:KJ4 D:Q542 C:K");
    f.Calls({"1S", "P", "1N", "P"});
    EXPECT_EQ(f.ChooseText(), "2D");
}

// A passed hand with 8 HCP invites over partner's third-seat 1NT.
TEST(ConstructiveDeals, PassedHandWithEightInvitesOverOneNotrump) {
    BidderFixture f;
    f.Deal(North, "S:Q53 H:KT5 D:J762 C:Q52");
    f.Calls({"P", "P", "1N", "P"});
    EXPECT_NE(f.ChooseText(), "P");
}

// A passed hand with 8 HCP and three trumps raises a fourth-seat major.
TEST(ConstructiveDeals, PassedHandRaisesTheFourthSeatMajor) {
    BidderFixture f;
    f.Deal(East, "S:QT4 H:K43 D:J876 C:Q52");
    f.Calls({"P", "P", "P", "1H", "P"});
    EXPECT_EQ(f.ChooseText(), "2H");
}

// Partner's 1NT response limits his hand: a balanced minimum opener passes it, a stronger or
// shapelier one bids on.
TEST(ConstructiveDeals, MinimumOpenerPassesTheOneNotrumpResponse) {
    BidderFixture f;
    f.Deal(North, "S:AQ972 H:K63 D:Q72 C:J3");
    f.Calls({"1S", "P", "1N", "P"});
    EXPECT_EQ(f.ChooseText(), "P");
    f.Deal(North, "S:AQT72 H:K6 D:863 C:AJ9");
    f.Calls({"1S", "P", "1N", "P"});
    EXPECT_EQ(f.ChooseText(), "P");
    f.Deal(North, "S:AQJ972 H:K63 D:Q72 C:3");
    f.Calls({"1S", "P", "1N", "P"});
    EXPECT_EQ(f.ChooseText(), "2S");
}

// The 2C opener's later calls are held to their point ranges like anyone's: a 22-count that has
// shown 22-24 passes partner's 3NT rather than invite a slam it cannot hold.
TEST(ConstructiveDeals, TwoClubOpenerPassesThreeNotrumpWithTheMinimum) {
    BidderFixture f;
    f.Deal(North, "S:AQ87 H:AK D:KQJ7 C:QJ2");
    f.Calls({"2C", "P", "2D", "P", "2N", "P", "3N", "P"});
    EXPECT_EQ(f.ChooseText(), "P");
}

// Opener's 2NT over the 1NT response invites: responder bids game with the upper half of his
// range and passes with the lower.
TEST(ConstructiveDeals, OneNotrumpResponderAcceptsTheInvitationWithHisBetterHands) {
    BidderFixture f;
    f.Deal(South, "S:J9 H:A93 D:KJ76 C:T854");  // 9 HCP
    f.Calls({"1S", "P", "1N", "P", "2N", "P"});
    EXPECT_EQ(f.ChooseText(), "3N");
    f.Deal(South, "S:J9 H:A93 D:K876 C:T854");  // 8 HCP
    f.Calls({"1S", "P", "1N", "P", "2N", "P"});
    EXPECT_EQ(f.ChooseText(), "3N");
    f.Deal(South, "S:J9 H:A93 D:J876 C:T854");  // 6 HCP
    f.Calls({"1S", "P", "1N", "P", "2N", "P"});
    EXPECT_EQ(f.ChooseText(), "P");
}

}  // namespace
}  // namespace corvane::test
