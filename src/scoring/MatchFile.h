// Match files: hand files in the player folder whose boards are dealt once, to which every
// player adds a result per board, and the score pad that sets the players' results side by side.
#pragma once

#include "files/BridgeINI.h"
#include "scoring/ScoreBook.h"

#include <array>
#include <functional>
#include <string>

namespace corvane {

inline constexpr std::array<int, 4> MatchBoardCounts{4, 8, 16, 24};

// "Match 7-4.ini" in the folder for 4 July, then "Match 7-4a.ini", "Match 7-4b.ini" ... while
// the name is taken. Empty when every letter is taken.
std::string MatchFileName(const std::string& folder, int month, int day,
                          const std::function<bool(const std::string&)>& exists);

// The "Hands in this Match" item (0..3) of a match whose last board is given, by its first digit.
int MatchBoardsItem(int lastBoard);

// Pad modes: 0 IMPs, 1 matchpoints, 2 total points. The pad's switch goes between IMPs and
// matchpoints; from total points it goes to IMPs.
int NextPadMode(int mode);

struct MatchPad {
    BookGrid Cells;
    std::vector<std::string> Participants;
    int LastBoardShown = 0;  // 0 when the person has finished no board
};

// The pad: the participants are the results of the first board; per participant the columns
// "Contract", "By", "Made", "Score" and the mode's value, one row per board up to the person's
// last finished board, and the running sums in the "Totals" row. Moves the file's record.
MatchPad RefreshScores(TBridgeINI& file, int firstBoard, int lastBoard, const std::string& person,
                       int mode);

}  // namespace corvane
