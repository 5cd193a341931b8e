#include "measure/BidBench.h"

#include "bidding/AuctionRun.h"
#include "cards/BoardComparison.h"
#include "cards/ContractScore.h"
#include "solver/TableBatch.h"

#include <algorithm>
#include <cstdlib>

namespace corvane {

namespace {

bool SideMakesLevel(const DDResultTable& table, int side, bool slam) {
    for (int seat = side == 1 ? North : East; seat < SeatCount; seat += 2) {
        for (int strain = Clubs; strain <= NoTrump; ++strain) {
            const int need = slam ? 6 : GameLevelOfStrain(strain);
            if (DDTricks(table, seat, strain) >= need + 6) return true;
        }
    }
    return false;
}

// The batch of deals solved at once: large enough to keep both threads busy.
constexpr int BatchSize = 20;

}  // namespace

bool SideMakesGame(const DDResultTable& table, int side) { return SideMakesLevel(table, side, false); }
bool SideMakesSlam(const DDResultTable& table, int side) { return SideMakesLevel(table, side, true); }

ParComparison CompareWithPar(const DDResultTable& table, Vulnerability vul, CallCode contract, int doubled,
                             TSeat declarer) {
    ParComparison r;
    r.Par = CalculatePar(table, vul);
    const int parSide = r.Par.Contract == Pass ? 1 : Side(r.Par.Declarer);
    if (IsBid(contract)) {
        r.Contract = contract;
        r.Doubled = doubled;
        r.Declarer = declarer;
        r.Tricks = DDTricks(table, declarer, StrainOf(contract));
        r.Score = ContractScore(contract, doubled, declarer, r.Tricks, SeatVulnerable(vul, declarer));
        const int level = LevelOf(contract);
        const int side = Side(declarer);
        const bool game = level >= GameLevelOfStrain(StrainOf(contract));
        r.GameMissedPartscore = !game && SideMakesGame(table, side);
        r.GameOrSlamFails = game && r.Tricks < level + 6;
        r.SlamMissed = level < 6 && (SideMakesSlam(table, 1) || SideMakesSlam(table, 2));
    } else {
        r.GameMissedPassedOut = SideMakesGame(table, 1) || SideMakesGame(table, 2);
        r.SlamMissed = SideMakesSlam(table, 1) || SideMakesSlam(table, 2);
    }
    r.ImpsNS = ImpsForDifference(r.Score - r.Par.Score);
    r.ImpsParSide = parSide == 1 ? r.ImpsNS : -r.ImpsNS;
    return r;
}

std::vector<BidBenchDeal> RunBidBench(BiddingData& data, const BidBenchOptions& options) {
    std::vector<BidBenchDeal> deals;
    deals.reserve(static_cast<size_t>(std::max(0, options.Deals)));
    BidderContext c;
    AttachBiddingData(c, data);
    for (int first = 0; first < options.Deals; first += BatchSize) {
        const int count = std::min(BatchSize, options.Deals - first);
        std::vector<sds::Holdings> holdings;
        for (int i = 0; i < count; ++i) {
            BidBenchDeal deal;
            deal.Seed = options.Seed + first + i;
            deal.Board = DealFromSeed(deal.Seed);
            c.Vul = deal.Board.Vul;
            SeatDeal(c, deal.Board.Holdings);
            for (const MadeCall& call : BidAllSeats(c, deal.Board.Dealer)) {
                deal.Calls.push_back(call.Call);
                deal.Bids += IsBid(call.Call);
            }
            deal.Result.Contract = c.Auction.HighestBid;
            deal.Result.Doubled = c.Auction.Doubled;
            deal.Result.Declarer = c.Auction.Declarer;
            sds::Holdings h{};
            for (int seat = 0; seat < 4; ++seat) {
                for (int suit = 0; suit < 4; ++suit) h[seat][suit] = deal.Board.Holdings[static_cast<size_t>(seat)][static_cast<size_t>(suit)];
            }
            holdings.push_back(h);
            deals.push_back(std::move(deal));
        }
        const std::vector<sds::TimedTable> tables = sds::CalcTables(holdings, options.Threads);
        for (int i = 0; i < count; ++i) {
            BidBenchDeal& deal = deals[static_cast<size_t>(first + i)];
            const ParComparison bid = deal.Result;
            deal.Result = CompareWithPar(DDResultFromSolver(tables[static_cast<size_t>(i)].Result.Tricks), deal.Board.Vul, bid.Contract,
                                         bid.Doubled, bid.Declarer);
        }
        if (options.Progress) options.Progress(first + count);
    }
    return deals;
}

BidBenchSummary SummariseBidBench(const std::vector<BidBenchDeal>& deals) {
    BidBenchSummary s;
    s.Deals = static_cast<int>(deals.size());
    if (deals.empty()) return s;
    long absolute = 0;
    long parSide = 0;
    for (const BidBenchDeal& d : deals) {
        const ParComparison& r = d.Result;
        absolute += std::abs(r.ImpsNS);
        parSide += r.ImpsParSide;
        s.PassedOutWithGame += r.GameMissedPassedOut;
        s.PartscoreWithGame += r.GameMissedPartscore;
        s.GamesAndSlamsFailing += r.GameOrSlamFails;
        s.SlamsMissed += r.SlamMissed;
        for (int k = 1; k <= std::min(d.Bids, 7); ++k) ++s.AuctionsWithBids[static_cast<size_t>(k)];
        ++s.FinalLevels[static_cast<size_t>(IsBid(r.Contract) ? LevelOf(r.Contract) : 0)];
    }
    s.MeanImpsFromPar = static_cast<double>(absolute) / s.Deals;
    s.MeanImpsParSide = static_cast<double>(parSide) / s.Deals;
    return s;
}

}  // namespace corvane
