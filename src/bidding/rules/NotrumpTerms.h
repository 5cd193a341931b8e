// The words the notrump responses and their continuations share: the card's notrump-structure
// keys, who holds the notrump, the weak-notrump test and the stopper check a natural notrump bid
// makes in the suits the opponents have shown.
#pragma once

#include "bidding/PartnershipEvaluation.h"
#include "bidding/SuitEvaluation.h"
#include "bidding/rules/RuleTerms.h"
#include "convention/CardVocabulary.h"

#include <algorithm>

namespace corvane::nt {

using terms::At;
using terms::IsMinor;
using terms::IsSuit;

// A key of the structure in force, written with its leading colon (":1N2D").
inline bool Struct(const BidderContext& c, std::string_view suffix, std::string_view value) {
    return c.Cards->CardStructEquals(suffix, value);
}
inline bool StructTicked(const BidderContext& c, std::string_view suffix) {
    return Struct(c, suffix, Ticked);
}
inline bool CardIs(const BidderContext& c, std::string_view key, std::string_view value) {
    return c.Cards->CardEquals(key, value);
}
inline bool CardTicked(const BidderContext& c, std::string_view key) {
    return c.Cards->CardTicked(key);
}

inline bool TransfersOn(const BidderContext& c) {
    return c.Cards->UsesJacobyTransfers();
}

inline int Length(const BidderContext& c, int suit) {
    return terms::MyLength(c, suit);
}
inline int Total(const BidderContext& c) {
    return TotalPoints(c.BidderHand());
}
inline bool FourCardMajor(const BidderContext& c) {
    return Length(c, Hearts) == 4 || Length(c, Spades) == 4;
}

// Score helpers: a rule that has ruled a candidate out is not revived by a later adjustment.
inline void ScoreIfAlive(BidderContext& c, int v) {
    if (c.Score > score::RuledOut) c.Score = v;
}

// The opponents' suit in a notrump auction: RHO's, else LHO's. A natural suit bid names its suit
// even before the overcall rules have recorded it.
inline int SuitBidBy(const BidderContext& c, TSeat seat) {
    const int shown = c.ShownBy(seat).BidSuit;
    if (IsSuit(shown)) return shown;
    const CallCode last = c.Players[At(seat)].LastCall;
    if (IsBid(last) && IsSuit(StrainOf(last)) &&
        !meaning_sets::ConventionalMeanings.Contains(c.Players[At(seat)].LastMeaning)) {
        return StrainOf(last);
    }
    return NoSuit;
}
inline int TheirSuit(const BidderContext& c) {
    const int rho = SuitBidBy(c, RHO(c.Bidder));
    return rho != NoSuit ? rho : SuitBidBy(c, LHO(c.Bidder));
}

// Partner's notrump is doubled and still the contract.
inline bool NotrumpDoubled(const BidderContext& c) {
    return c.Auction.Doubled != 0 && c.Auction.HighestBid == c.PartnerLastCall;
}

// A notrump bid needs a stopper in each suit the opponents have shown and partner has not
// covered: a double stopper when both opponents have shown it. Without one the bid is ruled out;
// at the three level a thin holding there holds the score at 4.
inline void ApplyStopperCheck(BidderContext& c) {
    for (int s = Clubs; s <= Spades; ++s) {
        if (!OpponentHasShownSuit(c, s) || c.PartnerInfo.Stopper[At(s)] >= 1) continue;
        const int need = BothOpponentsShownSuit(c, s) ? 2 : 1;
        c.NewBidInfo.Stopper[At(s)] = std::max(c.NewBidInfo.Stopper[At(s)], need);
        const Holding h = terms::MyHolding(c, s);
        if (!IsStopper(h)) {
            c.Score = score::RuledOut;
        } else if (c.CandidateLevel == 3 && Length(c, s) <= 4 &&
                   HonourCount(h) < (Length(c, s) == 4 ? 1.5 : 2.0)) {
            c.Score = std::min(c.Score, 4);
        }
    }
}

}  // namespace corvane::nt
