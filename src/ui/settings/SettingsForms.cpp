/*
 * Holds three settings dialogs: the welcome form that asks for a name, the custom colours editor
 * and the preferences form. The two option dialogs each work on their own copy of Options
 * (values_). Colour choices and card-size steps write into that copy at once. Every other control
 * is read back into it only in accept. The preferences form opens the custom colours editor from
 * its "Custom" scheme button and takes its whole copy back when that editor is accepted.
 */
#include "ui/settings/SettingsForms.h"

#include "cards/Hands.h"
#include "platform/UserName.h"
#include "settings/PlayerFile.h"
#include "ui/cards/CardArt.h"
#include "ui/common/FitOnScreen.h"
#include "ui/common/Messages.h"
#include "ui/common/Text.h"
#include "ui/help/HelpViewer.h"
#include "ui/settings/Colors.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace corvane::ui {

// ---- welcome

TWelcomeForm::TWelcomeForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Initial hand"));
    auto* layout = new QVBoxLayout(this);
    auto* welcome = new QLabel(QStringLiteral("Welcome to Corvane"), this);
    QFont big = welcome->font();
    big.setPointSizeF(big.pointSizeF() + 4);
    welcome->setFont(big);
    layout->addWidget(welcome);
    layout->addWidget(new QLabel(QStringLiteral("Your Name"), this));
    name_ = new QLineEdit(FromCore(platform::UserName()), this);
    layout->addWidget(name_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TWelcomeForm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TWelcomeForm::reject);
    layout->addWidget(buttons);
}

void TWelcomeForm::accept() {
    // WelcomeAnswer gets the trimmed name and true for OK. An empty result keeps the form open
    // after the message.
    const auto answer = WelcomeAnswer(ToCore(name_->text().trimmed()), true);
    if (!answer) {
        ShowMessage(this, FromCore(EmptyNameMessage));
        return;
    }
    chosen_ = FromCore(*answer);
    QDialog::accept();
}

void TWelcomeForm::reject() {
    const auto answer = WelcomeAnswer(ToCore(name_->text().trimmed()), false);
    // With no answer, chosen_ becomes an empty QString.
    chosen_ = answer ? FromCore(*answer) : QString();
    // Cancel still gives a name to play under, so the form closes as accepted.
    if (name_->text().trimmed().isEmpty()) {
        QDialog::accept();
    } else {
        QDialog::reject();
    }
}

// ---- custom colours

namespace {
constexpr std::array<const char*, 4> PanelNames{"Main Background", "Main Foreground", "2nd Background",
                                                "2nd Foreground"};
}

TCustomColors::TCustomColors(const Options& options, QWidget* parent) : QDialog(parent), values_(options) {
    setWindowTitle(QStringLiteral("Custom Colors"));
    auto* layout = new QGridLayout(this);
    for (int i = 0; i < 4; ++i) {
        layout->addWidget(new QLabel(QString::fromLatin1(PanelNames[size_t(i)]), this), i, 0);
        auto* panel = new QPushButton(this);
        panel->setMinimumWidth(140);
        // The panel number is captured by value, so each button edits its own colour. A cancelled
        // colour dialog returns an invalid colour and changes nothing.
        connect(panel, &QPushButton::clicked, this, [this, i] {
            const QColor chosen = QColorDialog::getColor(FromStoredColor(Field(i)), this);
            if (chosen.isValid()) SetColor(i, chosen);
        });
        // The button must be stored before ShowPanel(i), which reads it from panels_.
        panels_[size_t(i)] = panel;
        layout->addWidget(panel, i, 1);
        ShowPanel(i);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The OK/Cancel row sits under the four colour rows and spans both columns.
    layout->addWidget(buttons, 4, 0, 1, 2);
}

std::int32_t& TCustomColors::Field(int panel) {
    // The result is a reference, so SetColor writes through it into values_. Any panel number
    // other than 0 to 2 selects SecondFore.
    switch (panel) {
    case 0: return values_.MainBack;
    case 1: return values_.MainFore;
    case 2: return values_.SecondBack;
    default: return values_.SecondFore;
    }
}

bool TCustomColors::SetColor(int panel, const QColor& color) {
    const std::int32_t stored = ToStoredColor(color);
    // Only the four panel colours are compared, not the table colour. A clash leaves values_ and
    // the panel as they were.
    for (int other = 0; other < 4; ++other) {
        if (other != panel && Field(other) == stored) {
            ShowMessage(this, QStringLiteral("The same color can't be used twice."));
            return false;
        }
    }
    Field(panel) = stored;
    ShowPanel(panel);
    return true;
}

void TCustomColors::ShowPanel(int panel) {
    const QColor color = FromStoredColor(Field(panel));
    QPushButton* button = panels_[size_t(panel)];
    // Shows the channels in decimal, e.g. "255-0-0". The label is black on a panel lighter than
    // 128 and white otherwise, so it stays legible.
    button->setText(QStringLiteral("%1-%2-%3").arg(color.red()).arg(color.green()).arg(color.blue()));
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; }")
                              .arg(color.name(), color.lightness() > 128 ? QStringLiteral("black") : QStringLiteral("white")));
}

// ---- preferences

namespace {

constexpr std::array<const char*, BackDesignCount> BackNames{
    "Red Checks", "Blue Checks", "Red Hatch", "Blue Hatch", "Robot",     "Red Classic", "Heart", "Blue Classic",
    "Denmark",    "Sweden",      "Norway",    "Beach",      "Corvane",   "Medallion",   "Suits"};

QSlider* Slider(QWidget* parent, int low, int high, int value) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(low, high);
    // A stored value outside the range starts at the nearer end. For example, a PlayLevel of 120
    // on the 30 to 90 slider shows 90, and accept then writes 90.
    slider->setValue(std::clamp(value, low, high));
    return slider;
}

}  // namespace

// Gives the scale as a percentage of 96. For example, 120 gives lround(125.0) = 125 and 96 gives
// 100.
int TSetupOptions::ScalePercent(int scale) { return int(std::lround(scale * 100.0 / 96.0)); }

int TSetupOptions::StepScale(int scale, bool larger) {
    // Steps by a factor of 1.1 and rounds. Any result from 93 to 100 snaps to 96, so stepping
    // returns to exactly 100%. For example, 88 larger gives 96.8, which rounds to 97 and snaps to
    // 96; 105 smaller gives 95.45, which rounds to 95 and also becomes 96.
    const int next = int(std::lround(larger ? scale * 1.1 : scale / 1.1));
    return next >= 93 && next <= 100 ? 96 : next;
}

TSetupOptions::TSetupOptions(const Options& options, bool matchInProgress, QWidget* parent)
    : QDialog(parent), values_(options) {
    setWindowTitle(QStringLiteral("Preferences"));
    // The groups scroll on a screen too short for them; the buttons stay in view below.
    auto* outer = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("PreferencesScroll"));
    // widgetResizable lets the body take the scroll area's full width, so the two columns of
    // groups are not squeezed.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget(scroll);
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);
    auto group = [body](const QString& title) { return new QGroupBox(title, body); };

    auto seats = [&](const QString& title, std::array<QCheckBox*, 4>& boxes, int mask) {
        QGroupBox* box = group(title);
        auto* row = new QHBoxLayout(box);
        // The check boxes are indexed by seat from North to West, matching SeatBit. The group is
        // greyed while a match is in progress, and accept still reads its unchanged boxes.
        for (TSeat seat = North; seat <= West; ++seat) {
            boxes[seat] = new QCheckBox(FromCore(SeatNames[seat]), box);
            boxes[seat]->setChecked(mask & SeatBit(seat));
            row->addWidget(boxes[seat]);
        }
        box->setEnabled(!matchInProgress);
        return box;
    };
    grid->addWidget(seats(QStringLiteral("Hands You Play"), played_, values_.HandsPlayed), 0, 0);
    grid->addWidget(seats(QStringLiteral("Hands You See"), seen_, values_.HandsSeen), 1, 0);

    QGroupBox* alerts = group(QStringLiteral("Show Alerts For"));
    {
        auto* row = new QHBoxLayout(alerts);
        alerts_[0] = new QCheckBox(QStringLiteral("N-S"), alerts);
        alerts_[1] = new QCheckBox(QStringLiteral("E-W"), alerts);
        // Each pair box is ticked if either seat of the pair is in WhoAlerts. Accept then sets or
        // clears both bits of the pair together.
        alerts_[0]->setChecked(values_.WhoAlerts & (SeatBit(North) | SeatBit(South)));
        alerts_[1]->setChecked(values_.WhoAlerts & (SeatBit(East) | SeatBit(West)));
        row->addWidget(alerts_[0]);
        row->addWidget(alerts_[1]);
    }
    grid->addWidget(alerts, 2, 0);

    QGroupBox* scoring = group(QStringLiteral("Scoring Method"));
    scoring_ = new QButtonGroup(this);
    {
        auto* column = new QVBoxLayout(scoring);
        int id = 0;
        for (const char* name : {"Teams (IMP)", "Duplicate (MP)", "Rubber Bridge"}) {
            auto* radio = new QRadioButton(QString::fromLatin1(name), scoring);
            scoring_->addButton(radio, id);
            // Button ids 0, 1 and 2 are the ScoringMode values. A stored mode outside that range
            // leaves no button checked.
            radio->setChecked(values_.ScoringMode == id++);
            column->addWidget(radio);
        }
        scoring->setEnabled(!matchInProgress);
    }
    grid->addWidget(scoring, 3, 0);

    QGroupBox* thinking = group(QStringLiteral("Max.Thinking Time"));
    {
        auto* row = new QHBoxLayout(thinking);
        thinking_ = Slider(thinking, 30, 90, values_.PlayLevel);
        auto* label = new QLabel(thinking);
        auto show = [label](int v) { label->setText(QStringLiteral("%1 seconds for entire hand.").arg(v)); };
        show(thinking_->value());
        connect(thinking_, &QSlider::valueChanged, label, show);
        row->addWidget(thinking_);
        row->addWidget(label);
    }
    grid->addWidget(thinking, 4, 0);

    QGroupBox* clear = group(QStringLiteral("Clear the table"));
    {
        auto* layout = new QGridLayout(clear);
        auto* manual = new QRadioButton(QStringLiteral("Manually"), clear);
        clearAuto_ = new QRadioButton(QStringLiteral("Automatically after"), clear);
        clearSlider_ = Slider(clear, 0, 100, values_.ClearTableTime);
        auto* label = new QLabel(clear);
        // The slider counts tenths of a second. For example, 35 shows "3.5 seconds after each
        // trick".
        auto show = [label](int v) { label->setText(QString::asprintf("%.1f seconds", v / 10.0) + QStringLiteral(" after each trick")); };
        show(clearSlider_->value());
        connect(clearSlider_, &QSlider::valueChanged, label, show);
        (values_.ClearTable ? clearAuto_ : manual)->setChecked(true);
        auto enable = [this, label](bool on) {
            clearSlider_->setEnabled(on);
            label->setEnabled(on);
        };
        enable(values_.ClearTable);
        // Only clearAuto_ is connected. Checking "Manually" unchecks it in the auto-exclusive pair
        // and sends toggled(false), which greys the slider.
        connect(clearAuto_, &QRadioButton::toggled, this, enable);
        layout->addWidget(manual, 0, 0);
        layout->addWidget(clearAuto_, 1, 0);
        layout->addWidget(clearSlider_, 1, 1);
        layout->addWidget(label, 2, 0, 1, 2);
    }
    grid->addWidget(clear, 5, 0);

    QGroupBox* simulation = group(QStringLiteral("Simulate Bidding"));
    {
        auto* layout = new QGridLayout(simulation);
        auto* never = new QRadioButton(QStringLiteral("Never"), simulation);
        simulate_ = new QRadioButton(QStringLiteral("For a maximum of"), simulation);
        simSlider_ = Slider(simulation, 0, 30, values_.SimBidTime);
        auto* label = new QLabel(simulation);
        auto show = [label](int v) { label->setText(QStringLiteral("%1 seconds on some bids").arg(v)); };
        show(simSlider_->value());
        connect(simSlider_, &QSlider::valueChanged, label, show);
        (values_.SimBid ? simulate_ : never)->setChecked(true);
        auto enable = [this, label](bool on) {
            simSlider_->setEnabled(on);
            label->setEnabled(on);
        };
        enable(values_.SimBid);
        connect(simulate_, &QRadioButton::toggled, this, enable);
        layout->addWidget(never, 0, 0);
        layout->addWidget(simulate_, 1, 0);
        layout->addWidget(simSlider_, 1, 1);
        layout->addWidget(label, 2, 0, 1, 2);
    }
    // The simulation group spans grid rows 0 and 1 of the second column, beside the two seat
    // groups.
    grid->addWidget(simulation, 0, 1, 2, 1);

    QGroupBox* autoplay = group(QStringLiteral("Automatically play "));
    singletons_ = new QCheckBox(QStringLiteral("Singletons"), autoplay);
    singletons_->setChecked(values_.AutoPlaySingleton);
    (new QVBoxLayout(autoplay))->addWidget(singletons_);
    grid->addWidget(autoplay, 2, 1);

    QGroupBox* dd = group(QStringLiteral("Double Dummy Play"));
    dd->setToolTip(QStringLiteral("DD play is the fastest!"));
    {
        auto* row = new QHBoxLayout(dd);
        ddOpen_ = new QCheckBox(QStringLiteral("Open Room"), dd);
        ddClosed_ = new QCheckBox(QStringLiteral("Closed Room"), dd);
        ddOpen_->setChecked(values_.DDPlayOpenRoom);
        ddClosed_->setChecked(values_.DDPlayClosedRoom);
        row->addWidget(ddOpen_);
        row->addWidget(ddClosed_);
    }
    grid->addWidget(dd, 3, 1);

    QGroupBox* backs = group(QStringLiteral("Card Back Design"));
    {
        auto* column = new QVBoxLayout(backs);
        backs_ = new QListWidget(backs);
        for (const char* name : BackNames) backs_->addItem(QString::fromLatin1(name));
        // The clamp makes sure a row is selected, so accept's currentRow() is a valid design
        // index.
        backs_->setCurrentRow(std::clamp(int(values_.BackDesign), 0, BackDesignCount - 1));
        backs_->setMaximumHeight(110);
        auto* color = new QPushButton(QStringLiteral("Color"), backs);
        connect(color, &QPushButton::clicked, this, [this] {
            const QColor chosen = QColorDialog::getColor(FromStoredColor(values_.BackColor), this);
            // The back colour goes into values_ at once, as only the colour dialog sets it.
            if (chosen.isValid()) values_.BackColor = ToStoredColor(chosen);
        });
        column->addWidget(backs_);
        column->addWidget(color);
    }
    grid->addWidget(backs, 4, 1, 2, 1);

    QGroupBox* size = group(QStringLiteral("Text / Card Size"));
    {
        auto* row = new QHBoxLayout(size);
        auto* smaller = new QPushButton(QStringLiteral("Smaller"), size);
        larger_ = new QPushButton(QStringLiteral("Larger"), size);
        sizeLabel_ = new QLabel(size);
        connect(smaller, &QPushButton::clicked, this, [this] {
            // Card size steps are held between 48 and 240, and the percentage label is refreshed
            // after each step.
            values_.CardSize = std::max(48, StepScale(values_.CardSize, false));
            UpdateSize();
        });
        connect(larger_, &QPushButton::clicked, this, [this] {
            values_.CardSize = std::min(240, StepScale(values_.CardSize, true));
            UpdateSize();
        });
        row->addWidget(smaller);
        row->addWidget(larger_);
        row->addWidget(sizeLabel_);
        UpdateSize();
    }
    grid->addWidget(size, 6, 0);

    QGroupBox* colors = group(QStringLiteral("Screen Colors"));
    schemes_ = new QButtonGroup(this);
    {
        auto* column = new QVBoxLayout(colors);
        int id = 0;
        for (const ColorScheme& scheme : ColorSchemes) {
            auto* radio = new QRadioButton(QString::fromLatin1(scheme.Name), colors);
            schemes_->addButton(radio, id++);
            column->addWidget(radio);
        }
        auto* custom = new QRadioButton(QStringLiteral("Custom"), colors);
        schemes_->addButton(custom, id);
        column->addWidget(custom);
        // The colours in use are marked: their scheme, or "Custom" when they match none.
        const auto inUse = std::find_if(ColorSchemes.begin(), ColorSchemes.end(), [this](const ColorScheme& scheme) {
            return scheme.MainBack == values_.MainBack && scheme.MainFore == values_.MainFore &&
                   scheme.SecondBack == values_.SecondBack && scheme.SecondFore == values_.SecondFore;
        });
        schemes_->button(int(inUse - ColorSchemes.begin()))->setChecked(true);
        connect(schemes_, &QButtonGroup::idClicked, this, [this](int chosen) {
            if (chosen < int(ColorSchemes.size())) {
                // A scheme copies all five colours, the table colour included, into values_.
                UseScheme(values_, ColorSchemes[size_t(chosen)]);
                return;
            }
            TCustomColors form(values_, this);
            // The editor starts from a copy of values_ and its Values() replaces the whole copy.
            // Nothing is lost, because the other controls are read into values_ only in accept.
            if (form.exec() == QDialog::Accepted) values_ = form.Values();
        });
    }
    grid->addWidget(colors, 6, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TSetupOptions::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TSetupOptions::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, [this] { ShowHelp(this, QStringLiteral("Options.CHM")); });
    outer->addWidget(buttons);
    // The width of a vertical scroll bar is added so a bar, if shown, does not cover the groups.
    // The requested height is the groups, the layout spacing, the button row and the outer
    // margins, so a tall enough screen shows everything without scrolling.
    const QSize groups = body->sizeHint() + QSize(scroll->verticalScrollBar()->sizeHint().width(), 0);
    const QMargins margins = outer->contentsMargins();
    FitOnScreen(this, QSize(std::max(groups.width(), buttons->sizeHint().width()) + margins.left() + margins.right(),
                            groups.height() + outer->spacing() + buttons->sizeHint().height() + margins.top() +
                                margins.bottom()));
}

void TSetupOptions::UpdateSize() { sizeLabel_->setText(QString::number(ScalePercent(values_.CardSize)) + QStringLiteral("%")); }

void TSetupOptions::accept() {
    // Builds a seat mask from the ticked boxes, one SeatBit per seat.
    auto mask = [](const std::array<QCheckBox*, 4>& boxes) {
        std::int32_t bits = 0;
        for (TSeat seat = North; seat <= West; ++seat) bits |= boxes[seat]->isChecked() ? SeatBit(seat) : 0;
        return bits;
    };
    values_.HandsPlayed = mask(played_);
    values_.HandsSeen = mask(seen_);
    values_.WhoAlerts = (alerts_[0]->isChecked() ? SeatBit(North) | SeatBit(South) : 0) |
                        (alerts_[1]->isChecked() ? SeatBit(East) | SeatBit(West) : 0);
    // checkedId() is -1 when no scoring button is checked, and then the stored mode is kept.
    values_.ScoringMode = scoring_->checkedId() < 0 ? values_.ScoringMode : scoring_->checkedId();
    values_.PlayLevel = thinking_->value();
    values_.ClearTable = clearAuto_->isChecked();
    values_.ClearTableTime = clearSlider_->value();
    values_.SimBid = simulate_->isChecked();
    values_.SimBidTime = simSlider_->value();
    values_.AutoPlaySingleton = singletons_->isChecked();
    values_.DDPlayOpenRoom = ddOpen_->isChecked();
    values_.DDPlayClosedRoom = ddClosed_->isChecked();
    // Every control's state is copied into values_ before the dialog closes as accepted.
    values_.BackDesign = backs_->currentRow();
    QDialog::accept();
}

}  // namespace corvane::ui
