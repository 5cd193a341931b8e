// The doubles that ask partner to bid: takeout (direct, balancing, by a passed hand, by a strong
// hand), negative, responsive, support and the competitive double of a player who has bid.
#include "bidding/rules/BidCnvt.h"

#include "bidding/PartnershipEvaluation.h"
#include "bidding/SuitEvaluation.h"

#include <algorithm>

namespace corvane::cnvt {

namespace {

int Length(const BidderContext& c, int suit) {
    return terms::MyLength(c, suit);
}

// The high-card points with which the opener reopens with a double however many cards he holds
// in their suit.
constexpr int ReopeningStrongHCP = 18;

// A negative double that shows the one unbid major held exactly four long.
constexpr int NegativeDoubleFindsMajor = 90;

// The high cards with which a hand doubles before bidding its own suit at the one level; one
// more for each level higher.
constexpr int StrongDoubleHCP = 18;
// The opener's double with a singleton or void in their suit: above any rebid of his.
constexpr int OpenersShortDoubleScore = 120;
// The strong takeout double's score: above every simple overcall of the same hand.
constexpr int StrongDoubleBeforeOvercall = 110;

// When the opponents have bid two different suits and our side none, the other two suits (the
// second NoSuit otherwise).
std::array<int, 2> TwoUnbidSuits(const BidderContext& c) {
    std::array<int, 2> unbid{NoSuit, NoSuit};
    int theirs = 0, n = 0;
    for (int s = Clubs; s <= Spades; ++s) {
        if (PartnersSuit(c, s)) return {NoSuit, NoSuit};
        if (TheirSuit(c, s)) {
            ++theirs;
        } else if (n < 2) {
            unbid[At(n++)] = s;
        }
    }
    return theirs == 2 ? unbid : std::array<int, 2>{NoSuit, NoSuit};
}

// Either major held four long.
bool FourCardMajor(const BidderContext& c) {
    return Length(c, Hearts) >= 4 || Length(c, Spades) >= 4;
}

// A five-card suit or longer that they have not bid, strong enough to bid after doubling.
bool StrongLongSuit(const BidderContext& c) {
    for (int s = Clubs; s <= Spades; ++s) {
        const Holding h = terms::MyHolding(c, s);
        if (Length(c, s) >= 5 && !TheirSuit(c, s) &&
            (SuitHCP(h) + Length(c, s) > 10 || HonourCount(h) > 2)) {
            return true;
        }
    }
    return false;
}

// Four or more cards in a suit they have bid: such a hand defends or bids notrump.
bool LongInTheirSuit(const BidderContext& c) {
    for (int s = Clubs; s <= Spades; ++s) {
        if (TheirSuit(c, s) && Length(c, s) >= 4) return true;
    }
    return false;
}

// Minimum points of a takeout double of a contract at the level. An ordinary double needs an
// opening hand at the one level and a point more for each level, since partner must answer higher.
int TakeoutMinimum(const BidderContext& c, int level) {
    int min = 11 + level + (level >= 4 ? 1 : 0);
    // A singleton or void in their suit is worth a point as dummy.
    const int theirs = c.Auction.HighestStrain;
    if (IsSuit(theirs) && Length(c, theirs) <= 1) --min;
    if (c.Auction.HighestStrain == Spades && c.CallCount() < 3) ++min;
    return min;
}

// Takeout lengths: short in their suits, support for the others.
void ShowTakeoutShape(BidderContext& c, bool strict) {
    for (int s = Clubs; s <= Spades; ++s) {
        if (TheirSuit(c, s)) {
            SetLength(c, s, 0, IsMajor(s) || !strict ? 3 : 4);
        } else if (IsMajor(s)) {
            SetLength(c, s, strict ? 4 : 3, 5);
        } else {
            SetLength(c, s, strict ? 3 : 2, 5);
        }
    }
}

// The score of an ordinary takeout double by the shape it has for the suits partner may bid.
int TakeoutShapeScore(const BidderContext& c) {
    const THands& hand = c.BidderHand();
    const int strain = c.Auction.HighestStrain;
    const bool balancing = Balancing(c);
    if (LongestLength(hand) + SecondLength(hand) >= 10 && !balancing) return -1;
    if (strain == NoTrump || terms::IsMinor(strain)) {
        if (terms::IsMinor(strain) && Length(c, Hearts) >= 4 && Length(c, Spades) >= 4) return 100;
        const bool fiveCardMajor = Length(c, Hearts) >= 5 || Length(c, Spades) >= 5;
        if (fiveCardMajor && !balancing && !terms::IOpened(c)) return -1;
        if ((Length(c, Hearts) >= 3 && Length(c, Spades) >= 3) || strain == NoTrump || balancing) {
            return 10;
        }
        return -1;
    }
    const int other = Length(c, OtherMajor(strain));
    if (other < 3) return -1;
    if (other == 3) return hand.HCP > 11 || c.MeaningCode == meaning::ActionDouble ? 3 : -2;
    if (other == 4) return 100;
    return 14 - 2 * other;
}

}  // namespace

void ScoreTakeoutDouble(BidderContext& c) {
    const THands& hand = c.BidderHand();
    const int level = c.Auction.HighestLevel;
    const int total = TotalPoints(hand);
    const int theirMin = OpponentsCombinedMin(c);
    const bool passedBefore = c.Players[At(c.Bidder)].Meanings.Contains(meaning::PassBeforeWeActed);
    c.MeaningCode = meaning::TakeoutDouble;
    int min = TakeoutMinimum(c, level);
    if (c.CallCount() > 2 && theirMin < 13 && c.RHOPassed &&
        c.Auction.HighestBid > BidCode(2, Diamonds) && !c.Vulnerable) {
        min -= 2;
    }
    const int lhoMin = c.ShownBy(LHO(c.Bidder)).MinPts;
    if (theirMin >= 23) {
        min += 6;
    } else if (Balancing(c)) {
        // Partner, who passed, may hold the values they have not shown.
        c.MeaningCode = meaning::ActionDouble;
        min = 8 + level + (c.Vulnerable ? 1 : 0);
    } else if (passedBefore) {
        c.MeaningCode = meaning::StrongTakeoutDouble;
        SetPoints(c, 11, 16);
        for (int s = Clubs; s <= Spades; ++s) {
            if (!TheirSuit(c, s) && terms::PartnerLength(c, s) <= 2) c.NewBidInfo.MinLen[At(s)] = 4;
        }
        c.Score = level > 2 ? score::RuledOut : 100;
        return;
    }
    if (lhoMin >= 15) min = std::max(min, 17);
    if (terms::IOpened(c)) min = std::max(min, c.Auction.HighestBid > BidCode(3, Spades) ? 18 : 16);

    // A strong hand doubles first and bids its own suit or notrump next, whatever its shape: a
    // good suit of its own, or a hand above every overcall's range without the takeout shape
    // and not long in theirs, or a balanced one above the notrump overcall's range that is.
    const int strongMin = 17 + 2 * (level - 1);
    const bool noTakeoutShape = TakeoutShapeScore(c) < 0;
    const bool tooStrongForNotrump = total >= strongMin + 2 && hand.Balanced && LongInTheirSuit(c);
    if (total >= strongMin &&
        (StrongLongSuit(c) || tooStrongForNotrump ||
         (total >= strongMin + 2 && noTakeoutShape && !LongInTheirSuit(c)))) {
        c.MeaningCode = meaning::StrongTakeoutDouble;
        c.NewBidInfo.MinPts = std::max(min, strongMin);
        for (int s = Clubs; s <= Spades; ++s)
            SetLength(c, s, TheirSuit(c, s) ? 0 : 1, TheirSuit(c, s) ? 4 : 8);
        // A seven-card suit counts its length twice: it doubles first only with the high cards
        // for it, and otherwise overcalls or preempts. With the high cards the double comes
        // before an overcall, which would understate the hand.
        const bool highCards = hand.HCP >= StrongDoubleHCP + level - 1;
        c.Score = LongestLength(hand) >= 7 && !highCards ? score::RuledOut
                  : highCards                           ? StrongDoubleBeforeOvercall
                                                        : 100;
        return;
    }
    c.NewBidInfo.MinPts = std::max(c.NewBidInfo.MinPts, min);
    ShowTakeoutShape(c, c.MeaningCode == meaning::ActionDouble);
    if (c.Auction.HighestBid > BidCode(2, Spades) && theirMin > 20) c.NewBidInfo.MaxLosers = 5;

    if (LongestLength(hand) >= 7) {
        c.Score = score::RuledOut;
        return;
    }
    c.Score = TakeoutShapeScore(c);
    // They have bid two suits: the double shows the other two, four or more in each, however
    // long they are.
    const std::array<int, 2> unbid = TwoUnbidSuits(c);
    if (IsSuit(unbid[1]) && Length(c, unbid[0]) >= 4 && Length(c, unbid[1]) >= 4) {
        for (int s : unbid) SetLength(c, s, 4, 6);
        c.Score = 100;
    }
    if (OpponentHasShownSuit(c, LongestSuit(hand)) && total < 16 && !passedBefore)
        c.Score = score::RuledOut;
    if (theirMin > 21) c.Score = std::min(c.Score, 21 - theirMin);
    // In fourth seat after partner's pass a strong balanced hand doubles before it bids notrump.
    const int theirSuit = c.Auction.HighestStrain;
    if (c.PartnerLastMeaning == meaning::PassBeforeWeActed && c.RHOPassed && c.CallCount() == 3 &&
        (total > 15 || (total == 15 && hand.Balanced && IsSuit(theirSuit) &&
                        IsStopper(terms::MyHolding(c, theirSuit))))) {
        c.Score += 100;
    }
}

void ScoreNegativeDouble(BidderContext& c) {
    c.MeaningCode = meaning::NegativeDouble;
    const int level = c.Auction.HighestLevel;
    const int strain = c.Auction.HighestStrain;
    c.NewBidInfo.MinPts = level <= 1 ? 6 : level == 2 ? 8 : 10;
    std::array<int, 2> majors{};
    int unbidMajors = 0;
    for (int s : {Hearts, Spades}) {
        if (UnbidSuit(c, s)) majors[At(unbidMajors++)] = s;
    }
    const int partnerSuit = PartnersFirstSuit(c);
    c.Score = 50;
    if (unbidMajors == 2 && c.Auction.HighestBid < BidCode(1, Hearts)) {
        // Both majors: with one of them a response names it.
        SetLength(c, Hearts, 4, 5);
        SetLength(c, Spades, 4, 5);
    } else if (unbidMajors == 2) {
        if (!FourCardMajor(c)) c.Score = score::RuledOut;
    } else if (unbidMajors == 1) {
        const int m = majors[0];
        // Where the major can still be bid at the one level the double shows four exactly: five
        // cards bid the suit.
        const bool cheap = c.Auction.HighestBid < BidCode(1, m);
        SetLength(c, m, 4, cheap ? 4 : 13);
        // Four cards in the major: the double finds the fit before any raise or cue bid.
        if (Length(c, m) == 4) c.Score = NegativeDoubleFindsMajor;
        if (!cheap && Length(c, m) >= 5 && TotalPoints(c.BidderHand()) >= 11) c.Score = 20;
    } else {
        // No major to find: the unbid suits, at least one of them long.
        int unbid = 0, held = 0;
        for (int s = Clubs; s <= Spades; ++s) {
            if (!UnbidSuit(c, s)) continue;
            ++unbid;
            held += Length(c, s) >= 4;
        }
        if (unbid == 0 || held == 0) c.Score = score::RuledOut;
        for (int s = Clubs; s <= Spades; ++s) {
            if (UnbidSuit(c, s) && unbid == 2)
                c.NewBidInfo.MinLen[At(s)] = std::max(c.NewBidInfo.MinLen[At(s)], 3);
        }
    }
    // Length points make up at most one missing high-card point: a weak hand with a long suit
    // has no negative double.
    if (c.BidderHand().HCP < c.NewBidInfo.MinPts - 1) c.Score = score::RuledOut;
    if (IsSuit(strain))
        c.NewBidInfo.MaxLen[At(strain)] = std::min(c.NewBidInfo.MaxLen[At(strain)], 4);
    // With support for partner's major the raise says more.
    if (IsSuit(partnerSuit) && IsMajor(partnerSuit) && Length(c, partnerSuit) >= 3)
        c.Score = std::min(c.Score, 10);
}

void ScoreResponsiveDouble(BidderContext& c) {
    c.MeaningCode = meaning::ResponsiveDouble;
    c.ExplanationNumber = 62;
    c.Score = 20;
    const THands& hand = c.BidderHand();
    const int level = c.Auction.HighestLevel;
    const int strain = c.Auction.HighestStrain;
    const int min = 3 * level + 1;
    if (LongestLength(hand) >= 5) c.Score = score::RuledOut;
    if (c.PartnerLastMeaning == meaning::TakeoutDouble) {
        SetPoints(c, level == 1 ? 6 : min, (level == 1 ? 6 : min) + 3);
        if (c.NewBidInfo.MinPts < 8) c.NewBidInfo.MaxPts = std::max(c.NewBidInfo.MaxPts, 11);
        const int hearts = Length(c, Hearts), spades = Length(c, Spades);
        if (terms::IsMinor(strain) || strain == NoTrump) {
            SetLength(c, Hearts, 3, 4);
            SetLength(c, Spades, 3, 4);
            if (hearts != spades || (hearts == 3 && IsSuit(strain) && Length(c, strain) != 3))
                c.Score = score::RuledOut;
        } else if (strain == Hearts) {
            SetLength(c, Spades, 3, 4);
            if (spades == 4 && SuitHCP(terms::MyHolding(c, Spades)) > 1) c.Score = score::RuledOut;
        } else {
            SetLength(c, Hearts, 3, 3);
        }
        return;
    }
    // After partner's overcall: the other two suits, with tolerance for partner's.
    const int partnerSuit = PartnersFirstSuit(c);
    c.NewBidInfo.MinPts = min;
    if (IsSuit(partnerSuit) && IsMajor(partnerSuit) && IsMajor(strain) &&
        Length(c, Clubs) + Length(c, Diamonds) < 9) {
        c.Score = score::RuledOut;
    }
    for (int s = Clubs; s <= Spades; ++s) {
        if (s == partnerSuit) {
            SetLength(c, s, 1, 2);
        } else if (s == strain) {
            c.NewBidInfo.MaxLen[At(s)] = std::min(c.NewBidInfo.MaxLen[At(s)], 3);
        } else {
            SetLength(c, s, 4, 6);
            if (Length(c, Spades) == 4 && SuitHCP(terms::MyHolding(c, s)) < 2)
                c.Score = score::RuledOut;
        }
    }
}

void ScoreSupportDouble(BidderContext& c) {
    const int partnerSuit = PartnersFirstSuit(c);
    c.MeaningCode = meaning::SupportDouble;
    c.ExplanationNumber = 61;
    SetLength(c, partnerSuit, 3, 3);
    c.Score = 100;
}

// The opener's double when partner has only passed. Their overcall come round to him, partner
// may be waiting to pass it for penalties, so short in their suit the opener reopens on no more
// than his opening, even with a long suit of his own; long in their suit only with a strong hand,
// whatever its shape. Their bid after partner's pass: short in their suit with extra values and a
// four-card suit to offer, the double says more than a rebid.
void ScoreOpenersDouble(BidderContext& c, int support) {
    const int theirs = Length(c, c.Auction.HighestStrain);
    if (!c.RHOPassed) {
        if (theirs <= 1 && support > 0) c.Score = OpenersShortDoubleScore;
        return;
    }
    c.NewBidInfo.MinPts = terms::MyShownMin(c);
    if (theirs <= 1) {
        c.Score = OpenersShortDoubleScore;
    } else if (theirs == 2) {
        c.Score = 60;
    } else if (c.BidderHand().HCP >= ReopeningStrongHCP) {
        c.NewBidInfo = c.OwnShown();
        c.NewBidInfo.MinPts = ReopeningStrongHCP;
        c.NewBidInfo.PointsAreHCP = 1;
        c.Score = 50;
    } else {
        c.Score = -1;
    }
}

void ScoreCompetitiveDouble(BidderContext& c) {
    c.MeaningCode = meaning::ActionDouble;
    c.ExplanationNumber = 90;
    const int own = terms::OwnSuit(c);
    c.NewBidInfo.MinPts = std::max(terms::MyShownMin(c) + 3, 11 + c.Auction.HighestLevel);
    int support = 0;
    for (int s = Clubs; s <= Spades; ++s) {
        if (TheirSuit(c, s)) {
            c.NewBidInfo.MaxLen[At(s)] = std::min(c.NewBidInfo.MaxLen[At(s)], 2);
        } else if (s != own) {
            c.NewBidInfo.MinLen[At(s)] = std::max(c.NewBidInfo.MinLen[At(s)], 2);
            support += Length(c, s) >= 4;
        }
    }
    // Long in our own suit the hand rebids it instead.
    c.Score = IsSuit(own) && Length(c, own) >= 6 ? -1 : support > 0 ? 30 : 10;
    if (terms::IOpened(c) && OnlyPassed(c, Partner(c.Bidder))) ScoreOpenersDouble(c, support);
}

}  // namespace corvane::cnvt
