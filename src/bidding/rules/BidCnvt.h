// The double and redouble family's own words, shared by its three files: who bid which suit, what
// kind of auction the double is made in, and the kinds of double each file scores.
#pragma once

#include "bidding/rules/RuleTerms.h"

#include <array>

namespace corvane::cnvt {

using terms::At;
using terms::IsSuit;

// The seat that made the call at the index of the auction.
inline TSeat SeatOfCall(const BidderContext& c, int index) {
    return static_cast<TSeat>((c.Auction.Dealer + index) % SeatCount);
}
inline MeaningCode LastMeaningOf(const BidderContext& c, TSeat seat) {
    return c.Players[At(seat)].LastMeaning;
}
inline MeaningCode RHOMeaning(const BidderContext& c) {
    return LastMeaningOf(c, RHO(c.Bidder));
}
inline MeaningCode LHOMeaning(const BidderContext& c) {
    return LastMeaningOf(c, LHO(c.Bidder));
}

// The seat has made no call yet, or passed every time.
bool OnlyPassed(const BidderContext& c, TSeat seat);
// The seat has bid this suit naturally (a suit bid that no conventional meaning explains).
bool BidSuitNaturally(const BidderContext& c, TSeat seat, int suit);
// An opponent has shown or naturally bid the suit.
bool TheirSuit(const BidderContext& c, int suit);
// Partner has shown or naturally bid the suit.
bool PartnersSuit(const BidderContext& c, int suit);
// The suit partner bid first, NoSuit when partner has bid none.
int PartnersFirstSuit(const BidderContext& c);
// Neither side has shown the suit.
bool UnbidSuit(const BidderContext& c, int suit);

// Our side has opened, overcalled, doubled or preempted.
bool OurSideActed(const BidderContext& c);
// RHO passed, our side has only passed, more than two calls are made and the contract is 3S or
// lower: the last chance to compete.
bool Balancing(const BidderContext& c);
// The opponents' 1NT opening is the contract.
bool TheirOneNTOpening(const BidderContext& c);
// RHO's bid raised a suit LHO bid.
bool RHORaised(const BidderContext& c);
// Partner opened the bidding for our side, and the contract is a suit no higher than the card's
// negative-double limit.
bool WithinNegativeDoubleRange(const BidderContext& c);
// The highest contract at which a double of their preempt is for takeout.
CallCode PreemptTakeoutLimit(const BidderContext& c);
// 0 favourable, 1 equal, 2 unfavourable.
int RelativeVul(const BidderContext& c);

// ---- The kinds of double, each setting meaning, explanation, ranges and score ----
void ScoreTakeoutDouble(BidderContext& c);
void ScoreNegativeDouble(BidderContext& c);
void ScoreResponsiveDouble(BidderContext& c);
void ScoreSupportDouble(BidderContext& c);
// A takeout double by a player who has already bid: extra values, short in their suits.
void ScoreCompetitiveDouble(BidderContext& c);
void ScorePenaltyDouble(BidderContext& c);
// A double of an artificial bid: length and strength in the suit named, for the lead.
void ScoreLeadDirectingDouble(BidderContext& c);

// ---- Defensive tricks ----
// What the defence expects to take against the contract: the bidder's tricks, partner's from
// what partner has shown, and the tricks needed to beat it by one.
struct DefenceEstimate {
    double Mine = 0;
    double Trumps = 0;  // of Mine, in the contract suit
    double Partner = 0;
    int Needed = 0;
    double Margin() const { return Mine + Partner - Needed; }
};
DefenceEstimate EstimateDefence(const BidderContext& c);
// The tricks a holding takes in the opponents' trump suit, by length and honours.
double TrumpTricks(Holding h, bool behindTheBidder);
// The tricks a side-suit holding takes before declarer ruffs or discards; honours over the
// player who bid the suit gain.
double SideSuitTricks(Holding h, bool notrump, bool behindTheBidder);

}  // namespace corvane::cnvt
