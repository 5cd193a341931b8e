/*
 * Builds a dialog that lists the calls one seat made in an auction, each with what it showed.
 * SeatCallRows walks the auction and keeps that seat's calls as two-column text rows. The
 * constructor fills a MarkupGrid from those rows, or shows a note and hides the grid when there
 * are none. It then sizes itself to the grid within the screen's limits.
 */
#include "ui/bidding/SeatCallsDialog.h"

#include "cards/CallText.h"
#include "ui/common/FitOnScreen.h"
#include "ui/common/Text.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace corvane::ui {

// The caller starts at the dealer and advances once per call through NextSeat, so a row is made
// only where the rotation lands on `seat`.
TextGrid SeatCallRows(const TableAuction& auction, TSeat seat) {
    TextGrid rows;
    TSeat caller = auction.Dealer();
    for (const TableCall& call : auction.Calls()) {
        // The second column prefers the call's Meaning and falls back to its Explanation only when
        // Meaning is empty.
        if (caller == seat) rows.push_back({CallDisplayText(call.Code), call.Meaning.empty() ? call.Explanation : call.Meaning});
        caller = NextSeat(caller);
    }
    return rows;
}

SeatCallsDialog::SeatCallsDialog(const TableAuction& auction, TSeat seat, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SeatCalls"));
    const QString name = FromCore(SeatNames[seat]);
    setWindowTitle(name + QStringLiteral("'s Bids"));
    auto* layout = new QVBoxLayout(this);
    const TextGrid rows = SeatCallRows(auction, seat);
    if (rows.empty()) layout->addWidget(new QLabel(name + QStringLiteral(" has made no call yet."), this));
    grid_ = new MarkupGrid(this);
    grid_->setObjectName(QStringLiteral("SeatCallsGrid"));
    grid_->SetCells(rows);
    grid_->setColumnCount(2);  // an empty list still has its two columns
    grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // Only the meaning column is left-aligned; the call column keeps the grid's own alignment.
    for (int r = 0; r < grid_->rowCount(); ++r) grid_->SetCellAlignment(r, 1, Qt::AlignLeft | Qt::AlignVCenter);
    grid_->setVisible(!rows.empty());
    layout->addWidget(grid_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Wide enough for the longest meaning where the screen allows; a meaning still too long for
    // the screen is whole in its cell's tip.
    grid_->resizeColumnsToContents();
    grid_->resizeRowsToContents();
    for (int r = 0; r < grid_->rowCount(); ++r) {
        if (QTableWidgetItem* meaning = grid_->item(r, 1)) meaning->setToolTip(MarkupToHtml(grid_->CellMarkup(r, 1)));
    }
    const QMargins margins = layout->contentsMargins();
    const QSize cells = grid_->ContentsSize();
    // The size is at least 420 by 260. For example, cells 300 wide with 11-pixel side margins give
    // 322, so the width stays 420.
    FitOnScreen(this, QSize(std::max(420, cells.width() + margins.left() + margins.right()),
                            std::max(260, cells.height() + buttons->sizeHint().height() + layout->spacing() +
                                              margins.top() + margins.bottom())));
}

}  // namespace corvane::ui
