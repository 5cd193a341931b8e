// What the competitive rules (overcalls, the defences to 1NT and the advancer's answers) read of
// the auction and the hand, named once so that the overcall and advance files say it alike.
#pragma once

#include "bidding/HandEvaluation.h"
#include "bidding/PartnershipEvaluation.h"
#include "bidding/SuitEvaluation.h"
#include "bidding/rules/RuleTerms.h"

#include <cmath>

namespace corvane::competition {

using terms::At;
using terms::IsSuit;

// The candidate seen from the competing side: the hand, the card of the side and the auction.
struct Candidate {
    BidderContext& c;
    const THands& hand;
    TBidInfo& info;
    int strain;
    int level;

    explicit Candidate(BidderContext& context)
        : c(context), hand(context.BidderHand()), info(context.NewBidInfo),
          strain(context.CandidateStrain), level(context.CandidateLevel) {}

    int Length(int suit) const { return SuitLength(hand, suit); }
    Holding Suit(int suit) const { return hand.HoldingOf(suit); }
    int Total() const { return TotalPoints(hand); }
    double Losers() const { return LosingTrickTotal(hand); }
    // 0 favourable, 1 equal, 2 unfavourable.
    int RelativeVul() const { return RelativeVulnerability(c.Vul, Side(c.Bidder)); }
    // Tricks a preemptive action may go down: 4 favourable, 3 equal, 2 unfavourable.
    int Allowance() const { return 4 - RelativeVul(); }
    bool Is(std::string_view key, std::string_view value) const {
        return c.Card().CardEquals(key, value);
    }
    bool Ticked(std::string_view key) const { return c.Card().CardTicked(key); }
    const std::string& Value(std::string_view key) const {
        return c.Card().CurrentCard().Value(key);
    }

    const TBidInfo& RHOShown() const { return c.ShownBy(RHO(c.Bidder)); }
    const TBidInfo& LHOShown() const { return c.ShownBy(LHO(c.Bidder)); }
    MeaningCode RHOLastMeaning() const { return c.Players[RHO(c.Bidder)].LastMeaning; }
    MeaningCode LHOLastMeaning() const { return c.Players[LHO(c.Bidder)].LastMeaning; }
    bool IHavePassed() const {
        return c.Players[c.Bidder].Meanings.Contains(meaning::PassBeforeWeActed);
    }
    bool IHaveCalled() const { return c.OwnLastMeaning != meaning::NotYetCalled; }
    bool OnlyPassedSoFar() const {
        const MeaningSet& own = c.Players[c.Bidder].Meanings;
        return !own.Empty() && !own.Intersects(meaning_sets::ActedMeanings);
    }
    bool PartnerOnlyPassedOrSilent() const {
        return c.PartnerLastMeaning == meaning::PassBeforeWeActed ||
               c.PartnerLastMeaning == meaning::PassDefault ||
               c.PartnerLastMeaning == meaning::NotYetCalled;
    }

    // RHO passed, our side has only passed, more than two calls are made and the auction is still
    // low enough to reopen.
    bool Balancing() const {
        const bool ourPasses = c.OurMeanings.Contains(meaning::PassBeforeWeActed) ||
                               c.OurMeanings.Contains(meaning::PassDefault);
        return c.RHOPassed && ourPasses &&
               !c.OurMeanings.Intersects(meaning_sets::OpeningMeanings) && c.CallCount() > 2 &&
               c.Auction.HighestBid <= BidCode(3, Spades);
    }
    // LHO opened a moment ago and RHO passed: the last chance to keep the auction open.
    bool PassOutSeat() const {
        return c.RHOPassed && meaning_sets::OpeningMeanings.Contains(LHOLastMeaning());
    }
    // Exactly three calls, LHO made the highest bid, RHO and partner passed.
    bool PassOutAfterOpening() const {
        return c.CallCount() == 3 && terms::HighestBidder(c.Auction) == LHO(c.Bidder) &&
               c.RHOPassed && c.PartnerLastMeaning == meaning::PassBeforeWeActed;
    }
    int OpponentsMin() const { return OpponentsCombinedMin(c); }
    bool OpponentsStrongOpening() const {
        return c.TheirMeanings.Contains(meaning::StrongTwoClubs);
    }

    // Sets the score unless a check has already ruled the candidate out.
    void ScoreIfAlive(int v) const {
        if (c.Score > score::RuledOut) c.Score = v;
    }
    void RuleOut() const { c.Score = score::RuledOut; }
};

// The fewest points for the advancer's single raise of partner's overcall.
inline constexpr int AdvanceRaiseMin = 6;
// Partner's balancing overcall was made on about a king of ours: the advancer counts that king
// as already bid, and each of his ranges rises by it.
inline constexpr int BalancingBorrowedPoints = 3;

// The side's trumps support a contract as many tricks as they number (eight trumps the two
// level, ten the four level), one trick more at favourable colours and one fewer at unfavourable:
// how high a weak hand may compete or sacrifice.
inline bool TrumpsSupportLevel(const Candidate& o, int trumps, int level) {
    return trumps + 1 - o.RelativeVul() >= level + 6;
}

// Half up, as the loser limits are quoted.
inline double NearestWhole(double x) {
    return std::floor(x + 0.5);
}

// A holding that would rather defend their contract doubled than bid: five or more with strong
// honours, or six with some.
inline bool PenaltyPassHolding(Holding h) {
    return (Length(h) >= 5 && HonourCount(h) >= 3 && SuitHCP(h) >= 6) ||
           (Length(h) >= 6 && SuitHCP(h) >= 5);
}

// A suit of six or more that plays well on its own: some strength, or three good honours.
inline bool IsLongSuit(Holding h) {
    return Length(h) >= 6 && ((SuitHCP(h) > 3 && HonourCount(h) >= 1.5) || HonourCount(h) >= 2.5);
}

// In each suit the opponents have shown and partner has not stopped, the call promises a stopper
// (a good holding when both opponents have shown it).
inline void RequireStoppers(BidderContext& c) {
    for (int s = Clubs; s <= Spades; ++s) {
        if (!OpponentHasShownSuit(c, s) || c.PartnerInfo.Stopper[At(s)] > 0) continue;
        c.NewBidInfo.Stopper[At(s)] = BothOpponentsShownSuit(c, s) ? 2 : 1;
    }
}

}  // namespace corvane::competition
