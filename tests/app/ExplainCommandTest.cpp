/*
 * Runs the explain command through RunCli and checks its exit code and printed report. Each test
 * passes an auction as one quoted argument, sometimes with a dealer or a convention card, and
 * looks for report lines such as the sequence key, the definition and the ranges it shows. Bad
 * input must give exit code 1 and a message that starts with the command name.
 */
#include "support/CliRun.h"

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

// A plain substring search on the captured output, so a check does not depend on the lines around
// it or on their order.
bool Has(const CliRun& run, const std::string& text) { return run.out.find(text) != std::string::npos; }

TEST(ExplainCommand, KeySectionAndMeaningOfTheLastCall) {
    // The opponent's 2C appears in brackets in the key, and the last call's line carries its seat
    // and its own key.
    const CliRun run = RunCli("explain --auction \"1H (2C) 2H\"");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(Has(run, "Sequence key: 1H-(2C)-2H\n")) << run.out;
    EXPECT_TRUE(Has(run, "N 1H\tkey 1H"));
}

TEST(ExplainCommand, EarlierDefinitionsFeedWhatTheCallStartsFrom) {
    // West opens 1C, North overcalls 1H, East passes: South raises.
    const CliRun run = RunCli("explain --dealer W --auction \"1C 1H P 2H\"");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    // With West as dealer, West's 1C is the bracketed call, and East's pass does not appear in the
    // key.
    EXPECT_TRUE(Has(run, "Sequence key: (1C)-1H-2H\n")) << run.out;
    EXPECT_TRUE(Has(run, "Definition:   [STD] priority 0: P6-9 H3 OR P8-9 H4+\n")) << run.out;
    // The two alternatives are merged into one range for each item: points from 6 (the lower of 6
    // and 8) to 9, and hearts from 3 up to 13.
    EXPECT_TRUE(Has(run, "  points 6-9\n")) << run.out;
    EXPECT_TRUE(Has(run, "  hearts 3-13\n")) << run.out;
}

TEST(ExplainCommand, SectionsFollowTheCard) {
    // Key-card answers: plain aces on the standard card, key cards on the two-over-one card.
    const std::string auction = "explain --auction \"1S P 3S P 4N P 5C\"";
    CliRun run = RunCli(auction);
    // The key starts at the 4N ask, so the earlier 1S and 3S are not part of it.
    EXPECT_TRUE(Has(run, "Sequence key: @4N-5C\n")) << run.out;
    EXPECT_TRUE(Has(run, "[{RKC] priority 4")) << run.out;
    EXPECT_TRUE(Has(run, "Explanation:  0 or 4 aces")) << run.out;
    // The same auction is read again with another card, and the answer is found under a different
    // section with more than one alternative.
    run = RunCli(auction + " --card \"Two over One.cc\"");
    EXPECT_TRUE(Has(run, "[RKC_MW>0314] priority 8")) << run.out;
    EXPECT_TRUE(Has(run, "Alternative 2:")) << run.out;
}

TEST(ExplainCommand, RefusesBadArgumentsWithOneLine) {
    // Each argument set is wrong in one way: an insufficient bid, an unknown strain, an empty
    // auction, an unknown dealer, and a card file that does not exist.
    for (const char* arguments : {"explain --auction \"1H 1C\"", "explain --auction \"1Q\"",
                                  "explain --auction \"\"", "explain --auction 1H --dealer Q",
                                  "explain --auction 1H --card Missing.cc"}) {
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.exitCode, 1) << arguments;
        EXPECT_TRUE(Has(run, "corvane-cli explain: ")) << arguments << run.out;
    }
}

TEST(ExplainCommand, RefusesCallsAfterTheEndAndStrayBrackets) {
    // Three passes after a bid end the auction, and four passes with no bid end it as well, so the
    // fifth call is refused in both cases.
    CliRun run = RunCli("explain --auction \"1S P P P 2S\"");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "corvane-cli explain: \"2S\" comes after the auction has ended\n");
    run = RunCli("explain --auction \"P P P P P\"");
    EXPECT_EQ(run.out, "corvane-cli explain: \"P\" comes after the auction has ended\n");
    // A bracket with no call inside it cannot be read, while a bracketed call is accepted.
    run = RunCli("explain --auction \"1S (\"");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "corvane-cli explain: unreadable call \"(\"\n");
    // Brackets around an opponent's call are still read.
    EXPECT_EQ(RunCli("explain --auction \"1S (2H)\"").exitCode, 0);
}

}  // namespace
}  // namespace corvane::test
