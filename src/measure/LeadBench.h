// The measure of the opening-lead rules: deals bid by the computer at all four seats, the
// opening leader leads by the rules, and every card the leader holds is scored double dummy.
// A lead gives up the tricks the defence takes with its best card less those it takes after it.
#pragma once

#include "bidding/BiddingData.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace corvane {

struct LeadBenchDeal {
    std::int32_t Seed = 0;
    bool PassedOut = false;  // nothing to lead; no figures
    CallCode Contract = Pass;
    TSeat Declarer = North;
    CardCode Lead = NoCard;
    int LeadLoss = 0;   // tricks the rules' lead gives up
    CardCode SimulatedLead = NoCard;  // with the simulation asked for
    int SimulatedLoss = 0;
    int CardsHeld = 0;  // the leader's cards
    int CardsLosingNothing = 0;
    int LossOverAllCards = 0;  // summed over the leader's cards: a random lead's expectation
};

struct LeadBenchSummary {
    int Deals = 0;  // deals led; passed-out deals apart
    int PassedOut = 0;
    double RuleNoLossShare = 0;
    double RuleMeanLoss = 0;
    double RandomNoLossShare = 0;  // a card chosen at random among the leader's, as expected
    double RandomMeanLoss = 0;
    int Simulated = 0;  // deals led by the simulation as well
    double SimulatedNoLossShare = 0;
    double SimulatedMeanLoss = 0;
};

struct LeadBenchOptions {
    int Deals = 500;
    std::int32_t Seed = 1;  // deal i comes from seed Seed + i
    // The lead simulation beside the rules, given the time of a simulated call in seconds;
    // 0 leads by the rules alone.
    int SimBidTime = 0;
    std::function<void(int done)> Progress;
};

// Empty with `error` set when the search fails.
std::vector<LeadBenchDeal> RunLeadBench(BiddingData& data, const LeadBenchOptions& options,
                                        std::string& error);
LeadBenchSummary SummariseLeadBench(const std::vector<LeadBenchDeal>& deals);

}  // namespace corvane
