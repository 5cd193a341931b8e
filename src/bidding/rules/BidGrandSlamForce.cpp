// The jump to 5NT over partner's opening of one of a suit, before anything else is agreed: the
// grand-slam force in partner's suit. It asks for two of the three top trumps, and is made by a
// hand that holds everything else: support, and no loser in any other suit - a void, the bare
// ace, or the ace and king.
#include "bidding/rules/SituationRules.h"

#include "bidding/HandEvaluation.h"
#include "bidding/SuitEvaluation.h"
#include "bidding/rules/RuleTerms.h"

#include <algorithm>

namespace corvane {

using namespace terms;

namespace {

// The trumps the force promises facing a suit opened at the one level.
constexpr int ForceSupport = 4;

bool NoLoserOutside(const BidderContext& c, int trump) {
    for (int s = Clubs; s <= Spades; ++s) {
        if (s == trump) continue;
        const Holding h = MyHolding(c, s);
        if (Length(h) == 0) continue;
        if (!Holds(h, Ace) || (Length(h) > 1 && !Holds(h, King))) return false;
    }
    return true;
}

}  // namespace

bool IsGrandSlamForceOverOpening(const BidderContext& c) {
    const CallCode opening = c.PartnerLastCall;
    return c.CandidateCall == BidCode(5, NoTrump) && IsBid(opening) && LevelOf(opening) == 1 &&
           IsSuit(StrainOf(opening)) && c.Auction.HighestBid == opening;
}

void ScoreGrandSlamForce(BidderContext& c) {
    const int trump = StrainOf(c.PartnerLastCall);
    TBidInfo& info = c.NewBidInfo;
    c.MeaningCode = meaning::FiveNTGrandTry;
    info.FitSuit = static_cast<std::uint8_t>(trump);
    info.TrumpSuit = static_cast<std::uint8_t>(trump);
    info.MinLen[At(trump)] = std::max(info.MinLen[At(trump)], ForceSupport);
    const bool holdsTheRest = MyLength(c, trump) >= ForceSupport && NoLoserOutside(c, trump) &&
                              TopHonourCount(MyHolding(c, trump)) <= 1;
    c.Score = holdsTheRest ? 90 : score::RuledOut;
}

}  // namespace corvane
