// The "Custom Dealer" form: keys and deck buttons, finishing, pasting and saving a deal.
#include "UiTest.h"

#include "ui/common/Messages.h"
#include "ui/common/Text.h"
#include "ui/dialogs/TCustDealer.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace corvane::ui::test {

// Each slot builds its own form, so no dealing state carries from one test to the next.
class CustomDealerTest : public QObject {
    Q_OBJECT

    static DealHoldings Empty() { return {}; }
    // Stops the whole run with qFatal when no child button has that object name, so the callers
    // can use the pointer without a null check.
    static QPushButton* Button(const QWidget& form, const QString& name) {
        auto* button = form.findChild<QPushButton*>(name);
        if (!button) qFatal("no button %s", qPrintable(name));
        return button;
    }

  private Q_SLOTS:
    // Runs before each test slot. Message texts are kept in order for later checks. A box offering
    // Yes gets answer_; any other box gets Ok.
    void init() {
        messages_.clear();
        SetMessageResponder([this](const QString& text, QMessageBox::StandardButtons buttons) {
            messages_ << text;
            return buttons.testFlag(QMessageBox::Yes) ? answer_ : QMessageBox::Ok;
        });
    }
    // Runs after each slot and drops the responder that init installed, since that responder
    // captures this object.
    void cleanup() { SetMessageResponder({}); }

    void KeysDealToTheCurrentSeatInTheActiveSuit() {
        TCustDealer form(Empty(), South, VulNone, "/tmp/", 1);
        QCOMPARE(form.windowTitle(), QStringLiteral("Custom Dealer"));
        QTest::keyClicks(&form, QStringLiteral("AKQ"));  // North, spades
        // Held as a reference and read again after later keys, so each check sees North's seat as
        // it is at that point.
        const CustomSeat& north = form.Allocation().Seat(North);
        QCOMPARE(Length(north.Cards[Spades]), 3);
        QTest::keyClick(&form, Qt::Key_Space);  // hearts
        QTest::keyClicks(&form, QStringLiteral("X1"));
        QCOMPARE(north.SpotCount[Hearts], 1);
        QVERIFY(Holds(north.Cards[Hearts], Ten));
        QTest::keyClick(&form, Qt::Key_A, Qt::NoModifier);  // hearts ace, fine
        // Each refused key adds one to the count: a second heart ace and an unknown key give +2.
        const int refusedBefore = form.RefusedCount();
        QTest::keyClick(&form, Qt::Key_A);  // the same ace again: not in the deck
        QTest::keyClick(&form, Qt::Key_W);  // no such key
        QCOMPARE(form.RefusedCount(), refusedBefore + 2);
        QTest::keyClick(&form, Qt::Key_Backspace);
        QVERIFY(!Holds(north.Cards[Hearts], Ace));
        QTest::keyClick(&form, Qt::Key_Tab);
        QCOMPARE(form.Allocation().CurrentSeat, East);
        // North already holds the spade ace, so its deck button stays disabled; DeckC13 is the
        // clubs king.
        QVERIFY(!Button(form, QStringLiteral("DeckS14"))->isEnabled());
        Button(form, QStringLiteral("DeckC13"))->click();  // East, clubs king
        QVERIFY(Holds(form.Allocation().Seat(East).Cards[Clubs], King));
        // East holds a single card, so the deal is incomplete and cannot be saved.
        QVERIFY(!Button(form, QStringLiteral("Save"))->isEnabled());
    }

    // In the middle block of the pasted diagram, the left column goes to West and the right to
    // East. The expected Deal tag shows this: "T987.AKQ.432.765" is last, in West's place.
    void FinishingAPastedDiagramAndSavingIt() {
        QTemporaryDir folder;
        TCustDealer form(Empty(), North, VulNone, ToFolder(folder), 77);
        form.PasteDeal(
            QStringLiteral("s akqj\nh t98\nd 765\nc 432\n"
                           "S T987   S 6543\nH AKQ   H J76\nD 432   D AKQ\nC 765   C AKQ\n"
                           "S 2\nH 5432\nD JT98\nC JT98\n"));
        QVERIFY(form.Allocation().Complete());
        QVERIFY(form.FinishedDeal());
        QVERIFY(Button(form, QStringLiteral("Save"))->isEnabled());
        const QString file = folder.filePath(QStringLiteral("mine.pbn"));
        // Saving the same deal twice appends a second board to the file. The first board written
        // is 1, and the text holds [Board "2"].
        QVERIFY(form.SaveDeal(ToCore(file)));
        QVERIFY(form.SaveDeal(ToCore(file)));
        QCOMPARE(form.FirstSavedBoard(), 1);
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(saved.readAll());
        QVERIFY(text.contains(QStringLiteral("[Board \"2\"]")));
        QVERIFY(text.contains(QStringLiteral(
            "[Deal \"N:AKQJ.T98.765.432 6543.J76.AKQ.AKQ 2.5432.JT98.JT98 T987.AKQ.432.765\"]")));

        // Leaving with an unsaved complete deal asks first; No discards it.
        form.ClearDeal();
        QVERIFY(!form.FinishedDeal());
        // With the table cleared, one card is dealt and FinishDealing fills in the rest; the spade
        // ace stays with North.
        Button(form, QStringLiteral("DeckS14"))->click();
        QVERIFY(form.FinishDealing());
        QVERIFY(Holds(form.FinishedDeal()->Holdings[North][Spades], Ace));
        // The "Save Deal ?" box offers Yes, so the responder returns No here and accept() discards
        // the deal.
        answer_ = QMessageBox::No;
        form.accept();
        QCOMPARE(messages_.last(), QStringLiteral("Save Deal ?"));
        QVERIFY(!form.FinishedDeal());
    }

    void AFinishedDealIsSavedWithTheSeedItWasFinishedFrom() {
        QTemporaryDir folder;
        // The table's board had no seed.
        TCustDealer form(Empty(), North, VulNone, ToFolder(folder), 0);
        Button(form, QStringLiteral("DeckS14"))->click();
        QVERIFY(form.FinishDealing());
        const std::int32_t seed = form.FinishedDeal()->Seed;
        QVERIFY(seed != 0);
        const QString file = folder.filePath(QStringLiteral("seeded.pbn"));
        QVERIFY(form.SaveDeal(ToCore(file)));
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(saved.readAll())
                    .contains(QStringLiteral("[Generator \"%1\"]").arg(seed)));
    }

    void RefusalsShowTheirMessages() {
        TCustDealer form(Empty(), North, VulNone, "/tmp/", 1);
        // VoidValue given as the rank marks the suit as void; the third void is refused.
        form.DealCard(West, Clubs, VoidValue);
        form.DealCard(West, Diamonds, VoidValue);
        form.DealCard(West, Hearts, VoidValue);
        QVERIFY(messages_.last().startsWith(QStringLiteral("You can't have 3 or more voids.")));
        // Ranks 2 through Ace are 13 spades. The heart ace then gives North 14 cards, so
        // FinishDealing fails.
        for (TRank r = 2; r <= Ace; ++r) form.DealCard(North, Spades, r);
        form.DealCard(North, Hearts, Ace);
        QVERIFY(!form.FinishDealing());
        QCOMPARE(messages_.last(), QStringLiteral("Error: More than 13 cards dealt to North"));
    }

  private:
    // Appends "/" so the folder is passed in the same form as the "/tmp/" literal used elsewhere.
    static std::string ToFolder(const QTemporaryDir& dir) { return ToCore(dir.path()) + "/"; }

    QStringList messages_;
    QMessageBox::StandardButton answer_ = QMessageBox::No;
};

CORVANE_UI_TEST(CustomDealerTest)

}  // namespace corvane::ui::test

#include "CustomDealerTest.moc"
