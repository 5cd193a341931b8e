// The code-table dialog's model: one of the six code tables as rows of code and text that can
// be searched, edited, extended, cut down and saved back to its file. A list cut down by a
// search cannot be saved, since the rows it hides would be lost.
#pragma once

#include "bidding/CodeTables.h"

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

inline constexpr std::string_view FilteredSaveMessage =
    "You can NOT save changes made on a list that's \r"
    "been reduced in size with the \"search\" feature";
inline constexpr std::string_view SearchWithEditsQuestion =
    "Searching may cause previous edits to be lost. Save the edits before continuing this search?";

struct CodeRow {
    std::string Code;
    std::string Text;
    bool operator==(const CodeRow&) const = default;
};

class CodeTableEditor {
  public:
    // Table number 0..5 (code_table), read from and written to the data folder.
    CodeTableEditor(int table, std::string dataFolder);

    const CodeTableInfo& Info() const { return CodeTableInfos[static_cast<size_t>(table_)]; }
    int Table() const { return table_; }
    const std::vector<CodeRow>& Rows() const { return rows_; }
    bool SaveEnabled() const { return saveEnabled_; }

    // Reads the file again: every entry, no edits.
    void Reload();
    // Reloads and keeps the rows holding the text in their code or text (case ignored).
    void Search(std::string_view text);

    void EditCell(size_t row, int column, std::string text);
    // Inserts an empty row before `at` (at the end when beyond); in the alert table it gets the
    // next free number. Returns where the row went.
    size_t InsertRow(size_t at);
    void DeleteRow(size_t row);

    enum class SaveOutcome { NothingToSave, Refused, Saved, Failed };
    struct SaveResult {
        SaveOutcome Outcome = SaveOutcome::NothingToSave;
        std::string Message;
    };
    // Writes the rows back; saving the alert table also replaces the table in use (when given),
    // so later explanations read the new texts at once.
    SaveResult Save(CodeTable* alertsInUse);

  private:
    int table_;
    std::string folder_;
    std::vector<CodeRow> rows_;
    int largest_ = 0;
    // The rows the list must hold to be saved whole: the file's entries, plus insertions, less
    // deletions.
    size_t expectedRows_ = 0;
    bool saveEnabled_ = false;
};

}  // namespace corvane
