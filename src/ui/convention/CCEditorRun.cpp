/*
 * Two entry points to the card editor dialog. RunCCEditor shows it modally, then copies the chosen
 * card names into the options and lets the caller's reloader load them. CCEditorScreenshot shows a
 * page and saves a picture of the window.
 */
#include "ui/convention/CCEditorRun.h"

#include "settings/Options.h"
#include "ui/common/Messages.h"
#include "ui/common/Text.h"
#include "ui/convention/TCCForm.h"

#include <QApplication>
#include <QPixmap>

#include <cstdio>

namespace corvane::ui {

// When the editor reports no change, the options are left untouched and false is returned. Each
// message from the reloader is shown in its own box.
bool RunCCEditor(QWidget* parent, const std::string& folder, Options& options,
                 const CardReloader& reload) {
    TCCForm editor(folder, options.NSCnvt, options.EWCnvt, parent);
    editor.exec();
    if (!editor.Changed()) return false;
    options.NSCnvt = editor.Editor().NSCard();
    options.EWCnvt = editor.Editor().EWCard();
    if (reload) {
        for (const std::string& message : reload(options.NSCnvt, options.EWCnvt)) {
            ShowMessage(parent, FromCore(message));
        }
    }
    return true;
}

// processEvents lets the layout and painting finish before grab. An invalid `size` keeps the size
// the form chose for itself. A file that cannot be written gives exit code 1.
int CCEditorScreenshot(const std::string& folder, const std::string& nsCard,
                       const std::string& ewCard, int page, const QString& file, QSize size) {
    TCCForm editor(folder, nsCard, ewCard);
    if (size.isValid()) editor.resize(size);
    editor.show();
    editor.OpenPageClick(page);
    QApplication::processEvents();
    if (!editor.grab().save(file, "PNG")) {
        std::fprintf(stderr, "corvane: cannot write %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}

}  // namespace corvane::ui
