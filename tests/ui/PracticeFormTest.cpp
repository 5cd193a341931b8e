// The "Practice Hand Dealer" form: its checks, the named patterns, and the frequency test on its
// worker thread.
#include "UiTest.h"

#include "ui/common/Messages.h"
#include "ui/dialogs/TPracticeForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace corvane::ui::test {

class PracticeFormTest : public QObject {
    Q_OBJECT

    template <class W>
    static W* Find(const QWidget& form, const char* name) {
        W* widget = form.findChild<W*>(QString::fromLatin1(name));
        if (!widget) qFatal("no widget %s", name);
        return widget;
    }
    // setText does not emit editingFinished, so Type emits it to run the checks that fire as a
    // field is left.
    static void Type(QLineEdit* field, const QString& text) {
        field->setText(text);
        Q_EMIT field->editingFinished();
    }
    // Two patterns, the second hidden by its leading '*'. The list therefore shows "no pattern"
    // and the strong-notrump entry only.
    static PatternFile Patterns() {
        PatternFile patterns;
        patterns.LoadText("[Strong Notrump]\nDLR=S\nSHCP=15-17\nSDIST=B\n[*Hidden]\nNHCP=1\n");
        return patterns;
    }

  private Q_SLOTS:
    void init() {
        messages_.clear();
        // Records each message and answers Ok, so checks run without a blocking box.
        SetMessageResponder([this](const QString& text, QMessageBox::StandardButtons) {
            messages_ << text;
            return QMessageBox::Ok;
        });
    }
    void cleanup() { SetMessageResponder({}); }

    // North's max (10) is below its min (12), and with the other maxima at 9 the four hands cannot
    // reach enough HCP. One accept reports both failures in order and leaves result 0, so the form
    // stays open.
    void OkReportsEveryFailureAndStaysOpen() {
        TPracticeForm form(PracticePattern{}, Patterns());
        QCOMPARE(form.windowTitle(), QStringLiteral("Practice Hand Dealer"));
        Find<QLineEdit>(form, "NorthMinHCP")->setText(QStringLiteral("12"));
        Find<QLineEdit>(form, "NorthMaxHCP")->setText(QStringLiteral("10"));
        for (const char* name : {"EastMaxHCP", "SouthMaxHCP", "WestMaxHCP"})
            Find<QLineEdit>(form, name)->setText("9");
        form.accept();
        QCOMPARE(messages_,
                 (QStringList{QStringLiteral("Max HCP must be >= min HCP for North"),
                              QStringLiteral("Too few HCP allocated among the four hands")}));
        QCOMPARE(form.result(), 0);

        // Mended, it closes with the pattern read from the fields.
        messages_.clear();
        Find<QLineEdit>(form, "NorthMaxHCP")->setText(QStringLiteral("14"));
        // Clearing the other maxima lifts the HCP shortage. East's max then reads 37.
        for (const char* name : {"EastMaxHCP", "SouthMaxHCP", "WestMaxHCP"})
            Find<QLineEdit>(form, name)->clear();
        form.accept();
        QVERIFY(messages_.isEmpty());
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(form.Pattern().Seats[North].MinHCP, 12);
        QCOMPARE(form.Pattern().Seats[North].MaxHCP, 14);
        QCOMPARE(form.Pattern().Seats[East].MaxHCP, 37);  // an empty maximum sets no limit
    }

    // Leaving a field clamps it. HCP 45 becomes 37, suit length 14 becomes 13, and a max of 3
    // below a min of 5 is raised to 5. The bad control code "5-3" is reported. Together that is
    // four messages in order.
    void FieldsAreCorrectedAsTheyAreLeft() {
        TPracticeForm form(PracticePattern{}, Patterns());
        Type(Find<QLineEdit>(form, "SouthMaxHCP"), QStringLiteral("45"));
        QCOMPARE(Find<QLineEdit>(form, "SouthMaxHCP")->text(), QStringLiteral("37"));
        Type(Find<QLineEdit>(form, "SouthMaxS"), QStringLiteral("14"));
        QCOMPARE(Find<QLineEdit>(form, "SouthMaxS")->text(), QStringLiteral("13"));
        Type(Find<QLineEdit>(form, "SouthMinS"), QStringLiteral("5"));
        Type(Find<QLineEdit>(form, "SouthMaxS"), QStringLiteral("3"));
        QCOMPARE(Find<QLineEdit>(form, "SouthMaxS")->text(), QStringLiteral("5"));
        Type(Find<QLineEdit>(form, "SouthControls"), QStringLiteral("5-3"));
        QCOMPARE(messages_.size(), 4);
        QCOMPARE(messages_[0], QStringLiteral("HCP must be <= 37"));
        QCOMPARE(messages_[1], QStringLiteral("Suit length must be <= 13"));
        QCOMPARE(messages_[2], QStringLiteral("Max Suit length must be >= Min Suit Length"));
        QVERIFY(messages_[3].startsWith(QStringLiteral("Error in the Control code: 5-3")));

        // "Balanced" sets the lengths a balanced hand can have.
        Find<QRadioButton>(form, "WestBalanced")->click();
        // A balanced hand allows 2 to 4 spades and up to 5 clubs.
        QCOMPARE(Find<QLineEdit>(form, "WestMinS")->text(), QStringLiteral("2"));
        QCOMPARE(Find<QLineEdit>(form, "WestMaxS")->text(), QStringLiteral("4"));
        QCOMPARE(Find<QLineEdit>(form, "WestMaxC")->text(), QStringLiteral("5"));
    }

    void ANamedPatternFillsTheFieldsAndIsRemembered() {
        TPracticeForm form(PracticePattern{}, Patterns());
        auto* list = Find<QComboBox>(form, "PatternList");
        QCOMPARE(list->count(), 2);  // no pattern, and the one not hidden
        // setCurrentIndex does not emit activated, so the signal is sent by hand to fill the
        // fields.
        list->setCurrentIndex(1);
        Q_EMIT list->activated(1);
        QCOMPARE(Find<QLineEdit>(form, "SouthMinHCP")->text(), QStringLiteral("15"));
        QVERIFY(Find<QRadioButton>(form, "SouthBalanced")->isChecked());
        QCOMPARE(Find<QComboBox>(form, "Dealer")->currentText(), QStringLiteral("South"));
        form.accept();
        QCOMPARE(form.Pattern().Name, std::string("Strong Notrump"));
        // PatternIndex 0 while the list shows entry 1: the list's first entry is "no pattern", so
        // list entries are one ahead of pattern indexes.
        QCOMPARE(form.Pattern().PatternIndex, 0);

        // Default Values forgets it.
        TPracticeForm again(form.Pattern(), Patterns());
        // A form built from the remembered pattern selects the same entry again.
        QCOMPARE(Find<QComboBox>(again, "PatternList")->currentIndex(), 1);
        Find<QPushButton>(again, "DefaultValues")->click();
        again.accept();
        QVERIFY(again.Pattern().Name.empty());
        QCOMPARE(again.Pattern().PatternIndex, -1);
        QCOMPARE(again.Pattern().Seats[South], SeatPattern{});
    }

    void FrequencyTestRunsOffTheWindowAndStops() {
        PracticePattern pattern;
        pattern.Seats[South].MinHCP = 15;
        pattern.Seats[South].MaxHCP = 17;
        TPracticeForm form(pattern, Patterns());
        // The argument is a run length in seconds, as the 20-second run below bears out. While it
        // runs, the Test button is disabled.
        QVERIFY(form.StartFrequencyTest(1));
        QVERIFY(form.FrequencyRunning());
        QVERIFY(!Find<QPushButton>(form, "FrequencyTest")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!form.FrequencyRunning(), 60000);
        QTRY_VERIFY(Find<QPushButton>(form, "FrequencyTest")->isEnabled());
        // Counts grow in whole batches of 2,000,000 hands.
        QVERIFY(form.FrequencyAttempts() >= 2'000'000);  // whole batches
        const double share =
            100.0 * double(form.FrequencyPasses()) / double(form.FrequencyAttempts());
        // Some 10–20 % of deals give South 15–17 HCP.
        QVERIFY2(share > 10 && share < 20, qPrintable(QString::number(share)));
        QVERIFY(Find<QLabel>(form, "FrequencyShare")->text().endsWith(QStringLiteral(" %")));
        QCOMPARE(Find<QLabel>(form, "FrequencySample")->text(),
                 QStringLiteral("From sample of %1 hands").arg(form.FrequencyAttempts()));

        // Stop ends a long run at once; the counts add up until a field changes.
        const std::int64_t before = form.FrequencyAttempts();
        QVERIFY(form.StartFrequencyTest(20));
        QTest::qWait(300);
        Find<QPushButton>(form, "FrequencyStop")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!form.FrequencyRunning(), 5000);
        QTRY_VERIFY(Find<QPushButton>(form, "FrequencyTest")->isEnabled());
        QVERIFY(form.FrequencyAttempts() >= before);
        QVERIFY(form.FrequencyAttempts() < before + 2 * 2'000'000);  // well short of the 20 seconds' batches
        // Editing a field resets the count to 0 and clears the share label.
        Type(Find<QLineEdit>(form, "SouthMinHCP"), QStringLiteral("16"));
        QCOMPARE(form.FrequencyAttempts(), 0);
        QVERIFY(Find<QLabel>(form, "FrequencyShare")->text().isEmpty());

        // A pattern that fails its checks is not counted.
        Type(Find<QLineEdit>(form, "NorthMinS"), QStringLiteral("7"));
        // Seven spades each for North and South makes 14, more than the suit holds, so the test
        // refuses to start and says why.
        Type(Find<QLineEdit>(form, "SouthMinS"), QStringLiteral("7"));
        QVERIFY(!form.StartFrequencyTest(1));
        QVERIFY(messages_.contains(QStringLiteral("Minimum number of Spades exceeds 13")));
    }

  private:
    QStringList messages_;
};

CORVANE_UI_TEST(PracticeFormTest)

}  // namespace corvane::ui::test

#include "PracticeFormTest.moc"
