// Natural notrump after the first round: the shape and stoppers it shows, the ranges for the
// opener's partner and for a player facing a weak partner, the stoppers 2NT and 3NT need,
// notrump when a suit fit is already known, and the answer to partner's high notrump.
#include "bidding/rules/SituationRules.h"

#include "bidding/PartnershipEvaluation.h"
#include "bidding/SuitEvaluation.h"
#include "bidding/rules/FitTerms.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace corvane {

using namespace terms;
using namespace fit_terms;

namespace {

// Partnership totals a notrump contract needs, levels 1 to 8.
constexpr std::array<int, 8> NTPointsForLevel{16, 23, 25, 31, 35, 33, 37, 50};

// Gives my minimum as the partnership total the level needs less partner's shown minimum; at level
// 3 with partner showing at least 15, that is 25 - 15 = 10. Any level outside 1 to 8 is clamped
// first, so the index always stays within the table.
int NotrumpTableMinimum(const BidderContext& c, int level) {
    return NTPointsForLevel[At(std::clamp(level, 1, 8) - 1)] - c.PartnerMin;
}

// The notrump opener's acceptance of a notrump invitation outranks every natural suit.
constexpr int AcceptedInvitation = 120;

// A shown maximum from here up sets no limit.
constexpr int UnlimitedRange = 30;

// Meanings that show the player competing rather than opening.
constexpr MeaningSet CompetitiveMeanings = MeaningSet{30, 31, 32, 35, 36, 111}.InsertRange(46, 72);

// The opponents' suit: RHO's, else LHO's; NoSuit when neither has one.
int OpponentsSuit(const BidderContext& c) {
    // RHO's suit wins when both opponents have bid one, so only RHO's suit is checked for length
    // and honours later.
    const int rho = c.ShownBy(RHO(c.Bidder)).BidSuit;
    if (IsSuit(rho)) return rho;
    const int lho = c.ShownBy(LHO(c.Bidder)).BidSuit;
    return IsSuit(lho) ? lho : NoSuit;
}

// Every suit the opponents have shown and partner has not stopped must be stopped here; a
// thin stopper at the three level leaves the call a last resort. False when one is missing.
bool StopperCheck(BidderContext& c) {
    // The loop goes on past a missing stopper, so every opponent suit still gets its Stopper mark
    // and the result is false if any one fails.
    bool all = true;
    for (int x = Clubs; x <= Spades; ++x) {
        // Suits the opponents have not bid, and suits partner already claims to stop, need nothing
        // from this hand.
        if (!OpponentHasShownSuit(c, x) || c.PartnerInfo.Stopper[At(x)] >= 1) continue;
        // A suit bid by both opponents is recorded as needing a double stopper (2); otherwise one
        // stopper (1).
        c.NewBidInfo.Stopper[At(x)] = BothOpponentsShownSuit(c, x) ? 2 : 1;
        const Holding h = MyHolding(c, x);
        if (!IsStopper(h)) {
            c.Score = score::RuledOut;
            all = false;
            continue;
        }
        const int n = Length(h);
        // Five or more cards never count as thin; four cards are thin under 1.5 honours, shorter
        // holdings under 2. At the three level a thin stopper caps the score at 4, and std::min
        // keeps any lower score already set.
        const bool thin = n <= 4 && (n == 4 ? HonourCount(h) < 1.5 : HonourCount(h) < 2);
        if (c.CandidateLevel == 3 && thin) c.Score = std::min(c.Score, 4);
    }
    return all;
}

// The one-short check for a suit other than the candidate's.
void OneShortCheck(BidderContext& c, int suit) {
    if (c.JumpCount == 0 && c.NewBidInfo.MinLen[At(suit)] == MyLength(c, suit) + 1 &&
        c.PartnerInfo.MaxLen[At(suit)] + MyLength(c, suit) > 7 &&
        c.PartnerInfo.OneShortSuit != suit) {
        c.NewBidInfo.OneShortSuit = static_cast<std::uint8_t>(suit);
        c.Score = 1;
    }
}

// Sets each suit's shown length and stopper from three cases: the opponents' suit, a suit where
// partner has fewer than four cards, or partner's four-plus suit. Scores are assigned rather than
// combined, so a later suit in the loop replaces an earlier suit's score. SupportPts accumulates
// here and must be reset before the call.
void NotrumpShape(BidderContext& c) {
    TBidInfo& info = c.NewBidInfo;
    THands& hand = c.BidderHand();
    const int L = c.CandidateLevel;
    const int partnerSuit = PartnerSuit(c);
    for (int x = Clubs; x <= Spades; ++x) {
        const Holding h = MyHolding(c, x);
        const int n = Length(h);
        const int partnerLen = PartnerLength(c, x);
        if (OpponentHasShownSuit(c, x)) {
            info.Stopper[At(x)] = BothOpponentsShownSuit(c, x) ? 2 : 1;
            info.MinLen[At(x)] = 2;
            // Four or more cards in the opponents' suit with under two of partner's suit rejects
            // the call (-1).
            if (IsSuit(partnerSuit) && n >= 4 && MyLength(c, partnerSuit) < 2) c.Score = -1;
        } else if (partnerLen < 4) {
            const int most = IsMajor(x) ? 5 : 6;
            if (MyShownLength(c, x) >= 3) {
                info.MaxLen[At(x)] = most;
            } else {
                SetLength(c, x, 2, most);
            }
            if (c.OurMeanings.Contains(168) && n == 1 && Holds(h, Ace) && c.JumpCount == 0 &&
                c.PartnershipMin > 26) {
                info.OneShortSuit = static_cast<std::uint8_t>(x);
                c.Score = 10;
            }
            // Partner has shown under two cards here, so notrump must promise a stopper; after a
            // jump, or over partner's strong jump shift, a hand without one drops to score 0.
            if (partnerLen < 2) {
                info.Stopper[At(x)] = 1;
                if ((c.JumpCount > 0 || c.PartnerLastMeaning == meaning::StrongJumpShift) &&
                    !IsStopper(h)) {
                    c.Score = 0;
                }
            }
        } else {
            // Partner's four-plus suit: the minimum is 0 for an unjumped three-level call, else 1.
            // The maximum is 7 less partner's length, but never below 4 in a minor or 2 in a
            // major: partner with five hearts gives 2, with five clubs 4.
            info.MinLen[At(x)] = L == 3 && c.JumpCount == 0 ? 0 : 1;
            info.MaxLen[At(x)] = std::max(7 - partnerLen, IsMinor(x) ? 4 : 2);
            if (n == 1) c.Score = 2;
            if (IsMinor(x) && partnerLen > 4 && SuitHCP(h) > 4 && n >= 3) c.Score = 50;
            // Three or more low cards (under 3 HCP) facing partner's five-plus suit add partner's
            // length minus 4; facing six cards that is +2, which ResponderRanges later adds to the
            // maximum.
            if (partnerLen > 4 && SuitHCP(h) < 3 && n >= 3) hand.SupportPts += partnerLen - 4;
            // A 4441 hand, or a singleton in partner's suit on an unjumped call at the three level
            // or below, marks this suit one short and scores 1.
            if (hand.ShapeCode == 4441 || (n == 1 && L <= 3 && c.JumpCount == 0)) {
                info.OneShortSuit = static_cast<std::uint8_t>(x);
                c.Score = 1;
            }
        }
    }
}

// Facing opener: ranges by level, from the card when both sides bid minors.
void ResponderRanges(BidderContext& c) {
    TBidInfo& info = c.NewBidInfo;
    ConventionCards& cards = c.Card();
    const int L = c.CandidateLevel;
    const THands& hand = c.BidderHand();
    // The card's ranges apply only when partner's minimum is 14 or less, C2NL is set, and both
    // partners' suits are minors; the general ranges below are then skipped.
    if (c.PartnerMin <= 14 && cards.CardInt("C2NL") >= 1 && IsMinor(PartnerSuit(c)) &&
        IsMinor(OwnSuit(c))) {
        if (L == 1) {
            SetPoints(c, cards.CardLow("C1N"), cards.CardHigh("C1N"));
        } else if (L == 2) {
            if (c.OwnLastMeaning == meaning::OneLevelNewSuit) {
                SetPoints(c, 11, 12);
            } else {
                SetPoints(c, cards.CardLow("C2N"), cards.CardHigh("C2N"));
            }
            info.MaxLen[At(OwnSuit(c))] = 5;
            // The minimum is pulled down from the maximum by 3 after an RHO pass on an unjumped
            // call, else by 1; with a maximum of 12 that gives 9 or 11.
            info.MinPts = info.MaxPts - (c.RHOPassed && c.JumpCount == 0 ? 3 : 1);
        } else {
            SetPoints(c, c.GameNeed, c.SlamTryNeed - 2);
            if (c.JumpCount >= 2) info.MinPts += 2;
        }
        return;
    }
    // At the one and two levels the range counts HCP only.
    if (L < 3) info.PointsAreHCP = 1;
    if (L == 1) {
        SetPoints(c, 6, 10);
    } else if (L == 2) {
        if (c.JumpCount > 0) {
            SetPoints(c, 11, c.GameNeed - 2);
        } else if (!MyMeanings(c).Contains(meaning::TwoLevelNewSuit)) {
            SetPoints(c, c.InviteNeed, c.GameNeed - 2);
        }
    } else {
        SetPoints(c, c.GameNeed - 1, c.SlamTryNeed - 1);
        // When my HCP fall exactly one short of the minimum, the combined count reaches 27, and
        // partner has a five-card second suit, the minimum drops to 27 less partner's minimum: 15
        // when partner shows 12.
        if (c.JumpCount == 0 && info.MinPts == hand.HCP + 1 &&
            TotalPoints(hand) + c.PartnerMax >= 27) {
            const int second = PartnerSecondSuit(c);
            if (IsSuit(second) && PartnerLength(c, second) >= 5) info.MinPts = 27 - c.PartnerMin;
        }
        if (c.JumpCount == 0 && ContractStrain(c) == FitSuit(c)) {
            info.MinPts = std::max(info.MinPts, c.GameNeed);
        }
        if (c.JumpCount > 0) info.MaxPts = std::max(info.MaxPts, c.GameNeed + 2);
        // Support points gathered by NotrumpShape widen the maximum.
        info.MaxPts += hand.SupportPts;
    }
}

// Facing a partner who has shown next to nothing, notrump shows the strength alone.
void WeakPartnerRanges(BidderContext& c) {
    TBidInfo& info = c.NewBidInfo;
    const int L = c.CandidateLevel;
    const int J = c.JumpCount;
    // One-level notrump facing a weak partner always needs 18.
    if (L == 1) {
        info.MinPts = 18;
    } else if (L == 2) {
        if (IOpened(c)) {
            // Each jump adds 3: a single-jump 2NT by the opener needs 21. Every two-level case
            // then scores 50, including when no minimum was set.
            info.MinPts = 3 * J + 18;
        } else if (MyMeanings(c).Intersects(CompetitiveMeanings)) {
            info.MinPts = 19;
        } else if (c.Auction.Doubled > 0) {
            info.MinPts = 15;
        }
        c.Score = 50;
    } else if (MyShownMin(c) > 20) {
        if (J > 0) c.Score = score::RuledOut;
    } else if (MyMeanings(c).Contains(meaning::PrecisionOneClub) &&
               c.PartnerLastMeaning == meaning::Natural && c.Auction.HighestLevel < 3) {
        if (c.OurMeanings.Contains(140) && IOpened(c)) {
            info.MinPts = 17;
        } else if (J == 0) {
            SetPoints(c, 16, 18);
        } else {
            // A single jump needs 23; two jumps need 3 * 2 + 18 = 24.
            info.MinPts = J == 1 ? 23 : 3 * J + 18;
        }
    } else if (J > 0) {
        SetPoints(c, c.GameNeed - 1, c.SlamNeed - 1);
    } else if (meaning_sets::ForcingMeanings.Contains(c.PartnerLastMeaning)) {
        info.MinPts = 0;
    } else {
        // Partner's range wider than 2 points leaves room to count on 2 more from partner, so the
        // minimum is GameNeed - 2 rather than GameNeed - 1.
        info.MinPts = c.GameNeed - (PartnerRange(c) > 2 ? 2 : 1);
    }
}

// Rejects notrump when an eight-card major or a two-level nine-card minor fit exists, then scores
// by how many suits we stop. It falls back on StopperCheck when not all four are stopped. Direct
// assignments below replace any cap StopperCheck set, while the std::min branches keep it.
void ScoreNotrumpStoppers(BidderContext& c) {
    TBidInfo& info = c.NewBidInfo;
    const THands& hand = c.BidderHand();
    const int L = c.CandidateLevel;
    const int f = FitSuit(c);
    const int partnerSuit = PartnerSuit(c);
    if (IsMajor(f) && MyLength(c, f) == 3 && MyLength(c, f) + PartnerLength(c, f) >= 8) {
        c.Score = score::RuledOut;  // play the major
        return;
    }
    if (IsMinor(f) && L == 2 && MyLength(c, f) + PartnerLength(c, f) >= 9) {
        c.Score = score::RuledOut;
        return;
    }
    if (IsMajor(partnerSuit) && TotalPoints(hand) > 2 * c.PartnerMin &&
        MyLength(c, partnerSuit) == 2 && PartnerLength(c, partnerSuit) >= 6) {
        c.Score = 1;
    }
    const int stopped = SuitsStoppedByUs(c);
    const bool partnerNotrump = PartnerMeanings(c).Intersects(meaning_sets::NotrumpMeanings);
    if (stopped == 4 && (hand.Balanced || c.JumpCount == 0)) {
        c.Score = 60;
        if (hand.Balanced && c.JumpCount == 0 && c.PartnerLastCall != Pass) {
            info.MinPts = NotrumpTableMinimum(c, L);
        }
    } else if (StopperCheck(c)) {
        info.MinPts = NotrumpTableMinimum(c, L);
        if (stopped == 3) {
            const int theirs = OpponentsSuit(c);
            // Table minimum exactly one above my HCP on an unjumped call: lowered by one, so the
            // hand still qualifies. Table says 10 with 9 HCP, so the minimum becomes 9.
            if (c.JumpCount == 0 && info.MinPts == hand.HCP + 1) {
                info.MinPts -= 1;
            } else if (!IsSuit(theirs)) {
                c.Score = std::min(c.Score, 8);
            } else {
                const Holding h = MyHolding(c, theirs);
                // Four or more cards with at least two honours in their suit score 50; anything
                // less caps the score at 5.
                c.Score = Length(h) >= 4 && HonourCount(h) >= 2 ? 50 : std::min(c.Score, 5);
            }
        } else if (hand.Balanced && partnerNotrump) {
            c.Score = 10;
        } else if (L == 3 && !(IsSuit(f) && MyLength(c, f) + PartnerLength(c, f) >= 8)) {
            c.Score = 5;
        } else if (partnerNotrump) {
            c.Score = 5;
        } else if (c.PartnerMin <= 7) {
            // Facing a weak partner the score follows the stopped count: two stopped gives -1, one
            // gives -2, and four (unbalanced after a jump) gives 1. A negative score makes
            // LaterTwoOrThreeNotrump return at once.
            c.Score = stopped - 3;
        } else if ((IsBid(c.PartnerLastCall) && StrainOf(c.PartnerLastCall) != NoTrump &&
                    IsBid(c.PartnerPreviousCall) && StrainOf(c.PartnerPreviousCall) != NoTrump) ||
                   c.Auction.Doubled > 0) {
            // One double leaves 10 and two leave 0.
            c.Score = 20 - 10 * c.Auction.Doubled;
        } else {
            c.Score = 56;
        }
    } else {
        c.Score = score::RuledOut;
    }
    if (L == 3) {
        info.MaxPts = 31 - c.PartnerMin;
        const int theirs = OpponentsSuit(c);
        const bool afterMyNotrump =
            c.OwnLastCall == BidCode(1, NoTrump) || c.OwnLastCall == BidCode(2, NoTrump);
        // After my own 1NT or 2NT, a further 3NT claims a double stopper in the opponents' suit.
        if (afterMyNotrump && IsSuit(theirs)) info.Stopper[At(theirs)] = 2;
    }
}

void LaterTwoOrThreeNotrump(BidderContext& c) {
    TBidInfo& info = c.NewBidInfo;
    const THands& hand = c.BidderHand();
    // ScoreNotrumpStoppers must run first, since the level adjustments below only refine a call it
    // has not rejected.
    ScoreNotrumpStoppers(c);
    if (c.Score < 0) return;  // a rejection stands whatever else the hand has
    if (c.JumpCount > 0 && MyMeanings(c).Contains(meaning::NaturalForcingTwo)) {
        for (int x = Clubs; x <= Spades; ++x) RecordCueControl(c, x);
    }
    if (c.OurMeanings.Contains(meaning::PassDefault) &&
        c.OurMeanings.Contains(meaning::TakeoutDouble) && HighestBidIsOurs(c)) {
        return;
    }
    if (c.CandidateLevel == 2) {
        // Two-level notrump needs a combined 22: 10 when partner shows 12, and never below 0. The
        // three-level adjustments below are skipped.
        info.MinPts = std::max(22 - c.PartnerMin, 0);
        return;
    }
    // Facing opener the level ranges stand, and so does the opener's 3NT over partner's
    // notrump, which accepts or goes on to game on the values partner has asked for; elsewhere
    // 3NT is a big hand.
    const bool openerOverNotrump = IOpened(c) && StrainOf(c.PartnerLastCall) == NoTrump;
    if (openerOverNotrump) {
        info.MinPts = std::max(info.MinPts, c.GameNeed);
    } else if (!PartnerOpened(c)) {
        info.MinPts = std::max(info.MinPts, 18);
    }
    // A jump to 3NT is recorded as a sign-off; when the partnership could hold more than 31, the
    // call scores 0 in favour of a slam try.
    if (c.JumpCount > 0) {
        c.MeaningCode = meaning::SignOff;
        if (c.PartnershipMax > 31) c.Score = 0;
    }
    const Strain longest = LongestSuit(hand);
    const int f = FitSuit(c);
    const int queensAndJacks = CountRank(hand, Queen) + CountRank(hand, Jack);
    // Only the first matching case applies: an unshown five-card major or a major fit short of
    // queens and jacks costs 25, with a floor of 0. Otherwise four stoppers with a balanced hand
    // add 20.
    if (IsMajor(longest) && SuitLength(hand, longest) >= 5 && MyShownLength(c, longest) <= 3) {
        c.Score = std::max(0, c.Score - 25);
    } else if (IsMajor(f) && queensAndJacks < 2) {
        c.Score = std::max(0, c.Score - 25);
    } else if (SuitsStoppedByUs(c) == 4 && hand.Balanced) {
        c.Score += 20;
    }
    if (c.Auction.HighestLevel == 3 && c.RHOPassed && HighestBidIsOurs(c) &&
        TotalPoints(hand) + c.PartnerMax >= 26) {
        info.MinPts = std::min(info.MinPts, 25 - c.PartnerMin);
    }
    // Opener's 2NT over my 1NT response invites: game with the upper half of the 1NT's range.
    const TBidInfo& shown = c.OwnShown();
    const bool answersInvitation = PartnerOpened(c) && c.JumpCount == 0 &&
                                   c.OwnLastCall == BidCode(1, NoTrump) &&
                                   c.PartnerLastCall == BidCode(2, NoTrump) &&
                                   c.PartnerLastMeaning == meaning::NaturalNotrump &&
                                   shown.MaxPts < UnlimitedRange;
    // The minimum becomes the upper half of the 1NT range, rounding up: 6 to 10 gives (6 + 10 + 1)
    // / 2 = 8.
    if (answersInvitation) info.MinPts = std::min(info.MinPts, (shown.MinPts + shown.MaxPts + 1) / 2);
}

void LaterFourNotrump(BidderContext& c) {
    TBidInfo& info = c.NewBidInfo;
    const bool partnerPassed = c.PartnerLastCall == Pass;
    // A 4NT after my unusual notrump and partner's pass is scored entirely by the unusual-notrump
    // rule.
    if (c.OwnLastMeaning == meaning::UnusualNotrump && partnerPassed) {
        RunRule(c.Rules.ScoreUnusualNotrump, c);
        return;
    }
    if (!partnerPassed && HighestBidIsOurs(c) && ContractStrain(c) == NoTrump &&
        IsBid(c.Auction.HighestBid) &&
        !meaning_sets::ConventionalMeanings.Contains(c.PartnerLastMeaning)) {
        // Over our natural notrump 4NT invites six.
        c.MeaningCode = meaning::Natural;
        // Quantitative 4NT: the larger of 30 less partner's minimum and 33 less partner's maximum.
        // Facing 15 to 17, that is max(15, 16) = 16.
        info.MinPts = std::max(30 - c.PartnerMin, 33 - c.PartnerMax);
        c.Score = 20;
        return;
    }
    RunRule(c.Rules.ScoreAceAsk, c);
    const int f = FitSuit(c);
    if (IsSuit(f)) {
        const int trump =
            c.PartnerLastMeaning == meaning::RebidOwnSuit ? StrainOf(c.PartnerLastCall) : f;
        info.TrumpSuit = static_cast<std::uint8_t>(trump);
        // Trump length needed is 8 less partner's length, or 9 when partner's one-short suit is
        // the fit. Partner with five cards, one short, gives 4.
        const int need = (c.PartnerInfo.OneShortSuit == f ? 9 : 8) - PartnerLength(c, f);
        info.MinLen[At(f)] = std::max(info.MinLen[At(f)], need);
    } else {
        // Without a fit, 4NT as an ace ask is capped at score 2.
        c.Score = std::min(c.Score, 2);
    }
}

// Partner's weak notrump range, when the card plays one: its low end is under 14.
bool WeakNotrumpInForce(const BidderContext& c, std::pair<int, int>& range) {
    OneNTSituation situation;
    situation.WeVulnerable = SeatVulnerable(c.Vul, c.Bidder);
    situation.TheyVulnerable = SeatVulnerable(c.Vul, NextSeat(c.Bidder));
    // The card's active 1NT range depends on our vulnerability and the next seat's. The range is
    // written out even when the function returns false.
    range = c.Cards->CardRange(std::string(c.Cards->ActiveOneNTRange(situation)));
    return range.first < 14;
}

void FitNotrumpBelowFour(BidderContext& c) {
    TBidInfo& info = c.NewBidInfo;
    const THands& hand = c.BidderHand();
    const int L = c.CandidateLevel;
    const int f = FitSuit(c);
    const int partnerSuit = PartnerSuit(c);
    c.MeaningCode = meaning::NaturalNotrump;
    SetNTPoints(c, L);
    // Partner's sign-off above the two level stops notrump at once, before any score or stopper is
    // set.
    if (c.Auction.HighestLevel > 2 && c.PartnerLastMeaning == meaning::SignOff) {
        c.Score = score::RuledOut;
        return;
    }
    if (IsMajor(f) && MyLength(c, f) > info.MinLen[At(f)]) {
        c.Score = 2;
    } else if (L == 3 && c.PartnershipMax < 31 && c.PartnershipMin > 25) {
        c.Score = 200;
    } else if (IsMajor(partnerSuit)) {
        if (hand.Balanced && c.PartnershipMin < 30) {
            c.Score = 70;
        } else {
            c.Score = IOpened(c) && c.JumpCount == 0 ? 16 : 2;
        }
    } else if (IsMinor(partnerSuit)) {
        c.Score = c.PartnershipMin > 29 ? 16 : 25;
    }
    // Whatever the cascade chose, any major fit caps notrump at 1.
    if (IsMajor(f)) c.Score = std::min(c.Score, 1);
    ShowBalanced(c);
    if (L > 2 && IsSuit(partnerSuit)) {
        if (IsMajor(partnerSuit)) {
            // Above the two level, a major of partner's shows 1 to 7 less partner's length, so the
            // partnership cannot hold eight; a minor shows only one card.
            SetLength(c, partnerSuit, 1, 7 - PartnerLength(c, partnerSuit));
        } else {
            info.MinLen[At(partnerSuit)] = 1;
        }
    }
    if (c.OurMeanings.Contains(meaning::PassDefault)) {
        ShowStoppersWherePartnerHasNone(c, 2);
    } else if (IsMinor(f)) {
        for (int x = Clubs; x <= Spades; ++x) {
            if (OpponentHasShownSuit(c, x)) {
                info.Stopper[At(x)] = 1;
                if (!IsGoodSuit(MyHolding(c, x))) {
                    // An opponent suit held without a good suit scores 15 when LHO's shown minimum
                    // there is under 4, else 0.
                    c.Score = c.ShownBy(LHO(c.Bidder)).MinLen[At(x)] < 4 ? 15 : 0;
                }
            } else if (MyShownLength(c, x) == 5) {
                info.MaxLen[At(x)] = 6;
            }
        }
    } else {
        ShowStoppersWherePartnerHasNone(c, 1);
    }
    if (c.PartnerLastMeaning == 78 && IsSuit(partnerSuit) && IsSuit(f) &&
        TopHonourCount(MyHolding(c, f)) + CallDistance(c.OwnLastCall, c.PartnerLastCall) == 5) {
        c.Score = 190;
    }
    std::pair<int, int> weak;
    if (L == 2 && c.PartnerLastMeaning == meaning::TwoLevelNewSuit && WeakNotrumpInForce(c, weak)) {
        // Over partner's two-level new suit, with a weak notrump in force, 2NT shows the next four
        // points above it: a range topping at 14 gives 15 to 18.
        SetPoints(c, weak.second + 1, weak.second + 4);
        c.Score = 80;
    }
    if (L == 3 && c.JumpCount == 0 && info.MinPts == hand.HCP + 1 && PartnerRange(c) > 2) {
        info.MinPts -= 1;
    }
}

// Suits partner has not shown in which I hold no ace.
int UnshownSuitsWithoutAce(const BidderContext& c) {
    int n = 0;
    for (int x = Clubs; x <= Spades; ++x) {
        // Counts suits partner has not bid that lack my ace; two or more steer ScoreHighNotrump
        // away from its 180 score.
        n += !HasShownSuit(c, Partner(c.Bidder), x) && !Holds(MyHolding(c, x), Ace);
    }
    return n;
}

}  // namespace

void ScoreLaterNotrump(BidderContext& c) {
    const int L = c.CandidateLevel;
    // Levels 5 and up go to the general notrump rule, and level 4 to LaterFourNotrump, before any
    // natural-notrump defaults are set.
    if (L >= 5) {
        RunRule(c.Rules.ScoreNotrumpBid, c);
        return;
    }
    TBidInfo& info = c.NewBidInfo;
    THands& hand = c.BidderHand();
    if (L == 4) {
        LaterFourNotrump(c);
        return;
    }
    c.MeaningCode = meaning::NaturalNotrump;
    c.Score = 11;
    // Reset because NotrumpShape adds to SupportPts and ResponderRanges reads it, so that order
    // must stay.
    hand.SupportPts = 0;
    NotrumpShape(c);
    if (PartnerOpened(c)) {
        ResponderRanges(c);
    } else if (c.PartnerMin < 5) {
        WeakPartnerRanges(c);
    }
    const int own = OwnSuit(c);
    // Over partner's non-pass under two-over-one or KS, a hand with more than 10 that has not yet
    // bid notrump and is not 4441 shows five of its own minor. OneShortCheck then runs on that
    // suit.
    if (IsMinor(own) && info.MinPts > 10 && c.Card().IsTwoOverOneOrKS() &&
        c.OwnLastMeaning != meaning::NaturalNotrump && hand.ShapeCode != 4441 &&
        c.PartnerLastCall != Pass) {
        info.MinLen[At(own)] = 5;
        OneShortCheck(c, own);
    }
    // One-level notrump returns here, so stopper scoring never runs for it. After my takeout
    // double it shows 18 to 22; a non-opener needs 9 facing a pass, else 6.
    if (L == 1) {
        if (c.OwnLastMeaning == meaning::TakeoutDouble) {
            SetPoints(c, 18, 22);  // too strong to overcall 1NT at once
        } else if (!IOpened(c)) {
            info.MinPts = c.PartnerLastCall == Pass ? 9 : 6;
        }
        return;
    }
    if (c.OurMeanings.Contains(meaning::OneNTOpening)) {
        // The notrump opener answers partner's natural notrump invitation by the level ranges:
        // game with the top of the range, before any four-card suit.
        if (IOpened(c) && c.PartnerLastMeaning == meaning::NaturalNotrump) {
            // Score 120 puts this acceptance above every natural suit call.
            info.MinPts = std::max(info.MinPts, NotrumpTableMinimum(c, L));
            c.Score = AcceptedInvitation;
        }
        return;
    }
    LaterTwoOrThreeNotrump(c);
}

void ScoreFitNotrump(BidderContext& c) {
    TBidInfo& info = c.NewBidInfo;
    const int L = c.CandidateLevel;
    const int partnerSuit = PartnerSuit(c);
    if (L == 4) {
        // At the four level, no trump suit set means natural notrump; otherwise 4NT asks for aces.
        if (info.TrumpSuit == NoSuit) {
            RunRule(c.Rules.ScoreNotrumpBid, c);
        } else {
            RunRule(c.Rules.ScoreAceAsk, c);
        }
    } else if (L == 2 && PartnerOpened(c) && c.JumpCount < 2) {
        if (IsSuit(partnerSuit)) {
            info.FitSuit = static_cast<std::uint8_t>(partnerSuit);
            // Maximum in partner's suit is 8 less partner's length, plus one in a minor: partner's
            // five hearts gives 3, four diamonds gives 5.
            info.MaxLen[At(partnerSuit)] =
                8 - PartnerLength(c, partnerSuit) + (IsMinor(partnerSuit) ? 1 : 0);
            if (IsMajor(partnerSuit)) info.PointsAreHCP = 1;
        }
        c.Score = c.PartnershipMax < 25 ? 1 : 20;
        c.MeaningCode = meaning::NaturalNotrump;
        // The score is set before StopperCheck, so a missing stopper's RuledOut or a thin
        // stopper's cap stands; the returned flag is not used.
        StopperCheck(c);
        SetPoints(c, 10, 12);
    } else if (L < 4) {
        FitNotrumpBelowFour(c);
    } else if (c.Auction.HighestLevel > 3 && c.PartnershipMin > 30) {
        RunRule(c.Rules.ScoreHighNotrump, c);
    }
}

void ScoreHighNotrump(BidderContext& c) {
    if (c.CandidateStrain != NoTrump) return;
    TBidInfo& info = c.NewBidInfo;
    const THands& hand = c.BidderHand();
    const int L = c.CandidateLevel;
    const int f = FitSuit(c);
    if (IsMajor(f)) {
        c.MeaningCode = meaning::Raise;
    } else {
        c.MeaningCode = meaning::SignOff;
        // With a suit fit, the points are those of one level higher than the notrump bid.
        SetPointsForLevel(c, IsSuit(f) ? L + 1 : L);
        StopperCheck(c);
        info.BalancedShown = 1;
    }
    const int partnerAces = PartnerShownAces(c);
    const int withoutAce = UnshownSuitsWithoutAce(c);
    if (L == 7) {
        // A grand records how many aces partner lacks (4 less those shown) and needs 37 combined.
        SetShort(info.AcesCode, std::to_string(4 - partnerAces), BidInfoWidths::CountCode);
        info.MinPts = 37 - c.PartnerMin;
    } else if (c.JumpCount > 0 || withoutAce >= 2) {
        if (hand.HCP < MyShownMax(c)) {
            // A hand at least 3 HCP above a shown minimum over 4 has extra values, so it scores
            // 130.
            if (MyShownMin(c) > 4 && MyShownMin(c) <= hand.HCP - 3) {
                c.Score = 130;
            } else if (PartnerMeanings(c).Contains(meaning::AceAsk) && L == 6) {
                SetShort(info.AcesCode, "1", BidInfoWidths::CountCode);
                c.Score = 10;
            } else if (ContractStrain(c) == f && L >= 4 && L <= 6) {
                SetPointsForLevel(c, L);
                c.Score = 30;
            } else {
                c.Score = 20;
            }
        } else {
            // A hand at or above its shown maximum scores 195 after a jump or with two aceless
            // unbid suits; otherwise 180.
            c.Score = 195;
        }
    } else {
        c.Score = 180;
    }
    const bool keyCards = c.Cards->UsesRKC(false) || c.Cards->UsesKeycard();
    int aces = Aces(hand) + partnerAces;
    if (keyCards && IsSuit(f) && Holds(MyHolding(c, f), King)) ++aces;
    // Under key-card methods the trump king counts as an ace. Six needs three and seven needs
    // four, else it is ruled out.
    if (L >= 6 && aces + 3 < L) c.Score = score::RuledOut;

    const bool afterFiveNotrump = c.PartnerLastCall == BidCode(5, NoTrump);
    if ((afterFiveNotrump && L == 7) ||
        (c.PartnerLastCall == BidCode(4, NoTrump) && L == 6 && !afterFiveNotrump)) {
        info.PointsAreHCP = 1;
    } else if (afterFiveNotrump) {
        // After partner's 5NT, other levels need 4 * L + 9 combined: six needs 33 less partner's
        // minimum.
        info.MinPts = 4 * L + 9 - c.PartnerMin;
        info.PointsAreHCP = 1;
    } else if ((L == 5 && c.JumpCount > 0) || (L > 5 && IsSuit(f))) {
        c.MeaningCode = meaning::NoMeaning;
    } else if (L == 5 || L == 6) {
        SetNTPoints(c, L);
    }
}

}  // namespace corvane
