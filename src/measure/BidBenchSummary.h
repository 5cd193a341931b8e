// What a bidding benchmark run adds up to: IMPs from par, the kinds of contract reached, how
// long the auctions run and the unsound calls made; for recorded deals, the same for the tables
// beside the computer's, by the pairs that sat at them.
#pragma once

#include "measure/BidBench.h"
#include "measure/ContractCategories.h"

#include <array>
#include <string>
#include <vector>

namespace corvane {

struct BidBenchSummary {
    int Deals = 0;
    double MeanImpsFromPar = 0;     // the absolute IMP difference, averaged
    double MeanImpsParSide = 0;     // IMPs of the side owning par, averaged (negative: lost)
    ContractCategories Categories;
    std::array<int, 8> AuctionsWithBids{};  // [k]: auctions with at least k bids, k = 1..7 (the last: 7 or more)
    std::array<int, 8> FinalLevels{};       // [0] passed out, [1..7] the final contract's level
    // Per kind of unsound call, every sighting: the deal's label and the call.
    std::array<std::vector<std::string>, UnsoundKindCount> Unsound;
    int PenaltyDoublesOfFinal = 0;  // final contracts left doubled for penalty
    int PenaltyDoublesMade = 0;     // ... that made all the same
};

BidBenchSummary SummariseBidBench(const std::vector<BidBenchDeal>& deals);

// The tables of recorded deals that one pair sat at.
struct TableGroup {
    std::string Pair;
    int Tables = 0;
    double MeanImpsFromPar = 0;
};

struct TableSummary {
    int Tables = 0;
    double MeanImpsFromPar = 0;
    ContractCategories Categories;
    // Every pair, most tables first; a table counts for both of its pairs.
    std::vector<TableGroup> Groups;
    int DealsCompared = 0;    // deals with at least one table
    int NearerThanEvery = 0;  // the computer nearer par than every table of the deal
    int FurtherThanEvery = 0; // ... further from it than every table
    int SlamsStoppedShort = 0; // a table bid a slam that makes; ours stopped below six
};

TableSummary SummariseTables(const std::vector<BidBenchDeal>& deals);

}  // namespace corvane
