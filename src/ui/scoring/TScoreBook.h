// The score book: the results stored in the current hand file, by player, by board, one result
// replayed trick by trick with its auction, and the pairs ranked by their totals.
#pragma once

#include "files/BridgeINI.h"
#include "scoring/ScoreBook.h"
#include "scoring/ScoreBookTable.h"
#include "table/HandReview.h"
#include "ui/scoring/SheetPrint.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QButtonGroup;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTimer;

namespace corvane::ui {

class MarkupGrid;
class ReviewRunner;

struct ScoreBookSetup {
    TBridgeINI* File = nullptr;
    int View = 2;  // 0 the person's result, 1 the closed room's, 2 all results of the board
    int HandNumber = 1;
    bool MatchPlay = false;
    int MatchFirstBoard = 1;
    std::string CurrentPlayer;
    ScoringMode Mode = ImpScoring;
};

class TScoreBook : public QDialog {
    Q_OBJECT
  public:
    // Page numbers, as the tabs are ordered.
    enum Page { PlayerPage = 0, BoardPage = 1, TablePage = 2, TotalsPage = 3 };

    explicit TScoreBook(const ScoreBookSetup& setup, QWidget* parent = nullptr);

    // The board the table is to be on after the book closes: the one at opening, or the one a
    // deletion selected.
    int HandNumber() const { return handNumber_; }
    int ShownBoard() const { return shownBoard_; }
    const std::string& SelectedPlayer() const { return selectedPlayer_; }
    const std::string& SelectedTable() const { return selectedTable_; }
    int TrickShown() const { return trickShown_; }
    // Pause between the cards of a trick stepped forward (tests shorten it).
    void SetTrickPause(int milliseconds) { trickPause_ = milliseconds; }
    // The play grid's cells, as (row, column), of the cards that cost their side a trick, once
    // the review of the result on the table page has come in.
    QList<QPair<int, int>> MarkedPlayCells() const { return markedPlayCells_; }
    bool PlayReviewRunning() const;
    MarkupGrid* PlayGridWidget() const { return playGrid_; }
    // What "Prin&t" prints for the page showing.
    PrintSheet SheetOfPage() const;

    void ShowPage(Page page);
    void ShowBoard(int board);  // the board page on that board
    void ShowTable(int board, const std::string& table);

  public Q_SLOTS:
    void done(int result) override;

  Q_SIGNALS:
    // "Re&view" on the table page: the hand review of the result shown there.
    void ReviewRequested(const corvane::HandRecord& result);
    // The play grid of the table page has its marks: the review of its result is done.
    void PlayReviewed();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // Grows the book, as far as the screen allows, until the table page shows whole; on a small
    // screen that page scrolls.
    void FitTablePage();
    void BuildPlayerPage(QWidget* page);
    void BuildBoardPage(QWidget* page);
    void BuildTablePage(QWidget* page);
    void BuildTotalsPage(QWidget* page);
    void PageChanged(int index);
    void ShowPlayerResults();
    void ShowHandResults();
    void ShowTableResults();
    void ShowTotals();
    void ShowTrick(bool stepping);
    void ButtonCheck();
    void ResultRowClicked(MarkupGrid* grid, const TextGrid& cells, int row, int column);
    void SortGrid(MarkupGrid* grid, TextGrid& cells, int column, bool totals);
    void FillGrid(MarkupGrid* grid, const TextGrid& cells, bool totals);
    void DeleteResultClick();
    void PriorDealClick();
    void NextDealClick();
    void NextTableClick();
    void TrickForwardClick();
    void TrickBackClick();
    void RevealNextCard();
    // Judges the result on the table page off this thread; MarkPlayGrid shades its costly cards.
    void ReviewTablePlay();
    void MarkPlayGrid(const HandReview& review);

    ScoreBookSetup setup_;
    TBridgeINI& file_;
    BoardRange range_;
    int handNumber_ = 1;
    int openingBoard_ = 1;
    int shownBoard_ = 1;
    std::string selectedPlayer_;
    std::string selectedTable_;
    int trickShown_ = 0;
    int trickPause_ = 450;
    bool playersLoaded_ = false;
    int sortColumn_ = -1;
    bool sortDescending_ = false;

    TextGrid playerCells_, boardCells_, totalsCells_;
    HandRecord tableResult_;         // the result on the table page
    ReplayPosition before_, after_;  // around the trick being shown
    int cardsRevealed_ = 0;

    QTabWidget* pages_ = nullptr;
    QScrollArea* tableScroll_ = nullptr;  // holds the table page
    QListWidget* playerList_ = nullptr;
    QLabel* resultsFor_ = nullptr;
    MarkupGrid* playerGrid_ = nullptr;
    QListWidget* boardList_ = nullptr;
    QLabel* boardLabel_ = nullptr;
    QLabel* vulLabel_ = nullptr;
    QLabel* dealerLabel_ = nullptr;
    MarkupGrid* boardGrid_ = nullptr;
    QPushButton* priorDeal_ = nullptr;
    QPushButton* nextDeal_ = nullptr;
    std::array<MarkupGrid*, 4> handGrids_{};
    std::array<QLabel*, 6> headerLabels_{};
    MarkupGrid* infoLeft_ = nullptr;
    MarkupGrid* infoRight_ = nullptr;
    MarkupGrid* systemGrid_ = nullptr;
    MarkupGrid* biddingGrid_ = nullptr;
    MarkupGrid* playGrid_ = nullptr;
    MarkupGrid* trickGrid_ = nullptr;
    QPushButton* trickForward_ = nullptr;
    QPushButton* trickBack_ = nullptr;
    QPushButton* nextTable_ = nullptr;
    QButtonGroup* teams_ = nullptr;
    QButtonGroup* resultsOn_ = nullptr;
    MarkupGrid* totalsGrid_ = nullptr;
    QTimer* trickTimer_ = nullptr;
    ReviewRunner* playReview_ = nullptr;
    std::optional<HandReview> lastPlayReview_;  // kept, so showing the result again is quick
    QLabel* playLegend_ = nullptr;
    QList<QPair<int, int>> markedPlayCells_;
};

}  // namespace corvane::ui
