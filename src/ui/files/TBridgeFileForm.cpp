/*
 * Shows the files a BridgeFileCatalogue lists for its folder, the boards of the file that was
 * opened, and buttons for the commands on the selected files. The catalogue does all the file
 * work; the form only mirrors its state. A plain click on a file opens it and refills both lists,
 * and every path that changes the lists ends in SelectionChanged, which decides which buttons
 * apply. A board is picked either by the first-not-played command or from the board list; it is
 * stored in chosenBoard_ and the dialog is accepted. done closes the catalogue whatever the
 * result.
 */
#include "ui/files/TBridgeFileForm.h"

#include "ui/common/Messages.h"
#include "ui/common/Text.h"
#include "ui/help/HelpViewer.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane::ui {

// A YesNo question answers Yes only when the Yes button was pressed, so closing the box counts as
// No. Every other kind of request is shown as a plain message and answered Ok.
AskPerson AskWithMessageBoxes(QWidget* parent) {
    return [parent](const std::string& text, MessageButtons buttons) {
        if (buttons == MessageButtons::YesNo) {
            return ShowMessage(parent, FromCore(text), QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Question) == QMessageBox::Yes
                       ? MessageAnswer::Yes
                       : MessageAnswer::No;
        }
        ShowMessage(parent, FromCore(text));
        return MessageAnswer::Ok;
    };
}

TBridgeFileForm::TBridgeFileForm(BridgeFileCatalogue& catalogue,
                                 std::function<void(const std::string&)> saveFolder,
                                 QWidget* parent)
    : QDialog(parent), catalogue_(catalogue), saveFolder_(std::move(saveFolder)) {
    setObjectName(QStringLiteral("BridgeFileForm"));
    setWindowTitle(QStringLiteral("Select Bridge File and Board Number"));

    files_ = new QListWidget(this);
    files_->setObjectName(QStringLiteral("Files"));
    files_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    boards_ = new QListWidget(this);
    boards_->setObjectName(QStringLiteral("Boards"));
    boards_->setMaximumWidth(110);
    // Played boards are drawn in white: the list needs a ground both colours show on.
    QPalette ground = boards_->palette();
    ground.setColor(QPalette::Base, QColor(0x6f, 0x8f, 0x6f));
    boards_->setPalette(ground);

    // Each button gets an object name so that Button() can find it later with findChild.
    // autoDefault is off so that no button turns into the default button that Enter presses while
    // it has focus.
    auto button = [this](const QString& caption, const QString& name,
                         void (TBridgeFileForm::*handler)()) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(button(QStringLiteral("&Select Folder"), QStringLiteral("SelectFolder"),
                              &TBridgeFileForm::SelectFolder));
    buttons->addWidget(button(QStringLiteral("&Delete File(s)"), QStringLiteral("DeleteFiles"),
                              &TBridgeFileForm::DeleteFiles));
    buttons->addWidget(button(QStringLiteral("Convert INI to PBN"), QStringLiteral("ConvertToPbn"),
                              &TBridgeFileForm::ConvertFiles));
    buttons->addWidget(button(QStringLiteral("&1st Board Not Played"),
                              QStringLiteral("FirstNotPlayed"),
                              &TBridgeFileForm::FirstBoardNotPlayed));
    buttons->addWidget(button(QStringLiteral("Play Selected Board"), QStringLiteral("PlaySelected"),
                              &TBridgeFileForm::PlaySelectedBoard));
    buttons->addStretch();
    buttons->addWidget(
        button(QStringLiteral("Help"), QStringLiteral("Help"), &TBridgeFileForm::ShowHelp));

    auto* filesColumn = new QVBoxLayout;
    filesColumn->addWidget(new QLabel(QStringLiteral("Bridge Files"), this));
    filesColumn->addWidget(files_);
    auto* boardsColumn = new QVBoxLayout;
    boardsColumn->addWidget(new QLabel(QStringLiteral("Boards"), this));
    boardsColumn->addWidget(boards_);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(filesColumn, 1);
    layout->addLayout(boardsColumn);
    layout->addLayout(buttons);
    resize(560, 380);

    connect(files_, &QListWidget::itemClicked, this, &TBridgeFileForm::FileClicked);
    connect(files_, &QListWidget::itemSelectionChanged, this, &TBridgeFileForm::SelectionChanged);
    // A click on a board only enables Play Selected Board; the board is played when that button is
    // pressed.
    connect(boards_, &QListWidget::itemClicked, this,
            [this] { Button(QStringLiteral("PlaySelected"))->setEnabled(true); });
    // No name is passed, so nothing is selected: SelectionChanged leaves only Select Folder and
    // Help enabled at the start.
    RefreshFiles();
}

// Returns null when no button has that name; the form itself only asks for names the constructor
// set.
QPushButton* TBridgeFileForm::Button(const QString& objectName) const {
    return findChild<QPushButton*>(objectName);
}

std::vector<std::string> TBridgeFileForm::SelectedNames() const {
    std::vector<std::string> names;
    // In list order, not in the order they were clicked.
    for (int row = 0; row < files_->count(); ++row) {
        if (files_->item(row)->isSelected()) names.push_back(ToCore(files_->item(row)->text()));
    }
    return names;
}

void TBridgeFileForm::RefreshFiles(const QString& selected) {
    {
        // Signals are blocked while the list is rebuilt, so clearing and reselecting do not fire
        // SelectionChanged once per item; it runs once at the end instead. A file stays selected
        // only when its text matches the given name exactly.
        const QSignalBlocker quiet(files_);
        files_->clear();
        for (const std::string& name : catalogue_.Files()) {
            auto* item = new QListWidgetItem(FromCore(name), files_);
            if (item->text() == selected) {
                item->setSelected(true);
                files_->setCurrentItem(item);
            }
        }
    }
    SelectionChanged();
}

void TBridgeFileForm::SelectionChanged() {
    // Delete and Convert need at least one selected file, and the first-not-played command needs
    // exactly one. Boards belong to a single file, so with none or several files selected the
    // board list is emptied. Play needs a current board item that is still selected.
    const std::size_t selected = SelectedNames().size();
    Button(QStringLiteral("DeleteFiles"))->setEnabled(selected > 0);
    Button(QStringLiteral("ConvertToPbn"))->setEnabled(selected > 0);
    Button(QStringLiteral("FirstNotPlayed"))->setEnabled(selected == 1);
    if (selected != 1) boards_->clear();
    Button(QStringLiteral("PlaySelected"))
        ->setEnabled(boards_->currentItem() != nullptr && boards_->currentItem()->isSelected());
}

void TBridgeFileForm::FileClicked() {
    // With Ctrl (or Shift) held the click only picks files for the commands.
    if (QApplication::keyboardModifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) return;
    // After the click, the current item is the one that was clicked.
    if (QListWidgetItem* item = files_->currentItem()) OpenFile(item->text());
}

void TBridgeFileForm::OpenFile(const QString& name) {
    // When the catalogue cannot open the file, both lists stay as they were. Otherwise the folder
    // is listed again with this name selected, and the boards of the now open file are shown.
    if (!catalogue_.OpenFile(ToCore(name))) return;
    RefreshFiles(name);
    FillBoards();
}

void TBridgeFileForm::FillBoards() {
    boards_->clear();
    // Each item keeps the board number in UserRole for PlaySelectedBoard. Played boards are drawn
    // white and the others black, on the green ground set in the constructor.
    for (const CatalogueBoard& board : catalogue_.Boards()) {
        auto* item = new QListWidgetItem(FromCore(board.Text), boards_);
        item->setData(Qt::UserRole, board.Number);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        item->setForeground(board.Played ? Qt::white : Qt::black);
    }
    SelectionChanged();
}

void TBridgeFileForm::SelectFolder() {
    // The dialog picks a file, not a folder. The file's folder becomes the catalogue's folder and
    // is handed to saveFolder_ when one was given; then the file is selected and opened as a click
    // would open it. Cancelling the dialog changes nothing.
    const QString chosen = QFileDialog::getOpenFileName(
        this, QStringLiteral("Select Bridge File"), FromCore(catalogue_.Folder()),
        QStringLiteral("Bridge Files (*.pbn *.ini *.lin)"));
    if (chosen.isEmpty()) return;
    const QFileInfo file(chosen);
    catalogue_.SetFolder(ToCore(file.absolutePath()));
    if (saveFolder_) saveFolder_(catalogue_.Folder());
    RefreshFiles(file.fileName());
    OpenFile(file.fileName());
}

void TBridgeFileForm::DeleteFiles() {
    // Nothing changes when the catalogue reports that nothing was deleted. Otherwise the relisted
    // folder has no selection, and the board list is cleared before SelectionChanged runs so that
    // Play is disabled.
    if (!catalogue_.DeleteFiles(SelectedNames())) return;
    RefreshFiles();
    boards_->clear();
    SelectionChanged();
}

void TBridgeFileForm::ConvertFiles() {
    // The catalogue's result is not looked at here: the folder is listed again with nothing
    // selected either way.
    catalogue_.ConvertToPbn(SelectedNames());
    RefreshFiles();
    boards_->clear();
    SelectionChanged();
}

// The catalogue answers for the file it has open; the guard only checks that exactly one name is
// selected. When no unplayed board is found the form stays open.
void TBridgeFileForm::FirstBoardNotPlayed() {
    if (SelectedNames().size() != 1) return;
    const std::optional<int> board = catalogue_.FirstBoardNotPlayed();
    if (!board) return;
    chosenBoard_ = *board;
    accept();
}

void TBridgeFileForm::PlaySelectedBoard() {
    const QListWidgetItem* item = boards_->currentItem();
    // Play with no current board does nothing.
    if (item == nullptr) return;
    // The board listed, by the number kept beside its Board value: two boards may show the same.
    chosenBoard_ = item->data(Qt::UserRole).toInt();
    accept();
}

void TBridgeFileForm::ShowHelp() { ui::ShowHelp(this, QStringLiteral("BridgeFiles.rtf")); }

// accept, reject and closing the window all end here, so the catalogue is closed whichever way the
// form is left.
void TBridgeFileForm::done(int result) {
    catalogue_.Close();
    QDialog::done(result);
}

}  // namespace corvane::ui
