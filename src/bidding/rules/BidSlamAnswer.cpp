// Answers of the slam family: aces, key cards and kings by steps (with the double and pass
// answers after interference), the trump-queen and specific-king answers, controls by steps, and
// the answers to a strong 2C.
#include "bidding/rules/SlamAnswers.h"

#include "bidding/HandEvaluation.h"
#include "bidding/SuitEvaluation.h"

#include <bit>
#include <initializer_list>
#include <string>

namespace corvane::slam {

using namespace terms;

namespace {

// Where the candidate stands among the answers: 1 for the first. After an overcall of the ask the
// double and the pass come first ("DOPI"), or tell an even from an odd count ("DEPO"); after a
// double of the ask the redouble and the pass come first.
struct AnswerPosition {
    int Step = 0;  // 0: not a step answer
    enum Parity { Any, Even, Odd } Kind = Any;
};

bool DoubleShowsEven(const BidderContext& c) {
    return c.Cards->CardEquals("4NO", "DEPO");
}

AnswerPosition PositionOf(const BidderContext& c) {
    const CallCode call = c.CandidateCall;
    if (IsBid(c.RHOLastCall)) {
        const bool depo = DoubleShowsEven(c);
        if (call == Double)
            return depo ? AnswerPosition{0, AnswerPosition::Even} : AnswerPosition{1};
        if (call == Pass) return depo ? AnswerPosition{0, AnswerPosition::Odd} : AnswerPosition{2};
        // Under "DEPO" the double and the pass cover every count, so no bid answers.
        if (IsBid(call) && !depo) return {CallDistance(c.RHOLastCall, call) + 2};
        return {};
    }
    if (c.RHOLastCall == Double) {
        if (call == Redouble) return {1};
        if (call == Pass) return {2};
    }
    if (IsBid(call)) return {CallDistance(c.PartnerLastCall, call)};
    return {};
}

// The counts an answer shows, one bit per count, and for the key-card steps whether it shows the
// trump queen.
struct Shown {
    unsigned Counts = 0;
    int TrumpQueen = -1;
};

constexpr unsigned Of(std::initializer_list<int> counts) {
    unsigned bits = 0;
    for (int n : counts) bits |= 1U << n;
    return bits;
}

Shown KeyCardAnswer(const AnswerPosition& at, AskScheme scheme) {
    if (at.Kind == AnswerPosition::Even) return {Of({0, 2, 4})};
    if (at.Kind == AnswerPosition::Odd) return {Of({1, 3})};
    const bool zeroFirst = scheme == AskScheme::KeyCard0314;
    switch (at.Step) {
    case 1:
        return zeroFirst ? Shown{Of({0, 3})} : Shown{Of({1, 4})};
    case 2:
        return zeroFirst ? Shown{Of({1, 4})} : Shown{Of({0, 3})};
    case 3:
        return {Of({2}), 0};
    case 4:
        return {Of({2}), 1};
    default:
        return {};
    }
}

Shown PlainAnswer(const AnswerPosition& at, bool keyCards) {
    if (at.Kind == AnswerPosition::Even) return {Of({0, 2, 4})};
    if (at.Kind == AnswerPosition::Odd) return {Of({1, 3})};
    switch (at.Step) {
    case 1:
        return {Of({0, 4})};
    case 2:
        return keyCards ? Shown{Of({1, 5})} : Shown{Of({1})};
    case 3:
        return {Of({2})};
    case 4:
        return {Of({3})};
    default:
        return at.Step >= 5 ? Shown{Of({4})} : Shown{};
    }
}

// Second to fourth steps show one to three, anything else none; three more with four or five key
// cards while the answer is 4S or lower.
Shown ModifiedStandardAnswer(const BidderContext& c) {
    const CallCode call = c.CandidateCall;
    const CallCode base = IsBid(c.RHOLastCall) ? c.RHOLastCall : c.PartnerLastCall;
    const int steps = IsBid(call) ? CallDistance(base, call) : 0;
    const int n = steps >= 2 && steps <= 4 ? steps - 1 : 0;
    const bool low = call <= BidCode(4, Spades);
    switch (n) {
    case 1:
        return low ? Shown{Of({1, 4})} : Shown{Of({1})};
    case 2:
        return low ? Shown{Of({2, 5})} : Shown{Of({2})};
    case 3:
        return {Of({3})};
    default:
        return {Of({0})};
    }
}

bool Contains(unsigned counts, int n) {
    return n >= 0 && n < 32 && ((counts >> n) & 1U) != 0;
}

int Lowest(unsigned counts) {
    return std::countr_zero(counts);
}

void SetCount(std::string& field, int n, bool orMore) {
    SetShort(field, std::to_string(n) + (orMore ? "+" : ""), BidInfoWidths::CountCode);
}

}  // namespace

void ScoreAskAnswer(BidderContext& c) {
    TBidInfo& info = c.NewBidInfo;
    const CallCode call = c.CandidateCall;
    const int trump = AgreedSuit(c);
    const Auction& a = c.Auction;
    if (call == Pass && IsSuit(trump) && a.HighestStrain == trump && a.HighestLevel >= 6) {
        c.MeaningCode = meaning::PassBeforeWeActed;
        c.Score = 200;
        return;
    }
    c.MeaningCode = meaning::AceAnswer;
    const bool gerber = StrainOf(c.PartnerLastCall) == Clubs;
    const bool kingAsk = LevelOf(c.PartnerLastCall) >= 5 || c.PartnerLastMeaning != meaning::AceAsk;
    const AskScheme scheme = SchemeFor(c, gerber);
    const bool modified = scheme == AskScheme::ModifiedStandard && !kingAsk;
    if (c.RHOPassed && !IsBid(call) && !(modified && call == Pass)) {
        c.Score = score::RuledOut;
        return;
    }

    const AnswerPosition at = PositionOf(c);
    Shown shown;
    if (modified) {
        shown = ModifiedStandardAnswer(c);
    } else if (KeyCardSteps(scheme) && !kingAsk) {
        shown = KeyCardAnswer(at, scheme);
    } else {
        shown = PlainAnswer(at, CountsKeyCards(scheme) && !kingAsk);
    }
    // Kings are answered no higher than six of the trump suit, which then shows at least the count.
    const CallCode slamInTrumps = IsSuit(trump) ? BidCode(6, trump) : LastBid;
    const bool capped = kingAsk && IsBid(call) && call == slamInTrumps && at.Step >= 1;
    if (kingAsk && IsBid(call) && call > slamInTrumps) shown = {};

    const int count = kingAsk ? SideKings(c, scheme, trump) : AcesOrKeyCards(c, scheme, trump);
    bool match = capped ? count >= at.Step - 1 : Contains(shown.Counts, count);
    if (match && shown.TrumpQueen >= 0)
        match = (HoldsRank(c, trump, Queen) ? 1 : 0) == shown.TrumpQueen;
    // Four are shown by the first step; the fifth step that also shows them is the last resort.
    c.Score = !match ? score::RuledOut : at.Step >= 5 ? 180 : 190;

    // The record keeps the count this hand holds when the answer fits it, else the lowest shown.
    int recorded = capped ? at.Step - 1 : 0;
    if (!capped && shown.Counts != 0) recorded = match ? count : Lowest(shown.Counts);
    if (kingAsk) {
        SetCount(info.KingsCode, recorded, capped);
    } else {
        SetCount(info.AcesCode, recorded, false);
        if (shown.TrumpQueen >= 0) info.TrumpQueen = shown.TrumpQueen;
    }
    // Points: a plain ace is four, a key card or king at least three, the trump queen two.
    const int aces = std::max(0, CountCodeSigned(info.AcesCode));
    const int kings = std::max(0, CountCodeSigned(info.KingsCode));
    const int perAce = CountsKeyCards(scheme) ? 3 : 4;
    info.MinPts = std::max(info.MinPts, perAce * aces + 3 * kings + (info.TrumpQueen == 1 ? 2 : 0));
}

void ScoreSuitKingAnswer(BidderContext& c) {
    const int trump = AgreedSuit(c);
    const int asked = StrainOf(c.PartnerLastCall);
    if (!IsSuit(trump) || !IsBid(c.CandidateCall)) return;
    c.MeaningCode = meaning::QueenOrKingAnswer;
    const bool held = HoldsRank(c, asked, King);
    if (c.CandidateCall == BidCode(7, trump)) {
        c.NewBidInfo.KingInSuit[At(asked)] = 1;
        c.Score = held ? 190 : score::RuledOut;
    } else if (c.CandidateCall == BidCode(6, trump)) {
        c.NewBidInfo.KingInSuit[At(asked)] = 0;
        c.Score = held ? score::RuledOut : 190;
    } else {
        c.Score = score::RuledOut;
    }
}

void ScoreQueenAnswer(BidderContext& c) {
    const int trump = AgreedSuit(c);
    c.MeaningCode = meaning::QueenOrKingAnswer;
    if (!IsSuit(trump) || !IsBid(c.CandidateCall)) {
        c.Score = score::RuledOut;
        return;
    }
    // Without the queen the cheapest bid in trumps; with it six, or when the cheapest is already
    // six, the cheapest bid below it.
    int level = 1;
    while (BidCode(level, trump) <= c.Auction.HighestBid) ++level;
    const CallCode denial = BidCode(level, trump);
    CallCode promise = BidCode(6, trump);
    if (level >= 6) promise = static_cast<CallCode>(c.Auction.HighestBid + 1);
    const int held = HoldsRank(c, trump, Queen) ? 1 : 0;
    if (c.CandidateCall == denial) {
        c.NewBidInfo.TrumpQueen = 0;
        c.Score = held ? score::RuledOut : 190;
    } else if (c.CandidateCall == promise && promise != denial) {
        c.NewBidInfo.TrumpQueen = 1;
        c.Score = held ? 190 : score::RuledOut;
    } else {
        c.Score = score::RuledOut;
    }
}

void ScoreControlAnswer(BidderContext& c) {
    const CallCode call = c.CandidateCall;
    if (c.RHOPassed && !IsBid(call)) return;
    c.MeaningCode = meaning::ControlAnswer;
    const bool interference = IsBid(c.RHOLastCall);
    const bool depo = DoubleShowsEven(c);
    int shown = 0;
    if (call == Pass || call == Double) {
        if (!interference) return;
        shown = (call == Pass) != depo ? 1 : 0;
    } else if (IsBid(call)) {
        shown = CallDistance(c.Auction.HighestBid, call) + (interference ? 1 : 0);
        const bool ownAsk = c.Players[c.Bidder].Meanings.Contains(meaning::AceAsk);
        if (ownAsk) shown += 2;
    } else {
        return;
    }
    c.NewBidInfo.MinControls = shown;
    c.NewBidInfo.MaxControls = shown;
    c.Score = 100 * Controls(c.BidderHand());
}

// ---- The strong 2C ----------------------------------------------------------------------------

// The points a positive answer to 2C shows.
constexpr int TwoClubPositiveMinimum = 8;

// A positive suit answer to 2C is made on high cards, each card of the suit beyond five
// counting one: a long suit without the honours waits.
bool PositiveValues(const BidderContext& c, int length) {
    return c.BidderHand().HCP + std::max(0, length - 5) >= TwoClubPositiveMinimum;
}

void ScoreTwoClubAnswer(BidderContext& c) {
    TBidInfo& info = c.NewBidInfo;
    const CallCode call = c.CandidateCall;
    const int s = c.CandidateStrain;
    if (!IsBid(call)) return;
    if (call >= BidCode(4, Clubs)) {
        c.Score = score::RuledOut;
        return;
    }
    const ConventionCards& card = c.Card();
    const bool negative = card.CardEquals("2CR", "NEG");
    const bool waiting = card.CardEquals("2CR", "WAIT");
    if (s == NoTrump) {
        if (call == BidCode(2, NoTrump) && negative) {
            c.MeaningCode = meaning::TwoClubWaiting;
            info.MaxPts = 7;
            c.Score = 20;
            return;
        }
        c.MeaningCode = meaning::TwoClubPositive;
        ShowBalanced(c);
        if (c.JumpCount == 0) {
            SetPoints(c, 8, 10);
        } else if (c.JumpCount == 1) {
            info.MinPts = 11;
        }
        c.Score = c.JumpCount > 1 ? score::RuledOut : 45;
        return;
    }
    const int length = MyLength(c, s);
    if (call == BidCode(2, Diamonds)) {
        c.MeaningCode = meaning::TwoClubWaiting;
        c.Score = 20;
        if (c.RHOPassed && negative) {
            info.MaxPts = 7;
            return;
        }
        if (waiting) return;
        c.MeaningCode = meaning::TwoClubPositive;
        info.MinPts = TwoClubPositiveMinimum;
        info.MinLen[Diamonds] = std::max(info.MinLen[Diamonds], 5);
        c.Score = c.BidderHand().ShapeCode == 4441 ? 91 : 10 * length;
        if (!PositiveValues(c, length)) c.Score = score::RuledOut;
        return;
    }
    c.MeaningCode = meaning::TwoClubPositive;
    info.MinPts = TwoClubPositiveMinimum;
    if (call > BidCode(3, Diamonds)) {
        c.Score = score::RuledOut;
        return;
    }
    c.Score = 10 * length + s;
    const Holding h = MyHolding(c, s);
    if (waiting) {
        info.MinLen[At(s)] = std::max(info.MinLen[At(s)], 5);
        info.Stopper[At(s)] = std::max(info.Stopper[At(s)], 1);
        if (length == 5 && TopHonourCount(h) < 2) c.Score = 1;
    } else {
        info.MinLen[At(s)] = std::max(info.MinLen[At(s)], 4);
        c.Score += SuitHCP(h) + 10 * length + (IsMajor(s) ? 2 : 0);
    }
    if (!PositiveValues(c, length)) c.Score = score::RuledOut;
}

void ScoreTwoClubStepAnswer(BidderContext& c) {
    TBidInfo& info = c.NewBidInfo;
    const CallCode call = c.CandidateCall;
    const bool interference =
        IsBid(c.RHOLastCall) && (c.Card().CardEquals("4NO", "DOPI") || DoubleShowsEven(c));
    const bool aces = c.Card().CardEquals("2CR", "ACES");
    c.MeaningCode = meaning::ControlAnswer;
    int shown = 0;
    bool lowest = false;
    int steps = 0;
    if (call == Double) {
        shown = 0;
    } else if (call == Pass) {
        if (c.RHOPassed) {
            c.Score = score::RuledOut;
            return;
        }
        shown = interference ? 1 : 0;
    } else if (IsBid(call)) {
        const CallCode base = IsBid(c.RHOLastCall) ? c.RHOLastCall : c.PartnerLastCall;
        steps = CallDistance(base, call) + (interference ? 2 : 0);
        shown = aces || steps > 3 ? steps - 1 : steps;
        // Without interference the first step is the weakest answer there is.
        lowest = !interference && steps == 1;
    } else {
        return;
    }
    c.Score = 100;
    if (aces) {
        SetCount(info.AcesCode, shown, false);
        info.MinPts = std::max(info.MinPts, 4 * shown);
        return;
    }
    c.ExplanationNumber = 128;
    info.MinControls = lowest ? 0 : shown;
    info.MaxControls = shown;
    // Three controls come twice: an ace and a king on the third step, three kings on the fourth.
    if (shown == 3) SetCount(info.AcesCode, steps == 3 ? 1 : 0, false);
    // The fewest points that make the controls: aces two at a time, a king for an odd one.
    if (!lowest) info.MinPts = std::max(info.MinPts, 2 * shown + shown % 2);
}

}  // namespace corvane::slam
