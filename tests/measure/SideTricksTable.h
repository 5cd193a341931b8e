// A double-dummy table for the measuring tests, written by hand.
#pragma once

#include "table/Par.h"

#include <array>

namespace corvane::test {

// North-South take the given tricks in clubs .. notrump from either seat, East-West the rest.
inline DDResultTable SideTricksTable(std::array<int, 5> northSouth) {
    DDResultTable table{};
    for (int seat = 0; seat < SeatCount; ++seat) {
        for (int strain = 0; strain < 5; ++strain) {
            const int ns = northSouth[static_cast<size_t>(strain)];
            table[static_cast<size_t>(seat * 5 + strain)] = seat % 2 == 0 ? ns : 13 - ns;
        }
    }
    return table;
}

}  // namespace corvane::test
