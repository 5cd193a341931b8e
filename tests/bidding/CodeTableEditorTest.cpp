/*
 * Checks the code-table editor against files in a temporary folder. It loads a code file into rows
 * split at the first equals sign, numbers each new alert row one past the largest numeric code,
 * and writes edits back only while the whole, unfiltered list is shown. Each test writes the file,
 * builds the editor with a folder path that ends in a slash, and edits through InsertRow, EditCell
 * and DeleteRow. It then checks Save's outcome and the exact bytes on disk.
 */
#include "bidding/CodeTableEditor.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

TEST(CodeTableEditor, EntriesSplitAtTheFirstEqualsAndNewAlertsTakeTheNextNumber) {
    TempFolder folder;
    // The STRAY line has no equals sign, so it becomes a row with that code and empty text. The
    // third part of "17=Seventeen=17" stays inside the text.
    WriteFile(folder.File("Alerts.txt"), "2=Two\r\n17=Seventeen=17\r\n1=One\r\nSTRAY\r\n");
    CodeTableEditor editor(code_table::Alerts, folder.Path() + "/");
    EXPECT_EQ(editor.Info().Caption, "Codes for Alerts");
    ASSERT_EQ(editor.Rows().size(), 4U);
    EXPECT_EQ(editor.Rows()[1], (CodeRow{"17", "Seventeen=17"}));
    EXPECT_EQ(editor.Rows()[3], (CodeRow{"STRAY", ""}));
    // A freshly loaded table has nothing to save, so saving starts disabled.
    EXPECT_FALSE(editor.SaveEnabled());
    // InsertRow returns the index it used. The new code is 18 because 17 is the largest numeric
    // code read.
    EXPECT_EQ(editor.InsertRow(1), 1U);
    EXPECT_EQ(editor.Rows()[1].Code, "18");
    // An index past the end still yields a row, found through the returned index, and its code is
    // 19, one past the 18 just added.
    EXPECT_EQ(editor.Rows()[editor.InsertRow(99)].Code, "19");
    EXPECT_TRUE(editor.SaveEnabled());

    CodeTableEditor suits(code_table::SuitCodes, folder.Path() + "/");  // no file: an empty list
    EXPECT_TRUE(suits.Rows().empty());
    // The inserted row in the suit table gets an empty code instead of a number.
    EXPECT_EQ(suits.Rows()[suits.InsertRow(0)].Code, "");
}

TEST(CodeTableEditor, SavesEditsAndDeletionsAndRefusesAFilteredList) {
    TempFolder folder;
    WriteFile(folder.File("Alerts.txt"), "1=Stayman\r\n2=Transfer\r\n3=Weak two\r\n");
    CodeTableEditor editor(code_table::Alerts, folder.Path() + "/");
    EXPECT_EQ(editor.Save(nullptr).Outcome, CodeTableEditor::SaveOutcome::NothingToSave);
    editor.EditCell(1, 1, "Jacoby transfer");
    editor.DeleteRow(2);
    CodeTable inUse;
    // Passing a table makes Save refresh it as well as the file, which the AlertText check below
    // relies on.
    ASSERT_EQ(editor.Save(&inUse).Outcome, CodeTableEditor::SaveOutcome::Saved);
    // The edited row keeps its code, and the deleted third row is gone from the file.
    EXPECT_EQ(ReadFile(folder.File("Alerts.txt")), "1=Stayman\r\n2=Jacoby transfer\r\n");
    EXPECT_EQ(AlertText(inUse, "2"), "Jacoby transfer");  // explanations read it at once
    EXPECT_FALSE(editor.SaveEnabled());

    editor.Search("STAY");
    ASSERT_EQ(editor.Rows().size(), 1U);
    editor.EditCell(0, 1, "Stayman, forcing");
    const CodeTableEditor::SaveResult refused = editor.Save(&inUse);
    EXPECT_EQ(refused.Outcome, CodeTableEditor::SaveOutcome::Refused);
    EXPECT_EQ(refused.Message, FilteredSaveMessage);
    // A row inserted into the filtered list does not make it whole.
    editor.InsertRow(1);
    EXPECT_EQ(editor.Save(&inUse).Outcome, CodeTableEditor::SaveOutcome::Refused);
    EXPECT_EQ(ReadFile(folder.File("Alerts.txt")), "1=Stayman\r\n2=Jacoby transfer\r\n");

    // Searching reloads the file, so unsaved edits are gone; a search matching all rows saves.
    editor.Search("");
    EXPECT_EQ(editor.Rows()[0].Text, "Stayman");
    editor.Search("a");
    editor.EditCell(0, 1, "Stayman asks");
    EXPECT_EQ(editor.Save(nullptr).Outcome, CodeTableEditor::SaveOutcome::Saved);
}

TEST(CodeTableEditor, LongTextsAreKeptWhole) {
    TempFolder folder;
    const std::string text(150, 'x');
    WriteFile(folder.File("BidMeaning.txt"), "B=" + text + "\r\nA=short\r\n");
    CodeTableEditor editor(code_table::BidInformationCodes, folder.Path() + "/");
    editor.EditCell(0, 1, "shorter");
    ASSERT_EQ(editor.Save(nullptr).Outcome, CodeTableEditor::SaveOutcome::Saved);
    // The saved file comes out sorted by code, and the 150-character text is written whole.
    EXPECT_EQ(ReadFile(folder.File("BidMeaning.txt")), "A=shorter\r\nB=" + text + "\r\n");
}

}  // namespace
}  // namespace corvane::test
