/*
 * Checks how ReadingReport words what a file read produced. A report is built from the file name,
 * the deal count, problem messages and the names of kept tags. The tests check the summary, the
 * detail lines (prefixed "Skipped:" and "Tag kept:"), and the full text, which joins them with
 * carriage returns.
 */
#include "files/ReadingReport.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(ReadingReport, SaysWhatWasReadSkippedAndKeptWithTheDetailsListed) {
    ReadingReport report{"club.pbn", 1, {"Tag value not closed at line 4"}, {"EastNA"}};
    EXPECT_EQ(report.Summary(),
              "1 deal read from club.pbn.\r1 problem was found; the text each one names was skipped."
              "\r1 tag the program does not use was kept with the deal.");
    EXPECT_EQ(report.Details(),
              (std::vector<std::string>{"Skipped: Tag value not closed at line 4", "Tag kept: EastNA"}));
    // Text is the summary, a blank line, then the details, all separated by \r.
    EXPECT_EQ(report.Text(), report.Summary() + "\r\rSkipped: Tag value not closed at line 4\rTag kept: EastNA");
}

TEST(ReadingReport, ALoneProblemIsThePlainMessageAndNothingFoundIsEmpty) {
    // With no deals and one problem, the report is a single message, and Text is that message
    // unchanged.
    const ReadingReport lone{"odd.xyz", 0, {"Only .INI, .PBN, .CBF and .LIN files can be read."}, {}};
    EXPECT_TRUE(lone.SingleMessage());
    EXPECT_EQ(lone.Text(), "Only .INI, .PBN, .CBF and .LIN files can be read.");
    // Twelve deals read with no problems and no kept tags still counts as Empty.
    EXPECT_TRUE((ReadingReport{"club.pbn", 12, {}, {}}.Empty()));
    // A kept tag alone is not a single message.
    EXPECT_FALSE((ReadingReport{"club.pbn", 12, {}, {"Annotator"}}.SingleMessage()));
}

}  // namespace
}  // namespace corvane
