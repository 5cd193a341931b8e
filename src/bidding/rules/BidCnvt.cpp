// Doubles and redoubles: which kind of double the auction makes of the call (penalty, takeout,
// negative, responsive, support, action, the conventional doubles and the doubles of the defences
// to their 1NT), and every redouble. The kinds themselves are scored in BidCnvtTakeout.cpp and
// BidCnvtPenalty.cpp.
#include "bidding/rules/BidCnvt.h"

#include "bidding/PartnershipEvaluation.h"
#include "bidding/SuitEvaluation.h"
#include "bidding/rules/SituationRules.h"
#include "cards/CallText.h"

#include <algorithm>

namespace corvane {

namespace cnvt {

bool OnlyPassed(const BidderContext& c, TSeat seat) {
    for (int i = 0; i < c.CallCount(); ++i) {
        if (SeatOfCall(c, i) == seat && CallFromText(c.Auction.Calls[At(i)]) != Pass) return false;
    }
    return true;
}

bool BidSuitNaturally(const BidderContext& c, TSeat seat, int suit) {
    const PlayerBidding& player = c.Players[At(seat)];
    const TBidInfo& shown = c.ShownBy(seat);
    if (shown.MaxLen[At(suit)] < 4) return false;
    for (int i = 0; i < c.CallCount(); ++i) {
        if (SeatOfCall(c, i) != seat) continue;
        const CallCode call = CallFromText(c.Auction.Calls[At(i)]);
        if (!IsBid(call) || StrainOf(call) != suit) continue;
        const bool last = call == player.LastCall;
        if (last && !meaning_sets::ConventionalMeanings.Contains(player.LastMeaning)) return true;
        if (!last && (shown.MinLen[At(suit)] >= 4 ||
                      !player.Meanings.Intersects(meaning_sets::ConventionalMeanings))) {
            return true;
        }
    }
    return false;
}

bool TheirSuit(const BidderContext& c, int suit) {
    return OpponentHasShownSuit(c, suit) || BidSuitNaturally(c, RHO(c.Bidder), suit) ||
           BidSuitNaturally(c, LHO(c.Bidder), suit);
}

bool PartnersSuit(const BidderContext& c, int suit) {
    return HasShownSuit(c, Partner(c.Bidder), suit) || IsPartnersSuit(c, suit) ||
           BidSuitNaturally(c, Partner(c.Bidder), suit);
}

int PartnersFirstSuit(const BidderContext& c) {
    const TSeat partner = Partner(c.Bidder);
    if (IsSuit(c.PartnerInfo.BidSuit)) return c.PartnerInfo.BidSuit;
    for (int i = 0; i < c.CallCount(); ++i) {
        if (SeatOfCall(c, i) != partner) continue;
        const CallCode call = CallFromText(c.Auction.Calls[At(i)]);
        if (IsBid(call) && IsSuit(StrainOf(call)) && BidSuitNaturally(c, partner, StrainOf(call))) {
            return StrainOf(call);
        }
    }
    return NoSuit;
}

bool UnbidSuit(const BidderContext& c, int suit) {
    return !TheirSuit(c, suit) && !PartnersSuit(c, suit) && !HasShownSuit(c, c.Bidder, suit) &&
           !BidSuitNaturally(c, c.Bidder, suit);
}

bool OurSideActed(const BidderContext& c) {
    return c.OurMeanings.Intersects(meaning_sets::ActedMeanings);
}

bool Balancing(const BidderContext& c) {
    return c.RHOPassed && !OurSideActed(c) && c.CallCount() > 2 &&
           c.Auction.HighestBid <= BidCode(3, Spades);
}

bool TheirOneNTOpening(const BidderContext& c) {
    if (c.Auction.HighestBid != BidCode(1, NoTrump) || !AreOpponents(c.Auction.Declarer, c.Bidder))
        return false;
    return LHOMeaning(c) == meaning::OneNTOpening || RHOMeaning(c) == meaning::OneNTOpening;
}

bool RHORaised(const BidderContext& c) {
    if (RHOMeaning(c) == meaning::Raise) return true;
    const CallCode call = c.RHOLastCall;
    if (!IsBid(call) || !IsSuit(StrainOf(call))) return false;
    return BidSuitNaturally(c, LHO(c.Bidder), StrainOf(call));
}

bool WithinNegativeDoubleRange(const BidderContext& c) {
    if (!IsSuit(c.Auction.HighestStrain)) return false;
    const CallCode limit = c.Cards->NegativeDoubleLimit();
    if (!IsBid(limit) || c.Auction.HighestBid > limit) return false;
    const int p = c.PartnerLastMeaning;
    return c.PartnerLastCall <= BidCode(1, Spades) || p == meaning::PrecisionTwoClubs ||
           p == meaning::PrecisionTwoDiamonds;
}

CallCode PreemptTakeoutLimit(const BidderContext& c) {
    CallCode limit = c.Cards->CardLevelLimit("VSPX");
    if (!IsBid(limit)) limit = c.Cards->CardLevelLimit("VPRE");
    // A card that says nothing doubles for takeout through 4H, as most partnerships do.
    return IsBid(limit) ? limit : BidCode(4, Hearts);
}

int RelativeVul(const BidderContext& c) {
    return RelativeVulnerability(c.Vul, Side(c.Bidder));
}

}  // namespace cnvt

namespace {

using namespace cnvt;

int Length(const BidderContext& c, int suit) {
    return terms::MyLength(c, suit);
}

// ---- Special doubles, each deciding the call alone --------------------------------------------

// Partner's code 137: a 5-4-4-0 hand shows its exact pattern.
void ScoreShapeDouble(BidderContext& c) {
    if (c.BidderHand().ShapeCode != 5440) {
        c.MeaningCode = meaning::NoMeaning;
        return;
    }
    c.MeaningCode = meaning::Natural;
    c.ExplanationNumber = 27;
    for (int s = Clubs; s <= Spades; ++s) SetLength(c, s, Length(c, s), Length(c, s));
    c.Score = 200;
}

// Over their strong club or strong 2C: the double shows two suits of the same colour.
bool CrashInForce(const BidderContext& c) {
    if (!c.Cards->CardTicked("CRASH") || terms::HighestBidIsOurs(c) || c.PartnerLastCall != Pass)
        return false;
    return (c.TheirMeanings.Contains(meaning::PrecisionOneClub) &&
            c.Auction.HighestBid < BidCode(1, Hearts)) ||
           (c.TheirMeanings.Contains(meaning::StrongTwoClubs) &&
            c.Auction.HighestBid == BidCode(2, Clubs));
}

void ScoreCrashDouble(BidderContext& c) {
    c.MeaningCode = meaning::Crash;
    c.ExplanationNumber = 131;
    c.NewBidInfo.MinPts = std::max(c.NewBidInfo.MinPts, 10);
    const bool red = Length(c, Hearts) >= 5 && Length(c, Diamonds) >= 5;
    const bool black = Length(c, Clubs) >= 5 && Length(c, Spades) >= 5;
    c.Score = red || black ? 200 : score::RuledOut;
}

// Minimum points of the conventional defences to 1NT.
int DefenceMinimum(const BidderContext& c) {
    const int r = RelativeVul(c);
    return RHOMeaning(c) == meaning::OneNTOpening ? 4 * r + 6 : 3 * r + 4;
}

// Against a weak notrump the defence may act lighter.
void LowerAgainstWeakNotrump(BidderContext& c) {
    const TBidInfo& rho = c.ShownBy(RHO(c.Bidder));
    const TBidInfo& lho = c.ShownBy(LHO(c.Bidder));
    const bool weak = (RHOMeaning(c) == meaning::OneNTOpening && rho.MaxPts < 14) ||
                      (LHOMeaning(c) == meaning::OneNTOpening && lho.MaxPts <= 13);
    if (!weak) return;
    int& min = c.NewBidInfo.MinPts;
    min = min >= 12 ? min - 3 : 9;
}

// A double of their 1NT for penalties: a balanced hand stronger than the opener.
void ScoreNotrumpPenaltyDouble(BidderContext& c) {
    c.MeaningCode = meaning::TakeoutDouble;
    const THands& hand = c.BidderHand();
    // A hand stronger than the opener doubles with any shape but a six-card suit, which it bids;
    // weaker hands double only when balanced.
    const bool strong = hand.HCP >= OpponentsCombinedMin(c) + 2 && LongestLength(hand) <= 5;
    if (c.Auction.HighestBid != BidCode(1, NoTrump) || (hand.ShapeCode >= 5401 && !strong)) {
        c.Score = score::RuledOut;
        return;
    }
    const int spades = Length(c, Spades), hearts = Length(c, Hearts);
    c.Score = spades >= 3 && hearts >= 3 && spades + hearts > 6 ? 10 : 1;
    if (hand.ShapeCode < 5401) {
        for (int s = Clubs; s <= Spades; ++s) SetLength(c, s, 2, 5);
    }
    c.NewBidInfo.MinPts = OpponentsCombinedMin(c) + 1 - (Balancing(c) ? 3 : 0);
    c.NewBidInfo.PointsAreHCP = 1;
}

// The conventional doubles of their 1NT: one long suit (Brozel, DONT), a major and a longer minor
// (Woolsey), or the penalty double.
void ScoreDoubleOfOneNT(BidderContext& c, const std::string& defence) {
    const THands& hand = c.BidderHand();
    const bool longSuit = IsStrongLongSuit(hand.HoldingOf(LongestSuit(hand)));
    if (defence == "BRO") {
        c.MeaningCode = 60;
        c.ExplanationNumber = 57;
        c.NewBidInfo.MinPts = DefenceMinimum(c);
        c.Score = longSuit ? 100 : score::RuledOut;
    } else if (defence == "DONT") {
        c.MeaningCode = 62;
        c.ExplanationNumber = 76;
        c.NewBidInfo.MinPts = DefenceMinimum(c);
        c.Score = longSuit ? 0 : score::RuledOut;
    } else if (defence == "WOOL") {
        c.MeaningCode = 63;
        c.ExplanationNumber = 184;
        c.NewBidInfo.MinPts = DefenceMinimum(c);
        const bool major = Length(c, Hearts) == 4 || Length(c, Spades) == 4;
        const bool minor = Length(c, Clubs) >= 5 || Length(c, Diamonds) >= 5;
        c.Score = major && minor ? 0 : score::RuledOut;
    } else {
        ScoreNotrumpPenaltyDouble(c);
    }
    LowerAgainstWeakNotrump(c);
}

// Partner opened, partner doubled again: an action double shows values and no clear bid.
bool ActionDoubleApplies(const BidderContext& c) {
    return c.Cards->CardTicked("ACTX") && c.PartnerLastCall == Pass && terms::PartnerOpened(c) &&
           c.OwnLastCall != Pass && c.Auction.HighestBid < BidCode(3, Spades) &&
           !terms::HighestBidIsOurs(c) && c.RHOPassed;
}

void ScoreActionDouble(BidderContext& c) {
    c.MeaningCode = meaning::ActionDouble;
    c.ExplanationNumber = 90;
    const int partnerSuit = PartnersFirstSuit(c);
    for (int s = Clubs; s <= Spades; ++s) {
        if (TheirSuit(c, s)) {
            SetLength(c, s, 0, 4);
        } else if (s == partnerSuit && IsMajor(s)) {
            SetLength(c, s, 0, 2);
        } else {
            SetLength(c, s, 3, 4);
        }
    }
    // Usually 9 to 12; a hand whose first bid already promised more keeps a real range above it
    // rather than a single point (or less) squeezed under the usual ceiling.
    const int min = std::max(9, terms::MyShownMin(c) + 2);
    SetPoints(c, min, std::max(12, min + 3));
    c.Score = 100;
}

// Over their two-suited overcall: interest in penalising one of their suits.
void ScoreDoubleOfTwoSuiter(BidderContext& c) {
    c.MeaningCode = meaning::PenaltyDouble;
    c.NewBidInfo.MinPts = 9;
    const TBidInfo& rho = c.ShownBy(RHO(c.Bidder));
    bool length = false;
    for (int s : {static_cast<int>(rho.BidSuit), static_cast<int>(rho.BidSecondSuit)}) {
        if (IsSuit(s) && Length(c, s) >= 4) length = true;
    }
    c.Score = length ? 10 : score::RuledOut;
}

// Rosenkranz: after partner's overcall, the double shows support with a top honour.
bool RosenkranzApplies(const BidderContext& c) {
    const CallCode partnerBid = c.PartnerLastCall;
    return c.PartnerLastMeaning == meaning::Overcall && c.Cards->CardTicked("ROSX") &&
           IsBid(partnerBid) && IsSuit(StrainOf(partnerBid)) &&
           (c.Auction.HighestBid != partnerBid || c.Auction.Doubled > 0) &&
           c.Auction.HighestBid - partnerBid < 5 && c.Auction.HighestLevel < 3;
}

void ScoreRosenkranz(BidderContext& c) {
    const int suit = StrainOf(c.PartnerLastCall);
    c.MeaningCode = meaning::Raise;
    c.ExplanationNumber = 63;
    SetPoints(c, 6, 10);
    c.NewBidInfo.MinLen[At(suit)] = std::max(c.NewBidInfo.MinLen[At(suit)], 3);
    c.Score = TopHonourCount(terms::MyHolding(c, suit)) > 0 ? 100 : score::RuledOut;
}

// Maximal overlap: their three-level bid just below our agreed major leaves no room for a game
// try but the double.
bool MaximalOverlapApplies(const BidderContext& c) {
    const int p = PartnersFirstSuit(c);
    if (!c.Cards->CardTicked("MAXX") || terms::HighestBidIsOurs(c) || !IsSuit(p) || !IsMajor(p))
        return false;
    const int shown = terms::MyShownLength(c, p);
    return shown >= 1 && shown <= 2 && c.Auction.HighestBid == BidCode(3, p) - 1;
}

void ScoreMaximalOverlap(BidderContext& c) {
    const int p = PartnersFirstSuit(c);
    c.MeaningCode = meaning::Raise;
    c.ExplanationNumber = 91;
    c.NewBidInfo.MinLen[At(p)] = std::max(0, 8 - terms::PartnerLength(c, p));
    SetPoints(c, c.InviteNeed, std::max(c.InviteNeed, c.GameNeed - 1));
    c.Score = 100;
}

// After partner's control-showing double: the double shows first-round control of their suit.
void ScoreControlDouble(BidderContext& c) {
    const int strain = c.Auction.HighestStrain;
    int level = c.Auction.HighestLevel;
    if (IsSuit(terms::FitSuit(c)) && strain >= terms::FitSuit(c)) ++level;
    SetPointsForLevel(c, level);
    const Holding h = terms::MyHolding(c, strain);
    if (Length(c, strain) == 0 || Holds(h, Ace)) {
        c.MeaningCode = meaning::ControlDouble;
        c.NewBidInfo.FirstControl[At(strain)] = ShownYes;
        c.Score = 200;
    } else {
        ScorePenaltyDouble(c);
    }
}

// Partner opened for our side, and the opponents have overcalled since.
bool PartnerOpenedAndTheyBid(const BidderContext& c) {
    return terms::PartnerOpened(c) && !terms::HighestBidIsOurs(c);
}

// The everyday doubles, by who has bid what.
void ScoreByAuction(BidderContext& c) {
    const int level = c.Auction.HighestLevel;
    const int strain = c.Auction.HighestStrain;
    const bool iOnlyPassed = OnlyPassed(c, c.Bidder);

    if (c.Players[At(c.Bidder)].Meanings.Contains(meaning::NegativeDouble)) {
        ScorePenaltyDouble(c);
        return;
    }
    // Their artificial bid: a lead-directing double while the contract is still at that bid.
    if (IsBid(c.RHOLastCall) && c.RHOLastCall == c.Auction.HighestBid && IsSuit(strain) &&
        meaning_sets::ConventionalMeanings.Contains(RHOMeaning(c)) && level <= 3) {
        ScoreLeadDirectingDouble(c);
        return;
    }
    // Our side has not acted: the first defensive double is for takeout through the level the
    // card allows, a penalty double above it.
    if (!OurSideActed(c)) {
        const bool preempt = c.TheirMeanings.Contains(meaning::Preempt) ||
                             c.TheirMeanings.Contains(meaning::WeakTwo) ||
                             c.TheirMeanings.Contains(meaning::WeakJumpOvercall);
        const CallCode limit = std::max(PreemptTakeoutLimit(c), BidCode(2, Spades));
        // Their notrump response is doubled for takeout; their 2NT opening for penalties.
        const bool takeout =
            (strain == NoTrump && level <= 2 && !c.TheirMeanings.Contains(meaning::TwoNTOpening)) ||
            (IsSuit(strain) && c.Auction.HighestBid <= limit &&
             !(preempt && c.Cards->CardEquals("VPREX", "PEN")));
        if (takeout && level < 6) {
            ScoreTakeoutDouble(c);
        } else {
            ScorePenaltyDouble(c);
        }
        return;
    }
    // Partner's takeout double or overcall, and they have raised: responsive.
    if ((c.PartnerLastMeaning == meaning::TakeoutDouble ||
         c.PartnerLastMeaning == meaning::Overcall) &&
        (RHORaised(c) || c.Auction.HighestBid == BidCode(1, NoTrump))) {
        const CallCode limit = c.Cards->CardLevelLimit("RESX");
        if (IsBid(limit) && c.Auction.HighestBid <= limit) {
            ScoreResponsiveDouble(c);
            return;
        }
    }
    // Partner opened and they overcalled: negative through the card's limit; over partner's 1NT
    // only when the structure says so.
    if (PartnerOpenedAndTheyBid(c) && iOnlyPassed) {
        const bool overNotrump = c.PartnerLastMeaning == meaning::OneNTOpening;
        if ((overNotrump && c.Cards->CardStructEquals(":1N-X", "X") && level <= 2 &&
             IsSuit(strain)) ||
            (!overNotrump && WithinNegativeDoubleRange(c))) {
            ScoreNegativeDouble(c);
        } else {
            ScorePenaltyDouble(c);
        }
        return;
    }
    // I opened, partner answered in a major, they bid: the support double.
    const CallCode supportLimit = c.Cards->CardLevelLimit("SUPX");
    const int partnerSuit = PartnersFirstSuit(c);
    if (terms::IOpened(c) && !c.RHOPassed && c.CallCount() < 8 && IsSuit(partnerSuit) &&
        IsMajor(partnerSuit) && partnerSuit != terms::OwnSuit(c) && IsBid(supportLimit) &&
        c.Auction.HighestBid <= supportLimit && !terms::HighestBidIsOurs(c)) {
        ScoreSupportDouble(c);
        return;
    }
    // A player who has bid doubles again after partner's pass while they compete low: extra
    // values and the other suits.
    const bool firstDefender =
        c.Auction.FirstDefender == c.Bidder && c.Auction.HighestBid < BidCode(3, Spades);
    const CallCode reopeningLimit = c.Cards->NegativeDoubleLimit();
    // The opener doubles again when they come round to him, or when partner has only passed.
    const bool reopening = terms::IOpened(c) &&
                           (c.RHOPassed || OnlyPassed(c, Partner(c.Bidder))) &&
                           IsBid(reopeningLimit) && c.Auction.HighestBid <= reopeningLimit;
    if (c.PartnerLastCall == Pass && !iOnlyPassed && IsSuit(strain) &&
        (firstDefender || reopening)) {
        ScoreCompetitiveDouble(c);
        return;
    }
    ScorePenaltyDouble(c);
}

// ---- Redoubles --------------------------------------------------------------------------------

// The high-card points of the redouble over their takeout double of partner's opening.
constexpr int RedoubleHCP = 10;

// The redouble after partner's overcall doubled, running from 1NT or 2NT to a long minor.
void ScoreRunningRedouble(BidderContext& c) {
    c.MeaningCode = meaning::Redouble37;
    c.ExplanationNumber = 35;
    c.NewBidInfo.MaxPts = std::max(0, c.InviteNeed - 1);
    c.Score = Length(c, Clubs) >= 5 || Length(c, Diamonds) >= 5 ? 0 : score::RuledOut;
}

// The ordinary redoubles of a contract the opponents have doubled.
void ScoreRedoubleOfContract(BidderContext& c) {
    const int strain = c.Auction.HighestStrain;
    const int level = c.Auction.HighestLevel;
    const int partnerSuit = PartnersFirstSuit(c);
    const CallCode supportLimit = c.Cards->CardLevelLimit("SUPX");
    if (RosenkranzApplies(c)) {
        ScoreRosenkranz(c);
    } else if (c.OwnLastMeaning == meaning::JacobyTransfer && IsSuit(strain)) {
        c.MeaningCode = meaning::TransferCompleted;
        c.ExplanationNumber = 60;
        c.NewBidInfo.MinLen[At((strain + 1) % 4)] = 5;
    } else if (terms::IOpened(c) && c.RHOLastCall == Double && IsSuit(partnerSuit) &&
               IsMajor(partnerSuit) && strain == partnerSuit && c.CallCount() < 8 &&
               IsBid(supportLimit) && c.Auction.HighestBid <= supportLimit) {
        c.MeaningCode = meaning::SupportDouble;
        c.ExplanationNumber = 61;
        SetLength(c, partnerSuit, 3, 3);
        c.Score = 200;
    } else if (c.PartnerLastMeaning == meaning::ControlDouble && IsSuit(strain)) {
        c.MeaningCode = meaning::ControlDouble;
        RecordCueControl(c, strain);
        c.Score = 200;
    } else if (strain == NoTrump) {
        c.MeaningCode = meaning::Redouble31;
        c.NewBidInfo.MinPts = PointsForLevel(c, level + 1) + 3;
        ShowStoppersWherePartnerHasNone(c, 1);
        c.Score = LongestLength(c.BidderHand()) >= 6 ? 10 : 50;
    } else if (c.RHOPassed || (terms::MyShownMin(c) < 5 && Length(c, strain) <= 1)) {
        // An escape: partner is to choose among the other suits.
        c.MeaningCode = meaning::Redouble37;
        for (int s = Clubs; s <= Spades; ++s) {
            if (s == strain) {
                c.NewBidInfo.MaxLen[At(s)] = std::min(c.NewBidInfo.MaxLen[At(s)], 2);
            } else if (UnbidSuit(c, s)) {
                SetLength(c, s, 4, 5);
            }
        }
        if (level > 2) c.Score = score::RuledOut;
    } else {
        c.MeaningCode = meaning::Redouble31;
        const int mine = Length(c, strain);
        c.NewBidInfo.MinLen[At(strain)] =
            mine >= 3 ? mine + 1 : std::max(0, 9 - terms::PartnerLength(c, strain));
        SetPointsForLevel(c, level);
        c.Score = 80;
    }
}

}  // namespace

void ScoreDouble(BidderContext& c) {
    c.MeaningCode = meaning::PenaltyDouble;
    c.Score = 100;
    const int p = c.PartnerLastMeaning;
    if (p == 137) {
        ScoreShapeDouble(c);
    } else if (CrashInForce(c)) {
        ScoreCrashDouble(c);
    } else if (LHOMeaning(c) == meaning::OneNTOpening && p == meaning::PassBeforeWeActed &&
               c.ShownBy(RHO(c.Bidder)).MaxPts <= 8 &&
               c.Card().State(Side(c.Bidder)).BalancingDefence == "BRO") {
        ScoreDoubleOfOneNT(c, "BRO");
    } else if (TheirOneNTOpening(c) && !OurSideActed(c)) {
        const SideNTState& state = c.Card().State(Side(c.Bidder));
        ScoreDoubleOfOneNT(c, Balancing(c) ? state.BalancingDefence : state.DirectDefence);
    } else if (ActionDoubleApplies(c)) {
        ScoreActionDouble(c);
    } else if (RHOMeaning(c) == meaning::Michaels ||
               (RHOMeaning(c) == meaning::UnusualNotrump && c.Cards->CardTicked("UNUN"))) {
        ScoreDoubleOfTwoSuiter(c);
    } else if (p == 159) {
        c.MeaningCode = meaning::Raise;
        c.ExplanationNumber = 90;
        c.NewBidInfo.MinPts = 14;
        c.Score = 200;
    } else if (RosenkranzApplies(c)) {
        ScoreRosenkranz(c);
    } else if (MaximalOverlapApplies(c)) {
        ScoreMaximalOverlap(c);
    } else if (p == meaning::ControlDouble && IsSuit(c.Auction.HighestStrain)) {
        ScoreControlDouble(c);
    } else if (c.Auction.HighestLevel >= 6) {
        ScorePenaltyDouble(c);
    } else {
        ScoreByAuction(c);
    }
}

void ScoreRedouble(BidderContext& c) {
    c.MeaningCode = meaning::Redouble31;
    c.Score = 0;
    const int p = c.PartnerLastMeaning;
    const int level = c.Auction.HighestLevel;
    if (p == meaning::PassAfter32 && c.Auction.HighestBid == BidCode(1, NoTrump)) {
        c.MeaningCode = meaning::Redouble32;
        c.NewBidInfo.MaxLen[Clubs] = std::min(c.NewBidInfo.MaxLen[Clubs], 4);
        c.NewBidInfo.MaxLen[Diamonds] = std::min(c.NewBidInfo.MaxLen[Diamonds], 4);
        c.Score = 200;
        return;
    }
    if (c.Cards->IsPrecision() && p >= meaning::PrecisionOneClub &&
        p <= meaning::PrecisionTwoDiamonds) {
        c.MeaningCode = meaning::Redouble32;
        c.Score = 50;
        if (p == meaning::PrecisionOneClub) {
            c.MeaningCode = meaning::Redouble33;
            c.NewBidInfo.MinPts = 9;
        } else if (p == meaning::PrecisionTwoDiamonds) {
            c.NewBidInfo.MinPts = 11;
            ShowBalanced(c);
        } else if (c.PartnerMin > 10) {
            c.NewBidInfo.MinPts = std::max(10, PointsForLevel(c, level));
        } else {
            c.Score = score::RuledOut;
        }
        return;
    }
    if ((p == meaning::OneNTOvercall || p == meaning::TwoNTJumpOvercall) &&
        c.Cards->CardStructEquals(":XX2C", "X")) {
        ScoreRunningRedouble(c);
        return;
    }
    // Their takeout double of partner's opening: the redouble shows the strength of the hand.
    const bool overTakeout = RHOMeaning(c) == meaning::TakeoutDouble && c.PartnerMin >= 12 &&
                             (c.OwnLastCall == Pass || c.CallCount() == 2);
    if (!overTakeout) {
        ScoreRedoubleOfContract(c);
        return;
    }
    c.MeaningCode = meaning::Redouble32;
    c.NewBidInfo.MinPts = 2 * level + 7;
    c.Score = 45;
    const int partnerSuit = PartnersFirstSuit(c);
    if (IsBid(c.PartnerLastCall) && IsSuit(StrainOf(c.PartnerLastCall))) {
        // Over a suit opening: ten high-card points or more, the side holds the balance, and
        // without a fit for partner the redouble says so before anything else.
        c.NewBidInfo.MinPts = std::max(c.NewBidInfo.MinPts, RedoubleHCP);
        c.NewBidInfo.PointsAreHCP = 1;
        if (IsSuit(partnerSuit) && Length(c, partnerSuit) <= 2) c.Score = 100;
    }
    // With the card's "no fit" agreement a fit is shown by raising instead.
    if (c.Cards->CardTicked("XXNO") && IsSuit(partnerSuit)) {
        const int most = std::max(0, 7 - terms::PartnerLength(c, partnerSuit));
        c.NewBidInfo.MaxLen[At(partnerSuit)] = std::min(c.NewBidInfo.MaxLen[At(partnerSuit)], most);
    }
}

}  // namespace corvane
