// Raises in later rounds: the raise of partner's suit or the fit suit with the points and
// losers each level needs, the weak hand that competes on its losers alone, and the check
// that a six- or seven-level bid may stand.
#include "bidding/rules/SituationRules.h"

#include "bidding/PartnershipEvaluation.h"
#include "bidding/SuitEvaluation.h"
#include "bidding/rules/FitTerms.h"

#include <algorithm>

namespace corvane {

using namespace terms;
using namespace fit_terms;

namespace {

// What every step of the raise reads.
struct RaiseView {
    // The three references let every step write straight into the context's NewBidInfo and read
    // the bidder's hand without copying them again.
    BidderContext& c;
    TBidInfo& info;
    THands& hand;
    // s, L, J and F are copied once from CandidateStrain, CandidateLevel, JumpCount and
    // FitCardsNeeded; no step here assigns them, so they keep the candidate's values even after a
    // step changes the context.
    int s, L, J, F, fit;
    // These lengths are for strain s. Members are initialised in declaration order, and s is
    // declared before them, so MyLength(context, s) reads an s that is already set; moving these
    // above s would break that.
    int myLen, partnerLen, shownLen;

    explicit RaiseView(BidderContext& context)
        : c(context), info(context.NewBidInfo), hand(context.BidderHand()),
          s(context.CandidateStrain), L(context.CandidateLevel), J(context.JumpCount),
          F(context.FitCardsNeeded), fit(FitSuit(context)), myLen(MyLength(context, s)),
          partnerLen(PartnerLength(context, s)), shownLen(MyShownLength(context, s)) {}

    int Total() const { return TotalPoints(hand); }
    bool MajorOrNotrumpFit() const { return IsMajor(fit) || fit == NoSuit; }
    // Caps the losers and sets PointsOrLosers to 1. RaiseBelowOrAboveGame sets that flag from
    // partner's meanings instead, and ScoreLoserBid clears it.
    void SetLosers(double most) {
        info.MaxLosers = most;
        info.PointsOrLosers = 1;
    }
};

// The relative-vulnerability allowance of a preempt: 4 favourable, 3 equal, 2 unfavourable.
int PreemptAllowance(const BidderContext& c) {
    // ScoreLoserBid uses this allowance minus one as the extra losers a long suit may carry, e.g.
    // 3 when favourable.
    return 4 - RelativeVulnerability(c.Vul, Side(c.Bidder));
}

// The opponents' suit: RHO's, else LHO's; NoSuit when neither has one.
int OpponentsSuit(const BidderContext& c) {
    // RHO is tried first, so when both opponents have bid a suit, RHO's suit is the one used.
    const int rho = c.ShownBy(RHO(c.Bidder)).BidSuit;
    if (IsSuit(rho)) return rho;
    const int lho = c.ShownBy(LHO(c.Bidder)).BidSuit;
    return IsSuit(lho) ? lho : NoSuit;
}

// The ace, a guarded king, a queen with two more or five cards take a trick in their suit.
bool DefenceIn(Holding h) {
    const int n = Length(h);
    // Any five-card suit counts as defence whatever its honours. ScoreLoserBid gives up when the
    // opponents' suit passes this test.
    return Holds(h, Ace) || (Holds(h, King) && n >= 2) || (Holds(h, Queen) && n >= 3) || n >= 5;
}

// ---- The raise, step by step ---------------------------------------------------------------

int RaiseLength(RaiseView& r) {
    BidderContext& c = r.c;
    const int p = c.PartnerLastMeaning;
    int n;
    // A new strain, or an answer to partner's support double, needs the full fit count but never
    // more than six, and it drops any one-short allowance.
    if (r.s != r.fit || p == meaning::SupportDouble) {
        n = std::min(r.F, 6);
        r.info.OneShortSuit = NoSuit;
    } else if (r.shownLen == r.F - 1) {
        n = r.F;
    } else if (p == meaning::CueBidRaise) {
        n = r.info.MinLen[At(r.s)];
    } else {
        n = std::min(r.F, p == meaning::NaturalNotrump ? 6 : 7);
    }
    const Holding h = MyHolding(c, r.s);
    // Three to an honour and a ruffing value raise a major with a card fewer.
    if (r.J == 0 && IsMajor(r.s) && SuitHCP(h) >= 3 && HonourCount(h) < 2 &&
        ShortestLength(r.hand) < 2 && SuitContract(c)) {
        n = r.F - 1;
    }
    // A jump, or a raise to a level other than four, from a suit shown with fewer than five cards
    // needs at least J+4 cards, capped at F. For example, J=1 asks for five.
    if ((r.J > 0 || r.L != 4) && r.shownLen < 5) n = std::min(r.F, std::max(n, r.J + 4));
    // The trump suit is recorded here, before any later step can settle or rule out the raise.
    r.info.TrumpSuit = static_cast<std::uint8_t>(r.s);
    // A strong holding makes up for length in a suit contract. With n=6, four cards and 9 HCP in
    // the suit, n drops to 5.
    if (r.myLen < n && SuitHCP(h) >= 8 && SuitContract(c)) n = std::min(n, 5);
    return n;
}

// Below the game of s with the highest bid ours. Returns true when the raise is settled, and
// sets toChecks when the level steps are to be skipped.
bool RaiseBelowGame(RaiseView& r, bool& toChecks) {
    BidderContext& c = r.c;
    const int strain = ContractStrain(c);
    const bool rhoBid = IsBid(c.RHOLastCall);
    // The contract is not yet in the fit suit, so only a point range is set, and the level steps
    // still run.
    if (strain != r.fit) {
        if (c.PartnerLastMeaning == meaning::CueBidRaise && r.J == 0 && !rhoBid) {
            SetPoints(c, 0, c.InviteNeed - 1);
        } else if (r.J > 0 || rhoBid || (r.s != r.fit && (r.fit != UnsetSuit || strain == r.s))) {
            SetPointsForLevel(c, r.L);
            // A jump below four asks for game values opposite partner's top. With PartnerMax 15,
            // MinPts becomes at least 11.
            if (r.J > 0 && r.L < 4) r.info.MinPts = std::max(r.info.MinPts, 26 - c.PartnerMax);
        } else if (r.L == 2) {
            SetPoints(c, 0, c.InviteNeed - 1);
        } else {
            SetPoints(c, 0, c.InviteNeed + (IsMajor(r.s) ? 0 : 1));
        }
        return false;
    }
    if (MyMeanings(c).Contains(meaning::TwoLevelNewSuit) && r.L < 5 &&
        c.Auction.HighestLevel == 2) {
        // Raising after my own two-over-one: the values are already shown.
        c.Score = 100;
        // Game shows the minimum, at most 14 points. The lower raise shows 15 or more.
        if (r.L == 4) {
            r.info.MaxPts = 14;
        } else {
            r.info.MinPts = 15;
        }
        return true;
    }
    // With Doubled at 2, a raise below four after RHO's pass skips the point steps and goes to the
    // closing checks.
    if (c.Auction.Doubled == 2 && r.L < 4 && c.RHOPassed) {
        toChecks = true;
        return false;
    }
    if (r.MajorOrNotrumpFit()) {
        SetPoints(c, c.InviteNeed, c.GameNeed);
        // For example, PartnerMax 15 lifts MinPts to 10, and PartnerMin 12 puts MaxPts at
        // max(MinPts, 14).
        r.info.MinPts = std::max(r.info.MinPts, 25 - c.PartnerMax);
        r.info.MaxPts = std::max(r.info.MinPts, 26 - std::max(c.PartnerMin, 4));
        // At the three level, with partner showing 7 losers, this allows 18-3-7 = 8.
        r.SetLosers(18 - r.L - PartnerLosers(c));
        const bool afterMyPass = c.OwnLastCall == Pass && c.OwnLastMeaning != meaning::NotYetCalled;
        // After my own pass, the raise is scored only with the length for its level, e.g. nine
        // trumps at the three level. Otherwise the score is left alone.
        if (!afterMyPass || r.myLen + r.partnerLen >= r.L + 6) c.Score = r.L + 10;
        return true;
    }
    SetPointsForLevel(c, r.L);
    return false;
}

void RaiseBelowOrAboveGame(RaiseView& r) {
    BidderContext& c = r.c;
    const double most = 18 - r.L - PartnerLosers(c);
    r.info.MaxLosers = most;
    r.info.MinLosers = most - 1;
    // A partner who has shown a preempt is raised on points only, because the flag then goes to 0.
    r.info.PointsOrLosers = !PartnerMeanings(c).Intersects(meaning_sets::PreemptMeanings);
    SetPointsForLevel(c, r.L);
    if (PartnerRange(c) >= 5 && r.J == 0) r.info.MinPts -= 2;
    if (r.L == 7) r.info.MaxLosers -= 0.5;
    if (r.J > 0) r.info.MinPts = std::max(r.info.MinPts, 8);
    // Opposite partner's opening, a major raise takes a fixed range: 6-12 at two, 11-14 at three,
    // 13-16 at four. This overrides the ranges set above.
    if (PartnerOpened(c) && IsMajor(r.s) && r.L >= 2 && r.L <= 4) {
        static constexpr int low[] = {6, 11, 13};
        static constexpr int high[] = {12, 14, 16};
        SetPoints(c, low[r.L - 2], high[r.L - 2]);
    } else if (r.L < c.GameLevel && c.RHOPassed) {
        r.info.MinPts = std::max(r.info.MinPts, 26 - c.PartnerMax);
    }
}

// The raise to game. Returns true when the loser rule has taken the candidate over.
bool RaiseToGame(RaiseView& r) {
    BidderContext& c = r.c;
    double most = 18 - r.L - PartnerLosers(c);
    // Fewer than nine trumps together cost half a loser.
    if (r.myLen + r.partnerLen < 9) most -= 0.5;
    for (int x = Clubs; x <= Spades; ++x) {
        const Holding h = MyHolding(c, x);
        if (OpponentHasShownSuit(c, x) && (Length(h) <= 1 || SuitHCP(h) == 0)) {
            most += 0.5;
            break;
        }
    }
    // The loser count is capped at 8, and MinLosers then sits two below it.
    most = std::min(most, 8.0);
    r.SetLosers(most);
    r.info.MinLosers = most - 2;
    if (MyMeanings(c).Contains(meaning::PrecisionOneClub) && MyMeanings(c).Contains(169)) {
        SetPoints(c, 25 - c.PartnerMin, c.SlamNeed - 2);
    } else {
        if (r.J > 0 && r.L == 4 && PartnerRange(c) >= 4 &&
            c.PartnerLastMeaning != meaning::SupportWithSideFit) {
            r.info.MinPts = c.GameNeed - 2;
        } else if (r.L < 5) {
            // Game on points needs the points for it; the losers are the other way there.
            r.info.MinPts = std::max(r.info.MinPts, PointsForLevel(c, r.L));
        } else {
            // Raising past the five level needs the level's total less partner's minimum; this
            // asks for the game total when partner's range is wide.
            r.info.MinPts = PartnerRange(c) >= 5 ? LevelTotal(c, c.GameLevel) - c.PartnerMin
                                                 : LevelTotal(c, r.L) - c.PartnerMin - 1;
        }
        // In a competitive four-level auction at equal or favourable colours... not vulnerable,
        // the floor is three points below the level's usual need.
        if (c.Auction.HighestLevel == 4 && !HighestBidIsOurs(c) && !c.Vulnerable) {
            r.info.MinPts = PointsForLevel(c, r.L) - 3;
        }
        r.info.MaxPts = std::max(c.SlamNeed - 1, 33 - c.PartnerMin);
        // For example, four trumps where three were needed scores 51.
        c.Score = r.myLen + 50 - r.info.MinLen[At(r.s)];
        // When the loser rule accepts the hand, it has already rewritten the candidate, so the
        // raise stops here.
        if (AskRule(c.Rules.ScoreLoserBid, c)) return true;
        // A minor game from a balanced hand, with notrump covered and 3NT still available, is
        // scored -1.
        if (IsMinor(r.s) && c.Auction.HighestBid < BidCode(3, NoTrump) && r.hand.Balanced &&
            NotrumpCovered(c)) {
            c.Score = -1;
        }
    }
    if (c.PartnerLastMeaning == meaning::SupportWithSideFit) {
        r.info.MinPts = std::max(r.info.MinPts - 1, MyShownMin(c) + 1);
    } else if (PartnerRange(c) >= 2 && r.J == 0) {
        r.info.MinPts -= 1;
    } else if (IsMinor(r.s)) {
        r.info.MinPts = std::max(r.info.MinPts, 27 - c.PartnerMin);
    }
    // The loser rule is asked again only when the hand falls short of MinPts yet holds enough
    // trumps. MinPts may have changed since the earlier ask.
    return r.Total() < r.info.MinPts && r.myLen >= r.F && AskRule(c.Rules.ScoreLoserBid, c);
}

// The checks every raise passes through. Returns true when the raise is settled.
bool RaiseClosingChecks(RaiseView& r) {
    BidderContext& c = r.c;
    // When the opponents hold the highest bid, the loser rule may take the candidate over.
    if (!HighestBidIsOurs(c) && AskRule(c.Rules.ScoreLoserBid, c)) return true;
    // Four of a minor after our side has passed asks for one loser fewer and three more points.
    if (r.L == 4 && IsMinor(r.s) && c.OurMeanings.Contains(meaning::PassDefault)) {
        r.info.MaxLosers -= 1;
        r.info.MinLosers = r.info.MaxLosers - 1;
        r.info.MinPts += 3;
    }
    // The loser adjustments above can go below zero, so both bounds are clamped at 0.
    r.info.MaxLosers = std::max(0.0, r.info.MaxLosers);
    r.info.MinLosers = std::max(0.0, r.info.MinLosers);
    // Opposite a partner whose range runs from 0 to 7 or more, a three-level raise never asks for
    // more than 18.
    if (c.PartnerMin == 0 && c.PartnerMax >= 7 && r.L == 3)
        r.info.MinPts = std::min(r.info.MinPts, 18);
    // Five of a major goes beyond game, so it is held to slam standards; failing SlamLevelCheck
    // scores it -10.
    if (r.L == 5 && r.L > GameLevelOfStrain(r.s)) {
        r.info.MinPts = c.SlamNeed - 2;
        if (!AskRule(c.Rules.SlamLevelCheck, c)) c.Score = -10;
    }
    if (r.L >= 5 && r.J == 0 && r.myLen >= r.shownLen + 2 && r.Total() >= MyShownMin(c) + 2 &&
        LosingTrickTotal(r.hand) < r.info.MaxLosers && r.info.MaxLosers < 8) {
        // Extra trumps and extra values: carry on to the level the losers allow.
        c.Score = 10;
        r.info.MinPts = MyShownMin(c) + 2;
        return true;
    }
    // A jump to game from a suit shown with three or more cards caps the hand. With PartnerMax 15,
    // the cap is 17.
    if (r.J > 0 && r.L == c.GameLevel && c.PartnerMax < 30 && r.shownLen >= 3) {
        r.info.MaxPts = 32 - c.PartnerMax;
    }
    return false;
}

void ScoreMajorFitRaise(RaiseView& r) {
    BidderContext& c = r.c;
    const double partnerLosers = PartnerLosers(c);
    // Game or higher, with support points and partner's losers under 11.9, is scored by the
    // branches below.
    if (r.L >= c.GameLevel && r.hand.SupportPts >= 1 && partnerLosers < 11.9) {
        if (r.L > c.GameLevel && r.J > 0 && r.L < 6) {
            c.Score = score::RuledOut;
        } else if (r.J >= 2 && c.PartnerLastMeaning == meaning::SignOff) {
            c.Score = score::RuledOut;
        } else if (r.L == 5 && c.GameLevel == 4) {
            c.Score = 1;
        } else {
            // A balanced hand over 3NT scores 60 rather than 120.
            c.Score = r.hand.Balanced && c.Auction.HighestBid == BidCode(3, NoTrump) ? 60 : 120;
        }
        // A slam bid within four points of its floor, and at least five steps above partner's
        // call, records a cue control in each suit partner has not shown and caps the losers at
        // game level.
        if (r.L >= 6 && r.info.MinPts - r.Total() < 4 &&
            CallDistance(c.PartnerLastCall, c.CandidateCall) >= 5) {
            for (int x = Clubs; x <= Spades; ++x) {
                if (!HasShownSuit(c, Partner(c.Bidder), x)) RecordCueControl(c, x);
            }
            r.info.MaxLosers = std::min(r.info.MaxLosers, 18.0 - c.GameLevel - partnerLosers);
        }
    } else if (r.L >= c.GameLevel) {
        if (r.myLen < 7 && r.myLen < r.F) {
            // Short of trumps, game or slam scores 95; between them the score is 8-7J, so a jump
            // of one gives 1.
            c.Score = r.L == c.GameLevel || r.L >= 6 ? 95 : 8 - 7 * r.J;
        } else if (r.L == 5) {
            c.Score = 105;
        } else {
            c.Score = SuitHCP(MyHolding(c, r.s)) < 5 ? 110 : 150;
        }
    } else {
        // Below game, enough trumps with a partnership maximum of 26 scores 45, and the hand is
        // capped below game values.
        if (r.myLen >= r.F && c.PartnershipMax >= 26) c.Score = 45;
        r.info.MaxPts = std::min(r.info.MaxPts, c.GameNeed - 1);
    }
}

void ScoreMinorFitRaise(RaiseView& r) {
    BidderContext& c = r.c;
    if (SuitContract(c)) {
        if (IsMajor(r.s)) {
            // A major candidate with a minor fit is scored by its length over what it needs.
            c.Score = r.myLen + 50 - r.info.MinLen[At(r.s)];
        } else {
            // Without a jump the score is 20, a single jump 25, and a larger jump only 1.
            c.Score = r.J >= 2 ? 1 : 5 * r.J + 20;
        }
    } else if (IsBid(c.Auction.HighestBid)) {
        // Outside a suit contract, the minor raise promises four cards and an unbalanced hand.
        r.info.MinLen[At(r.s)] = std::max(r.info.MinLen[At(r.s)], 4);
        SetPointsForLevel(c, r.L);
        r.info.UnbalancedShown = 1;
    }
    // With notrump covered, a jump to game or beyond in the minor is held to 10 at most.
    if (NotrumpCovered(c) && r.J > 0 && r.L >= c.GameLevel) c.Score = std::min(c.Score, 10);
}

void RaiseFinalCorrections(RaiseView& r) {
    BidderContext& c = r.c;
    // When the opponents' minimum, my HCP and partner's minimum reach 46 in an undoubled auction,
    // a bid outside the fit needs five more points.
    if (OpponentsCombinedMin(c) + r.hand.HCP + c.PartnerMin >= 46 && c.Auction.Doubled == 0 &&
        r.s != r.fit) {
        r.info.MinPts += 5;
    }
    // A new strain beside a major or notrump fit keeps only a token score of 2, unless it is
    // already negative.
    if (r.s != r.fit && r.MajorOrNotrumpFit() && c.Score >= 0) c.Score = 2;
    if (r.L > c.GameLevel && r.J == 0 && r.s != ContractStrain(c) && c.RHOPassed &&
        c.PartnerLastCall != Pass) {
        r.info.MinPts = 0;
    } else if (r.L > c.GameLevel && r.L < 6) {
        r.info.MinPts = 32 - c.PartnerMin;
    }
    if (r.L >= 6 && r.s == r.fit) {
        const bool keyCards = c.Cards->UsesRKC(false) || c.Cards->UsesKeycard();
        const MeaningSet& mine = MyMeanings(c);
        // After my own ace answer with a key-card method, a count of three or more lets six stand
        // without further points.
        if (r.L == 6 && mine.Contains(meaning::AceAnswer) && keyCards &&
            CountCodeSigned(c.OwnShown().AcesCode) >= 3) {
            r.info.MinPts = 0;
        } else if (r.L == 7 && mine.Contains(meaning::AceAsk)) {
            const int need = !keyCards || Holds(MyHolding(c, r.s), King) ? 4 : 5;
            c.Score = Aces(r.hand) + PartnerShownAces(c) >= need ? 40 : score::RuledOut;
        } else if (!AskRule(c.Rules.SlamLevelCheck, c) &&
                   !(r.J == 0 && r.Total() > r.info.MinPts && r.myLen > r.shownLen)) {
            c.Score = score::RuledOut;
        }
    } else if (r.L >= 6) {
        c.Score = score::RuledOut;
    }
    // From the five level up, a void in partner's suit asks for two more points.
    if (r.L >= 5 && IsSuit(PartnerSuit(c)) && MyLength(c, PartnerSuit(c)) == 0) r.info.MinPts += 2;
    if (r.L >= GameLevelOfStrain(r.s) && LevelBeyondOurShare(c, r.L)) c.Score = score::RuledOut;
    // Raising a doubled contract in its own strain is ruled out once twice the level reaches game.
    // For a major, two of it already gives 4.
    if (c.Auction.Doubled > 0 && ContractStrain(c) == r.s && 2 * r.L >= GameLevelOfStrain(r.s)) {
        c.Score = score::RuledOut;
    }
}

}  // namespace

void ScoreRaise(BidderContext& c) {
    if (!IsSuit(c.CandidateStrain)) return;  // notrump is never a raise
    RaiseView r(c);
    const bool belowGame = r.L < c.GameLevel;
    // After partner's raise, anything at or above game is a sign-off. Otherwise it stays a raise
    // when the partnership may hold 32.
    if (c.PartnerLastMeaning == meaning::Raise) {
        c.MeaningCode = belowGame ? meaning::Raise : meaning::SignOff;
    } else {
        c.MeaningCode = belowGame || c.PartnershipMax >= 32 ? meaning::Raise : meaning::SignOff;
    }

    if (c.PartnerLastMeaning == meaning::ActionDouble && IsPartnersSuit(c, r.s) && r.J < 2) {
        // Partner's action double shows length in two suits: one card fewer is a fit.
        r.info.MinLen[At(r.s)] = r.F - 1;
        if (r.J > 0) r.info.MinPts = MyShownMin(c) + 5;
        // For example, four cards with F=8 and no jump scores 8+25 = 33.
        c.Score = 2 * r.myLen - 10 * r.J + (r.myLen > r.F - 1 ? 25 : 0);
        return;
    }
    r.info.MinLen[At(r.s)] = RaiseLength(r);

    bool toChecks = false;
    // Below the game of s with our side holding the highest bid, the below-game step may settle
    // the raise or send it to the checks.
    if (r.L < GameLevelOfStrain(r.s) && HighestBidIsOurs(c)) {
        if (RaiseBelowGame(r, toChecks)) return;
    }
    // Game or higher after RHO's pass, outside the contract's fit strain and without a jump, asks
    // for no points and goes to the checks.
    if (!toChecks && r.L >= c.GameLevel && c.RHOPassed && ContractStrain(c) != r.fit &&
        HighestBidIsOurs(c) && r.J == 0 && r.L < 6) {
        r.info.MinPts = 0;
        toChecks = true;
    }
    if (!toChecks) {
        if (r.L != c.GameLevel) {
            RaiseBelowOrAboveGame(r);
        } else if (RaiseToGame(r)) {
            return;
        }
    }
    if (RaiseClosingChecks(r)) return;
    // A negative score skips the fit scoring but still passes through the final corrections.
    if (c.Score >= 0) {
        if (r.MajorOrNotrumpFit()) {
            ScoreMajorFitRaise(r);
        } else if (IsMinor(r.fit)) {
            ScoreMinorFitRaise(r);
        }
    }
    RaiseFinalCorrections(r);
    // A slam after partner's raise, with no jump and extra points, scores 40. Any other slam needs
    // SlamLevelCheck to score at least 100, and gets 0 otherwise.
    if (r.L >= 6 && c.Score > 0) {
        if (c.PartnerLastMeaning == meaning::Raise && r.J == 0 && r.Total() > r.info.MinPts) {
            c.Score = 40;
        } else {
            c.Score = AskRule(c.Rules.SlamLevelCheck, c) ? std::max(c.Score, 100) : 0;
        }
    }
}

bool ScoreLoserBid(BidderContext& c) {
    if (!IsSuit(c.CandidateStrain)) return false;
    const THands& hand = c.BidderHand();
    const int total = TotalPoints(hand);
    const int theirSuit = OpponentsSuit(c);
    // The loser rule applies only to a hand short of MinPts, with an opponents' suit known and no
    // defence in it.
    if (total >= c.NewBidInfo.MinPts || !IsSuit(theirSuit) || DefenceIn(MyHolding(c, theirSuit))) {
        return false;
    }
    const int s = c.CandidateStrain;
    const int L = c.CandidateLevel;
    const int J = c.JumpCount;
    const int o = OpponentsCombinedMin(c);
    const int myLen = MyLength(c, s);
    const int combined = myLen + PartnerLength(c, s);
    const CallCode highest = c.Auction.HighestBid;
    const int allowance = PreemptAllowance(c);
    const int theirCombined = c.ShownBy(RHO(c.Bidder)).MinLen[At(theirSuit)] +
                              c.ShownBy(LHO(c.Bidder)).MinLen[At(theirSuit)];
    // e counts the extra losers allowed. Zero or below rejects the bid.
    int e = 0;
    // Seven cards without the level's points, outside our own auction, earn the vulnerability
    // allowance less one, e.g. 3 when favourable.
    if (myLen >= 7 && total < PointsForLevel(c, L) &&
        (ContractStrain(c) == NoTrump || L <= 3 || theirCombined >= 8) && !HighestBidIsOurs(c)) {
        e = allowance - 1;
    } else if (c.Vulnerable && (highest <= BidCode(3, Spades) || highest == BidCode(4, Clubs) ||
                                highest == BidCode(4, Diamonds))) {
        e = -1;
    } else if (L >= 4 && o + 3 < LevelTotal(c, c.Auction.HighestLevel) - 2 && combined < L + 6) {
        e = -1;
    } else if ((highest < BidCode(3, Hearts) && J > 0 && o < 23) ||
               (c.Vulnerable && highest > BidCode(3, NoTrump)) || (J > 0 && L > c.GameLevel)) {
        e = -1;
    } else if (s == FitSuit(c)) {
        e = HighestBidIsOurs(c) || total >= PointsForLevel(c, L) ? 0 : 1;
        if (e == 1 && (highest > BidCode(4, Diamonds) || o + 3 > 23)) e = allowance - 1;
    }
    // A non-vulnerable three-level bid with nothing extra still gets one loser.
    if (L == 3 && e == 0 && !c.Vulnerable) e = 1;
    if (e < 1 || (J > 0 && L > c.GameLevel)) return false;

    TBidInfo& info = c.NewBidInfo;
    // A five-level raise keeps its meaning code; anything else becomes a sign-off.
    if (c.MeaningCode != meaning::FiveLevelRaise) c.MeaningCode = meaning::SignOff;
    const double partnerLosers = PartnerLosers(c);
    const int extra = std::min(e, 3);
    // With MaxLosers 7, partnerLosers 7, L=4 and extra 2, the candidates are 7, 6 and 5, so most
    // is 7.
    double most = std::max({info.MaxLosers, 15 - partnerLosers - L + extra, 7.0 - L + extra});
    // Each trump beyond L+6 adds a loser, and L or more combined trumps add one more. For 11
    // trumps at four, 7 becomes 9.
    most += std::max(0, combined - (L + 6));
    if (combined >= L) most += 1;
    info.MaxLosers = most;
    info.MinLosers = 0;
    // The points are opened wide and the flag set to 0, so the loser limit alone decides the bid.
    SetPoints(c, 0, 20);
    info.PointsOrLosers = 0;
    c.Score = 1;
    return true;
}

bool SlamLevelCheck(BidderContext& c) {
    const int s = c.CandidateStrain;
    const int L = c.CandidateLevel;
    const int f = FitSuit(c);
    const Auction& a = c.Auction;
    const bool keyCards = c.Cards->UsesRKC(false) || c.Cards->UsesKeycard();
    // Partner asked for aces and then signed off: slam stands only with a key-card method and a
    // count of three or more.
    if (c.PartnerLastMeaning == meaning::SignOff && PartnerMeanings(c).Contains(meaning::AceAsk) &&
        (!keyCards || CountCodeSigned(c.OwnShown().AcesCode) < 3)) {
        return false;
    }
    if (IsSuit(s) && s != f) return false;
    if (!DirectSlamValues(c)) return false;
    // At the six level, a fit-suit six already bid is not bid again.
    if (L == 6 && IsBid(a.HighestBid) && a.HighestStrain == f && a.HighestLevel == 6) return false;
    // Two suits with neither a control shown by partner nor my ace: the opponents may cash two.
    if (UnshownAcesMissing(c, 2)) return false;

    const THands& hand = c.BidderHand();
    bool ok;
    if (s == NoTrump) {
        // In notrump, my key cards plus the larger of partner's key cards and shown aces must
        // reach L-3, so 6NT needs three.
        const int keys = KeyCards(hand, IsSuit(f) ? static_cast<Strain>(f) : NoTrump) +
                         std::max(c.PartnerInfo.TotalKeyCards, PartnerShownAces(c));
        ok = keys + 3 >= L;
    } else {
        // A suit slam reached without a jump passes; with a jump it needs two top honours in the
        // suit.
        ok = c.JumpCount == 0 || TopHonourCount(MyHolding(c, s)) >= 2;
    }
    TBidInfo& info = c.NewBidInfo;
    if (L == 6) {
        // A small slam without the points switches to losers. With PartnerMin 13 that means below
        // 19 points, and with partner on 7 losers at most 5.5 are allowed.
        if (TotalPoints(hand) < 32 - c.PartnerMin) {
            info.PointsOrLosers = 0;
            info.MaxLosers = std::max(0.0, 18.5 - L - PartnerLosers(c));
            SetPoints(c, 0, 37);
        } else {
            info.MaxPts = 36 - c.PartnerMin;
        }
    } else if (L == 7) {
        // A grand asks for 37 points less partner's minimum and all four aces between us.
        info.MinPts = 37 - c.PartnerMin;
        ok = ok && Aces(hand) + PartnerShownAces(c) > 3;
    }
    return ok;
}

}  // namespace corvane
