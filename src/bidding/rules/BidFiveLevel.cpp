// The five level belongs to the opponents. Over their game, or over partner's game in his own
// suit, a bid of ours at five or higher in another suit needs a reason a player would give: the
// values and the fit to make it, a slam try, a hand that takes its own tricks, or, in
// competition, the side's trumps for it (total trumps as a guide to total tricks).
#include "bidding/rules/SituationRules.h"

#include "bidding/HandEvaluation.h"
#include "bidding/PartnershipEvaluation.h"
#include "bidding/SuitEvaluation.h"
#include "bidding/rules/RuleTerms.h"

#include <algorithm>

namespace corvane {

using namespace terms;

namespace {

// While our side asks about aces, kings or the trump queen, or answers, the ask sets the level.
constexpr MeaningSet SlamAskMeanings{meaning::AceAsk,        meaning::KingAsk,
                                     meaning::RelayAnswer,   meaning::TrumpQueenAsk,
                                     meaning::QueenOrKingAnswer, meaning::AceAnswer,
                                     meaning::FiveNT,        meaning::FiveNTGrandTry};

// Partner's last bid asked me to choose a suit: the answer may be at five.
bool PartnerAskedForAChoice(const BidderContext& c) {
    return c.PartnerLastMeaning == meaning::UnusualNotrump ||
           meaning_sets::CueBidMeanings.Contains(c.PartnerLastMeaning);
}

// Whether the candidate is one the five-level test applies to: a suit bid at five or more, in a
// suit the opponents have not shown, over their contract at the four level or higher, or over
// partner's game in another suit.
bool FiveLevelInAnotherSuit(const BidderContext& c) {
    const int s = c.CandidateStrain;
    if (!IsBid(c.CandidateCall) || !IsSuit(s) || c.CandidateLevel < 5) return false;
    if (OpponentHasShownSuit(c, s) || c.OurMeanings.Intersects(SlamAskMeanings)) return false;
    if (PartnerAskedForAChoice(c)) return false;
    const Auction& a = c.Auction;
    const TSeat bidder = HighestBidder(a);
    if (bidder == NoSeat) return false;
    if (AreOpponents(bidder, c.Bidder)) return a.HighestLevel >= 4;
    // Partner's game is in a suit he has shown long, not a splinter or a cue bid.
    return bidder == Partner(c.Bidder) && IsSuit(a.HighestStrain) && a.HighestStrain != s &&
           a.HighestLevel >= GameLevelOfStrain(a.HighestStrain) &&
           PartnerLength(c, a.HighestStrain) >= 5;
}

// Two suits of six and five cards or longer: a trick more than the trumps count.
bool SixFiveShape(const THands& hand) {
    std::array<int, 4> lengths{};
    for (int s = Clubs; s <= Spades; ++s) lengths[At(s)] = SuitLength(hand, s);
    std::sort(lengths.begin(), lengths.end());
    return lengths[3] >= 6 && lengths[2] >= 5;
}

// The level the side's trumps support in competition: one level for each trump past six, one
// more at favourable colours, and one more with 6-5 shape.
int CompetitiveLevel(const BidderContext& c, int trumps) {
    int level = trumps - 6;
    if (RelativeVulnerability(c.Vul, Side(c.Bidder)) == 0) ++level;
    if (SixFiveShape(c.BidderHand())) ++level;
    return level;
}

}  // namespace

void HoldOffTheFiveLevel(BidderContext& c) {
    if (c.Score <= score::RuledOut || !FiveLevelInAnotherSuit(c)) return;
    const int s = c.CandidateStrain;
    const int level = c.CandidateLevel;
    const THands& hand = c.BidderHand();
    const int trumps = MyLength(c, s) + PartnerLength(c, s);
    const int points = TotalPoints(hand);
    // The fit and the values to make it.
    if (trumps >= 8 && points >= PointsForLevel(c, level)) return;
    // A slam try: the two hands may hold a slam between them.
    if (c.PartnerMin > 0 && points >= c.SlamTryNeed) return;
    // A long suit in a hand of few losers takes its own tricks.
    if (MyLength(c, s) >= 7 && LosingTrickTotal(hand) <= 4) return;
    // In competition, as high as the side's trumps reach.
    const bool competing = AreOpponents(HighestBidder(c.Auction), c.Bidder);
    if (competing && level <= CompetitiveLevel(c, trumps)) return;
    c.Score = score::RuledOut;
}

}  // namespace corvane
