/*
 * Runs the convert command through the shell with standard output and error sent to files, then
 * checks the summary line, the error lines and the files written. Convert builds the command line
 * and returns a ConvertRun; ReadAll reads each file back whole. The cases cover PBN to hand file
 * and back, a board the table refuses, damaged and unreadable input, lone carriage returns,
 * refused arguments, and a real event with passed-out and unfinished tables.
 */
#include "files/BridgeINI.h"
#include "files/DealFileTestSupport.h"
#include "support/TempFolder.h"
#include "table/BridgeHandFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

// Declared ahead so Convert can call it before its definition.
std::string ReadAll(const std::string& path);

// The exit code stays -1 when the process did not end by exiting.
struct ConvertRun {
    int exitCode = -1;
    std::string out;
};

// Runs the command with its standard output and error in files of the folder.
ConvertRun Convert(const std::string& arguments, const std::string& errorFile) {
    const std::string outFile = errorFile + ".out";
    // std::system returns a wait status; WIFEXITED and WEXITSTATUS pull out the exit code, and a
    // run ended by a signal gives -1. Arguments go to the shell unquoted, so paths with spaces
    // would split.
    const int status = std::system((std::string(CORVANE_CLI) + " convert " + arguments + " >" + outFile + " 2>" + errorFile).c_str());
    return ConvertRun{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(outFile)};
}

std::string ReadAll(const std::string& path) {
    // Binary mode hands back every byte as written, carriage returns included.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Four hands of 13 cards each, North first, suits in the order spades, hearts, diamonds, clubs.
const std::string WholeDeal =
    "N:T32.AKQ7.T3.AQJT A9864.83.AK4.987 J.JT9542.72.K653 KQ75.6.QJ9865.42";

TEST(ConvertCommandTest, PbnToHandFileAndBackWithSummaryAndUnlistedTags) {
    corvane::test::TempFolder folder;
    const std::string pbn = folder.File("in.pbn");
    // One board with one result; Odd is a tag the converter does not list, so it is kept and named
    // once on standard error.
    corvane::test::WriteFile(pbn, "[Dealer \"N\"]\n[Deal \"" + WholeDeal +
                                      "\"]\n[Contract \"4H\"]\n[Odd \"1\"]\n");
    const std::string errors = folder.File("errors.txt");
    const ConvertRun toIni = Convert(pbn + " " + folder.File("out.ini"), errors);
    EXPECT_EQ(toIni.exitCode, 0);
    EXPECT_EQ(toIni.out, pbn + ": 1 boards, 1 results, 0 errors, 1 unlisted tags kept -> " +
                             folder.File("out.ini") + "\n");
    EXPECT_EQ(ReadAll(errors), "Unlisted tag kept: Odd\n");
    // The result goes in a section named after the board and its room.
    EXPECT_NE(ReadAll(folder.File("out.ini")).find("[_1.o]\nContract=4H\nRoom=o\n"), std::string::npos);

    // Converting the hand file back to PBN keeps the contract.
    const ConvertRun toPbn = Convert(folder.File("out.ini") + " " + folder.File("out.pbn"), errors);
    EXPECT_EQ(toPbn.exitCode, 0);
    EXPECT_NE(ReadAll(folder.File("out.pbn")).find("[Contract \"4H\"]\n"), std::string::npos);
}

// A board the table would refuse to load is an error here too, though its deal is whole.
TEST(ConvertCommandTest, ABoardTheTableRefusesCountsAsAnError) {
    corvane::test::TempFolder folder;
    const std::string ini = folder.File("hands.ini");
    // Dealer X names no seat, so the board is one error while its three results are still counted,
    // and any error makes the exit code 1.
    corvane::test::WriteFile(ini, "[_1]\nDealer=X\nDeal=" + WholeDeal +
                                      "\n[_1.a]\nContract=4H\nDeclarer=S\nResult=10\n"
                                      "[_1.b]\nContract=3N\nDeclarer=N\nResult=9\n"
                                      "[_1.c]\nContract=2S\nDeclarer=E\nResult=8\n");
    const std::string errors = folder.File("errors.txt");
    const ConvertRun run = Convert(ini + " " + folder.File("out.pbn"), errors);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, ini + ": 1 boards, 3 results, 1 errors -> " + folder.File("out.pbn") + "\n");
    EXPECT_EQ(ReadAll(errors), "Board _1: Dealer not N,E,S, or  W : X\n"
                               "corvane-cli convert: 1 errors; 1 boards were written\n");
}

TEST(ConvertCommandTest, PartlyDamagedFileKeepsWhatWasReadButFails) {
    corvane::test::TempFolder folder;
    const std::string pbn = folder.File("in.pbn");
    // A second board without a whole deal, and an escape byte that must not reach the terminal.
    corvane::test::WriteFile(pbn, "[Dealer \"N\"]\n[Deal \"" + WholeDeal + "\"]\n\n[Deal \"N:- - \x1B[2J -\"]\n");
    const std::string errors = folder.File("errors.txt");
    const ConvertRun run = Convert(pbn + " " + folder.File("out.ini"), errors);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, pbn + ": 2 boards, 0 results, 1 errors -> " + folder.File("out.ini") + "\n");
    EXPECT_EQ(ReadAll(errors), "Board _2: no whole deal : N:- - \\x1B[2J -\n"
                               "corvane-cli convert: 1 errors; 2 boards were written\n");
    // The first board's whole deal survives into the written file.
    EXPECT_NE(ReadAll(folder.File("out.ini")).find("\nDeal=" + WholeDeal + "\n"), std::string::npos);
}

TEST(ConvertCommandTest, AFileThatGivesNothingFailsAndWritesNothing) {
    corvane::test::TempFolder folder;
    const std::string errors = folder.File("errors.txt");
    std::string junk;
    // The same byte spread as elsewhere, over 4000 bytes with a different offset.
    for (int i = 0; i < 4000; ++i) junk += static_cast<char>((i * 7919 + 13) & 0xFF);
    // A UTF-16 little-endian byte-order mark FF FE, then 11 characters each followed by a zero
    // byte: 2 + 22 = 24, the length given so the zero bytes stay in the string.
    const std::string utf16 = std::string("\xFF\xFE[\0D\0e\0a\0l\0 \0\"\0N\0:\0\"\0]\0", 24);
    const std::pair<std::string, std::string> cases[] = {
        {"", "is empty"},
        {"\r\r\n \r", "is empty"},
        {utf16, "is UTF-16 text"},
        {junk, "no boards with a whole deal found in"},
        {"just some words\n", "no boards with a whole deal found in"},
        {"[Deal \"N:- - - -\"]\n", "no boards with a whole deal found in"}};
    for (const auto& [text, why] : cases) {
        // Each case is tried under all three input extensions, and none may leave out.ini behind.
        for (const char* extension : {".pbn", ".lin", ".ini"}) {
            const std::string in = folder.File(std::string("in") + extension);
            corvane::test::WriteFile(in, text);
            const ConvertRun run = Convert(in + " " + folder.File("out.ini"), errors);
            EXPECT_EQ(run.exitCode, 1) << why << extension;
            EXPECT_NE(ReadAll(errors).find(why), std::string::npos) << ReadAll(errors);
            EXPECT_FALSE(std::filesystem::exists(folder.File("out.ini"))) << why << extension;
        }
    }
}

TEST(ConvertCommandTest, CarriageReturnsAloneEndLines) {
    corvane::test::TempFolder folder;
    const std::string pbn = folder.File("mac.pbn");
    // Lone carriage returns end every line and the blank line parts the two boards; with the same
    // deal twice the summary counts 1 board and 2 results.
    corvane::test::WriteFile(pbn, "[Dealer \"N\"]\r[Deal \"" + WholeDeal + "\"]\r[Contract \"4H\"]\r\r[Deal \"" +
                                      WholeDeal + "\"]\r[Contract \"3N\"]\r");
    const std::string errors = folder.File("errors.txt");
    const ConvertRun run = Convert(pbn + " " + folder.File("out.ini"), errors);
    EXPECT_EQ(run.exitCode, 0) << ReadAll(errors);
    EXPECT_EQ(run.out, pbn + ": 1 boards, 2 results, 0 errors -> " + folder.File("out.ini") + "\n");
}

TEST(ConvertCommandTest, RefusesWhatItCannotConvert) {
    corvane::test::TempFolder folder;
    const std::string errors = folder.File("errors.txt");
    // a.pbn exists but is empty; with a .doc input, a .lin output or a missing input each run must
    // fail with a single line starting with the command's name.
    corvane::test::WriteFile(folder.File("a.pbn"), "");
    for (const auto& arguments : {folder.File("a.doc") + " " + folder.File("b.ini"),
                                        folder.File("a.pbn") + " " + folder.File("b.lin"),
                                        folder.File("missing.pbn") + " " + folder.File("b.ini")}) {
        const ConvertRun run = Convert(arguments, errors);
        EXPECT_EQ(run.exitCode, 1) << arguments;
        const std::string message = ReadAll(errors);
        EXPECT_EQ(message.rfind("corvane-cli convert: ", 0), 0U) << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    }
}

// A real event with passed-out tables that carry no score: they are played results scoring 0.
// Beside them, a board the table started and a kill cut off in the play is no result at all.
TEST(ConvertCommandTest, PassedOutTablesOfARealEventAreResultsAndAKilledBoardIsNot) {
    const auto event = corvane::test::TestDataFolder("pbn") / "endplay_example2_realbridge2021.pbn";
    // The test is skipped when the shared event file is not present.
    if (!std::filesystem::exists(event)) GTEST_SKIP() << "shared test data not present";
    corvane::test::TempFolder folder;
    const std::string ini = folder.File("event.ini");
    const std::string errors = folder.File("errors.txt");
    const ConvertRun toIni = Convert("'" + event.string() + "' " + ini, errors);
    EXPECT_EQ(toIni.exitCode, 0) << ReadAll(errors);
    EXPECT_NE(toIni.out.find(": 10 boards, 299 results, "), std::string::npos) << toIni.out;

    {
        // The block ends the BridgeHandFile before TBridgeINI opens the same file; Zed's result
        // gets an auction but no play, which makes it unfinished.
        corvane::BridgeHandFile table(ini);
        // The event's first deal is stored as board 1 (it shows "Board 11", its number there).
        table.StartResult(1, "Zed");
        table.StoreAuction(1, "Zed", {"1S", "Pass", "4S", "Pass", "Pass", "Pass"});
        std::string error;
        ASSERT_TRUE(table.Flush(error)) << error;
    }
    corvane::TBridgeINI hands(ini);
    int played = 0;
    int passedOut = 0;
    for (const auto board : hands.Boards()) {
        hands.LoadBoard(board);
        for (const auto& section : hands.ResultSections(board)) {
            hands.LoadResult(section);
            // Only the added _1.Zed result may be unfinished, and it keeps NotPlayedScore; every
            // other result counts as played, and each passed-out one scores 0.
            const bool unfinished = corvane::IsUnfinishedResult(hands, section);
            EXPECT_EQ(unfinished, section == "_1.Zed") << section;
            if (unfinished) {
                EXPECT_EQ(hands.Record.Score, corvane::NotPlayedScore);
                continue;
            }
            ++played;
            if (hands.Record.Contract == corvane::Pass) {
                ++passedOut;
                EXPECT_EQ(hands.Record.Score, 0) << section;
            }
        }
    }
    EXPECT_EQ(played, 299);
    EXPECT_EQ(passedOut, 21);

    const ConvertRun toPbn = Convert(ini + " " + folder.File("back.pbn"), errors);
    EXPECT_EQ(toPbn.exitCode, 0) << ReadAll(errors);
    EXPECT_NE(toPbn.out.find(": 10 boards, 299 results, "), std::string::npos) << toPbn.out;
    const std::string pbn = ReadAll(folder.File("back.pbn"));
    // The unfinished result does not reach the PBN, while all 21 passed-out contracts do.
    EXPECT_EQ(pbn.find("Zed"), std::string::npos);
    std::size_t passes = 0;
    // Searching on from at + 1 counts each occurrence once.
    for (auto at = pbn.find("[Contract \"Pass\"]"); at != std::string::npos;
         at = pbn.find("[Contract \"Pass\"]", at + 1))
        ++passes;
    EXPECT_EQ(passes, 21u);

    const int status = std::system((std::string(CORVANE_CLI) + " show --board 1 " + ini + " >" +
                                    folder.File("shown.txt") + " 2>&1")
                                       .c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
    const std::string shown = ReadAll(folder.File("shown.txt"));
    // show marks the unfinished result as not played and the passed-out ones with a North-South
    // score of 0.
    EXPECT_NE(shown.find("Zed: Pass, score not played"), std::string::npos) << shown;
    EXPECT_NE(shown.find(": Pass, score NS 0,"), std::string::npos) << shown;
}

}  // namespace
