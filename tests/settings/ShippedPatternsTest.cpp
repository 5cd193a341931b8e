// Every practice pattern shipped in data/Patterns.txt, dealt as the table deals it (the pattern
// drawn afresh, then the board dealt), and each board checked against the pattern file's own
// words: the dealer it names and, for every seat it names, one of the point ranges and one of
// the shapes it lists.
#include "settings/PatternFile.h"

#include "cards/Dealer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace corvane {
namespace {

using Section = std::map<std::string, std::string>;  // key -> value

// Built from PatternFileName so the test reads the same file name PatternFile uses.
const std::filesystem::path ShippedPatterns =
    std::filesystem::path(CORVANE_SOURCE_DIR) / "data" / std::string(PatternFileName);

// Parses the file independently of PatternFile: each [name] line opens a section, key=value lines
// fill the current one, and lines before the first header or without '=' are dropped; a repeated
// key keeps its last value and a repeated header adds to the same map.
std::map<std::string, Section> ReadSections(const std::filesystem::path& path) {
    std::map<std::string, Section> sections;
    std::ifstream in(path);
    std::string line;
    Section* current = nullptr;
    while (std::getline(in, line)) {
        // Strips a carriage return so files with Windows line endings parse the same way.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Requiring more than two characters means "[]" never opens a section with an empty name.
        if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
            current = &sections[line.substr(1, line.size() - 2)];
        } else if (const auto eq = line.find('='); current != nullptr && eq != std::string::npos) {
            (*current)[line.substr(0, eq)] = line.substr(eq + 1);
        }
    }
    return sections;
}

// Empty items are dropped, so "a,,b" or a trailing separator still gives just the non-empty items.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> items;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, separator);) {
        if (!item.empty()) items.push_back(item);
    }
    return items;
}

// A range is one number or "low-high", both ends included: "15-17" accepts 15, 16 and 17, while
// "12" accepts only 12. std::stoi throws on text that is not a number, which fails the test.
bool InRange(int value, const std::string& range) {
    const auto dash = range.find('-');
    if (dash == std::string::npos) return value == std::stoi(range);
    return value >= std::stoi(range.substr(0, dash)) && value <= std::stoi(range.substr(dash + 1));
}

int Points(const std::array<Holding, 4>& hand) {
    int points = 0;
    for (Holding h : hand) points += HighCardPoints(h);
    return points;
}

// "B": no singleton or void, at most one doubleton, no five-card minor, no six-card suit.
bool FitsShape(const std::array<Holding, 4>& hand, const std::string& shape) {
    if (shape == "B") {
        int doubletons = 0;
        for (int suit = Clubs; suit <= Spades; ++suit) {
            const int length = Length(hand[suit]);
            // Hearts and spades may hold five cards and the minors only four, so a six-card suit
            // or a five-card minor fails.
            const int most = suit >= Hearts ? 5 : 4;
            if (length < 2 || length > most) return false;
            doubletons += length == 2;
        }
        return doubletons <= 1;
    }
    // Any other shape is four space-separated ranges listed spades first; a different count of
    // ranges never fits.
    const auto ranges = Split(shape, ' ');
    if (ranges.size() != 4) return false;
    for (int i = 0; i < 4; ++i) {
        // Spades - i walks spades, hearts, diamonds, clubs in turn; with "6 0-3 0-4 0-4" this
        // demands exactly six spades.
        if (!InRange(Length(hand[Spades - i]), ranges[static_cast<size_t>(i)])) return false;
    }
    return true;
}

// What failed, or empty when the board fits the section.
std::string Misfit(const Section& section, const DealtBoard& board) {
    if (const auto dealer = section.find("DLR"); dealer != section.end()) {
        // Only the first character of the DLR value is compared with the dealer's seat letter.
        if (SeatLetters[board.Dealer] != dealer->second.front()) return "dealer";
    }
    for (TSeat seat = North; seat <= West; ++seat) {
        const std::string letter(1, SeatLetters[seat]);
        const auto& hand = board.Holdings[seat];
        if (const auto hcp = section.find(letter + "HCP"); hcp != section.end()) {
            // Slash-separated alternatives pass when any one of them holds: "15-17/20-21" accepts
            // 16 or 20 but not 18.
            const auto ranges = Split(hcp->second, '/');
            if (std::none_of(ranges.begin(), ranges.end(),
                             [&](const std::string& r) { return InRange(Points(hand), r); })) {
                // The actual point count goes into the message so a failing board shows how far
                // off it was.
                return letter + " points " + std::to_string(Points(hand));
            }
        }
        if (const auto dist = section.find(letter + "DIST"); dist != section.end()) {
            const auto shapes = Split(dist->second, '/');
            if (std::none_of(shapes.begin(), shapes.end(),
                             [&](const std::string& s) { return FitsShape(hand, s); })) {
                return letter + " shape";
            }
        }
    }
    return {};
}

TEST(ShippedPatterns, EveryBoardFitsItsPatternWithTheDealerItNames) {
    // Skips rather than fails when the data file is absent.
    if (!std::filesystem::exists(ShippedPatterns)) GTEST_SKIP() << "no " << ShippedPatterns;
    // The sections come from the independent parser above, so the check does not lean on
    // PatternFile's own reading of the file.
    const auto sections = ReadSections(ShippedPatterns);
    PatternFile patterns;
    std::ifstream in(ShippedPatterns);
    std::stringstream text;
    text << in.rdbuf();
    patterns.LoadText(text.str());
    const auto names = patterns.OfferedNames();
    ASSERT_GE(names.size(), 10U);

    constexpr int Boards = 200;
    DealingState dealing;
    // A fixed seed deals the same boards on every run, and the board seed printed on failure
    // identifies the one that went wrong.
    dealing.Generator.SetSeed(20261214);
    for (const std::string& name : names) {
        const Section& section = sections.at(name);
        std::vector<std::string> choices{name};
        // A section with Pats is checked against its listed alternatives instead of itself, since
        // Apply picks one of them at random and the drawn one is not visible here.
        if (const auto pats = section.find("Pats"); pats != section.end()) choices = Split(pats->second, ',');
        for (int board = 1; board <= Boards; ++board) {
            PracticePattern pattern;
            ASSERT_EQ(patterns.Apply(name, dealing.Generator, pattern), "") << name;
            DealRequest request;
            request.HandNumber = board;
            request.Practice = &pattern;
            const DealOutcome dealt = Deal(dealing, request);
            ASSERT_TRUE(dealt.Ok) << name << ", board " << board;
            std::string misfit;
            // Stops at the first alternative the board fits; if none fits, misfit keeps the reason
            // from the last one tried.
            for (const std::string& choice : choices) {
                misfit = Misfit(sections.at(choice), dealt.Board);
                if (misfit.empty()) break;
            }
            ASSERT_EQ(misfit, "") << name << ", board " << board << ", seed " << dealt.Board.Seed;
        }
    }
}

}  // namespace
}  // namespace corvane
