// The options of a table at which the computer holds all four seats, for the commands that let
// it bid and play boards by itself.
#pragma once

#include "cards/Hands.h"
#include "table/TableOptions.h"

namespace corvane::cli {

// `ddPlay`: the open room's cards are played double dummy instead of single dummy.
inline TableOptions ComputerTableOptions(bool ddPlay) {
    TableOptions options;
    options.PlayerName = "Corvane";
    options.HandsPlayed = 0;
    options.HandsSeen = SeatBit(North) | SeatBit(East) | SeatBit(South) | SeatBit(West);
    options.DDPlayOpenRoom = ddPlay;
    return options;
}

}  // namespace corvane::cli
