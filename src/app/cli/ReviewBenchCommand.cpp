// corvane-cli reviewbench: how long the review of a whole hand takes. The computer bids and
// plays seeded deals at all four seats through the table; each finished hand is then reviewed
// (the double-dummy table, every card, South's calls) on a solver pool, and the time of each
// review is reported with the median.
#include "app/cli/BiddingOptions.h"
#include "app/cli/CliCommand.h"
#include "app/cli/ComputerTable.h"
#include "app/cli/TerminalTableView.h"

#include "cards/Dealer.h"
#include "cards/Hands.h"
#include "table/HandReviewText.h"
#include "table/MemoryHandFile.h"
#include "table/RuleBidder.h"
#include "table/SdsSolverLibrary.h"
#include "table/TableController.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

namespace corvane::cli {
namespace {

struct ReviewBenchOptions {
    int deals = 100;
    std::int32_t seed = 1;  // deal i comes from seed + i
    int threads = 2;
    // Only "sd" and "dd" get past the parser; "dd" makes ComputerTableOptions receive true.
    std::string play = "sd";
    bool verbose = false;
    BiddingOptions bidding;
};

// The flow is: deal every board into an in-memory file first, then let the table bid and play each
// board and time its review; the table, bidder and solver live for the whole run.
void RunReviewBench(const ReviewBenchOptions& opts) {
    BiddingData data;
    opts.bidding.LoadOrFail(data);
    TerminalTableView view(true);
    MemoryHandFileShelf shelf;
    const TableController* tablePointer = nullptr;
    RuleBidder bidder(data, [&tablePointer] {
        return tablePointer != nullptr ? tablePointer->Board().Vul : VulNone;
    });
    SdsSolverLibrary solver;
    DealingState dealing;
    TableOptions options = ComputerTableOptions(opts.play == "dd");
    options.PlayClosedRoom = false;
    options.PlayLevel = 0;
    TableController table(view, bidder, solver, shelf, dealing, options);
    tablePointer = &table;

    MemoryHandFile& file = shelf.NewHands();
    for (int i = 0; i < opts.deals; ++i) {
        // With --seed 5 and --deals 3 the boards come from seeds 5, 6 and 7.
        const DealtBoard dealt = DealFromSeed(opts.seed + i);
        BoardRecord board;
        board.Holdings = dealt.Holdings;
        board.Dealer = dealt.Dealer;
        board.Vul = dealt.Vul;
        board.BoardText = std::to_string(i + 1);
        board.SeedText = dealt.SeedText();
        file.AddBoard(i + 1, board);
    }

    // One pool serves every review, so each timing includes only that review's work, not the
    // building of threads.
    sds::SolverPool pool(opts.threads);
    std::vector<double> seconds;
    int cardsJudged = 0;
    int costly = 0;
    for (int n = 1; n <= opts.deals; ++n) {
        // GoToBoard is expected to bid and play the board through; a view that ended or a phase
        // other than PhaseHandOver stops the whole run, not just this board.
        table.GoToBoard(n);
        if (view.Ended || table.State().Phase != PhaseHandOver) {
            std::cerr << "corvane-cli reviewbench: board " << n << " did not finish\n";
            throw Failure();
        }
        const ReviewedBoard board =
            BoardFromTable(table.Board(), table.State(), table.Auction(), SeatBit(South));
        if (board.Play.size() != 52) continue;  // passed out or claimed: not a whole hand
        // The clock covers ReviewHand and ReviewCalls together, not the bidding and play before
        // them.
        const auto start = std::chrono::steady_clock::now();
        HandReview review = ReviewHand(board, pool);
        review.Calls = ReviewCalls(data, board);
        seconds.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // The time is already recorded, but a failed review throws, so it never reaches the
        // summary.
        if (!review.Succeeded()) {
            std::cerr << "corvane-cli reviewbench: board " << n << ": solver code " << review.Code
                      << '\n';
            throw Failure();
        }
        cardsJudged += static_cast<int>(review.Cards.size());
        for (const sds::CardVerdict& v : review.Cards) costly += v.Cost() > 0 ? 1 : 0;
        if (opts.verbose)
            std::printf("seed %d  %.3f s  %s\n", opts.seed + n - 1, seconds.back(),
                        ReviewHeadline(review).c_str());
    }
    if (seconds.empty()) {
        std::cerr << "corvane-cli reviewbench: no deal was played out\n";
        throw Failure();
    }
    std::vector<double> sorted = seconds;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t m = sorted.size();
    // With five times the median is sorted[2]; with four it is the mean of sorted[1] and
    // sorted[2].
    const double median = m % 2 == 1 ? sorted[m / 2] : (sorted[m / 2 - 1] + sorted[m / 2]) / 2;
    double total = 0;
    for (const double s : seconds) total += s;
    // m counts only whole hands reviewed, so it can be below --deals.
    std::printf("Hands reviewed: %zu of %d (the rest passed out or claimed), %d threads\n", m,
                opts.deals, opts.threads);
    std::printf("Cards judged: %d, of which %d cost a trick or more\n", cardsJudged, costly);
    std::printf("Review time per hand: median %.3f s, mean %.3f s, slowest %.3f s\n", median,
                total / static_cast<double>(m), sorted.back());
}

// The options are held by a shared pointer because the parser writes into them after this lambda
// returns; the callback's copy keeps them alive until the command runs.
const CommandRegistration registration{[](CLI::App& program) {
    auto opts = std::make_shared<ReviewBenchOptions>();
    CLI::App* cmd = program.add_subcommand(
        "reviewbench",
        "Time the review of whole hands the computer bid and played from seeded deals");
    cmd->add_option("--deals", opts->deals, "Number of deals")->check(CLI::Range(1, 10000));
    cmd->add_option("--seed", opts->seed, "Seed of the first deal; deal i comes from seed + i");
    cmd->add_option("--threads", opts->threads, "Solver threads of the review")
        ->check(CLI::Range(1, 16));
    cmd->add_option("--play", opts->play,
                    "The computer's card play: sd (its own) or dd (double dummy)")
        ->check(CLI::IsMember({"sd", "dd"}));
    cmd->add_flag("--verbose", opts->verbose, "A line per hand with its time and headline");
    opts->bidding.AddTo(*cmd);
    cmd->callback([opts] { RunReviewBench(*opts); });
}};

}  // namespace
}  // namespace corvane::cli
