// corvane-cli leadbench --deals N [--seed S] [--simulate SECONDS] [--json]: the computer bids
// every seat of N seeded deals, the opening leader leads by the lead rules, and each card the leader holds is scored
// double dummy; prints how often the rules' lead gives up nothing and how many tricks it gives
// up on average, beside the same figures for a lead chosen at random among the leader's cards
// and, with --simulate, for the lead the simulation chooses among the rules' candidates.
#include "app/cli/BiddingOptions.h"
#include "measure/LeadBench.h"

#include <cstdio>
#include <memory>
#include <string>

namespace corvane::cli {
namespace {

struct LeadBenchArguments {
    int Deals = 500;
    std::int32_t Seed = 1;
    bool Json = false;
    bool Verbose = false;
    int SimBidTime = 0;
    BiddingOptions Bidding;
};

void Run(const LeadBenchArguments& args) {
    BiddingData data;
    args.Bidding.LoadOrFail(data);
    LeadBenchOptions options;
    options.Deals = args.Deals;
    options.Seed = args.Seed;
    options.SimBidTime = args.SimBidTime;
    options.Progress = [total = args.Deals](int done) {
        std::fprintf(stderr, "\rleadbench: %d of %d deals", done, total);
        if (done == total) std::fprintf(stderr, "\n");
    };
    std::string error;
    const std::vector<LeadBenchDeal> deals = RunLeadBench(data, options, error);
    if (!error.empty()) {
        std::fprintf(stderr, "corvane-cli: %s\n", error.c_str());
        throw Failure();
    }
    if (args.Verbose) {
        for (const LeadBenchDeal& d : deals) {
            if (d.PassedOut) continue;
            std::printf("seed %d  %d%c by %c  lead %c%c  gives up %d", d.Seed,
                        LevelOf(d.Contract), StrainLetters[StrainOf(d.Contract)],
                        SeatLetters[d.Declarer], StrainLetters[SuitOf(d.Lead)],
                        RankChars[RankOf(d.Lead)], d.LeadLoss);
            if (IsCard(d.SimulatedLead)) {
                std::printf("  simulated %c%c  gives up %d", StrainLetters[SuitOf(d.SimulatedLead)],
                            RankChars[RankOf(d.SimulatedLead)], d.SimulatedLoss);
            }
            std::printf("\n");
        }
    }
    const LeadBenchSummary s = SummariseLeadBench(deals);
    std::printf("deals led %d (passed out %d), seeds %d..%d\n", s.Deals, s.PassedOut, args.Seed,
                args.Seed + args.Deals - 1);
    std::printf("lead by the rules:   %.1f%% give up no trick, %.3f tricks given up on average\n",
                100.0 * s.RuleNoLossShare, s.RuleMeanLoss);
    std::printf("lead chosen at random: %.1f%% give up no trick, %.3f tricks given up on average\n",
                100.0 * s.RandomNoLossShare, s.RandomMeanLoss);
    if (s.Simulated > 0) {
        std::printf("lead by simulation:  %.1f%% give up no trick, %.3f tricks given up on average\n",
                    100.0 * s.SimulatedNoLossShare, s.SimulatedMeanLoss);
    }
    if (args.Json) {
        std::printf(
            "{\"deals\": %d, \"passed_out\": %d, \"rule_no_loss\": %.4f, \"rule_mean_loss\": %.4f, "
            "\"random_no_loss\": %.4f, \"random_mean_loss\": %.4f}\n",
            s.Deals, s.PassedOut, s.RuleNoLossShare, s.RuleMeanLoss, s.RandomNoLossShare,
            s.RandomMeanLoss);
    }
}

const CommandRegistration registration([](CLI::App& program) {
    auto* command = program.add_subcommand(
        "leadbench", "Bid seeded deals and score the opening leads double dummy");
    auto args = std::make_shared<LeadBenchArguments>();
    command->add_option("--deals", args->Deals, "How many deals")->check(CLI::Range(1, 1000000));
    command->add_option("--seed", args->Seed, "The first deal's seed")
        ->check(CLI::Range(1, 2000000000));
    command->add_flag("--json", args->Json, "End with one line of JSON");
    command->add_flag("--verbose", args->Verbose, "One line per deal led");
    command->add_option("--simulate", args->SimBidTime,
                        "Also lead by simulation, given a simulated call's seconds (8 as the window sets it)")
        ->check(CLI::Range(1, 30));
    args->Bidding.AddTo(*command);
    command->callback([args] { Run(*args); });
});

}  // namespace
}  // namespace corvane::cli
