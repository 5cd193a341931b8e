/*
 * Keeps an editable copy of one code table as code and text rows. Reload resets the rows from the
 * file. Search reloads and then filters the rows. Editing, inserting and deleting rows turns
 * saving on. Save writes the rows only when the list still holds every row that expectedRows_
 * counts, so a list narrowed by a search is refused.
 */
#include "bidding/CodeTableEditor.h"

#include <algorithm>
#include <cctype>

namespace corvane {

namespace {

// A substring test that ignores case letter by letter.
bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    const auto found =
        std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) ==
                   std::tolower(static_cast<unsigned char>(b));
        });
    // std::search returns the start for an empty pattern, and that equals end() when the text is
    // also empty. The extra test makes an empty search text match every row.
    return found != text.end() || part.empty();
}

}  // namespace

// An out-of-range table number is clamped: 9 becomes 5 and -1 becomes 0.
CodeTableEditor::CodeTableEditor(int table, std::string dataFolder)
    : table_(std::clamp(table, 0, code_table::Count - 1)), folder_(std::move(dataFolder)) {
    Reload();
}

void CodeTableEditor::Reload() {
    const CodeTable loaded = LoadCodeTable(table_, folder_);
    rows_.clear();
    for (const std::string& line : loaded.Lines()) {
        rows_.push_back(
            {std::string(CodeTable::EntryCode(line)), std::string(CodeTable::EntryText(line))});
    }
    // Only the alert table numbers its codes, so only it tracks the largest number for new rows.
    largest_ = table_ == code_table::Alerts ? loaded.LargestNumber() : 0;
    expectedRows_ = rows_.size();
    saveEnabled_ = false;
}

void CodeTableEditor::Search(std::string_view text) {
    // Searching starts again from the file, so any unsaved edits are dropped.
    Reload();
    std::erase_if(rows_, [text](const CodeRow& row) {
        return !ContainsIgnoringCase(row.Code, text) && !ContainsIgnoringCase(row.Text, text);
    });
}

void CodeTableEditor::EditCell(size_t row, int column, std::string text) {
    if (row >= rows_.size()) return;
    std::string& cell = column == 0 ? rows_[row].Code : rows_[row].Text;
    // Typing the same text again does not turn saving on.
    if (cell == text) return;
    cell = std::move(text);
    saveEnabled_ = true;
}

size_t CodeTableEditor::InsertRow(size_t at) {
    at = std::min(at, rows_.size());
    CodeRow row;
    // For example, with a largest number of 42 the new row gets "43". Deleting rows never lowers
    // largest_, so a number is not handed out twice before the next Reload.
    if (table_ == code_table::Alerts) row.Code = std::to_string(++largest_);
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(at), std::move(row));
    ++expectedRows_;
    saveEnabled_ = true;
    return at;
}

void CodeTableEditor::DeleteRow(size_t row) {
    if (row >= rows_.size()) return;
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
    if (expectedRows_ > 0) --expectedRows_;
    saveEnabled_ = true;
}

CodeTableEditor::SaveResult CodeTableEditor::Save(CodeTable* alertsInUse) {
    if (!saveEnabled_) return {};
    // This is how a filtered list is detected. If the file held 10 rows and a search kept 3, then
    // 3 < 10 and the save is refused.
    if (rows_.size() < expectedRows_)
        return {SaveOutcome::Refused, std::string(FilteredSaveMessage)};
    std::vector<std::string> lines;
    lines.reserve(rows_.size());
    for (const CodeRow& row : rows_) lines.push_back(row.Code + "=" + row.Text);
    // FromLines sorts the lines, so the file is written in name order whatever order the rows were
    // in.
    const CodeTable table = CodeTable::FromLines(std::move(lines));
    if (std::string error = SaveCodeTable(table_, folder_, table); !error.empty()) {
        return {SaveOutcome::Failed, std::move(error)};
    }
    // The table in use is replaced only after the file was written.
    if (table_ == code_table::Alerts && alertsInUse != nullptr) *alertsInUse = table;
    saveEnabled_ = false;
    return {SaveOutcome::Saved, {}};
}

}  // namespace corvane
