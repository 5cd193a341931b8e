// Splits PBN text into games of tag pairs. Comments, "%" lines and blank-line game breaks are
// handled here, so the importer sees only names, values and section contents.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

struct PbnTagPair {
    std::string name;
    std::string value;
    std::vector<std::string> tokens;     // Auction and Play: the section's tokens
    std::vector<std::string> tableRows;  // OptimumResultTable and TotalScoreTable: the row lines
};

struct PbnGame {
    std::vector<PbnTagPair> tags;
};

// Reads the games in order, handing each to onGame as soon as it ends, so that no more than one
// game is held at a time. Damage found in the text, with its line number, goes to errors.
void ScanPbn(const std::vector<std::string>& lines, const std::function<void(PbnGame&)>& onGame,
             std::vector<std::string>& errors);

// The slot of a tag name matched exactly (case matters), or -1 for an unlisted name; "End" is
// never a listed tag.
int PbnTagIndex(std::string_view name);

// Whether a line ends a game: empty or a single space.
bool IsPbnBlankLine(const std::string& line);

}  // namespace corvane
