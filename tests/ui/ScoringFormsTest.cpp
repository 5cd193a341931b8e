// The score book, match form, match score pad and scoring analysis forms, and their printed sheets.
#include "UiTest.h"

#include "ui/common/MarkupGrid.h"
#include "ui/common/Messages.h"
#include "ui/scoring/SheetPrint.h"
#include "ui/scoring/TAnalysisForm.h"
#include "ui/scoring/TMatchForm.h"
#include "ui/scoring/TMatchScoreDlg.h"
#include "ui/scoring/TScoreBook.h"

#include "scoring/Analysis.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <memory>

namespace corvane::ui::test {

namespace {

const char* const DealText =
    "N:874.Q87.KQJ7.QT6 KJ95.JT9.A6.K942 T6.AK542.T84.A87 AQ32.63.9532.J53";

// Makes a board section named with a leading underscore below 10 and without one from 10 up. For
// example, Board(3) opens "[_3]" and Board(12) opens "[12]". Every board has North as dealer, no
// vulnerability and the same DealText.
std::string Board(int n) {
    return "[" + std::string(n < 10 ? "_" : "") + std::to_string(n) +
           "]\nBoard=" + std::to_string(n) + "\nDealer=N\nVulnerable=None\nDeal=" + DealText + "\n";
}

// Makes a result section named "_n.who", for example "[_1.Ann]", with the underscore for any n.
// South is `who`, East is Cat and West is Dan at every table, and all results share the same
// auction. `lines` supplies the declarer, contract, result, score and any play.
std::string Result(int n, const std::string& who, const std::string& north,
                   const std::string& lines) {
    return "[_" + std::to_string(n) + "." + who + "]\nNorth=" + north + "\nEast=Cat\nSouth=" + who +
           "\nWest=Dan\nAuction=1S,Pass,4S,Pass,Pass,Pass\n" + lines;
}

// Ann and the closed room on boards 1 and 2, Eve on board 1; board 3 not played.
std::string BookText() {
    // Eight cards make two tricks. Only Ann's and the closed room's board 1 results carry them, so
    // only those tables can be replayed; Eve's result has no play.
    const std::string play = "Play=H3,H7,HJ,HA,C3,CQ,CK,C7\n";
    // Board 1 scores NS 420 (Ann), -50 (Closed Room) and 170 (Eve). Board 2 is 400 at both tables.
    // The tests below count rows and IMPs from these figures.
    return Board(1) +
           Result(1, "Ann", "Bob", "Declarer=S\nContract=4S\nResult=10\nScore=NS 420\n" + play) +
           Result(1, "Closed Room", "Nick",
                  "Declarer=S\nContract=4S\nResult=9\nScore=NS -50\n" + play) +
           Result(1, "Eve", "Fay", "Declarer=S\nContract=2S\nResult=10\nScore=NS 170\n") +
           Board(2) +
           Result(2, "Ann", "Bob", "Declarer=S\nContract=3NT\nResult=9\nScore=NS 400\n") +
           Result(2, "Closed Room", "Nick", "Declarer=S\nContract=3NT\nResult=9\nScore=NS 400\n") +
           Board(3);
}

// Binary mode writes the "\n" line ends unchanged. The temporary stream is closed at the end of
// the statement, so the file is complete before TBridgeINI reads it.
void Write(const QString& path, const std::string& text) {
    std::ofstream(path.toStdString(), std::ios::binary) << text;
}

// A missing widget aborts the run through qFatal instead of returning null, so callers use the
// result without a check.
template <class W>
W* Find(const QWidget& form, const char* name) {
    W* widget = form.findChild<W*>(QString::fromLatin1(name));
    if (!widget) qFatal("no widget %s", name);
    return widget;
}

// Reads a cell's markup, in which suits are written with a "~" before the suit letter, as in "1~S"
// and "~C7".
QString Cell(const MarkupGrid* grid, int row, int column) {
    return grid->CellMarkup(row, column);
}

}  // namespace

// Each test writes its own file into a QTemporaryDir, so no test sees another's changes.
class ScoringFormsTest : public QObject {
    Q_OBJECT

    QStringList messages_;
    // The button the message responder returns whenever a message offers it. Otherwise it returns
    // Ok.
    QMessageBox::StandardButton answer_ = QMessageBox::Yes;

  private Q_SLOTS:
    // Runs before every test. It clears the recorded texts and resets the answer to Yes. It then
    // routes every message through a lambda that records the text, so tests can check exactly what
    // was shown.
    void init() {
        messages_.clear();
        answer_ = QMessageBox::Yes;
        SetMessageResponder([this](const QString& text, QMessageBox::StandardButtons buttons) {
            messages_ << text;
            return buttons.testFlag(answer_) ? answer_ : QMessageBox::Ok;
        });
    }
    // Runs after every test and removes the responder, so no message in later code reaches a
    // lambda that captured this test object.
    void cleanup() { SetMessageResponder({}); }

    void ScoreBookMovesBetweenBoardsTablesAndTricks() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("book.ini"));
        Write(path, BookText());
        TBridgeINI file(path.toStdString());
        ScoreBookSetup setup{&file, 2, 1, false, 1, "Ann", ImpScoring};
        // With these setup values the book opens on the board page at board 1.
        TScoreBook book(setup);
        QCOMPARE(book.windowTitle(), QStringLiteral("Score Book - book.ini"));
        auto* pages = Find<QTabWidget>(book, "Pages");
        QCOMPARE(pages->currentIndex(), int(TScoreBook::BoardPage));
        auto* grid = Find<MarkupGrid>(book, "BoardGrid");
        // A header row plus the three results of board 1. Row 3 column 6 holds the closed room's
        // -50, the row clicked further down.
        QCOMPARE(grid->rowCount(), 4);
        QCOMPARE(Cell(grid, 1, 1), QStringLiteral("Ann"));
        QCOMPARE(Cell(grid, 3, 6), QStringLiteral("-50"));
        QVERIFY(!Find<QPushButton>(book, "PriorDeal")->isEnabled());
        Find<QPushButton>(book, "NextDeal")->click();
        QCOMPARE(book.ShownBoard(), 2);
        QCOMPARE(Find<QLabel>(book, "BoardLabel")->text(), QStringLiteral("Board 2"));
        Find<QPushButton>(book, "NextDeal")->click();
        // Board 3 has no results, so the grid shows a "hasn't" row in place of results. As the
        // last board, it disables NextDeal, just as board 1 disables PriorDeal.
        QCOMPARE(Cell(grid, 1, 2), QStringLiteral("This deal hasn't"));
        QVERIFY(!Find<QPushButton>(book, "NextDeal")->isEnabled());
        Find<QPushButton>(book, "PriorDeal")->click();
        Find<QPushButton>(book, "PriorDeal")->click();
        QCOMPARE(book.ShownBoard(), 1);

        // A click on a result row shows that table, replayed trick by trick.
        Q_EMIT grid->cellClicked(3, 0);
        // A click on any cell of a result row switches to the table page for that row's table.
        QCOMPARE(pages->currentIndex(), int(TScoreBook::TablePage));
        QCOMPARE(book.SelectedTable(), std::string("Closed Room"));
        auto* bidding = Find<MarkupGrid>(book, "BiddingGrid");
        QCOMPARE(Cell(bidding, 1, 1), QStringLiteral("Nick"));
        // Row 1 holds the players' names, here the closed room's North, Nick. Row 2 holds the
        // first call, where the file's "1S" appears as "1~S".
        QCOMPARE(Cell(bidding, 2, 1), QStringLiteral("1~S"));
        auto* forward = Find<QPushButton>(book, "TrickForward");
        auto* back = Find<QPushButton>(book, "TrickBack");
        QVERIFY(forward->isEnabled());
        QVERIFY(!back->isEnabled());
        // The trick grid fills in after this pause, which is why the cell below is read with
        // QTRY_COMPARE: it retries until the value matches or its timeout runs out.
        book.SetTrickPause(1);
        forward->click();
        forward->click();
        QCOMPARE(book.TrickShown(), 2);
        QVERIFY(!forward->isEnabled());  // eight cards stored: two tricks
        auto* trick = Find<MarkupGrid>(book, "TrickGrid");
        // The second trick in the Play line is C3, CQ, CK, C7, so C3 and C7 appear once two tricks
        // are shown. Stepping back shows the first trick's H7.
        QTRY_COMPARE(Cell(trick, 2, 0), QStringLiteral(" ~C3"));
        QCOMPARE(Cell(trick, 4, 1), QStringLiteral("~C7"));
        back->click();
        QCOMPARE(Cell(trick, 0, 1), QStringLiteral("~H7"));
        QCOMPARE(Cell(Find<MarkupGrid>(book, "InfoLeft"), 3, 1), QStringLiteral("1"));

        // "&Next Table" runs through the board's results and wraps.
        QStringList tables;
        // Starting from the closed room, three clicks visit Eve, then Ann, and wrap back to the
        // closed room.
        for (int i = 0; i < 3; ++i) {
            Find<QPushButton>(book, "NextTable")->click();
            tables << QString::fromStdString(book.SelectedTable());
        }
        QCOMPARE(tables, (QStringList{QStringLiteral("Eve"), QStringLiteral("Ann"),
                                      QStringLiteral("Closed Room")}));
        // Changing the table resets the replay to no tricks shown.
        QCOMPARE(book.TrickShown(), 0);
        QVERIFY(messages_.isEmpty());
    }

    void ScoreBookOpensOnTheClosedRoomAndRanksPairs() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("book.ini"));
        Write(path, BookText());
        TBridgeINI file(path.toStdString());
        // These setup values open the table page on board 2 at the closed room.
        TScoreBook book({&file, 1, 2, false, 1, "Ann", ImpScoring});
        QCOMPARE(Find<QTabWidget>(book, "Pages")->currentIndex(), int(TScoreBook::TablePage));
        QCOMPARE(book.SelectedTable(), std::string("Closed Room"));
        QCOMPARE(book.ShownBoard(), 2);

        book.ShowPage(TScoreBook::TotalsPage);
        auto* totals = Find<MarkupGrid>(book, "TotalsGrid");
        QCOMPARE(Cell(totals, 1, 1), QStringLiteral("Ann & Bob"));
        // On board 1, Ann's 420 differs by 470 from the closed room's -50 and by 250 from Eve's
        // 170.
        QCOMPARE(Cell(totals, 1, 3),
                 QStringLiteral("8.00"));  // 10 and 6 IMPs averaged on board 1, 0 on board 2
        Find<QRadioButton>(book, "EWPairs")->click();
        QCOMPARE(Cell(totals, 1, 1).endsWith(QStringLiteral("& Cat")), true);
        // Board 2 has no Eve result, but the closed room's East and West are still Cat and Dan.
        QCOMPARE(totals->rowCount(), 2);  // Dan & Cat at every table, the closed room's too
        Q_EMIT totals->cellClicked(1, 1);
        // Clicking a pair's cell selects that pair's player for the player page.
        QCOMPARE(book.SelectedPlayer(), std::string("Dan"));
        Find<QRadioButton>(book, "AllPairs")->click();
        Find<QRadioButton>(book, "AllHands")->click();
        QCOMPARE(totals->rowCount(), 5);
    }

    void ScoreBookDeletesAResultAndWritesTheFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("book.ini"));
        Write(path, BookText());
        TBridgeINI file(path.toStdString());
        // These values open with Eve as the player. Her player page shows a header and her one
        // result on board 1.
        TScoreBook book({&file, 0, 1, false, 1, "Eve", ImpScoring});
        book.ShowPage(TScoreBook::PlayerPage);
        auto* grid = Find<MarkupGrid>(book, "PlayerGrid");
        QCOMPARE(Find<QLabel>(book, "ResultsFor")->text(), QStringLiteral("Results For Eve"));
        QCOMPARE(grid->rowCount(), 2);
        // Answering No leaves the result in place; the row count below proves nothing was removed.
        answer_ = QMessageBox::No;
        Find<QPushButton>(book, "DeleteResult")->click();
        QCOMPARE(messages_.back(),
                 QStringLiteral("Delete the results for deal #1 from the Bridge File?"));
        QCOMPARE(grid->rowCount(), 2);
        answer_ = QMessageBox::Yes;
        Find<QPushButton>(book, "DeleteResult")->click();
        // After the Yes, Eve has no result left, so the page shows her "hasn't" row. A further
        // press only reports that there is nothing to delete.
        QCOMPARE(Cell(grid, 1, 2), QStringLiteral("Eve hasn't"));
        Find<QPushButton>(book, "DeleteResult")->click();
        QCOMPARE(messages_.back(), QStringLiteral("Can't delete because there are no results!"));
        // Accepting writes the book back to its file. Rereading it shows board 1 down to Ann's and
        // the closed room's results, with all three boards kept.
        book.accept();
        TBridgeINI again(path.toStdString());
        QCOMPARE(again.ResultSections(1).size(), std::size_t(2));
        QCOMPARE(again.BoardCount(), 3);
    }

    void PrintedScoreSheetHasItsRowsAndPages() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("book.ini"));
        Write(path, BookText());
        TBridgeINI file(path.toStdString());
        TScoreBook book({&file, 2, 1, false, 1, "Ann", ImpScoring});
        // The board page at board 1 gives a single section.
        const PrintSheet sheet = book.SheetOfPage();
        QCOMPARE(sheet.Sections.size(), std::size_t(1));

        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
        printer.setOutputFileName(pdf);
        QVERIFY(PaintSheet(sheet, printer));
        QFile written(pdf);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        // Counting "/Type /Page" followed by a newline, return or space counts page objects only,
        // not the "/Type /Pages" tree node. The single page shows board 1 fits on one sheet.
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                     bytes.count("/Type /Page "),
                 1);

        // The layout printed from: the title, then the header and one line per result.
        const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
        const auto pages =
            LayoutSheet(sheet, page.size(), QFont(QStringLiteral("Sans Serif"), 10), &printer);
        QCOMPARE(pages.size(), std::size_t(1));
        QStringList rows;
        for (const PrintedLine& line : pages[0].Lines) {
            QStringList cells;
            for (const PrintedText& cell : line.Cells) cells << cell.Text;
            rows << cells.join(QLatin1Char('|'));
        }
        QCOMPARE(rows.value(0), QStringLiteral("Score Book - book.ini"));
        // Row 1, between the title and the header, is not checked.
        QCOMPARE(rows.value(2),
                 QStringLiteral("Deal|Table|Declarer|Contract|By|Tricks|N-S Score|N-S IMPs"));
        QCOMPARE(rows.value(3), QStringLiteral("1|Ann|Ann|4~S|S|10|420|8.00|1"));
        // Title, row 1, header and the three results of board 1.
        QCOMPARE(rows.size(), 6);
        // Numbers are aligned right, texts left.
        QVERIFY(pages[0].Lines[3].Cells[6].RightAligned);
        QVERIFY(!pages[0].Lines[3].Cells[1].RightAligned);

        // A long grid continues on further pages, each beginning with the header row again.
        SheetSection longSection{QStringLiteral("Long"), {{"Deal", "Score"}}, 1};
        for (int r = 1; r <= 300; ++r) longSection.Cells.push_back({std::to_string(r), "420"});
        const auto many = LayoutSheet({QStringLiteral("T"), {longSection}}, page.size(),
                                      QFont(QStringLiteral("Sans Serif"), 10), &printer);
        QVERIFY(many.size() > 1);
        int dataRows = 0;
        for (std::size_t p = 0; p < many.size(); ++p) {
            // Each page after the first starts again with the header row.
            if (p > 0) QCOMPARE(many[p].Lines.front().Cells.front().Text, QStringLiteral("Deal"));
            for (const PrintedLine& line : many[p].Lines) {
                // Header rows have Row 0, so repeats on later pages are not counted, and exactly
                // 300 data lines must appear in all. Every cell must also end within the page
                // height, with half a pixel of slack.
                if (line.Row > 0) ++dataRows;
                for (const PrintedText& cell : line.Cells)
                    QVERIFY(cell.Box.bottom() <= page.height() + 0.5);
            }
        }
        QCOMPARE(dataRows, 300);
    }

    void MatchFormCreatesSelectsAndCancels() {
        QTemporaryDir dir;
        const std::string folder = dir.path().toStdString() + "/";
        std::unique_ptr<TBridgeINI> current;
        MatchFormHost host;
        host.PlayerFolder = folder;
        host.PlayerName = "Ann";
        // The host's callbacks stand for the program. Opening a hand file keeps it in `current`,
        // File hands it back, and DealBoard writes the same deal as each board. Today fixes the
        // date so the new file's name is known.
        host.OpenHandFile = [&](const std::string& path) {
            current = std::make_unique<TBridgeINI>(path);
            return ReadingReport{};
        };
        host.File = [&] { return current.get(); };
        host.DealBoard = [&](int board, std::vector<std::string>&) {
            current->HandNumber = board;
            current->Record = HandRecord{};
            DealFromPbn(DealText, current->Record.Holdings);
            current->WriteDeal(DealWriting{});
            return true;
        };
        host.Today = [] { return std::pair{7, 4}; };

        Options options;
        {
            // Each form sits in its own block, so it is destroyed before the next one is built
            // over the same host and options.
            TMatchForm form(host, options);
            QCOMPARE(form.windowTitle(), QStringLiteral("Play a Match"));
            auto* start = Find<QPushButton>(form, "StartMatch");
            QVERIFY(!start->isEnabled());
            QVERIFY(!Find<QPushButton>(form, "MatchResults")->isEnabled());
            Find<QRadioButton>(form, "Boards2")->click();
            Find<QRadioButton>(form, "Scoring1")->click();
            Find<QPushButton>(form, "CreateMatch")->click();
            QCOMPARE(Find<QLabel>(form, "MatchFile")->text(), QStringLiteral("Match 7-4.ini"));
            // Boards2 makes a 16-board match. Creating the match also sets the options' last hand,
            // the played seats and the scoring mode from the form.
            QCOMPARE(current->LastBoard(), 16);
            QVERIFY(start->isEnabled());
            QCOMPARE(start->text(), QStringLiteral("Start Match"));
            QCOMPARE(options.LastHandInMatch, 16);
            QCOMPARE(options.HandsPlayed, 1 << 3);
            QCOMPARE(form.ScoringMode(), 1);
            start->click();
            // Starting a new match accepts the form with no board finished yet.
            QCOMPARE(form.result(), int(QDialog::Accepted));
            QCOMPARE(form.LastFinishedBoard(), 0);
        }
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("Match 7-4.ini"))));
        {
            TMatchForm form(host, options);
            // With no board count chosen, "Match 7-4.ini" already exists, so the new file gets an
            // "a" suffix and 4 boards.
            Find<QPushButton>(form, "CreateMatch")->click();
            QCOMPARE(Find<QLabel>(form, "MatchFile")->text(), QStringLiteral("Match 7-4a.ini"));
            QCOMPARE(current->LastBoard(), 4);
        }

        // Selecting a match Ann has begun continues after her last finished board.
        const QString played = dir.filePath(QStringLiteral("Match 1-2.ini"));
        std::string text;
        // Twenty-four boards, with Ann's results on boards 1 and 2 only. Selecting this file picks
        // Boards3 and disables Boards0. It turns Start into "Cont. Match" and gives 2 as the last
        // finished board.
        for (int n = 1; n <= 24; ++n) text += Board(n);
        text += Result(1, "Ann", "Bob", "Declarer=S\nContract=4S\nResult=10\nScore=NS 420\n");
        text += Result(2, "Ann", "Bob", "Declarer=S\nContract=4S\nResult=10\nScore=NS 420\n");
        Write(played, text);
        host.ChooseMatchFile = [&] { return played.toStdString(); };
        {
            TMatchForm form(host, options);
            Find<QPushButton>(form, "SelectMatch")->click();
            QVERIFY(Find<QRadioButton>(form, "Boards3")->isChecked());
            QVERIFY(!Find<QRadioButton>(form, "Boards0")->isEnabled());
            QCOMPARE(Find<QPushButton>(form, "StartMatch")->text(), QStringLiteral("Cont. Match"));
            QCOMPARE(form.LastFinishedBoard(), 2);
            QCOMPARE(options.LastHandInMatch, 24);
            // Cancelling rejects the form and clears the options' last hand back to 0.
            Find<QPushButton>(form, "CancelMatch")->click();
            QVERIFY(form.MatchCancelled());
            QCOMPARE(form.result(), int(QDialog::Rejected));
            QCOMPARE(options.LastHandInMatch, 0);
        }
    }

    void MatchScorePadSwitchesModesAndRemembersWhereItWas() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Match 7-4.ini"));
        Write(path, BookText());
        TBridgeINI file(path.toStdString());
        Options options;
        options.FirstHandInMatch = 1;
        options.LastHandInMatch = 3;
        // A top of -1 lets the check at the end see that closing the pad stored a new position.
        options.MatchRect = {10, -1, 300, 300};
        int bookBoard = 0;
        // The callback records the board the pad asks the score book to open.
        TMatchScoreDlg pad({&file, "Ann", 3, [&](int board) { bookBoard = board; }}, options);
        QCOMPARE(pad.windowTitle(), QStringLiteral("Match Score Pad"));
        MarkupGrid* grid = pad.Grid();
        QCOMPARE(Cell(grid, 0, 1), QStringLiteral("Ann"));
        QCOMPARE(Cell(grid, 0, 6), QStringLiteral("Closed Room"));
        QCOMPARE(Cell(grid, 1, 5), QStringLiteral("IMPs"));
        // Ann's board 1 IMPs, the same 8.00 the score book's totals give.
        QCOMPARE(Cell(grid, 2, 5), QStringLiteral("8.00"));
        QCOMPARE(grid->rowCount(), 6);
        // Switching shows matchpoints in column 5 in place of IMPs.
        pad.findChild<QAction*>(QStringLiteral("SwitchScores"))->trigger();
        QCOMPARE(Cell(grid, 1, 5), QStringLiteral("MPs"));
        QCOMPARE(Cell(grid, 5, 5), QStringLiteral("2.50"));
        pad.findChild<QAction*>(QStringLiteral("ScoreBook"))->trigger();
        QCOMPARE(bookBoard, 2);
        QCOMPARE(pad.Sheet().Sections.front().Cells.front().front(), std::string("Board"));
        // Closing leaves the pad on board 2 and writes its geometry back into options.MatchRect.
        pad.findChild<QAction*>(QStringLiteral("Close"))->trigger();
        QCOMPARE(pad.HandNumber(), 2);
        QVERIFY(options.MatchRect.Top != -1);
    }

    // The forms open whole within the (small, 800x600) test screen: the match pad with every
    // column and its Close in sight though its stored size is the first, tiny one; the score
    // book's table page with its hand diagrams unclipped, scrolling where the screen is short.
    void FormsOpenWholeWithinTheScreen() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Match 7-4.ini"));
        Write(path, BookText());
        TBridgeINI file(path.toStdString());
        Options options;
        options.FirstHandInMatch = 1;
        options.LastHandInMatch = 3;
        options.MatchRect = {0, 0, 200, 200};  // as a new player file has it
        TMatchScoreDlg pad({&file, "Ann", 3, {}}, options);
        pad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pad));
        const QRect screen = pad.screen()->availableGeometry();
        // On failure the message gives the frame's position and size.
        QVERIFY2(screen.contains(pad.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(pad.frameGeometry().x()).arg(pad.frameGeometry().y())
                                .arg(pad.frameGeometry().width()).arg(pad.frameGeometry().height())));
        // Both scroll bars having a maximum of 0 means every row and column is in view.
        QCOMPARE(pad.Grid()->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(pad.Grid()->verticalScrollBar()->maximum(), 0);
        auto* menu = pad.findChild<QMenuBar*>();
        QAction* close = pad.findChild<QAction*>(QStringLiteral("Close"));
        // The Close item must have a non-empty box inside the menu bar's own rectangle.
        QVERIFY(menu->rect().contains(menu->actionGeometry(close)));
        QVERIFY(!menu->actionGeometry(close).isEmpty());

        TScoreBook book({&file, 0, 1, false, 1, "Ann", ImpScoring});
        book.show();
        QVERIFY(QTest::qWaitForWindowExposed(&book));
        // These setup values open the table page.
        QCOMPARE(Find<QTabWidget>(book, "Pages")->currentIndex(), int(TScoreBook::TablePage));
        QVERIFY(screen.contains(book.frameGeometry()));
        for (const char* name : {"Hand0", "Hand1", "Hand2", "Hand3", "TrickGrid"}) {
            auto* grid = Find<MarkupGrid>(book, name);
            // Each hand diagram and the trick grid must be at least as big as its contents in both
            // directions.
            QVERIFY2(grid->height() >= grid->ContentsSize().height() &&
                         grid->width() >= grid->ContentsSize().width(),
                     name);
        }
    }

    void AnalysisFormShowsTheRecordAndClearsIt() {
        AnalysisRecord record;
        record.Games[AnalysisCell(6, 0)] = 3;
        record.Imps[AnalysisCell(6, 0)] = 12;
        TAnalysisForm form(record, "Ann");
        QCOMPARE(form.windowTitle(), QStringLiteral("Scoring Analysis for Ann"));
        // Cell (6, 0) of the record appears at row 7 of the first grid. Its 4.00 is the 12 IMPs
        // over 3 games, and the third grid shows the 12.00 itself.
        QCOMPARE(Cell(form.Grid(0), 7, 3), QStringLiteral("4.00"));
        QCOMPARE(Cell(form.Grid(0), 10, 1).trimmed(), QStringLiteral("3"));
        QCOMPARE(Cell(form.Grid(1), 7, 1), QStringLiteral(" "));
        QCOMPARE(Cell(form.Grid(2), 10, 2), QStringLiteral("12.00"));
        answer_ = QMessageBox::No;
        // Answering No leaves the record as it was. After the Yes, the record equals a default one
        // and every data cell of all three grids is blank.
        Find<QPushButton>(form, "ClearScores")->click();
        QCOMPARE(messages_.back(), QStringLiteral("Zero out all scores?"));
        QCOMPARE(record.Games[AnalysisCell(6, 0)], 3);
        answer_ = QMessageBox::Yes;
        Find<QPushButton>(form, "ClearScores")->click();
        QCOMPARE(record, AnalysisRecord{});
        for (int g = 0; g < 3; ++g)
            for (int r = 1; r < form.Grid(g)->rowCount(); ++r)
                for (int c = 1; c < 4; ++c) QCOMPARE(Cell(form.Grid(g), r, c), QStringLiteral(" "));
        // One printed section per grid.
        QCOMPARE(form.Sheet().Sections.size(), std::size_t(3));
    }
};

CORVANE_UI_TEST(ScoringFormsTest)

}  // namespace corvane::ui::test

#include "ScoringFormsTest.moc"
