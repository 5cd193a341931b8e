// Support in later rounds: the raise after my own new suit (support shown late, a preference
// between partner's suits, the cheap raise that only competes) and the simple raise the
// new-suit rule and the rule after partner's second suit hand over.
#include "bidding/rules/SituationRules.h"

#include "bidding/PartnershipEvaluation.h"
#include "bidding/SuitEvaluation.h"
#include "bidding/rules/FitTerms.h"

#include <algorithm>

namespace corvane {

using namespace terms;
using namespace fit_terms;

namespace {

// Points together from which a small slam is worth trying for.
constexpr int SlamTogether = 33;

// Gathers what the support rules read about the candidate: strain s, level L, jump count J, the
// trumps F that make a fit, the fit suit, and my real and shown length in s. Because c and info
// are references, each helper's changes to the score and to NewBidInfo land in the context itself.
struct SupportView {
    BidderContext& c;
    TBidInfo& info;
    const THands& hand;
    int s, L, J, F, fit;
    int myLen, shownLen;

    // Every value is read once here, so later changes to the context are not reflected in the
    // view.
    explicit SupportView(BidderContext& context)
        : c(context), info(context.NewBidInfo), hand(context.BidderHand()),
          s(context.CandidateStrain), L(context.CandidateLevel), J(context.JumpCount),
          F(context.FitCardsNeeded), fit(FitSuit(context)), myLen(MyLength(context, s)),
          shownLen(MyShownLength(context, s)) {}
};

// The strength a late raise shows when it is not a cheap one. Returns true when the weak
// raise has settled the candidate.
bool LateRaiseStrength(SupportView& v) {
    BidderContext& c = v.c;
    TBidInfo& info = v.info;
    // The level sets the base range; the lines below adjust MinPts and MaxPts on top of it, so
    // their order matters.
    SetPointsForLevel(c, v.L);
    info.MinLen[At(v.s)] = v.F;
    if (v.L <= c.GameLevel && PartnerRange(c) > 3) info.MinPts -= 2;
    if (v.L == 3 && IsMinor(v.s) && c.RHOPassed && NotrumpCovered(c)) {
        info.MinPts = std::max(info.MinPts, 11);  // 3NT would have been bid with less
    }
    if (v.J > 0) info.MinPts = std::max(info.MinPts, MyShownMin(c) + 4 * v.J);
    if (v.L == c.GameLevel - 1 && IOpened(c) && PartnerRange(c) < 3) {
        if (v.J == 1) {
            SetPoints(c, c.SlamTryNeed, MostPoints);
        } else {
            info.MinPts = std::max(info.MinPts, c.GameNeed - 1);
        }
    }
    if (v.L == 2 && SuitHCP(MyHolding(c, v.s)) >= 4) info.MaxLosers = 6;
    if (v.L == 3 && !IOpened(c)) info.MaxPts = 12;
    // The game raise in the fit counts from a partnership 24, or 25 when partner's range is under
    // five: with 25 and partner's minimum 12, MinPts becomes 13.
    if (v.L == 4 && v.s == v.fit) info.MinPts = (PartnerRange(c) >= 5 ? 24 : 25) - c.PartnerMin;
    if (v.L == 5 && v.s == v.fit && IsBid(c.RHOLastCall)) info.MinPts = 28 - c.PartnerMin;
    // A double jump to game caps the hand at 32 less partner's maximum, so a partner holding up to
    // 15 leaves at most 17.
    if (v.J >= 2 && v.L == c.GameLevel) info.MaxPts = 32 - c.PartnerMax;
    // Returning true tells ScoreSupport to stop, so the score stays at my bare length and none of
    // the later rules run.
    if (MyShownMax(c) < 9 && v.J == 0) {
        // A hand already shown weak only competes.
        info.MinLen[At(v.s)] = v.F;
        info.MinPts = 4;
        c.Score = v.myLen;
        return true;
    }
    // The adjustments above can lift MinPts past MaxPts; this keeps the range from being empty.
    info.MaxPts = std::max(info.MaxPts, info.MinPts);
    return false;
}

// Returns true when the support is settled before the level rules.
bool SupportStrength(SupportView& v) {
    BidderContext& c = v.c;
    const int partnerSuit = PartnerSuit(c);
    // Accepting partner's invitation shows nothing more, so MinPts drops to zero and the level and
    // score rules still run.
    const bool invitationAccepted = PartnerOpened(c) && MyShownMin(c) > 10 && v.J == 0 &&
                                    v.s == ContractStrain(c) && c.RHOPassed && v.L < c.GameLevel;
    if (invitationAccepted) {
        v.info.MinPts = 0;
        return false;
    }
    // A plain raise to four of a major opposite a wide range shows 24 to 31 together: partner's
    // minimum 13 gives 11 to 18. The candidate is settled here.
    if (v.L == 4 && IsMajor(v.s) && v.J == 0 && PartnerRange(c) > 2) {
        SetPoints(c, 24 - c.PartnerMin, 31 - c.PartnerMin);
        v.info.MinLen[At(v.s)] = v.F;
        c.Score = v.myLen + 50;
        return true;
    }
    // Cheap means no jump, a strain other than the contract's, and an auction no more than one
    // level above partner's last call.
    if (v.s != ContractStrain(c) && v.J == 0 &&
        c.Auction.HighestLevel <= LevelOf(c.PartnerLastCall) + 1) {
        // A cheap raise: partner's suit with three (a minor with five), my suit with F.
        const bool plain = v.s != partnerSuit || v.s == OwnSuit(c);
        // Partner's own suit, unless it is also mine, needs three cards in a major and five in a
        // minor; every other suit needs F.
        v.info.MinLen[At(v.s)] = plain ? v.F : IsMajor(v.s) ? 3 : 5;
        // Back to the opener's suit, or to my own, over his 1NT rebid is to play: it denies an
        // invitation.
        if (PartnerOpened(c) && c.PartnerLastCall == BidCode(1, NoTrump) &&
            (v.s == partnerSuit || v.s == OwnSuit(c))) {
            // Capped one below InviteNeed, so the call cannot also carry an invitation.
            v.info.MaxPts = c.InviteNeed - 1;
        }
        return false;
    }
    return LateRaiseStrength(v);
}

void TwoOverOneAndLevelRules(SupportView& v) {
    BidderContext& c = v.c;
    // Under two-over-one, with LHO silent after my two-level new suit, three or four shows 10 to
    // 13, except three over their preempt, which shows 16 or more.
    if (c.Cards->IsTwoOverOne() && !IsBid(c.LHOLastCall) &&
        MyMeanings(c).Contains(meaning::TwoLevelNewSuit) && (v.L == 3 || v.L == 4)) {
        if (v.L == 3 && c.TheirMeanings.Intersects(meaning_sets::PreemptMeanings)) {
            SetPoints(c, 16, MostPoints);
        } else {
            SetPoints(c, 10, 13);
        }
    }
    // Over partner's strong jump shift a plain raise needs no points, but without F cards its
    // score is held to 1.
    if (c.PartnerLastMeaning == meaning::StrongJumpShift && v.J == 0) {
        v.info.MinPts = 0;
        if (v.myLen < v.F) c.Score = std::min(c.Score, 1);
    }
    // One below game shows a three-point band: from four under the game level's points, never
    // under 6.
    if (v.L == c.GameLevel - 1) {
        v.info.MinPts = std::max(6, PointsForLevel(c, c.GameLevel) - 4);
        v.info.MaxPts = v.info.MinPts + 2;
    }
}

void SupportScore(SupportView& v) {
    BidderContext& c = v.c;
    const bool overTheirBid = IsBid(c.RHOLastCall);
    const int suitHCP = SuitHCP(MyHolding(c, v.s));
    // Ruled out when OpponentsMaxLength in the suit reaches five or they have bid it.
    if (OpponentsMaxLength(c, v.s) >= 5 || OpponentsBidSuit(c, v.s)) {
        c.Score = score::RuledOut;
        return;
    }
    // Over RHO's bid, raising a suit other than a major fit, or with no fit set, keeps a score of
    // at most 0.
    if (v.s != v.fit && v.L >= 2 && overTheirBid &&
        (IsMajor(v.fit) || v.fit == NoSuit || v.fit == UnsetSuit)) {
        c.Score = std::min(c.Score, 0);
        return;
    }
    // Base scores: any major 85, short of F 5, a non-jump over our 3NT with an unbalanced hand 75
    // plus slam values, otherwise my length plus 40.
    if (IsMajor(v.s)) {
        c.Score = 85;
    } else if (v.myLen < v.F) {
        c.Score = 5;
    } else if (v.J == 0 && c.Auction.HighestBid == BidCode(3, NoTrump) && !v.hand.Balanced) {
        c.Score = 75;
        v.info.MinPts = 30 - c.PartnerMin;
    } else {
        c.Score = v.myLen + 40;
    }
    // Four of a minor over partner's notrump gives up 3NT: only for a slam try.
    const bool passesNotrumpGame = IsMinor(v.s) && v.L == 4 && IsBid(c.PartnerLastCall) &&
                                   StrainOf(c.PartnerLastCall) == NoTrump &&
                                   c.PartnershipMax < SlamTogether;
    if (passesNotrumpGame) c.Score = 1;
    // Integer halving: 85 becomes 42.
    if (v.info.OneShortSuit == v.s && v.myLen < v.info.MinLen[At(v.s)]) c.Score /= 2;
    if (IsMajor(v.s) && v.myLen >= v.F) c.Score += 10;
    // A short holding with under two high-card points in the suit loses 15, so the base of 5 falls
    // to -10.
    if (v.myLen < v.F && suitHCP < 2) c.Score -= 15;
}

// At six or seven every side suit needs a control.
void SlamControls(SupportView& v) {
    BidderContext& c = v.c;
    // At the six level or above, fewer total points than partner's minimum and fewer than two aces
    // leave a score of 0.
    if (TotalPoints(v.hand) < c.PartnerMin && Aces(v.hand) < 2) {
        c.Score = 0;
        return;
    }
    bool uncontrolled = false;
    // Any suit from Clubs through Spades with neither first- nor second-round control marks the
    // hand uncontrolled.
    for (int x = Clubs; x <= Spades; ++x) {
        uncontrolled |= !FirstRoundControlIn(c, x) && !SecondRoundControlIn(c, x);
    }
    if (v.J >= 2) uncontrolled |= FirstRoundControls(v.hand, c.CandidateStrain) < 3;
    if (uncontrolled) c.Score = -50;
}

// A preference between partner's suits after I have shown two of my own.
void Preference(SupportView& v) {
    BidderContext& c = v.c;
    TBidInfo& info = v.info;
    const bool gameForcing =
        c.Cards->TwoOverOneGameForcing() && MyMeanings(c).Contains(meaning::TwoLevelNewSuit);
    // In a two-over-one game force the level range is not reset; MinPts is still lowered by one.
    if (!gameForcing) SetPointsForLevel(c, v.L);
    info.MinPts -= 1;
    c.Score = std::min(c.Score, v.myLen + 25);
    // Below four and not forcing, the range reaches at least 10.
    if (v.L < 4 && info.NoPass == 0) info.MaxPts = std::max(info.MaxPts, 10);
    const bool overOur3NT = c.Auction.HighestBid == BidCode(3, NoTrump) && HighestBidIsOurs(c);
    if (overOur3NT && v.hand.Balanced) {
        c.Score = score::RuledOut;
        info.MinLen[At(v.s)] = v.F;
    } else {
        // One card more than shown, capped at F; with under two shown, F less one: F 8 and three
        // shown give 4.
        info.MinLen[At(v.s)] = v.shownLen < 2 ? v.F - 1 : std::min(v.F, v.shownLen + 1);
    }
    const int own = OwnSuit(c), second = OwnSecondSuit(c);
    const auto combined = [&](int x) { return MyLength(c, x) + PartnerLength(c, x); };
    if (IsSuit(own) && IsSuit(second)) {
        const int other = v.s == own ? second : own;
        // Choosing one of my own two suits is ruled out when the two hands hold more cards
        // together in the other.
        if ((v.s == own || v.s == second) && combined(other) > combined(v.s))
            c.Score = score::RuledOut;
    }
    if (v.s == PartnerSecondSuit(c) && IsSuit(PartnerSuit(c)) &&
        MyLength(c, PartnerSuit(c)) >= v.myLen) {
        c.Score = score::RuledOut;
    }
    if (c.PartnerMax >= 31 && v.L < c.GameLevel) info.MinPts = 0;
    // At game the hand is capped at 33 less partner's minimum, below the slam-try total.
    if (v.L == GameLevelOfStrain(v.s)) info.MaxPts = 33 - c.PartnerMin;
    c.Score = std::max(c.Score, 10);
}

}  // namespace

void ScoreSupport(BidderContext& c) {
    if (!IsSuit(c.CandidateStrain)) return;
    SupportView v(c);
    c.MeaningCode = meaning::LaterSupport;
    // A suit other than partner's needs F cards, but never more than six.
    if (v.s != PartnerSuit(c)) v.info.MinLen[At(v.s)] = std::min(v.F, 6);
    const bool twoSuitsShown = IsSuit(OwnSecondSuit(c));
    if (v.J > 0 || !twoSuitsShown) {
        if (SupportStrength(v)) return;
    }
    TwoOverOneAndLevelRules(v);
    SupportScore(v);
    // Once ruled out, neither the slam controls nor the preference can restore the score.
    if (c.Score <= score::RuledOut) return;
    if (v.L >= 6) SlamControls(v);
    if (twoSuitsShown && v.J == 0) Preference(v);
}

void ScoreSimpleRaise(BidderContext& c) {
    if (!IsSuit(c.CandidateStrain)) return;
    SupportView v(c);
    TBidInfo& info = v.info;
    c.MeaningCode = meaning::Raise;
    info.MinLen[At(v.s)] = v.F;
    // Below the five level the score starts at my length plus 50; higher levels keep whatever
    // score came in unless the cases below set one.
    if (v.L < 5) c.Score = v.myLen + 50;
    const bool afterGameForcingCue = c.OurMeanings.Contains(meaning::GameForcingCue) && v.J == 0;
    const bool twoOverOne = c.Cards->IsTwoOverOne();
    const int myLastStrain = IsBid(c.OwnLastCall) ? StrainOf(c.OwnLastCall) : NoTrump;
    const bool afterMyDiamonds = myLastStrain == Diamonds;
    // After our game-forcing cue a plain raise keeps only the length set above.
    if (!afterGameForcingCue) {
        switch (v.L) {
        case 2:
            if (!twoOverOne) {
                if (IsSuit(myLastStrain)) info.MinLen[At(myLastStrain)] = 4;
                if (c.Cards->IsKaplanSheinwold()) {
                    SetPoints(c, 9, 11);
                } else {
                    SetPoints(c, 7, c.Cards->IsPrecision() ? 12 : 11);
                }
            } else if (afterMyDiamonds) {
                // After my diamonds under two-over-one the raise shows exactly three cards, five
                // diamonds and 10 to 12; a suit with under two high-card points scores 2.
                SetLength(c, v.s, 3, 3);
                info.MinLen[Diamonds] = 5;
                SetPoints(c, 10, 12);
                if (SuitHCP(MyHolding(c, v.s)) < 2) c.Score = 2;
            }
            break;
        case 3:
            if (twoOverOne) {
                if (c.PartnerMin < 12) {
                    // Partner's minimum under 12 sets MinPts from a partnership 24: a minimum of 6
                    // asks 18.
                    info.MinPts = 24 - c.PartnerMin;
                } else {
                    SetPoints(c, 10, 12);
                }
            } else {
                const int min =
                    c.InviteNeed - (MyMeanings(c).Contains(meaning::PassDefault) ? 4 : 2);
                SetPoints(c, min, min + 1);
            }
            break;
        case 4:
            if (afterMyDiamonds) info.MinLen[Diamonds] = 5;
            if (c.PartnerMin < 12) {
                info.MinPts = 25 - c.PartnerMin;
            } else {
                SetPointsForLevel(c, 4);
                if (PartnerLength(c, v.s) < 2) {
                    // With partner under two cards in the suit, the game raise promises seven of
                    // my own.
                    info.MinLen[At(v.s)] = 7;
                } else {
                    if (c.PartnerMax > 30 || IsBid(c.RHOLastCall)) info.MinPts -= 2;
                    info.MaxPts = info.MinPts + 3;
                }
            }
            break;
        case 5:
            SetPointsForLevel(c, 5);
            c.MeaningCode = meaning::FiveLevelRaise;
            info.MaxPts = std::max(c.SlamTryNeed - 1, 33 - c.PartnerMax);
            info.PointsOrLosers = 1;
            // MaxLosers is 12.5 less partner's losers at this level: partner's 7 leaves 5.5.
            info.MaxLosers = 17.5 - v.L - PartnerLosers(c);
            break;
        default:
            // At six the range runs from SlamTryNeed to five above it, one higher at seven; the
            // call scores 20 only with total points and length at least 28 and more than three
            // cover cards.
            SetPoints(c, c.SlamTryNeed + v.L - 6, c.SlamTryNeed + v.L - 1);
            if (TotalPoints(v.hand) + v.myLen < 28) {
                c.Score = score::RuledOut;
            } else {
                c.Score = CoverCards(c) > 3 ? 20 : score::RuledOut;
            }
            break;
        }
    }
    // The loser count is consulted only when RHO passed and nothing has been doubled.
    if (c.RHOPassed && c.Auction.Doubled == 0) AskRule(c.Rules.ScoreLoserBid, c);
}

}  // namespace corvane
