// The values a slam needs when it is bid without asking: the two hands' high cards for notrump,
// points or playing tricks for a suit. The aces are a separate check; once our side has asked,
// the answer and the continuation rules decide instead.
#include "bidding/rules/SituationRules.h"

#include "bidding/HandEvaluation.h"
#include "bidding/PartnershipEvaluation.h"
#include "bidding/rules/RuleTerms.h"

#include <algorithm>

namespace corvane {

using namespace terms;

namespace {

// Partnership high-card points for six and seven in notrump.
constexpr int NotrumpSmallSlam = 33;
constexpr int NotrumpGrandSlam = 37;
// Partnership points for six and seven in a suit, shape counted.
constexpr int SuitSmallSlam = 31;
constexpr int SuitGrandSlam = 35;
// The most losers the two hands may have between them for six: the 24 of two empty hands less
// the twelve tricks, and half a loser to spare, as partner's count is only an estimate.
constexpr double SmallSlamLosers = 11.5;
// The points that take one loser off a hand of twelve.
constexpr double PointsPerLoser = 2.9;

}  // namespace

bool DirectSlamValues(const BidderContext& c) {
    const int level = c.CandidateLevel;
    if (level < 6 || !IsBid(c.CandidateCall)) return true;
    const MeaningSet& ours = c.OurMeanings;
    if (ours.Contains(meaning::AceAsk) || ours.Contains(meaning::AceAnswer)) return true;
    if (!c.PartnerInfo.AcesCode.empty()) return true;  // partner's aces are known
    // Pushed to the five level by the opponents, the six level is a matter of the competition.
    if (!HighestBidIsOurs(c) && c.Auction.HighestLevel >= 5) return true;
    const THands& hand = c.BidderHand();
    if (c.CandidateStrain == NoTrump) {
        return hand.HCP + c.PartnerMin >= (level == 7 ? NotrumpGrandSlam : NotrumpSmallSlam);
    }
    if (TotalPoints(hand) + c.PartnerMin >= (level == 7 ? SuitGrandSlam : SuitSmallSlam)) return true;
    // Partner's losers as his shown points promise them, when his record hopes for fewer.
    const double partnerLosers = std::max(PartnerLosers(c), 12.0 - c.PartnerMin / PointsPerLoser);
    const double losers = LosingTrickTotal(hand) + partnerLosers;
    return losers <= SmallSlamLosers - (level - 6);
}

}  // namespace corvane
