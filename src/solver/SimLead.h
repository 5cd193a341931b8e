// Simulation of the opening lead for the leader: layouts of the three hands the leader cannot
// see, consistent with what each player has shown, each solved double dummy for every card the
// leader holds.
#pragma once

#include "solver/PlayBlock.h"
#include "solver/SimBid.h"
#include "solver/SolverPool.h"

#include <array>

namespace corvane::sds {

struct SimLeadResult {
    int Layouts = 0;
    // Per suit and rank of the leader's cards, summed over the layouts: the tricks the defence
    // takes after that lead, and the layouts in which it beats the contract.
    std::array<std::array<int, 15>, 4> Tricks{};
    std::array<std::array<int, 15>, 4> Defeats{};
};

// The block is the one SimulateBid takes, its seat the opening leader (declarer's left-hand
// opponent) and its cards the leader's; the time allowance sets the number of layouts as for
// SimulateBid. The number of layouts solved, or a negative SDS_ error code.
int SimulateLead(const Block& block, const SimBidSettings& settings, SolverPool& pool,
                 SimLeadResult& result);

}  // namespace corvane::sds
