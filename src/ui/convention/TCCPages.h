// The pages of the card editor. Every page is its table of controls on a TMyCCPage; the
// defence page also shows what the chosen defence to 1NT means.
#pragma once

#include "ui/convention/TMyCCPage.h"

namespace corvane::ui {

class MarkupGrid;

class TPage13 : public TMyCCPage {
    Q_OBJECT
  public:
    explicit TPage13(CardPage& page, QWidget* parent = nullptr);
    MarkupGrid* Summary() const { return summary_; }

  protected:
    void GroupChosen(int controlIndex, int item) override;

  private:
    MarkupGrid* summary_ = nullptr;
};

// The widget for an open page.
TMyCCPage* CreateCCPage(CardPage& page, QWidget* parent);

}  // namespace corvane::ui
