// A whole auction bid by the computer at all four seats, as the bidding commands and the
// benchmark run it, with each call and what it showed.
#pragma once

#include "bidding/BidderContext.h"

#include <string>
#include <vector>

namespace corvane {

struct MadeCall {
    TSeat Seat = North;
    CallCode Call = Pass;
    MeaningCode Meaning = meaning::NoMeaning;
    std::string Alert;  // the alert text, empty for a call without one
    std::string Name;   // the alert text, or the meaning's name
    std::string Shows;  // the ranges the call narrowed, e.g. "15-17 points, balanced"
    // What the caller had shown after the call and before it, and its points as it counted
    // them when it chose the call.
    TBidInfo Record;
    TBidInfo RecordBefore;
    int Points = 0;
};

// Starts the auction with the dealer and lets the computer call for every seat until it ends.
// The hands must be seated and the bidder's data attached.
std::vector<MadeCall> BidAllSeats(BidderContext& c, TSeat dealer);

}  // namespace corvane
