/*
 * Classifies one final contract into the counters of ContractCategories. AddContract is called
 * once per contract by the benchmark summaries, and it uses TrumpFit for the trump length of suit
 * contracts.
 */
#include "measure/ContractCategories.h"

#include <cstdlib>

namespace corvane {

int TrumpFit(const ParComparison& result, const DealHoldings& deal) {
    // A pass, notrump, or a contract with no declarer gives 0, so such contracts never count as
    // short fits.
    if (!IsBid(result.Contract) || StrainOf(result.Contract) == NoTrump || result.Declarer == NoSeat) return 0;
    const auto suit = static_cast<size_t>(StrainOf(result.Contract));
    return Length(deal[static_cast<size_t>(result.Declarer)][suit]) +
           Length(deal[static_cast<size_t>(Partner(result.Declarer))][suit]);
}

void AddContract(ContractCategories& categories, const ParComparison& result, const DealHoldings& deal) {
    ContractCategories& c = categories;
    ++c.Contracts;
    // The missed-game and missed-slam flags are added before the pass check, so passed-out deals
    // still count in them.
    c.PassedOutWithGame += result.GameMissedPassedOut;
    c.GamesMissed += result.GameMissedPartscore;
    c.SlamsMissed += result.SlamMissed;
    if (!IsBid(result.Contract)) return;
    const int level = LevelOf(result.Contract);
    const bool made = result.Tricks >= level + 6;
    // A failing contract counts as a slam at level six or above, else as a game.
    if (result.GameOrSlamFails) ++(level >= 6 ? c.SlamsFailing : c.GamesFailing);
    if (result.Doubled > 0) {
        ++c.Doubled;
        c.DoubledMade += made;
        c.DoubledImps += std::abs(result.ImpsNS);
    }
    const int fit = TrumpFit(result, deal);
    // A fit of 0 means there is no suit contract, and it is excluded. With ShortFitCards at 6, a
    // 4-2 fit counts and a 4-3 fit does not.
    c.ShortFits += fit > 0 && fit <= ShortFitCards;
}

}  // namespace corvane
