// The doubler's or overcaller's next call after the advancer's conventional call: the answer to
// the cue bid that asks for a suit after a takeout double, the rebid after the cue-bid raise of
// the overcall, the suit named on the advancer's relay and the answer to the strength cue over a
// two-suiter. Each of these calls forces while the opponents pass.
#include "bidding/rules/AdvanceRules.h"
#include "bidding/rules/LaterRoundTerms.h"
#include "bidding/rules/SituationRules.h"

#include <algorithm>

namespace corvane {

namespace competition {

namespace {

// The suits I have shown with four cards or more.
bool MyShownSuit(const Advance& a, int suit) {
    return IsSuit(suit) && a.c.OwnShown().MinLen[At(suit)] >= 4;
}

// Partner's cue asked for my suit: the cheapest four-card suit, a major first, or notrump with
// their suit stopped; game in a major with a good hand.
void AnswerCueAfterDouble(Advance& a) {
    BidderContext& c = a.c;
    if (a.strain == NoTrump) {
        if (c.JumpCount > 0 || a.level > 3) return a.RuleOut();
        ScoreAdvanceNotrump(a, 0, MostPoints, 58);
        return;
    }
    if (IsCueOfTheirSuit(a)) return a.RuleOut();
    const int l = a.Length(a.strain);
    if (IsMajor(a.strain) && a.level == 4 && l >= 4) {
        // Partner's twelve and my fifteen make game.
        ScoreNaturalSuit(a, 4, 15, MostPoints, 70 + l);
        c.MeaningCode = meaning::SignOff;
        return;
    }
    if (c.JumpCount > 0) return a.RuleOut();
    ScoreNaturalSuit(a, 4, 0, MostPoints, 40 + 4 * l + (IsMajor(a.strain) ? 6 : 0));
}

// The high-card points of a weak jump overcall in the top of its range.
constexpr int WeakJumpMaximum = 9;

// Partner's cue raised my overcall with ten or more (or asked over my weak jump): back to my suit
// with a minimum, game with more; notrump with their suit stopped when my suit is a minor; a side
// ace or king with the top of a weak jump.
void AnswerCueRaise(Advance& a) {
    BidderContext& c = a.c;
    const int mine = c.OwnShown().BidSuit;
    if (!IsSuit(mine)) return RunRule(c.Rules.ScoreNaturalContinuation, c);
    const int game = GameLevelOfStrain(mine);
    if (a.strain == mine) {
        c.MeaningCode = meaning::SignOff;
        a.info.FitSuit = static_cast<std::uint8_t>(mine);
        if (a.level == game) {
            SetPoints(c, game == 5 ? 17 : 14, MostPoints);
            c.Score = 70;
        } else if (a.level < game && c.JumpCount == 0) {
            // The minimum: natural, partner may still go on with the top of his range.
            c.MeaningCode = meaning::Natural;
            SetPoints(c, 0, game == 5 ? 16 : 13);
            c.Score = 60;
        } else {
            a.RuleOut();
        }
        return;
    }
    if (a.strain == NoTrump && !IsMajor(mine) && a.level == 3) {
        ScoreAdvanceNotrump(a, 14, MostPoints, 65);
        return;
    }
    // Asked over my weak jump: a maximum shows its side ace or king below game in my suit.
    const bool feature = IsSuit(a.strain) && !IsCueOfTheirSuit(a) && c.JumpCount == 0 &&
                         c.OwnLastMeaning == meaning::WeakJumpOvercall &&
                         c.CandidateCall < BidCode(game, mine);
    if (feature) {
        c.MeaningCode = meaning::Natural;
        a.info.MinPts = WeakJumpMaximum;
        a.info.FitSuit = static_cast<std::uint8_t>(mine);
        const Holding h = a.Suit(a.strain);
        c.Score = a.hand.HCP >= WeakJumpMaximum && (Holds(h, Ace) || Holds(h, King))
                      ? 65
                      : score::RuledOut;
        return;
    }
    a.RuleOut();
}

// Partner's relay asked for my suit: the cheapest step in it, my longest suit not yet shown.
void AnswerRelay(Advance& a) {
    BidderContext& c = a.c;
    if (c.OwnLastMeaning == meaning::Crash) return ScoreCrashFollowUp(c);
    if (!IsSuit(a.strain) || c.JumpCount > 0 || IsCueOfTheirSuit(a)) return a.RuleOut();
    const int l = a.Length(a.strain);
    if (l < 4) return a.RuleOut();
    ScoreNaturalSuit(a, 4, 0, MostPoints, 50 + 5 * l + (MyShownSuit(a, a.strain) ? 0 : 10));
    // The suit named is the one to play: partner raises or passes it.
    c.MeaningCode = meaning::Raise;
    a.info.FitSuit = static_cast<std::uint8_t>(a.strain);
}

// Partner's cue over my two-suiter shows game interest: the better of my suits, at game in a
// major with more than a minimum.
void AnswerStrengthCue(Advance& a) {
    BidderContext& c = a.c;
    if (!MyShownSuit(a, a.strain)) return a.RuleOut();
    const int l = a.Length(a.strain);
    const int game = GameLevelOfStrain(a.strain);
    if (a.level == game) {
        ScoreNaturalSuit(a, 5, IsMajor(a.strain) ? 12 : 14, MostPoints, 60 + l);
        c.MeaningCode = meaning::SignOff;
    } else if (c.JumpCount == 0 && a.level < game) {
        ScoreNaturalSuit(a, 5, 0, 11, 50 + l);
    } else {
        a.RuleOut();
    }
}

// Partner answered my takeout double in a suit. A minimum passes; a strong double shows itself
// now: a raise with four trumps, a good suit of my own, notrump with their suit stopped, or the
// cue bid with a game force. Points count as partner's range allows: the cheapest answer may be
// nothing at all.
void RebidAfterAnswer(Advance& a) {
    BidderContext& c = a.c;
    const int answer = IsBid(c.PartnerLastCall) ? StrainOf(c.PartnerLastCall) : NoTrump;
    // Partner's jump answer promised some values: three points less are needed.
    const int less = c.PartnerMin >= 9 ? 3 : 0;
    if (IsSuit(answer) && a.strain == answer) {
        const int game = GameLevelOfStrain(answer);
        if (a.level > game || (c.JumpCount > 1 && a.level < game)) return a.RuleOut();
        c.MeaningCode = meaning::Raise;
        a.info.FitSuit = static_cast<std::uint8_t>(answer);
        a.info.MinLen[At(answer)] = std::max<int>(a.info.MinLen[At(answer)], 4);
        // The single raise 16 to 18, the jump 19 to 21, game with more; two points more for
        // each level above the three level.
        const int higher = 2 * std::max(0, a.level - 3);
        if (a.level == game) {
            SetPoints(c, 22 - 2 * less, MostPoints);
        } else {
            SetPoints(c, 16 + 3 * c.JumpCount - less + higher,
                      18 + 3 * c.JumpCount - less + higher);
        }
        c.Score = 60 + a.Length(answer);
        return;
    }
    if (a.strain == NoTrump) {
        if (c.JumpCount > 1 || a.level > 3) return a.RuleOut();
        ScoreAdvanceNotrump(a, c.JumpCount == 0 ? 18 : 21, c.JumpCount == 0 ? 20 : 22, 58);
        ShowBalanced(c);
        return;
    }
    if (IsCueOfTheirSuit(a)) {
        if (c.JumpCount > 0) return a.RuleOut();
        c.MeaningCode = meaning::GameForcingCue;
        SetPoints(c, 21, MostPoints);
        c.Score = 30;
        return;
    }
    if (c.JumpCount > 1) return a.RuleOut();
    // My own suit, shown now after the double: five good cards and a strong hand; a jump shows
    // a six-card suit and more.
    ScoreNaturalSuit(a, c.JumpCount == 0 ? 5 : 6, c.JumpCount == 0 ? 17 : 20, MostPoints,
                     55 + a.Length(a.strain));
    if (HonourCount(a.Suit(a.strain)) < 1.5) a.RuleOut();
}

}  // namespace

bool ScoreAnswerToAdvancer(Advance& a) {
    switch (a.c.PartnerLastMeaning) {
    case meaning::AdvanceCueBid:
        AnswerCueAfterDouble(a);
        return true;
    case meaning::AdvanceCueRaise:
        AnswerCueRaise(a);
        return true;
    case meaning::AdvanceRelay:
        AnswerRelay(a);
        return true;
    case meaning::AdvanceStrengthCue:
        AnswerStrengthCue(a);
        return true;
    case meaning::AdvanceAnswer:
        if (a.c.OwnLastMeaning != meaning::TakeoutDouble &&
            a.c.OwnLastMeaning != meaning::StrongTakeoutDouble &&
            a.c.OwnLastMeaning != meaning::ActionDouble) {
            return false;
        }
        RebidAfterAnswer(a);
        return true;
    default:
        return false;
    }
}

}  // namespace competition

}  // namespace corvane
