// Words the raise, notrump and slam-threshold rules share beyond the common rule terms: the
// meanings each player of our side has used, the raw partnership total a level needs, and the
// contract strain so far.
#pragma once

#include "bidding/PartnershipEvaluation.h"
#include "bidding/rules/RuleTerms.h"

#include <algorithm>

namespace corvane::fit_terms {

using terms::At;

inline const MeaningSet& MyMeanings(const BidderContext& c) {
    return c.Players[At(c.Bidder)].Meanings;
}
inline const MeaningSet& PartnerMeanings(const BidderContext& c) {
    return c.Players[At(Partner(c.Bidder))].Meanings;
}

// The partnership total a suit bid at the level needs (the table before partner's share).
inline int LevelTotal(const BidderContext& c, int level) {
    return PointsForLevel(c, level) + c.PartnerMin;
}

// The strain of the highest bid so far, NoTrump before any bid.
inline int ContractStrain(const BidderContext& c) {
    return IsBid(c.Auction.HighestBid) ? c.Auction.HighestStrain : NoTrump;
}
inline bool SuitContract(const BidderContext& c) {
    return IsBid(c.Auction.HighestBid) && terms::IsSuit(c.Auction.HighestStrain);
}

// Partner's shown aces, at most four.
inline int PartnerShownAces(const BidderContext& c) {
    return std::clamp(CountCodeSigned(c.PartnerInfo.AcesCode), 0, 4);
}

}  // namespace corvane::fit_terms
