/*
 * Tests the match-file helpers: choosing a free name for a new match file, mapping a board count
 * to a menu item, cycling the pad's scoring mode, and building the side-by-side score pad from a
 * hand file. A fixture writes a four-board INI file with one result section per person per board,
 * named "_board.person". The test opens that file with TBridgeINI and calls RefreshScores for one
 * viewer and one scoring mode at a time. The expectations fix the pad's layout: two header rows,
 * one row per board and a final totals row.
 */
#include "scoring/MatchFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <set>

namespace corvane {
namespace {

using test::TempFolder;
using test::WriteFile;

// MatchFileName sees the disk only through the exists callback, so a set drives it here. A taken
// name moves to the suffix "a", then to "b", and each board pair gets its own base name.
TEST(MatchFileName, TakenNamesGetTheNextLetter) {
    std::set<std::string> taken;
    const auto exists = [&](const std::string& name) { return taken.count(name) > 0; };
    EXPECT_EQ(MatchFileName("/p/", 7, 4, exists), "/p/Match 7-4.ini");
    taken = {"/p/Match 7-4.ini"};
    EXPECT_EQ(MatchFileName("/p/", 7, 4, exists), "/p/Match 7-4a.ini");
    taken.insert("/p/Match 7-4a.ini");
    EXPECT_EQ(MatchFileName("/p/", 7, 4, exists), "/p/Match 7-4b.ini");
    EXPECT_EQ(MatchFileName("/p/", 12, 25, exists), "/p/Match 12-25.ini");
    // The callback answers true for every candidate, so every suffix is exhausted and the expected
    // result is the empty string.
    EXPECT_EQ(MatchFileName("/p/", 7, 4, [](const std::string&) { return true; }), "");
}

// Board counts 4, 8, 16 and 24 map to items 0 to 3, and an unlisted count such as 7 falls back to
// item 0. NextPadMode swaps IMPs and matchpoints, and it moves rubber scoring to IMPs.
TEST(MatchFileName, BoardItemsAndPadModes) {
    EXPECT_EQ(MatchBoardsItem(4), 0);
    EXPECT_EQ(MatchBoardsItem(8), 1);
    EXPECT_EQ(MatchBoardsItem(16), 2);
    EXPECT_EQ(MatchBoardsItem(24), 3);
    EXPECT_EQ(MatchBoardsItem(7), 0);
    EXPECT_EQ(NextPadMode(ImpScoring), MatchpointScoring);
    EXPECT_EQ(NextPadMode(MatchpointScoring), ImpScoring);
    EXPECT_EQ(NextPadMode(RubberScoring), ImpScoring);
}

// Builds a board section named "_" plus the number, with board, dealer, vulnerability and a PBN
// deal. Every board in the fixture shares this one deal.
std::string Board(int n) {
    return "[_" + std::to_string(n) + "]\nBoard=" + std::to_string(n) +
           "\nDealer=N\nVulnerable=None\nDeal=N:874.Q87.KQJ7.QT6 KJ95.JT9.A6.K942 T6.AK542.T84.A87 "
           "AQ32.63.9532.J53\n";
}

// Builds a person's result section "_n.who" with a fixed four-spade auction; the caller supplies
// the declarer, contract, result and score lines.
std::string Result(int n, const std::string& who, const std::string& lines) {
    return "[_" + std::to_string(n) + "." + who + "]\nAuction=1S,Pass,4S,Pass,Pass,Pass\n" + lines;
}

// Ann and Eve play a 4-board match; Ann has finished three boards, Eve all four.
struct MatchFixture {
    // The folder owns the temporary directory for the fixture's lifetime. Path is declared after
    // it, so folder is initialised before File is called.
    TempFolder folder;
    std::string path = folder.File("Match 7-4.ini");
    MatchFixture() {
        // Ann's board 3 is written out literally because it is passed out, which Result's fixed
        // four-spade auction cannot express.
        WriteFile(
            path,
            Board(1) + Result(1, "Ann", "Declarer=S\nContract=4S\nResult=10\nScore=NS 420\n") +
                Result(1, "Eve", "Declarer=S\nContract=4S\nResult=8\nScore=NS -100\n") + Board(2) +
                Result(2, "Ann", "Declarer=S\nContract=4SX\nResult=10\nScore=NS 590\n") +
                Result(2, "Eve", "Declarer=S\nContract=2S\nResult=10\nScore=NS 170\n") + Board(3) +
                "[_3.Ann]\nAuction=Pass,Pass,Pass,Pass\nContract=Pass\nResult=0\nScore=NS 0\n" +
                Result(3, "Eve", "Declarer=E\nContract=3N\nResult=9\nScore=NS -400\n") + Board(4) +
                Result(4, "Eve", "Declarer=S\nContract=4S\nResult=10\nScore=NS 420\n"));
    }
};

// Ann is the viewer, so board rows stop at her last finished board, 3. Eve's board 4 row keeps its
// board number but has empty cells.
TEST(MatchScorePad, ParticipantsSideBySideUpToThePersonsLastFinishedBoard) {
    MatchFixture match;
    TBridgeINI file(match.path);
    const MatchPad pad = RefreshScores(file, 1, 4, "Ann", ImpScoring);
    EXPECT_EQ(pad.Participants, (std::vector<std::string>{"Ann", "Eve"}));
    EXPECT_EQ(pad.LastBoardShown, 3);
    // The 7 rows are two header rows, four board rows and the totals row. The 11 columns are the
    // board number followed by five columns for each participant.
    ASSERT_EQ(pad.Cells.size(), 7u);
    ASSERT_EQ(pad.Cells[0].size(), 11u);
    EXPECT_EQ(pad.Cells[0][1], "Ann");
    EXPECT_EQ(pad.Cells[0][6], "Eve");
    EXPECT_EQ(pad.Cells[1],
              (std::vector<std::string>{"Board", "Contract", "By", "Made", "Score", "IMPs",
                                        "Contract", "By", "Made", "Score", "IMPs"}));
    // "Made" is the level made, so 10 tricks in 4S show as 4. A failed contract shows the
    // shortfall instead, so Eve's 8 tricks in 4S show as -2.
    EXPECT_EQ(pad.Cells[2], (std::vector<std::string>{"1", "4~S", "S", "4", "420", "11.00", "4~S",
                                                      "S", "-2", "-100", "-11.00"}));
    EXPECT_EQ(pad.Cells[3][1], "4~S X");
    // On a passed-out board the contract reads "Pass" and the declarer and made cells show "-".
    EXPECT_EQ(pad.Cells[4][1], "Pass");
    EXPECT_EQ(pad.Cells[4][2], "-");
    EXPECT_EQ(pad.Cells[4][3], "-");
    EXPECT_EQ(pad.Cells[4][7], "E");
    // Eve's board 4 is not shown: Ann has not finished it.
    EXPECT_EQ(pad.Cells[5][0], "4");
    EXPECT_EQ(pad.Cells[5][6], "");
    EXPECT_EQ(pad.Cells[6][0], "Totals");
    EXPECT_EQ(pad.Cells[6][5], "29.00");  // 11 + 9 + 9
    EXPECT_EQ(pad.Cells[6][10], "-29.00");

    const MatchPad mp = RefreshScores(file, 1, 4, "Ann", MatchpointScoring);
    EXPECT_EQ(mp.Cells[1][5], "MPs");
    // Under matchpoints Ann beat Eve's N-S score on each of three boards (420 against -100, 590
    // against 170, 0 against -400), so her total is one point per board.
    EXPECT_EQ(mp.Cells[6][5], "3.00");

    const MatchPad total = RefreshScores(file, 1, 4, "Ann", RubberScoring);
    EXPECT_EQ(total.Cells[1][5], "Tot Pts");
    EXPECT_EQ(total.Cells[2][5], "520");  // above the lowest score of the board
    EXPECT_EQ(total.Cells[2][10], "0");
    // Each board scores against the lowest result: 420+100, 590-170 and 0+400 give 520, 420 and
    // 400, which sum to 1340. Eve's result is the lowest on every board, so her column stays 0.
    EXPECT_EQ(total.Cells[6][5], "1340");
    EXPECT_EQ(total.Cells[6][10], "0");
}

// Zed has no result section, so no board is shown. Every cell past column 0 in the board and
// totals rows stays empty.
TEST(MatchScorePad, APersonWithNoFinishedBoardSeesOnlyTheFrame) {
    MatchFixture match;
    TBridgeINI file(match.path);
    const MatchPad pad = RefreshScores(file, 1, 4, "Zed", ImpScoring);
    EXPECT_EQ(pad.LastBoardShown, 0);
    for (std::size_t r = 2; r < pad.Cells.size(); ++r)
        for (std::size_t c = 1; c < pad.Cells[r].size(); ++c)
            EXPECT_EQ(pad.Cells[r][c], "") << r << "," << c;
}

}  // namespace
}  // namespace corvane
