// Answers to particular later-round calls: opener's answers to Drury, Jacoby 2NT, splinters,
// Swiss raises and fourth suit forcing; the answer after partner rebids his own suit; the rebids
// after partner's natural notrump, with New Minor Forcing and its answer; and the takeout
// doubler's next call when partner has passed. What a convention does not ask for specially is
// scored by the natural continuation.
#include "bidding/rules/SituationRules.h"

#include "bidding/PartnershipEvaluation.h"
#include "bidding/SuitEvaluation.h"
#include "bidding/rules/RuleTerms.h"

#include <algorithm>
#include <cmath>

namespace corvane {

using namespace terms;

namespace {

// New meaning codes of this family.
constexpr MeaningCode NewMinorForcing = 11;

// Explanation numbers added to the alert table with these rules.
constexpr int NewMinorForcingText = 241;
constexpr int DruryLightText = 242;
constexpr int DruryFullText = 243;
constexpr int ShortnessText = 121;

// The opener's hand worth game opposite Drury's limit raise.
constexpr int DruryGameMinimum = 14;
// Opener's answers to Jacoby 2NT without shortness.
constexpr int JacobyMinimumTop = 14;
constexpr int JacobyMediumLow = 15;
constexpr int JacobyMediumHigh = 17;
constexpr int JacobyStrongLow = 18;
constexpr int JacobyStrongScore = 75;
// Responder's suit bid again over opener's strong rebid holds at least this many cards.
constexpr int ForcingRebidLength = 5;
// After New Minor Forcing, opener's minimum rebid shows at most this.
constexpr int NewMinorMinimumTop = 13;

int Length(const BidderContext& c, int suit) {
    return MyLength(c, suit);
}
int Total(const BidderContext& c) {
    return TotalPoints(c.BidderHand());
}
void RaiseMin(BidderContext& c, int suit, int n) {
    c.NewBidInfo.MinLen[At(suit)] = std::max(c.NewBidInfo.MinLen[At(suit)], n);
}
void Natural(BidderContext& c) {
    RunRule(c.Rules.ScoreNaturalContinuation, c);
}
// My notrump opening described the hand and partner chose 3NT: it stands, except for the
// major partner's Stayman asked about when I hold four of it too.
bool PartnersNotrumpGameStands(const BidderContext& c) {
    const MeaningSet& mine = c.Players[At(c.Bidder)].Meanings;
    const bool opened = mine.Contains(meaning::OneNTOpening) ||
                        mine.Contains(meaning::OneNTNatural) ||
                        mine.Contains(meaning::TwoNTOpening);
    if (!opened || c.PartnerLastCall != BidCode(3, NoTrump) || !IsSuit(c.CandidateStrain) ||
        c.CandidateLevel >= 6) {
        return false;
    }
    const bool stayman = c.Players[At(Partner(c.Bidder))].Meanings.Contains(meaning::Stayman);
    return !(stayman && IsMajor(c.CandidateStrain) && c.CandidateLevel == 4 &&
             Length(c, c.CandidateStrain) >= 4);
}

// Every side suit but the one named shown with at least two cards: no shortness.
void DenyShortness(BidderContext& c, int trump) {
    for (int x = Clubs; x <= Spades; ++x) {
        if (x != trump) RaiseMin(c, x, 2);
    }
}

// ---- Drury --------------------------------------------------------------------------------------

// Partner, a passed hand, has shown a limit raise of my major with 2C (or 2D two-way). A light
// opening signs off in two of the major; 2D shows a full opening with interest in game, and game
// in the major is bid directly with the values for it. Every form of Drury is answered alike, as
// the shipped definitions have it, so the rule and the definitions never give 2D two meanings.
void ScoreDruryAnswer(BidderContext& c) {
    const int major = OwnSuit(c);
    const int s = c.CandidateStrain;
    if (!IsMajor(major)) return Natural(c);
    if (s == major && c.CandidateLevel == 2) {
        c.MeaningCode = meaning::SignOff;
        c.ExplanationNumber = DruryLightText;
        c.NewBidInfo.MaxPts = DruryGameMinimum - 1;
        c.Score = 50;
        return;
    }
    if (s == Diamonds && c.CandidateLevel == 2) {
        c.MeaningCode = meaning::Natural;
        c.ExplanationNumber = DruryFullText;
        c.NewBidInfo.MinPts = DruryGameMinimum;
        c.Score = 40;
        return;
    }
    if (s == major && c.CandidateLevel == GameLevelOfStrain(major)) {
        c.MeaningCode = meaning::SignOff;
        c.NewBidInfo.MinPts = DruryGameMinimum;
        c.Score = 60;
        return;
    }
    Natural(c);
}

// ---- Jacoby 2NT ---------------------------------------------------------------------------------

// Partner has a game-forcing raise of my major. A new suit at the three level shows shortness;
// at the four level a good five-card suit; without either, 3 of the major is strong, 3NT medium
// and game in the major the minimum.
void ScoreJacobyAnswer(BidderContext& c) {
    const int major = OwnSuit(c);
    const int s = c.CandidateStrain;
    const int L = c.CandidateLevel;
    if (!IsMajor(major)) return Natural(c);
    TBidInfo& info = c.NewBidInfo;
    if (s == NoTrump) {
        if (L == 4) {
            // Partner's raise is unlimited: opener describes his hand first, and the strong 3 of
            // the major leaves room for cue bids, which an uncontrolled side suit needs.
            RunRule(c.Rules.ScoreAceAsk, c);
            c.Score = std::min(c.Score, JacobyStrongScore - 1);
            return;
        }
        if (L != 3) return Natural(c);
        c.MeaningCode = meaning::Natural;
        SetPoints(c, JacobyMediumLow, JacobyMediumHigh);
        DenyShortness(c, major);
        c.Score = 70;
        return;
    }
    if (s == major) {
        if (L == 3) {
            c.MeaningCode = meaning::Natural;
            info.MinPts = JacobyStrongLow;
            DenyShortness(c, major);
            c.Score = JacobyStrongScore;
        } else if (L == GameLevelOfStrain(major)) {
            c.MeaningCode = meaning::SignOff;
            info.MaxPts = JacobyMinimumTop;
            DenyShortness(c, major);
            c.Score = 60;
        } else {
            Natural(c);
        }
        return;
    }
    if (L == 3) {
        c.MeaningCode = meaning::Splinter;
        c.ExplanationNumber = ShortnessText;
        SetLength(c, s, 0, 1);
        info.TrumpSuit = static_cast<std::uint8_t>(major);
        c.Score = 100;
        return;
    }
    if (L == 4 && s < major) {
        c.MeaningCode = meaning::Natural;
        RaiseMin(c, s, 5);
        c.Score = TopHonourCount(MyHolding(c, s)) >= 2 ? 90 : score::RuledOut;
        return;
    }
    Natural(c);
}

// ---- Splinters and Swiss raises -----------------------------------------------------------------

// Partner has raised my major to game values with shortness (a splinter) or a Swiss raise. Game
// in the major signs off; with slam values a control is cue-bid below game or aces are asked.
void ScoreGameRaiseAnswer(BidderContext& c) {
    const int major = OwnSuit(c);
    const int s = c.CandidateStrain;
    const int L = c.CandidateLevel;
    if (!IsMajor(major)) return Natural(c);
    const int shortSuit =
        c.PartnerLastMeaning == meaning::Splinter ? StrainOf(c.PartnerLastCall) : NoSuit;
    // Honours facing partner's shortness are wasted: they count nothing towards a slam.
    const int wasted = IsSuit(shortSuit) ? SuitHCPWithoutAce(MyHolding(c, shortSuit)) : 0;
    if (s == NoTrump) {
        if (L == 4) return RunRule(c.Rules.ScoreAceAsk, c);
        return Natural(c);
    }
    if (s == major && L == GameLevelOfStrain(major)) {
        c.MeaningCode = meaning::SignOff;
        c.NewBidInfo.MaxPts = c.SlamTryNeed + wasted;
        c.Score = 60;
        return;
    }
    const CallCode game = BidCode(GameLevelOfStrain(major), major);
    if (IsSuit(s) && s != major && s != shortSuit && c.CandidateCall < game && c.JumpCount == 0) {
        c.MeaningCode = meaning::Natural;
        RecordCueControl(c, s);
        c.NewBidInfo.MinPts = c.SlamTryNeed;
        c.NewBidInfo.TrumpSuit = static_cast<std::uint8_t>(major);
        c.Score = Total(c) - wasted >= c.SlamTryNeed ? 50 : -1;
        return;
    }
    Natural(c);
}

// ---- Fourth suit forcing ------------------------------------------------------------------------

// Partner has bid the fourth suit: delayed support for partner's first suit comes first, then
// notrump with the fourth suit stopped, then a longer own suit.
void ScoreFourthSuitAnswer(BidderContext& c) {
    const int s = c.CandidateStrain;
    const int L = c.CandidateLevel;
    const int J = c.JumpCount;
    const int fourth = StrainOf(c.PartnerLastCall);
    const int partner = PartnerSuit(c);
    TBidInfo& info = c.NewBidInfo;
    if (J > 1 || L > 3 || !IsSuit(fourth)) return Natural(c);
    if (J == 1) info.MinPts = std::max(info.MinPts, 15);
    if (s == NoTrump) {
        c.MeaningCode = meaning::NaturalNotrump;
        info.Stopper[At(fourth)] = std::max(info.Stopper[At(fourth)], 1);
        if (IsSuit(partner)) info.MaxLen[At(partner)] = std::min(info.MaxLen[At(partner)], 2);
        if (L == 2) info.MaxPts = std::min(info.MaxPts, 14);
        c.Score = L == 3 && J == 0 ? 30 : 50;
        return;
    }
    if (s == partner) {
        c.MeaningCode = meaning::Raise;
        RaiseMin(c, s, 3);
        c.Score = 60;
        return;
    }
    if (s == OwnSuit(c) || s == OwnSecondSuit(c)) {
        c.MeaningCode = meaning::RebidOwnSuit;
        RaiseMin(c, s, MyShownLength(c, s) + 1);
        c.Score = s == OwnSecondSuit(c) ? 35 : 30;
        return;
    }
    if (s == fourth) {
        c.MeaningCode = meaning::Raise;
        RaiseMin(c, s, 4);
        c.Score = 20;
        return;
    }
    Natural(c);
}

// ---- Partner's cue bid asking for a stopper -----------------------------------------------------

void ScoreCueAskAnswer(BidderContext& c) {
    if (c.CandidateStrain != NoTrump || c.CandidateLevel > 3) return Natural(c);
    Natural(c);
    const int theirs = c.OwnShown().OpponentsSuit;
    if (!IsSuit(theirs) || c.Score <= score::RuledOut) return;
    c.MeaningCode = meaning::NaturalNotrump;
    c.NewBidInfo.Stopper[At(theirs)] = std::max(c.NewBidInfo.Stopper[At(theirs)], 1);
    c.Score = std::max(c.Score, 50);
}

// ---- New Minor Forcing --------------------------------------------------------------------------

// Responder, holding a major shown with four cards, asks opener's 1NT rebid for three-card
// support or the other major with the minor not yet bid. Worth it with invitational values and
// five cards in the major or four in the other one.
void ScoreNewMinor(BidderContext& c) {
    const int major = OwnSuit(c);
    c.MeaningCode = NewMinorForcing;
    c.ExplanationNumber = NewMinorForcingText;
    c.NewBidInfo.MinPts = std::max(c.InviteNeed, 10);
    const bool shapeToAsk =
        Length(c, major) >= 5 || (IsMajor(major) && Length(c, OtherMajor(major)) >= 4);
    c.Score = shapeToAsk ? 60 : 5;
}

// My takeout double was passed round to me again: with a strong hand a long suit of my own, with
// a balanced one notrump; otherwise the pass.
void ScoreAdvanceAfterOwnDouble(BidderContext& c) {
    const int s = c.CandidateStrain;
    if (s == NoTrump) return RunRule(c.Rules.ScoreLaterNotrump, c);
    if (OpponentHasShownSuit(c, s) || c.JumpCount > 0) {
        c.MeaningCode = meaning::Natural;
        c.Score = score::RuledOut;
        return;
    }
    c.MeaningCode = meaning::Natural;
    RaiseMin(c, s, std::max(5, MyShownLength(c, s) + 1));
    c.NewBidInfo.MinPts = std::max(c.NewBidInfo.MinPts, 15 + 2 * (c.CandidateLevel - 1));
    c.Score = Length(c, s) + 10 + (IsMajor(s) ? 5 : 0);
}

// Partner's response answered as the convention asks: the two-over-one, Drury, Jacoby 2NT,
// splinters, Swiss raises, fourth suit forcing and the cue bid asking for a stopper.
void ScoreResponseAnswer(BidderContext& c) {
    switch (c.PartnerLastMeaning) {
    case meaning::TwoLevelNewSuit:
        return ScoreTwoLevelResponseAnswer(c);
    case meaning::DruryRegular:
    case meaning::DruryUnset:
    case meaning::DruryReverse:
        return ScoreDruryAnswer(c);
    case meaning::Jacoby2NT:
        return ScoreJacobyAnswer(c);
    case meaning::Splinter:
    case meaning::SwissRaise:
        return ScoreGameRaiseAnswer(c);
    case meaning::FourthSuitForcing:
        return ScoreFourthSuitAnswer(c);
    case meaning::AskingCueBid:
        return ScoreCueAskAnswer(c);
    default:
        return Natural(c);
    }
}

}  // namespace

void ScoreNewMinorAnswer(BidderContext& c) {
    const int s = c.CandidateStrain;
    const int asker = PartnerSuit(c);
    TBidInfo& info = c.NewBidInfo;
    if (!IsMajor(asker) || c.JumpCount > 1 || c.CandidateLevel > 3) return Natural(c);
    const bool jump = c.JumpCount == 1;
    if (s == asker) {
        c.MeaningCode = meaning::Raise;
        RaiseMin(c, s, 3);
        c.Score = 60;
    } else if (s == OtherMajor(asker) && OwnSuit(c) != s) {
        c.MeaningCode = meaning::Natural;
        RaiseMin(c, s, 4);
        c.Score = 55;
    } else if (s == NoTrump) {
        c.MeaningCode = meaning::NaturalNotrump;
        info.MaxLen[At(asker)] = std::min(info.MaxLen[At(asker)], 2);
        c.Score = 30;
    } else {
        return Natural(c);
    }
    if (jump || c.CandidateLevel == 3) {
        info.MinPts = std::max(info.MinPts, NewMinorMinimumTop + 1);
    } else {
        info.MaxPts = std::min(info.MaxPts, NewMinorMinimumTop);
    }
}

void ScoreAfterSuitRebid(BidderContext& c) {
    const int s = c.CandidateStrain;
    const int L = c.CandidateLevel;
    const int J = c.JumpCount;
    const int partner = PartnerSuit(c);
    TBidInfo& info = c.NewBidInfo;
    const bool afterStrongTwo =
        c.Players[At(Partner(c.Bidder))].Meanings.Contains(meaning::NaturalForcingTwo) &&
        c.Players[At(c.Bidder)].Meanings.Contains(meaning::TwoClubWaiting);
    if (afterStrongTwo) {
        if (J > 0) return;
        if (s == partner) {
            c.MeaningCode = meaning::Raise;
            RaiseMin(c, s, c.FitCardsNeeded);
        } else if (IsSuit(s)) {
            c.MeaningCode = meaning::Natural;
            if (IsSuit(partner)) info.MaxLen[At(partner)] = std::min(info.MaxLen[At(partner)], 1);
            RaiseMin(c, s, 5);
            c.Score = 27 - c.CandidateCall;
        }
        return;
    }
    if (IsSuit(s) && s == partner) {
        // The later-round raise: enough cards for the fit, the level's points.
        c.MeaningCode = meaning::Raise;
        SetPointsForLevel(c, L);
        RaiseMin(c, s, c.FitCardsNeeded);
        c.Score = Length(c, s) + 20 + (IsMajor(s) ? 30 : 0);
        RunRule(c.Rules.ScoreRaise, c);
        if (SuitHCP(MyHolding(c, s)) >= 3) info.OneShortSuit = static_cast<std::uint8_t>(s);
        return;
    }
    if (s == NoTrump) return RunRule(c.Rules.ScoreLaterNotrump, c);
    const bool strongRebid = c.PartnerLastMeaning == meaning::JumpRebidOwnSuit ||
                             (c.PartnerLastMeaning == meaning::RebidOwnSuit && c.PartnerMin >= 16);
    if (strongRebid && !IOpened(c) && IsSuit(s) && s == OwnSuit(c) && J == 0 &&
        L < GameLevelOfStrain(s)) {
        // Over partner's strong rebid my suit once more is no sign-off: a card more than my
        // first bid showed, five at least, and enough for game opposite partner's minimum.
        c.MeaningCode = meaning::NaturalForcingSuit;
        RaiseMin(c, s, std::max(ForcingRebidLength, MyShownLength(c, s) + 1));
        info.MinPts = std::max(info.MinPts, c.GameNeed - c.PartnerMin - 1);
        info.MaxPts = std::max(info.MaxPts, info.MinPts);
        c.Score = 60;
        return;
    }
    Natural(c);
    if (IsSuit(partner) && c.Auction.HighestStrain == partner &&
        c.Auction.HighestLevel == GameLevelOfStrain(partner) &&
        HighestBidder(c.Auction) == Partner(c.Bidder) && PartnerLength(c, partner) > 4) {
        c.Score -= 10;
    }
    if (c.MeaningCode == meaning::Splinter || J == 0) return;
    if (IOpened(c)) {
        RaiseMin(c, s, 6);
        // A jump by the opener is a slam try; the range never closes below its floor.
        info.MinPts = std::max(info.MinPts, c.SlamTryNeed - 2);
        info.MaxPts = std::max(info.MaxPts, info.MinPts);
    } else {
        RaiseMin(c, s, J + 4);
        info.MinPts = std::max(info.MinPts, c.GameNeed);
    }
}

void ScoreFollowUp104(BidderContext& c) {
    const int s = c.CandidateStrain;
    const int partner = PartnerSuit(c);
    const int own = OwnSuit(c);
    TBidInfo& info = c.NewBidInfo;
    SetPointsForLevel(c, c.CandidateLevel);
    if (s == NoTrump) return RunRule(c.Rules.ScoreLaterNotrump, c);
    if (OpponentHasShownSuit(c, s)) return RunRule(c.Rules.ScoreCueBid, c);
    if (s == partner) {
        RunRule(c.Rules.ScoreFitBid, c);
        const int spare = 2 * (Length(c, s) - 3);
        if (spare > 0) info.MinPts -= spare;
        return;
    }
    const int contract = c.Auction.HighestStrain;
    const bool atGame = c.CandidateLevel >= GameLevelOfStrain(contract);
    c.MeaningCode = meaning::Natural;
    if (s == StrainOf(c.OwnLastCall)) {
        // Partner's cue bid raised my suit: its cheapest level is a minimum, game shows extras.
        const bool suitGame = c.CandidateLevel == GameLevelOfStrain(s);
        if (c.JumpCount == 0 && !suitGame) info.MinPts = 0;
        c.Score = suitGame ? 72 : c.JumpCount == 0 ? 70 : -1;
        if (IsSuit(partner)) info.MaxLen[At(partner)] = IsMajor(partner) ? 2 : 3;
        return;
    }
    info.MinPts = (IsSuit(own) && s > own ? 28 : 24) - c.PartnerMin;
    if (atGame) {
        RaiseMin(c, s, 7);
    } else if (!c.RHOPassed && contract != own) {
        RaiseMin(c, s, 4);
    } else {
        RaiseMin(c, s, 5);
    }
    c.Score = c.JumpCount > 0 ? score::RuledOut : Length(c, s) + 59;
}

void ScoreFollowUp119(BidderContext& c) {
    const int s = c.CandidateStrain;
    if (s == NoTrump) return RunRule(c.Rules.ScoreLaterNotrump, c);
    if (c.JumpCount > 0) return;
    c.MeaningCode = meaning::Raise;
    RaiseMin(c, s, c.FitCardsNeeded);
    const Holding h = MyHolding(c, s);
    if (Length(h) >= 4) {
        c.Score = SuitHCP(h) + 110 + (IsMajor(s) ? 10 : 0);
    } else {
        c.Score = SuitHCP(h) + 10 + static_cast<int>(std::lround(5 * HonourCount(h)));
    }
    AllowOneShort(c);
}

void ScoreRebidAnswer(BidderContext& c) {
    switch (c.PartnerLastMeaning) {
    case meaning::PassDefault:
        if (c.OwnLastMeaning == meaning::TakeoutDouble ||
            c.OwnLastMeaning == meaning::StrongTakeoutDouble) {
            return ScoreAdvanceAfterOwnDouble(c);
        }
        return Natural(c);
    case 104:
        return ScoreFollowUp104(c);
    case meaning::RebidOwnSuit:
    case meaning::JumpRebidOwnSuit:
    case 108:
        return ScoreAfterSuitRebid(c);
    case 119:
        return ScoreFollowUp119(c);
    case meaning::NaturalNotrump:
        if (IsSuit(c.CandidateStrain) && AskRule(c.Rules.IsNewMinorForcing, c, c.CandidateStrain)) {
            return ScoreNewMinor(c);
        }
        if (PartnersNotrumpGameStands(c)) {
            c.Score = score::RuledOut;
            return;
        }
        return Natural(c);
    default:
        if (c.PartnerLastMeaning < meaning::PassDefault) return ScoreResponseAnswer(c);
        return Natural(c);
    }
}

}  // namespace corvane
