/*
 * Holds the convention-card editor's state without a window: the data folder, the two sides' card
 * names, the name and contents of the edited card, and at most one open page. Every action that
 * leaves the open page first calls SavePage(true). SavePage checks the page with CCCheck, copies
 * it into the card, asks whether to keep the changes, and writes the file. If any of these steps
 * fails, the page stays open and the action returns false. changed_ records writes and side
 * choices so the caller knows to reload the cards in play. All messages and questions go through
 * the view.
 */
#include "convention/CardEditor.h"

#include "convention/CardChecks.h"
#include "convention/CardFile.h"
#include "convention/CardVocabulary.h"
#include "files/IniCollation.h"
#include "platform/Trash.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace corvane {

namespace fs = std::filesystem;

namespace {

// Only the file's extension is lowercased before it is compared with CardFileExtension.
bool IsCardFile(const fs::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == CardFileExtension;
}

// fs::equivalent fails when either path does not exist. The comparison then falls back to weakly
// canonical forms, so a folder that cannot be resolved can still match by its spelling.
bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::equivalent(a, b, ec)) return true;
    return fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec);
}

}  // namespace

CardEditor::CardEditor(fs::path folder, std::string nsCard, std::string ewCard,
                       CardEditorView& view, TrashFunction trash)
    : folder_(std::move(folder)), nsCard_(std::move(nsCard)), ewCard_(std::move(ewCard)),
      view_(view), trash_(trash ? std::move(trash) : TrashFunction(platform::MoveToTrash)) {}

void CardEditor::Open() {
    currentCCName_ = nsCard_;
    std::error_code ec;
    // An empty name or a missing file shows a message and falls back to the default card; the
    // message then names whatever was stored, even an empty name.
    if (currentCCName_.empty() || !fs::is_regular_file(CurrentPath(), ec)) {
        view_.ShowMessage("The " + currentCCName_ + " file not found!!");
        currentCCName_ = std::string(DefaultCardFile);
    }
    // Any open page is dropped unsaved here, since it belongs to the card that was edited before.
    page_.reset();
    LoadEditCard();
}

std::vector<std::string> CardEditor::CardFiles() const {
    std::vector<std::string> files;
    std::error_code ec;
    // Iteration stops at the first error, so an unreadable folder gives an empty or partial list.
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec) && IsCardFile(it->path()))
            files.push_back(it->path().filename().string());
    }
    std::sort(files.begin(), files.end(),
              [](const std::string& a, const std::string& b) { return CompareNames(a, b) < 0; });
    return files;
}

void CardEditor::LoadEditCard() {
    // A file that cannot be read gives a blank card rather than an error.
    editCard_ = ReadCardFile(CurrentPath()).value_or(ConventionCard());
}

bool CardEditor::WriteEditCard() {
    if (const std::string error = SaveCard(editCard_, CurrentPath()); !error.empty()) {
        view_.ShowMessage(error);
        return false;
    }
    // Set only after a successful write, so a failed save does not ask for a reload.
    changed_ = true;
    return true;
}

void CardEditor::ShowAll(const std::vector<std::string>& messages) {
    for (const auto& message : messages) view_.ShowMessage(message);
}

void CardEditor::ChooseSideCard(int side, const std::string& name) {
    (side == 2 ? ewCard_ : nsCard_) = name;
    changed_ = true;
}

bool CardEditor::ChooseCurrent(const std::string& name) {
    if (!SavePage(true)) return false;
    page_.reset();
    currentCCName_ = name;
    LoadEditCard();
    return true;
}

bool CardEditor::OpenPage(int number) {
    if (!SavePage(true)) return false;
    const CCPageLayout& layout = CCPageByNumber(number);
    // CCPageByNumber falls back to the last page for an unknown number, so some page always opens.
    page_.emplace(layout.Controls, layout.Number);
    ShowAll(page_->SetupCCPage(editCard_));
    return true;
}

bool CardEditor::SavePage(bool ask) {
    if (!page_) return true;
    // Validation comes before anything is copied. With errors, the card is untouched and the page
    // stays open.
    const std::vector<std::string> errors = CCCheck(*page_, editCard_);
    ShowAll(errors);
    if (!errors.empty()) return false;
    // Snapshot used both to detect a change and to undo it.
    const ConventionCard before = editCard_;
    ShowAll(page_->SaveCCPage(editCard_));
    if (editCard_ != before && ask &&
        !view_.Ask("Do you want to save your changes to this section of the Convention Card?",
                   false)) {
        // Answering No restores the snapshot. The write test below then sees no change, and the
        // page closes without writing.
        editCard_ = before;
    }
    if (editCard_ != before && !WriteEditCard()) {
        // The file is as it was; so is the card, and the page stays open to try again.
        editCard_ = before;
        return false;
    }
    page_.reset();
    return true;
}

bool CardEditor::ClosePage() {
    if (!page_) return true;
    ConventionCard edited = editCard_;
    // The page is copied into a throwaway card only to detect edits; any messages from this copy
    // are dropped.
    page_->SaveCCPage(edited);
    if (edited != editCard_ &&
        view_.Ask("Do you want to save your changes to this section of the Convention Card?", false))
        return SavePage(false);
    page_.reset();
    return true;
}

void CardEditor::ErasePage() {
    if (page_) page_->Erase();
}

bool CardEditor::DeleteCurrent() {
    if (!SavePage(true)) return false;
    page_.reset();
    // The default card is refused after the page has already been saved and closed.
    if (SameName(currentCCName_, DefaultCardFile)) {
        view_.ShowMessage("The \"" + std::string(DefaultCardFile) + "\" can't be deleted!");
        return false;
    }
    if (!view_.Ask("Send \"" + currentCCName_ + "\" to the Recycle Bin", true)) return false;
    if (const std::string error = trash_(CurrentPath().string()); !error.empty()) {
        view_.ShowMessage(error);
        return false;
    }
    // The sides fall back: North-South to the default card, East-West to North-South's card.
    if (SameName(nsCard_, currentCCName_)) {
        nsCard_ = std::string(DefaultCardFile);
        changed_ = true;
    }
    if (SameName(ewCard_, currentCCName_)) {
        // North-South is reset first, so East-West takes the new North-South card. Example: both
        // sides on "A.cc"; deleting it sets North-South to the default card and East-West to the
        // same card.
        ewCard_ = nsCard_;
        changed_ = true;
    }
    currentCCName_ = nsCard_;
    LoadEditCard();
    return true;
}

bool CardEditor::CopyTo(const fs::path& target) {
    if (!SavePage(true)) return false;
    page_.reset();
    // Appending an empty component to the folder gives the path with a trailing separator for the
    // message.
    if (target.filename().empty() || !SameFolder(target.parent_path(), folder_)) {
        view_.ShowMessage("Only CC files saved in the \"" + (folder_ / "").string() +
                          "\" folder can be read by Corvane.");
        return false;
    }
    fs::path file = target.filename();
    // A name without the card extension gets it, so a plain name becomes a card file name.
    if (!IsCardFile(file)) file.replace_extension(CardFileExtension);
    const std::string name = file.string();
    std::error_code ec;
    // Asks only when the file already exists; No leaves everything as it was, with the page
    // already closed.
    if (fs::exists(folder_ / name, ec) &&
        !view_.Ask("Replace \"" + name + "\" with the Current CC", true))
        return false;
    if (const std::string error = SaveCard(editCard_, folder_ / name); !error.empty()) {
        view_.ShowMessage(error);
        return false;
    }
    // The copy becomes the edited card; its contents are the same, so nothing is reloaded.
    currentCCName_ = name;
    changed_ = true;
    return true;
}

CardPage CardEditor::OpenNTDialog(char code) {
    CardPage dialog(NTConventionControls());
    const std::string own = std::string(1, code) + ":";
    const std::string main = std::string(1, MainStructure) + ":";
    // The prefix is chosen by whether the "1N2H" setting exists. The structure's own settings come
    // first, then the main structure's, then bare keys (empty prefix).
    const std::string prefix = !editCard_.Value(own + "1N2H").empty()    ? own
                               : !editCard_.Value(main + "1N2H").empty() ? main
                                                                         : std::string();
    ShowAll(dialog.SetupCCPage(editCard_, prefix));
    return dialog;
}

bool CardEditor::SaveNTDialog(const CardPage& dialog, char code) {
    const ConventionCard before = editCard_;
    // Always written under the structure's own prefix, so a dialog filled from the main
    // structure's settings saves a separate copy for this structure.
    ShowAll(dialog.SaveCCPage(editCard_, std::string(1, code) + ":"));
    // An unchanged card is not written and does not set the changed flag.
    if (editCard_ == before) return true;
    if (!WriteEditCard()) {
        editCard_ = before;
        return false;
    }
    return true;
}

std::string CardEditor::NTDialogTitle(char code) {
    switch (code) {
    case 'M':
        return "Main NT Opening Bid";
    case '2':
        return "Secondary NT Opening Bid";
    case 'F':
        return "Forcing 1~C-1~D-1NT";
    case 'D':
        return "Direct Seat NT Overcall";
    default:
        // Also covers 'B' and any other code.
        return "Balancing Seat NT Overcall";
    }
}

}  // namespace corvane
