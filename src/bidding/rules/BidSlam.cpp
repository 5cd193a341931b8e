// Slam bidding: the ace ask (4NT, Gerber 4C) that other families hand their candidates to, the
// control cue bid below game once a fit is agreed, and the asker's continuation after partner's
// answer (the trump-queen ask, the king asks, sign-off, small and grand slam). The answers to
// asks and to a strong 2C live in BidSlamAnswer.cpp; ScoreSlamAnswer routes to both.
#include "bidding/rules/SituationRules.h"

#include "bidding/HandEvaluation.h"
#include "bidding/SuitEvaluation.h"
#include "bidding/rules/SlamAnswers.h"

namespace corvane {

using namespace terms;
using namespace slam;

namespace {

// The suit of partner's last bid, else the first suit partner has shown.
int PartnersLastSuit(const BidderContext& c) {
    if (IsBid(c.PartnerLastCall) && IsSuit(StrainOf(c.PartnerLastCall)))
        return StrainOf(c.PartnerLastCall);
    return IsSuit(PartnerSuit(c)) ? PartnerSuit(c) : NoTrump;
}

// The suit in which the two of us have shown eight cards or more between us (the longest such),
// else none: a fit already known though neither record names it.
int ShownFitSuit(const BidderContext& c) {
    int best = NoTrump;
    int bestCards = 7;
    for (int s = Clubs; s <= Spades; ++s) {
        const int cards = MyShownLength(c, s) + PartnerLength(c, s);
        if (cards > bestCards) {
            best = s;
            bestCards = cards;
        }
    }
    return best;
}

void ShowFitLength(BidderContext& c, int suit, int cards) {
    int& min = c.NewBidInfo.MinLen[At(suit)];
    min = std::max(min, cards - PartnerLength(c, suit));
}

// Each suit an opponent has shown and partner has not stopped must be stopped here: true when
// every one is.
bool HoldsStoppersForNotrump(BidderContext& c) {
    bool stopped = true;
    for (int s = Clubs; s <= Spades; ++s) {
        if (!OpponentHasShownSuit(c, s) || c.PartnerInfo.Stopper[At(s)] > 0) continue;
        int& flag = c.NewBidInfo.Stopper[At(s)];
        flag = std::max(flag, BothOpponentsShownSuit(c, s) ? 2 : 1);
        if (!IsStopper(MyHolding(c, s))) stopped = false;
    }
    return stopped;
}

bool HoldsAceOrVoidOutside(const BidderContext& c, int fit) {
    for (int s = Clubs; s <= Spades; ++s) {
        if (s == fit) continue;
        const Holding h = MyHolding(c, s);
        if (Length(h) > 0 && !Holds(h, Ace)) return false;
    }
    return true;
}

// A side suit with two fast losers that partner has not shown controlled: asking for aces will
// not tell whether it is covered, a cue bid will.
bool HasUncontrolledSideSuit(const BidderContext& c, int fit) {
    for (int s = Clubs; s <= Spades; ++s) {
        if (s == fit || ControlShown(c.PartnerInfo, s)) continue;
        const Holding h = MyHolding(c, s);
        if (Length(h) >= 2 && !SecondRoundControl(h)) return true;
    }
    return false;
}

// Every suit but the fit is controlled by one of us, shown or held.
bool SideSuitsControlled(const BidderContext& c, int fit) {
    for (int s = Clubs; s <= Spades; ++s) {
        if (s == fit || ControlShown(c.PartnerInfo, s) || ControlShown(c.OwnShown(), s)) continue;
        if (!SecondRoundControl(MyHolding(c, s))) return false;
    }
    return true;
}

// The combined points from which the strong 2C opener asks for aces over a positive answer
// that he fits: the two hands' honours leave little for the opponents' two aces.
constexpr int SlamAfterPositive = 31;

// I opened a strong 2C, partner answered positive, and partner's last bid was in the suit the
// ask is about: his own suit, or mine raised.
bool AfterPositiveAnswerToTwoClubs(const BidderContext& c, int fit) {
    return IsSuit(fit) && c.Players[At(Partner(c.Bidder))].Meanings.Contains(meaning::TwoClubPositive) &&
           c.Players[At(c.Bidder)].Meanings.Contains(meaning::StrongTwoClubs) &&
           IsBid(c.PartnerLastCall) && StrainOf(c.PartnerLastCall) == fit;
}

}  // namespace

// ---- The ace ask --------------------------------------------------------------------------------

void ScoreAceAsk(BidderContext& c) {
    TBidInfo& info = c.NewBidInfo;
    const THands& hand = c.BidderHand();
    c.MeaningCode = meaning::AceAsk;
    const bool gerber = c.CandidateStrain == Clubs;
    const bool keyCards = CountsKeyCards(SchemeFor(c, gerber));

    if (!IsSuit(info.FitSuit) && !IsSuit(info.TrumpSuit)) {
        const int last = PartnersLastSuit(c);
        if (IsSuit(last) && PartnerLength(c, last) >= 4 &&
            !meaning_sets::NotrumpMeanings.Contains(c.PartnerLastMeaning)) {
            info.FitSuit = static_cast<std::uint8_t>(last);
            ShowFitLength(c, last, 8);
        } else if (const int shown = ShownFitSuit(c); IsSuit(shown)) {
            // Partner's last bid is a splinter or a cue bid: the ask is about the fit we have.
            info.FitSuit = static_cast<std::uint8_t>(shown);
        } else {
            info.FitSuit = NoSuit;
            ShowBalanced(c);
            if (!HoldsStoppersForNotrump(c)) c.Score = -50;
        }
    }
    RunRule(c.Rules.SlamThreshold, c);
    if (c.Score < 0) return;

    const int fit = AgreedSuit(c);
    // The answer counts key cards in the suit the ask is about.
    if (IsSuit(fit) && !IsSuit(info.TrumpSuit)) info.TrumpSuit = static_cast<std::uint8_t>(fit);
    const double losers = LosingTrickTotal(hand) + ExpectedPartnerLosers(c);
    const int aces = Aces(hand);
    const bool jump = c.JumpCount > 0;

    if (c.CandidateLevel == 4 && aces < 2 && IsSuit(fit) && fit != Spades) {
        // Below spades a five-level answer may pass the fit's safe level.
        if (aces >= 1 || c.PartnershipMin >= 32) {
            if (losers < 11.1) {
                c.Score = 100;
            } else {
                c.Score = TotalPoints(hand) > 9 ? std::min(c.Score, 2) : -1;
            }
        } else if (jump && fit == PartnersLastSuit(c) && !IsSuit(c.PartnerInfo.FitSuit)) {
            c.Score = std::min(c.Score, 4);
            ShowFitLength(c, fit, 8);
        } else {
            c.Score = score::RuledOut;
        }
    } else if (WeakDoubleton(c) != NoSuit || HasVoid(hand)) {
        // A weak doubleton or a void: the count of aces may not be what matters.
        if (LosingTrickTotal(hand) >= info.MaxLosers || info.MaxLosers >= 9) {
            // After partner's strong 2C (or relay answer 169) the slam is near: ask with two aces.
            const MeaningSet& partnerMeanings = c.Players[Partner(c.Bidder)].Meanings;
            if ((partnerMeanings.Contains(169) ||
                 partnerMeanings.Contains(meaning::StrongTwoClubs)) &&
                IsSuit(fit)) {
                info.MinPts = 32 - c.PartnerMin;
                if (aces < 2) c.Score = 0;
                ShowFitLength(c, fit, 9);
            } else {
                c.Score = 10 * (TotalPoints(hand) - info.MinPts) + 5;
            }
        } else {
            c.Score = 75;
        }
    } else if (c.JumpCount >= 2 && IsSuit(fit) && MyLength(c, fit) + PartnerLength(c, fit) < 8) {
        c.Score = 5;
    } else if (c.Score > score::RuledOut) {
        const int partnerTrump = c.PartnerInfo.TrumpSuit;
        if (!IsSuit(partnerTrump) || fit < partnerTrump) {
            c.Score = jump ? 75 : 40;
        } else if (fit > partnerTrump) {
            c.Score = 60;
        } else if (keyCards && IsMajor(fit)) {
            c.Score = 130 - 8 * SuitHCP(MyHolding(c, fit));
        } else {
            c.Score = 110;
        }
    }

    if (c.OurMeanings.Contains(meaning::ControlDouble) && IsSuit(fit) &&
        c.Auction.HighestStrain == fit && c.Auction.HighestLevel == GameLevelOfStrain(fit)) {
        bool showsAceOrVoid = false;
        for (int s = Clubs; s <= Spades; ++s)
            showsAceOrVoid |= info.FirstControl[At(s)] == ShownYes;
        if (!showsAceOrVoid) c.Score = score::RuledOut;
    }

    if (c.CandidateLevel == 5 && jump) {
        const bool slamDoubtful = c.PartnershipMin <= 33 && losers >= 11.5;
        if (!IsSuit(fit) || c.Score <= 0 || slamDoubtful) {
            const int last = PartnersLastSuit(c);
            if (IsSuit(last)) {
                info.FitSuit = static_cast<std::uint8_t>(last);
                ShowFitLength(c, last, 8);
            }
        } else if (TopHonourCount(MyHolding(c, fit)) == 1 && HoldsAceOrVoidOutside(c, fit)) {
            c.MeaningCode = meaning::FiveNTGrandTry;
        } else {
            c.Score = score::RuledOut;
        }
    }
    if (c.Score >= 0 && !HasVoid(hand) && AfterPositiveAnswerToTwoClubs(c, fit)) {
        // Opposite a positive answer with a fit the strong opener has the slam values in
        // sight: asking beats raising, and the ace count decides the level.
        info.MinPts = std::max(0, SlamAfterPositive - c.PartnerMin);
        c.Score = 100;
    }
    // Partners who answer 2C by controls find them by cue bids, not by asking for aces.
    if (c.Card().CardEquals("2CR", "CTLS")) c.Score = score::RuledOut;
}

// ---- Control cue bids ---------------------------------------------------------------------------

namespace {

// A suit skipped on the way up denies its control, unless one of us has already shown it or it is
// partner's suit, where a void does not count.
void DenyBypassedControls(BidderContext& c, int fit) {
    TBidInfo& info = c.NewBidInfo;
    for (int call = c.Auction.HighestBid + 1; call < c.CandidateCall; ++call) {
        const int s = StrainOf(call);
        if (!IsSuit(s) || s == fit || IsPartnersSuit(c, s)) continue;
        if (ControlShown(c.OwnShown(), s) || ControlShown(c.PartnerInfo, s)) continue;
        info.FirstControl[At(s)] = Denied;
    }
}

void ScoreControlCue(BidderContext& c, int fit) {
    TBidInfo& info = c.NewBidInfo;
    const int s = c.CandidateStrain;
    c.MeaningCode = meaning::ControlDouble;
    info.CueFlag = 1;
    info.TrumpSuit = static_cast<std::uint8_t>(fit);
    if (c.JumpCount > 0 || c.CandidateCall >= BidCode(GameLevelOfStrain(fit), fit)) {
        c.Score = score::RuledOut;
        return;
    }
    // A cue bid drives towards a slam in the fit: without eight trumps between us there is
    // none to drive towards, however good partner's suit.
    if (MyLength(c, fit) + PartnerLength(c, fit) < 8) {
        c.Score = score::RuledOut;
        return;
    }
    RecordCueControl(c, s);
    DenyBypassedControls(c, fit);
    RunRule(c.Rules.SlamThreshold, c);
    if (c.Score < 0) return;
    if (!AskRule(c.Rules.CueControlOK, c, s)) {
        c.Score = score::RuledOut;
        return;
    }
    c.Score = HasVoid(c.BidderHand()) || HasUncontrolledSideSuit(c, fit) ? 85 : 60;
}

// Back to the fit after partner's cue bid: game ends the exploration, six bids the slam when
// every side suit is controlled.
void ScoreFitAfterCue(BidderContext& c, int fit) {
    c.MeaningCode = meaning::SignOff;
    const CallCode game = BidCode(GameLevelOfStrain(fit), fit);
    if (c.CandidateCall <= game) {
        if (c.JumpCount > 0 && c.CandidateCall < game) {
            c.Score = score::RuledOut;
            return;
        }
        const bool minimum =
            TotalPoints(c.BidderHand()) < MyShownMin(c) + 3 || c.PartnershipMax < 33;
        c.Score = minimum ? 60 : 20;
        return;
    }
    if (c.CandidateLevel != 6) {
        c.Score = score::RuledOut;
        return;
    }
    RunRule(c.Rules.SlamThreshold, c);
    if (c.Score < 0) return;
    c.Score = SideSuitsControlled(c, fit) ? 70 : score::RuledOut;
}

}  // namespace

void ScoreAskingBid(BidderContext& c) {
    const int fit = AgreedSuit(c);
    if (!IsSuit(fit) || !IsBid(c.CandidateCall)) return;
    if (c.CandidateStrain == NoTrump) {
        if (c.CandidateCall == BidCode(4, NoTrump)) ScoreAceAsk(c);
        return;
    }
    if (c.CandidateStrain == fit) {
        ScoreFitAfterCue(c, fit);
    } else {
        ScoreControlCue(c, fit);
    }
}

// ---- After partner's answer
// -----------------------------------------------------------------------

namespace {

// The most a slam in notrump scores after the ask when a suit has been agreed.
constexpr int NotrumpOverFit = 40;

struct Continuation {
    BidderContext& c;
    AskScheme scheme;
    int fit;
    bool gerber;
    int missing;  // aces (or key cards) the partnership lacks
    double pel;   // partner's expected losers
};

int MissingAces(const BidderContext& c, AskScheme scheme, int fit) {
    const bool keyCards = CountsKeyCards(scheme);
    const int needed = keyCards ? 5 : 4;
    const int mine = AcesOrKeyCards(c, scheme, fit);
    int missing = needed - mine - std::max(0, CountCodeSigned(c.PartnerInfo.AcesCode));
    if (keyCards) {
        // Answers of the "0 or 3" kind: the hand in view says which was meant.
        if (missing < 0) missing += 3;
        if (missing > 3 && mine <= 1) missing -= 3;
    }
    return missing;
}

void ScoreNotrumpContinuation(Continuation& k) {
    BidderContext& c = k.c;
    const int level = c.CandidateLevel;
    const bool jump = c.JumpCount > 0;
    const bool ourGerber = k.gerber && c.OurMeanings.Contains(meaning::AceAsk);
    // A slam in notrump places the contract: partner passes it rather than answer again.
    const bool placed = (jump && level < 5 && ourGerber) || level >= 6;
    c.MeaningCode = placed ? meaning::SignOff : meaning::NotrumpResponse4NT;
    if (7 - k.missing < level) {
        c.Score = jump ? score::RuledOut : 0;
    } else {
        c.Score = 100;
    }
    if (level == 5) {
        if (ourGerber) {
            c.NewBidInfo.MinPts = std::max(c.NewBidInfo.MinPts, 36 - c.PartnerMin);
            if (k.missing > 0) c.Score = score::RuledOut;
        } else if (jump && !c.OurMeanings.Contains(meaning::AceAsk)) {
            c.Score = std::min(c.Score, 1);
            c.NewBidInfo.MaxPts = 36 - c.PartnerMin;
        }
    } else if (level == 6) {
        SetPoints(c, 33 - c.PartnerMin, 36 - c.PartnerMin);
    } else if (level == 7) {
        c.NewBidInfo.MinPts = 37 - c.PartnerMin;
    }
    c.NewBidInfo.MaxLosers = 18 - level - k.pel;
}

// Partner has denied the king of a suit I asked about, and I do not hold it: a grand would
// lack that trick.
bool KingDeniedAndNotHeld(const BidderContext& c) {
    for (int s = Clubs; s <= Spades; ++s) {
        if (c.PartnerInfo.KingInSuit[At(s)] == 0 && !HoldsRank(c, s, King)) return true;
    }
    return false;
}

void ScoreFitContinuation(Continuation& k) {
    BidderContext& c = k.c;
    TBidInfo& info = c.NewBidInfo;
    const int level = c.CandidateLevel;
    const bool jump = c.JumpCount > 0;
    const int m = k.missing;
    c.MeaningCode = meaning::SignOff;
    if (level == 4) {
        c.Score = 75;
    } else if (level == 6) {
        if (m >= 2) {
            // Two aces or key cards missing: the five level is the limit.
            c.Score = score::RuledOut;
        } else {
            c.Score = m <= 0 || (m == 1 && c.PartnershipMin > 32) ? 100 : 50;
        }
        // An answer above five of the fit leaves six as the cheapest place to play: the ask
        // committed the hand to it, and the answer is not passed.
        if (c.Auction.HighestBid > BidCode(5, k.fit)) return;
        info.MinPts = 33 - c.PartnerMin;
        if (TotalPoints(c.BidderHand()) < info.MinPts) {
            info.PointsOrLosers = 1;
            info.MaxLosers = 12.5 - k.pel;
        }
    } else if (level == 7) {
        info.MinPts = 37 - c.PartnerMin;
        info.MaxLosers = 11.5 - k.pel;
        const bool allThere = m <= 0 && !KingDeniedAndNotHeld(c) && PlayingTricks(c) > 12;
        c.Score = !jump && allThere ? 100 : score::RuledOut;
    } else if (jump) {
        c.Score = score::RuledOut;
    } else if (m >= 2) {
        c.Score = c.Auction.HighestStrain == k.fit ? score::RuledOut : 150;
    } else if (m == 1) {
        if (c.PartnershipMin > 31) {
            c.Score = 1;
        } else {
            const bool trumpsSound = MyLength(c, k.fit) > c.FitCardsNeeded ||
                                     c.PartnerInfo.TrumpQueen == 1 || HoldsRank(c, k.fit, Queen);
            c.Score = trumpsSound ? 50 : 0;
        }
    } else {
        c.Score = -1;
    }
}

// The king ask in the suit bid: only when nothing is missing and the hand holds length there
// without the king.
void ScoreSuitKingAsk(Continuation& k) {
    BidderContext& c = k.c;
    const int s = c.CandidateStrain;
    c.MeaningCode = meaning::KingAsk;
    c.NewBidInfo.MinPts = 37 - c.PartnerMin;
    if (k.missing > 0) {
        c.Score = score::RuledOut;
        return;
    }
    const Holding h = MyHolding(c, s);
    c.Score = Length(h) >= 2 && !Holds(h, King) ? 200 - c.CandidateCall : score::RuledOut;
}

// 5NT asks for kings once every key card and the trump queen are known to be ours; it is worth
// asking only when the two hands may take all the tricks.
void ScoreKingAsk(Continuation& k) {
    BidderContext& c = k.c;
    c.MeaningCode = meaning::KingAsk;
    const bool queenKnown =
        !CountsKeyCards(k.scheme) || c.PartnerInfo.TrumpQueen == 1 || HoldsRank(c, k.fit, Queen);
    if (k.missing > 0 || !queenKnown) {
        c.Score = score::RuledOut;
        return;
    }
    c.Score = PlayingTricks(c) >= 12.5 || c.PartnershipMin >= 35 ? 120 : -1;
}

// After Gerber in notrump 5C asks for kings: only with every ace ours and the values for a
// grand within reach.
void ScoreGerberKingAsk(Continuation& k) {
    BidderContext& c = k.c;
    c.MeaningCode = meaning::KingAsk;
    if (k.missing > 0) {
        c.Score = score::RuledOut;
        return;
    }
    c.NewBidInfo.PointsAreHCP = 1;
    c.NewBidInfo.MinPts = std::max(c.NewBidInfo.MinPts, 34 - c.PartnerMin);
    c.Score = 120;
}

void ScorePassAfterAnswer(Continuation& k) {
    BidderContext& c = k.c;
    c.MeaningCode = meaning::PassDefault;
    const Auction& a = c.Auction;
    if (!IsSuit(k.fit) || a.HighestStrain != k.fit) {
        c.Score = score::RuledOut;  // partner's answer is artificial
    } else if (a.HighestLevel >= 6) {
        c.Score = 90;
    } else {
        c.Score = k.missing >= 2 ? 150 : 40;
    }
}

// After the answer to 5NT: seven when every king is ours, or one is missing and the tricks are
// there.
void ScoreAfterKingAnswer(BidderContext& c, AskScheme scheme, int fit) {
    const int needed = CountsKeyCards(scheme) ? 3 : 4;
    const int missing =
        needed - SideKings(c, scheme, fit) - std::max(0, CountCodeSigned(c.PartnerInfo.KingsCode));
    if (!IsSuit(fit)) {
        // Notrump: the answer is artificial; six, or seven with every king and the values.
        if (!IsBid(c.CandidateCall) || c.CandidateStrain != NoTrump || c.CandidateLevel < 6) {
            c.Score = score::RuledOut;
            return;
        }
        c.MeaningCode = meaning::SignOff;
        c.NewBidInfo.PointsAreHCP = 1;
        if (c.CandidateLevel == 6) {
            c.Score = 100;
        } else {
            c.NewBidInfo.MinPts = std::max(c.NewBidInfo.MinPts, 36 - c.PartnerMin);
            c.Score = missing <= 0 ? 150 : score::RuledOut;
        }
        return;
    }
    const bool inFit = IsSuit(fit) && (c.CandidateCall == Pass ? c.Auction.HighestStrain == fit
                                                               : c.CandidateStrain == fit);
    if (c.CandidateCall == Pass) {
        c.MeaningCode = meaning::PassDefault;
        c.Score = inFit && c.Auction.HighestLevel >= 6 ? 100 : score::RuledOut;
        return;
    }
    if (!inFit || !IsBid(c.CandidateCall)) return;
    c.MeaningCode = meaning::SignOff;
    if (c.CandidateLevel == 6) {
        c.Score = 100;
    } else if (c.CandidateLevel == 7) {
        c.Score = missing <= 0 || (missing == 1 && PlayingTricks(c) >= 13) ? 150 : score::RuledOut;
    } else {
        c.Score = score::RuledOut;
    }
}

void ScoreAskerContinuation(BidderContext& c) {
    const CallCode call = c.CandidateCall;
    const bool gerber =
        c.OwnLastCall == BidCode(4, Clubs) && c.PartnerLastMeaning == meaning::AceAnswer;
    const AskScheme scheme = SchemeFor(c, gerber);
    // My last call asked for kings: 5NT after the ace answer, or 5C after Gerber.
    const bool gerberKingAsk =
        c.OwnLastCall == BidCode(5, Clubs) && c.OwnLastMeaning == meaning::KingAsk;
    // Gerber asks about notrump unless a suit has been agreed.
    const bool notrumpAsk = (gerber || gerberKingAsk) && !IsSuit(c.NewBidInfo.TrumpSuit);
    const int fit = notrumpAsk ? NoTrump : AgreedSuit(c);
    const bool kingAsk =
        gerberKingAsk ||
        (StrainOf(c.OwnLastCall) == NoTrump && LevelOf(c.OwnLastCall) == 5 &&
         (c.OwnLastMeaning == meaning::KingAsk || c.OwnLastMeaning == meaning::AceAsk));
    if (kingAsk && IsBid(c.PartnerLastCall)) {
        ScoreAfterKingAnswer(c, SchemeFor(c, gerberKingAsk), fit);
        return;
    }
    Continuation k{c, scheme, fit, gerber, MissingAces(c, scheme, fit), ExpectedPartnerLosers(c)};
    if (call == Double) {
        RunRule(c.Rules.ScoreDouble, c);
        return;
    }
    if (call == Redouble) {
        c.Score = score::RuledOut;
        return;
    }
    if (call == Pass) {
        ScorePassAfterAnswer(k);
        return;
    }
    c.NewBidInfo.TotalAces =
        Aces(c.BidderHand()) + std::max(0, CountCodeSigned(c.PartnerInfo.AcesCode));
    const int s = c.CandidateStrain;
    if (gerber && call == BidCode(5, Clubs)) {
        ScoreGerberKingAsk(k);
        return;
    }
    if (!IsSuit(fit)) {
        if (s == NoTrump) ScoreNotrumpContinuation(k);
        return;
    }
    // The cheapest call asks for the trump queen, or the next when the cheapest is the trump suit.
    CallCode queenAsk = static_cast<CallCode>(c.Auction.HighestBid + 1);
    if (StrainOf(queenAsk) == fit) ++queenAsk;
    if (CountsKeyCards(scheme) && c.PartnerInfo.TrumpQueen == -1 &&
        c.PartnerLastMeaning == meaning::AceAnswer && call == queenAsk &&
        StrainOf(queenAsk) != NoTrump && queenAsk < BidCode(6, fit)) {
        c.MeaningCode = meaning::TrumpQueenAsk;
        c.ExplanationNumber = 44;
        if (HoldsRank(c, fit, Queen)) {
            c.Score = score::RuledOut;
        } else if (k.missing > 0) {
            c.Score = 1;
        } else {
            c.Score = 100;
            c.NewBidInfo.MaxLosers = 11 - k.pel;
        }
        return;
    }
    if (s == fit) {
        ScoreFitContinuation(k);
    } else if (s == NoTrump && c.CandidateLevel >= 6) {
        // The slam in notrump rather than the fit: a sign-off, the fit's own slam preferred.
        ScoreNotrumpContinuation(k);
        c.Score = std::min(c.Score, NotrumpOverFit);
    } else if (call == BidCode(5, NoTrump)) {
        ScoreKingAsk(k);
    } else if (IsSuit(s) &&
               ((c.CandidateLevel == 6 && s < fit) || (c.CandidateLevel == 5 && s > fit))) {
        ScoreSuitKingAsk(k);
    }
}

}  // namespace

// ---- The family's entry
// ---------------------------------------------------------------------------

namespace {

// The combined points, counting partner's minimum, with which the quantitative 4NT is accepted.
constexpr int QuantitativeAcceptance = 32;
// The combined high-card points with which an invitation to a grand slam in notrump is accepted.
constexpr int GrandSlamPoints = 37;

// The plain count of high cards, as a raise in notrump is judged: four for an ace down to one
// for a jack, nothing added for shape or for the honours' placing.
int PlainHCP(const BidderContext& c) {
    int points = 0;
    for (int s = Clubs; s <= Spades; ++s) points += SuitHCP(MyHolding(c, s));
    return points;
}

// Partner's natural 4NT, before any ace ask by our side, invites six in notrump: accept with
// the values for it, else pass. Counting aces here would carry a minimum hand past 4NT.
bool QuantitativeFourNT(const BidderContext& c) {
    return c.PartnerLastCall == BidCode(4, NoTrump) && !c.OurMeanings.Contains(meaning::AceAsk);
}

void ScoreQuantitativeAnswer(BidderContext& c) {
    c.MeaningCode = meaning::SignOff;
    if (c.CandidateCall != BidCode(6, NoTrump)) {
        c.Score = score::RuledOut;
        return;
    }
    // Partner invites with a slam one or two points short at the least: the opener's maximum,
    // with partner's minimum making 32 of the 33, accepts.
    c.NewBidInfo.PointsAreHCP = 1;
    c.NewBidInfo.MinPts = std::max(0, QuantitativeAcceptance - c.PartnerMin);
    c.Score = PlainHCP(c) + c.PartnerMin >= QuantitativeAcceptance ? 150 : score::RuledOut;
}

// Partner's 5NT forces to six. As a raise of notrump it invites seven: accept with the values
// for the grand. Over an agreed suit it asks for the top trumps: seven with two of the three.
void ScoreFiveNTAnswer(BidderContext& c) {
    // Only a suit both hands have agreed is asked about; a fit the hands merely may hold is not.
    const int agreed = IsSuit(c.PartnerInfo.TrumpSuit) ? c.PartnerInfo.TrumpSuit : c.NewBidInfo.TrumpSuit;
    const int fit = c.PartnerLastMeaning == meaning::FiveNTGrandTry && IsSuit(agreed) ? agreed : NoTrump;
    const int strain = IsSuit(fit) ? fit : NoTrump;
    if (!IsBid(c.CandidateCall) || c.CandidateStrain != strain || c.CandidateLevel < 6) {
        c.Score = score::RuledOut;
        return;
    }
    c.MeaningCode = meaning::SignOff;
    if (IsSuit(fit)) {
        const bool topTrumps = TopHonourCount(MyHolding(c, fit)) >= 2;
        c.Score = (c.CandidateLevel == 7) == topTrumps ? 150 : score::RuledOut;
        return;
    }
    c.NewBidInfo.PointsAreHCP = 1;
    if (c.CandidateLevel == 6) {
        c.Score = 100;
        return;
    }
    c.NewBidInfo.MinPts = std::max(0, GrandSlamPoints - c.PartnerMin);
    c.Score = PlainHCP(c) + c.PartnerMin >= GrandSlamPoints ? 150 : score::RuledOut;
}

}  // namespace

void ScoreSlamAnswer(BidderContext& c) {
    switch (c.PartnerLastMeaning) {
    case meaning::FiveNT:
    case meaning::FiveNTGrandTry:
        ScoreFiveNTAnswer(c);
        break;
    case meaning::AceAsk:
        ScoreAskAnswer(c);
        break;
    case meaning::NotrumpResponse4NT:
        if (QuantitativeFourNT(c)) {
            ScoreQuantitativeAnswer(c);
        } else {
            ScoreAskAnswer(c);
        }
        break;
    case meaning::KingAsk:
        // 5C asks for kings after Gerber; a king ask in another suit asks for that king.
        if (StrainOf(c.PartnerLastCall) == NoTrump || c.PartnerLastCall == BidCode(5, Clubs)) {
            ScoreAskAnswer(c);
        } else {
            ScoreSuitKingAnswer(c);
        }
        break;
    case meaning::RelayAnswer:
        ScoreControlAnswer(c);
        break;
    case meaning::TrumpQueenAsk:
        ScoreQueenAnswer(c);
        break;
    case meaning::QueenOrKingAnswer:
    case meaning::AceAnswer:
        ScoreAskerContinuation(c);
        break;
    case meaning::StrongTwoClubs:
    case meaning::NaturalForcingTwo:
        ScoreTwoClubAnswer(c);
        break;
    case meaning::StrongTwoClubsControls:
        ScoreTwoClubStepAnswer(c);
        break;
    default:
        break;
    }
}

}  // namespace corvane
