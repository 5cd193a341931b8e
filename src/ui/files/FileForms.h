// The table window's way into the hand-file forms: each works on the table's hand files on disk.
#pragma once

#include "table/TableView.h"

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace corvane {
class HandFileShelf;
}

namespace corvane::ui {

// Where the catalogue starts and how a folder chosen in it is kept with the person's options.
struct CatalogueFolder {
    std::string Folder;  // empty: the player folder
    std::function<void(const std::string&)> Keep;
};

// Each returns none when the table's files are not on disk (a look at the table), so the form
// has nothing to work on.

// "Select Bridge File and Board Number"; accepted with the board to play next.
std::optional<FormResult> OpenBridgeFileForm(QWidget* parent, HandFileShelf* files,
                                             const std::string& player,
                                             const CatalogueFolder& folder);
// "Save This  Hand" for the board of the current file.
std::optional<FormResult> OpenSaveHandForm(QWidget* parent, HandFileShelf* files, int board);
// "Select Match Files to Delete" on the player folder.
std::optional<FormResult> OpenDeleteMatchesForm(QWidget* parent, HandFileShelf* files);

}  // namespace corvane::ui
