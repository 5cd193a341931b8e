// Responder's rules after partner opens one of a suit, shared by the two files that hold them:
// BidRESP.cpp scores raises, the notrump responses and the answers to the opponents' two-suiters;
// BidRESP2.cpp the new suits, jumps and cue bids.
#pragma once

#include "bidding/HandEvaluation.h"
#include "bidding/PartnershipEvaluation.h"
#include "bidding/SuitEvaluation.h"
#include "bidding/rules/RuleTerms.h"

#include <string_view>

namespace corvane::responses {

using terms::At;

// The candidate as responder sees it: partner's suit, the bid suit and its length, the jump, and
// the card of the side.
struct Response {
    BidderContext& c;
    THands& hand;
    ConventionCards& card;
    TBidInfo& info;
    int s;      // candidate strain
    int level;  // candidate level
    int j;      // jump count
    int p;      // partner's opening suit
    int l;      // my length in the candidate strain (0 for notrump)

    explicit Response(BidderContext& context);

    int Length(int suit) const { return SuitLength(hand, suit); }
    Holding Suit(int suit) const { return hand.HoldingOf(suit); }
    int Total() const { return TotalPoints(hand); }
    bool Is(std::string_view key, std::string_view value) const {
        return card.CardEquals(key, value);
    }
    bool Ticked(std::string_view key) const { return card.CardTicked(key); }
    bool RHOPassed() const { return c.RHOPassed; }
    bool RHOBid() const { return IsBid(c.RHOLastCall); }
    // RHO doubled for takeout: over an opening of one a double is for takeout unless it was
    // shown to be for penalties.
    bool RHODoubled() const {
        return c.RHOLastCall == Double &&
               c.Players[RHO(c.Bidder)].LastMeaning != meaning::PenaltyDouble;
    }
    // I passed before partner opened.
    bool PassedHand() const { return c.CallCount() > 3; }
    bool PartnerMajor() const { return IsMajor(p); }
    int TableMinimum(int atLevel) const { return PointsForLevel(c, atLevel); }
    // A double of the contract now would be negative.
    bool WithinNegativeDoubleRange() const;
    // The suit the opponents bid: RHO's, else LHO's (NoSuit when neither has one). A suit bid
    // whose meaning has not been read counts as the suit named.
    int OpponentsSuit() const;
    // An opponent has shown the suit, or bid it.
    bool TheyShowed(int suit) const {
        return OpponentHasShownSuit(c, suit) || suit == OpponentsSuit();
    }
    void Range(int min, int max) const { SetPoints(c, min, max); }
    void ScoreIfAlive(int v) const {
        if (c.Score > score::RuledOut) c.Score = v;
    }
};

// BidRESP.cpp
void ScoreResponseRaise(Response& r);
void ScoreBergenRaise(Response& r);
// After the opponents' two-suiter; false when the candidate keeps its ordinary meaning.
bool ScoreUnusualVersusUnusual(Response& r);
void ScoreNotrumpResponse(Response& r);
// Every suit an opponent has shown and partner has not stopped must be stopped here; false
// (and the candidate ruled out) when one is not.
bool NotrumpStopperCheck(Response& r);

// BidRESP2.cpp
void ScoreOpponentsSuitCue(Response& r);
void ScoreAfterNotrumpOvercall(Response& r);
void ScoreNewSuitResponse(Response& r);
// 13 to 16 points, four or more cards in the support suit and at most one in the bid suit.
void ScoreSplinter(BidderContext& c, int support);

}  // namespace corvane::responses
