/*
 * Lets the person create or select a match file and start it. It works through the host's
 * callbacks for files, dealing and the other score forms, and writes the match's hand range into
 * the options it was given. Creating opens a file named from the date, deals every board, saves,
 * then enables Start. Selecting opens the chosen file and loads board 1 before doing the same.
 * StartMatch finds the first board the person has not finished, which sets the button caption and
 * LastFinishedBoard.
 */
#include "ui/scoring/TMatchForm.h"

#include "scoring/MatchFile.h"
#include "ui/common/Buttons.h"
#include "ui/common/Messages.h"
#include "ui/common/Text.h"
#include "ui/help/HelpViewer.h"

#include <QButtonGroup>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <filesystem>

namespace corvane::ui {

namespace {

// Builds a titled box of radio buttons in one exclusive group. Button ids are item indexes, and
// object names are the name plus the index, e.g. "Boards2" for "16".
QButtonGroup* AddGroup(QLayout* layout, QWidget* parent, const char* name, const QString& title,
                       const QStringList& items) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    auto* boxLayout = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i], box);
        radio->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(name)).arg(i));
        group->addButton(radio, i);
        boxLayout->addWidget(radio);
    }
    layout->addWidget(box);
    return group;
}

// Only the last path component is shown in the label.
std::string FileNameOnly(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

}  // namespace

TMatchForm::TMatchForm(MatchFormHost host, Options& options, QWidget* parent)
    : QDialog(parent), host_(std::move(host)), options_(options) {
    setObjectName(QStringLiteral("MatchForm"));
    setWindowTitle(QStringLiteral("Play a Match"));
    // The stored mode is clamped to the three choices, so 5 becomes 2 and -1 becomes 0.
    scoring_ = std::clamp(options.ScoringMode, 0, 2);

    auto* layout = new QVBoxLayout(this);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(QStringLiteral("Match File:"), this));
    fileLabel_ = new QLabel(this);
    fileLabel_->setObjectName(QStringLiteral("MatchFile"));
    fileRow->addWidget(fileLabel_, 1);
    layout->addLayout(fileRow);

    auto* groups = new QHBoxLayout;
    boards_ = AddGroup(
        groups, this, "Boards", QStringLiteral("&Hands in this Match"),
        {QStringLiteral("&4"), QStringLiteral("&8"), QStringLiteral("&16"), QStringLiteral("&24")});
    scoringItems_ = AddGroup(groups, this, "Scoring", QStringLiteral("Match Scoring Method"),
                             {QStringLiteral("&IMPs"), QStringLiteral("&Match Points"),
                              QStringLiteral("&Total Points")});
    layout->addLayout(groups);

    auto* commands = new QHBoxLayout;
    connect(AddButton(commands, this, "CreateMatch", QStringLiteral("Create Match File")),
            &QPushButton::clicked, this, &TMatchForm::CreateMatchFile);
    connect(AddButton(commands, this, "SelectMatch", QStringLiteral("Select Match File")),
            &QPushButton::clicked, this, &TMatchForm::SelectMatchFile);
    QPushButton* results =
        AddButton(commands, this, "MatchResults", QStringLiteral("&Match Results"));
    // Match Results is enabled only when a match is already being played.
    results->setEnabled(host_.MatchPlay);
    connect(results, &QPushButton::clicked, this, [this] {
        if (host_.MatchResults) host_.MatchResults();
    });
    connect(AddButton(commands, this, "ScoreBook", QStringLiteral("Score &Book")),
            &QPushButton::clicked, this, [this] {
                if (host_.ScoreBook) host_.ScoreBook();
            });
    connect(AddButton(commands, this, "DeleteMatchFiles", QStringLiteral("&Delete Match Files")),
            &QPushButton::clicked, this, [this] {
                if (host_.DeleteMatchFiles) host_.DeleteMatchFiles();
            });
    layout->addLayout(commands);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    start_ = AddButton(bottom, this, "StartMatch", QStringLiteral("Start Match"));
    start_->setEnabled(false);
    start_->setDefault(true);
    connect(start_, &QPushButton::clicked, this, &QDialog::accept);
    connect(AddButton(bottom, this, "CancelMatch", QStringLiteral("Cancel Match")),
            &QPushButton::clicked, this, [this] {
                // Cancelling sets LastHandInMatch to 0 and rejects, so the desk top gets no
                // accepted result.
                options_.LastHandInMatch = 0;
                cancelled_ = true;
                reject();
            });
    connect(AddButton(bottom, this, "Help", QStringLiteral("Help")), &QPushButton::clicked, this,
            [this] { ShowHelp(this, QStringLiteral("Play a Match Help.rtf")); });
    layout->addLayout(bottom);

    // With a match in play and a current file, the choices show that file's board count and the
    // current scoring. Otherwise they default to the first item of each group.
    if (host_.MatchPlay && host_.File && host_.File()) {
        SetItemsFromFile();
    } else {
        boards_->button(0)->setChecked(true);
        scoringItems_->button(0)->setChecked(true);
    }
    // The match's boards and scoring stay as they are while it is played.
    for (QButtonGroup* group : {boards_, scoringItems_}) {
        for (QAbstractButton* b : group->buttons()) b->setEnabled(!host_.MatchPlay);
    }
    // idClicked fires only on the person's clicks, not on setChecked, so scoring_ keeps the
    // clamped stored mode until a scoring item is clicked.
    connect(scoringItems_, &QButtonGroup::idClicked, this, [this](int id) { scoring_ = id; });
}

void TMatchForm::SetItemsFromFile() {
    TBridgeINI* file = host_.File();
    fileLabel_->setText(FromCore(FileNameOnly(file->FileName())));
    // MatchBoardsItem turns the file's last board into the index of its radio button.
    boards_->button(MatchBoardsItem(file->LastBoard()))->setChecked(true);
    scoringItems_->button(scoring_)->setChecked(true);
}

void TMatchForm::CreateMatchFile() {
    const auto [month, day] =
        host_.Today ? host_.Today()
                    : std::pair{QDate::currentDate().month(), QDate::currentDate().day()};
    // The name comes from the folder and date, checked against existing files. An empty path means
    // no name was available, and nothing changes.
    const std::string path =
        MatchFileName(host_.PlayerFolder, month, day,
                      [](const std::string& p) { return std::filesystem::exists(p); });
    if (path.empty()) return;
    ShowReading(this, host_.OpenHandFile(path));
    fileLabel_->setText(FromCore(FileNameOnly(path)));
    // checkedId is -1 when nothing is checked; max turns that into item 0.
    scoring_ = std::max(0, scoringItems_->checkedId());
    const int boards =
        MatchBoardCounts[static_cast<std::size_t>(std::max(0, boards_->checkedId()))];
    options_.FirstHandInMatch = 1;
    options_.LastHandInMatch = boards;
    // Boards are dealt in order and each one's messages are shown. The first failed deal stops
    // creation, so nothing is saved and Start stays disabled.
    for (int board = 1; board <= boards; ++board) {
        std::vector<std::string> messages;
        const bool dealt = host_.DealBoard(board, messages);
        for (const std::string& message : messages) ShowMessage(this, FromCore(message));
        if (!dealt) return;
    }
    // A non-empty error from Save is shown, and the match is not started.
    if (const std::string error = host_.File()->Save(); !error.empty()) {
        ShowMessage(this, FromCore(error));
        return;
    }
    StartMatch();
}

void TMatchForm::SelectMatchFile() {
    std::string chosen;
    if (host_.ChooseMatchFile) {
        chosen = host_.ChooseMatchFile();
    } else {
        chosen = ToCore(QFileDialog::getOpenFileName(this, QStringLiteral("Select your Match File"),
                                                     FromCore(host_.PlayerFolder),
                                                     QStringLiteral("Match Files (Match*.ini)")));
    }
    if (chosen.empty()) return;
    // The extension is forced to .ini, whatever the person picked.
    const std::filesystem::path path = std::filesystem::path(chosen).replace_extension(".ini");
    ShowReading(this, host_.OpenHandFile(path.string()));
    // Dir gets the chosen file's folder with a trailing "/".
    options_.Dir = path.parent_path().string() + "/";
    TBridgeINI* file = host_.File();
    // A missing or empty file stops here, leaving Start disabled.
    if (file == nullptr || file->BoardCount() == 0) return;
    file->LoadBoard(1);
    SetItemsFromFile();
    // Once a file is selected, its board count and scoring are locked.
    for (QButtonGroup* group : {boards_, scoringItems_}) {
        for (QAbstractButton* b : group->buttons()) b->setEnabled(false);
    }
    StartMatch();
}

void TMatchForm::StartMatch() {
    TBridgeINI* file = host_.File();
    if (file == nullptr) return;
    // Both masks are set to South's seat bit alone.
    options_.HandsPlayed = options_.HandsSeen = 1 << (South + 1);
    options_.FirstHandInMatch = 1;
    options_.LastHandInMatch = file->LastBoard();
    const int first = file->FirstUnfinishedBoard(host_.PlayerName);
    // If FirstUnfinishedBoard returns a board that is already played, every board counts as
    // finished and lastFinished_ is that board. Otherwise it is the board before, e.g. first 4
    // gives 3.
    const bool allFinished = file->BoardStatus(first, host_.PlayerName) == Played;
    lastFinished_ = allFinished ? first : first - 1;
    // "Start Match" appears only when board 1 is still unfinished; any other case reads "Cont.
    // Match".
    start_->setText(first == 1 && !allFinished ? QStringLiteral("Start Match")
                                               : QStringLiteral("Cont. Match"));
    start_->setEnabled(true);
}

}  // namespace corvane::ui
