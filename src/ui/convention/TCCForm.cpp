/*
 * A modal dialog in front of a CardEditor, which holds the cards and their pages; the form shows
 * the card lists, a button per page and one open page in a scroll area. The page widget comes from
 * CreateCCPage, and its Store copies the person's edits into the editor's page: every command that
 * opens, saves, closes, copies, deletes or switches pages calls it first. After an erase, Load
 * reads the editor's page back into the widget. View turns the editor's messages and questions
 * into message boxes. refreshing_ stops list signals from acting while RefreshLists rebuilds the
 * lists.
 */
#include "ui/convention/TCCForm.h"

#include "convention/CardEditorPages.h"
#include "ui/common/FitOnScreen.h"
#include "ui/common/Messages.h"
#include "ui/common/Text.h"
#include "ui/convention/TCCPages.h"
#include "ui/convention/TNTCnvts.h"
#include "ui/help/HelpViewer.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <filesystem>

namespace corvane::ui {

namespace {

constexpr const char* OpenPanelStyle =
    "background-color: palette(highlight); color: palette(highlighted-text);";
constexpr const char* ErrorPanelStyle = "background-color: #e06060;";
constexpr int FrontPageCount = 9;

}  // namespace

// Ask is true only when Yes is pressed; `warning` chooses the warning icon.
class TCCForm::View : public CardEditorView {
  public:
    explicit View(QWidget* parent) : parent_(parent) {}
    void ShowMessage(const std::string& text) override { ui::ShowMessage(parent_, FromCore(text)); }
    bool Ask(const std::string& question, bool warning) override {
        return ui::ShowMessage(parent_, FromCore(question), QMessageBox::Yes | QMessageBox::No,
                               warning ? QMessageBox::Warning : QMessageBox::Information) ==
               QMessageBox::Yes;
    }

  private:
    QWidget* parent_;
};

// editor_ is built with a reference to *view_, so view_ has to exist first. BuildWindow creates
// the widgets that Open and RefreshLists fill, and FitOnScreen comes last so that it sees the
// finished window.
TCCForm::TCCForm(const std::string& folder, const std::string& nsCard, const std::string& ewCard,
                 QWidget* parent)
    : QDialog(parent), folder_(folder), view_(std::make_unique<View>(this)),
      editor_(std::make_unique<CardEditor>(folder, nsCard, ewCard, *view_)) {
    setObjectName(QStringLiteral("TCCForm"));
    chooseFile_ = [this] {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Copy CC"), FromCore(folder_),
                                            QStringLiteral("CC Files (*.cc)"));
    };
    BuildWindow();
    editor_->Open();
    RefreshLists();
    FitOnScreen(this, QSize(1100, 760));
}

TCCForm::~TCCForm() {
    // The page widget refers to the editor's page: it goes first.
    HidePage();
}

void TCCForm::BuildWindow() {
    auto* layout = new QHBoxLayout(this);

    // Left: the cards in play, the card edited, the finder and the panels of the pages.
    auto* leftColumn = new QWidget(this);
    leftColumn->setMaximumWidth(380);
    auto* left = new QVBoxLayout(leftColumn);
    left->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(leftColumn);
    left->addWidget(
        new QLabel(FromCore(PlainCaption("Select the desired CC for N-S && E-W  ")), this));
    auto* sides = new QGridLayout;
    left->addLayout(sides);
    sides->addWidget(new QLabel(QStringLiteral("N-S CC:"), this), 0, 0);
    sides->addWidget(new QLabel(QStringLiteral("E-W CC:"), this), 0, 1);
    nsList_ = new QListWidget(this);
    ewList_ = new QListWidget(this);
    nsList_->setObjectName(QStringLiteral("NSList"));
    ewList_->setObjectName(QStringLiteral("EWList"));
    for (QListWidget* list : {nsList_, ewList_})
        list->setMaximumHeight(list->fontMetrics().height() * 7);
    sides->addWidget(nsList_, 1, 0);
    sides->addWidget(ewList_, 1, 1);
    nsLabel_ = new QLabel(this);
    ewLabel_ = new QLabel(this);
    nsLabel_->setObjectName(QStringLiteral("NSCC"));
    ewLabel_->setObjectName(QStringLiteral("EWCC"));
    sides->addWidget(nsLabel_, 2, 0);
    sides->addWidget(ewLabel_, 2, 1);
    // Clearing and selecting in RefreshLists emits currentTextChanged; without refreshing_ each
    // rebuild would choose a card again. Side 1 is N-S and side 2 is E-W.
    connect(nsList_, &QListWidget::currentTextChanged, this, [this](const QString& name) {
        if (!refreshing_ && !name.isEmpty()) ChooseSideCard(1, name);
    });
    connect(ewList_, &QListWidget::currentTextChanged, this, [this](const QString& name) {
        if (!refreshing_ && !name.isEmpty()) ChooseSideCard(2, name);
    });

    auto* current = new QHBoxLayout;
    left->addLayout(current);
    current->addWidget(new QLabel(QStringLiteral("Current CC"), this));
    currentBox_ = new QComboBox(this);
    currentBox_->setObjectName(QStringLiteral("CurrentCC"));
    current->addWidget(currentBox_, 1);
    // If the editor refuses the card, RefreshLists sets the box back to the editor's current card.
    connect(currentBox_, &QComboBox::activated, this, [this](int index) {
        const QString name = currentBox_->itemText(index);
        if (!ChooseCurrent(name)) RefreshLists();
    });

    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("Filter"));
    filter_->setPlaceholderText(QStringLiteral("Find a convention"));
    filter_->setClearButtonEnabled(true);
    left->addWidget(filter_);
    found_ = new QListWidget(this);
    found_->setObjectName(QStringLiteral("Found"));
    found_->hide();
    left->addWidget(found_);
    connect(filter_, &QLineEdit::textChanged, this, &TCCForm::FilterChanged);
    connect(found_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { ShowFound(found_->row(item)); });
    // Return opens the first hit of the finder.
    connect(filter_, &QLineEdit::returnPressed, this, [this] { ShowFound(0); });

    auto* panels = new QGridLayout;
    left->addLayout(panels);
    panels->addWidget(new QLabel(QStringLiteral("<b>Front</b>"), this), 0, 0);
    panels->addWidget(new QLabel(QStringLiteral("<b>Back</b>"), this), 0, 1);
    int front = 0, back = 0;
    // Pages numbered up to FrontPageCount go in the Front column and the rest in Back. Each column
    // counts its own rows from 1, since row 0 holds the headings.
    for (const CCPageLayout& page : CCPages()) {
        QString title = FromCore(page.Title);
        if (page.Number == 19) title += QStringLiteral(" (suit)");
        if (page.Number == 20) title += QStringLiteral(" (NT)");
        auto* panel = new QPushButton(title, this);
        panel->setObjectName(QStringLiteral("CCPG%1").arg(page.Number));
        const int number = page.Number;
        connect(panel, &QPushButton::clicked, this, [this, number] { OpenPageClick(number); });
        panels_[number] = panel;
        if (page.Number <= FrontPageCount) {
            panels->addWidget(panel, ++front, 0);
        } else {
            panels->addWidget(panel, ++back, 1);
        }
    }
    left->addStretch(1);

    // Right: the open page and the commands.
    auto* right = new QVBoxLayout;
    layout->addLayout(right, 1);
    pageTitle_ = new QLabel(this);
    pageTitle_->setObjectName(QStringLiteral("PageTitle"));
    QFont titleFont = pageTitle_->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    pageTitle_->setFont(titleFont);
    right->addWidget(pageTitle_);
    pageArea_ = new QScrollArea(this);
    pageArea_->setObjectName(QStringLiteral("PageArea"));
    pageArea_->setWidgetResizable(true);
    right->addWidget(pageArea_, 1);
    auto* commands = new QHBoxLayout;
    right->addLayout(commands);
    // Without autoDefault, pressing Return in the dialog does not click one of these buttons.
    auto button = [this, commands](const QString& caption, const QString& name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        commands->addWidget(b);
        return b;
    };
    saveButton_ = button(QStringLiteral("&Save Page"), QStringLiteral("SavePage"));
    eraseButton_ = button(QStringLiteral("&Erase Page"), QStringLiteral("ErasePage"));
    closeButton_ = button(QStringLiteral("Close CC Editor"), QStringLiteral("ClosePage"));
    QPushButton* copy = button(QStringLiteral("Copy CC"), QStringLiteral("CopyCC"));
    QPushButton* remove = button(QStringLiteral("Delete CC"), QStringLiteral("DeleteCC"));
    QPushButton* summaries =
        button(QStringLiteral("System Summaries"), QStringLiteral("SystemSummaries"));
    QPushButton* help = button(QStringLiteral("Help"), QStringLiteral("Help"));
    connect(saveButton_, &QPushButton::clicked, this, &TCCForm::SavePageClick);
    connect(eraseButton_, &QPushButton::clicked, this, &TCCForm::ErasePageClick);
    connect(closeButton_, &QPushButton::clicked, this, &TCCForm::ClosePageClick);
    connect(copy, &QPushButton::clicked, this, &TCCForm::CopyClick);
    connect(remove, &QPushButton::clicked, this, &TCCForm::DeleteClick);
    connect(help, &QPushButton::clicked, this, [this] { ShowHelp(this, QStringLiteral("PelloryCC.CHM")); });
    // A summary of each card of the folder, the shipped ones and those the person made.
    auto* menu = new QMenu(summaries);
    menu->setObjectName(QStringLiteral("SummaryMenu"));
    // Filled each time it opens, so the menu follows copies and deletions; each action keeps its
    // own copy of the path.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        menu->clear();
        for (const std::string& file : editor_->CardFiles()) {
            QAction* item = menu->addAction(FromCore(std::filesystem::path(file).stem().string()));
            const std::string path = (std::filesystem::path(folder_) / file).string();
            connect(item, &QAction::triggered, this, [this, path] { ShowHelp(this, FromCore(path)); });
        }
    });
    summaries->setMenu(menu);
    // No page exists yet, so this only sets the buttons to their no-page state.
    HidePage();
}

// The number goes through CCPageByNumber first, and a page with no button gives null.
QPushButton* TCCForm::Panel(int number) const {
    const auto it = panels_.find(CCPageByNumber(number).Number);
    return it == panels_.end() ? nullptr : it->second;
}

// The same files fill both side lists and the current-card box. Names are matched with
// MatchFixedString, which ignores case; a current name that is not found leaves the box with no
// selection.
void TCCForm::RefreshLists() {
    refreshing_ = true;
    const std::vector<std::string> files = editor_->CardFiles();
    nsList_->clear();
    ewList_->clear();
    currentBox_->clear();
    for (const std::string& file : files) {
        nsList_->addItem(FromCore(file));
        ewList_->addItem(FromCore(file));
        currentBox_->addItem(FromCore(file));
    }
    auto select = [](QListWidget* list, const std::string& name) {
        const auto items = list->findItems(FromCore(name), Qt::MatchFixedString);
        if (items.isEmpty()) return;
        list->setCurrentItem(items.front());
        // A choice further down than the sixth file is brought into view with a little below it.
        list->scrollToItem(items.front(), QAbstractItemView::PositionAtCenter);
    };
    select(nsList_, editor_->NSCard());
    select(ewList_, editor_->EWCard());
    currentBox_->setCurrentIndex(
        currentBox_->findText(FromCore(editor_->CurrentCCName()), Qt::MatchFixedString));
    nsLabel_->setText(FromCore(editor_->NSCard()));
    ewLabel_->setText(FromCore(editor_->EWCard()));
    setWindowTitle(FromCore(editor_->Caption()));
    refreshing_ = false;
}

// The old widget is deleted first. The new one has no parent until the scroll area takes it, and
// only this page's panel is highlighted.
void TCCForm::ShowPage() {
    CardPage* page = editor_->Page();
    if (!page) return;
    HidePage();
    pageWidget_ = CreateCCPage(*page, nullptr);
    connect(pageWidget_, &TMyCCPage::StructureButtonClicked, this, [this](char code) { OpenStructure(code); });
    pageArea_->setWidget(pageWidget_);
    pageArea_->show();
    pageTitle_->setText(FromCore(PlainCaption(CCPageByNumber(page->Number()).Title)));
    for (auto& [number, panel] : panels_) panel->setStyleSheet(QString());
    if (QPushButton* panel = Panel(page->Number()))
        panel->setStyleSheet(QString::fromLatin1(OpenPanelStyle));
    saveButton_->setEnabled(true);
    eraseButton_->setEnabled(true);
    closeButton_->setText(QStringLiteral("Close Page"));
}

void TCCForm::HidePage() {
    if (pageWidget_) {
        // takeWidget hands the page widget back, and it is deleted here.
        delete pageArea_->takeWidget();
        pageWidget_ = nullptr;
    }
    pageTitle_->clear();
    for (auto& [number, panel] : panels_) panel->setStyleSheet(QString());
    saveButton_->setEnabled(false);
    eraseButton_->setEnabled(false);
    closeButton_->setText(QStringLiteral("Close CC Editor"));
}

// The open page's edits are stored before the editor switches. If the editor refuses, the panel
// turns red and the page already shown stays open.
bool TCCForm::OpenPageClick(int number) {
    if (pageWidget_) pageWidget_->Store();
    if (!editor_->OpenPage(number)) {
        if (QPushButton* panel = Panel(number))
            panel->setStyleSheet(QString::fromLatin1(ErrorPanelStyle));
        return false;
    }
    ShowPage();
    return true;
}

// True when no page is open. When the editor refuses the save, the page stays open and false is
// returned.
bool TCCForm::SavePageClick() {
    if (!pageWidget_) return true;
    pageWidget_->Store();
    if (!editor_->SavePage(false)) return false;
    HidePage();
    return true;
}

void TCCForm::ErasePageClick() {
    if (!pageWidget_) return;
    // Load after the erase makes the widget show the erased values.
    editor_->ErasePage();
    pageWidget_->Load();
}

// With no page open the button reads "Close CC Editor" and closes the dialog; otherwise the page
// closes only if the editor agrees.
void TCCForm::ClosePageClick() {
    if (!pageWidget_) {
        accept();
        return;
    }
    pageWidget_->Store();
    if (editor_->ClosePage()) HidePage();
}

void TCCForm::ChooseSideCard(int side, const QString& name) {
    editor_->ChooseSideCard(side, ToCore(name));
    (side == 2 ? ewLabel_ : nsLabel_)->setText(name);
}

// False when the editor refuses; the caller then calls RefreshLists to put the box back.
bool TCCForm::ChooseCurrent(const QString& name) {
    if (pageWidget_) pageWidget_->Store();
    if (!editor_->ChooseCurrent(ToCore(name))) return false;
    HidePage();
    RefreshLists();
    return true;
}

// An open page must be saved first, and a refused save stops the copy. An empty file name, as from
// a cancelled dialog, gives false. The lists are refreshed whether or not the copy worked.
bool TCCForm::CopyClick() {
    if (pageWidget_) {
        pageWidget_->Store();
        if (!editor_->SavePage(true)) return false;
        HidePage();
    }
    const QString target = chooseFile_ ? chooseFile_() : QString();
    if (target.isEmpty()) return false;
    const bool copied = editor_->CopyTo(ToCore(target));
    RefreshLists();
    return copied;
}

// The page is hidden only when the editor no longer has one open.
bool TCCForm::DeleteClick() {
    if (pageWidget_) pageWidget_->Store();
    const bool deleted = editor_->DeleteCurrent();
    if (!editor_->Page()) HidePage();
    RefreshLists();
    return deleted;
}

// The structure dialog is modal over this form; a non-empty `control` gets focus in it.
void TCCForm::OpenStructure(char code, const QString& control) {
    TNTCnvts dialog(*editor_, code, this);
    if (!control.isEmpty()) dialog.FocusControl(control);
    dialog.exec();
}

// Each hit keeps its page in UserRole, its control name in UserRole + 1 and its structure code in
// UserRole + 2. The list is hidden while there are no hits.
void TCCForm::FilterChanged(const QString& text) {
    found_->clear();
    for (const CCControlPlace& place : FindControlsByCaption(ToCore(text))) {
        const QString page = FromCore(PlainCaption(CCPageByNumber(place.Page).Title));
        auto* item =
            new QListWidgetItem(page + QStringLiteral(" - ") + FromCore(place.Caption), found_);
        item->setData(Qt::UserRole, place.Page);
        item->setData(Qt::UserRole + 1, FromCore(place.ControlName));
        item->setData(Qt::UserRole + 2, QChar::fromLatin1(place.Structure));
    }
    found_->setVisible(found_->count() > 0);
}

// The hit's page is opened only when it is not already the editor's page. A hit with a structure
// code opens that dialog with the control focused. Otherwise the control is found by object name,
// scrolled into view and focused. False for a missing row, a refused page or an unknown control.
bool TCCForm::ShowFound(int row) {
    QListWidgetItem* item = found_->item(row);
    if (!item) return false;
    const int page = item->data(Qt::UserRole).toInt();
    if ((!editor_->Page() || editor_->Page()->Number() != page) && !OpenPageClick(page))
        return false;
    if (const char structure = item->data(Qt::UserRole + 2).toChar().toLatin1(); structure != 0) {
        OpenStructure(structure, item->data(Qt::UserRole + 1).toString());
        return true;
    }
    auto* control = pageWidget_->findChild<QWidget*>(item->data(Qt::UserRole + 1).toString());
    if (!control) return false;
    pageArea_->ensureWidgetVisible(control);
    control->setFocus();
    return true;
}

}  // namespace corvane::ui
