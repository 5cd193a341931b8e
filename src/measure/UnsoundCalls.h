// Calls a strong player would call unsound, found with all four hands in view: a forcing call
// dropped, a strong hand silent over a one-bid, a penalty double on a weak hand, a slam bid
// missing two aces, and a call whose meaning record the hand contradicts.
#pragma once

#include "bidding/AuctionRun.h"
#include "cards/Cards.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

enum class UnsoundKind {
    ForcingCallPassed,     // partner passes a forcing call the opponent between left standing
    StrongHandPassed,      // 16+ HCP passing its first chance over the opponents' one-bid
    WeakPenaltyDouble,     // a double meant for penalty on fewer than 8 HCP
    SlamMissingTwoAces,    // a side bids its first slam holding two aces or fewer
    RecordContradicted,    // fewer cards than the call's minimum in a suit, or HCP 3+ outside its range
};
inline constexpr int UnsoundKindCount = 5;
inline constexpr std::array<std::string_view, UnsoundKindCount> UnsoundKindNames{
    "forcing call passed", "16+ HCP passing over a one-bid", "penalty double on under 8 HCP",
    "slam bid missing two aces", "call the hand contradicts"};
inline constexpr std::array<std::string_view, UnsoundKindCount> UnsoundKindKeys{
    "forcing_passed", "strong_hand_passed", "weak_penalty_double", "slam_missing_two_aces",
    "record_contradicted"};

// Fewer high-card points than this make a penalty double unsound.
inline constexpr int PenaltyDoubleMinimumHCP = 8;
// High-card points from which a hand should act over the opponents' one-bid.
inline constexpr int StrongHandHCP = 16;
// How far outside a call's point range the hand may be before the call counts as contradicted.
inline constexpr int RangeTolerance = 3;

struct UnsoundCall {
    UnsoundKind Kind = UnsoundKind::ForcingCallPassed;
    int CallIndex = 0;  // the unsound call (the pass, for a forcing call dropped)
};

// Finds every unsound call of a whole auction bid by the computer from the dealer on.
std::vector<UnsoundCall> FindUnsoundCalls(const std::vector<MadeCall>& calls, const DealHoldings& deal);

// Whether the final contract stands doubled by a double whose meaning is penalty.
bool FinalDoubleIsPenalty(const std::vector<MadeCall>& calls);

}  // namespace corvane
