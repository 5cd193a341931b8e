// Partner's raise of our game in a major to five, with no ask and no opponent in the auction,
// asks for six with something more than I have shown: the top half of my range, or two of the
// three top trumps. Without either the five level is the contract.
#include "bidding/rules/SituationRules.h"

#include "bidding/HandEvaluation.h"
#include "bidding/SuitEvaluation.h"
#include "bidding/rules/RuleTerms.h"

#include <algorithm>

namespace corvane {

using namespace terms;

namespace {

// The width of a range whose top was never shown: the top half starts this far above its foot.
constexpr int OpenRangeHalf = 2;

bool InvitedAtFive(const BidderContext& c, int& suit) {
    const CallCode partners = c.PartnerLastCall;
    if (!IsBid(partners) || LevelOf(partners) != 5 || !IsMajor(StrainOf(partners))) return false;
    suit = StrainOf(partners);
    return c.OwnLastCall == BidCode(4, suit) && c.RHOPassed && c.Auction.FirstDefender == NoSeat &&
           c.Auction.HighestBid == partners && !c.OurMeanings.Contains(meaning::AceAsk);
}

bool AcceptsInvitation(const BidderContext& c, int suit) {
    if (TopHonourCount(MyHolding(c, suit)) >= 2) return true;
    const TBidInfo& shown = c.OwnShown();
    const int low = shown.MinPts;
    const int middle = shown.MaxPts > low && shown.MaxPts < MostPoints ? (low + shown.MaxPts + 1) / 2
                                                                      : low + OpenRangeHalf;
    // High cards, not support points: the fit is already counted in partner's raise.
    return c.BidderHand().HCP >= middle;
}

}  // namespace

void AnswerSlamInvitationAtFive(BidderContext& c) {
    int suit = NoSuit;
    if (!InvitedAtFive(c, suit)) return;
    const bool accept = AcceptsInvitation(c, suit);
    if (c.CandidateCall == Pass) {
        c.Score = accept ? score::RuledOut : std::max(c.Score, 100);
    } else if (c.CandidateCall == BidCode(6, suit)) {
        // The six shows nothing new: what the hand holds was judged above, not by the raise rules.
        c.NewBidInfo = c.OwnShown();
        c.MeaningCode = meaning::SignOff;
        c.Score = accept ? 100 : score::RuledOut;
    }
}

}  // namespace corvane
