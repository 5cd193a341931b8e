// Small record writers the later-round rules share: a suit shown with at least n cards, at most
// n cards, the table minimum of a level, and the internal-error report of the later-round
// scorers.
#pragma once

#include "bidding/PartnershipEvaluation.h"
#include "bidding/rules/RuleTerms.h"

#include <algorithm>
#include <string_view>

namespace corvane::terms {

// An opener's rebid from this strength on has shown extras.
inline constexpr int StrongRebidMinimum = 16;
// The range of a minimum response.
inline constexpr int MinimumResponsePoints = 6;
inline constexpr int MinimumResponseTop = 10;
// Cards in opener's first suit that a preference back to it needs.
inline constexpr int PreferenceLength = 2;

// The candidate shows at least n cards in the suit.
inline void ShowLength(BidderContext& c, int suit, int n) {
    if (IsSuit(suit))
        c.NewBidInfo.MinLen[At(suit)] = std::max(c.NewBidInfo.MinLen[At(suit)], std::min(n, 13));
}
// The candidate shows at most n cards in the suit.
inline void CapLength(BidderContext& c, int suit, int n) {
    if (IsSuit(suit))
        c.NewBidInfo.MaxLen[At(suit)] = std::min(c.NewBidInfo.MaxLen[At(suit)], std::max(n, 0));
}
inline void RaiseMinPts(BidderContext& c, int n) {
    c.NewBidInfo.MinPts = std::max(c.NewBidInfo.MinPts, n);
}
inline void CapMaxPts(BidderContext& c, int n) {
    c.NewBidInfo.MaxPts = std::max(std::min(c.NewBidInfo.MaxPts, n), c.NewBidInfo.MinPts);
}
inline void SetMeaning(BidderContext& c, int code, int explanation = 0) {
    c.MeaningCode = static_cast<MeaningCode>(code);
    if (explanation > 0) c.ExplanationNumber = explanation;
}
// The candidate's distance above partner's last call.
inline int AbovePartnersCall(const BidderContext& c) {
    return CallDistance(c.PartnerLastCall, c.CandidateCall);
}
inline bool NoPassSet(const BidderContext& c) {
    return c.NewBidInfo.NoPass != 0 || c.OwnShown().NoPass != 0;
}
inline bool HasMeaning(const BidderContext& c, int code) {
    return c.Players[c.Bidder].Meanings.Contains(code);
}
inline bool PartnerHasMeaning(const BidderContext& c, int code) {
    return c.Players[Partner(c.Bidder)].Meanings.Contains(code);
}
inline int CandidateSuit(const BidderContext& c) {
    return c.CandidateStrain;
}
inline int ContractStrain(const BidderContext& c) {
    return c.Auction.HighestStrain;
}
inline bool ContractDoubled(const BidderContext& c) {
    return c.Auction.Doubled > 0;
}

// A scorer reached with a partner's meaning it was never routed: the person is told, and the
// candidate is ruled out rather than the program ending in the middle of a deal.
void ReportLogicError(BidderContext& c, std::string_view scorer);

// Every suit an opponent has shown and partner has not stopped must be stopped in my hand.
// Returns false (and rules the candidate out) when one is not.
bool OpponentsSuitsStopped(BidderContext& c);

}  // namespace corvane::terms

namespace corvane {
// My next call after my CRASH call and partner's answer to it.
void ScoreCrashFollowUp(BidderContext& c);
}  // namespace corvane
