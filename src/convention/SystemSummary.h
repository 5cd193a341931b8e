// A summary of the system a convention card describes, for the person to read: openings,
// responses, notrump, competition, slam bidding, leads and signals. Every line is read from the
// card's own settings, so the summary says what the computer players will do.
#pragma once

#include "convention/ConventionCard.h"

#include <string>
#include <string_view>

namespace corvane {

// The summary as an HTML page titled after the card's "TEAM" name (else cardName).
std::string SystemSummaryHtml(const ConventionCard& card, std::string_view cardName);

}  // namespace corvane
