/*
 * Builds a deal by hand in a dialog. Cards reach the current seat from a grid of deck buttons,
 * from keys, from a pasted diagram, or by dragging between seat panels. The rest of the deal is
 * then filled in on a worker thread and can be saved as a .pbn file. The dealing rules live in
 * deal_. After each change, the dialog clears finished_ and saved_ and calls Refresh, which
 * redraws every button, panel and label from deal_. finished_ holds complete holdings only after a
 * successful finish, or when a complete deal is loaded; FinishedDeal and SaveDeal read it. Seat
 * panels paint from Allocation() and send presses, drags and drops back through MakeCurrent,
 * ReturnToDeck and MoveCard.
 */
#include "ui/dialogs/TCustDealer.h"

#include "files/CustomDealSave.h"
#include "platform/Clock.h"
#include "platform/FileTimes.h"
#include "ui/cards/CardArt.h"
#include "ui/common/Messages.h"
#include "ui/common/Text.h"
#include "ui/help/HelpViewer.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QDate>
#include <QDrag>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFrame>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace corvane::ui {

namespace {

constexpr int DeckValues = 15;      // void, x, two to ace
constexpr int QuickReturnMs = 500;  // a card released on its own seat this soon goes back
// Indexed by suit, like SuitColor and StrainLetters; the dialog draws suit 3 on the top row.
constexpr std::array<const char*, 4> SuitSymbols{"\u2663", "\u2666", "\u2665", "\u2660"};
// Indexed by Vulnerability value; the vulnerability radio buttons use the same numbers as their
// ids.
constexpr std::array<const char*, 4> VulItems{"None", "N-S", "E-W", "Both"};
// Drags carry only this format. dragEnterEvent refuses any other, so foreign drops never reach
// dropEvent.
const char* const CardMime = "application/x-corvane-custom-card";

QString CardText(int value) {
    // A void shows as "-"; any other value is a rank character.
    return value == VoidValue ? QStringLiteral("-") : QString(QLatin1Char(RankChars[value]));
}

QByteArray CardData(TSeat seat, int suit, int value) {
    // Decimal text such as "2,3,14" for seat 2, suit 3, value 14. dropEvent splits it on commas
    // and needs exactly three parts.
    return QByteArray::number(seat) + ',' + QByteArray::number(suit) + ',' +
           QByteArray::number(value);
}

}  // namespace

// One seat's cards, suit by suit: particular cards, an "x" for each x card, "-" for a void mark.
// A card dragged to another seat moves there; dropped elsewhere, or clicked, it goes back to
// the deck.
class CustomSeatPanel : public QFrame {
  public:
    // Each panel is named after its seat and accepts drops from any seat's panel.
    CustomSeatPanel(TSeat seat, TCustDealer& form) : QFrame(&form), seat_(seat), form_(form) {
        setObjectName(FromCore(SeatNames[seat]) + QStringLiteral("Panel"));
        setAcceptDrops(true);
        setLineWidth(2);
        setMinimumSize(170, 120);
    }

    void SetCurrent(bool current) {
        // autoFillBackground is what makes the Window colour visible. The current seat gets a pale
        // yellow, the others white.
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, current ? QColor(255, 250, 205) : QColor(Qt::white));
        setPalette(p);
    }

  protected:
    // Everything is drawn from the allocation, so a panel only needs update() after a change. The
    // frame shows the count: raised under 13, plain at exactly 13, sunken over 13. tokens_ is
    // rebuilt on every paint, so hit testing always matches what was last drawn.
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        const CustomSeat& s = form_.Allocation().Seat(seat_);
        const int count = s.CardCount();
        setFrameStyle(QFrame::Panel | (count < 13    ? QFrame::Raised
                                       : count == 13 ? QFrame::Plain
                                                     : QFrame::Sunken));
        QPainter painter(this);
        QFont font = painter.font();
        font.setPointSizeF(font.pointSizeF() * 1.2);
        painter.setFont(font);
        const QFontMetrics fm(font);
        const int line = fm.height() + 2;
        int y = 6 + fm.ascent();
        painter.drawText(8, y, FromCore(SeatNames[seat_]) + QStringLiteral("  (%1)").arg(count));
        tokens_.clear();
        for (int row = 0; row < 4; ++row) {
            // Rows run from suit 3 at the top down to suit 0.
            const int suit = 3 - row;
            y += line;
            int x = 8;
            painter.setPen(SuitColor(suit));
            painter.drawText(x, y, QString::fromUtf8(SuitSymbols[suit]));
            x += fm.horizontalAdvance(QString::fromUtf8(SuitSymbols[suit])) + 6;
            painter.setPen(Qt::black);
            // Each token is drawn and its hit box recorded, padded by 2 pixels on each side. The
            // next token starts 5 pixels after it.
            auto token = [&](const QString& text, int value) {
                const int w = fm.horizontalAdvance(text);
                painter.drawText(x, y, text);
                tokens_.push_back({QRect(x - 2, y - fm.ascent(), w + 4, fm.height()), suit, value});
                x += w + 5;
            };
            if (s.VoidMark[suit]) token(QStringLiteral("-"), VoidValue);
            // Within a suit the order is: the void mark, then named ranks from Ace down to 2, then
            // one x per spot.
            for (TRank r = Ace; r >= 2; --r) {
                if (Holds(s.Cards[suit], r)) token(CardText(r), r);
            }
            for (int k = 0; k < s.SpotCount[suit]; ++k) token(QStringLiteral("x"), SmallValue);
        }
    }

    void mousePressEvent(QMouseEvent* event) override {
        // Pressing anywhere in the panel makes its seat current. The token under the press is
        // remembered, with its point and time, for a drag or a click.
        form_.MakeCurrent(seat_);
        pressed_ = TokenAt(event->position().toPoint());
        pressPoint_ = event->position().toPoint();
        pressTime_.start();
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        // A drag starts only from a token, and only after the pointer has moved the platform's
        // drag distance.
        if (!pressed_ || (event->position().toPoint() - pressPoint_).manhattanLength() <
                             QApplication::startDragDistance()) {
            return;
        }
        const Token card = *pressed_;
        // Cleared so the release after the drag does not also send the card back.
        pressed_.reset();
        auto* drag = new QDrag(this);
        auto* mime = new QMimeData;
        mime->setData(QString::fromLatin1(CardMime), CardData(seat_, card.Suit, card.Value));
        drag->setMimeData(mime);
        // IgnoreAction means no panel accepted the drop, so the card goes back to the deck.
        if (drag->exec(Qt::MoveAction | Qt::CopyAction) == Qt::IgnoreAction)
            form_.ReturnToDeck(seat_, card.Suit, card.Value);
    }

    void mouseReleaseEvent(QMouseEvent*) override {
        // Only a release within QuickReturnMs of the press counts as a click. A slower press and
        // release leave the card where it is.
        if (pressed_ && pressTime_.elapsed() < QuickReturnMs)
            form_.ReturnToDeck(seat_, pressed_->Suit, pressed_->Value);
        pressed_.reset();
    }

    void dragEnterEvent(QDragEnterEvent* event) override {
        if (event->mimeData()->hasFormat(QString::fromLatin1(CardMime)))
            event->acceptProposedAction();
    }

    void dropEvent(QDropEvent* event) override {
        const QList<QByteArray> parts =
            event->mimeData()->data(QString::fromLatin1(CardMime)).split(',');
        if (parts.size() != 3) return;
        const auto from = static_cast<TSeat>(parts[0].toInt());
        // A drop on its own seat reports a copy, so the source's exec does not see IgnoreAction
        // and the card stays.
        if (from == seat_) {
            event->setDropAction(Qt::CopyAction);  // back where it was: nothing changes
        } else {
            form_.MoveCard(from, seat_, parts[1].toInt(), parts[2].toInt());
            event->setDropAction(Qt::MoveAction);
        }
        event->accept();
    }

  private:
    struct Token {
        QRect Rect;
        int Suit;
        int Value;
    };
    // Returns the first token whose box holds the point, or nothing between tokens.
    std::optional<Token> TokenAt(QPoint point) const {
        for (const Token& t : tokens_) {
            if (t.Rect.contains(point)) return t;
        }
        return std::nullopt;
    }

    TSeat seat_;
    TCustDealer& form_;
    std::vector<Token> tokens_;
    std::optional<Token> pressed_;
    QPoint pressPoint_;
    QElapsedTimer pressTime_;
};

TCustDealer::TCustDealer(const DealHoldings& deal, TSeat dealer, Vulnerability vul,
                         std::string folder, std::int32_t seed, QWidget* parent)
    : QDialog(parent), dealer_(dealer), vul_(vul), folder_(std::move(folder)), seed_(seed) {
    setObjectName(QStringLiteral("CustomDealer"));
    setWindowTitle(QStringLiteral("Custom Dealer"));
    random_.SetSeed(platform::HighResolutionSeed());
    // A table deal without a seed of its own is stored with the generator's.
    if (seed_ == 0) seed_ = random_.RandomSeed();
    deal_.Load(deal);
    // A deal that arrives complete counts as finished at once, with no call to FinishDealing.
    if (deal_.Complete()) finished_ = deal;

    for (TSeat seat = North; seat <= West; ++seat) panels_[seat] = new CustomSeatPanel(seat, *this);
    // A 3-by-3 grid: North top centre, West and East at the sides, South at the bottom, the board
    // in the middle, dealer choice top left, vulnerability top right.
    auto* table = new QGridLayout;
    table->addWidget(panels_[North], 0, 1);
    table->addWidget(panels_[West], 1, 0);
    table->addWidget(panels_[East], 1, 2);
    table->addWidget(panels_[South], 2, 1);

    // The board: its number, dealer and vulnerability, and the suit the keys deal in.
    auto* board = new QWidget(this);
    auto* boardLayout = new QVBoxLayout(board);
    boardLabel_ = new QLabel(board);
    boardLabel_->setObjectName(QStringLiteral("BoardPicture"));
    boardLabel_->setAlignment(Qt::AlignCenter);
    suitLabel_ = new QLabel(board);
    suitLabel_->setObjectName(QStringLiteral("ActiveSuit"));
    suitLabel_->setAlignment(Qt::AlignCenter);
    QFont big = suitLabel_->font();
    big.setPointSizeF(big.pointSizeF() * 2.5);
    suitLabel_->setFont(big);
    boardLayout->addWidget(boardLabel_);
    boardLayout->addWidget(suitLabel_);
    table->addWidget(board, 1, 1);

    auto* dealerBox = new QGroupBox(QStringLiteral("Dealer"), this);
    auto* dealerLayout = new QVBoxLayout(dealerBox);
    dealerGroup_ = new QButtonGroup(this);
    for (TSeat seat = North; seat <= West; ++seat) {
        auto* radio = new QRadioButton(FromCore(SeatNames[seat]), dealerBox);
        radio->setFocusPolicy(Qt::NoFocus);
        dealerGroup_->addButton(radio, seat);
        dealerLayout->addWidget(radio);
    }
    // Button ids are seat numbers and vulnerability values, so the current values select their
    // buttons directly.
    dealerGroup_->button(dealer_)->setChecked(true);
    auto* vulBox = new QGroupBox(QStringLiteral("Vulnerability"), this);
    auto* vulLayout = new QVBoxLayout(vulBox);
    vulGroup_ = new QButtonGroup(this);
    for (int v = 0; v < 4; ++v) {
        auto* radio = new QRadioButton(QString::fromLatin1(VulItems[v]), vulBox);
        radio->setFocusPolicy(Qt::NoFocus);
        vulGroup_->addButton(radio, v);
        vulLayout->addWidget(radio);
    }
    vulGroup_->button(vul_)->setChecked(true);
    connect(dealerGroup_, &QButtonGroup::idClicked, this, [this](int id) {
        dealer_ = static_cast<TSeat>(id);
        Refresh();
    });
    connect(vulGroup_, &QButtonGroup::idClicked, this, [this](int id) {
        vul_ = static_cast<Vulnerability>(id);
        Refresh();
    });
    table->addWidget(dealerBox, 0, 0);
    table->addWidget(vulBox, 0, 2);

    auto* buttons = new QHBoxLayout;
    // No button takes focus or becomes the dialog's default, so keys keep reaching the dialog's
    // own keyPressEvent, which does the dealing.
    auto addButton = [&](const QString& caption, const QString& name, auto action) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, action);
        buttons->addWidget(button);
        return button;
    };
    addButton(QStringLiteral("Clear"), QStringLiteral("Clear"), [this] { ClearDeal(); });
    addButton(QStringLiteral("Paste Deal Record"), QStringLiteral("Paste"),
              [this] { PasteDeal(QApplication::clipboard()->text()); });
    addButton(QStringLiteral("Finish Dealing"), QStringLiteral("Finish"),
              [this] { FinishDealing(); });
    saveButton_ =
        addButton(QStringLiteral("Save Deal"), QStringLiteral("Save"), [this] { SaveDeal(); });
    // Exit goes through the overridden accept, which may ask to save first.
    addButton(QStringLiteral("Exit"), QStringLiteral("Exit"), [this] { accept(); });
    const auto help = [this] { ShowHelp(this, QStringLiteral("CustomDealer.chm")); };
    addButton(QStringLiteral("Help"), QStringLiteral("Help"), help);
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F2), this, [this] { ClearDeal(); });
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F3), this, [this] { FinishDealing(); });
    // This shortcut calls the base accept directly, so it closes without the save question.
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F6), this, [this] { QDialog::accept(); });
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F5), this, help);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(table);
    layout->addWidget(MakeDeck());
    layout->addLayout(buttons);
    setFocusPolicy(Qt::StrongFocus);
    Refresh();
}

QWidget* TCustDealer::MakeDeck() {
    // Four rows, suit 3 at the top, with one column per value from 0 to 14. Each button deals its
    // card to whichever seat is current when it is clicked.
    auto* deck = new QGroupBox(QStringLiteral("Deck"), this);
    auto* grid = new QGridLayout(deck);
    grid->setSpacing(2);
    for (int row = 0; row < 4; ++row) {
        const int suit = 3 - row;
        for (int value = 0; value < DeckValues; ++value) {
            const QString text = value == VoidValue    ? QStringLiteral("void")
                                 : value == SmallValue ? QStringLiteral("X")
                                                       : CardText(value);
            auto* button = new QPushButton(QString::fromUtf8(SuitSymbols[suit]) + text, deck);
            // Named "Deck", then the strain letter, then the value number.
            button->setObjectName(
                QStringLiteral("Deck%1%2").arg(QLatin1Char(StrainLetters[suit])).arg(value));
            button->setFocusPolicy(Qt::NoFocus);
            button->setAutoDefault(false);
            button->setStyleSheet(QStringLiteral("color: %1;").arg(SuitColor(suit).name()));
            connect(button, &QPushButton::clicked, this,
                    [this, suit, value] { DealCard(deal_.CurrentSeat, suit, value); });
            grid->addWidget(button, row, value);
            deck_[suit][value] = button;
        }
    }
    return deck;
}

// Everything shown is recomputed from deal_, dealer_ and vul_. A deck button is enabled only while
// its card is still in the deck, and Save only while the deal is complete.
void TCustDealer::Refresh() {
    for (int suit = 0; suit < 4; ++suit) {
        for (int value = 0; value < DeckValues; ++value)
            deck_[suit][value]->setEnabled(deal_.InDeck(suit, value));
    }
    for (TSeat seat = North; seat <= West; ++seat) {
        panels_[seat]->SetCurrent(seat == deal_.CurrentSeat);
        panels_[seat]->update();
    }
    saveButton_->setEnabled(deal_.Complete());
    boardLabel_->setText(
        QStringLiteral("Dealer %1\nVul %2")
            .arg(FromCore(SeatNames[dealer_]), QString::fromLatin1(VulItems[vul_])));
    suitLabel_->setText(QString::fromUtf8(SuitSymbols[deal_.ActiveSuit]));
    suitLabel_->setStyleSheet(QStringLiteral("color: %1;").arg(SuitColor(deal_.ActiveSuit).name()));
}

void TCustDealer::Refuse() {
    // refused_ counts every refused action, whether the refusal came from a key, an undo or a
    // deal.
    ++refused_;
    Beep();
}

void TCustDealer::Show(const std::string& message) {
    ShowMessage(this, FromCore(message), QMessageBox::Ok, QMessageBox::Warning);
}

// A refused card shows the deal's message, or just beeps when there is none. An accepted card
// clears any finished or saved result. If the deal is now complete it is finished at once. A beep
// marks a seat that has just been filled.
void TCustDealer::DealCard(TSeat seat, int suit, int value) {
    const CustomDeal::Answer answer = deal_.DealCard(seat, suit, value);
    if (!answer.Taken) {
        answer.Message.empty() ? Refuse() : Show(answer.Message);
        return;
    }
    saved_ = false;
    finished_.reset();
    if (deal_.Complete()) FinishDealing();  // nothing left to draw: the deal is the one given
    if (deal_.SeatFilled) Beep();
    Refresh();
}

// The card goes back and the finished and saved state are cleared, whatever the deal did with the
// request.
void TCustDealer::ReturnToDeck(TSeat seat, int suit, int value) {
    deal_.UnDealCard(seat, suit, value);
    finished_.reset();
    saved_ = false;
    Refresh();
}

void TCustDealer::MoveCard(TSeat from, TSeat to, int suit, int value) {
    // Any message is shown, but the finished and saved state are still cleared and the view
    // refreshed.
    if (const std::string message = deal_.MoveCard(from, to, suit, value); !message.empty())
        Show(message);
    finished_.reset();
    saved_ = false;
    Refresh();
}

void TCustDealer::MakeCurrent(TSeat seat) {
    deal_.CurrentSeat = seat;
    Refresh();
}

// Finishing runs on a thread pool while a nested event loop keeps the window responsive. stop and
// attempts are locals the worker uses by reference; they stay valid because the method waits for
// the future before returning. Every 100 ms the timer copies the attempt count to the progress
// dialog and turns Cancel into the stop flag.
bool TCustDealer::FinishDealing() {
    // A hard allocation can take all the attempts: they run off the window's thread, with
    // their progress and a Cancel button.
    std::atomic<bool> stop{false};
    std::atomic<int> attempts{0};
    QProgressDialog progress(QStringLiteral("Finishing the deal..."), QStringLiteral("Cancel"), 0,
                             MaxFinishAttempts, this);
    progress.setObjectName(QStringLiteral("FinishProgress"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    QFutureWatcher<CustomDeal::Finished> watcher;
    QEventLoop wait;
    connect(&watcher, &QFutureWatcher<CustomDeal::Finished>::finished, &wait, &QEventLoop::quit);
    QTimer tick;
    connect(&tick, &QTimer::timeout, this, [&] {
        progress.setValue(attempts.load());
        if (progress.wasCanceled()) stop = true;
    });
    tick.start(100);
    // The deal is stored with the seed it was finished from.
    const std::int32_t seed = random_.RandomSeed();
    watcher.setFuture(QtConcurrent::run(
        [this, &stop, &attempts] { return deal_.Finish(random_, &stop, &attempts); }));
    // The loop is entered only if the future has not already finished.
    if (!watcher.isFinished()) wait.exec();
    const CustomDeal::Finished result = watcher.result();
    // A failure with no message, such as a cancel, returns false without a dialog.
    if (!result.Deal) {
        if (!result.Message.empty()) Show(result.Message);
        return false;
    }
    finished_ = *result.Deal;
    seed_ = seed;
    // The finished holdings are loaded back into deal_, so the panels show every card.
    deal_.Load(*result.Deal);
    Refresh();
    return true;
}

// Gives nothing until a deal has been finished. Otherwise it pairs the holdings with the dealer,
// vulnerability and seed chosen now.
std::optional<DealtBoard> TCustDealer::FinishedDeal() const {
    if (!finished_) return std::nullopt;
    DealtBoard board;
    board.Holdings = *finished_;
    board.Dealer = dealer_;
    board.Vul = vul_;
    board.Seed = seed_;
    return board;
}

bool TCustDealer::SaveDeal(const std::string& path) {
    // A deal that is not yet finished is finished first; if that fails, nothing is saved.
    if (!finished_ && !FinishDealing()) return false;
    std::string chosen = path;
    if (chosen.empty()) {
        const QDate today = QDate::currentDate();
        // The folder of the last save, up to and including its last '/', or folder_ before any
        // save.
        const std::string folder =
            savedPath_.empty() ? folder_ : savedPath_.substr(0, savedPath_.rfind('/') + 1);
        const std::string proposed =
            savedPath_.empty() ? folder + CustomDealFileName(folder_, today.month(), today.day())
                               : savedPath_;
        chosen = ToCore(QFileDialog::getSaveFileName(this, QStringLiteral("Save Deal"),
                                                     FromCore(proposed),
                                                     QStringLiteral("Bridge Files (*.pbn)")));
        // An empty answer means the file dialog was cancelled.
        if (chosen.empty()) return false;
        if (!chosen.ends_with(".pbn")) chosen += ".pbn";
    }
    CustomDealRecord record;
    record.Holdings = *finished_;
    record.Dealer = dealer_;
    record.Vul = vul_;
    record.Seed = seed_;
    record.Date = platform::TodayText();
    const CustomDealSaved saved = SaveCustomDeal(chosen, record);
    if (!saved.Error.empty()) {
        Show(saved.Error);
        return false;
    }
    saved_ = true;
    savedPath_ = chosen;
    // Only the first successful save in the dialog sets firstSaved_.
    if (firstSaved_ == 0) firstSaved_ = saved.Board;
    return true;
}

void TCustDealer::PasteDeal(const QString& text) {
    deal_.Clear();
    // Only the first 800 characters are read, upper-cased. Cards the deal refuses are skipped
    // without a message.
    for (const DiagramCard& card : ReadDealDiagram(ToCore(text.left(800).toUpper()))) {
        deal_.DealCard(card.Seat, card.Suit, card.Rank);
    }
    finished_.reset();
    saved_ = false;
    if (deal_.Complete()) FinishDealing();
    Refresh();
}

void TCustDealer::ClearDeal() {
    deal_.Clear();
    finished_.reset();
    saved_ = false;
    Refresh();
}

void TCustDealer::accept() {
    // The question is asked only for a complete, finished deal that has not been saved.
    if (deal_.Complete() && !saved_ && finished_) {
        const QString question = saveButton_->text() + QStringLiteral(" ?");
        if (ShowMessage(this, question, QMessageBox::Yes | QMessageBox::No,
                        QMessageBox::Question) == QMessageBox::Yes) {
            SaveDeal();
        } else {
            finished_.reset();  // not saved: the deal is discarded, not played
        }
    }
    QDialog::accept();
}

// Maps a key to a card value, or returns −1. Letters and digits work directly. Keypad /, * and −
// mean queen, king and ace only with the keypad modifier. Key 1 and End mean ten, and 0 and Insert
// mean void.
int TCustDealer::ValueOfKey(const QKeyEvent* event) const {
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_0:
    case Qt::Key_Insert:
    case Qt::Key_V:
        return VoidValue;
    case Qt::Key_X:
        return SmallValue;
    case Qt::Key_T:
    case Qt::Key_1:
    case Qt::Key_End:
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return Ten;
    case Qt::Key_J:
    case Qt::Key_NumLock:
        return Jack;
    case Qt::Key_Q:
        return Queen;
    case Qt::Key_Slash:
        return keypad ? Queen : -1;
    case Qt::Key_K:
        return King;
    case Qt::Key_Asterisk:
        return keypad ? King : -1;
    case Qt::Key_A:
        return Ace;
    case Qt::Key_Minus:
        return keypad ? Ace : -1;
    // The numpad with Num Lock off.
    case Qt::Key_Down:
        return 2;
    case Qt::Key_PageDown:
        return 3;
    case Qt::Key_Left:
        return 4;
    case Qt::Key_Clear:
        return 5;
    case Qt::Key_Right:
        return 6;
    case Qt::Key_Home:
        return 7;
    case Qt::Key_Up:
        return 8;
    case Qt::Key_PageUp:
        return 9;
    default:
        break;
    }
    // Digits 2 to 9 give their own value; for example, Key_7 gives 7.
    if (event->key() >= Qt::Key_2 && event->key() <= Qt::Key_9) return event->key() - Qt::Key_0;
    return -1;
}

void TCustDealer::keyPressEvent(QKeyEvent* event) {
    // Control combinations go to the base dialog's handling.
    if (event->modifiers() & Qt::ControlModifier) {
        QDialog::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Shift:
        return;
    case Qt::Key_Escape:
        // Escape is left to QDialog's own handling, not to the overridden accept.
        QDialog::keyPressEvent(event);
        return;
    case Qt::Key_Space:
        // Adding 3 modulo 4 steps down one suit and wraps: 3 goes to 2, and 0 goes to 3.
        deal_.ActiveSuit = (deal_.ActiveSuit + 3) % 4;  // spades, hearts, diamonds, clubs, spades
        Refresh();
        return;
    case Qt::Key_Tab:
    case Qt::Key_Delete:
    case Qt::Key_Period:
        deal_.CurrentSeat = NextSeat(deal_.CurrentSeat);
        Refresh();
        return;
    case Qt::Key_Backspace:
        // An undo with nothing to undo is refused. The finished and saved state are cleared either
        // way.
        if (!deal_.Undo()) Refuse();
        finished_.reset();
        saved_ = false;
        Refresh();
        return;
    default:
        break;
    }
    const int value = ValueOfKey(event);
    // An unknown key, or a card already dealt in the active suit, is refused with a beep.
    if (value < 0 || !deal_.InDeck(deal_.ActiveSuit, value)) {
        Refuse();
        return;
    }
    DealCard(deal_.CurrentSeat, deal_.ActiveSuit, value);
}

// Returning false stops Tab from moving focus between widgets, so Tab reaches keyPressEvent and
// moves to the next seat.
bool TCustDealer::focusNextPrevChild(bool) {
    return false;
}

}  // namespace corvane::ui
