// The welcome, Preferences and Custom Colors forms, and how the table takes the options.
#include "PassingBidder.h"
#include "DefaultCardSolver.h"
#include "UiTest.h"

#include "settings/OptionsTable.h"
#include "table/MemoryHandFile.h"
#include "ui/common/Messages.h"
#include "ui/desktop/DealerOptionsPanel.h"
#include "ui/desktop/TDeskTop.h"
#include "ui/settings/Colors.h"
#include "ui/scoring/RubberPadWindow.h"
#include "ui/settings/SettingsForms.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace corvane::ui::test {

// Every test records each message text and answers Ok. The list is cleared before each test, and
// the responder is removed after it.
class SettingsFormsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        messages_.clear();
        SetMessageResponder([this](const QString& text, QMessageBox::StandardButtons) {
            messages_ << text;
            return QMessageBox::Ok;
        });
    }
    void cleanup() { SetMessageResponder({}); }

    void WelcomeNeedsANameOrGoesAnonymous() {
        TWelcomeForm form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Initial hand"));
        // An empty name makes accept refuse with a message and leave the result at 0. Reject still
        // ends the form as Accepted, under the name "Anonymous".
        form.NameEntry()->clear();
        form.accept();
        QCOMPARE(messages_, QStringList{QStringLiteral("Please fill in \"Player's Name\" before leaving this screen.")});
        QCOMPARE(form.result(), 0);
        form.reject();
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(form.PlayerName(), QStringLiteral("Anonymous"));

        TWelcomeForm named;
        named.NameEntry()->setText(QStringLiteral("  Dora "));
        named.accept();
        // Spaces around the typed name are dropped.
        QCOMPARE(named.PlayerName(), QStringLiteral("Dora"));
    }

    void CustomColorsRefuseAColourInUseAndCancelKeepsTheOld() {
        Options options = DefaultOptions("/tmp/");
        TCustomColors form(options);
        // Panels show a colour as decimal red-green-blue.
        QCOMPARE(form.Panel(0)->text(), QStringLiteral("192-192-192"));
        // Slot 1 cannot take the colour already stored in MainBack. Any colour not in use is
        // taken, and its panel text changes at once.
        QVERIFY(!form.SetColor(1, FromStoredColor(options.MainBack)));
        QCOMPARE(messages_, QStringList{QStringLiteral("The same color can't be used twice.")});
        QVERIFY(form.SetColor(1, QColor(1, 2, 3)));
        QCOMPARE(form.Panel(1)->text(), QStringLiteral("1-2-3"));
        // Stored with red in the low byte: red 1, green 2, blue 3 becomes 0x030201.
        QCOMPARE(form.Values().MainFore, 0x030201);
        QCOMPARE(options.MainFore, 0x808000);  // the caller's record is untouched until it takes Values()
    }

    void PreferencesMarkTheColoursInUse() {
        Options options = DefaultOptions("/tmp/");
        UseScheme(options, ColorSchemes[2]);
        // Returns the checked radio button whose text is a scheme name or "Custom", or an empty
        // string if none is checked.
        const auto checked = [](const TSetupOptions& form) {
            for (const QRadioButton* radio : form.findChildren<QRadioButton*>()) {
                const QString text = radio->text();
                const bool scheme = text == QStringLiteral("Custom") ||
                                    std::any_of(ColorSchemes.begin(), ColorSchemes.end(), [&text](const ColorScheme& s) {
                                        return text == QString::fromLatin1(s.Name);
                                    });
                if (scheme && radio->isChecked()) return text;
            }
            return QString();
        };
        QCOMPARE(checked(TSetupOptions(options, false)), QStringLiteral("Gray / Blue"));
        options.MainBack = 0x123456;
        // 0x123456 is not the background of any scheme, so no named scheme matches.
        QCOMPARE(checked(TSetupOptions(options, false)), QStringLiteral("Custom"));
        TSetupOptions form(options, false);
        // On the small test screen the form stays within it, its buttons in view.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.screen()->availableGeometry().contains(form.frameGeometry()));
        auto* ok = form.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        QVERIFY(form.rect().contains(QRect(ok->mapTo(&form, QPoint(0, 0)), ok->size())));
        bool spelled = false;
        // Checks that some radio button reads exactly "Automatically after".
        for (const QRadioButton* radio : form.findChildren<QRadioButton*>())
            spelled = spelled || radio->text() == QStringLiteral("Automatically after");
        QVERIFY(spelled);
    }

    void StoredColoursAreBlueGreenRed() {
        // 0x808040 has red 0x40 in its low byte and green and blue 0x80; converting back gives the
        // same number.
        QCOMPARE(FromStoredColor(0x808040), QColor(0x40, 0x80, 0x80));
        QCOMPARE(ToStoredColor(QColor(0x40, 0x80, 0x80)), 0x808040);
        Options options = DefaultOptions("/tmp/");
        QCOMPARE(TableColor(options), FromStoredColor(ColorSchemes[1].Table));  // 0 is the tan scheme
        UseScheme(options, ColorSchemes[0]);
        QCOMPARE(TableColor(options), FromStoredColor(ColorSchemes[0].Table));
    }

    void CardSizeStepsSnapToTheStandardSize() {
        // A step down from 100 gives 91.
        QCOMPARE(TSetupOptions::StepScale(96, true), 106);
        QCOMPARE(TSetupOptions::StepScale(106, false), 96);
        QCOMPARE(TSetupOptions::StepScale(88, true), 96);   // 97 is close enough to standard
        QCOMPARE(TSetupOptions::StepScale(100, false), 91);
        // Percent is size relative to 96, rounded: 96 gives 100, 100 gives 104, and 110 gives 115.
        QCOMPARE(TSetupOptions::ScalePercent(96), 100);
        QCOMPARE(TSetupOptions::ScalePercent(100), 104);
    }

    void PreferencesShowAndStoreTheOptions() {
        Options options = DefaultOptions("/tmp/");
        // North and South play; the test changes North and West on the form and checks the stored
        // bits.
        options.HandsPlayed = SeatBit(South) | SeatBit(North);
        options.ClearTable = false;
        options.ScoringMode = 2;
        TSetupOptions form(options, false);
        QVERIFY(form.PlayedBox(North)->isChecked());
        QVERIFY(!form.PlayedBox(East)->isChecked());
        QCOMPARE(form.ScoringGroup()->checkedId(), 2);
        QVERIFY(!form.ClearSlider()->isEnabled());  // "Manually": no delay to set
        form.ClearAutomatically()->setChecked(true);
        QVERIFY(form.ClearSlider()->isEnabled());
        form.ClearSlider()->setValue(15);
        form.PlayedBox(North)->setChecked(false);
        form.SeenBox(West)->setChecked(true);
        QCOMPARE(form.SizeLabel()->text(), QStringLiteral("104%"));
        // One step up from 100 gives 110, shown as 115%.
        form.LargerButton()->click();
        QCOMPARE(form.SizeLabel()->text(), QStringLiteral("115%"));
        form.accept();
        const Options& stored = form.Values();
        QCOMPARE(stored.HandsPlayed, SeatBit(South));
        // Only West was ticked as seen, yet South is stored as well.
        QCOMPARE(stored.HandsSeen, SeatBit(South) | SeatBit(West));
        QVERIFY(stored.ClearTable);
        QCOMPARE(stored.ClearTableTime, 15);
        QCOMPARE(stored.ScoringMode, 2);
        QCOMPARE(stored.CardSize, 110);

        // Built for a match, the form disables South's played box.
        TSetupOptions inMatch(options, true);
        QVERIFY(!inMatch.PlayedBox(South)->isEnabled());
    }

    void TheTableTakesPreferencesAndKeepsThemInThePlayerFile() {
        QTemporaryDir dir;
        PlayerSettings settings(dir.path().toStdString() + "/");
        // An empty result from LoadPlayer means the player loaded without errors.
        QVERIFY(settings.LoadPlayer("Erin").empty());
        PassingBidder bidder;
        MemoryHandFileShelf files;
        DealingState dealing;
        NoSolver solver;
        TableServices services{&bidder, &solver, &files, &dealing,
                               TableOptionsFrom(settings.Values, "Erin"), dir.path().toStdString(), &settings};
        TDeskTop desk(services);
        desk.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desk));
        QApplication::processEvents();
        const int fitting =
            desk.Deck().Height();  // the size option at 100: the height the table fits
        QCOMPARE(desk.Controller().Options().PlayerName, std::string("Erin"));

        // Cancelled: nothing changes.
        AnswerPreferences([](TSetupOptions* form) { form->reject(); });
        desk.Action(QStringLiteral("Preferences"))->trigger();
        desk.WaitForSteps();
        QCOMPARE(desk.Deck().Height(), fitting);
        // A cancelled form writes no player file.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("Erin.sta"))));

        // Larger cards and automatic clearing, saved and applied.
        AnswerPreferences([](TSetupOptions* form) {
            form->LargerButton()->click();
            form->ClearSlider()->setValue(7);
            form->accept();
        });
        desk.Action(QStringLiteral("Preferences"))->trigger();
        desk.WaitForSteps();
        QVERIFY(desk.Deck().Height() > fitting);  // at 110 the hands close up for larger cards
        QCOMPARE(desk.Controller().Options().ClearTableTime, 7);
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("Erin.sta"))));
        PlayerSettings reread(dir.path().toStdString() + "/");
        QVERIFY(reread.LoadPlayer("Erin").empty());
        // Reading the file again shows the accepted card size stored.
        QCOMPARE(reread.Values.CardSize, 110);

        // The rubber belongs to the player: choosing him again keeps it, and his file has it.
        desk.Controller().Scores().Pad.At(1, PadCounter::Game1) = 60;
        // Choosing the same player again keeps the pad counter and saves it, as the reread file
        // shows.
        Q_EMIT desk.DealerOptions()->PlayerChosen(QStringLiteral("Erin"));
        QCOMPARE(desk.Controller().Scores().Pad.At(1, PadCounter::Game1), 60);
        QVERIFY(reread.LoadPlayer("Erin").empty());
        QCOMPARE(reread.Values.Pad.At(1, PadCounter::Game1), 60);
        // Cleared from the menu, it is cleared in the file at once.
        desk.Action(QStringLiteral("ZeroRubberPad"))->trigger();
        desk.WaitForSteps();
        QVERIFY(reread.LoadPlayer("Erin").empty());
        QCOMPARE(reread.Values.Pad, ScorePad{});
        // Closes the rubber pad window that zeroing the pad left open.
        desk.RubberPad()->reject();
    }

private:
    // Returns -1 for every deal instead of computing a double-dummy table.
    class NoSolver final : public DefaultCardSolver {
    public:
        std::int32_t CalcDDtable(const DealHoldings&, DDTableResult&) override { return -1; }
    };


    // Checks every 10 ms for a modal TSetupOptions. The timer stops and deletes itself before
    // acting on the form, so the action runs at most once.
    static void AnswerPreferences(std::function<void(TSetupOptions*)> act) {
        auto* poll = new QTimer;
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, [poll, act] {
            if (auto* form = qobject_cast<TSetupOptions*>(QApplication::activeModalWidget())) {
                poll->stop();
                poll->deleteLater();
                act(form);
            }
        });
        poll->start();
    }

    // Message texts recorded since the current test began.
    QStringList messages_;
};

CORVANE_UI_TEST(SettingsFormsTest)

}  // namespace corvane::ui::test

#include "SettingsFormsTest.moc"
