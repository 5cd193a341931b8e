// corvane-cli review on hands the computer played and stored: the cards' costs add up to what
// double dummy promised less what declarer took, and what it cannot review it says in words.
#include "support/CliRun.h"
#include "support/Sanitizer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <regex>

namespace corvane::test {
namespace {

// Finds the first integer value stored under the given JSON key. If the key is missing, the
// expectation fails and -99 is returned, so the test can keep going.
int Field(const std::string& json, const std::string& name) {
    std::smatch match;
    const std::regex number("\"" + name + "\": (-?[0-9]+)");
    EXPECT_TRUE(std::regex_search(json, match, number)) << name << " in " << json;
    return match.empty() ? -99 : std::stoi(match[1]);
}

TEST(ReviewCommand, ReviewsEveryCardOfAStoredBoard) {
    // Playing full tables is skipped when the tests run under sanitizers.
    CORVANE_SKIP_FULL_TABLES_UNDER_SANITIZERS();
    TempFolder folder;
    const std::string file = folder.File("hands.ini");
    // Two boards with a fixed seed are played and stored in a temporary file. The data folder is
    // moved into the temporary folder through XDG_DATA_HOME, which is given as the environment for
    // the run.
    const CliRun played = RunCli("autoplay --boards 2 --seed 12345 --play sd --file '" + file + "'",
                                 "XDG_DATA_HOME='" + folder.Path() + "'");
    ASSERT_EQ(played.exitCode, 0) << played.out;
    for (const int board : {1, 2}) {
        const CliRun review =
            RunCli("review '" + file + "' --board " + std::to_string(board) + " --seat S --json");
        ASSERT_EQ(review.exitCode, 0) << review.out;
        // The costs charged to declarer, less those charged to the defence, must equal the tricks
        // double dummy promised less the tricks declarer took.
        EXPECT_EQ(Field(review.out, "declaring_costs") - Field(review.out, "defending_costs"),
                  Field(review.out, "dd_tricks") - Field(review.out, "tricks"));
        // Each reviewed card has one "trick" entry, so a complete board gives 52.
        std::size_t cards = 0;
        for (std::size_t at = review.out.find("\"trick\":"); at != std::string::npos;
             at = review.out.find("\"trick\":", at + 1))
            ++cards;
        EXPECT_EQ(cards, 52u) << review.out;
        EXPECT_NE(review.out.find("\"headline\": \""), std::string::npos);
    }
    const CliRun text = RunCli("review '" + file + "' --board 1");
    EXPECT_EQ(text.exitCode, 0);
    EXPECT_NE(text.out.find("Trick 13"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("par "), std::string::npos) << text.out;

    // Each refusal is a single line: a board that is not in the file, a result name the board
    // lacks, and an unknown seat. The deals.pbn file was never written, so reading it fails with
    // exit code 1.
    EXPECT_EQ(RunCli("review '" + file + "' --board 9").out,
              "corvane-cli review: no board 9 in " + file + "\n");
    EXPECT_EQ(RunCli("review '" + file + "' --board 1 --result Nobody").out,
              "corvane-cli review: board 1 has no result \"Nobody\"\n");
    EXPECT_EQ(RunCli("review '" + file + "' --board 1 --seat Q").out,
              "corvane-cli review: the seat is one of N, E, S, W\n");
    EXPECT_EQ(RunCli("review '" + folder.File("deals.pbn") + "'").exitCode, 1);
}

}  // namespace
}  // namespace corvane::test
