/*
 * Runs the bidding benchmark: each deal is bid at all four seats, deals are gathered in batches of
 * BatchSize and solved double dummy with one solver call per batch, then every contract is scored
 * against par. BidAndSolve holds this loop; the two RunBidBench overloads differ only in how each
 * deal is made, from a seed or from a recorded board with its tables. One BidderContext serves
 * every deal, so BidBoard sets its vulnerability and seats before each auction.
 */
#include "measure/BidBench.h"

#include "bidding/AuctionRun.h"
#include "cards/BoardComparison.h"
#include "cards/ContractScore.h"
#include "solver/TableBatch.h"

#include <algorithm>

namespace corvane {

namespace {

bool SideMakesLevel(const DDResultTable& table, int side, bool slam) {
    // Side 1 starts at North and side 2 at East; stepping by two reaches the partner of the same
    // side.
    for (int seat = side == 1 ? North : East; seat < SeatCount; seat += 2) {
        for (int strain = Clubs; strain <= NoTrump; ++strain) {
            const int need = slam ? 6 : GameLevelOfStrain(strain);
            // A contract at level L needs L + 6 tricks: for a strain whose game level is 4 that is
            // 10 tricks, and a slam needs 12.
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
    // A passed-out par is credited to North-South, which is the side ImpsParSide then speaks for.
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
        // The game flags look only at the declaring side, but a slam that either side could make
        // counts as missed, even when the other side declared.
        r.GameMissedPartscore = !game && SideMakesGame(table, side);
        r.GameOrSlamFails = game && r.Tricks < level + 6;
        r.SlamMissed = level < 6 && (SideMakesSlam(table, 1) || SideMakesSlam(table, 2));
    } else {
        r.GameMissedPassedOut = SideMakesGame(table, 1) || SideMakesGame(table, 2);
        r.SlamMissed = SideMakesSlam(table, 1) || SideMakesSlam(table, 2);
    }
    // On a passed-out deal Score stays 0, so the IMPs come from par alone: par of +420 to
    // North-South gives ImpsForDifference(-420), a loss for them.
    r.ImpsNS = ImpsForDifference(r.Score - r.Par.Score);
    r.ImpsParSide = parSide == 1 ? r.ImpsNS : -r.ImpsNS;
    return r;
}

namespace {

// The computer's auction of the board at all four seats, with the unsound calls in it.
BidBenchDeal BidBoard(BidderContext& c, const DealtBoard& board) {
    BidBenchDeal deal;
    deal.Board = board;
    c.Vul = board.Vul;
    SeatDeal(c, board.Holdings);
    const std::vector<MadeCall> made = BidAllSeats(c, board.Dealer);
    for (const MadeCall& call : made) {
        deal.Calls.push_back(call.Call);
        deal.Bids += IsBid(call.Call);
    }
    deal.Unsound = FindUnsoundCalls(made, board.Holdings);
    deal.FinalPenaltyDouble = FinalDoubleIsPenalty(made);
    deal.Result.Contract = c.Auction.HighestBid;
    deal.Result.Doubled = c.Auction.Doubled;
    deal.Result.Declarer = c.Auction.Declarer;
    return deal;
}

// Bids `count` deals made by `next`, solving them a batch at a time, and scores each contract
// (and each recorded table) against par.
std::vector<BidBenchDeal> BidAndSolve(BiddingData& data, int count, const std::function<BidBenchDeal(BidderContext&, int)>& next,
                                      const BidBenchOptions& options) {
    std::vector<BidBenchDeal> deals;
    // max keeps a negative count from becoming a huge reserve.
    deals.reserve(static_cast<size_t>(std::max(0, count)));
    BidderContext c;
    AttachBiddingData(c, data);
    for (int first = 0; first < count; first += BatchSize) {
        // The last batch may be short: 45 deals give batches of 20, 20 and 5.
        const int batch = std::min(BatchSize, count - first);
        std::vector<sds::Holdings> holdings;
        for (int i = 0; i < batch; ++i) {
            deals.push_back(next(c, first + i));
            sds::Holdings h{};
            for (size_t seat = 0; seat < 4; ++seat) {
                for (size_t suit = 0; suit < 4; ++suit) h[seat][suit] = deals.back().Board.Holdings[seat][suit];
            }
            holdings.push_back(h);
        }
        // One call solves the whole batch on options.Threads threads; tables[i] belongs to the
        // i-th deal of this batch.
        const std::vector<sds::TimedTable> tables = sds::CalcTables(holdings, options.Threads);
        for (int i = 0; i < batch; ++i) {
            BidBenchDeal& deal = deals[static_cast<size_t>(first + i)];
            const DDResultTable dd = DDResultFromSolver(tables[static_cast<size_t>(i)].Result.Tricks);
            // Until its batch is solved, Result holds only the auction's contract; it is read out
            // here and then replaced by the scored comparison.
            const ParComparison bid = deal.Result;
            deal.Result = CompareWithPar(dd, deal.Board.Vul, bid.Contract, bid.Doubled, bid.Declarer);
            for (ScoredTable& table : deal.Tables) {
                const AuctionContract& played = table.Table.Contract;
                // Recorded tables keep their own vulnerability but share the deal's double-dummy
                // table, so all are judged on the same tricks.
                table.Result = CompareWithPar(dd, table.Table.Vul, played.bid, played.doubling, played.declarer);
            }
        }
        // Progress gets the running total, for example 40 after the second batch, not the size of
        // the batch.
        if (options.Progress) options.Progress(first + batch);
    }
    return deals;
}

}  // namespace

std::vector<BidBenchDeal> RunBidBench(BiddingData& data, const BidBenchOptions& options) {
    return BidAndSolve(
        data, options.Deals,
        [&options](BidderContext& c, int i) {
            // Deal i uses seed Seed + i, and that seed is kept with the deal and in its label.
            const std::int32_t seed = options.Seed + i;
            BidBenchDeal deal = BidBoard(c, DealFromSeed(seed));
            deal.Seed = seed;
            deal.Label = "seed " + std::to_string(seed);
            return deal;
        },
        options);
}

std::vector<BidBenchDeal> RunBidBench(BiddingData& data, const std::vector<RecordedDeal>& recorded,
                                      const BidBenchOptions& options) {
    return BidAndSolve(
        data, static_cast<int>(recorded.size()),
        [&recorded](BidderContext& c, int i) {
            const RecordedDeal& source = recorded[static_cast<size_t>(i)];
            BidBenchDeal deal = BidBoard(c, source.Board);
            deal.Label = source.Label;
            // Each table starts with an empty Result, filled in once its batch is solved.
            for (const RecordedTable& table : source.Tables) deal.Tables.push_back(ScoredTable{table, {}});
            return deal;
        },
        options);
}

}  // namespace corvane
