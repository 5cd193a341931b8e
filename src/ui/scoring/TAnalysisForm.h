// "Scoring Analysis": the person's IMPs by kind of hand, declaring, defending and both.
#pragma once

#include "settings/Options.h"
#include "ui/scoring/SheetPrint.h"

#include <QDialog>

#include <array>
#include <string>

namespace corvane::ui {

class MarkupGrid;

class TAnalysisForm : public QDialog {
    Q_OBJECT
  public:
    TAnalysisForm(AnalysisRecord& record, const std::string& player, QWidget* parent = nullptr);

    MarkupGrid* Grid(int index) const { return grids_[static_cast<std::size_t>(index)]; }
    PrintSheet Sheet() const;
    // Redraws the three grids from the record, its totals recomputed.
    void SetUpForm();
    void ClearScoresClick();

  private:
    AnalysisRecord& record_;
    std::string player_;
    std::array<MarkupGrid*, 3> grids_{};
};

}  // namespace corvane::ui
