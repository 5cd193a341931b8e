// The checks of the practice-pattern form: the whole-pattern check run on OK, and the checks of
// single fields as they are left. Each gives the message to show, in the form's own words.
#pragma once

#include "cards/PracticePattern.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// Checks the whole pattern and returns every failure's message, in the order they are found.
// Lowers each seat's maximum lengths to what the seat's other minimums leave free (13 minus
// their sum) as a side effect, as the form does before it closes.
std::vector<std::string> CheckPracticePattern(PracticePattern& pattern);

// What leaving a field does: the value to write back (none leaves the field as it is, an empty
// text clears it) and the message to show (empty when none).
struct FieldOutcome {
    std::optional<std::string> Text;
    std::string Message;
};

// A point field of a seat; `other` is the seat's other bound (its maximum for a minimum field).
FieldOutcome CheckPointField(std::string_view text, bool isMinimum, int other);
// A length field of a seat and suit; `other` is that suit's other bound. A maximum below the
// minimum takes the minimum.
FieldOutcome CheckLengthField(std::string_view text, bool isMinimum, int other);
// A control field: one count, "d+", or two counts "a-b" (a missing count reads as 0).
std::string CheckControlField(std::string_view text);
// A suit-quality field: a comma list whose positive numbers are "xy" codes (x of the top y
// cards, x at most 5, y from 1 to 5); letters and negated codes pass.
std::string CheckQualityField(std::string_view text);

// "Balanced" chosen for a seat: two to four cards in each major, two to five in each minor.
void SetBalancedLengths(SeatPattern& seat);

// The frequency test's two labels: the fitting share and the sample size.
std::string FrequencyShareText(std::int64_t passes, std::int64_t attempts);
std::string FrequencySampleText(std::int64_t attempts);

}  // namespace corvane
