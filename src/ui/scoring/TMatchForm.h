// "Play a Match": creates a match file of freshly dealt boards or selects one, and starts or
// continues the person's play of it.
#pragma once

#include "files/BridgeINI.h"
#include "files/ReadingReport.h"
#include "settings/Options.h"

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QButtonGroup;
class QLabel;
class QPushButton;

namespace corvane::ui {

// What the form needs from the table and the program around it.
struct MatchFormHost {
    std::string PlayerFolder;  // ends with "/"
    std::string PlayerName;
    bool MatchPlay = false;  // a match is being played as the form opens
    // Makes the file current (a new empty one when it does not exist); what opening found.
    std::function<ReadingReport(const std::string& path)> OpenHandFile;
    // The current hand file.
    std::function<TBridgeINI*()> File;
    // Deals board n of the current file as a new random deal; false with the messages when not.
    std::function<bool(int board, std::vector<std::string>& messages)> DealBoard;
    std::function<void()> MatchResults;
    std::function<void()> ScoreBook;
    std::function<void()> DeleteMatchFiles;
    // The match file the person picks; empty when cancelled. The form's own dialog when unset.
    std::function<std::string()> ChooseMatchFile;
    // Today's month and day; the system date when unset.
    std::function<std::pair<int, int>()> Today;
};

class TMatchForm : public QDialog {
    Q_OBJECT
  public:
    TMatchForm(MatchFormHost host, Options& options, QWidget* parent = nullptr);

    // After "Start Match" / "Cont. Match": the last board the person finished before the first
    // one not finished (the table moves on from it).
    int LastFinishedBoard() const { return lastFinished_; }
    // The scoring mode the match is played with (the table's current mode).
    int ScoringMode() const { return scoring_; }
    // "Cancel Match" was pressed: the match is over.
    bool MatchCancelled() const { return cancelled_; }

    void CreateMatchFile();
    void SelectMatchFile();

  private:
    void StartMatch();
    void SetItemsFromFile();

    MatchFormHost host_;
    Options& options_;
    int scoring_ = 0;
    int lastFinished_ = 0;
    bool cancelled_ = false;
    QLabel* fileLabel_ = nullptr;
    QButtonGroup* boards_ = nullptr;
    QButtonGroup* scoringItems_ = nullptr;
    QPushButton* start_ = nullptr;
};

}  // namespace corvane::ui
