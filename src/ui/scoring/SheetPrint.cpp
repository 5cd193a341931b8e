/*
 * Lays a score sheet out as positioned text on pages, then paints it. LayoutSheet measures every
 * cell with the given font on the device and sizes each column to its widest cell. When a grid is
 * wider than the page, it narrows all columns alike, and it breaks pages by a fixed line height.
 * PaintSheet passes the printer's paint rectangle to LayoutSheet and draws each cell with the
 * markup painter. PrintSheetWithDialog shows Qt's print dialog first. Layout and painting measure
 * the same fonts on the same device.
 */
#include "ui/scoring/SheetPrint.h"

#include "ui/common/Text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace corvane::ui {

namespace {

// Needs at least one digit; apart from digits, only '.', ',', spaces and a sign in the first
// position are allowed. For example "-1,230" and " 12.5" pass, while "+" alone and "3NT" do not.
bool LooksNumeric(const std::string& text) {
    if (text.empty()) return false;
    bool digit = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (!(c == '.' || c == ',' || c == ' ' || ((c == '-' || c == '+') && i == 0))) {
            return false;
        }
    }
    return digit;
}

QString CellText(const std::string& cell) {
    return FromCore(cell);
}

}  // namespace

std::vector<PrintedPage> LayoutSheet(const PrintSheet& sheet, const QSizeF& pageSize,
                                     const QFont& font, QPaintDevice* device) {
    QFont bold = font;
    bold.setBold(true);
    const QFontMetricsF metrics(font, device);
    const QFontMetricsF boldMetrics(bold, device);
    // One pitch for every line, 1.3 times the bold font's height, so bold and plain rows line up.
    const qreal lineHeight = boldMetrics.height() * 1.3;
    // The width of "MM" in the plain font is used as the space between columns.
    const qreal gap = metrics.horizontalAdvance(QStringLiteral("MM"));

    std::vector<PrintedPage> pages(1);
    qreal y = 0;
    const auto newLine = [&](PrintedLine line) {
        // Breaks only when the page already has lines, so a line taller than a whole page is still
        // placed rather than making empty pages. Each cell's top is then set to the running y.
        if (y + lineHeight > pageSize.height() && !pages.back().Lines.empty()) {
            pages.emplace_back();
            y = 0;
        }
        for (PrintedText& cell : line.Cells) cell.Box.moveTop(y);
        pages.back().Lines.push_back(std::move(line));
        y += lineHeight;
    };
    const auto textLine = [&](int section, const QString& text, bool isBold) {
        PrintedLine line{section, -1, {}};
        line.Cells.push_back({QRectF(0, 0, pageSize.width(), lineHeight), text, isBold, false});
        newLine(std::move(line));
    };

    if (!sheet.Title.isEmpty()) {
        textLine(-1, sheet.Title, true);
        // Half a line of space after the title; each section is followed by the same gap.
        y += lineHeight / 2;
    }
    for (int s = 0; s < static_cast<int>(sheet.Sections.size()); ++s) {
        const SheetSection& section = sheet.Sections[static_cast<std::size_t>(s)];
        if (!section.Caption.isEmpty()) textLine(s, section.Caption, true);
        std::size_t columns = 0;
        // The column count is the longest row; shorter rows are treated as having empty trailing
        // cells.
        for (const auto& row : section.Cells) columns = std::max(columns, row.size());
        std::vector<qreal> widths(columns, 0);
        for (std::size_t r = 0; r < section.Cells.size(); ++r) {
            const QFontMetricsF& m =
                static_cast<int>(r) < section.HeaderRows ? boldMetrics : metrics;
            for (std::size_t c = 0; c < section.Cells[r].size(); ++c)
                widths[c] = std::max(
                    widths[c], m.horizontalAdvance(PlainMarkup(CellText(section.Cells[r][c]))));
        }
        // A sheet wider than the page is scaled into it by narrowing every column alike.
        qreal total = 0;
        for (qreal w : widths) total += w + gap;
        // For example, columns plus gaps totalling 1200 on a 1000-wide page give a scale of 0.833,
        // and every column with its gap shrinks to that fraction.
        const qreal scale = total > pageSize.width() && total > 0 ? pageSize.width() / total : 1.0;
        std::vector<PrintedLine> headerLines;
        for (std::size_t r = 0; r < section.Cells.size(); ++r) {
            PrintedLine line{s, static_cast<int>(r), {}};
            qreal x = 0;
            const bool header = static_cast<int>(r) < section.HeaderRows;
            for (std::size_t c = 0; c < columns; ++c) {
                const qreal width = (widths[c] + gap) * scale;
                const std::string& cell =
                    c < section.Cells[r].size() ? section.Cells[r][c] : std::string();
                // Empty or all-space cells get no box, but x still advances so later columns stay
                // aligned.
                if (cell.find_first_not_of(' ') != std::string::npos) {
                    // The box leaves half a scaled gap before the next column. Header cells are
                    // bold and never right aligned.
                    line.Cells.push_back({QRectF(x, 0, width - gap * scale / 2, lineHeight),
                                          CellText(cell), header, !header && LooksNumeric(cell)});
                }
                x += width;
            }
            if (header) {
                // Header lines are kept for repeating and are still placed below like any row.
                headerLines.push_back(line);
            } else if (y + lineHeight > pageSize.height()) {
                // A continued page starts with the grid's header rows again.
                pages.emplace_back();
                // Breaking here, before newLine would, puts the copied headers at the top of the
                // new page. newLine overwrites their old tops.
                y = 0;
                for (const PrintedLine& again : headerLines) newLine(again);
            }
            newLine(std::move(line));
        }
        y += lineHeight / 2;
    }
    return pages;
}

bool PaintSheet(const PrintSheet& sheet, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    QFont font(QStringLiteral("Sans Serif"), 10);
    painter.setFont(font);
    // The paint rectangle in device pixels is the page size given to the layout, in the units the
    // painter draws in.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const std::vector<PrintedPage> pages = LayoutSheet(sheet, page.size(), font, &printer);
    QFont bold = font;
    bold.setBold(true);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // A new page goes between pages, never before the first.
        if (p > 0) printer.newPage();
        for (const PrintedLine& line : pages[p].Lines) {
            for (const PrintedText& cell : line.Cells) {
                painter.setFont(cell.Bold ? bold : font);
                // Boxes are rounded to integer rectangles for the markup painter.
                PaintMarkup(painter, cell.Box.toRect(),
                            (cell.RightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                            cell.Text, Qt::black);
            }
        }
    }
    // Returns end()'s result, so a failure while finishing the job is also reported.
    return painter.end();
}

bool PrintSheetWithDialog(QWidget* parent, const PrintSheet& sheet) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setCopyCount(1);
    printer.setDocName(sheet.Title);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print"));
    // Cancelling the dialog returns false without painting anything.
    if (dialog.exec() != QDialog::Accepted) return false;
    return PaintSheet(sheet, printer);
}

}  // namespace corvane::ui
