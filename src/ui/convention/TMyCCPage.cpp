/*
 * Builds a card page's widgets from its control table in one pass, then copies values between the
 * CardPage's per-control states and those widgets with Load and Store. The vectors widgets_ and
 * buttonGroups_ are indexed by control position, the same index page_.State takes, so Build must
 * run before Load or Store touches them. A GroupBox control opens a new titled box, boxes are laid
 * two to a row, and every following control goes into the latest box. Ticks on check boxes are
 * vetted against the rest of the page, and radio-group choices are passed to the overridable
 * GroupChosen.
 */
#include "ui/convention/TMyCCPage.h"

#include "convention/CardChecks.h"
#include "ui/common/Messages.h"
#include "ui/common/Text.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace corvane::ui {

namespace {

QString Name(std::string_view name) {
    return FromCore(name);
}

// Unchecks every button, which an exclusive group does not allow by itself.
void ClearGroup(QButtonGroup* group) {
    // An exclusive group refuses to leave none of its buttons checked, so exclusivity is turned
    // off for the unchecking and back on afterwards.
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons()) button->setChecked(false);
    group->setExclusive(true);
}

}  // namespace

TMyCCPage::TMyCCPage(CardPage& page, QWidget* parent) : QWidget(parent), page_(page) {
    // The object name carries the page number, for example TPage13, so the page can be found by
    // name.
    setObjectName(QStringLiteral("TPage%1").arg(page.Number()));
    Build();
    Load();
}

void TMyCCPage::Build() {
    const auto controls = page_.Controls();
    // Both vectors get one slot per control; buttonGroups_ stays null for every kind except
    // RadioButton and RadioGroup.
    widgets_.assign(controls.size(), nullptr);
    buttonGroups_.assign(controls.size(), nullptr);
    grid_ = new QGridLayout(this);
    QGridLayout* rows = nullptr;
    QButtonGroup* radioButtons = nullptr;
    int groupCount = 0;
    // A labelled row puts the label in column 0 and the field in column 1; with no label the field
    // spans both columns.
    auto addRow = [&rows](QWidget* label, QWidget* field) {
        const int row = rows->rowCount();
        if (label) rows->addWidget(label, row, 0);
        rows->addWidget(field, row, label ? 1 : 0, 1, label ? 1 : 2);
    };
    // The lambda captures rows and radioButtons by reference, so every control built after it
    // lands in the new box, and loose radio buttons are exclusive only among those of the same
    // box.
    auto startGroup = [&](const QString& title, const QString& name) {
        auto* box = new QGroupBox(title, this);
        box->setObjectName(name);
        rows = new QGridLayout(box);
        rows->setColumnStretch(1, 1);
        radioButtons = new QButtonGroup(box);
        // Two columns of groups, filled row by row.
        grid_->addWidget(box, groupCount / 2, groupCount % 2, Qt::AlignTop);
        ++groupCount;
        return box;
    };
    for (size_t i = 0; i < controls.size(); ++i) {
        const CCControl& control = controls[i];
        const QString caption = FromCore(control.Caption);
        if (control.Kind == CCControlKind::GroupBox) {
            widgets_[i] =
                startGroup(caption, control.Name.empty() ? QStringLiteral("group%1").arg(i)
                                                         : Name(control.Name));
            continue;
        }
        // Controls that come before any GroupBox get an untitled box named after their own index,
        // for example group0.
        if (!rows) startGroup(QString(), QStringLiteral("group%1").arg(i));
        switch (control.Kind) {
        case CCControlKind::HcpEdit: {
            auto* edit = new QLineEdit(this);
            edit->setObjectName(Name(control.Name));
            // Two digits ("_" fills a one-digit bound); an open upper bound is kept as it is.
            edit->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("[0-9_]{0,2}|[+&]UP")), edit));
            edit->setMaxLength(3);
            edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("+UP")) + 16);
            widgets_[i] = edit;
            // An HcpEdit captioned "to" straight after another HcpEdit is the upper bound of a
            // range and joins that bound's row instead of starting one.
            const bool upper = i > 0 && controls[i - 1].Kind == CCControlKind::HcpEdit &&
                               caption == QStringLiteral("to");
            if (upper) {
                // Beside its lower bound.
                auto* pair = static_cast<QHBoxLayout*>(widgets_[i - 1]->parentWidget()->layout());
                pair->addWidget(new QLabel(caption, this));
                pair->addWidget(edit);
                pair->addStretch(1);
            } else {
                auto* pair = new QWidget(this);
                auto* line = new QHBoxLayout(pair);
                line->setContentsMargins(0, 0, 0, 0);
                // The reparenting is what lets a later "to" bound reach this row through
                // parentWidget.
                edit->setParent(pair);
                line->addWidget(edit);
                addRow(new QLabel(caption, this), pair);
            }
            break;
        }
        case CCControlKind::TextEdit:
        case CCControlKind::CallEdit: {
            auto* edit = new QLineEdit(this);
            edit->setObjectName(Name(control.Name));
            if (control.Kind == CCControlKind::CallEdit) {
                // A call takes at most three characters; the width fits "3NTX" plus 16 pixels of
                // margin.
                edit->setMaxLength(3);
                edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("3NTX")) +
                                    16);
            } else {
                edit->setMaxLength(255);
            }
            widgets_[i] = edit;
            auto* label = new QLabel(caption, this);
            label->setWordWrap(true);
            addRow(label, edit);
            break;
        }
        case CCControlKind::CheckBox: {
            auto* box = new QCheckBox(caption, this);
            box->setObjectName(Name(control.Name));
            // QCheckBox::clicked fires only on the person's clicks, never on setChecked, so Load
            // does not run the exclusivity check.
            connect(box, &QCheckBox::clicked, this,
                    [this, i](bool ticked) { BoxClicked(i, ticked); });
            widgets_[i] = box;
            addRow(nullptr, box);
            break;
        }
        case CCControlKind::RadioButton: {
            auto* button = new QRadioButton(caption, this);
            button->setObjectName(Name(control.Name));
            // Loose radio buttons share the current box's group; buttonGroups_ records that shared
            // group for each of them so Load can clear it.
            radioButtons->addButton(button);
            buttonGroups_[i] = radioButtons;
            widgets_[i] = button;
            addRow(nullptr, button);
            break;
        }
        case CCControlKind::RadioGroup: {
            auto* group = new QGroupBox(caption, this);
            group->setObjectName(Name(control.Name));
            // Groups whose name starts with 'Z' lay their buttons in a row; all others stack them
            // in a column.
            const bool lead = !control.Name.empty() && control.Name[0] == 'Z';
            auto* layout =
                lead ? static_cast<QLayout*>(new QHBoxLayout(group)) : new QVBoxLayout(group);
            auto* buttons = new QButtonGroup(group);
            int item = 0;
            for (const std::string& text : ControlItems(control)) {
                auto* button = new QRadioButton(FromCore(text), group);
                button->setObjectName(Name(control.Name) + QStringLiteral("_%1").arg(item));
                // Button ids equal the item positions, so checkedId and state.Chosen use the same
                // numbering, with -1 for no choice.
                buttons->addButton(button, item++);
                layout->addWidget(button);
            }
            connect(buttons, &QButtonGroup::idClicked, this,
                    [this, i](int id) { GroupChosen(i, id); });
            buttonGroups_[i] = buttons;
            widgets_[i] = group;
            addRow(nullptr, group);
            break;
        }
        case CCControlKind::ComboBox: {
            auto* combo = new QComboBox(this);
            combo->setObjectName(Name(control.Name));
            for (const std::string& text : ControlItems(control)) combo->addItem(FromCore(text));
            widgets_[i] = combo;
            addRow(new QLabel(caption, this), combo);
            break;
        }
        case CCControlKind::Button: {
            auto* button = new QPushButton(caption, this);
            button->setObjectName(Name(control.Name));
            // The structure code is the caption's first character; a button with an empty caption
            // sends 'M'.
            const char code = control.Caption.empty() ? 'M' : control.Caption[0];
            connect(button, &QPushButton::clicked, this,
                    [this, code] { Q_EMIT StructureButtonClicked(code); });
            widgets_[i] = button;
            addRow(nullptr, button);
            break;
        }
        case CCControlKind::GroupBox:
            break;
        }
    }
    // A stretching row below the last boxes keeps the groups packed at the top when the page is
    // taller than its content.
    grid_->setRowStretch(grid_->rowCount(), 1);
}

void TMyCCPage::Load() {
    const auto controls = page_.Controls();
    // An exclusive group keeps its button checked when told to uncheck it: clear the groups first.
    for (size_t i = 0; i < controls.size(); ++i) {
        // Loose radio buttons of one box share a group, so it is cleared once per button; setting
        // only the checked ones afterwards works because an exclusive group drops its old check
        // when another button is checked.
        if (controls[i].Kind == CCControlKind::RadioButton) ClearGroup(buttonGroups_[i]);
    }
    for (size_t i = 0; i < controls.size(); ++i) {
        const CCControlState& state = page_.State(i);
        switch (controls[i].Kind) {
        case CCControlKind::HcpEdit:
        case CCControlKind::TextEdit:
        case CCControlKind::CallEdit:
            static_cast<QLineEdit*>(widgets_[i])->setText(FromCore(state.Text));
            break;
        case CCControlKind::CheckBox:
            static_cast<QAbstractButton*>(widgets_[i])->setChecked(state.Checked);
            break;
        case CCControlKind::RadioButton:
            // Only checked states are applied: checking one button unchecks the rest of its
            // exclusive group, and the clearing above took care of the unchecked ones.
            if (state.Checked) static_cast<QAbstractButton*>(widgets_[i])->setChecked(true);
            break;
        case CCControlKind::RadioGroup: {
            QButtonGroup* group = buttonGroups_[i];
            ClearGroup(group);
            // button returns null for -1 or an id with no button, leaving the group with nothing
            // checked.
            if (QAbstractButton* button = group->button(state.Chosen)) button->setChecked(true);
            // GroupChosen is called even when nothing is checked, so an override can match its
            // display to the stored choice, or to -1.
            GroupChosen(i, state.Chosen);
            break;
        }
        case CCControlKind::ComboBox:
            // An index of -1 leaves the combo box with no current item.
            static_cast<QComboBox*>(widgets_[i])->setCurrentIndex(state.Chosen);
            break;
        case CCControlKind::GroupBox:
        case CCControlKind::Button:
            break;
        }
    }
}

// Every control with a value is read back from its widget; GroupBox and Button controls hold no
// state and are passed over.
void TMyCCPage::Store() {
    const auto controls = page_.Controls();
    for (size_t i = 0; i < controls.size(); ++i) {
        CCControlState& state = page_.State(i);
        switch (controls[i].Kind) {
        case CCControlKind::HcpEdit:
        case CCControlKind::TextEdit:
        case CCControlKind::CallEdit:
            state.Text = ToCore(static_cast<QLineEdit*>(widgets_[i])->text());
            break;
        case CCControlKind::CheckBox:
        case CCControlKind::RadioButton:
            state.Checked = static_cast<QAbstractButton*>(widgets_[i])->isChecked();
            break;
        case CCControlKind::RadioGroup:
            // checkedId gives -1 when no button of the group is checked.
            state.Chosen = buttonGroups_[i]->checkedId();
            break;
        case CCControlKind::ComboBox:
            state.Chosen = static_cast<QComboBox*>(widgets_[i])->currentIndex();
            break;
        case CCControlKind::GroupBox:
        case CCControlKind::Button:
            break;
        }
    }
}

// Only a tick is vetted; unticking a box is always kept as it is and stored later by Store.
void TMyCCPage::BoxClicked(size_t index, bool ticked) {
    if (!ticked) return;
    // Store runs first so the check sees the other widgets' current values, and this box counts as
    // clear while the page is asked whether it may be ticked.
    Store();
    page_.State(index).Checked = false;
    const std::string message = ExclusiveBoxMessage(page_, page_.Controls()[index].Hint);
    // An empty message means the tick is allowed, and the state takes it; otherwise the state
    // stays false and the widget is unticked after the message.
    if (message.empty()) {
        page_.State(index).Checked = true;
        return;
    }
    ShowMessage(this, FromCore(message));
    static_cast<QCheckBox*>(widgets_[index])->setChecked(false);
}

}  // namespace corvane::ui
