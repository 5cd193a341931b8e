// The checks a section of the card must pass before the editor writes it: each failed check
// adds one message for the person, in the order found.
#pragma once

#include "convention/CardPage.h"
#include "convention/ConventionCard.h"

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The bounds code + "L" and code + "H" must be numbers with the low one not above the high one;
// a blank pair passes.
void RangeError(const CardPage& page, std::string_view code, std::string_view label,
                std::vector<std::string>& errors);
// The edit, when not blank, must hold a bid.
void SuitError(const CardPage& page, std::string_view name, std::string_view label,
               std::vector<std::string>& errors);
// The radio group must have an item chosen.
void RadioError(const CardPage& page, std::string_view name, std::string_view label,
                std::vector<std::string>& errors);

// Validates the open page (the edit card answers what the page itself does not hold). Page 1's
// check also gives the general-approach group the chosen approach as its hint, so that the
// group writes it. Returns the messages; the page may be written only when there are none.
std::vector<std::string> CCCheck(CardPage& page, const ConventionCard& editCard);

// Ticking the box of `key` while the other box of its pair is ticked: the message to show (the
// tick is then taken back), or empty when the tick may stand.
std::string ExclusiveBoxMessage(const CardPage& page, std::string_view key);

}  // namespace corvane
