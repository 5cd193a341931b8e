// The table's bidder with the definition databases built from the shipped files, as the desktop
// program runs it.
#include "table/RuleBidder.h"

#include "bidding/BiddingData.h"
#include "cards/Dealer.h"

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

TEST(RuleBidderWithDefinitions, BidsWholeAuctionsWithLegalCallsOnBothCards) {
    // The folder comes from the source-tree macro, so the test reads the shipped files directly.
    const std::string folder = CORVANE_SOURCE_DIR "/data/";
    BiddingData data;
    // Only a fatal startup stops the test; the two card files load into the table's data.
    const BiddingDataStartup startup =
        LoadTableBiddingData(data, folder, "Two over One.cc", "Std American.cc");
    ASSERT_FALSE(startup.Fatal);
    // The definitions are opened read-only with the section order file and must parse with no
    // messages before databases are built from them.
    data.Definitions = std::make_unique<DefinitionFiles>(
        DefinitionFiles::ReadOnly(folder, folder + std::string(SectionOrderFileName)));
    ASSERT_TRUE(data.Definitions->Messages().empty());
    BuildDatabases(data);
    // At least one side's database must have entries.
    EXPECT_GT(data.Databases.Side(1).Count() + data.Databases.Side(2).Count(), 0);

    RuleBidder bidder(data);
    int contracts = 0;
    // Forty fixed seeds give repeatable deals.
    for (std::int32_t seed = 1000; seed < 1040; ++seed) {
        const DealtBoard dealt = DealFromSeed(seed);
        TableHands hands = MakeTableHands();
        for (int seat = 0; seat < SeatCount; ++seat)
            hands[size_t(seat)].SetHoldings(dealt.Holdings[size_t(seat)]);
        TableAuction auction;
        auction.Reset(dealt.Dealer);
        bidder.StartAuction(hands, auction);
        // Sixty calls bound a runaway auction; the completeness check after the loop then fails
        // that seed.
        for (int guard = 0; guard < 60 && !auction.Complete(); ++guard) {
            const TSeat seat = auction.Bidder();
            const CallCode call = bidder.ChooseCall(hands, auction, seat, false);
            ASSERT_TRUE(auction.IsLegal(call)) << "seed " << seed;
            ASSERT_TRUE(auction.Accept(call, bidder.AcceptCall(auction, seat, call)));
        }
        ASSERT_TRUE(auction.Complete()) << "seed " << seed;
        // A passed-out deal counts as no contract.
        contracts += auction.ContractText() != "Pass";
    }
    EXPECT_GT(contracts, 20); // most deals are bid to a contract
}

} // namespace
} // namespace corvane::test
