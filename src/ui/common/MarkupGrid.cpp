/*
 * Keeps each cell's raw "~" markup as its item text and lets a private delegate draw and measure
 * that markup, so reading a cell back gives the markup rather than the symbols. SetCells fills the
 * grid from the core's 8-bit rows, reusing existing items. FitToContents and ContentsSize add up
 * column widths and row heights once the cells are sized. The constructor makes the grid
 * read-only: no editing, selection or focus, and both headers hidden.
 */
#include "ui/common/MarkupGrid.h"

#include "ui/common/Text.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace corvane::ui {

namespace {

class MarkupDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The style draws the background, selection and focus with the text emptied, and the markup is
    // drawn over it, so the raw "~" letters never show. The ink is the item's ForegroundRole brush
    // when one is set, otherwise highlighted text for a selected cell and plain text otherwise.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        const QString markup = plain.text;
        // Cleared so drawControl paints only the frame of the cell; the markup is kept in `markup`
        // for PaintMarkup.
        plain.text.clear();
        const QWidget* widget = option.widget;
        // Without a widget there is no style, and only the markup is drawn, with no background.
        QStyle* style = widget ? widget->style() : nullptr;
        if (style) style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, widget);
        painter->save();
        painter->setFont(plain.font);
        const QColor ink = plain.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                     : QPalette::Text);
        const QVariant foreground = index.data(Qt::ForegroundRole);
        // The 3-pixel inset on each side matches the 8 pixels of width that sizeHint adds.
        PaintMarkup(*painter, option.rect.adjusted(3, 0, -3, 0), int(plain.displayAlignment), markup,
                    foreground.isValid() ? foreground.value<QBrush>().color() : ink);
        painter->restore();
    }

    // Measures the markup as drawn, with symbols instead of "~" letters. Example: "1~C\n2~H" with
    // a 16-pixel font height gives a height of 2 × 16 + 4 = 36 and the width of the wider of its
    // two lines plus 8.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        const QFontMetrics metrics(plain.font);
        return QSize(MarkupWidth(metrics, plain.text) + 8,
                     int(plain.text.count(u'\n') + 1) * metrics.height() + 4);
    }
};

}  // namespace

MarkupGrid::MarkupGrid(QWidget* parent) : QTableWidget(parent) {
    setItemDelegate(new MarkupDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    verticalHeader()->hide();
    horizontalHeader()->hide();
    setShowGrid(true);
}

// Rows shorter than the widest one get empty cells: rows of 3 and 5 cells give 5 columns, and the
// first row's last two cells are blank. Items that already exist are only given new text, so
// alignments and fonts set through SetCellAlignment and SetCellFont survive a refill; new items
// start centred.
void MarkupGrid::SetCells(const TextGrid& cells) {
    size_t columns = 0;
    for (const auto& row : cells) columns = std::max(columns, row.size());
    setRowCount(int(cells.size()));
    setColumnCount(int(columns));
    for (size_t r = 0; r < cells.size(); ++r) {
        for (size_t c = 0; c < columns; ++c) {
            const QString text = c < cells[r].size() ? FromCore(cells[r][c]) : QString();
            QTableWidgetItem* cell = item(int(r), int(c));
            if (!cell) {
                cell = new QTableWidgetItem;
                cell->setTextAlignment(Qt::AlignCenter);
                setItem(int(r), int(c), cell);
            }
            cell->setText(text);
        }
    }
}

// Returns the stored markup with its "~" letters; a cell with no item gives an empty string.
QString MarkupGrid::CellMarkup(int row, int column) const {
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

void MarkupGrid::SetCellAlignment(int row, int column, Qt::Alignment alignment) {
    if (QTableWidgetItem* cell = item(row, column)) cell->setTextAlignment(alignment);
}

void MarkupGrid::SetCellFont(int row, int column, const QFont& font) {
    if (QTableWidgetItem* cell = item(row, column)) cell->setFont(font);
}

// The minimum height is capped at 400 so a long grid scrolls, while the width is never capped.
// Headers are not counted here.
void MarkupGrid::FitToContents() {
    resizeColumnsToContents();
    resizeRowsToContents();
    int width = 2 * frameWidth(), height = 2 * frameWidth();
    for (int c = 0; c < columnCount(); ++c) width += columnWidth(c);
    for (int r = 0; r < rowCount(); ++r) height += rowHeight(r);
    setMinimumSize(width, std::min(height, 400));
}

QSize MarkupGrid::ContentsSize() const {
    int width = 2 * frameWidth(), height = 2 * frameWidth();
    for (int c = 0; c < columnCount(); ++c) width += columnWidth(c);
    for (int r = 0; r < rowCount(); ++r) height += rowHeight(r);
    // Headers count only while shown; the constructor hides both, so normally this is the frame
    // plus the cells.
    if (!verticalHeader()->isHidden()) width += verticalHeader()->sizeHint().width();
    if (!horizontalHeader()->isHidden()) height += horizontalHeader()->sizeHint().height();
    return {width, height};
}

}  // namespace corvane::ui
