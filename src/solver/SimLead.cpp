#include "solver/SimLead.h"

#include "solver/DealSampler.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <vector>

namespace corvane::sds {

int SimulateLead(const Block& b, const SimBidSettings& settings, SolverPool& pool,
                 SimLeadResult& result) {
    result = {};
    const int trump = b[block::Trump];
    const int level = b[block::Level];
    const int declarer = b[block::Declarer];
    const int leader = b[block::Seat];
    std::array<Ranks, 4> own{};
    if (trump < 0 || trump > 4 || level < 1 || level > 7 || declarer < 0 || declarer > 3 ||
        leader != NextSeat(declarer) || !BlockSeatCards(b, own)) {
        return SDS_BAD_BLOCK;
    }
    const SampleSet samples = SampleUnseenHands(b, leader, own, settings);
    if (samples.Deals.empty()) return SDS_NO_LAYOUT;

    const int count = static_cast<int>(samples.Deals.size());
    // The defence beats the contract with this many tricks.
    const int toDefeat = 14 - (level + 6);
    std::vector<SimLeadResult> perLayout(samples.Deals.size());
    std::atomic<int> failure{SDS_OK};
    const auto job = [&](int i, DoubleDummySolver& solver) {
        Position p;
        p.Trump = trump;
        p.Leader = leader;
        p.Hand = samples.Deals[static_cast<std::size_t>(i)];
        const SolveResult solved = solver.Solve(p, -1, 3);
        if (solved.Code != SDS_OK) {
            failure = solved.Code;
            return false;
        }
        SimLeadResult& mine = perLayout[static_cast<std::size_t>(i)];
        for (int k = 0; k < solved.Count; ++k) {
            const CardScore& card = solved.Cards[static_cast<std::size_t>(k)];
            const Ranks group = Bit(card.Rank) | card.Equals;
            for (int rank = 2; rank <= 14; ++rank) {
                if ((group & Bit(rank)) == 0) continue;
                mine.Tricks[static_cast<std::size_t>(card.Suit)][static_cast<std::size_t>(rank)] = card.Score;
                mine.Defeats[static_cast<std::size_t>(card.Suit)][static_cast<std::size_t>(rank)] =
                    card.Score >= toDefeat ? 1 : 0;
            }
        }
        return true;
    };
    // Every layout is solved, so the result depends on the seed alone.
    int done = 0;
    try {
        done = pool.Run(count, count, std::chrono::steady_clock::time_point::max(), job);
    } catch (const std::bad_alloc&) {
        return SDS_OUT_OF_MEMORY;
    }
    if (failure != SDS_OK) return failure;
    result.Layouts = done;
    for (int i = 0; i < done; ++i) {
        const SimLeadResult& one = perLayout[static_cast<std::size_t>(i)];
        for (std::size_t suit = 0; suit < 4; ++suit) {
            for (std::size_t rank = 0; rank < 15; ++rank) {
                result.Tricks[suit][rank] += one.Tricks[suit][rank];
                result.Defeats[suit][rank] += one.Defeats[suit][rank];
            }
        }
    }
    return done;
}

}  // namespace corvane::sds
