// Opening bids: the first bid at the table, by the card of the side. One of a suit by length,
// strength and seat; notrump by range; two-level openings as the card defines them (strong
// artificial 2C, natural forcing, weak, strong natural, Flannery, Roman); preempts by seat and
// vulnerability; and the Precision openings when the card plays that system.
#include "bidding/rules/SituationRules.h"

#include "bidding/HandEvaluation.h"
#include "bidding/PartnershipEvaluation.h"
#include "bidding/SuitEvaluation.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace corvane {

namespace {

size_t At(int i) { return static_cast<size_t>(i); }

// Where the opening scorer looks: the candidate, the hand and the card of the side.
struct Opening {
    BidderContext& c;
    THands& hand;
    ConventionCards& card;
    TBidInfo& info;
    int strain;
    int level;
    int seat;  // 0 first .. 3 fourth

    explicit Opening(BidderContext& context)
        : c(context), hand(context.BidderHand()), card(context.Card()), info(context.NewBidInfo),
          strain(context.CandidateStrain), level(context.CandidateLevel), seat(context.CallCount()) {}

    int Length(int suit) const { return SuitLength(hand, suit); }
    Holding Suit(int suit) const { return hand.HoldingOf(suit); }
    int Total() const { return TotalPoints(hand); }
    bool FirstOrSecond() const { return seat < 2; }
    const std::string& Value(std::string_view key) const { return card.CurrentCard().Value(key); }
    bool Is(std::string_view key, std::string_view value) const { return card.CardEquals(key, value); }
    bool Ticked(std::string_view key) const { return card.CardTicked(key); }
    // A two-bid key's value as compared: upper case, four characters at most.
    std::string TwoBidValue(int suit) const {
        // The suit indexes this table directly, so it must be 0 to 3; each key is the two-level
        // bid in that suit.
        static constexpr std::array<std::string_view, 4> keys{"2C", "2D", "2H", "2S"};
        // substr keeps at most four characters: a longer card value is compared by its first four
        // only, and a shorter one whole.
        std::string v = Value(keys[At(suit)]).substr(0, 4);
        // The cast through unsigned char keeps toupper defined for any byte, so a value typed in
        // lower case still matches the upper-case codes tested in ScoreTwoOfASuit.
        for (char& ch : v) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        return v;
    }
    // PreemptAllowance reads this as 0, 1 or 2 from favourable to unfavourable, and the later-seat
    // minimums rise by the same steps.
    int RelativeVul() const { return RelativeVulnerability(c.Vul, Side(c.Bidder)); }
    // Tricks a preempt may go down: 4 favourable, 3 equal, 2 unfavourable.
    int PreemptAllowance() const { return 4 - RelativeVul(); }
    // The same for a preempt at the three level or higher, where a vulnerable side risks two
    // tricks at most: both sides vulnerable counts as unfavourable unless the card plays very
    // light preempts.
    int HighPreemptAllowance() const {
        // Example: at equal vulnerability with our side vulnerable the allowance of 3 is cut to 2;
        // when our side is not vulnerable it passes through unchanged.
        if (c.Vulnerable && !Ticked("VLPRE")) return std::min(PreemptAllowance(), 2);
        return PreemptAllowance();
    }
    // Scores a candidate not already ruled out.
    void ScoreIfAlive(int v) const {
        // RuledOut works as a floor: once a rule has ruled the candidate out, later preferences
        // set here cannot revive it, though direct assignments to c.Score still can.
        if (c.Score > score::RuledOut) c.Score = v;
    }
};

void SetRange(Opening& o, std::string_view code) {
    // The card supplies both bounds of the range named by code, and later lines may still raise or
    // replace either one.
    SetPoints(o.c, o.card.CardLow(code), o.card.CardHigh(code));
}

// ---- One of a suit ------------------------------------------------------------------------------

void ScoreOneMajor(Opening& o, int l) {
    BidderContext& c = o.c;
    // The four-card test reads key 1M12 in first or second seat and 1M34 in third or fourth.
    const bool fourCardMajors = (o.FirstOrSecond() && o.Is("1M12", "4")) || (!o.FirstOrSecond() && o.Is("1M34", "4"));
    if (fourCardMajors) {
        o.info.MinLen[At(o.strain)] = 4;
        // A four-card major needs four high-card points in the suit; the direct assignment means a
        // later ScoreIfAlive cannot lift it.
        if (l == 4 && SuitHCP(o.Suit(o.strain)) < 4) c.Score = score::RuledOut;
    } else {
        o.info.MinLen[At(o.strain)] = 5;
    }
    const bool fiveCardMajorsAnySeat =
        (o.FirstOrSecond() && o.Is("ML12", "5")) || (!o.FirstOrSecond() && o.Is("ML34", "5"));
    // A 4-4-4-1 with a singleton club prefers 1H at 6; 1S keeps the score ScoreOneOfASuit gave it.
    if (o.hand.ShapeCode == 4441 && o.Length(Clubs) == 1) {
        if (o.strain == Hearts) o.ScoreIfAlive(6);
    } else if (!fiveCardMajorsAnySeat) {
        // Without five-card majors in this seat, a later-seat four-card major with more than 12
        // points is ruled out, and a fourth-seat one under five cards drops to 1.
        if (o.seat >= 2 && l == 4 && o.Total() > 12) c.Score = score::RuledOut;
        if (o.seat == 3 && l < 5) o.ScoreIfAlive(1);
    }
    const bool fourFourMajors = o.Length(Hearts) == 4 && o.Length(Spades) == 4;
    // Five spades and five clubs with under 15 points and under five high-card points in spades
    // rules out both major openings, whichever strain is scored.
    if (o.Length(Clubs) == 5 && o.Length(Spades) == 5 && o.Total() < 15 && SuitHCP(o.Suit(Spades)) < 5) {
        c.Score = score::RuledOut;
    } else if (fourFourMajors && o.seat == 2 && o.Total() < 13 && o.strain == Hearts) {
        o.ScoreIfAlive(5);
    } else if (fourFourMajors) {
        o.ScoreIfAlive(o.strain == Hearts ? 3 : 2);
    }
}

void ScoreOneMinor(Opening& o, int l) {
    BidderContext& c = o.c;
    const int clubs = o.Length(Clubs);
    const int diamonds = o.Length(Diamonds);
    const bool fiveFourMinimum = clubs == 5 && diamonds == 4 && o.Total() <= 16;
    // Five clubs with four or more diamonds and at most 16 points never opens 1C; with 2-2-4-5 and
    // 14 points the 1C candidate is ruled out here and 1D passes the shorter-minor test below.
    if (o.strain == Clubs && clubs == 5 && diamonds >= 4 && o.Total() <= 16) {
        c.Score = score::RuledOut;
    } else if (o.Total() < 13 && o.hand.HandQuickTricks < 2) {
        c.Score = score::RuledOut;
    } else if (o.strain == Diamonds && diamonds < clubs && !fiveFourMinimum) {
        // The shorter minor is never opened, however thin the longer one: only five clubs and
        // four diamonds with a minimum open 1D.
        c.Score = score::RuledOut;
    } else if (c.Score >= 0 && ((o.strain == Diamonds && l == 3) ||
                                (o.hand.HCP < 12 && HonourCount(o.Suit(o.strain)) < 2))) {
        // Only a non-negative score is lowered here: 1D on three cards, or a minor with under two
        // honours when the hand has under 12 high-card points.
        c.Score = 2;
    }
    // When GENS is K-S, a minimum with at most 2.5 quick tricks survives only with exactly 13
    // points, four or more in the suit and four or more spades.
    if (o.Is("GENS", "K-S") && o.hand.HandQuickTricks <= 2.5 && o.Total() <= 13 &&
        (l < 4 || o.Total() < 13 || (o.Total() == 13 && o.Length(Spades) < 4))) {
        c.Score = score::RuledOut;
    }
    const std::string& expected = o.Value(o.strain == Diamonds ? "DLEN" : "CLEN");
    int min = 0;
    // DLEN or CLEN sets the promised length as 4, 3 or 2, any other value giving 0; the assignment
    // replaces, rather than raises, the length set before.
    if (expected == "4") min = 4;
    else if (expected == "3") min = 3;
    else if (expected == "2") min = 2;
    o.info.MinLen[At(o.strain)] = min;
}

// Rules every one-level opening shares, after the suit's own: two long suits, fourth seat and
// light hands.
void ScoreOneLevelSeatRules(Opening& o, int l) {
    BidderContext& c = o.c;
    // A second suit of five or more ranking above the longest, under 17 points, is preferred at
    // 100; this replaces any earlier score, though the two seat tests after it can still rule the
    // candidate out.
    if (o.strain == SecondSuit(o.hand) && l >= 5 && LongestSuit(o.hand) < o.strain && o.Total() < 17) {
        c.Score = 100;
    }
    // Example: 11 total points with three spades come to 14 and are ruled out in fourth seat; a
    // fourth spade makes 15 and the opening stands.
    if (o.seat == 3 && o.Total() + o.Length(Spades) <= 14 && o.hand.HCP < 13) c.Score = score::RuledOut;
    // Example: 10 high-card points with a 5-4 shape sum to 19 and are ruled out; with 5-5 they
    // reach 20 and stay.
    if (o.seat < 3 && o.hand.HCP <= 10 &&
        o.hand.HCP + LongestLength(o.hand) + SecondLength(o.hand) < 20) {
        c.Score = score::RuledOut;
    }
}

bool RuleOfTwenty(const THands& hand) {
    return hand.HCP + LongestLength(hand) + SecondLength(hand) >= 20;
}

void ScoreOneOfASuit(Opening& o) {
    BidderContext& c = o.c;
    const int l = o.Length(o.strain);
    // The meaning is offset from the 1C opening by the strain, so the meanings for 1C to 1S must
    // follow the strain order.
    c.MeaningCode = static_cast<MeaningCode>(meaning::OneClubOpening + o.strain);
    int min = 13;
    // With very light openings the minimum follows vulnerability: 12 favourable, 13 equal, 14
    // unfavourable.
    if (o.card.VeryLightOpenings()) min = 12 + o.RelativeVul();
    // In first or second seat a hand whose high-card points and two longest suits come to 20
    // opens a point lighter.
    if (o.FirstOrSecond() && o.Total() < min && RuleOfTwenty(o.hand)) min = std::min(min, 12);
    SetPoints(c, min, 22);
    // Length is the score unless a five-card suit, under 17 points and a longest suit other than
    // clubs make it 10 plus the strain, so the higher-ranking of two long suits wins.
    if (l < 5 || o.Total() >= 17 || LongestSuit(o.hand) == Clubs) {
        c.Score = l;
    } else {
        c.Score = 10 + o.strain;
    }
    if (o.seat >= 2) {
        // In third and fourth seat this replaces the lower bound just set with 11, or 9 with VL3RD
        // ticked; the tests below then decide hand by hand.
        o.info.MinPts = o.Ticked("VL3RD") ? 9 : 11;
        if (o.hand.HCP <= 7) {
            c.Score = score::RuledOut;
        } else if (!o.hand.Balanced && o.Total() < 13 && LosingTrickTotal(o.hand) > o.info.MaxLosers) {
            c.Score = score::RuledOut;
        } else if (!(o.Total() > 12 || l >= 5 || (o.Length(Hearts) >= 3 && o.Length(Spades) >= 3))) {
            c.Score = score::RuledOut;
        } else if (o.hand.HCP == o.info.MinPts && LosingTrickTotal(o.hand) >= 8) {
            c.Score = score::RuledOut;
        }
    }
    // The suit's own rules run before the shared seat rules, so the seat rules have the last word.
    if (IsMajor(o.strain)) {
        ScoreOneMajor(o, l);
    } else {
        ScoreOneMinor(o, l);
    }
    ScoreOneLevelSeatRules(o, l);
}

// ---- Notrump ----------------------------------------------------------------------------------

Strain LongerMinor(const Opening& o) { return o.Length(Diamonds) > o.Length(Clubs) ? Diamonds : Clubs; }

// The hand's doubletons all hold the queen or better.
bool NoWeakDoubleton(const Opening& o) {
    for (int s = Clubs; s <= Spades; ++s) {
        // Holdings are rank bit masks with higher ranks in higher bits, so a doubleton of cards
        // all below the queen, such as J10, compares lower than the queen's bit, while Q2 or A3
        // does not.
        if (o.Length(s) == 2 && (o.Suit(s) & FullSuit) < RankBit(Queen)) return false;
    }
    return true;
}

void ScoreNotrumpOpening(Opening& o) {
    BidderContext& c = o.c;
    TBidInfo& info = o.info;
    // With NAMY ticked, 3NT shows the longer minor, ties going to clubs, seven long headed by ace,
    // king and queen, with exactly two aces or two kings; it is never bid in fourth seat.
    if (o.level == 3 && o.Ticked("NAMY")) {
        c.MeaningCode = meaning::GamblingOrNamyats;
        c.ExplanationNumber = 1;
        const Strain minor = LongerMinor(o);
        info.MinLen[At(minor)] = 7;
        info.MaxLosers = 6;
        const Holding h = o.Suit(minor);
        const bool solid = Holds(h, Ace) && Holds(h, King) && Holds(h, Queen);
        c.Score = o.seat != 3 && solid && (Aces(o.hand) == 2 || Kings(o.hand) == 2) ? 100 : score::RuledOut;
        return;
    }
    if (o.level == 3 && o.Is("3N", "GAMB")) {
        c.MeaningCode = meaning::GamblingOrNamyats;
        c.ExplanationNumber = 183;
        const Strain minor = LongerMinor(o);
        info.MinLen[At(minor)] = 7;
        // Losers follow the preempt allowance, half a loser fewer in third seat: favourable first
        // seat allows 7.5 down to 6.5, unfavourable third seat 5 down to 4.
        info.MaxLosers = 3.5 + o.PreemptAllowance() - (o.seat == 2 ? 0.5 : 0.0);
        info.MinLosers = info.MaxLosers - 1;
        const Strain second = SecondSuit(o.hand);
        // Under 5.4 losers is too strong for the gamble, and once another bid has scored above
        // zero a seven-card minor drops to 1.
        if (LosingTrickTotal(o.hand) < 5.4 ||
            (IsBid(c.ChosenCall) && c.BestScore > 0 && o.Length(minor) < 8)) {
            c.Score = 1;
        } else if (o.FirstOrSecond() && IsMajor(second) && o.Length(second) >= 4) {
            c.Score = -1;
        } else {
            c.Score = 100;
        }
        return;
    }
    if (o.level <= 3) {
        if (o.level == 1) {
            c.MeaningCode = meaning::OneNTOpening;
            c.Score = 11;
            ShowBalanced(c);
            OneNTSituation situation;
            situation.WeVulnerable = c.Vulnerable;
            situation.TheyVulnerable = SeatVulnerable(c.Vul, NextSeat(c.Bidder));
            situation.OpenerInFirstOrSecondSeat = o.FirstOrSecond();
            // The card picks the 1NT range from both sides' vulnerability and the seat.
            SetRange(o, o.card.ActiveOneNTRange(situation));
        } else if (o.level == 2) {
            c.MeaningCode = meaning::TwoNTOpening;
            c.Score = 100;
            ShowBalancedUpTo(c, 5);
            SetRange(o, "TN");
        } else {
            c.MeaningCode = meaning::ThreeNTOpening;
            c.Score = 100;
            for (int s = Clubs; s <= Spades; ++s) SetLength(c, s, 1, 8);
            ShowStoppersWherePartnerHasNone(c, 1);
            SetRange(o, "HN");
        }
        // A 5-4-2-2 stays in notrump, scoring 2 at most, only with every doubleton holding the
        // queen or better and a minor as the four-card suit, or when the card's ONA range starts
        // below 14.
        if (o.hand.ShapeCode == 5422) {
            const bool survives = (NoWeakDoubleton(o) && !IsMajor(SecondSuit(o.hand))) ||
                                  o.card.CardRange("ONA").first < 14;
            c.Score = survives ? std::min(c.Score, 2) : score::RuledOut;
        }
        // Notrump ranges are high-card points: a five-card suit adds nothing to them.
        info.PointsAreHCP = 1;
        const Strain longest = LongestSuit(o.hand);
        // When GENS is PREC, a five-card minor with under three high-card points in it is ruled
        // out at exactly the range's minimum.
        if (o.Is("GENS", "PREC") && LongestLength(o.hand) == 5 && !IsMajor(longest) &&
            SuitHCP(o.Suit(longest)) < 3 && o.Total() == info.MinPts) {
            c.Score = score::RuledOut;
        }
        return;
    }
    if (o.level == 4) {
        c.MeaningCode = meaning::AceAsk;
        // 4NT sets no card range; it promises 33 points.
        info.MinPts = 33;
        c.Score = 100;
        return;
    }
    c.MeaningCode = meaning::SignOff;
    // Higher notrump openings allow 6.5 minus the level in losers: 1.5 at 5NT, 0.5 at 6NT, -0.5 at
    // 7NT.
    info.MaxLosers = 6.5 - o.level;
    info.BalancedShown = 1;
    ShowStoppersWherePartnerHasNone(c, 1);
    info.MinPts = 25;
    // 5NT scores 5; six or seven needs all four aces or is ruled out.
    c.Score = o.level == 5 || Aces(o.hand) == 4 ? 5 : score::RuledOut;
}

// ---- Two-level suit openings ------------------------------------------------------------------

constexpr std::array<std::string_view, 4> TwoLevelRangeCodes{"TCH", "TDH", "THH", "TSH"};

void ScoreWeakTwo(Opening& o) {
    BidderContext& c = o.c;
    TBidInfo& info = o.info;
    c.MeaningCode = meaning::WeakTwo;
    SetRange(o, TwoLevelRangeCodes[At(o.strain)]);
    // When the card range gives no lower bound, the weak two falls back to 6.
    if (info.MinPts == 0) info.MinPts = 6;
    info.PointsAreHCP = 1;
    info.MinLosers = 6.6;
    // The shape of a weak two holds in every seat; later seats only relax the losers and the
    // points. Without it a third- or fourth-seat weak two would promise no length at all. Nine
    // losers is a six-card suit headed by one top honour and nothing outside.
    info.MaxLosers = 9;
    // Side suits are capped first, so the last call fixes the bid suit itself at six or seven.
    SetLength(c, Spades, 1, 3);
    SetLength(c, Hearts, 1, 3);
    SetLength(c, Diamonds, 1, 4);
    SetLength(c, Clubs, 1, 4);
    SetLength(c, o.strain, 6, 7);
    // After three passes a weak hand passes the deal out.
    if (o.seat == 3) {
        c.Score = score::RuledOut;
        return;
    }
    // Only third seat reaches here: half a loser fewer, a minimum of 6 plus the relative
    // vulnerability, and a minor may reach 13 points.
    if (!o.FirstOrSecond()) {
        info.MaxLosers -= 0.5;
        info.MinPts = std::max(info.MinPts, 6 + o.RelativeVul());
        if (!IsMajor(o.strain)) info.MaxPts = std::max(info.MaxPts, 13);
    }
    const int l = o.Length(o.strain);
    // A shape code ending in 11, or under two high-card points in the suit, rules the weak two out
    // in every seat.
    if (o.hand.ShapeCode % 100 == 11 || SuitHCP(o.Suit(o.strain)) < 2) {
        c.Score = score::RuledOut;
    } else if (!o.FirstOrSecond() && IsMajor(o.strain)) {
        if (o.Length(OtherMajor(o.strain)) == 4) {
            c.Score = 1;
        } else {
            c.Score = l == 6 && o.Total() < 12 ? 15 : 5;
        }
    } else {
        c.Score = 5;
    }
}

void ScoreStrongNaturalTwo(Opening& o) {
    BidderContext& c = o.c;
    TBidInfo& info = o.info;
    c.MeaningCode = meaning::StrongNaturalTwo;
    info.MinLen[At(o.strain)] = 5;
    info.PointsAreHCP = 1;
    info.MaxLosers = 5.25;
    info.MinLosers = 3.4;
    const Holding h = o.Suit(o.strain);
    const double quality = HonourCount(h) + (Holds(h, Ten) ? 0.5 : 0.0);
    const int l = Length(h);
    if ((l == 5 && quality < 4) || (l >= 6 && quality < 3 && TopHonourCount(h) <= 1)) {
        c.Score = score::RuledOut;
    } else if (SecondLength(o.hand) == 4 && !IsMajor(SecondSuit(o.hand))) {
        c.Score = 70;
    } else {
        c.Score = 200;
    }
}

void ScoreTwoOfASuit(Opening& o) {
    BidderContext& c = o.c;
    TBidInfo& info = o.info;
    // The card range is set first, so the weak-two test below reads its upper bound and the
    // forcing branch can raise its lower one.
    SetRange(o, TwoLevelRangeCodes[At(o.strain)]);
    const std::string v = o.TwoBidValue(o.strain);
    if (o.strain == Clubs && (v == "F" || o.Is("FO", "2C"))) {
        const bool byControls = o.Is("2CR", "CTLS") || o.Is("2CR", "ACES");
        c.MeaningCode = byControls ? meaning::StrongTwoClubsControls : meaning::StrongTwoClubs;
        // Playing strength is counted in losers: 4.2 when a major is longest, 3.1 otherwise.
        info.MaxLosers = IsMajor(LongestSuit(o.hand)) ? 4.2 : 3.1;
        // Either the points (a strong balanced hand) or the playing strength qualifies.
        info.PointsOrLosers = 1;
        // Example: 20 points with a 5-4 shape scores 1; 21 points, or 20 without a four-card
        // second suit, scores 100.
        c.Score = o.Total() >= 20 && (SecondLength(o.hand) < 4 || o.Total() > 20) ? 100 : 1;
        return;
    }
    const std::string forcing = std::string("F") + StrainLetters[At(o.strain)];
    if (o.Is("FO", "NAT2") || v == forcing) {
        c.MeaningCode = meaning::NaturalForcingTwo;
        info.MinLen[At(o.strain)] = 5;
        info.MaxLosers = 4.2;
        // A card lower bound under 15 is replaced by 23.
        if (info.MinPts < 15) info.MinPts = 23;
        const Holding h = o.Suit(o.strain);
        // Example: 21 points, a six-card suit and 4 quick tricks make 31 and, with two top
        // honours, score 16; with 3 quick tricks the sum is 30 and scores 1.
        const int strength = static_cast<int>(std::lround(o.Total() + Length(h) + o.hand.HandQuickTricks));
        if (TopHonourCount(h) < 2 || strength <= 30) {
            c.Score = 1;
        } else {
            c.Score = Length(h) + 10;
        }
        return;
    }
    // WK means a weak two only when the card caps the range at 13; otherwise hearts and spades
    // become strong natural twos and diamonds reach the weak two through the last branch.
    if (v == "WK" && info.MaxPts <= 13) return ScoreWeakTwo(o);
    if (o.strain != Diamonds) return ScoreStrongNaturalTwo(o);
    if (v == "FLAN") {
        c.MeaningCode = meaning::Flannery;
    } else if (v == "ROMA") {
        // Roman 2D takes its meaning from the card's lower bound, 23 or more, and scores -1.
        c.MeaningCode = info.MinPts >= 23 ? meaning::RomanTwoDiamonds : meaning::RomanTwoDiamondsAlt;
        c.Score = -1;
    } else {
        ScoreWeakTwo(o);
    }
}

// ---- Preempts ---------------------------------------------------------------------------------

void ScorePreempt(Opening& o) {
    BidderContext& c = o.c;
    TBidInfo& info = o.info;
    const double thirdSeat = o.seat == 2 ? 0.5 : 0.0;
    // With NAMY ticked, 4C shows seven hearts and 4D seven spades; favourable first seat allows
    // 5.5 down to 4.5 losers.
    if (o.level == 4 && (o.strain == Clubs || o.strain == Diamonds) && o.Ticked("NAMY")) {
        c.MeaningCode = meaning::GamblingOrNamyats;
        const Strain major = o.strain == Clubs ? Hearts : Spades;
        info.MinLen[At(major)] = 7;
        info.MaxLen[At(OtherMajor(major))] = 2;
        c.ExplanationNumber = major == Hearts ? 191 : 192;
        info.MinPts = 12;
        info.MaxLosers = o.PreemptAllowance() + 1.5 - thirdSeat;
        info.MinLosers = info.MaxLosers - 1;
        c.Score = 200;
        return;
    }
    c.MeaningCode = meaning::Preempt;
    // A preempt's strength is its high cards, at most 10 (with more it opens at the one
    // level); the long suit is what its losers count.
    info.PointsAreHCP = 1;
    info.MinPts = 4;
    if (o.level < 6) info.MaxPts = 10;
    const bool aboveGame = o.level > GameLevelOfStrain(o.strain);
    if (aboveGame) {
        c.Score = 200;
        // Above game the window is 6.5 minus level minus the third-seat half: a five-level bid in
        // first seat allows 1.5 losers, with up to 14 points.
        info.MaxLosers = 6.5 - o.level - thirdSeat;
        info.MaxPts = 14;
    } else {
        // Down by at most the allowance: the suit's level plus six tricks, less the allowance.
        info.MaxLosers = o.HighPreemptAllowance() + 7 - o.level - thirdSeat;
        const bool namyatsMajor = o.level == 4 && IsMajor(o.strain) && o.Ticked("NAMY");
        info.MinLosers = info.MaxLosers - (namyatsMajor ? 1 : 2);
    }
    // Seven cards are needed, except six for a three-level preempt in third seat.
    info.MinLen[At(o.strain)] = o.level == 3 && o.seat == 2 ? 6 : 7;
    const Strain second = SecondSuit(o.hand);
    const int l = o.Length(o.strain);
    if ((o.Length(Hearts) >= 4 && o.Length(Spades) >= 4) ||
        (o.FirstOrSecond() && !IsMajor(o.strain) && IsMajor(second) && o.Length(second) >= 4)) {
        c.Score = -1;
    } else if (!aboveGame) {
        // Below game, a three-level bid with 2.5 quick tricks or a six-card suit scores 1;
        // otherwise length plus 10, such as 17 for seven cards.
        c.Score = (o.level == 3 && o.hand.HandQuickTricks >= 2.5) || l == 6 ? 1 : l + 10;
    }
    // Fourth seat never preempts below the four level; this runs last so nothing overrides it.
    if (o.seat == 3 && o.level < 4) c.Score = score::RuledOut;
}

// ---- Precision --------------------------------------------------------------------------------

void ScorePrecision(Opening& o) {
    BidderContext& c = o.c;
    TBidInfo& info = o.info;
    // Notrump and suit bids at three or higher reuse the standard scorers; Precision then forces
    // notrump ranges through 3NT to high-card points.
    if (o.strain == NoTrump || o.level >= 3) {
        if (o.strain == NoTrump) {
            ScoreNotrumpOpening(o);
            if (o.level <= 3) info.PointsAreHCP = 1;
        } else {
            ScorePreempt(o);
        }
        return;
    }
    info.PointsAreHCP = 1;
    const int l = o.Length(o.strain);
    if (o.level == 1 && o.strain == Clubs) {
        c.MeaningCode = meaning::PrecisionOneClub;
        c.ExplanationNumber = 21;
        SetPoints(c, 16, 40);
        c.Score = 100;
        return;
    }
    if (o.level == 1) {
        SetPoints(c, 10, 15);
        info.MinLosers = 4.5;
        c.Score = SecondLength(o.hand) < 5 || o.hand.HCP > 15 ? l : 10 + o.strain;
        if (o.strain == Diamonds) {
            c.MeaningCode = meaning::PrecisionOneDiamond;
            c.ExplanationNumber = 20;
            // 1D promises only two diamonds; five clubs scores 6, and a five-card major with under
            // six diamonds scores 0.
            info.MinLen[At(Diamonds)] = 2;
            if (o.Length(Clubs) == 5) {
                c.Score = 6;
            } else if (l < 6 && (o.Length(Hearts) >= 5 || o.Length(Spades) >= 5)) {
                c.Score = 0;
            }
        } else {
            c.MeaningCode = static_cast<MeaningCode>(meaning::OneClubOpening + o.strain);
            info.MinLen[At(o.strain)] = 5;
        }
        // The same fourth-seat and light-hand tests as ScoreOneLevelSeatRules, which Precision
        // does not call.
        if (o.seat == 3 && o.Total() + o.Length(Spades) <= 14 && o.hand.HCP < 13) c.Score = score::RuledOut;
        if (o.seat < 3 && o.hand.HCP <= 10 &&
            o.hand.HCP + LongestLength(o.hand) + SecondLength(o.hand) < 20) {
            c.Score = score::RuledOut;
        }
        return;
    }
    if (o.strain == Clubs) {
        c.MeaningCode = meaning::PrecisionTwoClubs;
        c.ExplanationNumber = 16;
        info.MinLen[At(Clubs)] = 5;
        SetPoints(c, 11, 15);
        const Holding h = o.Suit(Clubs);
        if (l >= 7) {
            c.Score = l;
        } else if (l == 6) {
            c.Score = 5;
        } else if (l == 5) {
            // A five-card suit scores -1 under three high-card points, is ruled out with at most
            // one top honour, and otherwise scores 5, or 4 beside a five-card major.
            if (SuitHCP(h) < 3) {
                c.Score = -1;
            } else if (TopHonourCount(h) <= 1) {
                c.Score = score::RuledOut;
            } else {
                c.Score = o.Length(Hearts) >= 5 || o.Length(Spades) >= 5 ? 4 : 5;
            }
        }
        return;
    }
    if (o.strain == Diamonds) {
        c.MeaningCode = meaning::PrecisionTwoDiamonds;
        c.ExplanationNumber = 17;
        SetPoints(c, 11, 15);
        SetLength(c, Spades, 3, 4);
        SetLength(c, Hearts, 3, 4);
        SetLength(c, Diamonds, 0, 1);
        SetLength(c, Clubs, 4, 5);
        // The lengths leave 3-4 in each major with short diamonds; seven or more major cards, as
        // in 4-3-1-5, score 150.
        c.Score = o.Length(Hearts) + o.Length(Spades) > 6 ? 150 : score::RuledOut;
        return;
    }
    ScoreWeakTwo(o);
}

}  // namespace

void ScoreOpening(BidderContext& c) {
    Opening o(c);
    // Precision takes every candidate when PREC is ticked or GENS is PREC; otherwise notrump,
    // one-level and two-level bids have scorers, and every suit bid at three or higher is a
    // preempt.
    if (o.Ticked("PREC") || o.Is("GENS", "PREC")) return ScorePrecision(o);
    if (o.strain == NoTrump) return ScoreNotrumpOpening(o);
    if (o.level == 1) return ScoreOneOfASuit(o);
    if (o.level == 2) return ScoreTwoOfASuit(o);
    ScorePreempt(o);
}

}  // namespace corvane
