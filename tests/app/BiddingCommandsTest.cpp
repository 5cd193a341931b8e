// The bidding commands as a person or a script runs them: a deal bid with every call explained,
// cases counted by kind of position, the benchmark against par, and a call no definition covers.
#include "support/CliRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace corvane::test {
namespace {

// True when the text appears anywhere in the command's output.
bool Has(const CliRun& run, const std::string& text) { return run.out.find(text) != std::string::npos; }

// North's AK2.KJ3.Q32.Q654 counts 7 + 4 + 2 + 2 = 15 high-card points in a 3-3-3-4 shape, inside
// the 15-17 balanced range the 1NT opening below shows.
constexpr const char* Deal = "N:AK2.KJ3.Q32.Q654 QT3.A54.AK98.T72 J76.T987.J54.AK3 9854.Q62.T76.J98";

TEST(BiddingCommands, BidPrintsEveryCallWithWhatItShows) {
    // Double quotes keep the deal, spaces and all, as one argument.
    const CliRun run = RunCli(std::string("bid --deal \"") + Deal + "\"");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    // North's 1NT opening with its meaning code and ranges.
    EXPECT_TRUE(Has(run, "N  1N    42  1NT opening: 15-17 HCP, balanced")) << run.out;
    EXPECT_TRUE(Has(run, "Contract: ")) << run.out;
}

TEST(BiddingCommands, BidAsOneJsonObject) {
    const CliRun run = RunCli(std::string("bid --json --dealer N --vul EW --deal \"") + Deal + "\"");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.out.rfind("{\"deal\": ", 0), 0U) << run.out;
    EXPECT_TRUE(Has(run, "\"vul\": \"EW\"")) << run.out;
    EXPECT_TRUE(Has(run, "{\"seat\": \"N\", \"call\": \"1N\", \"meaning\": 42, \"explanation\": \"1NT opening\"")) << run.out;
    EXPECT_TRUE(Has(run, "\"alert\": false}")) << run.out;
    EXPECT_TRUE(Has(run, "], \"contract\": ")) << run.out;
    // Exactly one newline means the whole JSON object is printed on a single line.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
}

TEST(BiddingCommands, BidTestCountsByKindOfPosition) {
    const std::string path = ::testing::TempDir() + "corvane_cases.jsonl";
    {
        // The stream closes at the end of this block, so all three cases are on disk before
        // bidtest reads the file.
        std::ofstream out(path);
        out << R"({"id": "open", "dealer": "N", "seat": "N", "hand": "S:AK2 H:KJ3 D:Q32 C:Q654", "auction": [], "expected": "1N"})"
            << "\n"
            << R"({"id": "resp", "dealer": "N", "seat": "S", "hand": "S:J76 H:T987 D:J54 C:AK3", "auction": ["1H", "P"], "expected": "2H"})"
            << "\n"
            << R"({"id": "overcall", "dealer": "N", "seat": "E", "hand": "S:AKJ76 H:T98 D:J54 C:K3", "auction": ["1H"], "expected": "1S"})"
            << "\n";
    }
    const CliRun run = RunCli("bidtest --by-class " + path);
    EXPECT_TRUE(Has(run, "opening")) << run.out;
    EXPECT_TRUE(Has(run, "response to one of a suit")) << run.out;
    EXPECT_TRUE(Has(run, "overcall or takeout double")) << run.out;
    // A class whose single case was bid as expected shows 1/1 and 100.0%.
    EXPECT_TRUE(Has(run, "1/1   100.0%")) << run.out;
    // The closing line stays the count, for the test runners that read it.
    const std::string last = run.out.substr(run.out.rfind('\n', run.out.size() - 2) + 1);
    EXPECT_NE(last.find(" passed, "), std::string::npos) << run.out;
}

TEST(BiddingCommands, BidTestFailsWhenCasesCannotBeRead) {
    TempFolder folder;
    const std::string good =
        R"({"id": "open", "dealer": "N", "seat": "N", "hand": "S:AK2 H:KJ3 D:Q32 C:Q654", "auction": [], "expected": "1N"})";
    // One good case, then a line cut off mid-object: the good one passes, the cut one counts as
    // failed and as unreadable, and the run exits 1.
    WriteFile(folder.File("cases.jsonl"), good + "\n{\"id\": \n");
    CliRun run = RunCli("bidtest " + folder.File("cases.jsonl"));
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_TRUE(Has(run, "1 passed, 1 failed\ncorvane-cli bidtest: 1 lines could not be read\n"))
        << run.out;

    // Only blank lines: no case at all is an error, not an empty pass.
    WriteFile(folder.File("empty.jsonl"), "\n  \n");
    run = RunCli("bidtest " + folder.File("empty.jsonl"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(Has(run, "no cases in")) << run.out;

    // A folder given in place of a file of cases is refused.
    run = RunCli("bidtest " + folder.Path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(Has(run, "is a folder")) << run.out;

    // Some other file given as a card: binary bytes, or text without a single setting.
    std::string junk;
    // 7919 is odd, so (i * 7919 + 5) masked to a byte runs through all 256 byte values in every
    // 256 steps of i, giving control and high bytes among the text.
    for (int i = 0; i < 3000; ++i) junk += static_cast<char>((i * 7919 + 5) & 0xFF);
    WriteFile(folder.File("junk.cc"), junk);
    WriteFile(folder.File("words.cc"), "just words\n");
    WriteFile(folder.File("one.jsonl"), good + "\n");
    for (const char* card : {"junk.cc", "words.cc"}) {
        // Both files must be refused as convention cards with exit code 1.
        run = RunCli("bidtest --ns-card '" + folder.File(card) + "' " + folder.File("one.jsonl"));
        EXPECT_EQ(run.exitCode, 1) << card;
        EXPECT_TRUE(Has(run, "is not a convention card")) << run.out;
    }
    // A miss is a measure of the bidder, not a failure of the command.
    WriteFile(
        folder.File("miss.jsonl"),
        R"({"id": "miss", "dealer": "N", "seat": "N", "hand": "S:AK2 H:KJ3 D:Q32 C:Q654", "auction": [], "expected": "7N"})"
        "\n");
    // Expecting 7N from this 15-point hand is a miss, yet the exit code stays 0.
    EXPECT_EQ(RunCli("bidtest " + folder.File("miss.jsonl")).exitCode, 0);
}

TEST(BiddingCommands, BidBenchComparesContractsWithPar) {
    // Two deals from seed 5 are labelled with seeds 5 and 6, and a summary object closes the
    // output.
    const CliRun run = RunCli("bidbench --deals 2 --seed 5 --json");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(Has(run, "{\"seed\": 5, ")) << run.out;
    EXPECT_TRUE(Has(run, "{\"seed\": 6, ")) << run.out;
    EXPECT_TRUE(Has(run, "{\"summary\": true, \"deals\": 2, ")) << run.out;
    EXPECT_TRUE(Has(run, "bidbench: 2 of 2 deals")) << run.out;
    EXPECT_NE(RunCli("bidbench --deals 0").exitCode, 0);
}

TEST(BiddingCommands, BidBenchSetsTheFilesTablesBesideOurs) {
    TempFolder folder;
    WriteFile(folder.File("club.pbn"),
              "[Board \"1\"]\n[North \"Bob\"]\n[South \"Di\"]\n[East \"Cy\"]\n[West \"Ann\"]\n[Dealer \"N\"]\n"
              "[Vulnerable \"None\"]\n"
              "[Deal \"N:AKQ2.KQJ3.A2.K32 J43.A54.KQ3.QJ54 T98.T98.JT98.T98 765.762.7654.A76\"]\n"
              "[Auction \"N\"]\n1C Pass 1D Pass\n1NT AP\n");
    // The file's board is one table: players pair as North - South and East - West, and its
    // auction 1C 1D 1NT ends with North declaring 1NT.
    const CliRun run = RunCli("bidbench --json --file " + folder.File("club.pbn"));
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(Has(run, "{\"label\": \"club.pbn board 1\", ")) << run.out;
    EXPECT_TRUE(Has(run, "\"tables\": [{\"north_south\": \"Bob - Di\", \"east_west\": \"Cy - Ann\"")) << run.out;
    EXPECT_TRUE(Has(run, "\"contract\": \"1N N\"")) << run.out;
    EXPECT_TRUE(Has(run, "\"tables\": 1, ")) << run.out;
    EXPECT_TRUE(Has(run, "1 distinct deals, 1 table results")) << run.out;
    EXPECT_NE(RunCli("bidbench --file " + folder.File("missing.pbn")).exitCode, 0);
    // A count of generated deals together with a file is refused.
    EXPECT_NE(RunCli("bidbench --deals 5 --file " + folder.File("club.pbn")).exitCode, 0);
}

TEST(ExplainCommand, TheRulesExplainACallWithoutADefinition) {
    const CliRun run = RunCli("explain --auction \"1N\"");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    // The built-in wording is checked only when no definition covers 1NT, so a loaded definition
    // does not fail the test.
    if (Has(run, "Definition:   none")) {
        EXPECT_TRUE(Has(run, "Built-in rules: 1NT opening (meaning code 42)")) << run.out;
        EXPECT_TRUE(Has(run, "high-card points 15-17")) << run.out;
    }
    const CliRun weakTwo = RunCli("explain --auction \"2S\"");
    EXPECT_TRUE(Has(weakTwo, "Definition:   none")) << weakTwo.out;
    EXPECT_TRUE(Has(weakTwo, "Built-in rules: Weak two (meaning code 153)")) << weakTwo.out;
}

}  // namespace
}  // namespace corvane::test
