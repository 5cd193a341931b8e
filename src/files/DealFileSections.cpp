/*
 * Collects hand-file sections in memory and hands them out as lines, alongside small text helpers
 * the deal-file readers share. Write keeps sections in creation order in sections_, while index_
 * maps each lower-cased name to its position, so a section is found by hashing rather than by a
 * scan. TakeLines drains everything and leaves the object empty for reuse.
 */
#include "files/DealFileSections.h"

#include "files/BigIniFile.h"

#include <cctype>
#include <charconv>

namespace corvane {

namespace {
std::string_view NameOf(std::string_view line) {
    std::string_view name;
    // IniLineName decides where a line's name ends. A line it cannot name gives an empty name,
    // which matches no non-empty key.
    return IniLineName(line, name) ? name : std::string_view{};
}
}  // namespace

void DealFileSections::Write(std::string_view section, std::string_view key, std::string_view value) {
    // An empty key writes nothing and creates no section.
    if (key.empty()) return;
    std::string line(key);
    // With an empty value the line is the bare key, with no "=".
    if (!value.empty()) {
        line += '=';
        line += value;
    }
    if (line.size() > MaxIniLine) line.resize(MaxIniLine);
    const std::string lower = LowerCase(section);
    auto found = index_.find(lower);
    if (found == index_.end()) {
        // The first spelling given is the one written out; later writes with other casing reach
        // the same section.
        found = index_.emplace(lower, sections_.size()).first;
        sections_.push_back(Section{std::string(section), {}});
    }
    auto& lines = sections_[found->second].lines;
    for (auto& existing : lines) {
        if (EqualsIgnoringCase(NameOf(existing), key)) {
            // Replacing in place keeps the key where it was first written, so rewriting a key
            // never changes the line order.
            existing = std::move(line);
            return;
        }
    }
    lines.push_back(std::move(line));
}

bool DealFileSections::Has(std::string_view section) const {
    return index_.count(LowerCase(section)) != 0;
}

std::vector<std::string> DealFileSections::TakeLines() {
    std::size_t count = 0;
    for (const auto& section : sections_)
        count += section.lines.empty() ? 0 : section.lines.size() + 1;
    std::vector<std::string> out;
    out.reserve(count);
    for (auto& section : sections_) {
        if (section.lines.empty()) continue;
        out.push_back("[" + section.name + "]");
        for (auto& line : section.lines) out.push_back(std::move(line));
        // Swapping with an empty vector frees each section's buffer as soon as it is copied, not
        // only when the whole object goes.
        std::vector<std::string>().swap(section.lines);
    }
    sections_.clear();
    index_.clear();
    return out;
}

std::string LowerCase(std::string_view text) {
    std::string out(text);
    // Byte by byte with std::tolower, cast through unsigned char so bytes above 127 are never
    // passed as negative values.
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string UpperCase(std::string_view text) {
    std::string out(text);
    for (auto& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Returns a view into the caller's text, which must outlive it.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

std::optional<int> IntegerFrom(std::string_view text) {
    text = Trimmed(text);
    // std::from_chars accepts a minus sign but not a plus, so the plus is dropped first: " +12 "
    // gives 12.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole trimmed text must be read as the number; "12a", an empty text and a number too big
    // for int all give nothing.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::vector<std::string> CommaTextTokens(std::string_view text) {
    std::vector<std::string> tokens;
    size_t i = 0;
    const auto isGap = [](char c) { return c == ',' || std::isspace(static_cast<unsigned char>(c)); };
    while (i < text.size()) {
        while (i < text.size() && isGap(text[i])) ++i;
        if (i >= text.size()) break;
        std::string token;
        if (text[i] == '"') {
            // An unclosed quote takes the rest of the text as the token. A pair of quotes with
            // nothing between them gives an empty token, which a run of gaps never does.
            const size_t close = text.find('"', i + 1);
            const size_t end = close == std::string_view::npos ? text.size() : close;
            token.assign(text.substr(i + 1, end - i - 1));
            i = close == std::string_view::npos ? text.size() : close + 1;
        } else {
            const size_t start = i;
            while (i < text.size() && !isGap(text[i])) ++i;
            token.assign(text.substr(start, i - start));
        }
        // Example: a, "b c",,d gives the three tokens a, b c and d.
        tokens.push_back(std::move(token));
    }
    return tokens;
}

std::string JoinWithCommas(const std::vector<std::string>& items) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ',';
        out += items[i];
    }
    return out;
}

}  // namespace corvane
