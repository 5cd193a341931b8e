// The general notrump bid: any natural notrump call at the two level or higher that no
// convention claims. The level sets the meaning and the partnership total it needs; the shape
// it shows is near-balanced, with room for partner's long suit; slams need the slam check.
#include "bidding/rules/SituationRules.h"

#include "bidding/PartnershipEvaluation.h"
#include "bidding/SuitEvaluation.h"
#include "bidding/rules/RuleTerms.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace corvane {

using namespace terms;

namespace {

const MeaningSet& PartnerMeanings(const BidderContext& c) {
    return c.Players[At(Partner(c.Bidder))].Meanings;
}

// Meaning by level, 1 to 7.
constexpr std::array<MeaningCode, 7> NotrumpMeaningByLevel{
    meaning::NaturalNotrump, meaning::NaturalNotrump, meaning::SignOff, meaning::NotrumpResponse4NT,
    meaning::FiveNT,         meaning::SignOff,        meaning::SignOff};

void ShowNotrumpShape(BidderContext& c) {
    TBidInfo& info = c.NewBidInfo;
    const int partnerSuit = PartnerSuit(c);
    const bool partnerBalanced = PartnerMeanings(c).Contains(meaning::OneNTOpening) ||
                                 PartnerMeanings(c).Contains(meaning::NaturalNotrump);
    for (int s = Clubs; s <= Spades; ++s) {
        if (c.Auction.Doubled > 0 && OpponentHasShownSuit(c, s)) {
            info.Stopper[At(s)] = 1;
            info.MinLen[At(s)] = std::max(info.MinLen[At(s)], 2);
        }
        if (s == partnerSuit) {
            info.MaxLen[At(s)] = (IsMinor(s) ? 9 : 8) - PartnerLength(c, s);
            continue;
        }
        if (IsMinor(s)) {
            info.MaxLen[At(s)] = 7;
        } else if (c.CandidateLevel == 2) {
            info.MaxLen[At(s)] = 5;
        } else {
            info.MaxLen[At(s)] = c.PartnerLastMeaning == meaning::OneNTOpening ? 4 : 6;
        }
        // A two-level notrump opposite an unlimited partner promises a doubleton everywhere.
        if (c.CandidateLevel == 2 && c.PartnerMin < 16) {
            const int need = partnerBalanced ? 0 : 2;
            info.MinLen[At(s)] = std::max(info.MinLen[At(s)], need);
            if (need > 0 && MyLength(c, s) == need - 1 && c.JumpCount == 0) {
                info.OneShortSuit = static_cast<std::uint8_t>(s);
            }
        }
    }
}

void SetNotrumpPoints(BidderContext& c) {
    const int pMin = c.PartnerMin;
    const int slamTry = c.SlamTryNeed;
    switch (c.CandidateLevel) {
    case 1:
        SetNTPoints(c, 1);
        break;
    case 2:
        SetPoints(c, 22 - pMin, c.GameNeed - 2);
        break;
    case 3:
        SetPoints(c, 25 - pMin, slamTry - 1);
        break;
    case 4:
        SetPoints(c, slamTry, slamTry + 1);
        break;
    case 5:
        SetPoints(c, slamTry + 4, slamTry + 5);
        break;
    case 6:
        SetPoints(c, slamTry + 2, slamTry + 3);
        break;
    default:
        SetPoints(c, slamTry + 6, MostPoints);
        break;
    }
    // A hand whose long suit is weak is worth its high cards only.
    const THands& hand = c.BidderHand();
    const Holding longest = hand.HoldingOf(LongestSuit(hand));
    const bool weakLongSuit = HonourCount(longest) < 2.4 && SuitHCP(longest) < 4;
    const bool partnerOpenedNotrump = c.Players[At(Partner(c.Bidder))].Meanings.Intersects(
        MeaningSet{}.InsertRange(meaning::OneNTOpening, meaning::ThreeNTOpening));
    if (weakLongSuit && ((c.CandidateLevel < 4 && !partnerOpenedNotrump) ||
                         (c.CandidateLevel >= 4 && IsSuit(FitSuit(c))))) {
        c.NewBidInfo.PointsAreHCP = 1;
    }
    // A notrump slam without a suit fit, or raising partner's notrump, is made by high cards:
    // length and shortness are worth nothing when no suit is trumps.
    const bool partnerBidNotrump =
        IsBid(c.PartnerLastCall) && StrainOf(c.PartnerLastCall) == NoTrump;
    if (c.CandidateLevel >= 4 && (!IsSuit(FitSuit(c)) || partnerBidNotrump)) {
        c.NewBidInfo.PointsAreHCP = 1;
    }
}

// 5NT by a jump over a known fit: asks partner to bid the grand slam with good trumps.
void GrandSlamTry(BidderContext& c) {
    TBidInfo& info = c.NewBidInfo;
    const int f = FitSuit(c);
    c.MeaningCode = meaning::FiveNTGrandTry;
    info.MinLen[At(f)] = std::max(info.MinLen[At(f)], 9 - PartnerLength(c, f));
    SetPoints(c, 37 - c.PartnerMin, MostPoints);
    if (std::abs(TotalPoints(c.BidderHand()) - info.MinPts) <= 2) {
        info.MaxLosers = 18 - c.CandidateLevel - PartnerLosers(c);
    }
    for (int s = Clubs; s <= Spades; ++s) {
        if (!ControlShown(c.PartnerInfo, s)) RecordCueControl(c, s);
    }
    info.PointsAreHCP = 0;
    c.Score = 90;
}

// 5NT as a raise: partner's last bid was notrump and no suit has been agreed.
bool QuantitativeFiveNT(const BidderContext& c, int fit) {
    return !IsSuit(fit) && IsBid(c.PartnerLastCall) && StrainOf(c.PartnerLastCall) == NoTrump;
}

}  // namespace

void ScoreNotrumpBid(BidderContext& c) {
    TBidInfo& info = c.NewBidInfo;
    const int level = std::clamp(c.CandidateLevel, 1, 7);
    c.MeaningCode = NotrumpMeaningByLevel[At(level - 1)];
    if (info.FitSuit == UnsetSuit) info.FitSuit = NoSuit;
    ShowNotrumpShape(c);
    SetNotrumpPoints(c);
    // The suit fit as it stood before a natural notrump replaces it.
    const int fit = FitSuit(c);
    const bool slam = level >= 6;
    const bool slamCheck = slam && AskRule(c.Rules.SlamLevelCheck, c);
    if (c.MeaningCode == meaning::SignOff || c.MeaningCode == meaning::NaturalNotrump) {
        info.FitSuit = NoSuit;
    }

    const THands& hand = c.BidderHand();
    if (c.JumpCount > 0 && level >= 4 && WeakDoubleton(c) != NoSuit &&
        c.Auction.HighestBid < BidCode(3, NoTrump)) {
        c.Score = 1;
    } else if (c.JumpCount == 0 && slam && !hand.Balanced && IsSuit(fit) &&
               c.OwnShown().TrumpSuit == fit) {
        c.Score = score::RuledOut;
    } else if (level == 5 && c.JumpCount > 0 && IsSuit(fit) &&
               !c.Players[At(c.Bidder)].Meanings.Contains(meaning::AceAsk)) {
        GrandSlamTry(c);
    } else if (level == 5 && !QuantitativeFiveNT(c, fit) &&
               !c.Players[At(c.Bidder)].Meanings.Contains(meaning::AceAsk)) {
        // Before any ace ask, 5NT without a jump over a fit, or facing a partner who has not
        // bid notrump, is no raise that partner can read: the slam is bid or asked for in the
        // suit. It still forces to six, so only a hand worth the slam it shows may fall back on it.
        const int points = info.PointsAreHCP != 0 ? hand.HCP : TotalPoints(hand);
        c.Score = points >= info.MinPts ? 1 : score::RuledOut;
    } else if (!slam || slamCheck) {
        c.Score = 150;
    } else {
        // A slam in notrump without the values or the controls for it.
        c.Score = score::RuledOut;
    }
}

}  // namespace corvane
