// Responder's first call after partner's notrump: the conventions the card selects (Stayman and
// its forms, transfers, minor-suit Stayman, the club transfer, Baron, Texas, Gerber), the natural
// raises, jumps and sign-offs, Lebensohl when an opponent has come in, and the answers to
// partner's natural 1NT overcall. The conventional calls' own continuations are BidNTContinuation.
#include "bidding/rules/NotrumpTerms.h"
#include "bidding/rules/SituationRules.h"

namespace corvane {

namespace {

using namespace nt;

// What the responses look at, read once per candidate.
struct Response {
    BidderContext& c;
    TBidInfo& info;
    int strain;
    int level;
    int jump;
    int G, I, S;  // game, invitation and slam-try needs

    explicit Response(BidderContext& context)
        : c(context), info(context.NewBidInfo), strain(context.CandidateStrain),
          level(context.CandidateLevel), jump(context.JumpCount), G(context.GameNeed),
          I(context.InviteNeed), S(context.SlamTryNeed) {}

    int Len(int suit) const { return Length(c, suit); }
    int Total() const { return nt::Total(c); }
    int Pmin() const { return c.PartnerMin; }
    bool Over1NT() const { return c.PartnerLastCall == BidCode(1, NoTrump); }
    bool Over2NT() const { return c.PartnerLastCall == BidCode(2, NoTrump); }
    // A 1NT whose range starts below 14.
    bool WeakNotrump() const { return Over1NT() && c.PartnerMin < 14; }
    bool PartnerOvercalled2NT() const { return c.PartnerLastMeaning == meaning::TwoNTJumpOvercall; }
    bool SystemOn() const {
        if (PartnerOvercalled2NT() && CardIs(c, "1NOV", "ASG")) return true;
        return (Over1NT() || Over2NT()) && (!NotrumpDoubled(c) || StructTicked(c, ":SYSON"));
    }
    bool Interference() const {
        return terms::HighestBidder(c.Auction) != Partner(c.Bidder) ||
               (NotrumpDoubled(c) && !SystemOn());
    }
    bool Precision() const {
        return c.OurMeanings.Contains(meaning::PrecisionOneClub) && c.OurMeanings.Contains(152);
    }
    bool BaronAuction() const {
        return c.Auction.HighestBid == BidCode(2, NoTrump) && CardIs(c, "2N3C", "BARON");
    }
};

// ---- Natural sign-off -----------------------------------------------------------------------

// A five-card suit to play in. Over 2NT it is still game-going; over a lower notrump it is weak.
void ScoreNaturalSignOff(Response& r, int minimum = -1) {
    BidderContext& c = r.c;
    c.MeaningCode = meaning::SignOff;
    r.info.MinLen[At(r.strain)] = 5;
    if (c.PartnerLastCall == BidCode(2, NoTrump)) {
        r.info.MinPts = r.I;
    } else {
        r.info.MaxPts = std::max(0, r.I - 1);
    }
    if (minimum >= 0) r.info.MinPts = minimum;
    if (OpponentHasShownSuit(c, r.strain)) {
        c.Score = score::RuledOut;
    } else if (r.jump == 0) {
        c.Score = 10 * r.Len(r.strain);
    } else {
        r.info.MinLen[At(r.strain)] = 6;
        if (SuitHCP(terms::MyHolding(c, r.strain)) < 5) c.Score = score::RuledOut;
    }
}

// ---- Notrump raises and the 2NT club transfer -------------------------------------------------

void ScoreMinorTransfer(Response& r);

// 2NT over 1NT is a transfer to a minor when the card plays 2S as one, unless the card names
// 2NT the natural invitation.
bool MinorTransfers(const BidderContext& c) {
    if (Struct(c, ":1N2S", "EITHER")) return true;
    return Struct(c, ":1N2S", "3C") && !Struct(c, ":1N2N", "INV");
}

void ScoreNotrumpRaise(Response& r) {
    BidderContext& c = r.c;
    c.MeaningCode = meaning::NaturalNotrump;
    r.info.FitSuit = NoSuit;
    for (int s = Clubs; s <= Spades; ++s) {
        if (r.Precision()) {
            SetLength(c, s, 2, 4);
        } else {
            SetLength(c, s, 1, IsMinor(s) || OpponentHasShownSuit(c, s) ? 6 : 4);
        }
    }
    c.Score = HasSingleton(c.BidderHand()) ? 0 : 1;
    if (r.level == 2) {
        SetPoints(c, r.I, r.I + 1);
    } else {
        SetPoints(c, 25 - r.Pmin(), 31 - r.Pmin());
    }
    if (r.Pmin() < 14) r.info.MinPts = std::max(0, r.info.MinPts - 1);
    // Opposite a balanced hand the tricks come from high cards: a long weak suit adds none.
    r.info.PointsAreHCP = 1;
    if (!c.RHOPassed) ApplyStopperCheck(c);
}

void ScoreClubTransfer2NT(Response& r) {
    BidderContext& c = r.c;
    c.MeaningCode = meaning::ClubTransfer2NT;
    c.ExplanationNumber = 35;
    const int majors = r.Len(Hearts) + r.Len(Spades);
    const int shape = c.BidderHand().ShapeCode;
    if (c.PartnershipMax >= 27 && (shape == 4441 || shape == 5440) && majors != 9) {
        c.Score = 10;
    } else if ((!NotrumpDoubled(c) || !CardTicked(c, "XX2C")) && r.Len(Clubs) > 5 &&
               c.PartnershipMax <= 25 &&
               (r.WeakNotrump() || (r.Total() < r.I && r.Total() > r.I - 3))) {
        c.Score = 10;
    } else {
        c.Score = score::RuledOut;
    }
}

void ScoreNotrumpCandidate(Response& r) {
    BidderContext& c = r.c;
    if (r.level >= 4) {
        RunRule(c.Rules.ScoreNotrumpBid, c);
        // The quantitative raises promise a notrump hand: a void or a singleton plays in a suit.
        for (int s = Clubs; s <= Spades; ++s)
            r.info.MinLen[At(s)] = std::max(r.info.MinLen[At(s)], 2);
        return;
    }
    const bool twoNT = c.CandidateCall == BidCode(2, NoTrump);
    if (twoNT && Struct(c, ":1N2N", "3C") &&
        !c.Players[c.Bidder].Meanings.Contains(meaning::PrecisionOneClub)) {
        ScoreClubTransfer2NT(r);
    } else if (twoNT && MinorTransfers(c) && r.SystemOn()) {
        ScoreMinorTransfer(r);
    } else {
        ScoreNotrumpRaise(r);
    }
}

// ---- Stayman and Baron --------------------------------------------------------------------------

void ScoreBaron(Response& r) {
    BidderContext& c = r.c;
    c.MeaningCode = meaning::Baron;
    c.ExplanationNumber = 176;
    r.info.MinPts = std::max(0, 26 - r.Pmin());
    const int longest = LongestLength(c.BidderHand());
    const int longSuit = LongestSuit(c.BidderHand());
    if (r.Len(Spades) == 4 && r.Len(Hearts) == 4) {
        c.Score = 100;
    } else if (longest >= 6 || (IsMajor(longSuit) && longest >= 5) || !FourCardMajor(c)) {
        c.Score = score::RuledOut;
    } else {
        c.Score = 110;
    }
}

// 2NT over 1NT is the natural invitation, not a transfer.
bool NaturalTwoNotrump(const BidderContext& c) {
    return !Struct(c, ":1N2N", "3C") && !MinorTransfers(c);
}

// A weak hand that bids Stayman must pass whatever partner answers: both majors and four
// diamonds, or five-four in the majors.
bool PassesAnyAnswer(const Response& r) {
    const int hearts = r.Len(Hearts);
    const int spades = r.Len(Spades);
    if (hearts < 4 || spades < 4) return false;
    return r.Len(Diamonds) >= 4 || hearts + spades >= 9;
}

// The first matching score of a Stayman bid, before the adjustments.
int StaymanBaseScore(Response& r, bool puppetTwo) {
    BidderContext& c = r.c;
    const THands& hand = c.BidderHand();
    const int total = r.Total();
    const bool fiveCardMajor = (r.Len(Hearts) == 5 && !OpponentHasShownSuit(c, Hearts)) ||
                               (r.Len(Spades) == 5 && !OpponentHasShownSuit(c, Spades));
    const bool fourCardMajor = (r.Len(Hearts) == 4 && !OpponentHasShownSuit(c, Hearts)) ||
                               (r.Len(Spades) == 4 && !OpponentHasShownSuit(c, Spades));
    const bool invitational = total == r.I || total == r.I + 1;
    if (IsMinor(LongestSuit(hand)) && LongestLength(hand) >= 6 && total >= r.S && r.WeakNotrump()) {
        c.ExplanationNumber = 41;
        return 200;
    }
    if (puppetTwo && (r.Len(Hearts) >= 3 || r.Len(Spades) >= 3)) return 200;
    if (r.level == 3 && !FourCardMajor(c)) return score::RuledOut;
    if (!TransfersOn(c) && invitational && fiveCardMajor) return 200;
    if (fourCardMajor) {
        // A flat 4-3-3-3 with one major ruffs nothing: notrump plays as well, and the
        // natural raise tells partner more.
        const bool flat = hand.ShapeCode == 4333 && r.Len(Hearts) + r.Len(Spades) < 8;
        return flat && total >= r.I && NaturalTwoNotrump(c) ? 0 : 100;
    }
    if (r.Pmin() >= 14 || !terms::PartnerOpened(c) || total >= 7) {
        if (!TransfersOn(c) && fiveCardMajor && invitational) return 10;
        // Without a major to look for, the balanced invitation is 2NT when 2NT is natural.
        return (total + r.Pmin() == 23 || total + r.Pmin() == 24) && hand.Balanced &&
                       !NaturalTwoNotrump(c)
                   ? 10
                   : score::RuledOut;
    }
    // A weak hand opposite a weak notrump: out of 1NT into a major or diamonds.
    if (r.Len(Spades) >= 3 && r.Len(Hearts) >= 3 && r.Len(Diamonds) >= 5) return 9;
    return r.Len(Spades) < 4 || r.Len(Hearts) < 4 ? score::RuledOut : 9;
}

void ScoreStayman(Response& r) {
    BidderContext& c = r.c;
    if (r.BaronAuction()) {
        ScoreBaron(r);
        return;
    }
    const bool twoClubs = c.CandidateCall == BidCode(2, Clubs) && r.Over1NT();
    const bool threeClubs =
        c.CandidateCall == BidCode(3, Clubs) && (r.Over2NT() || r.PartnerOvercalled2NT());
    const bool puppetTwo = threeClubs && CardIs(c, "2N3C", "PUP2");
    bool applies = (twoClubs && (StructTicked(c, ":PUP1") || StructTicked(c, ":STAY"))) ||
                   (threeClubs && (CardIs(c, "2N3C", "STAY") || puppetTwo));
    if (r.PartnerOvercalled2NT() && !CardIs(c, "1NOV", "ASG")) applies = false;
    if (!applies) {
        ScoreNaturalSignOff(r);
        return;
    }
    c.MeaningCode = meaning::Stayman;
    if (r.PartnerOvercalled2NT()) c.ExplanationNumber = 50;
    c.Score = StaymanBaseScore(r, puppetTwo);

    const int total = r.Total();
    const int majors = r.Len(Hearts) + r.Len(Spades);
    if (r.Pmin() >= 14 && r.Len(Clubs) >= 2 && c.BidderHand().HCP < r.I - 2)
        c.Score = score::RuledOut;
    // Opposite a strong notrump a hand short of an invitation gains nothing by finding a fit
    // unless it can stand any answer.
    if (twoClubs && r.Pmin() >= 14 && total < r.I && !PassesAnyAnswer(r)) c.Score = score::RuledOut;
    // Over 2NT Stayman is game-forcing: it needs what the raise to 3NT needs.
    if (r.level == 3) r.info.MinPts = std::max(0, 25 - r.Pmin());
    if (total < r.I - 1 && c.PartnerMax < 16) {
        if (majors <= 6 || (majors == 7 && r.Len(Diamonds) <= 4)) c.Score = score::RuledOut;
    }
    if (Struct(c, ":1N2N", "3C") && twoClubs) {
        // With 2NT a transfer, 2C also carries the balanced invitation.
        const int combined = c.PartnershipMin;
        const bool fourFour = r.Len(Hearts) == 4 && r.Len(Spades) == 4;
        if (combined > 25 && !FourCardMajor(c)) {
            c.Score = score::RuledOut;
        } else if (r.Len(Hearts) == 5 && r.Len(Spades) == 5 && total < r.I) {
            c.Score = 120;
        } else if (r.WeakNotrump() && combined < 24 && fourFour) {
            c.Score = 150;
        } else if (combined >= 23 || c.Score == 9) {
            c.Score = c.BidderHand().Balanced ? 100 : total < r.I ? score::RuledOut : 1;
        }
    }
    if (Struct(c, ":1N2D", "CART") && twoClubs) {
        r.info.MaxPts = std::max(0, r.G - 1);
        c.ExplanationNumber = 50;
    } else if ((twoClubs && StructTicked(c, ":PUP1")) || puppetTwo) {
        c.ExplanationNumber = 149;
    }
}

// Over 2NT with Baron: 4C asks for aces, 4D shows the minors, and other suits are natural.
void ScoreBaronSuit(Response& r) {
    BidderContext& c = r.c;
    if (c.CandidateCall == BidCode(3, Clubs)) {
        ScoreBaron(r);
    } else if (c.CandidateCall == BidCode(4, Clubs) && c.Cards->UsesGerber()) {
        RunRule(c.Rules.ScoreAceAsk, c);
    } else if (c.CandidateCall == BidCode(4, Diamonds)) {
        c.MeaningCode = 173;
        c.ExplanationNumber = 177;
        SetLength(c, Clubs, 2, 6);
        SetLength(c, Diamonds, 2, 6);
        SetLength(c, Hearts, 2, 3);
        SetLength(c, Spades, 2, 3);
        c.Score = 110;
    } else {
        c.MeaningCode = meaning::Natural;
        const bool partnerSuit =
            terms::PartnerLength(c, r.strain) >= 4 || !IsSuit(terms::PartnerSuit(c));
        r.info.MinLen[At(r.strain)] = partnerSuit ? 5 : r.jump + 4;
        c.Score = r.jump > 0 ? score::RuledOut : r.Len(r.strain) == 4 ? 40 - r.strain : 49;
    }
}

// ---- Transfers and minor-suit Stayman -----------------------------------------------------------

bool IsJacobyTransfer(const Response& r) {
    const BidderContext& c = r.c;
    if (!r.SystemOn() || (r.strain != Diamonds && r.strain != Hearts)) return false;
    if (r.level == 2 && r.Over1NT()) {
        return r.strain == Diamonds ? Struct(c, ":1N2D", "JACH") : Struct(c, ":1N2H", "JACS");
    }
    return r.level == 3 && (r.Over2NT() || r.PartnerOvercalled2NT()) && CardTicked(c, "JAC2");
}

// The suit of a Walsh hand: six or more cards with the honours to play opposite a doubleton.
bool WalshSuit(const BidderContext& c) {
    const THands& hand = c.BidderHand();
    const Holding h = terms::MyHolding(c, LongestSuit(hand));
    const int hcp = SuitHCP(h);
    if (LongestLength(hand) <= 5 || hcp <= 3) return false;
    if (hcp == 4 && !Holds(h, Jack) && !Holds(h, 10)) return false;
    return hcp != 5 || Holds(h, 10);
}

void ScoreJacobyTransfer(Response& r) {
    BidderContext& c = r.c;
    const int target = r.strain + 1;
    c.MeaningCode = meaning::JacobyTransfer;
    c.ExplanationNumber = 7;
    r.info.MinLen[At(target)] = 5;
    c.Score = r.Len(Hearts) == 4 || r.Len(Spades) == 4 ? 50 : 100;
    if (StructTicked(c, ":BELA") && r.Over1NT()) {
        // Four cards in the target suit with a longer minor: an invitation.
        r.info.MinLen[At(target)] = 4;
        if (r.Len(target) <= 4) {
            const int shape = c.BidderHand().ShapeCode / 100;
            c.Score = r.Total() >= r.I && r.Total() < r.G && (shape == 54 || shape == 64)
                          ? 125
                          : score::RuledOut;
        }
    }
    if (StructTicked(c, ":WALS") && r.strain == Hearts) {
        // 2H may also be a strong one-suiter that does not hold spades.
        r.info.MinLen[Spades] = 0;
        if (r.Len(Spades) < 5) {
            if (r.Total() < r.S || !WalshSuit(c)) {
                c.Score = score::RuledOut;
            } else {
                c.Score = SecondLength(c.BidderHand()) < 5 ? 200 : score::RuledOut;
            }
        }
    }
    if (OpponentHasShownSuit(c, LongestSuit(c.BidderHand()))) c.Score = score::RuledOut;
}

void ScoreMinorStayman(Response& r) {
    BidderContext& c = r.c;
    c.MeaningCode = meaning::MinorStayman;
    c.ExplanationNumber = 10;
    r.info.MinLen[Diamonds] = 4;
    const int clubs = r.Len(Clubs);
    const int diamonds = r.Len(Diamonds);
    if (diamonds >= 6 && c.PartnershipMax <= 22) {
        c.Score = c.BidderHand().ShapeCode == 6322 && c.PartnershipMin >= 20 ? 1 : 200;
    } else if (clubs >= 5 && diamonds >= 5) {
        c.Score = 100;
    } else if (clubs < 4 || clubs + diamonds < 9 ||
               (c.PartnershipMax <= 30 && !NotrumpDoubled(c) && !r.WeakNotrump())) {
        c.Score = score::RuledOut;
    } else {
        c.Score = 200;
    }
}

void ScoreMinorTransfer(Response& r) {
    BidderContext& c = r.c;
    c.MeaningCode = meaning::MinorTransfer;
    c.ExplanationNumber = 134;
    // When both 2S and 2NT transfer under the "3C" scheme each names its minor, 2S clubs and
    // 2NT diamonds; otherwise the one transfer shows the longer minor.
    int minor = r.Len(Diamonds) > r.Len(Clubs) ? Diamonds : Clubs;
    if (Struct(c, ":1N2S", "3C") && MinorTransfers(c)) {
        minor = c.CandidateCall == BidCode(2, NoTrump) ? Diamonds : Clubs;
    }
    r.info.FitSuit = static_cast<std::uint8_t>(minor);
    // A six-card minor: to play when weak, a slam try when strong. Weak is counted in high
    // cards: a long minor without them does not make 3NT.
    r.info.MinLen[At(minor)] = 6;
    c.Score = r.Total() >= r.S || c.BidderHand().HCP < r.I - 1 ? 50 : score::RuledOut;
}

void ScoreTwoLevelResponse(Response& r) {
    BidderContext& c = r.c;
    if (r.strain == Clubs) {
        ScoreStayman(r);
    } else if (IsJacobyTransfer(r)) {
        ScoreJacobyTransfer(r);
    } else if (c.CandidateCall == BidCode(2, Diamonds) && r.Over1NT() &&
               Struct(c, ":1N2D", "CART")) {
        c.MeaningCode = meaning::Stayman;
        c.ExplanationNumber = 11;
        SetPoints(c, std::max(0, r.G - 1), MostPoints);
        r.info.NoPass = 1;
        c.Score = r.Len(Hearts) == 4 || r.Len(Spades) == 4 ? 100 : score::RuledOut;
    } else if (c.CandidateCall == BidCode(2, Spades) && r.Over1NT() && Struct(c, ":1N2S", "MSS")) {
        ScoreMinorStayman(r);
    } else if (c.CandidateCall == BidCode(2, Spades) && r.Over1NT() &&
               (Struct(c, ":1N2S", "3C") || Struct(c, ":1N2S", "EITHER"))) {
        ScoreMinorTransfer(r);
    } else {
        ScoreNaturalSignOff(r);
    }
}

// ---- Three-level jumps and the four level
// -------------------------------------------------------------------

void ScoreJumpResponse(Response& r) {
    BidderContext& c = r.c;
    c.MeaningCode = meaning::NaturalForcingSuit;
    const bool transferSuit = (r.strain == Hearts && Struct(c, ":1N2D", "JACH")) ||
                              (r.strain == Spades && Struct(c, ":1N2H", "JACS"));
    const int length = IsMinor(r.strain) || transferSuit ? 6 : r.jump + 5;
    r.info.MinLen[At(r.strain)] = length;
    static constexpr std::array<std::string_view, 4> keys{"ON3C", "ON3D", "ON3H", "ON3S"};
    const std::string& style = c.Cards->CurrentCard().Value(keys[At(r.strain)]);
    const Holding h = terms::MyHolding(c, r.strain);
    if (style == "I") {
        c.MeaningCode = meaning::InvitationalJumpOverNT;
        c.ExplanationNumber = 12;
        const int top = TopHonourCount(h);
        if (IsMinor(r.strain)) {
            // An invitation to 3NT: the six-card minor is worth a trick, the rest is high cards.
            SetPoints(c, std::max(0, r.I - 1), std::max(0, r.G - 2));
            r.info.PointsAreHCP = 1;
            c.Score = top >= 2 || (r.Len(r.strain) >= 7 && top >= 1) ? 10 : top == 1 ? 5 : -1;
        } else {
            SetPoints(c, r.I, std::max(r.I, r.G - 1));
            c.Score = top >= 2 || (r.Len(r.strain) >= 7 && top >= 1) ? 10 : -1;
        }
    } else if (style == "W") {
        r.info.MaxPts = std::max(0, r.I - 1);
        r.info.MinLen[At(r.strain)] = 7;
        r.info.MinLosers = 8.5;
        c.ExplanationNumber = 30;
    } else {
        // The forcing jump sets up a game force: opener may not stop below game.
        r.info.MinPts = r.G;
        r.info.NoPass = 1;
        if (TransfersOn(c) && IsMajor(r.strain) && r.jump == 1) {
            // Game hands transfer; the forcing jump is kept for a six-card major with slam
            // interest, where asking for aces would not settle it.
            r.info.MinLen[At(r.strain)] = 6;
            r.info.MinPts = std::max(r.G, r.S);
            c.Score = 150;
        } else if (TransfersOn(c)) {
            r.info.MinLen[At(r.strain)] = 6;
        } else {
            c.Score = r.Len(r.strain) + 55;
        }
    }
}

// Asking for aces tells nothing when a void or a side suit with two fast losers decides the
// slam: those hands try below game or bid the slam themselves.
bool AskingForAcesSettlesIt(const BidderContext& c) {
    const THands& hand = c.BidderHand();
    return !HasVoid(hand) && UncontrolledSuits(hand, Spades) == 0;
}

// A slam bid at once: a six-card suit, the values for twelve tricks, and a hand that asking
// cannot help.
void ScoreDirectSlam(Response& r) {
    BidderContext& c = r.c;
    c.MeaningCode = meaning::SignOff;
    r.info.MinLen[At(r.strain)] = 6;
    SetPoints(c, std::max(0, 33 - r.Pmin()), MostPoints);
    if (OpponentHasShownSuit(c, r.strain) || r.level != 6) {
        c.Score = score::RuledOut;
    } else if (!AskingForAcesSettlesIt(c)) {
        // A major can still be shown below game with the forcing jump; a minor cannot.
        c.Score = IsMinor(r.strain) ? 120 : 60;
    } else {
        c.Score = 40;
    }
}

void ScoreFourLevelResponse(Response& r) {
    BidderContext& c = r.c;
    const bool undoubledOrOn = !NotrumpDoubled(c) || r.SystemOn();
    const bool texas =
        (r.Over1NT() && StructTicked(c, ":TEX1")) || (r.Over2NT() && CardTicked(c, "TEX2"));
    if (c.CandidateCall == BidCode(4, Clubs) && c.Cards->UsesGerber()) {
        // Gerber: slam values in high cards. A balanced hand says it better with the
        // quantitative notrump bids unless a grand is in view; a long suit asks and then
        // places the contract, when the answer can settle it.
        c.MeaningCode = meaning::AceAsk;
        r.info.MinPts = std::max(0, 33 - r.Pmin());
        r.info.PointsAreHCP = 1;
        const THands& hand = c.BidderHand();
        const bool longSuit = LongestLength(hand) >= 6;
        if (!AskingForAcesSettlesIt(c)) {
            c.Score = 1;
        } else if (longSuit) {
            c.Score = 160;
        } else {
            c.Score = hand.HCP >= 37 - r.Pmin() ? 100 : 1;
        }
    } else if ((r.strain == Diamonds || r.strain == Hearts) && texas && undoubledOrOn) {
        const int target = r.strain + 1;
        c.MeaningCode = meaning::TexasTransfer;
        c.ExplanationNumber = 13;
        r.info.MinLen[At(target)] = 6;
        // Texas places game: a hand with slam interest goes through the forcing jump or an ask.
        SetPoints(c, r.G, std::max(r.G, r.S - 1));
        c.Score = r.Len(Hearts) >= 5 && r.Len(Spades) >= 5 ? 115 : 200;
    } else {
        static constexpr std::array<std::string_view, 4> keys{"ON3C", "ON3D", "ON3H", "ON3S"};
        c.MeaningCode = meaning::SignOff;
        r.info.MinLen[At(r.strain)] = 6;
        if (c.PartnerLastCall == BidCode(3, NoTrump)) {
            // Over 3NT game is reached already: the suit is simply where to play.
            r.info.MaxPts = std::max(0, r.S - 1);
        } else if (c.Cards->CurrentCard().Value(keys[At(r.strain)]) == "F") {
            SetPoints(c, r.I, std::max(r.I, r.G - 1));
        } else {
            SetPoints(c, r.G, std::max(r.G, r.S - 1));
        }
        c.Score = IsMajor(r.strain) ? 70 : score::RuledOut;
    }
}

// ---- Precision ----------------------------------------------------------------------------------

void ScorePrecisionResponse(Response& r) {
    BidderContext& c = r.c;
    if (r.BaronAuction() && (c.CandidateCall == BidCode(3, Clubs) || r.level == 4)) {
        ScoreBaronSuit(r);
    } else if (c.CandidateCall == BidCode(2, Clubs)) {
        c.MeaningCode = meaning::Stayman;
        const bool fourFour = r.Len(Hearts) == 4 && r.Len(Spades) == 4;
        c.Score = fourFour || (r.Total() >= r.I && FourCardMajor(c)) ? 10 : score::RuledOut;
    } else if (c.CandidateCall == BidCode(2, Spades)) {
        ScoreMinorStayman(r);
    }
    // Jumps and other suits have no Precision meaning: they stay unscored.
}

// ---- Lebensohl ----------------------------------------------------------------------------------

struct Lebensohl {
    int theirs;
    bool stopperStyle;  // the stopper calls show a stopper (else they deny one)
    bool cueStyle;      // the same for the cue bid, from the main structure
};

// A call that tells about the stopper in the opponents' suit.
void ShowStopperByStyle(Response& r, const Lebensohl& l, bool shows) {
    r.info.Stopper[At(l.theirs)] = shows ? 1 : 0;
    r.c.ExplanationNumber = shows ? 181 : 180;
}

int LebensohlRelayScore(Response& r, const Lebensohl& l) {
    BidderContext& c = r.c;
    const THands& hand = c.BidderHand();
    const int longSuit = LongestSuit(hand);
    const int longest = LongestLength(hand);
    const int total = r.Total();
    const bool stopped = IsStopper(terms::MyHolding(c, l.theirs));
    if (OpponentHasShownSuit(c, longSuit) && longest >= 5) return score::RuledOut;
    if (total < r.I) {
        // Weak: to play in a suit that needs the three level.
        const bool suitOK =
            longest >= 5 && (longest > 5 || SuitHCP(terms::MyHolding(c, longSuit)) >= 3);
        const bool ok = l.theirs >= longSuit && suitOK &&
                        !(longSuit == Diamonds && l.theirs == Clubs) &&
                        c.PartnershipMin + longest >= 25;
        return ok ? 5 : score::RuledOut;
    }
    if (!FourCardMajor(c)) {
        if (longSuit > l.theirs && longest >= 5 && total >= r.I && total <= r.G - 2) return 100;
        return hand.Balanced && total >= r.G - 1 && stopped && !l.cueStyle ? 100 : score::RuledOut;
    }
    if (total >= r.G - 1 && stopped && !l.cueStyle) {
        if (IsMajor(l.theirs) && Length(c, OtherMajor(l.theirs)) != 4) return score::RuledOut;
        return 100;
    }
    return score::RuledOut;
}

void ScoreLebensohl(Response& r, const Lebensohl& l) {
    BidderContext& c = r.c;
    if (c.CandidateCall == BidCode(2, NoTrump)) {
        c.MeaningCode = meaning::Lebensohl;
        c.ExplanationNumber = 38;
        c.Score = LebensohlRelayScore(r, l);
    } else if (c.CandidateCall == BidCode(3, NoTrump)) {
        c.MeaningCode = meaning::NaturalNotrump;
        SetPoints(c, r.G, std::max(r.G, r.S - 1));
        for (int s = Clubs; s <= Spades; ++s) SetLength(c, s, 2, 6);
        ShowStopperByStyle(r, l, l.stopperStyle);
        c.Score = 150;
    } else if (r.strain == NoTrump) {
        RunRule(c.Rules.ScoreNotrumpBid, c);
    } else if (r.level == 2) {
        c.MeaningCode = meaning::SignOff;
        r.info.MinLen[At(r.strain)] = 5;
        c.Score = r.Len(r.strain) + 20;
        if (NotrumpDoubled(c)) {
            SetPoints(c, 0, std::max(0, r.I - 2));
        } else {
            SetPoints(c, std::max(0, r.I - 5), std::max(0, r.I - 2));
        }
    } else if (r.strain == l.theirs) {
        c.MeaningCode = meaning::Lebensohl;
        c.ExplanationNumber = 182;
        r.info.MinPts = std::max(0, r.G - 1);
        r.info.Stopper[At(l.theirs)] = l.cueStyle ? 1 : 0;
        c.Score = 120;
        if (IsMajor(l.theirs)) {
            SetLength(c, OtherMajor(l.theirs), 4, 4);
        } else if (!FourCardMajor(c)) {
            c.Score = score::RuledOut;
        }
    } else {
        c.MeaningCode = meaning::NaturalForcingSuit;
        r.info.MinLen[At(r.strain)] = 5;
        SetPoints(c, r.I, MostPoints);
        c.Score = r.Len(r.strain) + 100;
    }
}

bool LebensohlApplies(const Response& r) {
    const BidderContext& c = r.c;
    if (!r.Interference() || !r.Over1NT() || !c.Cards->UsesLebensohl()) return false;
    const int rho = SuitBidBy(c, RHO(c.Bidder));
    return rho != NoSuit && (rho != Clubs || c.ShownBy(RHO(c.Bidder)).MinLen[Clubs] >= 4);
}

// ---- After an opponent has come in without Lebensohl
// ---------------------------------------------

void ScoreAfterInterference(Response& r) {
    BidderContext& c = r.c;
    if (r.level == LevelOf(c.PartnerLastCall) + 1 && r.jump == 0) {
        ScoreNaturalSignOff(r, 5);
        return;
    }
    if (c.RHOPassed || r.jump != 1) {
        RunRule(c.Rules.ScoreNewSuit, c);
        r.info.MinLen[At(r.strain)] = 5;
        c.Score = 10 * r.Len(r.strain);
        if (r.level == 2) {
            SetPoints(c, std::max(0, 22 - r.Pmin()), std::max(0, 24 - r.Pmin()));
        } else if (r.level == 3) {
            SetPoints(c, std::max(0, 25 - r.Pmin()), MostPoints);
        } else {
            c.Score = score::RuledOut;
        }
        if (c.MeaningCode == meaning::NoMeaning) c.MeaningCode = meaning::NaturalForcingSuit;
        return;
    }
    c.MeaningCode = meaning::NaturalForcingSuit;
    r.info.MinLen[At(r.strain)] = 5;
    r.info.MinPts = r.G;
    c.Score = r.Len(r.strain) + 10;
}

}  // namespace

void ScoreNotrumpResponse(BidderContext& c) {
    if (!IsBid(c.CandidateCall)) return;
    Response r(c);
    const bool suit = IsSuit(r.strain);
    if (c.PartnerLastMeaning == meaning::OneNTNatural && CardIs(c, "BAL1N", "NAT") && suit &&
        r.jump < 2) {
        ScoreNaturalSignOff(r);
        return;
    }
    if (LebensohlApplies(r)) {
        const Lebensohl l{TheirSuit(c), StructTicked(c, ":LEBS"), CardTicked(c, "M:LEBS")};
        if (r.level < 4) {
            ScoreLebensohl(r, l);
        } else if (r.level == 4) {
            RunRule(c.Rules.ScoreNaturalContinuation, c);
        }
        return;
    }
    if (!suit) {
        ScoreNotrumpCandidate(r);
        return;
    }
    if (c.PartnerLastMeaning == meaning::OneNTOvercall) {
        c.MeaningCode = meaning::NaturalForcingSuit;
        r.info.MinLen[At(r.strain)] = 5;
        SetPoints(c, c.RHOPassed ? 0 : std::max(0, PointsForLevel(c, r.level)), 13);
        c.Score = r.jump == 0 ? r.Len(r.strain) + 50 : -50;
        return;
    }
    if (r.Interference()) {
        ScoreAfterInterference(r);
        return;
    }
    // Over 3NT the system is off, but game is bid and four-level calls keep their meaning.
    if (!r.SystemOn() && c.PartnerLastCall != BidCode(3, NoTrump)) return;
    const bool baronCall =
        c.CandidateCall == BidCode(3, Clubs) || c.CandidateCall == BidCode(4, Clubs) ||
        c.CandidateCall == BidCode(4, Diamonds) || (r.level == 3 && !IsJacobyTransfer(r));
    if (r.BaronAuction() && !r.Precision() && baronCall) {
        ScoreBaronSuit(r);
    } else if (r.level == 4) {
        ScoreFourLevelResponse(r);
    } else if (r.level == 6 && r.SystemOn()) {
        ScoreDirectSlam(r);
    } else if (r.level < 4) {
        const bool transferCall =
            c.CandidateCall == BidCode(2, Diamonds) || c.CandidateCall == BidCode(2, Hearts);
        if (r.Precision() && (r.jump > 0 || !transferCall)) {
            ScorePrecisionResponse(r);
        } else if (r.jump > 0) {
            ScoreJumpResponse(r);
        } else {
            ScoreTwoLevelResponse(r);
        }
    }
    // Other suit bids above game stay unscored: slam is reached through the asks and transfers.
}

}  // namespace corvane
