// Italian control bidding: once a trump suit is agreed below game, a new suit shows the cheapest
// control, first or second round alike (ace, king, void or singleton), and a suit passed over on
// the way denies both.
#include "bidding/rules/SystemContinuations.h"

#include "bidding/rules/SituationRules.h"
#include "bidding/rules/SlamTerms.h"

namespace corvane {

namespace {

using slam::AgreedSuit;
using terms::At;
using terms::IsSuit;

bool ControlIn(const BidderContext& c, int suit) {
    return FirstRoundControlIn(c, suit) || SecondRoundControlIn(c, suit);
}

}  // namespace

bool ItalianCueSituation(const BidderContext& c) {
    const int s = c.CandidateStrain;
    const int fit = AgreedSuit(c);
    if (!IsBid(c.CandidateCall) || !IsSuit(s) || !IsSuit(fit) || s == fit) return false;
    if (c.Auction.HighestLevel < 3 || c.JumpCount > 0) return false;
    const int combined = SuitLength(c.BidderHand(), fit) + c.PartnerInfo.MinLen[At(fit)];
    return combined >= 8 && c.CandidateCall < BidCode(GameLevelOfStrain(fit), fit);
}

void ScoreTriColour(BidderContext& c) {
    TBidInfo& info = c.NewBidInfo;
    const int s = c.CandidateStrain;
    const int fit = AgreedSuit(c);
    c.MeaningCode = meaning::ControlDouble;
    info.CueFlag = 1;
    info.TrumpSuit = static_cast<std::uint8_t>(fit);
    for (int call = c.Auction.HighestBid + 1; call < c.CandidateCall; ++call) {
        const int skipped = StrainOf(call);
        if (!IsSuit(skipped) || skipped == fit || IsPartnersSuit(c, skipped)) continue;
        if (ControlShown(c.OwnShown(), skipped) || ControlShown(c.PartnerInfo, skipped)) continue;
        info.FirstControl[At(skipped)] = Denied;
        info.SecondControl[At(skipped)] = Denied;
    }
    RunRule(c.Rules.SlamThreshold, c);
    if (c.Score < 0) return;
    if (!ControlIn(c, s)) {
        c.Score = score::RuledOut;
        return;
    }
    info.SecondControl[At(s)] = ShownYes;
    // The cheapest control comes first.
    c.Score = 70 - (c.CandidateCall - c.Auction.HighestBid);
}

}  // namespace corvane
