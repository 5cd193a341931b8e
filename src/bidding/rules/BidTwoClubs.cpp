// The strong 2C after partner's answer: opener's rebid (notrump by range, a natural suit, a
// raise of a positive answer), responder's second call (the second negative, raises, natural
// suits and notrump) and opener's call after the second negative. After a positive answer the
// auction is forcing to game; after the waiting answer it is forcing until opener's 2NT or
// responder's second negative.
#include "bidding/rules/TwoBidTerms.h"

namespace corvane::twobids {

namespace {

bool Balanced(const Answer& a) {
    return a.hand.Balanced;
}

// The support that agrees the suit: three cards in a major, four in a minor.
int SupportNeeded(int suit) {
    return IsMajor(suit) ? 3 : 4;
}

// The strain opener rebid in after a waiting answer; the second negative is the cheapest
// minor-or-next step above it at the three level.
CallCode SecondNegativeOver(CallCode rebid) {
    if (!IsBid(rebid) || StrainOf(rebid) == NoTrump) return NoCall;
    const int s = StrainOf(rebid);
    if (IsMajor(s)) return BidCode(3, Clubs);
    return s == Clubs ? BidCode(3, Diamonds) : BidCode(3, Hearts);
}

void NotrumpRebid(Answer& a, int low, int high, MeaningCode m, int explanation) {
    a.Mean(m, explanation);
    ShowBalanced(a.c);
    a.HCPRange(low, high);
    a.Rule(Balanced(a) && a.HCP() >= low && a.HCP() <= high, 100);
}

// A natural suit of five cards (four in a three-suited hand), longer suits and then higher
// ones first.
void NaturalSuitRebid(Answer& a) {
    const int l = a.Len(a.s);
    const bool threeSuited = LongestLength(a.hand) == 4 && l == 4;
    a.Mean(meaning::TwoClubRebid, explain::NaturalForcing);
    // A suit after 2C forces to game: opener does not pass below it later.
    a.info.NoPass = 1;
    a.AtLeast(a.s, threeSuited ? 4 : 5);
    if (l < 5 && !threeSuited) {
        a.Out();
    } else if (Balanced(a) && l == 5 && a.HCP() <= 27) {
        a.c.Score = 10;
    } else {
        a.c.Score = 50 + 10 * l + a.s;
    }
}

void RebidAfterWaiting(Answer& a) {
    if (a.s == NoTrump) {
        if (a.Is(BidCode(2, NoTrump)))
            return NotrumpRebid(a, 22, 24, meaning::TwoNTOpening, explain::TwoClubBalanced);
        if (a.Is(BidCode(3, NoTrump)))
            return NotrumpRebid(a, 25, 27, meaning::ThreeNTOpening, explain::TwoClubBalancedHigh);
        return a.Out();
    }
    if (a.j > 0) return a.Out();
    NaturalSuitRebid(a);
}

void RebidAfterPositive(Answer& a) {
    BidderContext& c = a.c;
    const int q = a.PartnersStrain();
    a.info.NoPass = 1;
    if (a.Is(BidCode(4, NoTrump)) && IsSuit(q) && a.Len(q) >= SupportNeeded(q)) {
        // A fit for the positive answer: the ace ask may come at once.
        a.Agree(q);
        return RunRule(c.Rules.ScoreAceAsk, c);
    }
    if (a.j > 0) return a.Out();
    if (IsSuit(q) && a.s == q) {
        a.Mean(meaning::TwoClubRebid, explain::NaturalForcing);
        a.Agree(q);
        a.AtLeast(q, SupportNeeded(q));
        a.Rule(a.Len(q) >= SupportNeeded(q), 90);
        return;
    }
    if (a.s == NoTrump) {
        a.Mean(meaning::TwoClubRebid, explain::NaturalForcing);
        const bool fit = IsSuit(q) && a.Len(q) >= SupportNeeded(q);
        a.Rule(Balanced(a) && !fit, 70);
        return;
    }
    NaturalSuitRebid(a);
    if (c.Score > 0 && IsSuit(q) && a.Len(q) >= SupportNeeded(q)) c.Score = 20;
}

// A game reached by opener's rebid may be passed: it is no longer the forcing rebid.
void RebidAfterPositiveAtGame(Answer& a) {
    RebidAfterPositive(a);
    if (a.c.MeaningCode == meaning::TwoClubRebid && a.level >= GameLevelOfStrain(a.s)) {
        a.c.MeaningCode = meaning::SignOff;
        a.c.ExplanationNumber = 0;
    }
}

}  // namespace

void RebidAfterTwoClubAnswer(Answer& a) {
    if (a.c.PartnerLastMeaning == meaning::TwoClubPositive)
        RebidAfterPositiveAtGame(a);
    else
        RebidAfterWaiting(a);
}

// ---- Responder's second call ------------------------------------------------------------------

namespace {

void SecondCallAfterWaiting(Answer& a) {
    BidderContext& c = a.c;
    const int o = a.PartnersStrain();
    const int first = c.PartnerInfo.BidSuit;
    // The second negative is given once; after it the weak hand still keeps the auction
    // going to game.
    const bool negativeGiven = c.OwnLastMeaning == meaning::SecondNegative;
    const bool secondNegative =
        c.Card().CardTicked("2NDNEG") && c.OwnLastMeaning == meaning::TwoClubWaiting;
    const bool weak = a.HCP() <= 3;
    const bool fit = IsSuit(o) && a.Len(o) >= SupportNeeded(o);
    if (secondNegative && a.Is(SecondNegativeOver(c.PartnerLastCall))) {
        a.Mean(meaning::SecondNegative, explain::SecondNegative);
        a.HCPRange(0, 3);
        a.Rule(weak && !fit, 70);
        return;
    }
    if (IsSuit(o) && a.s == o) {
        a.Agree(o);
        a.AtLeast(o, SupportNeeded(o));
        const bool game = a.level == GameLevelOfStrain(o);
        if (a.j == 0 && !(negativeGiven && game)) {
            // Support with something useful: slam may be there.
            a.Mean(meaning::TwoClubSecondCall);
            a.HCPRange(secondNegative ? 4 : 0, MostPoints);
            a.Rule(fit && (!weak || !secondNegative), 80);
        } else {
            // Support and nothing else: game and no further.
            a.Mean(meaning::SignOff);
            a.HCPRange(0, 3);
            a.Rule(fit && (weak || negativeGiven) && game, 75);
        }
        return;
    }
    if (IsSuit(first) && first != o && a.s == first) {
        // Back to opener's first suit: game with support, the cheapest preference with a
        // doubleton.
        const int l = a.Len(first);
        const bool game = a.level == GameLevelOfStrain(first);
        a.Agree(first);
        a.AtLeast(first, game ? 3 : 2);
        a.Mean(game ? meaning::SignOff : meaning::TwoClubSecondCall);
        if (l >= 3 && game)
            a.Rule(!fit, 75);
        else
            a.Rule(l == 2 && a.j == 0 && !fit && l + 1 >= a.Len(o), 70);
        return;
    }
    if (a.j > 0) return a.Out();
    a.Mean(meaning::TwoClubSecondCall);
    a.HCPRange(secondNegative ? 4 : 0, MostPoints);
    const bool values = !weak || !secondNegative;
    if (a.s == NoTrump) {
        a.Rule(values && !fit && a.level <= 3, 45);
        return;
    }
    // After the second negative only a long suit of one's own is worth showing.
    a.AtLeast(a.s, negativeGiven ? 6 : 5);
    a.Rule(values && !fit && a.Len(a.s) >= (negativeGiven ? 6 : 5), 40 + 5 * a.Len(a.s));
}

void SecondCallAfterPositive(Answer& a) {
    BidderContext& c = a.c;
    const int o = a.PartnersStrain();
    const int own = c.OwnShown().BidSuit;
    const bool fit = IsSuit(o) && a.Len(o) >= SupportNeeded(o);
    a.info.NoPass = 1;
    if (a.Is(BidCode(4, NoTrump))) return RunRule(c.Rules.ScoreAceAsk, c);
    // Past game only the ace ask goes on.
    if (a.j > 0 || a.level > GameLevelOfStrain(a.s)) return a.Out();
    a.Mean(meaning::TwoClubSecondCall);
    if (IsSuit(o) && a.s == o) {
        a.Agree(o);
        a.AtLeast(o, SupportNeeded(o));
        a.Rule(fit, 85);
    } else if (a.s == NoTrump) {
        a.Rule(!fit, 50);
    } else if (a.s == own) {
        a.AtLeast(own, 6);
        a.Rule(!fit && a.Len(own) >= 6, 45);
    } else {
        a.AtLeast(a.s, 4);
        a.Rule(!fit && a.Len(a.s) >= 4, 35);
    }
}

}  // namespace

void SecondCallAfterTwoClubRebid(Answer& a) {
    if (a.c.OwnLastMeaning == meaning::TwoClubPositive)
        SecondCallAfterPositive(a);
    else
        SecondCallAfterWaiting(a);
}

// ---- Opener after responder's second call ----------------------------------------------------

// Game is forced: opener raises partner's suit, returns to his own, shows a second suit or
// settles in 3NT; the ace ask is there for slam.
void RebidAfterSecondCall(Answer& a) {
    BidderContext& c = a.c;
    const int o = c.OwnShown().BidSuit;
    const int q = a.PartnersStrain();
    if (!IsSuit(o)) return RunRule(c.Rules.ScoreNaturalContinuation, c);
    // A positive answer that has raised my suit, or had its suit raised: the fit is known and
    // 31 together are enough for the small slam.
    const bool positiveFit =
        c.Players[Partner(c.Bidder)].Meanings.Contains(meaning::TwoClubPositive) && IsSuit(q) &&
        (q == o || a.Len(q) >= 3) && a.Total() + c.PartnerMin >= 31;
    if (a.Is(BidCode(4, NoTrump))) return RunRule(c.Rules.ScoreAceAsk, c);
    // The passable strong two with a minimum leaves partner's weak preference alone.
    const bool passable = c.Players[c.Bidder].Meanings.Contains(meaning::StrongNaturalTwo) &&
                          c.Players[Partner(c.Bidder)].Meanings.Contains(meaning::TwoClubWaiting);
    if (passable && a.Losers() > 4.5) return a.Out();
    // Partner's game stands unless a long major is better than partner's 3NT.
    const bool partnerAtGame =
        IsBid(c.PartnerLastCall) && LevelOf(c.PartnerLastCall) >= GameLevelOfStrain(q);
    if (partnerAtGame && positiveFit && a.s == q && a.level == 6) {
        // Partner's game in the fit, past the ace ask: the small slam itself with three aces.
        a.Mean(meaning::SignOff);
        a.Rule(Aces(a.hand) >= 3, 85);
        return;
    }
    if (partnerAtGame && !(q == NoTrump && a.s == o && IsMajor(o))) return a.Out();
    a.info.NoPass = 1;
    const int game = GameLevelOfStrain(a.s);
    if (a.level > game) return a.Out();
    const bool atGame = a.level == game;
    a.Mean(atGame ? meaning::SignOff : meaning::TwoClubRebid, atGame ? 0 : explain::NaturalForcing);
    if (IsSuit(q) && a.s == q) {
        // Partner's suit, or partner's raise of mine, taken to game.
        a.Agree(q);
        const int support = q == o ? 0 : 3;
        a.AtLeast(q, support);
        a.Rule(a.Len(q) >= support && (atGame || !IsMajor(q)), atGame ? 85 : 60);
        return;
    }
    if (a.s == NoTrump) {
        a.ShowStoppersOutside(o);
        const bool fit = IsSuit(q) && q != o && a.Len(q) >= 3;
        a.Rule(atGame && !fit && (Balanced(a) || a.OthersStopped(o)), 70);
        return;
    }
    if (a.s == o) {
        // A long minor is not taken past partner's 3NT.
        const bool overNotrump = q == NoTrump && !IsMajor(o);
        a.AtLeast(o, 6);
        a.Rule(a.Len(o) >= 6 && (atGame || a.j == 0) && !overNotrump, atGame ? 75 : 65);
        return;
    }
    if (a.j > 0 || atGame) return a.Out();
    a.AtLeast(a.s, 4);
    a.Rule(a.Len(a.s) >= 4 && a.Len(o) == 5, 55 + a.Len(a.s));
}

// ---- Opener after the second negative ---------------------------------------------------------

void RebidAfterSecondNegative(Answer& a) {
    BidderContext& c = a.c;
    const int o = c.OwnShown().BidSuit;
    if (!IsSuit(o)) return RunRule(c.Rules.ScoreNaturalContinuation, c);
    // The strong 2C reaches game even opposite nothing: the suit at game, a second suit
    // (forcing), or 3NT.
    a.info.NoPass = 1;
    if (a.s == o) {
        a.AtLeast(o, 6);
        if (a.level == GameLevelOfStrain(o)) {
            a.Mean(meaning::SignOff);
            a.Rule(a.Len(o) >= 6 || (IsMajor(o) && a.Len(o) >= 5), 75);
        } else {
            // A minor once more below game, still forcing.
            a.Mean(meaning::TwoClubRebid, explain::NaturalForcing);
            a.Rule(!IsMajor(o) && a.j == 0 && a.Len(o) >= 6, 50);
        }
        return;
    }
    if (a.j > 0) return a.Out();
    if (a.s == NoTrump) {
        a.Mean(meaning::NaturalNotrump);
        a.ShowStoppersOutside(o);
        a.Rule(a.Is(BidCode(3, NoTrump)) && a.OthersStopped(o) && a.Len(o) <= 6, 60);
        return;
    }
    a.Mean(meaning::TwoClubRebid, explain::NaturalForcing);
    a.AtLeast(a.s, 5);
    a.Rule(a.Len(a.s) >= 5, 80 + a.Len(a.s));
}

}  // namespace corvane::twobids
