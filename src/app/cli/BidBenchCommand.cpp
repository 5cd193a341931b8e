// corvane-cli bidbench --deals N [--seed S] [--json]: the computer bids every seat of N seeded
// deals and each contract is scored double dummy against par; prints what the bidder gains and
// loses against par, the games and slams it misses or overbids, and how long its auctions run.
#include "app/cli/BiddingOptions.h"
#include "app/cli/JsonText.h"
#include "bidding/BiddingCase.h"
#include "measure/BidBench.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace corvane::cli {
namespace {

struct BidBenchArguments {
    int Deals = 100;
    std::int32_t Seed = 1;
    int Threads = 2;
    bool Json = false;
    BiddingOptions Bidding;
};

std::string AuctionText(const std::vector<CallCode>& calls) {
    std::string text;
    for (const CallCode call : calls) text += (text.empty() ? "" : " ") + CaseCallText(call);
    return text;
}

std::string ContractText(const ParComparison& r) {
    if (!IsBid(r.Contract)) return "Pass";
    return CaseCallText(r.Contract) + (r.Doubled == 2 ? "XX" : r.Doubled == 1 ? "X" : "") + " " +
           SeatLetters[r.Declarer];
}

void PrintDeal(const BidBenchDeal& d) {
    const ParComparison& r = d.Result;
    std::printf("{\"seed\": %d, \"deal\": %s, \"dealer\": \"%c\", \"vul\": %s, \"auction\": %s, \"contract\": %s, "
                "\"tricks\": %d, \"score\": %d, \"par\": %s, \"par_score\": %d, \"imps_ns\": %d, \"imps_par_side\": %d}\n",
                d.Seed, JsonString(PbnDealString(d.Board.Holdings)).c_str(), SeatLetters[d.Board.Dealer],
                JsonString(VulnerabilityNames[d.Board.Vul]).c_str(),
                JsonString(AuctionText(d.Calls)).c_str(), JsonString(ContractText(r)).c_str(), r.Tricks, r.Score,
                JsonString(IsBid(r.Par.Bid()) ? CaseCallText(static_cast<CallCode>(r.Par.Bid())) +
                                                    (r.Par.Doubled() ? "X " : " ") + SeatLetters[r.Par.Declarer]
                                              : "Pass")
                    .c_str(),
                r.Par.Score, r.ImpsNS, r.ImpsParSide);
}

void PrintSummaryJson(const BidBenchSummary& s) {
    std::printf("{\"summary\": true, \"deals\": %d, \"mean_imps_from_par\": %.2f, \"mean_imps_par_side\": %.2f, "
                "\"passed_out_with_game\": %d, \"partscore_with_game\": %d, \"games_and_slams_failing\": %d, "
                "\"slams_missed\": %d, \"auctions_with_bids\": [",
                s.Deals, s.MeanImpsFromPar, s.MeanImpsParSide, s.PassedOutWithGame, s.PartscoreWithGame,
                s.GamesAndSlamsFailing, s.SlamsMissed);
    for (size_t k = 1; k < s.AuctionsWithBids.size(); ++k) std::printf("%s%d", k == 1 ? "" : ", ", s.AuctionsWithBids[k]);
    std::printf("], \"final_levels\": [");
    for (size_t k = 0; k < s.FinalLevels.size(); ++k) std::printf("%s%d", k == 0 ? "" : ", ", s.FinalLevels[k]);
    std::printf("]}\n");
}

void PrintSummary(const BidBenchArguments& args, const BidBenchSummary& s) {
    std::printf("Deals: %d (seeds %d to %d), N-S card \"%s\", E-W card \"%s\"\n", s.Deals, args.Seed,
                args.Seed + s.Deals - 1, args.Bidding.NSCard.c_str(), args.Bidding.EWCard.c_str());
    std::printf("Mean IMPs from par:              %6.2f a deal\n", s.MeanImpsFromPar);
    std::printf("Mean IMPs of the side owning par: %5.2f a deal\n", s.MeanImpsParSide);
    std::printf("Passed out with a making game:   %6d\n", s.PassedOutWithGame);
    std::printf("Partscores with a making game:   %6d\n", s.PartscoreWithGame);
    std::printf("Games and slams that fail:       %6d\n", s.GamesAndSlamsFailing);
    std::printf("Makeable slams not bid:          %6d\n", s.SlamsMissed);
    std::printf("Auctions with at least n bids:  ");
    for (size_t k = 1; k < s.AuctionsWithBids.size(); ++k) {
        std::printf(" %zu%s: %d", k, k + 1 == s.AuctionsWithBids.size() ? "+" : "", s.AuctionsWithBids[k]);
    }
    std::printf("\nFinal levels:                    passed out: %d", s.FinalLevels[0]);
    for (size_t k = 1; k < s.FinalLevels.size(); ++k) std::printf(", %zu: %d", k, s.FinalLevels[k]);
    std::printf("\n");
}

void Run(const BidBenchArguments& args) {
    BiddingData data;
    args.Bidding.LoadOrFail(data);
    BidBenchOptions options;
    options.Deals = args.Deals;
    options.Seed = args.Seed;
    options.Threads = args.Threads;
    options.Progress = [total = args.Deals](int done) {
        std::fprintf(stderr, "\rbidbench: %d of %d deals", done, total);
        if (done == total) std::fprintf(stderr, "\n");
    };
    const std::vector<BidBenchDeal> deals = RunBidBench(data, options);
    const BidBenchSummary summary = SummariseBidBench(deals);
    if (args.Json) {
        for (const BidBenchDeal& d : deals) PrintDeal(d);
        PrintSummaryJson(summary);
    } else {
        PrintSummary(args, summary);
    }
}

const CommandRegistration registration([](CLI::App& program) {
    auto* command = program.add_subcommand("bidbench", "Bid seeded deals and score the contracts against par");
    auto args = std::make_shared<BidBenchArguments>();
    command->add_option("--deals", args->Deals, "How many deals")->check(CLI::Range(1, 1000000));
    command->add_option("--seed", args->Seed, "The first deal's seed")->check(CLI::Range(1, 2147483647));
    command->add_option("--threads", args->Threads, "Threads for the double-dummy tables")->check(CLI::Range(1, 64));
    command->add_flag("--json", args->Json, "One JSON object per deal, then a summary object");
    args->Bidding.AddTo(*command);
    command->callback([args] { Run(*args); });
});

}  // namespace
}  // namespace corvane::cli
