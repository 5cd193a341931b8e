#include "ui/files/FileForms.h"

#include "files/HandFileKeys.h"
#include "table/BridgeFileCatalogue.h"
#include "ui/common/Messages.h"
#include "ui/common/Text.h"
#include "ui/files/TBridgeFileForm.h"
#include "ui/files/TDeleteMatchesForm.h"
#include "ui/files/TSaveHandDlg.h"

#include <filesystem>

namespace corvane::ui {

std::optional<FormResult> OpenBridgeFileForm(QWidget* parent, HandFileShelf* files,
                                             const std::string& player,
                                             const CatalogueFolder& folder) {
    auto* shelf = dynamic_cast<BridgeHandFileShelf*>(files);
    if (shelf == nullptr) return std::nullopt;
    BridgeFileCatalogue catalogue(*shelf, player, folder.Folder, AskWithMessageBoxes(parent),
                                  [parent](const ReadingReport& report) { ShowReading(parent, report); });
    TBridgeFileForm form(catalogue, folder.Keep, parent);
    if (form.exec() != QDialog::Accepted) return FormResult{};
    return FormResult{true, form.ChosenBoard()};
}

std::optional<FormResult> OpenSaveHandForm(QWidget* parent, HandFileShelf* files, int board) {
    auto* shelf = dynamic_cast<BridgeHandFileShelf*>(files);
    if (shelf == nullptr) return std::nullopt;
    BridgeHandFile* current = shelf->CurrentFile();
    // Without a board of the file in play there is nothing to save.
    if (current == nullptr || !current->Ini().SectionExists(DealSectionName(board)))
        return FormResult{};
    TSaveHandDlg dialog(current->Ini(), board, current->FileName(), shelf->PlayerFolder(), parent);
    return FormResult{dialog.exec() == QDialog::Accepted, dialog.SavedAs()};
}

std::optional<FormResult> OpenDeleteMatchesForm(QWidget* parent, HandFileShelf* files) {
    auto* shelf = dynamic_cast<BridgeHandFileShelf*>(files);
    if (shelf == nullptr) return std::nullopt;
    // A match's ".ini" may be the table's file: it is saved and let go before anything is deleted.
    TDeleteMatchesForm form(
        shelf->PlayerFolder(),
        [shelf, parent] {
            // Kept when it cannot be saved: letting it go would lose what it holds.
            if (std::string error; !shelf->Close(error)) ShowMessage(parent, FromCore(error));
        },
        parent);
    const std::string current =
        shelf->CurrentFile() != nullptr ? shelf->CurrentFile()->Ini().Path() : std::string();
    form.exec();
    // The table plays on from the file it had, unless that went with a match.
    if (shelf->Current() == nullptr) {
        std::error_code ec;
        if (!current.empty() && std::filesystem::exists(current, ec)) {
            ShowReading(parent, shelf->Open(current));
        } else {
            shelf->OpenNewHands();
        }
    }
    return FormResult{true, 0};
}

}  // namespace corvane::ui
