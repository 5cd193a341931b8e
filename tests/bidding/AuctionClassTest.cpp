/*
 * Checks ClassifyAuction, which takes the dealer, the calls made so far and a candidate call, and
 * returns the AuctionClass of the seat due to call next. The helper turns a space-separated
 * auction into calls with CaseCallFromText. By default the candidate is a pass and North deals, so
 * the next caller is found by counting calls from North.
 */
#include "bidding/AuctionClass.h"

#include "bidding/BiddingCase.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace corvane::test {
namespace {

// The candidate call changes the result only in the slam cases below.
AuctionClass Classify(const char* auction, const char* call = "P", TSeat dealer = North) {
    std::vector<CallCode> calls;
    std::istringstream words(auction);
    // An empty string gives no calls, so the next caller is the dealer.
    for (std::string word; words >> word;) calls.push_back(CaseCallFromText(word));
    return ClassifyAuction(dealer, calls, CaseCallFromText(call));
}

TEST(AuctionClass, OurSidesAuctionByRound) {
    EXPECT_EQ(Classify(""), AuctionClass::Opening);
    EXPECT_EQ(Classify("P P"), AuctionClass::Opening);
    EXPECT_EQ(Classify("1H P"), AuctionClass::ResponseToSuit);
    // A passed hand answering partner's third-seat opening still responds.
    EXPECT_EQ(Classify("P P 1S P"), AuctionClass::ResponseToSuit);
    EXPECT_EQ(Classify("1N P"), AuctionClass::ResponseToNotrump);
    // After four calls it is North's turn again, and North is the opener making a rebid.
    EXPECT_EQ(Classify("1H P 1S P"), AuctionClass::OpenerRebid);
    EXPECT_EQ(Classify("1N P 2C P"), AuctionClass::OpenerRebid);
    EXPECT_EQ(Classify("1H P 1S P 2H P"), AuctionClass::ResponderRebidAndLater);
    // After the first rebids, the class alternates between OpenerLater and ResponderRebidAndLater
    // from one round to the next.
    EXPECT_EQ(Classify("1H P 1S P 2H P 2N P"), AuctionClass::OpenerLater);
    EXPECT_EQ(Classify("1H P 1S P 2H P 2N P 3H P"), AuctionClass::ResponderRebidAndLater);
    // After a two-level or three-level opening, the responder gets this class in place of
    // ResponseToSuit.
    EXPECT_EQ(Classify("2C P"), AuctionClass::AfterPreemptOrStrongTwo);
    EXPECT_EQ(Classify("3D P"), AuctionClass::AfterPreemptOrStrongTwo);
}

TEST(AuctionClass, CompetitionBySeat) {
    // After one call it is East's turn, sitting directly over the opening.
    EXPECT_EQ(Classify("1H"), AuctionClass::OvercallOrTakeoutDouble);
    // The pass-out seat balances, over a one-bid or a raise.
    EXPECT_EQ(Classify("1H P P"), AuctionClass::Balancing);
    EXPECT_EQ(Classify("1H P 2H P P"), AuctionClass::Balancing);
    EXPECT_EQ(Classify("1N P P"), AuctionClass::Balancing);
    EXPECT_EQ(Classify("1N"), AuctionClass::DefenceToOneNotrump);
    EXPECT_EQ(Classify("1H X P"), AuctionClass::Advance);
    EXPECT_EQ(Classify("1H 2C P"), AuctionClass::Advance);
    // The next caller here is East, the side that overcalled, bidding again.
    EXPECT_EQ(Classify("1H 2C P P 2H"), AuctionClass::DefendersLater);
    EXPECT_EQ(Classify("1H X 1S P 2S"), AuctionClass::DefendersLater);
    // South speaks after East's 2C has come over partner's opening.
    EXPECT_EQ(Classify("1H 2C"), AuctionClass::AfterInterference);
    EXPECT_EQ(Classify("1H P 1S 2C"), AuctionClass::AfterInterference);
}

TEST(AuctionClass, SlamByTheAskOrTheCall) {
    // Slam is chosen when 4N is the candidate, when 4N is the last call, or when the candidate is
    // 6N.
    EXPECT_EQ(Classify("1S P 3S P", "4N"), AuctionClass::Slam);
    EXPECT_EQ(Classify("1S P 3S P 4N P"), AuctionClass::Slam);
    EXPECT_EQ(Classify("2C P 2D P 2N P", "6N"), AuctionClass::Slam);
    // The same auction with a 4S candidate stays a rebid by opener.
    EXPECT_EQ(Classify("1S P 3S P", "4S"), AuctionClass::OpenerRebid);
}

}  // namespace
}  // namespace corvane::test
