// The advancer after partner has shown two suits (Michaels, the unusual notrump, top and bottom,
// the two-suited defences to 1NT), a single unknown suit that asks for a relay (the conventional
// doubles and 2C of the defences, CRASH), or a natural notrump overcall.
#include "bidding/rules/AdvanceRules.h"
#include "bidding/rules/SituationRules.h"

#include <algorithm>

namespace corvane {

namespace competition {

namespace {

constexpr MeaningSet TwoSuitedMeanings{54, 56, 57, 58, 59, 60, 61, 62, 63, 70, 110, 111};

// Partner named no suit yet: the cheapest step asks for it.
bool PartnerAsksForRelay(const BidderContext& c) {
    const int p = c.PartnerLastMeaning;
    const CallCode call = c.PartnerLastCall;
    if (call == Double) return p == 60 || p == 62 || p == 63;
    return (p == 57 && call == BidCode(2, Clubs)) || p == 61 || p == meaning::Crash;
}

// The suits partner has shown that the opponents have not.
std::array<bool, 4> PartnersKnownSuits(const BidderContext& c) {
    std::array<bool, 4> known{};
    for (int s = Clubs; s <= Spades; ++s) {
        known[At(s)] = c.PartnerInfo.MinLen[At(s)] >= 4 && !OpponentHasShownSuit(c, s);
    }
    return known;
}

int CountKnown(const std::array<bool, 4>& known) {
    return static_cast<int>(std::count(known.begin(), known.end(), true));
}

// Whether partner, over our cue bid, can still name one of his suits at or below game.
bool CueLeavesRoomBelowGame(CallCode cue, const std::array<bool, 4>& known) {
    if (CountKnown(known) == 0) return true;
    for (int s = Clubs; s <= Spades; ++s) {
        const int level = LevelOf(cue) + (s > StrainOf(cue) ? 0 : 1);
        if (known[At(s)] && level <= GameLevelOfStrain(s)) return true;
    }
    return false;
}

// The call that asks partner for the second, unknown suit: notrump after a major with a minor,
// else the next step that is not partner's known suit.
CallCode RelayForSecondSuit(const BidderContext& c, const std::array<bool, 4>& known) {
    const int p = c.PartnerLastMeaning;
    if (p == meaning::Michaels || p == 57) {
        // 2NT asks; 3NT would be a game contract, not a question.
        const int level = CheapestLevel(c, NoTrump);
        return level <= 2 ? BidCode(level, NoTrump) : NoCall;
    }
    for (int code = c.Auction.HighestBid + 1; code <= LastBid; ++code) {
        const int strain = StrainOf(code);
        if (strain == NoTrump || !known[At(strain)]) return static_cast<CallCode>(code);
    }
    return NoCall;
}

// At most two cards in each suit partner has shown and six or more in the candidate suit.
bool MisfitWithLongSuit(const Advance& a, const std::array<bool, 4>& known) {
    for (int s = Clubs; s <= Spades; ++s) {
        if (known[At(s)] && a.Length(s) > 2) return false;
    }
    return a.Length(a.strain) >= 6;
}

void ScoreRelay(Advance& a) {
    a.c.MeaningCode = meaning::AdvanceRelay;
    a.c.ExplanationNumber = 196;
    a.c.Score = 60;
}

// A bid in one of partner's suits: preference, an invitational jump, or game.
void ScoreSuitOfPartner(Advance& a) {
    BidderContext& c = a.c;
    TBidInfo& info = a.info;
    const int s = a.strain;
    const int l = a.Length(s);
    const int game = GameLevelOfStrain(s);
    info.FitSuit = static_cast<std::uint8_t>(s);
    if (a.level >= game) {
        c.MeaningCode = meaning::SignOff;
        info.MinLen[At(s)] = 4;
        const bool values = a.Total() >= (game == 5 ? 13 : 11);
        const int trumps = l + terms::PartnerLength(c, s);
        const bool sacrifice = a.hand.HCP <= 9 && TrumpsSupportLevel(a, trumps, a.level);
        // Partner's call, left standing, asks us to choose (4NT for the minors): the cheaper
        // of his suits is a preference we owe him, not a raise that needs values.
        const bool owedChoice = c.JumpCount == 0 && c.PartnerLastCall == c.Auction.HighestBid;
        if (a.level == game && (values || sacrifice)) {
            c.Score = 80 + l;
        } else {
            c.Score = owedChoice ? 40 + 3 * l : score::RuledOut;
        }
    } else if (s == c.Auction.HighestStrain && terms::HighestBidIsOurs(c)) {
        // Partner's suit is the contract already: a pass leaves it there.
        a.RuleOut();
    } else if (c.JumpCount == 0) {
        ScoreNaturalSuit(a, 2, 0, 10, 40 + 3 * l);
    } else if (c.JumpCount == 1) {
        ScoreNaturalSuit(a, 4, 9, 11, 40 + 3 * l);
    } else {
        a.RuleOut();
    }
}

}  // namespace

bool ScoreTwoSuitedAnswer(Advance& a) {
    BidderContext& c = a.c;
    if (!TwoSuitedMeanings.Contains(c.PartnerLastMeaning)) return false;
    const bool quiet = c.RHOPassed || c.RHOLastCall == Double;
    const CallCode call = c.CandidateCall;
    const CallCode nextStep = static_cast<CallCode>(c.Auction.HighestBid + 1);
    if (PartnerAsksForRelay(c)) {
        if (call == nextStep && quiet) {
            ScoreRelay(a);
        } else if (IsSuit(a.strain) && !IsCueOfTheirSuit(a) && c.JumpCount == 0) {
            // A long suit of our own is played there.
            ScoreNaturalSuit(a, 6, 0, 12, IsLongSuit(a.Suit(a.strain)) ? 62 : score::RuledOut);
        } else {
            a.RuleOut();
        }
        return true;
    }
    const std::array<bool, 4> known = PartnersKnownSuits(c);
    if (IsSuit(a.strain) && known[At(a.strain)]) {
        ScoreSuitOfPartner(a);
        return true;
    }
    if (CountKnown(known) == 1 && call == RelayForSecondSuit(c, known) && quiet) {
        int major = Clubs;
        for (int s = Clubs; s <= Spades; ++s) major = known[At(s)] ? s : major;
        ScoreRelay(a);
        // Three cards in partner's major make a fit, unless both minors are longer: partner's
        // minor then fits better.
        const int shorterMinor = std::min(a.Length(Clubs), a.Length(Diamonds));
        if (a.Length(major) >= 3 && shorterMinor <= a.Length(major)) a.RuleOut();
        return true;
    }
    if (IsSuit(a.strain) && !IsCueOfTheirSuit(a) && c.JumpCount == 0 && MisfitWithLongSuit(a, known)) {
        // No fit for partner's suits and a long suit of our own: we play there (partner, whose
        // second suit it may be, passes).
        ScoreNaturalSuit(a, 6, 0, MostPoints, 45 + a.Length(a.strain));
        return true;
    }
    // Landy's 2C with equal majors: 2D lets partner choose.
    const bool landyEqual = c.PartnerLastMeaning == 59 && c.PartnerLastCall == BidCode(2, Clubs) &&
                            call == BidCode(2, Diamonds) && quiet;
    if (landyEqual) {
        ScoreRelay(a);
        c.Score =
            a.Length(Hearts) == a.Length(Spades) ? 40 + 3 * a.Length(Hearts) + 1 : score::RuledOut;
        return true;
    }
    if (IsCueOfTheirSuit(a) && c.JumpCount == 0) {
        c.MeaningCode = meaning::AdvanceStrengthCue;
        c.ExplanationNumber = 197;
        a.info.MinPts = 13;
        // The cue shows game values and asks partner to name his suit, so it needs the values
        // and room for that suit at or below game.
        // It looks for game in one of partner's suits: without three cards in any suit he has
        // shown, the hand has no game to find there.
        bool fit = CountKnown(known) == 0;
        for (int s = Clubs; s <= Spades; ++s) fit = fit || (known[At(s)] && a.Length(s) >= 3);
        c.Score = fit && a.Total() >= a.info.MinPts && CueLeavesRoomBelowGame(call, known)
                      ? 55
                      : score::RuledOut;
        return true;
    }
    if (a.strain == NoTrump && a.level == 3) {
        ScoreAdvanceNotrump(a, 13, MostPoints, 45);
        return true;
    }
    a.RuleOut();
    return true;
}

void ScoreNotrumpOvercallAnswer(Advance& a) {
    BidderContext& c = a.c;
    // The notrump structure answers as over our own 1NT where it has a rule for the call.
    RunRule(c.Rules.ScoreNotrumpResponse, c);
    if (c.MeaningCode != meaning::NoMeaning) return;
    c.Score = 0;
    if (a.strain == NoTrump) {
        c.MeaningCode = meaning::NaturalNotrump;
        SetNTPoints(c, a.level);
        c.Score = a.level <= 3 ? 50 : score::RuledOut;
        return;
    }
    if (IsCueOfTheirSuit(a)) {
        a.RuleOut();
        return;
    }
    const int l = a.Length(a.strain);
    const int game = GameLevelOfStrain(a.strain);
    if (a.level >= game) {
        ScoreNaturalSuit(a, 6, std::max(0, 25 - c.PartnerMin), MostPoints,
                         a.level == game ? 60 : score::RuledOut);
        c.MeaningCode = meaning::SignOff;
    } else if (c.JumpCount == 0 && a.level == 2) {
        ScoreNaturalSuit(a, 5, 0, std::max(0, 22 - c.PartnerMin), 40 + l);
        c.MeaningCode = meaning::SignOff;
    } else if (c.JumpCount <= 1) {
        ScoreNaturalSuit(a, 5, std::max(0, 24 - c.PartnerMin), MostPoints, 45);
        c.MeaningCode = meaning::NaturalForcingSuit;
    } else {
        a.RuleOut();
    }
}

}  // namespace competition

}  // namespace corvane
