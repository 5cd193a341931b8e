/*
 * Runs the bidder's simulation of a contract. SampleUnseenHands draws layouts of the three hands
 * the caller cannot see. SolveEveryLayout solves each layout on the shared pool with no deadline.
 * SimulateBid counts the layouts by the number of tricks the declaring side takes; SimLead also
 * uses SolveEveryLayout.
 */
#include "solver/SimBid.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <vector>

namespace corvane::sds {

SampleSet SampleUnseenHands(const Block& b, int seat, const std::array<Ranks, 4>& own,
                            const SimBidSettings& settings) {
    SampleRequest request;
    for (int s = 0; s < 4; ++s) {
        request.Holds[s] = 13;
        request.Hidden[s] = s != seat;
        request.Shown[s] = ShownRangesOf(b, s);
    }
    request.Known[seat] = own;
    // The allowance is in tenths of a second, so 50 tenths at the default 10 layouts a second asks
    // for 50 layouts. An allowance of 0 or below falls to MinimumDeals, and a long one stops at
    // MaximumDeals.
    const long long tenths = std::max(b[block::TimeAllowance], 0);
    const int wanted = static_cast<int>(std::clamp<long long>(
        tenths * settings.DealsPerSecond / 10, settings.MinimumDeals, settings.MaximumDeals));
    // Seed times 4 plus seat gives each seat its own stream for the same block seed.
    SampleRandom random(static_cast<std::uint32_t>(b[block::Seed]) * 4ULL +
                        static_cast<std::uint64_t>(seat));
    return SampleDeals(request, wanted, random);
}

int SolveEveryLayout(SolverPool& pool, const SampleSet& samples, int trump, int leader,
                     int solutions, const std::function<void(int, const SolveResult&)>& take) {
    const int count = static_cast<int>(samples.Deals.size());
    std::atomic<int> failure{SDS_OK};
    const auto job = [&](int i, DoubleDummySolver& solver) {
        Position p;
        p.Trump = trump;
        p.Leader = leader;
        p.Hand = samples.Deals[static_cast<std::size_t>(i)];
        const SolveResult solved = solver.Solve(p, -1, solutions);
        if (solved.Code != SDS_OK) {
            failure = solved.Code;
            return false;
        }
        take(i, solved);
        return true;
    };
    int done = 0;
    try {
        // A minimum equal to the count and an endless deadline hand out every index, so only a
        // failed solve ends the run early.
        done = pool.Run(count, count, std::chrono::steady_clock::time_point::max(), job);
    } catch (const std::bad_alloc&) {
        return SDS_OUT_OF_MEMORY;
    }
    return failure != SDS_OK ? failure.load() : done;
}

int SimulateBid(const Block& b, const SimBidSettings& settings, SolverPool& pool,
                SimBidResult& result) {
    result.fill(0);
    const int trump = b[block::Trump];
    const int declarer = b[block::Declarer];
    const int caller = b[block::Seat];
    std::array<Ranks, 4> own{};
    if (trump < 0 || trump > 4 || declarer < 0 || declarer > 3 || caller < 0 || caller > 3 ||
        !BlockSeatCards(b, own)) {
        return SDS_BAD_BLOCK;
    }
    const SampleSet samples = SampleUnseenHands(b, caller, own, settings);
    if (samples.Deals.empty()) return SDS_NO_LAYOUT;

    std::vector<int> tricks(samples.Deals.size(), 0);
    const auto record = [&](int i, const SolveResult& solved) {
        // Cards[0] is scored for the side on lead, the defence, so 13 minus it is the declaring
        // side's tricks.
        tricks[static_cast<std::size_t>(i)] = 13 - solved.Cards[0].Score;
    };
    const int done = SolveEveryLayout(pool, samples, trump, NextSeat(declarer), 1, record);
    if (done < 0) return done;
    result[0] = done;
    // A layout where declarer's side takes 9 tricks adds to result[10]; 13 tricks lands in
    // result[14], the last slot.
    for (int i = 0; i < done; ++i) ++result[static_cast<std::size_t>(1 + tricks[static_cast<std::size_t>(i)])];
    return done;
}

}  // namespace corvane::sds
