// "Select Match Files to Delete": the match files of a folder, sent to the trash with the files
// each match keeps beside its ".dat".
#pragma once

#include <QDialog>

#include <functional>
#include <string>

class QListWidget;

namespace corvane::ui {

class TDeleteMatchesForm : public QDialog {
    Q_OBJECT
  public:
    // beforeDeleting runs once the person agreed, before any file goes (the table lets go of
    // its hand file then).
    TDeleteMatchesForm(const std::string& folder, std::function<void()> beforeDeleting,
                       QWidget* parent = nullptr);

    QListWidget* FileList() const { return files_; }
    const std::string& Folder() const { return folder_; }

  private:
    void SelectFolder();
    void DeleteSelected();
    void Refresh();

    std::string folder_;
    std::function<void()> beforeDeleting_;
    QListWidget* files_;
};

}  // namespace corvane::ui
