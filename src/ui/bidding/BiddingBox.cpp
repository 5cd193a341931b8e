/*
 * Builds the bidding box: seven rows of bids by strain, a row for Pass, Double and Redouble, two
 * rows of helper buttons and a hidden "Test Pad" label. Every button reports itself through
 * Selected with a short code, and the owner reads and sets which calls are enabled as a bitset.
 * Test mode recolors the box and shows the label. One call at a time can be painted as the hint.
 */
#include "ui/bidding/BiddingBox.h"

#include "ui/common/MarkupButton.h"

#include <QGridLayout>
#include <QLabel>

namespace corvane::ui {

namespace {

// Caption is the button text, Code is what Selected emits, and Hint is the tooltip.
struct HelperText {
    const char* Caption;
    const char* Code;
    const char* Hint;
};
constexpr std::array<HelperText, 4> Helpers{{
    {"Explain Bid", "Ex", "Explain what a player's bids mean"},
    {"Hint", "Hi", "Suggest the best bid"},
    {"Test Bid", "Te", "Test what any bid means in this sequence"},
    {"Take Back", "Ta", "Take back the last bid"},
}};

const QColor TestPadColor(0, 255, 0);
const QColor HintColor(255, 255, 0);

}  // namespace

// A bid gives its strain letter and then its level, so a level-3 bid with strain letter S gives
// "S3". Pass, Double and Redouble get two-letter codes, and any other code gives an empty string.
QString SelectionCode(CallCode call) {
    if (IsBid(call)) return QString(QChar(StrainLetters[StrainOf(call)])) + QString::number(LevelOf(call));
    switch (call) {
    case Pass: return QStringLiteral("PA");
    case Double: return QStringLiteral("XD");
    case Redouble: return QStringLiteral("XR");
    default: return {};
    }
}

BiddingBox::BiddingBox(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BiddingBox"));
    setAutoFillBackground(true);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(2);
    grid->setContentsMargins(4, 4, 4, 4);
    auto add = [this](CallCode call, const QString& caption) {
        auto* button = new MarkupButton(caption, this);
        button->setFocusPolicy(Qt::NoFocus);
        button->setObjectName(QStringLiteral("Call") + SelectionCode(call));
        connect(button, &QPushButton::clicked, this, [this, call] { Q_EMIT Selected(SelectionCode(call)); });
        // calls_ is indexed by call code, so bit c of a CallSet means the button of call code c.
        calls_[call] = button;
        return button;
    };
    for (int level = 1; level <= 7; ++level) {
        for (int strain = 0; strain < StrainCount; ++strain) {
            const QString caption = QString::number(level) + QChar(u'~') + QChar(StrainLetters[size_t(strain)]);
            // Grid row is level minus one and column is the strain index.
            grid->addWidget(add(BidCode(level, strain), caption), level - 1, strain);
        }
    }
    // Row 7 is below the bids: Pass spans columns 0-1, Double takes column 2, and Redouble spans
    // 3-4.
    grid->addWidget(add(Pass, QStringLiteral("Pass")), 7, 0, 1, 2);
    grid->addWidget(add(Double, QStringLiteral("X Dbl")), 7, 2, 1, 1);
    grid->addWidget(add(Redouble, QStringLiteral("X RDbl")), 7, 3, 1, 2);
    for (size_t i = 0; i < Helpers.size(); ++i) {
        auto* button = new MarkupButton(QString::fromLatin1(Helpers[i].Caption), this);
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolTip(QString::fromLatin1(Helpers[i].Hint));
        const QString code = QString::fromLatin1(Helpers[i].Code);
        button->setObjectName(QStringLiteral("Helper") + code);
        connect(button, &QPushButton::clicked, this, [this, code] { Q_EMIT Selected(code); });
        helpers_[i] = button;
        // Two helpers per row from row 8. Even indexes sit in column 0 spanning three columns, and
        // odd ones sit in column 3 spanning two, so Take Back (i=3) is at row 9, column 3.
        grid->addWidget(button, 8 + int(i) / 2, int(i % 2) * 3, 1, i % 2 ? 2 : 3);
    }
    // Green alone does not say why a call opens the pad instead of being made.
    auto* caption = new QLabel(QStringLiteral("Test Pad"), this);
    caption->setObjectName(QStringLiteral("TestPadCaption"));
    caption->setAlignment(Qt::AlignCenter);
    caption->setToolTip(QStringLiteral("Calls are explained here, not made; \"Test Bid\" returns to bidding"));
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    caption->hide();
    grid->addWidget(caption, 10, 0, 1, 5);
}

void BiddingBox::SetEnabledCalls(const CallSet& calls) {
    for (size_t c = 0; c < calls_.size(); ++c) calls_[c]->setEnabled(calls.test(c));
}

BiddingBox::CallSet BiddingBox::EnabledCalls() const {
    CallSet set;
    for (size_t c = 0; c < calls_.size(); ++c) set.set(c, calls_[c]->isEnabled());
    return set;
}

void BiddingBox::SetHelperEnabled(Helper helper, bool enabled) { HelperButton(helper)->setEnabled(enabled); }
bool BiddingBox::HelperEnabled(Helper helper) const { return HelperButton(helper)->isEnabled(); }

void BiddingBox::SetTestMode(bool on) {
    testMode_ = on;
    QPalette pal = palette();
    // Leaving test mode takes the parent's window color, or the default palette's when there is no
    // parent.
    pal.setColor(QPalette::Window, on ? TestPadColor : parentWidget() ? parentWidget()->palette().color(QPalette::Window)
                                                                       : QPalette().color(QPalette::Window));
    setPalette(pal);
    // Found by the object name set in the constructor.
    findChild<QLabel*>(QStringLiteral("TestPadCaption"))->setVisible(on);
}

void BiddingBox::SetHintCall(CallCode call) {
    // The old hint's style is cleared before a new one is set. A code at or above NoCall only
    // clears it.
    if (hintCall_ != NoCall) calls_[hintCall_]->setStyleSheet({});
    hintCall_ = call < NoCall ? call : NoCall;
    if (hintCall_ != NoCall) {
        calls_[hintCall_]->setStyleSheet(QStringLiteral("background: %1;").arg(HintColor.name()));
    }
}

}  // namespace corvane::ui
