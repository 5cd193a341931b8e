/*
 * Checks the code-table model and the functions built on it. Text is read into entries sorted by
 * code and split at the first equals sign, lookups ignore case, and the largest numeric code is
 * reported. ToText writes CRLF-ended lines that read back to the same entries. Explanations fall
 * back to the code written as words. A fixture gives each test its own temporary folder for
 * loading the alert table, which fails when missing, and for loading or saving reference tables,
 * which load empty when missing.
 */
#include "bidding/CodeTables.h"
#include "platform/FileIo.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace corvane {
namespace {

TEST(CodeTable, EntriesAreSortedAndSplitAtTheFirstEquals) {
    const CodeTable table = CodeTable::FromText("17=Seventeen\r\nb=x=y\r\n2=Two\r\nNoEquals\r\n\r\n1=One\r\n");
    // The blank line is dropped. Codes compare as text, so 17 sorts before 2, and NoEquals follows
    // b=x=y, which matches the case-blind lookup checked next.
    EXPECT_EQ(table.Lines(), (std::vector<std::string>{"1=One", "17=Seventeen", "2=Two", "b=x=y", "NoEquals"}));
    EXPECT_EQ(table.Value("b"), "x=y");
    EXPECT_EQ(table.Value("B"), "x=y");
    EXPECT_EQ(table.Value("NoEquals"), "");
    EXPECT_EQ(CodeTable::EntryCode("NoEquals"), "NoEquals");
    EXPECT_EQ(CodeTable::EntryText("NoEquals"), "");
    EXPECT_EQ(table.LargestNumber(), 17);  // the next inserted alert is 18
    // Codes that are not numbers count for nothing, so this gives 0. The final line without a line
    // end is still read.
    EXPECT_EQ(CodeTable::FromText("x=1\ny=2").LargestNumber(), 0);
}

TEST(CodeTable, AByteOrderMarkAfterTheStartIsTextThatSavingKeeps) {
    // Only the mark at the very start of a file is dropped; one after the first line (here after
    // two CR line ends) belongs to its entry, also when that entry is written first.
    const CodeTable table = CodeTable::FromText("\r\r\xEF\xBB\xBFNN");
    EXPECT_EQ(table.Lines(), std::vector<std::string>{"\xEF\xBB\xBFNN"});
    // Only here, where the first entry itself begins with a mark, an extra mark is written ahead
    // of it. Reading drops that leading mark and keeps the entry's own, as the round trip checks.
    EXPECT_EQ(table.ToText(), "\xEF\xBB\xBF\xEF\xBB\xBFNN\r\n");
    EXPECT_EQ(CodeTable::FromText(table.ToText()).Lines(), table.Lines());

    const CodeTable marked = CodeTable::FromText("\xEF\xBB\xBF" "1=One\n\xEF\xBB\xBF" "2=Two\n");
    EXPECT_EQ(marked.Lines(), (std::vector<std::string>{"1=One", "\xEF\xBB\xBF" "2=Two"}));
    // The first entry starts with no mark, so none is written ahead of it.
    EXPECT_EQ(marked.ToText(), "1=One\r\n\xEF\xBB\xBF" "2=Two\r\n");  // a table as it was read
}

TEST(ExplanationText, AlertTextElseTheCodeWrittenAsWords) {
    const CodeTable alerts = CodeTable::FromText("7=Transfer to the next suit up\n");
    EXPECT_EQ(ExplanationText("7", alerts), "Transfer to the next suit up");
    EXPECT_EQ(ExplanationText("8", alerts), "8");
    // The first letter of each blank-separated word keeps its case and the rest are lowered.
    // Dot-joined words come out lower case after the first, as the next line shows.
    EXPECT_EQ(ExplanationText("WEAK TWO", alerts), "Weak Two");
    EXPECT_EQ(ExplanationText("SHOWS.BOTH.MAJORS", alerts), "Shows both majors");
    // An empty code gives empty text.
    EXPECT_EQ(ExplanationText("", alerts), "");
    EXPECT_EQ(ExplanationText("ACE ask", CodeTable{}), "Ace ask");  // a letter after a blank keeps its case
}

class CodeTableFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is named after the running test under the system temp path and emptied before
        // use, so files from an earlier run cannot leak in. The trailing slash is needed because
        // the loaders append file names to it.
        folder = (std::filesystem::temp_directory_path() /
                  ("corvane-codes-" + std::string(
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name())))
                     .string() +
                 "/";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string folder;
};

TEST_F(CodeTableFilesTest, MissingAlertTableFailsStartUpWithItsMessage) {
    const AlertTableLoad missing = LoadAlertTable(folder);
    EXPECT_TRUE(missing.Failed);
    EXPECT_EQ(missing.Message, "The \"Alerts.txt\" file is not available. Please reinstall Corvane.");
    // Even after a failure the returned table can be queried, and it holds no text for 12, so the
    // code itself is shown.
    EXPECT_EQ(ExplanationText("12", missing.Table), "12");

    // WriteFileAtomically reports success with an empty string.
    ASSERT_EQ(platform::WriteFileAtomically(folder + "Alerts.txt", "12=Forcing Stayman\r\n"), "");
    const AlertTableLoad loaded = LoadAlertTable(folder);
    EXPECT_FALSE(loaded.Failed);
    EXPECT_EQ(AlertText(loaded.Table, "12"), "Forcing Stayman");
}

TEST_F(CodeTableFilesTest, ReferenceTablesLoadEmptyWhenMissingAndSaveBack) {
    EXPECT_TRUE(LoadCodeTable(code_table::SuitCodes, folder).Lines().empty());
    const CodeTable edited = CodeTable::FromLines({"Q=Queen", "A=Ace"});
    // SaveCodeTable also returns an empty string on success, and the reloaded lines come back
    // sorted by code.
    EXPECT_EQ(SaveCodeTable(code_table::QualityCodes, folder, edited), "");
    EXPECT_EQ(LoadCodeTable(code_table::QualityCodes, folder).Lines(),
              (std::vector<std::string>{"A=Ace", "Q=Queen"}));
    // CodeTableInfos is indexed by the table id and names the file each table lives in.
    EXPECT_EQ(CodeTableInfos[code_table::QualityCodes].File, "QualityCodes.txt");
}

}  // namespace
}  // namespace corvane
