/*
 * Scores one candidate call by testing the bidder's hand against the TBidInfo the call would show.
 * VerifyCandidate runs the steps in a fixed order: choose the points to test and narrow the
 * lengths, test losers and points, test the definition conditions, then, unless already rejected,
 * the whole-hand tests and one suit at a time from clubs to spades. Nearly every test fires only
 * when the new value differs from the bidder's Shown record, so a requirement shown earlier is not
 * tested again. A call the hand is too strong for is first recorded as the fallback, and only then
 * is its score replaced.
 */
#include "bidding/Verification.h"

#include "bidding/DefinitionLanguage.h"
#include "bidding/HandEvaluation.h"
#include "bidding/PartnershipEvaluation.h"
#include "bidding/SuitEvaluation.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace corvane {

namespace {

size_t At(int i) { return static_cast<size_t>(i); }
bool IsSuit(int s) { return s >= Clubs && s <= Spades; }

void RuleOut(BidderContext& c) { c.Score = score::RuledOut; }
// A positive score is first taken to zero, so the result is at most -k; e.g. a score of 50 with k
// 2 gives -2, and a score of -3 with k 2 gives -5.
void MarkDown(BidderContext& c, int k) { c.Score = std::min(c.Score, 0) - k; }
void LowerTo(BidderContext& c, int v) { c.Score = std::min(c.Score, v); }

// n for "n" and "n+", -n for "<n", 0 for an empty code; only the first two characters count.
int CodeValue(std::string_view code) { return CountCodeSigned(code.substr(0, 2)); }

// Ace and king codes: "<n" fails with n or more, "n+" with fewer than n, "n" with any other.
bool CountCodeHolds(const BidderContext& c, std::string_view code, int count) {
    // With modified standard Blackwood, a pass while RHO has not passed accepts any count.
    if (c.Cards->ModifiedStandardBlackwood() && !c.RHOPassed && c.CandidateCall == Pass) return true;
    const int v = CodeValue(code);
    // E.g. "<2" gives v -2 and holds only for 0 or 1; "2+" holds for 2 or more; a bare "2" holds
    // for exactly 2.
    if (v < 0) return count < -v;
    if (code.size() > 1 && code[1] == '+') return count >= v;
    return count == v;
}

// Stored counts: n means at least n, -n fewer than n.
bool CountTestHolds(int count, int v) { return v >= 0 ? count >= v : count < -v; }

bool UsesKeyCardCounting(const BidderContext& c) {
    return (c.Cards->UsesRKC(false) || c.Cards->UsesKeycard() || c.Cards->ModifiedStandardBlackwood()) &&
           IsSuit(c.NewBidInfo.TrumpSuit);
}

int AceCountForCode(const BidderContext& c) {
    const THands& hand = c.BidderHand();
    int aces = Aces(hand);
    // Under key-card counting the trump king counts as an ace: two aces and the trump king give 3.
    if (UsesKeyCardCounting(c) && Holds(hand.HoldingOf(c.NewBidInfo.TrumpSuit), King)) ++aces;
    return aces;
}

int KingCountForCode(const BidderContext& c) {
    const THands& hand = c.BidderHand();
    int kings = Kings(hand);
    if (UsesKeyCardCounting(c) && Holds(hand.HoldingOf(c.NewBidInfo.TrumpSuit), King)) {
        // The trump king, already counted among the aces, is taken out of the kings; max keeps the
        // count from going negative.
        kings = std::max(0, kings - 1);
    }
    return kings;
}

int TrumpQueenHeld(const BidderContext& c) {
    const int t = c.NewBidInfo.TrumpSuit;
    return IsSuit(t) && Holds(c.BidderHand().HoldingOf(t), Queen) ? 1 : 0;
}

// A negative code ("<n") adds nothing to a partnership total.
int PartnerCodeCount(std::string_view code) { return std::max(0, CodeValue(code)); }

bool InFourthSeatAfterThreePasses(const BidderContext& c) {
    // Three calls and still no bid means the three calls before the bidder were all passes.
    return c.CallCount() == 3 && !IsBid(c.Auction.HighestBid);
}

bool OwnNotrumpIsWeak(const BidderContext& c) {
    OneNTSituation situation;
    situation.WeVulnerable = SeatVulnerable(c.Vul, c.Bidder);
    situation.TheyVulnerable = SeatVulnerable(c.Vul, NextSeat(c.Bidder));
    const std::string range(c.Cards->ActiveOneNTRange(situation));
    // The 1NT range in force for this vulnerability counts as weak when its lower bound is below
    // 14; e.g. 12-14 is weak and 15-17 is not.
    return c.Cards->CardRange(range).first < 14;
}

// A letter asks for that honour or a higher one, "xy" for x of the top y; "-" negates.
bool MatchesQualityCode(Holding h, std::string_view code) {
    if (code.empty()) return true;
    const bool negated = code[0] == '-';
    if (negated) code.remove_prefix(1);
    bool holds = true;
    const std::string_view letters = "AKQJT";
    if (code.size() == 1 && letters.find(code[0]) != std::string_view::npos) {
        // A single letter: its position in "AKQJT" plus one gives how many top honours to look at,
        // so "Q" needs at least one of the top three.
        holds = HonoursInTop(h, static_cast<int>(letters.find(code[0])) + 1) > 0;
    } else if (code.size() >= 2 && code[0] >= '0' && code[0] <= '5' && code[1] >= '0' && code[1] <= '5') {
        // Two digits: "23" needs two of the top three honours. Any other code leaves holds true,
        // so its negated form always fails.
        holds = HonoursInTop(h, code[1] - '0') >= code[0] - '0';
    }
    return negated ? !holds : holds;
}

// Step 1: what this call counts as points, and the length ranges kept inside what was shown.
void ChoosePointsToTest(BidderContext& c) {
    const THands& hand = c.BidderHand();
    const TBidInfo& shown = c.OwnShown();
    TBidInfo& info = c.NewBidInfo;
    // HCP calls test HCP. A natural notrump adds length points, unless it follows a Stayman
    // answer, the hand has no support points, or the bidder has doubled for takeout. Every other
    // call tests total points.
    if (info.PointsAreHCP) {
        c.PointsToTest = hand.HCP;
    } else if (c.MeaningCode == meaning::NaturalNotrump && c.PartnerLastMeaning != meaning::StaymanAnswer &&
               hand.SupportPts > 0 && !c.Players[c.Bidder].Meanings.Contains(meaning::TakeoutDouble)) {
        c.PointsToTest = TotalPoints(hand) + hand.LengthPts;
    } else {
        c.PointsToTest = TotalPoints(hand);
    }
    // For a human bidder outside hint and test-pad modes, points above the maximum already shown
    // are capped. E.g. with a shown maximum of 11 and 14 points the call shows 11-12 and tests 12.
    if (c.HumanBidder() && c.PointsToTest > shown.MaxPts && c.Mode != BidMode::Hint &&
        c.Mode != BidMode::TestPad) {
        info.MinPts = shown.MaxPts;
        info.MaxPts = shown.MaxPts + 1;
        c.PointsToTest = info.MaxPts;
        if (c.CandidateStrain == info.FitSuit) c.MeaningCode = meaning::SignOff;
    }
    // Each length range is intersected with the shown one, and the maximum is raised to the
    // minimum if they cross; e.g. shown 4-5 and new 6-13 give 6-6.
    for (size_t s = 0; s < 4; ++s) {
        info.MinLen[s] = std::max(info.MinLen[s], shown.MinLen[s]);
        info.MaxLen[s] = std::max(std::min(info.MaxLen[s], shown.MaxLen[s]), info.MinLen[s]);
    }
}

// Step 2: losers and points.
void TestLosersAndPoints(BidderContext& c) {
    const TBidInfo& shown = c.OwnShown();
    const TBidInfo& info = c.NewBidInfo;
    const double losers = LosingTrickTotal(c.BidderHand());
    int a = 0;
    // A loser miss counts only when the call narrows the loser range beyond what was shown. E.g.
    // max 7 with 8.5 losers: 1.75 rounds to 2; with 7.5 losers 0.75 rounds to 1, and the max also
    // keeps it at 1.
    if (info.MaxLosers < shown.MaxLosers && losers > info.MaxLosers) {
        a = std::max(1, RoundHalfEven(losers - info.MaxLosers + 0.25));
    } else if (info.MinLosers > shown.MinLosers && losers < info.MinLosers) {
        a = std::max(1, RoundHalfEven(info.MinLosers - losers + 0.25));
    }
    int b = 0;
    // The shortfall below the minimum is taken first; the excess over the maximum only when there
    // is no shortfall.
    if (info.MinPts != shown.MinPts) b = std::max(0, info.MinPts - c.PointsToTest);
    if (b == 0 && info.MaxPts != shown.MaxPts) b = std::max(0, c.PointsToTest - info.MaxPts);
    // When the call accepts points or losers, one miss alone is forgiven. Otherwise a point miss
    // lowers the score by its size and a loser miss alone by three per loser; e.g. b 2 gives -2,
    // and a 2 with no point miss gives -6.
    if (!info.PointsOrLosers || (a > 0 && b > 0)) {
        if (b > 0) {
            LowerTo(c, -b);
        } else if (a > 0) {
            LowerTo(c, -3 * a);
        }
    }
}

// Step 3: switched off, seat, notrump strength and vulnerability.
void TestDefinitionConditions(BidderContext& c) {
    const TBidInfo& shown = c.OwnShown();
    const TBidInfo& info = c.NewBidInfo;
    // A disabled definition ends the step at once, skipping the seat, notrump and vulnerability
    // tests.
    if (info.Disabled) {
        c.Score = score::Disabled;
        return;
    }
    const bool fourth = InFourthSeatAfterThreePasses(c);
    // 2 requires fourth seat after three passes, 0 forbids it, any other value accepts both.
    if ((info.FourthSeat == 2 && !fourth) || (info.FourthSeat == 0 && fourth)) {
        c.Score = score::RejectedByTest;
    }
    if (info.NTStrength != shown.NTStrength && info.NTStrength != 0) {
        const bool weak = OwnNotrumpIsWeak(c);
        // 2 requires a weak notrump, and any other nonzero value a strong one.
        if ((info.NTStrength == 2) != weak) c.Score = score::RejectedByTest;
    }
    if (!VulnerabilityMatches(c, info.VulCondition)) c.Score = score::RejectedByTest;
}

// Two suits of four or more shown over the opponents' 1NT need playing strength.
bool TwoSuiterOverNotrumpHolds(const BidderContext& c) {
    const TBidInfo& info = c.NewBidInfo;
    // The test applies only over the opponents' 1NT opening.
    if (c.Auction.HighestBid != BidCode(1, NoTrump) || !c.TheirMeanings.Contains(meaning::OneNTOpening)) {
        return true;
    }
    int fourCardSuits = 0;
    for (size_t s = 0; s < 4; ++s) fourCardSuits += info.MinLen[s] >= 4;
    if (fourCardSuits < 2) return true;
    const THands& hand = c.BidderHand();
    // d is the two longest suit lengths minus the rounded losers; it must reach e, or be one short
    // with more than 13 total points.
    const int d = LongestLength(hand) + SecondLength(hand) - RoundHalfEven(hand.LosingTricks);
    const int e = 2 + RelativeVulnerability(c.Vul, Side(c.Bidder));
    return d >= e || (d == e - 1 && TotalPoints(hand) > 13);
}

// Step 5: the first failing test rules the candidate out (or lowers its score) and ends the step.
void TestWholeHand(BidderContext& c) {
    const THands& hand = c.BidderHand();
    const TBidInfo& shown = c.OwnShown();
    const TBidInfo& info = c.NewBidInfo;
    const TBidInfo& partner = c.PartnerInfo;
    // Each return ends the step, so later tests do not run; a few tests lower the score instead of
    // ruling out.
    const auto fail = [&c] { RuleOut(c); };

    // The balanced requirement fails when it differs from the hand's flag; the unbalanced one
    // fails when it equals it.
    if (info.BalancedShown != static_cast<int>(hand.Balanced) && info.BalancedShown != shown.BalancedShown) return fail();
    if (info.UnbalancedShown == static_cast<int>(hand.Balanced) && info.UnbalancedShown != shown.UnbalancedShown) {
        return fail();
    }
    if (info.AcesCode != shown.AcesCode && !CountCodeHolds(c, info.AcesCode, AceCountForCode(c))) return fail();
    if (info.KingsCode != shown.KingsCode) {
        const int v = CodeValue(info.KingsCode);
        const int kings = Kings(hand);
        // A non-negative code needs at least that many plain kings, a negative one fewer than its
        // size.
        if ((v >= 0 && kings < v) || (v < 0 && kings >= -v)) return fail();
    }
    // Partnership totals add the partner's shown code, with a negative code counting as zero.
    if (info.TotalAces != 0 && info.TotalAces != shown.TotalAces &&
        !CountTestHolds(Aces(hand) + PartnerCodeCount(partner.AcesCode), info.TotalAces)) {
        return fail();
    }
    if (info.TotalKings != 0 && info.TotalKings != shown.TotalKings &&
        !CountTestHolds(Kings(hand) + PartnerCodeCount(partner.KingsCode), info.TotalKings)) {
        return fail();
    }
    // The kings code is tested again with the trump king removed under key-card counting, and a
    // jump in any strain but the fit suit also fails.
    if (CodeValue(info.KingsCode) != CodeValue(shown.KingsCode)) {
        if (!CountCodeHolds(c, info.KingsCode, KingCountForCode(c)) ||
            (c.CandidateStrain != info.FitSuit && c.JumpCount > 0)) {
            return fail();
        }
    }
    // "Q?" (2) accepts a hand with or without the trump queen.
    if (info.TrumpQueen != shown.TrumpQueen && info.TrumpQueen != 2 && info.TrumpQueen != TrumpQueenHeld(c)) {
        return fail();
    }
    if (info.MinCoverCards != shown.MinCoverCards) {
        const int cover = CoverCards(c);
        // Missing cover cards cost 10 each and end the step; e.g. 3 needed with 1 held gives -20.
        if (cover < info.MinCoverCards) return LowerTo(c, -10 * (info.MinCoverCards - cover));
    }
    if (info.TrumpChoice != shown.TrumpChoice) {
        const int opponents = c.OwnShown().OpponentsSuit;
        // Below 10 the value must be the opponents' suit; from 10 up, the value minus 10 must not
        // be.
        const bool holds = info.TrumpChoice < 10 ? info.TrumpChoice == opponents
                                                 : info.TrumpChoice - 10 != opponents;
        if (!holds) return fail();
    }
    if (info.QueenCount != shown.QueenCount && CountRank(hand, Queen) != info.QueenCount) return fail();
    if (info.VulCondition != shown.VulCondition && !VulnerabilityMatches(c, info.VulCondition)) return fail();
    if (!info.ExcludedCard.empty() && info.ExcludedCard != shown.ExcludedCard &&
        CardCondition(c, info.ExcludedCard)) {
        return fail();
    }
    if (!info.RequiredCard.empty() && info.RequiredCard != shown.RequiredCard &&
        !CardCondition(c, info.RequiredCard)) {
        return fail();
    }
    // Passes when the value is 5, unchanged from Shown, or equal to the fit suit.
    if (info.NTChoice != 5 && info.NTChoice != shown.NTChoice && info.NTChoice != info.FitSuit) return fail();
    // -1 leaves the control total untested.
    if (info.TotalControls != -1 && info.TotalControls != shown.TotalControls &&
        !CountTestHolds(Controls(hand) + partner.MinControls, info.TotalControls)) {
        return fail();
    }
    if (info.TotalKeyCards != 0 && info.TotalKeyCards != shown.TotalKeyCards &&
        !CountTestHolds(KeyCards(hand, static_cast<Strain>(std::min<int>(info.FitSuit, NoTrump))) +
                            PartnerCodeCount(partner.AcesCode),
                        info.TotalKeyCards)) {
        return fail();
    }
    if (info.Shape != 0 && info.Shape != shown.Shape) {
        // The shape code must start with the wanted digits: 44 matches 4432 but not 5431.
        const std::string wanted = std::to_string(info.Shape);
        if (std::to_string(hand.ShapeCode).compare(0, wanted.size(), wanted) != 0) return fail();
    }
    if (info.MinLongest != 0 && info.MinLongest != shown.MinLongest) {
        const std::string wanted = std::to_string(info.MinLongest);
        const std::string shape = std::to_string(hand.ShapeCode);
        // Each wanted digit must not exceed the shape digit at its place: 54 holds against 5431
        // and fails against 4441.
        for (size_t i = 0; i < wanted.size() && i < shape.size(); ++i) {
            if (wanted[i] > shape[i]) return fail();
        }
    }
    // An HCP call lowers the score by the HCP shortfall and ends the step; e.g. 10 HCP for a
    // minimum of 12 gives -2.
    if (info.PointsAreHCP && hand.HCP < info.MinPts) return LowerTo(c, hand.HCP - info.MinPts);
    // After three calls, HCP plus spade length must reach 15.
    if (info.Rule15 && info.Rule15 != shown.Rule15 && c.CallCount() == 3 && hand.HCP + SpadeLength(hand) < 15) {
        return fail();
    }
    if (!TwoSuiterOverNotrumpHolds(c)) return fail();
    // A changed minimum tests both ends of the control range; a changed maximum alone tests only
    // the upper end.
    if (info.MinControls != shown.MinControls &&
        (Controls(hand) < info.MinControls || Controls(hand) > info.MaxControls)) {
        return fail();
    }
    if (info.MaxControls != shown.MaxControls && Controls(hand) > info.MaxControls) return fail();
}

// Step 6: one suit's tests; a return skips the rest of this suit.
void TestSuit(BidderContext& c, int s) {
    const THands& hand = c.BidderHand();
    const TBidInfo& shown = c.OwnShown();
    const TBidInfo& info = c.NewBidInfo;
    const size_t i = At(s);
    const Holding h = hand.HoldingOf(s);
    const int length = Length(h);
    // Denied fails when the feature is present and ShownYes when it is absent; any other status
    // accepts both.
    const auto statusFails = [](std::uint8_t status, bool has) {
        return (status == Denied && has) || (status == ShownYes && !has);
    };
    // The control tests do not return, so the suit's later tests still run.
    if (info.FirstControl[i] != shown.FirstControl[i] && statusFails(info.FirstControl[i], FirstRoundControl(h))) {
        RuleOut(c);
    }
    if (info.SecondControl[i] != shown.SecondControl[i]) {
        const bool has = SecondRoundControl(h);
        // A denied second-round control fails only when the card says cue bids show second-round
        // control.
        if ((info.SecondControl[i] == Denied && has && c.Cards->CueBidsShowSecondRoundControl()) ||
            (info.SecondControl[i] == ShownYes && !has)) {
            RuleOut(c);
        }
    }
    if (info.ThirdControl[i] != shown.ThirdControl[i] && statusFails(info.ThirdControl[i], NotWeakLength(h))) {
        RuleOut(c);
    }
    // Trump consistency, always tested.
    const bool anyTrumpCandidate =
        std::any_of(info.TrumpCandidate.begin(), info.TrumpCandidate.end(), [](auto v) { return v == ShownYes; });
    // Three cases rule out: a pass that denies the trump suit when it is not the highest strain
    // and the definition is not from the rules; a bid in the highest strain above a threshold set
    // by the trump suit, when no suit is a trump candidate and this one is denied; a bid at the
    // five level or higher when this suit is a trump candidate other than the fit suit.
    if ((c.CandidateCall == Pass && s == info.TrumpSuit && info.TrumpCandidate[i] == Denied &&
         s != c.Auction.HighestStrain && info.DefinitionSource != definition_source::Rules) ||
        (!anyTrumpCandidate && s == c.Auction.HighestStrain && info.TrumpCandidate[i] == Denied &&
         IsBid(c.CandidateCall) && c.CandidateCall > 28 + std::min<int>(info.TrumpSuit, NoTrump)) ||
        (info.TrumpCandidate[i] == ShownYes && s != info.FitSuit && IsBid(c.CandidateCall) &&
         c.CandidateCall >= BidCode(5, Clubs))) {
        return RuleOut(c);
    }
    // A negative value sets no requirement, 1 requires the king, and any other value denies it;
    // the fit suit is never tested.
    if (s != info.FitSuit && info.KingInSuit[i] != shown.KingInSuit[i] && info.KingInSuit[i] >= 0 &&
        (info.KingInSuit[i] == 1) != Holds(h, King)) {
        return RuleOut(c);
    }
    // These two whole-hand checks run inside the suit loop, once for each suit until the candidate
    // is ruled out.
    if (info.LongestSuitShown != NoSuit && info.LongestSuitShown != LongestSuit(hand)) return RuleOut(c);
    if (info.MainSuitShown != shown.MainSuitShown && info.MainSuitShown != MainSuit(hand)) return RuleOut(c);
    if (info.PointsOutsideSuit[i] != shown.PointsOutsideSuit[i] && info.PointsOutsideSuit[i] != 0) {
        // E.g. 13 points with 4 in the suit, none from the ace, leave 9; against a minimum of 10
        // the score becomes -1 and the suit ends.
        const int outside = c.PointsToTest - SuitHCPWithoutAce(h);
        if (outside < info.MinPts) {
            c.Score = outside - info.MinPts;
            return;
        }
    }
    if (info.SuitPointsCode[i] != shown.SuitPointsCode[i] && !info.SuitPointsCode[i].empty()) {
        const std::string& code = info.SuitPointsCode[i];
        bool holds = true;
        // "F" and a digit allow suit HCP below that digit ("F3" allows 0-2); any other code is
        // read as a point range inside 0-10.
        if (code[0] == 'F' && code.size() > 1) {
            holds = SuitHCP(h) < code[1] - '0';
        } else {
            DefinitionContext context = DefinitionContextFor(c);
            const PointRange range = PointsCode(code, 0, 10, context);
            holds = SuitHCP(h) >= range.Low && SuitHCP(h) <= std::min(range.High, 10);
        }
        if (!holds) RuleOut(c);
    }
    // The suit needs the code's minimum HCP as well as the honour pattern.
    if (info.SuitQualityCode[i] != shown.SuitQualityCode[i] &&
        (SuitHCP(h) < QualityMinimum(info.SuitQualityCode[i]) ||
         !MatchesQualityCode(h, info.SuitQualityCode[i]))) {
        RuleOut(c);
    }
    if (info.Stopper[i] != shown.Stopper[i] && c.MeaningCode != meaning::AceAsk && info.Stopper[i] >= 0) {
        // 0 denies a stopper, 1 requires one, 2 requires a good suit. A miss costs 5 for a notrump
        // candidate and 1 otherwise, and the suit's tests go on.
        const bool fails = (info.Stopper[i] == 0 && IsStopper(h)) || (info.Stopper[i] == 1 && !IsStopper(h)) ||
                           (info.Stopper[i] == 2 && !IsGoodSuit(h));
        if (fails) MarkDown(c, c.CandidateStrain == NoTrump ? 5 : 1);
    }
    // E.g. six cards against a maximum of 5 marks down by 1 and ends the suit.
    if (info.MaxLen[i] != shown.MaxLen[i] && length > info.MaxLen[i]) return MarkDown(c, length - info.MaxLen[i]);
    if (info.MinLen[i] != shown.MinLen[i] && length < info.MinLen[i]) {
        const int shortBy = info.MinLen[i] - length;
        // Being one card short in the call's newly shown short suit is tolerated: the score is
        // capped at 0, unless partner's last call was an asking cue bid, when it stays as it is.
        if (s == info.OneShortSuit && shown.OneShortSuit != s && shortBy == 1) {
            if (c.PartnerLastMeaning != meaning::AskingCueBid) LowerTo(c, 0);
            return;
        }
        MarkDown(c, shortBy);
        // A result of exactly -2 becomes -6 and anything lower drops a further 100. From a
        // positive score, one card short gives -1, two give -6 and three give -103.
        if (c.Score == -2) {
            c.Score = -6;
        } else if (c.Score < -2) {
            c.Score -= 100;
        }
    }
}

// Too strong means fewer losers than a changed minimum when the call does not accept points or
// losers, or points above a changed maximum. HCP calls compare HCP. Other calls compare
// PointsToTest, except after partner's PassDefault meaning or at the six level and above.
bool IsTooStrong(const BidderContext& c) {
    const TBidInfo& shown = c.OwnShown();
    const TBidInfo& info = c.NewBidInfo;
    const THands& hand = c.BidderHand();
    if (info.MinLosers != shown.MinLosers && LosingTrickTotal(hand) < info.MinLosers && !info.PointsOrLosers) {
        return true;
    }
    if (info.MaxPts == shown.MaxPts) return false;
    if (info.PointsAreHCP) return hand.HCP > info.MaxPts;
    return c.PointsToTest > info.MaxPts && c.PartnerLastMeaning != meaning::PassDefault && c.CandidateLevel < 6;
}

}  // namespace

// Letters give J 1, Q 2, K 3, A 4; T and negated codes give 0. "xy" sums the x cheapest of the top
// y honours: "23" gives Q 2 plus K 3 = 5.
int QualityMinimum(std::string_view code) {
    if (code.empty() || code[0] == '-' || code[0] == 'T') return 0;
    switch (code[0]) {
    case 'J':
        return 1;
    case 'Q':
        return 2;
    case 'K':
        return 3;
    case 'A':
        return 4;
    default:
        break;
    }
    if (code.size() < 2) return 0;
    const int x = code[0] - '0';
    const int y = code[1] - '0';
    constexpr std::array<int, 5> values{4, 3, 2, 1, 0};  // A K Q J T
    int sum = 0;
    for (int i = 0; i < x && i < y && i < 5; ++i) sum += values[At(std::min(y, 5) - 1 - i)];
    return sum;
}

int RoundHalfEven(double x) { return static_cast<int>(std::nearbyint(x)); }

DefinitionContext DefinitionContextFor(const BidderContext& c) {
    DefinitionContext context;
    context.Shown = c.OwnShown();
    context.PartnerShown = c.PartnerInfo;
    // The opener's minimum is filled only once someone has opened.
    if (c.Auction.Opener != NoSeat) context.OpenerShownMin = c.ShownBy(c.Auction.Opener).MinPts;
    context.Candidate = c.CandidateCall;
    context.HighestBid = c.Auction.HighestBid;
    context.Explaining = c.Mode == BidMode::Explain;
    context.RulesMinPts = c.NewBidInfo.MinPts;
    context.RulesMaxPts = c.NewBidInfo.MaxPts;
    // The card fields and queries stay at their defaults when there are no cards. Here a 0-0 range
    // counts as no range at all, where UseCardQueries goes by the error state instead.
    if (c.Cards != nullptr) {
        OneNTSituation situation;
        situation.WeVulnerable = SeatVulnerable(c.Vul, c.Bidder);
        situation.TheyVulnerable = SeatVulnerable(c.Vul, NextSeat(c.Bidder));
        const auto range = c.Cards->CardRange(c.Cards->ActiveOneNTRange(situation));
        context.OneNTLow = range.first;
        context.OneNTHigh = range.second;
        context.VeryLightOpenings = c.Cards->VeryLightOpenings();
        const ConventionCards* cards = c.Cards;
        context.CardBounds = [cards](std::string_view code) -> std::optional<std::pair<int, int>> {
            const auto r = cards->CardRange(code);
            if (r.first == 0 && r.second == 0) return std::nullopt;
            return r;
        };
        context.CardTicked = [cards](std::string_view item) { return cards->CardTicked(item); };
    }
    for (int s = Clubs; s <= Spades; ++s) context.OpponentHasShownSuit[At(s)] = OpponentHasShownSuit(c, s);
    return context;
}

bool CardCondition(const BidderContext& c, std::string_view condition) {
    const ConventionCards* cards = c.Cards;
    // The condition is cut to its field width before it is parsed.
    return CardCondition(condition.substr(0, BidInfoWidths::CardCondition),
                         [cards](std::string_view item) { return cards->CardTicked(item); });
}

bool VulnerabilityMatches(const BidderContext& c, std::string_view code) {
    if (code.empty()) return true;
    const bool we = SeatVulnerable(c.Vul, c.Bidder);
    // The next seat is an opponent, so its vulnerability is the other side's.
    const bool they = SeatVulnerable(c.Vul, NextSeat(c.Bidder));
    switch (code[0]) {
    case 'N': return !we;
    case 'Y': return we;
    case 'B': return we && they;
    case 'E': return we == they;
    case 'F': return !we && they;
    case 'U': return we && !they;
    default: return true;
    }
}

void VerifyCandidate(BidderContext& c) {
    c.TooStrong = false;
    ChoosePointsToTest(c);
    TestLosersAndPoints(c);
    TestDefinitionConditions(c);
    // The later steps run only while the score is above RejectedByTest, and the suit loop stops as
    // soon as a suit rules the candidate out.
    if (c.Score > score::RejectedByTest) {
        TestWholeHand(c);
        for (int s = Clubs; s <= Spades && c.Score > score::RuledOut; ++s) TestSuit(c, s);
        // A ruled-out pass is reported as Disabled instead.
        if (c.CandidateCall == Pass && c.Score == score::RuledOut) c.Score = score::Disabled;
        // A hand marked down only for exceeding the range is still too strong for the call, so the
        // call stays the fallback with the score it earned.
        if (IsTooStrong(c) && c.Score > score::RuledOut) {
            c.TooStrong = true;
            // The call replaces the fallback only when it scores better than the current fallback.
            if (c.Score > c.FallbackScore) {
                c.FallbackScore = c.Score;
                c.FallbackCall = c.CandidateCall;
            }
            c.Score = score::TooStrongForCall;
        }
        const TBidInfo& shown = c.OwnShown();
        TBidInfo& info = c.NewBidInfo;
        // The new point range is finally intersected with the shown one, and the maximum is raised
        // to the minimum if they cross.
        info.MinPts = std::max(info.MinPts, shown.MinPts);
        info.MaxPts = std::max(std::min(info.MaxPts, shown.MaxPts), info.MinPts);
    }
}

}  // namespace corvane
