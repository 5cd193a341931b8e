/*
 * Covers the practice-deal pattern checks. CheckPracticePattern returns a list of messages, empty
 * when the pattern is usable, and may narrow the stored maximum lengths as it checks. The
 * Check...Field helpers correct one edited field and report why. The frequency labels format a
 * share of a sample.
 */
#include "cards/PracticeChecks.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace corvane {
namespace {

// True when messages holds exactly this text.
bool Has(const std::vector<std::string>& messages, const std::string& text) {
    return std::find(messages.begin(), messages.end(), text) != messages.end();
}

TEST(PracticeChecks, DefaultPatternPassesAndPointTotalsAreChecked) {
    PracticePattern pattern;
    // A default-built pattern gives no messages.
    EXPECT_TRUE(CheckPracticePattern(pattern).empty());

    pattern.Seats[North].MinHCP = 12;
    pattern.Seats[North].MaxHCP = 10;
    EXPECT_TRUE(Has(CheckPracticePattern(pattern), "Max HCP must be >= min HCP for North"));

    PracticePattern poor;
    for (auto& seat : poor.Seats) seat.MaxHCP = 9;
    // Four maxima of 9 total 36, below the 40 HCP in a deck, so the pattern is refused. Four
    // minima of 11 total 44, above it.
    EXPECT_EQ(CheckPracticePattern(poor),
              std::vector<std::string>{"Too few HCP allocated among the four hands"});

    PracticePattern rich;
    for (auto& seat : rich.Seats) seat.MinHCP = 11;
    EXPECT_EQ(CheckPracticePattern(rich),
              std::vector<std::string>{"Too many HCP allocated among the four hands"});
}

TEST(PracticeChecks, LengthsAreCheckedPerSeatAndPerSuit) {
    PracticePattern balanced;
    balanced.Seats[South].Balanced = 1;
    // SetBalancedLengths fills in the balanced length limits for the seat, and only with them does
    // the pattern pass.
    SetBalancedLengths(balanced.Seats[South]);
    EXPECT_TRUE(CheckPracticePattern(balanced).empty());
    balanced.Seats[South].MinLength[3] = 1;  // spades 1-4
    EXPECT_TRUE(Has(CheckPracticePattern(balanced),
                    "Illegal number of Spades, for South since Souths hand must be balanced."));

    PracticePattern spades;
    const int minimums[] = {4, 4, 3, 3};
    // Suit index 3 is spades, and minima of 4 + 4 + 3 + 3 = 14 exceed the suit's 13 cards.
    for (int seat = 0; seat < 4; ++seat) spades.Seats[seat].MinLength[3] = minimums[seat];
    EXPECT_TRUE(Has(CheckPracticePattern(spades), "Minimum number of Spades exceeds 13"));

    PracticePattern inverted;
    inverted.Seats[East].MinLength[1] = 5;
    inverted.Seats[East].MaxLength[1] = 3;
    EXPECT_TRUE(Has(CheckPracticePattern(inverted),
                    "Minimum length of Diamonds for Easts hand must be <= the maximum length"));

    PracticePattern tooLong;
    // Minima of four in each suit need 16 cards, and maxima of three in each reach only 12.
    tooLong.Seats[West].MinLength = {4, 4, 4, 4};
    EXPECT_TRUE(Has(CheckPracticePattern(tooLong), "Minimum number of cards for West exceeds 13"));
    PracticePattern tooShort;
    tooShort.Seats[West].MaxLength = {3, 3, 3, 3};
    EXPECT_TRUE(
        Has(CheckPracticePattern(tooShort), "Maximum number of cards for West is less than 13"));
}

TEST(PracticeChecks, MaximumsShrinkToWhatTheOtherMinimumsLeave) {
    PracticePattern pattern;
    // Minimums spades 5, hearts 4, diamonds 0, clubs 0 (stored clubs first).
    pattern.Seats[South].MinLength = {0, 0, 4, 5};
    EXPECT_TRUE(CheckPracticePattern(pattern).empty());
    // The minima total 9, leaving 4 cards free, so each maximum becomes its minimum plus 4: 4, 4,
    // 8 and 9.
    EXPECT_EQ(pattern.Seats[South].MaxLength, (std::array<int, 4>{4, 4, 8, 9}));
}

TEST(PracticeChecks, FieldsAreCorrectedAsTheyAreLeft) {
    // The arguments are the field text, whether it is the minimum field, and the other bound. An
    // empty field gives no corrected text.
    EXPECT_FALSE(CheckPointField("", true, 37).Text);
    const FieldOutcome high = CheckPointField("40", false, 0);
    EXPECT_EQ(high.Message, "HCP must be <= 37");
    // A value past the 37 limit is replaced by the limit. Leading zeros are dropped.
    EXPECT_EQ(high.Text, "37");
    EXPECT_EQ(CheckPointField("07", true, 37).Text, "7");
    const FieldOutcome minAbove = CheckPointField("15", true, 12);
    EXPECT_EQ(minAbove.Message, "Min HCP must be <= Max HCP");
    // A minimum above the maximum is cleared, and a maximum below the minimum is reported.
    EXPECT_EQ(minAbove.Text, "");
    EXPECT_EQ(CheckPointField("11", false, 12).Message, "Max HCP must be >= Min HCP");
    // "1" may start "17": a one-digit maximum under a two-digit minimum it can still reach passes.
    EXPECT_EQ(CheckPointField("1", false, 12).Message, "");

    EXPECT_EQ(CheckLengthField("14", true, 13).Message, "Suit length must be <= 13");
    EXPECT_EQ(CheckLengthField("6", true, 4).Message, "Min Suit length must be <= Max Suit Length");
    const FieldOutcome maxBelow = CheckLengthField("2", false, 4);
    EXPECT_EQ(maxBelow.Message, "Max Suit length must be >= Min Suit Length");
    // For suit lengths, a maximum below the minimum is raised to the minimum.
    EXPECT_EQ(maxBelow.Text, "4");

    // Control fields accept "-", blank, a single count, a count with "+", or a rising range.
    // Failures get a message that begins by quoting the field.
    for (const char* good : {"-", "3", "4+", "1-4", ""})
        EXPECT_EQ(CheckControlField(good), "") << good;
    for (const char* bad : {"5-3", "12", "2-10"}) {
        EXPECT_EQ(CheckControlField(bad).rfind("Error in the Control code: " + std::string(bad), 0),
                  0u)
            << bad;
    }
    for (const char* good : {"23,35", "1,4", "K", "-23", ""})
        EXPECT_EQ(CheckQualityField(good), "") << good;
    // Each bad quality field only has to produce some message.
    for (const char* bad : {"26", "63", "20"}) EXPECT_NE(CheckQualityField(bad), "") << bad;
}

TEST(PracticeChecks, FrequencyLabels) {
    // 81798 out of 2000000 is 4.0899 %, written with six decimals. An empty sample gives zero
    // rather than dividing by zero.
    EXPECT_EQ(FrequencyShareText(81798, 2000000), "4.089900 %");
    EXPECT_EQ(FrequencyShareText(0, 0), "0.000000 %");
    EXPECT_EQ(FrequencySampleText(2000000), "From sample of 2000000 hands");
}

}  // namespace
}  // namespace corvane
