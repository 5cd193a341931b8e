/*
 * Shows a match score pad: the constructor builds a menu bar (print, IMP/MP switch, score book,
 * close) above a MarkupGrid, restores or defaults the window geometry, fills the grid through
 * RefreshScores, and then grows the window to fit the filled grid and menu. RefreshScores asks the
 * scoring core for a pad over the match's boards in the current mode and shows its cells with the
 * first two rows in bold. It then reloads setup_.HandNumber into the file so the table's board is
 * unchanged. done() moves the file to the last board the pad showed and writes the window
 * rectangle back into Options.
 */
#include "ui/scoring/TMatchScoreDlg.h"

#include "ui/common/FitOnScreen.h"
#include "ui/common/MarkupGrid.h"
#include "ui/common/Text.h"

#include <QMenuBar>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace corvane::ui {

TMatchScoreDlg::TMatchScoreDlg(MatchPadSetup setup, Options& options, QWidget* parent)
    : QDialog(parent), setup_(std::move(setup)), options_(options) {
    setObjectName(QStringLiteral("MatchScorePad"));
    setWindowTitle(QStringLiteral("Match Score Pad"));
    // A stored mode outside 0 to 2 is pulled to the nearest end, so 5 becomes 2 and -1 becomes 0.
    mode_ = std::clamp(options.ScoringMode, 0, 2);
    handNumber_ = setup_.HandNumber;

    auto* layout = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    const auto add = [&](const char* name, const QString& text, auto handler) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
    };
    add("Print", QStringLiteral("&Print"), [this] { PrintSheetWithDialog(this, Sheet()); });
    add("SwitchScores", QStringLiteral("&IMP/MP scores"), [this] { SwitchMode(); });
    add("ScoreBook", QStringLiteral("&Score Book"), [this] {
        // The score book opens only when a callback was given, on the last board shown but never
        // below 1, so a pad with LastBoardShown 0 opens board 1.
        if (setup_.ScoreBook) setup_.ScoreBook(std::max(1, pad_.LastBoardShown));
    });
    add("Close", QStringLiteral("Close"), [this] { accept(); });
    layout->setMenuBar(menu);
    grid_ = new MarkupGrid(this);
    grid_->setObjectName(QStringLiteral("MatchGrid"));
    layout->addWidget(grid_);

    const WindowRect& r = options.MatchRect;
    // Top of -1 marks "no stored rectangle", and a rectangle with no width or height is also
    // ignored; both fall back to 640 by 400. For example, Left 10 and Right 650 give a width of
    // 640.
    if (r.Top != -1 && r.Right > r.Left && r.Bottom > r.Top) {
        setGeometry(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    } else {
        resize(640, 400);
    }
    // The pad must be filled before the size below is worked out, because ContentsSize depends on
    // the cells and their fitted columns.
    RefreshScores();
    // A stored size (the first one is small) never hides columns or the menu: the pad opens wide
    // enough for every column and tall enough for its rows, as far as the screen allows.
    const QMargins margins = layout->contentsMargins();
    // The vertical scroll bar's width is added so that, if it appears, it does not cover the last
    // column.
    const QSize grid = grid_->ContentsSize() +
                       QSize(grid_->verticalScrollBar()->sizeHint().width(), 0);
    FitOnScreen(this, QSize(std::max(grid.width(), menu->sizeHint().width()),
                            menu->sizeHint().height() + grid.height()) +
                          QSize(margins.left() + margins.right(), margins.top() + margins.bottom()));
}

void TMatchScoreDlg::RefreshScores() {
    TBridgeINI& file = *setup_.File;
    // The first hand is at least 1, and a LastHandInMatch of 0 or less means the match runs
    // through the file's last board.
    const int first = std::max(1, options_.FirstHandInMatch);
    const int last = options_.LastHandInMatch > 0 ? options_.LastHandInMatch : file.LastBoard();
    pad_ = corvane::RefreshScores(file, first, last, setup_.Person, mode_);
    grid_->SetCells(pad_.Cells);
    QFont bold = grid_->font();
    bold.setBold(true);
    // Rows 0 and 1 are bolded over columnCount as it stands after SetCells, so every column of the
    // new pad is covered.
    for (int c = 0; c < grid_->columnCount(); ++c) {
        grid_->SetCellFont(0, c, bold);
        grid_->SetCellFont(1, c, bold);
    }
    grid_->resizeColumnsToContents();
    grid_->resizeRowsToContents();
    // The table stays on the board it was on.
    file.LoadBoard(setup_.HandNumber);
}

void TMatchScoreDlg::SwitchMode() {
    // The mode moves to whatever NextPadMode gives, and the whole pad is rebuilt in that mode.
    mode_ = NextPadMode(mode_);
    RefreshScores();
}

PrintSheet TMatchScoreDlg::Sheet() const {
    // Row 0 is left out of the printed rows; the min keeps begin()+1 from passing end() when Cells
    // is empty.
    TextGrid rows(pad_.Cells.begin() +
                      std::min<std::ptrdiff_t>(1, static_cast<std::ptrdiff_t>(pad_.Cells.size())),
                  pad_.Cells.end());
    PrintSheet sheet{windowTitle(), {}};
    QStringList names;
    for (const std::string& name : pad_.Participants) names << FromCore(name);
    sheet.Sections.push_back({names.join(QStringLiteral("  /  ")), rows, 1});
    return sheet;
}

void TMatchScoreDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    grid_->resizeColumnsToContents();
}

void TMatchScoreDlg::done(int result) {
    TBridgeINI& file = *setup_.File;
    // When the pad showed no board, handNumber_ keeps the value taken from the setup and the file
    // is not reloaded.
    if (pad_.LastBoardShown > 0) {
        handNumber_ = pad_.LastBoardShown;
        file.LoadBoard(handNumber_);
    }
    const QRect g = geometry();
    // The closing geometry is stored so the next pad opens at the same place; the constructor
    // reads it back as Right minus Left and Bottom minus Top.
    options_.MatchRect = {g.left(), g.top(), g.right(), g.bottom()};
    QDialog::done(result);
}

}  // namespace corvane::ui
