// The calls that follow a conventional response to notrump: opener's answers to Stayman (and to
// the Precision relay), transfer completions and super-acceptances, the answers to minor-suit
// Stayman, the club transfer and Baron, and opener's answer after Smolen. Responder's rebids
// after the Stayman answer and after a completed transfer are in BidNTRebid.
#include "bidding/rules/BidNTContinuation.h"

#include <algorithm>

namespace corvane {

namespace {

using namespace nt;

// ---- Opener's answer to Stayman ---------------------------------------------------------------

struct RelayAnswer {
    CallCode call;
    int minPts, maxPts;  // HCP
    std::array<int, 4> minLen, maxLen;
    int shape;  // the hand's shape code, 0 for any
    int explanation;
};

// The Precision relay answers: strength by the level, majors and shape by the step.
constexpr std::array<RelayAnswer, 9> RelayAnswers{{
    {BidCode(2, Diamonds), 0, 10, {0, 0, 4, 0}, {13, 13, 13, 13}, 0, 165},
    {BidCode(2, Hearts), 0, 10, {0, 0, 0, 4}, {13, 13, 3, 13}, 0, 166},
    {BidCode(2, Spades), 0, 10, {0, 0, 0, 0}, {13, 13, 3, 3}, 0, 167},
    {BidCode(2, NoTrump), 11, MostPoints, {3, 3, 3, 3}, {4, 4, 4, 4}, 4333, 168},
    {BidCode(3, Clubs), 11, MostPoints, {4, 2, 2, 2}, {4, 4, 4, 4}, 4432, 169},
    {BidCode(3, Diamonds), 11, MostPoints, {0, 4, 4, 0}, {13, 13, 13, 13}, 0, 170},
    {BidCode(3, Hearts), 11, MostPoints, {0, 0, 4, 4}, {13, 13, 13, 13}, 0, 171},
    {BidCode(3, Spades), 11, MostPoints, {0, 4, 0, 4}, {13, 13, 13, 13}, 0, 172},
    {BidCode(3, NoTrump), 12, 14, {0, 0, 2, 2}, {13, 13, 3, 3}, 0, 173},
}};

// The first row whose call matches the candidate is used; the nine calls in the table are all
// different, so at most one row can match.
void ScoreRelayAnswer(BidderContext& c) {
    const auto it = std::find_if(RelayAnswers.begin(), RelayAnswers.end(),
                                 [&](const RelayAnswer& a) { return a.call == c.CandidateCall; });
    // A call outside the table clears the meaning and score before the natural-continuation rule
    // runs, so that rule does not start from values set for an earlier candidate.
    if (it == RelayAnswers.end()) {
        c.MeaningCode = meaning::NoMeaning;
        c.Score = 0;
        RunRule(c.Rules.ScoreNaturalContinuation, c);
        return;
    }
    const RelayAnswer& a = *it;
    const bool shapeOnly = a.shape != 0;
    c.MeaningCode = shapeOnly ? meaning::PrecisionRelayAnswer : meaning::Natural;
    c.ExplanationNumber = a.explanation;
    c.NewBidInfo.PointsAreHCP = 1;
    SetPoints(c, a.minPts, a.maxPts);
    // Lengths are read from the row through At(s), the same indexing the row was written in. A
    // maximum of 13 leaves that suit open.
    for (int s = Clubs; s <= Spades; ++s) SetLength(c, s, a.minLen[At(s)], a.maxLen[At(s)]);
    c.Score = 100;
    // The shape rows keep their point and length limits but also need the exact shape. For
    // example, 3C needs ShapeCode 4432, so a 5332 hand with the right points is ruled out.
    if (shapeOnly && c.BidderHand().ShapeCode != a.shape) c.Score = score::RuledOut;
    // 3NT is the only answer whose points are not counted in high cards alone. It is also the only
    // one that further needs a five-card minor.
    if (c.CandidateCall == BidCode(3, NoTrump)) {
        c.NewBidInfo.PointsAreHCP = 0;
        const bool fiveCardMinor = Length(c, Clubs) >= 5 || Length(c, Diamonds) >= 5;
        if (!fiveCardMinor) c.Score = score::RuledOut;
    }
}

void ScoreStaymanAnswer(BidderContext& c) {
    TBidInfo& info = c.NewBidInfo;
    const MeaningSet& mine = c.Players[c.Bidder].Meanings;
    const bool puppet = (mine.Contains(meaning::OneNTOpening) && StructTicked(c, ":PUP1")) ||
                        (mine.Contains(meaning::TwoNTOpening) && CardIs(c, "2N3C", "PUP2"));
    if (puppet) {
        // Puppet's answers are the definitions' to give.
        c.MeaningCode = meaning::StaymanAnswer;
        c.Score = score::RuledOut;
        return;
    }
    // The relay table is used only when all three meanings appear in the partnership's history;
    // otherwise the natural answers below apply.
    if (c.OurMeanings.Contains(meaning::PrecisionOneClub) && c.OurMeanings.Contains(140) &&
        c.OurMeanings.Contains(meaning::Stayman)) {
        ScoreRelayAnswer(c);
        return;
    }
    // After the relay, level shows strength, as in the table: two-level answers are capped at 10
    // points and higher ones need 11.
    const bool afterRelay = c.OwnLastMeaning == 140;
    const int s = c.CandidateStrain;
    if (s == NoTrump) {
        c.MeaningCode = meaning::NaturalNotrump;
        if (afterRelay) info.MinPts = 11;
        SetLength(c, Hearts, 0, 3);
        SetLength(c, Spades, 0, 3);
        // A notrump jump is always ruled out. With :1N2D set to CART the score is a fixed 8. After
        // an opponent has acted, an opener who has shown a minimum of 13 or less may not answer in
        // notrump.
        if (c.JumpCount > 0) {
            c.Score = score::RuledOut;
        } else if (Struct(c, ":1N2D", "CART")) {
            c.Score = 8;
        } else if (!c.RHOPassed && terms::MyShownMin(c) <= 13) {
            c.Score = score::RuledOut;
        }
        ApplyStopperCheck(c);
        return;
    }
    c.MeaningCode = meaning::StaymanAnswer;
    if (afterRelay) {
        if (c.CandidateLevel == 2) {
            info.MaxPts = 10;
        } else {
            info.MinPts = 11;
        }
    }
    const int ownLevel = LevelOf(c.OwnLastCall);
    // Cases are taken in order. With a combined 25 or more and an opponent in the auction, any
    // non-jump up to the four level scores 100. Otherwise jumps are ruled out, a bid above the
    // auction after RHO passed scores 5, going more than one level past opener's own last call is
    // ruled out, and everything else scores 9.
    if (c.PartnershipMin >= 25 && c.CandidateLevel <= 4 && c.JumpCount == 0 && !c.RHOPassed) {
        c.Score = 100;
    } else if (c.JumpCount > 0) {
        c.Score = score::RuledOut;
    } else if (c.RHOPassed && c.CandidateLevel > c.Auction.HighestLevel) {
        c.Score = 5;
    } else if (c.CandidateLevel > ownLevel + 1) {
        c.Score = score::RuledOut;
    } else {
        c.Score = 9;
    }
    if (IsMajor(s)) {
        // When an opponent has shown the major, answering in it promises five, not four.
        info.MinLen[At(s)] = OpponentHasShownSuit(c, s) ? 5 : 4;
        // Hearts are shown before spades, so 2S denies four hearts unless an opponent has shown
        // hearts.
        if (c.CandidateCall == BidCode(2, Spades) && !OpponentHasShownSuit(c, Hearts))
            info.MaxLen[Hearts] = 3;
        return;
    }
    // The denial: no four-card major.
    if (c.CandidateLevel > 2 && (afterRelay || c.OwnLastMeaning == meaning::TwoNTJumpOvercall)) {
        c.Score = score::RuledOut;
    }
    // Where an opponent has shown a major, four cards there were not enough to show it, so the
    // denial allows up to four.
    info.MaxLen[Hearts] = OpponentHasShownSuit(c, Hearts) ? 4 : 3;
    info.MaxLen[Spades] = OpponentHasShownSuit(c, Spades) ? 4 : 3;
    if (c.Auction.Doubled != 0) info.MinLen[At(s)] = 4;
}

// ---- Transfers ----------------------------------------------------------------------------------

void ScoreTransferCompletion(BidderContext& c) {
    // Only bids one to six steps above partner's transfer are scored here. Other calls keep
    // whatever they already had.
    const int steps = terms::CallDistance(c.PartnerLastCall, c.CandidateCall);
    if (!IsBid(c.CandidateCall) || steps < 1 || steps > 6) return;
    // The target is the strain just above partner's: 2D transfers to hearts and 2H to spades.
    const int target = (StrainOf(c.PartnerLastCall) + 1) % 4;
    const bool accept = StructTicked(c, ":ACCP");
    TBidInfo& info = c.NewBidInfo;
    c.MeaningCode = meaning::TransferCompleted;
    info.FitSuit = static_cast<std::uint8_t>(target);
    // A plain completion scores 10. With :ACCP ticked and the auction doubled, completing also
    // limits the target suit to three or four cards.
    if (steps == 1) {
        c.Score = 10;
        if (accept && c.Auction.Doubled != 0) {
            SetLength(c, target, 3, 4);
            c.ExplanationNumber = 53;
        }
        return;
    }
    // With Walsh and RHO passed, every higher completion except 2NT scores 0 instead of being
    // ruled out. With :ACCP, six steps is the super-acceptance; over 2D that is 3H.
    if (StructTicked(c, ":WALS") && c.RHOPassed && c.CandidateCall != BidCode(2, NoTrump)) {
        c.Score = 0;
    } else if (accept && steps == 6) {
        c.MeaningCode = meaning::TransferSuperAccept;
        c.ExplanationNumber = 142;
        c.Score = 100;
    } else {
        c.Score = score::RuledOut;
    }
    // Any completion above the cheapest shows at least four in the target. A four-card holding
    // with under 5 HCP in it is passed to ScoreIfAlive with zero.
    info.MinLen[At(target)] = std::max(info.MinLen[At(target)], 4);
    if (Length(c, target) == 4 && SuitHCP(terms::MyHolding(c, target)) < 5) ScoreIfAlive(c, 0);
    // The minimum is one below the most opener has shown, so a shown maximum of 17 gives 16.
    info.MinPts = std::max(0, terms::MyShownMax(c) - 1);
}

void ScoreMinorTransferAnswer(BidderContext& c) {
    if (Struct(c, ":1N2S", "3C")) {
        c.MeaningCode = meaning::Raise;
        c.NewBidInfo.FitSuit = static_cast<std::uint8_t>(c.CandidateStrain);
        const MeaningSet& mine = c.Players[c.Bidder].Meanings;
        // 2S asks for 3C and 2NT for 3D over 1NT; over 2NT the transfer asks for 4C.
        const int target = c.PartnerLastCall == BidCode(2, NoTrump) ? Diamonds : Clubs;
        const bool expected =
            (c.CandidateCall == BidCode(3, target) && mine.Contains(meaning::OneNTOpening)) ||
            (c.CandidateCall == BidCode(4, Clubs) && mine.Contains(meaning::TwoNTOpening));
        // Under the "3C" scheme only the asked-for minor at the expected level counts. A 1NT
        // opener bids three of it; a 2NT opener always bids 4C. Any other call is ruled out.
        c.Score = expected ? 100 : score::RuledOut;
    } else if (Struct(c, ":1N2S", "EITHER")) {
        c.MeaningCode = meaning::TransferCompleted;
        // With "EITHER", only 3C completes. With neither scheme the candidate is left unscored.
        c.Score = c.CandidateCall == BidCode(3, Clubs) ? 100 : score::RuledOut;
    }
}

// ---- Minor-suit Stayman, the club transfer and Baron --------------------------------------------

void ScoreMinorStaymanAnswer(BidderContext& c) {
    const int s = c.CandidateStrain;
    // Jumps, majors and calls that are not bids are left unscored, so only the cheapest minor or
    // notrump answers get a score.
    if (c.JumpCount > 0 || IsMajor(s) || !IsBid(c.CandidateCall)) return;
    c.MeaningCode = meaning::MinorStaymanAnswer;
    if (s == NoTrump) {
        SetLength(c, Clubs, 0, 3);
        SetLength(c, Diamonds, 0, 3);
        c.Score = 100;
        return;
    }
    c.NewBidInfo.MinLen[At(s)] = 4;
    // The longer minor first, clubs with equal length.
    c.Score = 100 + 2 * Length(c, s) - s;
}

void ScoreBaronAnswer(BidderContext& c) {
    const int s = c.CandidateStrain;
    if (!IsBid(c.CandidateCall)) return;
    int fit = NoSuit;
    // Hearts are checked last, so with eight-card fits in both majors the heart fit is the one
    // used.
    for (int m : {Spades, Hearts}) {
        if (Length(c, m) + terms::PartnerLength(c, m) >= 8) fit = m;
    }
    // With a fit, bidding it or any call above 4S goes to the raise rule. Without one, 3NT and the
    // four-level calls go to the general rules, and suit calls there are capped at 5.
    if (fit != NoSuit && (s == fit || c.CandidateCall > BidCode(4, Spades))) {
        RunRule(c.Rules.ScoreRaise, c);
    } else if (c.CandidateCall >= BidCode(3, NoTrump)) {
        if (s == NoTrump) {
            RunRule(c.Rules.ScoreNotrumpBid, c);
        } else {
            RunRule(c.Rules.ScoreNaturalContinuation, c);
            c.Score = std::min(c.Score, 5);
        }
    } else if (s == Diamonds || s == Hearts || s == Spades) {
        c.MeaningCode = meaning::Baron;
        c.NewBidInfo.MinLen[At(s)] = 4;
        c.Score = 120;
    }
    // Suits are bid up the line: each one passed over holds three cards at most.
    for (int skipped = Diamonds; skipped <= Spades; ++skipped) {
        const CallCode call = BidCode(3, static_cast<Strain>(skipped));
        if (call > c.Auction.HighestBid && call < c.CandidateCall)
            c.NewBidInfo.MaxLen[At(skipped)] = 3;
    }
}

// ---- Opener after Smolen ------------------------------------------------------------------------

void ScoreAfterSmolen(BidderContext& c) {
    const int s = c.CandidateStrain;
    TBidInfo& info = c.NewBidInfo;
    // One more point is promised for bidding game in the strain or for jumping.
    const int extra = c.CandidateLevel >= GameLevelOfStrain(s) || c.JumpCount > 0 ? 1 : 0;
    if (IsMajor(s) && c.CandidateLevel < 5) {
        c.MeaningCode = meaning::Raise;
        // The raise needs the support that FitCardsNeeded sets, not a fixed length.
        info.MinLen[At(s)] = c.FitCardsNeeded;
        info.MinPts = terms::MyShownMin(c) + extra;
        c.Score = 100;
    } else if (s == NoTrump && c.CandidateLevel < 4 && IsBid(c.CandidateCall)) {
        c.MeaningCode = meaning::NaturalNotrump;
        SetLength(c, Hearts, 0, 2);
        SetLength(c, Spades, 0, 2);
        info.MinPts = terms::MyShownMin(c) + (c.CandidateLevel == 3 || c.JumpCount > 0 ? 1 : 0);
    }
}

}  // namespace

// The rule is chosen by partner's last meaning; any meaning not listed leaves the candidate
// unscored. The Stayman answer and the completed transfers lead on to responder's rebid rules.
void ScoreNotrumpContinuation(BidderContext& c) {
    switch (c.PartnerLastMeaning) {
    case meaning::Stayman:
        // Only bids can answer Stayman; pass and double get no score here.
        if (IsBid(c.CandidateCall)) ScoreStaymanAnswer(c);
        break;
    case meaning::JacobyTransfer:
        ScoreTransferCompletion(c);
        break;
    case meaning::MinorTransfer:
        ScoreMinorTransferAnswer(c);
        break;
    case meaning::MinorStayman:
        ScoreMinorStaymanAnswer(c);
        break;
    case meaning::ClubTransfer2NT:
        if (c.CandidateCall == BidCode(3, Clubs)) {
            c.MeaningCode = meaning::ClubTransferCompleted;
            c.Score = 100;
        }
        break;
    case meaning::Baron:
        ScoreBaronAnswer(c);
        break;
    case meaning::Smolen:
        ScoreAfterSmolen(c);
        break;
    case meaning::StaymanAnswer:
        ScoreAfterStaymanAnswer(c);
        break;
    case meaning::TransferSuperAccept:
    case meaning::TransferCompleted:
        // A completion counts only if this bidder's own last call was the Jacoby transfer it
        // answered.
        if (c.OwnLastMeaning == meaning::JacobyTransfer) ScoreAfterTransfer(c);
        break;
    default:
        break;
    }
}

}  // namespace corvane
