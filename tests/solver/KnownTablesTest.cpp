// Tables of real deals, computed by other programs, in the shared test data.
#include "cards/Cards.h"
#include "solver/DoubleDummy.h"

#include "support/Sanitizer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace corvane::sds {
namespace {

// The number after `"key": ` at or after `from`, -1 when missing.
int NumberAfter(const std::string& line, const std::string& key, std::size_t from) {
    const std::size_t at = line.find("\"" + key + "\": ", from);
    if (at == std::string::npos) return -1;
    return std::atoi(line.c_str() + at + key.size() + 4);
}

// Faults of the shared data, found by checking every deal in it:
// - One source writes every count under seven as 1: its tables hold no count from 2 to 6, and a
//   1 there only says the count is under seven.
// - One table comment (stored twice, the second time rotated) gives North-South eleven tricks at
//   no trump whoever declares, where they take six or seven: to take eleven they must drive out
//   the club ace, and the defender who wins it then cashes spades after the spade ace is gone.
//   Its suit counts agree; its no-trump counts are not checked.
bool WritesUnderSevenAsOne(const std::array<std::array<int, 5>, 4>& table) {
    bool one = false;
    for (const auto& seat : table) {
        for (const int tricks : seat) {
            if (tricks >= 2 && tricks <= 6) return false;
            one = one || tricks == 1;
        }
    }
    return one;
}
bool NoTrumpCountsWrong(const std::string& deal) {
    return deal == "N:A9542.K3.KT843.9 KJ8.QT4.QJ5.A543 .J976.A962.KQT82 QT763.A852.7.J76" ||
           deal == "N:QT763.A852.7.J76 A9542.K3.KT843.9 KJ8.QT4.QJ5.A543 .J976.A962.KQT82";
}

TEST(KnownTablesTest, AgreeWithTablesFromOtherPrograms) {
    CORVANE_SKIP_FULL_TABLES_UNDER_SANITIZERS();
    const std::string path = std::string(CORVANE_TESTDATA) + "/dd_known.jsonl";
    std::ifstream in(path);
    if (!in) GTEST_SKIP() << "no shared test data at " << path;
    // Full tables of 13-card deals are slow in a debug build, so it checks only a few; an
    // optimised build checks enough to catch a rare fault. CORVANE_DD_KNOWN_DEALS sets how many
    // (0 for all).
#ifdef NDEBUG
    constexpr int DefaultLimit = 25;
#else
    constexpr int DefaultLimit = 2;
#endif
    const char* limitText = std::getenv("CORVANE_DD_KNOWN_DEALS");
    const int limit = limitText != nullptr ? std::atoi(limitText) : DefaultLimit;
    auto solver = std::make_unique<DoubleDummySolver>();
    std::string line;
    int checked = 0;
    while (std::getline(in, line) && (limit == 0 || checked < limit)) {
        const std::size_t dealAt = line.find("\"deal\": \"");
        const std::size_t tableAt = line.find("\"table\": {");
        if (dealAt == std::string::npos || tableAt == std::string::npos) continue;
        const std::size_t start = dealAt + 9;
        const std::string deal = line.substr(start, line.find('"', start) - start);
        DealHoldings holdings{};
        ASSERT_TRUE(DealFromPbn(deal, holdings)) << deal;
        Holdings h{};
        for (int seat = 0; seat < 4; ++seat) {
            for (int suit = 0; suit < 4; ++suit) h[seat][suit] = holdings[seat][suit];
        }
        const TableResult table = solver->CalcTable(h);
        ASSERT_EQ(table.Code, SDS_OK) << deal;
        static constexpr const char* StrainKeys[5] = {"C", "D", "H", "S", "NT"};
        std::array<std::array<int, 5>, 4> known{};
        for (int seat = 0; seat < 4; ++seat) {
            const std::size_t seatAt =
                line.find(std::string("\"") + SeatLetters[seat] + "\": {", tableAt);
            ASSERT_NE(seatAt, std::string::npos) << deal;
            for (int strain = 0; strain < 5; ++strain)
                known[seat][strain] = NumberAfter(line, StrainKeys[strain], seatAt + 5);
        }
        const bool underSevenAsOne = WritesUnderSevenAsOne(known);
        const int strains = NoTrumpCountsWrong(deal) ? 4 : 5;
        for (int seat = 0; seat < 4; ++seat) {
            for (int strain = 0; strain < strains; ++strain) {
                const int tricks = table.Tricks[strain][seat];
                const int expected = underSevenAsOne && known[seat][strain] == 1 && tricks < 7
                                         ? tricks
                                         : known[seat][strain];
                EXPECT_EQ(tricks, expected)
                    << deal << " seat " << SeatLetters[seat] << " strain " << StrainKeys[strain];
            }
        }
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace corvane::sds
