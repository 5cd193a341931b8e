// The conventional openings: over the gambling 3NT the escape in clubs (pass or correct) and
// the ask for a short major with its answers; over Namyats the sign-off and the relay, and
// opener's answer; over Flannery the sign-offs, raises and the 2NT relay with its answers.
#include "bidding/rules/TwoBidTerms.h"

namespace corvane::twobids {

namespace {

// The long minor a gambling 3NT shows: the longer one, diamonds on a tie.
int LongMinor(const Answer& a) {
    return a.Len(Clubs) > a.Len(Diamonds) ? Clubs : Diamonds;
}

}  // namespace

// ---- The gambling 3NT -------------------------------------------------------------------------

void AnswerGambling(Answer& a) {
    BidderContext& c = a.c;
    if (a.Is(BidCode(4, NoTrump))) return RunRule(c.Rules.ScoreAceAsk, c);
    const int minors = std::min(a.Len(Clubs), a.Len(Diamonds));
    if (a.s == Clubs && (a.level == 4 || a.level == 5)) {
        // To play in partner's minor; at the five level with the trumps to compete.
        a.Mean(meaning::PassOrCorrect, explain::PassOrCorrect);
        a.HCPRange(0, 14);
        if (a.level == 4)
            a.Rule(a.HCP() <= 14, 60);
        else
            a.Rule(minors >= 4 && a.HCP() <= 10, 65);
        return;
    }
    if (a.Is(BidCode(4, Diamonds))) {
        // With slam values the ask outbids the pass of 3NT.
        a.Mean(meaning::ShortnessAsk, explain::ShortnessAsk);
        a.HCPRange(15, MostPoints);
        a.Rule(a.HCP() >= 15, a.HCP() >= 18 && Aces(a.hand) >= 2 ? 110 : 75);
        return;
    }
    if (IsMajor(a.s) && a.level == 4) {
        a.Mean(meaning::SignOff);
        a.AtLeast(a.s, 6);
        a.Rule(a.Len(a.s) >= 6, 65 + a.Len(a.s));
        return;
    }
    a.Out();
}

// After partner's clubs asking for the minor: diamonds corrects, clubs are passed.
void CorrectToMinor(Answer& a) {
    a.Mean(meaning::SignOff);
    if (a.s != Diamonds || a.j > 0) return a.Out();
    a.AtLeast(Diamonds, 7);
    a.Rule(LongMinor(a) == Diamonds, 100);
}

void AnswerShortnessAsk(Answer& a) {
    a.Mean(meaning::ShortnessOrControl);
    const bool shortHearts = a.Len(Hearts) <= 1;
    const bool shortSpades = a.Len(Spades) <= 1;
    if (a.Is(BidCode(4, Hearts)) || a.Is(BidCode(4, Spades))) {
        a.c.ExplanationNumber = explain::ShortMajor;
        a.AtMost(a.s, 1);
        a.Rule(a.s == Hearts ? shortHearts : (shortSpades && !shortHearts), 100);
        return;
    }
    if (a.Is(BidCode(4, NoTrump))) {
        a.c.ExplanationNumber = explain::NoShortMajor;
        a.AtLeast(Hearts, 2);
        a.AtLeast(Spades, 2);
        a.Rule(!shortHearts && !shortSpades, 100);
        return;
    }
    a.Out();
}

// Slam when the aces are there and little is wasted opposite partner's shortness; otherwise
// game. Both in clubs, for partner to correct.
void PlaceAfterShortness(Answer& a) {
    BidderContext& c = a.c;
    if (a.s != Clubs || a.j > 0) return a.Out();
    const int shortSuit = IsBid(c.PartnerLastCall) ? StrainOf(c.PartnerLastCall) : NoTrump;
    const int wasted = IsSuit(shortSuit) ? SuitHCPWithoutAce(a.Suit(shortSuit)) : 0;
    const bool slam = Aces(a.hand) >= 2 && a.HCP() - wasted >= 15;
    a.Mean(meaning::PassOrCorrect, explain::PassOrCorrect);
    if (a.level == 6) {
        a.Rule(slam, 80);
    } else {
        a.Rule(a.level == 5 && !slam, 70);
    }
}

// ---- Namyats ----------------------------------------------------------------------------------

void AnswerNamyats(Answer& a) {
    BidderContext& c = a.c;
    const int major = c.PartnerLastCall == BidCode(4, Clubs) ? Hearts : Spades;
    if (a.Is(BidCode(4, NoTrump))) return RunRule(c.Rules.ScoreAceAsk, c);
    if (a.s == major && a.level == 4) {
        a.Mean(meaning::SignOff);
        a.Agree(major);
        c.Score = 60;
        return;
    }
    if (a.StepsOverPartner() == 1) {
        a.Mean(meaning::NamyatsRelay, explain::NamyatsRelay);
        a.HCPRange(14, MostPoints);
        a.Rule(a.HCP() >= 15 || Controls(a.hand) >= 5, 75);
        return;
    }
    a.Out();
}

// Opener's answer to the relay: the major with a minimum; with extras the cheapest first-round
// control outside it.
void AnswerNamyatsRelay(Answer& a) {
    BidderContext& c = a.c;
    const int major = c.OwnShown().BidSuit;
    if (!IsSuit(major)) return RunRule(c.Rules.ScoreNaturalContinuation, c);
    const bool extras = a.Losers() <= c.OwnShown().MinLosers + 0.5;
    if (a.s == major && a.level == 4) {
        a.Mean(meaning::SignOff);
        a.Rule(!extras, 100);
        return;
    }
    if (!IsSuit(a.s) || a.s == major || a.level > 5) return a.Out();
    a.Mean(meaning::ShortnessOrControl, explain::ControlWithExtras);
    RecordCueControl(c, a.s);
    a.Rule(extras && FirstRoundControl(a.Suit(a.s)), 90 - a.StepsOverPartner());
}

// ---- Flannery ---------------------------------------------------------------------------------

namespace {

// Five hearts and four spades, 11 to 15.
constexpr int FlanneryLow = 11;
constexpr int FlanneryHigh = 15;

}  // namespace

void AnswerFlannery(Answer& a) {
    BidderContext& c = a.c;
    const int hearts = a.Len(Hearts);
    const int spades = a.Len(Spades);
    // Eight trumps in either major, spades preferred with both.
    const int fit = spades >= 4 ? Spades : hearts >= 3 ? Hearts : NoSuit;
    const int tp = a.Total();
    const int game = 26 - FlanneryLow;
    if (IsMajor(a.s)) {
        const bool best = a.s == fit || (fit == NoSuit && a.Len(a.s) >= a.Len(OtherMajor(a.s)));
        a.Agree(a.s);
        if (a.level == 2) {
            a.Mean(meaning::SignOff);
            a.HCPRange(0, 10);
            a.Rule(best && tp <= 10, 50 + a.Len(a.s));
        } else if (a.level == 3) {
            a.Mean(meaning::Raise);
            SetPoints(c, 11, game - 1);
            a.AtLeast(a.s, a.s == Spades ? 4 : 3);
            a.Rule(a.s == fit && tp >= 11 && tp < game, 60);
        } else if (a.level == 4) {
            a.Mean(meaning::SignOff);
            a.AtLeast(a.s, a.s == Spades ? 4 : 3);
            a.info.MinPts = game;
            a.Rule(a.s == fit && tp >= game, 80);
        } else {
            a.Out();
        }
        return;
    }
    if (a.Is(BidCode(2, NoTrump))) {
        a.Mean(meaning::FlanneryRelay, explain::FlanneryRelay);
        a.HCPRange(11, MostPoints);
        a.Rule(a.HCP() >= 11 && fit == NoSuit, 60);
        return;
    }
    if (a.Is(BidCode(3, NoTrump))) {
        a.Mean(meaning::SignOff);
        a.info.Stopper[Clubs] = std::max(a.info.Stopper[Clubs], 1);
        a.info.Stopper[Diamonds] = std::max(a.info.Stopper[Diamonds], 1);
        a.HCPRange(game - 2, 33 - FlanneryHigh);
        const bool minorsHeld = IsStopper(a.Suit(Clubs)) && IsStopper(a.Suit(Diamonds));
        a.Rule(fit == NoSuit && a.HCP() >= game - 2 && minorsHeld, 55);
        return;
    }
    if (a.s == Clubs && a.level == 3) {
        a.Mean(meaning::SignOff);
        a.AtLeast(Clubs, 6);
        a.HCPRange(0, 10);
        a.Rule(fit == NoSuit && a.Len(Clubs) >= 6 && tp <= 10, 40);
        return;
    }
    a.Out();
}

// The answer shows the minors: 3C three clubs, 3D three diamonds, 3H and 3S 4-5-2-2 minimum
// and maximum, 4C and 4D four cards in that minor.
void AnswerFlanneryRelay(Answer& a) {
    const int clubs = a.Len(Clubs);
    const int diamonds = a.Len(Diamonds);
    CallCode shape = NoCall;
    if (clubs >= 4)
        shape = BidCode(4, Clubs);
    else if (diamonds >= 4)
        shape = BidCode(4, Diamonds);
    else if (clubs == 3)
        shape = BidCode(3, Clubs);
    else if (diamonds == 3)
        shape = BidCode(3, Diamonds);
    else
        shape = BidCode(3, a.HCP() >= 14 ? Spades : Hearts);
    a.Mean(meaning::FlanneryAnswer, explain::FlanneryShape);
    a.info.PointsAreHCP = 1;
    if (IsSuit(a.s) && !IsMajor(a.s)) {
        const int n = a.level == 4 ? 4 : 3;
        SetLength(a.c, a.s, n, n);
    } else if (a.level == 3 && IsMajor(a.s)) {
        SetLength(a.c, Clubs, 2, 2);
        SetLength(a.c, Diamonds, 2, 2);
        if (a.s == Spades)
            SetPoints(a.c, 14, FlanneryHigh);
        else
            SetPoints(a.c, FlanneryLow, 13);
    }
    a.Rule(a.Is(shape), 100);
}

}  // namespace corvane::twobids
