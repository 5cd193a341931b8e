// One section of the convention card on screen, built from its table of controls: every control
// gets a widget named after it, inside the group box it follows. The widgets show and take back
// the values of a CardPage; the card keys are the page's business, not the widgets'.
#pragma once

#include "convention/CardPage.h"

#include <QWidget>

#include <vector>

class QAbstractButton;
class QButtonGroup;
class QGridLayout;

namespace corvane::ui {

class TMyCCPage : public QWidget {
    Q_OBJECT
  public:
    // The page must outlive the widget.
    explicit TMyCCPage(CardPage& page, QWidget* parent = nullptr);

    CardPage& Page() { return page_; }
    // The values of the page into the widgets, and back.
    void Load();
    void Store();

  Q_SIGNALS:
    // A notrump-structure button: the structure code is the first character of its caption.
    void StructureButtonClicked(char code);

  protected:
    // A radio group's choice changed (by the person or by Load).
    virtual void GroupChosen(int /*controlIndex*/, int /*item*/) {}
    QWidget* ControlWidget(size_t index) const { return widgets_[index]; }
    QGridLayout* PageGrid() const { return grid_; }

  private:
    void Build();
    void BoxClicked(size_t index, bool ticked);

    CardPage& page_;
    std::vector<QWidget*> widgets_;            // per control; the edit, box, group or combo
    std::vector<QButtonGroup*> buttonGroups_;  // per control: the group its buttons belong to
    QGridLayout* grid_ = nullptr;
};

}  // namespace corvane::ui
