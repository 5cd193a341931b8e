/*
 * Lists the match files that MatchFiles finds in a folder and deletes the selected ones through
 * DeleteMatchFiles, passing the platform's move-to-trash. The folder can be changed with a
 * directory dialog. The list is read again from disk after each folder change and each deletion.
 * Deleting needs the person's Yes, and the beforeDeleting callback runs between that answer and
 * the deletion. Close accepts the dialog, which gives no result.
 */
#include "ui/files/TDeleteMatchesForm.h"

#include "files/MatchFiles.h"
#include "platform/Trash.h"
#include "ui/common/Messages.h"
#include "ui/common/Text.h"
#include "ui/help/HelpViewer.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane::ui {

TDeleteMatchesForm::TDeleteMatchesForm(const std::string& folder,
                                       std::function<void()> beforeDeleting, QWidget* parent)
    : QDialog(parent), folder_(folder), beforeDeleting_(std::move(beforeDeleting)) {
    setObjectName(QStringLiteral("DeleteMatchesForm"));
    setWindowTitle(QStringLiteral("Select Match Files to Delete"));
    files_ = new QListWidget(this);
    files_->setObjectName(QStringLiteral("MatchFiles"));
    files_->setSelectionMode(QAbstractItemView::ExtendedSelection);

    auto* buttons = new QHBoxLayout;
    // The lambda captures by reference: buttons and this stay alive while the constructor runs,
    // and the lambda is only called there. handler is auto so that each button's own lambda can be
    // passed.
    auto button = [&](const QString& caption, const QString& name, auto handler) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, handler);
        buttons->addWidget(b);
    };
    button(QStringLiteral("&Select Folder"), QStringLiteral("SelectFolder"),
           [this] { SelectFolder(); });
    button(QStringLiteral("&Delete Match Files(s)"), QStringLiteral("DeleteMatches"),
           [this] { DeleteSelected(); });
    button(QStringLiteral("Help"), QStringLiteral("Help"),
           [this] { ShowHelp(this, QStringLiteral("Match Delete Help.rtf")); });
    button(QStringLiteral("Close"), QStringLiteral("Close"), [this] { accept(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(files_);
    layout->addLayout(buttons);
    Refresh();
}

void TDeleteMatchesForm::Refresh() {
    // The list is rebuilt from scratch, so any selection is lost.
    files_->clear();
    for (const std::string& name : MatchFiles(folder_)) files_->addItem(FromCore(name));
}

void TDeleteMatchesForm::SelectFolder() {
    const QString chosen = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Select Directory"), FromCore(folder_));
    if (chosen.isEmpty()) return;
    folder_ = ToCore(chosen);
    Refresh();
}

void TDeleteMatchesForm::DeleteSelected() {
    std::vector<std::string> names;
    for (int row = 0; row < files_->count(); ++row) {
        if (files_->item(row)->isSelected()) names.push_back(ToCore(files_->item(row)->text()));
    }
    // An empty selection gets a message instead of an empty question.
    if (names.empty()) {
        ShowMessage(this, FromCore(NoMatchFilesSelectedMessage));
        return;
    }
    // Answering No or closing the box leaves everything as it was, and beforeDeleting_ is not
    // called.
    if (ShowMessage(this, FromCore(DeleteMatchesQuestion(names)),
                    QMessageBox::Yes | QMessageBox::No,
                    QMessageBox::Question) != QMessageBox::Yes) {
        return;
    }
    if (beforeDeleting_) beforeDeleting_();
    DeleteMatchFiles(folder_, names, platform::MoveToTrash);
    // The list is read again from disk so that it shows whichever files remain.
    Refresh();
}

}  // namespace corvane::ui
