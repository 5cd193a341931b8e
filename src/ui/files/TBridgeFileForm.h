// "Select Bridge File and Board Number": the deal files of a folder, the boards of the one
// clicked, and the commands on the selected files. Accepted with the board to play next.
#pragma once

#include "table/BridgeFileCatalogue.h"

#include <QDialog>

#include <functional>

class QListWidget;
class QPushButton;

namespace corvane::ui {

class TBridgeFileForm : public QDialog {
    Q_OBJECT
  public:
    // saveFolder keeps a newly chosen folder with the person's options.
    TBridgeFileForm(BridgeFileCatalogue& catalogue,
                    std::function<void(const std::string&)> saveFolder, QWidget* parent = nullptr);

    // The board to play next; meaningful once accepted.
    int ChosenBoard() const { return chosenBoard_; }

    QListWidget* FileList() const { return files_; }
    QListWidget* BoardList() const { return boards_; }
    QPushButton* Button(const QString& objectName) const;

    // Opens the file of the folder as a click on it does (the folder dialog, the tests).
    void OpenFile(const QString& name);

  public Q_SLOTS:
    void done(int result) override;

  private:
    void SelectFolder();
    void FileClicked();
    void SelectionChanged();
    void DeleteFiles();
    void ConvertFiles();
    void FirstBoardNotPlayed();
    void PlaySelectedBoard();
    void ShowHelp();
    // Lists the folder again, with the named file selected.
    void RefreshFiles(const QString& selected = {});
    void FillBoards();
    std::vector<std::string> SelectedNames() const;

    BridgeFileCatalogue& catalogue_;
    std::function<void(const std::string&)> saveFolder_;
    QListWidget* files_;
    QListWidget* boards_;
    int chosenBoard_ = 0;
};

// The catalogue's questions and messages as message boxes over the form.
AskPerson AskWithMessageBoxes(QWidget* parent);

}  // namespace corvane::ui
