// The table window's panels: the cloth with the four hands and the trick area, the side panel
// with the auction, score pad and controls, and their layout.
#include "ui/desktop/TDeskTop.h"

#include "cards/CallText.h"
#include "ui/bidding/AuctionCells.h"
#include "ui/bidding/BiddingBox.h"
#include "ui/cards/CardArt.h"
#include "ui/common/MarkupGrid.h"
#include "ui/common/Messages.h"
#include "ui/common/Text.h"
#include "ui/desktop/DealerOptionsPanel.h"
#include "ui/settings/Colors.h"
#include "ui/table/DDPanel.h"
#include "ui/table/ReviewRunner.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>
namespace corvane::ui {

namespace {

// The green cloth the hands lie on; it lays the table out again whenever its size changes.
class TableCloth : public QWidget {
public:
    // layout_ runs on every resize; BuildTableCloth passes LayoutTable. StrongFocus lets the cloth
    // take keyboard focus by tab or by click.
    TableCloth(std::function<void()> layout, QWidget* parent) : QWidget(parent), layout_(std::move(layout)) {
        setFocusPolicy(Qt::StrongFocus);
    }
protected:
    // The gradient is centred on the cloth, with a radius of 0.7 times its longer side. It shades
    // from a lighter tint in the middle to a darker one at the edges. The base colour is read from
    // the palette's Window role, so a palette change recolours the cloth.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor cloth = palette().color(QPalette::Window);
        QRadialGradient light(rect().center(), std::max(width(), height()) * 0.7);
        light.setColorAt(0, cloth.lighter(118));
        light.setColorAt(1, cloth.darker(115));
        painter.fillRect(rect(), light);
    }
    // A resize, including the first one on show, lays the whole table out again.
    void resizeEvent(QResizeEvent*) override { layout_(); }

private:
    std::function<void()> layout_;
};


// Pixel spacing shared by CardHeightFor, which sizes the cards, and LayoutTable, which places
// them. Both must use the same values, or cards sized for the cloth will not fit where they are
// placed.
constexpr int Margin = 12;
constexpr int NameHeight = 22;
constexpr int Gap = 8;
// Cards of a hand lie this far apart, in card widths: at least enough to read each card's
// corner, at most half a card. The table is fitted for a comfortable spread; a hand closes up
// to the least spread only when the person asks for larger cards.
constexpr double ComfortableStep = 0.3;
constexpr double LeastStep = 0.2;
constexpr double WidestStep = 0.5;
// Card heights in pixels; CardHeightFor clamps its result to this range.
constexpr int SmallestCard = 36;
constexpr int LargestCard = 260;
// Side panel widths in pixels; FitSidePanel clamps to this range, and BuildSidePanel starts at the
// smaller one.
constexpr int SmallestSidePanel = 260;
constexpr int WidestSidePanel = 340;
// The trick area holds a card at each side: three cards wide, two and a half high.
int TrickAreaWidth(int cardWidth) {
    // Three card widths plus 40 pixels of padding; for example, cw 80 gives 280. CardHeightFor
    // adds the same 40 when it fits the width.
    return 3 * cardWidth + 40;
}
int TrickAreaHeight(int cardHeight) {
    // Multiplying before dividing keeps the half card: ch 112 gives 280 + 20 = 300. CardHeightFor
    // allows for the same 2.5 heights and 20 pixels.
    return 5 * cardHeight / 2 + 20;
}

// The table in the middle, where the tricks are played; a click there clears a finished trick.
class TrickArea : public QWidget {
public:
    // clicked_ decides for itself whether a press does anything; the area only reports it.
    TrickArea(std::function<void()> clicked, QWidget* parent) : QWidget(parent), clicked_(std::move(clicked)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The rectangle is inset by one pixel so the 2-pixel pen is not clipped at the widget's
        // edge. Outline and fill are both translucent, so the cloth's gradient shows through.
        painter.setPen(QPen(QColor(255, 255, 255, 60), 2));
        painter.setBrush(QColor(0, 0, 0, 40));
        painter.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 18, 18);
    }
    // Any mouse button press counts as a click; the callback checks whether a trick can be
    // cleared.
    void mousePressEvent(QMouseEvent*) override { clicked_(); }

private:
    std::function<void()> clicked_;
};

// No focus, so clicking a panel button leaves keyboard focus where it was. The object name is what
// Button() looks the button up by.
QPushButton* PanelButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

// Every widget on the cloth is made once here and later only shown, hidden, moved and refilled.
// Hand cards start hidden and marked as played, so LayoutTable and CardWidget skip them until
// RedrawHand deals cards into them.
void TDeskTop::BuildTableCloth() {
    cloth_ = new TableCloth([this] { LayoutTable(); }, this);
    cloth_->setObjectName(QStringLiteral("TableCloth"));
    tablePanel_ = new TrickArea([this] {
        // A click clears the trick only when the table is enabled, no step is already running, and
        // a trick lies on the table.
        if (tableEnabled_ && !stepRunning_ && controller_->State().TrickOnTable) Step(&TableController::CleanTable);
    }, cloth_);
    tablePanel_->setObjectName(QStringLiteral("TablePanel"));
    cardTable_.Panel = tablePanel_;
    for (TSeat seat = North; seat <= West; ++seat) {
        auto* name = new QLabel(cloth_);
        // Object names end in the seat's letter, one name per seat.
        name->setObjectName(QStringLiteral("SeatName") + QChar(SeatLetters[seat]));
        name->setAlignment(Qt::AlignCenter);
        name->setStyleSheet(QStringLiteral("QLabel { color: white; font-weight: bold; background: rgba(0,0,0,70);"
                                           " border-radius: 4px; padding: 1px 8px; }"));
        name->setText(FromCore(SeatNames[seat]));
        seatNames_[seat] = name;
        // One trick card per seat, hidden until ShowTrickCard gives it a card.
        trickCards_[seat] = new TNewCard(&deck_, cloth_);
        trickCards_[seat]->hide();
        auto* mark = new QLabel(cloth_);
        mark->setObjectName(QStringLiteral("TrickMark") + QChar(SeatLetters[seat]));
        mark->setAlignment(Qt::AlignCenter);
        mark->setStyleSheet(QStringLiteral("QLabel { color: white; font-weight: bold; background: rgb(200,20,30);"
                                           " border: 2px solid white; border-radius: 9px; padding: 0px 6px; }"));
        mark->hide();
        trickMarks_[seat] = mark;
        // Thirteen slots per seat, the most a hand can hold. Slots without a card stay hidden and
        // marked as played.
        for (size_t slot = 0; slot < 13; ++slot) {
            auto* card = new TPelloryCard(seat, &deck_, &cardTable_, cloth_);
            card->hide();
            card->SetPlayed(true);
            // The queued connection runs the play after the card's own event handling has
            // returned, not inside it.
            connect(card, &TPelloryCard::PlayRequested, this,
                    [this](CardCode code) { RunStep([this, code] { controller_->PlayCardClick(code); }); },
                    Qt::QueuedConnection);
            // A card dropped where it cannot be played is put back in its place by redrawing the
            // whole hand.
            connect(card, &TPelloryCard::SnappedBack, this, [this, seat] { RedrawHand(seat); });
            cards_[seat][slot] = card;
        }
    }
    // Stays hidden until needed; PlaceShowButton finds its seat by the end of its caption.
    showButton_ = PanelButton(cloth_, QStringLiteral("ShowButton"), QStringLiteral("Show"));
    showButton_->hide();
    connect(showButton_, &QPushButton::clicked, this, [this] { Step(&TableController::ShowButtonClick); });

    ddPanel_ = new DDPanel(cloth_);
    ddPanel_->hide();
    connect(ddPanel_, &DDPanel::CloseClicked, this, [this] { Step(&TableController::CloseDDResultsClick); });

    dealerOptions_ = new DealerOptionsPanel(QString::fromStdString(services_.DataFolder), cloth_);
    dealerOptions_->hide();
    dealerOptions_->SetPlayerName(FromCore(services_.Options.PlayerName));
    connect(dealerOptions_, &DealerOptionsPanel::ChoiceMade, this, &TDeskTop::StartDealerChoice);
    // The choice is ignored while a step runs or when the name is empty. With settings, the
    // player's saved settings are loaded and applied in full. Without them, only the name in the
    // controller's options changes. In both cases the captions are refreshed afterwards.
    connect(dealerOptions_, &DealerOptionsPanel::PlayerChosen, this, [this](const QString& name) {
        if (stepRunning_ || name.isEmpty()) return;
        if (services_.Settings) {
            LoadPlayer(ToCore(name));
            ApplySettings();
        } else {
            TableOptions options = controller_->Options();
            options.PlayerName = ToCore(name);
            controller_->SetOptions(options);
        }
        controller_->UpdateCaptions();
    });
    connect(dealerOptions_, &DealerOptionsPanel::ScoringAnalysisClicked, this,
            [this] { RunStep([this] { controller_->OpenFormClick(Form::ScoringAnalysis); }); });
    connect(dealerOptions_, &DealerOptionsPanel::CCEditorClicked, this,
            [this] { RunStep([this] { controller_->OpenFormClick(Form::CCEditor); }); });
    connect(dealerOptions_, &DealerOptionsPanel::PreferencesClicked, this, [this] { Step(&TableController::PreferencesClick); });
    connect(dealerOptions_, &DealerOptionsPanel::ScoreBookClicked, this, [this] { Step(&TableController::ScoreBookClick); });
}

// The side panel is one vertical column: captions, recap tabs, the auction grid, the replay note
// and progress, the score pad, and the stacked controls.
void TDeskTop::BuildSidePanel() {
    side_ = new QWidget(this);
    side_->setObjectName(QStringLiteral("SidePanel"));
    side_->setFixedWidth(SmallestSidePanel);
    auto* layout = new QVBoxLayout(side_);
    layout->setContentsMargins(6, 6, 6, 6);
    // Each caption label is registered in captions_ under its Caption key, in the order it is
    // added to the column. Rich text and word wrap apply to every caption.
    auto label = [this, layout](Caption caption, const QString& name, bool bold = false) {
        auto* text = new QLabel(side_);
        text->setObjectName(name);
        text->setTextFormat(Qt::RichText);
        text->setWordWrap(true);
        if (bold) {
            QFont font = text->font();
            font.setBold(true);
            text->setFont(font);
        }
        layout->addWidget(text);
        captions_[caption] = text;
        return text;
    };
    label(Caption::NSTeamLine, QStringLiteral("NSTeamLine"));
    label(Caption::EWTeamLine, QStringLiteral("EWTeamLine"));
    label(Caption::BoardPanel, QStringLiteral("BoardPanel"), true);
    label(Caption::ContractText, QStringLiteral("ContractText"), true);
    label(Caption::TricksWon, QStringLiteral("TricksWon"));
    label(Caption::SouthHcp, QStringLiteral("SouthHcp"));

    // The recap's tabs: the auction of the person's result or of the closed room's.
    {
        auto* tabs = new QHBoxLayout;
        tabs->setSpacing(2);
        // Each tab is given as its object name, its caption and the recap kind it asks the
        // controller for.
        const std::array<std::tuple<const char*, const char*, int>, 2> rooms{
            {{"OpenRoomTab", "Open Room", RecapOpenRoom},
             {"ClosedRoomTab", "Closed Room", RecapClosedRoom}}};
        for (const auto& [name, caption, kind] : rooms) {
            auto* tab = PanelButton(side_, QString::fromLatin1(name), QString::fromLatin1(caption));
            tab->setFlat(true);
            tab->setStyleSheet(QStringLiteral("QPushButton { text-align: left; }"));
            // The init-capture copies the binding's value into the lambda.
            connect(tab, &QPushButton::clicked, this, [this, kind = kind] {
                RunStep([this, kind] { controller_->RecapClick(kind); });
            });
            tabs->addWidget(tab);
        }
        // The closed room tab starts disabled. Button can already find it because it is parented
        // to side_, a child of this window.
        Button(QStringLiteral("ClosedRoomTab"))->setEnabled(false);
        layout->addLayout(tabs);
    }
    auctionGrid_ = new MarkupGrid(side_);
    auctionGrid_->setObjectName(QStringLiteral("AuctionGrid"));
    auctionGrid_->horizontalHeader()->show();
    auctionGrid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Column order is West, North, East, South. Stretch mode shares the grid's width equally among
    // them.
    auctionGrid_->setColumnCount(AuctionColumns);
    auctionGrid_->setHorizontalHeaderLabels({QStringLiteral("West"), QStringLiteral("North"), QStringLiteral("East"),
                                             QStringLiteral("South")});
    auctionGrid_->setMinimumHeight(90);
    // Stretch factor 1: of the column's widgets, only the grid is added with a factor, so it takes
    // any extra height.
    layout->addWidget(auctionGrid_, 1);
    label(Caption::AuctionMessage, QStringLiteral("AuctionMessage"));
    label(Caption::PlayTime, QStringLiteral("PlayTime"));
    // What the review of the play being replayed says, and how far the solver has got with it.
    QLabel* note = label(Caption::ReplayNote, QStringLiteral("ReplayNote"));
    note->setStyleSheet(QStringLiteral("QLabel { background: #fff0f0; border: 1px solid #d88; border-radius: 3px;"
                                       " padding: 3px; color: black; }"));
    note->hide();
    replayProgress_ = new QProgressBar(side_);
    replayProgress_->setObjectName(QStringLiteral("ReplayReviewProgress"));
    replayProgress_->setMaximumHeight(10);
    replayProgress_->setTextVisible(false);
    replayProgress_->hide();
    layout->addWidget(replayProgress_);
    // The range is reset from every report, so the bar follows whatever total the runner sends.
    // With the bar as context object, the connection ends when the bar is destroyed.
    connect(replayReview_, &ReviewRunner::Progress, replayProgress_, [this](int done, int total) {
        replayProgress_->setRange(0, total);
        replayProgress_->setValue(done);
    });

    scorePad_ = new MarkupGrid(side_);
    scorePad_->setObjectName(QStringLiteral("ScorePad"));
    scorePad_->setShowGrid(false);
    scorePad_->setStyleSheet(QStringLiteral("QTableWidget { background: #fffdf0; }"));
    scorePad_->setColumnCount(2);
    // Only the first of the two columns stretches; the second keeps its own width.
    scorePad_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    scorePad_->hide();
    layout->addWidget(scorePad_);

    // Pages in order: bidding box, play pad, end of bidding, end of scoring, blank.
    controls_ = new QStackedWidget(side_);
    // The box keeps its own height; the auction grid above it takes what the window adds.
    controls_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    box_ = new BiddingBox(controls_);
    connect(box_, &BiddingBox::Selected, this,
            [this](const QString& code) { RunStep([this, code = ToCore(code)] { controller_->ProcessBid(code); }); });
    controls_->addWidget(box_);

    playPad_ = new QWidget(controls_);
    playPad_->setObjectName(QStringLiteral("PlayPad"));
    playPad_->setToolTip(QStringLiteral("Click to speed up play"));
    {
        auto* pad = new QGridLayout(playPad_);
        pad->setAlignment(Qt::AlignTop);  // the page is as tall as the box; the buttons stay together
        auto* text = new QLabel(playPad_);
        text->setObjectName(QStringLiteral("PlayPadText"));
        captions_[Caption::PlayPadText] = text;
        pad->addWidget(text, 0, 0, 1, 2);
        // Each entry is an object name, a caption (where & marks the shortcut letter) and the
        // controller member the click runs through Step.
        const std::vector<std::tuple<const char*, const char*, void (TableController::*)()>> buttons{
            {"ClearTable", "Clear &Table", &TableController::CleanTable},
            {"HintButton", "H&int", &TableController::HintClick},
            {"TakeBackCard", "Take &Back", &TableController::TPPBackupClick},
            {"SlowClaim", "Slo&w Claim", &TableController::ButSlowClaimClick},
            {"FastClaim", "&Fast Claim", &TableController::FastClaimClick},
            {"QuickClaim", "&Quick Claim", &TableController::DDClaimClick},
            {"PadReplay", "Replay Hand", &TableController::EOSReplayClick},
            {"PadNewHand", "New Hand", &TableController::EOSNewHandClick},
            {"PadRebid", "Rebid Hand", &TableController::StartNewHand},
        };
        int i = 0;
        for (const auto& [name, caption, member] : buttons) {
            auto* button = PanelButton(playPad_, QString::fromLatin1(name), QString::fromLatin1(caption));
            connect(button, &QPushButton::clicked, this, [this, member = member] { Step(member); });
            // Two buttons per row below the caption, which takes row 0 across both columns. For
            // example, i 0 goes to row 1, column 0; i 8 (PadRebid) goes to row 5, column 0.
            pad->addWidget(button, 1 + i / 2, i % 2);
            ++i;
        }
        // The three claims differ in how the rest is played out; the tips say how.
        Button(QStringLiteral("SlowClaim"))->setToolTip(QStringLiteral("The computer plays the rest, one trick at a time"));
        Button(QStringLiteral("FastClaim"))->setToolTip(
            QStringLiteral("The computer plays the rest at once, every card double dummy"));
        Button(QStringLiteral("QuickClaim"))->setToolTip(
            QStringLiteral("The computer plays the rest at once, as it plays its own cards"));
    }
    controls_->addWidget(playPad_);

    endOfBidding_ = new QWidget(controls_);
    endOfBidding_->setObjectName(QStringLiteral("EndOfBidding"));
    {
        auto* pad = new QVBoxLayout(endOfBidding_);
        auto* start = PanelButton(endOfBidding_, QStringLiteral("StartButton"), QStringLiteral("Start &Play"));
        connect(start, &QPushButton::clicked, this, [this] { Step(&TableController::StartButtonClick); });
        auto* rebid = PanelButton(endOfBidding_, QStringLiteral("EOBRebid"), QStringLiteral("Reb&id"));
        connect(rebid, &QPushButton::clicked, this, [this] { Step(&TableController::StartNewHand); });
        auto* next = PanelButton(endOfBidding_, QStringLiteral("EOBNewHand"), QStringLiteral("Ne&w Hand"));
        connect(next, &QPushButton::clicked, this, [this] { Step(&TableController::EOBNewHandClick); });
        auto* back = PanelButton(endOfBidding_, QStringLiteral("EOBTakeBack"), QStringLiteral("Take &Back"));
        connect(back, &QPushButton::clicked, this, [this] { Step(&TableController::ButTakeBackBidClick); });
        // The four buttons stack from the top; the stretch keeps them together.
        for (auto* b : {start, rebid, next, back}) pad->addWidget(b);
        pad->addStretch();
    }
    controls_->addWidget(endOfBidding_);

    endOfScoring_ = new QWidget(controls_);
    endOfScoring_->setObjectName(QStringLiteral("EndOfScoring"));
    {
        auto* pad = new QGridLayout(endOfScoring_);
        pad->setAlignment(Qt::AlignTop);
        auto* next = PanelButton(endOfScoring_, QStringLiteral("EOSNewHand"), QStringLiteral("&New Hand"));
        connect(next, &QPushButton::clicked, this, [this] { Step(&TableController::EOSNewHandClick); });
        auto* dd = PanelButton(endOfScoring_, QStringLiteral("EOSDDResult"), QStringLiteral("DD Result"));
        connect(dd, &QPushButton::clicked, this, [this] { Step(&TableController::DoubleDummyResults1Click); });
        auto* open = PanelButton(endOfScoring_, QStringLiteral("EOSOpenRoom"), QStringLiteral("&Open Rm"));
        connect(open, &QPushButton::clicked, this, [this] { Step(&TableController::OpenRoomClick); });
        auto* closed = PanelButton(endOfScoring_, QStringLiteral("EOSClosedRoom"), QStringLiteral("&Closed Rm"));
        connect(closed, &QPushButton::clicked, this, [this] { Step(&TableController::ClosedRoomClick); });
        auto* rebid = PanelButton(endOfScoring_, QStringLiteral("EOSRebid"), QStringLiteral("Re&bid"));
        connect(rebid, &QPushButton::clicked, this, [this] { Step(&TableController::StartNewHand); });
        auto* replay = PanelButton(endOfScoring_, QStringLiteral("EOSReplay"), QStringLiteral("Re&play"));
        connect(replay, &QPushButton::clicked, this, [this] { Step(&TableController::EOSReplayClick); });
        auto* review = PanelButton(endOfScoring_, QStringLiteral("EOSReview"), QStringLiteral("Re&view"));
        connect(review, &QPushButton::clicked, this, [this] { HandReviewClick(); });
        int i = 0;
        // Two per row starting at row 0; the seventh button (Review) sits alone at row 3, column
        // 0.
        for (auto* b : {next, dd, open, closed, rebid, replay, review}) {
            pad->addWidget(b, i / 2, i % 2);
            ++i;
        }
    }
    controls_->addWidget(endOfScoring_);
    auto* blank = new QWidget(controls_);
    controls_->addWidget(blank);
    // The blank page is shown until a phase selects another page.
    controls_->setCurrentWidget(blank);
    layout->addWidget(controls_);
}

void TDeskTop::FitSidePanel() {
    // Two ninths of the window width, kept between 260 and 340. For example, 1350 gives 300, 900
    // gives 200 and so 260, and 1800 gives 400 and so 340.
    if (side_)
        side_->setFixedWidth(std::clamp(width() * 2 / 9, SmallestSidePanel, WidestSidePanel));
}

void TDeskTop::RedrawHand(TSeat seat) {
    // The hand's cards, in display order, fill the seat's slots from the first. Slots past the
    // last card are marked as played and hidden. Then the table is laid out again so the new count
    // is centred.
    OnGui([=, this] {
        const THands& hand = controller_->Hands()[seat];
        const TableState& state = controller_->State();
        const bool playing = state.Phase == PhasePlaying || state.Phase == PhaseHandOver;
        // CardsInDisplayOrder is given the trump strain only while playing or after the hand, when
        // the contract is a bid and Trump is below Spades; otherwise it is given Spades.
        const Strain trumpRow = playing && state.Trump < Spades && IsBid(state.Contract) ? state.Trump : Spades;
        const std::vector<CardCode> shown = CardsInDisplayOrder(hand, trumpRow, controller_->Options().SuitOrder);
        const bool faceUp = controller_->IsHandShown(seat);
        for (size_t slot = 0; slot < cards_[seat].size(); ++slot) {
            TPelloryCard* card = cards_[seat][slot];
            if (slot < shown.size()) {
                card->SetHoldPaint(true);
                card->SetCard(shown[slot]);
                card->SetShowBack(!faceUp);
                const CardCode hint = hand.Suits[size_t(SuitOf(shown[slot]))].HintCard;
                // Only a face-up card can be lit: either its suit's hint card or the card selected
                // at this seat.
                card->SetHilite(faceUp && (hint == shown[slot] || highlighted_[seat] == shown[slot]));
                card->SetPlayed(false);
                card->SetHoldPaint(false);
                card->show();
            } else {
                card->SetPlayed(true);
                card->hide();
            }
        }
        LayoutTable();
    });
}

void TDeskTop::ShowTrickCard(TSeat seat, CardCode card) {
    // Any mark and tooltip from an earlier card are cleared first. A code that is not a card only
    // hides the slot.
    OnGui([=, this] {
        TNewCard* shown = trickCards_[seat];
        trickMarks_[seat]->hide();
        shown->setToolTip(QString());
        if (!IsCard(card)) {
            shown->hide();
            return;
        }
        shown->SetCard(card);
        shown->SetShowBack(false);
        shown->show();
        // Raised so the trick card lies above any hand card it overlaps.
        shown->raise();
        LayoutTable();
    });
}

void TDeskTop::MarkTrickCard(TSeat seat, const std::string& badge, const std::string& note) {
    // The note becomes a plain-text tooltip on both the badge and the card. adjustSize runs before
    // placing, because PlaceTrickMark works from the badge's size.
    OnGui([=, this] {
        const QString tip = PlainMarkup(FromCore(note));
        QLabel* mark = trickMarks_[seat];
        mark->setText(FromCore(badge));
        mark->setToolTip(tip);
        trickCards_[seat]->setToolTip(tip);
        mark->adjustSize();
        mark->show();
        PlaceTrickMark(seat);
    });
}

// At the card's top right corner, half over it.
void TDeskTop::PlaceTrickMark(TSeat seat) {
    QLabel* mark = trickMarks_[seat];
    if (!mark->isVisible()) return;
    const QRect card = trickCards_[seat]->geometry();
    // Example: a card with right edge 200 and top 100, and a badge 30 wide and 18 high, places the
    // badge at (185, 94).
    mark->move(card.right() - mark->width() / 2, card.top() - mark->height() / 3);
    mark->raise();
}

// For each seat, changed says whether its hand must be redrawn. The chosen seat is always redrawn;
// any other seat only if it had a card selected, since its selection becomes NoCard.
void TDeskTop::HighlightCard(TSeat seat, CardCode card) {
    // One card at the table is selected: the seat to play's. Another seat's selection goes.
    std::array<bool, 4> changed{};
    OnGui([&, this] {
        for (TSeat s = North; s <= West; ++s) {
            const CardCode now = s == seat ? card : NoCard;
            changed[s] = s == seat || highlighted_[s] != now;
            highlighted_[s] = now;
        }
    });
    for (TSeat s = North; s <= West; ++s) {
        if (changed[s]) RedrawHand(s);
    }
}

void TDeskTop::RecapChanged() {
    // Spans left by AuctionChanged's note rows are cleared before the recap is written into the
    // same grid.
    OnGui([this] {
        const AuctionRecap& recap = controller_->Recap();
        auctionGrid_->clearSpans();
        auctionGrid_->SetCells(AuctionCells(recap.Dealer, recap.Calls));
        auctionGrid_->resizeRowsToContents();
        auctionGrid_->scrollToTop();
    });
}

// Rows after the calls are note lines. Each spans all four columns and is left aligned. Its
// tooltip is the note as HTML, and its UserRole holds the text as set, before WrapAuctionNotes
// runs. Afterwards the bidding box enables exactly the calls the auction allows.
void TDeskTop::AuctionChanged() {
    OnGui([this] {
        const TableAuction& auction = controller_->Auction();
        const TextGrid cells = AuctionCells(auction.Record());
        auctionGrid_->clearSpans();
        auctionGrid_->SetCells(cells);
        for (int row = int(AuctionCallRows(cells)); row < int(cells.size()); ++row) {
            auctionGrid_->setSpan(row, 0, 1, AuctionColumns);
            auctionGrid_->SetCellAlignment(row, 0, Qt::AlignLeft | Qt::AlignVCenter);
            if (QTableWidgetItem* line = auctionGrid_->item(row, 0)) {
                line->setToolTip(MarkupToHtml(line->text()));
                line->setData(Qt::UserRole, line->text());
            }
        }
        WrapAuctionNotes();
        auctionGrid_->scrollToBottom();
        BiddingBox::CallSet legal;
        // Every call code from Redouble up to, but not including, NoCall is checked.
        for (CallCode c = Redouble; c < NoCall; ++c) legal.set(c, auction.IsLegal(c));
        box_->SetEnabledCalls(legal);
    });
}

// ---- layout and drawing

void TDeskTop::ApplySettings() {
    // Without settings, only the layout is redone; the controller's options stay as they are.
    if (!services_.Settings) {
        LayoutTable();
        return;
    }
    const Options& values = services_.Settings->Values;
    cardLook_ = CardLookFrom(values);
    // CardSize is a percentage: 120 gives a scale of 1.2, while 200 is held to 1.5 and 30 to 0.5.
    cardScale_ = std::clamp(values.CardSize / 100.0, 0.5, 1.5);
    RestoreGeometry();
    ApplyColors(this, values);
    TableOptions table = TableOptionsFrom(values, services_.Settings->CurrentPlayer());
    PatternFile patterns;
    // A pattern file that fails to load is reported, and setup carries on with the patterns that
    // were read.
    if (const std::string error = patterns.Load(services_.Settings->PlayerFolder()); !error.empty()) {
        ui::ShowMessage(this, FromCore(error));
    }
    // The player file keeps the chosen pattern by its place in the list.
    const auto names = patterns.OfferedNames();
    const int index = table.Practice.PatternIndex;
    // The name is only filled in when none is set and the index lies inside the offered list;
    // otherwise it is left unchanged.
    if (table.Practice.Name.empty() && index >= 0 && index < static_cast<int>(names.size())) {
        table.Practice.Name = names[index];
    }
    controller_->SetOptions(table);
    controller_->SetPracticePatterns(std::move(patterns));
    controller_->SetAnalysisRecord(&services_.Settings->Values.Analysis);
    LayoutTable();
}

QWidget* TDeskTop::TablePanel() const { return tablePanel_; }

// Returns the first unplayed widget at the seat holding that card, or nullptr if there is none.
TPelloryCard* TDeskTop::CardWidget(TSeat seat, CardCode card) const {
    for (TPelloryCard* widget : cards_[seat]) {
        if (!widget->Played() && widget->Code() == card) return widget;
    }
    return nullptr;
}

// findChild searches every descendant and returns the first match, or nullptr.
QPushButton* TDeskTop::Button(const QString& objectName) const { return findChild<QPushButton*>(objectName); }

QAction* TDeskTop::Action(const QString& objectName) const { return findChild<QAction*>(objectName); }

// The height allowed by each direction is worked out separately. The card height must fit both the
// comfortable spread and the size option, but never more than the least spread allows. Height
// example: a cloth 700 high gives (700 − 84 − 20) / 4.5 ≈ 132. The 4.5 is two hands of one height
// each plus the trick area's 2.5, and the 20 is the trick area's extra.
int TDeskTop::CardHeightFor(QSize cloth, double sizeOption) {
    const double widthPerHeight = double(StandardCardWidth) / StandardCardHeight;
    // Top to bottom: North's name and hand, the trick area, South's name and hand.
    const double byHeight = (cloth.height() - 2 * (Margin + NameHeight + Gap) - 20) / 4.5;
    // Across: West's hand, the trick area, East's hand, each hand twelve steps and a card wide.
    auto byWidth = [&](double step) {
        // Two hands of one card plus twelve steps, plus the trick area's three widths, all
        // converted from widths to heights. The 40 matches TrickAreaWidth's padding.
        return (cloth.width() - 2 * (Margin + Gap) - 40) /
               ((2 * (1 + 12 * step) + 3) * widthPerHeight);
    };
    const double fitting = std::min(byHeight, byWidth(ComfortableStep));
    const double most = std::min(byHeight, byWidth(LeastStep));
    // A size option above 1 can enlarge cards only until the hands would need the least spread;
    // then SmallestCard and LargestCard bound the result.
    return std::clamp(int(std::min(fitting * sizeOption, most)), SmallestCard, LargestCard);
}

// LayoutTable places every widget on the cloth from its current size. It runs on resizes, on
// redraws, and after settings change.
void TDeskTop::LayoutTable() {
    if (!cloth_) return;
    const int w = cloth_->width(), h = cloth_->height();
    CardLook look = cardLook_;
    look.Height = CardHeightFor(cloth_->size(), cardScale_);
    deck_.SetLook(look);  // a new size comes back here through the deck's signal
    const int cw = deck_.Width(), ch = deck_.Height();
    const int tableW = TrickAreaWidth(cw), tableH = TrickAreaHeight(ch);
    // The hands spread as far as the room beside the trick area allows.
    const int room = (w - tableW) / 2 - Margin - Gap - cw;
    // The room is shared by twelve steps and kept between a fifth and half a card. Continuing the
    // example: 260 / 12 = 21, inside [16, 40], so step is 21 and handWidth is 332.
    const int step = std::clamp(room / 12, int(std::ceil(LeastStep * cw)), int(WidestStep * cw));
    const int handWidth = cw + 12 * step;
    // Indexed by seat in the order North, East, South, West: top centre, right, bottom centre,
    // left. The side hands drop half a name height to leave room for their labels.
    const std::array<QPoint, 4> handAt{
        QPoint((w - handWidth) / 2, Margin + NameHeight),
        QPoint(w - Margin - handWidth, (h - ch) / 2 + NameHeight / 2),
        QPoint((w - handWidth) / 2, h - Margin - ch),
        QPoint(Margin, (h - ch) / 2 + NameHeight / 2),
    };
    const QRect table((w - tableW) / 2, (h - tableH) / 2, tableW, tableH);
    tablePanel_->setGeometry(table);
    // Lowered so hand and trick cards lie above the trick area.
    tablePanel_->lower();
    const std::array<QPoint, 4> trickAt{
        QPoint(table.center().x() - cw / 2, table.top() + 10),
        QPoint(table.right() - cw - 10, table.center().y() - ch / 2),
        QPoint(table.center().x() - cw / 2, table.bottom() - ch - 10),
        QPoint(table.left() + 10, table.center().y() - ch / 2),
    };
    for (TSeat seat = North; seat <= West; ++seat) {
        int slot = 0;
        int count = 0;
        for (TPelloryCard* card : cards_[seat]) count += card->Played() ? 0 : 1;
        // Half the width of the missing cards goes on each side, so a short hand stays centred.
        // Example: 10 cards with step 21 gives an offset of 31.
        const int offset = (13 - count) * step / 2;
        for (TPelloryCard* card : cards_[seat]) {
            if (card->Played()) continue;
            // A card being dragged is left where the pointer has it. Raising in slot order makes
            // each card lie over the one before it.
            if (!card->Dragging()) card->move(handAt[seat] + QPoint(offset + slot * step, 0));
            card->raise();
            ++slot;
        }
        QLabel* name = seatNames_[seat];
        name->adjustSize();
        const QPoint hand = handAt[seat];
        // The name is centred over its hand, in the NameHeight band just above it, and 3 pixels
        // shorter than the band.
        name->setGeometry(hand.x() + (handWidth - name->width()) / 2, hand.y() - NameHeight,
                          name->width(), NameHeight - 3);
        trickCards_[seat]->move(trickAt[seat]);
        if (trickCards_[seat]->isVisible()) trickCards_[seat]->raise();
        PlaceTrickMark(seat);
    }
    PlaceShowButton();
    // The DD panel is centred on the trick area and the dealer options on the cloth, each only
    // while visible.
    if (ddPanel_ && ddPanel_->isVisible()) {
        ddPanel_->adjustSize();
        ddPanel_->move(table.center() - QPoint(ddPanel_->width() / 2, ddPanel_->height() / 2));
        ddPanel_->raise();
    }
    if (dealerOptions_ && dealerOptions_->isVisible()) {
        dealerOptions_->adjustSize();
        dealerOptions_->move((w - dealerOptions_->width()) / 2, (h - dealerOptions_->height()) / 2);
        dealerOptions_->raise();
    }
}

void TDeskTop::PlaceShowButton() {
    if (!showButton_) return;
    // Beside the name of the seat it names.
    for (TSeat seat = North; seat <= West; ++seat) {
        // The button goes beside the seat whose name ends its caption. If no name matches, it
        // stays where it was.
        if (showButton_->text().endsWith(FromCore(SeatNames[seat]))) {
            const QLabel* name = seatNames_[seat];
            showButton_->move(name->geometry().right() + 8, name->y() - 3);
            showButton_->raise();
        }
    }
}

}  // namespace corvane::ui
