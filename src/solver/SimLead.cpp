/*
 * Simulates the opening lead. It samples the layouts the leader cannot see and solves each for
 * every card the leader holds through SolveEveryLayout. Per card it sums the defence's tricks and
 * the layouts that beat the contract.
 */
#include "solver/SimLead.h"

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

    // The defence beats the contract with this many tricks.
    const int toDefeat = 14 - (level + 6);
    // Each job writes only its own layout's entry, so the pool's threads need no lock; summing
    // waits until every solve has returned.
    std::vector<SimLeadResult> perLayout(samples.Deals.size());
    const auto record = [&](int i, const SolveResult& solved) {
        SimLeadResult& mine = perLayout[static_cast<std::size_t>(i)];
        for (int k = 0; k < solved.Count; ++k) {
            const CardScore& card = solved.Cards[static_cast<std::size_t>(k)];
            // Equals holds the ranks that score the same as Rank, and each of them gets this
            // card's score. Ranks the leader lacks, and indices 0 and 1, stay 0.
            const Ranks group = Bit(card.Rank) | card.Equals;
            for (int rank = 2; rank <= 14; ++rank) {
                if ((group & Bit(rank)) == 0) continue;
                mine.Tricks[static_cast<std::size_t>(card.Suit)][static_cast<std::size_t>(rank)] = card.Score;
                mine.Defeats[static_cast<std::size_t>(card.Suit)][static_cast<std::size_t>(rank)] =
                    card.Score >= toDefeat ? 1 : 0;
            }
        }
    };
    const int done = SolveEveryLayout(pool, samples, trump, leader, 3, record);
    if (done < 0) return done;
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
