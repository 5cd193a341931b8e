#include "table/RuleBidder.h"

#include "bidding/BiddingCase.h"
#include "bidding/BiddingData.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace corvane::test {
namespace {

TableHands HandsFor(const char* pbn) {
    DealHoldings deal{};
    EXPECT_TRUE(DealFromPbn(pbn, deal));
    TableHands hands = MakeTableHands();
    for (int seat = 0; seat < SeatCount; ++seat) hands[static_cast<size_t>(seat)].SetHoldings(deal[static_cast<size_t>(seat)]);
    return hands;
}

constexpr const char* Deal = "N:53.92.K42.KT5432 QT2.KT876.AQ986. A9876.A43.T53.J8 KJ4.QJ5.J7.AQ976";

TEST(RuleBidder, BidsTheTablesAuctionAndFollowsItsCalls) {
    BiddingData data;
    ASSERT_EQ(LoadBiddingData(data, CORVANE_SOURCE_DIR "/data", "Std American.cc", "Std American.cc"), "");
    RuleBidder bidder(data, [] { return VulEW; });
    const TableHands hands = HandsFor(Deal);
    TableAuction auction;
    auction.Reset(North);
    bidder.StartAuction(hands, auction);
    EXPECT_EQ(bidder.Context().Vul, VulEW);
    while (!auction.Complete()) {
        const TSeat seat = auction.Bidder();
        const CallCode call = bidder.ChooseCall(hands, auction, seat, false);
        ASSERT_TRUE(auction.IsLegal(call));
        ASSERT_TRUE(auction.Accept(call, bidder.AcceptCall(auction, seat, call)));
    }
    // East opens 1H, West answers two over one and, after the fourth suit, supports hearts.
    EXPECT_EQ(auction.ContractText(), "4H");
    EXPECT_TRUE(bidder.Context().Players[East].Meanings.Contains(meaning::OneHeartOpening));
    EXPECT_TRUE(bidder.Context().Players[West].Meanings.Contains(meaning::TwoLevelNewSuit));
    EXPECT_EQ(bidder.Context().Players[West].LastCall, BidCode(4, Hearts));
    // The table rebuilds a shorter auction (a take-back): the bidder starts again from it.
    TableAuction shorter;
    shorter.Reset(North);
    shorter.Accept(Pass);
    EXPECT_EQ(bidder.ChooseCall(hands, shorter, East, false), BidCode(1, Hearts));
    EXPECT_EQ(bidder.Context().Auction.Calls.size(), 1U);
    // Asked for a seat that is not to call, it passes.
    EXPECT_EQ(bidder.ChooseCall(hands, shorter, West, false), Pass);
}

// The computer bids the deal at all four seats on one card; the calls in order, as case texts.
std::vector<std::string> BidDeal(const char* pbn, TSeat dealer,
                                 const char* card = "Std American.cc") {
    BiddingData data;
    EXPECT_EQ(LoadBiddingData(data, CORVANE_SOURCE_DIR "/data", card, card), "");
    RuleBidder bidder(data, [] { return VulNone; });
    const TableHands hands = HandsFor(pbn);
    TableAuction auction;
    auction.Reset(dealer);
    bidder.StartAuction(hands, auction);
    std::vector<std::string> calls;
    while (!auction.Complete() && calls.size() < 40) {
        const TSeat seat = auction.Bidder();
        const CallCode call = bidder.ChooseCall(hands, auction, seat, false);
        EXPECT_TRUE(auction.IsLegal(call));
        if (!auction.Accept(call, bidder.AcceptCall(auction, seat, call))) break;
        calls.push_back(CaseCallText(call));
    }
    return calls;
}

std::string Strain(const std::vector<std::string>& calls) {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
        if (it->size() == 2 && std::isdigit(static_cast<unsigned char>((*it)[0])))
            return it->substr(1);
    }
    return "";
}

TEST(RuleBidder, OpenerNeverShowsASuitItDoesNotHold) {
    // 18 points, five hearts and three spades: after 1H-1S the balanced 2NT, not a jump shift
    // into Q32, and the spades are found.
    const auto calls =
        BidDeal("N:AK2.AKJ32.Q32.32 9.T65.AT76.KT987 QJ654.Q4.K54.654 T873.987.J98.AQJ", North);
    ASSERT_GE(calls.size(), 5U);
    EXPECT_EQ(calls[4], "2N");
    EXPECT_EQ(Strain(calls), "S");
    // Two over one: 1S-2C and the five-card spades rebid, not 2H on K54, so no 4H on a 3-3 fit.
    const auto twoOverOne =
        BidDeal("N:AKJ54.K54.J5.Q54 6.JT9.AT964.9876 32.A32.KQ32.AJ32 QT987.Q876.87.KT", North,
                "Two over One.cc");
    ASSERT_GE(twoOverOne.size(), 5U);
    EXPECT_EQ(twoOverOne[2], "2C");
    EXPECT_EQ(twoOverOne[4], "2S");
    EXPECT_NE(Strain(twoOverOne), "H");
}

TEST(RuleBidder, NoPassWithTheValuesToBidOn) {
    // Opener with 18 high-card points does not pass responder's 1NT: game is there.
    const auto opener =
        BidDeal("N:853.QJ85.KQ76.75 KQ74.KT3.J98.JT2 JT62.A76.AT4.AKQ A9.942.532.98643", South);
    ASSERT_GE(opener.size(), 9U);
    EXPECT_EQ(opener[6], "1N");
    EXPECT_NE(opener[8], "P");
    EXPECT_EQ(Strain(opener), "N");
    // Eleven points and five clubs answer partner's 1C.
    const auto response =
        BidDeal("N:KT4.3.AQJT.AK762 AJ5.QJ52.98654.3 Q3.K87.K32.QJT98 98762.AT964.7.54", North);
    ASSERT_GE(response.size(), 3U);
    EXPECT_NE(response[2], "P");
    EXPECT_EQ(Strain(response), "C");
    // A passed hand with 8 points and three trumps raises partner's third-seat 1S.
    const auto passedHand =
        BidDeal("N:Q53.QT.KT762.J52 T76.9876.A54.Q76 AKJ84.K54.Q3.K43 92.AJ32.J98.AT98", North);
    ASSERT_GE(passedHand.size(), 5U);
    EXPECT_EQ(passedHand[4], "2S");
    EXPECT_EQ(Strain(passedHand), "S");
}

TEST(RuleBidder, SwapExchangesTheSidesCardsBackAndForth) {
    BiddingData data;
    ASSERT_EQ(LoadBiddingData(data, CORVANE_SOURCE_DIR "/data", "Std American.cc", "Two over One.cc"), "");
    const std::string nsFile = data.Cards.State(1).CardFileName;
    const std::string ewFile = data.Cards.State(2).CardFileName;
    ASSERT_NE(nsFile, ewFile);
    RuleBidder bidder(data);
    Bidder& asTheTableSeesIt = bidder;
    asTheTableSeesIt.SwapConventionCards();
    EXPECT_EQ(data.Cards.State(1).CardFileName, ewFile);
    EXPECT_EQ(data.Cards.State(2).CardFileName, nsFile);
    asTheTableSeesIt.SwapConventionCards();
    EXPECT_EQ(data.Cards.State(1).CardFileName, nsFile);
}

}  // namespace
}  // namespace corvane::test
