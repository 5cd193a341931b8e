/*
 * Runs the deal and show commands with the data folder moved to a temporary directory, and checks
 * where boards are stored, how a stored board is printed, and the messages given for bad files.
 * Deal numbers each new board after the ones already stored in New Hands.ini. Show reads one board
 * of a file and prints its header, deal, generator seed and results. Each refusal gives exit code
 * 1.
 */
#include "support/CliRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace corvane {
namespace {

using test::RunCli;
using test::TempFolder;

TEST(DealAndShowCommands, DealtBoardsAreStoredInTheDataFolderAndShownFromIt) {
    TempFolder home;
    const std::string env = "XDG_DATA_HOME='" + home.Path() + "'";
    // This is the stored file that deal is expected to report and that show later reads back.
    const std::string newHands = home.Path() + "/Corvane/Ver 6/New Hands.ini";

    auto first = RunCli("deal --seed 12345", env);
    ASSERT_EQ(first.exitCode, 0) << first.out;
    EXPECT_NE(first.out.find("Board 1   Dealer: East   Vulnerable: EW"), std::string::npos);
    EXPECT_NE(first.out.find("Stored as board 1 in " + newHands), std::string::npos);

    // A second deal in the same data folder takes the next free number, 2.
    auto second = RunCli("deal --seed 1000003", env);
    ASSERT_EQ(second.exitCode, 0) << second.out;
    EXPECT_NE(second.out.find("Stored as board 2"), std::string::npos);

    // Asking deal for a board number that is already stored is refused with exit code 1.
    auto again = RunCli("deal --board 2", env);
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_NE(again.out.find("board 2 is already stored"), std::string::npos);

    auto shown = RunCli("show '" + newHands + "' --board 2", env);
    ASSERT_EQ(shown.exitCode, 0) << shown.out;
    EXPECT_NE(shown.out.find("Board 2   Dealer: West   Vulnerable: None"), std::string::npos);
    EXPECT_NE(shown.out.find("Deal: W:AQ94.J965.T8.843 JT32.K82.KJ632.7 765.QT7.AQ754.JT K8.A43.9.AKQ9652"),
              std::string::npos);
    // The generator line records the seed the board was dealt from, and a freshly dealt board has
    // no results yet.
    EXPECT_NE(shown.out.find("Generator: 1000003"), std::string::npos);
    EXPECT_NE(shown.out.find("Results: 0"), std::string::npos);

    // Board 3 was never dealt, so show fails.
    EXPECT_EQ(RunCli("show '" + newHands + "' --board 3", env).exitCode, 1);
}

TEST(DealAndShowCommands, ShowPrintsResultsAndRefusesFilesItWouldConvert) {
    TempFolder folder;
    // Board 1 is written with two results, one named Ann and one named Bob. Only Ann's result has
    // an auction.
    test::WriteFile(folder.File("club.ini"),
                    "[_1]\nBoard=1\nDealer=N\nVulnerable=NS\nDeal=N:874.Q87.KQJ7.QT6 KJ95.JT9.A6.K942 "
                    "T6.AK542.T84.A87 AQ32.63.9532.J53\n[_1.Ann]\nNorth=Ann\nDeclarer=S\nContract=4S\n"
                    "Result=10\nAuction=1S,Pass,4S,Pass,Pass,Pass\n[_1.Bob]\nDeclarer=S\nContract=4S\n"
                    "Result=9\n");
    auto shown = RunCli("show '" + folder.File("club.ini") + "' --board 1");
    ASSERT_EQ(shown.exitCode, 0) << shown.out;
    EXPECT_NE(shown.out.find("Results: 2"), std::string::npos);
    // 4S making ten tricks with North-South vulnerable scores 620, and one down scores -100. The
    // 720-point gap is worth 12 IMPs, won by one result and lost by the other, and the matchpoints
    // split 1 to 0.
    EXPECT_NE(shown.out.find("Ann: 4S by S, 10 tricks, score NS 620, IMPs 12.00, MPs 1.00"), std::string::npos);
    EXPECT_NE(shown.out.find("Bob: 4S by S, 9 tricks, score NS -100, IMPs -12.00, MPs 0.00"), std::string::npos);
    EXPECT_NE(shown.out.find("Auction: 1S,Pass,4S,Pass,Pass,Pass"), std::string::npos);

    test::WriteFile(folder.File("club.pbn"), "[Board \"1\"]\n");
    // A .pbn file is refused even though its board header can be read.
    EXPECT_EQ(RunCli("show '" + folder.File("club.pbn") + "' --board 1").exitCode, 1);
}

TEST(DealAndShowCommands, ShowSaysWhatIsWrongWithTheFileOrTheBoard) {
    TempFolder folder;
    auto shown = RunCli("show '" + folder.File("missing.ini") + "'");
    EXPECT_EQ(shown.exitCode, 1);
    // A missing file gives one line of text, and reading it must not create the file.
    EXPECT_EQ(shown.out,
              "corvane-cli show: cannot read " + folder.File("missing.ini") + ": no such file\n");
    EXPECT_FALSE(std::filesystem::exists(folder.File("missing.ini")));

    // Each reading error on lines of its own, the file's bytes escaped.
    test::WriteFile(folder.File("bad.ini"),
                    "[_1]\nBoard=1\nDealer=\x1B[31m\nDeal=N:AKQJT98765432... .AKQJT98765432.. "
                    "..AKQJT98765432. ...AKQJT98765432\n");
    shown = RunCli("show '" + folder.File("bad.ini") + "'");
    EXPECT_EQ(shown.exitCode, 1);
    // The output is the error count and file name, then the hand being read, then the error itself
    // with the byte written as \x1B.
    EXPECT_EQ(
        shown.out,
        "1 errors found in bad.ini\n reading hand no 1\n\nDealer not N,E,S, or  W : \\x1B[31m\n");

    // A hand cut off in the play was never scored: not a passed-out zero.
    test::WriteFile(folder.File("cut.ini"),
                    "[_1]\nBoard=1\nDealer=N\nDeal=N:AKQJT98765432... .AKQJT98765432.. "
                    "..AKQJT98765432. ...AKQJT98765432\n[_1.Ann]\nNorth=Ann\nDeclarer=S\n"
                    "Contract=Pass\nResult=0\nAuction=1S,Pass,4S,Pass,Pass,Pass\n");
    // The hand says Contract=Pass with a result of 0 even though bids were made, so it still reads
    // with exit code 0.
    shown = RunCli("show '" + folder.File("cut.ini") + "'");
    EXPECT_EQ(shown.exitCode, 0) << shown.out;
    EXPECT_NE(shown.out.find("Ann: Pass, score not played"), std::string::npos) << shown.out;
}

}  // namespace
}  // namespace corvane
