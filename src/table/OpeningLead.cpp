/*
 * Picks an opening lead by rules and supports checking it by simulation. LeadSituationFor builds
 * the situation, taking the bidder's judgement and records when its deal matches.
 * ChooseOpeningLead values each suit the leader holds. SuitLeadValue picks a candidate card with
 * attacking and passive figures from rules for the suit's shape and level, ValueOf blends and
 * adjusts them, and AdjustByHints applies the auction hints from LeadHints. The best value wins,
 * with ties going to the higher suit. LeadReader reruns the rules on other layouts,
 * LeadSimulationBlock builds the simulation request, and ChooseSimulatedLead picks among the suits
 * whose mean tricks stay near the best.
 */
#include "table/OpeningLead.h"

#include "bidding/HandEvaluation.h"
#include "bidding/SuitEvaluation.h"
#include "bidding/Verification.h"
#include "solver/PlayBlock.h"
#include "table/PlayParameters.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace corvane {

namespace {

// A candidate lead from one suit: the card's rank and its attacking (S1) and passive (S0)
// figures, blended by the mix factor. A fixed value skips the blend and the value rules.
struct Candidate {
    Candidate(TRank rank, int s1, int s0) : Rank(rank), S1(s1), S0(s0) {}
    Candidate(TRank rank, int s1, int s0, int fixed) : Rank(rank), S1(s1), S0(s0), Fixed(fixed) {}

    TRank Rank;
    int S1;
    int S0;
    // When set, Value skips the partner-suit and grand-slam checks, and ValueOf returns it
    // unchanged.
    std::optional<int> Fixed;
};

// The suit being valued and what its value depends on.
struct SuitView {
    const LeadSituation& S;
    int Suit;
    Holding H;
    int Len;
    // The first to fourth highest ranks of the suit, and its lowest.
    TRank C1, C2, C3, C4, Low;
    // The mix factor from MixFactor; 0.5 weights both figures equally.
    double F;
    // Top tricks over the leader's whole hand, not this suit alone.
    int TopTricks;
    // Set by the rules that lead from a sequence. In ValueOf it spares the suit the -10 given to a
    // suit the opponents showed.
    bool SequenceLead = false;

    bool NoTrumpContract() const { return S.Trump() == NoTrump; }
    bool IsTrumpSuit() const { return Suit == S.Trump(); }
    const TBidInfo& PartnerShown() const { return S.Shown(Partner(S.Leader())); }
    int PartnerMinLen() const { return PartnerShown().MinLen[static_cast<size_t>(Suit)]; }
    const THands& Leader() const { return S.Hands[S.Leader()]; }
    // Zero at no trump, so the trump tests below behave as for a leader with no trumps.
    Holding TrumpHolding() const { return NoTrumpContract() ? 0 : Leader().HoldingOf(S.Trump()); }
    // The fourth-highest card; from a suit of three the lowest, as no fourth card exists.
    TRank FourthBest() const { return Len >= 4 ? C4 : Low; }
};

int LeaderAces(const LeadSituation& s) {
    return Aces(s.Hands[s.Leader()]);
}

Candidate ShortSuit(const SuitView& v) {
    // Singletons start from the top card, and then the trump holding moves them up or down.
    // Example: a singleton jack against a suit contract, with the trump king and two more trumps,
    // gives 25 + 10 = 35, and the candidate {J, 39, 35}.
    int k = 0;
    if (v.Len == 1) {
        if (v.NoTrumpContract()) {
            k = -1;
        } else if (v.C1 == Ace) {
            k = 4;
        } else if (v.C1 <= Jack) {
            k = 25;
        } else {
            k = v.C1 == Queen ? 2 : 1;
        }
        const Holding trumps = v.TrumpHolding();
        if (v.NoTrumpContract() || trumps == 0) {
            k -= 4;
        } else if (HighestRank(trumps) >= King) {
            k += 10;
        }
    } else if (v.C1 == Ace) {
        k = v.C2 == Queen ? 1 : 3;
    } else if (v.C1 == King) {
        k = 0;
    } else {
        k = 14 - v.C1;
    }
    // This step also applies to singletons and can replace k outright. Three trumps headed by the
    // ace set it to 4. With no trumps, k drops by 6 but not below 1, so a singleton at no trump
    // goes -1, then -5, then 1, giving {C1, 5, 1}.
    const Holding trumps = v.TrumpHolding();
    const int trumpLength = Length(trumps);
    if (trumpLength == 0) {
        k = std::max(k - 6, 1);
    } else if (trumpLength >= 3 && HighestRank(trumps) == Ace) {
        k = 4;
    } else if (trumpLength >= 3 && HighestRank(trumps) >= Queen && v.Len == 2) {
        k = 2;
    }
    return {v.C1, k + 4, k};
}

Candidate NoTrumpRules(SuitView& v) {
    const LeadSituation& s = v.S;
    // The opponents' suit, unless six long, gets a fixed -5 with the low card.
    if (OpponentShowsSuit(s, v.Suit) && v.Len < 6) return {v.Low, 0, 0, -5};
    const int len = v.Len;
    // From A-J-10 or A-10-9, the second card is led.
    if (v.C1 == Ace && (v.C2 == Jack || v.C2 == Ten) && v.C3 == v.C2 - 1) {
        return {v.C2, 2 * len + 2, 2 * len - 3};
    }
    if (v.C1 == Ace && v.C2 == Queen && v.C3 == Jack) return {Queen, 2 * len + 2, 2 * len};
    // Touching top cards with the third within two make a sequence. Its passive figure, 5 per
    // card, is above its attacking figure, 4 per card.
    if (v.C2 == v.C1 - 1 && v.C3 >= v.C2 - 2) {
        v.SequenceLead = true;
        return {v.C1, 4 * len, 5 * len};
    }
    if (s.Level() >= 6 && v.C1 >= Queen && v.C2 < v.C1 - 1) return {v.FourthBest(), 1, 0};
    // Partner counts as at least three long. Example with hypothetical numbers: five cards, suit
    // HCP 4, declarer 3, dummy 2 gives x = 4 - 2 + 2 * (5 + 3 - 3 - 2) = 8. If those are K-J with
    // partner not shown three, x becomes 5 and the candidate is {fourth best, 5, 9}.
    const int partnerLen = std::max(v.PartnerMinLen(), 3);
    const int declarerLen = SuitLength(s.Hands[s.Declarer], v.Suit);
    const int dummyLen = SuitLength(s.Hands[s.Dummy()], v.Suit);
    int x = SuitHCP(v.H) - 2 + 2 * (len + partnerLen - declarerLen - dummyLen);
    const bool tenace = (v.C1 == Ace && v.C2 == Queen) || (v.C1 == King && v.C2 == Jack);
    if (tenace && v.PartnerMinLen() < 3) x -= 3;
    return {v.FourthBest(), x, x + 4};
}

Candidate ThreeCardRules(SuitView& v) {
    // A suit with no card of ten or higher leads its top card.
    if (v.C1 < Ten) return {v.C1, 2, 8};
    // A touching pair up to K-Q with the low card within two of the second is a sequence, and both
    // figures equal the top rank.
    if (v.C1 <= King && v.C2 == v.C1 - 1 && v.Low >= v.C2 - 2) {
        v.SequenceLead = true;
        return {v.C1, v.C1, v.C1};
    }
    switch (v.C1) {
    case Ten:
        return {v.Low, 3, 5};
    case Jack:
        return {v.Low, 1, 0};
    case Queen:
        return {v.Low, 6, 2};
    case King:
        return {v.Low, 10, 2};
    default:
        break;
    }
    // Headed by the ace; the jack or queen beside it is settled by the caller at no trump.
    if (v.C2 <= Ten) return {Ace, 4, 1};
    return {Ace, 10, 1};
}

Candidate LongSuitRules(SuitView& v) {
    // Reached only against a suit contract with four or more cards.
    if (v.C1 < Ten) return {v.C1, 4, 8};
    // An ace-headed long suit leads the ace with a deeply negative passive figure, lower still
    // with A-Q.
    if (v.C1 == Ace) return v.C2 == Queen ? Candidate{Ace, 0, -20} : Candidate{Ace, 1, -15};
    const bool kingJackTen = v.C1 == King && v.C2 == Jack && v.C3 == Ten;
    // Q-10-9, K-10-9 and K-J-10 lead the second card as a sequence.
    if (((v.C1 == Queen || v.C1 == King) && v.C2 == Ten && v.C3 == 9) || kingJackTen) {
        v.SequenceLead = true;
        return {v.C2, 15, 1};
    }
    if (v.C1 == King && v.C2 == Queen) return {King, 13, 2};
    if (v.C1 == King && v.C2 == Jack) return {v.C4, v.C4, 1};
    // A two-step gap between the top two cards gives suit HCP plus one. Otherwise each card past
    // four takes 2 off the suit HCP.
    const int a = v.C1 - v.C2 == 2 ? SuitHCP(v.H) + 1 : SuitHCP(v.H) - 2 * (v.Len - 4);
    switch (v.C1) {
    case Ten:
        return {v.C4, a, 1};
    case Jack:
        return {v.C4, a + 1, a + 1};
    case Queen:
        return {v.C4, a + 5, a + 1};
    default:
        return {v.C4, a + 4, a + 2};
    }
}

// The value rules: partner's suit and a grand slam's aces first, then the blend and the
// adjustments for trumps, partner's length, broken honours and no-trump length.
int ValueOf(const SuitView& v, const Candidate& c) {
    const LeadSituation& s = v.S;
    if (c.Fixed) return *c.Fixed;
    // The passive figure plus F times the difference, rounded half to even. Example: S1 39, S0 35,
    // F 0.7 gives 35 + 2.8, which rounds to 38.
    int value = RoundHalfEven(c.S0 + (c.S1 - c.S0) * v.F);
    // The opponents' suit drops to -10 unless it is a sequence lead, the contract is no trump, or
    // the suit is a singleton.
    if (!v.SequenceLead && !v.NoTrumpContract() && OpponentShowsSuit(s, v.Suit) && v.Len > 1)
        value = -10;
    // Trump leads: Q- or K-headed suits go to -10. Three or more cards lose one per card past
    // three. A doubleton with the jack or better goes to 1, a singleton is halved, and any other
    // doubleton gets at least S0 + 3.
    if (v.IsTrumpSuit()) {
        if (v.C1 == Queen || v.C1 == King) {
            value = -10;
        } else if (v.Len > 2) {
            value += 3 - v.Len;
        } else if (v.C2 >= Jack) {
            value = 1;
        } else if (v.Len == 1) {
            value /= 2;
        } else {
            value = std::max(value, c.S0 + 3);
        }
    } else if (v.PartnerMinLen() > 2) {
        // A suit partner showed three or more of gains 20 at no trump or when the passive figure
        // is above 3. Otherwise it gains partner's shown length.
        value += c.S0 > 3 || v.NoTrumpContract() ? 20 : v.PartnerMinLen();
    }
    // Top cards two steps apart from the ten up, such as K-J, lose half the top rank.
    if (v.C1 - v.C2 == 2 && v.C1 >= Ten) value -= v.C1 / 2;
    if (v.C1 == Jack && v.Len > 2) value -= 3;
    if (v.NoTrumpContract()) {
        // At 3NT the bar is (9 + 26) / 2 = 17, so 18 or more HCP adds one.
        if (v.Leader().HCP > (3 * s.Level() + 26) / 2) ++value;
        const int opponents = std::max(s.Shown(s.Declarer).MinLen[static_cast<size_t>(v.Suit)],
                                       s.Shown(s.Dummy()).MinLen[static_cast<size_t>(v.Suit)]);
        // A suit declarer or dummy showed four or more of loses that length.
        if (opponents > 3) value -= opponents;
        // Partner showing four gives t = 24; partner showing two with three of our own gives t =
        // 5. Either way t counts only above 4 and for a positive value.
        const int t = v.PartnerMinLen() > 3 ? 6 * v.PartnerMinLen() : v.PartnerMinLen() + v.Len;
        if (t > 4 && value > 0) {
            value += t;
            if (v.Len > 4) value += SuitHCP(v.H);
        }
    }
    return value;
}

struct Valued {
    Valued(TRank rank, int value, bool final = false) : Rank(rank), Value(value), Final(final) {}

    TRank Rank;
    int Value;
    bool Final;  // partner's suit or a grand slam's ace: nothing changes it
};

Valued Value(const SuitView& v, const Candidate& c) {
    if (!c.Fixed) {
        // Partner's competition suit scores 70 and a grand slam's ace 50. Both are final, so no
        // hint changes them.
        if (v.PartnerShown().CompetitionSuit == v.Suit) return {c.Rank, 70, true};
        if (v.C1 == Ace && v.S.Level() == 7) return {c.Rank, 50, true};
    }
    return {c.Rank, ValueOf(v, c)};
}

Valued SuitLeadValue(SuitView& v) {
    const LeadSituation& s = v.S;
    // The tricks declarer can afford to lose: at the four level, 3. An ace beside more top tricks
    // than that is cashed.
    const int spare = 7 - s.Level();
    // A king second means the suit is headed by A-K, so the ace is led.
    if (v.C2 == King) return Value(v, {Ace, 45 - v.Len, 45 - v.Len});
    if (v.C1 == Ace && v.TopTricks > spare) return Value(v, {Ace, 40 - v.Len, 40 - v.Len});
    // Singletons and doubletons reach ShortSuit only after the A-K and cashing checks.
    if (v.Len <= 2) return Value(v, ShortSuit(v));
    if (s.Level() == 7 && v.C1 == Ace) return Value(v, {Ace, 25 - v.Len, 25 - v.Len});
    if (s.Level() >= 6 && v.C1 == Ace && LeaderAces(s) >= 2)
        return Value(v, {Ace, 25 - v.Len, 25 - v.Len});
    if (s.Level() >= 6 && v.C1 == King && v.C2 == Queen)
        return Value(v, {King, 23 - v.Len, 23 - v.Len});
    if (v.Len == 3) {
        // A-Q-x or A-J-x at no trump keeps the length rules only if they reach 25. Otherwise the
        // second card is led with small figures.
        if (v.NoTrumpContract() && v.C1 == Ace && (v.C2 == Jack || v.C2 == Queen)) {
            const Valued byLength = Value(v, NoTrumpRules(v));
            if (byLength.Value >= 25) return byLength;
            // Cleared in case the length rules set it, so the fallback lead is not treated as a
            // sequence.
            v.SequenceLead = false;
            return Value(v, {v.C2, v.C2 == Jack ? 3 : 4, 1});
        }
        return Value(v, ThreeCardRules(v));
    }
    if (v.NoTrumpContract()) {
        const Candidate c = NoTrumpRules(v);
        Valued valued = Value(v, c);
        const bool aceQueenJack = v.C1 == Ace && v.C2 == Queen && v.C3 == Jack && !c.Fixed;
        // A-Q-J at no trump, shorter than five, drops to 3 against a declarer with 15 or more
        // total points, unless the value is fixed or final.
        if (aceQueenJack && !valued.Final && TotalPoints(s.Hands[s.Declarer]) >= 15 && v.Len < 5)
            valued.Value = 3;
        return valued;
    }
    // Long suits against a suit contract.
    const bool sequence = v.C1 >= Ten && v.C1 <= King && v.C2 == v.C1 - 1 && v.C3 >= v.C2 - 2;
    if (sequence) {
        v.SequenceLead = true;
        Valued valued = Value(v, {v.C1, v.C1 + 4, v.C1 + 6});
        if (!valued.Final) valued.Value += 12;
        return valued;
    }
    return Value(v, LongSuitRules(v));
}

// Slam bonus for honours and the hints from the auction, after the suit's own rules.
int AdjustByHints(const SuitView& v, int value, const std::string& hints) {
    const LeadSituation& s = v.S;
    // At slam, two honours of jack or better in a side suit add one.
    if (s.Level() >= 6 && v.Len > 1 && v.C2 >= Jack && !v.IsTrumpSuit()) ++value;
    // No hint moves a non-positive value, a singleton or a void. A trump suit is capped at 5.
    if (hints.empty() || value <= 0 || v.Len <= 1) return value;
    if (v.IsTrumpSuit()) return std::min(value, 5);
    const char letter = StrainLetters[static_cast<size_t>(v.Suit)];
    // LeadHints writes an optional "X " prefix, "+S" for partner's suits and "-s" for the
    // opponents'. An upper-case letter weighs 15 and a lower-case one 5, and the "X" prefix
    // doubles the weight. Only the first matching letter counts. Example: with "X -h", a heart
    // value of 10 becomes 10 - 10 = 0, and a '+' entry adds but never above 39.
    for (size_t i = 0; i < hints.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(hints[i])) != letter) continue;
        int w = std::isupper(static_cast<unsigned char>(hints[i])) ? 15 : 5;
        if (hints[0] == 'X') w *= 2;
        if (i > 0 && hints[i - 1] == '-') return value - w;
        return std::min(value + w, 39);
    }
    return value;
}

bool ShowsSuit(const LeadSituation& s, TSeat seat, int suit) {
    const TBidInfo& shown = s.Shown(seat);
    const MeaningSet& meanings = s.Meanings[seat];
    // A seat shows a suit by its competition suit or a one-club or one-diamond opening. It also
    // shows one by five or more cards, four not shown by a double, or three in its bid suit.
    if (shown.CompetitionSuit == suit) return true;
    if (suit == Clubs && meanings.Contains(meaning::OneClubOpening)) return true;
    if (suit == Diamonds && meanings.Contains(meaning::OneDiamondOpening)) return true;
    const int min = shown.MinLen[static_cast<size_t>(suit)];
    if (min >= 5) return true;
    if (min == 4) return !s.ShownByDouble[seat][static_cast<size_t>(suit)];
    return min == 3 && shown.BidSuit == suit;
}

}  // namespace

bool SameDeal(const BidderContext& known, const TableHands& hands) {
    for (TSeat seat = North; seat <= West; ++seat) {
        for (int suit = Clubs; suit <= Spades; ++suit) {
            const auto i = static_cast<size_t>(suit);
            // Only the dealt holdings are compared, card for card in every seat.
            if (known.Hands[seat].Suits[i].DealtHolding != hands[seat].Suits[i].DealtHolding)
                return false;
        }
    }
    return true;
}

LeadSituation LeadSituationFor(CallCode contract, TSeat declarer, const TableHands& hands,
                               const BidderContext* known) {
    LeadSituation s;
    s.Contract = contract;
    s.Declarer = declarer;
    s.Hands = hands;
    // Every hand goes back to its dealt holdings before anything is evaluated.
    for (THands& hand : s.Hands) hand.RestoreDealtHoldings();
    const bool sameCards = known != nullptr && SameDeal(*known, hands);
    // With no bidder context or a different deal, the hands are evaluated afresh and the records
    // reset. Meanings and ShownByDouble stay at their defaults.
    if (!sameCards) {
        for (THands& hand : s.Hands) EvaluateHand(hand);
        s.Records.Reset(North);
        return s;
    }
    // The bidder's figures include what the auction added (fit points), as the bidder judged.
    for (TSeat seat = North; seat <= West; ++seat) {
        const THands& judged = known->Hands[seat];
        THands& hand = s.Hands[seat];
        hand.HCP = judged.HCP;
        hand.LengthPts = judged.LengthPts;
        hand.SupportPts = judged.SupportPts;
        hand.ShapeCode = judged.ShapeCode;
        hand.Balanced = judged.Balanced;
        s.Meanings[seat] = known->Players[seat].Meanings;
        s.ShownByDouble[seat] = known->Players[seat].ShownByDouble;
    }
    s.Records = known->Records;
    return s;
}

int TopTricks(const THands& hand) {
    int tricks = 0;
    for (int suit = Clubs; suit <= Spades; ++suit) {
        // Counts the unbroken run from the ace down in each suit: A-K-Q-5 gives 3, and K-Q-J gives
        // 0.
        for (TRank r = Ace; r >= 2 && Holds(hand.HoldingOf(suit), r); --r) ++tricks;
    }
    return tricks;
}

double MixFactor(const LeadSituation& s) {
    const THands& declarer = s.Hands[s.Declarer];
    // The strength declarer and dummy lack for the contract. Example at four of a suit: 3 * 4 + 14
    // - 16 - 10 = 0.
    const int spareStrength =
        3 * s.Level() + 14 - TotalPoints(declarer) - TotalPoints(s.Hands[s.Dummy()]);
    const int leaderEdge = s.Hands[s.Leader()].HCP - TotalPoints(s.Hands[Partner(s.Leader())]);
    int h = -std::min(spareStrength, 3) - leaderEdge / 4;
    // Integer division applies. With spare 0 and leader 10 HCP against partner's 6 total points, h
    // = 0 - 1 = -1. A declarer with 16 then gives min(0, -3) = -3 and F = 0.2, leaning to the
    // passive figure.
    if (TotalPoints(declarer) >= 12) h = std::min(h / 2, -3);
    h = std::clamp(h, -5, 5);
    return 0.5 + 0.1 * h;
}

bool OpponentShowsSuit(const LeadSituation& s, int suit) {
    const TSeat leader = s.Leader();
    if (ShowsSuit(s, LHO(leader), suit) || ShowsSuit(s, RHO(leader), suit)) return true;
    const MeaningSet theirs = s.Meanings[LHO(leader)] | s.Meanings[RHO(leader)];
    // A Precision one-diamond from either opponent also counts diamonds as shown.
    return suit == Diamonds && theirs.Contains(meaning::PrecisionOneDiamond);
}

std::string LeadHints(const LeadSituation& s) {
    const TBidInfo& partner = s.Shown(Partner(s.Leader()));
    // The "X " prefix, which AdjustByHints reads to double every hint, is added when partner
    // showed more than 10 points.
    std::string hints = partner.MinPts > 10 ? "X " : "";
    for (int suit = Clubs; suit <= Spades; ++suit) {
        const char letter = StrainLetters[static_cast<size_t>(suit)];
        if (partner.BidSuit == suit || partner.BidSecondSuit == suit) {
            hints += '+';
            hints += letter;
        } else if (OpponentShowsSuit(s, suit)) {
            hints += '-';
            hints += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        }
    }
    return hints;
}

OpeningLeadChoice ChooseOpeningLead(const LeadSituation& s, const std::string& hints) {
    OpeningLeadChoice choice;
    // Suits the leader lacks keep NotHeld.
    choice.Values.fill(OpeningLeadChoice::NotHeld);
    const THands& leader = s.Hands[s.Leader()];
    const double f = MixFactor(s);
    const int topTricks = TopTricks(leader);
    // Below any value the rules give, so the first held suit always sets a card. Because the test
    // is >=, a later, higher suit wins a tie.
    int best = -101;
    for (int suit = Clubs; suit <= Spades; ++suit) {
        const Holding h = leader.HoldingOf(suit);
        if (Length(h) == 0) continue;
        SuitView v{s,
                   suit,
                   h,
                   Length(h),
                   NthHighest(h, 1),
                   NthHighest(h, 2),
                   NthHighest(h, 3),
                   NthHighest(h, 4),
                   LowestRank(h),
                   f,
                   topTricks};
        const Valued valued = SuitLeadValue(v);
        const int value = valued.Final ? valued.Value : AdjustByHints(v, valued.Value, hints);
        choice.Values[static_cast<size_t>(suit)] = value;
        // A rank the rules name but the suit lacks falls back to the lowest card.
        const TRank rank = Holds(h, valued.Rank) ? valued.Rank : LowestRank(h);
        choice.SuitCards[static_cast<size_t>(suit)] = MakeCard(suit, rank);
        if (value >= best) {
            best = value;
            choice.Card = MakeCard(suit, rank);
        }
    }
    return choice;
}

// The situation is copied twice: original_ keeps the judged hands, and work_ is overwritten for
// each layout.
LeadReader::LeadReader(const LeadSituation& s, int chosenSuit)
    : original_(s), work_(s), chosenSuit_(chosenSuit) {}

CardCode LeadReader::operator()(const DealHoldings& deal) {
    // A seat whose cards match the given hand keeps the bidder's judged figures. A changed hand
    // gets the new cards and is evaluated afresh.
    for (TSeat seat = North; seat <= West; ++seat) {
        const THands& given = original_.Hands[seat];
        THands& hand = work_.Hands[seat];
        bool same = true;
        for (int suit = Clubs; suit <= Spades; ++suit)
            same = same && given.HoldingOf(suit) == deal[seat][static_cast<size_t>(suit)];
        if (same) {
            hand = given;
        } else {
            hand.SetHoldings(deal[seat]);
            EvaluateHand(hand);
        }
    }
    const OpeningLeadChoice choice = ChooseOpeningLead(work_, LeadHints(work_));
    // A chosen suit in range returns the rules' card for that suit; any other value returns the
    // overall choice.
    return chosenSuit_ >= Clubs && chosenSuit_ <= Spades
               ? choice.SuitCards[static_cast<size_t>(chosenSuit_)]
               : choice.Card;
}

PlayBlock LeadSimulationBlock(const LeadSituation& s, int doubled, Vulnerability vul,
                              int simBidTime, std::int32_t seed) {
    PlayBlockRequest r;
    r.Contract = {s.Contract, doubled, s.Declarer, vul};
    r.Seat = s.Leader();
    // The leader's dealt cards, clubs up and each suit from the ace down, at most 13.
    std::size_t n = 0;
    const THands& leader = s.Hands[s.Leader()];
    for (int suit = Clubs; suit <= Spades; ++suit) {
        for (TRank rank = Ace; rank >= 2 && n < 13; --rank) {
            if (Holds(leader.Suits[static_cast<size_t>(suit)].DealtHolding, rank))
                r.SeatCards[n++] = MakeCard(suit, rank);
        }
    }
    r.Seed = seed;
    r.Shown = &s.Records;
    PlayBlock block = BuildPlayBlock(r);
    // Example: a simBidTime of 3 gives 30 / 2.0 = 15.
    block[sds::block::TimeAllowance] = RoundHalfEven(simBidTime * 10 / 2.0);
    return block;
}

CardCode ChooseSimulatedLead(const OpeningLeadChoice& rules, const LeadTricks& tricks, int layouts) {
    // With no layouts there are no means, so the rules' card stands.
    if (layouts <= 0) return rules.Card;
    const auto mean = [&](CardCode card) {
        return static_cast<double>(tricks[static_cast<size_t>(SuitOf(card))]
                                         [static_cast<size_t>(RankOf(card))]) /
               layouts;
    };
    // The first pass finds the best mean over the suits' cards; the second keeps those within
    // LeadSimulationMargin of it. Among the cards kept, the highest rules value wins, with ties
    // going to the higher suit. The card with the best mean always qualifies, so the result never
    // falls back to rules.Card by accident.
    double best = -1;
    for (const CardCode card : rules.SuitCards) {
        if (IsCard(card)) best = std::max(best, mean(card));
    }
    CardCode chosen = rules.Card;
    int chosenValue = OpeningLeadChoice::NotHeld;
    for (int suit = Clubs; suit <= Spades; ++suit) {
        const CardCode card = rules.SuitCards[static_cast<size_t>(suit)];
        if (!IsCard(card) || mean(card) < best - LeadSimulationMargin) continue;
        // The higher suit on equal values, as the rules lead.
        if (rules.Values[static_cast<size_t>(suit)] >= chosenValue) {
            chosenValue = rules.Values[static_cast<size_t>(suit)];
            chosen = card;
        }
    }
    return chosen;
}

}  // namespace corvane
