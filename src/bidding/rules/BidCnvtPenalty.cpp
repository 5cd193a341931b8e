// Doubles for penalties, judged by the tricks the defence can count on: the bidder's sure tricks
// (trumps by length and honours, aces, kings behind the bidder) and what partner's calls promise
// at their minimum, against the tricks that beat the contract. The level, the opponents' fit and
// a sacrifice by them weigh in. Also the lead-directing double of an artificial bid and the pass
// that turns partner's takeout or negative double into a penalty double.
#include "bidding/rules/BidCnvt.h"

#include "bidding/PartnershipEvaluation.h"
#include "bidding/SuitEvaluation.h"
#include "bidding/rules/CompetitionTerms.h"
#include "bidding/rules/SituationRules.h"

#include <algorithm>

namespace corvane::cnvt {

namespace {

// Partner's promised points: the first makes no trick, then a trick for every four more (a
// 15-point notrump three and a half tricks, a minimum opening near three).
constexpr double PartnerPointsWithoutTrick = 1.0;
constexpr double PointsPerPartnerTrick = 4.0;

// The least part of the tricks that beat the contract the doubler must hold himself.
constexpr double OwnShareOfDefence = 0.4;

// The defence expects to beat the contract by this much more than the margin needed.
constexpr double ClearMargin = 1.0;

int Length(const BidderContext& c, int suit) {
    return terms::MyLength(c, suit);
}

// The bidder sits over the player who bid the suit, so its honours there are well placed.
bool BehindTheBidder(const BidderContext& c, int suit) {
    return BidSuitNaturally(c, RHO(c.Bidder), suit) || HasShownSuit(c, RHO(c.Bidder), suit);
}

// What partner's calls promise on defence, at their minimum: a double that needs partner to hold
// more than that is not made.
// When the opponents' shown values leave partner less than that, partner has only what is left.
double PartnerPromisedTricks(const BidderContext& c) {
    const int left = std::max(0, MostPoints - c.BidderHand().HCP - OpponentsCombinedMin(c));
    const int points = std::min(c.PartnerMin, left);
    return std::max(0.0, points - PartnerPointsWithoutTrick) / PointsPerPartnerTrick;
}

// They have shown eight or more trumps between them: our trump length takes fewer tricks and our
// side winners in long suits are ruffed sooner.
bool TheirFit(const BidderContext& c, int strain) {
    if (!IsSuit(strain)) return false;
    const TSeat lho = LHO(c.Bidder), rho = RHO(c.Bidder);
    const int shown = c.ShownBy(lho).MinLen[At(strain)] + c.ShownBy(rho).MinLen[At(strain)];
    return shown >= 8 || BothOpponentsShownSuit(c, strain) ||
           (BidSuitNaturally(c, lho, strain) && BidSuitNaturally(c, rho, strain));
}

// They have gone to the five level over our game on less than half the deck's values: a
// sacrifice, which the side with the values doubles on a plain count rather than a clear one.
bool TheySacrifice(const BidderContext& c) {
    const int level = c.Auction.HighestLevel;
    return level == 5 && c.PartnershipMin >= 23 && OpponentsCombinedMin(c) < 20 && OurSideActed(c);
}

// Against a slam only the tricks that cannot go away count.
int SureTricks(const BidderContext& c) {
    const int strain = c.Auction.HighestStrain;
    int tricks = 0;
    for (int s = Clubs; s <= Spades; ++s) {
        const Holding h = terms::MyHolding(c, s);
        const bool ace = Holds(h, Ace), king = Holds(h, King);
        tricks += ace;
        if (s == strain) {
            if (king && !ace && Length(c, s) >= 2 && BehindTheBidder(c, s)) ++tricks;
            if (king && ace && Holds(h, Queen)) ++tricks;
        } else if (ace && king && Length(c, s) <= 4) {
            ++tricks;
        }
    }
    return tricks;
}

void ScoreSlamDouble(BidderContext& c) {
    const int needed = 8 - c.Auction.HighestLevel;
    c.Score = SureTricks(c) >= needed ? 100 : score::RuledOut;
}

}  // namespace

double TrumpTricks(Holding h, bool behindTheBidder) {
    const int n = corvane::Length(h);
    // Honours in sequence: of the top k ranks, each one held wins a trick for each one missing
    // that has to be driven out first (KQJ against the ace takes two).
    int sequence = 0;
    int counted = 0;
    for (int k = 1; k <= 5; ++k) {
        const int held = HonoursInTop(h, k);
        if (held - (k - held) > sequence) {
            sequence = held - (k - held);
            counted = k;
        }
    }
    double honours = std::min(sequence, n);
    // Honours outside the sequence win when they sit over the bidder's, less often in front.
    const auto outside = [&](TRank r) { return Holds(h, r) && Ace - r >= counted; };
    if (outside(King) && n >= 2) honours += !behindTheBidder ? 0.5 : n >= 3 ? 1.0 : 0.75;
    if (outside(Queen) && n >= 3) honours += behindTheBidder ? 0.5 : 0.25;
    if (outside(Jack) && n >= 4) honours += 0.25;
    // Length forces declarer to draw trumps late, or promotes the last ones: a fourth trump a
    // little, each one beyond it a trick.
    const double length = n >= 4 ? 0.375 + (n - 4) : 0.0;
    return std::min(honours + length, static_cast<double>(n));
}

double SideSuitTricks(Holding h, bool notrump, bool behindTheBidder) {
    const int n = corvane::Length(h);
    if (notrump) {
        double tricks = std::max(QuickTricks(h), SuitHCP(h) / 4.0);
        if (n >= 5 && (TopHonourCount(h) >= 2 || HonourCount(h) >= 2.5)) tricks += 0.75 * (n - 4);
        return tricks;
    }
    // Against a suit only the quick tricks are sure; a king or ace-queen over the bidder gains,
    // a guarded queen sometimes makes.
    double tricks = QuickTricks(h);
    const bool ace = Holds(h, Ace), king = Holds(h, King), queen = Holds(h, Queen);
    if (behindTheBidder && n >= 2 && ((king && !ace && !queen) || (ace && queen && !king))) {
        tricks += 0.25;
    }
    if (queen && !ace && !king && n >= 3) tricks += 0.25;
    // A long suit of ours is short with them: its second and third winners get ruffed.
    const double cap = n >= 6 ? 1.0 : n == 5 ? 1.5 : n == 4 ? 2.0 : 2.5;
    return std::min(tricks, cap);
}

DefenceEstimate EstimateDefence(const BidderContext& c) {
    DefenceEstimate e;
    const int strain = c.Auction.HighestStrain;
    const bool notrump = strain == NoTrump;
    const bool theirFit = TheirFit(c, strain);
    e.Needed = 8 - c.Auction.HighestLevel;
    for (int s = Clubs; s <= Spades; ++s) {
        const Holding h = terms::MyHolding(c, s);
        const int n = Length(c, s);
        if (s == strain) {
            e.Trumps = TrumpTricks(h, BehindTheBidder(c, s));
            // With eight trumps or more they draw ours before our length tells.
            if (theirFit && n >= 4) e.Trumps = std::max(0.0, e.Trumps - 0.25 * (n - 3));
            e.Mine += e.Trumps;
        } else {
            double tricks = SideSuitTricks(h, notrump, BehindTheBidder(c, s));
            // A side suit that one of them holds long leaves the other short: the first winner
            // stands, the next is ruffed.
            const bool theirLongSuit = !notrump && OpponentsMaxLength(c, s) >= 6 - (n >= 3);
            if ((theirFit && n >= 4) || theirLongSuit) tricks = std::min(tricks, 1.0);
            e.Mine += tricks;
        }
    }
    e.Partner = PartnerPromisedTricks(c);
    if (!notrump) {
        const int partnerSuit = PartnersFirstSuit(c);
        // A long fit of ours leaves them short: partner's winners there are ruffed.
        if (IsSuit(partnerSuit) &&
            Length(c, partnerSuit) + terms::PartnerLength(c, partnerSuit) >= 8) {
            e.Partner = std::max(0.0, e.Partner - 0.5);
        }
        if (terms::PartnerLength(c, strain) >= 4) e.Partner += 0.5;
    }
    return e;
}

void ScorePenaltyDouble(BidderContext& c) {
    c.MeaningCode = meaning::PenaltyDouble;
    const int strain = c.Auction.HighestStrain;
    if (c.Auction.HighestLevel >= 6) {
        ScoreSlamDouble(c);
        return;
    }
    const DefenceEstimate e = EstimateDefence(c);
    // Beating them by one on the count is enough against a sacrifice; otherwise the double wants
    // half a trick to spare.
    const bool sacrifice = TheySacrifice(c);
    const double required = sacrifice ? 0.0 : 0.5;
    const double margin = e.Margin();
    // The hand that holds the defence doubles: with too few tricks of my own the double rests on
    // partner's cards, and partner, who knows them, is the one to double.
    const bool ownShare = e.Mine >= OwnShareOfDefence * e.Needed;
    if (!ownShare) {
        c.Score = score::RuledOut;
    } else if (margin >= required + ClearMargin || (sacrifice && margin >= required)) {
        c.Score = 100;
    } else if (margin >= required) {
        c.Score = 60;
    } else {
        c.Score = score::RuledOut;
    }
    // With game our way a doubtful penalty gives way to the bid.
    if (c.Score > 5 && !sacrifice && c.PartnershipMin >= 26 && margin < required + ClearMargin)
        c.Score = 5;
    if (IsSuit(strain) && Length(c, strain) >= 4) {
        c.NewBidInfo.MinLen[At(strain)] = std::max(c.NewBidInfo.MinLen[At(strain)], 4);
    }
}

void ScoreLeadDirectingDouble(BidderContext& c) {
    c.MeaningCode = meaning::PenaltyDouble;
    const int suit = c.Auction.HighestStrain;
    const Holding h = terms::MyHolding(c, suit);
    const int n = Length(c, suit);
    const bool leadable = (n >= 5 && TopHonourCount(h) >= 2) || (n >= 4 && HonourCount(h) >= 3.0);
    if (!leadable) {
        c.Score = score::RuledOut;
        return;
    }
    c.NewBidInfo.MinLen[At(suit)] = std::max(c.NewBidInfo.MinLen[At(suit)], std::min(n, 5));
    c.Score = 50;
}

}  // namespace corvane::cnvt

namespace corvane {

bool ScorePenaltyPass(BidderContext& c) {
    using namespace cnvt;
    const Auction& a = c.Auction;
    const int m = c.PartnerLastMeaning;
    if (a.Doubled != 1 || !c.RHOPassed || c.PartnerLastCall != Double ||
        !AreOpponents(a.Declarer, c.Bidder) || m == meaning::PenaltyDouble) {
        return false;
    }
    const int strain = a.HighestStrain;
    const int level = a.HighestLevel;
    const THands& hand = c.BidderHand();
    bool convert = false;
    if (strain == NoTrump) {
        // Partner's double of notrump shows the stronger hand: run only with a weak hand and a
        // suit.
        convert = !(LongestLength(hand) >= 5 && hand.HCP < 6);
    } else {
        const int n = terms::MyLength(c, strain);
        const DefenceEstimate e = EstimateDefence(c);
        const int shortest = level == 1 ? 5 : level == 2 ? 4 : 3;
        // The trumps over dummy do the work; partner's double has promised the rest.
        // Long strong trumps behind declarer defend whatever the count says.
        convert = (n >= shortest && e.Trumps >= 4 - level && e.Margin() >= -1.5) ||
                  competition::PenaltyPassHolding(terms::MyHolding(c, strain));
        if (convert)
            c.NewBidInfo.MinLen[At(strain)] =
                std::max(c.NewBidInfo.MinLen[At(strain)], std::min(n, 5));
    }
    if (convert) {
        c.Score = 200;
        return true;
    }
    // Partner's takeout or negative double asks for a bid below game.
    const bool asksForBid = m == meaning::NegativeDouble || m == meaning::TakeoutDouble ||
                            m == meaning::StrongTakeoutDouble || m == meaning::ActionDouble;
    if (asksForBid && level < GameLevelOfStrain(strain)) c.Score = score::RuledOut;
    return false;
}

}  // namespace corvane
