// A bid once a fit is known or offered: notrump goes to the notrump rules, the fit suit to the
// raise, a new suit above the fit asks, the opponents' suit is a cue bid, and anything else
// is support for partner (a choice of partner's suits, a rescue, a competitive bid to play).
#include "bidding/rules/SituationRules.h"

#include "bidding/PartnershipEvaluation.h"
#include "bidding/SuitEvaluation.h"
#include "bidding/rules/FitTerms.h"

#include <algorithm>

namespace corvane {

using namespace terms;
using namespace fit_terms;

namespace {

void FitNotrump(BidderContext& c) {
    TBidInfo& info = c.NewBidInfo;
    if (info.TrumpSuit == UnsetSuit)
        info.TrumpSuit = static_cast<std::uint8_t>(StrainOf(c.PartnerLastCall));
    if (MyMeanings(c).Contains(meaning::UnusualNotrump) && c.CandidateLevel != 4) {
        c.Score = score::RuledOut;
    } else if (c.PartnerLastMeaning != meaning::SignOff) {
        RunRule(c.Rules.ScoreFitNotrump, c);
    } else if (c.CandidateLevel == 4 && IsSuit(FitSuit(c))) {
        RunRule(c.Rules.ScoreAceAsk, c);
    } else {
        RunRule(c.Rules.ScoreNotrumpBid, c);
    }
}

// After my transfer to a minor: the minor itself.
void MinorAfterTransfer(BidderContext& c) {
    const int s = c.CandidateStrain;
    if (HighestBidder(c.Auction) == Partner(c.Bidder) || c.CandidateLevel != 3) {
        c.MeaningCode = meaning::Raise;
        SetPointsForLevel(c, c.CandidateLevel);
        c.NewBidInfo.MinLen[At(s)] = 6;
    } else {
        c.MeaningCode = meaning::SignOff;
        c.NewBidInfo.MinLen[At(s)] = 5;
    }
}

// In a doubled contract, a bid in a suit partner has shown: a rescue or a choice.
void RescueOrChoice(BidderContext& c) {
    TBidInfo& info = c.NewBidInfo;
    const int s = c.CandidateStrain;
    c.MeaningCode = meaning::SignOff;
    const int trump =
        c.OwnLastMeaning == meaning::GamblingOrNamyats ? LongestSuit(c.BidderHand()) : s;
    info.TrumpSuit = static_cast<std::uint8_t>(trump);
    info.MinLen[At(s)] =
        c.FitCardsNeeded - (c.PartnerLastMeaning == meaning::SupportDouble ? 1 : 0);
    const Auction& a = c.Auction;
    if (HighestBidIsOurs(c) && a.HighestStrain != trump) {
        // Out of our doubled contract only to a known fit or a five-card suit, and only where
        // the longer trumps gain more tricks than the level it adds: each trump is about a
        // trick, each level one more to make.
        const int trumps = MyLength(c, s) + PartnerLength(c, s);
        const int hs = a.HighestStrain;
        const int sitting = IsSuit(hs) ? MyLength(c, hs) + PartnerLength(c, hs) : 7;
        const bool known = trumps >= 8 || MyLength(c, s) >= 5;
        const bool cheaper = trumps - c.CandidateLevel > sitting - a.HighestLevel;
        c.Score = known && cheaper ? 100 : score::RuledOut;
    } else if (c.CandidateLevel > a.HighestLevel) {
        SetPointsForLevel(c, c.CandidateLevel);
        c.Score = 1;
    }
}

// Support for partner in a suit that is not (yet) the fit.
void SupportBid(BidderContext& c) {
    TBidInfo& info = c.NewBidInfo;
    const int s = c.CandidateStrain;
    const int L = c.CandidateLevel;
    const int f = FitSuit(c);
    const int partnerSuit = PartnerSuit(c);
    const int myLen = MyLength(c, s);
    const int shown = MyShownLength(c, s);
    if (L < c.GameLevel) {
        const bool partnerFit = IsSuit(partnerSuit) &&
                                MyShownLength(c, partnerSuit) + PartnerLength(c, partnerSuit) > 7;
        if (c.PartnerMin + MyShownMin(c) < 26 && partnerFit) {
            c.MeaningCode = meaning::SupportWithSideFit;
        } else if (s == partnerSuit && L < 4) {
            c.MeaningCode = meaning::BalancingOvercall;
            const int own = OwnSuit(c);
            if (IsSuit(own) && f == own && MyLength(c, own) + PartnerLength(c, own) == 7) {
                // Seven cards in my suit is no fit once partner prefers his own.
                info.FitSuit = info.TrumpSuit = UnsetSuit;
                SetPoints(c, c.GameNeed - 5, c.GameNeed - 1);
            }
        } else {
            c.MeaningCode = meaning::SupportWithSideFit;
        }
    } else {
        // At game or above, with no fit agreed yet, the values for the level.
        c.MeaningCode = meaning::SignOff;
        SetPointsForLevel(c, L);
    }

    if (shown < 3) {
        if (c.MeaningCode == meaning::SupportWithSideFit && IsSuit(f)) {
            info.MinLen[At(s)] = 3;
            info.MinLen[At(f)] = 8 - PartnerLength(c, f);
            SetPointsForLevel(c, L);
            info.MaxPts = info.MinPts + 2;
            info.PointsOrLosers = 1;
            info.MaxLosers = 18 - L - PartnerLosers(c);
            c.Score = 2 * myLen + 50;
            return;
        }
        info.MinLen[At(s)] =
            c.PartnerLastMeaning == meaning::Redouble31 ? std::min(shown + 1, 6) : c.FitCardsNeeded;
    } else {
        info.MinLen[At(s)] = std::min(c.FitCardsNeeded, 5);
    }

    const int suitHCP = SuitHCP(MyHolding(c, s));
    c.Score = c.MeaningCode == meaning::SupportWithSideFit && suitHCP < 2 ? 0 : 2;
    if (c.PartnerLastMeaning != meaning::SignOff && c.PartnerInfo.MaxLen[At(s)] + myLen > 7) {
        if (myLen >= 5) {
            c.Score = 100 - 10 * L + myLen;
        } else if (myLen == 4) {
            c.Score = 100 - 10 * L - s;
        } else {
            c.Score = suitHCP + 40;
        }
    }
    if (c.PartnerLastMeaning == meaning::Redouble31 && shown < 3 &&
        (c.JumpCount > 0 || OpponentHasShownSuit(c, s) || L > 2)) {
        c.Score = -1;
    }
    if (c.JumpCount > 0) c.Score = score::RuledOut;
}

// A suit other than the fit, or partner's suit in a fit of another suit.
void OtherSuit(BidderContext& c) {
    const int s = c.CandidateStrain;
    const int L = c.CandidateLevel;
    const int f = FitSuit(c);
    if ((c.PartnerLastMeaning == 77 && PartnerLength(c, s) > 3) || s == f) {
        RunRule(c.Rules.ScoreRaise, c);
    } else if (c.Auction.Doubled > 0 && PartnerLength(c, s) >= 3 && c.JumpCount == 0) {
        RescueOrChoice(c);
    } else if (IsMajor(s) && L == 3 && IsMinor(f) && c.OwnLastMeaning == meaning::TwoLevelNewSuit) {
        // My major after my two-over-one in the minor partner has raised: looking for 3NT.
        c.MeaningCode = meaning::Natural;
        c.NewBidInfo.TrumpSuit = NoSuit;
        c.NewBidInfo.MinLen[At(s)] = 4;
        c.NewBidInfo.MinLen[At(f)] = 5;
        c.Score = 60;
    } else if (IsSuit(f) && (L > 3 || (L == 3 && s > f))) {
        RunRule(c.Rules.ScoreAskingBid, c);
    } else if (OpponentHasShownSuit(c, s) && !(L == 3 && s < f) && !(L == 2 && s > f)) {
        RunRule(c.Rules.ScoreCueBid, c);
    } else {
        SupportBid(c);
    }
}

// Steps every branch passes through; the loser rule may take the candidate over and end them.
void FitBidAdjustments(BidderContext& c) {
    TBidInfo& info = c.NewBidInfo;
    const int s = c.CandidateStrain;
    const int L = c.CandidateLevel;
    const bool partnerPassedOpener =
        PartnerOpened(c) && PartnerMeanings(c).Contains(meaning::PassBeforeWeActed);
    if (c.JumpCount > 0 && (c.Auction.Doubled > 0 || partnerPassedOpener)) {
        info.MinPts += 3;
        info.MaxLosers -= 0.5;
    }
    if (c.PartnerLastMeaning == meaning::SignOff && PartnerMeanings(c).Contains(meaning::AceAsk)) {
        // Partner has placed the contract after asking for aces.
        c.Score = std::min(c.Score, -1);
    }
    if (s == ContractStrain(c) && c.ExplanationNumber != 77 && c.GameLevel == L + 1) {
        info.MinPts = std::max(info.MinPts, LevelTotal(c, c.GameLevel) - c.PartnerMax - 1);
    }
    if (MyMeanings(c).Contains(meaning::UnusualNotrump) && IsSuit(s) &&
        AskRule(c.Rules.ScoreLoserBid, c)) {
        return;
    }
    const THands& hand = c.BidderHand();
    if (c.JumpCount == 0 && IsSuit(s) && ShortestSuit(hand) != s && ShortestLength(hand) <= 1) {
        info.MinPts = std::max(info.MinPts - 1, PointsForLevel(c, L) - 2);
    }
    if (c.PartnerLastMeaning == meaning::PenaltyDouble && IsSuit(s) && s == FitSuit(c)) {
        info.MinLen[At(s)] = c.FitCardsNeeded + 1;
    }
    if (c.PartnerLastMeaning == meaning::SignOff && L > c.GameLevel) info.MinPts += 1;
}

}  // namespace

void ScoreFitBid(BidderContext& c) {
    if (!IsBid(c.CandidateCall)) return;
    TBidInfo& info = c.NewBidInfo;
    const int s = c.CandidateStrain;
    const int L = c.CandidateLevel;
    const int f = FitSuit(c);
    const int partnerSuit = PartnerSuit(c);
    if (s == NoTrump) {
        FitNotrump(c);
    } else if (c.OwnLastMeaning == meaning::MinorTransfer && s == c.OwnShown().TrumpSuit) {
        MinorAfterTransfer(c);
    } else if (L == 7 && s != f) {
        c.MeaningCode = meaning::NoMeaning;
        return;
    } else if (IsSuit(f) && s != f && s != partnerSuit &&
               (L > GameLevelOfStrain(f) || (L == 4 && s > f))) {
        RunRule(c.Rules.ScoreAskingBid, c);
    } else if (s == f && (f == partnerSuit || IsMajor(f))) {
        const int before = info.MinPts;
        if (c.OwnLastMeaning == meaning::TwoLevelNewSuit ||
            c.OwnLastMeaning == meaning::StrongJumpShift) {
            RunRule(c.Rules.ScoreSupport, c);
        } else {
            RunRule(c.Rules.ScoreRaise, c);
        }
        info.MinPts = std::max(info.MinPts, before);
        if (c.PartnerLastMeaning == meaning::SignOff && ContractStrain(c) == f) {
            c.Score = score::RuledOut;
        }
        if (c.OurMeanings.Contains(meaning::BalancingOvercall)) {
            info.PointsOrLosers = 0;
            SetPointsForLevel(c, L);
        }
    } else if ((s == partnerSuit && IsSuit(f) && f != s && L >= c.GameLevel) ||
               (s != f && TotalPoints(c.BidderHand()) >= 31 - c.PartnerMin)) {
        RunRule(c.Rules.ScoreAskingBid, c);
    } else {
        OtherSuit(c);
    }
    FitBidAdjustments(c);
}

}  // namespace corvane
