/*
 * Reads a pattern file into an ini-style section store and turns one named section into a
 * PracticePattern. Apply resets the pattern, may swap the section for one drawn from its "Pats"
 * list, then reads the dealer and each seat's point and shape keys. Every value lists
 * alternatives; Draw picks one, and the helpers parse it into ranges clamped to what a seat can
 * hold. Load or LoadText must fill the store before the other methods see any sections.
 */
#include "settings/PatternFile.h"

#include "platform/FileIo.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace corvane {

namespace {

constexpr int MaxPoints = 37;
constexpr int CardsPerSuit = 13;

// Empty pieces are kept, so "a//b" gives three items and empty text gives one empty item; the
// result is never empty, which Draw relies on when it indexes it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> items;
    for (;;) {
        const auto at = text.find(separator);
        items.push_back(text.substr(0, at));
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + 1);
    }
    return items;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The trimmed text must be a whole non-negative number: " 7 " gives 7 and "40" with most 37 gives
// 37, while "7x", "" and "-2" give nothing.
std::optional<int> Count(std::string_view text, int most) {
    text = Trim(text);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return std::min(value, most);
}

// "a-b", or "a" alone for exactly a; nothing when the text is neither.
std::optional<std::pair<int, int>> Range(std::string_view text, int most) {
    // Each part is trimmed by Count, so "8 - 11" works, while "-5" leaves an empty low part and
    // fails.
    const auto dash = text.find('-');
    if (dash == std::string_view::npos) {
        const auto exact = Count(text, most);
        if (!exact) return std::nullopt;
        return std::pair{*exact, *exact};
    }
    const auto low = Count(text.substr(0, dash), most);
    const auto high = Count(text.substr(dash + 1), most);
    if (!low || !high) return std::nullopt;
    return std::pair{*low, *high};
}

// One of the separated items, each as likely as the others.
std::string_view Draw(std::string_view alternatives, RandomGenerator& random, char separator = '/') {
    const auto items = Split(alternatives, separator);
    return Trim(items[random.Random(static_cast<std::uint32_t>(items.size()))]);
}

void ApplyPoints(std::string_view alternative, SeatPattern& seat) {
    if (const auto range = Range(alternative, MaxPoints)) {
        seat.MinHCP = range->first;
        seat.MaxHCP = range->second;
    }
}

// "B", or four ranges separated by blanks, spades first.
void ApplyShape(std::string_view alternative, SeatPattern& seat) {
    if (alternative == "B" || alternative == "b") {
        seat.Balanced = 1;
        seat.MinLength = {2, 2, 2, 2};
        seat.MaxLength = {4, 4, 5, 5};  // clubs, diamonds, hearts, spades
        return;
    }
    seat.Balanced = 0;
    std::vector<std::string_view> ranges;
    for (std::string_view item : Split(alternative, ' ')) {
        if (!Trim(item).empty()) ranges.push_back(Trim(item));
    }
    for (std::size_t i = 0; i < ranges.size() && i < 4; ++i) {
        // Suits run from clubs 0 to spades 3, so "5-6 3 2-3 0-1" sets spades 5..6, hearts 3..3,
        // diamonds 2..3 and clubs 0..1; absent or unparseable ranges leave their suits alone.
        const int suit = 3 - static_cast<int>(i);  // spades, hearts, diamonds, clubs
        if (const auto range = Range(ranges[i], CardsPerSuit)) {
            seat.MinLength[suit] = range->first;
            seat.MaxLength[suit] = range->second;
        }
    }
}

// Only the first character counts, upper-cased: its position in SeatLetters, else a digit 0 to 3
// taken as the seat itself, else -1.
int DealerFromText(std::string_view text) {
    if (text.empty()) return -1;
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    if (const auto at = SeatLetters.find(c); at != std::string_view::npos)
        return static_cast<int>(at);
    if (c >= '0' && c <= '3') return c - '0';
    return -1;
}

}  // namespace

std::string PatternFile::Load(const std::string& folder) {
    std::string text;
    std::string error;
    const auto outcome =
        platform::ReadWholeFile(folder + std::string(PatternFileName), text, error);
    // Only a failed read stops here; any other outcome loads whatever text was read.
    if (outcome == platform::ReadOutcome::Failed) return error;
    file_.LoadText(text);
    return {};
}

std::vector<std::string> PatternFile::OfferedNames() const {
    std::vector<std::string> names;
    const TSectionList& sections = file_.Sections();
    for (int i = 0; i < sections.Count(); ++i) {
        if (!sections.Name(i).empty() && sections.Name(i).front() != '*')
            names.push_back(sections.Name(i));
    }
    return names;
}

std::string PatternFile::Apply(std::string_view name, RandomGenerator& random,
                               PracticePattern& pattern) const {
    // Resetting first means an early return for a missing target still leaves a defaulted pattern
    // under the requested name.
    pattern.Seats = {};
    pattern.DealerChoice = -1;
    pattern.Name = std::string(name);
    std::string section(name);
    if (const std::string pats = file_.ReadString(section, "Pats", ""); !pats.empty()) {
        // From here every key is read from the drawn section, not the named one, and this list
        // splits on commas, not slashes.
        section = std::string(Draw(pats, random, ','));
        const int index = file_.Sections().IndexOf(section);
        // A target counts as missing when no section has its name or all of its lines are blank.
        const bool missing = index < 0 || std::ranges::all_of(file_.Sections().Lines(index),
                                                              [](const std::string& line) {
                                                                  return Trim(line).empty();
                                                              });
        if (missing) return "Missing " + section + " for this Hand Pattern";
    }
    pattern.DealerChoice = DealerFromText(file_.ReadString(section, "DLR", ""));
    for (int seat = 0; seat < 4; ++seat) {
        const std::string letter(1, SeatLetters[seat]);
        // Keys are the seat letter followed by HCP or DIST; a seat with neither keeps its reset
        // defaults.
        if (const std::string hcp = file_.ReadString(section, letter + "HCP", ""); !hcp.empty()) {
            ApplyPoints(Draw(hcp, random), pattern.Seats[seat]);
        }
        if (const std::string dist = file_.ReadString(section, letter + "DIST", "");
            !dist.empty()) {
            ApplyShape(Draw(dist, random), pattern.Seats[seat]);
        }
    }
    return {};
}

}  // namespace corvane
