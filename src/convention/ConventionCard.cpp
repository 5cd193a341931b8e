/*
 * Keeps the card as a vector of lines sorted by CompareNames on the key, so Value and Set can
 * binary-search it through LowerBound. FromText sorts the lines once, and Set inserts at the lower
 * bound, so the vector stays sorted after every edit.
 */
#include "convention/ConventionCard.h"

#include "files/BigIniFile.h"
#include "files/IniCollation.h"

#include <algorithm>

namespace corvane {

namespace {

bool KeyLess(std::string_view a, std::string_view b) { return CompareNames(a, b) < 0; }

}  // namespace

ConventionCard ConventionCard::FromText(std::string_view text) {
    ConventionCard card;
    if (text.starts_with(Utf8ByteOrderMark)) text.remove_prefix(Utf8ByteOrderMark.size());
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // With no newline left, the whole remainder is the last line, so a file without a final
        // newline loses nothing.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            card.lines_.push_back({std::string(line), {}, false});
        } else {
            card.lines_.push_back({std::string(line.substr(0, eq)), std::string(line.substr(eq + 1))});
        }
    }
    // A stable sort keeps lines with equal keys in file order, which is why Value and Set can
    // treat the first of them as the one that counts.
    std::stable_sort(card.lines_.begin(), card.lines_.end(),
                     [](const CardLine& a, const CardLine& b) { return KeyLess(a.Key, b.Key); });
    return card;
}

std::string ConventionCard::ToText() const {
    std::string text(lines_.empty() ? std::string_view() : FileStartBefore(lines_.front().Text()));
    for (const auto& line : lines_) {
        text += line.Text();
        text += "\r\n";
    }
    return text;
}

std::vector<CardLine>::const_iterator ConventionCard::LowerBound(std::string_view key) const {
    return std::lower_bound(lines_.begin(), lines_.end(), key,
                            [](const CardLine& line, std::string_view k) { return KeyLess(line.Key, k); });
}

const std::string& ConventionCard::Value(std::string_view key) const {
    static const std::string empty;
    const auto it = LowerBound(key);
    return it != lines_.end() && SameName(it->Key, key) ? it->Value : empty;
}

void ConventionCard::Set(std::string_view key, std::string_view value) {
    const auto first = lines_.begin() + (LowerBound(key) - lines_.cbegin());
    auto last = first;
    while (last != lines_.end() && SameName(last->Key, key)) ++last;
    // An empty value erases the whole run of equal keys; a non-empty value rewrites only the first
    // line of the run.
    if (value.empty()) {
        lines_.erase(first, last);
    } else if (first != last) {
        first->Value = std::string(value);
        // A line without "=" whose text equals the key becomes a real setting from here on.
        first->HasEquals = true;
    } else {
        lines_.insert(first, CardLine{std::string(key), std::string(value)});
    }
}

}  // namespace corvane
