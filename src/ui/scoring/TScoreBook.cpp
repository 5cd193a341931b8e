/*
 * Shows the results stored in one bridge file on four tabs: player results, board results, one
 * table's deal with its auction and play, and total scores. The constructor builds all four pages
 * and the board list, then shows the opening page. Each tab change goes through PageChanged, which
 * recomputes that page from the file. The pages share shownBoard_, selectedPlayer_ and
 * selectedTable_, so clicking a result row on one page opens that table on another. The table page
 * replays the play one trick at a time, revealing cards on a single-shot timer, and runs a
 * ReviewRunner double-dummy review that shades cards which cost a trick. Browsing loads other
 * boards into the file, so done() reloads the board that was loaded when the book opened.
 */
#include "ui/scoring/TScoreBook.h"

#include "files/HandFileKeys.h"
#include "ui/common/Buttons.h"
#include "ui/common/FitOnScreen.h"
#include "ui/common/MarkupGrid.h"
#include "ui/common/Messages.h"
#include "ui/common/Text.h"
#include "table/HandReviewText.h"
#include "ui/help/HelpViewer.h"
#include "ui/table/ReviewRunner.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace corvane::ui {

namespace {

MarkupGrid* NewGrid(QWidget* parent, const char* name) {
    auto* grid = new MarkupGrid(parent);
    grid->setObjectName(QString::fromLatin1(name));
    return grid;
}

// Formats with two decimals, for example 3.456 as "3.46"; snprintf cuts the text to fit the
// buffer.
std::string Fixed2(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// The play grid's shade for a card that cost its side a trick.
const QColor CostColour(255, 190, 190);

// Columns compared as numbers when the person sorts: the totals grid's rank, deals, sum and
// average; the results grids' deal, tricks, score, value and board number.
bool NumericColumn(int column, bool totals) {
    // On the totals grid, columns 0, 2, 3 and 4 are numeric and column 1 (the names) sorts as
    // text. On the results grids, Deal and every column from Tricks onward are numeric, which
    // relies on the book column order.
    if (totals) return column == 0 || column == 2 || column == 3 || column == 4;
    return column == book::Deal || column >= book::Tricks;
}

}  // namespace

TScoreBook::TScoreBook(const ScoreBookSetup& setup, QWidget* parent)
    : QDialog(parent), setup_(setup), file_(*setup.File) {
    setObjectName(QStringLiteral("ScoreBook"));
    // Only the file-name part of the path goes into the caption.
    QString caption = QStringLiteral("Score Book - ") +
                      FromCore(std::filesystem::path(file_.FileName()).filename().string());
    if (setup.MatchPlay) caption += QStringLiteral(" - Match Deals");
    setWindowTitle(caption);

    // range_ bounds the boards listed, browsed and totalled from here on; in match play it depends
    // on MatchFirstBoard.
    range_ = ScoreBookRange(file_, setup.MatchPlay, setup.MatchFirstBoard, setup.HandNumber);
    // openingBoard_ is kept so that done() can put the file back on the board loaded when the book
    // opened.
    handNumber_ = openingBoard_ = setup.HandNumber;
    // The shown board is clamped into 1 to LastBoard: HandNumber 30 in a 24-board file shows 24,
    // and a file with LastBoard 0 shows 1.
    shownBoard_ = std::max(1, std::min(setup.HandNumber, file_.LastBoard()));
    // View 1 starts on the closed room, which serves as both the selected player and the selected
    // table.
    selectedPlayer_ = selectedTable_ =
        setup.View == 1 ? std::string(ClosedRoomSuffix) : setup.CurrentPlayer;

    auto* layout = new QVBoxLayout(this);
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("Pages"));
    layout->addWidget(pages_);
    const std::array<QString, 4> captions{
        QStringLiteral("Player &Results"), QStringLiteral("B&oard Results"),
        QStringLiteral("Ta&ble Results"), QStringLiteral("Total &Scores")};
    std::array<QWidget*, 4> pageWidgets{};
    // Each Page value is used both as a tab index and as an index into pageWidgets, so the values
    // must run 0 to 3 in tab order. Only the table page is wrapped in a scroll area.
    for (int p = 0; p < 4; ++p) {
        auto* page = new QWidget(pages_);
        page->setObjectName(QStringLiteral("Page%1").arg(p + 1));
        pageWidgets[static_cast<std::size_t>(p)] = page;
        if (p == TablePage) {
            // The hand diagrams are never squeezed: the page scrolls when the screen is small.
            tableScroll_ = new QScrollArea(pages_);
            tableScroll_->setObjectName(QStringLiteral("TableScroll"));
            tableScroll_->setWidgetResizable(true);
            tableScroll_->setFrameShape(QFrame::NoFrame);
            tableScroll_->setWidget(page);
            pages_->addTab(tableScroll_, captions[static_cast<std::size_t>(p)]);
        } else {
            pages_->addTab(page, captions[static_cast<std::size_t>(p)]);
        }
    }
    // The pages must be built before the board list below is filled, because BuildBoardPage
    // creates boardList_.
    BuildPlayerPage(pageWidgets[PlayerPage]);
    BuildBoardPage(pageWidgets[BoardPage]);
    BuildTablePage(pageWidgets[TablePage]);
    BuildTotalsPage(pageWidgets[TotalsPage]);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    connect(AddButton(buttons, this, "Print", QStringLiteral("Prin&t")), &QPushButton::clicked,
            this, [this] { PrintSheetWithDialog(this, SheetOfPage()); });
    connect(AddButton(buttons, this, "Help", QStringLiteral("Help")), &QPushButton::clicked, this,
            [this] { ShowHelp(this, QStringLiteral("Results.CHM")); });
    connect(AddButton(buttons, this, "Close", QStringLiteral("&Close")), &QPushButton::clicked,
            this, &QDialog::accept);
    layout->addLayout(buttons);

    // The timer is single-shot; RevealNextCard restarts it once for each further card of a trick.
    trickTimer_ = new QTimer(this);
    trickTimer_->setSingleShot(true);
    connect(trickTimer_, &QTimer::timeout, this, &TScoreBook::RevealNextCard);

    // The board list: every board of the range, its "Board" value beside its number.
    for (int board : file_.Boards()) {
        if (board < range_.First || board > range_.Last) continue;
        const std::string boardText =
            file_.ReadString(DealSectionName(board), PbnTags[tag::Board], "0");
        auto* entry = new QListWidgetItem(FromCore(boardText), boardList_);
        entry->setData(Qt::UserRole, board);
        if (board == shownBoard_) {
            boardList_->setCurrentItem(entry);
        }
    }
    // The current board is placed two rows below the top when it can be, so row 10 puts row 8 at
    // the top.
    if (QListWidgetItem* current = boardList_->currentItem()) {
        boardList_->scrollToItem(current, QAbstractItemView::PositionAtTop);
        const int row = boardList_->row(current);
        if (row >= 2)
            boardList_->scrollToItem(boardList_->item(row - 2), QAbstractItemView::PositionAtTop);
    }

    // View 2 opens on the board page; every other view opens on the table page.
    const Page first = setup.View == 2 ? BoardPage : TablePage;
    // In match play the shown board changes after the list selection was set; the board page
    // selects the matching list row again when it is shown.
    if (setup.MatchPlay)
        shownBoard_ = MatchShownBoard(file_, range_, shownBoard_, setup.CurrentPlayer);
    // The signal is connected before the index is set, so the change calls PageChanged. When the
    // first page is already current, setCurrentIndex would emit nothing, so PageChanged is called
    // directly. ShowPage follows the same rule.
    connect(pages_, &QTabWidget::currentChanged, this, &TScoreBook::PageChanged);
    if (pages_->currentIndex() == first) {
        PageChanged(first);
    } else {
        pages_->setCurrentIndex(first);
    }
    // This is only a starting size; showEvent refits the dialog when it opens on the table page.
    resize(760, 560);
}

void TScoreBook::BuildPlayerPage(QWidget* page) {
    auto* layout = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    playerList_ = new QListWidget(page);
    playerList_->setObjectName(QStringLiteral("PlayerList"));
    playerList_->setToolTip(QStringLiteral("Results are shown for the selected Player"));
    left->addWidget(playerList_);
    layout->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    resultsFor_ = new QLabel(page);
    resultsFor_->setObjectName(QStringLiteral("ResultsFor"));
    right->addWidget(resultsFor_);
    playerGrid_ = NewGrid(page, "PlayerGrid");
    right->addWidget(playerGrid_);
    auto* row = new QHBoxLayout;
    connect(AddButton(row, page, "DeleteResult", QStringLiteral("&Delete Result")),
            &QPushButton::clicked, this, &TScoreBook::DeleteResultClick);
    row->addStretch();
    right->addLayout(row);
    layout->addLayout(right, 4);
    // Clicking a name makes it the selected player and rebuilds the results for that player.
    connect(playerList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        selectedPlayer_ = ToCore(item->text());
        ShowPlayerResults();
    });
    // A click on the header row sorts the grid; a click on any other row opens that row's table
    // (see ResultRowClicked).
    connect(playerGrid_, &QTableWidget::cellClicked, this,
            [this](int r, int c) { ResultRowClicked(playerGrid_, playerCells_, r, c); });
}

void TScoreBook::BuildBoardPage(QWidget* page) {
    auto* layout = new QHBoxLayout(page);
    boardList_ = new QListWidget(page);
    boardList_->setObjectName(QStringLiteral("BoardList"));
    layout->addWidget(boardList_, 1);
    auto* right = new QVBoxLayout;
    auto* labels = new QHBoxLayout;
    // The loop creates the three labels and stores each one through the address of its member
    // pointer.
    for (auto [label, name] :
         {std::pair{&boardLabel_, "BoardLabel"}, std::pair{&vulLabel_, "VulLabel"},
          std::pair{&dealerLabel_, "DealerLabel"}}) {
        *label = new QLabel(page);
        (*label)->setObjectName(QString::fromLatin1(name));
        labels->addWidget(*label);
    }
    right->addLayout(labels);
    boardGrid_ = NewGrid(page, "BoardGrid");
    right->addWidget(boardGrid_);
    auto* row = new QHBoxLayout;
    priorDeal_ = AddButton(row, page, "PriorDeal", QStringLiteral("&Prior Deal"));
    nextDeal_ = AddButton(row, page, "NextDeal", QStringLiteral("&Next Deal"));
    row->addStretch();
    right->addLayout(row);
    layout->addLayout(right, 5);
    connect(priorDeal_, &QPushButton::clicked, this, &TScoreBook::PriorDealClick);
    connect(nextDeal_, &QPushButton::clicked, this, &TScoreBook::NextDealClick);
    connect(boardList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ShowBoard(item->data(Qt::UserRole).toInt()); });
    connect(boardGrid_, &QTableWidget::cellClicked, this,
            [this](int r, int c) { ResultRowClicked(boardGrid_, boardCells_, r, c); });
}

void TScoreBook::BuildTablePage(QWidget* page) {
    auto* layout = new QGridLayout(page);
    auto* header = new QHBoxLayout;
    // ShowTableResults fills labels 0 to 5 and SheetOfPage reads label 3, so headerLabels_ must
    // hold at least six.
    for (std::size_t i = 0; i < headerLabels_.size(); ++i) {
        headerLabels_[i] = new QLabel(page);
        headerLabels_[i]->setObjectName(QStringLiteral("Header%1").arg(i));
        header->addWidget(headerLabels_[i]);
    }
    layout->addLayout(header, 0, 0, 1, 4);
    infoLeft_ = NewGrid(page, "InfoLeft");
    infoRight_ = NewGrid(page, "InfoRight");
    // The hand grids are named Hand followed by the seat's number.
    for (TSeat s = North; s <= West; ++s)
        handGrids_[s] = NewGrid(page, ("Hand" + std::to_string(s)).c_str());
    trickGrid_ = NewGrid(page, "TrickGrid");
    trickGrid_->setShowGrid(false);
    // The layout places the seats like a table: North above the trick grid, West and East beside
    // it, South below it, and the bidding spans rows 1 and 2 in column 3.
    layout->addWidget(infoLeft_, 1, 0);
    layout->addWidget(handGrids_[North], 1, 1);
    layout->addWidget(infoRight_, 1, 2);
    layout->addWidget(handGrids_[West], 2, 0);
    layout->addWidget(trickGrid_, 2, 1);
    layout->addWidget(handGrids_[East], 2, 2);
    layout->addWidget(handGrids_[South], 3, 1);
    systemGrid_ = NewGrid(page, "SystemGrid");
    layout->addWidget(systemGrid_, 3, 0);
    biddingGrid_ = NewGrid(page, "BiddingGrid");
    layout->addWidget(biddingGrid_, 1, 3, 2, 1);
    auto* playLabel = new QLabel(QStringLiteral("Cards played at each trick"), page);
    layout->addWidget(playLabel, 3, 3);
    playGrid_ = NewGrid(page, "PlayGrid");
    playGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
    playGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(playGrid_, 4, 3);
    playLegend_ = new QLabel(page);
    playLegend_->setObjectName(QStringLiteral("PlayLegend"));
    playLegend_->setWordWrap(true);
    layout->addWidget(playLegend_, 5, 3);
    playReview_ = new ReviewRunner(this);
    // While the review runs, the legend shows how many cards have been judged out of how many.
    connect(playReview_, &ReviewRunner::Progress, playLegend_, [this](int done, int total) {
        playLegend_->setText(QStringLiteral("Judging the cards double dummy: %1 of %2...").arg(done).arg(total));
    });
    // The finished review is kept so ReviewTablePlay can reuse it for the same play without
    // running again.
    connect(playReview_, &ReviewRunner::Finished, this, [this](const HandReview& review) {
        lastPlayReview_ = review;
        MarkPlayGrid(review);
    });
    auto* row = new QHBoxLayout;
    trickForward_ = AddButton(row, page, "TrickForward", QStringLiteral("Tr&ick ->"));
    trickBack_ = AddButton(row, page, "TrickBack", QStringLiteral("<- Tric&k"));
    auto* reset = AddButton(row, page, "ResetHand", QStringLiteral("Reset &Hand"));
    nextTable_ = AddButton(row, page, "NextTable", QStringLiteral("&Next Table"));
    // The request carries tableResult_ as the table page last loaded it.
    connect(AddButton(row, page, "ReviewHand", QStringLiteral("Re&view")), &QPushButton::clicked, this,
            [this] { Q_EMIT ReviewRequested(tableResult_); });
    layout->addLayout(row, 4, 0, 1, 3);
    connect(trickForward_, &QPushButton::clicked, this, &TScoreBook::TrickForwardClick);
    connect(trickBack_, &QPushButton::clicked, this, &TScoreBook::TrickBackClick);
    // Reset Hand reloads the whole table, which returns the replay to trick 0.
    connect(reset, &QPushButton::clicked, this, &TScoreBook::ShowTableResults);
    connect(nextTable_, &QPushButton::clicked, this, &TScoreBook::NextTableClick);
}

void TScoreBook::BuildTotalsPage(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* groups = new QHBoxLayout;
    // Button ids run from 0 in list order and the first button starts checked, so checkedId is
    // valid from the start. ShowTotals casts these ids to TeamsShown and ResultsOn, so the list
    // order must match those enums.
    const auto group = [&](const QString& title, QButtonGroup*& buttons,
                           std::initializer_list<std::pair<const char*, QString>> items) {
        auto* box = new QGroupBox(title, page);
        auto* boxLayout = new QHBoxLayout(box);
        buttons = new QButtonGroup(box);
        int id = 0;
        for (const auto& [name, text] : items) {
            auto* radio = new QRadioButton(text, box);
            radio->setObjectName(QString::fromLatin1(name));
            buttons->addButton(radio, id++);
            boxLayout->addWidget(radio);
        }
        buttons->button(0)->setChecked(true);
        groups->addWidget(box);
        connect(buttons, &QButtonGroup::idClicked, this, [this] { ShowTotals(); });
    };
    group(QStringLiteral("Teams shown"), teams_,
          {{"NSPairs", QStringLiteral("N-S pairs")},
           {"EWPairs", QStringLiteral("E-W pairs")},
           {"AllPairs", QStringLiteral("All pairs")}});
    group(QStringLiteral("Results on hands"), resultsOn_,
          {{"YouvePlayed", QStringLiteral("You've played")},
           {"AllHands", QStringLiteral("All hands")}});
    layout->addLayout(groups);
    totalsGrid_ = NewGrid(page, "TotalsGrid");
    layout->addWidget(totalsGrid_);
    // Row 0 sorts the totals. Any other row selects the first name of its pair (column 1) in the
    // player list, without leaving the totals page.
    connect(totalsGrid_, &QTableWidget::cellClicked, this, [this](int r, int c) {
        if (r == 0) {
            SortGrid(totalsGrid_, totalsCells_, c, true);
            return;
        }
        // Clicks below the last row of cells are ignored.
        if (r >= static_cast<int>(totalsCells_.size())) return;
        selectedPlayer_ = FirstPairName(totalsCells_[static_cast<std::size_t>(r)][1]);
        const QList<QListWidgetItem*> found =
            playerList_->findItems(FromCore(selectedPlayer_), Qt::MatchExactly);
        if (!found.isEmpty()) playerList_->setCurrentItem(found.front());
    });
}

void TScoreBook::ShowPage(Page page) {
    if (pages_->currentIndex() == page) {
        PageChanged(page);
    } else {
        pages_->setCurrentIndex(page);
    }
}

void TScoreBook::PageChanged(int index) {
    // The sort state is cleared, so the first header click on the new page sorts ascending.
    sortColumn_ = -1;
    switch (index) {
    case PlayerPage:
        ShowPlayerResults();
        break;
    case BoardPage:
        ShowHandResults();
        break;
    case TablePage:
        ShowTableResults();
        FitTablePage();
        break;
    case TotalsPage:
        ShowTotals();
        break;
    default:
        break;
    }
}

void TScoreBook::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // FitTablePage does nothing until the dialog is visible, so the first fit of the table page
    // happens here.
    if (pages_->currentIndex() == TablePage) FitTablePage();
}

void TScoreBook::FitTablePage() {
    if (!isVisible()) return;
    QWidget* page = tableScroll_->widget();
    // adjustSize makes the page recompute its size from the current diagrams before the hint is
    // read.
    page->adjustSize();
    // Everything around the page's view (tabs, buttons, margins) stays as it is.
    const QSize around = size() - tableScroll_->viewport()->size();
    FitOnScreen(this, page->sizeHint().expandedTo(page->minimumSizeHint()) + around);
}

// The header row is bold. Body cells are right-aligned in numeric columns and left-aligned
// otherwise; totals picks which set of columns counts as numeric.
void TScoreBook::FillGrid(MarkupGrid* grid, const TextGrid& cells, bool totals) {
    grid->SetCells(cells);
    QFont bold = grid->font();
    bold.setBold(true);
    for (int c = 0; c < grid->columnCount(); ++c) {
        grid->SetCellFont(0, c, bold);
        for (int r = 1; r < grid->rowCount(); ++r) {
            grid->SetCellAlignment(r, c,
                                   (NumericColumn(c, totals) ? Qt::AlignRight : Qt::AlignLeft) |
                                       Qt::AlignVCenter);
        }
    }
    grid->resizeColumnsToContents();
    grid->resizeRowsToContents();
}

void TScoreBook::SortGrid(MarkupGrid* grid, TextGrid& cells, int column, bool totals) {
    // Clicking the same column again flips the order; a new column always starts ascending. For
    // example, column 3 twice gives ascending then descending, and column 2 after that gives
    // ascending.
    sortDescending_ = column == sortColumn_ ? !sortDescending_ : false;
    sortColumn_ = column;
    // The stored cells are sorted in place before the grid is refilled, so later row clicks read
    // rows in the order shown.
    SortBookRows(cells, column, NumericColumn(column, totals), sortDescending_);
    FillGrid(grid, cells, totals);
}

void TScoreBook::ShowPlayerResults() {
    // The player list is filled once, the first time this page is shown.
    if (!playersLoaded_) {
        for (const std::string& name : file_.PlayerNames()) playerList_->addItem(FromCore(name));
        playersLoaded_ = true;
    }
    playerCells_ = PlayerResults(file_, range_, selectedPlayer_, setup_.Mode);
    FillGrid(playerGrid_, playerCells_, false);
    playerGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
    playerGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The first body row is selected when there is one.
    if (playerCells_.size() > 1) playerGrid_->selectRow(1);
    const QList<QListWidgetItem*> found =
        playerList_->findItems(FromCore(selectedPlayer_), Qt::MatchExactly);
    if (!found.isEmpty()) playerList_->setCurrentItem(found.front());
    resultsFor_->setText(QStringLiteral("Results For ") + FromCore(selectedPlayer_));
}

void TScoreBook::ShowHandResults() {
    boardCells_ = BoardResults(file_, shownBoard_, setup_.Mode);
    FillGrid(boardGrid_, boardCells_, false);
    boardGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
    boardGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // BoardResultRow picks the row of the selected table on this board for the selection.
    boardGrid_->selectRow(BoardResultRow(boardCells_, selectedTable_, shownBoard_));
    // A negative LoadBoard result means the board did not load, and the labels keep their previous
    // text.
    if (file_.LoadBoard(shownBoard_) >= 0) {
        const HandRecord& r = file_.Record;
        boardLabel_->setText(QStringLiteral("Board ") + FromCore(r.Values[tag::Board]));
        vulLabel_->setText(FromCore(VulnerabilityNames[r.Vul]));
        dealerLabel_->setText(QString(QChar::fromLatin1(SeatLetters[r.Dealer])));
    }
    // The list selection follows the board shown, however that board was reached.
    for (int i = 0; i < boardList_->count(); ++i) {
        if (boardList_->item(i)->data(Qt::UserRole).toInt() == shownBoard_)
            boardList_->setCurrentRow(i);
    }
    // Prior is enabled above range_.First. Next is disabled only at exactly range_.Last, and
    // NextDealClick depends on that.
    priorDeal_->setEnabled(shownBoard_ > range_.First);
    nextDeal_->setEnabled(shownBoard_ != range_.Last);
}

void TScoreBook::ShowBoard(int board) {
    shownBoard_ = board;
    ShowPage(BoardPage);
}

void TScoreBook::ShowTable(int board, const std::string& table) {
    shownBoard_ = board;
    selectedTable_ = table;
    ShowPage(TablePage);
}

void TScoreBook::PriorDealClick() {
    // Board 1 gets a message instead of a move; other boards below range_.First are kept out only
    // by the disabled button.
    if (shownBoard_ <= 1) {
        ShowMessage(this, QStringLiteral("No Prior Deal!!"));
        return;
    }
    ShowBoard(shownBoard_ - 1);
}

void TScoreBook::NextDealClick() {
    ShowBoard(shownBoard_ + 1);
}

void TScoreBook::ResultRowClicked(MarkupGrid* grid, const TextGrid& cells, int row, int column) {
    // Row 0 sorts the grid. The members are sorted, not the const cells passed in, so the grid
    // decides whether playerCells_ or boardCells_ is used.
    if (row == 0) {
        SortGrid(grid, grid == playerGrid_ ? playerCells_ : boardCells_, column, false);
        return;
    }
    if (row >= static_cast<int>(cells.size())) return;
    const auto& line = cells[static_cast<std::size_t>(row)];
    // atoi gives 0 for an empty or non-numeric board number, so rows without a board are ignored.
    const int board = std::atoi(line[book::BoardNumber].c_str());
    if (board <= 0) return;  // the "hasn't played" rows
    // The row's declarer becomes the selected player before its table opens.
    selectedPlayer_ = line[book::Declarer];
    ShowTable(board, line[book::Table]);
}

void TScoreBook::ShowTableResults() {
    // Stopping the timer keeps a pending card reveal from the previous table from drawing over
    // this one.
    trickTimer_->stop();
    // Next Table is enabled only when the board has more than one result section.
    nextTable_->setEnabled(file_.ResultSections(shownBoard_).size() > 1);
    trickShown_ = 0;
    cardsRevealed_ = 0;
    // The trick grid is blanked first, so a board that fails to load leaves it empty.
    trickGrid_->SetCells(TextGrid(5, std::vector<std::string>(3)));
    if (file_.LoadBoard(shownBoard_) < 0) return;
    // The deal's values are copied and its vulnerability read before LoadResult, because
    // file_.Record is read again after LoadResult as the table's result.
    const auto deal = file_.Record.Values;
    headerLabels_[0]->setText(FromCore(deal[tag::Event]));
    headerLabels_[1]->setText(
        FromCore(deal[tag::Site] == "?" ? deal[tag::Generator] : deal[tag::Site]));
    headerLabels_[2]->setText(FromCore(deal[tag::Date]));
    headerLabels_[3]->setText(FromCore(deal[tag::Board]));
    headerLabels_[4]->setText(FromCore(deal[tag::Vulnerable]));
    headerLabels_[5]->setText(FromCore(deal[tag::Dealer]));
    const Vulnerability vul = file_.Record.Vul;
    const bool loaded = file_.LoadResult(ResultSectionName(shownBoard_, selectedTable_)) >= 0;
    tableResult_ = file_.Record;
    // Without a result section the deal is shown with no auction, play or notes. The score shows
    // "---" and the declarer and tricks are blank.
    if (!loaded) {
        tableResult_.Calls.clear();
        tableResult_.Play.clear();
        tableResult_.Notes.clear();
    }
    const HandRecord& r = tableResult_;
    infoLeft_->SetCells({{"Board:", deal[tag::Board]},
                         {"Dlr:", deal[tag::Dealer]},
                         {"Vul:", std::string(VulnerabilityNames[vul])},
                         {"Trick:", ""}});
    infoRight_->SetCells(
        {{"Bid:   " + BookContractText(r.Values[tag::Contract]),
          loaded ? " by " + std::string(1, SeatLetters[r.Declarer]) : ""},
         {"Tricks Won:", loaded ? std::to_string(r.Tricks) : ""},
         {"N-S Score:", !loaded || r.Score == NotPlayedScore ? "---" : std::to_string(r.Score)},
         {setup_.Mode == MatchpointScoring ? "MPs:" : "IMPs:",
          Fixed2(setup_.Mode == MatchpointScoring ? r.ScoreMP : r.ScoreIMP)}});
    systemGrid_->SetCells(
        {{"N-S :", r.Values[tag::BidSystemNS]}, {"E-W:", r.Values[tag::BidSystemEW]}});
    biddingGrid_->SetCells(BiddingGrid(r));
    playGrid_->SetCells(PlayGrid(r));
    // The short grids show whole; the auction and the play scroll.
    for (MarkupGrid* grid : {infoLeft_, infoRight_, systemGrid_}) grid->FitToContents();
    for (MarkupGrid* grid : {biddingGrid_, playGrid_}) {
        grid->resizeColumnsToContents();
        grid->resizeRowsToContents();
    }
    // Both positions start at trick 0, before ShowTrick replays them for trickShown_.
    before_ = after_ = ReplayTricks(r, 0);
    ShowTrick(false);
    ReviewTablePlay();
}

void TScoreBook::ReviewTablePlay() {
    // The shading and tips from the previous review are removed before a new one is judged.
    for (const auto& [row, column] : markedPlayCells_) {
        if (QTableWidgetItem* cell = playGrid_->item(row, column)) {
            cell->setBackground(QBrush());
            cell->setToolTip(QString());
        }
    }
    markedPlayCells_.clear();
    playLegend_->clear();
    const ReviewedBoard board = BoardFromRecord(tableResult_);
    // With no play there is nothing to judge, so any running review is cancelled and the legend
    // stays empty.
    if (board.Play.empty()) {
        playReview_->Cancel();
        return;
    }
    // If the holdings, declarer, contract and play match the last finished review, its result is
    // reused. Reset Hand, for example, does not judge again.
    if (lastPlayReview_ && lastPlayReview_->Board.Holdings == board.Holdings &&
        lastPlayReview_->Board.Declarer == board.Declarer &&
        lastPlayReview_->Board.Contract == board.Contract && lastPlayReview_->Board.Play == board.Play) {
        playReview_->Cancel();
        MarkPlayGrid(*lastPlayReview_);
        return;
    }
    playLegend_->setText(QStringLiteral("Judging the cards double dummy..."));
    playReview_->Start(board);
}

bool TScoreBook::PlayReviewRunning() const {
    return playReview_->Running();
}

void TScoreBook::MarkPlayGrid(const HandReview& review) {
    if (!review.Succeeded()) {
        playLegend_->setText(FromCore(ReviewFailureText(review)));
        Q_EMIT PlayReviewed();
        return;
    }
    // The grid's columns start at the opening leader, declarer's left-hand opponent.
    const TSeat leader = LHO(review.Board.Declarer);
    for (const sds::CardVerdict& v : review.Cards) {
        // Only cards with a positive cost are shaded. A card whose row or column has no cell in
        // the grid is skipped.
        if (v.Cost() <= 0) continue;
        const int row = v.Trick;
        const int column = (v.Card.Seat - leader + 4) % 4;
        QTableWidgetItem* cell = playGrid_->item(row, column);
        if (cell == nullptr) continue;
        cell->setBackground(CostColour);
        cell->setToolTip(PlainMarkup(FromCore(CostText(v))));
        markedPlayCells_.append({row, column});
    }
    playLegend_->setText(markedPlayCells_.isEmpty()
                             ? QStringLiteral("Every card kept the double-dummy result.")
                             : QStringLiteral("Shaded: a card that cost its side a trick. Point at it "
                                              "for the cards that kept the trick."));
    Q_EMIT PlayReviewed();
}

void TScoreBook::ShowTrick(bool stepping) {
    trickTimer_->stop();
    ButtonCheck();
    // before_ holds the position after one trick fewer than after_; at trick 0 both are set to the
    // starting position.
    before_ = ReplayTricks(tableResult_, trickShown_ - 1);
    after_ = ReplayTricks(tableResult_, trickShown_);
    if (trickShown_ == 0) before_ = after_;
    // Only the Trick row changes: the first three values are read back from the grid, and the rows
    // are rewritten only when there are at least four.
    if (infoLeft_->rowCount() > 3)
        infoLeft_->SetCells({{"Board:", ToCore(infoLeft_->CellMarkup(0, 1))},
                             {"Dlr:", ToCore(infoLeft_->CellMarkup(1, 1))},
                             {"Vul:", ToCore(infoLeft_->CellMarkup(2, 1))},
                             {"Trick:", trickShown_ == 0 ? "" : std::to_string(trickShown_)}});
    if (trickShown_ > 0 && trickShown_ < playGrid_->rowCount()) playGrid_->selectRow(trickShown_);
    // Stepping forward starts with just the first card of the trick, and the timer adds the rest.
    // Otherwise the whole trick shows at once, for example when going back.
    cardsRevealed_ = stepping ? 0 : static_cast<int>(after_.TrickOrder.size());
    if (stepping && !after_.TrickOrder.empty()) cardsRevealed_ = 1;
    RevealNextCard();
}

// Draws the trick with the first cardsRevealed_ cards, and the hands as they stand then; while
// stepping forward, the next card follows after the pause.
void TScoreBook::RevealNextCard() {
    // Cards not yet revealed are taken out of the trick, and their players' hands go back to
    // before_, so each unrevealed card is still shown in its hand.
    ReplayPosition shown = after_;
    for (std::size_t k = static_cast<std::size_t>(std::max(cardsRevealed_, 0));
         k < after_.TrickOrder.size(); ++k) {
        const TSeat seat = after_.TrickOrder[k];
        shown.Trick[seat].clear();
        shown.Hands[seat] = before_.Hands[seat];
    }
    trickGrid_->SetCells(TrickDisplay(shown));
    trickGrid_->FitToContents();
    for (TSeat s = North; s <= West; ++s) {
        const std::string& player = tableResult_.Values[PlayerTags[s]];
        // A seat without a player name in the tags is labelled with the seat's name.
        const auto cells = HandCells(player.empty() ? SeatNames[s] : player, shown.Hands[s]);
        TextGrid rows;
        for (const std::string& cell : cells) rows.push_back({cell});
        handGrids_[s]->SetCells(rows);
        handGrids_[s]->FitToContents();
    }
    // The timer restarts until every card is shown. For a four-card trick started at 1, the pass
    // draws 1, 2, 3 and then 4 cards, and stops after the fourth.
    if (cardsRevealed_ < static_cast<int>(after_.TrickOrder.size())) {
        ++cardsRevealed_;
        trickTimer_->start(trickPause_);
    }
}

void TScoreBook::ButtonCheck() {
    trickBack_->setEnabled(trickShown_ > 0);
    // Forward stays enabled while the play holds more cards than the tricks shown and fewer than
    // 13 tricks are shown. With 30 cards played, trick 7 (28 cards) allows it and trick 8 (32)
    // does not.
    trickForward_->setEnabled(4 * trickShown_ < static_cast<int>(tableResult_.Play.size()) &&
                              trickShown_ < 13);
}

void TScoreBook::TrickForwardClick() {
    // This repeats the button's condition, so the replay never passes the recorded play or trick
    // 13.
    if (4 * trickShown_ >= static_cast<int>(tableResult_.Play.size()) || trickShown_ >= 13) return;
    ++trickShown_;
    ShowTrick(true);
}

void TScoreBook::TrickBackClick() {
    if (trickShown_ == 0) return;
    --trickShown_;
    ShowTrick(false);
}

void TScoreBook::NextTableClick() {
    // NextTableSuffix gives the table after the current one on this board, and the page reloads
    // for it.
    selectedTable_ = NextTableSuffix(file_, shownBoard_, selectedTable_);
    ShowTableResults();
}

void TScoreBook::ShowTotals() {
    // The checked ids convert straight into the enums, following the button order set in
    // BuildTotalsPage.
    const auto teams = static_cast<TeamsShown>(teams_->checkedId());
    const auto on = static_cast<ResultsOn>(resultsOn_->checkedId());
    totalsCells_ =
        TotalsGrid(CollectTotals(file_, range_, teams, on, setup_.CurrentPlayer, setup_.Mode),
                   setup_.Mode, setup_.CurrentPlayer);
    FillGrid(totalsGrid_, totalsCells_, true);
}

void TScoreBook::DeleteResultClick() {
    // The header row, rows outside the cells and rows with an empty board number (boards not
    // played) cannot be deleted.
    const int row = playerGrid_->currentRow();
    const std::vector<std::string>* line = row >= 1 && row < static_cast<int>(playerCells_.size())
                                               ? &playerCells_[static_cast<std::size_t>(row)]
                                               : nullptr;
    if (line == nullptr || (*line)[book::BoardNumber].empty()) {
        ShowMessage(this, QStringLiteral("Can't delete because there are no results!"));
        return;
    }
    const std::string deal = (*line)[book::Deal];
    if (ShowMessage(this,
                    QStringLiteral("Delete the results for deal #") + FromCore(deal) +
                        QStringLiteral(" from the Bridge File?"),
                    QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // The board number and the table together pick the result to delete.
    DeleteBookResult(file_, std::atoi((*line)[book::BoardNumber].c_str()), (*line)[book::Table]);
    // Written at once, so a deletion the person confirmed is not lost if the program ends.
    if (const std::string error = file_.Save(); !error.empty()) ShowMessage(this, FromCore(error));
    ShowPlayerResults();
    // After the refresh the same row index holds the next result. handNumber_ moves to that row's
    // deal when it names a board in the file and the row has a board number.
    if (row < static_cast<int>(playerCells_.size())) {
        const std::vector<std::string>& still = playerCells_[static_cast<std::size_t>(row)];
        if (const int board = file_.FindBoard(still[book::Deal]);
            board > 0 && !still[book::BoardNumber].empty())
            handNumber_ = board;
        playerGrid_->selectRow(row);
    }
}

// The printed sheet follows the current tab.
PrintSheet TScoreBook::SheetOfPage() const {
    PrintSheet sheet{windowTitle(), {}};
    switch (pages_->currentIndex()) {
    case PlayerPage:
        sheet.Sections.push_back(
            {QStringLiteral("Results For ") + FromCore(selectedPlayer_), playerCells_, 1});
        break;
    case BoardPage:
        sheet.Sections.push_back({boardLabel_->text(), boardCells_, 1});
        break;
    case TablePage: {
        TextGrid hands;
        std::array<std::array<std::string, 5>, 4> seats;
        for (TSeat s = North; s <= West; ++s) {
            const std::string& player = tableResult_.Values[PlayerTags[s]];
            // The table page prints the hands as they stand at the trick shown: four columns in
            // North, East, South, West order, with the five HandCells rows of each seat.
            seats[s] = HandCells(player.empty() ? SeatNames[s] : player, after_.Hands[s]);
        }
        for (int row = 0; row < 5; ++row)
            hands.push_back(
                {seats[North][row], seats[East][row], seats[South][row], seats[West][row]});
        sheet.Sections.push_back({QStringLiteral("Board ") + headerLabels_[3]->text(), hands, 1});
        sheet.Sections.push_back({QStringLiteral("Bidding"), BiddingGrid(tableResult_), 2});
        sheet.Sections.push_back(
            {QStringLiteral("Cards played at each trick"), PlayGrid(tableResult_), 1});
        break;
    }
    case TotalsPage:
        sheet.Sections.push_back({QStringLiteral("Total Scores"), totalsCells_, 1});
        break;
    default:
        break;
    }
    return sheet;
}

void TScoreBook::done(int result) {
    trickTimer_->stop();
    // Browsing loads other boards into the file, so the opening board is reloaded before the
    // dialog closes.
    file_.LoadBoard(openingBoard_);
    QDialog::done(result);
}

}  // namespace corvane::ui
