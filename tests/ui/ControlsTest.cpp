// Text markup, the bidding box, the auction grid, the seed dialog, the double-dummy panel and the
// rubber pad.
#include "UiTest.h"

#include "cards/CallText.h"
#include "ui/bidding/AuctionCells.h"
#include "ui/bidding/BiddingBox.h"
#include "ui/bidding/SeatCallsDialog.h"
#include "ui/common/MarkupButton.h"
#include "ui/common/Messages.h"
#include "ui/common/Text.h"
#include "ui/dialogs/TDlgNewSeed.h"
#include "ui/scoring/RubberPadWindow.h"
#include "ui/settings/Colors.h"
#include "ui/table/DDPanel.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace corvane::ui::test {

// Drives the bidding, table, scoring and dialog widgets through Qt Test, one private slot per
// case, each building its own widget or auction and checking the text, colours, fonts, signals or
// messages that come back. Cases share no widgets; the one shared piece is the message responder,
// which the seed case replaces with a recorder that answers Ok and which cleanup resets
// afterwards. Several cases hand core-side std::string markup to the widgets and compare it with
// Qt strings through FromCore, the same conversion that the second case pins down byte for byte.
class ControlsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after every test function, pass or fail, so the recording responder
    // installed by the seed case never leaks into later cases.
    void cleanup() { SetMessageResponder({}); }

    // A tilde plus a suit letter or N becomes its own run, and the text between calls forms runs
    // of its own. The lower-case h in ~hX also counts, while ~Z and the lone trailing tilde stay
    // literal, so the input gives seven runs.
    void SuitMarkupBecomesColouredSymbols() {
        const auto runs = ParseMarkup(QStringLiteral("4~hX by ~S, ~N ~Z~"));
        QStringList texts;
        for (const auto& run : runs) texts << run.Text;
        QCOMPARE(texts, (QStringList{QStringLiteral("4"), QString(QChar(0x2665)), QStringLiteral("X by "),
                                     QString(QChar(0x2660)), QStringLiteral(", "), QStringLiteral("NT"),
                                     QStringLiteral(" ~Z~")}));
        // Run 1 is the ~h symbol in red, run 3 the ~S symbol with an invalid colour so the caller
        // falls back to its text colour, and run 5 the NT text in (0,0,128).
        QCOMPARE(runs[1].Color, QColor(210, 0, 0));
        QVERIFY(!runs[3].Color.isValid());  // spades take the text colour
        QCOMPARE(runs[5].Color, QColor(0, 0, 128));
        // The HTML form escapes '<' as &lt; and wraps the ~D symbol in a span whose #d20000 is the
        // same red as QColor(210,0,0).
        QCOMPARE(MarkupToHtml(QStringLiteral("1~D <")),
                 QStringLiteral("1<span style=\"color:#d20000\">%1</span> &lt;").arg(QChar(0x2666)));
    }

    // FromCore and ToCore convert between core 8-bit strings and QString. A round trip must give
    // back the same bytes; é maps to 0xE9, the euro sign to 0x80, and a character with no 8-bit
    // form becomes '?'.
    void CoreTextKeepsItsWindowsBytes() {
        const std::string dashes = "\x97\x97\x97 ";
        QCOMPARE(FromCore(dashes), QString(3, QChar(0x2014)) + QStringLiteral(" "));
        QCOMPARE(ToCore(FromCore(dashes)), dashes);
        QCOMPARE(ToCore(QStringLiteral("caf\u00e9 \u20ac")), std::string("caf\xe9 \x80"));
        QCOMPARE(ToCore(QString(QChar(0x4e2d))), std::string("?"));
    }

    // AuctionCells puts calls into columns West, North, East, South and starts a new row after
    // South. Seats before the dealer on row 0 get the dashed filler. With North dealing and five
    // calls, West is filler, North, East and South hold 1~S, Pass and Double, and row 1 holds
    // Redouble then Pass.
    void AuctionGridStartsInTheDealersColumn() {
        // North deals: West's cell is dashed, North's call opens row 0.
        TextGrid cells = AuctionCells(North, {BidCode(1, Spades), Pass, Double, Redouble, Pass});
        QCOMPARE(cells.size(), size_t(2));
        QCOMPARE(FromCore(cells[0][0]), QString(3, QChar(0x2014)) + QStringLiteral(" "));
        // Bids stay as tilde markup in the grid, not as symbols.
        QCOMPARE(cells[0][1], std::string("1~S"));
        QCOMPARE(cells[0][3], CallDisplayText(Double));    // South
        QCOMPARE(cells[1][0], CallDisplayText(Redouble));  // West, on the next round
        QCOMPARE(cells[1][1], CallDisplayText(Pass));
        // West deals: the first call is in column 0 of row 0, no dashes.
        cells = AuctionCells(West, {Pass});
        QCOMPARE(cells.size(), size_t(1));
        QCOMPARE(cells[0][0], CallDisplayText(Pass));
        // A cell after the last call holds one blank rather than an empty string.
        QCOMPARE(cells[0][1], std::string(" "));
        // South deals: three dashed cells before it.
        cells = AuctionCells(South, {Pass, Pass});
        // South is column 3, so columns 0 to 2 are filler. Only the first byte is compared,
        // against the same core byte as in the dash string above.
        QCOMPARE(cells[0][2].substr(0, 1), std::string("\x97"));
        QCOMPARE(cells[1][0], CallDisplayText(Pass));
    }

    // Each Selected signal carries a two-character code: strain letter then level for bids (S4,
    // N1), and fixed codes for Pass, Double and the helpers. Disabled call buttons emit nothing,
    // while the helper buttons emit whatever the enabled set.
    void BiddingBoxGivesSelectionCodesForEnabledCallsOnly() {
        BiddingBox box;
        QSignalSpy selected(&box, &BiddingBox::Selected);
        BiddingBox::CallSet legal;
        legal.set(Pass);
        legal.set(Double);
        // Every bid from BidCode(1, Hearts) up to LastBid is enabled, so lower bids such as 1
        // Clubs stay off, and so does Redouble, which is never set.
        for (int c = BidCode(1, Hearts); c <= LastBid; ++c) legal.set(size_t(c));
        box.SetEnabledCalls(legal);
        // The box must report back exactly the set it was given.
        QCOMPARE(box.EnabledCalls(), legal);
        QTest::mouseClick(box.CallButton(BidCode(4, Spades)), Qt::LeftButton);
        QTest::mouseClick(box.CallButton(BidCode(1, NoTrump)), Qt::LeftButton);
        QTest::mouseClick(box.CallButton(Pass), Qt::LeftButton);
        QTest::mouseClick(box.CallButton(Double), Qt::LeftButton);
        QTest::mouseClick(box.CallButton(Redouble), Qt::LeftButton);  // not enabled
        QTest::mouseClick(box.CallButton(BidCode(1, Clubs)), Qt::LeftButton);  // not enabled
        for (auto helper : {BiddingBox::Helper::Explain, BiddingBox::Helper::Hint, BiddingBox::Helper::TestBid,
                            BiddingBox::Helper::TakeBack}) {
            QTest::mouseClick(box.HelperButton(helper), Qt::LeftButton);
        }
        QStringList codes;
        for (const auto& args : selected) codes << args.at(0).toString();
        // Six call clicks yield only four codes because Redouble and 1 Clubs add nothing; the four
        // helper codes follow in click order.
        QCOMPARE(codes, (QStringList{"S4", "N1", "PA", "XD", "Ex", "Hi", "Te", "Ta"}));
        // The Redouble button keeps its label while disabled.
        QCOMPARE(box.CallButton(Redouble)->text(), QStringLiteral("X RDbl"));
        QCOMPARE(box.HelperButton(BiddingBox::Helper::TestBid)->toolTip(),
                 QStringLiteral("Test what any bid means in this sequence"));
    }

    // SetTestMode(true) sets the Window role to pure green, and turning it off must restore the
    // colour read before the switch, not a fixed default.
    void TestPadTurnsTheBoxGreenAndBack() {
        QWidget parent;
        auto* box = new BiddingBox(&parent);
        const QColor normal = box->palette().color(QPalette::Window);
        box->SetTestMode(true);
        QCOMPARE(box->palette().color(QPalette::Window), QColor(0, 255, 0));
        box->SetTestMode(false);
        QCOMPARE(box->palette().color(QPalette::Window), normal);
    }

    // accept() checks the entry first and keeps the dialog open on failure, reporting through the
    // message responder, so the lambda records each text instead of showing a modal box. The empty
    // entry gets the zero message, so empty counts as zero; eleven nines are too long.
    void SeedDialogRefusesZeroAndOverlongNumbers() {
        QStringList messages;
        SetMessageResponder([&](const QString& text, QMessageBox::StandardButtons) {
            messages << text;
            return QMessageBox::Ok;
        });
        TDlgNewSeed dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Enter a New Random Seed"));
        dialog.show();
        for (const char* typed : {"0", "000000000", "", "99999999999"}) {
            dialog.Entry()->setText(QString::fromLatin1(typed));
            dialog.accept();
            QVERIFY(dialog.isVisible());
        }
        QCOMPARE(messages, (QStringList{"The random number must not equal zero", "That random number was too long!",
                                        "The random number must not equal zero", "That random number was too long!"}));
        dialog.Entry()->clear();
        // The entry filters keystrokes: the letter x is dropped, the leading minus kept, so
        // -12345x6 becomes -123456, which accept() takes and Seed() returns as a negative int.
        QTest::keyClicks(dialog.Entry(), QStringLiteral("-12345x6"));
        QCOMPARE(dialog.Entry()->text(), QStringLiteral("-123456"));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.Seed(), -123456);
    }

    // SetTable fills six rows: row 0 holds the seat headers N E S W in columns 1 to 4, and rows 1
    // to 5 hold strains from notrump down to clubs in column 0, so row = 5 - strain index. With
    // tricks = seat + strain, East (1) in notrump (4) gives 5 and West (3) in clubs (0) gives 3.
    void DoubleDummyPanelShowsTricksAndMarksPar() {
        DDPanel panel;
        DDTricks tricks{};
        for (int seat = 0; seat < 4; ++seat) {
            for (int strain = 0; strain < 5; ++strain) tricks[size_t(seat)][size_t(strain)] = seat + strain;
        }
        panel.SetTable(tricks);
        MarkupGrid* grid = panel.Grid();
        QCOMPARE(grid->rowCount(), 6);
        QCOMPARE(grid->CellMarkup(0, 1), QStringLiteral("N"));
        QCOMPARE(grid->CellMarkup(0, 4), QStringLiteral("W"));
        QCOMPARE(grid->CellMarkup(1, 0), QStringLiteral("~N"));
        QCOMPARE(grid->CellMarkup(5, 0), QStringLiteral("~C"));
        QCOMPARE(grid->CellMarkup(1, 2), QStringLiteral("5"));  // East in notrump
        QCOMPARE(grid->CellMarkup(5, 4), QStringLiteral("3"));  // West in clubs
        // Header cells are bold from the start, which is why the checks below pick out par by
        // boldness on data cells only.
        QVERIFY(grid->item(0, 2)->font().bold());
        panel.SetParText(QStringLiteral("Par: 4~S N/S; N-S 620"));
        // South in spades is row 2, column 3; East's spade cell next to it must stay plain, so
        // exactly one cell is marked.
        panel.MarkPar(South, Spades);
        QVERIFY(grid->item(2, 3)->font().bold());
        QVERIFY(!grid->item(2, 2)->font().bold());
        // The par text is markup, so the label shows the spade symbol rather than ~S.
        QVERIFY(panel.ParLabel()->text().contains(QChar(0x2660)));
        // The next board's par moves the mark: the old cell is plain again, and a new table or a
        // passed-out par leaves no cell marked.
        panel.MarkPar(West, Clubs);
        QCOMPARE(panel.MarkedCell(), std::make_pair(5, 4));
        QVERIFY(grid->item(5, 4)->font().bold());
        QVERIFY(!grid->item(2, 3)->font().bold());
        QVERIFY(grid->item(0, 2)->font().bold());  // the header stays bold
        // Loading a table again clears the mark left by the previous MarkPar.
        panel.SetTable(tricks);
        QVERIFY(!grid->item(5, 4)->font().bold());
        panel.MarkPar(North, NoTrump);
        // (-1, -1) stands for a passed-out par: it clears the North notrump mark just set and
        // reports no marked cell.
        panel.MarkPar(-1, -1);
        QCOMPARE(panel.MarkedCell(), std::make_pair(-1, -1));
        QVERIFY(!grid->item(1, 1)->font().bold());
        QSignalSpy closed(&panel, &DDPanel::CloseClicked);
        QTest::mouseClick(panel.CloseButton(), Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(panel.CloseButton()->text(), QStringLiteral("Close DD Results"));
    }

    // SeatCallRows picks one seat's calls in auction order as rows of call markup and explanation.
    // West deals, so the order is W, N, E, S, W and West gets both club bids.
    void SeatCallsListOnlyThatSeatsCallsInOrder() {
        TableAuction auction;
        auction.Reset(West);
        QVERIFY(auction.Accept(BidCode(1, Clubs), "3+ clubs"));
        QVERIFY(auction.Accept(BidCode(1, Spades), "5+ spades"));
        QVERIFY(auction.Accept(Pass, "", "Pass"));
        QVERIFY(auction.Accept(Pass));
        QVERIFY(auction.Accept(BidCode(2, Clubs), "6+ clubs"));
        QCOMPARE(SeatCallRows(auction, West),
                 (TextGrid{{"1~C", "3+ clubs"}, {"2~C", "6+ clubs"}}));
        QCOMPARE(SeatCallRows(auction, North), (TextGrid{{"1~S", "5+ spades"}}));
        // A call without an alert shows what it meant.
        QCOMPARE(SeatCallRows(auction, East), (TextGrid{{"Pass", "Pass"}}));
        QCOMPARE(SeatCallRows(auction, South), (TextGrid{{"Pass", ""}}));

        // A seat yet to call gets a dialog that says so, not an empty grid.
        auction.Reset(South);
        // Reset(South) empties the auction, so East has no calls and the dialog hides its grid and
        // shows a label instead.
        SeatCallsDialog dialog(auction, East);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("East's Bids"));
        QCOMPARE(dialog.Grid()->rowCount(), 0);
        QVERIFY(dialog.Grid()->isHidden());
        QVERIFY(dialog.findChild<QLabel*>()->text().contains(QStringLiteral("no call")));
    }

    void AMeaningIsShownWholeAndLongTextBreaksIntoLines() {
        const std::string meaning =
            "Stayman, 8+ HCP, asks for a four-card major, may hold up to 5 spades, unbalanced or not";
        TableAuction auction;
        auction.Reset(North);
        QVERIFY(auction.Accept(BidCode(1, NoTrump), "15-17 HCP"));
        QVERIFY(auction.Accept(Pass));
        QVERIFY(auction.Accept(BidCode(2, Clubs), meaning));
        SeatCallsDialog dialog(auction, South);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QFontMetrics metrics(dialog.Grid()->font());
        // The meaning column must be at least as wide as the whole meaning as drawn, and the
        // tooltip repeats it, so no part of it is cut off.
        QVERIFY(dialog.Grid()->columnWidth(1) >= MarkupWidth(metrics, QString::fromStdString(meaning)));
        QVERIFY(dialog.Grid()->item(0, 1)->toolTip().contains(QStringLiteral("unbalanced or not")));

        // Broken at blanks, no line wider than asked where the words allow, nothing lost.
        const QString text = QStringLiteral("Partner ~S raise, up to 5 spades, unbalanced");
        // The limit is the drawn width of the first four words, spade symbol included, so the
        // sentence has to break at least once.
        const QString wrapped = WrapMarkup(text, metrics, MarkupWidth(metrics, QStringLiteral("Partner ~S raise, up")));
        QVERIFY(wrapped.count(QLatin1Char('\n')) >= 1);
        for (const QString& line : wrapped.split(QLatin1Char('\n')))
            QVERIFY(MarkupWidth(metrics, line) <= MarkupWidth(metrics, QStringLiteral("Partner ~S raise, up")));
        // Joining the lines with single blanks gives back the input exactly, so each break
        // replaced one blank and dropped nothing.
        QCOMPARE(wrapped.split(QLatin1Char('\n')).join(QLatin1Char(' ')), text);
    }

    void ReadableGreyForDisabledText() {
        // Disabled menu entries and buttons stay legible on the ground they are drawn on.
        const auto contrast = [](const QColor& a, const QColor& b) { return std::abs(a.lightness() - b.lightness()); };
        // From a light grey ground (0xef), disabled window and button text must lie at least 90
        // lightness steps from the active backgrounds and still differ from active text.
        const QPalette palette = WithReadableDisabledText(QPalette(QColor(0xef, 0xef, 0xef)));
        QVERIFY(contrast(palette.color(QPalette::Disabled, QPalette::WindowText),
                         palette.color(QPalette::Active, QPalette::Window)) >= 90);
        QVERIFY(palette.color(QPalette::Disabled, QPalette::WindowText) !=
                palette.color(QPalette::Active, QPalette::WindowText));
        QVERIFY(contrast(palette.color(QPalette::Disabled, QPalette::ButtonText),
                         palette.color(QPalette::Active, QPalette::Button)) >= 90);
    }

    void TheStartOfAnOverlongTextStaysInView() {
        // Text too wide for its box loses its end, not its beginning, whatever its alignment:
        // centred or right-aligned it is drawn as it would be from the left.
        const auto draw = [](int alignment) {
            // The 80 by 20 image is far narrower than the sentence, so all three alignments must
            // give pixel-identical images.
            QImage image(80, 20, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            PaintMarkup(painter, QRect(0, 0, 80, 20), alignment | Qt::AlignVCenter,
                        QStringLiteral("Std American N made 2~H + 2"), Qt::black);
            return image;
        };
        const QImage left = draw(Qt::AlignLeft);
        QCOMPARE(draw(Qt::AlignHCenter), left);
        QCOMPARE(draw(Qt::AlignRight), left);
    }

    // SetPad takes a 10-row, 3-column core grid and a row to highlight, here 6. The window shows
    // RubberPadRows rows, fills the highlighted row's first cell with (255,240,170), and leaves
    // row 5 without that colour.
    void RubberPadShowsTheCoreGrid() {
        RubberPadWindow pad;
        std::array<std::array<std::string, 3>, 10> cells{};
        cells[0][0] = "South made 4~S X + 1";
        cells[2] = {"", "WE", "THEY"};
        cells[6][1] = "120";
        pad.SetPad(ToTextGrid(cells), 6);
        QCOMPARE(pad.Grid()->rowCount(), RubberPadRows);
        QCOMPARE(pad.Grid()->CellMarkup(2, 1), QStringLiteral("WE"));
        QCOMPARE(pad.Grid()->CellMarkup(6, 1), QStringLiteral("120"));
        QCOMPARE(pad.Grid()->item(6, 0)->background().color(), QColor(255, 240, 170));
        QVERIFY(pad.Grid()->item(5, 0)->background().color() != QColor(255, 240, 170));
    }

};

CORVANE_UI_TEST(ControlsTest)

}  // namespace corvane::ui::test

#include "ControlsTest.moc"
