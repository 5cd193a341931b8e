/*
 * Exercises PatternFile on an inline text and on the shipped data: which section names it offers,
 * how Apply resets and fills a PracticePattern from one section, how a Pats list picks among
 * alternatives, how a missing alternative is reported, and that every shipped pattern passes
 * CheckPracticePattern. Apply takes a section name, a RandomGenerator and the pattern to fill, and
 * returns an empty string on success or a message otherwise.
 */
#include "settings/PatternFile.h"

#include "cards/PracticeChecks.h"

#include <gtest/gtest.h>

#include <set>

namespace corvane {
namespace {

// Text before the first header is ignored, sections starting with "*" are reached only through a
// Pats list and are not offered, and Broken names an alternative that does not exist.
constexpr std::string_view Patterns = "A comment before the first pattern is not a pattern.\n"
                                      "[Notrump]\nDLR=S\nSHCP=15-17\nSDIST=B\n"
                                      "[Choice]\nNHCP=15-17/20-21\nNDIST=6 0-3 0-4 0-4\n"
                                      "[Either]\nPats=*One,*Two\n"
                                      "[*One]\nDLR=E\nEHCP=12\n"
                                      "[*Two]\nDLR=3\nWHCP=0-5\n"
                                      "[Broken]\nPats=*Nowhere\n";

TEST(PatternFile, OffersTheNamedPatternsButNotTheHiddenOnes) {
    PatternFile file;
    file.LoadText(Patterns);
    EXPECT_EQ(file.OfferedNames(),
              (std::vector<std::string>{"Notrump", "Choice", "Either", "Broken"}));
}

TEST(PatternFile, ApplyingResetsThenSetsDealerPointsAndShape) {
    PatternFile file;
    file.LoadText(Patterns);
    RandomGenerator random;
    random.SetSeed(5);
    PracticePattern pattern;
    pattern.Seats[East].MinHCP = 9;  // reset by applying
    pattern.MixDeals = 1;            // a choice of the form: kept
    EXPECT_EQ(file.Apply("Notrump", random, pattern), "");
    EXPECT_EQ(pattern.DealerChoice, South);
    EXPECT_EQ(pattern.Seats[East], SeatPattern{});
    EXPECT_EQ(pattern.Seats[South].MinHCP, 15);
    EXPECT_EQ(pattern.Seats[South].MaxHCP, 17);
    EXPECT_EQ(pattern.Seats[South].Balanced, 1);
    // Shape B caps the minors at four and the majors at five; the arrays are indexed clubs first,
    // so spades sit at index 3.
    EXPECT_EQ(pattern.Seats[South].MaxLength, (std::array<int, 4>{4, 4, 5, 5}));
    EXPECT_EQ(pattern.MixDeals, 1);
    EXPECT_EQ(pattern.Name, "Notrump");

    // Without DLR the dealer rotates; the shape's ranges go spades first.
    EXPECT_EQ(file.Apply("Choice", random, pattern), "");
    // -1 stands for no fixed dealer.
    EXPECT_EQ(pattern.DealerChoice, -1);
    EXPECT_EQ(pattern.Seats[North].Balanced, 0);
    // Worked example: "6 0-3 0-4 0-4" is read spades, hearts, diamonds, clubs, so spades (index 3)
    // is exactly 6, hearts (index 2) at most 3, and diamonds and clubs at most 4.
    EXPECT_EQ(pattern.Seats[North].MinLength, (std::array<int, 4>{0, 0, 0, 6}));
    EXPECT_EQ(pattern.Seats[North].MaxLength, (std::array<int, 4>{4, 4, 3, 6}));
}

TEST(PatternFile, AlternativesAreDrawnWithEqualChance) {
    PatternFile file;
    file.LoadText(Patterns);
    RandomGenerator random;
    random.SetSeed(11);
    int low = 0;
    std::set<int> dealers;
    PracticePattern pattern;
    for (int i = 0; i < 2000; ++i) {
        ASSERT_EQ(file.Apply("Choice", random, pattern), "");
        ASSERT_TRUE(pattern.Seats[North].MinHCP == 15 || pattern.Seats[North].MinHCP == 20);
        low += pattern.Seats[North].MinHCP == 15;
        ASSERT_EQ(file.Apply("Either", random, pattern), "");
        dealers.insert(pattern.DealerChoice);
    }
    // 2000 draws between two equal ranges should give about 1000 low ones; the 900 to 1100 window
    // allows for random spread.
    EXPECT_GT(low, 900);
    EXPECT_LT(low, 1100);
    // The two alternatives fix East and West as dealer, so seeing both dealers shows that each
    // alternative was drawn.
    EXPECT_EQ(dealers, (std::set<int>{East, West}));
}

TEST(PatternFile, AMissingAlternativeIsReportedAndLeavesTheDefaults) {
    PatternFile file;
    file.LoadText(Patterns);
    RandomGenerator random;
    PracticePattern pattern;
    pattern.Seats[South].MinHCP = 20;
    EXPECT_EQ(file.Apply("Broken", random, pattern), "Missing *Nowhere for this Hand Pattern");
    // The reset happens before the failure is reported, so South's 20 points are gone even though
    // Apply failed.
    EXPECT_EQ(pattern.Seats[South], SeatPattern{});
}

TEST(PatternFile, ShippedPatternsAllPassTheFormsChecks) {
    PatternFile file;
    // Load takes a directory with its trailing slash and returns an empty string on success.
    ASSERT_EQ(file.Load(std::string(CORVANE_SOURCE_DIR) + "/data/"), "");
    const auto names = file.OfferedNames();
    EXPECT_GE(names.size(), 10u);
    RandomGenerator random;
    random.SetSeed(3);
    for (const auto& name : names) {
        // Several draws per name let the patterns that hold alternatives or point choices reach
        // more than one of them.
        for (int draw = 0; draw < 20; ++draw) {
            PracticePattern pattern;
            ASSERT_EQ(file.Apply(name, random, pattern), "") << name;
            EXPECT_EQ(CheckPracticePattern(pattern), std::vector<std::string>{}) << name;
        }
    }
}

}  // namespace
}  // namespace corvane
