// The conventions after a 1NT of one notrump structure (main opening, second range, forcing
// club rebid, direct and balancing overcalls), kept under the structure's prefix on the card.
#pragma once

#include "convention/CardEditor.h"

#include <QDialog>

class QScrollArea;

namespace corvane::ui {

class TMyCCPage;

class TNTCnvts : public QDialog {
    Q_OBJECT
  public:
    TNTCnvts(CardEditor& editor, char code, QWidget* parent = nullptr);

    TMyCCPage* PageWidget() const { return pageWidget_; }
    // Scrolls the named control into view and gives it the focus.
    void FocusControl(const QString& name);
    // Writes the controls under the structure's prefix, saves the card and closes.
    void SaveClick();
    void EraseClick();

  private:
    CardEditor& editor_;
    char code_;
    CardPage page_;
    TMyCCPage* pageWidget_ = nullptr;
    QScrollArea* scroll_ = nullptr;
};

}  // namespace corvane::ui
