/*
 * Runs the bid definition dialog as a view over a HintPadSession, which owns the call's definition
 * and its alternatives. ShowFields copies the session's current pad into the widgets with showing_
 * set. Any user edit calls FieldEdited, which copies all fields back into the pad. The alternative
 * buttons change the session and then call ShowFields again. SaveClick checks the sequence and
 * hands a PadSaveRequest to the session, which stores into BiddingData. Every path that closes
 * through Accept, Cancel or a successful save records the window position in a process-wide
 * static, which the next pad reuses.
 */
#include "ui/bidding/THintPad.h"

#include "platform/DataFolder.h"
#include "ui/bidding/TAlertHelper.h"
#include "ui/common/Messages.h"
#include "ui/common/Text.h"
#include "ui/help/HelpViewer.h"

#include <QButtonGroup>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <filesystem>

namespace corvane::ui {

namespace {

// Where the person last left the pad, for the next showing.
QPoint& SavedPosition() {
    // A function-local static shared by every pad in the process; the value (-1, -1) means no pad
    // has yet been closed in a way that records its place.
    static QPoint position(-1, -1);
    return position;
}

const QColor PadBackground(0, 96, 64);

// Uses the locale's decimal point when it is a single ASCII character, such as ',' in many
// European locales; anything else falls back to '.'.
char DecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 && point[0].unicode() < 128 ? static_cast<char>(point[0].unicode())
                                                         : '.';
}

QString ColorStyle(const QColor& color) {
    // QColor::name gives the "#rrggbb" form, which style sheets accept.
    return QStringLiteral("color: %1;").arg(color.name());
}

QLabel* WhiteLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(ColorStyle(Qt::white));
    return label;
}

}  // namespace

// The three Build steps must run before the enabling loops below, because they create every widget
// pointer used there. BuildFields and BuildButtons also rely on the QVBoxLayout installed just
// before them.
THintPad::THintPad(HintPadSession session, BiddingData* bidding, std::string dataFolder,
                   QWidget* parent)
    : QDialog(parent), session_(std::move(session)), data_(bidding),
      dataFolder_(std::move(dataFolder)) {
    setObjectName(QStringLiteral("HintPad"));
    setWindowTitle(FromCore(session_.WindowCaption()));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, PadBackground);
    setPalette(pal);
    auto* layout = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    layout->setMenuBar(menu);
    BuildMenus(menu);
    BuildFields();
    BuildButtons();
    if (SavedPosition() != QPoint(-1, -1)) move(SavedPosition());

    // A read-only session disables every input and every editing button. Cancel stays usable, and
    // the Or buttons are set later in ShowFields from the pad alone.
    const bool editable = session_.Editable();
    for (QLineEdit* edit : {points_, losers_, suits_[0], suits_[1], suits_[2], suits_[3], other_,
                            section_, sequence_}) {
        edit->setEnabled(editable);
        connect(edit, &QLineEdit::textEdited, this, &THintPad::FieldEdited);
    }
    total_->setEnabled(editable);
    hcp_->setEnabled(editable);
    connect(total_, &QRadioButton::clicked, this, &THintPad::FieldEdited);
    connect(hcp_, &QRadioButton::clicked, this, &THintPad::FieldEdited);
    for (QPushButton* button : {addMeaning_, erase_, priorOr_, nextOr_, save_, accept_})
        button->setEnabled(editable);

    call_->setText(MarkupToHtml(FromCore(session_.CallText())));
    QFont font = call_->font();
    // Every call except Pass is shown bold, four points larger than the label's default font.
    font.setBold(session_.Call() != Pass);
    font.setPointSize(font.pointSize() + 4);
    call_->setFont(font);
    alert_->setText(FromCore(session_.Explanation()));
    sequence_->setText(FromCore(session_.Sequence()));
    ShowFields();
    // Focus goes to Accept only when it is usable, that is, only in an editable session.
    if (accept_->isEnabled()) accept_->setFocus();
}

// Each Codes entry opens either the bid codes help document, when Table is -1, or the code table
// dialog for that table.
void THintPad::BuildMenus(QMenuBar* menu) {
    QMenu* codes = menu->addMenu(QStringLiteral("Codes"));
    struct Entry {
        const char* Caption;
        int Table;  // -1: the bid codes document
    };
    for (const Entry& entry :
         {Entry{"Alert Codes", code_table::Alerts}, Entry{"Bid Codes", -1},
          Entry{"Other Bid Information Codes", code_table::BidInformationCodes},
          Entry{"Cnvt Codes", code_table::ConventionCodes},
          Entry{"Point Codes", code_table::PointCodes}, Entry{"Suit Codes", code_table::SuitCodes},
          Entry{"Suit Quality Codes", code_table::QualityCodes}}) {
        QAction* action = codes->addAction(QString::fromLatin1(entry.Caption));
        // Object names are the captions with spaces removed, for example "Alert Codes" becomes
        // "AlertCodes".
        action->setObjectName(QString::fromLatin1(entry.Caption).remove(QLatin1Char(' ')));
        const int table = entry.Table;
        connect(action, &QAction::triggered, this, [this, table] {
            if (table < 0) {
                ShowHelp(this, QStringLiteral("BidCodeHelp.rtf"));
            } else {
                // The live alert table is offered for replacement only when there is BiddingData;
                // otherwise a saved alert table replaces nothing here.
                ShowCodeTable(table, dataFolder_, data_ != nullptr ? &data_->Alerts : nullptr,
                              this);
            }
        });
    }
    QMenu* help = menu->addMenu(QStringLiteral("Help"));
    connect(help->addAction(QStringLiteral("Bid Definitions")), &QAction::triggered, this,
            [this] { ShowHelp(this, QStringLiteral("BidDef.CHM")); });
}

// Lays the pad out on a grid with the call, alert and counter on row 0, points on 1, LTC on 2, the
// four suits on 3 to 6, other information on 7 and 8, and section and sequence on 9.
void THintPad::BuildFields() {
    auto* grid = new QGridLayout;
    // The cast relies on the constructor having installed a QVBoxLayout as this dialog's layout.
    static_cast<QVBoxLayout*>(layout())->addLayout(grid);
    auto edit = [this](const QString& name, const QString& hint) {
        auto* field = new QLineEdit(this);
        field->setObjectName(name);
        field->setToolTip(hint);
        return field;
    };
    auto named = [this](QLabel* label, const QString& name) {
        label->setObjectName(name);
        return label;
    };
    call_ = named(WhiteLabel({}, this), QStringLiteral("CallLabel"));
    alert_ = named(WhiteLabel({}, this), QStringLiteral("AlertLabel"));
    alert_->setWordWrap(true);
    counter_ = named(WhiteLabel({}, this), QStringLiteral("CounterLabel"));
    grid->addWidget(call_, 0, 0);
    grid->addWidget(alert_, 0, 1, 1, 4);
    grid->addWidget(counter_, 0, 5);

    points_ =
        edit(QStringLiteral("PointsEdit"), QStringLiteral("Enter a Point Code or whole numbers"));
    grid->addWidget(WhiteLabel(QStringLiteral("Pts"), this), 1, 0);
    grid->addWidget(points_, 1, 1);
    auto* group = new QWidget(this);
    group->setObjectName(QStringLiteral("PointsGroup"));
    auto* groupLayout = new QHBoxLayout(group);
    groupLayout->setContentsMargins(0, 0, 0, 0);
    groupLayout->addWidget(WhiteLabel(QStringLiteral("Points"), group));
    total_ = new QRadioButton(QStringLiteral("Total"), group);
    total_->setObjectName(QStringLiteral("TotalButton"));
    hcp_ = new QRadioButton(QStringLiteral("HCP"), group);
    hcp_->setObjectName(QStringLiteral("HcpButton"));
    for (QRadioButton* button : {total_, hcp_}) {
        button->setStyleSheet(ColorStyle(Qt::white));
        groupLayout->addWidget(button);
    }
    grid->addWidget(group, 1, 2);
    range_ = named(WhiteLabel({}, this), QStringLiteral("RangeLabel"));
    grid->addWidget(range_, 1, 3);
    joiner_ = named(WhiteLabel({}, this), QStringLiteral("JoinerLabel"));
    grid->addWidget(joiner_, 1, 4);
    losers_ =
        edit(QStringLiteral("LosersEdit"), QStringLiteral("You may use fractional numbers here"));
    grid->addWidget(WhiteLabel(QStringLiteral("LTC"), this), 2, 0);
    grid->addWidget(losers_, 2, 1);
    score_ = named(WhiteLabel({}, this), QStringLiteral("ScoreLabel"));
    grid->addWidget(score_, 2, 3);

    const std::array<QString, 4> names{QStringLiteral("ClubsEdit"), QStringLiteral("DiamondsEdit"),
                                       QStringLiteral("HeartsEdit"), QStringLiteral("SpadesEdit")};
    const std::array<QString, 4> symbols{QStringLiteral("~C"), QStringLiteral("~D"),
                                         QStringLiteral("~H"), QStringLiteral("~S")};
    for (int row = 0; row < 4; ++row) {
        // Row 0 takes suit index 3 and row 3 takes index 0, so spades sit on top while suits_
        // keeps its clubs-to-spades order.
        const size_t suit = static_cast<size_t>(3 - row);  // spades on top
        suits_[suit] = edit(names[suit], {});
        auto* symbol = new QLabel(MarkupToHtml(symbols[suit]), this);
        symbol->setStyleSheet(QStringLiteral("background: white; padding: 0 3px;"));
        grid->addWidget(symbol, 3 + row, 0);
        grid->addWidget(suits_[suit], 3 + row, 1, 1, 2);
    }
    grid->addWidget(WhiteLabel(QStringLiteral("Other Bid Information"), this), 7, 0, 1, 2);
    other_ = edit(QStringLiteral("OtherEdit"), {});
    grid->addWidget(other_, 8, 0, 1, 6);
    sectionLabel_ =
        named(new QLabel(QStringLiteral("Cnvt:"), this), QStringLiteral("SectionLabel"));
    section_ = edit(QStringLiteral("SectionEdit"), {});
    sequence_ = edit(QStringLiteral("SequenceEdit"), {});
    grid->addWidget(sectionLabel_, 9, 0);
    grid->addWidget(section_, 9, 1, 1, 2);
    grid->addWidget(WhiteLabel(QStringLiteral("Seq:"), this), 9, 3);
    grid->addWidget(sequence_, 9, 4, 1, 2);
}

void THintPad::BuildButtons() {
    auto* row = new QHBoxLayout;
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    auto button = [this, row](const QString& caption, const QString& name, const QString& hint) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setToolTip(hint);
        b->setAutoDefault(false);
        row->addWidget(b);
        return b;
    };
    addMeaning_ = button(QStringLiteral("Add &Meaning"), QStringLiteral("AddMeaningButton"),
                         QStringLiteral("Add an additional meaning for this bid"));
    erase_ = button(QStringLiteral("&Erase"), QStringLiteral("EraseButton"),
                    QStringLiteral("Erase this meaning for the bid"));
    priorOr_ = button(QStringLiteral("Or"), QStringLiteral("PriorOrButton"),
                      QStringLiteral("See the prior meaning"));
    nextOr_ = button(QStringLiteral("Or"), QStringLiteral("NextOrButton"),
                     QStringLiteral("See the next meaning"));
    save_ = button(QStringLiteral("&Save"), QStringLiteral("SaveButton"),
                   QStringLiteral("Save bid, as edited, but don't use now"));
    accept_ = button(QStringLiteral("Acce&pt Bid"), QStringLiteral("AcceptButton"),
                     QStringLiteral("Save bid, if edited, and  use now"));
    cancel_ =
        button(QStringLiteral("Cancel"), QStringLiteral("CancelButton"),
               QStringLiteral("Return to Bid Pad - ignoring any changes that may have been made"));
    // Each editing button changes the session, then the fields show it.
    const auto edits = [this](QPushButton* b, void (HintPadSession::*change)()) {
        connect(b, &QPushButton::clicked, this, [this, change] {
            (session_.*change)();
            ShowFields();
        });
    };
    edits(addMeaning_, &HintPadSession::AddMeaning);
    edits(erase_, &HintPadSession::Erase);
    edits(priorOr_, &HintPadSession::PriorAlternative);
    edits(nextOr_, &HintPadSession::NextAlternative);
    connect(save_, &QPushButton::clicked, this, &THintPad::SaveClick);
    // Accept and Cancel both record the position before closing, so the next pad opens where this
    // one was left.
    connect(accept_, &QPushButton::clicked, this, [this] {
        SavedPosition() = pos();
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        SavedPosition() = pos();
        reject();
    });
}

// The showing_ guard makes FieldEdited ignore anything fired while the inputs are being filled, so
// displaying an alternative never counts as an edit.
void THintPad::ShowFields() {
    showing_ = true;
    const DefinitionPad& pad = session_.Pad();
    const PadFields& f = pad.Fields();
    points_->setText(FromCore(f.Points));
    (f.PointsAreHCP ? hcp_ : total_)->setChecked(true);
    losers_->setText(FromCore(f.Losers));
    for (size_t s = 0; s < 4; ++s) suits_[s]->setText(FromCore(f.Suits[s]));
    other_->setText(FromCore(f.Other));
    section_->setText(FromCore(f.Section));
    showing_ = false;

    counter_->setText(FromCore(pad.CounterText()));
    // Doubled ampersands from the session are collapsed so that the label shows a single '&'.
    joiner_->setText(
        FromCore(session_.JoinerText()).replace(QStringLiteral("&&"), QStringLiteral("&")));
    range_->setText(FromCore(session_.RangeText()));
    if (session_.ScoreShown()) {
        score_->setText(QString::number(session_.Score()));
        // The score shows on white, in blue when the session reports the hand too strong and in
        // red otherwise.
        score_->setStyleSheet(
            ColorStyle(session_.TooStrong() ? QColor(Qt::blue) : QColor(Qt::red)) +
            QStringLiteral("background: white;"));
    } else {
        score_->clear();
    }
    const std::array<QColor, 3> sourceColors{Qt::white, Qt::red, Qt::yellow};
    // The definition source is clamped into 0..2 to pick white, red or yellow; for example, 5
    // shows yellow and -1 shows white.
    sectionLabel_->setStyleSheet(ColorStyle(
        sourceColors[static_cast<size_t>(std::clamp(session_.DefinitionSource(), 0, 2))]));
    const bool editable = session_.Editable();
    // The section can be edited only on the first alternative.
    section_->setEnabled(editable && pad.CurrentAlternative() == 1);
    nextOr_->setEnabled(pad.NextEnabled());
    priorOr_->setEnabled(pad.PriorEnabled());
    // Saving needs an editable session, a place to store the definition, and the pad's own save
    // flag all at once.
    save_->setEnabled(editable && data_ != nullptr && pad.SaveEnabled());
}

void THintPad::FieldEdited() {
    if (showing_) return;
    // The whole set of fields is rebuilt from the widgets on every edit, so the pad always
    // receives a complete PadFields value and never a single changed field.
    PadFields fields;
    fields.Points = ToCore(points_->text());
    fields.PointsAreHCP = hcp_->isChecked();
    fields.Losers = ToCore(losers_->text());
    for (size_t s = 0; s < 4; ++s) fields.Suits[s] = ToCore(suits_[s]->text());
    fields.Other = ToCore(other_->text());
    fields.Section = ToCore(section_->text());
    session_.Pad().Edit(fields);
    // The sequence is no part of the definition, but a change to it is worth a save too.
    session_.Pad().SetSaveEnabled(true);
    save_->setEnabled(data_ != nullptr);
}

bool THintPad::MaintainerMode() const {
    // The marker name is appended to ProgramFolder() as it stands, with no separator added.
    return std::filesystem::exists(platform::ProgramFolder() +
                                   std::string(MaintainerMarkerFileName));
}

// A bad sequence stops the save, clears the pad's save flag and disables the button until the next
// edit.
void THintPad::SaveClick() {
    if (data_ == nullptr) return;
    if (!SequenceCheck(ToCore(sequence_->text()))) {
        ShowMessage(this, FromCore(BadSequenceMessage), QMessageBox::Ok, QMessageBox::Warning);
        session_.Pad().SetSaveEnabled(false);
        save_->setEnabled(false);
        return;
    }
    PadSaveRequest request;
    request.Section = ToCore(section_->text());
    request.Sequence = ToCore(sequence_->text());
    request.Date = ToCore(
        QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).remove(QLatin1Char(' ')));
    request.MaintainerMode = MaintainerMode();
    // The session asks its questions through this callback, and a Yes answer returns true.
    request.Ask = [this](const std::string& question) {
        return ShowMessage(this, FromCore(question), QMessageBox::Yes | QMessageBox::No,
                           QMessageBox::Question) == QMessageBox::Yes;
    };
    const PadSaveResult result = session_.Save(*data_, request);
    if (result.Saved) {
        SavedPosition() = pos();
        // Closing with SavedResult (2) tells the caller that a definition was stored rather than
        // the call made.
        done(SavedResult);
        return;
    }
    if (!result.Message.empty())
        ShowMessage(this, FromCore(result.Message), QMessageBox::Ok, QMessageBox::Warning);
    save_->setEnabled(false);
}

// findChild searches all descendants by object name and gives null when none matches.
QLineEdit* THintPad::Field(const QString& objectName) const {
    return findChild<QLineEdit*>(objectName);
}
QLabel* THintPad::Label(const QString& objectName) const {
    return findChild<QLabel*>(objectName);
}
QPushButton* THintPad::Button(const QString& objectName) const {
    return findChild<QPushButton*>(objectName);
}

// The session is built from the bidder, mode, call and locale decimal separator. The return value
// is exec's result: Accepted, Rejected or SavedResult.
int ShowHintPad(const BidderContext& bidder, BidMode mode, CallCode call, BiddingData* bidding,
                const std::string& dataFolder, QWidget* parent) {
    THintPad pad(HintPadSession(bidder, mode, call, DecimalSeparator()), bidding, dataFolder,
                 parent);
    return pad.exec();
}

}  // namespace corvane::ui
