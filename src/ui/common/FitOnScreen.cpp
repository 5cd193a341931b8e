#include "ui/common/FitOnScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace corvane::ui {

void FitOnScreen(QWidget* form, QSize wanted) {
    const QWidget* anchor = form->parentWidget() != nullptr ? form->parentWidget()->window() : form;
    QScreen* screen = anchor->screen() != nullptr ? anchor->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        form->resize(wanted);
        return;
    }
    const QRect room = screen->availableGeometry();
    // The window frame (title bar, borders) takes its share of the screen too; before the form
    // is first shown it has no frame yet, so room for a title bar and borders is kept free.
    // Window managers draw borders of a few pixels; the style's frame width is a floor.
    const int border = std::max(form->style()->pixelMetric(QStyle::PM_DefaultFrameWidth), 4);
    QSize frame = form->frameGeometry().size() - form->geometry().size();
    frame = frame.expandedTo(
        QSize(2 * border, form->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * border));
    const QSize most = (room.size() - frame).expandedTo(QSize(1, 1));
    // A size given before (a stored one) is kept when larger; the size a window has before it
    // was ever sized is not.
    const QSize given = form->testAttribute(Qt::WA_Resized) ? form->size() : QSize();
    const QSize size = wanted.expandedTo(given).boundedTo(most);
    form->resize(size);
    QPoint at = form->pos();
    at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width() - frame.width())));
    at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height() - frame.height())));
    form->move(at);
}

}  // namespace corvane::ui
