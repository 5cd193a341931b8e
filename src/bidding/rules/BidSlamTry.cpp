// A side that holds the values for a slam does not stop in game without trying for it: once
// the hand to call knows the two hands hold 33 between them, in a fit or in notrump, or in a
// fit of eight trumps that their losing tricks leave twelve tricks, and partner cannot know it,
// the call that would settle in game (or pass partner's game) yields to any slam-going call -
// an ask, a cue bid, a quantitative raise or the slam itself - that its own rule finds sound.
#include "bidding/rules/SituationRules.h"

#include "bidding/HandEvaluation.h"
#include "bidding/rules/RuleTerms.h"
#include "bidding/rules/SlamTerms.h"

#include <algorithm>

namespace corvane {

using namespace terms;

namespace {

// The partnership points, counting partner's minimum, at which a small slam is worth a try.
constexpr int SlamTryPoints = 33;
// What a game call keeps of its score when a try is due: enough to be chosen without one.
constexpr int GameWithoutTry = 1;
// The trumps between the hands that make a fit to play a suit slam in.
constexpr int FitForTricks = 8;
// The tricks the two hands' losers must leave for a small slam.
constexpr double SlamTricks = 12.0;

bool AtGame(CallCode call) {
    if (!IsBid(call)) return false;
    return LevelOf(call) == GameLevelOfStrain(StrainOf(call));
}

bool TriedAlready(const BidderContext& c) {
    const MeaningSet& ours = c.OurMeanings;
    return ours.Contains(meaning::AceAsk) || ours.Contains(meaning::AceAnswer) ||
           ours.Contains(meaning::KingAsk) || ours.Contains(meaning::ControlDouble) ||
           ours.Contains(meaning::NotrumpResponse4NT) || ours.Contains(meaning::FiveNT) ||
           ours.Contains(meaning::FiveNTGrandTry);
}

}  // namespace

void HoldBackGameWithSlamValues(BidderContext& c) {
    if (c.Score <= GameWithoutTry || c.Auction.FirstDefender != NoSeat || TriedAlready(c)) return;
    const CallCode call = c.CandidateCall;
    CallCode game = call;
    if (call == Pass) {
        // Passing partner's game.
        if (!HighestBidIsOurs(c) || c.Auction.HighestBid != c.PartnerLastCall) return;
        game = c.Auction.HighestBid;
    }
    if (!AtGame(game)) return;
    const int strain = StrainOf(game);
    if (IsSuit(strain) && MyLength(c, strain) + PartnerLength(c, strain) < FitForTricks) return;
    const bool points = c.PartnershipMin >= SlamTryPoints;
    // In a suit the losing tricks count too: the two hands' losers leave twelve tricks.
    const bool tricks = IsSuit(strain) && slam::PlayingTricks(c) >= SlamTricks;
    if (!points && !tricks) return;
    // When what I have shown already lets partner see the points, he is the one to try.
    if (points && MyShownMin(c) + c.PartnerMax >= SlamTryPoints) return;
    c.Score = std::min(c.Score, GameWithoutTry);
}

}  // namespace corvane
