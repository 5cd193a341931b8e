// The kinds of final contract a bidding measurement counts, for the computer's auctions and for
// the tables of a deal file alike: doubled contracts, games and slams failed or missed, contracts
// in a short trump fit, and deals passed out with a game making.
#pragma once

#include "measure/BidBench.h"

namespace corvane {

// A trump fit of this many cards or fewer is short.
inline constexpr int ShortFitCards = 6;

struct ContractCategories {
    int Contracts = 0;
    int Doubled = 0;        // doubled or redoubled
    int DoubledMade = 0;
    int DoubledImps = 0;    // |IMPs from par| summed over the doubled contracts
    int GamesFailing = 0;
    int SlamsFailing = 0;
    int GamesMissed = 0;    // a partscore where the declaring side makes a game
    int SlamsMissed = 0;    // below slam, or passed out, while a side makes a slam
    int ShortFits = 0;      // suit contracts in a fit of ShortFitCards or fewer
    int PassedOutWithGame = 0;
};

// Cards the declaring side holds in the contract's trump suit; 0 for notrump or a pass.
int TrumpFit(const ParComparison& result, const DealHoldings& deal);

void AddContract(ContractCategories& categories, const ParComparison& result, const DealHoldings& deal);

}  // namespace corvane
