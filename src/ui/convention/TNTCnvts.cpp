/*
 * A dialog for one notrump structure's conventions: the constructor asks the CardEditor for a
 * CardPage of the structure code, shows it in a scrolling TMyCCPage and sizes itself to fit. Save
 * stores the widgets into that page and hands it back to SaveNTDialog; Erase clears the page and
 * reloads the widgets; Close rejects without storing anything.
 */
#include "ui/convention/TNTCnvts.h"

#include "ui/common/FitOnScreen.h"
#include "ui/common/Text.h"
#include "ui/convention/TMyCCPage.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace corvane::ui {

TNTCnvts::TNTCnvts(CardEditor& editor, char code, QWidget* parent)
    : QDialog(parent), editor_(editor), code_(code), page_(editor.OpenNTDialog(code)) {
    setObjectName(QStringLiteral("TNTCnvts"));
    setWindowTitle(QStringLiteral("Conventions used after"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(MarkupToHtml(FromCore(CardEditor::NTDialogTitle(code))), this);
    title->setObjectName(QStringLiteral("Title"));
    QFont big = title->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.2);
    title->setFont(big);
    layout->addWidget(title);
    // A long page scrolls rather than running off the screen.
    auto* scroll = scroll_ = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("PageScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    pageWidget_ = new TMyCCPage(page_, scroll);
    scroll->setWidget(pageWidget_);
    layout->addWidget(scroll, 1);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* save = buttons->addButton(QStringLiteral("Save"), QDialogButtonBox::AcceptRole);
    QPushButton* close = buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::RejectRole);
    QPushButton* erase = buttons->addButton(QStringLiteral("Erase"), QDialogButtonBox::ResetRole);
    save->setObjectName(QStringLiteral("Save"));
    close->setObjectName(QStringLiteral("Close"));
    erase->setObjectName(QStringLiteral("Erase"));
    connect(save, &QPushButton::clicked, this, &TNTCnvts::SaveClick);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(erase, &QPushButton::clicked, this, &TNTCnvts::EraseClick);
    layout->addWidget(buttons);

    // The page's own size plus a vertical scroll bar's width, so a bar that appears does not cover
    // the controls.
    const QSize page = pageWidget_->sizeHint() + QSize(scroll->verticalScrollBar()->sizeHint().width(), 0);
    const QMargins margins = layout->contentsMargins();
    // The width is the widest of page, title and buttons; the height adds all three, the two
    // spacings between them and the top and bottom margins.
    FitOnScreen(this, QSize(std::max({page.width(), title->sizeHint().width(), buttons->sizeHint().width()}) +
                                margins.left() + margins.right(),
                            title->sizeHint().height() + page.height() + buttons->sizeHint().height() +
                                2 * layout->spacing() + margins.top() + margins.bottom()));
}

void TNTCnvts::SaveClick() {
    pageWidget_->Store();
    // When saving fails the dialog stays open with the person's edits.
    if (editor_.SaveNTDialog(page_, code_)) accept();
}

void TNTCnvts::FocusControl(const QString& name) {
    auto* control = pageWidget_->findChild<QWidget*>(name);
    // A name no widget carries is ignored.
    if (control == nullptr) return;
    scroll_->ensureWidgetVisible(control);
    control->setFocus();
}

void TNTCnvts::EraseClick() {
    page_.Erase();
    // Load shows the erased values, since the widgets still hold the old ones after Erase.
    pageWidget_->Load();
}

}  // namespace corvane::ui
