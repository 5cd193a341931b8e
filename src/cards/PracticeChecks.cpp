/*
 * Validates a practice deal pattern and its input fields. CheckPracticePattern checks each seat's
 * suit-length ranges, the per-suit totals over the four seats and the HCP totals, returning every
 * message. It also lowers maximum lengths the other suits' minimums leave no room for. The field
 * checks read one typed value and return normalised text and a message. Two helpers format the
 * frequency results.
 */
#include "cards/PracticeChecks.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <numeric>

namespace corvane {

namespace {

constexpr int MaxPoints = 37;
constexpr int DeckPoints = 40;
constexpr int CardsPerSuit = 13;
constexpr int MaxControlCount = 9;
// The suit names of the messages, in the pattern's suit order (clubs first).
constexpr std::array<std::string_view, 4> SuitWords{"Club", "Diamond", "Heart", "Spade"};
constexpr std::array<std::string_view, 4> SeatWords{"North", "East", "South", "West"};

// The seat's name cut to five characters, as the length messages use it.
std::string ShortSeat(int seat) {
    return std::string(SeatWords[seat].substr(0, 5));
}

// The text must be a whole non-negative number apart from surrounding spaces; empty or mixed text
// gives nothing.
std::optional<int> WholeNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// The leading digits of the text (0 when there are none), and the text after them.
int LeadingCount(std::string_view& text) {
    int value = 0;
    while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
        // Capped at 1000 so a long run of digits cannot overflow.
        value = std::min(value * 10 + (text.front() - '0'), 1000);
        text.remove_prefix(1);
    }
    return value;
}

// A count field as it is left: blank leaves it as it was, anything that is not a count is
// cleared, a count above the most is lowered to it with the message; otherwise the count written
// back normalised, in `value`.
FieldOutcome ReadCountField(std::string_view text, int most, const char* tooHigh, int& value) {
    FieldOutcome out;
    const std::optional<int> read = WholeNumber(text);
    if (!read) {
        // Blank text leaves out.Text untouched, so the field is kept as it was; other unreadable
        // text sets it empty.
        if (text.find_first_not_of(' ') != std::string_view::npos) out.Text = "";
        return out;
    }
    value = *read;
    if (value > most) {
        out.Message = tooHigh;
        value = most;
    }
    out.Text = std::to_string(value);
    return out;
}

void CheckSeatLengths(PracticePattern& pattern, int seat, std::vector<std::string>& messages) {
    SeatPattern& p = pattern.Seats[seat];
    const std::string s = ShortSeat(seat);
    const std::string n(SeatWords[seat]);
    for (int suit = 0; suit < 4; ++suit) {
        const std::string t(SuitWords[suit]);
        if (p.MaxLength[suit] < p.MinLength[suit]) {
            messages.push_back("Minimum length of " + t + "s for " + s +
                               "s hand must be <= the maximum length");
        }
        // Balanced == 1 requires every suit range to lie within 2..5.
        if (p.Balanced == 1 && (p.MinLength[suit] < 2 || p.MaxLength[suit] > 5)) {
            messages.push_back("Illegal number of " + t + "s, for " + n + " since " + s +
                               "s hand must be balanced.");
        }
    }
    const int minimums = std::accumulate(p.MinLength.begin(), p.MinLength.end(), 0);
    const int maximums = std::accumulate(p.MaxLength.begin(), p.MaxLength.end(), 0);
    if (minimums > CardsPerSuit) {
        messages.push_back("Minimum number of cards for " + s + " exceeds 13");
    } else if (maximums < CardsPerSuit) {
        messages.push_back("Maximum number of cards for " + s + " is less than 13");
    }
    for (int suit = 0; suit < 4; ++suit) {
        // The most this suit can hold once the other suits' minimums are met. Minimums 3, 3, 3, 2
        // sum to 11, so the suit with minimum 2 gets 13 - 9 = 4 and its maximum is lowered to 4.
        // This runs even when messages were raised.
        const int free = CardsPerSuit - (minimums - p.MinLength[suit]);
        if (p.MaxLength[suit] > free) p.MaxLength[suit] = free;
    }
}

}  // namespace

std::vector<std::string> CheckPracticePattern(PracticePattern& pattern) {
    std::vector<std::string> messages;
    for (int seat = 0; seat < 4; ++seat) CheckSeatLengths(pattern, seat, messages);
    for (int suit = 0; suit < 4; ++suit) {
        int minimums = 0;
        int maximums = 0;
        for (const SeatPattern& p : pattern.Seats) {
            minimums += p.MinLength[suit];
            maximums += p.MaxLength[suit];
        }
        const std::string t(SuitWords[suit]);
        if (minimums > CardsPerSuit) {
            messages.push_back("Minimum number of " + t + "s exceeds 13");
        } else if (maximums < CardsPerSuit) {
            messages.push_back("Maximum number of " + t + "s is less than 13");
        }
    }
    int minPoints = 0;
    int maxPoints = 0;
    for (int seat = 0; seat < 4; ++seat) {
        const SeatPattern& p = pattern.Seats[seat];
        // A seat left at the full 0..37 range skips the order check, though its values still enter
        // the totals.
        const bool limited = p.MinHCP != 0 || p.MaxHCP != MaxPoints;
        if (limited && p.MaxHCP < p.MinHCP) {
            messages.push_back("Max HCP must be >= min HCP for " + std::string(SeatWords[seat]));
        }
        minPoints += p.MinHCP;
        maxPoints += p.MaxHCP;
    }
    // The deck holds 40 HCP, so the seats' maximums must reach 40 and their minimums must not pass
    // it.
    if (maxPoints < DeckPoints) {
        messages.emplace_back("Too few HCP allocated among the four hands");
    } else if (minPoints > DeckPoints) {
        messages.emplace_back("Too many HCP allocated among the four hands");
    }
    return messages;
}

FieldOutcome CheckPointField(std::string_view text, bool isMinimum, int other) {
    int value = 0;
    FieldOutcome out = ReadCountField(text, MaxPoints, "HCP must be <= 37", value);
    if (!out.Text || out.Text->empty() || !out.Message.empty())
        return out;  // not a count, or too high
    // A minimum below 4 is never compared. A minimum of 5 against a maximum of 3 is refused and
    // cleared.
    if (isMinimum && value >= 4 && value > other) {
        out.Message = "Min HCP must be <= Max HCP";
        out.Text = "";
    } else if (!isMinimum && value < other && !(value < 4 && other < 10 * value + 9)) {
        // A maximum of one digit may be the first digit of a longer one still being typed.
        out.Message = "Max HCP must be >= Min HCP";
        out.Text = "";
    }
    return out;
}

FieldOutcome CheckLengthField(std::string_view text, bool isMinimum, int other) {
    int value = 0;
    FieldOutcome out = ReadCountField(text, CardsPerSuit, "Suit length must be <= 13", value);
    if (!out.Text || out.Text->empty() || !out.Message.empty())
        return out;  // not a count, or too high
    // A minimum above the maximum keeps its text with a warning. A maximum below the minimum is
    // raised to the minimum.
    if (isMinimum && value > other) {
        out.Message = "Min Suit length must be <= Max Suit Length";
    } else if (!isMinimum && value < other) {
        out.Message = "Max Suit length must be >= Min Suit Length";
        out.Text = std::to_string(other);
    }
    return out;
}

// Accepts "a" or "a-b" with counts up to 9 and a <= b. Characters after the numbers are not
// checked, and a missing number counts as 0. "12" and "3-1" are refused.
std::string CheckControlField(std::string_view text) {
    std::string_view rest = text;
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    const int first = LeadingCount(rest);
    bool bad = first > MaxControlCount;
    if (!rest.empty() && rest.front() == '-') {
        rest.remove_prefix(1);
        const int second = LeadingCount(rest);
        bad = bad || second > MaxControlCount || first > second;
    }
    if (!bad) return {};
    return "Error in the Control code: " + std::string(text) +
           "\nExamples of correct codes: \"3\" or \"1-4\"";
}

// Comma-separated codes: items that are not numbers or are 0 are skipped. Each code needs a tens
// digit of at most 5 and a units digit from 1 to 5. "23" passes; "36" and "61" fail.
std::string CheckQualityField(std::string_view text) {
    std::string_view rest = text;
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        const std::optional<int> code = WholeNumber(item);
        if (!code || *code == 0) continue;
        const int tens = *code / 10;
        const int units = *code % 10;
        if (tens > 5 || units < 1 || units > 5) {
            return "Error in the suit quality coding: " + std::string(text) +
                   "\nExamples of correct codes are: \"23,35\" or \"1,4\"";
        }
    }
    return {};
}

void SetBalancedLengths(SeatPattern& seat) {
    // These fit the 2..5 range the Balanced check demands, with the majors capped at 4.
    seat.MinLength = {2, 2, 2, 2};
    seat.MaxLength = {5, 5, 4, 4};  // clubs, diamonds, hearts, spades
}

std::string FrequencyShareText(std::int64_t passes, std::int64_t attempts) {
    // No attempts gives 0. Three passes in 200 attempts give "1.500000 %".
    const double share =
        attempts > 0 ? 100.0 * static_cast<double>(passes) / static_cast<double>(attempts) : 0.0;
    char text[48];
    std::snprintf(text, sizeof text, "%4.6f %%", share);
    return text;
}

std::string FrequencySampleText(std::int64_t attempts) {
    return "From sample of " + std::to_string(attempts) + " hands";
}

}  // namespace corvane
