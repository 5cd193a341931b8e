// The bidding benchmark: the computer bids all four seats of seeded deals, and each final
// contract is scored double dummy against the deal's par, so a change to the bidder shows as
// IMPs won or lost against the best result both sides could reach.
#pragma once

#include "bidding/BiddingData.h"
#include "cards/Dealer.h"
#include "measure/RecordedDeals.h"
#include "measure/UnsoundCalls.h"
#include "table/Par.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace corvane {

// One deal's contract against par.
struct ParComparison {
    CallCode Contract = Pass;  // Pass when the deal was passed out
    int Doubled = 0;
    TSeat Declarer = NoSeat;
    int Tricks = 0;            // the declarer's double-dummy tricks
    int Score = 0;             // North-South's double-dummy score of the contract
    ParResult Par;
    int ImpsNS = 0;            // IMPs North-South gain (negative: lose) against par
    int ImpsParSide = 0;       // the same, for the side that owns par (North-South when par is a pass)
    bool GameMissedPassedOut = false;   // passed out while a side could make a game
    bool GameMissedPartscore = false;   // a partscore where the declaring side could make a game
    bool GameOrSlamFails = false;       // a game or slam bid that goes down
    bool SlamMissed = false;            // a side could make a slam and did not bid one
};

// Scores the contract double dummy and compares it with par.
ParComparison CompareWithPar(const DDResultTable& table, Vulnerability vul, CallCode contract, int doubled,
                             TSeat declarer);

// Whether either player of the side (1 North-South, 2 East-West) makes a game, or a slam, in
// some strain double dummy.
bool SideMakesGame(const DDResultTable& table, int side);
bool SideMakesSlam(const DDResultTable& table, int side);

// A recorded table's auction scored against the deal's par.
struct ScoredTable {
    RecordedTable Table;
    ParComparison Result;
};

struct BidBenchDeal {
    std::int32_t Seed = 0;
    std::string Label;  // "seed 17", or the file and board of a recorded deal
    DealtBoard Board;
    std::vector<CallCode> Calls;
    ParComparison Result;
    int Bids = 0;  // bids in the auction (passes, doubles and redoubles not counted)
    std::vector<UnsoundCall> Unsound;
    bool FinalPenaltyDouble = false;  // the contract stands doubled for penalty
    std::vector<ScoredTable> Tables;  // a recorded deal's tables
};

struct BidBenchOptions {
    int Deals = 100;
    std::int32_t Seed = 1;
    int Threads = 2;
    // Told after each batch of deals: how many are done.
    std::function<void(int done)> Progress;
};

// Bids and solves the deals of seeds Seed, Seed + 1, ...; deterministic for the seed.
std::vector<BidBenchDeal> RunBidBench(BiddingData& data, const BidBenchOptions& options);
// Bids and solves each recorded deal with its dealer and vulnerability, and scores its tables'
// contracts against the same par (options.Deals and Seed are not used).
std::vector<BidBenchDeal> RunBidBench(BiddingData& data, const std::vector<RecordedDeal>& deals,
                                      const BidBenchOptions& options);

}  // namespace corvane
