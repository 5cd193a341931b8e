// The double-dummy command refusing what it cannot solve, in words and without passing a file's
// control bytes to the terminal.
#include "support/CliRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

TEST(DdCommand, SaysWhyADealCannotBeSolved) {
    const std::pair<const char*, const char*> cases[] = {
        {"N:AKQJ.AKQ.AKQ.AKQ - - -",
         "the hands hold different numbers of cards (N 13, E 0, S 0, W 0)"},
        {"N:- - - -", "no cards are given"},
        {"N:AKQJT98765432.AKQ.. - - -",
         "the hands hold different numbers of cards (N 16, E 0, S 0, W 0)"}};
    for (const auto& [deal, why] : cases) {
        const CliRun run = RunCli(std::string("dd \"") + deal + "\"");
        EXPECT_EQ(run.exitCode, 1) << deal;
        EXPECT_EQ(run.out, std::string("corvane-cli dd: cannot solve the deal: ") + why + ": \"" +
                               deal + "\"\n");
    }
    EXPECT_EQ(RunCli("dd \"N:A... A... 2... 3...\"").out,
              "corvane-cli dd: not a deal: \"N:A... A... 2... 3...\"\n");
}

TEST(DdCommand, FilesOfDealsAreCheckedLineByLine) {
    TempFolder folder;
    EXPECT_EQ(RunCli("dd --file '" + folder.Path() + "'").out,
              "corvane-cli dd: " + folder.Path() + " is a folder, not a file of deals\n");

    WriteFile(folder.File("empty.txt"), "\r\n \r");
    const CliRun empty = RunCli("dd --file '" + folder.File("empty.txt") + "'");
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_EQ(empty.out, "corvane-cli dd: no deals in " + folder.File("empty.txt") + "\n");

    // Lone carriage returns end lines: the bad deal is found on line 3, its escape byte shown.
    WriteFile(folder.File("deals.txt"), "\r\rN:\x1B]0;owned\x07 x\r");
    const CliRun bad = RunCli("dd --file '" + folder.File("deals.txt") + "'");
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(bad.out, "corvane-cli dd: not a deal on line 3: \"N:\\x1B]0;owned\\x07 x\"\n");
}

}  // namespace
}  // namespace corvane::test
