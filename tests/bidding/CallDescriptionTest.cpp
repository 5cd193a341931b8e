/*
 * Checks the words built for a call. MeaningName gives the name of a meaning code, and
 * ShownRangesText gives the ranges in a TBidInfo that were not already shown before the call.
 * DescribeCall joins the name and the ranges, and DescribeLastCall and ExplainLastCall do the same
 * for the last call of a real auction.
 */
#include "bidding/CallDescription.h"

#include "BidderFixture.h"

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

TEST(CallDescription, NamesAndRangesInWords) {
    EXPECT_EQ(MeaningName(meaning::JacobyTransfer), "Jacoby transfer");
    EXPECT_EQ(MeaningName(meaning::OneHeartOpening), "Opening bid");
    EXPECT_EQ(MeaningName(meaning::Natural), "Natural");
    // A meaning code without a name of its own falls back to "Natural".
    EXPECT_EQ(MeaningName(190), "Natural");  // a code without a name of its own

    TBidInfo before;
    TBidInfo shown;
    // When nothing is shown beyond what was already shown before, the text is empty.
    EXPECT_EQ(ShownRangesText(shown, before), "");
    shown.MinPts = 15;
    shown.MaxPts = 17;
    shown.PointsAreHCP = 1;
    shown.BalancedShown = 1;
    shown.MinLen = {2, 2, 2, 2};
    shown.MaxLen = {5, 5, 4, 4};
    // The suits are printed from spades down, while MaxLen runs from clubs up, so {5, 5, 4, 4}
    // reads as 2-4 spades, 2-4 hearts, 2-5 diamonds and 2-5 clubs.
    EXPECT_EQ(ShownRangesText(shown, before), "15-17 HCP, balanced, 2-4 spades, 2-4 hearts, 2-5 diamonds, 2-5 clubs");
    shown = before;
    shown.MinPts = 13;
    // A maximum of 40 points is printed as an open range, "13+".
    shown.MaxPts = 40;
    shown.MinLen[Hearts] = 5;
    EXPECT_EQ(DescribeCall(meaning::OneHeartOpening, "", shown, before), "Opening bid: 13+ points, 5+ hearts");
    // An alert text takes the place of the meaning's name; ranges already shown are not repeated.
    before = shown;
    shown.MaxPts = 21;
    // Only the points change between before and shown, so the hearts are left out. Because the
    // minimum is now bounded by the maximum, the points print as 13-21.
    EXPECT_EQ(DescribeCall(meaning::Overcall, "Transfer", shown, before), "Transfer: 13-21 points");
}

TEST(CallDescription, EveryCallOfAnAuctionExplainsItself) {
    BidderFixture f;
    f.Deal(North, "S:K32 H:AQ4 D:AJ83 C:Q54");
    // North has not called yet, so there is nothing to describe.
    EXPECT_EQ(DescribeLastCall(f.c, North), "");
    f.Calls({"1N", "P"});
    // rfind with position 0 checks that the description starts with the given text.
    EXPECT_EQ(DescribeLastCall(f.c, North).rfind("1NT opening: 15-17 HCP, balanced", 0), 0U)
        << DescribeLastCall(f.c, North);
    EXPECT_EQ(DescribeLastCall(f.c, East).rfind("Pass", 0), 0U) << DescribeLastCall(f.c, East);
    const CallMeaning explained = ExplainLastCall(f.c, North);
    EXPECT_EQ(explained.Meaning, meaning::OneNTOpening);
    EXPECT_EQ(explained.Info.MinPts, 15);
    // ShownBefore is what North had shown before the 1NT opening, and that was nothing, so its
    // minimum points are 0.
    EXPECT_EQ(explained.ShownBefore.MinPts, 0);
}

}  // namespace
}  // namespace corvane::test
