// Responder's second call in a notrump auction: after opener has answered Stayman (raises,
// Smolen, the Puppet continuations, natural and slam-going bids) and after a completed transfer
// (raises, second suits, the Walsh and Bela continuations, ace asks).
#include "bidding/rules/BidNTContinuation.h"

#include <algorithm>

namespace corvane {

namespace {

using namespace nt;

int Pmin(const BidderContext& c) {
    return c.PartnerMin;
}

// A level's point range after the Stayman answer.
void SetStaymanRebidPoints(BidderContext& c, bool forcingStayman) {
    // Range by level, from the slam totals down: level 7 takes 37 minus partner's minimum upward,
    // level 6 takes 33 to 36 minus it, levels up to game take invitational or game values, and a
    // level above game but below six (a suit's four level when game is five, or 5NT) shows
    // slam-try values. With partner's minimum 15, level 6 gives 18 to 21.
    const int level = c.CandidateLevel;
    const int game = GameLevelOfStrain(c.CandidateStrain);
    const int G = c.GameNeed, I = c.InviteNeed, S = c.SlamTryNeed;
    // Only a simple bid below the strain's game level counts as invitational; a jump below game is
    // treated like a game bid.
    const bool belowGameNoJump = level < game && c.JumpCount == 0;
    if (level == 7) {
        SetPoints(c, 37 - Pmin(c), MostPoints);
    } else if (level == 6) {
        SetPoints(c, 33 - Pmin(c), 36 - Pmin(c));
    } else if (level <= game) {
        if (belowGameNoJump) {
            // The max keeps the range non-empty when the game count minus one falls below the
            // invitation count.
            SetPoints(c, I, std::max(I, G - 1));
        } else {
            SetPoints(c, std::max(0, G - 1), std::max(0, S - 1));
        }
    } else {
        SetPoints(c, S, std::max(S, 32 - Pmin(c)));
    }
    // The ranges above stand unless the Stayman call was the forcing 2D; only that case re-ranges.
    if (!forcingStayman) return;
    // Forcing Stayman promised game: a slow bid is the stronger one.
    if (belowGameNoJump) {
        // Unlimited upward from what partner's maximum leaves for a small slam: with partner's
        // maximum 17 this is 16 and up.
        SetPoints(c, std::max(0, 33 - c.PartnerMax), MostPoints);
    } else if (level == game && c.JumpCount > 0) {
        // A jump straight to game is the weaker action, capped below what slam would need opposite
        // partner's maximum.
        SetPoints(c, std::max(0, G - 1), std::max(0, 32 - c.PartnerMax));
    }
}

// Scores a notrump rebid; answer is the strain of partner's Stayman reply, and the points already
// set by SetStaymanRebidPoints stand unless a branch resets them.
void ScoreNotrumpAfterAnswer(BidderContext& c, int answer, bool puppet) {
    TBidInfo& info = c.NewBidInfo;
    // Over a Puppet diamond answer a simple notrump shows four cards in both majors, and a jump
    // denies four in either; both return early, skipping the stopper checks below.
    if (answer == Diamonds && puppet) {
        c.MeaningCode = meaning::Natural;
        c.Score = 100;
        if (c.JumpCount == 0) {
            SetLength(c, Hearts, 4, 4);
            SetLength(c, Spades, 4, 4);
            c.ExplanationNumber = 150;
        } else {
            SetLength(c, Hearts, 0, 3);
            SetLength(c, Spades, 0, 3);
            c.ExplanationNumber = 151;
        }
        return;
    }
    // Four-level notrump gets its own 4NT meaning and range; five level and above is left to the
    // general notrump rule.
    if (c.CandidateLevel >= 4) {
        if (c.CandidateLevel == 4) {
            c.MeaningCode = meaning::NotrumpResponse4NT;
            SetPoints(c, std::max(0, 32 - Pmin(c)), std::max(0, 33 - Pmin(c)));
            c.Score = 10;
        } else {
            RunRule(c.Rules.ScoreNotrumpBid, c);
        }
        return;
    }
    c.MeaningCode = meaning::NaturalNotrump;
    const bool twoNT = c.CandidateCall == BidCode(2, NoTrump);
    // A suit overcall by the right-hand opponent that was not passed out puts a stopper there in
    // the shown hand.
    if (!c.RHOPassed && IsBid(c.RHOLastCall) && IsSuit(StrainOf(c.RHOLastCall))) {
        info.Stopper[At(StrainOf(c.RHOLastCall))] = 1;
    }
    if (IsMajor(answer)) {
        const int other = OtherMajor(answer);
        // Notrump after a major answer denies a fit: at most three cards in partner's major.
        info.MaxLen[At(answer)] = 3;
        if (answer == Hearts && c.JumpCount == 0 && twoNT) info.MaxLen[Spades] = 3;
        const bool opponentsBid = IsBid(c.Players[At(LHO(c.Bidder))].LastCall) ||
                                  IsBid(c.Players[At(RHO(c.Bidder))].LastCall);
        // Notrump over a major answer shows four in the other major, except a 2NT rebid, which
        // only shows them when Lebensohl is played and an opponent has bid.
        if (!twoNT || (c.Cards->UsesLebensohl() && opponentsBid)) SetLength(c, other, 4, 4);
    } else {
        // After a diamond answer neither major can exceed four; std::min keeps any tighter cap
        // already in place.
        info.MaxLen[Hearts] = std::min(info.MaxLen[Hearts], 4);
        info.MaxLen[Spades] = std::min(info.MaxLen[Spades], 4);
    }
    // Below the three level each suit the opponents showed must be stopped in this hand, or the
    // score drops to zero; from three up the shared stopper check is used.
    if (c.CandidateLevel < 3) {
        for (int s = Clubs; s <= Spades; ++s) {
            if (OpponentHasShownSuit(c, s) && !IsStopper(terms::MyHolding(c, s))) c.Score = 0;
        }
    } else {
        ApplyStopperCheck(c);
    }
}

// Puppet continuation over the diamond answer: a simple major shows four in the other one, a
// single jump shows both majors, a longer jump is ruled out.
void ScorePuppetMajor(BidderContext& c) {
    const int s = c.CandidateStrain;
    TBidInfo& info = c.NewBidInfo;
    c.MeaningCode = meaning::Natural;
    c.ExplanationNumber = 149;
    c.Score = 100;
    // Unlimited above, so only the minimum from SetStaymanRebidPoints restricts it.
    info.MaxPts = MostPoints;
    if (c.JumpCount == 0) {
        // The major bid denies four; the other holds them.
        SetLength(c, s, 0, 3);
        SetLength(c, OtherMajor(s), 4, 4);
    } else if (c.JumpCount == 1) {
        SetLength(c, s, 4, 4);
        if (s == Hearts) {
            SetLength(c, Spades, 4, 5);
        } else {
            SetLength(c, Hearts, 5, 13);
        }
    } else {
        c.Score = score::RuledOut;
    }
}

void ScoreMajorAfterAnswer(BidderContext& c, int answer) {
    const int s = c.CandidateStrain;
    TBidInfo& info = c.NewBidInfo;
    c.MeaningCode = meaning::NaturalForcingSuit;
    int length = 5;
    // Required length in the bid major: fit length for a jump at four or higher, four for a simple
    // 2S over 2H, six above three over 2D, otherwise five.
    if (c.JumpCount > 0 && c.CandidateLevel >= 4) {
        length = c.FitCardsNeeded;
    } else if (c.JumpCount == 0 && s == Spades && answer == Hearts) {
        length = 4;
    } else if (answer == Diamonds && c.CandidateLevel > 3) {
        length = 6;
    }
    info.MinLen[At(s)] = length;
    // Over a major answer this denies a fit with it; over diamonds it adds four cards in the other
    // major.
    if (IsMajor(answer)) {
        info.MaxLen[At(answer)] = 3;
    } else {
        info.MinLen[At(OtherMajor(s))] = 4;
    }
    // Longer suits score higher: five cards give 10.
    c.Score = Length(c, s) + 5;
}

void ScoreMinorAfterAnswer(BidderContext& c) {
    const int s = c.CandidateStrain;
    TBidInfo& info = c.NewBidInfo;
    // The convention structure for 1NT-3C or 1NT-3D, when it contains "F", marks the minor bid as
    // the weak hand with at least six cards plus one per jump level.
    const bool forcingMinor =
        (s == Clubs && Struct(c, ":1N3C", "F")) || (s == Diamonds && Struct(c, ":1N3D", "F"));
    if (forcingMinor) {
        c.MeaningCode = meaning::WeakNewSuit;
        info.MinLen[At(s)] = c.JumpCount + 6;
        c.Score = c.JumpCount == 0 ? 6 : score::RuledOut;
        return;
    }
    c.MeaningCode = meaning::StrongMinorAfterNT;
    // Otherwise the minor is strong: at least slam-try values, six cards and no more than five and
    // a half losers; jumps are ruled out.
    info.MinPts = std::max(info.MinPts, c.SlamTryNeed);
    info.MinLen[At(s)] = 6;
    info.MaxLosers = 5.5;
    c.Score = c.JumpCount == 0 ? 50 : score::RuledOut;
}

}  // namespace

void ScoreAfterStaymanAnswer(BidderContext& c) {
    // Passes and doubles are left unscored.
    if (!IsBid(c.CandidateCall)) return;
    const int s = c.CandidateStrain;
    const int answer = StrainOf(c.PartnerLastCall);
    // Read before SetStaymanRebidPoints overwrites the shown range, for the open-ended check at
    // the end.
    const int shownMinBefore = terms::MyShownMin(c);
    const MeaningSet& partner = c.Players[Partner(c.Bidder)].Meanings;
    // Puppet applies after partner's 1NT opening with the PUP1 structure, or his 2NT opening when
    // the 2N3C card entry is PUP2.
    const bool puppet = (partner.Contains(meaning::OneNTOpening) && StructTicked(c, ":PUP1")) ||
                        (partner.Contains(meaning::TwoNTOpening) && CardIs(c, "2N3C", "PUP2"));
    const bool forcingStayman = Struct(c, ":1N2D", "CART") && c.OwnLastCall == BidCode(2, Diamonds);
    SetStaymanRebidPoints(c, forcingStayman);

    // Branches are tried in order, so a Gerber 4C is taken before a raise and a Puppet reading of
    // a major before Smolen; anything left that is not a major is a minor.
    if (s == NoTrump) {
        ScoreNotrumpAfterAnswer(c, answer, puppet);
    } else if (c.CandidateCall == BidCode(4, Clubs) && c.JumpCount > 0 && c.Cards->UsesGerber()) {
        const int fit = terms::FitSuit(c);
        RunRule(c.Rules.ScoreAceAsk, c);
        // A four-card major fit with fewer than two honours and no three points beyond the ace
        // ask's minimum holds the score at zero or below.
        if (IsMajor(fit) && Length(c, fit) == 4 && HonourCount(terms::MyHolding(c, fit)) < 2 &&
            Total(c) < c.NewBidInfo.MinPts + 3) {
            c.Score = std::min(c.Score, 0);
        }
        if (IsMinor(answer)) c.NewBidInfo.MinLen[At(answer)] = 0;
    } else if (s == answer && IsMajor(s)) {
        c.MeaningCode = meaning::Raise;
        int need = c.FitCardsNeeded;
        // A jump raise to the five level or higher asks for one more trump, at most five.
        if (c.JumpCount > 0 && c.CandidateLevel >= 5) need = std::min(5, need + 1);
        c.NewBidInfo.MinLen[At(s)] = need;
        c.Score = 20;
    } else if (IsMajor(s) && answer == Diamonds && puppet) {
        ScorePuppetMajor(c);
    } else if (IsMajor(s) && answer == Diamonds && StructTicked(c, ":SMOL1") &&
               c.CandidateLevel < 4) {
        c.MeaningCode = meaning::Smolen;
        c.ExplanationNumber = 9;
        SetLength(c, s, 4, 4);
        SetLength(c, OtherMajor(s), 5, 7);
        c.Score = 100;
    } else if (IsMajor(s)) {
        ScoreMajorAfterAnswer(c, answer);
    } else {
        ScoreMinorAfterAnswer(c);
    }
    const int fitGame =
        GameLevelOfStrain(IsSuit(c.NewBidInfo.FitSuit) ? c.NewBidInfo.FitSuit : NoTrump);
    // Below game in the fit, or in notrump without one, a shown minimum that with partner's
    // reaches 29 or more (13 plus 16, say) opens the maximum, as the auction cannot stop short of
    // game.
    if (c.CandidateLevel < fitGame &&
        std::max(shownMinBefore, c.NewBidInfo.MinPts) + Pmin(c) > 28) {
        c.NewBidInfo.MaxPts = MostPoints;
    }
}

// ---- After a completed transfer ----------------------------------------------------------------

namespace {

// A level's range for a second suit or a two-suited hand after the transfer.
void SetTransferLevelPoints(BidderContext& c, int threeLevelMin) {
    // Levels below three get no range here and keep what the caller set.
    const int G = c.GameNeed, S = c.SlamTryNeed;
    switch (c.CandidateLevel) {
    case 3:
        SetPoints(c, std::max(0, threeLevelMin), std::max(0, G - 1));
        break;
    case 4:
        SetPoints(c, G, std::max(G, S - 1));
        break;
    case 5:
        SetPoints(c, S, std::max(S, 32 - Pmin(c)));
        break;
    case 6:
        SetPoints(c, 33 - Pmin(c), 36 - Pmin(c));
        break;
    case 7:
        SetPoints(c, 37 - Pmin(c), MostPoints);
        break;
    default:
        break;
    }
}

void ScoreNewSuitAfterTransfer(BidderContext& c, int t) {
    const int s = c.CandidateStrain;
    TBidInfo& info = c.NewBidInfo;
    const bool bela = StructTicked(c, ":BELA");
    const bool weOpened2NT = c.Players[Partner(c.Bidder)].Meanings.Contains(meaning::TwoNTOpening);
    c.MeaningCode = meaning::Natural;
    // t is our transferred suit, always kept at five cards or more.
    info.MinLen[At(t)] = 5;
    if (c.JumpCount == 0) {
        // A simple new suit needs two points beyond its level, and Bela caps it at the next
        // level's count.
        info.MinPts = PointsForLevel(c, c.CandidateLevel) + 2;
        if (bela) info.MaxPts = PointsForLevel(c, c.CandidateLevel + 1);
    } else {
        info.MinPts = c.GameNeed;
    }
    // Opposite a 2NT opening a simple new suit shows four cards and is unlimited.
    if (weOpened2NT && c.JumpCount == 0) {
        info.MinLen[At(s)] = 4;
        info.MaxPts = MostPoints;
    } else {
        info.MinLen[At(s)] = c.JumpCount > 0 ? 5 : 4;
    }
    const int steps = terms::CallDistance(c.Auction.HighestBid, c.CandidateCall);
    // Four-card suits score 10 minus the steps above the highest bid, so two steps gives 8; longer
    // suits score 10 per card minus 20, so five cards give 30 and six give 40.
    c.Score = Length(c, s) == 4 ? 10 - steps : 10 * Length(c, s) - 20;
    // These level ranges replace the earlier ones from the five level up; at four they only cap
    // the maximum, and any level above four scores just 1.
    switch (c.CandidateLevel) {
    case 4:
        info.MaxPts = std::min(info.MaxPts, std::max(info.MinPts, 32 - Pmin(c)));
        break;
    case 5:
        SetPoints(c, 32 - Pmin(c), 33 - Pmin(c));
        break;
    case 6:
        SetPoints(c, 34 - Pmin(c), 35 - Pmin(c));
        break;
    case 7:
        SetPoints(c, 36 - Pmin(c), MostPoints);
        break;
    default:
        break;
    }
    if (c.CandidateLevel > 4) c.Score = 1;
}

}  // namespace

void ScoreAfterTransfer(BidderContext& c) {
    if (!IsBid(c.CandidateCall)) return;
    const int s = c.CandidateStrain;
    // The suit we transferred to; without one there is nothing to continue.
    const int t = terms::OwnSuit(c);
    if (!IsSuit(t)) return;
    TBidInfo& info = c.NewBidInfo;
    const int partnerLength = terms::PartnerLength(c, t);
    const int G = c.GameNeed, I = c.InviteNeed, S = c.SlamTryNeed;
    const bool gerber = c.Cards->UsesGerber();
    // With Gerber played, 4NT at least five steps above the highest bid and no ace ask yet is
    // quantitative, not an ace ask.
    const bool quantitative4NT = gerber &&
                                 terms::CallDistance(c.Auction.HighestBid, c.CandidateCall) >= 5 &&
                                 !c.OurMeanings.Contains(meaning::AceAsk);
    const bool fourNT = c.CandidateCall == BidCode(4, NoTrump);

    if ((fourNT && !quantitative4NT) || (c.CandidateCall == BidCode(4, Clubs) && gerber)) {
        RunRule(c.Rules.ScoreAceAsk, c);
        info.FitSuit = static_cast<std::uint8_t>(t);
        // Trump length to make eight with partner: if partner shows three, five are needed.
        info.MinLen[At(t)] = std::max(0, 8 - partnerLength);
        info.MinPts = std::max(0, 32 - Pmin(c));
    } else if (s == NoTrump) {
        RunRule(c.Rules.ScoreNotrumpBid, c);
        if (c.CandidateLevel < 4) c.MeaningCode = meaning::TransferContinuation;
        // All suits are capped at four and then t is fixed at exactly five, so a six-card suit is
        // ruled out.
        for (int o = Clubs; o <= Spades; ++o) info.MaxLen[At(o)] = 4;
        SetLength(c, t, 5, 5);
        if (Length(c, t) >= 6) c.Score = score::RuledOut;
        ApplyStopperCheck(c);
    } else if (s == t) {
        c.MeaningCode = meaning::Raise;
        // A raise promises the eight-card fit; only the three and four levels are allowed.
        info.MinLen[At(t)] = std::max(0, 8 - partnerLength);
        c.Score = 45;
        if (c.CandidateLevel == 3) {
            SetPoints(c, I, std::max(I, G - 1));
        } else if (c.CandidateLevel == 4) {
            SetPoints(c, G, std::max(G, S));
        } else {
            c.Score = score::RuledOut;
        }
        // Holding more trumps than required lowers the minimum by one point, never below zero.
        if (Length(c, t) > info.MinLen[At(t)]) info.MinPts = std::max(0, info.MinPts - 1);
    } else if (OpponentHasShownSuit(c, s)) {
        RunRule(c.Rules.ScoreCueBid, c);
        info.MinLen[At(t)] = 5;
        if (c.JumpCount > 0) c.Score = score::RuledOut;
    } else if (StructTicked(c, ":BELA") && c.CandidateLevel == 3 && c.JumpCount == 0) {
        c.MeaningCode = meaning::Natural;
        c.ExplanationNumber = 42;
        SetLength(c, t, 4, 4);
        SetLength(c, s, 5, 6);
        SetPoints(c, std::max(0, I - 1), std::max(0, G - 1));
        c.Score = 200;
    } else if (s == Hearts && t == Spades) {
        c.MeaningCode = meaning::TwoSuiter;
        SetLength(c, Hearts, 5, 6);
        SetLength(c, Spades, 5, 6);
        SetTransferLevelPoints(c, I - 1);
        c.Score = 100;
    } else if (StructTicked(c, ":WALS") && c.CandidateCall == BidCode(2, Spades) && t == Hearts) {
        c.MeaningCode = meaning::TransferContinuation;
        c.ExplanationNumber = 115;
        info.MinPts = S;
        const THands& hand = c.BidderHand();
        const Holding h = terms::MyHolding(c, LongestSuit(hand));
        const int hcp = SuitHCP(h);
        // A good suit has at least four points in it; exactly four also needs the jack or the ten,
        // and exactly five needs the ten: KQ without the ten fails, AQ passes.
        const bool goodSuit =
            hcp >= 4 && (hcp != 4 || Holds(h, Jack) || Holds(h, 10)) && (hcp != 5 || Holds(h, 10));
        c.Score =
            LongestLength(hand) >= 6 && SecondLength(hand) <= 4 && goodSuit ? 50 : score::RuledOut;
    } else {
        ScoreNewSuitAfterTransfer(c, t);
    }
}

}  // namespace corvane
