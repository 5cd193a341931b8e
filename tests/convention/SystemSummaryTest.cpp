/*
 * Checks the HTML system summary built from a convention card: the two shipped cards must yield
 * list items stating their notrump range, two-level openings, slam conventions and other
 * agreements, and a hand-built card must yield only the items its keys support. Each check looks
 * for one exact list item, so wording, entity escapes for suit symbols and HTML escaping of the
 * team name all matter.
 */
#include "convention/CardFile.h"
#include "convention/SystemSummary.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace corvane {
namespace {

// A missing or unreadable file fails the current test but still returns an empty card, so the
// checks that follow run and fail one by one.
ConventionCard ShippedCard(const char* name) {
    const std::optional<ConventionCard> card =
        ReadCardFile(std::filesystem::path(CORVANE_SOURCE_DIR) / "data" / name);
    EXPECT_TRUE(card) << name;
    return card.value_or(ConventionCard{});
}

// Matches a whole list item, so a wanted line is not found inside a longer item.
bool Says(const std::string& summary, const std::string& line) {
    return summary.find("<li>" + line + "</li>") != std::string::npos;
}

TEST(SystemSummary, ShippedCardsStateTheirNotrumpTwoBidsAndSlamConventions) {
    // The file name is passed apart from the card; the empty-card check below shows it is used in
    // the title when the card sets no team name.
    const std::string standard = SystemSummaryHtml(ShippedCard("Std American.cc"), "Std American.cc");
    EXPECT_NE(standard.find("<h1>System Summary - Corvane Standard American</h1>"), std::string::npos);
    EXPECT_TRUE(Says(standard, "1NT opening: 15 to 17 points"));
    EXPECT_TRUE(Says(standard, "2&clubs; opening: strong, artificial and forcing"));
    EXPECT_TRUE(Says(standard, "2&clubs; opening: 22 or more points"));
    EXPECT_TRUE(Says(standard, "2&spades; opening: weak"));
    EXPECT_TRUE(Says(standard, "2&hearts; opening: 5 to 11 points"));
    EXPECT_TRUE(Says(standard, "4NT: Blackwood"));
    EXPECT_TRUE(Says(standard, "Against a strong 1NT: Landy"));
    EXPECT_TRUE(Says(standard, "Negative doubles through 2&spades;"));
    EXPECT_TRUE(Says(standard, "Jacoby transfers"));  // read under the main notrump structure
    EXPECT_TRUE(Says(standard, "A-K-x: the A"));

    const std::string twoOverOne = SystemSummaryHtml(ShippedCard("Two over One.cc"), "Two over One.cc");
    EXPECT_TRUE(Says(twoOverOne, "1NT opening: 15 to 17 points"));
    EXPECT_TRUE(Says(twoOverOne, "2&diams; opening: weak"));
    EXPECT_TRUE(Says(twoOverOne, "4NT: Roman key-card Blackwood"));
    EXPECT_TRUE(Says(twoOverOne, "Key-card answers: 0 or 3, 1 or 4"));
    EXPECT_TRUE(Says(twoOverOne, "A two-over-one response is forcing to game"));
    EXPECT_TRUE(Says(twoOverOne, "1NT over a major: forcing"));
}

TEST(SystemSummary, FollowsTheCardAndLeavesOutWhatItDoesNotSay) {
    ConventionCard card;
    card.Set("TEAM", "Us & Them");
    card.Set("ONAL", "12");
    card.Set("ONAH", "14");
    card.Set("TNL", "__");  // an unset range says nothing
    card.Set("TNH", "__");
    card.Set("2C", "F");
    card.Set("TCHL", "2_");
    // With TCHL "2_" and TCHH "+UP" the expected item is "2 or more points", so an open upper
    // bound is written as "or more".
    card.Set("TCHH", "+UP");
    // An unknown 4NT value produces no 4NT item at all rather than the raw text.
    card.Set("4N", "WHATEVER");
    card.Set("NXXXX", "4");
    const std::string summary = SystemSummaryHtml(card, "mine.cc");
    // The ampersand in the team name must come out as "&amp;" in the title.
    EXPECT_NE(summary.find("<title>System Summary - Us &amp; Them</title>"), std::string::npos);
    EXPECT_TRUE(Says(summary, "1NT opening: 12 to 14 points"));
    EXPECT_TRUE(Says(summary, "2&clubs; opening: 2 or more points"));
    EXPECT_TRUE(Says(summary, "x-x-x-x: the lowest"));
    EXPECT_EQ(summary.find("2NT opening"), std::string::npos);
    EXPECT_EQ(summary.find("4NT:"), std::string::npos);
    EXPECT_NE(SystemSummaryHtml(ConventionCard{}, "empty.cc").find("System Summary - empty.cc"),
              std::string::npos);
}

}  // namespace
}  // namespace corvane
