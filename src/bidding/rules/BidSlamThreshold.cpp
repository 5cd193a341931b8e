// How strong a hand must be for a slam-going call that a slam rule has already found possible:
// the partnership needs about 33 points for a small slam and 37 for a grand, so the candidate
// is asked for those totals less what partner has shown, sometimes in losing tricks instead.
// Also the control a cue bid in a suit implies, and the game call of a fit.
#include "bidding/rules/SituationRules.h"

#include "bidding/PartnershipEvaluation.h"
#include "bidding/SuitEvaluation.h"
#include "bidding/rules/RuleTerms.h"

#include <algorithm>

namespace corvane {

using namespace terms;

namespace {

const MeaningSet& MyMeanings(const BidderContext& c) {
    return c.Players[At(c.Bidder)].Meanings;
}

// The candidate lies below the five level, or at it in a strain below the fit: a call that
// still leaves room to stop in five of the fit.
bool BelowFiveOfFit(const BidderContext& c, int f) {
    return c.CandidateLevel < 5 || (c.CandidateLevel == 5 && c.CandidateStrain < f);
}

// What the hand brings partner in one suit, counted as the cover-card count counts it.
int SuitCover(const BidderContext& c, int suit) {
    const THands& hand = c.BidderHand();
    const int f = FitSuit(c);
    if (suit == f) return std::min(2, std::max(0, SuitLength(hand, f) - 3));
    const Holding h = hand.HoldingOf(suit);
    int count = TopHonourCount(h);
    if (PartnerLength(c, suit) >= 4) return count;
    if (!Holds(h, Ace)) count = std::max(0, count - 1);
    const int shownFit = c.OwnShown().FitSuit;
    if (count < 2 && Length(h) < 2 && IsSuit(shownFit)) {
        count = std::min(2, std::max(0, SuitLength(hand, shownFit) - 2));
    }
    return count;
}

// The points the candidate needs before any adjustment. Returns false when the candidate's
// requirement is settled and the adjustments are skipped.
bool BaseMinimum(BidderContext& c, int& f) {
    TBidInfo& info = c.NewBidInfo;
    const CallCode game = GameCall(f);
    const Auction& a = c.Auction;
    const int pMin = c.PartnerMin;
    if (c.CandidateLevel < 4) {
        info.MinPts = c.PartnerMax >= 33 ? 30 - pMin : 33 - c.PartnerMax;
    } else if (c.PartnerLastMeaning == meaning::SignOff) {
        info.MinPts = 32 - pMin;
    } else if (IOpened(c) && c.PartnerMax > 25 && a.HighestLevel < c.GameLevel && pMin > 16) {
        // Opener facing a strong partner short of game keeps what the rule set.
    } else if (c.CandidateLevel <= 4 && c.CandidateStrain < f) {
        info.MinPts = 29 - c.PartnerMax;
    } else if (a.HighestBid > game && HighestBidIsOurs(c) && a.HighestStrain != f &&
               ((c.CandidateLevel == a.HighestLevel && c.CandidateStrain > a.HighestStrain &&
                 a.Doubled == 0) ||
                (c.CandidateLevel == a.HighestLevel + 1 && c.CandidateStrain < a.HighestStrain))) {
        // Past game in a strain that is not the fit: back to the fit costs nothing.
        info.MinPts = 0;
        return false;
    } else if (IsMinor(f)) {
        info.MinPts = PartnerRange(c) >= 4 ? 31 - pMin : 33 - pMin;
    } else if (c.CandidateCall >= BidCode(5, NoTrump)) {
        info.MinPts = 33 - pMin;
        info.PointsAreHCP = 1;
    } else if (c.CandidateCall < game) {
        info.MinPts = 30 - pMin;
    } else {
        info.MinPts = 32 - pMin;
        if (meaning_sets::PreemptMeanings.Contains(c.PartnerLastMeaning)) {
            // Opposite a preempt only the losers count.
            info.PointsOrLosers = 1;
            info.MaxLosers = 12 - PartnerLosers(c);
            return false;
        }
        if (c.OwnLastMeaning == meaning::PassBeforeWeActed && IsSuit(PartnerSuit(c))) {
            info.MinPts -= 3;
            f = PartnerSuit(c);
            info.FitSuit = static_cast<std::uint8_t>(f);
            info.MinLen[At(f)] = 3;
        }
        c.Score = TotalPoints(c.BidderHand()) >= 33 - c.PartnerMax ? 20 : 10;
    }
    return true;
}

// The fit the slam is in: an unset fit becomes partner's last strain, and a known fit must
// leave notrump safe unless the partnership is strong enough anyway.
void SettleFit(BidderContext& c, int& f) {
    TBidInfo& info = c.NewBidInfo;
    const THands& hand = c.BidderHand();
    if (f != UnsetSuit) {
        if (!NotrumpCovered(c) && c.PartnershipMin < 32) c.Score = score::RuledOut;
        return;
    }
    if (c.OurMeanings.Contains(meaning::FiveLevelRaise)) return;
    f = StrainOf(c.PartnerLastCall);
    info.FitSuit = static_cast<std::uint8_t>(f);
    if (f == NoTrump) {
        c.Score = -1;
        return;
    }
    info.MinLen[At(f)] = 8 - PartnerLength(c, f);
    const Holding h = hand.HoldingOf(f);
    if (PartnerLength(c, f) == 0 && (HonourCount(h) < 4 || SuitHCP(h) < 9)) c.Score = -1;
}

}  // namespace

CallCode GameCall(int fitSuit) {
    if (fitSuit < Clubs || fitSuit > NoTrump) return LastBid;
    return BidCode(GameLevelOfStrain(fitSuit), fitSuit);
}

bool CueControlOK(BidderContext& c, int suit) {
    if (!IsSuit(suit)) return false;
    const Holding h = MyHolding(c, suit);
    const bool near = CallDistance(c.PartnerLastCall, c.CandidateCall) < 5;
    const bool secondRound = c.Cards->CueBidsShowSecondRoundControl();
    const bool mine = ControlShown(c.NewBidInfo, suit);
    const bool partners = ControlShown(c.PartnerInfo, suit);
    if (mine && partners) return Holds(h, Queen) && near;
    if (partners) {
        if (secondRound) return FirstRoundControlIn(c, suit) || SecondRoundControlIn(c, suit);
        return Holds(h, King) && near;
    }
    if (mine) {
        const bool otherBidPreferred = IsBid(c.ChosenCall) && c.ChosenCall != c.CandidateCall;
        if (!secondRound || c.PartnerLastMeaning == meaning::SignOff || otherBidPreferred) {
            return Holds(h, Ace) && Holds(h, King);
        }
        return FirstRoundControlIn(c, suit);
    }
    if (FirstRoundControlIn(c, suit)) return true;
    return secondRound && SecondRoundControlIn(c, suit) && BelowFiveOfFit(c, FitSuit(c));
}

void SlamThreshold(BidderContext& c) {
    if (c.Score < 0) return;
    TBidInfo& info = c.NewBidInfo;
    THands& hand = c.BidderHand();
    const Auction& a = c.Auction;
    int f = info.FitSuit;
    if (!BaseMinimum(c, f)) return;

    const int total = TotalPoints(hand);
    const double losers = LosingTrickTotal(hand);
    const double partnerLosers = PartnerLosers(c);
    if (losers + partnerLosers > 14) {
        // A shapely pair: the higher the candidate over the contract, the less it scores.
        c.Score = std::max(c.Score, total + 10 + a.HighestBid - c.CandidateCall);
    }
    if (c.CallCount() >= 8 && CallDistance(CallAgo(a, 7), c.PartnerLastCall) > 5 &&
        a.HighestLevel == 4 && hand.HandQuickTricks < 2) {
        info.MinPts = std::max(info.MinPts, 34 - c.PartnerMin);
    }
    if (c.PartnerMax < 30) info.MinPts = std::max(info.MinPts, 33 - c.PartnerMax);
    if (c.PartnerLastMeaning == meaning::Splinter && IsBid(c.PartnerLastCall)) {
        // Honours facing partner's shortness are wasted.
        const int s = StrainOf(c.PartnerLastCall);
        if (IsSuit(s)) {
            const Holding h = hand.HoldingOf(s);
            hand.SupportPts = -std::min(2, SuitHCPWithoutAce(h) + std::max(0, Length(h) - 4));
        }
    }
    if (TotalPoints(hand) < info.MinPts && IsSuit(c.CandidateStrain) && losers > 4 &&
        partnerLosers < 12 && partnerLosers - SuitCover(c, c.CandidateStrain) > 1.9) {
        c.Score = std::min(c.Score, 0);
    }
    if (MyMeanings(c).Contains(meaning::TwoClubRebid)) {
        info.MinControls = 9 - std::max(0, c.PartnerInfo.MinControls);
    }
    SettleFit(c, f);
    if (c.JumpCount > 0 && TotalPoints(hand) > c.PartnerMin) ShowStoppersWherePartnerHasNone(c, 1);
    if (TotalPoints(hand) < info.MinPts && BelowFiveOfFit(c, f)) {
        if (Controls(hand) >= 6) info.MinPts -= 1;
        info.PointsOrLosers = 1;
        double most = 18 - std::max(c.CandidateLevel, 6) - partnerLosers;
        if (!IsSuit(f) ||
            (PartnerLength(c, f) + MyLength(c, f) < 9 && HonourCount(MyHolding(c, f)) < 3.4)) {
            most -= 1;
        }
        info.MaxLosers = most;
        info.MinLosers = std::max(0.0, most - 3);
    }
    const bool gameInFit =
        f <= NoTrump && a.HighestStrain == f && a.HighestLevel == GameLevelOfStrain(f);
    if (c.PartnerLastMeaning == meaning::SignOff ||
        (gameInFit &&
         (PartnerRange(c) < 2 || CallDistance(c.OwnLastCall, c.PartnerLastCall) > 5))) {
        if (c.PartnershipMin < 33 && c.PartnershipMax < 35) {
            if (Aces(hand) < 2) info.MinPts += 2;
            if (info.MaxLosers < 11.9) info.MaxLosers -= 0.5;
        }
    }
    if (IsSuit(f) && c.Score > 0 && c.PartnerMin < 11 && !CueControlOK(c, f)) c.Score = 6;
}

}  // namespace corvane
