// A call told in words, for the person who asks what it meant: its alert text or the name of its
// meaning, then the ranges it showed ("Raise: 6-10 points, 3+ hearts").
#pragma once

#include "bidding/BidInfo.h"
#include "bidding/MeaningCodes.h"

#include <string>
#include <string_view>

namespace corvane {

// The name of a meaning code, e.g. "Jacoby transfer"; "Natural" for codes without a name.
std::string_view MeaningName(MeaningCode code);

// The points and suit lengths the call narrowed, e.g. "15-17 points, balanced, 5+ hearts";
// empty when it narrowed none of them.
std::string ShownRangesText(const TBidInfo& shown, const TBidInfo& before);

// The alert text when the call has one, else the meaning's name, then the ranges after a colon.
std::string DescribeCall(MeaningCode code, std::string_view alertText, const TBidInfo& shown,
                         const TBidInfo& before);

}  // namespace corvane
