// Doubles for penalties, judged by the tricks the defence expects: the bidder's quick tricks and
// trump tricks, partner's share from what partner has shown, against the tricks that beat the
// contract. Also the lead-directing double of an artificial bid and the pass that turns partner's
// takeout or negative double into a penalty double.
#include "bidding/rules/BidCnvt.h"

#include "bidding/PartnershipEvaluation.h"
#include "bidding/SuitEvaluation.h"
#include "bidding/rules/CompetitionTerms.h"
#include "bidding/rules/SituationRules.h"

#include <algorithm>

namespace corvane::cnvt {

namespace {

// Points to a defensive trick for the values partner holds.
constexpr double PointsPerPartnerTrick = 3.5;

// The defence expects to beat the contract by this much more than the margin needed.
constexpr double ClearMargin = 1.0;

int Length(const BidderContext& c, int suit) {
    return terms::MyLength(c, suit);
}

// Declarer's side would make game if the contract were doubled and made.
bool DoubledIntoGame(const BidderContext& c) {
    const int level = c.Auction.HighestLevel;
    const int strain = c.Auction.HighestStrain;
    if (level >= GameLevelOfStrain(strain)) return false;
    const int trickScore = strain == NoTrump        ? 40 + 30 * (level - 1)
                           : terms::IsMinor(strain) ? 20 * level
                                                    : 30 * level;
    return 2 * trickScore >= 100;
}

// The bidder sits over the player who bid the suit, so its honours there are well placed.
bool BehindTheBidder(const BidderContext& c, int suit) {
    return BidSuitNaturally(c, RHO(c.Bidder), suit) || HasShownSuit(c, RHO(c.Bidder), suit);
}

// Partner's likely points: between what partner has shown and what the opponents and the bidder
// leave over.
double PartnerExpectedPoints(const BidderContext& c) {
    const int left = MostPoints - c.BidderHand().HCP - OpponentsCombinedMin(c);
    const int low = c.PartnerMin;
    const int high = std::max(low, std::min(c.PartnerMax, left));
    return (low + high) / 2.0;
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
    if (outside(King) && n >= 2) honours += behindTheBidder ? 0.75 : 0.5;
    if (outside(Queen) && n >= 3) honours += behindTheBidder ? 0.5 : 0.25;
    if (outside(Jack) && n >= 4) honours += 0.25;
    // Length forces declarer to draw trumps late, or promotes the last ones.
    const double length = n >= 4 ? n - 3.5 : 0.0;
    return std::min(honours + 0.75 * length, static_cast<double>(n));
}

double SideSuitTricks(Holding h, bool notrump) {
    const int n = corvane::Length(h);
    double tricks = std::max(QuickTricks(h), SuitHCP(h) / 4.0);
    if (notrump) {
        if (n >= 5 && (TopHonourCount(h) >= 2 || HonourCount(h) >= 2.5)) tricks += 0.75 * (n - 4);
        return tricks;
    }
    // A long suit of ours is short with them: its second and third winners get ruffed.
    const double cap = n >= 6 ? 1.0 : n == 5 ? 1.5 : n == 4 ? 2.0 : 2.5;
    return std::min(tricks, cap);
}

DefenceEstimate EstimateDefence(const BidderContext& c) {
    DefenceEstimate e;
    const int strain = c.Auction.HighestStrain;
    const bool notrump = strain == NoTrump;
    e.Needed = 8 - c.Auction.HighestLevel;
    for (int s = Clubs; s <= Spades; ++s) {
        const Holding h = terms::MyHolding(c, s);
        if (s == strain) {
            e.Trumps = TrumpTricks(h, BehindTheBidder(c, s));
            e.Mine += e.Trumps;
        } else {
            e.Mine += SideSuitTricks(h, notrump);
        }
    }
    e.Partner = PartnerExpectedPoints(c) / PointsPerPartnerTrick;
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
    const double required = DoubledIntoGame(c) ? 1.5 : 1.0;
    const double margin = e.Margin();
    if (margin >= required + ClearMargin) {
        c.Score = 100;
    } else if (margin >= required) {
        c.Score = 60;
    } else if (margin >= required - 0.5) {
        c.Score = 5;
    } else {
        c.Score = score::RuledOut;
    }
    // With game our way a doubtful penalty gives way to the bid.
    if (c.Score > 5 && c.PartnershipMin >= 26 && margin < required + ClearMargin) c.Score = 5;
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
        convert = (n >= shortest && e.Trumps >= 4 - level && e.Margin() >= -0.5) ||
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
