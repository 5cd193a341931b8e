/*
 * Shows the person's analysis record as three grids built from it by AnalysisGrid. The form holds
 * the record by reference, so Clear Scores empties the caller's record itself. SetUpForm
 * recomputes the totals and redraws the grids, after construction and after each clear. Sheet
 * rebuilds the same three grids for printing.
 */
#include "ui/scoring/TAnalysisForm.h"

#include "scoring/Analysis.h"
#include "ui/common/MarkupGrid.h"
#include "ui/common/Messages.h"
#include "ui/common/Text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane::ui {

namespace {

// One caption per grid, in grid index order, used both on screen and on the printed sheet.
const std::array<QString, 3> GridCaptions{
    QStringLiteral("N-S Declaring"), QStringLiteral("N-S Defending"), QStringLiteral("Totals")};

}  // namespace

TAnalysisForm::TAnalysisForm(AnalysisRecord& record, const std::string& player, QWidget* parent)
    : QDialog(parent), record_(record), player_(player) {
    setObjectName(QStringLiteral("ScoringAnalysis"));
    auto* layout = new QVBoxLayout(this);
    for (std::size_t g = 0; g < grids_.size(); ++g) {
        layout->addWidget(new QLabel(GridCaptions[g], this));
        grids_[g] = new MarkupGrid(this);
        grids_[g]->setObjectName(QStringLiteral("AnalysisGrid%1").arg(g));
        layout->addWidget(grids_[g]);
    }
    auto* buttons = new QHBoxLayout;
    auto* clear = new QPushButton(QStringLiteral("Clear Scores"), this);
    clear->setObjectName(QStringLiteral("ClearScores"));
    auto* print = new QPushButton(QStringLiteral("Prin&t"), this);
    print->setObjectName(QStringLiteral("Print"));
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("Close"));
    buttons->addWidget(clear);
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(clear, &QPushButton::clicked, this, &TAnalysisForm::ClearScoresClick);
    connect(print, &QPushButton::clicked, this, [this] { PrintSheetWithDialog(this, Sheet()); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    SetUpForm();
    resize(460, 720);
}

void TAnalysisForm::SetUpForm() {
    setWindowTitle(FromCore(AnalysisCaption(player_)));
    // Totals are summed into the record before drawing, so the totals grid agrees with the other
    // two.
    SumAnalysisTotals(record_);
    for (std::size_t g = 0; g < grids_.size(); ++g) {
        grids_[g]->SetCells(AnalysisGrid(record_, static_cast<int>(g)));
        // Row 0 is the header and keeps its alignment. In the other rows the first column is left
        // aligned and every later column right aligned.
        for (int r = 1; r < grids_[g]->rowCount(); ++r) {
            grids_[g]->SetCellAlignment(r, 0, Qt::AlignLeft | Qt::AlignVCenter);
            for (int c = 1; c < grids_[g]->columnCount(); ++c)
                grids_[g]->SetCellAlignment(r, c, Qt::AlignRight | Qt::AlignVCenter);
        }
        grids_[g]->resizeColumnsToContents();
        grids_[g]->resizeRowsToContents();
    }
}

void TAnalysisForm::ClearScoresClick() {
    if (ShowMessage(this, QStringLiteral("Zero out all scores?"),
                    QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // Runs only after Yes; the reset reaches the caller's record through the reference.
    record_ = AnalysisRecord{};
    SetUpForm();
}

PrintSheet TAnalysisForm::Sheet() const {
    PrintSheet sheet{windowTitle(), {}};
    for (std::size_t g = 0; g < grids_.size(); ++g)
        sheet.Sections.push_back({GridCaptions[g], AnalysisGrid(record_, static_cast<int>(g)), 1});
    return sheet;
}

}  // namespace corvane::ui
