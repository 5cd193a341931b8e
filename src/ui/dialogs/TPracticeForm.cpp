/*
 * The Practice Hand Dealer dialog edits a PracticePattern: each seat's HCP range, random or
 * balanced shape, suit length ranges, quality and control codes, plus the dealer choice and
 * whether random deals are mixed in. pattern_ and the widgets are kept in step by ShowPattern
 * (pattern to fields, with showing_ set so change handlers stay quiet) and ReadFields (fields to
 * pattern). Single fields are checked when left, and CheckAll checks the whole pattern before OK
 * and before a frequency test. The frequency test runs CountFrequency on a worker thread that
 * shares the stop_ and progressPercent_ atomics with the form. A 100 ms timer copies the progress
 * to the bar, and FrequencyFinished adds each run's counts to totals that any change of the
 * pattern clears.
 */
#include "ui/dialogs/TPracticeForm.h"

#include "cards/Dealer.h"
#include "cards/PracticeChecks.h"
#include "platform/Clock.h"
#include "ui/cards/CardArt.h"
#include "ui/common/Messages.h"
#include "ui/common/Text.h"
#include "ui/help/HelpViewer.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace corvane::ui {

namespace {

constexpr int ChunkShuffles = 100'000;  // the stop button is looked at between chunks
constexpr std::array<const char*, 4> SuitSymbols{"\u2663", "\u2666", "\u2665", "\u2660"};
// Index 0 is the rotating choice, so a combo index is DealerChoice + 1: North at index 1 means
// DealerChoice 0.
constexpr std::array<const char*, 5> DealerItems{"Rotating", "North", "East", "South", "West"};

QString SeatName(int seat) {
    return QString::fromLatin1(SeatNames[seat]);
}

// The validator allows 0 to 99 and the width fits three digits plus 12 pixels of padding; finer
// range checks happen when the field is left.
QLineEdit* NumberField(const QString& name, int digits, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMaxLength(digits);
    field->setValidator(new QIntValidator(0, 99, field));
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12);
    field->setAlignment(Qt::AlignCenter);
    return field;
}

// Code fields have no validator; their text is checked by CheckQualityField or CheckControlField
// when the field is left.
QLineEdit* CodeField(const QString& name, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMaxLength(12);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00,00,00")) + 12);
    return field;
}

// Text that does not parse as an integer, including an empty field, yields `empty`, which lets
// ReadFields treat a blank field as the widest bound.
int FieldValue(const QLineEdit* field, int empty) {
    bool ok = false;
    const int value = field->text().trimmed().toInt(&ok);
    return ok ? value : empty;
}

// The frequency test's work: batches of the dealer's full shuffle count until the time is up,
// the stop flag looked at between chunks.
std::pair<std::int64_t, std::int64_t> CountFrequency(PracticePattern pattern, int seconds,
                                                     std::int32_t seed, std::atomic<bool>* stop,
                                                     std::atomic<int>* percent) {
    // Each run gets a fresh DealingState seeded by the caller, so repeated tests sample different
    // deals.
    DealingState state;
    state.Generator.SetSeed(seed);
    const double start = platform::MillisecondsNow();
    // For example, 10 seconds gives a limit of 10000 ms.
    const double limit = seconds * 1000.0;
    std::int64_t passes = 0;
    std::int64_t attempts = 0;
    do {
        // The clock is looked at only after a full MaxShuffles batch, so a run can go past the
        // limit by up to one batch; the stop flag, by contrast, is checked before every chunk.
        for (int done = 0; done < MaxShuffles && !stop->load(); done += ChunkShuffles) {
            const FrequencyCount count = CountPatternFrequency(state, pattern, ChunkShuffles);
            passes += count.Passes;
            attempts += count.Attempts;
            const double elapsed = platform::MillisecondsNow() - start;
            // For example, 2500 ms elapsed of a 10000 ms limit stores 25; the cap holds the value
            // at 100 while a batch runs past the limit.
            percent->store(static_cast<int>(std::min(100.0, 100.0 * elapsed / limit)));
        }
    } while (!stop->load() && platform::MillisecondsNow() - start < limit);
    return {passes, attempts};
}

}  // namespace

// pattern_ is the working copy that the fields edit; original_ keeps a second copy of the pattern
// passed in.
TPracticeForm::TPracticeForm(const PracticePattern& pattern, PatternFile patterns, QWidget* parent)
    : QDialog(parent), pattern_(pattern), original_(pattern), patterns_(std::move(patterns)) {
    setObjectName(QStringLiteral("PracticeForm"));
    setWindowTitle(QStringLiteral("Practice Hand Dealer"));

    // The seat boxes are laid out like the table: North on top, West left, East right, South
    // below, with the choices placed in the centre cell.
    auto* seatsGrid = new QGridLayout;
    seatsGrid->addWidget(MakeSeatBox(North), 0, 1);
    seatsGrid->addWidget(MakeSeatBox(West), 1, 0);
    seatsGrid->addWidget(MakeSeatBox(East), 1, 2);
    seatsGrid->addWidget(MakeSeatBox(South), 2, 1);

    // The choices, in the middle of the four seats.
    auto* choices = new QWidget(this);
    auto* choicesLayout = new QVBoxLayout(choices);
    choicesLayout->addWidget(new QLabel(QStringLiteral("Select Dealing Pattern"), choices));
    patternList_ = new QComboBox(choices);
    patternList_->setObjectName(QStringLiteral("PatternList"));
    // The blank first entry means no named pattern, so list index n becomes PatternIndex n - 1 in
    // accept, and PatternChosen ignores index 0.
    patternList_->addItem(QString());
    for (const auto& name : patterns_.OfferedNames()) patternList_->addItem(FromCore(name));
    choicesLayout->addWidget(patternList_);
    choicesLayout->addWidget(new QLabel(QStringLiteral("Select Dealer"), choices));
    dealer_ = new QComboBox(choices);
    dealer_->setObjectName(QStringLiteral("Dealer"));
    for (const char* item : DealerItems) dealer_->addItem(QString::fromLatin1(item));
    choicesLayout->addWidget(dealer_);
    choicesLayout->addWidget(
        new QLabel(QStringLiteral("Mix Random Deals with Practice Deals"), choices));
    mix_ = new QComboBox(choices);
    mix_->setObjectName(QStringLiteral("Mix"));
    mix_->addItems({QStringLiteral("No"), QStringLiteral("Yes")});
    choicesLayout->addWidget(mix_);
    auto* defaults = new QPushButton(QStringLiteral("Default Values"), choices);
    defaults->setObjectName(QStringLiteral("DefaultValues"));
    choicesLayout->addWidget(defaults);
    choicesLayout->addStretch();
    seatsGrid->addWidget(choices, 1, 1);

    auto* frequency = new QGroupBox(QStringLiteral("Probability of Dealing this"), this);
    auto* frequencyLayout = new QGridLayout(frequency);
    frequencyButton_ = new QPushButton(QStringLiteral("Pattern"), frequency);
    frequencyButton_->setObjectName(QStringLiteral("FrequencyTest"));
    frequencyButton_->setToolTip(
        QStringLiteral("Deal for 10 seconds (right button: 20) and count the deals that fit"));
    // clicked is not connected; the event filter handles the release itself so that the right
    // mouse button can start a 20-second test.
    frequencyButton_->installEventFilter(this);
    stopButton_ = new QPushButton(QStringLiteral("Stop"), frequency);
    stopButton_->setObjectName(QStringLiteral("FrequencyStop"));
    stopButton_->setEnabled(false);
    progress_ = new QProgressBar(frequency);
    progress_->setRange(0, 100);
    progress_->setValue(0);
    shareLabel_ = new QLabel(frequency);
    shareLabel_->setObjectName(QStringLiteral("FrequencyShare"));
    sampleLabel_ = new QLabel(frequency);
    sampleLabel_->setObjectName(QStringLiteral("FrequencySample"));
    frequencyLayout->addWidget(frequencyButton_, 0, 0);
    frequencyLayout->addWidget(stopButton_, 1, 0);
    frequencyLayout->addWidget(shareLabel_, 0, 1);
    frequencyLayout->addWidget(sampleLabel_, 1, 1);
    frequencyLayout->addWidget(progress_, 2, 0, 1, 2);

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(seatsGrid);
    layout->addWidget(frequency);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &TPracticeForm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TPracticeForm::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [this] { ShowHelp(this, QStringLiteral("PracticeHlp.rtf")); });
    // activated is emitted only for the person's choices, so the setCurrentIndex calls in
    // ShowPattern do not reach these slots.
    connect(patternList_, &QComboBox::activated, this, &TPracticeForm::PatternChosen);
    connect(dealer_, &QComboBox::activated, this, &TPracticeForm::ClearFrequency);
    connect(mix_, &QComboBox::activated, this, &TPracticeForm::ClearFrequency);
    connect(defaults, &QPushButton::clicked, this, &TPracticeForm::DefaultValues);
    connect(stopButton_, &QPushButton::clicked, this, &TPracticeForm::StopFrequencyTest);
    // The finished signal is handled on the GUI thread, which is where FrequencyFinished touches
    // widgets.
    connect(&watcher_, &QFutureWatcher<std::pair<std::int64_t, std::int64_t>>::finished, this,
            &TPracticeForm::FrequencyFinished);
    auto* progressTimer = new QTimer(this);
    // The worker never touches widgets; this timer polls its atomic percent every 100 ms, and only
    // while a test runs.
    connect(progressTimer, &QTimer::timeout, this, [this] {
        if (watcher_.isRunning()) progress_->setValue(progressPercent_.load());
    });
    progressTimer->start(100);

    ShowPattern();
}

// The worker holds pointers to stop_ and progressPercent_, so it must be stopped and waited for
// before those members are destroyed.
TPracticeForm::~TPracticeForm() {
    stop_ = true;
    watcher_.waitForFinished();
}

QWidget* TPracticeForm::MakeSeatBox(int seat) {
    const QString name = SeatName(seat);
    auto* box = new QGroupBox(name, this);
    box->setObjectName(name + QStringLiteral("Box"));
    auto* grid = new QGridLayout(box);
    // Every pointer in this SeatFields is set here; ShowPattern and ReadFields dereference them
    // all, so all four boxes must exist before the first ShowPattern.
    SeatFields& f = seats_[seat];

    grid->addWidget(new QLabel(QStringLiteral("HCP"), box), 0, 0);
    f.MinHCP = NumberField(name + QStringLiteral("MinHCP"), 2, box);
    f.MaxHCP = NumberField(name + QStringLiteral("MaxHCP"), 2, box);
    grid->addWidget(f.MinHCP, 0, 1);
    grid->addWidget(f.MaxHCP, 0, 2);
    // editingFinished fires on Enter or when focus leaves the field.
    connect(f.MinHCP, &QLineEdit::editingFinished, this,
            [this, seat] { PointFieldLeft(seat, true); });
    connect(f.MaxHCP, &QLineEdit::editingFinished, this,
            [this, seat] { PointFieldLeft(seat, false); });

    f.Shape = new QButtonGroup(box);
    auto* random = new QRadioButton(QStringLiteral("Random"), box);
    auto* balanced = new QRadioButton(QStringLiteral("Balanced"), box);
    random->setObjectName(name + QStringLiteral("Random"));
    balanced->setObjectName(name + QStringLiteral("Balanced"));
    f.Shape->addButton(random, 0);
    f.Shape->addButton(balanced, 1);
    grid->addWidget(random, 0, 3);
    grid->addWidget(balanced, 0, 4);
    connect(f.Shape, &QButtonGroup::idClicked, this, [this, seat](int id) {
        if (showing_) return;
        // The current field texts are read first, because the ShowPattern below rewrites every
        // field from pattern_ and would otherwise discard unread edits.
        ReadFields();
        pattern_.Seats[seat].Balanced = id;
        // Choosing Balanced (id 1) lets SetBalancedLengths set the seat's length ranges; choosing
        // Random leaves the lengths as they are.
        if (id == 1) SetBalancedLengths(pattern_.Seats[seat]);
        ShowPattern();
        ClearFrequency();
    });

    grid->addWidget(new QLabel(QStringLiteral("Min"), box), 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Max"), box), 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Quality"), box), 1, 3);
    // Spades first, top to bottom, as a hand is read.
    for (int row = 0; row < 4; ++row) {
        // Row 0 shows suit index 3 and row 3 shows suit index 0.
        const int suit = 3 - row;
        auto* symbol = new QLabel(QString::fromUtf8(SuitSymbols[suit]), box);
        symbol->setStyleSheet(
            QStringLiteral("color: %1; font-weight: bold;").arg(SuitColor(suit).name()));
        grid->addWidget(symbol, row + 2, 0, Qt::AlignRight);
        // Object names are built from the seat name, Min, Max or Quality, and the suit's letter
        // from StrainLetters.
        const QString suitName = QString::fromLatin1(std::string(1, StrainLetters[suit]).c_str());
        f.MinLength[suit] = NumberField(name + QStringLiteral("Min") + suitName, 2, box);
        f.MaxLength[suit] = NumberField(name + QStringLiteral("Max") + suitName, 2, box);
        f.Quality[suit] = CodeField(name + QStringLiteral("Quality") + suitName, box);
        grid->addWidget(f.MinLength[suit], row + 2, 1);
        grid->addWidget(f.MaxLength[suit], row + 2, 2);
        grid->addWidget(f.Quality[suit], row + 2, 3, 1, 2);
        connect(f.MinLength[suit], &QLineEdit::editingFinished, this,
                [this, seat, suit] { LengthFieldLeft(seat, suit, true); });
        connect(f.MaxLength[suit], &QLineEdit::editingFinished, this,
                [this, seat, suit] { LengthFieldLeft(seat, suit, false); });
        connect(f.Quality[suit], &QLineEdit::editingFinished, this,
                [this, field = f.Quality[suit]] {
                    // A failed check only warns; the text stays as typed, and ReadFields and
                    // CheckAll deal with it later.
                    if (const std::string error = CheckQualityField(ToCore(field->text()));
                        !error.empty()) {
                        ShowMessage(this, FromCore(error), QMessageBox::Ok, QMessageBox::Warning);
                    }
                    ClearFrequency();
                });
    }
    grid->addWidget(new QLabel(QStringLiteral("Controls"), box), 6, 0, 1, 2);
    f.Controls = CodeField(name + QStringLiteral("Controls"), box);
    grid->addWidget(f.Controls, 6, 2, 1, 3);
    connect(f.Controls, &QLineEdit::editingFinished, this, [this, field = f.Controls] {
        if (const std::string error = CheckControlField(ToCore(field->text())); !error.empty()) {
            ShowMessage(this, FromCore(error), QMessageBox::Ok, QMessageBox::Warning);
        }
        ClearFrequency();
    });
    return box;
}

// showing_ is set for the whole update, so ClearFrequency and the field and shape handlers return
// early and displaying a pattern does not wipe frequency results.
void TPracticeForm::ShowPattern() {
    showing_ = true;
    for (int seat = 0; seat < 4; ++seat) {
        const SeatPattern& p = pattern_.Seats[seat];
        SeatFields& f = seats_[seat];
        f.MinHCP->setText(QString::number(p.MinHCP));
        f.MaxHCP->setText(QString::number(p.MaxHCP));
        // Any Balanced value other than 1 is shown as Random.
        f.Shape->button(p.Balanced == 1 ? 1 : 0)->setChecked(true);
        for (int suit = 0; suit < 4; ++suit) {
            f.MinLength[suit]->setText(QString::number(p.MinLength[suit]));
            f.MaxLength[suit]->setText(QString::number(p.MaxLength[suit]));
            f.Quality[suit]->setText(FromCore(p.QualityCode[suit]));
        }
        f.Controls->setText(FromCore(p.ControlCode));
    }
    // A DealerChoice of -1 (rotating) selects index 0; the clamp keeps out-of-range values within
    // the five entries.
    dealer_->setCurrentIndex(std::clamp(pattern_.DealerChoice + 1, 0, 4));
    mix_->setCurrentIndex(pattern_.MixDeals == 1 ? 1 : 0);
    const int listed = patternList_->findText(FromCore(pattern_.Name));
    // A pattern with no name, or with a name the list does not offer, shows the blank entry.
    patternList_->setCurrentIndex(pattern_.Name.empty() || listed < 0 ? 0 : listed);
    showing_ = false;
}

void TPracticeForm::ReadFields() {
    for (int seat = 0; seat < 4; ++seat) {
        SeatPattern& p = pattern_.Seats[seat];
        const SeatFields& f = seats_[seat];
        // Blank fields read as the widest bounds: 0 to 37 HCP and 0 to 13 cards in a suit, so
        // clearing MaxHCP reads as 37.
        p.MinHCP = FieldValue(f.MinHCP, 0);
        p.MaxHCP = FieldValue(f.MaxHCP, 37);
        p.Balanced = f.Shape->checkedId() == 1 ? 1 : 0;
        for (int suit = 0; suit < 4; ++suit) {
            p.MinLength[suit] = FieldValue(f.MinLength[suit], 0);
            p.MaxLength[suit] = FieldValue(f.MaxLength[suit], 13);
            p.QualityCode[suit] = ToCore(f.Quality[suit]->text().trimmed());
        }
        p.ControlCode = ToCore(f.Controls->text().trimmed());
    }
    // Index 0 (rotating) becomes -1, and North becomes 0.
    pattern_.DealerChoice = dealer_->currentIndex() - 1;
    pattern_.MixDeals = mix_->currentIndex();
}

// Returns true only when CheckPracticePattern produced no messages; each message appears as its
// own warning box, one after another.
bool TPracticeForm::CheckAll() {
    ReadFields();
    const std::vector<std::string> messages = CheckPracticePattern(pattern_);
    for (const auto& message : messages)
        ShowMessage(this, FromCore(message), QMessageBox::Ok, QMessageBox::Warning);
    // The shortened maximums are shown even when something else failed.
    ShowPattern();
    return messages.empty();
}

void TPracticeForm::accept() {
    // StopFrequencyTest blocks until the worker has returned, so no test is left running once the
    // dialog accepts.
    if (FrequencyRunning()) StopFrequencyTest();
    if (!CheckAll()) return;
    const int listed = patternList_->currentIndex();
    // The blank entry at index 0 gives PatternIndex -1.
    pattern_.PatternIndex = listed - 1;
    QDialog::accept();
}

void TPracticeForm::PatternChosen(int index) {
    // Clearing comes first because any named pattern applied below replaces pattern_.
    ClearFrequency();
    if (index <= 0) return;
    // Each choice hands Apply a new generator seeded from the high-resolution clock.
    RandomGenerator random;
    random.SetSeed(platform::HighResolutionSeed());
    const std::string name = ToCore(patternList_->itemText(index));
    // A non-empty return is shown as a warning, but ShowPattern still displays whatever Apply left
    // in pattern_.
    const std::string missing = patterns_.Apply(name, random, pattern_);
    if (!missing.empty())
        ShowMessage(this, FromCore(missing), QMessageBox::Ok, QMessageBox::Warning);
    ShowPattern();
}

// The form returns to a default-constructed PracticePattern, and any frequency results are cleared
// along with it.
void TPracticeForm::DefaultValues() {
    pattern_ = PracticePattern{};
    ShowPattern();
    ClearFrequency();
}

// FrequencyFinished adds each run to passes_ and attempts_, so every change to the pattern, dealer
// or mix must clear them here, or counts from old settings would be mixed with new ones.
void TPracticeForm::ClearFrequency() {
    if (showing_) return;
    passes_ = 0;
    attempts_ = 0;
    shareLabel_->clear();
    sampleLabel_->clear();
    progress_->setValue(0);
}

void TPracticeForm::PointFieldLeft(int seat, bool isMinimum) {
    if (showing_) return;
    SeatFields& f = seats_[seat];
    QLineEdit* field = isMinimum ? f.MinHCP : f.MaxHCP;
    // The opposite bound is read with the same blank defaults that ReadFields uses;
    // CheckPointField may return corrected text to put in the field, plus a message to show.
    const int other = isMinimum ? FieldValue(f.MaxHCP, 37) : FieldValue(f.MinHCP, 0);
    const FieldOutcome outcome = CheckPointField(ToCore(field->text()), isMinimum, other);
    if (outcome.Text) field->setText(FromCore(*outcome.Text));
    if (!outcome.Message.empty())
        ShowMessage(this, FromCore(outcome.Message), QMessageBox::Ok, QMessageBox::Warning);
    ClearFrequency();
}

void TPracticeForm::LengthFieldLeft(int seat, int suit, bool isMinimum) {
    if (showing_) return;
    SeatFields& f = seats_[seat];
    QLineEdit* field = isMinimum ? f.MinLength[suit] : f.MaxLength[suit];
    // The opposite length bound is read as in PointFieldLeft, defaulting to 13 or 0.
    const int other =
        isMinimum ? FieldValue(f.MaxLength[suit], 13) : FieldValue(f.MinLength[suit], 0);
    const FieldOutcome outcome = CheckLengthField(ToCore(field->text()), isMinimum, other);
    if (outcome.Text) field->setText(FromCore(*outcome.Text));
    if (!outcome.Message.empty())
        ShowMessage(this, FromCore(outcome.Message), QMessageBox::Ok, QMessageBox::Warning);
    ClearFrequency();
}

bool TPracticeForm::eventFilter(QObject* watched, QEvent* event) {
    // The button is disabled during a test, so a release cannot start a second run while one is
    // going.
    if (watched == frequencyButton_ && event->type() == QEvent::MouseButtonRelease &&
        frequencyButton_->isEnabled()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Only a release inside the button counts, as with a normal click; the event is consumed,
        // and every other event passes on to QDialog.
        if (frequencyButton_->rect().contains(mouse->position().toPoint())) {
            StartFrequencyTest(mouse->button() == Qt::RightButton ? 20 : 10);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TPracticeForm::StartFrequencyTest(int seconds) {
    // Returns false when a test is already running or when the pattern fails its checks; in the
    // second case CheckAll has already shown the warnings.
    if (FrequencyRunning() || !CheckAll()) return false;
    stop_ = false;
    progressPercent_ = 0;
    progress_->setValue(0);
    frequencyButton_->setEnabled(false);
    stopButton_->setEnabled(true);
    setCursor(Qt::BusyCursor);
    // QtConcurrent::run copies pattern_, so edits made during the run do not affect it; only stop_
    // and progressPercent_ are shared, by pointer, and each run gets a new seed.
    watcher_.setFuture(QtConcurrent::run(CountFrequency, pattern_, seconds,
                                         platform::HighResolutionSeed(), &stop_,
                                         &progressPercent_));
    return true;
}

// This blocks the GUI thread until the worker returns, which is at most about one chunk after the
// flag is set; FrequencyFinished then still adds the partial counts.
void TPracticeForm::StopFrequencyTest() {
    stop_ = true;
    watcher_.waitForFinished();
}

// The totals build up across runs: for example, 30 passes in 1,000,000 attempts followed by 20 in
// 1,000,000 are shown as 50 in 2,000,000.
void TPracticeForm::FrequencyFinished() {
    const auto [passes, attempts] = watcher_.result();
    passes_ += passes;
    attempts_ += attempts;
    shareLabel_->setText(FromCore(FrequencyShareText(passes_, attempts_)));
    sampleLabel_->setText(FromCore(FrequencySampleText(attempts_)));
    // The bar is set to 100 even when the run was stopped early.
    progress_->setValue(100);
    frequencyButton_->setEnabled(true);
    stopButton_->setEnabled(false);
    unsetCursor();
}

}  // namespace corvane::ui
