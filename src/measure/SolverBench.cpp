/*
 * Times the double-dummy solver on a fixed workload: a full trick table for each seed in
 * BenchSeeds, adding up the tables solved, the nodes searched and the wall time taken.
 */
#include "measure/SolverBench.h"

#include "cards/Dealer.h"
#include "solver/DoubleDummy.h"

#include <array>
#include <chrono>
#include <memory>

namespace corvane {

namespace {
// Few and quick, so the test that holds the count stays short under the sanitizers.
constexpr std::array<std::int32_t, 1> BenchSeeds{4};
}  // namespace

SolverBenchResult RunSolverBench() {
    SolverBenchResult result;
    // One solver serves every seed of the run.
    auto solver = std::make_unique<sds::DoubleDummySolver>();
    const auto start = std::chrono::steady_clock::now();
    for (const std::int32_t seed : BenchSeeds) {
        const DealtBoard board = DealFromSeed(seed);
        sds::Holdings h{};
        for (int seat = 0; seat < 4; ++seat) {
            // Each seat's four suits are copied into the solver's own holdings type.
            for (int suit = 0; suit < 4; ++suit) h[seat][suit] = board.Holdings[seat][suit];
        }
        result.Nodes += solver->CalcTable(h).Nodes;
        ++result.Tables;
    }
    // The time covers dealing and copying as well as solving.
    result.Milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return result;
}

}  // namespace corvane
