// The hand review opened from the end-of-scoring panel after a hand played to the end: it
// computes while the window paints, then marks every card that cost a trick; the replay marks
// them on the table as they are played again, and the score book in its play grid.
#include "DefaultCardSolver.h"
#include "PassingBidder.h"
#include "UiTest.h"

#include "files/HandFileKeys.h"
#include "table/BridgeHandFile.h"
#include "ui/common/Messages.h"
#include "ui/common/MarkupGrid.h"
#include "ui/common/Text.h"
#include "ui/desktop/DealerOptionsPanel.h"
#include "ui/desktop/TDeskTop.h"
#include "ui/scoring/TScoreBook.h"
#include "ui/table/HandReviewDialog.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace corvane::ui::test {

class HandReviewTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() {
        SetMessageResponder([this](const QString& text, QMessageBox::StandardButtons) {
            messages_ << text;
            return QMessageBox::Ok;
        });
        dir_ = std::make_unique<QTemporaryDir>();
        files_ = std::make_unique<BridgeHandFileShelf>(dir_->path().toStdString());
        files_->OpenNewHands();
        TableServices services{
            &bidder_, &solver_, files_.get(), &dealing_, {}, dir_->path().toStdString(), nullptr};
        services.Options.PlayerName = "Alice";
        services.Options.ClearTableTime = 1;
        desk_ = std::make_unique<TDeskTop>(services);
        desk_->SetFormResponder([](Form form, std::int32_t) -> std::optional<FormResult> {
            if (form == Form::SeedDialog) return FormResult{true, 12345};
            return std::nullopt;  // every other form shows as usual
        });
        desk_->show();
        QVERIFY(QTest::qWaitForWindowExposed(desk_.get()));
    }

    void cleanup() {
        desk_.reset();
        SetMessageResponder({});
        messages_.clear();
    }

    void OpensAfterAHandAndMarksTheCardsThatCostATrick() {
        TableController& table = desk_->Controller();
        // Before any hand there is nothing to review.
        QVERIFY(desk_->HandReviewClick() == nullptr);
        QCOMPARE(messages_.value(0), QStringLiteral("There is no finished hand to review."));

        PlayTheHand();
        if (QTest::currentTestFailed()) return;

        QPushButton* button = desk_->Button(QStringLiteral("EOSReview"));
        QVERIFY(button != nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        auto* review = desk_->findChild<HandReviewDialog*>();
        QVERIFY(review != nullptr);
        QVERIFY(review->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(review->Finished(), 60000);
        QVERIFY(!review->Progress()->isVisible());

        // Every card of the hand is in the grid, trick by trick; the marked ones are the cards
        // whose verdict says they cost a trick, and each has its note with the better cards.
        const HandReview& result = review->Review();
        QCOMPARE(int(result.Cards.size()), 52);
        int costly = 0;
        for (const sds::CardVerdict& v : result.Cards) costly += v.Cost() > 0 ? 1 : 0;
        QCOMPARE(review->MarkedCells().size(), costly);
        for (int row = 0; row < 13; ++row) {
            for (int column = 0; column < 4; ++column)
                QVERIFY(review->TrickGrid()->item(row, column) != nullptr);
        }
        for (const auto& [row, column] : review->MarkedCells()) {
            QVERIFY(review->TrickGrid()->item(row, column)->text().contains(QStringLiteral("-")));
            QVERIFY(
                review->TrickGrid()->item(row, column)->toolTip().contains(QStringLiteral("kept")));
        }
        QVERIFY(!review->Headline().isEmpty());
        QVERIFY(!review->Headline().contains(QLatin1Char('~')));
        // The contract beside par is the last note.
        QVERIFY(review->Notes()->count() >= costly + 2);
        QVERIFY(review->Notes()
                    ->item(review->Notes()->count() - 2)
                    ->text()
                    .startsWith(QStringLiteral("Contract 1")));
        const QString headline = review->Headline();
        const auto marked = review->MarkedCells();
        review->close();

        // The same review of the result as the hand file keeps it, as the score book's
        // trick-by-trick page opens it.
        TBridgeINI& ini = dynamic_cast<BridgeHandFile*>(files_->Current())->Ini();
        QVERIFY(ini.LoadBoard(table.State().HandNumber) >= 0);
        QCOMPARE(ini.LoadResult(ResultSectionName(table.State().HandNumber, "Alice")), 0);
        HandReviewDialog* stored = desk_->ReviewStoredResult(ini.Record, desk_.get());
        QVERIFY(stored != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(stored->Finished(), 60000);
        QCOMPARE(int(stored->Review().Cards.size()), 52);
        QCOMPARE(stored->Headline(), headline);
        QCOMPARE(stored->MarkedCells(), marked);
        stored->close();
    }

    void TheReplayAndTheScoreBookMarkTheCardsThatCostATrick() {
        TableController& table = desk_->Controller();
        PlayTheHand();
        if (QTest::currentTestFailed()) return;
        // The verdicts the window works from, solved here the same way.
        const ReviewedBoard played = BoardFromTable(table.Board(), table.State(), table.Auction(),
                                                    table.Options().HandsPlayed);
        sds::SolverPool pool(2);
        const HandReview expected = ReviewHand(played, pool);
        QVERIFY(expected.Succeeded());
        QCOMPARE(int(expected.Cards.size()), 52);

        // The replay: the person plays the same cards again, and each card on the table wears a
        // mark exactly when it cost its side a trick.
        QTest::mouseClick(desk_->Button(QStringLiteral("EOSReplay")), Qt::LeftButton);
        desk_->WaitForSteps();
        QTRY_VERIFY_WITH_TIMEOUT(!desk_->ReplayReviewRunning(), 60000);
        auto* note = desk_->findChild<QLabel*>(QStringLiteral("ReplayNote"));
        QVERIFY(note != nullptr);
        int marksSeen = 0;
        for (int guard = 0; guard < 200 && table.State().Phase == PhasePlaying; ++guard) {
            const TableState& state = table.State();
            const int onTable = state.TrickOnTable ? 4 : state.CardsPlayed % 4;
            for (int i = state.CardsPlayed - onTable; i < state.CardsPlayed; ++i) {
                const sds::CardVerdict& v = expected.Cards[static_cast<std::size_t>(i)];
                QLabel* mark = desk_->TrickMark(state.PlayRecord[static_cast<std::size_t>(i)].Seat);
                QCOMPARE(!mark->isHidden(), v.Cost() > 0);
                if (v.Cost() == 0) continue;
                ++marksSeen;
                QCOMPARE(mark->text(), QStringLiteral("-%1").arg(v.Cost()));
                QVERIFY(mark->toolTip().contains(QStringLiteral("kept")));
            }
            if (onTable > 0 && expected.Cards[static_cast<std::size_t>(state.CardsPlayed - 1)].Cost() > 0) {
                QVERIFY(!note->isHidden());
                QVERIFY(PlainMarkup(note->text()).contains(QStringLiteral("cost")));
            }
            Run([&table] { table.KeyDown(TableKey::Of(KeyCode::Enter)); });
        }
        QCOMPARE(table.State().Phase, PhaseHandOver);
        QVERIFY(marksSeen > 0);

        // The score book's trick-by-trick page shades the same cards in its play grid, each
        // with the cards that kept the trick in its tip.
        TBridgeINI& ini = dynamic_cast<BridgeHandFile*>(files_->Current())->Ini();
        TScoreBook book({&ini, 0, table.State().HandNumber, false, 1, "Alice", ImpScoring},
                        desk_.get());
        book.show();
        QTRY_VERIFY_WITH_TIMEOUT(!book.PlayReviewRunning(), 60000);
        QList<QPair<int, int>> cells;
        for (const sds::CardVerdict& v : expected.Cards) {
            if (v.Cost() > 0) cells.append({v.Trick, (v.Card.Seat - LHO(played.Declarer) + 4) % 4});
        }
        QList<QPair<int, int>> marked = book.MarkedPlayCells();
        std::sort(cells.begin(), cells.end());
        std::sort(marked.begin(), marked.end());
        QCOMPARE(marked, cells);
        for (const auto& [row, column] : marked) {
            QTableWidgetItem* cell = book.PlayGridWidget()->item(row, column);
            QVERIFY(cell->background().style() != Qt::NoBrush);
            QVERIFY(cell->toolTip().contains(QStringLiteral("kept")));
        }
        // Shown again ("Reset Hand"), the result is shaded at once, and only where it should be.
        book.findChild<QPushButton*>(QStringLiteral("ResetHand"))->click();
        QVERIFY(!book.PlayReviewRunning());
        marked = book.MarkedPlayCells();
        std::sort(marked.begin(), marked.end());
        QCOMPARE(marked, cells);
        const MarkupGrid* grid = book.PlayGridWidget();
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int column = 0; column < grid->columnCount(); ++column) {
                QCOMPARE(grid->item(row, column)->background().style() != Qt::NoBrush,
                         cells.contains({row, column}));
            }
        }
    }

  private:
    // Seed 12345: South opens 1NT, the others pass; every card is its seat's default one.
    void PlayTheHand() {
        TableController& table = desk_->Controller();
        Run([&table] { table.DealerChoice(DealerOptionsPanel::Seed); });
        for (int guard = 0; guard < 20 && table.State().Phase == PhaseBidding; ++guard) {
            const bool open =
                table.Auction().IsLegal(BidCode(1, NoTrump)) && table.Auction().Calls().size() < 4;
            Run([&table, open] { table.ProcessBid(open ? "N1" : "PA"); });
        }
        QCOMPARE(table.State().Phase, PhaseBiddingOver);
        Run([&table] { table.StartButtonClick(); });
        for (int guard = 0; guard < 200 && table.State().Phase == PhasePlaying; ++guard)
            Run([&table] { table.KeyDown(TableKey::Of(KeyCode::Enter)); });
        QCOMPARE(table.State().Phase, PhaseHandOver);
        QVERIFY(desk_->PanelShown(Panel::EndOfScoring));
    }

    void Run(std::function<void()> step) {
        desk_->RunStep(std::move(step));
        desk_->WaitForSteps();
        QApplication::processEvents();
        desk_->WaitForSteps();
    }

    PassingBidder bidder_;
    DefaultCardSolver solver_;
    DealingState dealing_;
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<BridgeHandFileShelf> files_;
    std::unique_ptr<TDeskTop> desk_;
    QStringList messages_;
};

CORVANE_UI_TEST(HandReviewTest)

}  // namespace corvane::ui::test

#include "HandReviewTest.moc"
