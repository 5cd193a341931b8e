// The advancer: partner has overcalled, doubled for takeout, cue-bid or defended against 1NT and
// the opponents have opened. Answers to the takeout double by strength (the cheapest suit, the
// jump, the cue bid, notrump with a stopper, the penalty pass), raises and new suits after an
// overcall, the choice between the suits of a two-suited call, and the relays of the conventional
// defences. Two-suited calls and the notrump overcalls are in BidAdvanceSuits.cpp.
#include "bidding/rules/AdvanceRules.h"
#include "bidding/rules/SituationRules.h"

#include <algorithm>

namespace corvane {

namespace competition {

// ---- What the advancer reads
// ----------------------------------------------------------------------

int CheapestLevel(const BidderContext& c, int strain) {
    const int highest = c.Auction.HighestBid;
    for (int level = 1; level <= 7; ++level) {
        if (BidCode(level, strain) > highest) return level;
    }
    return 8;
}

int TheirSuit(const BidderContext& c) {
    const TSeat opener = c.Auction.Opener;
    if (opener != NoSeat && AreOpponents(opener, c.Bidder)) {
        const int bid = c.ShownBy(opener).BidSuit;
        if (IsSuit(bid)) return bid;
    }
    const int suit = c.OwnShown().OpponentsSuit;
    return IsSuit(suit) ? suit : NoSuit;
}

bool IsCueOfTheirSuit(const Advance& a) {
    return IsSuit(a.strain) && OpponentHasShownSuit(a.c, a.strain) &&
           !IsPartnersSuit(a.c, a.strain);
}

void ScoreNaturalSuit(Advance& a, int minLength, int min, int max, int score) {
    BidderContext& c = a.c;
    c.MeaningCode = meaning::Natural;
    a.info.MinLen[At(a.strain)] = std::max(a.info.MinLen[At(a.strain)], minLength);
    SetPoints(c, min, max);
    c.Score = score;
}

void ScoreAdvanceNotrump(Advance& a, int min, int max, int score) {
    BidderContext& c = a.c;
    c.MeaningCode = meaning::NaturalNotrump;
    SetPoints(c, min, max);
    RequireStoppers(c);
    for (int s = Clubs; s <= Spades; ++s) a.info.MaxLen[At(s)] = std::min(a.info.MaxLen[At(s)], 5);
    c.Score = score;
}

namespace {

// ---- After partner's takeout double ------------------------------------------------------------

// The score of a suit answer: majors first, then the longer suit.
int SuitAnswerScore(const Advance& a) {
    const int l = a.Length(a.strain);
    return 40 + 4 * l + (IsMajor(a.strain) ? 6 : 0);
}

void ScoreTakeoutDoubleAnswer(Advance& a) {
    BidderContext& c = a.c;
    TBidInfo& info = a.info;
    const int their = TheirSuit(c);
    // RHO passed (or redoubled): partner's double must be taken out unless we defend.
    const bool forced = c.RHOPassed || c.RHOLastCall == Redouble;
    if (forced && IsSuit(their) && c.RHOPassed && PenaltyPassHolding(a.Suit(their))) {
        c.MeaningCode = meaning::Natural;
        a.RuleOut();
        return;
    }
    if (a.strain == NoTrump) {
        const int level = a.level;
        if (level == 1) {
            ScoreAdvanceNotrump(a, forced ? 6 : 8, 10, 58);
        } else if (level == 2 && c.JumpCount == 1) {
            ScoreAdvanceNotrump(a, 11, 12, 58);
        } else if (level == 2) {
            ScoreAdvanceNotrump(a, 10, 12, 58);
        } else if (level == 3) {
            ScoreAdvanceNotrump(a, 13, 17, 58);
        } else {
            RunRule(c.Rules.ScoreNotrumpBid, c);
        }
        return;
    }
    if (IsCueOfTheirSuit(a)) {
        c.MeaningCode = meaning::AdvanceCueBid;
        c.ExplanationNumber = 193;
        info.MinPts = 12;
        c.Score = c.JumpCount == 0 ? 50 : score::RuledOut;
        return;
    }
    if (IsPartnersSuit(c, a.strain)) {
        RunRule(c.Rules.ScoreNaturalContinuation, c);
        return;
    }
    const int l = a.Length(a.strain);
    const bool majorGame = IsMajor(a.strain) && a.level == 4 && c.JumpCount >= 1;
    if (majorGame) {
        ScoreNaturalSuit(a, 5, 12, MostPoints, SuitAnswerScore(a) + 2);
        c.MeaningCode = meaning::SignOff;
    } else if (c.JumpCount == 0) {
        // The cheapest answer: a four-card suit, or a three-card one when nothing better exists.
        const int minLength = l == 3 ? 3 : 4;
        // Over RHO's bid the answer is free and shows some values.
        const int min = forced ? 0 : (a.level <= 2 ? 6 : 8);
        ScoreNaturalSuit(a, minLength, min, forced ? 8 : 11, l == 3 ? 20 : SuitAnswerScore(a));
        c.MeaningCode = meaning::AdvanceAnswer;
    } else if (c.JumpCount == 1 && a.level <= 3) {
        ScoreNaturalSuit(a, 4, 9, 11, SuitAnswerScore(a));
        c.MeaningCode = meaning::AdvanceAnswer;
    } else {
        a.RuleOut();
    }
}

// ---- After partner's overcall
// ---------------------------------------------------------------------

// The advancer's points for asking over partner's weak jump overcall.
constexpr int WeakJumpAskPoints = 15;

// The points partner's balancing overcall has already counted for us.
int Borrowed(const Advance& a) {
    return a.c.PartnerLastMeaning == meaning::BalancingOvercall ? BalancingBorrowedPoints : 0;
}

void ScoreRaiseOfOvercall(Advance& a, int suit) {
    BidderContext& c = a.c;
    TBidInfo& info = a.info;
    const int borrowed = Borrowed(a);
    const int l = a.Length(suit);
    const int game = GameLevelOfStrain(suit);
    // Five cards promised (six after a jump) need three-card support; a weak jump needs two.
    const int support = c.PartnerLastMeaning == meaning::WeakJumpOvercall ? 2 : 3;
    info.FitSuit = static_cast<std::uint8_t>(suit);
    if (a.level >= game) {
        c.MeaningCode = meaning::SignOff;
        info.MinLen[At(suit)] = std::max(support + 1, 4);
        // A minor game is two tricks more than a major one.
        const bool values = game == 5 ? a.Total() >= std::max(13, 27 - c.PartnerMin)
                                      : a.Total() >= std::max(10, 23 - c.PartnerMin);
        const int trumps = l + terms::PartnerLength(c, suit);
        const bool sacrifice = a.hand.HCP <= 9 && TrumpsSupportLevel(a, trumps, a.level);
        c.Score = a.level == game && (values || sacrifice) ? 80 : score::RuledOut;
        return;
    }
    if (c.JumpCount == 0) {
        c.MeaningCode = meaning::Raise;
        info.MinLen[At(suit)] = support;
        // Over their notrump there is no suit to cue: the raise covers the invitation as well.
        bool cueAvailable = false;
        for (int s = Clubs; s <= Spades; ++s)
            cueAvailable = cueAvailable || (OpponentHasShownSuit(c, s) && !IsPartnersSuit(c, s));
        SetPoints(c, AdvanceRaiseMin + borrowed, (cueAvailable ? 9 : 11) + borrowed);
        c.Score = 70 + l;
    } else if (c.JumpCount == 1) {
        c.MeaningCode = meaning::AdvancePreemptiveRaise;
        c.ExplanationNumber = 195;
        info.MinLen[At(suit)] = support + 1;
        SetPoints(c, 0, 8);
        // With four trumps and a weak hand the jump takes their room; it outranks the single raise.
        c.Score = 71 + l;
    } else {
        a.RuleOut();
    }
}

void ScoreOvercallAnswer(Advance& a) {
    BidderContext& c = a.c;
    TBidInfo& info = a.info;
    const int partnerSuit = terms::PartnerSuit(c);
    if (IsSuit(partnerSuit) && a.strain == partnerSuit) {
        ScoreRaiseOfOvercall(a, partnerSuit);
        return;
    }
    if (a.strain == NoTrump && c.PartnerLastMeaning == meaning::WeakJumpOvercall &&
        c.JumpCount == 0 && a.level == 2 && IsSuit(partnerSuit)) {
        // Over the weak jump the cheapest notrump asks: game values opposite a good weak jump,
        // and two cards in partner's suit. Partner rebids the suit with a minimum.
        c.MeaningCode = meaning::AdvanceCueRaise;
        info.MinLen[At(partnerSuit)] = 2;
        info.FitSuit = static_cast<std::uint8_t>(partnerSuit);
        info.MinPts = WeakJumpAskPoints;
        c.Score = a.Length(partnerSuit) >= 2 ? 75 : score::RuledOut;
        return;
    }
    if (a.strain == NoTrump) {
        const int min = c.PartnerLastMeaning == meaning::WeakJumpOvercall ? 15 : 0;
        const int b = Borrowed(a);
        if (a.level == 1) {
            ScoreAdvanceNotrump(a, std::max(min, 8 + b), std::max(min, 11 + b), 48);
        } else if (a.level == 2 && (c.JumpCount == 1 || c.Auction.HighestLevel == 2)) {
            ScoreAdvanceNotrump(a, std::max(min, 12 + b), std::max(min, 14 + b), 48);
        } else if (a.level == 3) {
            ScoreAdvanceNotrump(a, std::max(min, 15 + b), MostPoints, 48);
        } else {
            RunRule(c.Rules.ScoreNotrumpBid, c);
        }
        return;
    }
    if (IsCueOfTheirSuit(a)) {
        c.MeaningCode = meaning::AdvanceCueRaise;
        c.ExplanationNumber = 194;
        if (IsSuit(partnerSuit)) {
            info.MinLen[At(partnerSuit)] = 3;
            info.FitSuit = static_cast<std::uint8_t>(partnerSuit);
        }
        info.MinPts = 10 + Borrowed(a);
        // Below game in partner's suit only: higher, game is bid directly.
        const bool belowGame =
            IsSuit(partnerSuit) &&
            c.CandidateCall < BidCode(GameLevelOfStrain(partnerSuit), partnerSuit);
        c.Score = c.JumpCount == 0 && belowGame ? 75 : score::RuledOut;
        return;
    }
    // A new suit of our own: five good cards, not forcing.
    const Holding h = a.Suit(a.strain);
    const int l = Length(h);
    if (c.JumpCount == 0) {
        ScoreNaturalSuit(a, 5, a.level == 1 ? 8 : 10, 12, 40 + l);
    } else if (c.JumpCount == 1 && a.level <= 3) {
        // Invitational with a good six-card suit; the simple bid first while it is in range.
        ScoreNaturalSuit(a, 6, 11, 15, 38 + l);
    } else {
        RunRule(c.Rules.ScoreNewSuit, c);
        return;
    }
    if (HonourCount(h) < 1.5 || (IsSuit(partnerSuit) && a.Length(partnerSuit) >= 3)) a.RuleOut();
}

// ---- After partner's strong cue bid
// -----------------------------------------------------------------

// Partner's cue forces: the longest suit is named, notrump with a stopper.
void ScoreStrongCueAnswer(Advance& a) {
    BidderContext& c = a.c;
    if (a.strain == NoTrump) {
        ScoreAdvanceNotrump(a, 0, 9, c.JumpCount == 0 ? 50 : score::RuledOut);
        return;
    }
    if (IsCueOfTheirSuit(a)) {
        a.RuleOut();
        return;
    }
    const int l = a.Length(a.strain);
    ScoreNaturalSuit(a, std::min(l, 4), 0, c.JumpCount == 0 ? 7 : MostPoints, SuitAnswerScore(a));
    if (c.JumpCount > 0) {
        a.info.MinPts = 8;
        a.info.MinLen[At(a.strain)] = 5;
    }
    if (l < 3 || c.JumpCount > 1) a.RuleOut();
}

}  // namespace

}  // namespace competition

void ScoreAdvance(BidderContext& c) {
    using namespace competition;
    Advance a(c);
    c.Score = 0;
    switch (c.PartnerLastMeaning) {
    case meaning::TakeoutDouble:
    case meaning::StrongTakeoutDouble:
    case meaning::ActionDouble:
        ScoreTakeoutDoubleAnswer(a);
        return;
    case meaning::Overcall:
    case meaning::BalancingOvercall:
    case meaning::WeakJumpOvercall:
        ScoreOvercallAnswer(a);
        return;
    case meaning::StrongCueBid:
        ScoreStrongCueAnswer(a);
        return;
    case meaning::OneNTOvercall:
    case meaning::TwoNTJumpOvercall:
        ScoreNotrumpOvercallAnswer(a);
        return;
    default:
        break;
    }
    if (ScoreTwoSuitedAnswer(a) || ScoreAnswerToAdvancer(a)) return;
    // Anything else partner has shown is answered by the natural rules.
    RunRule(c.Rules.ScoreNaturalContinuation, c);
    if (c.MeaningCode == meaning::NoMeaning) RunRule(c.Rules.ScoreFitBid, c);
}

}  // namespace corvane
