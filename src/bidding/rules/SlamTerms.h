// The words the slam rules share: which ace-asking scheme the card plays, the suit the asks are
// about, the steps of an answer and what partner's losers come to once key cards are known.
#pragma once

#include "bidding/PartnershipEvaluation.h"
#include "bidding/rules/RuleTerms.h"

#include <algorithm>

namespace corvane::slam {

using terms::At;
using terms::IsSuit;

enum class AskScheme {
    Blackwood,         // aces by steps
    KeyCard0314,       // key cards, first step 0 or 3
    KeyCard1430,       // key cards, first step 1 or 4
    KeyCardSteps,      // key cards counted, answered by plain steps
    ModifiedStandard,  // key cards by steps from the second, three more above four
};

constexpr bool CountsKeyCards(AskScheme s) {
    return s != AskScheme::Blackwood;
}
constexpr bool KeyCardSteps(AskScheme s) {
    return s == AskScheme::KeyCard0314 || s == AskScheme::KeyCard1430;
}

// The scheme of an ask in clubs (Gerber) or in notrump, by the card of the bidder's side.
inline AskScheme SchemeFor(const BidderContext& c, bool gerber) {
    const ConventionCards& card = *c.Cards;
    if (gerber) {
        if (!card.CardEquals("4C", "RKCG")) return AskScheme::Blackwood;
        return card.CardEquals("4N", "RKC14") ? AskScheme::KeyCard1430 : AskScheme::KeyCard0314;
    }
    if (card.CardEquals("4N", "RKC")) return AskScheme::KeyCard0314;
    if (card.CardEquals("4N", "RKC14")) return AskScheme::KeyCard1430;
    if (card.UsesKeycard()) return AskScheme::KeyCardSteps;
    if (card.ModifiedStandardBlackwood()) return AskScheme::ModifiedStandard;
    return AskScheme::Blackwood;
}

// The suit the slam is to be played in: the agreed trump suit, else the fit; NoTrump for none.
inline int AgreedSuit(const BidderContext& c) {
    if (IsSuit(c.NewBidInfo.TrumpSuit)) return c.NewBidInfo.TrumpSuit;
    if (IsSuit(c.NewBidInfo.FitSuit)) return c.NewBidInfo.FitSuit;
    return NoTrump;
}

inline bool HoldsRank(const BidderContext& c, int suit, TRank rank) {
    return IsSuit(suit) && Holds(terms::MyHolding(c, suit), rank);
}

// Kings that are not key cards: the trump king counts among the key cards when the scheme does.
inline int SideKings(const BidderContext& c, AskScheme scheme, int trump) {
    const int kings = Kings(c.BidderHand());
    return CountsKeyCards(scheme) && HoldsRank(c, trump, King) ? kings - 1 : kings;
}

inline int AcesOrKeyCards(const BidderContext& c, AskScheme scheme, int trump) {
    return CountsKeyCards(scheme)
               ? KeyCards(c.BidderHand(), static_cast<Strain>(IsSuit(trump) ? trump : NoTrump))
               : Aces(c.BidderHand());
}

// Partner's losers as the partnership evaluation expects them, and no more than a hand that has
// shown k key cards can hold.
inline double ExpectedPartnerLosers(const BidderContext& c) {
    double losers = PartnerLosers(c);
    const int keyCards = CountCodeSigned(c.PartnerInfo.AcesCode);
    if (keyCards > 0) losers = std::min(losers, 11.5 - keyCards / 2.0);
    return losers;
}

// What the two hands should take: 24 less the losers of both.
inline double PlayingTricks(const BidderContext& c) {
    return 24.0 - LosingTrickTotal(c.BidderHand()) - ExpectedPartnerLosers(c);
}

}  // namespace corvane::slam
