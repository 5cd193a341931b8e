// Responses to partner's one of a suit in other suits: one-level and two-level new suits with
// Drury and the two-over-one settings, jump shifts (strong, weak, fit-showing), splinters, Swiss,
// preemptive jumps, and cue bids of the opponents' suit, with the general cue-bid rule that later
// rounds share.
#include "bidding/rules/BidRESP.h"

#include "bidding/rules/SituationRules.h"

#include <algorithm>

namespace corvane {

namespace responses {

// Shows four trumps, at most five after a double jump or six after a single, a singleton or void
// in the bid suit, and 13 to 16 points. A second suit of five or more drops the score from 100 to
// 1.
void ScoreSplinter(BidderContext& c, int support) {
    c.MeaningCode = meaning::Splinter;
    c.ExplanationNumber = 51;
    SetLength(c, support, 4, c.JumpCount >= 2 ? 5 : 6);
    c.NewBidInfo.FitSuit = static_cast<std::uint8_t>(support);
    SetLength(c, c.CandidateStrain, 0, 1);
    SetPoints(c, 13, 16);
    c.Score = SecondLength(c.BidderHand()) < 5 ? 100 : 1;
}

// A cue bid in the suit the opponents bid over partner's opening.
void ScoreOpponentsSuitCue(Response& r) {
    BidderContext& c = r.c;
    TBidInfo& info = r.info;
    const bool theyPreempted = c.TheirMeanings.Contains(meaning::WeakJumpOvercall) ||
                               c.TheirMeanings.Contains(meaning::WeakTwo);
    // Over a weak jump overcall or weak two after a minor opening, a non-jump cue below game asks
    // for their stopper. It needs 12 points, one to six cards in partner's minor, and sets Stopper
    // to -1 in their suit.
    if (theyPreempted && r.level < 4 && r.j == 0 && terms::IsMinor(r.p)) {
        // Asks partner to bid notrump with their suit stopped.
        c.MeaningCode = meaning::AskingCueBid;
        info.MinPts = 12;
        SetLength(c, r.p, 1, 6);
        ShowStoppersWherePartnerHasNone(c, 1);
        info.Stopper[At(r.s)] = -1;
        c.Score = 80;
        return;
    }
    // Otherwise it is a strong cue when this bidder opened or is the first defender and the
    // opponents hold a five-card suit, else a cue-bid raise.
    const bool opensOrDefends = terms::IOpened(c) || c.Bidder == c.Auction.FirstDefender;
    c.MeaningCode = opensOrDefends && OpponentsMaxLength(c, r.s) >= 5 ? meaning::StrongCueBid
                                                                      : meaning::CueBidRaise;
    // Above the two level the floor is 33 minus partner's minimum, e.g. 21 opposite 12. At the two
    // level it is 13 plus 4 per jump step, so 13 or 17. Every other suit is capped at four, and a
    // double jump or more is ruled out.
    info.MinPts = r.level > 2 ? 33 - c.PartnerMin : 13 + 4 * r.j;
    for (int x = Clubs; x <= Spades; ++x) {
        if (x != r.s) info.MaxLen[At(x)] = std::min(info.MaxLen[At(x)], 4);
    }
    c.Score = r.j >= 2 ? score::RuledOut : 1;
}

// After a 1NT overcall a new suit shows 5 to 9 points with five cards. Above the two level it is
// ruled out. At the two level it is ruled out when the suit has at most 2.1 honours and SuitHCP
// plus length is at most 10, e.g. five cards with 5 HCP sum to 10.
void ScoreAfterNotrumpOvercall(Response& r) {
    BidderContext& c = r.c;
    c.MeaningCode = meaning::TwoLevelNewSuit;
    r.Range(5, 9);
    r.info.MinLen[At(r.s)] = 5;
    const Holding h = r.Suit(r.s);
    if (r.level == 2) {
        c.Score = HonourCount(h) <= 2.1 && SuitHCP(h) + r.l <= 10 ? score::RuledOut : 50;
    } else {
        c.Score = score::RuledOut;
    }
}

namespace {

// ---- One level --------------------------------------------------------------------------------

void ScoreOneLevelNewSuit(Response& r) {
    BidderContext& c = r.c;
    TBidInfo& info = r.info;
    c.MeaningCode = meaning::OneLevelNewSuit;
    const bool overHeartOvercall =
        c.RHOLastCall == BidCode(1, Hearts) && r.WithinNegativeDoubleRange();
    // After a 1H overcall within negative-double range, 1S needs five cards, else four.
    info.MinLen[At(r.s)] = r.s == Spades && overHeartOvercall ? 5 : 4;
    const bool fourCardMajor = r.Length(Hearts) >= 4 || r.Length(Spades) >= 4;
    // Length first, then rank: with four diamonds and four hearts, 9 times 4 plus the suit index
    // puts 1H one point higher. Under 8 total points the +5 on diamonds lifts 1D above it.
    c.Score = 9 * r.l + r.s;
    if (r.s == Diamonds && r.Total() < 8) c.Score += 5;
    // With FREQ ticked, 1D on under 11 total points with a four-card major is ruled out.
    if (r.s == Diamonds && r.Ticked("FREQ") && r.Total() < 11 && fourCardMajor)
        c.Score = score::RuledOut;
    // Four cards in each major go up the line; five spades are bid first.
    if (r.s == Spades && r.Length(Hearts) >= 4 && r.Length(Spades) == 4 &&
        c.Auction.HighestBid < BidCode(1, Hearts)) {
        c.Score = score::RuledOut;
    }
    // After RHO's pass 5 points is the floor. An unpassed hand under 5 HCP, or exactly 5 with more
    // than 10 losers, scores -1 if still alive.
    if (r.RHOPassed()) {
        info.MinPts = 5;
        const bool tooWeak = r.hand.HCP < 5 || (r.hand.HCP == 5 && LosingTrickTotal(r.hand) > 10);
        if (!r.PassedHand() && tooWeak) r.ScoreIfAlive(-1);
    }
    // Under IsKaplanSheinwold, 1D may be three cards, and 1S over 1H on exactly four scores 1.
    if (r.card.IsKaplanSheinwold()) {
        if (r.s == Diamonds) info.MinLen[At(Diamonds)] = 3;
        if (r.s == Spades && r.p == Hearts && r.l == 4) r.ScoreIfAlive(1);
    }
    // Over a bid the floor rises to 7 for a non-vulnerable major and 8 otherwise, with four cards.
    if (r.RHOBid()) {
        info.MinPts = IsMajor(r.s) && !c.Vulnerable ? 7 : 8;
        info.MinLen[At(r.s)] = std::max(info.MinLen[At(r.s)], 4);
    }
    // A new suit is never bid on fewer cards than it promises.
    if (r.l < info.MinLen[At(r.s)]) c.Score = score::RuledOut;
}

// ---- Two level, no jump -----------------------------------------------------------------------

bool ScoreDrury(Response& r) {
    BidderContext& c = r.c;
    const bool twoWay = r.Is("DRU", "2WAY");
    const bool asks = r.s == Clubs || (r.s == Diamonds && twoWay);
    const bool played = r.Is("DRU", "REG") || r.Is("DRU", "REV") || twoWay;
    // Applies only to a passed hand over a major with DRU played, bidding 2C, or 2D when two-way,
    // before anyone has bid 1NT or higher. Otherwise it returns false and hands the candidate
    // back.
    if (!r.PassedHand() || !r.PartnerMajor() || !asks || !played ||
        c.Auction.HighestBid >= BidCode(1, NoTrump)) {
        return false;
    }
    c.Score = r.s == Clubs || twoWay ? 150 : score::RuledOut;
    // REG and REV choose the meaning; two-way shares DruryReverse with its own explanation.
    if (r.Is("DRU", "REG")) {
        c.MeaningCode = meaning::DruryRegular;
        c.ExplanationNumber = 28;
    } else if (r.Is("DRU", "REV")) {
        c.MeaningCode = meaning::DruryReverse;
        c.ExplanationNumber = 29;
    } else {
        c.MeaningCode = meaning::DruryReverse;
        c.ExplanationNumber = 127;
    }
    r.info.MinLen[At(r.p)] = 3;
    // Two-way: 2D shows four or more trumps, 2C exactly three.
    if (twoWay) SetLength(c, r.p, r.s == Diamonds ? 4 : 3, r.s == Diamonds ? 13 : 3);
    r.info.MinPts = 10;
    r.info.MaxLosers = 8.5;
    // Needs 10 total points and at most 8.5 losers, else it is ruled out.
    if (r.Total() < 10 || LosingTrickTotal(r.hand) > 8.5) c.Score = score::RuledOut;
    return true;
}

// A new suit at the two level forces to game, or to game unless it is rebid, by the card.
void ApplyTwoOverOne(Response& r) {
    BidderContext& c = r.c;
    // Game forcing sets the floor to 13 and forbids this bidder's later pass. Forcing-unless-rebid
    // needs 10, and survives only with more than 12 total points plus five cards or three trumps,
    // or with a six-card suit.
    if (r.card.TwoOverOneGameForcing() || r.card.IsTwoOverOne()) {
        c.ExplanationNumber = 112;
        r.info.MinPts = std::max(r.info.MinPts, 13);
        r.info.NoPass = 1;
    } else if (r.card.TwoOverOneForcingUnlessRebid()) {
        c.ExplanationNumber = 129;
        const bool fits = r.l >= 5 || r.Length(r.p) >= 3;
        r.info.MinPts = 10;
        if (!(r.Total() > 12 && fits) && r.l < 6) c.Score = score::RuledOut;
    }
}

void ScoreTwoLevelNewSuit(Response& r) {
    BidderContext& c = r.c;
    TBidInfo& info = r.info;
    // A suit an opponent showed is a cue bid, and Drury is tried before the natural reading.
    if (OpponentHasShownSuit(c, r.s)) return ScoreCueBid(c);
    if (ScoreDrury(r)) return;
    const bool doubled = c.RHOLastCall == Double;
    const bool twoOverOneSeat = r.RHOPassed() && c.Auction.Doubled == 0;
    c.MeaningCode = doubled ? meaning::WeakNewSuit : meaning::TwoLevelNewSuit;
    // The floor grows two per level: 11 at two, 13 at three.
    info.MinPts = 2 * r.level + 7;
    c.Score = 9 * r.l + r.s;
    const bool bestIsOneMajor =
        c.ChosenCall == BidCode(1, Hearts) || c.ChosenCall == BidCode(1, Spades);
    // A minor with at most 10 HCP yields to a chosen 1H or 1S.
    if (terms::IsMinor(r.s) && bestIsOneMajor && r.hand.HCP <= 10) c.Score = 1;
    // Over a bid, a seven-card suit caps losers at 10 minus the level, 8 at the two level.
    if (r.RHOBid() && r.l >= 7) info.MaxLosers = 10 - r.level;
    const bool ks = r.card.IsKaplanSheinwold();
    // Majors score 20 more and need five cards; 2/1 rules apply only after RHO's pass with no
    // double.
    if (IsMajor(r.s)) {
        c.Score += 20;
        info.MinLen[At(r.s)] = 5;
        if (twoOverOneSeat) ApplyTwoOverOne(r);
    } else {
        const bool oneNTForcing = r.card.OneMajorOneNTForcing();
        // A minor needs five cards after a double or at the three level, four otherwise. 2/1
        // applies only when 1NT is forcing over majors.
        if (doubled || r.level > 2) {
            info.MinLen[At(r.s)] = 5;
        } else {
            info.MinLen[At(r.s)] = 4;
            if (oneNTForcing && twoOverOneSeat) ApplyTwoOverOne(r);
        }
        // With 4-3-3-3 and four of partner's suit, 2D without the better diamonds is ruled out;
        // any other minor drops to 0.
        if (r.hand.ShapeCode == 4333 && r.Length(r.p) == 4) {
            const bool diamondsBetter = SuitHCP(r.Suit(Diamonds)) > SuitHCP(r.Suit(Clubs));
            r.ScoreIfAlive(r.s == Diamonds && !diamondsBetter ? score::RuledOut : 0);
        }
        // With four-four in the minors 2D drops to 1. A hand over 16 total points whose longest
        // suit this is gains 10.
        if (r.s == Diamonds && r.Length(Diamonds) == 4 && r.Length(Clubs) == 4) r.ScoreIfAlive(1);
        if (r.Total() > 16 && LongestSuit(r.hand) == r.s && c.Score > score::RuledOut)
            c.Score += 10;
    }
    // Under IsKaplanSheinwold after RHO's pass, 2C over 1D shows 9 or more with four clubs and no
    // four-card major. A major needs five cards and 10, and other minors need four and 12.
    if (ks && r.RHOPassed()) {
        if (r.p == Diamonds && r.s == Clubs) {
            info.MinPts = 9;
            info.MinLen[At(Clubs)] = 4;
            info.MaxLen[At(Hearts)] = 3;
            info.MaxLen[At(Spades)] = 3;
        } else if (IsMajor(r.s)) {
            info.MinLen[At(r.s)] = 5;
            info.MinPts = std::max(info.MinPts, 10);
        } else {
            info.MinPts = std::max(info.MinPts, 12);
            info.MinLen[At(r.s)] = 4;
        }
    }
    // A new suit above the three level caps partner's suit at three for a major, four for a minor.
    if (r.level > 3) info.MaxLen[At(r.p)] = r.PartnerMajor() ? 3 : 4;
    // Three-card support for a major is recorded as FitSuit. A three-level bid over RHO's bid is
    // then ruled out. A suit under five (outside IsKaplanSheinwold) from a passed hand or within
    // negative-double range scores 1.
    if (r.PartnerMajor() && r.Length(r.p) >= 3) {
        info.FitSuit = static_cast<std::uint8_t>(r.p);
        const bool fewerThanFive = r.l < 5 && !ks;
        if (r.level == 3 && r.RHOBid()) {
            c.Score = score::RuledOut;
        } else if (fewerThanFive &&
                   (r.PassedHand() || (r.RHOBid() && r.WithinNegativeDoubleRange()))) {
            r.ScoreIfAlive(1);
        }
    }
    // Under 2/1 game forcing, an unpassed natural two-level suit over a major needs game values.
    if (r.card.TwoOverOneGameForcing() && c.MeaningCode == meaning::TwoLevelNewSuit &&
        r.PartnerMajor() && !r.PassedHand()) {
        info.MinPts = std::max(info.MinPts, c.GameNeed);
        c.ExplanationNumber = 112;
    }
}

// ---- Jumps ------------------------------------------------------------------------------------

// The strong jump shift and its forms after RHO's double.
void ScoreStrongJumpShift(Response& r) {
    BidderContext& c = r.c;
    TBidInfo& info = r.info;
    c.MeaningCode = meaning::StrongJumpShift;
    // After a takeout double the card's JSFO, JSGO or JSWK reading sets the range, checked in that
    // order; without one the jump is 17 to 19.
    if (r.RHODoubled() && r.Ticked("JSFO")) {
        r.Range(13, MostPoints);
    } else if (r.RHODoubled() && r.Ticked("JSGO")) {
        r.Range(9, 12);
    } else if (r.RHODoubled() && r.Ticked("JSWK")) {
        r.Range(4, 8);
    } else {
        r.Range(17, 19);
        // The strong jump shift forces to game: its bidder never passes below it.
        info.NoPass = 1;
    }
    info.MinLen[At(r.s)] = 4;
    const Holding h = r.Suit(r.s);
    // With eight trumps between the hands the score is 10 per card plus suit HCP. Without a fit a
    // good one-suiter scores 150 more, e.g. six cards with over 5 HCP give 60 plus the suit index
    // plus 150. Anything else is ruled out.
    if (r.Length(r.p) + terms::PartnerLength(c, r.p) >= 8) {
        c.Score = 10 * r.l + SuitHCP(h);
        info.FitSuit = static_cast<std::uint8_t>(r.p);
    } else if (SecondLength(r.hand) < 4 &&
               ((r.l >= 5 && HonourCount(h) > 2) || (r.l >= 6 && SuitHCP(h) > 5))) {
        c.Score = 10 * r.l + r.s + 150;
    } else {
        c.Score = score::RuledOut;
    }
}

void ScoreSingleJumpShift(Response& r) {
    BidderContext& c = r.c;
    TBidInfo& info = r.info;
    // A jump into a suit they showed, above the two level, is a splinter when SPLINT is ticked.
    if (r.TheyShowed(r.s) && r.level > 2 && r.Ticked("SPLINT")) return ScoreSplinter(c, r.p);
    // For a passed hand after RHO's pass, the Drury suits show six of their own, 11 or more, and
    // at most two of partner's. Other suits show five of their own plus five of partner's, 13 or
    // more.
    if (r.PassedHand() && r.RHOPassed()) {
        if (r.s == Clubs || (r.s == Diamonds && r.Is("DRU", "2WAY"))) {
            c.MeaningCode = meaning::TwoLevelNewSuit;
            info.MinLen[At(r.s)] = 6;
            info.MinPts = 11;
            info.MaxLen[At(r.p)] = 2;
            c.Score = 10;
        } else {
            c.MeaningCode = meaning::StrongJumpShift;
            info.MinPts = 13;
            info.MinLen[At(r.s)] = 5;
            info.MinLen[At(r.p)] = 5;
        }
        return;
    }
    const bool otherMinorRaise = r.Is("1CFR", "OTHMIN") || r.Is("1CFR", "OTHM");
    // Minor over minor at the three level after RHO's pass raises partner's minor when 1CFR says
    // so: five cards and 14.
    if (terms::IsMinor(r.p) && terms::IsMinor(r.s) && r.level == 3 && r.RHOPassed() &&
        otherMinorRaise) {
        c.MeaningCode = meaning::Raise;
        info.MinLen[At(r.p)] = 5;
        info.MinPts = 14;
        c.ExplanationNumber = 144;
        c.Score = 100;
        return;
    }
    // Weak jump shifts come from WJSA always, WJSC only over a bid, and JSWK over a double. The
    // length is level plus four: six at the two level, seven at the three.
    if (r.Ticked("WJSA") || (r.Ticked("WJSC") && r.RHOBid()) ||
        (r.RHODoubled() && r.Ticked("JSWK"))) {
        c.MeaningCode = meaning::WeakNewSuit;
        c.ExplanationNumber = 88;
        c.Score = 100;
        r.Range(5, 8);
        info.MinLen[At(r.s)] = r.level + 4;
        info.MaxLen[At(r.p)] = r.PartnerMajor() ? 2 : 3;
        return;
    }
    // IsSIF: 18 or more, six cards with two top honours.
    if (r.card.IsSIF()) {
        c.MeaningCode = meaning::StrongJumpShift;
        info.MinPts = 18;
        info.MinLen[At(r.s)] = 6;
        c.Score = TopHonourCount(r.Suit(r.s)) >= 2 ? 100 : score::RuledOut;
    } else {
        ScoreStrongJumpShift(r);
    }
    // The floor is checked against HCP with two points of slack, so a floor of 17 needs 15 HCP.
    if (r.hand.HCP + 2 < info.MinPts) c.Score = score::RuledOut;
}

void ScoreHigherJump(Response& r) {
    BidderContext& c = r.c;
    TBidInfo& info = r.info;
    // Over a minor or after RHO's bid the higher jump is a preempt: seven or more cards, other
    // suits at most three, and 6 to 12 HCP.
    if (!r.PartnerMajor() || r.RHOBid()) {
        c.MeaningCode = meaning::SignOff;
        for (int x = Clubs; x <= Spades; ++x) {
            if (x != r.s) info.MaxLen[At(x)] = std::min(info.MaxLen[At(x)], 3);
        }
        SetLength(c, r.s, 7, 13);
        r.Range(6, 12);
        info.PointsAreHCP = 1;
        // The loser allowance falls with level and with RelativeVulnerability: a value of 1 at
        // level 4 gives 4 minus 1 plus 5.5 minus 4, or 4.5 losers. A five-level major jump is
        // ruled out.
        const int allowance = 4 - RelativeVulnerability(c.Vul, Side(c.Bidder));
        info.MaxLosers = allowance + 5.5 - r.level;
        c.Score = IsMajor(r.s) && r.level == 5 ? score::RuledOut : 120;
        return;
    }
    // Swiss: 4C or 4D shows 4 to 5 trumps and 13 to 16. Exactly 16 HCP scores 1, 4C with good
    // trumps 200, and anything else 150.
    if (r.level == 4 && terms::IsMinor(r.s) && r.Ticked("SWISS")) {
        c.MeaningCode = meaning::SwissRaise;
        c.ExplanationNumber = 52;
        SetLength(c, r.p, 4, 5);
        r.Range(13, 16);
        const Holding trumps = r.Suit(r.p);
        const bool goodTrumps =
            (Length(trumps) == 4 && TopHonourCount(trumps) >= 2) ||
            (Length(trumps) >= 5 && (Holds(trumps, Ace) || Holds(trumps, King)));
        if (r.hand.HCP == 16) {
            c.Score = 1;
        } else {
            c.Score = r.s == Clubs && goodTrumps ? 200 : 150;
        }
        return;
    }
    // Any other double jump over a major is a splinter when SPLINT is ticked; otherwise nothing is
    // set.
    if (r.j == 2 && r.Ticked("SPLINT")) ScoreSplinter(c, r.p);
}

}  // namespace

void ScoreNewSuitResponse(Response& r) {
    // Dispatches by level and jump: the one level, the two level with no jump, a single jump below
    // four, and everything else.
    if (r.level == 1) return ScoreOneLevelNewSuit(r);
    if (r.j == 0) return ScoreTwoLevelNewSuit(r);
    if (r.j == 1 && r.level < 4) return ScoreSingleJumpShift(r);
    ScoreHigherJump(r);
}

}  // namespace responses

// ---- The cue-bid rule other families share ------------------------------------------------------

namespace {

// Asks partner to bid notrump with the cue suit stopped.
void ScoreWesternCue(BidderContext& c) {
    c.MeaningCode = meaning::AskingCueBid;
    c.ExplanationNumber = 3;
    // Points follow the table for the level, with a low score of 1.
    SetPointsForLevel(c, c.CandidateLevel);
    c.Score = 1;
}

// A natural-looking cue that shows values and a stopper in the suit.
void ScoreStopperCue(BidderContext& c) {
    // Read as natural notrump values: two to five cards in each suit and a stopper in the cue
    // suit.
    c.MeaningCode = meaning::NaturalNotrump;
    for (int x = Clubs; x <= Spades; ++x) SetLength(c, x, 2, 5);
    SetPointsForLevel(c, c.CandidateLevel);
    const size_t s = terms::At(c.CandidateStrain);
    c.NewBidInfo.Stopper[s] = std::max(c.NewBidInfo.Stopper[s], 1);
}

void ShowFitInPartnersSuit(BidderContext& c, int partnerSuit) {
    // Asks for enough cards to reach eight together, floored at zero: three when partner showed
    // five.
    c.NewBidInfo.MinLen[terms::At(partnerSuit)] =
        std::max(0, 8 - terms::PartnerLength(c, partnerSuit));
    c.NewBidInfo.FitSuit = static_cast<std::uint8_t>(partnerSuit);
}

}  // namespace

void ScoreCueBid(BidderContext& c) {
    using namespace terms;
    ConventionCards& card = c.Card();
    const int p = PartnerSuit(c);
    const int fit = FitSuit(c);
    const bool partnerAsked = c.Players[Partner(c.Bidder)].Meanings.Contains(meaning::AskingCueBid);
    // a and b say whether the cue can be a raise on each side; raised covers a level above three,
    // a jump, or partner having asked.
    const bool raised = c.CandidateLevel > 3 || c.JumpCount > 0 || partnerAsked;
    const bool openedMinor = c.OurMeanings.Contains(meaning::OneClubOpening) ||
                             c.OurMeanings.Contains(meaning::OneDiamondOpening);
    const bool openedMajor = c.OurMeanings.Contains(meaning::OneHeartOpening) ||
                             c.OurMeanings.Contains(meaning::OneSpadeOpening);
    const bool a = raised || (IsSuit(fit) && IsMajor(fit) && !openedMinor);
    const bool b = raised || (!IsMajor(p) && !openedMajor);
    // When both hold, the cue at or above game in partner's suit, or with no partner suit, is
    // ruled out. A jump is a splinter. If partner did not open, the asking-bid rule runs.
    // Otherwise it is a raise needing 11 points and eight trumps together.
    if (a && b) {
        if (!IsSuit(p) || c.CandidateCall >= BidCode(GameLevelOfStrain(p), static_cast<Strain>(p))) {
            c.Score = score::RuledOut;
        } else if (c.JumpCount == 1) {
            responses::ScoreSplinter(c, p);
        } else if (!PartnerOpened(c)) {
            RunRule(c.Rules.ScoreAskingBid, c);
        } else {
            c.MeaningCode = meaning::Raise;
            ShowFitInPartnersSuit(c, p);
            c.NewBidInfo.MinPts = 11;
        }
        return;
    }
    if (a) {
        // With only a, card key 1MQ picks the western cue, the cue-raise (also when 1MOV3M reads
        // W), the game-forcing cue or the stopper cue. The cue-raise floor is 24 minus partner's
        // minimum, e.g. 12 opposite 12.
        if (card.CardEquals("1MQ", "WEST")) {
            ScoreWesternCue(c);
        } else if (card.CardEquals("1MQ", "LR") || card.CardEquals("1MOV3M", "W")) {
            c.MeaningCode = meaning::CueBidRaise;
            c.ExplanationNumber = 12;
            if (IsSuit(p)) c.NewBidInfo.MinLen[At(p)] = 3;
            c.NewBidInfo.MinPts = 24 - c.PartnerMin;
            c.Score = 110;
        } else if (card.CardEquals("1MQ", "GF")) {
            c.MeaningCode = meaning::GameForcingCue;
            c.NewBidInfo.MinPts = c.GameNeed;
        } else {
            ScoreStopperCue(c);
        }
        return;
    }
    // With neither, the cue asks for a stopper if this bidder opened or 1CQ reads WEST. LR makes
    // it a raise, ruled out without a partner suit. GF needs 13 or 26 minus partner's minimum,
    // whichever is more.
    if (IOpened(c) || card.CardEquals("1CQ", "WEST")) {
        ScoreWesternCue(c);
    } else if (card.CardEquals("1CQ", "LR")) {
        c.MeaningCode = meaning::Raise;
        if (c.CandidateLevel < 3 && c.PartnerLastMeaning != 99) c.ExplanationNumber = 65;
        if (IsSuit(p)) {
            ShowFitInPartnersSuit(c, p);
        } else {
            c.Score = score::RuledOut;
        }
        c.NewBidInfo.MinPts = 11;
    } else if (card.CardEquals("1CQ", "GF")) {
        c.MeaningCode = meaning::GameForcingCue;
        c.ExplanationNumber = 112;
        if (IsSuit(p)) ShowFitInPartnersSuit(c, p);
        c.NewBidInfo.MinPts = std::max(13, 26 - c.PartnerMin);
    } else {
        ScoreStopperCue(c);
    }
}

}  // namespace corvane
