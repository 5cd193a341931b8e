/*
 * Routes every message box through one responder: while it is set, ShowMessage and ShowReading
 * pass the text to it and show nothing, and its answer stands in for the button pressed. Line
 * breaks from the core are turned into "\n" before any text is shown. Beep counts each refused-key
 * sound so BeepCount can report it.
 */
#include "ui/common/Messages.h"

#include "ui/common/Text.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace corvane::ui {

namespace {
// A function-local static is built on first call, so it exists whatever order other statics start
// in; it stays empty until SetMessageResponder.
MessageResponder& Responder() {
    static MessageResponder responder;
    return responder;
}
}  // namespace

// Passing an empty function brings the real boxes back.
void SetMessageResponder(MessageResponder responder) { Responder() = std::move(responder); }

QMessageBox::StandardButton ShowMessage(QWidget* parent, const QString& raw,
                                        QMessageBox::StandardButtons buttons, QMessageBox::Icon icon) {
    // The table's texts break their lines with a lone carriage return, which a label ignores.
    QString text = raw;
    // "\r\n" is replaced before a lone "\r", or "a\r\nb" would become "a\n\nb" with a blank line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (Responder()) return Responder()(text, buttons);
    QMessageBox box(icon, QApplication::applicationDisplayName(), text, buttons, parent);
    // exec returns the value of the standard button pressed.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void ShowReading(QWidget* parent, const ReadingReport& report) {
    if (report.Empty()) return;
    // With a responder set, a report with many details still goes out as one message of its whole
    // text, so a test sees it and no dialog blocks.
    if (report.SingleMessage() || Responder()) {
        ShowMessage(parent, FromCore(report.Text()));
        return;
    }
    QDialog box(parent);
    box.setObjectName(QStringLiteral("ReadingReport"));
    box.setWindowTitle(QApplication::applicationDisplayName());
    auto* layout = new QVBoxLayout(&box);
    auto* summary = new QLabel(FromCore(report.Summary()).replace(QLatin1Char('\r'), QLatin1Char('\n')), &box);
    summary->setWordWrap(true);
    layout->addWidget(summary);
    auto* details = new QListWidget(&box);
    details->setObjectName(QStringLiteral("Details"));
    for (const auto& line : report.Details()) details->addItem(FromCore(line));
    layout->addWidget(details, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    layout->addWidget(buttons);
    // About 70 average characters wide and 24 lines tall.
    box.resize(box.fontMetrics().averageCharWidth() * 70, box.fontMetrics().height() * 24);
    box.exec();
}

namespace {
// Counts every Beep since start.
int beeps = 0;
}  // namespace

void Beep() {
    ++beeps;
    QApplication::beep();
}

int BeepCount() { return beeps; }

}  // namespace corvane::ui
