// "Match Score Pad": every participant's result of each match board side by side, with the
// running sums in IMPs, matchpoints or total points.
#pragma once

#include "files/BridgeINI.h"
#include "scoring/MatchFile.h"
#include "settings/Options.h"
#include "ui/scoring/SheetPrint.h"

#include <QDialog>

#include <functional>

class QMenuBar;

namespace corvane::ui {

class MarkupGrid;

struct MatchPadSetup {
    TBridgeINI* File = nullptr;
    std::string Person;
    int HandNumber = 1;  // the board the table is on
    // Opens the score book on a board.
    std::function<void(int board)> ScoreBook;
};

class TMatchScoreDlg : public QDialog {
    Q_OBJECT
  public:
    TMatchScoreDlg(MatchPadSetup setup, Options& options, QWidget* parent = nullptr);

    int Mode() const { return mode_; }
    const MatchPad& Pad() const { return pad_; }
    MarkupGrid* Grid() const { return grid_; }
    // The board the table goes to when the pad closes: the person's last finished board.
    int HandNumber() const { return handNumber_; }
    // Rows 1 to the last, as printed.
    PrintSheet Sheet() const;

    void RefreshScores();
    void SwitchMode();

  public Q_SLOTS:
    void done(int result) override;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    MatchPadSetup setup_;
    Options& options_;
    int mode_ = 0;
    int handNumber_ = 1;
    MatchPad pad_;
    MarkupGrid* grid_ = nullptr;
};

}  // namespace corvane::ui
