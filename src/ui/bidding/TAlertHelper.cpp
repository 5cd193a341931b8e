/*
 * Shows one code table as a two-column grid over a CodeTableEditor, which owns the rows. Every
 * change (edit, insert, delete, search, reload, save) goes to the editor first, and FillGrid then
 * rebuilds the grid from editor_.Rows(), so grid row r always mirrors editor row r. The filling_
 * flag keeps the rebuild's own setItem calls from being sent back as edits. The Save button's
 * state is re-read from editor_.SaveEnabled() after every such step.
 */
#include "ui/bidding/TAlertHelper.h"

#include "ui/common/Messages.h"
#include "ui/common/Text.h"
#include "ui/help/HelpViewer.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace corvane::ui {

namespace {

// The grid shows this many rows at a time.
constexpr int VisibleRows = 19;

// Auto-default is turned off so that no push button becomes the dialog's default, and Enter typed
// in a cell or the search field does not press it.
QPushButton* AddButton(QHBoxLayout* row, QWidget* parent, const QString& caption,
                       const QString& name) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}

}  // namespace

// FillGrid runs last because it needs both grid_ and save_; the itemChanged handler also uses
// save_, which exists before any user edit can fire it.
TAlertHelper::TAlertHelper(int table, const std::string& dataFolder, CodeTable* alertsInUse,
                           QWidget* parent)
    : QDialog(parent), editor_(table, dataFolder), alertsInUse_(alertsInUse) {
    setObjectName(QStringLiteral("AlertHelper"));
    setWindowTitle(QStringLiteral("Alerts & Convention Codes"));
    resize(640, 520);
    auto* layout = new QVBoxLayout(this);
    caption_ = new QLabel(FromCore(editor_.Info().Caption), this);
    caption_->setObjectName(QStringLiteral("TableCaption"));
    QFont bold = caption_->font();
    bold.setBold(true);
    caption_->setFont(bold);
    layout->addWidget(caption_);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(QStringLiteral("Search"), this));
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("SearchEdit"));
    searchRow->addWidget(search_, 1);
    layout->addLayout(searchRow);
    connect(search_, &QLineEdit::textEdited, this, &TAlertHelper::SearchChange);

    grid_ = new QTableWidget(this);
    grid_->setObjectName(QStringLiteral("CodeGrid"));
    grid_->setColumnCount(2);
    grid_->setHorizontalHeaderLabels(
        {FromCore(editor_.Info().CodeHeader), FromCore(editor_.Info().TextHeader)});
    grid_->horizontalHeader()->setFont(bold);
    grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grid_->verticalHeader()->hide();
    layout->addWidget(grid_, 1);
    // The item's row and column address the editor directly. A truncated text cell that the user
    // edits is stored as the shown text plus the edit.
    connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (filling_) return;
        editor_.EditCell(static_cast<size_t>(item->row()), item->column(), ToCore(item->text()));
        save_->setEnabled(editor_.SaveEnabled());
    });

    auto* buttons = new QHBoxLayout;
    save_ = AddButton(buttons, this, QStringLiteral("&Save"), QStringLiteral("SaveButton"));
    QPushButton* refresh =
        AddButton(buttons, this, QStringLiteral("&Refresh"), QStringLiteral("RefreshButton"));
    QPushButton* insert =
        AddButton(buttons, this, QStringLiteral("&Insert"), QStringLiteral("InsertButton"));
    insert->setToolTip(QStringLiteral("Insert a row above the current one (Ins)"));
    QPushButton* remove =
        AddButton(buttons, this, QStringLiteral("&Delete"), QStringLiteral("DeleteButton"));
    remove->setToolTip(QStringLiteral("Delete the current row (Ctrl+Del)"));
    QPushButton* help =
        AddButton(buttons, this, QStringLiteral("Help"), QStringLiteral("HelpButton"));
    buttons->addStretch(1);
    QPushButton* close =
        AddButton(buttons, this, QStringLiteral("&Close"), QStringLiteral("CloseButton"));
    layout->addLayout(buttons);
    connect(save_, &QPushButton::clicked, this, &TAlertHelper::SaveClick);
    connect(refresh, &QPushButton::clicked, this, &TAlertHelper::RefreshClick);
    connect(insert, &QPushButton::clicked, this, &TAlertHelper::InsertClick);
    connect(remove, &QPushButton::clicked, this, &TAlertHelper::DeleteClick);
    connect(help, &QPushButton::clicked, this, [this] { ShowHelp(this, QStringLiteral("BiddingHintHelp.rtf")); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    FillGrid();
}

void TAlertHelper::FillGrid() {
    filling_ = true;
    const std::vector<CodeRow>& rows = editor_.Rows();
    grid_->setRowCount(static_cast<int>(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r);
        grid_->setItem(row, 0, new QTableWidgetItem(FromCore(rows[r].Code)));
        // Only the start of a long text is shown; the whole text is kept unless edited.
        auto* text = new QTableWidgetItem(FromCore(rows[r].Text.substr(0, ShownTextLength)));
        // The tip carrying the whole text is set only when the text was cut, so short texts have
        // no tip.
        if (rows[r].Text.size() > ShownTextLength) text->setToolTip(FromCore(rows[r].Text));
        grid_->setItem(row, 1, text);
    }
    filling_ = false;
    save_->setEnabled(editor_.SaveEnabled());
    // After every refill the current cell returns to the first row; callers that want another row
    // set it again afterwards.
    if (!rows.empty()) grid_->setCurrentCell(0, 0);
}

void TAlertHelper::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Row height follows the grid so that about VisibleRows rows fit, with a floor of 16 pixels.
    // For example, a grid 400 pixels high gives rows 21 pixels high.
    grid_->verticalHeader()->setDefaultSectionSize(std::max(16, grid_->height() / VisibleRows));
}

// The editor saves into alertsInUse_. A refused or failed save shows the editor's message as a
// warning, and a successful save shows nothing.
void TAlertHelper::SaveClick() {
    const CodeTableEditor::SaveResult result = editor_.Save(alertsInUse_);
    if (result.Outcome == CodeTableEditor::SaveOutcome::Refused) {
        ShowMessage(this, FromCore(result.Message), QMessageBox::Ok, QMessageBox::Warning);
    } else if (result.Outcome == CodeTableEditor::SaveOutcome::Failed) {
        ShowMessage(this, FromCore(result.Message), QMessageBox::Ok, QMessageBox::Warning);
    }
    save_->setEnabled(editor_.SaveEnabled());
}

// QLineEdit::clear does not emit textEdited, so clearing the field does not start a search or ask
// about unsaved edits before the reload.
void TAlertHelper::RefreshClick() {
    search_->clear();
    editor_.Reload();
    FillGrid();
}

// With no current row the new row is appended. The editor returns where the row went, and the
// cursor lands on that row's text column.
void TAlertHelper::InsertClick() {
    const int current = grid_->currentRow();
    const size_t at =
        editor_.InsertRow(current < 0 ? editor_.Rows().size() : static_cast<size_t>(current));
    FillGrid();
    grid_->setCurrentCell(static_cast<int>(at), 1);
}

void TAlertHelper::DeleteClick() {
    const int current = grid_->currentRow();
    if (current < 0) return;
    editor_.DeleteRow(static_cast<size_t>(current));
    FillGrid();
    // The selection stays at the same index, clamped to the new last row. For example, deleting
    // row 4 of 5 leaves 4 rows with row 3 current.
    if (grid_->rowCount() > 0) grid_->setCurrentCell(std::min(current, grid_->rowCount() - 1), 0);
}

// Pending edits can be saved first. Whichever answer is given, the search then runs and the grid
// is refilled from its result.
void TAlertHelper::SearchChange(const QString& text) {
    if (editor_.SaveEnabled() &&
        ShowMessage(this, FromCore(SearchWithEditsQuestion), QMessageBox::Yes | QMessageBox::No,
                    QMessageBox::Question) == QMessageBox::Yes) {
        SaveClick();
    }
    editor_.Search(ToCore(text));
    FillGrid();
}

void TAlertHelper::keyPressEvent(QKeyEvent* event) {
    // Keys typed into a cell being edited or into the search field are text, not commands.
    if (event->key() == Qt::Key_Insert && !qobject_cast<QLineEdit*>(focusWidget())) {
        InsertClick();
        return;
    }
    // Ctrl+Del deletes even while a line edit has focus; only Insert is held back there.
    if (event->key() == Qt::Key_Delete && event->modifiers() & Qt::ControlModifier) {
        DeleteClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ShowCodeTable(int table, const std::string& dataFolder, CodeTable* alertsInUse,
                   QWidget* parent) {
    // The dialog lives on the stack and is destroyed when the modal loop returns.
    TAlertHelper(table, dataFolder, alertsInUse, parent).exec();
}

}  // namespace corvane::ui
