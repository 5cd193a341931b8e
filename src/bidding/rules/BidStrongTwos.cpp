// The natural strong twos: the strong two that partner may pass with nothing, and the natural
// two that forces to game. Responder answers with the 2NT negative or a positive (a new suit,
// a raise, 3NT), opener rebids, and responder places the contract. A positive answer forces to
// game over either kind; over the forcing kind the negative does too.
#include "bidding/rules/TwoBidTerms.h"

namespace corvane::twobids {

namespace {

// Responder's positive: the values that make game opposite eight playing tricks.
constexpr int PositiveHCP = 8;
// Over the passable kind responder keeps the auction open with a trick's worth.
constexpr int KeepOpenHCP = 4;

bool ForcingKind(const BidderContext& c, TSeat opener) {
    return c.Players[opener].Meanings.Contains(meaning::NaturalForcingTwo);
}

// The support that agrees opener's suit: opener has five or more.
bool Supports(const Answer& a, int suit) {
    return IsSuit(suit) && a.Len(suit) >= 3;
}

// About a trick for opener: the high cards that keep the auction open, or trumps and a ruff.
bool UsefulValues(const Answer& a, int trumps) {
    return a.HCP() >= KeepOpenHCP || (a.Len(trumps) >= 3 && ShortestLength(a.hand) <= 1);
}

void Positive(Answer& a) {
    a.Mean(meaning::TwoClubPositive, explain::StrongTwoPositive);
    a.HCPRange(PositiveHCP, MostPoints);
    a.info.NoPass = 1;
}

}  // namespace

// ---- Responder over the strong two ------------------------------------------------------------

void AnswerStrongTwo(Answer& a) {
    BidderContext& c = a.c;
    const int p = c.PartnerInfo.BidSuit;
    if (!IsSuit(p)) return RunRule(c.Rules.ScoreNaturalContinuation, c);
    const bool forcing = ForcingKind(c, Partner(c.Bidder));
    const bool fit = Supports(a, p);
    const bool positive = a.HCP() >= PositiveHCP;
    if (a.Is(BidCode(2, NoTrump))) {
        // The negative; over the passable kind only with something to offer.
        a.Mean(meaning::TwoClubWaiting, explain::StrongTwoNegative);
        a.HCPRange(forcing ? 0 : KeepOpenHCP, PositiveHCP - 1);
        if (forcing) a.info.NoPass = 1;
        const bool gameRaise = fit && !positive && a.HCP() >= KeepOpenHCP && IsMajor(p);
        a.Rule(!positive && !gameRaise && (forcing || a.HCP() >= KeepOpenHCP), 30);
        return;
    }
    if (a.s == p) {
        a.Agree(p);
        a.AtLeast(p, 3);
        if (a.level == 3) {
            // The positive raise: trumps agreed, slam in view.
            Positive(a);
            a.Rule(fit && positive, 80);
        } else if (a.level == GameLevelOfStrain(p) && IsMajor(p)) {
            // Trumps and a little, nothing more: game at once.
            a.Mean(meaning::SignOff);
            a.HCPRange(0, PositiveHCP - 1);
            a.Rule(fit && !positive && UsefulValues(a, p), 70);
        } else {
            a.Out();
        }
        return;
    }
    if (a.s == NoTrump) {
        if (!a.Is(BidCode(3, NoTrump))) return a.Out();
        Positive(a);
        ShowBalanced(c);
        a.HCPRange(PositiveHCP, 11);
        a.Rule(positive && a.HCP() <= 11 && a.hand.Balanced && !fit, 45);
        return;
    }
    if (a.j > 0 || a.level > 3) return a.Out();
    Positive(a);
    a.AtLeast(a.s, 5);
    const int l = a.Len(a.s);
    // A suit of one's own, the better the suit the better; with support the raise is the
    // better news.
    const bool goodSuit = TopHonourCount(a.Suit(a.s)) >= 2;
    a.Rule(positive && l >= 5, fit ? 40 : 40 + 5 * l + (goodSuit ? 5 : 0) + a.s);
}

// ---- Opener's rebid after the negative --------------------------------------------------------

void RebidAfterStrongTwoNegative(Answer& a) {
    BidderContext& c = a.c;
    const int o = c.OwnShown().BidSuit;
    if (!IsSuit(o)) return RunRule(c.Rules.ScoreNaturalContinuation, c);
    const bool forcing = ForcingKind(c, c.Bidder);
    const int l = a.Len(o);
    // Nine tricks alone: game opposite a negative.
    const bool game = a.Losers() <= 4 && l >= 6;
    if (forcing) a.info.NoPass = 1;
    if (a.s == o) {
        if (a.level == GameLevelOfStrain(o)) {
            a.Mean(meaning::SignOff);
            a.AtLeast(o, 6);
            a.Rule(game && l >= 6 && (!forcing || l >= 7), 70);
        } else if (a.j == 0) {
            // The suit again: a minimum over the passable kind, forcing over the other.
            a.AtLeast(o, 6);
            if (forcing) {
                a.Mean(meaning::TwoClubRebid, explain::NaturalForcing);
            } else {
                a.Mean(meaning::StrongNaturalTwo, explain::StrongTwoMinimum);
            }
            a.Rule(l >= 6 && (forcing || !game), 60 + l);
        } else {
            a.Out();
        }
        return;
    }
    if (a.s == NoTrump) {
        if (!a.Is(BidCode(3, NoTrump))) return a.Out();
        a.Mean(meaning::NaturalNotrump);
        a.ShowStoppersOutside(o);
        a.Rule(l <= 6 && a.HCP() >= 19 && a.OthersStopped(o), 55);
        return;
    }
    if (a.j > 0) return a.Out();
    // A second suit: forcing for a round.
    const int second = a.Len(a.s);
    a.Mean(meaning::TwoClubRebid, explain::NaturalForcing);
    a.AtLeast(a.s, 4);
    a.Rule(second >= 4 && (l == 5 || second >= 5), 55 + second);
}

void RebidAfterStrongTwoAnswer(Answer& a) {
    if (a.c.PartnerLastMeaning == meaning::TwoClubPositive) return RebidAfterTwoClubAnswer(a);
    RebidAfterStrongTwoNegative(a);
}

// ---- Responder's second call ------------------------------------------------------------------

// After the negative and opener's rebid: game opposite the suit rebid with a doubleton and
// something useful (forced over the forcing kind), preference or a raise of a second suit.
void SecondCallAfterStrongTwo(Answer& a) {
    BidderContext& c = a.c;
    if (c.OwnLastMeaning == meaning::TwoClubPositive) return SecondCallAfterTwoClubRebid(a);
    const TSeat opener = Partner(c.Bidder);
    const int o = c.PartnerInfo.BidSuit;
    const int last = a.PartnersStrain();
    if (!IsSuit(o) || !IsSuit(last)) return RunRule(c.Rules.ScoreNaturalContinuation, c);
    // Over the forcing kind the auction goes to game; otherwise opener's new suit forces one
    // round only (the pass is out) and game needs values.
    const bool forcing = ForcingKind(c, opener);
    if (a.Is(BidCode(4, NoTrump))) return RunRule(c.Rules.ScoreAceAsk, c);
    if (a.s == o) {
        a.Agree(o);
        a.AtLeast(o, 2);
        a.Mean(a.level == GameLevelOfStrain(o) ? meaning::SignOff : meaning::TwoClubSecondCall);
        if (a.level == GameLevelOfStrain(o)) {
            // A doubleton is support for a rebid suit, three cards for a suit bid once.
            const int needed = last == o ? 2 : 3;
            const bool raise = a.Len(o) >= needed && (forcing || UsefulValues(a, o));
            a.Rule(raise && (IsMajor(o) || last == o), 80);
        } else if (last != o && a.j == 0) {
            // Preference for the first suit.
            a.Rule(a.Len(o) >= 2 && a.Len(o) >= a.Len(last) - 1, 60 + a.Len(o));
        } else {
            a.Out();
        }
        return;
    }
    if (a.s == last) {
        a.Agree(last);
        a.AtLeast(last, 4);
        a.Mean(meaning::TwoClubSecondCall);
        a.Rule(a.Len(last) >= 4 && a.Len(o) <= 2 && a.level <= GameLevelOfStrain(last), 65);
        return;
    }
    if (a.s == NoTrump) {
        if (!a.Is(BidCode(3, NoTrump))) return a.Out();
        a.Mean(meaning::NaturalNotrump);
        const bool stops = a.OthersStopped(o) || (forcing && a.Len(o) <= 1);
        a.Rule(a.Len(o) <= 1 && a.Len(last) <= 3 && stops && (forcing || a.HCP() >= 5), 50);
        return;
    }
    if (a.j > 0) return a.Out();
    a.Mean(meaning::TwoClubSecondCall);
    a.AtLeast(a.s, 6);
    a.Rule(a.Len(a.s) >= 6 && a.Len(o) <= 1, 45);
}

}  // namespace corvane::twobids
