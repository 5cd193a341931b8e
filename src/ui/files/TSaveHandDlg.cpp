/*
 * Lets the person pick or type the hand file in the player folder that receives one board of the
 * source ini. The choices come from SaveHandTargets, and the saved-hands file is preselected when
 * it is listed. Saving turns the text into a file name, refuses names that RefusedSaveTarget
 * rejects, and writes the board with SaveBoardTo. On success it records the target name and the
 * board's new number there, then accepts.
 */
#include "ui/files/TSaveHandDlg.h"

#include "files/HandFileKeys.h"
#include "files/SavedHands.h"
#include "ui/common/Messages.h"
#include "ui/common/Text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>

namespace corvane::ui {

TSaveHandDlg::TSaveHandDlg(const TBigIniFile& source, int board, const std::string& currentFileName,
                           const std::string& playerFolder, QWidget* parent)
    : QDialog(parent), source_(source), board_(board), currentFileName_(currentFileName),
      playerFolder_(playerFolder) {
    setObjectName(QStringLiteral("SaveHandDlg"));
    setWindowTitle(QStringLiteral("Save ") + FromCore(DealSectionName(board)));

    targets_ = new QComboBox(this);
    targets_->setObjectName(QStringLiteral("SaveTo"));
    targets_->setEditable(true);
    std::string error;
    // A listing error is shown before the dialog opens, but the names that were returned are still
    // offered.
    for (const std::string& name : SaveHandTargets(playerFolder, currentFileName, error)) {
        targets_->addItem(FromCore(name));
    }
    if (!error.empty()) ShowMessage(this, FromCore(error));
    // MatchFixedString compares without case, so the saved-hands file is found whatever case its
    // name has. When it is absent, findText gives -1, which leaves no entry chosen, and the edit
    // text is then cleared.
    const int saved = targets_->findText(FromCore(SavedHandsFileName), Qt::MatchFixedString);
    targets_->setCurrentIndex(saved);
    if (saved < 0) targets_->setEditText({});

    auto* save = new QPushButton(QStringLiteral("&Save Hand"), this);
    save->setObjectName(QStringLiteral("SaveHand"));
    connect(save, &QPushButton::clicked, this, &TSaveHandDlg::SaveHand);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Save to this file"), this));
    layout->addWidget(targets_);
    layout->addWidget(save);
}

void TSaveHandDlg::SaveHand() {
    // A listed entry is taken as it stands; anything else is a name typed for a new file.
    const QString text = targets_->currentText();
    // The same case-insensitive match as the preselection, so typing a listed name in other letter
    // case still counts as listed.
    const bool listed = targets_->findText(text, Qt::MatchFixedString) >= 0;
    const std::string name =
        SaveHandTargetName(listed ? ToCore(text) : std::string(), ToCore(text));
    // A name typed over the list may be one the list leaves out on purpose.
    if (const std::string refused = RefusedSaveTarget(name, currentFileName_); !refused.empty()) {
        ShowMessage(this, FromCore(refused));
        return;
    }
    const std::string path = (std::filesystem::path(playerFolder_) / name).string();
    std::string error;
    const int number = SaveBoardTo(source_, board_, path, error);
    // A 0 from SaveBoardTo means the board was not written, and its error text is shown; the
    // dialog stays open for another try.
    if (number == 0) {
        ShowMessage(this, FromCore(error));
        return;
    }
    savedTo_ = name;
    savedAs_ = number;
    accept();
}

}  // namespace corvane::ui
