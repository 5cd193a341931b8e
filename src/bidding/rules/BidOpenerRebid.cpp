// Opener's rebid after a one-level response, the 1NT response, a negative double and the like:
// notrump by range, a raise of responder's suit, a rebid of the opening suit, a new suit below or
// above it (the reverse and the jump shift) and the splinter rebid. The same rules answer a
// two-level response, with the ranges a stronger responder allows.
#include "bidding/rules/SituationRules.h"

#include "bidding/PartnershipEvaluation.h"
#include "bidding/SuitEvaluation.h"
#include "bidding/rules/RuleTerms.h"

#include <algorithm>

namespace corvane {

using namespace terms;

namespace {

// The most a one-level rebid without a jump shows; a jump starts one point above.
constexpr int MinimumRebidTop = 15;
// A reverse never asks for more than this, however little responder has shown.
constexpr int ReverseMinimum = 16;
// A jump shift in a suit above the opening suit.
constexpr int HigherJumpShiftMinimum = 19;
// After a two-level response: the notrump rebid without a jump, and the jump to 3NT.
constexpr int TwoLevelNotrumpLow = 12;
constexpr int TwoLevelNotrumpHigh = 14;
constexpr int TwoLevelThreeNotrumpLow = 15;
constexpr int TwoLevelThreeNotrumpHigh = 19;
// A jump rebid of the opening suit after a two-level response shows a good suit and extras.
constexpr int TwoLevelJumpRebidMinimum = 16;
// High-card points together that make game worth bidding when partner holds his best.
constexpr int GameWithBestResponse = 25;
// A splinter rebid that fits the hand outscores the jump raise it replaces.
constexpr int SplinterRebidScore = 100;

struct Rebid {
    BidderContext& c;
    TBidInfo& info;
    int s;
    int L;
    int J;
    int own;
    bool afterTwoLevel;  // partner's two-over-one response

    Rebid(BidderContext& context, bool twoLevel)
        : c(context), info(context.NewBidInfo), s(context.CandidateStrain),
          L(context.CandidateLevel), J(context.JumpCount), own(OwnSuit(context)),
          afterTwoLevel(twoLevel) {}

    ConventionCards& Card() const { return c.Card(); }
    int Length(int suit) const { return MyLength(c, suit); }
    int Total() const { return TotalPoints(c.BidderHand()); }
    bool Balanced() const { return c.BidderHand().Balanced; }
    bool OwnIsSuit() const { return IsSuit(own); }
    bool KS() const { return Card().IsKaplanSheinwold(); }
    int TableMinimum(int level) const { return PointsForLevel(c, level); }
    void RaiseMin(int suit, int n) { info.MinLen[At(suit)] = std::max(info.MinLen[At(suit)], n); }
};

bool ForcingNTAnswered(const BidderContext& c) {
    return c.RHOPassed && c.PartnerLastMeaning == meaning::ForcingOneNT;
}

// The 1NT range our side plays now.
std::pair<int, int> OneNTRange(const BidderContext& c) {
    OneNTSituation situation;
    situation.WeVulnerable = c.Vulnerable;
    situation.TheyVulnerable = SeatVulnerable(c.Vul, NextSeat(c.Bidder));
    const TSeat opener = c.Auction.Opener;
    situation.OpenerInFirstOrSecondSeat =
        opener == c.Auction.Dealer || opener == NextSeat(c.Auction.Dealer);
    return c.Cards->CardRange(c.Cards->ActiveOneNTRange(situation));
}

bool OpponentBidAboveOneClub(const BidderContext& c) {
    for (TSeat seat : {RHO(c.Bidder), LHO(c.Bidder)}) {
        const CallCode last = c.Players[At(seat)].LastCall;
        if (IsBid(last) && last > BidCode(1, Clubs)) return true;
    }
    return false;
}

// ---- Notrump ----------------------------------------------------------------------------------

// 3NT by a double jump over LHO's suit bid: a long running suit and a control in their suit.
void ScoreThreeNotrumpJump(Rebid& r) {
    BidderContext& c = r.c;
    c.MeaningCode = meaning::SignOff;
    if (r.OwnIsSuit()) r.RaiseMin(r.own, 6);
    const int theirs = StrainOf(c.LHOLastCall);
    r.RaiseMin(theirs, 1);
    const bool control = FirstRoundControlIn(c, theirs) || SecondRoundControlIn(c, theirs);
    // The jump to 3NT runs the long suit: the hand's own tricks, thirteen less its losers.
    const double tricks = 13.0 - LosingTrickTotal(r.c.BidderHand());
    c.Score = control && tricks >= 8 ? 200 : -1;
}

void ScoreNotrumpRebid(Rebid& r) {
    BidderContext& c = r.c;
    TBidInfo& info = r.info;
    if (r.L == 4) return RunRule(c.Rules.ScoreAceAsk, c);
    if (r.L > 4) return RunRule(c.Rules.ScoreNotrumpBid, c);
    if (r.L == 3 && r.J >= 2 && c.RHOPassed && IsBid(c.LHOLastCall) &&
        IsSuit(StrainOf(c.LHOLastCall))) {
        return ScoreThreeNotrumpJump(r);
    }
    const int partner = PartnerSuit(c);
    for (int x = Clubs; x <= Spades; ++x) {
        if (x == r.own) {
            // A six-card suit is rebid rather than hidden in notrump.
            info.MaxLen[At(x)] = 5;
        } else {
            SetLength(c, x, std::max(2, info.MinLen[At(x)]), 4);
        }
        // The jump to 2NT describes a balanced 18-19 and promises no stopper in the unbid suits;
        // the jump to 3NT does.
        const bool unstopped = c.PartnerInfo.Stopper[At(x)] < 1;
        if (unstopped && (OpponentHasShownSuit(c, x) || (r.J > 0 && r.L > 2))) {
            info.Stopper[At(x)] = std::max(info.Stopper[At(x)], 1);
        }
    }
    if (IsMajor(partner)) {
        info.MaxLen[At(partner)] = r.KS() && r.own == Hearts ? 2 : 3;
        if (partner == Hearts && !OpponentHasShownSuit(c, Spades)) info.MaxLen[Spades] = 3;
    }
    c.Score = 16 * r.L;
    c.MeaningCode = meaning::NaturalNotrump;
    const auto [low, high] = OneNTRange(c);
    const bool weak = low < 14;
    if (r.afterTwoLevel) {
        // Responder has shown values: 2NT is the minimum balanced hand, 3NT the stronger ones.
        if (r.L == 2) SetPoints(c, TwoLevelNotrumpLow, TwoLevelNotrumpHigh);
        if (r.L == 3) SetPoints(c, TwoLevelThreeNotrumpLow, TwoLevelThreeNotrumpHigh);
        ShowStoppersWherePartnerHasNone(c, 1);
        // Three four-card suits with the singleton in partner's suit have no rebid but notrump:
        // a new suit would reverse or reach the three level, and neither suit can be rebid.
        const bool singletonInPartnersSuit =
            IsSuit(partner) && c.BidderHand().ShapeCode == 4441 && r.Length(partner) == 1;
        if (singletonInPartnersSuit) SetLength(c, partner, 1, 4);
        c.Score = r.Balanced() || singletonInPartnersSuit ? 40 + r.L : 2;
        return;
    }
    if (r.L == 1) {
        c.Score -= 1;
        if (partner == Diamonds && !r.Card().IsStandardAmerican()) {
            c.Score += 5;
            c.ExplanationNumber = 71;
        }
        if (weak) {
            c.Score += 30;
            if (IsMajor(r.own)) {
                info.MaxPts = 16;
                const bool fiveFourTwoTwo =
                    r.Total() > 14 && c.BidderHand().ShapeCode == 5422 && r.own != Hearts;
                if (r.Length(Spades) == 1 || fiveFourTwoTwo) c.Score = 1;
                SetLength(c, Spades, 1, 3);
            } else if (r.OwnIsSuit()) {
                SetPoints(c, high + 1, high + 3);
            }
        } else {
            info.MaxPts = r.own == Hearts ? 15 : low - 1;
        }
        return;
    }
    if (r.L == 2) {
        if (r.Card().IsPrecision()) {
            SetPoints(c, 14, 15);
            info.PointsAreHCP = 1;
            c.Score = SuitHCP(MyHolding(c, StrainOf(c.OwnLastCall))) < 5 ? 50 : 5;
            return;
        }
        const int tnLow = c.Cards->CardRange("TN").first;  // the 2NT opening's low end
        if (IOpened(c) && c.PartnerLastCall == BidCode(1, NoTrump) && c.RHOPassed &&
            !ForcingNTAnswered(c)) {
            // The raise of partner's limited 1NT response invites: game opposite his best, not
            // his worst.
            info.PointsAreHCP = 1;
            SetPoints(c, GameWithBestResponse - c.PartnerMax, c.GameNeed - 1);
        } else if (IOpened(c)) {
            if (weak) {
                SetPoints(c, high + 4, tnLow - 1);
            } else if (IsMinor(StrainOf(c.OwnLastCall))) {
                SetPoints(c, high + 1, tnLow - 1);
            } else {
                SetPoints(c, 18, 19);
            }
        } else if (c.RHOPassed && c.PartnerMax < 20) {
            info.MinPts = std::max(info.MinPts, 26 - c.PartnerMax);
        }
        if (r.Total() == info.MaxPts + 1) info.MaxPts += 1;
        return;
    }
    // 3NT
    c.MeaningCode = r.Total() + c.PartnerMax > 32 ? meaning::NaturalNotrump : meaning::SignOff;
    SetPoints(c, r.J > 0 ? 26 - c.PartnerMin : 18, c.SlamTryNeed);
    if (r.J > 0) ShowStoppersWherePartnerHasNone(c, 1);
    const THands& hand = c.BidderHand();
    if (r.Total() < info.MinPts && (IsMajor(LongestSuit(hand)) || LongestLength(hand) < 6)) {
        c.Score = score::RuledOut;
    }
}

// ---- Raise of responder's suit ----------------------------------------------------------------

void ScoreRaiseOfResponder(Rebid& r) {
    BidderContext& c = r.c;
    TBidInfo& info = r.info;
    const int s = r.s;
    c.MeaningCode = meaning::Raise;
    if (r.L == 3 && r.J == 0) {
        // After a two-over-one the raise is forcing and promises nothing beyond the opening.
        info.MinPts = IOpened(c) ? (r.afterTwoLevel ? 12 : 14) : 9;
    } else {
        if (c.RHOPassed && !r.afterTwoLevel) {
            if (r.J == 0) {
                info.MaxPts = MinimumRebidTop;
            } else if (r.J == 1) {
                SetPoints(c, MinimumRebidTop + 1, 18);
            } else if (r.J == 2) {
                SetPoints(c, 19, 23);
            } else if (r.J == 3) {
                info.MinPts = 22;
            } else {
                c.MeaningCode = meaning::NoMeaning;
                return;
            }
        }
        const bool fiveOfMajor = r.L == 5 && GameLevelOfStrain(s) == 4;
        if (((r.L == 4 && r.J == 0) || r.L > 4) && !fiveOfMajor) {
            info.MinPts = r.TableMinimum(r.L) - (r.J == 0 ? 3 : 0) - (PartnerRange(c) > 3 ? 2 : 0);
        }
        // After a two-over-one, the jump to game in partner's major is the minimum raise.
        if (r.afterTwoLevel && r.J > 0 && r.L == GameLevelOfStrain(s) && IsMajor(s)) {
            SetPoints(c, 12, MinimumRebidTop - 1);
        }
    }
    r.RaiseMin(s, c.FitCardsNeeded);
    if (c.PartnerLastMeaning == meaning::NegativeDouble && c.RHOPassed && r.J == 0) info.MinPts = 0;

    const int length = r.Length(s);
    c.Score = length + 12 + (IsMajor(s) ? 50 : 0);
    if (r.L >= GameLevelOfStrain(s) && LevelBeyondOurShare(c, r.L)) {
        c.Score = score::RuledOut;
        return;
    }
    if (r.L == 2 && r.J == 0 && length == 3 && OpponentBidAboveOneClub(c))
        c.Score = std::min(c.Score, 2);

    if (IsMajor(s) && r.J == 0) {
        const bool supportDouble = r.Card().CardCallAtLeast("SUPX", c.PartnerLastCall) &&
                                   !c.RHOPassed && c.PartnerLastCall < BidCode(2, Clubs) &&
                                   r.L == 2;
        if (supportDouble) {
            c.ExplanationNumber = 64;
            c.Score = 200;
            r.RaiseMin(s, 4);
            return;
        }
        const bool kaplanSpades = r.KS() && s == Spades && r.own == Hearts;
        if (c.PartnerInfo.MaxLen[At(s)] > 4 && (!c.RHOPassed || kaplanSpades) && r.L <= 2) {
            info.OneShortSuit = static_cast<std::uint8_t>(s);
            if (r.Total() == info.MinPts && c.RHOPassed) {
                c.Score = score::RuledOut;
            } else if (length == 3) {
                c.Score = 2;
            }
        }
    }
    // Three-card support for responder's major, one short of the fit the raise promises, is
    // the last resort of a hand no natural rebid describes: it beats bidding a suit not held,
    // and it says so.
    if (c.RHOPassed && IsMajor(s) && r.J <= 1 && r.L <= 3 && length == 3 &&
        info.MinLen[At(s)] == length + 1 && info.OneShortSuit != s && c.Score > 0) {
        info.MinLen[At(s)] = length;
        c.Score = 1;
    }
    if (c.CallCount() >= 7 && r.L > 2 && (!HighestBidIsOurs(c) || r.L <= c.GameLevel) &&
        AskRule(c.Rules.ScoreLoserBid, c)) {
        return;
    }
    if (c.Score > 0 && (length > info.MinLen[At(s)] || length == 4)) c.Score += 25;
}

// ---- Rebid of the opening suit ----------------------------------------------------------------

void ScoreOwnSuitRebid(Rebid& r) {
    BidderContext& c = r.c;
    TBidInfo& info = r.info;
    const int s = r.s;
    const int length = r.Length(s);
    const int shown = MyShownLength(c, s);
    const Holding h = MyHolding(c, s);
    const bool opener = IOpened(c);
    c.MeaningCode = meaning::RebidOwnSuit;
    if (c.OwnShown().OneShortSuit == s && length < shown) {
        c.Score = score::RuledOut;
        return;
    }

    // Lengths.
    const bool afterNegativeDouble = c.RHOPassed && c.PartnerLastMeaning == meaning::NegativeDouble;
    if (ForcingNTAnswered(c)) {
        r.RaiseMin(s, 6);
    } else if (afterNegativeDouble) {
        r.RaiseMin(s, 4);
    } else if (c.RHOPassed) {
        r.RaiseMin(s, r.J + 5);
    } else {
        r.RaiseMin(s, std::max(shown + 1, 5));
        if (IsMinor(s)) r.RaiseMin(s, 6);
    }

    // Points.
    bool thinOverTheirBid = false;
    if (opener && r.J == 0 && !c.RHOPassed) {
        info.MinPts = std::max(info.MinPts, 13);
        thinOverTheirBid = r.Total() < 14 && length < 6;
    } else if (r.J > 0 || !c.RHOPassed) {
        info.MinPts = r.TableMinimum(r.L);
        // A single jump rebid starts where the simple rebid stops, however little responder has
        // shown; a longer jump needs the values of its level.
        if (r.J == 1)
            info.MinPts = r.afterTwoLevel ? TwoLevelJumpRebidMinimum
                                          : std::min(info.MinPts, MinimumRebidTop + 1);
    }
    if (r.L == 2) info.MaxPts = 17;
    if (!c.RHOPassed && c.Auction.HighestStrain == NoTrump && r.J > 0) r.RaiseMin(s, 6);

    bool tooShort = false;
    if (c.RHOPassed && r.J == 0 && opener && c.CallCount() != 5) {
        // A five-card major rebid without a jump promises a sixth card, as 2S always does;
        // facing a two-over-one it is the plain rebid of the five-card suit, which limits
        // nothing once the response has forced to game.
        const bool gameForced =
            r.afterTwoLevel && (r.Card().TwoOverOneGameForcing() || r.Card().IsTwoOverOne());
        if (!r.afterTwoLevel && (s == Spades || (IsMajor(s) && shown >= 5))) r.RaiseMin(s, 6);
        if (ForcingNTAnswered(c) || length >= 6) info.MinPts = 0;
        if (r.L == 2) {
            info.MaxPts = gameForced ? MostPoints : MinimumRebidTop;
            tooShort = length < 5;
            if (c.PartnerMax < c.InviteNeed && r.Balanced() &&
                c.Auction.HighestBid == BidCode(1, NoTrump) &&
                c.PartnerLastCall == BidCode(1, NoTrump)) {
                info.MinPts = 15;
            }
        }
        info.MinLosers = 5.1;
    } else if (r.J > 0) {
        r.RaiseMin(s, 6);
    }

    // Score: a rebid that shows no more cards than before is a last resort.
    if (r.J == 0 || SuitHCP(h) > 4) {
        c.Score = info.MinLen[At(s)] == shown ? 1 : length + 4;
    } else {
        c.Score = length;
    }
    if (length >= 6) c.Score += 2;
    if (info.MinPts > MinimumRebidTop) c.Score += 20 * r.J + 50;
    if (afterNegativeDouble && !ForcingNTAnswered(c)) c.Score = 4;
    if (thinOverTheirBid) c.Score = -1;
    if (IsMinor(s) && length < 6 && SuitHCP(h) < 5) c.Score -= 1;
    if (tooShort) c.Score = score::RuledOut;
    if (c.RHOPassed && r.J >= 2) AskRule(c.Rules.ScoreLoserBid, c);
}

// ---- New suits --------------------------------------------------------------------------------

int NewSuitScore(const Rebid& r) {
    // A double jump in a new suit is a splinter or nothing.
    if (r.J >= 2) return score::RuledOut;
    const int length = r.Length(r.s);
    int v = length < 4 ? 14 - r.s : length + 2 * r.J + 12;
    if (IsMajor(r.s) && length >= 4) v += 20;
    return v;
}

void ShowNewSuitLength(Rebid& r) {
    r.RaiseMin(r.s, std::max(MyShownLength(r.c, r.s) + 1, 4));
}

void ScoreLowerNewSuit(Rebid& r) {
    BidderContext& c = r.c;
    TBidInfo& info = r.info;
    c.MeaningCode = r.J == 0 ? meaning::NaturalForcingSuit : meaning::StrongJumpShift;
    if (r.J == 0 && r.L < 3) {
        // Limited after a one-level response; after a two-over-one the auction is forcing.
        if (!r.afterTwoLevel) info.MaxPts = c.GameNeed + 2 * r.L - 8;
    } else if (r.J == 1) {
        if (r.L >= 4) {
            info.MinPts = 20;
        } else if (r.Card().IsPrecision()) {
            info.MinPts = 15;
            info.PointsAreHCP = 1;
            info.MaxLosers = 5.5;
        } else {
            info.MinPts = 17;
        }
    }
    c.Score = NewSuitScore(r);
    if (OpponentHasShownSuit(c, r.s)) c.Score = score::RuledOut;
    if (ForcingNTAnswered(c) && c.CandidateCall <= BidCode(2, Diamonds) && HighestBidIsOurs(c)) {
        r.RaiseMin(r.s, 3);
        c.ExplanationNumber = 126;
        // The short minor is for the hand with nothing else to say, not one with a long suit.
        if (r.Length(r.s) < 4 && r.OwnIsSuit() && r.Length(r.own) >= 6) c.Score = 1;
        return;
    }
    if (r.KS() && r.L == 2 && IsMinor(r.s) && r.own == Hearts && PartnerSuit(c) == Spades) {
        r.RaiseMin(r.s, 3);
        info.MinPts = std::max(info.MinPts, 11);
        info.MaxPts = MostPoints;
        if (r.Length(r.s) < 4 && r.Total() < 15) c.Score = 1;
        return;
    }
    ShowNewSuitLength(r);
}

// A suit above the opening suit: at the one level a plain new suit, higher the reverse (extra
// strength and a longer first suit), and after a jump the jump shift.
void ScoreHigherNewSuit(Rebid& r) {
    BidderContext& c = r.c;
    TBidInfo& info = r.info;
    c.MeaningCode = r.J == 0 ? meaning::NaturalForcingSuit : meaning::StrongJumpShift;
    ShowNewSuitLength(r);
    if (r.J > 0) {
        info.MinPts = r.afterTwoLevel ? std::max(info.MinPts, TwoLevelJumpRebidMinimum + 1)
                                      : HigherJumpShiftMinimum;
        // The jump shift is made on high cards; shape alone reverses.
        if (!r.afterTwoLevel) info.PointsAreHCP = 1;
    } else if (r.L >= 2 && r.OwnIsSuit()) {
        if (r.afterTwoLevel) {
            // After a two-over-one the higher suit needs extras only when the response did not
            // already force to game.
            if (!r.Card().TwoOverOneGameForcing() && !r.Card().IsTwoOverOne()) info.MinPts = 15;
        } else {
            info.MinPts = std::min(r.TableMinimum(r.L + 1), ReverseMinimum);
        }
        r.RaiseMin(r.own, info.MinLen[At(r.s)] + 1);
    }
    c.Score = NewSuitScore(r);
    if (OpponentHasShownSuit(c, r.s)) c.Score = score::RuledOut;
}

void ScoreSplinterRebid(Rebid& r) {
    BidderContext& c = r.c;
    TBidInfo& info = r.info;
    c.MeaningCode = meaning::Splinter;
    c.ExplanationNumber = 51;
    info.MinPts = c.GameNeed - (r.KS() ? 1 : 0);
    const int fit = PartnerSuit(c);
    if (IsSuit(fit)) {
        r.RaiseMin(fit, 4);
        info.TrumpSuit = static_cast<std::uint8_t>(fit);
    }
    SetLength(c, r.s, 0, 1);
    c.Score = SplinterRebidScore;
}

bool IsSplinterRebid(const Rebid& r) {
    const BidderContext& c = r.c;
    if (!c.RHOPassed || r.s == c.Auction.HighestStrain || !IsMajor(FitSuit(c)) || r.J < 2)
        return false;
    if (!r.Card().CardTicked("SPLINT") || c.PartnerLastMeaning == meaning::NegativeDouble)
        return false;
    if (!r.OwnIsSuit()) return false;
    return (r.L == 3 && r.s > r.own) || (r.L == 4 && r.s < r.own);
}

// Adjustments every rebid above the two level shares.
void AdjustHighRebid(Rebid& r) {
    BidderContext& c = r.c;
    TBidInfo& info = r.info;
    if (r.KS() && StrainOf(c.OwnLastCall) == Diamonds && c.RHOPassed &&
        IsSuit(StrainOf(c.PartnerLastCall)) && c.CandidateCall == BidCode(3, Clubs)) {
        c.MeaningCode = meaning::NaturalForcingSuit;
        c.ExplanationNumber = 49;
        SetPoints(c, 12, 15);
        r.RaiseMin(Clubs, 5);
        r.RaiseMin(Diamonds, 5);
        c.Score = 200;
        return;
    }
    if (!IsSuit(r.s)) return;
    if (r.J == 0 && MyShownLength(c, r.s) > 5 &&
        (!c.RHOPassed || (c.Auction.Doubled > 0 && r.s != c.Auction.HighestStrain))) {
        info.MinPts -= 2;
    }
    if (r.J == 2 && IsMinor(r.s) && r.L < c.GameLevel) c.Score = score::RuledOut;
    if (MyShownLength(c, r.s) >= 3 && c.RHOPassed && c.FitCardsNeeded > 4 && PartnerOpened(c))
        r.RaiseMin(r.s, 6);
}

void ScoreRebid(BidderContext& c, bool afterTwoLevel) {
    Rebid r(c, afterTwoLevel);
    TBidInfo& info = r.info;
    info.MinPts = r.L == 2 ? 12 : r.TableMinimum(r.L);
    if (afterTwoLevel) info.MinPts = std::max(12, r.TableMinimum(r.L));
    const bool aboveOwn = IsSuit(r.s) && r.OwnIsSuit() && r.s > r.own;
    if (r.Balanced() && c.PartnerLastCall == BidCode(1, NoTrump) && !ForcingNTAnswered(c) &&
        (c.CandidateCall > BidCode(2, Hearts) || aboveOwn)) {
        info.MinPts = c.InviteNeed;
    }
    if (r.s == NoTrump) {
        ScoreNotrumpRebid(r);
    } else if (r.s == PartnerSuit(c) || PartnerLength(c, r.s) >= 4) {
        ScoreRaiseOfResponder(r);
    } else if (r.s == r.own) {
        ScoreOwnSuitRebid(r);
    } else if (IsSplinterRebid(r)) {
        ScoreSplinterRebid(r);
    } else if (OpponentHasShownSuit(c, r.s)) {
        RunRule(c.Rules.ScoreNewSuit, c);  // the rebid cue bid
    } else if (r.KS() && r.s == Clubs && r.L == 2 && IsMajor(PartnerSuit(c))) {
        c.MeaningCode = meaning::KaplanTwoClubRebid;
        c.ExplanationNumber = 188;
        info.MinPts = 16;
        c.Score = 50;
    } else if (!r.OwnIsSuit() || r.s > r.own) {
        ScoreHigherNewSuit(r);
    } else {
        ScoreLowerNewSuit(r);
    }
    if (r.L > 2) AdjustHighRebid(r);
    // A new suit is never bid on fewer cards than it promises: a singleton or a three-card
    // suit shown as four would send partner to a fit that is not there.
    const bool newSuit =
        c.MeaningCode == meaning::NaturalForcingSuit || c.MeaningCode == meaning::StrongJumpShift;
    if (newSuit && IsSuit(r.s) && r.Length(r.s) < info.MinLen[At(r.s)]) c.Score = score::RuledOut;
    // A new suit facing a suitless partner denies a balanced hand, except the short minor the
    // forcing 1NT leaves a balanced opener.
    if (c.MeaningCode == meaning::NaturalForcingSuit && !IsSuit(PartnerSuit(c)) &&
        c.ExplanationNumber != 126 &&
        (r.Balanced() || (r.own == Hearts && r.Length(Spades) == 4))) {
        c.Score = score::RuledOut;
    }
}

}  // namespace

void ScoreOpenerRebidCall(BidderContext& c) {
    ScoreRebid(c, false);
}

void ScoreTwoLevelResponseAnswer(BidderContext& c) {
    ScoreRebid(c, true);
}

}  // namespace corvane
