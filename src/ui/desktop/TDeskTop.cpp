/*
 * Runs the main table window: it owns the TableController and acts as its view, turning keys,
 * clicks and timers into steps that run one at a time on a worker thread through QtConcurrent.
 * While a step runs, stepRunning_ is set, input is disabled and a busy cursor is shown; the
 * watcher's finished signal undoes all of that, hands the focus back to the table and delivers any
 * replay review that arrived in the meantime. The controller calls the view's methods from the
 * worker thread, so each one that touches widgets goes through OnGui. Player settings are written
 * before another player is loaded and when the window closes, after the running step has ended.
 */
#include "ui/desktop/TDeskTop.h"

#include "cards/CallText.h"
#include "cards/CardSelection.h"
#include "settings/OptionsTable.h"
#include "ui/bidding/AuctionCells.h"
#include "ui/bidding/BiddingBox.h"
#include "ui/cards/CardArt.h"
#include "ui/common/MarkupButton.h"
#include "ui/common/MarkupGrid.h"
#include "ui/common/Messages.h"
#include "ui/common/Text.h"
#include "ui/desktop/DealerOptionsPanel.h"
#include "ui/network/NetworkTable.h"
#include "ui/scoring/RubberPadWindow.h"
#include "ui/settings/Colors.h"
#include "ui/table/DDPanel.h"
#include "ui/table/ReviewRunner.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent>

#include <cmath>
#include <cstdlib>

namespace corvane::ui {

TableOptions TableOptionsFrom(const Options& options, const std::string& player) {
    TableOptions table;
    table.PlayerName = player;
    table.HandsPlayed = options.HandsPlayed;
    table.HandsSeen = options.HandsSeen;
    // A stored scoring mode outside 0..2 is clamped to the nearest end, so 5 becomes 2 and -1
    // becomes 0.
    table.Scoring = static_cast<ScoringMode>(std::clamp(int(options.ScoringMode), 0, 2));
    table.AutoPlaySingleton = options.AutoPlaySingleton;
    table.ClearTable = options.ClearTable;
    table.ClearTableTime = options.ClearTableTime;
    table.DDPlayOpenRoom = options.DDPlayOpenRoom;
    table.DDPlayClosedRoom = options.DDPlayClosedRoom;
    table.PlayLevel = options.PlayLevel;
    table.SimBid = options.SimBid;
    table.SimBidTime = options.SimBidTime;
    table.SuitOrder = options.SuitOrder;
    table.LastHandInMatch = options.LastHandInMatch;
    table.Practice = options.Practice;
    // The sides play as the teams their convention cards name, as the boards dealt here store them.
    if (const std::string ns = TeamName(options.NSCnvt); !ns.empty()) table.NSTeamName = ns;
    if (const std::string ew = TeamName(options.EWCnvt); !ew.empty()) table.EWTeamName = ew;
    return table;
}

CardLook CardLookFrom(const Options& options) {
    CardLook look;
    // The size option is a display scale on which 96 is the standard card.
    look.Height = std::clamp(int(std::lround(StandardCardHeight * options.CardSize / 96.0)), 40, 240);
    look.BackDesign = options.BackDesign;
    look.BackColor = FromStoredColor(options.BackColor);
    return look;
}

TDeskTop::TDeskTop(const TableServices& services, QWidget* parent)
    : QMainWindow(parent), services_(services) {
    setObjectName(QStringLiteral("DeskTop"));
    // Each service pointer is dereferenced here, so all of them must be set; Settings is the only
    // one allowed to be null.
    controller_ = std::make_unique<TableController>(*this, *services.TheBidder, *services.Solver, *services.Files,
                                                    *services.Dealing, services.Options);
    if (services.Settings) controller_->Scores().Pad = services.Settings->Values.Pad;
    // Card clicks and custom dealing ask the window first, so neither can act while a step is
    // running.
    cardTable_.MayPlay = [this](const TPelloryCard& card) { return CardMayBePlayed(card); };
    cardTable_.CustomDealing = [this] { return !stepRunning_ && controller_->State().Phase == PhaseCustomDeal; };

    clearTableTimer_ = new QTimer(this);
    clearTableTimer_->setSingleShot(true);
    connect(clearTableTimer_, &QTimer::timeout, this, [this] {
        // The person may be mid-command when the trick is due to go; clear it right after.
        if (stepRunning_) {
            // It retries every 50 ms until the step has ended, because the controller may only be
            // stepped once the running step is over.
            clearTableTimer_->start(50);
            return;
        }
        Step(&TableController::CleanTimerTimer);
    });
    // Each step ends here on the GUI thread, which undoes what RunStep set up; the replay review
    // is delivered only now, since it cannot be delivered while the step is still running.
    connect(&stepWatcher_, &QFutureWatcher<void>::finished, this, [this] {
        stepRunning_ = false;
        SetInputEnabled(true);
        QApplication::restoreOverrideCursor();
        ReturnFocusToTable();
        DeliverReplayReview();
        Q_EMIT StepFinished();
    });
    replayReview_ = new ReviewRunner(this);
    connect(replayReview_, &ReviewRunner::Finished, this, [this](const HandReview& review) {
        // The review is held until no step runs; DeliverReplayReview returns at once while
        // stepRunning_ is set, and the step's finished handler tries again.
        pendingReplayReview_ = review;
        DeliverReplayReview();
    });

    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    BuildTableCloth();
    row->addWidget(cloth_, 1);
    BuildSidePanel();
    row->addWidget(side_);
    setCentralWidget(central);
    BuildMenus();
    rubberPad_ = new RubberPadWindow(this);
    connect(&deck_, &TCardDeck::Changed, this, [this] { LayoutTable(); });
    resize(1240, 760);
    setMinimumSize(900, 600);
    // Settings are applied only after the cloth, the side panel and the menus exist, since
    // applying them reaches into those widgets.
    ApplySettings();
    controller_->UpdateCaptions();
    EnableNetworkPlay(NetworkPlayBuiltIn);
}

TDeskTop::~TDeskTop() {
    // A step still running on the worker uses the controller and this window, so the destructor
    // waits for it before any member is torn down.
    stepWatcher_.waitForFinished();
}

// ---- steps and threads

void TDeskTop::Step(void (TableController::*member)()) {
    // Example: Step(&TableController::CleanTimerTimer) runs controller_->CleanTimerTimer() as a
    // step of its own.
    RunStep([this, member] { (controller_.get()->*member)(); });
}

bool TDeskTop::RunStep(std::function<void()> step) {
    // Only one step may run at a time; a second request is refused with a beep and a false return,
    // not queued.
    if (stepRunning_) {
        ui::Beep();
        return false;
    }
    stepRunning_ = true;
    SetInputEnabled(false);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // The step is moved into a pooled thread, and the watcher's finished signal ends it;
    // stepRunning_ stays true until then.
    stepWatcher_.setFuture(QtConcurrent::run(std::move(step)));
    return true;
}

void TDeskTop::DeliverReplayReview() {
    // The pending review is taken out before it is handed on, so it is delivered once only.
    if (!pendingReplayReview_ || stepRunning_) return;  // a step's end delivers it
    const HandReview review = std::move(*pendingReplayReview_);
    pendingReplayReview_.reset();
    replayProgress_->hide();
    controller_->SetReplayReview(review);
}

bool TDeskTop::ReplayReviewRunning() const {
    // A finished review still waiting for a step to end counts as running.
    return replayReview_->Running() || pendingReplayReview_.has_value();
}

// Events keep being processed, not merely waited on: a step blocked in OnGui needs the GUI thread
// to run its call, and the watcher's finished signal is what clears stepRunning_; a plain wait
// would never return.
void TDeskTop::WaitForSteps() {
    while (stepRunning_) QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
}

void TDeskTop::OnGui(const std::function<void()>& work) {
    // On the GUI thread the work runs at once. A blocking queued call from that same thread would
    // deadlock, which is why the thread is checked first.
    if (QThread::currentThread() == thread()) {
        work();
    } else {
        // The worker waits until the GUI thread has run the work, so callers can capture locals by
        // reference and read results straight after.
        QMetaObject::invokeMethod(this, work, Qt::BlockingQueuedConnection);
    }
}

void TDeskTop::SetInputEnabled(bool enabled) {
    // The menus and the table go quiet while a step runs; painting and resizing go on.
    menuBar()->setEnabled(enabled && tableEnabled_);
    controls_->setEnabled(enabled && tableEnabled_);
    dealerOptions_->setEnabled(enabled);
    ddPanel_->setEnabled(enabled);
    showButton_->setEnabled(enabled && tableEnabled_);
}

void TDeskTop::ReturnFocusToTable() {
    // A dialog that closed while the table was disabled hands the focus back to nobody, or to a
    // widget since hidden; and a window left inactive gets no shortcuts at all. The rubber pad
    // the table shows is only to be read; windows the person opened beside the table (help, the
    // match pad) keep the keys.
    if (QApplication::activeModalWidget() != nullptr || !isVisible() || isMinimized()) return;
    QWidget* active = QApplication::activeWindow();
    if (active != nullptr && active != this && active != rubberPad_) return;
    if (active != this) activateWindow();
    if (dealerOptions_->isVisible()) return;  // its player selector has the keys
    const QWidget* focus = focusWidget();
    // The focus moves to the cloth only when it sits nowhere useful; a visible, enabled widget
    // keeps it.
    if (focus == nullptr || focus == this || !focus->isVisible() || !focus->isEnabled())
        cloth_->setFocus(Qt::OtherFocusReason);
}

// A card is playable only between steps, on an enabled table, from a seat the controller accepts,
// when that hand holds it, and when MayPlay allows it. The first card of a trick passes -1 as the
// suit led, so any card held may lead.
bool TDeskTop::CardMayBePlayed(const TPelloryCard& card) const {
    return !stepRunning_ && tableEnabled_ && controller_->AcceptsCardFrom(card.Seat()) &&
           controller_->Hands()[card.Seat()].HoldsCard(card.Code()) &&
           MayPlay(controller_->Hands()[card.Seat()], card.Code(),
                   controller_->State().TrickPosition() == 1 ? -1 : controller_->State().SuitLed);
}

// ---- keys

void TDeskTop::keyPressEvent(QKeyEvent* event) {
    // Keys are dropped, not queued, while a step runs or the dealer options are up.
    if (stepRunning_ || dealerOptions_->isVisible()) return;
    TableKey key;
    const int k = event->key();
    switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: key = TableKey::Of(KeyCode::Enter); break;
    case Qt::Key_Backspace: key = TableKey::Of(KeyCode::Backspace); break;
    case Qt::Key_Left: key = TableKey::Of(KeyCode::Left); break;
    case Qt::Key_Right: key = TableKey::Of(KeyCode::Right); break;
    case Qt::Key_Up: key = TableKey::Of(KeyCode::Up); break;
    case Qt::Key_Down: key = TableKey::Of(KeyCode::Down); break;
    case Qt::Key_Home: key = TableKey::Of(KeyCode::Home); break;
    case Qt::Key_F1: return;  // help is the help system's
    case Qt::Key_F7: key = TableKey::Of(KeyCode::F7); break;
    case Qt::Key_F11: SwapConventionCards(); return;  // when the menu's shortcut did not take it
    default:
        // Printable ASCII keys, 0x20 to 0x7E, become upper-case characters; Qt's letter codes
        // already are, so Key_A gives 'A'.
        if (k >= Qt::Key_Space && k <= Qt::Key_AsciiTilde) {
            key = TableKey::Char(static_cast<char>(QChar(k).toUpper().toLatin1()));
        } else if (k == Qt::Key_Shift || k == Qt::Key_Control || k == Qt::Key_Alt || k == Qt::Key_Meta) {
            return;
        } else {
            key = TableKey::Of(KeyCode::Other);
        }
    }
    key.Shift = event->modifiers() & Qt::ShiftModifier;
    key.Ctrl = event->modifiers() & Qt::ControlModifier;
    key.Alt = event->modifiers() & Qt::AltModifier;
    // Each key is a step of its own; the early return above has already ruled out a step running.
    RunStep([this, key] { controller_->KeyDown(key); });
}

void TDeskTop::SwapConventionCards() {
    RunStep([this] { controller_->SwapConventionCardsClick(); });
}

void TDeskTop::closeEvent(QCloseEvent* event) {
    // The running step must end before the player is saved, since the save reads the controller's
    // pad.
    WaitForSteps();
    SavePlayer();
    event->accept();
}

void TDeskTop::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The width is taken before FitSidePanel, so notes and pad are rewrapped only when the side
    // panel's width actually changes.
    const int sideWidth = side_ != nullptr ? side_->width() : 0;
    FitSidePanel();
    // The table's state is only read between steps.
    if (side_ != nullptr && side_->width() != sideWidth && !stepRunning_) {
        WrapAuctionNotes();
        if (scorePad_->isVisible()) FillScorePad();
    }
}

void TDeskTop::RestoreGeometry() {
    // Geometry is restored once per window, and only with settings loaded.
    if (geometryRestored_ || !services_.Settings) return;
    geometryRestored_ = true;
    const WindowRect stored = services_.Settings->Values.MainScreen;
    // The default rectangle means the window was never placed: it opens at its own size.
    if (stored == DefaultOptions("").MainScreen) return;
    // The stored Right and Bottom lie just past the window, while QRect's two-point form includes
    // both corners, hence the -1; a Left of 0 and a Right of 1240 give a width of 1240.
    QRect placed(QPoint(stored.Left, stored.Top), QPoint(stored.Right - 1, stored.Bottom - 1));
    // A stored rectangle smaller than the minimum size is ignored, and the window keeps its
    // default size.
    if (placed.width() < minimumWidth() || placed.height() < minimumHeight()) return;
    // A screen that has gone (a monitor unplugged) must not leave the window out of sight.
    if (!QGuiApplication::screenAt(placed.center())) {
        if (const QScreen* primary = QGuiApplication::primaryScreen()) {
            placed.moveTopLeft(primary->availableGeometry().topLeft());
        }
    }
    // The stored corner is the frame's, matching what SavePlayer writes, while the size is the
    // client area's.
    resize(placed.size());
    move(placed.topLeft());
}

void TDeskTop::LoadPlayer(const std::string& name) {
    // What the table holds of the player leaving (his rubber above all) is written before any
    // player file is read, the same player's included.
    SavePlayer();
    // A load error is shown; the pad is still taken from the settings afterwards.
    if (const std::string error = services_.Settings->LoadPlayer(name); !error.empty()) {
        ui::ShowMessage(this, FromCore(error));
    }
    controller_->Scores().Pad = services_.Settings->Values.Pad;
}

void TDeskTop::SavePlayer() {
    // With no current player nothing is written, not even the window's place.
    if (!services_.Settings || services_.Settings->CurrentPlayer().empty()) return;
    // The table keeps the pad while it plays; the file takes it from there.
    services_.Settings->Values.Pad = controller_->Scores().Pad;
    // Where the window is, for the next start (its normal size when maximised).
    if (isVisible()) {
        const QRect at(normalGeometry().isValid() ? normalGeometry() : geometry());
        // The offset from the client area to the frame's corner is added, so the stored left and
        // top are the frame's, while width and height stay the client's; RestoreGeometry reads
        // them the same way.
        const QPoint frame = frameGeometry().topLeft() - geometry().topLeft();
        services_.Settings->Values.MainScreen = {at.left() + frame.x(), at.top() + frame.y(),
                                                 at.left() + frame.x() + at.width(),
                                                 at.top() + frame.y() + at.height()};
    }
    if (const std::string error = services_.Settings->SavePlayer(); !error.empty()) ui::ShowMessage(this, FromCore(error));
}

// ---- TableView

MessageAnswer TDeskTop::ShowMessage(const std::string& text, MessageButtons buttons) {
    MessageAnswer answer = MessageAnswer::Ok;
    OnGui([&] {
        // The busy cursor of a running step is covered by an arrow while the dialog is up, then
        // restored.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        const auto pressed = ui::ShowMessage(this, FromCore(text),
                                             buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                                              : QMessageBox::StandardButtons(QMessageBox::Ok));
        QApplication::restoreOverrideCursor();
        // An Ok-only message always answers Ok; for Yes/No, anything other than Yes, closing the
        // box included, counts as No.
        answer = buttons == MessageButtons::Ok ? MessageAnswer::Ok
                 : pressed == QMessageBox::Yes ? MessageAnswer::Yes
                                               : MessageAnswer::No;
    });
    return answer;
}

void TDeskTop::ShowReading(const ReadingReport& report) {
    OnGui([&] {
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        ui::ShowReading(this, report);
        QApplication::restoreOverrideCursor();
    });
}

void TDeskTop::FillScorePad() {
    scorePad_->SetCells(ToTextGrid(controller_->ScorePad()));
    scorePad_->resizeColumnToContents(1);
    // The pad spans the side panel; its first column has what the numbers leave.
    const int room = side_->width() - 2 * scorePad_->frameWidth() - scorePad_->columnWidth(1) - 16;
    const QFontMetrics metrics(scorePad_->font());
    for (int row = 0; row < scorePad_->rowCount(); ++row) {
        if (QTableWidgetItem* cell = scorePad_->item(row, 0)) cell->setText(WrapMarkup(cell->text(), metrics, room));
    }
    scorePad_->resizeRowsToContents();
    // The fixed height fits every row, so the pad does not scroll.
    scorePad_->setFixedHeight(scorePad_->verticalHeader()->length() + 4);
}

void TDeskTop::WrapAuctionNotes() {
    const QFontMetrics metrics(auctionGrid_->font());
    const int room = side_->width() - 2 * auctionGrid_->frameWidth() - 24;
    for (int row = 0; row < auctionGrid_->rowCount(); ++row) {
        // A note spans the grid and keeps its whole text beside the lines it is shown in.
        QTableWidgetItem* line = auctionGrid_->item(row, 0);
        if (line == nullptr || auctionGrid_->columnSpan(row, 0) != AuctionColumns) continue;
        // Wrapping starts from the unwrapped text kept under UserRole, so repeated resizes never
        // compound earlier line breaks.
        line->setText(WrapMarkup(line->data(Qt::UserRole).toString(), metrics, room));
    }
    auctionGrid_->resizeRowsToContents();
}

void TDeskTop::Beep(BeepKind) { OnGui([] { ui::Beep(); }); }

QWidget* TDeskTop::PanelWidget(Panel panel) const {
    switch (panel) {
    case Panel::DealerOptions: return dealerOptions_;
    case Panel::DDResults: return ddPanel_;
    case Panel::EndOfBidding: return endOfBidding_;
    case Panel::EndOfScoring: return endOfScoring_;
    case Panel::BiddingBox: return box_;
    case Panel::PlayPad: return playPad_;
    case Panel::ShowButton: return showButton_;
    case Panel::RubberPad: return rubberPad_;
    case Panel::ScorePad: return scorePad_;
    case Panel::Contract: return captions_.at(Caption::ContractText);
    // The auction grid stays up from the first call to the end of the hand.
    case Panel::AuctionRecap: return nullptr;
    default: return nullptr;
    }
}

bool TDeskTop::PanelShown(Panel panel) const {
    const auto found = panelShown_.find(panel);
    return found != panelShown_.end() && found->second;
}

void TDeskTop::ShowPanel(Panel panel, bool shown) {
    OnGui([=, this] {
        panelShown_[panel] = shown;
        if (panel == Panel::BiddingBox && shown) box_->SetTestMode(controller_->State().Phase == PhaseTestPad);
        QWidget* widget = PanelWidget(panel);
        if (!widget) return;
        // Panels that are pages of controls_ are shown by bringing their page to the front; hiding
        // the page in front falls back to the last page, and hiding a page that is not in front
        // changes nothing.
        if (widget->parentWidget() == controls_) {
            if (shown) {
                controls_->setCurrentWidget(widget);
            } else if (controls_->currentWidget() == widget) {
                controls_->setCurrentIndex(controls_->count() - 1);
            }
            return;
        }
        // The rubber pad is a window of its own, shown through ShowRubberPad.
        if (panel == Panel::RubberPad) {
            if (shown) {
                ShowRubberPad();
            } else {
                rubberPad_->hide();
            }
            return;
        }
        if (panel == Panel::ScorePad && shown) FillScorePad();
        widget->setVisible(shown);
        if (shown) widget->raise();
        // Keys go to the table once the dealer options are put away.
        if (panel == Panel::DealerOptions && !shown) cloth_->setFocus();
        // Panels that float over the table are laid out again after each change.
        LayoutTable();
    });
}

void TDeskTop::EnableCommand(Command command, bool enabled) {
    OnGui([=, this] {
        auto button = [this](const char* name) { return Button(QString::fromLatin1(name)); };
        auto action = [this](const char* name) { return Action(QString::fromLatin1(name)); };
        // Buttons and menu actions are both looked up by object name, and set handles whichever
        // kind it gets.
        auto set = [enabled](QObject* object) {
            if (auto* widget = qobject_cast<QWidget*>(object)) widget->setEnabled(enabled);
            if (auto* act = qobject_cast<QAction*>(object)) act->setEnabled(enabled);
        };
        switch (command) {
        case Command::MainMenu: menuBar()->setEnabled(enabled); break;
        case Command::Table:
            // Only the flag is stored here; SetInputEnabled combines it with the step state, and
            // during a step the step's end applies it.
            tableEnabled_ = enabled;
            if (!stepRunning_) SetInputEnabled(true);
            break;
        case Command::ReplayHand: set(action("ReplayHand")); set(button("PadReplay")); break;
        case Command::RebidHand: set(action("RebidHand")); set(button("PadRebid")); break;
        case Command::PriorHand: set(action("PriorHand")); break;
        case Command::SlowClaim: set(button("SlowClaim")); break;
        case Command::Hint: set(button("HintButton")); break;
        case Command::TakeBackCard: set(button("TakeBackCard")); break;
        case Command::TakeBackCall:
            box_->SetHelperEnabled(BiddingBox::Helper::TakeBack, enabled);
            set(button("EOBTakeBack"));
            break;
        case Command::ClearTable: set(button("ClearTable")); break;
        case Command::StartPlay: set(button("StartButton")); break;
        case Command::ClosedRoom: set(button("EOSClosedRoom")); break;
        case Command::OpenRoom: set(button("EOSOpenRoom")); break;
        case Command::ClosedRoomTab:
            set(button("ClosedRoomTab"));
            break;
        case Command::Rebid: set(button("EOSRebid")); break;
        case Command::Replay: set(button("EOSReplay")); break;
        case Command::ReviewMenu: reviewMenu_->setEnabled(enabled); break;
        case Command::PlayOptionsMenu: playOptionsMenu_->setEnabled(enabled); break;
        case Command::MatchResults: set(action("MatchResults")); break;
        }
    });
}

QString TDeskTop::CaptionText(Caption caption) const {
    if (caption == Caption::Window) return windowTitle();
    if (caption == Caption::StartButton) return Button(QStringLiteral("StartButton"))->text();
    if (caption == Caption::HintButton) return Button(QStringLiteral("HintButton"))->text();
    if (caption == Caption::ShowButton) return showButton_->text();
    if (caption == Caption::ParText) return ddPanel_->ParLabel()->text();
    // Any other caption comes from its label; a caption with no label reads as empty.
    const auto found = captions_.find(caption);
    return found == captions_.end() ? QString() : found->second->text();
}

void TDeskTop::SetCaption(Caption caption, const std::string& text) {
    OnGui([=, this] {
        const QString value = FromCore(text);
        switch (caption) {
        case Caption::Window: setWindowTitle(value); return;
        case Caption::StartButton: Button(QStringLiteral("StartButton"))->setText(value); return;
        case Caption::HintButton: Button(QStringLiteral("HintButton"))->setText(value); return;
        case Caption::ShowButton:
            showButton_->setText(value);
            showButton_->adjustSize();
            PlaceShowButton();
            return;
        case Caption::ParText: ddPanel_->SetParText(value); return;
        case Caption::OpenRoomTab:
            Button(QStringLiteral("OpenRoomTab"))->setText(value);
            return;
        case Caption::ClosedRoomTab:
            Button(QStringLiteral("ClosedRoomTab"))->setText(value);
            return;
        default: break;
        }
        // Captions without a label are ignored; the others take markup turned into HTML, and the
        // replay note hides itself while empty.
        QLabel* label = captions_.count(caption) ? captions_.at(caption) : nullptr;
        if (label == nullptr) return;
        label->setText(MarkupToHtml(value));
        if (caption == Caption::ReplayNote) label->setVisible(!value.isEmpty());
    });
}

void TDeskTop::SetSeatName(TSeat seat, const std::string& name) {
    OnGui([=, this] {
        // Vulnerable seats wear red, as on a duplicate board.
        const bool vulnerable = SeatVulnerable(controller_->Board().Vul, seat);
        seatNames_[seat]->setStyleSheet(
            QStringLiteral("QLabel { color: white; font-weight: bold; border-radius: 4px; padding: 1px 8px;"
                           " background: %1; }")
                .arg(vulnerable ? QStringLiteral("rgba(190,20,30,210)") : QStringLiteral("rgba(0,0,0,70)")));
        seatNames_[seat]->setText(FromCore(name));
        seatNames_[seat]->adjustSize();
        LayoutTable();
    });
}

void TDeskTop::SetBusy(bool busy) {
    OnGui([=, this] {
        // busy_ keeps the override cursor balanced: repeated SetBusy(true) pushes it once, and
        // SetBusy(false) pops it only after a push.
        if (busy == busy_) return;
        busy_ = busy;
        if (busy) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
        } else {
            QApplication::restoreOverrideCursor();
        }
    });
}

void TDeskTop::StartTimer(TableTimer, int milliseconds) {
    // One single-shot timer serves every TableTimer kind, so starting one restarts it and drops
    // any earlier due time.
    OnGui([=, this] { clearTableTimer_->start(milliseconds); });
}

void TDeskTop::StopTimer(TableTimer) {
    OnGui([this] { clearTableTimer_->stop(); });
}

bool TDeskTop::ReviewReplayedPlay(const ReviewedBoard& played) {
    // played can be captured by reference because OnGui blocks until the review has been started.
    OnGui([&, this] {
        pendingReplayReview_.reset();
        // A 0..0 range makes the bar run without a known length; the result later comes back
        // through ReviewRunner::Finished.
        replayProgress_->setRange(0, 0);  // the double-dummy table first, of no known length
        replayProgress_->show();
        replayReview_->Start(played);
    });
    return true;
}

bool TDeskTop::OpenUrl(const std::string& url) {
    bool opened = false;
    // The string is taken as an already encoded URL.
    OnGui([&] { opened = QDesktopServices::openUrl(QUrl::fromEncoded(QByteArray::fromStdString(url))); });
    return opened;
}

void TDeskTop::EndProgram() {
    // The exit with code 1 is posted to the application's event loop rather than made at once, so
    // it happens after the current work has returned.
    OnGui([this] { QTimer::singleShot(0, qApp, [] { QApplication::exit(1); }); });
}

}  // namespace corvane::ui
