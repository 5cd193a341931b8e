// The table window as the person sees it: the auction in view while he bids, a layout that fits
// the window at any size, a window that opens where it was left, and take-backs after which the
// computer plays on by itself.
#include "DefaultCardSolver.h"
#include "PassingBidder.h"
#include "UiTest.h"

#include "cards/CallText.h"
#include "settings/PlayerFile.h"
#include "table/MemoryHandFile.h"
#include "ui/bidding/BiddingBox.h"
#include "ui/common/MarkupButton.h"
#include "ui/common/MarkupGrid.h"
#include "ui/common/Messages.h"
#include "ui/common/Text.h"
#include "ui/desktop/DealerOptionsPanel.h"
#include "ui/desktop/TDeskTop.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace corvane::ui::test {

namespace {

// The computer outbids everyone with the cheapest bid, alerting each, for the first six calls;
// then it passes. The person's calls carry nothing.
class ClimbingBidder final : public PassingBidder {
  public:
    // Once six calls stand, the bidder passes. Before that it scans bid codes upward from one club
    // and returns the first legal one, which is the cheapest bid over the last. After East's 1C
    // and South's 1H, for instance, 1C through 1H are illegal and 1S comes back. It falls back to
    // Pass when no bid is legal. The count includes the calls of every seat, so at most the first
    // six calls can be bids.
    CallCode ChooseCall(const TableHands&, const TableAuction& auction, TSeat, bool) override {
        if (auction.Calls().size() >= 6) return Pass;
        for (CallCode c = BidCode(1, Clubs); c <= LastBid; ++c) {
            if (auction.IsLegal(c)) return c;
        }
        return Pass;
    }
    // Every bid from a seat other than South gets a note made from the call's text, so West's 1S
    // yields "Alert on " followed by the text for 1S. Passes, and every call of South's, get an
    // empty string.
    std::string AcceptCall(const TableAuction&, TSeat seat, CallCode call) override {
        return IsBid(call) && seat != South ? "Alert on " + CallText(call) : std::string();
    }
};

// Maps the widget's top-left corner into the window's coordinates and keeps its size, so
// rectangles from widgets under different parents can be compared directly.
QRect InWindow(const QWidget* widget, const QWidget* window) {
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

}  // namespace

class TableWindowTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Builds a fresh table before each test. Any message offering Yes is answered No, and all
    // others Ok. The form responder gives the seed dialog a fixed seed so each test starts from
    // the same deal, with East opening first. ClearTableTime is set to 1 to keep waits short.
    void init() {
        SetMessageResponder([](const QString&, QMessageBox::StandardButtons buttons) {
            return buttons & QMessageBox::Yes ? QMessageBox::No : QMessageBox::Ok;
        });
        // Each test gets a new shelf, so hands stored by one test are not seen by the next.
        files_ = std::make_unique<MemoryHandFileShelf>();
        TableServices services{
            &bidder_, &solver_, files_.get(), &dealing_, {}, dir_.path().toStdString(), nullptr};
        services.Options.PlayerName = "Tess";
        services.Options.ClearTableTime = 1;
        desk_ = std::make_unique<TDeskTop>(services);
        desk_->SetFormResponder([](Form form, std::int32_t) -> std::optional<FormResult> {
            if (form == Form::SeedDialog) return FormResult{true, 12345};  // East deals
            return FormResult{};
        });
        desk_->show();
        // Geometry checks below need the window mapped and laid out, not just flagged as shown.
        QVERIFY(QTest::qWaitForWindowExposed(desk_.get()));
        // The deal goes through Run, so the computer's opening has been made and drawn before any
        // test body reads the grid.
        Run([this] { desk_->Controller().DealerChoice(DealerOptionsPanel::Seed); });
    }

    void cleanup() {
        // The desk goes before the responder is cleared, so any message raised while the window is
        // torn down is still answered.
        desk_.reset();
        SetMessageResponder({});
    }

    // Auction grid: row 0 holds the calls in seat columns with East in column 2. Each alerted call
    // carries a mark such as (1), and the notes follow as rows spanning all four columns.
    void TheAuctionStaysInViewAboveTheBoxWhileThePersonBids() {
        const TableController& table = desk_->Controller();
        MarkupGrid* grid = desk_->AuctionGridWidget();
        QCOMPARE(table.State().CurrentSeat, South);
        QCOMPARE(grid->CellMarkup(0, 2), QStringLiteral("1~C(1)"));  // East's alerted opening
        QCOMPARE(grid->CellMarkup(1, 0), QStringLiteral("(1)=Alert on 1C"));
        // The note row spans all four seat columns.
        QCOMPARE(grid->columnSpan(1, 0), 4);

        ClickCall(BidCode(1, Hearts));
        // West 1S, North 1NT and East 2C followed at once, each with its mark and its line.
        QCOMPARE(table.Auction().Calls().size(), size_t(5));
        QCOMPARE(table.State().Phase, PhaseBidding);
        const QStringList calls{QStringLiteral("1~C(1)"), QStringLiteral("1~H"),
                                QStringLiteral("1~S(2)"), QStringLiteral("1~N(3)"),
                                QStringLiteral("2~C(4)")};
        for (int i = 0; i < calls.size(); ++i) {
            // Calls fill four-wide rows starting at East's column. East's 2C is i = 4, slot 6,
            // which lands in row 1, column 2.
            const int slot = 2 + i;  // East's column first
            QCOMPARE(grid->CellMarkup(slot / 4, slot % 4), calls[i]);
        }
        // Four alerted bids give notes (1) to (4), which sit in rows 2 to 5 below the two rows of
        // calls.
        for (int n = 1; n <= 4; ++n)
            QVERIFY(grid->CellMarkup(1 + n, 0).startsWith(QStringLiteral("(%1)=").arg(n)));

        // Grid and box are both up, the grid above the box, and every row of the grid in sight.
        BiddingBox* box = desk_->Box();
        QVERIFY(grid->isVisible());
        QVERIFY(box->isVisible());
        // QRect::bottom() is the last pixel row inside the rectangle, so the strict comparison
        // leaves no shared row between grid and box.
        QVERIFY(InWindow(grid, desk_.get()).bottom() < InWindow(box, desk_.get()).top());
        // Checks column 0 of every row to confirm no row is clipped or scrolled out of the
        // viewport.
        for (int row = 0; row < grid->rowCount(); ++row) {
            QVERIFY2(
                grid->viewport()->rect().contains(grid->visualRect(grid->model()->index(row, 0))),
                qPrintable(QStringLiteral("row %1").arg(row)));
        }
        // The box's rows stay together in a tall window: the grid takes the height.
        desk_->resize(1600, 1000);
        Settle();
        // The vertical distance from the 1C button to the 2C button is one row step in the box.
        // Allowing at most 8 pixels over a button's height (38 for a 30-pixel button) means extra
        // window height was not spread between the rows.
        const int rowPitch =
            box->CallButton(BidCode(2, Clubs))->y() - box->CallButton(BidCode(1, Clubs))->y();
        QVERIFY2(rowPitch <= box->CallButton(BidCode(1, Clubs))->height() + 8,
                 qPrintable(QString::number(rowPitch)));
        // The extra height went to the grid instead.
        QVERIFY(grid->height() > 200);
    }

    void NothingCoversAHandAndTheCardsGrowWithTheWindow() {
        int lastHeight = 0;
        // Sizes go from small to large. The card height must rise strictly at each step, and the
        // window must take each requested size exactly.
        for (const QSize size : {QSize(1000, 640), QSize(1280, 800), QSize(1920, 1080)}) {
            desk_->resize(size);
            Settle();
            QCOMPARE(desk_->size(), size);
            CheckNoOverlap(size, "bidding");
            const int height = desk_->Deck().Height();
            QVERIFY2(height > lastHeight, qPrintable(QStringLiteral("%1 at %2x%3")
                                                         .arg(height)
                                                         .arg(size.width())
                                                         .arg(size.height())));
            lastHeight = height;
        }
        // In the play, with the dummy down and cards on the table, at every size again.
        ClickCall(BidCode(1, Hearts));
        ClickCall(BidCode(4, Hearts));
        QCOMPARE(desk_->Controller().State().Phase, PhaseBiddingOver);
        QTest::mouseClick(desk_->Button(QStringLiteral("StartButton")), Qt::LeftButton);
        Settle();
        QCOMPARE(desk_->Controller().State().Phase, PhasePlaying);
        // Sizes are walked from large to small here, so shrinking is covered as well as growing.
        for (const QSize size : {QSize(1920, 1080), QSize(1280, 800), QSize(1000, 640)}) {
            desk_->resize(size);
            Settle();
            CheckNoOverlap(size, "play");
        }
    }

    void EveryTakeBackLeavesTheComputerPlayingOn() {
        const TableController& table = desk_->Controller();
        // A call: back past the computer's calls to the person's own.
        ClickCall(BidCode(1, Hearts));
        QCOMPARE(table.Auction().Calls().size(), size_t(5));
        // Backspace undoes South's 1H and the three computer calls after it, leaving only East's
        // opening.
        Key(Qt::Key_Backspace);
        QCOMPARE(table.Auction().Calls().size(), size_t(1));
        QCOMPARE(table.State().CurrentSeat, South);
        QVERIFY(desk_->Box()->isVisible());
        // With none of the person's calls left, East opens again by itself.
        QTest::mouseClick(desk_->Box()->HelperButton(BiddingBox::Helper::TakeBack), Qt::LeftButton);
        Settle();
        QCOMPARE(table.Auction().Calls().size(), size_t(1));
        QCOMPARE(table.State().CurrentSeat, South);
        QCOMPARE(desk_->AuctionGridWidget()->CellMarkup(0, 2), QStringLiteral("1~C(1)"));

        // After the auction ended: the bidding goes on where the person last called.
        ClickCall(BidCode(1, Hearts));
        ClickCall(BidCode(4, Hearts));
        QCOMPARE(table.State().Phase, PhaseBiddingOver);
        // The end-of-bidding take-back reopens the auction with South to call. Since six calls
        // stand once 4H is made again, the computer passes the auction out.
        QTest::mouseClick(desk_->Button(QStringLiteral("EOBTakeBack")), Qt::LeftButton);
        Settle();
        QCOMPARE(table.State().Phase, PhaseBidding);
        QCOMPARE(table.State().CurrentSeat, South);
        QVERIFY(desk_->Box()->isVisible());
        ClickCall(BidCode(4, Hearts));
        QTest::mouseClick(desk_->Button(QStringLiteral("StartButton")), Qt::LeftButton);
        Settle();
        // Hearts were first bid by South, so South declares, West leads, and North (dummy, played
        // by the person) is next.
        QCOMPARE(table.State().CurrentSeat, North);  // West led; South declares

        // A card: West's lead taken back is led again.
        Key(Qt::Key_Backspace);
        // Only West's lead was on the table; it is taken back and made again by the computer, so
        // one card is still played.
        QCOMPARE(table.State().CardsPlayed, 1);
        QVERIFY(desk_->TrickCardWidget(West)->isVisible());
        CheckThePersonIsToPlay();
        // The person's card with the computer's after it.
        Key(Qt::Key_Return);
        // North's card, then East's from the computer, brings the count to at least three before
        // it is South's turn again.
        QVERIFY(table.State().CardsPlayed >= 3);
        Key(Qt::Key_Backspace);
        QCOMPARE(table.State().CardsPlayed, 1);
        CheckThePersonIsToPlay();
        // The take-back button, and a trick.
        Key(Qt::Key_Return);
        QTest::mouseClick(desk_->Button(QStringLiteral("TakeBackCard")), Qt::LeftButton);
        Settle();
        CheckThePersonIsToPlay();
        // Twelve more card plays carry the hand past at least one completed trick, giving
        // Ctrl+Backspace a trick to take back. The test only requires that fewer cards stand
        // afterward.
        for (int i = 0; i < 12; ++i) Key(Qt::Key_Return);
        const int before = table.State().CardsPlayed;
        QTest::keyClick(desk_.get(), Qt::Key_Backspace, Qt::ControlModifier);
        Settle();
        QVERIFY(table.State().CardsPlayed < before);
        CheckThePersonIsToPlay();

        // After the hand ended: replayed, the computer leads again by itself.
        QTest::mouseClick(desk_->Button(QStringLiteral("FastClaim")), Qt::LeftButton);
        Settle();
        QCOMPARE(table.State().Phase, PhaseHandOver);
        QVERIFY(!desk_->CaptionText(Caption::TricksWon).isEmpty());
        QTest::mouseClick(desk_->Button(QStringLiteral("EOSReplay")), Qt::LeftButton);
        Settle();
        // The replay restarts the play, and West's lead is made again without the person.
        QCOMPARE(table.State().CardsPlayed, 1);
        CheckThePersonIsToPlay();
        // Rebid: no count of tricks from the play before, and East's opening made again.
        QTest::mouseClick(desk_->Button(QStringLiteral("FastClaim")), Qt::LeftButton);
        Settle();
        QTest::mouseClick(desk_->Button(QStringLiteral("EOSRebid")), Qt::LeftButton);
        Settle();
        QCOMPARE(table.State().Phase, PhaseBidding);
        QCOMPARE(table.Auction().Calls().size(), size_t(1));
        // The trick count from the earlier play is cleared when bidding restarts.
        QCOMPARE(desk_->CaptionText(Caption::TricksWon), QString());
    }

    void TheSelectionIsOnlyOnTheSeatToPlay() {
        ClickCall(BidCode(1, Hearts));
        ClickCall(BidCode(4, Hearts));
        QTest::mouseClick(desk_->Button(QStringLiteral("StartButton")), Qt::LeftButton);
        Settle();
        const TableController& table = desk_->Controller();
        QCOMPARE(table.State().CurrentSeat, North);
        // At the start of the play, exactly one card is highlighted, in dummy's hand.
        QVERIFY(HighlightedIn(North) == 1);
        // North plays another card than the one selected; South is to play next.
        const CardCode selected = table.SelectedCard();
        const THands& north = table.Hands()[North];
        CardCode other = NoCard;
        // Looks for the lowest card of the suit led that North holds and that is not the selected
        // one. Skipping the test is the only way out when no such card exists.
        for (TRank rank = 2; rank <= Ace && other == NoCard; ++rank) {
            const CardCode card = MakeCard(table.State().SuitLed, rank);
            if (card != selected && north.HoldsCard(card)) other = card;
        }
        if (other == NoCard) QSKIP("North holds one card of the suit led");
        // Typing the rank character and then the suit letter plays that card by keyboard instead
        // of by selection.
        Key(QChar(RankChars[size_t(RankOf(other))]).toLatin1());
        Key(QChar(StrainLetters[size_t(SuitOf(other))]).toLatin1());
        QCOMPARE(table.State().CurrentSeat, South);
        QCOMPARE(HighlightedIn(North), 0);
        // The hint names its card with the suit's symbol.
        QTest::mouseClick(desk_->Button(QStringLiteral("HintButton")), Qt::LeftButton);
        Settle();
        const QString hint = desk_->CaptionText(Caption::PlayPadText);
        // The hint must show the suit as one of the four Unicode suit symbols (spade, heart,
        // diamond, club), with no '~' markup code left in its text.
        QVERIFY2(hint.contains(QStringLiteral("Hint: ")) && !hint.contains(QLatin1Char('~')) &&
                     (hint.contains(QChar(0x2660)) || hint.contains(QChar(0x2665)) ||
                      hint.contains(QChar(0x2666)) || hint.contains(QChar(0x2663))),
                 qPrintable(hint));
    }

    void TheWindowOpensWhereItWasLeft() {
        // A private folder keeps the saved window size away from other tests' settings.
        QTemporaryDir folder;
        PlayerSettings settings(folder.path().toStdString() + "/");
        // LoadPlayer is expected to return an empty string here, and again on the reread below.
        QVERIFY(settings.LoadPlayer("Una").empty());
        {
            TableServices services{&bidder_,
                                   &solver_,
                                   files_.get(),
                                   &dealing_,
                                   TableOptionsFrom(settings.Values, "Una"),
                                   folder.path().toStdString(),
                                   &settings};
            // The desk lives in its own scope so it is closed and destroyed before the settings
            // are read back from disk.
            TDeskTop desk(services);
            desk.show();
            QVERIFY(QTest::qWaitForWindowExposed(&desk));
            desk.resize(1100, 700);
            Settle();
            desk.close();
        }
        PlayerSettings reread(folder.path().toStdString() + "/");
        QVERIFY(reread.LoadPlayer("Una").empty());
        const WindowRect stored = reread.Values.MainScreen;
        // MainScreen holds edges, so width and height come from Right - Left and Bottom - Top.
        QCOMPARE(stored.Right - stored.Left, 1100);
        QCOMPARE(stored.Bottom - stored.Top, 700);
        TableServices services{&bidder_,
                               &solver_,
                               files_.get(),
                               &dealing_,
                               TableOptionsFrom(reread.Values, "Una"),
                               folder.path().toStdString(),
                               &reread};
        TDeskTop again(services);
        // The size is checked without showing the window, so it must be applied when the desk is
        // built.
        QCOMPARE(again.size(), QSize(1100, 700));
    }

    void KeysReachTheTableAgainAfterADialogCloses() {
        // The explain dialog for real, closed by the person as soon as it is up.
        desk_->SetFormResponder([](Form form, std::int32_t) -> std::optional<FormResult> {
            // Returning nullopt for SeatCalls lets the real explanation dialog open; every other
            // form gets the default answer.
            if (form == Form::SeatCalls) return std::nullopt;
            return FormResult{};
        });
        bool closed = false;
        // Polls every 10 ms for an active modal QDialog and rejects it once it appears. The lambda
        // captures itself by reference, so it must outlive its timers; it does, because Run blocks
        // until the dialog has closed.
        std::function<void()> closeWhenUp = [&closed, &closeWhenUp] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                dialog->reject();
                closed = true;
                return;
            }
            QTimer::singleShot(10, closeWhenUp);
        };
        QTimer::singleShot(10, closeWhenUp);
        // ExplainBidsClick runs as a step, so Run returns only after the dialog is closed.
        Run([this] { desk_->Controller().ExplainBidsClick(East); });
        QVERIFY(closed);
        QVERIFY(desk_->isActiveWindow());
        QWidget* focus = QApplication::focusWidget();
        // Keyboard focus must be back on an enabled widget of the table window; otherwise the key
        // presses below would go nowhere.
        QVERIFY(focus != nullptr && focus->window() == desk_.get() && focus->isEnabled());

        // F8 shows all four hands, and the bidding keys call.
        Key(Qt::Key_F8);
        // F8 must reveal all four hands, checked seat by seat from North to West.
        for (TSeat seat = North; seat <= West; ++seat) QVERIFY(desk_->Controller().IsHandShown(seat));
        const std::size_t calls = desk_->Controller().Auction().Calls().size();
        Key('1');
        Key('H');
        // Typing a level digit and a strain letter must add at least one call to the auction.
        QVERIFY(desk_->Controller().Auction().Calls().size() > calls);
    }

    void TheTestPadSaysItIsOne() {
        // The test-pad caption lives in the bidding box and is hidden until test mode is switched
        // on.
        QWidget* caption = desk_->Box()->findChild<QWidget*>(QStringLiteral("TestPadCaption"));
        QVERIFY(caption != nullptr);
        QVERIFY(!caption->isVisible());
        desk_->SetFormResponder([](Form form, std::int32_t) -> std::optional<FormResult> {
            if (form == Form::TestPad) return std::nullopt;
            return FormResult{};
        });
        // The same "Te" entry turns test mode on and, sent a second time, turns it off, which is
        // why the caption reappears and then hides.
        Run([this] { desk_->Controller().ProcessBid("Te"); });
        QVERIFY(desk_->Box()->TestMode());
        QVERIFY(caption->isVisible());
        Run([this] { desk_->Controller().ProcessBid("Te"); });
        QVERIFY(!caption->isVisible());
    }

  private:
    // Queues a step on the desk, waits for the queued steps to finish, and then lets the window
    // catch up.
    template <class Step>
    void Run(Step step) {
        desk_->RunStep(step);
        desk_->WaitForSteps();
        Settle();
    }

    // Three rounds are used because events can start steps and steps can post further events; a
    // single pass could return before the window shows the result.
    void Settle() {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            desk_->WaitForSteps();
        }
    }

    void ClickCall(CallCode call) {
        QTest::mouseClick(desk_->Box()->CallButton(call), Qt::LeftButton);
        Settle();
    }

    // Both Key overloads send the key to the window itself, not to a chosen child, and then
    // settle, so the next check sees the result.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(desk_.get(), key, modifiers);
        Settle();
    }
    void Key(char key) {
        QTest::keyClick(desk_.get(), key);
        Settle();
    }

    // The current seat must be one the table takes a card from, and the play pad must not be
    // asking the person to use the hint. On failure, the card count and seat number are printed.
    void CheckThePersonIsToPlay() {
        const TableController& table = desk_->Controller();
        const TSeat seat = table.State().CurrentSeat;
        QVERIFY2(
            table.AcceptsCardFrom(seat),
            qPrintable(
                QStringLiteral("%1 cards, seat %2").arg(table.State().CardsPlayed).arg(int(seat))));
        QVERIFY(!desk_->CaptionText(Caption::PlayPadText).contains(QStringLiteral("Use Hint")));
    }

    // Counts visible, highlighted card widgets across all 52 cards of the seat. A card the seat
    // does not show may have no widget, and is then skipped.
    int HighlightedIn(TSeat seat) const {
        int count = 0;
        for (int suit = 0; suit < 4; ++suit) {
            for (TRank rank = 2; rank <= Ace; ++rank) {
                const TPelloryCard* card = desk_->CardWidget(seat, MakeCard(suit, rank));
                count += card && card->isVisible() && card->Hilite() ? 1 : 0;
            }
        }
        return count;
    }

    // Every visible card of a hand lies inside the cloth, and no other widget of the window (the
    // other hands, the names, the trick area and its cards, the side panel) reaches into the
    // hand's cards.
    void CheckNoOverlap(QSize size, const char* phase) {
        const QString where = QStringLiteral("%1x%2 %3")
                                  .arg(size.width())
                                  .arg(size.height())
                                  .arg(QLatin1String(phase));
        QWidget* cloth = desk_->findChild<QWidget*>(QStringLiteral("TableCloth"));
        QWidget* side = desk_->findChild<QWidget*>(QStringLiteral("SidePanel"));
        QVERIFY(cloth && side);
        const QRect clothRect = InWindow(cloth, desk_.get());
        // Each seat's entry grows into the union of its visible cards; a hand with none stays an
        // empty rectangle.
        std::array<QRect, 4> hands{};
        for (TSeat seat = North; seat <= West; ++seat) {
            for (int suit = 0; suit < 4; ++suit) {
                for (TRank rank = 2; rank <= Ace; ++rank) {
                    const TPelloryCard* card = desk_->CardWidget(seat, MakeCard(suit, rank));
                    if (!card || !card->isVisible()) continue;
                    const QRect at = InWindow(card, desk_.get());
                    QVERIFY2(clothRect.contains(at),
                             qPrintable(where + QStringLiteral(" card outside the cloth")));
                    hands[seat] = hands[seat].united(at);
                }
            }
            // Every seat must show at least one card at every size and phase tested, or the
            // overlap checks for that seat would prove nothing.
            QVERIFY2(!hands[seat].isEmpty(), qPrintable(where));
        }
        // The side panel and trick area are always checked against the hands. Trick cards are
        // added only while visible, and each seat's name label must exist and be visible.
        std::vector<std::pair<QString, QRect>> others{
            {QStringLiteral("side panel"), InWindow(side, desk_.get())},
            {QStringLiteral("trick area"), InWindow(desk_->TablePanel(), desk_.get())}};
        for (TSeat seat = North; seat <= West; ++seat) {
            if (desk_->TrickCardWidget(seat)->isVisible()) {
                others.emplace_back(QStringLiteral("trick card %1").arg(int(seat)),
                                    InWindow(desk_->TrickCardWidget(seat), desk_.get()));
            }
            const QLabel* name =
                cloth->findChild<QLabel*>(QStringLiteral("SeatName") + QChar(SeatLetters[seat]));
            QVERIFY(name && name->isVisible());
            others.emplace_back(QStringLiteral("name %1").arg(int(seat)),
                                InWindow(name, desk_.get()));
        }
        // The show button is optional; it is checked only when it exists and is on screen.
        if (QWidget* show = desk_->findChild<QWidget*>(QStringLiteral("ShowButton"));
            show && show->isVisible()) {
            others.emplace_back(QStringLiteral("show button"), InWindow(show, desk_.get()));
        }
        for (TSeat seat = North; seat <= West; ++seat) {
            for (const auto& [name, rect] : others) {
                QVERIFY2(!hands[seat].intersects(rect),
                         qPrintable(where +
                                    QStringLiteral(": %1 over hand %2").arg(name).arg(int(seat))));
            }
            // Every pair of seats is checked in both orders; a seat is not compared with itself.
            for (TSeat other = North; other <= West; ++other) {
                QVERIFY2(
                    other == seat || !hands[seat].intersects(hands[other]),
                    qPrintable(where +
                               QStringLiteral(": hands %1 and %2").arg(int(seat)).arg(int(other))));
            }
        }
    }

    // The services handed to each desk point at these members. Since desk_ is declared last, it is
    // destroyed first, before the bidder, solver, dealing state and shelf it uses.
    QTemporaryDir dir_;
    ClimbingBidder bidder_;
    DefaultCardSolver solver_;
    DealingState dealing_;
    std::unique_ptr<MemoryHandFileShelf> files_;
    std::unique_ptr<TDeskTop> desk_;
};

CORVANE_UI_TEST(TableWindowTest)

}  // namespace corvane::ui::test

#include "TableWindowTest.moc"
