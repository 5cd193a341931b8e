// The pass candidate. A pass is scored like any bid so that it can be compared with them, and it
// records what it denied: most of the rule is keyed by partner's last meaning (a forcing call
// may not be passed, a penalty double wants to be left in, a transfer over a double may be
// passed to show no fit); natural auctions go through the default steps, which judge whether
// the contract reached is one our side wants to play.
#include "bidding/rules/SituationRules.h"

#include "bidding/PartnershipEvaluation.h"
#include "bidding/SuitEvaluation.h"
#include "bidding/rules/AdvanceRules.h"
#include "bidding/rules/RuleTerms.h"
#include "convention/CardVocabulary.h"

#include <algorithm>
#include <cmath>

namespace corvane {

using namespace terms;

namespace {

// A trap pass outranks the new suit or cue bid the same hand could make.
constexpr int TrapPassScore = 50;

// The most a player passing in the opening position can hold.
constexpr int OpeningPassMaximum = 12;

// The opener's shown minimum from which a jump rebid or reverse has shown extras.
constexpr int OpenerExtrasMinimum = 16;
// The widest range of points that still limits a hand.
constexpr int LimitedRange = 4;
// Points together that make game worth bidding.
constexpr int GameTogether = 26;
// High-card points together below which partner's natural 1NT is left to play.
constexpr int OneNotrumpPassLimit = 24;
// The most a player may hold who passes partner's opening bid of one of a suit.
constexpr int ResponderPassMaximum = 6;

// The contract reached so far and who holds it, as the pass rule reads them.
struct PassView {
    BidderContext& c;
    TBidInfo& info;
    const THands& hand;
    int strain;  // the contract strain
    int level;   // 0 before any bid
    int doubled;
    TSeat highestBidder;

    explicit PassView(BidderContext& context)
        : c(context), info(context.NewBidInfo), hand(context.BidderHand()),
          strain(context.Auction.HighestStrain), level(context.Auction.HighestLevel),
          doubled(context.Auction.Doubled), highestBidder(HighestBidder(context.Auction)) {}

    bool SuitContract() const { return level > 0 && IsSuit(strain); }
    bool NotrumpContract() const { return level > 0 && strain == NoTrump; }
    bool Ours() const { return highestBidder != NoSeat && !AreOpponents(highestBidder, c.Bidder); }
    bool Theirs() const { return highestBidder != NoSeat && AreOpponents(highestBidder, c.Bidder); }
    bool ByPartner() const { return highestBidder == Partner(c.Bidder); }
    bool ByMe() const { return highestBidder == c.Bidder; }
    // Lengths of a strain that is no suit (notrump, or a suit not shown yet) count 0.
    int Length(int suit) const { return IsSuit(suit) ? SuitLength(hand, suit) : 0; }
    int PLen(int suit) const { return IsSuit(suit) ? PartnerLength(c, suit) : 0; }
    int Total() const { return TotalPoints(hand); }
    CallCode Highest() const { return c.Auction.HighestBid; }
    // The contract's level against the game level of its strain.
    bool AtGame() const { return level == GameLevelOfStrain(strain); }
    void ShowContractLength(int n) const {
        if (SuitContract()) info.MinLen[At(strain)] = std::max(info.MinLen[At(strain)], n);
    }
};

// Partner's takeout or negative double left in for penalty: the doubles family judges it. The
// pass stays at 0 while that rule is absent.
void PenaltyConversion(BidderContext& c) {
    AskRule(c.Rules.ScorePenaltyPass, c);
}

void PassOverPenaltyDouble(PassView& v) {
    BidderContext& c = v.c;
    if (v.NotrumpContract()) {
        if (LongestLength(v.hand) < 5)
            c.Score = 50;
        else
            c.Score = v.hand.HCP + c.PartnerMin >= 20 ? 50 : 1;
    } else if (v.SuitContract()) {
        const int n = v.Length(v.strain);
        c.Score = n >= 3 ? 4 : n;
    }
}

void PassAfterRedouble32(PassView& v) {
    BidderContext& c = v.c;
    if (SecondLength(v.hand) > 4) return;
    if (meaning_sets::ConventionalMeanings.Contains(c.OwnLastMeaning)) {
        c.Score = score::RuledOut;
        return;
    }
    c.MeaningCode = meaning::PassAfter32;
    if (v.level < 3 && IOpened(c) && !c.RHOPassed) {
        v.info.MaxPts = 14;
    } else if (v.Highest() <= BidCode(2, Spades) && c.PartnerInfo.MinPts >= 10) {
        v.info.MinPts = 22 - c.PartnerMin;
    }
}

void PassAfter36(PassView& v) {
    BidderContext& c = v.c;
    const int partnerSuit = PartnerSuit(c);
    if (c.RHOPassed && IsSuit(partnerSuit) && v.Length(partnerSuit) > 2) c.Score = score::RuledOut;
    if (v.NotrumpContract()) {
        const int fit = FitSuit(c);
        if (v.Ours() && c.RHOPassed && IsSuit(fit) && fit != v.strain) {
            c.Score = -50;
        } else if (v.hand.Balanced) {
            ShowStoppersWherePartnerHasNone(c, 1);
            c.Score = 300;
            SetNTPoints(c, v.level);
        }
    } else if (v.SuitContract()) {
        v.ShowContractLength(4);
        if (SuitHCP(v.hand.HoldingOf(v.strain)) > 2) {
            if (!IsSuit(partnerSuit))
                c.Score = 1;
            else
                c.Score =
                    c.PartnershipMin < PointsForLevel(c, GameLevelOfStrain(partnerSuit)) + c.PartnerMin
                        ? 50
                        : 1;
        } else {
            c.Score = score::RuledOut;
        }
    }
}

void PassAfterDefenceDouble(PassView& v) {
    BidderContext& c = v.c;
    const MeaningCode lho = c.Players[LHO(c.Bidder)].LastMeaning;
    if (c.PartnerLastCall == Double && c.RHOPassed) {
        v.info.MinPts = lho == meaning::OneNTOpening ? c.ShownBy(LHO(c.Bidder)).MinPts
                                                     : c.ShownBy(RHO(c.Bidder)).MinPts;
        v.ShowContractLength(4);
    } else {
        v.ShowContractLength(3);
    }
    c.Score = 20;
}

// Partner has shown two suits (a, b) and I leave the contract where it is.
void PassOverTwoSuiter(PassView& v) {
    BidderContext& c = v.c;
    const int a = PartnerSuit(c);
    const int b = PartnerSecondSuit(c);
    if (v.level == 0) return;
    if (v.strain == a && IsSuit(a)) {
        if (!IsSuit(b) || v.Length(a) >= v.Length(b))
            c.Score = 300;
        else if (v.Length(a) >= 2)
            c.Score = 270;
        return;
    }
    if (v.strain == b) return;
    if (v.NotrumpContract()) {
        for (int s = Clubs; s <= Spades; ++s) {
            if (s == a || s == b)
                v.info.MaxLen[At(s)] = std::min(v.info.MaxLen[At(s)], 3);
            else
                v.info.MinLen[At(s)] = std::max(v.info.MinLen[At(s)], 4);
        }
    } else {
        v.ShowContractLength(OpponentHasShownSuit(c, v.strain) ? 7 : 6);
    }
}

void PassOverThreeNTClubs(PassView& v) {
    BidderContext& c = v.c;
    if (v.Highest() != BidCode(3, NoTrump)) {
        c.Score = score::RuledOut;
        return;
    }
    v.info.MinLen[Clubs] = std::max(v.info.MinLen[Clubs], 4);
    v.info.Stopper[Clubs] = std::max(v.info.Stopper[Clubs], 1);
    const bool longClubs = LongestSuit(v.hand) == Clubs && SecondLength(v.hand) < 4 &&
                           HonourCount(v.hand.HoldingOf(Clubs)) >= 2.5;
    c.Score = longClubs ? 50 : score::RuledOut;
}

void PassOverStaymanAnswer(PassView& v) {
    BidderContext& c = v.c;
    if (c.Card().CardStructEquals(":1N2D", "CART") && c.OwnLastCall == BidCode(2, Diamonds)) {
        v.ShowContractLength(4);
        v.info.MaxPts = 22 - c.PartnerMin;
        v.info.PointsAreHCP = 1;
    } else if (v.SuitContract() && v.doubled == 0 && v.Ours()) {
        v.info.MinLen[Hearts] = std::max(v.info.MinLen[Hearts], 4);
        v.info.MinLen[Spades] = std::max(v.info.MinLen[Spades], 4);
        v.ShowContractLength(4);
        v.info.MaxPts = 22 - c.PartnerMin;
        c.Score = v.Total() > v.info.MaxPts ? score::RuledOut : 5;
    }
}

// The rows keyed by partner's last meaning. False when partner's meaning has no row of its own.
bool ScoreByPartnersMeaning(PassView& v) {
    BidderContext& c = v.c;
    TBidInfo& info = v.info;
    const bool undoubledAfterPass = v.doubled == 0 && c.RHOPassed;
    switch (c.PartnerLastMeaning) {
    case meaning::NegativeDouble:
    case meaning::TakeoutDouble:
    case meaning::StrongTakeoutDouble:
        if (c.RHOPassed) PenaltyConversion(c);
        return true;
    case meaning::AskingCueBid:
    case meaning::CueBidRaise:
    case meaning::FourthSuitForcing:
    case meaning::ResponderNewSuit:
    case 145:
    case 167:
        if (undoubledAfterPass) c.Score = score::RuledOut;
        return true;
    case meaning::JacobyTransfer:
    case meaning::TexasTransfer:
        // Passing the double of a transfer says there is no fit for the suit shown.
        if (v.doubled > 0 && c.Card().CardStructEquals(":ACCP", Ticked) &&
            IsBid(c.PartnerLastCall)) {
            const int shown = (StrainOf(c.PartnerLastCall) + 1) % 4;
            info.MaxLen[At(shown)] = std::min(info.MaxLen[At(shown)], 2);
            c.ExplanationNumber = 55;
        }
        return true;
    case 19:
        if (c.RHOPassed) {
            if (v.strain >= Hearts)
                c.Score = score::RuledOut;
            else
                v.ShowContractLength(5);
        }
        return true;
    case meaning::PenaltyDouble:
        PassOverPenaltyDouble(v);
        return true;
    case meaning::Redouble32:
        PassAfterRedouble32(v);
        return true;
    case meaning::AceAnswer:
        // Partner's answer to my ace ask below slam is a count, not a contract, unless it is in
        // our suit.
        if (c.OwnLastMeaning == meaning::AceAsk && v.level > 0 && v.level <= 5 &&
            v.strain != FitSuit(c)) {
            c.Score = score::RuledOut;
            return true;
        }
        return false;
    case meaning::Redouble37:
        // Partner's redouble runs from our doubled contract: it is left in only with a suit
        // that plays by itself.
        c.Score = v.Ours() && v.doubled == 2 && v.Length(v.strain) < 7 ? score::RuledOut : 0;
        return true;
    case meaning::DoubleAfterResponse: {
        const int own = OwnSuit(c), second = OwnSecondSuit(c);
        if ((IsSuit(own) && v.Length(own) > 6) || (IsSuit(second) && v.Length(second) > 4)) {
            c.Score = score::RuledOut;
        } else {
            SetPoints(c, 12, MostPoints);
            c.Score = 200;
        }
        return true;
    }
    case 35:
    case 53:
        c.Score = 10;
        return true;
    case meaning::PassAfter32:
        PassAfter36(v);
        return true;
    case meaning::BalancingOvercall:
        // Partner's balance is left alone below the values it borrowed from us.
        c.Score = 100;
        v.info.MaxPts = std::max(
            v.info.MinPts, competition::AdvanceRaiseMin + competition::BalancingBorrowedPoints - 1);
        return true;
    case meaning::ActionDouble:
        if (c.RHOPassed) {
            PenaltyConversion(c);
        } else {
            if (v.level < 3) info.MaxPts = 10;
            c.Score = 5;
        }
        return true;
    case 59:
        if (v.ByPartner() && v.strain == Clubs) {
            info.MinLen[Clubs] = std::max(info.MinLen[Clubs], 7);
            info.MaxLen[Hearts] = std::min(info.MaxLen[Hearts], 2);
            info.MaxLen[Spades] = std::min(info.MaxLen[Spades], 2);
            info.MaxPts = 9;
            c.Score = 10;
        }
        return true;
    case 60:
    case 62:
        PassAfterDefenceDouble(v);
        return true;
    case 67:
        if (v.SuitContract() && c.RHOPassed) {
            v.ShowContractLength(4);
            if (LongestSuit(v.hand) != v.strain) c.Score = score::RuledOut;
        }
        return true;
    case meaning::UnusualNotrump:
        if (c.RHOPassed) {
            c.Score = score::RuledOut;
        } else if (v.doubled > 0) {
            const int a = PartnerSuit(c), b = PartnerSecondSuit(c);
            const bool equal = IsSuit(a) && IsSuit(b) && v.Length(a) == v.Length(b);
            c.Score = equal ? 3 : score::RuledOut;
        }
        return true;
    case meaning::TwoNTJumpOvercall:
        info.MaxPts = std::max(info.MinPts + 1, 26 - c.PartnerMax);
        return true;
    case meaning::Splinter:
        if (c.RHOPassed) c.Score = score::RuledOut;
        return true;
    case 109:
        if (v.SuitContract() && v.Ours()) v.ShowContractLength(3);
        return true;
    case meaning::TwoSuiter:
        PassOverTwoSuiter(v);
        return true;
    case 115:
    case 152:
    case meaning::TwoClubWaiting:
        c.MeaningCode = meaning::NoMeaning;
        return true;
    case 119:
        PassOverThreeNTClubs(v);
        return true;
    case meaning::HighNaturalNotrump:
        if (v.level == 4) info.MaxPts -= 1;
        return true;
    case meaning::PrecisionOneClub:
        if (c.RHOPassed) {
            c.Score = score::RuledOut;
        } else if (v.doubled > 0 || v.level == 1) {
            info.MaxPts = 8;
            info.PointsAreHCP = 1;
        }
        return true;
    case meaning::PrecisionTwoDiamonds:
        if (c.RHOPassed) {
            c.MeaningCode = meaning::SignOff;
            info.MaxPts = 13;
            info.MinLen[Diamonds] = std::max(info.MinLen[Diamonds], 6);
            info.MaxLen[Hearts] = std::min(info.MaxLen[Hearts], 3);
            info.MaxLen[Spades] = std::min(info.MaxLen[Spades], 3);
            info.MaxLen[Clubs] = std::min(info.MaxLen[Clubs], 4);
        }
        return true;
    case meaning::TwoClubPositive:
        c.Score = score::RuledOut;
        return true;
    case meaning::TwoClubSecondCall:
        // Responder's second call forces after 2C or a forcing two; after a natural two that
        // may be passed, it may be passed too.
        if (c.OurMeanings.Contains(meaning::StrongTwoClubs) ||
            c.OurMeanings.Contains(meaning::StrongTwoClubsControls) ||
            c.OurMeanings.Contains(meaning::NaturalForcingTwo)) {
            c.Score = score::RuledOut;
        }
        return true;
    case meaning::StaymanAnswer:
        PassOverStaymanAnswer(v);
        return true;
    case meaning::StrongTwoClubs:
        if (c.RHOPassed) {
            c.Score = score::RuledOut;
        } else {
            info.MaxPts = 7;
            c.Score = 10;
        }
        return true;
    default:
        return false;
    }
}

// ---- The contract our side wants to play ---------------------------------------------------

void PlayingContractInFit(PassView& v) {
    BidderContext& c = v.c;
    const int partnerLen = v.PLen(v.strain);
    if (!(partnerLen >= 5 && v.level > 3)) v.ShowContractLength(std::min(7 - partnerLen, 6));
    if (v.Length(v.strain) >= 4) v.info.TrumpSuit = static_cast<std::uint8_t>(v.strain);
    const int game = GameLevelOfStrain(v.strain);
    if (v.level < game) {
        // Below game the pass denies the values to invite: game may make opposite partner's
        // maximum from 25 together on, as the invitational raise counts it.
        const int invite = std::max(c.InviteNeed, 25 - c.PartnerMax);
        v.info.MaxPts =
            std::max(std::min({v.info.MaxPts, c.GameNeed - 1, invite - 1}), v.info.MinPts);
        if (v.doubled > 0 && v.Highest() > BidCode(2, Clubs))
            c.Score = 100;
        else if (c.PartnerMax > 30)
            c.Score = 0;
        else if (c.PartnerLastMeaning == 104) {
            v.info.MaxPts = std::min(v.info.MaxPts, 14);
            c.Score = 40;
        } else if (c.CallCount() > 8)
            c.Score = v.Length(v.strain) + 15;
        else
            c.Score = c.Players[Partner(c.Bidder)].Meanings.Contains(meaning::PassDefault) ? 10 : 5;
    } else if (v.level == game) {
        const double losers = LosingTrickTotal(v.hand) + PartnerLosers(c);
        if (c.PartnershipMin < 33 && losers >= 12) {
            c.Score = 15 + 5 * (3 * v.Length(v.strain) + partnerLen - 11);
        } else {
            c.Score = 0;
        }
    } else if (c.PartnerLastMeaning == meaning::ControlDouble) {
        c.Score = v.strain == FitSuit(c) ? 10 : 0;
    } else {
        c.Score = 10;
    }
}

void PlayingContractInNotrump(PassView& v) {
    BidderContext& c = v.c;
    const CallCode threeNT = BidCode(3, NoTrump);
    if (v.Highest() == threeNT) {
        if (c.PartnershipMax < 31) c.Score = 150;
    } else if (v.Highest() < threeNT) {
        int most = 25 - c.PartnerMax;
        if (c.PartnerMax > 29)
            most = 22 - c.PartnerMin;
        else if (v.level <= 2 && v.Theirs())
            most = 25 - c.PartnerMin;
        v.info.MaxPts = std::max(most, v.info.MinPts);
        if (c.PartnerLastCall == BidCode(1, NoTrump) &&
            c.Players[Partner(c.Bidder)].Meanings.Intersects(meaning_sets::NotrumpMeanings)) {
            // Partner's 1NT is passed only when game is out of reach even opposite its top:
            // a limited 1NT response leaves a strong opener room to invite.
            v.info.MaxPts = std::max(OneNotrumpPassLimit - c.PartnerMax, v.info.MinPts);
            v.info.PointsAreHCP = 1;
            c.Score = 5;
        }
    } else if (v.Highest() == BidCode(4, NoTrump) &&
               c.PartnerLastMeaning == meaning::NaturalNotrump) {
        c.Score = 100;
    } else {
        c.Score = 15;
    }
}

void PlayingContract(PassView& v) {
    BidderContext& c = v.c;
    const int p = c.PartnerLastMeaning;
    const int fit = FitSuit(c);
    const bool minorFit3NT = IsMinor(fit) && v.Highest() == BidCode(3, NoTrump);
    if ((c.OwnLastMeaning == meaning::TakeoutDouble || c.OwnLastMeaning == meaning::ActionDouble) &&
        c.PartnershipMax > 24 && v.Total() > MyShownMin(c) + 4 && c.LHOLastCall == Pass &&
        v.level < 3 && !(v.strain == LongestSuit(v.hand) && v.AtGame())) {
        c.Score = -10;
    } else if (p == meaning::Raise &&
               c.OurMeanings.Intersects(meaning_sets::CompetitiveDefenceMeanings)) {
        c.Score = 1;
    } else if (minorFit3NT && v.doubled == 0 && c.PartnershipMin <= 30 && c.PartnershipMax <= 31) {
        c.Score = 100;
    } else if ((p == meaning::FiveLevelRaise && v.level > 3) || (p == 99 && v.level < 3)) {
        c.Score = 0;
    } else if (c.Players[c.Bidder].Meanings.Contains(meaning::StrongTakeoutDouble)) {
        v.ShowContractLength(1);
        c.Score = 10;
    } else if (v.NotrumpContract()) {
        PlayingContractInNotrump(v);
    } else if (v.strain == fit) {
        PlayingContractInFit(v);
    } else if (IsSuit(PartnerSecondSuit(c))) {
        c.MeaningCode = meaning::PassInPartnersSuit;
        const int second = PartnerSecondSuit(c);
        v.ShowContractLength(v.strain == second && v.PLen(second) < 5 ? 3 : 2);
        if (v.strain == PartnerSuit(c) && v.strain < second &&
            v.Length(second) > v.Length(v.strain)) {
            c.Score = score::RuledOut;
        }
    }
    if (v.doubled > 0) v.info.MaxPts = std::max(MyShownMax(c), v.info.MinPts);
    // Below game the pass denies game values, fit or none: opposite partner's minimum always,
    // and opposite its top when partner's hand is limited.
    const bool belowGame = v.level > 0 && v.level < GameLevelOfStrain(v.strain);
    if (belowGame && v.doubled == 0 && c.RHOPassed) {
        const bool limited = c.PartnerMax - c.PartnerMin <= LimitedRange;
        const int partner = limited ? c.PartnerMax : c.PartnerMin;
        v.info.MaxPts =
            std::max(std::min(v.info.MaxPts, GameTogether - 1 - partner), v.info.MinPts);
    }
    if (c.Score > 0) {
        if (v.SuitContract()) {
            for (int s = Clubs; s <= Spades; ++s) {
                if (s != v.strain) v.info.TrumpCandidate[At(s)] = Denied;
            }
        }
        const bool keep = v.doubled > 0 && v.strain == fit && v.level * 2 < GameLevelOfStrain(v.strain) &&
                          c.PartnershipMin <= 25 && v.Total() > v.info.MinPts + 2;
        if (!keep) c.Score += 100;
    }
}

// A contract our side would play: a minor fit in 3NT, the fit suit, notrump with a balanced
// hand and no fit, or seven cards together in the strain.
bool WantToPlay(const PassView& v) {
    const BidderContext& c = v.c;
    const int fit = FitSuit(c);
    if (IsMinor(fit) && v.Highest() == BidCode(3, NoTrump)) return true;
    if (v.level > 0 && v.strain == fit) return true;
    if (v.NotrumpContract() && v.hand.Balanced && !IsSuit(fit)) return true;
    return v.SuitContract() && v.PLen(v.strain) + v.Length(v.strain) >= 7;
}

// ---- The default steps -------------------------------------------------------------------------

// I opened, partner, a passed hand, answered in a new suit at the one level and RHO passed.
bool PassedPartnersNewSuitStands(const PassView& v) {
    const BidderContext& c = v.c;
    const MeaningSet& partner = c.Players[Partner(c.Bidder)].Meanings;
    return v.ByPartner() && v.level == 1 && v.doubled == 0 && c.RHOPassed && IOpened(c) &&
           c.PartnerLastMeaning == meaning::OneLevelNewSuit && c.PartnerLastCall == v.Highest() &&
           partner.Contains(meaning::PassBeforeWeActed);
}

// Partner opened one of a suit, nobody has bid since and I have not bid yet.
bool PartnersOneOfASuitStands(const PassView& v) {
    const BidderContext& c = v.c;
    const MeaningCode p = c.PartnerLastMeaning;
    return v.ByPartner() && v.level == 1 && v.doubled == 0 && c.RHOPassed &&
           c.PartnerLastCall == v.Highest() && p >= meaning::OneClubOpening &&
           p <= meaning::OneSpadeOpening && !IsBid(c.OwnLastCall);
}

void DoubledFitPartscore(PassView& v) {
    BidderContext& c = v.c;
    const int fit = FitSuit(c);
    if (v.ByMe() || v.Length(fit) >= 5) {
        c.Score = 130;
    } else if (v.Highest() >= BidCode(2, Hearts)) {
        c.Score = 100;
    } else if (v.ByPartner()) {
        c.Score = 30;
    } else {
        const int together = v.Length(fit) + v.PLen(fit);
        if (together < 7)
            c.Score = c.PartnerLastMeaning == meaning::PassDefault ? -20 : -1;
        else if (together == 7)
            c.Score = 2;
        else if (together == 8)
            c.Score = 15;
        else
            c.Score = 100;
    }
}

void TrumpSuitAtGame(PassView& v) {
    BidderContext& c = v.c;
    const int trump = v.info.TrumpSuit;
    if (v.strain != FitSuit(c)) v.ShowContractLength(std::min(8 - v.PLen(v.strain), 6));
    if (v.doubled == 1) {
        c.Score = 30;
    } else if (v.doubled == 2) {
        c.Score =
            25 * (v.Length(v.strain) - (v.SuitContract() ? v.info.MinLen[At(v.strain)] : 0)) + 10;
    } else if (v.strain == trump) {
        c.Score = 10;
        v.info.MaxPts = std::max(31 - c.PartnerMin, v.info.MinPts);
    }
    if (v.level > 0 && v.strain <= NoTrump) v.info.FitSuit = static_cast<std::uint8_t>(v.strain);
}

void PassOverGamblingOrNamyats(PassView& v) {
    BidderContext& c = v.c;
    c.MeaningCode = meaning::SignOff;
    if (!v.ByPartner()) {
        c.Score = 100;
        return;
    }
    if (c.PartnerLastCall != BidCode(3, NoTrump)) {
        c.Score = score::RuledOut;
        return;
    }
    v.info.MinPts = c.Card().CardEquals("3N", "GAMB") ? 10 : 12;
    v.info.PointsAreHCP = 1;
    for (int s = Clubs; s <= Spades; ++s) v.info.MinLen[At(s)] = std::max(v.info.MinLen[At(s)], 2);
    v.info.Stopper[Hearts] = std::max(v.info.Stopper[Hearts], 1);
    v.info.Stopper[Spades] = std::max(v.info.Stopper[Spades], 1);
    c.Score = 100;
    if (c.Card().CardEquals("3N", "NAMY") &&
        (SuitHCP(v.hand.HoldingOf(Clubs)) < 3 || SuitHCP(v.hand.HoldingOf(Diamonds)) < 3)) {
        c.Score = score::RuledOut;
    }
}

void PassAfterRHOPassedSuit(PassView& v) {
    BidderContext& c = v.c;
    const int fit = FitSuit(c);
    if (c.PartnerLastMeaning == meaning::OneLevelNewSuit && c.CallCount() < 5) {
        c.Score = -30;
    } else if (v.Theirs() && v.doubled == 1 && v.level <= 2) {
        PenaltyConversion(c);
    } else if (v.Ours() && (v.strain == fit || !IsSuit(fit))) {
        const int game = GameLevelOfStrain(v.strain);
        if (v.level == game) {
            c.Score = 10;
            v.info.MaxPts = std::max(c.SlamTryNeed, v.info.MinPts);
            v.info.TrumpSuit = static_cast<std::uint8_t>(v.strain);
        } else if (v.level > game) {
            c.Score = 1;
        }
    } else if (v.Ours()) {
        const int partnerLen = v.PLen(v.strain);
        if (v.level == 2 && c.PartnerMax < 26) {
            v.ShowContractLength(6 - partnerLen);
            if (v.strain == fit) c.Score = v.Length(v.strain) + 46;
        } else if (v.level < 4) {
            const bool partnerInvites = c.PartnerLastMeaning == meaning::Natural && IOpened(c) &&
                                        v.Highest() < BidCode(3, NoTrump) &&
                                        c.PartnershipMax > 25 && c.PartnershipMin > 24;
            if (!partnerInvites) c.Score = score::RuledOut;
        } else {
            c.Score = score::RuledOut;
        }
    }
}

void PassAfterRHOPassed(PassView& v) {
    BidderContext& c = v.c;
    if (v.NotrumpContract()) {
        if (IsSuit(FitSuit(c)) && v.level >= 4)
            c.Score = -2;
        else if (v.level <= 2 && v.doubled == 0 && IOpened(c) && v.Total() + c.PartnerMin > 24)
            c.Score = -2;
    } else if (v.SuitContract()) {
        PassAfterRHOPassedSuit(v);
    }
    if (v.doubled == 0) {
        const MeaningSet& partner = c.Players[Partner(c.Bidder)].Meanings;
        if (c.PartnerLastMeaning == meaning::TwoLevelNewSuit &&
            !partner.Contains(meaning::PassDefault)) {
            c.Score = score::RuledOut;
        }
        const bool overNotrumpOpening = c.PartnerLastMeaning >= meaning::OneNTOpening &&
                                        c.PartnerLastMeaning <= meaning::TwoNTOpening &&
                                        v.Highest() == c.PartnerLastCall;
        if (c.CallCount() < 4 && overNotrumpOpening) {
            // Opposite a balanced opening of known strength, pass below the first constructive
            // call: the 2NT invitation over 1NT, the raise to game over 2NT. High cards count.
            v.info.MaxPts = std::max(0, (v.level == 1 ? 22 : 24) - c.PartnerMin);
            v.info.PointsAreHCP = 1;
        } else if (c.CallCount() < 4 && PartnerOpened(c) && c.PartnerMin > 11) {
            v.info.MaxPts = 6;
        } else if (v.Highest() > BidCode(4, Clubs) || c.PartnerMax > 29) {
        } else if (v.level == 1 && !IOpened(c)) {
            v.info.MaxPts = 6;
        } else if (meaning_sets::OpeningMeanings.Contains(c.PartnerLastMeaning) &&
                   c.PartnerMin > 10) {
            v.info.MaxPts = 9;
        } else if (v.Ours() && c.PartnerMax - c.PartnerMin <= LimitedRange) {
            // Partner's hand is limited: pass only when game is out of reach opposite its top.
            v.info.MaxPts = GameTogether - 1 - c.PartnerMax;
        } else {
            v.info.MaxPts = 27 - c.PartnerMin;
        }
        v.info.MaxPts = std::max(v.info.MaxPts, v.info.MinPts);
    } else if (!IsSuit(FitSuit(c))) {
        c.Score = std::min(c.Score, -1);
    }
}

// Partner opened one of a suit and RHO overcalled it: with long strong cards in their suit and
// no fit for partner the responder passes, waiting for partner's reopening double to pass for
// penalties (the double itself would be negative).
bool TrapPass(const PassView& v) {
    const BidderContext& c = v.c;
    if (!v.SuitContract() || !v.Theirs() || c.RHOPassed || v.doubled != 0 || v.level > 2) return false;
    if (!PartnerOpened(c) || c.CallCount() > 3 || !IsBid(c.PartnerLastCall)) return false;
    const int partnerSuit = StrainOf(c.PartnerLastCall);
    if (!IsSuit(partnerSuit) || LevelOf(c.PartnerLastCall) != 1 || v.Length(partnerSuit) > 2) return false;
    // Five or more with three honours: tricks in their trump suit sitting over the bidder.
    const Holding h = v.hand.HoldingOf(v.strain);
    return corvane::Length(h) >= 5 && HonourCount(h) >= 3 && SuitHCP(h) >= 4;
}

void ScoreDefaultPass(PassView& v) {
    BidderContext& c = v.c;
    const int p = c.PartnerLastMeaning;
    const int fit = FitSuit(c);
    const CallCode threeNT = BidCode(3, NoTrump);
    const MeaningSet& competitive = meaning_sets::CompetitiveDefenceMeanings;
    if (c.OurMeanings.Contains(meaning::FourthSuitForcing) && v.Highest() < threeNT &&
        v.doubled == 0 && c.Card().CardTicked("FSFG")) {
        c.Score = score::RuledOut;
        return;
    }
    if (competitive.Contains(p) && v.SuitContract() && v.Ours()) {
        c.MeaningCode = meaning::SignOff;
        v.ShowContractLength((v.doubled > 0 ? 7 : 6) - v.PLen(v.strain));
        c.Score = 30;
        return;
    }
    if (p == meaning::Flannery && (c.RHOPassed || v.doubled > 0)) {
        c.MeaningCode = meaning::SignOff;
        v.info.MinLen[Diamonds] = std::max(v.info.MinLen[Diamonds], 6);
        v.info.MaxLen[Hearts] = std::min(v.info.MaxLen[Hearts], 1);
        v.info.MaxLen[Spades] = std::min(v.info.MaxLen[Spades], 2);
        v.info.MaxPts = 8;
        c.Score = 12;
        return;
    }
    if (p == meaning::Crash && v.ByPartner()) {
        c.MeaningCode = meaning::PassAfterCrash;
        c.Score = v.doubled > 0 ? 10 : score::RuledOut;
        return;
    }
    if (competitive.Contains(c.OwnLastMeaning) && v.SuitContract() && v.Ours()) {
        c.MeaningCode = meaning::SignOff;
        // Partner chose one of my suits: the pass shows four of it. His own suit, bid to play,
        // is passed without claiming any length in it.
        if (MyShownLength(c, v.strain) >= 4) v.ShowContractLength(4);
        c.Score = 100;
        return;
    }
    if (!c.OurMeanings.Intersects(meaning_sets::ActedMeanings)) {
        c.MeaningCode = meaning::PassBeforeWeActed;
        if (!IsBid(v.Highest())) v.info.MaxPts = OpeningPassMaximum;
        return;
    }
    const int own = c.OwnLastMeaning;
    if ((own == meaning::WeakJumpOvercall || own == meaning::WeakNewSuit ||
         own == meaning::WeakTwo || own == meaning::Preempt) &&
        v.doubled > 0) {
        c.Score = 10;
        return;
    }
    if (p == meaning::PassDefault && v.doubled > 0 && c.RHOPassed) {
        if (v.SuitContract()) v.ShowContractLength(std::min(7 - v.PLen(v.strain), 5));
        c.Score = 20;
        return;
    }
    if (v.doubled > 0 && v.SuitContract() && v.strain == fit &&
        v.level * 2 >= GameLevelOfStrain(v.strain)) {
        DoubledFitPartscore(v);
        return;
    }
    if (v.doubled == 2 && v.Theirs()) {
        c.Score = v.hand.Balanced && c.PartnershipMin > 22 ? 30 : 0;
        v.info.MaxPts = MostPoints;
        return;
    }
    const int trump = v.info.TrumpSuit;
    if (IsSuit(trump) && trump != v.strain && v.level >= GameLevelOfStrain(trump) && v.Ours()) {
        TrumpSuitAtGame(v);
        return;
    }
    if (p == meaning::SignOff) {
        const bool aceAsked = c.Players[Partner(c.Bidder)].Meanings.Contains(meaning::AceAsk) &&
                              c.Card().UsesRKC(false) && Aces(v.hand) > 2;
        if (aceAsked) {
            c.Score = 0;
        } else if (v.level > 0 && v.AtGame()) {
            c.Score = 20;
            v.info.MaxPts = std::max(33 - c.PartnerMin, v.info.MinPts);
        } else {
            c.Score = 10;
        }
        return;
    }
    if (v.Highest() == BidCode(3, Clubs) && own == meaning::Lebensohl) {
        const int clubs = v.Length(Clubs);
        if (clubs >= 4 && v.Total() < 11)
            c.Score = 100 * clubs - 400;
        else
            c.Score = score::RuledOut;
        return;
    }
    if (PartnersOneOfASuitStands(v)) {
        // Partner's opening is answered with the values to respond, by a passed hand too and
        // whatever the length in partner's suit: game may be there, or a better partscore.
        v.info.MaxPts = std::max(ResponderPassMaximum, v.info.MinPts);
        return;
    }
    if (PassedPartnersNewSuitStands(v)) {
        // A passed hand's new suit does not force, but it is passed only without game
        // opposite its top.
        v.info.MaxPts = std::max(GameTogether - 1 - c.PartnerMax, v.info.MinPts);
        return;
    }
    if (c.CallCount() >= 4 && v.Ours() && WantToPlay(v)) {
        PlayingContract(v);
        return;
    }
    if (p == meaning::GamblingOrNamyats) {
        PassOverGamblingOrNamyats(v);
        return;
    }
    if (meaning_sets::ConventionalMeanings.Contains(p) && c.RHOPassed) {
        c.Score = score::RuledOut;
        return;
    }
    if (TrapPass(v)) {
        c.Score = TrapPassScore;
        return;
    }
    if (v.SuitContract() && v.Length(v.strain) >= 5) return;
    if (v.SuitContract() && OpponentHasShownSuit(c, v.strain) && v.Ours() && c.RHOPassed) {
        c.Score = score::RuledOut;
        return;
    }
    if (c.PartnershipMin >= 26 && v.doubled == 0 && v.Highest() < threeNT && c.RHOPassed) {
        if (c.OwnShown().NoPass != 0)
            c.Score = score::RuledOut;
        else
            c.Score = c.CallCount() > 6 || v.level > 2 ? -5 : -10;
        return;
    }
    if (p == meaning::PassAfterCrash && v.SuitContract()) {
        v.ShowContractLength(5);
        v.info.OneShortSuit = static_cast<std::uint8_t>(v.strain);
        return;
    }
    if (v.Theirs() && c.PartnershipMin > 26) {
        c.Score = -1;
        return;
    }
    if (!c.RHOPassed) {
        if (IOpened(c) && v.Total() < 14 && c.PartnershipMin < 25)
            c.Score = 2;
        else if (c.Players[RHO(c.Bidder)].LastMeaning == meaning::TakeoutDouble &&
                 PartnerOpened(c) && c.PartnerMin > 11) {
            v.info.MaxPts = std::max(9, v.info.MinPts);
        }
        return;
    }
    if (v.Theirs() || v.doubled == 0) {
        PassAfterRHOPassed(v);
        return;
    }
    c.Score = OpponentHasShownSuit(c, v.strain) ? score::RuledOut : 0;
}

}  // namespace

void ScorePass(BidderContext& c) {
    c.MeaningCode = meaning::PassDefault;
    c.Score = 0;
    PassView v(c);
    if (!ScoreByPartnersMeaning(v)) ScoreDefaultPass(v);
    // Partner's 5NT, raise or grand-slam try, forces to six, doubled or not.
    const bool partnersFiveNT = c.PartnerLastMeaning == meaning::FiveNT ||
                                c.PartnerLastMeaning == meaning::FiveNTGrandTry;
    if (partnersFiveNT && c.PartnerLastCall == v.Highest()) {
        c.Score = score::RuledOut;
        return;
    }
    // Partner's cue bid in their suit is not left to play, doubled or not: the suit we agree
    // on (or a redouble) follows.
    if (meaning_sets::CueBidMeanings.Contains(c.PartnerLastMeaning) &&
        c.PartnerLastCall == v.Highest() && v.level > 0 && OpponentHasShownSuit(c, v.strain)) {
        c.Score = score::RuledOut;
        return;
    }
    if (v.doubled != 0 || !c.RHOPassed || v.level == 0 || v.level >= GameLevelOfStrain(v.strain)) return;
    // A game-forcing sequence is never dropped below game, and partner's forcing bid, left
    // standing by the opponents, is never dropped either (unless partner had passed before).
    const MeaningSet& partner = c.Players[Partner(c.Bidder)].Meanings;
    const bool partnerUnpassed =
        !partner.Contains(meaning::PassDefault) && !partner.Contains(meaning::PassBeforeWeActed);
    // Partner's cue bid over their two-suiter, or the new suit it leaves, forces like a new suit.
    const bool forcingMeaning =
        meaning_sets::BidForces(c.PartnerLastMeaning, c.PartnerLastCall == BidCode(1, NoTrump)) ||
        c.PartnerLastMeaning == meaning::UnusualVersusUnusual;
    const bool partnerForces =
        forcingMeaning && c.PartnerLastCall == v.Highest() && partnerUnpassed;
    // Once the opener has shown extras, partner's next bid at the three level below game is
    // a try for the best game, never a place to stop, unless partner has already shown a hand
    // too weak for game even opposite those extras (a negative, then a preference).
    const bool overOpenersExtras = IOpened(c) && c.OwnShown().MinPts >= OpenerExtrasMinimum &&
                                   c.OwnShown().MinPts + c.PartnerMax >= GameTogether &&
                                   v.ByPartner() && c.PartnerLastCall == v.Highest() &&
                                   v.level >= 3 && partnerUnpassed;
    // Partner's inverted raise of my minor opening forces a round.
    const bool invertedRaise =
        IOpened(c) && c.CallCount() == 4 && v.ByPartner() && IsMinor(v.strain) && v.level == 2 &&
        c.PartnerLastMeaning == meaning::Raise && c.PartnerLastCall == v.Highest() &&
        c.Card().MinorRaiseForcing(c.LHOLastCall);
    if ((c.OwnShown().NoPass != 0 && v.Ours()) || partnerForces || overOpenersExtras ||
        invertedRaise) {
        c.Score = score::RuledOut;
    }
}

}  // namespace corvane
