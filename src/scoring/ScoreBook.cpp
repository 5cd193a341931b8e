/*
 * Builds the score book's text grids: one player's results, one board's results, and pair totals
 * ranked by average, plus helpers to move between tables and delete a result. Each grid is a
 * header row followed by data rows, and SortBookRows sorts them while leaving the header in place.
 * The builders load boards and results through the file, so they change its Record. When a grid
 * would have no data rows, two rows of message text take their place. CollectTotals gathers
 * per-pair sums, which TotalsGrid then ranks.
 */
#include "scoring/ScoreBook.h"

#include "files/HandFileKeys.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace corvane {

namespace {

std::string Fixed2(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Text that is not a number reads as 0, so such cells sort together with zero values.
double NumberOf(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

// A played result of the loaded board: its section loads and its score is not the unplayed one.
bool LoadPlayed(TBridgeINI& file, const std::string& section) {
    // A section that fails to load, or that holds the unplayed score, counts as not played.
    return file.LoadResult(section) >= 0 && file.Record.Score != NotPlayedScore;
}

std::vector<std::string> EmptyRow() {
    return std::vector<std::string>(book::ResultColumns);
}

}  // namespace

BoardRange ScoreBookRange(const TBridgeINI& file, bool matchPlay, int matchFirstBoard,
                          int handNumber) {
    // In match play the range runs from the match's first board (at least 1) to the current hand;
    // otherwise it covers the file's boards from 1 to LastBoard.
    if (matchPlay) return {std::max(1, matchFirstBoard), handNumber};
    return {1, file.LastBoard()};
}

std::string UnitText(ScoringMode mode) {
    return mode == MatchpointScoring ? "MPs" : "IMPs";
}

std::string BookContractText(std::string_view stored, bool bidding) {
    // Any stored contract of two or more characters that starts with P becomes "Pass" while
    // bidding and "P.O." otherwise.
    if (stored.size() >= 2 && stored[0] == 'P') return bidding ? "Pass" : "P.O.";
    // A leading level digit gets a "~" after it and "NT" shrinks to "N": "3NT" becomes "3~N" and
    // "4H" becomes "4~H". Any other text passes through unchanged.
    if (!stored.empty() && stored[0] >= '1' && stored[0] <= '7') {
        std::string_view rest = stored.substr(1);
        std::string out(1, stored[0]);
        out += '~';
        if (rest.substr(0, 2) == "NT") {
            out += 'N';
            rest.remove_prefix(2);
        }
        out += rest;
        return out;
    }
    return std::string(stored);
}

std::string BookCardText(std::string_view entry) {
    // When the second character is a rank, only the first two characters are kept, behind a "~":
    // "SQ" becomes "~SQ". Other entries pass through unchanged.
    if (entry.size() >= 2 &&
        std::string_view("23456789TJQKA").find(entry[1]) != std::string_view::npos)
        return "~" + std::string(1, entry[0]) + entry[1];
    return std::string(entry);
}

std::vector<std::string> ResultsHeader(ScoringMode mode) {
    return {"Deal", "Table",  "Declarer",  "Contract",
            "By",   "Tricks", "N-S Score", "N-S " + UnitText(mode),
            " "};
}

std::vector<std::string> ResultRow(const HandRecord& r, ScoringMode mode) {
    std::vector<std::string> row = EmptyRow();
    const auto& v = r.Values;
    row[book::Deal] = v[tag::Board];
    row[book::Table] = r.ResultSuffix;
    // An empty stored declarer gives "----" as the name and "-" for By, whatever r.Declarer holds.
    const std::optional<TSeat> declarer =
        v[tag::Declarer].empty() ? std::nullopt : std::optional<TSeat>(r.Declarer);
    const std::string name = declarer ? v[PlayerTags[*declarer]] : std::string();
    row[book::Declarer] = name.empty() ? "----" : name;
    row[book::Contract] = v[tag::Contract].empty() ? "----" : BookContractText(v[tag::Contract]);
    row[book::By] = declarer ? std::string(1, SeatNames[*declarer][0]) : "-";
    row[book::Tricks] = std::to_string(r.Tricks);
    row[book::Score] = r.Score == NotPlayedScore ? "---" : std::to_string(r.Score);
    row[book::Value] = Fixed2(mode == MatchpointScoring ? r.ScoreMP : r.ScoreIMP);
    // The last column holds the board number taken from the section name; BoardResultRow matches
    // on it.
    row[book::BoardNumber] = std::to_string(SectionNumber(r.SectionName));
    return row;
}

BookGrid PlayerResults(TBridgeINI& file, BoardRange range, const std::string& player,
                       ScoringMode mode) {
    BookGrid grid{ResultsHeader(mode)};
    for (int board : file.Boards()) {
        if (board < range.First || board > range.Last || file.LoadBoard(board) < 0) continue;
        // Only the first played result that names the player in any seat is taken, so each board
        // gives the player at most one row.
        for (const std::string& section : file.ResultSections(board)) {
            if (!LoadPlayed(file, section)) continue;
            const auto& v = file.Record.Values;
            if (std::none_of(PlayerTags.begin(), PlayerTags.end(),
                             [&](int t) { return v[t] == player; }))
                continue;
            grid.push_back(ResultRow(file.Record, mode));
            break;
        }
    }
    // With only the header, two message rows are added, numbered 1 and 2 so the sort keeps their
    // order.
    if (grid.size() == 1) {
        grid.push_back(EmptyRow());
        grid.push_back(EmptyRow());
        grid[1][book::Deal] = "1";
        grid[2][book::Deal] = "2";
        grid[1][book::Declarer] = player + " hasn't";
        grid[2][book::Declarer] = "played a deal yet";
    }
    // Sorted by deal number, lowest first; the stable sort keeps file order for equal numbers.
    SortBookRows(grid, book::Deal, true, false);
    return grid;
}

BookGrid BoardResults(TBridgeINI& file, int board, ScoringMode mode) {
    BookGrid grid{ResultsHeader(mode)};
    if (file.LoadBoard(board) < 0) return grid;
    const std::string boardText = file.Record.Values[tag::Board];
    for (const std::string& section : file.ResultSections(board)) {
        // Unlike PlayerResults, every result that loads is listed here, unplayed ones too.
        if (file.LoadResult(section) >= 0) grid.push_back(ResultRow(file.Record, mode));
    }
    if (grid.size() == 1) {
        grid.push_back(EmptyRow());
        grid.push_back(EmptyRow());
        grid[1][book::Deal] = grid[2][book::Deal] = boardText;
        grid[1][book::Declarer] = "This deal hasn't";
        grid[2][book::Declarer] = "been played yet";
        return grid;
    }
    // Sorted by N-S score, highest first; an unplayed "---" reads as 0.
    SortBookRows(grid, book::Score, true, true);
    return grid;
}

int BoardResultRow(const BookGrid& grid, std::string_view table, int board) {
    const std::string number = std::to_string(board);
    for (std::size_t r = 1; r < grid.size(); ++r) {
        if (grid[r][book::Table] == table && grid[r][book::BoardNumber] == number)
            return static_cast<int>(r);
    }
    // With no matching row the last row is returned, which is 0 when the grid holds only its
    // header.
    return static_cast<int>(grid.size()) - 1;
}

std::string NextTableSuffix(const TBridgeINI& file, int board, std::string_view suffix) {
    const std::vector<std::string> sections = file.ResultSections(board);
    if (sections.empty()) return std::string(suffix);
    const std::string current = ResultSectionName(board, suffix);
    const auto at = std::find(sections.begin(), sections.end(), current);
    // Steps to the table after suffix in section order, wrapping round to the first. A suffix with
    // no section also gives the first, and with no results at all the suffix comes back as given.
    const auto next = at == sections.end() || at + 1 == sections.end() ? sections.begin() : at + 1;
    return std::string(SectionSuffix(*next));
}

int MatchShownBoard(const TBridgeINI& file, BoardRange range, int shownBoard,
                    std::string_view person) {
    while (shownBoard > range.First && file.BoardStatus(shownBoard, person) != Played) --shownBoard;
    return shownBoard;
}

void SortBookRows(BookGrid& grid, int column, bool numeric, bool descending) {
    if (grid.size() < 2) return;
    const auto key = [column](const std::vector<std::string>& row) -> const std::string& {
        static const std::string none;
        // A row too short for the column sorts as empty text, which reads as 0 in a numeric sort.
        return column < static_cast<int>(row.size()) ? row[column] : none;
    };
    // Stable, so equal rows keep their file order.
    std::stable_sort(grid.begin() + 1, grid.end(), [&](const auto& a, const auto& b) {
        if (numeric) {
            const double x = NumberOf(key(a)), y = NumberOf(key(b));
            return descending ? x > y : x < y;
        }
        return descending ? key(a) > key(b) : key(a) < key(b);
    });
}

std::vector<PairTotal> CollectTotals(TBridgeINI& file, BoardRange range, TeamsShown teams,
                                     ResultsOn on, const std::string& currentPlayer,
                                     ScoringMode mode) {
    std::vector<PairTotal> totals;
    const auto credit = [&totals](const std::string& name, double value) {
        auto at = std::find_if(totals.begin(), totals.end(),
                               [&](const PairTotal& p) { return p.Name == name; });
        // A new pair is added at the end in first-seen order, which the stable sort later keeps
        // among equal averages.
        if (at == totals.end()) at = totals.insert(totals.end(), PairTotal{name, 0, 0});
        at->Sum += value;
        at->Count += 1;
    };
    for (int board : file.Boards()) {
        if (board < range.First || board > range.Last) continue;
        if (on == ResultsOn::YouvePlayed && file.BoardStatus(board, currentPlayer) != Played)
            continue;
        if (file.LoadBoard(board) < 0) continue;
        const std::vector<std::string> sections = file.ResultSections(board);
        std::vector<HandRecord> played;
        for (const std::string& section : sections) {
            if (LoadPlayed(file, section)) played.push_back(file.Record);
        }
        // others counts the other played results on the board. East-West matchpoints are others
        // minus North-South's, e.g. 4 results with N-S on 1 gives E-W 2, while IMPs are simply
        // negated.
        const double others = static_cast<double>(played.size()) - 1;
        for (const HandRecord& r : played) {
            const auto& v = r.Values;
            // Pairs are named South first, then North, and West first, then East; teams chooses
            // which sides are credited.
            if (teams != TeamsShown::EastWest) {
                credit(v[tag::South] + " & " + v[tag::North],
                       mode == MatchpointScoring ? r.ScoreMP : r.ScoreIMP);
            }
            if (teams != TeamsShown::NorthSouth) {
                credit(v[tag::West] + " & " + v[tag::East],
                       mode == MatchpointScoring ? others - r.ScoreMP : -r.ScoreIMP);
            }
        }
    }
    return totals;
}

BookGrid TotalsGrid(const std::vector<PairTotal>& totals, ScoringMode mode,
                    const std::string& currentPlayer) {
    const std::string unit = UnitText(mode);
    BookGrid grid{{"Rank", "Team Names", "Deals", unit, unit + " / Deal", " "}};
    for (const PairTotal& pair : totals) {
        char count[32];
        // Count is a double, so it is printed with no decimals.
        std::snprintf(count, sizeof count, "%.0f", pair.Count);
        grid.push_back({"", pair.Name, count, Fixed2(pair.Sum),
                        Fixed2(pair.Count > 0 ? pair.Sum / pair.Count : 0), ""});
    }
    if (totals.empty()) {
        grid.push_back(std::vector<std::string>(6));
        grid.push_back(std::vector<std::string>(6));
        grid[1][1] = currentPlayer + " hasn't played";
        grid[2][1] = " any of these deals";
        return grid;
    }
    // Ranked on the per-deal column, highest first, not on the sum.
    SortBookRows(grid, 4, true, true);
    for (std::size_t r = 1; r < grid.size(); ++r) {
        // Equal averages share the rank of the row above: averages 1.50, 1.50 and 0.20 get ranks
        // 1, 1 and 3.
        grid[r][0] = r > 1 && grid[r][4] == grid[r - 1][4] ? grid[r - 1][0] : std::to_string(r);
    }
    return grid;
}

std::string FirstPairName(std::string_view pair) {
    const std::size_t amp = pair.find('&');
    if (amp == std::string_view::npos) return std::string(pair);
    // Takes the text before the "&" minus one character, the space in front of it, so "A & B"
    // gives "A"; an "&" at the very start gives an empty name.
    return std::string(pair.substr(0, amp >= 1 ? amp - 1 : 0));
}

bool DeleteBookResult(TBridgeINI& file, int board, std::string_view suffix) {
    const std::string section = ResultSectionName(board, suffix);
    // Returns false and leaves the file untouched when no such section exists.
    if (file.Sections().IndexOf(section) < 0) return false;
    file.EraseSection(section);
    return true;
}

}  // namespace corvane
