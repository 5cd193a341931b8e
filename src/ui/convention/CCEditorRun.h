// The card editor as the program opens it: from the table's menu, and for a picture of a page.
#pragma once

#include <QSize>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace corvane {
struct Options;
}

namespace corvane::ui {

// Reloads both sides' cards (and their definition databases) from the named files; a missing
// card is replaced and its name changed. Returns the messages for the person.
using CardReloader =
    std::function<std::vector<std::string>(std::string& nsCard, std::string& ewCard)>;

// Shows the editor over `parent`; when the person changed a card or chose other cards, the
// sides' card names in the options follow and both sides' cards are reloaded. True then.
bool RunCCEditor(QWidget* parent, const std::string& folder, Options& options,
                 const CardReloader& reload);

// A picture of the editor with page `page` open, saved as PNG to `file`. Returns the exit code.
int CCEditorScreenshot(const std::string& folder, const std::string& nsCard,
                       const std::string& ewCard, int page, const QString& file, QSize size);

}  // namespace corvane::ui
