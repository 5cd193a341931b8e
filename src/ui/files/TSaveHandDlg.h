// "Save This  Hand": copies the board in play, with its results, into another hand file of the
// player folder as that file's next board.
#pragma once

#include "files/BigIniFile.h"

#include <QDialog>

#include <string>

class QComboBox;

namespace corvane::ui {

class TSaveHandDlg : public QDialog {
    Q_OBJECT
  public:
    // source holds the board; currentFileName is left out of the list.
    TSaveHandDlg(const TBigIniFile& source, int board, const std::string& currentFileName,
                 const std::string& playerFolder, QWidget* parent = nullptr);

    QComboBox* Targets() const { return targets_; }
    // The file the board went to, and its number there; empty before a save.
    const std::string& SavedTo() const { return savedTo_; }
    int SavedAs() const { return savedAs_; }

  private:
    void SaveHand();

    const TBigIniFile& source_;
    int board_;
    std::string currentFileName_;
    std::string playerFolder_;
    QComboBox* targets_;
    std::string savedTo_;
    int savedAs_ = 0;
};

}  // namespace corvane::ui
