// A push button named for tests and key handling, added to a layout.
#pragma once

#include <QLayout>
#include <QPushButton>
#include <QString>

namespace corvane::ui {

inline QPushButton* AddButton(QLayout* layout, QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    layout->addWidget(button);
    return button;
}

}  // namespace corvane::ui
