// corvane-cli bidbench --deals N [--seed S] | --file F... [--json]: the computer bids every seat
// of N seeded deals, or of each distinct deal of PBN and LIN files, and each contract is scored
// double dummy against par; prints what the bidder gains and loses against par, the kinds of
// contract it reaches, the unsound calls it makes and, for files, the same for the tables that
// played the deals.
#include "app/cli/BidBenchReport.h"
#include "app/cli/BiddingOptions.h"
#include "measure/BidBench.h"
#include "measure/RecordedDeals.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace corvane::cli {
namespace {

// Parsed options for bidbench. `Deals` and `Seed` apply only when no files are given; with files,
// the files decide which deals are bid.
struct BidBenchArguments {
    int Deals = 100;
    std::int32_t Seed = 1;
    int Threads = 2;
    bool Json = false;
    std::vector<std::string> Files;
    BiddingOptions Bidding;
};

// The first file that cannot be added ends the command with its error. After that, the table
// results of all distinct deals are counted, and the totals go to stderr so they stay out of the
// JSON on stdout.
RecordedDeals ReadFiles(const std::vector<std::string>& files) {
    RecordedDeals recorded;
    for (const std::string& file : files) {
        if (const std::string error = recorded.AddFile(file); !error.empty()) {
            std::cerr << "corvane-cli bidbench: \"" << file << "\": " << error << '\n';
            throw Failure();
        }
    }
    int tables = 0;
    for (const RecordedDeal& deal : recorded.Deals()) tables += static_cast<int>(deal.Tables.size());
    std::fprintf(stderr, "bidbench: %zu files, %d boards, %zu distinct deals, %d table results\n", files.size(),
                 recorded.Games(), recorded.Deals().size(), tables);
    return recorded;
}

// Loads the two sides' cards first, so a bad card ends the command before any deal is read or bid.
void Run(const BidBenchArguments& args) {
    BiddingData data;
    args.Bidding.LoadOrFail(data);
    RecordedDeals recorded;
    if (!args.Files.empty()) recorded = ReadFiles(args.Files);
    BidBenchOptions options;
    // With files, the run covers exactly the distinct deals that were read, and `--deals` is
    // ignored.
    options.Deals = args.Files.empty() ? args.Deals : static_cast<int>(recorded.Deals().size());
    options.Seed = args.Seed;
    options.Threads = args.Threads;
    // The total is captured by value. The carriage return rewrites the same stderr line, and the
    // newline comes only after the last deal.
    options.Progress = [total = options.Deals](int done) {
        std::fprintf(stderr, "\rbidbench: %d of %d deals", done, total);
        if (done == total) std::fprintf(stderr, "\n");
    };
    const std::vector<BidBenchDeal> deals =
        args.Files.empty() ? RunBidBench(data, options) : RunBidBench(data, recorded.Deals(), options);
    const BidBenchSummary summary = SummariseBidBench(deals);
    TableSummary tables;
    // Table figures exist only for recorded deals. `shown` stays null otherwise, which tells the
    // printers to leave the table parts out.
    if (!args.Files.empty()) tables = SummariseTables(deals);
    const TableSummary* shown = args.Files.empty() ? nullptr : &tables;
    if (args.Json) {
        for (const BidBenchDeal& d : deals) PrintDealJson(d);
        PrintSummaryJson(summary, shown);
        return;
    }
    const std::string cards = "N-S card \"" + args.Bidding.NSCard + "\", E-W card \"" + args.Bidding.EWCard + "\"";
    // Seeded deals use consecutive seeds: seed 1 with 100 deals prints "seeds 1 to 100".
    const std::string heading =
        args.Files.empty() ? "Deals: " + std::to_string(summary.Deals) + " (seeds " + std::to_string(args.Seed) + " to " +
                                 std::to_string(args.Seed + summary.Deals - 1) + "), " + cards
                           : "Deals: " + std::to_string(summary.Deals) + " distinct, from " +
                                 std::to_string(args.Files.size()) + " files, " + cards;
    PrintSummaryText(heading, summary, shown);
}

const CommandRegistration registration([](CLI::App& program) {
    auto* command = program.add_subcommand("bidbench", "Bid seeded or recorded deals and score the contracts against par");
    auto args = std::make_shared<BidBenchArguments>();
    // The option is kept so that `--file` can exclude it, which makes asking for both a parse
    // error.
    auto* deals = command->add_option("--deals", args->Deals, "How many deals")->check(CLI::Range(1, 1000000));
    command->add_option("--seed", args->Seed, "The first deal's seed")->check(CLI::Range(1, 2147483647));
    command->add_option("--file", args->Files, "PBN or LIN files whose deals and tables to measure against")
        ->excludes(deals);
    command->add_option("--threads", args->Threads, "Threads for the double-dummy tables")->check(CLI::Range(1, 64));
    command->add_flag("--json", args->Json, "One JSON object per deal, then a summary object");
    args->Bidding.AddTo(*command);
    // The callback shares ownership of the arguments, so the values CLI11 parsed into are still
    // alive when the command runs.
    command->callback([args] { Run(*args); });
});

}  // namespace
}  // namespace corvane::cli
