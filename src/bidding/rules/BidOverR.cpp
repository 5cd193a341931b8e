// Notrump overcalls (natural, two-suited, Sandwich, 2NT and 3NT), the unusual notrump other
// families call too, CRASH against a strong club or 2C, and the defences to the opponents' 1NT
// opening as the card selects them.
#include "bidding/rules/OvercallRules.h"
#include "bidding/rules/SituationRules.h"

#include <algorithm>
#include <cctype>

namespace corvane {

namespace competition {

namespace {

// Two suits the two-suited notrump shows.
struct SuitPair {
    int first;
    int second;
};

// The two lowest suits neither partner nor the opponents have bid (clubs and diamonds when the
// card says so): over 1D the unusual notrump shows clubs and hearts, not their diamonds.
SuitPair LowestUnbidSuits(const Candidate& o) {
    if (o.Is("UNNT", "MIN")) return {Clubs, Diamonds};
    SuitPair pair{NoSuit, NoSuit};
    for (int s = Clubs; s <= Spades; ++s) {
        if (IsPartnersSuit(o.c, s) || OpponentHasShownSuit(o.c, s)) continue;
        if (pair.first == NoSuit) {
            pair.first = s;
        } else if (pair.second == NoSuit) {
            pair.second = s;
        }
    }
    return pair;
}

// True only when the call is 1NT, LHO opened, RHO's last call was a bid, our side has shown no
// acting meaning, CallCount is above 3 and the card ticks SAND.
bool SandwichNotrump(const Candidate& o) {
    const BidderContext& c = o.c;
    return c.CallCount() > 3 && o.Ticked("SAND") &&
           !c.OurMeanings.Intersects(meaning_sets::ActedMeanings) &&
           c.CandidateCall == BidCode(1, NoTrump) && c.Auction.Opener == LHO(c.Bidder) &&
           IsBid(c.RHOLastCall);
}

// Raises the minimum length of each suit in the pair to five, skipping NoSuit slots; std::max
// never lowers a longer minimum already shown.
void ShowTwoSuits(Candidate& o, SuitPair pair) {
    for (int s : {pair.first, pair.second}) {
        if (IsSuit(s)) o.info.MinLen[At(s)] = std::max(o.info.MinLen[At(s)], 5);
    }
}

// ---- Natural notrump overcalls
// ----------------------------------------------------------------------

void ScoreOneNTKindOvercall(Candidate& o) {
    BidderContext& c = o.c;
    TBidInfo& info = o.info;
    c.MeaningCode = meaning::OneNTOvercall;
    RequireStoppers(c);
    // A suit the opponents have shown, held without a good suit, gives the candidate
    // ScoreIfAlive(4) instead of ruling it out here.
    for (int s = Clubs; s <= Spades; ++s) {
        if (OpponentHasShownSuit(c, s) && !IsGoodSuit(o.Suit(s))) o.ScoreIfAlive(4);
    }
    ShowBalanced(c);
    // Only the minors are capped at six; the majors are left to ShowBalanced.
    info.MaxLen[Clubs] = 6;
    info.MaxLen[Diamonds] = 6;
    // Five cards in their suit are a stopper, not a suit the hand could have overcalled in; and
    // like the opening, the notrump range counts high cards.
    for (int s = Clubs; s <= Spades; ++s) {
        if (OpponentHasShownSuit(c, s)) info.MaxLen[At(s)] = std::max(info.MaxLen[At(s)], 5);
    }
    info.PointsAreHCP = 1;
    if (o.level == 1) {
        // Balancing means at least two calls have been made and RHO passed; the card range is then
        // read from the BAL codes instead of OVN.
        const bool balancing = c.CallCount() > 1 && c.RHOPassed;
        std::string code = balancing ? "BAL" : "OVN";
        // The low bound under code plus "L" (BALL or OVNL) decides the range: when it is blank or
        // "#", the general ONA range is used instead.
        const std::string& low = o.Value(code + "L");
        if (low.empty() || low == "#") code = "ONA";
        SetPoints(c, c.Card().CardLow(code), c.Card().CardHigh(code));
    } else if (o.level == 2) {
        // A non-jump 2NT is a fixed 16-18; a jump to 2NT reaches this only when
        // ScoreNotrumpOvercall sends it here, and is then ruled out.
        SetPoints(c, 16, 18);
        if (c.JumpCount > 0) o.RuleOut();
    } else {
        // Natural notrump at the three level or higher is never scored here.
        o.RuleOut();
    }
}

void ScoreTwoNTJump(Candidate& o) {
    BidderContext& c = o.c;
    c.MeaningCode = meaning::TwoNTJumpOvercall;
    c.Score = 110;
    // When CallCount is 3 and RHO's last call had the default pass meaning, the jump shows 19-21;
    // otherwise it takes the card's TN range.
    if (c.CallCount() == 3 && o.RHOLastMeaning() == meaning::PassDefault) {
        SetPoints(c, 19, 21);
    } else {
        SetPoints(c, c.Card().CardLow("TN"), c.Card().CardHigh("TN"));
    }
    RequireStoppers(c);
    ShowBalanced(c);
}

void ScoreThreeNTOvercall(Candidate& o) {
    BidderContext& c = o.c;
    TBidInfo& info = o.info;
    c.MeaningCode = meaning::SignOff;
    // Loser limits of 2.5-4.5 go with at least 18 points, so 3NT shows a playing hand rather than
    // only high cards.
    info.MinPts = std::max(info.MinPts, 18);
    info.MaxLosers = 4.5;
    info.MinLosers = 2.5;
    for (int s = Clubs; s <= Spades; ++s) {
        // Each shown suit without a good holding gets ScoreIfAlive(0); the max-length loop caps
        // every suit at six.
        if (OpponentHasShownSuit(c, s) && !IsGoodSuit(o.Suit(s))) o.ScoreIfAlive(0);
        info.MaxLen[At(s)] = std::min(info.MaxLen[At(s)], 6);
    }
    RequireStoppers(c);
    // With fewer than three suits stopped the call keeps only a score of 1. With three or more it
    // is ruled out when either opponent shows more than 14, they hold 21 or more together, or the
    // longest suit is not a minor.
    if (SuitsStoppedByUs(c) < 3) {
        o.ScoreIfAlive(1);
    } else if (o.RHOShown().MinPts > 14 || o.LHOShown().MinPts > 14 || o.OpponentsMin() >= 21 ||
               !terms::IsMinor(LongestSuit(o.hand))) {
        o.RuleOut();
    }
}

void ScoreTwoSuitedNotrump(Candidate& o) {
    BidderContext& c = o.c;
    TBidInfo& info = o.info;
    c.MeaningCode = meaning::UnusualNotrump;
    // Loser limit falls by one per level: allowance 0 at the two level gives 3.8. It then drops by
    // 2 when RHO passed, rises by 2 when balancing below four, and MinLosers sits two below it.
    info.MaxLosers = o.Allowance() + 5.8 - o.level;
    if (c.RHOPassed) info.MaxLosers -= 2;
    if (o.level < 4 && o.Balancing()) info.MaxLosers += 2;
    info.MinLosers = info.MaxLosers - 2;
    const bool sandwich = SandwichNotrump(o);
    if (sandwich) c.ExplanationNumber = 145;
    SuitPair pair{NoSuit, NoSuit};
    // In the Sandwich case the first unshown suit fills pair.first and each later one overwrites
    // pair.second. With three unshown suits this leaves the lowest and the highest.
    if (sandwich) {
        for (int s = Clubs; s <= Spades; ++s) {
            if (OpponentHasShownSuit(c, s)) continue;
            (pair.first == NoSuit ? pair.first : pair.second) = s;
        }
    } else {
        pair = LowestUnbidSuits(o);
    }
    ShowTwoSuits(o, pair);
    // Two-suited notrump above the four level is not allowed.
    if (o.level > 4) o.RuleOut();
}

// ---- Defence to 1NT
// -------------------------------------------------------------------------------

struct DefenceMinimums {
    int b1;
    int b2;
    int d;
};

DefenceMinimums MinimumsFor(const Candidate& o) {
    const int r = o.RelativeVul();
    const bool balancing = o.Balancing();
    // With r = 1, d is 10 when RHO's last meaning is the 1NT opening and 7 otherwise.
    const int d = o.RHOLastMeaning() == meaning::OneNTOpening ? 4 * r + 6 : 3 * r + 4;
    // Balancing gives both bid minimums 3r + 6. Otherwise b1 is r + 12 and b2 is r + 11, so r = 1
    // in direct seat gives 13 and 12.
    return {balancing ? 3 * r + 6 : r + 12, balancing ? 3 * r + 6 : r + 11, d};
}

bool HasLongSuit(const Candidate& o) {
    for (int s = Clubs; s <= Spades; ++s) {
        if (IsLongSuit(o.Suit(s))) return true;
    }
    return false;
}

// Loser limit of the two-suited Cappelletti and Woolsey calls.
double TwoSuitedLosers(const Candidate& o) {
    // Five losers vulnerable, six not.
    return o.c.Vulnerable ? 5 : 6;
}

void ScorePenaltyDoubleOf1NT(Candidate& o) {
    BidderContext& c = o.c;
    TBidInfo& info = o.info;
    c.MeaningCode = meaning::PenaltyDouble;
    // A hand stronger than the opener doubles with any shape but a six-card suit (that it bids):
    // it can take partner's answer out to its own suits. Weaker hands double only when balanced.
    const bool strong = o.hand.HCP >= o.OpponentsMin() + 2 && LongestLength(o.hand) <= 5;
    // The penalty double exists only when 1NT is still the highest bid.
    if (c.Auction.HighestBid != BidCode(1, NoTrump) || (o.hand.ShapeCode >= 5401 && !strong))
        o.RuleOut();
    const int spades = o.Length(Spades);
    const int hearts = o.Length(Hearts);
    // Three or more in each major, seven or more together, scores 10; any other shape keeps only
    // 1.
    if (spades >= 3 && hearts >= 3 && spades + hearts > 6) {
        o.ScoreIfAlive(10);
    } else {
        o.ScoreIfAlive(1);
    }
    // Below shape code 5401 the double shows two to five cards in every suit.
    if (o.hand.ShapeCode < 5401) {
        for (int s = Clubs; s <= Spades; ++s) SetLength(c, s, 2, 5);
    }
    // Needs one point more than the opponents' minimum, three fewer when balancing. Against a
    // minimum of 15 that is 16 direct and 13 balancing, counted in high cards.
    info.MinPts = o.OpponentsMin() + 1 - (o.Balancing() ? 3 : 0);
    info.PointsAreHCP = 1;
}

void ShowMajors(Candidate& o, int min, int max) {
    SetLength(o.c, Hearts, min, max);
    SetLength(o.c, Spades, min, max);
}

void ScoreAstro(Candidate& o, const DefenceMinimums& m) {
    BidderContext& c = o.c;
    const CallCode call = c.CandidateCall;
    // Astro's 2C shows five or more hearts with at most four spades; 2D shows five or more spades.
    // Each needs a second suit of five, or it is ruled out.
    if (call == BidCode(2, Clubs) || call == BidCode(2, Diamonds)) {
        c.MeaningCode = 58;
        c.ExplanationNumber = call == BidCode(2, Clubs) ? 123 : 124;
        if (call == BidCode(2, Clubs)) {
            SetLength(c, Hearts, 5, 13);
            o.info.MaxLen[Spades] = 4;
        } else {
            SetLength(c, Spades, 5, 13);
        }
        o.info.MinPts = m.b1;
        if (SecondLength(o.hand) < 5) o.RuleOut();
    } else if (IsMajor(o.strain)) {
        c.MeaningCode = meaning::Overcall;
        o.info.MinLen[At(o.strain)] = 6;
        o.info.MinPts = m.b2;
    }
}

// Nine cards or more in the majors, four or more of each: Landy's 2C.
bool LandyMajors(const Candidate& o) {
    const int hearts = o.Length(Hearts), spades = o.Length(Spades);
    // 5-4 in the majors qualifies; 4-4 does not.
    return hearts >= 4 && spades >= 4 && hearts + spades >= 9;
}

void ScoreLandy(Candidate& o, const DefenceMinimums& m) {
    BidderContext& c = o.c;
    if (c.CandidateCall == BidCode(2, Clubs)) {
        c.MeaningCode = 59;
        c.ExplanationNumber = 72;
        ShowMajors(o, 4, 6);
        o.info.MinPts = m.b1;
        // Landy's 2C shows four to six in each major and needs nine or more together, with the b1
        // minimum.
        if (o.Length(Hearts) + o.Length(Spades) < 9) o.RuleOut();
    } else {
        // Six cards, or a major of five with a second five-card suit that 2C cannot show.
        c.MeaningCode = meaning::Overcall;
        const bool major = IsMajor(o.strain);
        o.info.MinLen[At(o.strain)] = major ? 5 : 6;
        o.info.MinPts = m.b2;
        // A five-card major stands only with a second suit of five; 5-4 hands either bid 2C or
        // pass.
        if (major && o.Length(o.strain) == 5 && SecondLength(o.hand) < 5) o.RuleOut();
        // Both majors are shown by 2C, which lets partner choose between them.
        if (major && LandyMajors(o)) o.RuleOut();
    }
}

void ScoreBrozel(Candidate& o, const DefenceMinimums& m) {
    BidderContext& c = o.c;
    TBidInfo& info = o.info;
    const CallCode call = c.CandidateCall;
    // Brozel's double needs a long suit somewhere and scores 100; without one it is ruled out.
    if (call == Double) {
        c.MeaningCode = 60;
        c.ExplanationNumber = 57;
        info.MinPts = m.d;
        c.Score = HasLongSuit(o) ? 100 : score::RuledOut;
    } else if (o.level == 2 && o.strain == Spades) {
        c.MeaningCode = meaning::TwoSuiter;
        c.ExplanationNumber = 73;
        SetLength(c, Spades, 5, 7);
        info.MinPts = m.b2;
        const Strain longest = LongestSuit(o.hand);
        const Strain second = SecondSuit(o.hand);
        const bool spadesAndMinor =
            (longest == Spades && terms::IsMinor(second) && SecondLength(o.hand) >= 5) ||
            (second == Spades && terms::IsMinor(longest) && SecondLength(o.hand) >= 5);
        c.Score = spadesAndMinor ? 100 : score::RuledOut;
    } else if (o.level == 2) {
        c.MeaningCode = meaning::TwoSuiter;
        c.ExplanationNumber = 73;
        SetLength(c, o.strain, 5, 7);
        SetLength(c, o.strain == Hearts ? Spades : Hearts, 5, 7);
        info.MinPts = m.b2;
        c.Score = 100;
    } else if (o.level == 3 && IsSuit(o.strain)) {
        c.MeaningCode = 60;
        c.ExplanationNumber = 74;
        for (int s = Clubs; s <= Spades; ++s)
            SetLength(c, s, s == o.strain ? 0 : 4, s == o.strain ? 1 : 5);
        // Needs 15 points plus the RelativeVul value.
        info.MinPts = o.RelativeVul() + 15;
        c.Score = 100;
    } else {
        o.RuleOut();
    }
}

void ScoreCappelletti(Candidate& o, const DefenceMinimums& m) {
    BidderContext& c = o.c;
    TBidInfo& info = o.info;
    const CallCode call = c.CandidateCall;
    // Cappelletti's 2C shows one long suit, in the range d to at least 15. It returns early so the
    // two-suited settings below do not apply to it.
    if (call == BidCode(2, Clubs)) {
        c.MeaningCode = 57;
        c.ExplanationNumber = 56;
        SetPoints(c, m.d, std::max(m.d, 15));
        if (!HasLongSuit(o)) o.RuleOut();
        return;
    }
    // The remaining two-level calls share the minimum of 15 less allowance, the loser limit and
    // explanation 75.
    info.MinPts = 15 - o.Allowance();
    info.MaxLosers = TwoSuitedLosers(o);
    c.ExplanationNumber = 75;
    if (call == BidCode(2, Diamonds)) {
        c.MeaningCode = 59;
        ShowMajors(o, 5, 7);
        return;
    }
    // 2H and 2S show the bid suit plus a minor. The minor must be the longest or second suit, and
    // the second suit needs five cards vulnerable or four not, or the call is ruled out.
    c.MeaningCode = 57;
    SetLength(c, o.strain, 5, 7);
    const bool minorSecond =
        terms::IsMinor(LongestSuit(o.hand)) || terms::IsMinor(SecondSuit(o.hand));
    c.Score = minorSecond && SecondLength(o.hand) >= (c.Vulnerable ? 5 : 4) ? 10 : score::RuledOut;
}

void ScoreWoolsey(Candidate& o, const DefenceMinimums& m) {
    BidderContext& c = o.c;
    TBidInfo& info = o.info;
    const CallCode call = c.CandidateCall;
    const int hearts = o.Length(Hearts);
    const int spades = o.Length(Spades);
    info.MinPts = m.d;
    // Woolsey's double needs exactly four cards in a major and five or more in a minor.
    if (call == Double) {
        c.MeaningCode = 63;
        c.ExplanationNumber = 184;
        const bool fourCardMajor = hearts == 4 || spades == 4;
        const bool longMinor = o.Length(Clubs) >= 5 || o.Length(Diamonds) >= 5;
        if (!(fourCardMajor && longMinor)) o.RuleOut();
    } else if (call == BidCode(2, Clubs)) {
        c.MeaningCode = 63;
        c.ExplanationNumber = 156;
        ShowMajors(o, 4, 13);
        if (hearts + spades <= 8) o.RuleOut();
    } else if (call == BidCode(2, Diamonds)) {
        c.MeaningCode = 63;
        c.ExplanationNumber = 187;
        ShowMajors(o, 4, 13);
        if (hearts < 6 || spades < 6) o.RuleOut();
    } else {
        // A two-level major shows five to seven in it with a minor second suit of four or more.
        c.MeaningCode = 57;
        c.ExplanationNumber = 186;
        SetLength(c, o.strain, 5, 7);
        info.MaxLosers = TwoSuitedLosers(o);
        const Strain second = SecondSuit(o.hand);
        if (!(terms::IsMinor(second) && SecondLength(o.hand) >= 4)) o.RuleOut();
    }
}

// The other suit of a DONT two-suiter: my longest, or my second suit when the longest is the bid
// suit itself.
int DontOtherSuit(const Candidate& o) {
    const Strain longest = LongestSuit(o.hand);
    return longest == o.strain ? SecondSuit(o.hand) : longest;
}

void ScoreDont(Candidate& o, const DefenceMinimums& m) {
    BidderContext& c = o.c;
    TBidInfo& info = o.info;
    const CallCode call = c.CandidateCall;
    // The DONT double shows a long suit and the d minimum.
    if (call == Double) {
        c.MeaningCode = 62;
        c.ExplanationNumber = 76;
        info.MinPts = m.d;
        if (!HasLongSuit(o)) o.RuleOut();
    } else if (call == BidCode(2, Clubs) || call == BidCode(2, Diamonds)) {
        c.MeaningCode = 62;
        c.ExplanationNumber = 59;
        SetLength(c, o.strain, 4, 6);
        info.MinPts = 9;
        const int other = DontOtherSuit(o);
        // other >= strain together with other != strain means the other suit ranks above the bid
        // one.
        const bool higherFour = other >= o.strain && other != o.strain && o.Length(other) >= 4;
        if (!(higherFour && LongestLength(o.hand) + SecondLength(o.hand) > 8)) o.RuleOut();
    } else if (call == BidCode(2, Hearts)) {
        c.MeaningCode = 62;
        c.ExplanationNumber = 59;
        ShowMajors(o, 4, 7);
        info.MinPts = 9;
        if (o.Length(Hearts) + o.Length(Spades) <= 8) o.RuleOut();
    } else {
        // The rest (2S) is a sign-off with six spades. It is ruled out when the hand's other suit
        // is five or more long and not spades.
        c.MeaningCode = meaning::SignOff;
        SetLength(c, Spades, 6, 13);
        info.MinPts = 7;
        const int other = DontOtherSuit(o);
        if (o.Length(other) >= 5 && other != Spades) o.RuleOut();
    }
}

void ScoreCansino(Candidate& o) {
    BidderContext& c = o.c;
    TBidInfo& info = o.info;
    const CallCode call = c.CandidateCall;
    // Cansino's 2C needs four clubs and one of the two listed shape codes. Its minimum falls from
    // 12 to 8 when RHO passed.
    if (call == BidCode(2, Clubs)) {
        c.MeaningCode = 61;
        c.ExplanationNumber = 58;
        SetLength(c, Clubs, 4, 13);
        info.MinPts = c.RHOPassed ? 8 : 12;
        const int shape = o.hand.ShapeCode;
        c.Score = shape == 5440 || shape == 4441 ? 100 : score::RuledOut;
    } else if (call == BidCode(2, Diamonds)) {
        c.MeaningCode = 59;
        c.ExplanationNumber = 156;
        ShowMajors(o, 4, 6);
        c.Score = 100;
    } else {
        // Other calls are natural with six cards, scored below the conventional calls at 80.
        c.MeaningCode = meaning::Overcall;
        info.MinLen[At(o.strain)] = 6;
        c.Score = 80;
    }
}

void ScoreNaturalDefence(Candidate& o) {
    BidderContext& c = o.c;
    TBidInfo& info = o.info;
    const int r = o.RelativeVul();
    const bool balancing = o.Balancing();
    c.MeaningCode = meaning::Overcall;
    info.MinLen[At(o.strain)] = 5;
    // With r = 0 the minimum is 12 direct and 9 balancing.
    info.MinPts = 2 * r + 12 - (balancing ? 3 : 0);
    info.MaxLosers = o.Allowance() + 5.8 - o.level;
    const int l = o.Length(o.strain);
    // In direct seat a five-card suit needs three points above the minimum. With a minimum of 12,
    // five cards and a total of 14 is ruled out.
    if (!balancing && l < 6 && o.Total() < info.MinPts + 3) {
        o.RuleOut();
    } else if (o.level == 2) {
        // At the two level a five-card suit with fewer than three honours scores 1; otherwise
        // length plus six, so six cards score 12.
        o.ScoreIfAlive(l == 5 && HonourCount(o.Suit(o.strain)) < 3 ? 1 : l + 6);
    } else {
        o.RuleOut();
    }
}

// Calls at the three level and higher under the defences other than Brozel: a long suit to play.
void ScoreHighDefence(Candidate& o) {
    BidderContext& c = o.c;
    TBidInfo& info = o.info;
    c.MeaningCode = meaning::WeakJumpOvercall;
    // Notrump, anything above the strain's game level, and anything above four are ruled out.
    if (o.strain == NoTrump || o.level > GameLevelOfStrain(o.strain) || o.level > 4) {
        o.RuleOut();
        return;
    }
    info.MinLen[At(o.strain)] = 7;
    // Allowance 0 at the three level gives at most 4.5 losers and at least 3.5; at four there is
    // no lower limit.
    info.MaxLosers = o.Allowance() + 7.5 - o.level;
    if (o.level < 4) info.MinLosers = info.MaxLosers - 1;
}

// Against a weak notrump the values the defence shows come down.
void LowerAgainstWeakNotrump(Candidate& o) {
    const BidderContext& c = o.c;
    // The test is the same either way, 13 or fewer for the opener's maximum, whichever opponent
    // opened.
    const bool weak = (c.Auction.Opener == RHO(c.Bidder) && o.RHOShown().MaxPts < 14) ||
                      (c.Auction.Opener == LHO(c.Bidder) && o.LHOShown().MaxPts <= 13);
    if (!weak) return;
    // Minimums of 12 or more come down by three, 13 to 10. Lower minimums are set to 9, which
    // raises DONT's 7 for 2S.
    o.info.MinPts = o.info.MinPts >= 12 ? o.info.MinPts - 3 : 9;
}

}  // namespace

std::string DefenceTo1NT(const Candidate& o) {
    const BidderContext& c = o.c;
    const TSeat opener = c.Auction.Opener;
    // With no opener the opener's minimum counts as 0, so the weak-notrump card entries are read.
    const int openerMin = opener == NoSeat ? 0 : c.ShownBy(opener).MinPts;
    const ConventionCards& cards = *c.Cards;
    // A blank StrongNTHCP entry makes 14 the first strong-notrump minimum.
    const int strongFrom =
        cards.CurrentCard().Value("StrongNTHCP").empty() ? 14 : cards.CardInt("StrongNTHCP");
    const bool weak = openerMin < strongFrom;
    std::string value;
    // Balancing looks first at the balancing entries and falls back to the direct ones when they
    // are blank.
    if (o.Balancing()) value = o.Value(weak ? "VNTWBAL" : "VNTSBAL");
    if (value.empty()) value = o.Value(weak ? "VNTW" : "VNTS");
    for (char& ch : value) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // The card names a defence in full ("BROZEL", "WOOLSEY"); the rules know it by its start.
    for (std::string_view known : {"BRO", "AST", "CAN", "DONT", "CAPP", "WOOL", "LANDY"}) {
        // A value matching none of the prefixes returns an empty string. ScoreDefenceTo1NT then
        // uses the natural defence, and the notrump overcall path for notrump calls.
        if (value.starts_with(known)) return std::string(known);
    }
    return {};
}

void ScoreNotrumpOvercall(Candidate& o) {
    BidderContext& c = o.c;
    // The unusual-notrump rule is tried first. When it does not claim the call, meaning, score and
    // shown info are reset to the bidder's own shown values so the natural scorers start clean.
    if (!o.PassOutAfterOpening()) {
        ScoreUnusualNotrump(c);
        if (c.MeaningCode == meaning::UnusualNotrump) return;
        c.MeaningCode = meaning::NoMeaning;
        c.Score = 0;
        o.info = c.OwnShown();
    }
    if (c.CandidateCall == BidCode(2, NoTrump) && c.JumpCount == 1) {
        ScoreTwoNTJump(o);
        return;
    }
    if (c.CandidateCall == BidCode(3, NoTrump)) {
        ScoreThreeNTOvercall(o);
        return;
    }
    // A four-level notrump with at most one jump level is excluded, unless the opponents show a
    // preempt meaning.
    const bool notShortFourLevelJump = !(o.level == 4 && c.JumpCount <= 1) ||
                                       c.TheirMeanings.Intersects(meaning_sets::PreemptMeanings);
    // Low non-jump calls, or any notrump over a one-level bid, are natural unless they are
    // Sandwich. At the four level they go to the ace-ask rule.
    const bool lowNonJump = (c.JumpCount == 0 && o.level < 3) || c.Auction.HighestLevel == 1;
    if (notShortFourLevelJump && lowNonJump && !SandwichNotrump(o)) {
        if (o.level == 4) {
            RunRule(c.Rules.ScoreAceAsk, c);
        } else {
            ScoreOneNTKindOvercall(o);
        }
        return;
    }
    // Every other notrump call, Sandwich and jumps included, is two-suited.
    ScoreTwoSuitedNotrump(o);
}

void ScoreCrash(Candidate& o) {
    BidderContext& c = o.c;
    // The cheapest bid is the call code one step above the highest bid.
    const CallCode cheapest = static_cast<CallCode>(c.Auction.HighestBid + 1);
    // Suit bids other than the cheapest are plain overcalls, with the jump flag passed on.
    if (o.strain != NoTrump && c.CandidateCall != cheapest) {
        ScoreSimpleOvercall(o, c.JumpCount > 0);
        return;
    }
    c.MeaningCode = meaning::Crash;
    o.info.MinPts = std::max(o.info.MinPts, 10);
    // The call starts ruled out and is raised to 200 only when the hand has one of its two-suited
    // patterns.
    c.Score = score::RuledOut;
    const auto five = [&o](int a, int b) { return o.Length(a) >= 5 && o.Length(b) >= 5; };
    // The cheapest suit bid shows hearts and spades or clubs and diamonds. Notrump shows hearts
    // and clubs or spades and diamonds, each with five or more in both suits.
    if (c.CandidateCall == cheapest && o.strain != NoTrump) {
        c.ExplanationNumber = 132;
        if (five(Hearts, Spades) || five(Clubs, Diamonds)) c.Score = 200;
    } else {
        c.ExplanationNumber = 133;
        if (five(Hearts, Clubs) || five(Spades, Diamonds)) c.Score = 200;
    }
}

}  // namespace competition

void ScoreUnusualNotrump(BidderContext& c) {
    using namespace competition;
    Candidate o(c);
    // Only notrump jumps qualify, and only at the two level or above three. Levels above four are
    // ruled out further down.
    if (c.CandidateStrain != NoTrump || c.JumpCount == 0 || o.level == 1 || o.level == 3) return;
    // 2NT over 1NT is treated as two-suited without the checks below.
    const bool twoOverOne =
        c.CandidateCall == BidCode(2, NoTrump) && c.Auction.HighestBid == BidCode(1, NoTrump);
    if (!twoOverOne) {
        if (o.Is("UNNT", "NAT") || o.level > 4 || c.TheirMeanings.Contains(meaning::WeakTwo))
            return;
        const bool afterMyPass =
            c.CallCount() > 3 && c.OwnLastMeaning == meaning::PassBeforeWeActed;
        const bool differentStrains = IsBid(c.RHOLastCall) && IsBid(c.LHOLastCall) &&
                                      StrainOf(c.RHOLastCall) != StrainOf(c.LHOLastCall);
        // When both opponents have bid different strains, RHO shows 14 or less and the call does
        // not follow my earlier pass, notrump keeps its natural meaning.
        if (!afterMyPass && o.RHOShown().MinPts <= 14 && c.CallCount() > 3 && differentStrains)
            return;
    }
    TBidInfo& info = o.info;
    const SuitPair pair = LowestUnbidSuits(o);
    c.MeaningCode = meaning::UnusualNotrump;
    ShowTwoSuits(o, pair);
    const int allowance = o.Allowance();
    c.Score = 0;
    if (o.level == 2) {
        // At the two level the minimum is 14 less twice the allowance, so allowance 1 needs 12.
        // Totals from 13 to 16 are ruled out.
        info.MinPts = std::max(info.MinPts, 14 - 2 * allowance);
        info.MaxLosers = allowance + 6;
        if (o.Total() >= 13 && o.Total() <= 16) c.Score = score::RuledOut;
    } else {
        // Higher levels lose one loser per level and one more after twelve calls. Allowance 0 at
        // the four level allows two losers.
        info.MaxLosers = allowance + 6 - o.level - (c.CallCount() > 12 ? 1 : 0);
        info.MinLosers = info.MaxLosers - 2;
        info.MinPts = std::max(info.MinPts, 10);
    }
    // Over a one-level opening 2NT shows the two suits; the leap to 4NT is kept for their
    // preempts and raises, where 2NT is no longer available as a jump.
    if (o.level > 4 || (o.level == 4 && c.Auction.HighestLevel == 1)) o.RuleOut();
    const int a = IsSuit(pair.first) ? o.Length(pair.first) : 0;
    const int b = IsSuit(pair.second) ? o.Length(pair.second) : 0;
    // Unequal suits must be 5-5 or better in the shorter one: 6-4 is ruled out, 6-5 and 5-4 are
    // kept.
    if (std::abs(a - b) >= 2 && std::min(a, b) < 5) o.RuleOut();
    const bool shownByThem = (IsSuit(pair.first) && OpponentHasShownSuit(c, pair.first)) ||
                             (IsSuit(pair.second) && OpponentHasShownSuit(c, pair.second));
    // Equal slots mean no unbid suit was found, since both stay NoSuit. A pair containing a suit
    // the opponents showed is also ruled out.
    if (pair.first == pair.second || shownByThem) o.RuleOut();
    const bool thirdSeatAfterPass =
        c.CallCount() == 3 && o.RHOLastMeaning() == meaning::PassDefault;
    // The same call scores 20 instead of 200 when CallCount is 3 and RHO's last call was the
    // default pass.
    o.ScoreIfAlive(thirdSeatAfterPass ? 20 : 200);
}

void ScoreDefenceTo1NT(BidderContext& c) {
    using namespace competition;
    Candidate o(c);
    const std::string defence = DefenceTo1NT(o);
    const DefenceMinimums m = MinimumsFor(o);
    c.MeaningCode = meaning::NoMeaning;
    c.Score = 0;
    // This baseline minimum is replaced by most branches below; LowerAgainstWeakNotrump still
    // adjusts whatever remains.
    o.info.MinPts = 11 + o.RelativeVul();
    const CallCode call = c.CandidateCall;
    // The double is penalty unless the defence gives it a meaning of its own: Brozel, Woolsey or
    // DONT.
    const bool doubleIsPenalty =
        call == Double && defence != "BRO" && defence != "WOOL" && defence != "DONT";
    if (doubleIsPenalty) {
        ScorePenaltyDoubleOf1NT(o);
    } else if (defence == "BRO") {
        if (o.strain == NoTrump && call != Double) {
            ScoreUnusualNotrump(c);
            // Under Brozel a notrump call that is not unusual is ruled out.
            if (c.MeaningCode != meaning::UnusualNotrump) c.Score = score::RuledOut;
        } else {
            ScoreBrozel(o, m);
        }
    } else if (o.level >= 3 && call != Double) {
        ScoreHighDefence(o);
    } else if (o.strain == NoTrump && call != Double) {
        if (defence == "DONT" || defence.empty()) {
            ScoreNotrumpOvercall(o);
        } else if (defence == "LANDY") {
            c.MeaningCode = meaning::UnusualNotrump;
            ShowTwoSuits(o, {Clubs, Diamonds});
            o.info.MinPts = 14 - 2 * o.Allowance();
            o.info.MaxLosers = o.Allowance() + 6;
            // Landy's notrump shows the minors, scored 10 at the two and four levels and 0
            // elsewhere.
            c.Score = o.level == 2 || o.level == 4 ? 10 : 0;
        } else {
            ScoreUnusualNotrump(c);
            // Under Cansino notrump must be the unusual notrump.
            if (defence == "CAN" && c.MeaningCode != meaning::UnusualNotrump)
                c.Score = score::RuledOut;
        }
    } else if (defence == "AST") {
        ScoreAstro(o, m);
    } else if (defence == "LANDY") {
        ScoreLandy(o, m);
    } else if (defence == "CAPP") {
        ScoreCappelletti(o, m);
    } else if (defence == "WOOL") {
        ScoreWoolsey(o, m);
    } else if (defence == "DONT") {
        ScoreDont(o, m);
    } else if (defence == "CAN") {
        ScoreCansino(o);
    } else {
        ScoreNaturalDefence(o);
    }
    // Runs after every branch, so the defence's shown minimum falls against a weak notrump.
    LowerAgainstWeakNotrump(o);
}

}  // namespace corvane
