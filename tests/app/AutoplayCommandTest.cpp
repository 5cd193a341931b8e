/*
 * Runs the autoplay command through the CLI into a hand file in a temporary folder, then reads the
 * file back with show. It covers single boards, the teams form with both rooms and IMPs, and
 * arguments the command must refuse.
 */
#include "support/CliRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace corvane {
namespace {

using test::RunCli;
using test::TempFolder;

// Keeps only the output lines that begin with "Board ", one per board played; rfind from position
// 0 tests for the prefix alone.
std::vector<std::string> BoardLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("Board ", 0) == 0) lines.push_back(line);
    }
    return lines;
}

TEST(AutoplayCommand, TheComputerBidsAndPlaysEveryBoardIntoTheHandFile) {
    TempFolder folder;
    // Single quotes keep a folder path with spaces as one argument on the command line.
    const std::string file = "'" + folder.File("auto.ini") + "'";
    const auto run = RunCli("autoplay --boards 2 --seed 5 --file " + file);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::vector<std::string> lines = BoardLines(run.out);
    ASSERT_EQ(lines.size(), 2U) << run.out;
    // The rule bidder opens this deal, so the board is bid and played, not passed out.
    EXPECT_EQ(lines[0].find("Pass"), std::string::npos) << lines[0];

    const auto shown = RunCli("show " + file + " --board 1");
    ASSERT_EQ(shown.exitCode, 0) << shown.out;
    // "Results: 1" shows that one result was stored for board 1 by the first run.
    EXPECT_NE(shown.out.find("Results: 1"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("Auction: "), std::string::npos) << shown.out;

    // Boards go after the ones already in the file.
    const auto more = RunCli("autoplay --boards 1 --seed 9 --contract 3N --declarer N --file " + file);
    ASSERT_EQ(more.exitCode, 0) << more.out;
    const std::vector<std::string> added = BoardLines(more.out);
    ASSERT_EQ(added.size(), 1U) << more.out;
    // Two boards were already in the file, so the new one is board 3, and --contract with
    // --declarer fix it to 3N by North in the line's fixed-width columns.
    EXPECT_EQ(added[0].rfind("Board    3     3N  N", 0), 0U) << added[0];
}

TEST(AutoplayCommand, TeamsPlaysBothRoomsAndTotalsTheImps) {
    TempFolder folder;
    const std::string file = "'" + folder.File("teams.ini") + "'";
    const auto run = RunCli("autoplay --teams --boards 2 --seed 5 --file " + file);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::vector<std::string> lines = BoardLines(run.out);
    ASSERT_EQ(lines.size(), 2U) << run.out;
    for (const auto& line : lines) {
        // Every board line carries both rooms' results and the IMPs between them.
        EXPECT_NE(line.find("  Open "), std::string::npos) << line;
        EXPECT_NE(line.find("  Closed "), std::string::npos) << line;
        EXPECT_NE(line.find("  IMPs "), std::string::npos) << line;
    }
    EXPECT_NE(run.out.find("Total IMPs "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(" over 2 boards"), std::string::npos) << run.out;

    // The closed room is stored beside the open room's result.
    const auto shown = RunCli("show " + file + " --board 1");
    ASSERT_EQ(shown.exitCode, 0) << shown.out;
    // Two results per board: the open room's and the closed room's.
    EXPECT_NE(shown.out.find("Results: 2"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("Closed Room: "), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("Players: N Closed - N, E Closed - E, S Closed - S, W Closed - W"),
              std::string::npos)
        << shown.out;
}

TEST(AutoplayCommand, RefusesBadArgumentsWithAMessage) {
    TempFolder folder;
    const std::string file = " --file '" + folder.File("auto.ini") + "'";
    // Each argument is bad on its own; every run must exit non-zero, name corvane-cli in its
    // message and print no board line.
    for (const char* arguments : {"--declarer Q", "--contract 9Z", "--seed 0", "--play xx",
                                  "--scoring rubber", "--ns-card Missing.cc"}) {
        const auto run = RunCli(std::string("autoplay --boards 1 ") + arguments + file);
        EXPECT_NE(run.exitCode, 0) << arguments;
        EXPECT_NE(run.out.find("corvane-cli"), std::string::npos) << arguments << ": " << run.out;
        EXPECT_TRUE(BoardLines(run.out).empty()) << arguments;
    }
}

}  // namespace
}  // namespace corvane
