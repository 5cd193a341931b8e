// The words the situation rules are written in: the bidder's and partner's suits, the lengths
// and ranges they have shown, the game level of a strain, who opened and who made the highest
// bid. Each is a small read of BidderContext, named once here so that every family says the
// same thing the same way.
#pragma once

#include "bidding/BidderContext.h"
#include "bidding/HandEvaluation.h"

#include <cstddef>

namespace corvane::terms {

constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }
constexpr bool IsSuit(int s) { return s >= Clubs && s <= Spades; }
constexpr bool IsMinor(int s) { return s == Clubs || s == Diamonds; }

// The suits the bidder has shown before this candidate (UnsetSuit when none).
inline int OwnSuit(const BidderContext& c) { return c.OwnShown().BidSuit; }
inline int OwnSecondSuit(const BidderContext& c) { return c.OwnShown().BidSecondSuit; }
inline int PartnerSuit(const BidderContext& c) { return c.PartnerInfo.BidSuit; }
inline int PartnerSecondSuit(const BidderContext& c) { return c.PartnerInfo.BidSecondSuit; }
// The agreed or offered fit of the candidate's record (NoSuit when none).
inline int FitSuit(const BidderContext& c) { return c.NewBidInfo.FitSuit; }

inline int PartnerLength(const BidderContext& c, int suit) { return c.PartnerInfo.MinLen[At(suit)]; }
inline int MyShownLength(const BidderContext& c, int suit) { return c.OwnShown().MinLen[At(suit)]; }
inline int MyShownMin(const BidderContext& c) { return c.OwnShown().MinPts; }
inline int MyShownMax(const BidderContext& c) { return c.OwnShown().MaxPts; }
inline int MyLength(const BidderContext& c, int suit) { return SuitLength(c.BidderHand(), suit); }
inline Holding MyHolding(const BidderContext& c, int suit) { return c.BidderHand().HoldingOf(suit); }

inline bool PartnerOpened(const BidderContext& c) { return c.Auction.Opener == Partner(c.Bidder); }
inline bool IOpened(const BidderContext& c) { return c.Auction.Opener == c.Bidder; }

// The seat that made the highest bid, NoSeat before any bid.
TSeat HighestBidder(const Auction& auction);
inline bool HighestBidIsOurs(const BidderContext& c) {
    const TSeat seat = HighestBidder(c.Auction);
    return seat != NoSeat && !AreOpponents(seat, c.Bidder);
}

// How many calls b lies above a.
constexpr int CallDistance(int a, int b) { return b - a; }

// Partner's shown point range is at least this wide.
inline int PartnerRange(const BidderContext& c) { return c.PartnerMax - c.PartnerMin; }

}  // namespace corvane::terms
