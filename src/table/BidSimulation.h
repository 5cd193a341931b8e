// The bidder's choice between its two best calls by simulating the play: for each call the
// solver deals the hands the caller cannot see, consistent with the auction, and counts the
// tricks the contract would take; the call whose trick counts pay more wins.
#pragma once

#include "bidding/BidderContext.h"
#include "cards/ScoringMode.h"
#include "table/SolverLibrary.h"

#include <array>
#include <cstdint>
#include <functional>

namespace corvane {

// The number of deals simulated, then the deals by tricks declarer took, 0..13.
using SimBidCounts = std::array<std::int32_t, 15>;
// Simulates one candidate with its play block; the number of deals, or a negative error.
using SimBidFunction = std::function<std::int32_t(const PlayBlock& block, SimBidCounts& counts)>;

// The solver library's simulation.
std::int32_t LibrarySimBid(const PlayBlock& block, SimBidCounts& counts);

struct SimulationSettings {
    int SimBidTime = 8;  // seconds a simulated call may take ("Simulate Bidding")
    ScoringMode Mode = ImpScoring;
    bool ImpPayoff = true;  // the payoff mode of the play
    std::int32_t Seed = 12345678;
};

// Which of the two kept candidates (c.TopTwo) is better, 0 or 1; the simulated scores replace
// the kept ones. Calls not worth simulating (equal calls, conventional meanings) give 0 at once.
// A failed simulation is reported through c.ShowMessage and scores 0.
int CompareBySimulation(BidderContext& c, const SimulationSettings& settings,
                        const SimBidFunction& simBid);

}  // namespace corvane
