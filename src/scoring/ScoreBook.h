// The score book's grids, built from the results stored in a hand file: a board's results side
// by side, the boards one player took part in, and the pair totals with their rankings. The
// score, IMP and matchpoint values are the ones the file holds; only the pair totals are summed
// here. Deleting a result is the book's one change to the file.
#pragma once

#include "cards/ScoringMode.h"
#include "files/BridgeINI.h"

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

using BookGrid = std::vector<std::vector<std::string>>;

// The boards the book shows: in a match the match's first board up to the board the table is
// on, otherwise the whole file.
struct BoardRange {
    int First = 1;
    int Last = 0;
};
BoardRange ScoreBookRange(const TBridgeINI& file, bool matchPlay, int matchFirstBoard,
                          int handNumber);

// "MPs" under matchpoint scoring, "IMPs" otherwise.
std::string UnitText(ScoringMode mode);

// A stored contract as the grids show it: "P.O." for a pass (or "Pass" in the bidding grid),
// "4S" as "4~S", "3NTX" as "3~NX"; anything else unchanged.
std::string BookContractText(std::string_view stored, bool bidding = false);
// A stored card "SA" as "~SA"; anything that is not a card stays as it is.
std::string BookCardText(std::string_view entry);

// Columns of the results grids.
namespace book {
inline constexpr int Deal = 0, Table = 1, Declarer = 2, Contract = 3, By = 4, Tricks = 5, Score = 6,
                     Value = 7, BoardNumber = 8, ResultColumns = 9;
}

std::vector<std::string> ResultsHeader(ScoringMode mode);
// One row for the result loaded into the file's record (board and result both loaded).
std::vector<std::string> ResultRow(const HandRecord& record, ScoringMode mode);

// The boards of the range the player played: per board the first played result that names the
// player in a seat. Header first; the "hasn't played" rows when there is none. Sorted by deal.
BookGrid PlayerResults(TBridgeINI& file, BoardRange range, const std::string& player,
                       ScoringMode mode);
// Every result of a board, highest North-South score first; the "hasn't been played" rows when
// the board has none.
BookGrid BoardResults(TBridgeINI& file, int board, ScoringMode mode);
// The row of the results grid for the table and board; the last row when none matches.
int BoardResultRow(const BookGrid& grid, std::string_view table, int board);

// The suffix of the result after `suffix` on the board, wrapping to the board's first result.
std::string NextTableSuffix(const TBridgeINI& file, int board, std::string_view suffix);

// In a match the book opens on the last board the person finished, not below the range.
int MatchShownBoard(const TBridgeINI& file, BoardRange range, int shownBoard,
                    std::string_view person);

// Sorts data rows (the header row stays first) by a column, numerically or as text.
void SortBookRows(BookGrid& grid, int column, bool numeric, bool descending);

enum class TeamsShown { NorthSouth, EastWest, AllPairs };
enum class ResultsOn { YouvePlayed, AllHands };

struct PairTotal {
    std::string Name;  // "South & North" or "West & East"
    double Sum = 0;
    double Count = 0;
};

// Sums each pair's IMPs (matchpoints under matchpoint scoring) over the played results of the
// range. East-West earn the opposite of North-South: minus the IMPs, and under matchpoints the
// complement over the board's other played results.
std::vector<PairTotal> CollectTotals(TBridgeINI& file, BoardRange range, TeamsShown teams,
                                     ResultsOn on, const std::string& currentPlayer,
                                     ScoringMode mode);
// The totals grid: header, one row per pair ranked by average (equal averages share a rank).
BookGrid TotalsGrid(const std::vector<PairTotal>& totals, ScoringMode mode,
                    const std::string& currentPlayer);
// The first name of a totals row's pair ("Ann & Bob" gives "Ann").
std::string FirstPairName(std::string_view pair);

// Erases the result; the deal stays. False when there was no such result.
bool DeleteBookResult(TBridgeINI& file, int board, std::string_view suffix);

}  // namespace corvane
