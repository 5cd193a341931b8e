// The answers to two-bids and preempts, by partner's last meaning: responder over a weak two
// (the 2NT ask as the card plays it, raises by the number of trumps, forcing new suits, 3NT),
// opener's answers to the ask and to a new suit, responder's placement after the answer, and
// responder over three- and four-level preempts. The strong 2C is in BidTwoClubs.cpp, the
// gambling 3NT, Namyats and Flannery in BidTwoBidConventions.cpp.
#include "bidding/rules/TwoBidTerms.h"

#include <array>
#include <string>

namespace corvane {

namespace twobids {

namespace {

constexpr std::array<std::string_view, 4> RangeKeys{"TCH", "TDH", "THH", "TSH"};
constexpr std::array<std::string_view, 4> AskKeys{"", "2D2N", "2H2N", "2S2N"};
constexpr std::array<std::string_view, 4> NewSuitKeys{"", "2DNSF", "2HNSF", "2SNSF"};

// The weak two's range by the card, and the lowest point count that is a maximum: the upper
// half of the range (9 to 11 of 5 to 11).
struct WeakTwoRange {
    int low;
    int high;
    int maximum;
};

WeakTwoRange RangeOf(BidderContext& c, int suit) {
    ConventionCards& card = c.Card();
    int low = card.CardLow(RangeKeys[At(suit)]);
    int high = card.CardHigh(RangeKeys[At(suit)]);
    if (low <= 0 || high < low || high > 15) {
        low = 5;
        high = 11;
    }
    return {low, high, (low + high) / 2 + 1};
}

// What 2NT over a weak two in the suit asks for: "FEA" a feature, "OG" Ogust, anything else
// leaves it natural.
std::string AskStyle(BidderContext& c, int suit) {
    if (suit == Clubs) return {};
    const std::string& v = c.Card().CurrentCard().Value(AskKeys[At(suit)]);
    if (v == "FEA" || v == "OG") return v;
    return {};
}

// A new suit over a weak two forces unless the card says "N".
bool NewSuitForces(BidderContext& c, int suit) {
    if (suit == Clubs) return true;
    return !c.Card().CardEquals(NewSuitKeys[At(suit)], "N");
}

// Enough with the fit for game opposite a weak two or a preempt: the points, or few losers,
// or (over a preempt) the quick tricks that cover partner's losers.
bool GameOppositeWeakTwo(const Answer& a, int fit) {
    // Eleven tricks in a minor take more than ten in a major.
    if (fit >= 3 && !IsMajor(a.c.PartnerInfo.BidSuit)) return a.Total() >= 19 || a.Losers() <= 5;
    if (fit >= 3) return a.Total() >= 16 || a.Losers() <= 6.5;
    return fit == 2 && a.HCP() >= 17 && TopHonourCount(a.Suit(a.c.PartnerInfo.BidSuit)) >= 1;
}

bool GameOppositePreempt(const Answer& a, int fit) {
    const double q = a.hand.HandQuickTricks;
    if (IsMajor(a.c.PartnerInfo.BidSuit)) return (fit >= 2 && q >= 3) || (fit >= 3 && q >= 2.5);
    return (fit >= 2 && q >= 3.5) || (fit >= 3 && q >= 3);
}

// The natural game in a new suit of responder's own: a long suit and no fit.
void ScoreOwnGame(Answer& a, int partnerSuit) {
    if (a.level != GameLevelOfStrain(a.s)) return a.Out();
    const int l = a.Len(a.s);
    a.Mean(meaning::SignOff);
    a.AtLeast(a.s, 6);
    a.AtMost(partnerSuit, 1);
    // Eleven tricks in a minor opposite a preempt in another suit need a playing hand.
    const bool good = IsMajor(a.s) ? l >= 7 || (l == 6 && IsGoodSuit(a.Suit(a.s)) && a.HCP() >= 13)
                                   : a.Losers() <= 4;
    a.Rule(good && a.Len(partnerSuit) <= 1, 55);
}

// ---- Over a weak two -------------------------------------------------------------------------

void RaiseWeakTwo(Answer& a, int p, int fit) {
    const bool game = GameOppositeWeakTwo(a, fit);
    a.Agree(p);
    if (a.level < GameLevelOfStrain(p)) {
        // By the number of trumps: three-card support raises to three, four to four. It is
        // a sign-off: opener does not bid again.
        a.Mean(meaning::SignOff, explain::PreemptiveRaise);
        a.AtLeast(p, 3);
        a.HCPRange(0, 13);
        a.Rule(fit >= 3 && !game && a.HCP() <= 13, a.level == std::min(fit, 4) ? 60 : 30);
    } else if (a.level == GameLevelOfStrain(p)) {
        // To play: either the values or the trumps to bid it.
        a.Mean(meaning::SignOff);
        a.AtLeast(p, game ? 2 : 3);
        if (game) {
            a.c.Score = 80;
        } else {
            a.Rule(fit >= a.level && a.HCP() <= 13, 65);
        }
    } else {
        a.Out();
    }
}

void AskOverWeakTwo(Answer& a, int fit, const std::string& style) {
    if (style.empty()) {
        RunRule(a.c.Rules.ScoreNotrumpBid, a.c);
        return;
    }
    a.Mean(meaning::TwoBidAsk, style == "OG" ? explain::OgustAsk : explain::FeatureAsk);
    a.HCPRange(14, MostPoints);
    const bool direct = fit >= 3 && GameOppositeWeakTwo(a, fit);
    a.Rule(a.HCP() >= 14 && (fit >= 2 || a.HCP() >= 15) && !direct, 60);
}

void NewSuitOverWeakTwo(Answer& a, int p, int fit) {
    const int l = a.Len(a.s);
    if (a.level >= GameLevelOfStrain(a.s)) {
        ScoreOwnGame(a, p);
        return;
    }
    if (a.j > 0) {
        a.Out();
        return;
    }
    if (!NewSuitForces(a.c, p)) {
        a.Mean(meaning::SignOff);
        a.AtLeast(a.s, 6);
        a.HCPRange(0, 13);
        a.Rule(l >= 6 && fit <= 1 && a.HCP() <= 13, 40);
        return;
    }
    a.Mean(meaning::ForcingNewSuitOverTwo, explain::ForcingOneRound);
    a.AtLeast(a.s, 5);
    a.HCPRange(14, MostPoints);
    if (l < 5 || a.HCP() < 14) {
        a.Out();
    } else {
        a.c.Score = fit >= 3 ? 20 : 40 + 5 * l;
    }
}

}  // namespace

void AnswerWeakTwo(Answer& a) {
    BidderContext& c = a.c;
    const int p = c.PartnerInfo.BidSuit;
    if (!IsSuit(p)) return RunRule(c.Rules.ScoreNaturalContinuation, c);
    const int fit = a.Len(p);
    if (a.s == p) return RaiseWeakTwo(a, p, fit);
    if (a.s == NoTrump) {
        if (a.Is(BidCode(4, NoTrump))) return RunRule(c.Rules.ScoreAceAsk, c);
        if (a.Is(BidCode(2, NoTrump))) return AskOverWeakTwo(a, fit, AskStyle(c, p));
        if (!a.Is(BidCode(3, NoTrump))) return a.Out();
        // To play: the values and the side suits; over a minor the long suit runs.
        a.Mean(meaning::SignOff);
        a.HCPRange(IsMajor(p) ? 15 : 14, MostPoints);
        a.ShowStoppersOutside(p);
        // A five-card major of one's own is shown first.
        bool ownMajor = false;
        for (const int x : {Hearts, Spades}) ownMajor = ownMajor || (x != p && a.Len(x) >= 5);
        const bool values = a.HCP() >= (IsMajor(p) ? 15 : 14) && a.OthersStopped(p) && !ownMajor;
        const bool major = IsMajor(p) && fit <= 2;
        a.Rule(values && (major || (!IsMajor(p) && fit >= 2)), IsMajor(p) ? 70 : 85);
        return;
    }
    NewSuitOverWeakTwo(a, p, fit);
}

// ---- The ask and its answers -------------------------------------------------------------------

void AnswerTwoBidAsk(Answer& a) {
    BidderContext& c = a.c;
    const int o = c.OwnShown().BidSuit;
    if (!IsSuit(o) || a.level != 3) return a.Out();
    const WeakTwoRange range = RangeOf(c, o);
    const bool maximum = a.HCP() >= range.maximum;
    const Holding suit = a.Suit(o);
    const bool solid = TopHonourCount(suit) == 3;
    a.info.PointsAreHCP = 1;
    if (AskStyle(c, o) == "OG") {
        // 3C minimum and a poor suit, 3D minimum and a good one, 3H maximum and poor, 3S
        // maximum and good, 3NT a solid suit.
        const bool good = TopHonourCount(suit) >= 2;
        const int step = (maximum ? 2 : 0) + (good ? 1 : 0);
        a.Mean(meaning::TwoBidAskAnswer);
        if (a.s == NoTrump) {
            c.ExplanationNumber = explain::OgustSolid;
            a.Rule(solid, 100);
            return;
        }
        c.ExplanationNumber = explain::OgustFirst + a.s;
        if (a.s >= Hearts)
            SetPoints(c, range.maximum, range.high);
        else
            SetPoints(c, range.low, range.maximum - 1);
        a.Rule(!solid && a.s == step, 100);
        return;
    }
    a.Mean(meaning::TwoBidAskAnswer);
    if (a.s == o) {
        c.ExplanationNumber = explain::MinimumWeakTwo;
        SetPoints(c, range.low, range.maximum - 1);
        a.Rule(!maximum, 100);
        return;
    }
    // A feature: an ace, or a guarded king, in the bid suit; the cheapest one is shown.
    const auto feature = [&a](int x) {
        const Holding h = a.Suit(x);
        return Holds(h, Ace) || (Holds(h, King) && Length(h) >= 2);
    };
    bool anyFeature = false;
    for (int x = Clubs; x <= Spades; ++x) anyFeature = anyFeature || (x != o && feature(x));
    SetPoints(c, range.maximum, range.high);
    if (a.s == NoTrump) {
        c.ExplanationNumber = explain::MaximumNoFeature;
        a.Rule(maximum && (!anyFeature || solid), 95);
        return;
    }
    c.ExplanationNumber = explain::Feature;
    a.info.Stopper[At(a.s)] = std::max(a.info.Stopper[At(a.s)], 1);
    a.Rule(maximum && !solid && feature(a.s), 100 - a.StepsOverPartner());
}

void PlaceAfterAskAnswer(Answer& a) {
    BidderContext& c = a.c;
    const int p = c.PartnerInfo.BidSuit;
    if (!IsSuit(p)) return RunRule(c.Rules.ScoreNaturalContinuation, c);
    const WeakTwoRange range = RangeOf(c, p);
    const int fit = a.Len(p);
    const bool partnerMaximum = c.PartnerMin >= range.maximum;
    // A game found here outbids the pass of partner's three-level answer.
    const bool game =
        a.Total() >= (partnerMaximum ? 14 : 17) || (partnerMaximum && fit >= 3 && a.Losers() <= 7);
    if (a.Is(BidCode(4, NoTrump))) return RunRule(c.Rules.ScoreAceAsk, c);
    if (a.s == p) {
        a.Agree(p);
        a.Mean(meaning::SignOff);
        if (a.level < GameLevelOfStrain(p)) {
            a.Rule(!game && a.j == 0, 60);
        } else if (a.level == GameLevelOfStrain(p)) {
            a.AtLeast(p, 2);
            a.Rule(game && fit >= 2, IsMajor(p) ? 120 : 110);
        } else {
            a.Out();
        }
        return;
    }
    if (a.Is(BidCode(3, NoTrump))) {
        a.Mean(meaning::SignOff);
        a.ShowStoppersOutside(p);
        a.Rule(game && (fit <= 2 || !IsMajor(p)) && a.OthersStopped(p), IsMajor(p) ? 115 : 125);
        return;
    }
    a.Out();
}

// ---- Opener answers a forcing new suit -------------------------------------------------------

void AnswerForcingNewSuit(Answer& a) {
    BidderContext& c = a.c;
    const int o = c.OwnShown().BidSuit;
    const int n = a.PartnersStrain();
    if (!IsSuit(o) || !IsSuit(n)) return RunRule(c.Rules.ScoreNaturalContinuation, c);
    const bool weakTwo = c.OwnLastMeaning == meaning::WeakTwo;
    const bool maximum = weakTwo && a.HCP() >= RangeOf(c, o).maximum;
    const int support = a.Len(n);
    const bool honour = TopHonourCount(a.Suit(n)) >= 1;
    a.Mean(meaning::ForcingNewSuitAnswer);
    a.info.PointsAreHCP = 1;
    if (a.s == n) {
        a.Agree(n);
        a.AtLeast(n, support >= 3 ? 3 : 2);
        if (a.j == 0) {
            a.Rule(support >= 3 || (support == 2 && honour), support >= 3 ? 90 : 70);
        } else {
            a.Rule(a.level == GameLevelOfStrain(n) && support >= 3 && maximum, 95);
        }
        return;
    }
    if (a.j > 0) return a.Out();
    if (a.s == o) {
        a.AtMost(n, 2);
        c.Score = 50;
        return;
    }
    if (a.s == NoTrump) {
        // Notrump shows the values and the other suits held.
        a.ShowStoppersOutside(o);
        a.Rule(maximum && a.OthersStopped(o), 60);
        return;
    }
    a.Out();
}

// ---- Responder places the contract after opener's answer to the new suit ---------------------

void PlaceAfterNewSuitAnswer(Answer& a) {
    BidderContext& c = a.c;
    const int p = c.PartnerInfo.BidSuit;
    const int n = c.OwnShown().BidSuit;
    const int last = a.PartnersStrain();
    if (!IsSuit(p) || !IsSuit(n)) return RunRule(c.Rules.ScoreNaturalContinuation, c);
    if (a.Is(BidCode(4, NoTrump))) return RunRule(c.Rules.ScoreAceAsk, c);
    // Opposite a weak two the forcing hand needs about sixteen for game, less once partner
    // has shown support or a maximum (notrump).
    const bool support = last == n;
    const int needed = support || last == NoTrump ? 14 : 16;
    const bool game = a.Total() >= needed;
    const int nl = a.Len(n);
    // A game found here outbids the pass that would leave partner in the part score.
    constexpr int Game = 120;
    a.Mean(meaning::SignOff);
    if (a.s == n) {
        a.Agree(n);
        if (a.level == GameLevelOfStrain(n)) {
            a.AtLeast(n, support ? 5 : 6);
            const bool trumps = support || nl >= 7 || (nl >= 6 && IsGoodSuit(a.Suit(n)));
            a.Rule(game && trumps && (IsMajor(n) || a.Len(p) <= 1), Game + nl);
        } else {
            a.Rule(!game && a.j == 0 && nl >= 6 && last != n, 40);
        }
        return;
    }
    if (a.s == p) {
        a.Agree(p);
        a.AtLeast(p, 2);
        if (a.level == GameLevelOfStrain(p)) {
            a.Rule(game && a.Len(p) >= 2 && IsMajor(p), Game + 5);
        } else {
            a.Rule(!game && a.j == 0 && a.Len(p) >= 2 && last != p, 45);
        }
        return;
    }
    if (a.Is(BidCode(3, NoTrump))) {
        a.ShowStoppersOutside(p);
        const bool runs = a.Len(p) >= 2 || last == NoTrump || a.HCP() >= 17;
        a.Rule(game && runs && a.OthersStopped(p) && (!support || !IsMajor(n)), Game - 5);
        return;
    }
    a.Out();
}

// ---- Over a preempt ----------------------------------------------------------------------------

void AnswerPreempt(Answer& a) {
    BidderContext& c = a.c;
    const int p = c.PartnerInfo.BidSuit;
    if (!IsSuit(p) || !IsBid(c.PartnerLastCall))
        return RunRule(c.Rules.ScoreNaturalContinuation, c);
    const int opened = LevelOf(c.PartnerLastCall);
    const int fit = a.Len(p);
    const bool game = GameOppositePreempt(a, fit);
    if (a.Is(BidCode(4, NoTrump))) return RunRule(c.Rules.ScoreAceAsk, c);
    if (a.s == p) {
        a.Agree(p);
        if (a.level > GameLevelOfStrain(p)) return a.Out();
        // Partner's seven cards and mine: the level the trumps allow.
        const bool byTrumps = fit + 7 - 6 >= a.level &&
                              (fit >= 4 || RelativeVulnerability(c.Vul, Side(c.Bidder)) < 2);
        if (a.level == GameLevelOfStrain(p)) {
            a.Mean(meaning::SignOff);
            a.AtLeast(p, game ? 2 : 3);
            if (game) {
                c.Score = 80;
            } else {
                a.Rule(byTrumps && a.HCP() <= 14, 60);
            }
        } else {
            a.Mean(meaning::SignOff, explain::PreemptiveRaise);
            a.AtLeast(p, 3);
            a.HCPRange(0, 14);
            a.Rule(byTrumps && !game, 55);
        }
        return;
    }
    if (a.s == NoTrump) {
        if (!a.Is(BidCode(3, NoTrump))) return a.Out();
        // The preempt's suit is the source of tricks: over a minor a fit runs it.
        a.Mean(meaning::SignOff);
        a.ShowStoppersOutside(p);
        a.HCPRange(14, MostPoints);
        const bool values = a.hand.HandQuickTricks >= 3 && a.HCP() >= 14 && a.OthersStopped(p);
        if (IsMajor(p))
            a.Rule(values && fit <= 2, 70);
        else
            a.Rule(values && fit >= 2, 85);
        return;
    }
    if (a.level >= GameLevelOfStrain(a.s)) {
        // Partner's game in a major stands.
        if (opened >= GameLevelOfStrain(p)) return a.Out();
        return ScoreOwnGame(a, p);
    }
    if (a.j > 0 || opened >= 4) return a.Out();
    const int l = a.Len(a.s);
    a.Mean(meaning::ForcingNewSuitOverTwo, explain::ForcingOneRound);
    a.AtLeast(a.s, 5);
    a.HCPRange(15, MostPoints);
    a.Rule(l >= 5 && a.HCP() >= 15 && fit <= 2, 40 + 5 * l);
}

}  // namespace twobids

void ScoreTwoBidAnswer(BidderContext& c) {
    using namespace twobids;
    Answer a(c);
    const MeaningSet& mine = c.Players[c.Bidder].Meanings;
    const bool answered =
        mine.Contains(meaning::TwoClubWaiting) || mine.Contains(meaning::TwoClubPositive);
    switch (c.PartnerLastMeaning) {
    case meaning::WeakTwo:
        return AnswerWeakTwo(a);
    case meaning::TwoBidAsk:
        return AnswerTwoBidAsk(a);
    case meaning::TwoBidAskAnswer:
        return PlaceAfterAskAnswer(a);
    case meaning::ForcingNewSuitOverTwo:
        return AnswerForcingNewSuit(a);
    case meaning::ForcingNewSuitAnswer:
        if (mine.Contains(meaning::ForcingNewSuitOverTwo)) return PlaceAfterNewSuitAnswer(a);
        break;
    case meaning::Preempt:
        return AnswerPreempt(a);
    case meaning::StrongNaturalTwo:
    case meaning::NaturalForcingTwo:
        // Opener's minimum rebid of the passable kind repeats its meaning.
        if (answered) return SecondCallAfterStrongTwo(a);
        return AnswerStrongTwo(a);
    case meaning::TwoClubWaiting:
    case meaning::TwoClubPositive:
        if (mine.Contains(meaning::StrongTwoClubs)) return RebidAfterTwoClubAnswer(a);
        if (mine.Contains(meaning::StrongNaturalTwo) || mine.Contains(meaning::NaturalForcingTwo))
            return RebidAfterStrongTwoAnswer(a);
        break;
    case meaning::TwoClubRebid:
        if (answered) {
            const MeaningSet& partners = c.Players[Partner(c.Bidder)].Meanings;
            if (partners.Contains(meaning::StrongNaturalTwo) ||
                partners.Contains(meaning::NaturalForcingTwo)) {
                return SecondCallAfterStrongTwo(a);
            }
            return SecondCallAfterTwoClubRebid(a);
        }
        break;
    case meaning::SecondNegative:
        return RebidAfterSecondNegative(a);
    case meaning::TwoClubSecondCall:
        if (mine.Contains(meaning::StrongTwoClubs) || mine.Contains(meaning::StrongNaturalTwo) ||
            mine.Contains(meaning::NaturalForcingTwo)) {
            return RebidAfterSecondCall(a);
        }
        break;
    case meaning::GamblingOrNamyats:
        if (c.PartnerLastCall == BidCode(3, NoTrump)) return AnswerGambling(a);
        if (c.PartnerLastCall == BidCode(4, Clubs) || c.PartnerLastCall == BidCode(4, Diamonds)) {
            return AnswerNamyats(a);
        }
        break;
    case meaning::PassOrCorrect:
        return CorrectToMinor(a);
    case meaning::ShortnessAsk:
        return AnswerShortnessAsk(a);
    case meaning::ShortnessOrControl:
        if (c.Players[c.Bidder].Meanings.Contains(meaning::ShortnessAsk))
            return PlaceAfterShortness(a);
        break;
    case meaning::NamyatsRelay:
        return AnswerNamyatsRelay(a);
    case meaning::Flannery:
        return AnswerFlannery(a);
    case meaning::FlanneryRelay:
        return AnswerFlanneryRelay(a);
    default:
        break;
    }
    RunRule(c.Rules.ScoreNaturalContinuation, c);
}

}  // namespace corvane
