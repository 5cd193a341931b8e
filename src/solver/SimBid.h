// Simulation of a contract for the bidder: layouts of the three hands the caller cannot see,
// consistent with what each player has shown, each solved double dummy for the block's contract.
#pragma once

#include "solver/DealSampler.h"
#include "solver/PlayBlock.h"
#include "solver/SolverPool.h"

#include <array>
#include <cstdint>
#include <functional>

namespace corvane::sds {

struct SimBidSettings {
    int DealsPerSecond = 10;  // layouts per second of the block's time allowance
    int MinimumDeals = 8;
    int MaximumDeals = 200;
};

inline constexpr int SimBidResultSize = 15;
using SimBidResult = std::array<std::int32_t, SimBidResultSize>;  // deals, then counts by tricks

// Layouts of the three hands `seat` cannot see (its own cards are `own`), consistent with what
// every player has shown, as many as the block's time allowance buys at the settings' rate.
SampleSet SampleUnseenHands(const Block& block, int seat, const std::array<Ranks, 4>& own,
                            const SimBidSettings& settings);

// Solves every layout for the opening lead of `leader` with `solutions` as SolveBoard takes it,
// handing each result to `take` (called from the pool's threads, each with its own layout).
// The number of layouts solved, or a negative SDS_ error code. Every layout is solved, so the
// results depend on the seed alone.
int SolveEveryLayout(SolverPool& pool, const SampleSet& samples, int trump, int leader,
                     int solutions, const std::function<void(int, const SolveResult&)>& take);

// The number of deals simulated (0 or more), or a negative SDS_ error code.
int SimulateBid(const Block& block, const SimBidSettings& settings, SolverPool& pool,
                SimBidResult& result);

}  // namespace corvane::sds
