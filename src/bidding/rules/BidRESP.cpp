// Responses to partner's one of a suit: the dispatch, the raises of partner's suit (single, jump,
// double jump, preemptive and high raises, Bergen), the answers to the opponents' two-suited
// overcalls, and the notrump responses. New suits, jumps in them and cue bids are in BidRESP2.cpp.
#include "bidding/rules/BidRESP.h"

#include "bidding/rules/SituationRules.h"

#include <algorithm>

namespace corvane {

namespace responses {

// Builds the short fields that every scorer below reads. info, hand, card and c are references, so
// writing through info changes the context's NewBidInfo directly. p is partner's last meaning
// minus meaning::OneClubOpening and is used from then on as partner's suit. l is zero for a
// notrump candidate because SuitLength is asked only for a suit.
Response::Response(BidderContext& context)
    : c(context), hand(context.BidderHand()), card(context.Card()), info(context.NewBidInfo),
      s(context.CandidateStrain), level(context.CandidateLevel), j(context.JumpCount),
      p(context.PartnerLastMeaning - meaning::OneClubOpening),
      l(terms::IsSuit(context.CandidateStrain)
            ? SuitLength(context.BidderHand(), context.CandidateStrain)
            : 0) {}

// True only when the highest bid so far is a suit bid no higher than the card's negative-double
// limit. Partner must also have made a call no higher than 1S or opened with one of the two
// Precision two-bids. Example: 1D (1S) with a limit at or above 1S gives true, while a notrump
// overcall fails the first test.
bool Response::WithinNegativeDoubleRange() const {
    const Auction& a = c.Auction;
    if (!terms::IsSuit(a.HighestStrain) || !IsBid(a.HighestBid)) return false;
    if (a.HighestBid > card.NegativeDoubleLimit()) return false;
    const int partnerCode = c.PartnerLastMeaning;
    return c.PartnerLastCall <= BidCode(1, Spades) || partnerCode == meaning::PrecisionTwoClubs ||
           partnerCode == meaning::PrecisionTwoDiamonds;
}

int Response::OpponentsSuit() const {
    // RHO is tried before LHO. A suit the seat showed wins at once. Otherwise its last call counts
    // only when it was a suit bid read as natural or not read at all, so a conventional bid that
    // showed no BidSuit is skipped.
    for (const TSeat seat : {RHO(c.Bidder), LHO(c.Bidder)}) {
        const int suit = c.ShownBy(seat).BidSuit;
        if (terms::IsSuit(suit)) return suit;
        const CallCode last = c.Players[seat].LastCall;
        const MeaningCode m = c.Players[seat].LastMeaning;
        if (IsBid(last) && terms::IsSuit(StrainOf(last)) &&
            (m == meaning::Natural || m == meaning::NoMeaning)) {
            return StrainOf(last);
        }
    }
    return NoSuit;
}

namespace {

// Bounds of a response range on the card ("+UP" reads as no upper bound), or the fallback when
// the card leaves it unset.
std::pair<int, int> CardRangeOr(const Response& r, std::string_view code, int low, int high) {
    // The low bound decides. The key is the code with L appended (M2N reads M2NL), and when that
    // value does not parse to a bound the fallback pair is returned whole.
    const std::string& lowText = r.card.CurrentCard().Value(std::string(code) + "L");
    if (ReadBound(lowText) < 0) return {low, high};
    const int min = r.card.CardLow(code);
    // The high end is lifted to the low end, so the pair never comes back inverted even if the
    // card's high bound lies below its low one.
    return {min, std::max(min, r.card.CardHigh(code))};
}

// ---- Raises -----------------------------------------------------------------------------------

// A raise to the five level or higher.
void ScoreHighRaise(Response& r) {
    BidderContext& c = r.c;
    // Partner's suit must hold the table's fit number of cards, whatever the jump.
    r.info.MinLen[At(r.p)] = c.FitCardsNeeded;
    int min = r.TableMinimum(r.level);
    // Below a leap of three the score depends on RHO: 10 after a pass, 50 otherwise, and the point
    // floor also drops by two in that second case.
    if (r.j < 3) {
        if (r.RHOPassed()) {
            c.Score = 10;
        } else {
            c.Score = 50;
            min -= 2;
        }
    } else {
        // A leap to slam wants every side suit covered; a small doubleton partner cannot stop
        // leaves two fast losers.
        bool openDoubleton = false;
        for (int x = Clubs; x <= Spades; ++x) {
            if (x != r.p && r.Length(x) == 2 && TopHonourCount(r.Suit(x)) == 0 &&
                c.PartnerInfo.Stopper[At(x)] < 1) {
                openDoubleton = true;
            }
        }
        c.Score = openDoubleton ? 2 : 25;
    }
    // A non-jump high raise after RHO bid loses three more points of floor, five in all, so a
    // table floor of 20 would become 15.
    if (r.j == 0 && r.RHOBid()) min -= 3;
    r.info.MinPts = min;
}

void ScoreSingleMajorRaise(Response& r) {
    BidderContext& c = r.c;
    const int f = c.FitCardsNeeded;
    const Holding h = r.Suit(r.p);
    // When the context's chosen call is Double the raise scores 100. Three weak trumps (at most 1
    // HCP) after RHO's pass score 50 below 8 total points and 1 from 8 up. Anything else scores
    // 50.
    if (c.ChosenCall == Double) {
        c.Score = 100;
    } else if (r.l == 3 && SuitHCP(h) <= 1 && r.RHOPassed()) {
        c.Score = r.Total() < 8 ? 50 : 1;
    } else {
        c.Score = 50;
    }
    // With Bergen after a pass the single raise shows exactly three trumps. Otherwise a table
    // needing four for a fit lowers the promise to three, and a holding with under 1.1 honours and
    // under 2 HCP then falls to score 1.
    if (r.Ticked("BERGEN") && r.RHOPassed()) {
        SetLength(c, r.p, 3, 3);
    } else if (f == 4) {
        r.info.MinLen[At(r.p)] = 3;
        if (HonourCount(h) < 1.1 && SuitHCP(h) < 2 && r.RHOPassed()) c.Score = 1;
    } else {
        r.info.MinLen[At(r.p)] = f;
    }
    // The constructive single raise after RHO's pass is 8 to 10 points with at least eight losers,
    // and at most five trumps unless Bergen is on. Its score of 120 beats the plain branches.
    if (r.level == 2 && r.RHOPassed() && r.Ticked("CONSTR")) {
        r.Range(8, 10);
        if (!r.Ticked("BERGEN")) r.info.MaxLen[At(r.p)] = 5;
        r.info.MinLosers = 8;
        c.Score = 120;
        c.ExplanationNumber = 125;
    } else if (r.level == 2) {
        if (r.RHOPassed() || r.WithinNegativeDoubleRange()) {
            r.Range(6, 10);
        } else {
            r.Range(8, 12);
        }
    } else if (r.level == 3) {
        r.Range(8, 12);
    } else if (r.level == 4) {
        r.Range(10, 15);
    } else {
        r.info.MinPts = r.TableMinimum(r.level) - 3;
    }
    // Three small facing a possible four-card major is no raise.
    const bool partnerInFirstOrSecondSeat = c.CallCount() < 4;
    const bool fourCardMajorsPossible =
        partnerInFirstOrSecondSeat ? !r.Is("ML12", "5") && !r.Is("ML14", "5") : !r.Is("ML34", "5");
    // Fewer trumps than a fit needs, under 2 HCP in them, a possible four-card major and RHO's
    // pass together drop the raise to score 1.
    if (r.l < f && SuitHCP(h) < 2 && fourCardMajorsPossible && r.RHOPassed()) c.Score = 1;
    // Over a takeout double with 2NT played as a limit raise, the single raise is reset to 6 to 10
    // whatever the level branch chose.
    if (r.RHODoubled() && (r.Is("MAJX2N", "LR") || r.Is("MAJX2N", "LR+"))) r.Range(6, 10);
}

// The weak forms of the 2NT response over a double are the card values W and WK.
bool WeakOverDouble(const Response& r, std::string_view key) {
    return r.Is(key, "W") || r.Is(key, "WK");
}

void ScoreSingleMinorRaise(Response& r) {
    BidderContext& c = r.c;
    // The base score grows with trump length: five cards score 7, four score 6.
    c.Score = r.l + 2;
    // A forcing single raise per the card, given RHO's last call, needs 9 points under
    // IsKaplanSheinwold and 10 otherwise, and scores 33.
    if (r.level == 2 && r.card.MinorRaiseForcing(c.RHOLastCall)) {
        r.info.MinPts = r.card.IsKaplanSheinwold() ? 9 : 10;
        c.ExplanationNumber = 32;
        c.Score = 33;
    } else if (r.RHODoubled() && WeakOverDouble(r, "MINX2N")) {
        r.Range(9, 10);
    } else if (r.level == 2) {
        // Limit-style keys cut the range to 6 to 9: (DRC reading Limit once RHO bid, or 1C3C
        // reading I.
        if ((r.Is("(DRC", "Limit") && r.RHOBid()) || r.Is("1C3C", "I")) {
            r.Range(6, 9);
        } else if (r.RHOPassed() || r.WithinNegativeDoubleRange()) {
            r.Range(6, 10);
        } else {
            r.Range(8, 12);
        }
    } else if (r.level == 3) {
        r.Range(7, 9);
    } else {
        r.info.MinPts = r.TableMinimum(r.level);
    }
    // After RHO's bid inside negative-double range, each major the opponents have not shown is
    // capped at three cards, leaving the double as the call for a hand holding four.
    if (r.RHOBid() && r.WithinNegativeDoubleRange()) {
        for (int major : {Hearts, Spades}) {
            if (!r.TheyShowed(major)) r.info.MaxLen[At(major)] = 3;
        }
    }
    // This is set last, so every branch above promises four cards in partner's minor.
    r.info.MinLen[At(r.p)] = 4;
}

void ScoreJumpMajorRaise(Response& r) {
    BidderContext& c = r.c;
    c.Score = 75;
    const bool threeWithHonour = r.l == 3 && SuitHCP(r.Suit(r.p)) > 0;
    // A passed hand may raise on three trumps with an honour. Otherwise the raise shows four after
    // RHO's pass and three once RHO acted.
    r.info.MinLen[At(r.p)] = r.PassedHand() && threeWithHonour ? 3 : r.RHOPassed() ? 4 : 3;
    if (r.level != 3) {
        // Jumps above the three level only set a floor two under the table's. At four the ceiling
        // is 32 minus partner's minimum, e.g. 20 when partner shows 12, but never below the floor.
        r.info.MinPts = r.TableMinimum(r.level) - 2;
        if (r.level == 4) r.info.MaxPts = std::max(r.info.MinPts, 32 - c.PartnerMin);
        return;
    }
    // Over an overcall the card key 1MOV3M decides, otherwise 1M3M. A weak jump, or a limit 2NT
    // over a double, makes the jump a four-card preempt of 4 to 8.
    const std::string_view key = r.RHOBid() ? "1MOV3M" : "1M3M";
    const bool doubledLimit = r.RHODoubled() && (r.Is("MAJX2N", "LR") || r.Is("MAJX2N", "LR+"));
    if (doubledLimit || r.Is(key, "W")) {
        r.info.MinLen[At(r.p)] = 4;
        r.Range(4, 8);
        c.ExplanationNumber = 66;
    } else if (r.Is(key, "I")) {
        r.Range(10, 12);
        c.ExplanationNumber = 65;
    } else {
        // With no weak or invitational reading the jump is strong: 13 points, or 11 when this
        // bidder has already passed.
        r.info.MinPts = c.OwnLastCall == Pass && c.CallCount() > 3 ? 11 : 13;
    }
}

void ScoreJumpMinorRaise(Response& r) {
    BidderContext& c = r.c;
    // In an auction still at the one level the minor jump denies four cards in either major.
    if (c.Auction.HighestLevel == 1) {
        r.info.MaxLen[At(Hearts)] = 3;
        r.info.MaxLen[At(Spades)] = 3;
    }
    // Four diamonds suffice only when not vulnerable and after RHO's pass; every other case needs
    // five.
    const bool fourDiamonds = r.p == Diamonds && !c.Vulnerable && r.RHOPassed();
    r.info.MinLen[At(r.p)] = fourDiamonds ? 4 : 5;
    c.Score = 65;
    // Over a takeout double the jump is 11 to 12 when 2NT is the weak raise there, else a 4 to 8
    // preempt. Both return before the card keys are read.
    if (r.RHODoubled()) {
        if (WeakOverDouble(r, "MINX2N")) {
            r.Range(11, 12);
        } else {
            r.Range(4, 8);
            c.ExplanationNumber = 66;
        }
        return;
    }
    if (r.level == 4) {
        r.Range(10, 13);
        return;
    }
    // The card says what the jump is: weak, invitational or forcing.
    const std::string_view key = r.RHOBid() ? "1CO3C" : "1C3C";
    // A forcing single raise leaves the jump weak, whatever 1C3C or 1CO3C says.
    if (r.card.MinorRaiseForcing(c.RHOLastCall) || r.Is(key, "W")) {
        r.Range(4, 9);
        c.ExplanationNumber = 66;
    } else if (r.Is(key, "I")) {
        r.Range(10, 12);
        c.ExplanationNumber = 65;
    } else {
        // Neither weak nor invitational means 13 to 16 points.
        r.Range(13, 16);
    }
}

// ---- Bergen -----------------------------------------------------------------------------------

void BergenSupport(Response& r, int min, int max) {
    // Bergen calls set both ends of partner's suit length through SetLength.
    SetLength(r.c, r.p, min, max);
}

}  // namespace

void ScoreResponseRaise(Response& r) {
    BidderContext& c = r.c;
    // This is set before the dispatch so each raise scorer starts from meaning::Raise; only the
    // fall-through below clears it.
    c.MeaningCode = meaning::Raise;
    if (r.level >= 5) return ScoreHighRaise(r);
    if (r.j == 0) return r.PartnerMajor() ? ScoreSingleMajorRaise(r) : ScoreSingleMinorRaise(r);
    if (r.j == 1) return r.PartnerMajor() ? ScoreJumpMajorRaise(r) : ScoreJumpMinorRaise(r);
    if (r.j == 2) {
        // A double jump is a preempt with two more trumps than a fit needs (five when the table
        // needs three) and 6 to 10 points, open-ended above once RHO bid.
        r.info.MinLen[At(r.p)] = c.FitCardsNeeded + 2;
        r.Range(6, r.RHOBid() ? MostPoints : 10);
        c.Score = 100;
        return;
    }
    // A larger jump below the five level gets no meaning and keeps whatever score it had.
    c.MeaningCode = meaning::NoMeaning;
}

void ScoreBergenRaise(Response& r) {
    BidderContext& c = r.c;
    TBidInfo& info = r.info;
    c.MeaningCode = meaning::Raise;
    c.Score = 100;
    // Vulnerable preempts need 3 points, otherwise none.
    const int weakMin = c.Vulnerable ? 3 : 0;
    if (r.s == Clubs && r.level == 3) {
        BergenSupport(r, 4, 6);
        r.Range(7, 10);
        info.MaxLosers = 9;
        c.ExplanationNumber = 114;
    } else if (r.s == Diamonds && r.level == 3) {
        BergenSupport(r, 4, 6);
        const bool jacoby = r.Is("1M2N", "JAC");
        // With Jacoby 2NT on, the 3D limit raise tops out one below the card's 2NT floor, but not
        // under 11. The default floor of 13 gives 11 to 12, and a card floor of 12 gives 11 to 11.
        r.Range(11, jacoby ? std::max(11, CardRangeOr(r, "M2N", 13, MostPoints).first - 1) : 12);
        c.ExplanationNumber = jacoby ? 143 : 65;
    } else if (r.s == OtherMajor(r.p) && r.level == 3) {
        c.MeaningCode = meaning::BergenSplinter;
        c.ExplanationNumber = 120;
        BergenSupport(r, 4, 6);
        info.MinPts = 13;
        // The short-suit raise caps each side suit at five and needs a singleton or void: a
        // shortest suit longer than one card rules it out. A short suit holding more than 2 HCP,
        // such as a singleton king, drops the score to 1.
        for (int x = Clubs; x <= Spades; ++x) {
            if (x != r.p) info.MaxLen[At(x)] = 5;
        }
        const int shortSuit = ShortestSuit(r.hand);
        if (ShortestLength(r.hand) > 1) {
            c.Score = score::RuledOut;
        } else if (SuitHCP(r.Suit(shortSuit)) > 2) {
            c.Score = 1;
        }
    } else if (r.s == r.p && r.level == 3) {
        BergenSupport(r, 4, c.Vulnerable ? 5 : 6);
        r.Range(weakMin, 6);
        c.ExplanationNumber = 66;
    } else if (r.s == Clubs && r.level == 4) {
        // 4C shows a balanced 16 or more, with three or four cards in each suit and stoppers where
        // partner has none.
        for (int x = Clubs; x <= Spades; ++x) SetLength(c, x, 3, 4);
        ShowStoppersWherePartnerHasNone(c, 1);
        info.MinPts = 16;
        c.ExplanationNumber = 116;
    } else if (r.s == Diamonds && r.level == 4) {
        BergenSupport(r, 5, 13);
        r.Range(7, 12);
        c.ExplanationNumber = 117;
    } else if (r.s == r.p && r.level == 4) {
        BergenSupport(r, 5, 13);
        r.Range(weakMin, 6);
        c.ExplanationNumber = 118;
    } else {
        // 4H over 1S: to play in a long heart suit.
        c.MeaningCode = meaning::SignOff;
        c.ExplanationNumber = 119;
        // Eight or more hearts, at most three spades and 5 to 8 HCP; fewer than two heart honours
        // rule the bid out.
        SetLength(c, Hearts, 8, 13);
        info.MaxLen[At(Spades)] = 3;
        info.Stopper[At(Hearts)] = std::max(info.Stopper[At(Hearts)], 1);
        r.Range(5, 8);
        info.PointsAreHCP = 1;
        if (HonourCount(r.Suit(Hearts)) < 2) c.Score = score::RuledOut;
    }
}

// ---- Unusual versus unusual -------------------------------------------------------------------

namespace {

// The opponents' two suits as their card reads their overcall; X is NoSuit when it names only
// one suit for sure (a Michaels cue of a major shows the other major and an unknown minor).
struct TwoSuits {
    int x = NoSuit;
    int y = NoSuit;
};

TwoSuits OpponentsTwoSuits(const Response& r) {
    const BidderContext& c = r.c;
    // The key is read from the card of RHO's side, not ours, and counts as ticked only when it
    // holds X.
    const ConventionCard& theirs = c.Cards->Card(Side(RHO(c.Bidder)));
    const auto ticked = [&](std::string_view key) { return theirs.Value(key) == "X"; };
    const int o = r.p;
    TwoSuits t;
    // Unusual notrump: x is clubs, or diamonds when TNLO is ticked and we opened clubs, and y is
    // the next suit up that is not ours. After 1D, x is clubs and y skips diamonds to hearts.
    // After 1C with TNLO, x is diamonds and y is hearts.
    if (c.Players[RHO(c.Bidder)].LastMeaning == meaning::UnusualNotrump) {
        t.x = ticked("TNLO") && o == Clubs ? Diamonds : Clubs;
        // The overcall never shows our own suit: the two lowest suits left.
        if (t.x == o) t.x = o + 1;
        t.y = t.x + 1 == o ? t.x + 2 : t.x + 1;
    } else if (theirs.Value("MINQ") == "MICH" && terms::IsMinor(o)) {
        t.x = Hearts;
        t.y = Spades;
    } else {
        // Any other two-suiter leaves x unknown and makes y a major. It is hearts when their
        // Michaels cue overcalls our spades, else spades, switched to the other major if that is
        // ours.
        t.y = theirs.Value("MAJQ") == "MICH" && o == Spades ? Hearts : Spades;
        if (t.y == o) t.y = OtherMajor(o);
    }
    if (terms::IsSuit(t.x) && t.x > o && t.y < o) std::swap(t.x, t.y);
    return t;
}

}  // namespace

bool ScoreUnusualVersusUnusual(Response& r) {
    BidderContext& c = r.c;
    // The plain raise wins before the cue readings: at most four trumps, 7 to 10 at the three
    // level, and the table minimum higher up.
    if (r.s == r.p) {
        c.MeaningCode = meaning::Raise;
        SetLength(c, r.p, c.FitCardsNeeded, 4);
        c.Score = 75;
        if (r.level == 3) {
            r.Range(7, 10);
            c.ExplanationNumber = 103;
        } else {
            r.info.MinPts = r.TableMinimum(r.level);
        }
        return true;
    }
    // Jumps keep their ordinary meaning.
    if (r.j > 0) return false;
    const TwoSuits t = OpponentsTwoSuits(r);
    // With one suit of theirs unknown, either minor may be it.
    const bool cueInX = terms::IsSuit(t.x) ? r.s == t.x : terms::IsMinor(r.s) && r.s != r.p;
    // z is the one suit neither opponent nor partner holds, and it is found only when both of
    // their suits are known.
    int z = NoSuit;
    if (terms::IsSuit(t.x)) {
        for (int x = Clubs; x <= Spades && z == NoSuit; ++x) {
            if (x != t.x && x != t.y && x != r.p) z = x;
        }
    }
    c.MeaningCode = meaning::UnusualVersusUnusual;
    c.ExplanationNumber = 92;
    c.Score = 10;
    // Turns the candidate into a limit raise of partner's suit with the given trump count and 10
    // to 12 points.
    const auto limitRaise = [&](int cards) {
        c.MeaningCode = meaning::Raise;
        r.info.MinLen[At(r.p)] = cards;
        r.info.FitSuit = static_cast<std::uint8_t>(r.p);
        r.Range(10, 12);
    };
    // Example, 1H (2NT) for the minors: x is clubs, y diamonds, z spades. 3C, the cue in x, is a
    // limit raise because spades rank above hearts, and 3D then shows five spades and 11 points.
    // If z ranked below partner's suit the roles would swap: the x cue shows four of z and the y
    // cue is the limit raise on three.
    if (cueInX) {
        if (z == NoSuit || z >= r.p) {
            limitRaise(c.FitCardsNeeded);
        } else {
            r.info.MinLen[At(z)] = 4;
            r.info.FitSuit = static_cast<std::uint8_t>(z);
            r.info.MinPts = 11;
        }
    } else if (r.s == t.y) {
        if (z != NoSuit && z >= r.p) {
            r.info.MinLen[At(z)] = 5;
            r.info.MinPts = 11;
        } else {
            limitRaise(3);
        }
    } else {
        // Any other suit is natural: five cards, at most two of partner's and 10 points. It is
        // ruled out unless the suit holds 2.5 honours or 6 HCP.
        r.info.MinLen[At(r.s)] = 5;
        r.info.MaxLen[At(r.p)] = 2;
        r.info.MinPts = 10;
        const Holding h = r.Suit(r.s);
        if (HonourCount(h) < 2.5 && SuitHCP(h) < 6) c.Score = score::RuledOut;
    }
    return true;
}

// ---- Notrump ----------------------------------------------------------------------------------

bool NotrumpStopperCheck(Response& r) {
    BidderContext& c = r.c;
    // all stays true when no suit needs a stopper, including when the opponents have shown
    // nothing.
    bool all = true;
    for (int x = Clubs; x <= Spades; ++x) {
        if (!r.TheyShowed(x) || c.PartnerInfo.Stopper[At(x)] >= 1) continue;
        // The demand rises to 2 when both opponents showed the suit, and max keeps any larger
        // demand already set.
        r.info.Stopper[At(x)] =
            std::max(r.info.Stopper[At(x)], BothOpponentsShownSuit(c, x) ? 2 : 1);
        const Holding h = r.Suit(x);
        if (!IsStopper(h)) {
            c.Score = score::RuledOut;
            all = false;
        } else if (r.level == 3 && Length(h) <= 4 &&
                   ((Length(h) == 4 && HonourCount(h) < 1.5) || HonourCount(h) < 2)) {
            c.Score = std::min(c.Score, 4);
        }
    }
    return all;
}

namespace {

void ScoreOneNotrump(Response& r) {
    BidderContext& c = r.c;
    TBidInfo& info = r.info;
    c.MeaningCode = meaning::OneLevelNewSuit;
    const bool ks = r.card.IsKaplanSheinwold();
    // Over 1C, or over either minor under IsKaplanSheinwold, the range comes from the card's C1N
    // bounds with 6 to 10 as fallback, and the score is a low 5.
    if (r.p == Clubs || (ks && terms::IsMinor(r.p))) {
        const auto [low, high] = CardRangeOr(r, "C1N", 6, 10);
        r.Range(low, high);
        c.Score = 5;
    } else {
        // A passed hand gets no upper limit here; others get 6 to 10.
        if (r.PassedHand()) {
            info.MinPts = 6;
        } else {
            r.Range(6, 10);
        }
        if (r.PartnerMajor()) {
            const bool constructive = r.Ticked("CONSTR");
            // Without constructive raises spades are capped at three. IsStandardAmerican then caps
            // partner's major at two, and without constructive raises it is capped at three.
            if (!constructive) info.MaxLen[At(Spades)] = 3;
            if (r.card.IsStandardAmerican()) {
                info.MaxLen[At(r.p)] = 2;
            } else if (!constructive) {
                info.MaxLen[At(r.p)] = 3;
            }
            const int total = r.Total();
            // With constructive raises on, three trumps and 8 to 10 total points belong to the
            // raise, so 1NT is ruled out.
            if (constructive && r.Length(r.p) >= 3 && total >= 8 && total <= 10)
                c.Score = score::RuledOut;
        } else {
            // Over a minor the response denies a four-card major.
            info.MaxLen[At(Hearts)] = 3;
            info.MaxLen[At(Spades)] = 3;
        }
    }
    const int theirs = r.OpponentsSuit();
    // After RHO's bid, 1NT is 8 to 10 with at most five cards in partner's minor and a stopper in
    // their suit. ScoreIfAlive keeps a ruled-out score ruled out.
    if (r.RHOBid()) {
        r.Range(8, 10);
        if (terms::IsMinor(r.p)) info.MaxLen[At(r.p)] = 5;
        if (terms::IsSuit(theirs)) info.Stopper[At(theirs)] = std::max(info.Stopper[At(theirs)], 1);
        r.ScoreIfAlive(55);
    } else if (r.RHOPassed() && r.PartnerMajor() && r.card.OneMajorOneNTForcing() &&
               !r.PassedHand()) {
        c.MeaningCode = meaning::ForcingOneNT;
        const bool forcing = r.Is("1M1N", "F");
        r.Range(6, forcing ? 14 : 12);
        c.ExplanationNumber = forcing ? 37 : 141;
        const bool threeCardLimit = r.hand.Balanced && r.Length(r.p) == 3 && r.Total() >= 10;
        if (c.Score > score::RuledOut) c.Score = threeCardLimit ? 110 : 25;
    }
    // Each suit above partner's that the opponents have not shown is capped at three cards. Under
    // IsKaplanSheinwold, four spades are allowed over 1H.
    for (int x = r.p + 1; x <= Spades; ++x) {
        if (r.TheyShowed(x)) continue;
        info.MaxLen[At(x)] = ks && x == Spades && r.p == Hearts ? 4 : 3;
    }
    // The final adjustments below apply only to a candidate still alive.
    if (c.Score <= score::RuledOut) return;
    const bool stopperMissing = r.RHOBid() && terms::IsSuit(theirs) && !IsStopper(r.Suit(theirs));
    // After RHO's pass, fewer HCP than the floor rule 1NT out unless 1NT is forcing. A singleton
    // or void, or no stopper in their bid suit, leaves score 5. An unpassed hand, or a pass by
    // RHO, keeps at least 5. A passed hand after RHO acted scores 10 with a 12-point ceiling.
    if (r.hand.HCP < info.MinPts && r.RHOPassed() && !r.card.OneMajorOneNTForcing()) {
        c.Score = score::RuledOut;
    } else if (ShortestLength(r.hand) <= 1 || stopperMissing) {
        c.Score = 5;
    } else if (!r.PassedHand() || r.RHOPassed()) {
        c.Score = std::max(c.Score, 5);
    } else {
        c.Score = 10;
        info.MaxPts = 12;
    }
}

// 2NT after RHO's takeout double: a raise when the card says so.
bool ScoreTwoNotrumpRaiseOverDouble(Response& r) {
    BidderContext& c = r.c;
    const std::string_view key = r.PartnerMajor() ? "MAJX2N" : "MINX2N";
    // Applies only after a takeout double when the card gives the key a value other than NAT;
    // otherwise the caller goes on to the natural meanings.
    if (!r.RHODoubled() || r.Is(key, "NAT") || r.card.CurrentCard().Value(key).empty())
        return false;
    c.MeaningCode = meaning::Raise;
    c.Score = 150;
    if (r.PartnerMajor()) {
        // A major raise shows three to six trumps, a minor raise four to seven.
        SetLength(c, r.p, 3, 6);
    } else {
        SetLength(c, r.p, 4, 7);
    }
    if (r.Is(key, "LR")) {
        r.Range(10, 12);
        c.ExplanationNumber = 87;
    } else if (r.Is(key, "LR+")) {
        r.info.MinPts = 10;
        c.ExplanationNumber = 143;
    } else {
        // The remaining values are the weak raise: 5 to 9 points, and a major then needs four
        // trumps.
        r.Range(5, 9);
        if (r.PartnerMajor()) r.info.MinLen[At(r.p)] = 4;
        c.ExplanationNumber = 66;
    }
    // A vulnerable minor raise gains one point of ceiling, 9 to 10 or 12 to 13; an open-ended
    // range is left alone.
    if (!r.PartnerMajor() && c.Vulnerable && r.info.MaxPts < MostPoints) ++r.info.MaxPts;
    return true;
}

void ScoreTwoNotrump(Response& r) {
    BidderContext& c = r.c;
    TBidInfo& info = r.info;
    // The raise reading over a double takes precedence over every natural one.
    if (ScoreTwoNotrumpRaiseOverDouble(r)) return;
    if (!r.PartnerMajor()) {
        c.MeaningCode = meaning::NaturalNotrump;
        SetLength(c, Clubs, 2, 4);
        SetLength(c, Diamonds, 2, 4);
        SetLength(c, Hearts, 2, 3);
        SetLength(c, Spades, 2, 3);
        const auto [low, high] = CardRangeOr(r, "C2N", 11, 12);
        r.Range(low, high);
    } else if ((!r.PassedHand() && r.RHOPassed() && r.Is("1M2N", "JAC")) || r.Ticked("BERGEN")) {
        c.MeaningCode = meaning::Jacoby2NT;
        for (int x = Clubs; x <= Spades; ++x) SetLength(c, x, 2, 4);
        SetLength(c, r.p, 4, 5);
        const auto [low, high] = CardRangeOr(r, "M2N", 13, MostPoints);
        r.Range(low, high);
        // Explanation 86 is used only when the card moved the range off 13 and up.
        if (low != 13 || high != MostPoints) c.ExplanationNumber = 86;
        c.Score = 150;
        // Returns before the stopper check and the cap on their suits.
        return;
    } else {
        c.MeaningCode = meaning::NaturalNotrump;
        for (int x = Clubs; x <= Spades; ++x) SetLength(c, x, 2, 4);
        // Natural 2NT over a major uses the card's M2N bounds when M2NL is set. Otherwise it is 11
        // to 12 with at most two trumps under IsSIF, or 13 to 15.
        if (ReadBound(r.card.CurrentCard().Value("M2NL")) >= 0) {
            const auto [low, high] = CardRangeOr(r, "M2N", 13, 15);
            r.Range(low, high);
        } else if (r.card.IsSIF()) {
            r.Range(11, 12);
            info.MaxLen[At(r.p)] = 2;
        } else {
            r.Range(13, 15);
        }
    }
    c.Score = 100;
    // The stopper check sets the score itself when it fails, so its return value is not needed
    // here.
    NotrumpStopperCheck(r);
    for (int x = Clubs; x <= Spades; ++x) {
        // Each suit they showed is capped at five cards in the natural 2NT.
        if (r.TheyShowed(x)) info.MaxLen[At(x)] = std::min(info.MaxLen[At(x)], 5);
    }
}

void ScoreThreeNotrump(Response& r) {
    BidderContext& c = r.c;
    TBidInfo& info = r.info;
    // Bergen 3NT after RHO's pass shows 4-3-3-3 with exactly three trumps, 13 to 15 HCP and
    // stoppers where partner has none. It returns before the stopper check below.
    if (r.PartnerMajor() && r.Ticked("BERGEN") && r.RHOPassed()) {
        c.MeaningCode = meaning::SignOff;
        for (int x = Clubs; x <= Spades; ++x) SetLength(c, x, 3, 4);
        SetLength(c, r.p, 3, 3);
        ShowStoppersWherePartnerHasNone(c, 1);
        r.Range(13, 15);
        info.PointsAreHCP = 1;
        c.ExplanationNumber = 54;
        c.Score = 100;
        return;
    }
    c.Score = 150;
    if (!r.PartnerMajor()) {
        c.MeaningCode = meaning::NaturalNotrump;
        SetLength(c, Clubs, 2, 5);
        SetLength(c, Diamonds, 2, 5);
        SetLength(c, Hearts, 2, 3);
        SetLength(c, Spades, 2, 3);
        // Over a minor the C3N bounds apply, falling back to 16 to 18 under IsStandardAmerican and
        // 13 to 14 otherwise. After RHO's bid or any double the floor rises to game values.
        const auto [low, high] = CardRangeOr(r, "C3N", r.card.IsStandardAmerican() ? 16 : 13,
                                             r.card.IsStandardAmerican() ? 18 : 14);
        r.Range(low, high);
        if (r.RHOBid() || c.Auction.Doubled > 0) info.MinPts = std::max(info.MinPts, c.GameNeed);
    } else if (r.Ticked("OM3N")) {
        c.MeaningCode = meaning::ThreeNTOverMajor;
        c.ExplanationNumber = 54;
        for (int x = Clubs; x <= Spades; ++x) SetLength(c, x, 3, 4);
        SetLength(c, r.p, 3, 3);
        r.Range(13, 15);
    } else {
        // Natural 3NT over a major shows two to four cards in each suit, at least three trumps,
        // and the M3N bounds or 16 to 18.
        c.MeaningCode = meaning::NaturalNotrump;
        for (int x = Clubs; x <= Spades; ++x) SetLength(c, x, 2, 4);
        info.MinLen[At(r.p)] = 3;
        const auto [low, high] = CardRangeOr(r, "M3N", 16, 18);
        r.Range(low, high);
    }
    ShowStoppersWherePartnerHasNone(c, 1);
    NotrumpStopperCheck(r);
    // Only a natural 3NT that survived the stopper check is trimmed to at most 100.
    if (c.MeaningCode != meaning::NaturalNotrump || c.Score <= score::RuledOut) return;
    c.Score = std::min(c.Score, 100);
    // A singleton in a suit nobody has bid may stand one short of the balanced pattern.
    const int shortSuit = ShortestSuit(r.hand);
    if (ShortestLength(r.hand) == 1 && !r.TheyShowed(shortSuit)) {
        info.OneShortSuit = static_cast<std::uint8_t>(shortSuit);
        c.Score = std::min(c.Score, 10);
    }
}

}  // namespace

void ScoreNotrumpResponse(Response& r) {
    if (r.level == 1) return ScoreOneNotrump(r);
    if (r.level == 2) return ScoreTwoNotrump(r);
    ScoreThreeNotrump(r);
}

}  // namespace responses

void ScoreSuitResponse(BidderContext& c) {
    using namespace responses;
    Response r(c);
    // Notrump through the three level goes to the notrump scorers. Higher, the grand slam force is
    // tried first. Failing that, 4NT runs the ace-ask rule and asks for enough of partner's suit
    // to make nine, e.g. four when partner has shown five, floored at zero.
    if (r.s == NoTrump) {
        if (r.level <= 3) return ScoreNotrumpResponse(r);
        if (IsGrandSlamForceOverOpening(c)) return ScoreGrandSlamForce(c);
        if (r.level == 4) {
            RunRule(c.Rules.ScoreAceAsk, c);
            r.info.MinLen[At(r.p)] = std::max(0, 9 - terms::PartnerLength(c, r.p));
        }
        return;
    }
    const CallCode call = c.CandidateCall;
    // Bergen takes 3C through 4H over a major after RHO's pass before the raise path, so 3M and 4M
    // carry Bergen meanings there.
    if (r.RHOPassed() && r.PartnerMajor() && r.Ticked("BERGEN") && call >= BidCode(3, Clubs) &&
        call <= BidCode(4, Hearts)) {
        return ScoreBergenRaise(r);
    }
    const MeaningCode rho = c.Players[RHO(c.Bidder)].LastMeaning;
    // The opponents' two-suited calls: Michaels, top and bottom, code 58 and the unusual notrump.
    const bool twoSuiter = rho == meaning::Michaels || rho == meaning::TopAndBottomCue ||
                           rho == 58 || rho == meaning::UnusualNotrump;
    // Applies only when the card ticks UNUN and the scorer accepts; a jump in a new suit comes
    // back false and continues below.
    if (twoSuiter && r.Ticked("UNUN") && ScoreUnusualVersusUnusual(r)) return;
    // The order matters: the raise is tested before the cue in their suit, then the 1NT-overcall
    // case, and new suits come last.
    if (r.s == r.p) return ScoreResponseRaise(r);
    if (r.s == r.OpponentsSuit()) return ScoreOpponentsSuitCue(r);
    if (c.RHOLastCall == BidCode(1, NoTrump)) return ScoreAfterNotrumpOvercall(r);
    ScoreNewSuitResponse(r);
}

}  // namespace corvane
