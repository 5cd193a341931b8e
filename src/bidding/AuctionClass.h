// The kind of bidding position a call is made in (an opening, a response to one of a suit, an
// overcall ...), read from the calls before it, so that results can be counted per kind.
#pragma once

#include "cards/Call.h"
#include "cards/Cards.h"

#include <array>
#include <span>
#include <string_view>

namespace corvane {

enum class AuctionClass {
    Opening,
    ResponseToSuit,
    ResponseToNotrump,
    OpenerRebid,
    OpenerLater,
    ResponderRebidAndLater,
    OvercallOrTakeoutDouble,
    DefenceToOneNotrump,
    Balancing,
    Advance,
    DefendersLater,
    AfterInterference,
    Slam,
    AfterPreemptOrStrongTwo,
};
inline constexpr int AuctionClassCount = 14;

inline constexpr std::array<std::string_view, AuctionClassCount> AuctionClassNames{
    "opening",
    "response to one of a suit",
    "response to notrump",
    "opener's rebid",
    "opener's later calls",
    "responder's rebid and later",
    "overcall or takeout double",
    "defence to 1NT",
    "balancing",
    "advance",
    "defenders' later calls",
    "after interference",
    "slam",
    "after a preempt, weak two or 2C",
};

// The class of the call the seat to call makes after `calls` (from the dealer on); `call` is the
// call made or expected there, which decides the slam class.
AuctionClass ClassifyAuction(TSeat dealer, std::span<const CallCode> calls, CallCode call);

}  // namespace corvane
