// New suits in later rounds: the general new-suit rule (after partner's new suit, forcing
// bids and partner's pass), the answers once partner has shown a second suit, and the
// artificial uses of a new suit: fourth suit forcing, the asking cue bid for a stopper, the
// help-suit game try once a fit is agreed, and the New Minor Forcing test.
#include "bidding/rules/SituationRules.h"

#include "bidding/HandEvaluation.h"
#include "bidding/SuitEvaluation.h"
#include "bidding/rules/LaterRoundTerms.h"

#include <algorithm>
#include <cmath>

namespace corvane {

using namespace terms;

namespace {

// Where the new-suit rules look: the candidate, the hand, the suits each partner has shown.
struct NewSuit {
    BidderContext& c;
    TBidInfo& info;
    const THands& hand;
    ConventionCards& card;
    int s, l, j;
    int own, ps, ps2, fit;

    explicit NewSuit(BidderContext& context)
        : c(context), info(context.NewBidInfo), hand(context.BidderHand()), card(context.Card()),
          s(context.CandidateStrain), l(context.CandidateLevel), j(context.JumpCount),
          own(OwnSuit(context)), ps(PartnerSuit(context)), ps2(PartnerSecondSuit(context)),
          fit(FitSuit(context)) {}

    int Len(int suit) const { return IsSuit(suit) ? SuitLength(hand, suit) : 0; }
    int PLen(int suit) const { return IsSuit(suit) ? PartnerLength(c, suit) : 0; }
    int Total() const { return TotalPoints(hand); }
    bool PartnerPassed() const { return c.PartnerLastMeaning == meaning::PassDefault; }
    int LastStrain() const { return IsBid(c.OwnLastCall) ? StrainOf(c.OwnLastCall) : NoTrump; }
    int Allowance() const { return 4 - RelativeVulnerability(c.Vul, Side(c.Bidder)); }
};

// Suits our side has shown, as a count.
int SuitsWeHaveShown(const BidderContext& c) {
    int n = 0;
    for (int s = Clubs; s <= Spades; ++s) n += OurSideHasShownSuit(c, s);
    return n;
}

// The one suit neither partner has bid, when the other three are ours and the opponents are silent.
bool IsFourthSuit(const NewSuit& n) {
    if (!IsSuit(n.s) || SuitsWeHaveShown(n.c) != 3 || OurSideHasShownSuit(n.c, n.s)) return false;
    for (int t = Clubs; t <= Spades; ++t) {
        if (OpponentHasShownSuit(n.c, t)) return false;
    }
    return true;
}

void ScoreFourthSuitForcing(NewSuit& n) {
    BidderContext& c = n.c;
    const bool gameForce = n.card.CardTicked("FSFG");
    SetMeaning(c, meaning::FourthSuitForcing, gameForce ? 68 : 135);
    c.NewBidInfo = c.OwnShown();
    c.NewBidInfo.MinPts = gameForce ? c.GameNeed - 1 : 10;
    if (IsSuit(n.LastStrain())) ShowLength(c, n.LastStrain(), 5);
    // Four cards in partner's second suit, a major, raise it: the fourth suit denies them.
    if (IsMajor(n.ps2)) CapLength(c, n.ps2, 3);
    c.NewBidInfo.Stopper[At(n.s)] = -1;
    c.Score = 65;
}

// The fourth suit in a game-forced auction asks partner for a stopper there.
void ScoreAskingCueBid(NewSuit& n) {
    BidderContext& c = n.c;
    SetMeaning(c, meaning::AskingCueBid);
    for (int t = Clubs; t <= Spades; ++t) ShowLength(c, t, 2);
    for (int t : {n.ps, n.ps2}) {
        if (IsSuit(t)) CapLength(c, t, (IsMinor(t) ? 8 : 7) - n.PLen(t));
    }
    if (IsSuit(n.own)) CapLength(c, n.own, 5);
    n.info.Stopper[At(n.s)] = 0;
    n.info.MinPts = c.GameNeed;
    c.Score = n.j > 0 ? score::RuledOut : 100;
}

// Once a suit is agreed below game, a new suit asks partner to judge game by his holding there.
bool IsHelpSuitTry(const NewSuit& n) {
    const BidderContext& c = n.c;
    const int hs = ContractStrain(c);
    return IsSuit(n.fit) && hs == n.fit && n.s != hs && n.j == 0 && HighestBidIsOurs(c) &&
           IsSuit(n.own) && IsSuit(n.ps) && c.CandidateCall < BidCode(GameLevelOfStrain(n.fit), n.fit) &&
           !ContractDoubled(c) && !OpponentHasShownSuit(c, n.s);
}

void ScoreHelpSuitTry(NewSuit& n) {
    BidderContext& c = n.c;
    SetMeaning(c, meaning::Natural);
    SetPoints(c, c.InviteNeed, std::max(c.InviteNeed, c.GameNeed - 1));
    ShowLength(c, n.s, 3);
    const bool needsHelp = SuitLosers(n.hand.HoldingOf(n.s)) >= 2;
    const bool invitational = n.Total() >= c.InviteNeed && n.Total() < c.GameNeed;
    c.Score = needsHelp && invitational ? 60 : -1;
}

// The cue bid of a suit the opponents have shown, asking for a stopper or showing values.
void ScoreRebidCueBid(NewSuit& n) {
    BidderContext& c = n.c;
    SetMeaning(c, meaning::AskingCueBid, 3);
    if (n.l == 3)
        n.info.MinPts = PointsForLevel(c, 3) + c.PartnerMin;
    else
        SetPointsForLevel(c, n.l);
    const bool values = n.j == 0 && n.l <= 3 && n.Total() - n.hand.SupportPts >= n.info.MinPts;
    if (!values) {
        c.Score = score::RuledOut;
    } else {
        const Holding h = n.hand.HoldingOf(n.s);
        c.Score = !IsGoodSuit(h) && HonourCount(h) > 0 ? 20 : 5;
    }
    for (int t = Clubs; t <= Spades; ++t) {
        if (n.PLen(t) < 4 || IsMinor(t)) {
            ShowLength(c, t, 2);
            CapLength(c, t, 5);
            if (OpponentHasShownSuit(c, t))
                CapLength(c, t, 3);
            else
                n.info.Stopper[At(t)] = std::max(n.info.Stopper[At(t)], 1);
        } else if (IsMajor(t) && t == n.ps) {
            ShowLength(c, t, 1);
            CapLength(c, t, 7 - n.PLen(t));
        }
    }
}

// Closing checks of a natural new suit: a hand far too weak, a jump in a forced auction, and the
// The suit of partner's two that a jump in a fresh suit would agree: the second one with four
// cards, else the first one where we hold eight together. NoSuit when neither.
int SplinterSupport(const NewSuit& n) {
    if (IsSuit(n.ps2) && n.Len(n.ps2) >= 4) return n.ps2;
    if (IsSuit(n.ps) && n.Len(n.ps) >= 3 && n.Len(n.ps) + n.PLen(n.ps) >= 8) return n.ps;
    return NoSuit;
}

// After partner's second suit, a jump in a suit neither side has bid, below game in a suit of
// partner's that I support, is a splinter: shortness there, the fit, and game values.
bool IsSecondSuitSplinter(const NewSuit& n) {
    const BidderContext& c = n.c;
    if (!n.card.CardTicked("SPLINT") || !IsSuit(n.s) || n.j == 0 || n.j > 2) return false;
    if (OurSideHasShownSuit(c, n.s) || OpponentHasShownSuit(c, n.s)) return false;
    const int t = SplinterSupport(n);
    if (!IsSuit(t) || n.l > 4) return false;
    return c.CandidateCall < BidCode(GameLevelOfStrain(t), static_cast<Strain>(t));
}

void ScoreSecondSuitSplinter(NewSuit& n) {
    BidderContext& c = n.c;
    const int t = SplinterSupport(n);
    SetMeaning(c, meaning::Splinter, 51);
    ShowLength(c, t, t == n.ps2 ? 4 : 8 - n.PLen(t));
    n.info.FitSuit = static_cast<std::uint8_t>(t);
    n.info.TrumpSuit = static_cast<std::uint8_t>(t);
    SetLength(c, n.s, 0, 1);
    // Game values: a minor fit may still play 3NT, so the count is the same for every suit.
    n.info.MinPts = std::max(0, 26 - c.PartnerMin);
    // A second long suit is better shown than hidden behind a splinter.
    c.Score = SecondLength(n.hand) < 5 ? 100 : 1;
}

// score held to the suit's length.
void NewSuitClosingChecks(NewSuit& n) {
    BidderContext& c = n.c;
    if (c.MeaningCode != meaning::Natural) return;
    if (n.Total() + 4 < n.info.MinPts || (n.j > 0 && NoPassSet(c))) {
        c.Score = score::RuledOut;
        return;
    }
    if (PartnerHasMeaning(c, meaning::TwoClubWaiting) && c.RHOPassed)
        n.info.MinPts = std::max(0, n.info.MinPts - 2);
    const int hs = ContractStrain(c);
    if (IsMinor(n.fit) && hs == n.fit && n.Len(n.fit) >= 8 - n.PLen(n.fit) && n.fit < n.s &&
        c.PartnershipMax < 28) {
        c.Score = score::RuledOut;
        return;
    }
    if (c.Score < 0) return;
    if (!IsSuit(n.fit) || !ContractDoubled(c) || n.fit == n.s)
        c.Score = std::min(c.Score, n.Len(n.s));
    else if (n.l < 3)
        c.Score = std::min(c.Score, 10);
    else
        c.Score = std::min(c.Score, 1);
}

void NewSuitLast(NewSuit& n) {
    BidderContext& c = n.c;
    if (n.j > 0 && n.Len(n.s) < n.info.MinLen[At(n.s)]) {
        c.Score = -50;
        return;
    }
    if (c.OwnLastMeaning == meaning::GameForcingCue && n.j == 0 && !OpponentHasShownSuit(c, n.s)) {
        SetPoints(c, 0, MostPoints);
        return;
    }
    if (HasMeaning(c, meaning::NegativeDouble) && n.j == 0 && n.Len(n.s) >= 5 && n.l < 3 &&
        !c.Vulnerable) {
        SetPoints(c, 9, 10);
    }
}

// The natural new suit, when nothing artificial takes it.
void NaturalNewSuit(NewSuit& n) {
    BidderContext& c = n.c;
    if (ContractDoubled(c) && c.RHOPassed) return;
    SetPointsForLevel(c, n.l);
    if (n.l == 2 && PartnerOpened(c)) CapMaxPts(c, 10);
    if (n.PartnerPassed()) n.info.MaxLosers = 9 - n.l - (c.Vulnerable ? 1 : 0) - n.j;
    SetMeaning(c, meaning::Natural);
    if (c.PartnerMin == 0 && n.l == 2 && n.s == n.own) {
        RaiseMinPts(c, 13);
        if (n.Len(n.s) < 6 && n.Total() < 15) c.Score = -1;
    }
    const int hs = ContractStrain(c);
    if (MyShownMin(c) > 10 && n.PartnerPassed() && IsSuit(hs) &&
        !n.card.CardCallAtLeast("NEGX", c.Auction.HighestBid)) {
        RaiseMinPts(c, 3 * n.l + 5 * n.j + 9);
        n.info.MaxLosers = n.hand.ShapeCode < 6501 ? 7.5 - n.l : n.Allowance() + 5.3 - n.l;
        ShowLength(c, n.s, n.s == n.own ? 6 : std::max(MyShownLength(c, n.s) + 1, 4));
        if (IsSuit(n.own) && n.own != n.s) ShowLength(c, n.own, 5);
        if (!HighestBidIsOurs(c)) CapLength(c, hs, 3);
    }
    const Holding h = n.hand.HoldingOf(n.s);
    if (OpponentHasShownSuit(c, n.s)) {
        ShowLength(c, n.s, 7);
    } else if ((n.Len(n.s) == 4 && SuitHCP(h) < 5) || (n.Len(n.s) == 5 && SuitHCP(h) < 3)) {
        c.Score = -1;
    } else if (n.j > 0) {
        c.Score = score::RuledOut;
    } else if (c.Score >= 0) {
        c.Score = n.Len(n.s) + 20;
    }
    if (n.l > 1 && ContractDoubled(c) && n.s != hs && !HasMeaning(c, meaning::StrongTwoClubs))
        c.Score = score::RuledOut;
    if (c.Vulnerable && n.s == n.own && n.Len(n.s) == 5 && n.Total() < n.info.MinPts + 3)
        c.Score = -2;
}

// Step 7 of the new-suit rule: a suit that is not the fit, the first case that applies. False
// when the case ends the rule.
bool NewSuitCases(NewSuit& n) {
    BidderContext& c = n.c;
    const int hs = ContractStrain(c);
    const bool responder = PartnerOpened(c);
    if (responder && c.RHOPassed && MyShownMax(c) < 7 && n.j == 0 && n.PartnerPassed()) {
        n.info.MinPts = 0;
        c.Score = n.Len(n.s);
        SetMeaning(c, meaning::Natural);
        return false;
    }
    if (responder && IsSuit(n.ps) && n.s > n.ps && n.l < GameLevelOfStrain(n.ps) &&
        c.OwnLastMeaning != meaning::TwoLevelNewSuit) {
        if (!(n.s == n.LastStrain() && n.l == 2)) SetPointsForLevel(c, n.l + 1);
        SetMeaning(c, meaning::Natural);
        // Once opener has named a second suit without extras, responder's simple rebid of his
        // own suit at the two level is the weak sign-off: six cards, and no more than a minimum
        // response.
        if (n.s == n.own && n.l == 2 && n.j == 0 && IsSuit(n.ps2) &&
            c.PartnerMin < StrongRebidMinimum) {
            ShowLength(c, n.s, 6);
            CapMaxPts(c, MinimumResponseTop);
        }
        return true;
    }
    if (c.RHOPassed && n.PartnerPassed() && c.ShownBy(LHO(c.Bidder)).MaxPts < 16 && n.j == 0 &&
        c.PartnerMin < 10) {
        SetPointsForLevel(c, n.l);
        n.info.MinPts =
            c.PartnerMin < 6 ? std::max(n.info.MinPts - 6, 15) : std::max(n.info.MinPts, 15);
        ShowLength(c, n.s, c.FitCardsNeeded);
        if (n.l > 2) n.info.MaxLosers = n.Allowance() + 1.5;
        SetMeaning(c, meaning::Natural);
        return true;
    }
    const int minLen = n.info.MinLen[At(n.s)];
    if (n.s == hs && GameLevelOfStrain(n.s) < c.Auction.HighestLevel * (c.Auction.Doubled + 1) &&
        (minLen + n.PLen(n.s) > 7 || minLen > 5)) {
        return false;
    }
    if (n.s == n.ps) {
        SetMeaning(c, meaning::Raise);
        // Back to opener's first suit at the two level after his second: a preference, which a
        // doubleton is enough for since opener holds five there.
        const bool preference = responder && IsSuit(n.ps2) && n.l == 2 && n.j == 0 &&
                                c.PartnerMin < StrongRebidMinimum;
        ShowLength(c, n.s, preference ? PreferenceLength : std::min(c.FitCardsNeeded, 4));
        // With a doubleton there and four of his second suit, passing plays in the better fit.
        c.Score = preference && n.Len(n.s) < 3 && n.Len(n.ps2) >= 4 ? -1 : 5;
        n.info.MaxLosers = 18 - n.l - PartnerLosers(c) - (n.l > c.GameLevel ? 0.8 : 0.0);
        if (n.l >= c.GameLevel) n.info.MinLosers = n.info.MaxLosers - 2;
        if (n.card.IsPrecision() && n.j == 0 && c.CallCount() < 6 &&
            !c.OurMeanings.Contains(meaning::SignOff)) {
            SetMeaning(c, meaning::SignOff);
            if (!HighestBidIsOurs(c) && c.Vulnerable && n.l > 2) SetPointsForLevel(c, n.l);
        } else if (preference) {
            SetPoints(c, MinimumResponsePoints, MinimumResponseTop);
        } else {
            SetPointsForLevel(c, n.l);
        }
        return false;
    }
    if (OpponentHasShownSuit(c, n.s) && !HasMeaning(c, meaning::StrongTwoClubs)) {
        ScoreRebidCueBid(n);
        return false;
    }
    if (n.l == GameLevelOfStrain(n.s) && HasMeaning(c, meaning::StrongTwoClubs) && c.PartnerMin < 10) {
        SetMeaning(c, meaning::Natural);
        SetPoints(c, 21, 33 - c.PartnerMin);
        for (int t = Clubs; t <= Spades; ++t) n.info.MinLen[At(t)] = 0;
        ShowLength(c, n.s, 7);
        SetShort(n.info.SuitQualityCode[At(n.s)], "34", BidInfoWidths::SuitQualityCode);
        c.Score = 150;
        return false;
    }
    if (n.fit == n.ps && IsSuit(n.fit) && !n.PartnerPassed() &&
        (n.l > 3 || (n.l == 3 && n.s > n.fit))) {
        RunRule(c.Rules.ScoreAskingBid, c);
        return false;
    }
    NaturalNewSuit(n);
    return true;
}

void NewSuitNotrump(NewSuit& n) {
    BidderContext& c = n.c;
    if (c.CandidateCall == BidCode(4, NoTrump) && c.OwnLastMeaning == meaning::UnusualNotrump) {
        SetMeaning(c, meaning::UnusualNotrump);
        RaiseMinPts(c, c.Vulnerable ? 18 : 15);
        c.Score = 50;
        return;
    }
    RunRule(c.Rules.ScoreLaterNotrump, c);
    if (n.j > 0 || n.l >= 4) return;
    if (NoPassSet(c))
        n.info.MinPts = 0;
    else if (c.PartnerMin < 5)
        n.info.MinPts = 3 * n.l + 15;
    else if (!c.OurMeanings.Contains(meaning::PassDefault))
        SetPointsForLevel(c, n.l);
    if (n.l == 3) OpponentsSuitsStopped(c);
}

}  // namespace

bool IsFourthSuitForcing(BidderContext& c) {
    ConventionCards& card = c.Card();
    return (card.CardTicked("FSFG") || card.CardTicked("FSF1")) && c.CandidateLevel < 3 &&
           PartnerOpened(c) && IsSuit(PartnerSecondSuit(c)) && c.JumpCount == 0;
}

bool IsNewMinorForcing(BidderContext& c, int suit) {
    const int own = OwnSuit(c);
    return c.Card().CardTicked("NMF") && PartnerOpened(c) && IsMajor(own) &&
           MyShownLength(c, own) == 4 && c.CandidateLevel < 4 && c.CallCount() < 10 &&
           c.JumpCount == 0 && !HasMeaning(c, 11) && IsMinor(suit) && suit != PartnerSuit(c) &&
           c.RHOPassed;
}

void ScoreNewSuit(BidderContext& c) {
    NewSuit n(c);
    if (c.OwnLastMeaning == 152 && MyShownMax(c) == MostPoints) n.info.MaxPts = 7;
    const int om = c.OwnLastMeaning;
    if (om == 35) return;
    const bool highestMine = HighestBidder(c.Auction) == c.Bidder;
    if ((om == meaning::Michaels || om == meaning::TopAndBottomCue) && highestMine && IsSuit(n.s)) {
        SetMeaning(c, meaning::Natural);
        ShowLength(c, n.s, 4);
        c.Score = (IsMajor(n.s) ? 180 : 230) - AbovePartnersCall(c);
        return;
    }
    const int hs = ContractStrain(c);
    if (om == meaning::UnusualNotrump && highestMine && IsSuit(n.s) &&
        !(IsSuit(hs) && n.Len(hs) >= 4)) {
        SetMeaning(c, meaning::SignOff);
        ShowLength(c, n.s, 5);
        c.Score = n.j == 0 ? 100 - AbovePartnersCall(c) : score::RuledOut;
        return;
    }
    const bool myPassAfterPass = om == meaning::PassDefault && n.PartnerPassed();
    if ((om == meaning::PenaltyDouble || myPassAfterPass) && c.PartnershipMin < 22) return;
    if (c.PartnerLastMeaning == meaning::StrongMinorAfterNT) {
        if (n.j > 0) {
            c.Score = score::RuledOut;
        } else if (n.s == NoTrump) {
            SetMeaning(c, meaning::NaturalNotrump);
            if (IsSuit(n.ps)) CapLength(c, n.ps, 2);
            c.Score = 1;
        } else if (n.s == n.ps) {
            SetMeaning(c, meaning::Raise);
            c.Score = 50 - c.CandidateCall;
        } else {
            RunRule(c.Rules.ScoreAskingBid, c);
            c.Score = 50 - c.CandidateCall;
        }
        return;
    }
    if (n.s == NoTrump) {
        NewSuitNotrump(n);
        return;
    }
    if (c.OwnLastMeaning == meaning::Crash) {
        ScoreCrashFollowUp(c);
        return;
    }
    if (n.s == n.fit) {
        RunRule(c.Rules.ScoreSimpleRaise, c);
        return;
    }
    // A suit the opponents have shown and we have not is a cue bid, never a natural new suit,
    // whichever case of the new-suit rule it would otherwise meet.
    if (OpponentHasShownSuit(c, n.s) && n.s != n.ps && n.s != n.ps2 && n.s != n.own &&
        !HasMeaning(c, meaning::StrongTwoClubs)) {
        ScoreRebidCueBid(n);
        return;
    }
    if (IsSuit(n.ps2) && IsSecondSuitSplinter(n)) {
        ScoreSecondSuitSplinter(n);
        return;
    }
    if (IsFourthSuit(n) && IsSuit(n.own) && !IsSuit(OwnSecondSuit(c))) {
        if (IsFourthSuitForcing(c) && !NoPassSet(c))
            ScoreFourthSuitForcing(n);
        else if (n.Total() >= c.GameNeed)
            ScoreAskingCueBid(n);
        else
            NaturalNewSuit(n);
        return;
    }
    if (IsHelpSuitTry(n)) {
        ScoreHelpSuitTry(n);
        return;
    }
    if (!NewSuitCases(n)) return;
    NewSuitClosingChecks(n);
    NewSuitLast(n);
}

void ScoreAfterSecondSuit(BidderContext& c) {
    NewSuit n(c);
    if (!IsSuit(n.ps)) return;
    const int partnerLast = IsBid(c.PartnerLastCall) ? StrainOf(c.PartnerLastCall) : NoTrump;
    if (c.OwnLastMeaning == meaning::NegativeDouble && n.j == 0) {
        CapLength(c, partnerLast, 3);
        if (partnerLast == Spades) ShowLength(c, Hearts, 4);
    }
    const bool precision = n.card.IsPrecision();
    const bool ks = n.card.IsKaplanSheinwold();
    if (n.s == NoTrump) {
        if (precision && n.l < 4) {
            SetMeaning(c, meaning::NaturalNotrump);
            c.Score = 3;
            ShowBalancedUpTo(c, n.l == 3 ? 4 : 5);
            CapLength(c, n.ps, n.PLen(n.ps) >= 5 ? 2 : 3);
            OpponentsSuitsStopped(c);
            for (int t = Clubs; t <= Spades; ++t) {
                if (n.Len(t) == 1 && n.PLen(t) >= 4)
                    n.info.OneShortSuit = static_cast<std::uint8_t>(t);
            }
            if (n.l == 1)
                SetPoints(c, c.OwnLastMeaning == 152 ? 4 : 6, c.OwnLastMeaning == 152 ? 8 : 10);
            else if (n.l == 2)
                SetPoints(c, 11, 12);
            else {
                RaiseMinPts(c, 13);
                n.info.TrumpSuit = NoSuit;
            }
        } else if (ks && n.l <= 3) {
            SetMeaning(c, meaning::NaturalNotrump);
            if (n.l == 1) {
                c.Score = 3;
                CapLength(c, n.own, 5);
                CapMaxPts(c, 11);
            } else {
                c.Score = 50;
                ShowBalancedUpTo(c, 4);
                CapLength(c, partnerLast, 3);
                if (n.l == 2) {
                    SetPoints(c, 12, 15);
                    CapLength(c, n.own, 5);
                } else {
                    SetPoints(c, 16, 17);
                    for (int t = Clubs; t <= Spades; ++t)
                        SetLength(c, t, t == n.own ? 4 : 3, t == n.own ? 4 : 3);
                }
            }
        } else {
            RunRule(c.Rules.ScoreLaterNotrump, c);
        }
        return;
    }
    if (n.s == n.ps2 && IsMajor(n.s)) {
        RunRule(c.Rules.ScoreSimpleRaise, c);
        return;
    }
    if (n.s == n.ps && (n.l < 4 || n.j == 0)) {
        SetMeaning(c, meaning::Raise);
        c.Score = 10;
        ShowLength(c, n.s, std::min(c.FitCardsNeeded, 4));
        AllowOneShort(c);
        if (precision) {
            n.info.PointsAreHCP = 1;
            if (n.l == 2)
                SetPoints(c, 4, 5);
            else
                RaiseMinPts(c, 6);
        } else if (n.l == 2) {
            CapMaxPts(c, 10);
        } else if (n.card.IsTwoOverOne() && c.CandidateCall == BidCode(3, Clubs) && n.j > 0 &&
                   n.LastStrain() == Diamonds) {
            c.ExplanationNumber = 37;
            c.Score = 60;
            RaiseMinPts(c, 15);
        } else {
            const int hs = ContractStrain(c);
            const bool keep = n.j == 0 && IsSuit(hs) && c.RHOPassed && n.Len(hs) + n.PLen(hs) < 7;
            if (!keep) RaiseMinPts(c, 11);
        }
        return;
    }
    if (n.s == n.LastStrain() && MyShownLength(c, n.s) > 3) {
        SetMeaning(c, n.j > 0 ? meaning::JumpRebidOwnSuit : meaning::RebidOwnSuit);
        CapLength(c, n.ps, 4);
        CapLength(c, n.ps2, 3);
        if (precision) {
            ShowLength(c, n.s, 5);
            CapLength(c, n.ps, 2);
            if (n.j == 1) RaiseMinPts(c, 11);
        } else {
            const bool strongClub = c.OurMeanings.Contains(meaning::PrecisionOneClub);
            ShowLength(
                c, n.s,
                std::min(std::max(n.j - 1, 0) + 5 + (n.s == Clubs && !strongClub ? 1 : 0), 6));
            if (n.l == 2 && ((n.card.IsTwoOverOne() && n.Len(n.s) == 5) || ks))
                SetPoints(c, 6, 12);
            else
                SetPointsForLevel(c, n.l);
            if (n.j > 0) RaiseMinPts(c, 13);
        }
        c.Score = n.j > 1 ? score::RuledOut : (n.Len(n.s) >= 6 ? 70 : 40);
        return;
    }
    if (OpponentHasShownSuit(c, n.s)) {
        RunRule(c.Rules.ScoreCueBid, c);
        return;
    }
    if (IsSuit(n.LastStrain()) && IsFourthSuitForcing(c)) {
        SetMeaning(c, meaning::FourthSuitForcing);
        ShowLength(c, n.LastStrain(), 5);
        CapLength(c, n.ps, 3);
        CapLength(c, n.ps2, 3);
        if (n.l == 1) ShowLength(c, n.s, 4);
        if (n.l == 2 && n.card.CardTicked("FSFG")) {
            c.ExplanationNumber = 68;
            RaiseMinPts(c, 13);
        } else if (n.card.CardTicked("FSF1")) {
            c.ExplanationNumber = 135;
            RaiseMinPts(c, 10);
        } else if (ks || n.card.IsTwoOverOne()) {
            SetMeaning(c, meaning::Natural);
            RaiseMinPts(c, 11);
        }
        c.Score = 100;
        return;
    }
    if (IsSecondSuitSplinter(n)) {
        ScoreSecondSuitSplinter(n);
        return;
    }
    if (c.OwnLastMeaning == 152) {
        SetMeaning(c, meaning::Natural);
        ShowLength(c, n.s, IsMajor(n.s) ? 4 : 5);
        CapLength(c, n.ps, 7 - n.PLen(n.ps));
        c.Score = n.Len(n.s);
        if (n.l > 1) RaiseMinPts(c, c.RHOPassed ? 6 : 5);
        if (n.l == 2 && IsMajor(n.ps) && SuitHCP(n.hand.HoldingOf(n.ps)) < 2 && n.Len(n.ps) >= 3) {
            c.Score = score::RuledOut;
        }
        if (n.j == 1)  // a single jump that is no splinter shows a long suit
            ShowLength(c, n.s, 7);
        else if (n.j > 1)
            ShowLength(c, n.s, n.j + 6);
        return;
    }
    SetMeaning(c, meaning::Natural);
    CapLength(c, n.ps, 2);
    ShowLength(c, n.s, n.j + 4);
    const int last = n.LastStrain();
    if (IsSuit(last)) ShowLength(c, last, last < n.s ? n.j + 5 : n.j + 4);
    SetPointsForLevel(c, IsSuit(last) && n.s < last ? n.l : n.l + 1);
    if (n.j > 0 || n.l > 3) c.Score = 2;
}

}  // namespace corvane
