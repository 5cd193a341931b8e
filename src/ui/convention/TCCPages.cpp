/*
 * Supplies the widget for each open card page and a defence page that adds a summary grid under
 * its controls. The grid is hidden until one of two radio groups picks a defence that has a
 * summary, and is then filled with a bold label column beside the meanings.
 */
#include "ui/convention/TCCPages.h"

#include "convention/DefenceSummary.h"
#include "ui/common/MarkupGrid.h"

#include <QGridLayout>
#include <QHeaderView>

namespace corvane::ui {

namespace {
constexpr int LabelColumnWidth = 40;
}

// The summary takes a new last row spanning both grid columns, below every group the base class
// built.
TPage13::TPage13(CardPage& page, QWidget* parent) : TMyCCPage(page, parent) {
    summary_ = new MarkupGrid(this);
    summary_->setObjectName(QStringLiteral("DefenceSummary"));
    summary_->horizontalHeader()->hide();
    summary_->verticalHeader()->hide();
    summary_->hide();
    PageGrid()->addWidget(summary_, PageGrid()->rowCount(), 0, 1, 2);
    // Load runs again here because the base constructor's Load ran while the object was still a
    // TMyCCPage, so its GroupChosen calls reached the empty base version and never this override.
    Load();
}

void TPage13::GroupChosen(int controlIndex, int item) {
    // A negative item means the group has no button checked, since Store and Load pass checkedId's
    // -1 through.
    if (!summary_ || item < 0) return;
    const CCControl& control = Page().Controls()[static_cast<size_t>(controlIndex)];
    if (control.Name != "VNTW" && control.Name != "VNTS") return;
    // The item indexes the codes taken from the control's hint; an item past the last code, or a
    // code without a summary, leaves the grid as it was.
    const std::vector<std::string> codes = ChoiceCodes(control.Hint);
    if (item >= static_cast<int>(codes.size())) return;
    const DefenceSummary* defence = FindDefenceSummary(codes[static_cast<size_t>(item)]);
    if (!defence) return;
    TextGrid cells;
    for (size_t row = 0; row < defence->Rows.size(); ++row) {
        cells.push_back({std::string(DefenceSummaryLabels[row]), std::string(defence->Rows[row])});
    }
    summary_->SetCells(cells);
    QFont bold = summary_->font();
    bold.setBold(true);
    for (int row = 0; row < summary_->rowCount(); ++row) summary_->SetCellFont(row, 0, bold);
    summary_->FitToContents();
    // The labels are short; the meanings take the rest of the width.
    summary_->setColumnWidth(0, LabelColumnWidth);
    summary_->horizontalHeader()->setStretchLastSection(true);
    summary_->show();
}

// Only page 13 gets its own class; every other page number gets the plain table of controls.
TMyCCPage* CreateCCPage(CardPage& page, QWidget* parent) {
    if (page.Number() == 13) return new TPage13(page, parent);
    return new TMyCCPage(page, parent);
}

}  // namespace corvane::ui
