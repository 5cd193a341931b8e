// Later rounds: the two scorers the dispatcher hands every call after the first round to (by
// partner's last meaning), the routing of the special continuations after conventional
// responses and two-level openings, and the natural continuation every situation falls back on:
// the fit bid, the rebid of a suit, a new suit with the strength its level and rank need.
#include "bidding/rules/SituationRules.h"

#include "bidding/HandEvaluation.h"
#include "bidding/SuitEvaluation.h"
#include "bidding/rules/LaterRoundTerms.h"
#include "cards/CallText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace corvane {

using namespace terms;

namespace terms {

void ReportLogicError(BidderContext& c, std::string_view scorer) {
    // Once per call: the cheapest candidate reports it, a re-scored call always does.
    const CallCode first = static_cast<CallCode>(std::max<int>(c.Auction.HighestBid + 1, FirstBid));
    // Without a ShowMessage callback nothing is shown, but the candidate is still ruled out below.
    if (c.ShowMessage && (!c.ComputerChoosing || c.CandidateCall == first)) {
        // Only the first 26 characters of the scorer's name go into the message; substr also copes
        // with shorter names.
        c.ShowMessage("Logic Error " + std::string(scorer.substr(0, 26)));
    }
    // The candidate is ruled out whether or not a message was shown, so a partner meaning the
    // dispatchers do not recognise never yields a scored call.
    c.Score = score::RuledOut;
}

// Only suits the opponents have shown and partner has not stopped are checked. Each one is
// recorded on the new bid as a promised stopper, 2 when both opponents showed it, and the loop
// keeps recording after a failure.
bool OpponentsSuitsStopped(BidderContext& c) {
    bool all = true;
    for (int s = Clubs; s <= Spades; ++s) {
        if (!OpponentHasShownSuit(c, s) || c.PartnerInfo.Stopper[At(s)] >= 1) continue;
        // std::max keeps any higher stopper value the new bid already carries.
        c.NewBidInfo.Stopper[At(s)] =
            std::max(c.NewBidInfo.Stopper[At(s)], BothOpponentsShownSuit(c, s) ? 2 : 1);
        if (!IsStopper(MyHolding(c, s))) all = false;
    }
    // The result is both returned and written into the score, so a caller may rely on either.
    if (!all) c.Score = score::RuledOut;
    return all;
}

}  // namespace terms

namespace {

// The most responder holds for the two-level sign-off in his own suit.
constexpr int WeakOwnSuitRebidTop = 9;
// It outscores leaving partner's notrump in, which scores 105 when the hand fits the pass.
constexpr int WeakRebidOverNotrumpScore = 120;

// A linear search over the brace list; the dispatchers below use it for their short lists of
// meaning codes.
bool In(int code, std::initializer_list<int> codes) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Opener's rebid proper belongs to its own family; until it is there the natural continuation
// keeps opener bidding.
void OpenerRebidCall(BidderContext& c) {
    // When the family supplies no callback the natural scorer takes over, so a missing family
    // never leaves a rebid unscored.
    if (c.Rules.ScoreOpenerRebidCall)
        c.Rules.ScoreOpenerRebidCall(c);
    else
        ScoreNaturalContinuation(c);
}

// Answers to partner's particular responses and rebids (two-over-one, Drury, Jacoby 2NT,
// splinters, fourth suit, Swiss raises, suit and notrump rebids) have a family of their own;
// where it is absent the natural continuation answers them.
void AnswerRule(BidderContext& c) {
    if (c.Rules.ScoreRebidAnswer)
        c.Rules.ScoreRebidAnswer(c);
    else
        ScoreNaturalContinuation(c);
}

// Completing partner's Texas transfer one step up, unless we are already in slam territory.
void TexasCompletion(BidderContext& c) {
    // This test comes first: with a partnership minimum of 30 or more the one-step completion is
    // never scored here.
    if (c.PartnershipMin > 29) {
        ScoreNewSuit(c);
        return;
    }
    // Only the call one step above partner's completes the transfer, and only after RHO passed,
    // doubled or redoubled; after an RHO bid this function sets no score at all.
    if (AbovePartnersCall(c) == 1 &&
        (c.RHOPassed || c.RHOLastCall == Double || c.RHOLastCall == Redouble)) {
        SetMeaning(c, meaning::Raise);
        c.Score = 50;
    }
}

// The branches are tried in order and the first that matches decides the scorer.
void AfterPartnersPass(BidderContext& c) {
    const int s = CandidateSuit(c);
    const int fit = FitSuit(c);
    if (c.OwnLastMeaning == meaning::TakeoutDouble ||
        c.OwnLastMeaning == meaning::StrongTakeoutDouble) {
        AnswerRule(c);
    } else if (c.OurMeanings.Contains(meaning::Raise) ||
               (IsSuit(fit) && MyLength(c, fit) + PartnerLength(c, fit) > 7)) {
        RunRule(c.Rules.ScoreFitBid, c);
    } else if (HasMeaning(c, meaning::OneNTOpening)) {
        // Having opened 1NT I have described my hand; partner's pass ends it.
    } else if (c.OwnLastMeaning == meaning::PrecisionOneClub && s == NoTrump) {
        ScoreNewSuit(c);
        if (c.CandidateLevel == 2) SetMeaning(c, meaning::TwoNTOpening);
    } else if (PartnerOpened(c)) {
        ScoreNewSuit(c);
    } else {
        ScoreNaturalContinuation(c);
    }
}

// Partner's jump over notrump invites: raise to four or settle in 3NT.
void AfterInvitationalJump(BidderContext& c) {
    const int ps = PartnerSuit(c);
    const bool minor = IsMinor(ps);
    if (IsSuit(ps) && CandidateSuit(c) == ps && c.CandidateLevel == 4) {
        SetMeaning(c, meaning::Raise);
        ShowLength(c, ps, minor ? 4 : 3);
        c.NewBidInfo.MinPts = MyShownMin(c) + (minor ? 2 : 1);
        c.Score = 5;
    } else if (c.CandidateCall == BidCode(3, NoTrump)) {
        SetMeaning(c, meaning::SignOff);
        if (IsMajor(ps)) CapLength(c, ps, 2);
        c.Score = IsSuit(ps) && SuitHCP(MyHolding(c, ps)) > 1 ? 10 : -1;
    } else {
        // Any other call is scored as a new suit but held at -1 or below, under both the raise and
        // a useful 3NT.
        ScoreNewSuit(c);
        c.Score = std::min(c.Score, -1);
    }
}

// Partner's Bergen splinter answered by the step relay: a shortness bid in a suit without a jump.
void AfterStepRelay(BidderContext& c) {
    const int s = CandidateSuit(c);
    const int fit = FitSuit(c);
    // Notrump candidates and jumps get no meaning or score here.
    if (!IsSuit(s) || c.JumpCount > 0) return;
    SetMeaning(c, meaning::Splinter, 121);
    c.Score = 50;
    // Every suit other than the fit and the bid suit is promised two cards.
    for (int t = Clubs; t <= Spades; ++t) {
        // The short suit itself is not promised two cards: that would contradict the shortness.
        if (t != fit && t != s) ShowLength(c, t, 2);
    }
    // A shortness below the fit suit caps that suit at one card; one above it is ruled out. With
    // spades agreed, 3 hearts shows at most one heart; with hearts agreed, spades is ruled out.
    if (IsSuit(fit) && s < fit)
        CapLength(c, s, 1);
    else if (IsSuit(fit) && s > fit)
        c.Score = score::RuledOut;
    // When the bid suit is the fit suit itself neither branch above applies, and the shortness is
    // placed in spades instead.
    if (fit == Hearts && s == Hearts) CapLength(c, Spades, 1);
}

void AfterCode113(BidderContext& c) {
    const int s = CandidateSuit(c);
    // After my own Crash call this meaning is answered by the Crash follow-up, which scores every
    // candidate itself.
    if (c.OwnLastMeaning == meaning::Crash) return ScoreCrashFollowUp(c);
    if (!IsSuit(s)) return;
    SetMeaning(c, meaning::Raise);
    ShowLength(c, s, c.FitCardsNeeded);
    // Each extra card FitCardsNeeded asks for lowers the score by one.
    c.Score = 20 - c.FitCardsNeeded;
    // Bidding the contract strain again, or jumping, also commits to the points that level needs.
    if (s == ContractStrain(c) || c.JumpCount > 0) SetPointsForLevel(c, c.CandidateLevel);
}

void AfterRelayAsk(BidderContext& c) {
    const int s = CandidateSuit(c);
    // Notrump candidates and jumps fall back on the natural continuation.
    if (!IsSuit(s) || c.JumpCount > 0) {
        ScoreNaturalContinuation(c);
        return;
    }
    // If partner's call is still the highest bid and partner holds two or more cards in the suit,
    // the suit is treated as natural rather than as a relay answer.
    if (c.Auction.HighestBid == c.PartnerLastCall && PartnerLength(c, s) >= 2) {
        ScoreNaturalContinuation(c);
        return;
    }
    SetMeaning(c, meaning::RelayAnswer, 147);
    RaiseMinPts(c, 18);
    const int longest = LongestSuit(c.BidderHand());
    // The answer scores 100 only when my longest suit is another suit of four or more cards;
    // otherwise it is ruled out.
    c.Score = longest != s && LongestLength(c.BidderHand()) >= 4 ? 100 : score::RuledOut;
}

// The two suits my CRASH call showed: the pair its kind names (the double the same colour, the
// cheapest bid the same rank, notrump the same shape), the one of the two my hand holds.
std::array<int, 2> CrashSuits(const BidderContext& c) {
    using Pair = std::array<int, 2>;
    // Without a double or notrump, the default pairing is the minors against the majors.
    std::array<Pair, 2> pairs{Pair{Clubs, Diamonds}, Pair{Hearts, Spades}};
    if (c.OwnLastCall == Double)
        pairs = {Pair{Diamonds, Hearts}, Pair{Clubs, Spades}};
    else if (IsBid(c.OwnLastCall) && StrainOf(c.OwnLastCall) == NoTrump)
        pairs = {Pair{Clubs, Hearts}, Pair{Diamonds, Spades}};
    const auto held = [&](const Pair& p) { return MyLength(c, p[0]) + MyLength(c, p[1]); };
    return held(pairs[0]) >= held(pairs[1]) ? pairs[0] : pairs[1];
}

// ---- The natural suit bid ----------------------------------------------------------------------

struct NaturalSuit {
    // The references point into the context, so the helpers below write straight into NewBidInfo.
    BidderContext& c;
    TBidInfo& info;
    const THands& hand;
    ConventionCards& card;
    // Copied once from the candidate strain, level and jump count; the helpers read these copies,
    // not the context.
    int s, l, j;
    // Also a snapshot: later ShowLength calls do not update own, second, ps, ps2 or fit.
    int own, second, ps, ps2, fit;

    explicit NaturalSuit(BidderContext& context)
        : c(context), info(context.NewBidInfo), hand(context.BidderHand()), card(context.Card()),
          s(context.CandidateStrain), l(context.CandidateLevel), j(context.JumpCount),
          own(OwnSuit(context)), second(OwnSecondSuit(context)), ps(PartnerSuit(context)),
          ps2(PartnerSecondSuit(context)), fit(FitSuit(context)) {}

    // The suit-guarded helpers return 0 for notrump or an unset suit, so callers can pass ps2 or
    // fit without checking them first.
    int Len(int suit) const { return IsSuit(suit) ? SuitLength(hand, suit) : 0; }
    int Shown(int suit) const { return IsSuit(suit) ? MyShownLength(c, suit) : 0; }
    int PLen(int suit) const { return IsSuit(suit) ? PartnerLength(c, suit) : 0; }
    bool OwnSuitIsSuit() const { return IsSuit(own); }
    bool Passed() const { return c.OwnLastMeaning == meaning::PassDefault; }
    // A rebid means the candidate suit has already been shown with three or more cards.
    bool Rebid() const { return Shown(s) >= 3; }
};

// Lengths the bid shows in itself and in the suits partner has shown.
void NaturalLengths(NaturalSuit& n) {
    BidderContext& c = n.c;
    // With two suits of my own already shown, a third suit promises only three cards; a suit shown
    // for the first time promises four at the two level and five elsewhere.
    if (IsSuit(n.own) && IsSuit(n.second) && n.s != n.own && n.s != n.second)
        ShowLength(c, n.s, 3);
    else if (n.Shown(n.s) == 0)
        ShowLength(c, n.s, n.l == 2 ? 4 : 5);
    if (IsMajor(n.ps)) CapLength(c, n.ps, std::min(6, 7 - n.PLen(n.ps)));
    if (IsSuit(n.ps2)) {
        // Partner's second suit gets the same cap, one card looser in a minor while the auction is
        // below the three level: partner's four clubs at the two level allows min(6, 3) + 1 = 4.
        const int bound =
            std::min(6, 7 - n.PLen(n.ps2)) + (IsMinor(n.ps2) && c.Auction.HighestLevel < 3 ? 1 : 0);
        CapLength(c, n.ps2, bound);
        // If the bid could still hold more than three cards, the promise grows to the largest of
        // one more than shown, five plus the jumps, and the level plus two.
        if (c.OwnShown().MaxLen[At(n.s)] > 3)
            ShowLength(c, n.s, std::max({n.Shown(n.s) + 1, n.j + 5, n.l + 2}));
        // An own suit ranking below the candidate is promised one card more than the candidate:
        // five in the new suit means six in the old one.
        if (n.OwnSuitIsSuit() && n.own < n.s) ShowLength(c, n.own, n.info.MinLen[At(n.s)] + 1);
    }
}

// The points a natural suit bid without a jump needs, the first case that applies.
void NaturalPointsWithoutJump(NaturalSuit& n) {
    BidderContext& c = n.c;
    const int p = c.PartnerLastMeaning;
    const bool precision = n.card.IsPrecision();
    // Bidding above the fit suit while both opponents pass promises the points of one level
    // higher.
    if (IsSuit(n.fit) && n.s > n.fit && n.l < 7 && c.RHOPassed && c.LHOLastCall == Pass) {
        SetPointsForLevel(c, n.l + 1);
    } else if (n.card.IsKaplanSheinwold() && c.OwnLastMeaning == meaning::TwoLevelNewSuit &&
               n.own != Hearts) {
        ShowLength(c, n.s, n.s == n.own ? 6 : 4);
    } else if (p == meaning::RebidOwnSuit && n.l == 2) {
        ShowLength(c, n.s, 6);
        if (!IsSuit(n.ps) || n.PLen(n.ps) <= 4) AllowOneShort(c);
    } else if (c.OwnLastMeaning == meaning::FirstDefenceTo1NT && n.l < 4 && c.RHOPassed) {
        ShowLength(c, n.s, 6);
        AllowOneShort(c);
    } else if (p == meaning::Natural) {
        ShowLength(c, n.s, 4);
    } else if (precision && n.l < 4) {
        const bool doubledWeak =
            ContractDoubled(c) && MyShownMax(c) <= 9 && IsSuit(ContractStrain(c));
        ShowLength(c, n.s, doubledWeak ? 6 : (n.OwnSuitIsSuit() && n.own > n.s ? 5 : 4));
    } else if (!(n.info.MinPts + c.PartnerMin == 25 && n.l <= 4)) {
        // A two-level bid not below my own suit is capped at 18 after partner's pass, and
        // otherwise needs at least 15.
        if (n.l == 2 && !(n.OwnSuitIsSuit() && n.own < n.s)) {
            if (p == meaning::PassDefault)
                CapMaxPts(c, 18);
            else
                RaiseMinPts(c, 15);
        } else if (n.l > 2 && p == meaning::RebidOwnSuit && IsSuit(n.ps) && n.s > n.ps) {
            SetPointsForLevel(c, n.l + 1);
            CapLength(c, n.ps, 1);
        } else {
            SetPointsForLevel(c, n.l);
        }
    }
    if (p == meaning::PenaltyDouble) ShowLength(c, n.s, 6);
    const bool doubledHigh = c.Auction.Doubled == 1 && n.l >= 3 && !precision;
    // Every path ends with a points floor: 6 when partner has shown more than 14 and the contract
    // is not doubled at the three level or higher outside Precision, otherwise 10.
    RaiseMinPts(c, c.PartnerMin > 14 && !doubledHigh ? 6 : 10);
}

// Responder's rebid of his own suit at the two level, opposite an opener who has shown no
// extras, is the weak sign-off: six cards and too little to invite.
bool WeakOwnSuitRebid(const NaturalSuit& n) {
    return n.j == 0 && n.l == 2 && n.s == n.own && PartnerOpened(n.c) &&
           n.c.PartnerMin < StrongRebidMinimum;
}

void NaturalPoints(NaturalSuit& n) {
    BidderContext& c = n.c;
    if (WeakOwnSuitRebid(n)) {
        ShowLength(c, n.s, 6);
        n.info.MaxPts = WeakOwnSuitRebidTop;
        // Over partner's notrump a long suit in an unbalanced hand plays better than 1NT.
        const bool overNotrump = StrainOf(c.PartnerLastCall) == NoTrump;
        // The score is my length in the suit (six cards score 6) unless partner bid notrump and my
        // hand is unbalanced.
        c.Score = overNotrump && !n.hand.Balanced ? WeakRebidOverNotrumpScore : n.Len(n.s);
        return;
    }
    // Once partner has shown a second suit, a bid without a jump gets no point requirement, unless
    // my own last meaning was the default pass.
    if (IsSuit(n.ps2) && n.j == 0 && !n.Passed()) return;
    if (n.j == 0) {
        NaturalPointsWithoutJump(n);
    } else {
        // A jump promises the points of one level higher, and a jump in one of partner's suits
        // shows six cards.
        SetPointsForLevel(c, n.l + 1);
        if (n.s == n.ps || n.s == n.ps2) ShowLength(c, n.s, 6);
    }
}

// Rebidding a suit already shown with three cards or more.
void NaturalRebid(NaturalSuit& n) {
    BidderContext& c = n.c;
    int& min = n.info.MinLen[At(n.s)];
    if (n.j > 0 || IsSuit(n.ps2) || HasMeaning(c, 108)) {
        // A jump, a second suit from partner, or meaning 108 in the auction promises one card more
        // than already shown, plus one per jump step: five shown and a single jump need seven.
        min = std::max(min, n.Shown(n.s) + 1) + n.j;
    } else if (n.l > 3 && n.s == n.own) {
        // Above the three level in my own suit the length promised makes seven with partner's: two
        // from partner means five.
        min = std::max(min, 7 - n.PLen(n.ps));
    } else if (IsMajor(n.s) || n.l < 3) {
        // In a major, or below the three level: four cards after an asking cue bid, five at the
        // two level, otherwise six plus the jumps.
        if (c.PartnerLastMeaning == meaning::AskingCueBid)
            min = std::max(min, 4);
        else if (n.l == 2)
            min = std::max(min, 5);
        else
            min = std::max(min, n.j + 6);
    } else {
        // A minor at the three level or higher promises one card more than shown, and at least
        // five.
        min = std::max(min, std::max(n.Shown(n.s) + 1, 5));
    }
    // Past the game level of the suit with more than seven cards between us, losers are capped at
    // 16 minus the level minus partner's losers: level 5 with partner at 7 leaves 4.
    if (n.l > GameLevelOfStrain(n.s) && n.PLen(n.s) + n.Len(n.s) > 7) {
        n.info.MaxLosers = 16 - n.l - PartnerLosers(c);
    }
}

// A bid in a second suit above the two level: its strength is judged on losers.
bool NaturalSecondSuitAboveTwo(NaturalSuit& n) {
    BidderContext& c = n.c;
    // False lets the caller carry on with the other length and point rules; true ends the natural
    // scoring for this candidate.
    if (n.l <= 2 || !n.OwnSuitIsSuit() || n.own == n.s) return false;
    ShowLength(c, n.s, std::max(n.Shown(n.s) + 1, 5));
    ShowLength(c, n.own, 5);
    n.info.PointsAreHCP = 0;
    // The score is 10 with fewer than five cards in the new suit and 20 otherwise.
    c.Score = n.Len(n.s) < 5 ? 10 : 20;
    if (n.l <= 4) {
        n.info.PointsOrLosers = 1;
        // Up to the four level the loser scorer judges the bid on an allowance of 18 minus the
        // level minus partner's losers: level 3 against 8 losers gives 7.
        n.info.MaxLosers = 18 - n.l - PartnerLosers(c);
        AskRule(c.Rules.ScoreLoserBid, c);
    }
    return true;
}

void NaturalThreeLevel(NaturalSuit& n) {
    BidderContext& c = n.c;
    const MeaningSet& mine = c.Players[c.Bidder].Meanings;
    if (n.l == 3) {
        if (n.s == StrainOf(c.OwnLastCall) && mine == MeaningSet{meaning::TwoLevelNewSuit} &&
            n.card.TwoOverOneForcingUnlessRebid()) {
            ShowLength(c, n.s, 6);
            c.ExplanationNumber = 130;
        } else if (mine.Contains(meaning::PassDefault)) {
            ShowLength(c, n.s, 6);
        } else if (!(IsSuit(n.own) && IsSuit(n.second) && n.s != n.own && n.s != n.second)) {
            ShowLength(c, n.s, IOpened(c) ? 4 : 5);
        }
        if (n.s == n.ps) SetPoints(c, 24 - c.PartnerMin, 25 - c.PartnerMin);
    } else if ((c.OurMeanings.Contains(meaning::StrongTwoClubs) ||
                c.OurMeanings.Contains(meaning::NaturalForcingTwo)) &&
               n.l < 4) {
        // After a strong or natural forcing two, a bid below the four level shows one card more
        // than shown, and at least four.
        ShowLength(c, n.s, std::max(n.Shown(n.s) + 1, 4));
    } else {
        ShowLength(c, n.s, n.j + 4);
    }
}

void NaturalRelationToOwnSuit(NaturalSuit& n) {
    BidderContext& c = n.c;
    if (!n.OwnSuitIsSuit()) return;
    const int sMin = n.info.MinLen[At(n.s)];
    // A new suit above my only suit needs a level's more points, unless partner has just bid a new
    // suit with up to 31 points in view, and it makes my first suit one card longer.
    if (n.own < n.s && !IsSuit(n.second)) {
        const bool partnerStrongNew =
            c.PartnerMax >= 31 && IsBid(c.PartnerLastCall) &&
            !HasShownSuit(c, Partner(c.Bidder), StrainOf(c.PartnerLastCall));
        if (!partnerStrongNew) SetPointsForLevel(c, n.l + 1);
        ShowLength(c, n.own, sMin + 1);
    } else if (n.own < n.s) {
        // A third suit above my own scores 20, and my first suit is promised to be at least as
        // long as the new one.
        c.Score = 20;
        if (n.info.MinLen[At(n.own)] < sMin) ShowLength(c, n.own, std::max(sMin, n.Shown(n.s) + 1));
        if (n.own == Hearts) n.info.MinPts -= 3;
    } else if (n.own > n.s) {
        ShowLength(c, n.own, sMin);
        // A bid below my own suit leaves the first suit at least as long; holding five or more in
        // the new suit adds 10 per card, so five cards add 50.
        if (n.Len(n.s) > 4) c.Score += 10 * n.Len(n.s);
        if (PartnerOpened(c)) {
            if (IsMajor(n.ps)) CapLength(c, n.ps, 2);
            CapLength(c, n.ps2, 3);
            // Opposite an opener, partner's major is capped at two and his second suit at three,
            // and two points are added when partner may hold under 15.
            if (c.PartnerMin < 15) n.info.MinPts += 2;
        }
    } else if (n.l == 2 && PartnerOpened(c) && c.PartnerMin < 16) {
        // Rebidding my own suit at the two level opposite an opener with under 16 caps me at 9
        // points.
        CapMaxPts(c, 9);
    } else if (c.PartnerMin >= 16 && n.j == 1) {
        // A single jump in my own suit opposite 16 or more shows seven cards, with points capped
        // so the total stays at 31.
        ShowLength(c, n.s, 7);
        CapMaxPts(c, 31 - c.PartnerMin);
    }
}

void NaturalScores(NaturalSuit& n) {
    BidderContext& c = n.c;
    if (OpponentHasShownSuit(c, n.s)) {
        // A suit the opponents have shown is scored as a cue bid and nothing else here applies.
        RunRule(c.Rules.ScoreCueBid, c);
        return;
    }
    if (c.Score < 0) return;
    const int hs = ContractStrain(c);
    if (hs == n.fit && IsSuit(hs) && c.Auction.HighestLevel == GameLevelOfStrain(hs) &&
        (c.PartnershipMax < 33 || c.PartnershipMin < 31)) {
        c.Score = score::RuledOut;
    } else if (n.j > 0 && n.s != n.own) {
        c.Score = score::RuledOut;
    } else if (n.j > 0 && n.l >= 4 && c.BidderHand().Balanced && IsMinor(n.s)) {
        c.Score = 10;
    } else if (n.l > 2 && c.PartnershipMin < 25 &&
               !meaning_sets::ForcingMeanings.Contains(c.PartnerLastMeaning) &&
               n.fit != UnsetSuit) {
        c.Score = score::RuledOut;
    } else if (c.OwnLastMeaning == meaning::Stayman && n.s == Spades && n.j == 0) {
        c.Score = 70;
    } else if (n.s != n.own) {
        if (n.l == 4)
            c.Score = std::max(c.Score, n.Len(n.s));
        else if (c.PartnershipMin > 25 && n.PLen(n.s) + n.Len(n.s) > 7)
            c.Score = static_cast<int>(std::lround(32 + 5 * n.Len(n.s) + (IsMajor(n.s) ? 10 : 0) +
                                                   10 * HonourCount(MyHolding(c, n.s))));
        else
            c.Score = 10 * n.Len(n.s) + 70;
    }
}

void NaturalAdjustments(NaturalSuit& n) {
    BidderContext& c = n.c;
    // A ruled-out candidate is left as it is.
    if (c.Score <= score::RuledOut) return;
    const bool partnerFit = IsSuit(n.ps) && n.Len(n.ps) + n.PLen(n.ps) > 6;
    // More than four HCP in the suit, without a double jump, adds 10, except for a short two-level
    // suit when there is a fit with partner and no game in view.
    if (!(n.l == 2 && c.PartnershipMax < 26 && partnerFit && n.Len(n.s) < 6) &&
        SuitHCP(MyHolding(c, n.s)) > 4 && n.j < 2) {
        c.Score += 10;
    }
    // Unless partner's maximum length and mine can reach eight, the score is held at 0 or below.
    if (c.PartnerInfo.MaxLen[At(n.s)] + n.Len(n.s) < 8) c.Score = std::min(c.Score, 0);
    if (c.TheirMeanings.Contains(meaning::TakeoutDouble) && n.l > 2) {
        // Over their takeout double, a bid above the two level scores -1 unless it promises five
        // cards; otherwise a five-card major adds 5.
        if (n.info.MinLen[At(n.s)] < 5) c.Score = -1;
    } else if (IsMajor(n.s) && n.Len(n.s) > 4) {
        c.Score += 5;
    }
    // Holding enough for an eight-card fit in a fit major drops the score to 1.
    if (IsMajor(n.fit) && n.Len(n.fit) >= 8 - n.PLen(n.fit)) c.Score = 1;
    const int hs = ContractStrain(c);
    // With fewer points than partner's minimum, and the contract at game in a suit where partner
    // holds four and we hold seven, the bid is treated as a slam try in a seven-card suit.
    if (TotalPoints(n.hand) < c.PartnerMin && IsSuit(hs) && n.PLen(hs) >= 4 &&
        c.Auction.HighestLevel >= GameLevelOfStrain(hs) && n.Len(hs) + n.PLen(hs) > 6) {
        ShowLength(c, n.s, 7);
        AllowOneShort(c);
        RaiseMinPts(c, c.SlamTryNeed);
        return;
    }
    if (IsSuit(n.fit) && c.Score > 0 &&
        (n.l > GameLevelOfStrain(n.fit) || (n.l == GameLevelOfStrain(n.fit) && n.s > n.fit) ||
         n.l > GameLevelOfStrain(n.s))) {
        // Bids above the fit's game level, at that level in a higher suit, or past their own game
        // level score length minus six, so six cards score 0 and seven score 1.
        c.Score = n.Len(n.s) - 6;
        ShowLength(c, n.s, 6);
    }
}

void NaturalOwnOrNewSuit(NaturalSuit& n) {
    BidderContext& c = n.c;
    if (c.OwnLastMeaning == meaning::Splinter) {
        SetMeaning(c, meaning::SignOff);
        SetPointsForLevel(c, n.l);
        // After my splinter a bid is a sign-off, scored by the combined length; majors and jumps
        // are ruled out.
        c.Score = n.j > 0 || IsMajor(n.s) ? score::RuledOut : n.PLen(n.s) + n.Len(n.s);
        return;
    }
    if (n.Passed() && c.RHOPassed && n.s != n.ps && n.s != n.ps2) {
        SetMeaning(c, meaning::SignOff);
        ShowLength(c, n.s, 6);
        // A passed hand running to its own suit shows six cards. Opposite more than 11 the minimum
        // is 6 × max(jumps, 2) + 8, so 20 without a jump; otherwise it is 3 × level + 20, so 29 at
        // the three level.
        n.info.MinPts = c.PartnerMin > 11 ? 6 * std::max(n.j, 2) + 8 : 3 * n.l + 20;
        return;
    }
    // Lengths go first, because later steps read the MinLen and MinPts these calls set.
    NaturalLengths(n);
    NaturalPoints(n);
    if (n.j == 0 && n.l < GameLevelOfStrain(n.s) && (n.s == n.own || n.s == n.second))
        CapMaxPts(c, c.GameNeed - 2);
    if (n.j > 0) {
        if (MyShownMin(c) < 17)
            n.info.PointsAreHCP = 1;
        else
            c.Score = score::RuledOut;
        if (n.l == c.GameLevel) CapMaxPts(c, c.SlamTryNeed - 1);
    }
    if (c.OwnLastMeaning == meaning::StrongCueBid) {
        SetMeaning(c, meaning::SuitAfterStrongCue);
        return;
    }
    const int hs = ContractStrain(c);
    // When RHO's penalty double hits our suit contract, a different suit is a rescue: a sign-off
    // with at most one card in the doubled suit.
    if (c.Players[RHO(c.Bidder)].LastMeaning == meaning::PenaltyDouble && n.s != hs && IsSuit(hs)) {
        SetMeaning(c, meaning::SignOff);
        CapLength(c, hs, 1);
        ShowLength(c, n.s, n.l >= 4 ? std::max(5, n.PLen(hs)) : 5);
        return;
    }
    if (PartnerOpened(c)) {
        // Opposite an opener, a bid below game is forcing when it jumps or names a new suit;
        // anything else is a sign-off.
        const bool forcing = n.l < GameLevelOfStrain(n.s) && (n.j > 0 || n.s != n.own);
        SetMeaning(c, forcing ? meaning::ResponderNewSuit : meaning::SignOff);
        ShowLength(c, n.s, 5);
        // Like the opener, responder never bids a new suit on fewer cards than it promises.
        if (forcing && n.s != n.own && n.Len(n.s) < n.info.MinLen[At(n.s)])
            c.Score = score::RuledOut;
        return;
    }
    SetMeaning(c, meaning::Natural);
    if (IsSuit(n.ps)) CapLength(c, n.ps, (IsMajor(n.s) && IsMinor(n.ps) ? 8 : 7) - n.PLen(n.ps));
    if (IsMajor(n.s) && n.Len(n.s) >= 5 && n.j == 0 && c.PartnerInfo.MaxLen[At(n.s)] > 2)
        c.Score = 50;
    // Rebidding my own suit above the two level with under six cards, while holding three of
    // partner's suit, scores -1.
    if (n.s == n.own && n.l > 2 && n.Len(n.s) < 6 && IsSuit(n.ps) && n.Len(n.ps) >= 3) c.Score = -1;
    // The remaining steps run in this order, each reading the lengths and points the steps before
    // it set.
    if (n.Rebid()) NaturalRebid(n);
    if (NaturalSecondSuitAboveTwo(n)) return;
    NaturalThreeLevel(n);
    NaturalRelationToOwnSuit(n);
    // In a long auction, more than nine calls, with the contract in the fit strain, the bid needs
    // game points.
    if (ContractStrain(c) == n.fit && c.CallCount() > 9) RaiseMinPts(c, c.GameNeed);
    if (n.s == Hearts && n.own == Spades) ShowLength(c, Spades, 5);
    NaturalScores(n);
    // Adjustments apply only while the candidate still has the Natural meaning set above.
    if (c.MeaningCode == meaning::Natural) NaturalAdjustments(n);
}

}  // namespace

// After my CRASH call partner bids pass-or-correct, or relays: I name the cheaper of my two suits
// that partner has not named already; where partner's bid is one of them, I pass.
void ScoreCrashFollowUp(BidderContext& c) {
    const int s = CandidateSuit(c);
    SetMeaning(c, meaning::Natural);
    const std::array<int, 2> mine = CrashSuits(c);
    const bool mineShown = s == mine[0] || s == mine[1];
    // Only one of my two suits, bid without a jump, can be scored; anything else is ruled out.
    if (!IsSuit(s) || !mineShown || c.JumpCount > 0) {
        c.Score = score::RuledOut;
        return;
    }
    for (int t : mine) ShowLength(c, t, 5);
    const int partnerStrain = IsBid(c.PartnerLastCall) ? StrainOf(c.PartnerLastCall) : NoTrump;
    if (partnerStrain == mine[0] || partnerStrain == mine[1] || !HighestBidIsOurs(c)) {
        // Partner's suit is one of mine, or the opponents have bid again: no need to speak.
        c.Score = -1;
        return;
    }
    // Both suits bid without a jump: the cheaper one first, so partner can still correct.
    const int other = s == mine[0] ? mine[1] : mine[0];
    int otherCall = c.Auction.HighestBid + 1;
    while (otherCall < LastBid && StrainOf(otherCall) != other) ++otherCall;
    // The scan finds the cheapest bid in the other suit. With hearts and spades over 2C, 2S scores
    // 60 because 2H is cheaper, while 2H scores 100.
    c.Score = otherCall < c.CandidateCall ? 60 : 100;
}

void ScoreNaturalSuit(BidderContext& c) {
    NaturalSuit n(c);
    if (!IsSuit(n.s)) return;
    // A fit suit, or one where partner has three or more cards, goes to the support or fit-bid
    // scorers instead.
    if (n.s == n.fit || n.PLen(n.s) >= 3) {
        // With meaning 149 in our auction, no jump and fewer than ten calls, the fit bid scores
        // 150 only if the partnership maximum is above 30.
        if (c.OurMeanings.Contains(149) && n.j == 0 && c.CallCount() < 10) {
            SetMeaning(c, meaning::FitBid, 18);
            ShowLength(c, n.s, c.FitCardsNeeded);
            c.Score = c.PartnershipMax > 30 ? 150 : score::RuledOut;
        } else if (n.l > c.GameLevel) {
            RunRule(c.Rules.ScoreFitBid, c);
        } else {
            RunRule(c.Rules.ScoreSupport, c);
        }
        return;
    }
    NaturalOwnOrNewSuit(n);
}

void ScoreNaturalContinuation(BidderContext& c) {
    const int s = CandidateSuit(c);
    const CallCode highest = c.Auction.HighestBid;
    if (c.PartnerLastMeaning == meaning::Natural &&
        (highest == BidCode(4, NoTrump) || highest == BidCode(5, NoTrump)) && !IsSuit(FitSuit(c))) {
        if (c.CandidateCall == BidCode(6, NoTrump)) {
            SetMeaning(c, meaning::SignOff);
            c.NewBidInfo.MinPts = 32 - c.PartnerMin;
            c.Score = 20;
        }
        return;
    }
    if (IsSuit(s)) {
        ScoreNaturalSuit(c);
    } else if (c.PartnerLastMeaning == meaning::UnusualNotrump) {
        SetMeaning(c, meaning::NaturalNotrump);
        c.Score = -1;
    } else {
        RunRule(c.Rules.ScoreLaterNotrump, c);
        const int ps = PartnerSuit(c);
        if (c.PartnerLastMeaning == meaning::WeakNewSuit && IsSuit(ps) &&
            (MyLength(c, ps) < 3 || SuitHCP(MyHolding(c, ps)) < 3)) {
            c.Score = score::RuledOut;
        }
    }
    // Slams need the slam-level check; a jump past game needs every unbid strain covered.
    const int l = c.CandidateLevel;
    // A slam-level candidate is capped when the slam-level check fails.
    bool capped = l >= 6 && !AskRule(c.Rules.SlamLevelCheck, c);
    if (!capped && l > c.GameLevel && c.JumpCount > 0) {
        // A jump past game walks every call from the cheapest up to 3NT, and is capped on the
        // first suit that is not the fit, is unshown by our side, and has no stopper from either
        // of us.
        for (int call = highest + 1; call <= BidCode(3, NoTrump) && !capped; ++call) {
            const int t = StrainOf(call);
            capped = IsSuit(t) && t != FitSuit(c) && !OurSideHasShownSuit(c, t) &&
                     c.PartnerInfo.Stopper[At(t)] < 1 && c.OwnShown().Stopper[At(t)] < 1;
        }
    }
    if (capped)
        c.Score = std::min(c.Score, 1);
    else if (c.Score == 0 && IsSuit(s) && OpponentHasShownSuit(c, s))
        c.Score = score::RuledOut;
}

void ScoreOpenerRebid(BidderContext& c) {
    const int p = c.PartnerLastMeaning;
    if (In(p, {2, 34, 81, 83, 115})) {
        OpenerRebidCall(c);
    } else if (In(p, {3, 4, 24, 25, 26, 37, 80, 82, 84, 85, 88, 89, 90, 93, 94, 96, 97, 98, 99})) {
        AnswerRule(c);
    } else if ((p >= 73 && p <= 78) || In(p, {91, 92, 95})) {
        RunRule(c.Rules.ScoreFitBid, c);
    } else if (p == meaning::BergenSplinter) {
        // Over partner's Bergen splinter, the one-step call is the relay and scores 200; any other
        // call is scored as a fit bid.
        if (AbovePartnersCall(c) == 1) {
            SetMeaning(c, meaning::BergenStepRelay, 122);
            c.Score = 200;
        } else {
            RunRule(c.Rules.ScoreFitBid, c);
        }
    } else if (p == 86 || p == 87) {
        ScoreNaturalContinuation(c);
    } else {
        ReportLogicError(c, "ReBid");
    }
}

void ScoreLaterCall(BidderContext& c) {
    const int p = c.PartnerLastMeaning;
    // Partner's last meaning picks the scorer, and a meaning not listed is reported as a logic
    // error.
    if (p == meaning::PassDefault)
        AfterPartnersPass(c);
    else if (p == 101)
        ScoreAfterSecondSuit(c);
    else if (In(p, {102, 114, 116, 129, 130}))
        ScoreNewSuit(c);
    else if (p == meaning::InvitationalJumpOverNT)
        AfterInvitationalJump(c);
    else if (In(p, {104, 105, 106, 108, 109, 110, 112, 119, 120, 121, 122, 123, 124, 127, 128}))
        AnswerRule(c);
    else if (p == meaning::BergenStepRelay)
        AfterStepRelay(c);
    else if (p == 113)
        AfterCode113(c);
    else if (p == meaning::Natural || p == meaning::UnusualVersusUnusual)
        ScoreNaturalContinuation(c);
    else if (p == meaning::TexasTransfer)
        TexasCompletion(c);
    else if (p == meaning::HighNaturalNotrump)
        RunRule(c.Rules.ScoreHighNotrump, c);
    else if (p == 131)
        AfterRelayAsk(c);
    else if (p == meaning::NotrumpResponse4NT)
        RunRule(c.Rules.ScoreSlamAnswer, c);
    else
        ReportLogicError(c, "Bid_Again");
}

void ScoreSpecialContinuation(BidderContext& c) {
    const int p = c.PartnerLastMeaning;
    if (In(p, {12, 13, 14, 15, 18, 22, 171, 172, 176})) {
        RunRule(c.Rules.ScoreNotrumpContinuation, c);
    } else if (p == 17) {
        TexasCompletion(c);
    } else if (p == meaning::ClubTransfer2NT) {
        // Only 3C completes the club transfer; other calls get no score here.
        if (c.CandidateCall == BidCode(3, Clubs)) {
            SetMeaning(c, meaning::ClubTransferCompleted);
            c.Score = 100;
        }
    } else if (p == meaning::ControlDouble || p == meaning::CueMarker) {
        RunRule(c.Rules.ScoreAskingBid, c);
    } else if (p == 173) {
        SetMeaning(c, meaning::NaturalNotrump, 178);
        c.NewBidInfo.PointsAreHCP = 1;
        // Both ends of the point range come straight from the call code: minimum and maximum are
        // each CandidateCall - 6, counted in HCP.
        SetPoints(c, c.CandidateCall - 6, c.CandidateCall - 6);
    } else if (p == meaning::RomanTwoDiamonds || p == meaning::RomanTwoDiamondsAlt) {
        ScoreNaturalContinuation(c);
    } else if (p == 180) {
        // Only a non-jump notrump candidate gets the sign-off meaning, and no score is set.
        if (CandidateSuit(c) == NoTrump && c.JumpCount == 0) SetMeaning(c, meaning::SignOff);
    } else if (p == meaning::StrongTwoClubs || p == meaning::FiveNT || p == meaning::FiveNTGrandTry) {
        RunRule(c.Rules.ScoreSlamAnswer, c);
    } else if (p == 11 && c.Rules.ScoreNewMinorAnswer) {
        c.Rules.ScoreNewMinorAnswer(c);
    } else if (p == 1 || p == 11 || p == 16 || p == 19 || p == 21 || p == 23 ||
               (p >= 153 && p <= 161) || (p >= 164 && p <= 170) ||
               In(p, {174, 175, 177, 183, 184, 185, 186})) {
        // Answers to two-level openings, preempts and the other conventional responses.
        if (c.Rules.ScoreTwoBidAnswer)
            c.Rules.ScoreTwoBidAnswer(c);
        else
            ScoreNaturalContinuation(c);
    } else {
        ReportLogicError(c, "Bid_Special");
    }
}

}  // namespace corvane
