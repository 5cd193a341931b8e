// Overcalls after the opponents have opened: the entry that sorts the candidate, simple and jump
// overcalls, preempts over their opening and the cue bids of their suit (Michaels, top and bottom,
// the strong takeout cue, a natural cue). The notrump overcalls, CRASH and the defences to 1NT
// are in BidOverR.cpp.
#include "bidding/rules/OvercallRules.h"
#include "bidding/rules/SituationRules.h"

#include <algorithm>

namespace corvane {

namespace competition {

namespace {

// ---- Simple and jump overcalls ------------------------------------------------------------------

// The overcall's suit quality: honours plus length, with a point more for a strong suit and one
// less for a thin one.
int SuitQuality(const Candidate& o, int suit) {
    const Holding h = o.Suit(suit);
    const double honours = HonourCount(h);
    int q = static_cast<int>(NearestWhole(honours + Length(h)));
    if (SuitHCP(h) > 7) ++q;
    const bool thin = honours < 1.2 && (SuitHCP(h) < 2 || (o.level > 1 && SuitHCP(h) < 3));
    if (thin || (o.level > 1 && SuitHCP(h) < 3)) --q;
    return q;
}

void ScoreOvercallPoints(Candidate& o) {
    BidderContext& c = o.c;
    TBidInfo& info = o.info;
    const int level = o.level;
    if (level == 1) {
        SetPoints(c, c.Card().CardLow("SOC"), c.Card().CardHigh("SOC"));
        info.MinLosers = 4.5;
    } else if (level <= 3) {
        SetPoints(c, 13, 20);
    } else {
        SetPoints(c, 2 * level + 8, 26);
    }
    if (o.OpponentsMin() < 10) info.MaxPts = MostPoints;
    if (o.PassOutSeat()) {
        c.MeaningCode = meaning::BalancingOvercall;
        info.MinPts -= 3;
        info.MaxPts -= 2;
    }
    if (o.LHOShown().MinPts > 13) info.MinPts = std::max(info.MinPts, 14);
    if (o.Balancing() && level < 4 && !c.Vulnerable) {
        info.MinPts = 2 * level + 7;
    } else if (o.OpponentsMin() > 19 || o.RHOShown().MinPts > 15 || o.LHOShown().MinPts > 15) {
        info.MinPts += 3;
    }
    if (level > 1 && o.LHOShown().MinPts > 14 && c.MeaningCode == meaning::BalancingOvercall) {
        if (!o.IHaveCalled()) {
            SetPointsForLevel(c, level);
            info.MaxLosers = o.Allowance() + 5.8 - level;
            info.MinLosers = info.MaxLosers - 1.5;
        }
        if (c.Vulnerable) info.MinPts += 5;
        if (o.OnlyPassedSoFar()) info.MinPts += 2;
    }
    info.MaxPts = std::max(info.MaxPts, info.MinPts);
}

}  // namespace

void ScoreSimpleOvercall(Candidate& o, bool jump) {
    BidderContext& c = o.c;
    TBidInfo& info = o.info;
    const int level = o.level;
    const int s = o.strain;
    c.MeaningCode = o.Balancing() ? meaning::BalancingOvercall : meaning::Overcall;
    ScoreOvercallPoints(o);
    info.MinLen[At(s)] = std::max(info.MinLen[At(s)], level <= 2 ? 5 : level + 3);

    const int l = o.Length(s);
    if (IsMajor(s)) {
        c.Score = SecondLength(o.hand) < 5 ? 10 * l + s : 110;
    } else {
        c.Score = l - s + 2;
    }
    const int contract = c.Auction.HighestStrain;
    if (o.IHavePassed() && IsSuit(contract) && o.Length(contract) >= 4) o.RuleOut();
    if (o.RHOShown().MinPts > 16 && o.Total() < 13 && l < 5) o.RuleOut();
    if (level > 4 || l < 4) o.RuleOut();
    if (level > 2 && o.Total() + l < level - o.Allowance() + 17) o.RuleOut();

    const int q = SuitQuality(o, s);
    if ((level > 1 && q < 7) || (q < 9 && q < level + 6 && o.Total() < level + 11)) o.RuleOut();

    if (jump && terms::MyShownMax(c) <= 14) {
        SetPoints(c, 9, 15);
        info.MinLen[At(s)] = 6;
    }
}

namespace {

// The fewest losers a weak jump overcall below game may hold.
constexpr double WeakJumpFewestLosers = 6.0;

void ScoreWeakJumpOvercall(Candidate& o) {
    BidderContext& c = o.c;
    TBidInfo& info = o.info;
    const int s = o.strain;
    const int level = o.level;
    c.MeaningCode = meaning::WeakJumpOvercall;
    info.MinLen[At(s)] = level + 4;
    SetPoints(c, c.Vulnerable ? 10 : 6, 12);
    if (c.PartnerLastMeaning == meaning::NotYetCalled) {
        for (int t = Clubs; t <= Spades; ++t) {
            if (t != s && OpponentHasShownSuit(c, t))
                info.MaxLen[At(t)] = std::min(info.MaxLen[At(t)], 3);
        }
    }
    info.MaxLosers = o.Allowance() + 8.5 - level;
    // A six-card suit in a weak hand often holds only seven losers, six with a side four-card
    // suit; fewer belong to the simple overcall.
    info.MinLosers =
        level >= GameLevelOfStrain(s) ? 2.1 : std::min(info.MaxLosers - 2, WeakJumpFewestLosers);
    const Holding h = o.Suit(s);
    const bool noTopHonour = !Holds(h, Ace) && !Holds(h, King) && !Holds(h, Queen);
    // A second five-card suit is shown by a two-suited call, not hidden under a weak jump.
    const bool twoSuited = SecondLength(o.hand) >= 5;
    c.Score =
        o.hand.HCP > 12 || HonourCount(h) < 1.4 || noTopHonour || twoSuited ? score::RuledOut : 100;
}

void ScoreSingleJump(Candidate& o) {
    BidderContext& c = o.c;
    const int s = o.strain;
    if (o.Is("JO", "S")) {
        c.MeaningCode = meaning::Overcall;
        o.info.MinLen[At(s)] = 6;
        o.info.MinPts = 18;
    } else if (o.Is("JO", "I")) {
        c.MeaningCode = meaning::Overcall;
        o.info.MinLen[At(s)] = 6;
        SetPoints(c, 14, 17);
    } else if (o.Ticked("GESTHEM")) {
        c.MeaningCode = meaning::TwoSuiter;
    } else {
        ScoreWeakJumpOvercall(o);
    }
}

// Returns the preempt's own score, which the entry's final step leaves alone.
int ScorePreemptiveJump(Candidate& o) {
    BidderContext& c = o.c;
    TBidInfo& info = o.info;
    const int s = o.strain;
    const int level = o.level;
    c.MeaningCode = meaning::WeakJumpOvercall;
    const int shown = std::min(level + 4, 7);
    info.MinLen[At(s)] = shown;
    info.MinPts = 2 * level - 1;
    if (level > GameLevelOfStrain(s)) {
        info.MaxLosers = NearestWhole(7.5 - level);
    } else {
        info.MaxLosers = NearestWhole(o.Allowance() + 7.5 - level);
    }
    info.MinLosers = level == GameLevelOfStrain(s) ? 2.0 : info.MaxLosers - 1.1;
    const int l = o.Length(s);
    if (l == shown && SuitHCP(o.Suit(s)) < 3) return score::RuledOut;
    const TSeat opener = c.Auction.Opener;
    if ((opener == RHO(c.Bidder) && o.RHOShown().MinPts < 10) ||
        (opener == LHO(c.Bidder) && o.LHOShown().MinPts < 10)) {
        return -1;
    }
    return l + 40;
}

void ScoreLeapingMichaels(Candidate& o) {
    BidderContext& c = o.c;
    c.MeaningCode = meaning::TwoSuiter;
    o.info.MinLen[At(o.strain)] = 5;
    o.info.MinLen[At(OtherMajor(c.Auction.HighestStrain))] = 5;
    o.info.MaxLosers = 5;
    o.info.MinLosers = 3.5;
    c.Score = 50;
}

// ---- Cue bids of the opponents' suit
// --------------------------------------------------------------

// The opening was conventional: a strong club or 2C, a relay, a two-suited or Roman opening.
bool OpenedArtificially(const Candidate& o) {
    static constexpr MeaningSet artificial{133, 134, 135, 136, 158, 178, 179, 181, 182};
    const TSeat opener = o.c.Auction.Opener;
    return opener != NoSeat && AreOpponents(opener, o.c.Bidder) &&
           o.c.Players[opener].Meanings.Intersects(artificial);
}

// What the card says a cue bid of this kind of suit is: "MICH", "TAB", "TO" or "NAT".
bool CueIs(const Candidate& o, int suit, std::string_view kind) {
    if (OpenedArtificially(o)) return o.Is("ARTQ", kind);
    return o.Is(terms::IsMinor(suit) ? "MINQ" : "MAJQ", kind);
}

void ScoreJumpCueToThree(Candidate& o) {
    BidderContext& c = o.c;
    const int s = o.strain;
    if (IsMajor(s)) {
        c.MeaningCode = meaning::JumpCueAsk;
        c.Score = o.hand.HandQuickTricks >= 8 ? 50 : -10;
        return;
    }
    c.MeaningCode = meaning::WeakJumpOvercall;
    SetPoints(c, 16, 20);
    SetLength(c, s, 6, 13);
    SetLength(c, s == Clubs ? Diamonds : Clubs, 0, 4);
    SetLength(c, Hearts, 0, 3);
    SetLength(c, Spades, 0, 3);
    SetShort(o.info.SuitQualityCode[At(s)], "24", BidInfoWidths::SuitQualityCode);
    c.Score = 10;
}

// Michaels or top and bottom: two long suits outside the opponents' suit.
void ScoreTwoSuitedCue(Candidate& o, bool topAndBottom) {
    BidderContext& c = o.c;
    TBidInfo& info = o.info;
    const int s = o.strain;
    c.MeaningCode = topAndBottom ? meaning::TopAndBottomCue : meaning::Michaels;
    c.ExplanationNumber = topAndBottom ? 154 : 47;
    info.MaxLen[At(s)] = 3;
    info.MinPts = std::max(info.MinPts, 8);
    info.MaxLosers = o.Allowance() + 5.8 - o.level;
    if (o.level > 3) o.RuleOut();

    const THands& h = o.hand;
    const Strain longest = LongestSuit(h);
    const Strain second = SecondSuit(h);
    const double losers = o.Losers();
    if (o.Length(s) >= 4 || SecondLength(h) < 4 || LongestLength(h) < 5) o.RuleOut();
    if (losers > 4.3 && losers < 7 && (LongestLength(h) == 5 || SecondLength(h) < 5)) o.RuleOut();
    if (h.ShapeCode == 5440) o.RuleOut();
    if (OpponentHasShownSuit(c, longest) || OpponentHasShownSuit(c, second)) o.RuleOut();
    if (IsMajor(s) && o.OpponentsMin() < 11) {
        o.RuleOut();
    } else if (SecondLength(h) == 4 && terms::IsMinor(second)) {
        o.RuleOut();
    } else {
        o.ScoreIfAlive(LongestLength(h) < 7 || SecondLength(h) >= 5 ? 100 : score::RuledOut);
    }

    if (topAndBottom) {
        const int major = s == Spades ? Hearts : Spades;
        const int minor = s == Clubs ? Diamonds : Clubs;
        info.MinLen[At(major)] = std::max(info.MinLen[At(major)], 4);
        info.MinLen[At(minor)] = std::max(info.MinLen[At(minor)], 5);
        info.MaxPts = std::min(info.MaxPts, 14);
        if (o.Length(major) == o.Length(minor) && SuitHCP(o.Suit(major)) >= SuitHCP(o.Suit(minor)))
            o.RuleOut();
    } else if (terms::IsMinor(c.Auction.HighestStrain)) {
        info.MinLen[At(Hearts)] = std::max(info.MinLen[At(Hearts)], 5);
        info.MinLen[At(Spades)] = std::max(info.MinLen[At(Spades)], 5);
    } else if (IsMajor(c.Auction.HighestStrain)) {
        const int other = OtherMajor(c.Auction.HighestStrain);
        info.MinLen[At(other)] = std::max(info.MinLen[At(other)], 5);
    }
}

void ScoreStrongCue(Candidate& o) {
    BidderContext& c = o.c;
    c.MeaningCode = meaning::StrongCueBid;
    o.info.MinPts = std::max(o.info.MinPts, 20);
    o.info.MaxLosers = 4.25;
    const Strain longest = LongestSuit(o.hand);
    const Holding h = o.Suit(longest);
    if (longest == o.strain || Length(h) < 6) {
        o.RuleOut();
    } else if (HonourCount(h) > 3) {
        c.Score = 100;
    } else {
        c.Score = SuitHCP(h) < 7 ? score::RuledOut : 100;
    }
}

void ScoreCueBid(Candidate& o) {
    BidderContext& c = o.c;
    TBidInfo& info = o.info;
    const int s = o.strain;
    if (c.JumpCount == 1 && o.level == 3) {
        ScoreJumpCueToThree(o);
        return;
    }
    if (c.JumpCount <= 1) {
        const bool michaels = CueIs(o, c.Auction.HighestStrain, "MICH");
        const bool topAndBottom = CueIs(o, s, "TAB");
        if (michaels || topAndBottom) {
            ScoreTwoSuitedCue(o, topAndBottom && !michaels);
            return;
        }
    }
    if (c.Auction.Opener == LHO(c.Bidder) && c.Auction.HighestBid > BidCode(1, NoTrump)) {
        c.MeaningCode = meaning::TwoSuiter;
        // Two suits are shown with the cheapest cue bid below game, not by leaping to a slam.
        if (c.JumpCount > 0 || o.level > 4) {
            c.Score = score::RuledOut;
            return;
        }
        for (int t = Clubs; t <= Spades; ++t) {
            if (OpponentHasShownSuit(c, t)) {
                info.MaxLen[At(t)] = std::min(info.MaxLen[At(t)], 3);
            } else {
                info.MinLen[At(t)] = std::max(info.MinLen[At(t)], 5);
            }
        }
        info.MaxLosers = 15 - o.Allowance();
        return;
    }
    const bool artificial = OpenedArtificially(o);
    if (CueIs(o, s, "TO")) {
        ScoreStrongCue(o);
        return;
    }
    const bool natural =
        artificial ? o.Is("ARTQ", "NAT") : o.Is(terms::IsMinor(s) ? "MINA" : "MAJQ", "NAT");
    if (natural) {
        ScoreSimpleOvercall(o, c.JumpCount > 0);
        c.ExplanationNumber = 146;
        if (OpponentsMaxLength(c, s) > 4) info.MinLen[At(s)] = std::max(info.MinLen[At(s)], 6);
        return;
    }
    o.RuleOut();
}

// ---- Brozel over a weak notrump
// -------------------------------------------------------------------

bool BrozelTwoSuiterApplies(const Candidate& o) {
    const BidderContext& c = o.c;
    const TSeat lho = LHO(c.Bidder);
    const bool lhoOpened1NT =
        c.Auction.Opener == lho && c.Players[lho].Meanings.Contains(meaning::OneNTOpening);
    const bool rhoQuiet = c.Auction.Opener == RHO(c.Bidder) || c.RHOPassed;
    return lhoOpened1NT && o.RHOShown().MinPts <= 8 && rhoQuiet && DefenceTo1NT(o) == "BRO";
}

void ScoreBrozelOvercall(Candidate& o) {
    BidderContext& c = o.c;
    const int s = o.strain;
    c.MeaningCode = meaning::TwoSuiter;
    if (c.JumpCount >= 2) return;
    int other = (s + 1) % 4;
    if (OpponentHasShownSuit(c, other) && o.RHOShown().MinLen[At(other)] >= 3) other = (s + 2) % 4;
    SetLength(c, s, 5, 7);
    SetLength(c, other, 5, 7);
    o.info.MaxLosers = 7.5 - o.level;
}

// The opponents opened 1NT and it still stands; partner has at most passed.
bool OverOpponentsOneNT(const Candidate& o) {
    const BidderContext& c = o.c;
    const TSeat opener = c.Auction.Opener;
    return c.Auction.HighestBid == BidCode(1, NoTrump) && opener != NoSeat &&
           AreOpponents(opener, c.Bidder) &&
           c.Players[opener].LastMeaning == meaning::OneNTOpening && o.PartnerOnlyPassedOrSilent();
}

}  // namespace

}  // namespace competition

void ScoreOvercall(BidderContext& c) {
    using namespace competition;
    Candidate o(c);
    const CallCode call = c.CandidateCall;
    const bool overStrongClub = c.TheirMeanings.Contains(meaning::PrecisionOneClub) &&
                                c.Auction.HighestBid < BidCode(1, Hearts);
    const bool overStrongTwoClubs =
        o.OpponentsStrongOpening() && c.Auction.HighestBid == BidCode(2, Clubs);
    if (o.Ticked("CRASH") && c.JumpCount == 0 && terms::HighestBidder(c.Auction) != NoSeat &&
        !terms::HighestBidIsOurs(c) && c.PartnerLastCall == Pass &&
        (overStrongClub || overStrongTwoClubs)) {
        ScoreCrash(o);
    } else if (c.TheirMeanings.Contains(meaning::RomanTwoDiamonds)) {
        c.MeaningCode = meaning::Raise;
        c.Score = -1;
        return;
    } else if (c.OurMeanings.Intersects(meaning_sets::ActedMeanings) &&
               c.NewBidInfo.FitSuit != NoSuit) {
        RunRule(c.Rules.ScoreFitBid, c);
    } else if (OverOpponentsOneNT(o)) {
        // Their 1NT is met with the defence the card names, by its own scores.
        ScoreDefenceTo1NT(c);
        return;
    } else if (c.CandidateStrain == NoTrump) {
        ScoreNotrumpOvercall(o);
    } else if (OpponentHasShownSuit(c, c.CandidateStrain)) {
        ScoreCueBid(o);
    } else if (BrozelTwoSuiterApplies(o)) {
        ScoreBrozelOvercall(o);
    } else if (c.JumpCount == 0) {
        ScoreSimpleOvercall(o, false);
    } else if (c.JumpCount == 1 && o.level < 4 && !o.IHavePassed()) {
        ScoreSingleJump(o);
    } else if (o.Ticked("LEAPM") && o.level == 4 &&
               (c.Auction.HighestBid == BidCode(2, Hearts) ||
                c.Auction.HighestBid == BidCode(2, Spades))) {
        ScoreLeapingMichaels(o);
    } else {
        // A preempt keeps its own score: its length decides between the jumps.
        c.Score = ScorePreemptiveJump(o);
        return;
    }
    // A passed hand's overcall keeps its score: with the points its pass denied ruled out by the
    // ranges, a light overcall by a passed hand is as sound as any.
    if (c.Score >= 0) c.Score = call > BidCode(4, Spades) ? 200 : 100;
}

}  // namespace corvane
