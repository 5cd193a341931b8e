// corvane-cli sdbench: how far the computer's card play falls short of double dummy, and how
// long it thinks per card. A long measure can run in pieces: each piece logs its deals with
// --log, and --merge sums the logs up as one run.
#include "app/cli/BiddingOptions.h"
#include "app/cli/CliCommand.h"

#include "measure/SingleDummyBench.h"
#include "measure/SingleDummyBenchLog.h"

#include <cstdio>
#include <fstream>
#include <memory>

namespace corvane::cli {
namespace {

// Bench is filled by the parser directly; the other fields only steer logging, printing, merging
// and bidding.
struct SdBenchOptions {
    SingleDummyBenchSettings Bench;
    bool Json = false;
    bool Verbose = false;
    std::string Log;
    std::vector<std::string> Merge;
    bool Bid = false;
    BiddingOptions Bidding;
};

// The text lines are printed every time; with json a single JSON line follows them, its deal count
// taken from r.Deals.
void PrintFigures(const SingleDummyBenchResult& r, int samples, bool json) {
    std::printf("declarer by the library: %.3f tricks below double dummy\n", r.DeclarerLoss);
    std::printf("defence by the library:  %.3f tricks given above double dummy\n", r.DefenceLoss);
    std::printf("all seats by the library: %+.3f tricks from double dummy\n", r.AllDifference);
    std::printf("contracts double dummy makes that the declarer lost: %d; that double dummy beats "
                "and the defence let through: %d\n",
                r.DeclarerLostMade, r.DefenceLetThrough);
    std::printf("decisions %zu, median %.1f ms, 95th percentile %.1f ms, longest %.1f ms (processor "
                "time %.1f, %.1f)\n",
                r.DecisionMs.size(), r.MedianMs, r.P95Ms, r.LongestMs, r.MedianCpuMs, r.P95CpuMs);
    if (json) {
        std::printf("{\"deals\": %d, \"samples\": %d, \"declarer_loss\": %.4f, \"defence_loss\": %.4f, "
                    "\"all_sd_diff\": %.4f, \"declarer_lost_made\": %d, \"defence_let_through\": %d, "
                    "\"median_ms\": %.2f, \"p95_ms\": %.2f, \"median_cpu_ms\": %.2f, "
                    "\"p95_cpu_ms\": %.2f}\n",
                    static_cast<int>(r.Deals.size()), samples, r.DeclarerLoss, r.DefenceLoss,
                    r.AllDifference, r.DeclarerLostMade, r.DefenceLetThrough, r.MedianMs, r.P95Ms, r.MedianCpuMs, r.P95CpuMs);
    }
}

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "corvane-cli: %s\n", message.c_str());
    throw Failure();
}

// Every log is read in full and added to the same SingleDummyBenchLog, so deals from all pieces
// are summed as one run; the first unreadable file or log error stops the merge. The repeated
// deals that the reader leaves out are only reported.
void MergeLogs(const SdBenchOptions& opts) {
    SingleDummyBenchLog log;
    for (const std::string& path : opts.Merge) {
        std::ifstream in(path);
        if (!in) Fail("cannot read " + path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        ReadSingleDummyBenchLog(lines, path, log);
        if (!log.Error.empty()) Fail(log.Error);
    }
    const SingleDummyBenchResult r = SummarizeSingleDummyBench(log.Deals);
    std::printf("deals %zu (skipped %d), samples %d, from %zu logs (%d repeated deals left out)\n",
                r.Deals.size(), r.Skipped, log.Samples, opts.Merge.size(), log.Duplicates);
    PrintFigures(r, log.Samples, opts.Json);
}

// The log is opened before any deal is played, so a path that cannot be written fails at once;
// append mode lets several pieces write to one file.
void RunSdBench(const SdBenchOptions& opts) {
    std::FILE* log = nullptr;
    if (!opts.Log.empty()) {
        log = std::fopen(opts.Log.c_str(), "a");
        if (log == nullptr) Fail("cannot write " + opts.Log);
    }
    // Called by RunSingleDummyBench with each deal as it finishes.
    const auto progress = [&](const SingleDummyBenchDeal& d) {
        if (log != nullptr) {
            // A line per deal, flushed, so a run stopped midway keeps the deals it finished.
            std::fprintf(log, "%s\n", FormatSingleDummyBenchLogLine(d, opts.Bench.Samples).c_str());
            std::fflush(log);
        }
        // Skipped deals are still logged, but the verbose line is printed only for deals that were
        // played.
        if (!opts.Verbose || d.Skipped) return;
        std::printf("seed %d  %d%c by %c  dd %2d  declarer %2d  defence %2d  all %2d\n", d.Seed,
                    d.Level, "CDHSN"[d.Strain], "NESW"[d.Declarer], d.DoubleDummyTricks,
                    d.DeclarerPlaysTricks, d.DefencePlaysTricks, d.AllPlayTricks);
        // Flushing keeps the per-deal lines in step when output goes to a pipe or file.
        std::fflush(stdout);
    };
    BiddingData data;
    // A local copy, so the pointer to the local bidding data is set without touching opts; data
    // outlives the run because both live in this function.
    SingleDummyBenchSettings bench = opts.Bench;
    if (opts.Bid) {
        opts.Bidding.LoadOrFail(data);
        bench.Bidding = &data;
    }
    const SingleDummyBenchResult r = RunSingleDummyBench(bench, progress);
    // The log's write status is taken before any error is reported, and a run error is reported
    // ahead of a write error.
    const bool written = log == nullptr || (std::ferror(log) == 0 && std::fclose(log) == 0);
    if (!r.Error.empty()) Fail(r.Error);
    if (!written) Fail("writing " + opts.Log + " failed");
    std::printf("deals %d (skipped %d), samples %d, threads %d\n", static_cast<int>(r.Deals.size()),
                r.Skipped, opts.Bench.Samples, opts.Bench.Threads);
    PrintFigures(r, opts.Bench.Samples, opts.Json);
}

const CommandRegistration registration{[](CLI::App& program) {
    auto opts = std::make_shared<SdBenchOptions>();
    CLI::App* cmd = program.add_subcommand(
        "sdbench", "Measure the computer's card play against double-dummy play");
    cmd->add_option("--deals", opts->Bench.Deals, "Number of deals")->check(CLI::Range(1, 100000));
    // Seeds start at 1 and reach at most 2000000000.
    cmd->add_option("--seed", opts->Bench.Seed, "Seed of the first deal")->check(CLI::Range(1, 2000000000));
    cmd->add_option("--samples", opts->Bench.Samples, "Layouts per decision")->check(CLI::Range(1, 1000));
    cmd->add_option("--threads", opts->Bench.Threads, "Solver threads per decision")->check(CLI::Range(1, 16));
    // A thinking time of 0 is accepted.
    cmd->add_option("--time", opts->Bench.TimeTenths, "Thinking time per hand, tenths of a second")
        ->check(CLI::Range(0, 1000000));
    cmd->add_flag_callback(
        "--matchpoints", [opts] { opts->Bench.Scoring = MatchpointScoring; },
        "Play for tricks, as at matchpoints, rather than for the contract first");
    cmd->add_option("--log", opts->Log, "Add one JSON line per deal to this file");
    // expected(1, -1) takes one or more paths after a single --merge.
    cmd->add_option("--merge", opts->Merge, "Sum up logs written with --log instead of playing")
        ->expected(1, -1);
    cmd->add_flag("--json", opts->Json, "End with one line of JSON");
    cmd->add_flag("--verbose", opts->Verbose, "One line per deal");
    cmd->add_flag(
        "--bid", opts->Bid,
        "Bid each deal and play the auction's contract from the lead rules' opening lead");
    opts->Bidding.AddTo(*cmd);
    // Giving --merge replaces playing entirely; of the other options only --json still affects the
    // output.
    cmd->callback([opts] {
        if (!opts->Merge.empty()) {
            MergeLogs(*opts);
        } else {
            RunSdBench(*opts);
        }
    });
}};

}  // namespace
}  // namespace corvane::cli
