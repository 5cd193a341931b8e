/*
 * Names match files and builds the match score pad, a text grid with one five-column block per
 * participant. RefreshScores takes the participants from the first board's result sections and
 * fills the two header rows and the board labels. It then loads each board up to the person's last
 * played one, writes each participant's contract, declarer, tricks, score and the mode's value,
 * and keeps running sums in the last row. In total-points mode the value column is rewritten
 * afterwards from TotalPointsColumn. Loading boards and results changes the file's Record.
 */
#include "scoring/MatchFile.h"

#include "cards/BoardComparison.h"
#include "cards/CallText.h"
#include "files/HandFileKeys.h"

#include <cstdio>
#include <optional>

namespace corvane {

namespace {

constexpr int PadBlock = 5;
constexpr std::size_t ParticipantNameLength = 50;

std::string Fixed(double value, int decimals) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

std::string MatchFileName(const std::string& folder, int month, int day,
                          const std::function<bool(const std::string&)>& exists) {
    // The folder is put straight before "Match", so it must already end in a separator.
    const std::string stem = folder + "Match " + std::to_string(month) + "-" + std::to_string(day);
    if (!exists(stem + ".ini")) return stem + ".ini";
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const std::string name = stem + letter + ".ini";
        if (!exists(name)) return name;
    }
    return {};
}

// Only the first digit is looked up in "4812": 4 gives 0, 8 gives 1, 16 gives 2 and 24 gives 3;
// any other first digit gives 0.
int MatchBoardsItem(int lastBoard) {
    const std::string digits = std::to_string(lastBoard);
    const std::size_t at = std::string_view("4812").find(digits[0]);
    return at == std::string_view::npos ? 0 : static_cast<int>(at);
}

int NextPadMode(int mode) {
    return mode == ImpScoring ? MatchpointScoring : ImpScoring;
}

MatchPad RefreshScores(TBridgeINI& file, int firstBoard, int lastBoard, const std::string& person,
                       int mode) {
    MatchPad pad;
    for (const std::string& section : file.ResultSections(firstBoard)) {
        pad.Participants.emplace_back(
            std::string(SectionSuffix(section)).substr(0, ParticipantNameLength));
    }
    const int n = static_cast<int>(pad.Participants.size());
    // Two header rows, one row per board and the totals row, e.g. boards 1..8 need 11 rows. The
    // minimum of 3 keeps the header and totals rows even when lastBoard is before firstBoard.
    const int rows = std::max(lastBoard - firstBoard + 4, 3);
    pad.Cells.assign(static_cast<std::size_t>(rows), std::vector<std::string>(1 + PadBlock * n));
    auto& cells = pad.Cells;
    const std::string unit = mode == ImpScoring          ? "IMPs"
                             : mode == MatchpointScoring ? "MPs"
                                                         : "Tot Pts";
    cells[1][0] = "Board";
    for (int p = 0; p < n; ++p) {
        const int c = 1 + PadBlock * p;
        cells[0][c] = pad.Participants[p];
        cells[1][c] = "Contract";
        cells[1][c + 1] = "By";
        cells[1][c + 2] = "Made";
        cells[1][c + 3] = "Score";
        cells[1][c + 4] = unit;
    }
    for (int r = 2; r < rows - 1; ++r) cells[r][0] = std::to_string(r - 1);
    cells[rows - 1][0] = "Totals";

    // LastBoardShown becomes the highest board the person has played. Later boards stay blank even
    // if other participants have played them.
    for (int board = firstBoard; board <= lastBoard; ++board) {
        if (file.BoardStatus(board, person) == Played) pad.LastBoardShown = board;
    }
    std::vector<double> sums(static_cast<std::size_t>(n), 0.0);
    // Total points are rewritten as a whole once every score is known.
    std::vector<std::vector<std::optional<int>>> totalScores;
    for (int board = firstBoard; board <= pad.LastBoardShown; ++board) {
        const int row = 2 + board - firstBoard;
        // An entry is added for every board before any skip, so totalScores stays indexed by board
        // - firstBoard for TotalPointsColumn.
        totalScores.emplace_back(static_cast<std::size_t>(n));
        if (row >= rows - 1 || file.LoadBoard(board) < 0) continue;
        // Values are counted only when the board holds more than one result; a lone result still
        // shows its contract and score.
        const bool compared = file.ResultSections(board).size() > 1;
        for (int p = 0; p < n; ++p) {
            if (file.LoadResult(ResultSectionName(board, pad.Participants[p])) != 0) continue;
            const HandRecord& r = file.Record;
            if (r.Calls.empty()) continue;
            const int c = 1 + PadBlock * p;
            if (IsBid(r.Contract)) {
                cells[row][c] = ContractPadText(r.Contract, r.Doubling);
                cells[row][c + 1] = std::string(1, SeatLetters[r.Declarer]);
                // Made shows tricks over six when the contract makes, and the shortfall as a
                // negative when it fails. A level-4 contract with 11 tricks shows 5, and with 8
                // tricks shows -2.
                const int needed = LevelOf(r.Contract) + 6;
                cells[row][c + 2] =
                    std::to_string(r.Tricks >= needed ? r.Tricks - 6 : r.Tricks - needed);
            } else {
                cells[row][c] = "Pass";
                cells[row][c + 1] = "-";
                cells[row][c + 2] = "-";
            }
            cells[row][c + 3] = std::to_string(r.Score);
            if (r.Score != NotPlayedScore) totalScores.back()[p] = r.Score;
            if (!compared) continue;
            const double value = mode == ImpScoring          ? r.ScoreIMP
                                 : mode == MatchpointScoring ? r.ScoreMP
                                                             : r.Score;
            sums[p] += value;
            // Total points show whole numbers and leave the totals row to the later pass. IMPs and
            // matchpoints show two decimals and rewrite the running sum on every board.
            if (mode == RubberScoring) {
                cells[row][c + 4] = Fixed(value, 0);
            } else {
                cells[row][c + 4] = Fixed(value, 2);
                cells[rows - 1][c + 4] = Fixed(sums[p], 2);
            }
        }
    }
    if (mode == RubberScoring && n > 1) {
        const TotalPointsTable table = TotalPointsColumn(totalScores);
        for (std::size_t b = 0; b < table.Cells.size(); ++b) {
            const int row = 2 + static_cast<int>(b);
            if (row >= rows - 1) break;
            for (int p = 0; p < n; ++p) {
                const auto& cell = table.Cells[b][static_cast<std::size_t>(p)];
                cells[row][1 + PadBlock * p + 4] = cell ? std::to_string(*cell) : std::string();
            }
        }
        for (int p = 0; p < n && p < static_cast<int>(table.Totals.size()); ++p)
            cells[rows - 1][1 + PadBlock * p + 4] = std::to_string(table.Totals[p]);
    }
    return pad;
}

}  // namespace corvane
