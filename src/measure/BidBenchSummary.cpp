/*
 * Folds the per-deal results of a bidding benchmark into two summaries: one for the computer's own
 * auctions, and one for the recorded tables of the same deals, grouped by the pairs that sat at
 * them. Each summariser walks the deals once. It feeds every final contract to AddContract and
 * gathers running totals in local Sum values, which Mean averages at the end. SummariseTables also
 * compares the computer's IMPs from par with those of each deal's tables.
 */
#include "measure/BidBenchSummary.h"

#include "bidding/BiddingCase.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace corvane {

namespace {

// A running count and IMP total. Imps is a long so that sums over many deals and tables stay wide.
struct Sum {
    int Count = 0;
    long Imps = 0;
};

// An empty sum gives 0 rather than dividing by zero, so a run with no tables reports a mean of 0.
double Mean(const Sum& sum) { return sum.Count == 0 ? 0.0 : static_cast<double>(sum.Imps) / sum.Count; }

// A slam is a bid at level six or more. It makes when the tricks reach level plus six; for
// example, 6S needs 12 and 7N needs 13.
bool MakingSlam(const ParComparison& r) {
    return IsBid(r.Contract) && LevelOf(r.Contract) >= 6 && r.Tricks >= LevelOf(r.Contract) + 6;
}

// The call index counts from the dealer, so the caller's seat is the dealer plus the index,
// wrapped at SeatCount. An index past the recorded calls shows "?" instead of reading out of
// range, and the call number is shown counting from one.
std::string Sighting(const BidBenchDeal& deal, int callIndex) {
    const auto i = static_cast<size_t>(callIndex);
    const TSeat seat = static_cast<TSeat>((deal.Board.Dealer + callIndex) % SeatCount);
    return deal.Label + ": " + SeatLetters[seat] + " " + (i < deal.Calls.size() ? CaseCallText(deal.Calls[i]) : "?") +
           " (call " + std::to_string(callIndex + 1) + ")";
}

}  // namespace

BidBenchSummary SummariseBidBench(const std::vector<BidBenchDeal>& deals) {
    BidBenchSummary s;
    s.Deals = static_cast<int>(deals.size());
    // Returning early on no deals keeps the later division by Deals from dividing by zero.
    if (deals.empty()) return s;
    long parSide = 0;
    Sum absolute;
    for (const BidBenchDeal& d : deals) {
        const ParComparison& r = d.Result;
        ++absolute.Count;
        // Absolute values are used so that results above and below par do not cancel in the mean.
        absolute.Imps += std::abs(r.ImpsNS);
        parSide += r.ImpsParSide;
        AddContract(s.Categories, r, d.Board.Holdings);
        // An auction of k bids adds one to every slot from 1 to k; for example, three bids add to
        // slots 1, 2 and 3. Counts stop at seven, so slot 7 holds every auction of seven or more
        // bids.
        for (int k = 1; k <= std::min(d.Bids, 7); ++k) ++s.AuctionsWithBids[static_cast<size_t>(k)];
        // A passed-out deal lands in slot 0.
        ++s.FinalLevels[static_cast<size_t>(IsBid(r.Contract) ? LevelOf(r.Contract) : 0)];
        for (const UnsoundCall& u : d.Unsound) {
            s.Unsound[static_cast<size_t>(u.Kind)].push_back(Sighting(d, u.CallIndex));
        }
        if (d.FinalPenaltyDouble) {
            ++s.PenaltyDoublesOfFinal;
            // The comparison adds 1 only when the doubled contract still made.
            s.PenaltyDoublesMade += r.Tricks >= LevelOf(r.Contract) + 6;
        }
    }
    s.MeanImpsFromPar = Mean(absolute);
    // Unlike the mean above, this is signed, so gains and losses of the par side offset each
    // other.
    s.MeanImpsParSide = static_cast<double>(parSide) / s.Deals;
    return s;
}

TableSummary SummariseTables(const std::vector<BidBenchDeal>& deals) {
    TableSummary s;
    Sum all;
    std::map<std::string, Sum> pairs;
    for (const BidBenchDeal& d : deals) {
        // Deals without recorded tables are left out entirely, including from DealsCompared.
        if (d.Tables.empty()) continue;
        ++s.DealsCompared;
        const int ours = std::abs(d.Result.ImpsNS);
        // Both flags start true and are narrowed by each table with strict comparisons, so a tie
        // with any table leaves both false.
        bool nearer = true;
        bool further = true;
        bool tableSlam = false;
        for (const ScoredTable& t : d.Tables) {
            tableSlam = tableSlam || MakingSlam(t.Result);
            const int imps = std::abs(t.Result.ImpsNS);
            nearer = nearer && ours < imps;
            further = further && ours > imps;
            ++all.Count;
            all.Imps += imps;
            AddContract(s.Categories, t.Result, d.Board.Holdings);
            ++pairs[t.Table.NorthSouth].Count;
            pairs[t.Table.NorthSouth].Imps += imps;
            if (t.Table.EastWest != t.Table.NorthSouth) {  // one name at both sides counts the table once
                ++pairs[t.Table.EastWest].Count;
                pairs[t.Table.EastWest].Imps += imps;
            }
        }
        s.NearerThanEvery += nearer;
        s.FurtherThanEvery += further;
        // This counts when any table made a slam and the computer passed or stopped below six.
        // Whether the computer's own slam made is not checked here.
        s.SlamsStoppedShort += tableSlam && (!IsBid(d.Result.Contract) || LevelOf(d.Result.Contract) < 6);
    }
    s.Tables = all.Count;
    s.MeanImpsFromPar = Mean(all);
    // Map order gives the groups sorted by pair name. The stable sort by table count, most first,
    // keeps that name order among equal counts.
    for (const auto& [pair, sum] : pairs) s.Groups.push_back(TableGroup{pair, sum.Count, Mean(sum)});
    std::stable_sort(s.Groups.begin(), s.Groups.end(),
                     [](const TableGroup& a, const TableGroup& b) { return a.Tables > b.Tables; });
    return s;
}

}  // namespace corvane
