/*
 * Tests the auction record as call texts pass through it: when an auction ends, which calls are
 * legal, who opens and declares, counting back from the turn, numbered explanations, taking back a
 * call with or without replay hooks, and the four-column grid. Most tests build an Auction with
 * the local Bid helper, which resets it for a dealer and feeds each text through AcceptPlainCall.
 * One test records calls by hand with RecordCall and AdvanceTurn so it can say which call opens.
 * Each test then reads the Auction's public fields.
 */
#include "cards/Auction.h"
#include "cards/CallText.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Accepts each call text in turn; fails the test when one is refused.
Auction Bid(TSeat dealer, std::initializer_list<const char*> calls) {
    Auction auction;
    ResetAuction(auction, dealer);
    for (const char* call : calls) {
        // EXPECT rather than ASSERT: a refused call is reported, and the remaining calls still go
        // to the auction as it stands.
        EXPECT_TRUE(AcceptPlainCall(auction, CallFromText(call))) << call;
    }
    return auction;
}

TEST(AuctionCompleteTest, ThreePassesAfterAtLeastOneCall) {
    EXPECT_TRUE(AuctionComplete({"Pass", "Pass", "Pass", "Pass"}));
    EXPECT_FALSE(AuctionComplete({"Pass", "Pass", "Pass"}));
    // A bid needs three passes after it; two are not enough.
    EXPECT_FALSE(AuctionComplete({"1C", "Pass", "Pass"}));
    EXPECT_TRUE(AuctionComplete({"1C", "Pass", "Pass", "Pass"}));
    // AuctionComplete reads texts that carry an explanation suffix such as "(1)" as ordinary
    // calls.
    EXPECT_TRUE(AuctionComplete({"1C", "X(1)", "Pass", "Pass", "Pass"}));
    // Three passes followed by a double are not three closing passes.
    EXPECT_FALSE(AuctionComplete({"1C", "Pass", "Pass", "X"}));
}

TEST(AuctionTest, PassedOutDealHasNoContract) {
    const Auction auction = Bid(East, {"Pass", "Pass", "Pass", "Pass"});
    EXPECT_TRUE(AuctionComplete(auction.Calls));
    // With no bid made, HighestBid stays Pass and no seat declares.
    EXPECT_EQ(auction.HighestBid, Pass);
    EXPECT_EQ(auction.Declarer, NoSeat);
    EXPECT_EQ(ContractText(auction), "Pass");
    // The copy lets the refused call be checked against the unchanged original.
    Auction after = auction;
    EXPECT_FALSE(AcceptPlainCall(after, BidCode(1, Clubs)));  // nothing after the end
    EXPECT_EQ(after.Calls, auction.Calls);
}

TEST(LegalCallsTest, OpeningSeatMayBidAnythingOrPass) {
    Auction auction;
    ResetAuction(auction, North);
    const CallSet legal = LegalCalls(auction);
    // 36 is the 35 bids from one club to seven notrump plus Pass; with nothing to double, Double
    // and Redouble are out.
    EXPECT_EQ(legal.Count(), 36);
    EXPECT_TRUE(legal.Contains(Pass));
    EXPECT_TRUE(legal.Contains(FirstBid));
    EXPECT_TRUE(legal.Contains(LastBid));
    EXPECT_FALSE(legal.Contains(Double));
    EXPECT_FALSE(legal.Contains(Redouble));
    EXPECT_FALSE(legal.Contains(NoCall));

    // Above seven notrump only pass and double remain.
    const Auction top = Bid(North, {"7N"});
    EXPECT_EQ(LegalCalls(top).Codes(), (std::vector<CallCode>{Double, Pass}));
}

TEST(LegalCallsTest, DoublesAndRedoublesFollowTheSides) {
    // South opens 1S.
    Auction auction = Bid(South, {"1S"});
    CallSet west = LegalCalls(auction);
    EXPECT_TRUE(west.Contains(Double));
    EXPECT_FALSE(west.Contains(Redouble));
    // West may not repeat 1S, since a bid must be higher, but 1N is above it.
    EXPECT_FALSE(west.Contains(BidCode(1, Spades)));
    EXPECT_TRUE(west.Contains(BidCode(1, NoTrump)));

    // West passes: North, the opener's partner, may not double its own side.
    Auction passed = auction;
    ASSERT_TRUE(AcceptPlainCall(passed, Pass));
    EXPECT_FALSE(LegalCalls(passed).Contains(Double));
    EXPECT_FALSE(AcceptPlainCall(passed, Double));

    // West doubles: North may redouble but not double.
    ASSERT_TRUE(AcceptPlainCall(auction, Double));
    // Doubled counts 1 for a double and 2 for a redouble; DoubledBid keeps the bid that was
    // doubled.
    EXPECT_EQ(auction.Doubled, 1);
    EXPECT_EQ(auction.DoubledBid, BidCode(1, Spades));
    const CallSet north = LegalCalls(auction);
    EXPECT_TRUE(north.Contains(Redouble));
    EXPECT_FALSE(north.Contains(Double));

    // North redoubles: nobody may double or redouble, and three passes end it.
    ASSERT_TRUE(AcceptPlainCall(auction, Redouble));
    EXPECT_EQ(auction.Doubled, 2);
    // Each of the three seats that pass may neither double nor redouble once the bid is redoubled.
    for (int i = 0; i < 3; ++i) {
        const CallSet legal = LegalCalls(auction);
        EXPECT_FALSE(legal.Contains(Double)) << i;
        EXPECT_FALSE(legal.Contains(Redouble)) << i;
        EXPECT_FALSE(AcceptPlainCall(auction, Double));
        ASSERT_TRUE(AcceptPlainCall(auction, Pass));
    }
    EXPECT_TRUE(AuctionComplete(auction.Calls));
    EXPECT_EQ(ContractText(auction), "1SXX");
    EXPECT_EQ(auction.Declarer, South);
}

TEST(LegalCallsTest, NewBidClearsTheDoubling) {
    Auction auction = Bid(North, {"1H", "X", "XX", "2C"});
    // The 2C bid resets Doubled to 0, while DoubledBid still names the earlier 1H.
    EXPECT_EQ(auction.Doubled, 0);
    EXPECT_EQ(auction.DoubledBid, BidCode(1, Hearts));
    EXPECT_EQ(auction.Declarer, West);
    // North, on the other side from West, may double 2C again.
    EXPECT_TRUE(LegalCalls(auction).Contains(Double));
    EXPECT_FALSE(AcceptPlainCall(auction, BidCode(1, Spades)));  // not above 2C
}

TEST(DeclarerTest, FirstOfTheSideToNameTheStrain) {
    // North named hearts first, so North declares 4H although South bid the game.
    EXPECT_EQ(Bid(North, {"1H", "Pass", "2C", "Pass", "2H", "Pass", "4H", "Pass", "Pass", "Pass"})
                  .Declarer,
              North);
    // North was first of the side to bid spades; South's 3N does not count for spades.
    EXPECT_EQ(Bid(South, {"1C", "Pass", "1S", "Pass", "3N", "Pass", "4S", "Pass", "Pass", "Pass"})
                  .Declarer,
              North);
    EXPECT_EQ(Bid(South, {"1C", "Pass", "1S", "Pass", "3N"}).Declarer, South);
    // The opponents naming the strain first does not make them declarer.
    const Auction contested = Bid(West, {"1H", "Pass", "Pass", "2H", "Pass", "Pass", "3H"});
    EXPECT_EQ(contested.Declarer, West);
    EXPECT_EQ(Bid(West, {"1H", "2H", "3H"}).Declarer, West);
    // North's 2H names hearts before South's 4H, so North declares.
    EXPECT_EQ(Bid(West, {"1C", "2H", "Pass", "4H"}).Declarer, North);
    // The display text puts a tilde before the strain letter and adds X for the double.
    EXPECT_EQ(ContractDisplayText(Bid(East, {"1N", "X"})), "1~NX");
}

TEST(OpenerTest, OpeningAndFirstDefender) {
    // South passed, so North, the first of the opening side's opponents to bid, is the first
    // defender.
    const Auction auction = Bid(North, {"Pass", "1H", "Pass", "1S", "2C", "X"});
    EXPECT_EQ(auction.Opener, East);
    EXPECT_EQ(auction.Responder, West);
    EXPECT_EQ(auction.FirstDefender, North);

    // The bidder decides what counts as an opening: a first bid that is not one leaves the
    // opener open for a later call.
    Auction told;
    ResetAuction(told, North);
    // North's 1C is recorded as not opening, so the opening waits for South's 1H and West becomes
    // first defender.
    const std::vector<std::pair<CallCode, bool>> calls{
        {BidCode(1, Clubs), false}, {Pass, false}, {BidCode(1, Hearts), true},
        {BidCode(1, Spades), false}};
    for (const auto& [call, opens] : calls) {
        AppendCallText(told, call, {});
        RecordCall(told, call, opens);
        AdvanceTurn(told);
    }
    EXPECT_EQ(told.Opener, South);
    EXPECT_EQ(told.FirstDefender, West);
    // After four calls the turn has gone round to the dealer again.
    EXPECT_EQ(told.Bidder, North);
    EXPECT_EQ(told.CallCount, 4);
}

TEST(CallAgoTest, CountsBackFromTheBiddersTurn) {
    const Auction auction = Bid(North, {"1H", "Pass", "2H", "X"});
    ASSERT_EQ(auction.Bidder, North);
    // Count 1 is the latest call, West's double; 4 goes back to North's 1H.
    EXPECT_EQ(CallAgo(auction, 1), Double);
    EXPECT_EQ(CallAgo(auction, 2), BidCode(2, Hearts));
    EXPECT_EQ(CallAgo(auction, 3), Pass);
    EXPECT_EQ(CallAgo(auction, 4), BidCode(1, Hearts));
    // A count before the first call, zero or a negative count all give Pass.
    EXPECT_EQ(CallAgo(auction, 6), Pass);  // before the start
    EXPECT_EQ(CallAgo(auction, 0), Pass);
    EXPECT_EQ(CallAgo(auction, -3), Pass);
}

TEST(ExplanationTest, NumberedLinesAndSuffixes) {
    Auction auction;
    ResetAuction(auction, North);
    ASSERT_TRUE(AcceptPlainCall(auction, BidCode(1, NoTrump), "15-17"));
    ASSERT_TRUE(AcceptPlainCall(auction, Pass));
    ASSERT_TRUE(AcceptPlainCall(auction, BidCode(2, Clubs), "Stayman"));
    // Each explained call gets the next number as a suffix; ShortCalls holds the bare form, with P
    // for Pass.
    EXPECT_EQ(auction.Calls, (std::vector<std::string>{"1N(1)", "Pass", "2C(2)"}));
    EXPECT_EQ(auction.Explanations, (std::vector<std::string>{"(1)=15-17", "(2)=Stayman"}));
    EXPECT_EQ(auction.ShortCalls, (std::vector<std::string>{"1N", "P", "2C"}));
    // CallExplanation counts from zero by call position: position 2 is 2C, and position 1, the
    // unexplained pass, gives an empty text, as does a position past the end.
    EXPECT_EQ(CallExplanation(auction, 2), "Stayman");
    EXPECT_EQ(CallExplanation(auction, 1), "");
    EXPECT_EQ(CallExplanation(auction, 7), "");
    EXPECT_EQ(auction.Declarer, South);
}

TEST(TakeBackTest, LeavesTheShorterAuction) {
    // Taking back the only call returns the auction to its reset state, with the turn back at the
    // dealer.
    Auction one = Bid(North, {"1H"});
    TakeBackCall(one);
    EXPECT_TRUE(one.Calls.empty());
    EXPECT_EQ(one.CallCount, 0);
    EXPECT_EQ(one.HighestBid, Pass);
    EXPECT_EQ(one.Opener, NoSeat);
    EXPECT_EQ(one.Bidder, North);

    Auction three;
    ResetAuction(three, West);
    ASSERT_TRUE(AcceptPlainCall(three, BidCode(1, Spades), "5+ spades"));
    ASSERT_TRUE(AcceptPlainCall(three, Double, "takeout"));
    ASSERT_TRUE(AcceptPlainCall(three, Redouble));
    // Taking back the redouble must leave texts, explanations, count, turn, doubling, declarer and
    // opener equal to an auction that stopped after the double.
    TakeBackCall(three);
    Auction two;
    ResetAuction(two, West);
    ASSERT_TRUE(AcceptPlainCall(two, BidCode(1, Spades), "5+ spades"));
    ASSERT_TRUE(AcceptPlainCall(two, Double, "takeout"));
    EXPECT_EQ(three.Calls, two.Calls);
    EXPECT_EQ(three.Explanations, two.Explanations);
    EXPECT_EQ(three.ShortCalls, two.ShortCalls);
    EXPECT_EQ(three.CallCount, 2);
    EXPECT_EQ(three.Bidder, East);
    EXPECT_EQ(three.Doubled, 1);
    EXPECT_EQ(three.Declarer, West);
    EXPECT_EQ(three.Opener, West);

    Auction empty;
    ResetAuction(empty, South);
    // Taking back from an empty auction changes nothing and keeps the dealer.
    TakeBackCall(empty);
    EXPECT_TRUE(empty.Calls.empty());
    EXPECT_EQ(empty.Dealer, South);
}

TEST(TakeBackTest, ReplaysThroughTheGivenHooks) {
    Auction auction = Bid(East, {"1D", "1H", "2D"});
    // The explanation is attached by hand: a "(1)" suffix on the call and a matching "(1)=" line.
    auction.Calls[1] += "(1)";
    auction.Explanations = {"(1)=overcall"};
    int restarts = 0;
    std::vector<std::pair<CallCode, std::string>> replayed;
    AuctionReplay replay;
    replay.Restart = [&](Auction& a) {
        ++restarts;
        ResetAuction(a, a.Dealer);
    };
    replay.Accept = [&](Auction& a, CallCode call, std::string_view explanation) {
        replayed.emplace_back(call, std::string(explanation));
        AcceptPlainCall(a, call);
    };
    // The hooks rebuild the auction: Restart runs once, then Accept gets each kept call with its
    // explanation text without the number prefix.
    TakeBackCall(auction, replay);
    EXPECT_EQ(restarts, 1);
    ASSERT_EQ(replayed.size(), 2U);
    EXPECT_EQ(replayed[0], (std::pair<CallCode, std::string>{BidCode(1, Diamonds), ""}));
    EXPECT_EQ(replayed[1], (std::pair<CallCode, std::string>{BidCode(1, Hearts), "overcall"}));
    EXPECT_EQ(auction.Dealer, East);
    // The hook accepted the calls without explanations, so no suffix comes back.
    EXPECT_EQ(auction.Calls, (std::vector<std::string>{"1D", "1H"}));
}

TEST(AuctionGridTest, RowsFollowTheDealer) {
    // Cell text for seats before the dealer's first call.
    const std::string dashes = " \x97\x97";
    Auction auction;
    ResetAuction(auction, North);
    // Even an empty auction gives three rows, each cell fourteen spaces.
    auto grid = AuctionGrid(auction);
    ASSERT_EQ(grid.size(), 3U);
    for (const auto& row : grid) {
        for (const auto& cell : row) EXPECT_EQ(cell, std::string(14, ' '));
    }

    auction = Bid(North, {"1H", "Pass", "2H", "Pass", "4H"});
    grid = AuctionGrid(auction);
    ASSERT_EQ(grid.size(), 3U);  // two rows of calls and the closing empty row
    // The columns run West, North, East, South, so North's first call sits in the second column
    // after West's filler cell.
    EXPECT_EQ(grid[0], (AuctionGridRow{dashes, "1~H", "Pass", "2~H"}));
    // Cells after the last call hold a single space; a final row of empty strings closes the grid.
    EXPECT_EQ(grid[1], (AuctionGridRow{"Pass", "4~H", " ", " "}));
    EXPECT_EQ(grid[2], (AuctionGridRow{"", "", "", ""}));

    // West deals into the first column of row 0.
    grid = AuctionGrid(Bid(West, {"1C", "Pass", "Pass", "Pass"}));
    // Four calls fill exactly one row, so only that row and the closing row remain.
    ASSERT_EQ(grid.size(), 2U);
    EXPECT_EQ(grid[0], (AuctionGridRow{"1~C", "Pass", "Pass", "Pass"}));

    grid = AuctionGrid(Bid(South, {"Pass", "1S"}));
    EXPECT_EQ(grid[0], (AuctionGridRow{dashes, dashes, dashes, "Pass"}));
    EXPECT_EQ(grid[1], (AuctionGridRow{"1~S", " ", " ", " "}));
}

TEST(AuctionGridTest, ExplanationsBelowTheCalls) {
    Auction auction;
    ResetAuction(auction, East);
    ASSERT_TRUE(AcceptPlainCall(auction, BidCode(2, Clubs), "strong"));
    ASSERT_TRUE(AcceptPlainCall(auction, Double, "clubs"));
    const auto grid = AuctionGrid(auction);
    // Each explanation takes its own row after the calls, its text in the first cell padded with
    // 39 spaces and the other cells empty.
    ASSERT_EQ(grid.size(), 4U);
    EXPECT_EQ(grid[0][2], "2~C(1)");
    // A double is shown as Dbl, with its explanation number like a bid.
    EXPECT_EQ(grid[0][3], "Dbl(2)");
    EXPECT_EQ(grid[1], (AuctionGridRow{"(1)=strong" + std::string(39, ' '), "", "", ""}));
    EXPECT_EQ(grid[2][0], "(2)=clubs" + std::string(39, ' '));
    EXPECT_EQ(grid[3], (AuctionGridRow{"", "", "", ""}));

    TakeBackCall(auction);
    TakeBackCall(auction);
    // With both calls taken back, the explanation rows go too and the grid matches an empty
    // auction.
    EXPECT_EQ(AuctionGrid(auction).size(), 3U);
    EXPECT_EQ(AuctionGrid(auction)[2][3], std::string(14, ' '));
}

}  // namespace
}  // namespace corvane
