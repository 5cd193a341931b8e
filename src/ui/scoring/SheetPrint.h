// Printed score sheets: a title and one or more grids of text laid out in columns across pages.
// The layout is worked out first as plain positioned text, then painted, so the same model
// drives the printer, a PDF file and the checks of the tests.
#pragma once

#include "ui/common/MarkupGrid.h"

#include <QFont>
#include <QRectF>
#include <QString>

#include <vector>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace corvane::ui {

// One grid of a sheet, with an optional caption above it.
struct SheetSection {
    QString Caption;
    TextGrid Cells;
    int HeaderRows = 1;  // drawn bold and repeated on each new page
};

struct PrintSheet {
    QString Title;
    std::vector<SheetSection> Sections;
};

struct PrintedText {
    QRectF Box;
    QString Text;  // with the "~" suit markup still in it
    bool Bold = false;
    bool RightAligned = false;
};

// One printed line: the section it belongs to, and its cells (the title and captions are lines
// of their own, with section -1 and the caption's section).
struct PrintedLine {
    int Section = -1;
    int Row = -1;  // the grid row, -1 for a title or caption
    std::vector<PrintedText> Cells;
};

struct PrintedPage {
    std::vector<PrintedLine> Lines;
};

// Lays the sheet out on pages of `pageSize` (device units) with `font` measured on `device`.
// Columns get the width of their widest cell; number cells are aligned right.
std::vector<PrintedPage> LayoutSheet(const PrintSheet& sheet, const QSizeF& pageSize,
                                     const QFont& font, QPaintDevice* device);

// Paints the sheet on the printer, a page break between pages. False when painting could not
// start (no printer, an unwritable PDF file).
bool PaintSheet(const PrintSheet& sheet, QPrinter& printer);

// "Print" as the forms offer it: Qt's print dialog (a PDF file is one of its printers), then
// the sheet. False when the person cancelled or printing failed.
bool PrintSheetWithDialog(QWidget* parent, const PrintSheet& sheet);

}  // namespace corvane::ui
