// The convention card editor: which cards North-South and East-West play, and the sections of
// any card of the data folder, edited page by page, copied and deleted. The work is the core
// CardEditor's; this window shows it and passes the person's clicks on.
#pragma once

#include "convention/CardEditor.h"

#include <QDialog>

#include <functional>
#include <map>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;

namespace corvane::ui {

class TMyCCPage;

class TCCForm : public QDialog {
    Q_OBJECT
  public:
    // The sides' cards are file names in `folder`.
    TCCForm(const std::string& folder, const std::string& nsCard, const std::string& ewCard,
            QWidget* parent = nullptr);
    ~TCCForm() override;

    CardEditor& Editor() { return *editor_; }
    // The open page on screen, or nullptr.
    TMyCCPage* PageWidget() const { return pageWidget_; }
    // A card was changed or chosen: both sides' cards are to be reloaded.
    bool Changed() const { return editor_->Changed(); }

    // The person's actions, as the buttons and lists perform them.
    bool OpenPageClick(int number);
    bool SavePageClick();
    void ErasePageClick();
    void ClosePageClick();
    void ChooseSideCard(int side, const QString& name);
    bool ChooseCurrent(const QString& name);
    bool CopyClick();
    bool DeleteClick();
    // The notrump window of the structure; with a control's name, that control has the focus.
    void OpenStructure(char code, const QString& control = {});
    // Opens the page of the first control the filter found and puts the focus on it.
    bool ShowFound(int row);

    // Asks for the target of "Copy CC"; a save dialog unless replaced (tests).
    void SetFileChooser(std::function<QString()> chooser) { chooseFile_ = std::move(chooser); }

  private:
    class View;
    void BuildWindow();
    void RefreshLists();
    void ShowPage();
    void HidePage();
    void FilterChanged(const QString& text);
    QPushButton* Panel(int number) const;

    std::string folder_;
    std::unique_ptr<View> view_;
    std::unique_ptr<CardEditor> editor_;
    std::function<QString()> chooseFile_;
    TMyCCPage* pageWidget_ = nullptr;
    std::map<int, QPushButton*> panels_;
    QListWidget* nsList_ = nullptr;
    QListWidget* ewList_ = nullptr;
    QLabel* nsLabel_ = nullptr;
    QLabel* ewLabel_ = nullptr;
    QComboBox* currentBox_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QListWidget* found_ = nullptr;
    QLabel* pageTitle_ = nullptr;
    QScrollArea* pageArea_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* eraseButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    bool refreshing_ = false;
};

}  // namespace corvane::ui
