// The convention card editor on screen: pages edited and read back from the file, every check's
// message, the shipped cards through every page unchanged, copying, deleting, the notrump dialog,
// the finder and the picture of a page.
#include "PassingBidder.h"
#include "UiTest.h"

#include "convention/CardFile.h"
#include "platform/DataFolder.h"
#include "settings/PlayerFile.h"
#include "table/MemoryHandFile.h"
#include "ui/common/MarkupGrid.h"
#include "ui/common/Messages.h"
#include "ui/convention/TCCForm.h"
#include "ui/convention/TCCPages.h"
#include "ui/convention/TNTCnvts.h"
#include "ui/desktop/TDeskTop.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace corvane::ui::test {

namespace {

// A file that cannot be opened reads as no bytes.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Where a card sits as installed with the program. Each test copies its cards from here.
QString ShippedCard(const QString& name) {
    return QString::fromStdString(platform::ShippedFilesFolder()) + QLatin1Char('/') + name;
}

}  // namespace

// Each test edits copies in a temporary folder: the two shipped cards, plus Mine.cc, a copy of Std
// American. The responder sorts message boxes into statements and questions.
class CCEditorTest : public QObject {
    Q_OBJECT

  private:
    // Lives for the whole class; init refreshes the card copies inside it before each test.
    QTemporaryDir folder_;
    QStringList said_;
    QStringList asked_;
    QList<QMessageBox::StandardButton> answers_;  // for questions, in order; Yes when none left

    QString Path(const QString& name) const { return folder_.filePath(name); }
    std::string Folder() const { return folder_.path().toStdString() + "/"; }
    // Reads the card from disk each time, so the value is what was saved, not what the form shows.
    // A file that cannot be read gives "(no file)".
    std::string Value(const QString& card, const char* key) const {
        const auto read = ReadCardFile(Path(card).toStdString());
        return read ? read->Value(key) : std::string("(no file)");
    }

    // Warns with the name when no such widget exists, so the failure that follows can be traced to
    // it.
    template <class W>
    static W* Child(QWidget* parent, const QString& name) {
        W* widget = parent->findChild<W*>(name);
        if (!widget) qWarning("no widget %s", qPrintable(name));
        return widget;
    }
    // Clears the field and types the text key by key, so the field receives it as typed input.
    static void SetText(TCCForm& form, const QString& name, const QString& text) {
        QLineEdit* edit = Child<QLineEdit>(form.PageWidget(), name);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    static void Click(QWidget* parent, const QString& name) {
        // As a click does, also on a page not yet laid out on screen.
        Child<QAbstractButton>(parent, name)->click();
    }

  private Q_SLOTS:
    // Every test copies the installed cards, so without them the whole class is skipped.
    void initTestCase() {
        QVERIFY(folder_.isValid());
        if (platform::ShippedFilesFolder().empty()) QSKIP("the shipped cards are not at hand");
        // Deleted cards go to a trash of the test's own.
        qputenv("XDG_DATA_HOME", folder_.filePath(QStringLiteral("xdg")).toUtf8());
    }
    // Each test starts from fresh copies. Permissions are set to owner read and write, so the
    // editor can save and delete them.
    void init() {
        for (const QString& name :
             {QStringLiteral("Std American.cc"), QStringLiteral("Two over One.cc")}) {
            // QFile::copy does not overwrite an existing file, so the old copy is removed first.
            QFile::remove(Path(name));
            QVERIFY(QFile::copy(ShippedCard(name), Path(name)));
            QFile::setPermissions(Path(name), QFile::ReadOwner | QFile::WriteOwner);
        }
        QFile::remove(Path(QStringLiteral("Mine.cc")));
        QVERIFY(QFile::copy(ShippedCard(QStringLiteral("Std American.cc")),
                            Path(QStringLiteral("Mine.cc"))));
        QFile::setPermissions(Path(QStringLiteral("Mine.cc")),
                              QFile::ReadOwner | QFile::WriteOwner);
        said_.clear();
        asked_.clear();
        answers_.clear();
        // A box without a Yes button is a statement, recorded in said_ and answered Ok. Anything
        // with Yes is a question, recorded in asked_.
        SetMessageResponder([this](const QString& text, QMessageBox::StandardButtons buttons) {
            if (!(buttons & QMessageBox::Yes)) {
                said_ << text;
                return QMessageBox::Ok;
            }
            asked_ << text;
            return answers_.isEmpty() ? QMessageBox::Yes : answers_.takeFirst();
        });
    }
    void cleanup() { SetMessageResponder({}); }

    void OpensOnTheNorthSouthCardWithNoPageOpen() {
        // The form takes the folder, the north-south card and the east-west card, as the two
        // lists' current items show.
        TCCForm form(Folder(), "Mine.cc", "Two over One.cc");
        QCOMPARE(form.windowTitle(), QStringLiteral("CC Editor  -  Mine.cc"));
        QCOMPARE(Child<QListWidget>(&form, QStringLiteral("NSList"))->currentItem()->text(),
                 QStringLiteral("Mine.cc"));
        QCOMPARE(Child<QListWidget>(&form, QStringLiteral("EWList"))->currentItem()->text(),
                 QStringLiteral("Two over One.cc"));
        // The list holds the three .cc files that init copied into the folder.
        QCOMPARE(Child<QListWidget>(&form, QStringLiteral("NSList"))->count(), 3);
        QVERIFY(!form.PageWidget());
        QVERIFY(!Child<QPushButton>(&form, QStringLiteral("SavePage"))->isEnabled());
        QCOMPARE(Child<QPushButton>(&form, QStringLiteral("ClosePage"))->text(),
                 QStringLiteral("Close CC Editor"));
        // In a button label, "&&" stands for a single '&' rather than a shortcut mark.
        QCOMPARE(Child<QPushButton>(&form, QStringLiteral("CCPG7"))->text(),
                 QStringLiteral("2 Clubs && 2 Diamonds"));

        // A card that cannot be found is reported, and the form falls back to Std American.cc.
        TCCForm missing(Folder(), "Gone.cc", "Mine.cc");
        QCOMPARE(said_, QStringList{QStringLiteral("The Gone.cc file not found!!")});
        QCOMPARE(missing.windowTitle(), QStringLiteral("CC Editor  -  Std American.cc"));
    }

    void EditsACardThroughThePagesAndReadsTheFileBack() {
        TCCForm form(Folder(), "Mine.cc", "Two over One.cc");
        Click(&form, QStringLiteral("CCPG1"));
        QCOMPARE(form.PageWidget()->objectName(), QStringLiteral("TPage1"));
        QCOMPARE(Child<QLabel>(&form, QStringLiteral("PageTitle"))->text(),
                 QStringLiteral("General Approach"));
        QCOMPARE(Child<QLineEdit>(form.PageWidget(), QStringLiteral("TEAM"))->text(),
                 QStringLiteral("Corvane Standard American"));
        SetText(form, QStringLiteral("TEAM"), QStringLiteral("Ann and Bob"));
        // The 2/1 approach, then its game-forcing box. The values saved below are GENS=2/1 and
        // 2/1GF=X, with STD cleared.
        Click(form.PageWidget(), QStringLiteral("rb2/1"));
        Click(form.PageWidget(), QStringLiteral("rb2/1GF"));

        // Another page: the changes are offered for saving first.
        Click(&form, QStringLiteral("CCPG2"));
        // Leaving a page with edits asks once. No answer is queued, so the default Yes saves the
        // page before page 2 opens.
        QCOMPARE(asked_,
                 QStringList{QStringLiteral(
                     "Do you want to save your changes to this section of the Convention Card?")});
        QCOMPARE(Value("Mine.cc", "TEAM"), "Ann and Bob");
        QCOMPARE(Value("Mine.cc", "GENS"), "2/1");
        QCOMPARE(Value("Mine.cc", "2/1GF"), "X");
        QCOMPARE(Value("Mine.cc", "STD"), "");
        // Saving a page does not clear the form's changed mark.
        QVERIFY(form.Changed());

        // Both 1NT ranges run low to high (12 to 14 and 15 to 17), so the page passes its checks.
        SetText(form, QStringLiteral("ONAL"), QStringLiteral("12"));
        SetText(form, QStringLiteral("ONAH"), QStringLiteral("14"));
        SetText(form, QStringLiteral("ONBL"), QStringLiteral("15"));
        SetText(form, QStringLiteral("ONBH"), QStringLiteral("17"));
        Click(form.PageWidget(), QStringLiteral("cbNTVU"));
        // Save Page writes the page and closes it, leaving no page widget.
        Click(&form, QStringLiteral("SavePage"));
        QVERIFY(!form.PageWidget());
        QCOMPARE(asked_.size(), 1);  // "Save Page" does not ask
        QCOMPARE(Value("Mine.cc", "ONAL"), "12");
        QCOMPARE(Value("Mine.cc", "ONBH"), "17");
        QCOMPARE(Value("Mine.cc", "NTVU"), "X");

        // Choices by item; a lead group writes the card's position in the holding.
        Click(&form, QStringLiteral("CCPG18"));
        Click(form.PageWidget(), QStringLiteral("RGBLKWD_2"));
        Click(&form, QStringLiteral("CCPG19"));
        Click(form.PageWidget(), QStringLiteral("ZSKQX_2"));
        Click(form.PageWidget(), QStringLiteral("RGPRIS_1"));
        // Moving from page 18 to page 19 took the default Yes, so page 18's choice was already
        // written; this save adds page 19's.
        Click(&form, QStringLiteral("SavePage"));
        QCOMPARE(Value("Mine.cc", "4N"), "RKC14");
        QCOMPARE(Value("Mine.cc", "SKQX"), "3");
        QCOMPARE(Value("Mine.cc", "SIG"), "C");

        // A refused save leaves the file as it was and the next page opens.
        Click(&form, QStringLiteral("CCPG10"));
        SetText(form, QStringLiteral("NEGX"), QStringLiteral("3h"));
        const QByteArray before = FileBytes(Path(QStringLiteral("Mine.cc")));
        // No is queued for the question raised by leaving page 10 with an edit.
        answers_ << QMessageBox::No;
        Click(&form, QStringLiteral("CCPG12"));
        QCOMPARE(form.PageWidget()->objectName(), QStringLiteral("TPage12"));
        QCOMPARE(FileBytes(Path(QStringLiteral("Mine.cc"))), before);

        // Erasing clears the page; an erased page of boxes and groups writes them as unset.
        Click(&form, QStringLiteral("CCPG16"));
        Click(&form, QStringLiteral("ErasePage"));
        QVERIFY(!Child<QRadioButton>(form.PageWidget(), QStringLiteral("RGMINQ_2"))->isChecked());
        Click(&form, QStringLiteral("SavePage"));
        QCOMPARE(Value("Mine.cc", "MINQ"), "NUL");
        // No check complained at any point during these edits.
        QCOMPARE(said_, QStringList());
    }

    void EveryCheckHasItsMessage() {
        // One check: open Page, apply Edit, then Save Page must show exactly Messages, in that
        // order.
        struct Case {
            int Page;
            std::function<void(TCCForm&)> Edit;
            QStringList Messages;
        };
        // Erasing a page leaves its required choices unset, which sets off the page's "must
        // define" checks.
        auto erase = [](TCCForm& form) { Click(&form, QStringLiteral("ErasePage")); };
        // Builds an edit that types each field's text in turn. An empty text just leaves the field
        // cleared.
        auto texts = [](std::vector<std::pair<QString, QString>> edits) {
            return [edits](TCCForm& form) {
                for (const auto& [name, text] : edits) SetText(form, name, text);
            };
        };
        const QString illegal = QStringLiteral("CC Error: \"%1\" is undefined or illegal");
        const QString define = QStringLiteral("CC Error: You must define \"%1\"");
        const QString defineThe = QStringLiteral("CC Error: You must define the \"%1\"");
        // Most range cases put the low value above the high one; for example, ONAL 15 with ONAH 12
        // makes the first 1NT range illegal. An emptied low field raises the "must be defined"
        // message instead.
        const std::vector<Case> cases = {
            {1, erase, {define.arg(QStringLiteral("General Approach"))}},
            {1,
             [](TCCForm& form) { Click(form.PageWidget(), QStringLiteral("rb2/1")); },
             {define.arg(QStringLiteral("Two over one(by unpassed hand)"))}},
            {2,
             texts({{"ONAL", "15"}, {"ONAH", "12"}, {"ONBL", "16"}, {"ONBH", "1"}}),
             {illegal.arg(QStringLiteral("HCP Range for 1NT opening Bid")),
              illegal.arg(QStringLiteral("HCP Range for 2nd 1NT opening Bid"))}},
            {2, erase, {QStringLiteral("The 1NT HCP range must be defined")}},
            {4,
             texts({{"TNL", "22"}, {"TNH", "20"}, {"HNL", "30"}, {"HNH", "25"}}),
             {illegal.arg(QStringLiteral("2NT HCP Range")),
              illegal.arg(QStringLiteral("3NT HCP Range"))}},
            {4,
             texts({{"TNL", ""}, {"HNL", ""}}),
             {QStringLiteral("You must show a range for your 2NT Opening Bid"),
              QStringLiteral("You must show a range for your Balanced 3NT Opening Bid")}},
            {5,
             texts({{"M2NL", "14"}, {"M2NH", "13"}, {"M3NL", ""}}),
             {illegal.arg(QStringLiteral("HCP Range for 2NT response to 1 of a Major")),
              QStringLiteral("The HCP range for both the 2NT and 3NT responses must be defined")}},
            {5,
             texts({{"M3NL", "18"}, {"M3NH", "16"}}),
             {illegal.arg(QStringLiteral("HCP Range for 3NT response to 1 of a Major"))}},
            {6,
             texts({{"C1NL", "9"}, {"C1NH", "6"}, {"C2NL", "13"}, {"C2NH", "11"}}),
             {illegal.arg(QStringLiteral("HCP Range for 1NT response to opening 1C Bid")),
              illegal.arg(QStringLiteral("HCP Range for 2NT response to opening 1C or 1D Bid"))}},
            {7,
             texts({{"TCHL", "23"}, {"TCHH", "22"}, {"TDHL", ""}}),
             {illegal.arg(QStringLiteral("HCP Range for opening 2C Bid when the hand is balanced")),
              QStringLiteral("The HCP range for both the 2C and 2D bid must be defined")}},
            {7,
             texts({{"TDHL", "9"}, {"TDHH", "5"}}),
             {illegal.arg(QStringLiteral("HCP Range for opening 2D Bid"))}},
            {8,
             texts({{"THHL", "12"}, {"THHH", "5"}, {"TSHL", ""}}),
             {illegal.arg(QStringLiteral("HCP Range for opening 2H Bid")),
              QStringLiteral("The HCP range for both the 2H and 2S bid must be defined")}},
            {8,
             texts({{"TSHL", "12"}, {"TSHH", "5"}}),
             {illegal.arg(QStringLiteral("HCP Range for opening 2S Bid"))}},
            {10,
             texts({{"NEGX", "9S"}, {"RESX", "ZZ"}, {"SUPX", "X"}}),
             {defineThe.arg(QStringLiteral("Highest contract where 'double' is Negative")),
              defineThe.arg(QStringLiteral("Highest contract where 'double' is Responsive")),
              defineThe.arg(QStringLiteral("Highest contract where 'double' shows Support"))}},
            {11,
             texts({{"OVNL", "18"}, {"OVNH", "15"}, {"BALL", "14"}, {"BALH", "11"}}),
             {illegal.arg(QStringLiteral("Direct 1NT Overcall HCP")),
              illegal.arg(QStringLiteral("Balancing 1NT Overcall HCP"))}},
            {12,
             texts({{"SOCL", "17"}, {"SOCH", "8"}}),
             {illegal.arg(QStringLiteral("Simple Overcall HCP"))}},
            {13,
             erase,
             {define.arg(QStringLiteral("defense vs a weak opening 1NT")),
              define.arg(QStringLiteral("defense vs a strong opening 1NT"))}},
            {14, erase, {define.arg(QStringLiteral("Opening Preempts"))}},
            {17,
             texts({{"VPREtext", "8C"}}),
             {defineThe.arg(QStringLiteral("Highest contract where 'double' is penalty"))}},
            {18,
             erase,
             {define.arg(QStringLiteral("Blackwood")), define.arg(QStringLiteral("Gerber"))}},
            {19,
             erase,
             {define.arg(QStringLiteral("Length Leads vs Suit Contracts")),
              define.arg(QStringLiteral("Primary signal to partner's leads"))}},
            {20, erase, {define.arg(QStringLiteral("Length Leads vs NT Contracts"))}},
            {21,
             erase,
             {define.arg(QStringLiteral("vs Suit Contracts")),
              define.arg(QStringLiteral("vs NT Contracts")),
              define.arg(QStringLiteral("First Discard vs Suit Contracts")),
              define.arg(QStringLiteral("First Discard vs NT Contracts"))}},
        };
        // Taken before any case, to show afterwards that no refused save wrote to the file.
        const QByteArray before = FileBytes(Path(QStringLiteral("Mine.cc")));
        for (const Case& check : cases) {
            // Both sides use Mine.cc. A fresh form for each case keeps one case's edits out of the
            // next.
            TCCForm form(Folder(), "Mine.cc", "Mine.cc");
            QVERIFY(form.OpenPageClick(check.Page));
            check.Edit(form);
            said_.clear();
            Click(&form, QStringLiteral("SavePage"));
            QCOMPARE(said_, check.Messages);
            QVERIFY2(form.PageWidget(),
                     qPrintable(QString::number(check.Page)));  // the page stays open
            // Leaving for another page is refused too, and the panel shows it.
            said_.clear();
            // A failed check also keeps the page from being left. The request to open page 9
            // returns false, and the page 9 button gets a style sheet to show the refusal.
            QVERIFY(!form.OpenPageClick(9));
            QVERIFY(!Child<QPushButton>(&form, QStringLiteral("CCPG9"))->styleSheet().isEmpty());
            QCOMPARE(form.PageWidget()->Page().Number(), check.Page);
        }
        QCOMPARE(FileBytes(Path(QStringLiteral("Mine.cc"))), before);

        // Two over one is played: diamonds must be bypassed.
        TCCForm twoOverOne(Folder(), "Two over One.cc", "Mine.cc");
        twoOverOne.OpenPageClick(6);
        // Clicking cbFREQ changes the bypass box on the 2/1 card, and saving is refused with the
        // 2/1 message.
        Click(twoOverOne.PageWidget(), QStringLiteral("cbFREQ"));
        said_.clear();
        QVERIFY(!twoOverOne.SavePageClick());
        QCOMPARE(said_, QStringList{QStringLiteral("CC Error: You must select \"Frequently bypass "
                                                   "4+ diamond suit\" since you are playing 2/1")});

        // Boxes of a pair exclude each other.
        TCCForm pairs(Folder(), "Mine.cc", "Mine.cc");
        pairs.OpenPageClick(2);
        // Once the 1st-and-2nd-seat box is checked, the 3rd-and-4th-seat box is refused on the
        // click itself, not at save, and it stays unchecked.
        Click(pairs.PageWidget(), QStringLiteral("cbNT12"));
        said_.clear();
        Click(pairs.PageWidget(), QStringLiteral("cbNT34"));
        QCOMPARE(
            said_,
            QStringList{QStringLiteral(
                "This box can not be checked until you first uncheck the 1st or 2nd seat box.")});
        QVERIFY(!Child<QCheckBox>(pairs.PageWidget(), QStringLiteral("cbNT34"))->isChecked());
    }

    // Every page of both shipped cards opened and saved as shown, and every notrump structure's
    // dialog saved as shown: the files stay byte for byte as shipped.
    void ShippedCardsPassThroughEveryPageUnchanged() {
        for (const QString& name :
             {QStringLiteral("Std American.cc"), QStringLiteral("Two over One.cc")}) {
            const QByteArray shipped = FileBytes(Path(name));
            TCCForm form(Folder(), name.toStdString(), "Mine.cc");
            // Opening each page in turn closes the previous one without a question, because
            // nothing was edited.
            for (const CCPageLayout& page : CCPages()) {
                QVERIFY2(form.OpenPageClick(page.Number),
                         qPrintable(name + QString::number(page.Number)));
            }
            QVERIFY(form.SavePageClick());
            // Each of the five structure codes in "M2FDB" gets its own dialog, saved without
            // edits.
            for (const char code : std::string("M2FDB")) {
                TNTCnvts dialog(form.Editor(), code);
                dialog.SaveClick();
                QCOMPARE(dialog.result(), int(QDialog::Accepted));
            }
            QCOMPARE(said_, QStringList());
            QCOMPARE(asked_, QStringList());
            QVERIFY(!form.Changed());
            // Every page and dialog was saved, yet the file is still byte for byte as shipped.
            QCOMPARE(FileBytes(Path(name)), shipped);
        }
    }

    void NotrumpDialogKeepsEachStructure() {
        // A card with the main structure only: the second range starts as its copy.
        QFile card(Path(QStringLiteral("Mine.cc")));
        QVERIFY(card.open(QIODevice::WriteOnly));
        // Only main-structure keys (the M: prefix) are written, in CRLF lines, so the second
        // structure starts as a copy of them.
        card.write("GENS=STD\r\nM:1N2H=JACS\r\nM:STAY=X\r\nONAH=17\r\nONAL=15\r\nSTD=X\r\n");
        card.close();
        TCCForm form(Folder(), "Mine.cc", "Mine.cc");
        form.OpenPageClick(2);
        bool seen = false;
        // The dialog is modal, so this timer drives it from inside once it is up.
        QTimer::singleShot(0, this, [&seen] {
            auto* dialog = qobject_cast<TNTCnvts*>(QApplication::activeModalWidget());
            if (!dialog) return;
            seen = true;
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Conventions used after"));
            QVERIFY(Child<QLabel>(dialog, QStringLiteral("Title"))
                        ->text()
                        .contains(QStringLiteral("Secondary NT Opening Bid")));
            QVERIFY(Child<QCheckBox>(dialog, QStringLiteral("cbSTAY"))->isChecked());
            Click(dialog, QStringLiteral("cbGARB"));
            Click(dialog, QStringLiteral("Save"));
        });
        // bt2ndNT opens the secondary notrump dialog. Its Save writes keys with the 2: prefix.
        Click(form.PageWidget(), QStringLiteral("bt2ndNT"));
        QVERIFY(seen);
        // The second structure inherited the main structure's Stayman and 1NT-2H values and gained
        // GARB, while M:GARB stays empty, so the two structures are kept apart.
        QCOMPARE(Value("Mine.cc", "2:STAY"), "X");
        QCOMPARE(Value("Mine.cc", "2:GARB"), "X");
        QCOMPARE(Value("Mine.cc", "2:1N2H"), "JACS");
        QCOMPARE(Value("Mine.cc", "M:GARB"), "");
        QVERIFY(form.Changed());

        // "Close" discards.
        QTimer::singleShot(0, this, [] {
            if (auto* dialog = qobject_cast<TNTCnvts*>(QApplication::activeModalWidget())) {
                Click(dialog, QStringLiteral("cbSTAY"));
                Click(dialog, QStringLiteral("Close"));
            }
        });
        // After Close, the main structure's Stayman is still X, although its box was clicked.
        Click(form.PageWidget(), QStringLiteral("btMainNT"));
        QCOMPARE(Value("Mine.cc", "M:STAY"), "X");
    }

    void ClosingAnEditedPageAsksFirst() {
        TCCForm form(Folder(), "Mine.cc", "Mine.cc");
        const QByteArray before = FileBytes(Path(QStringLiteral("Mine.cc")));
        QVERIFY(form.OpenPageClick(2));
        SetText(form, QStringLiteral("ONAH"), QStringLiteral("16"));
        // The close question is answered No, so the edit is dropped and the file is left
        // unchanged.
        answers_ << QMessageBox::No;
        form.ClosePageClick();
        QCOMPARE(asked_, QStringList{QStringLiteral(
                             "Do you want to save your changes to this section of the Convention Card?")});
        QVERIFY(!form.PageWidget());
        QCOMPARE(FileBytes(Path(QStringLiteral("Mine.cc"))), before);

        QVERIFY(form.OpenPageClick(2));
        SetText(form, QStringLiteral("ONAH"), QStringLiteral("16"));
        form.ClosePageClick();  // Yes
        QVERIFY(!form.PageWidget());
        QCOMPARE(Value(QStringLiteral("Mine.cc"), "ONAH"), std::string("16"));
    }

    // On a screen too short for it the notrump window opens within the screen, its buttons in
    // view and the conventions scrolling.
    void TheNotrumpWindowFitsTheScreen() {
        TCCForm form(Folder(), "Mine.cc", "Mine.cc");
        // Parented to the form and shown directly, not through the page button.
        TNTCnvts dialog(form.Editor(), 'M', &form);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Available geometry leaves out panels and taskbars, so the whole frame must fit in the
        // space a window may use.
        const QRect screen = dialog.screen()->availableGeometry();
        QVERIFY2(screen.contains(dialog.frameGeometry()),
                 qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                .arg(dialog.frameGeometry().width())
                                .arg(dialog.frameGeometry().height())
                                .arg(screen.width())
                                .arg(screen.height())));
        for (const char* name : {"Save", "Close", "Erase"}) {
            QWidget* button = Child<QWidget>(&dialog, QString::fromLatin1(name));
            QVERIFY(button->isVisible());
            // Each button's rectangle, mapped into the dialog, must lie inside the dialog; being
            // visible is not enough.
            QVERIFY(dialog.rect().contains(QRect(button->mapTo(&dialog, QPoint(0, 0)), button->size())));
        }
        auto* scroll = Child<QScrollArea>(&dialog, QStringLiteral("PageScroll"));
        // Everything is reachable: what the view does not show, its scroll bar does.
        QVERIFY(scroll->viewport()->height() >= dialog.PageWidget()->minimumSizeHint().height() ||
                scroll->verticalScrollBar()->maximum() > 0);
    }

    void ChoosingCopyingAndDeletingCards() {
        TCCForm form(Folder(), "Std American.cc", "Two over One.cc");
        // Side 2 is east-west, as the EWCC label and EWCard show.
        form.ChooseSideCard(2, QStringLiteral("Mine.cc"));
        QCOMPARE(Child<QLabel>(&form, QStringLiteral("EWCC"))->text(), QStringLiteral("Mine.cc"));
        QCOMPARE(form.Editor().EWCard(), std::string("Mine.cc"));
        // Choosing a side's card counts as a change to the form.
        QVERIFY(form.Changed());

        QVERIFY(form.ChooseCurrent(QStringLiteral("Two over One.cc")));
        // The chooser returns a fixed path. Its .txt name becomes MyCard.cc, as the title and the
        // bytes below show.
        form.SetFileChooser([this] { return Path(QStringLiteral("MyCard.txt")); });
        QVERIFY(form.CopyClick());
        QCOMPARE(form.windowTitle(), QStringLiteral("CC Editor  -  MyCard.cc"));
        // The copy is of the current card, Two over One.cc, byte for byte.
        QCOMPARE(FileBytes(Path(QStringLiteral("MyCard.cc"))),
                 FileBytes(Path(QStringLiteral("Two over One.cc"))));
        QCOMPARE(Child<QComboBox>(&form, QStringLiteral("CurrentCC"))->currentText(),
                 QStringLiteral("MyCard.cc"));

        // A path outside the card folder is refused, with a message naming the folder.
        form.SetFileChooser([] { return QStringLiteral("/tmp/Elsewhere.cc"); });
        QVERIFY(!form.CopyClick());
        QCOMPARE(said_.last(),
                 QStringLiteral("Only CC files saved in the \"%1/\" folder can be read by Corvane.")
                     .arg(folder_.path()));

        // Both sides now use MyCard.cc, so deleting it must reset both sides.
        form.ChooseSideCard(1, QStringLiteral("MyCard.cc"));
        form.ChooseSideCard(2, QStringLiteral("MyCard.cc"));
        // The first delete is declined: the question is asked and the file stays.
        answers_ << QMessageBox::No;
        QVERIFY(!form.DeleteClick());
        QCOMPARE(asked_.last(), QStringLiteral("Send \"MyCard.cc\" to the Recycle Bin"));
        QVERIFY(QFile::exists(Path(QStringLiteral("MyCard.cc"))));
        // The second delete takes the default Yes. The file goes to the test's own trash, and both
        // sides fall back to Std American.cc.
        QVERIFY(form.DeleteClick());
        QVERIFY(!QFile::exists(Path(QStringLiteral("MyCard.cc"))));
        QVERIFY(QFile::exists(folder_.filePath(QStringLiteral("xdg/Trash/files/MyCard.cc"))));
        QCOMPARE(form.Editor().NSCard(), std::string("Std American.cc"));
        QCOMPARE(form.Editor().EWCard(), std::string("Std American.cc"));
        QCOMPARE(form.windowTitle(), QStringLiteral("CC Editor  -  Std American.cc"));
        QCOMPARE(Child<QListWidget>(&form, QStringLiteral("NSList"))->count(), 3);
        // Std American.cc itself is refused for deletion.
        QVERIFY(!form.DeleteClick());
        QCOMPARE(said_.last(), QStringLiteral("The \"Std American.cc\" can't be deleted!"));
    }

    void FinderAndDefenceSummary() {
        TCCForm form(Folder(), "Mine.cc", "Mine.cc");
        QLineEdit* filter = Child<QLineEdit>(&form, QStringLiteral("Filter"));
        // Typing into the filter fills the Found list with matching items from every page.
        QTest::keyClicks(filter, QStringLiteral("lebensohl"));
        QListWidget* found = Child<QListWidget>(&form, QStringLiteral("Found"));
        // Returns the first row whose text starts with the given prefix, or -1 when none does.
        const auto rowStarting = [found](const QString& start) {
            for (int row = 0; row < found->count(); ++row) {
                if (found->item(row)->text().startsWith(start)) return row;
            }
            return -1;
        };
        const int preempts = rowStarting(QStringLiteral("Vs. Preempts"));
        QVERIFY(preempts >= 0);
        // ShowFound opens the page holding the match, page 17 here.
        QVERIFY(form.ShowFound(preempts));
        QCOMPARE(form.PageWidget()->objectName(), QStringLiteral("TPage17"));

        // Stayman after 1NT lives in the window of the 1NT page's "Main NT" button: found, it
        // opens with the box in focus.
        filter->clear();
        QTest::keyClicks(filter, QStringLiteral("Stayman"));
        const int stayman = rowStarting(QStringLiteral("1NT - Main NT: Conventions: Stayman"));
        QVERIFY2(stayman >= 0, qPrintable(found->item(0)->text()));
        QString focused;
        // The match lives in a modal dialog, so a timer records its focused widget and then closes
        // it.
        QTimer::singleShot(0, this, [&focused] {
            auto* dialog = qobject_cast<TNTCnvts*>(QApplication::activeModalWidget());
            if (!dialog) return;
            if (QWidget* focus = dialog->focusWidget()) focused = focus->objectName();
            dialog->reject();
        });
        QVERIFY(form.ShowFound(stayman));
        QCOMPARE(focused, QStringLiteral("cbSTAY"));

        form.OpenPageClick(13);
        // Cast to the page 13 type to reach its summary grid.
        auto* page = qobject_cast<TPage13*>(form.PageWidget());
        QVERIFY(page);
        // Choosing a defence shows what it means.
        Click(page, QStringLiteral("VNTW_5"));
        QCOMPARE(page->Summary()->CellMarkup(0, 1), QStringLiteral("D.O.N.T."));
        QCOMPARE(page->Summary()->CellMarkup(2, 1), QStringLiteral("~C + higher suit"));
        QCOMPARE(page->Summary()->CellMarkup(1, 0), QStringLiteral("DBL:"));
        // The summary's first column is 40 wide.
        QCOMPARE(page->Summary()->columnWidth(0), 40);
    }

    // From the table's menu: cards chosen in the editor are kept in the player file and both
    // sides' cards are reloaded; closing without a change reloads nothing.
    void TheTableReloadsTheCardsAfterAChange() {
        PlayerSettings settings(Folder());
        // An empty result from LoadPlayer is what this test takes as a successful load.
        QVERIFY(settings.LoadPlayer("Erin").empty());
        PassingBidder bidder;
        MemoryHandFileShelf files;
        DealingState dealing;
        TableServices services{
            &bidder,  nullptr,  &files, &dealing, TableOptionsFrom(settings.Values, "Erin"),
            Folder(), &settings};
        TDeskTop desk(services);
        std::vector<std::pair<std::string, std::string>> reloaded;
        // Records each reload with both card names. The line it returns is shown as a message and
        // is found in said_ below.
        desk.SetCardReloader([&reloaded](std::string& ns, std::string& ew) {
            reloaded.emplace_back(ns, ew);
            return std::vector<std::string>{"reloaded"};
        });
        // Polls every 10 ms until the editor is the active modal widget, then runs the action
        // once. The timer stops and deletes itself.
        auto answer = [](std::function<void(TCCForm*)> act) {
            auto* poll = new QTimer;
            poll->setInterval(10);
            QObject::connect(poll, &QTimer::timeout, [poll, act] {
                if (auto* form = qobject_cast<TCCForm*>(QApplication::activeModalWidget())) {
                    poll->stop();
                    poll->deleteLater();
                    act(form);
                }
            });
            poll->start();
        };
        answer([](TCCForm* form) { form->ClosePageClick(); });
        // The editor is opened and closed with no change, so the reloader must not be called.
        desk.Action(QStringLiteral("CCEditor"))->trigger();
        desk.WaitForSteps();
        QVERIFY(reloaded.empty());

        answer([](TCCForm* form) {
            form->ChooseSideCard(2, QStringLiteral("Mine.cc"));
            form->ClosePageClick();
        });
        desk.Action(QStringLiteral("CCEditor"))->trigger();
        desk.WaitForSteps();
        // Choosing Mine.cc for east-west leads to one reload with the new card, and the player
        // file on disk keeps the choice.
        QCOMPARE(reloaded.size(), size_t(1));
        QCOMPARE(reloaded[0].second, std::string("Mine.cc"));
        QVERIFY(said_.contains(QStringLiteral("reloaded")));
        PlayerSettings reread(Folder());
        QVERIFY(reread.LoadPlayer("Erin").empty());
        QCOMPARE(reread.Values.EWCnvt, std::string("Mine.cc"));
    }

    void ScreenshotOfTwoPages() {
        QTemporaryDir home;
        QImage shots[2];
        const int pages[2] = {2, 13};
        for (int i = 0; i < 2; ++i) {
            QProcess program;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // The program runs as a separate process on the offscreen platform with its own data
            // folder, so it installs its cards there and not in the user's folder.
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            env.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
            program.setProcessEnvironment(env);
            const QString file = home.filePath(QStringLiteral("cc%1.png").arg(pages[i]));
            program.start(QStringLiteral(CORVANE_PROGRAM),
                          {QStringLiteral("--screenshot"), file, QStringLiteral("--cc-editor"),
                           QString::number(pages[i]), QStringLiteral("--size"),
                           QStringLiteral("1200x800")});
            // Each run has up to 60 seconds to finish and exit with code 0.
            QVERIFY(program.waitForFinished(60000));
            QCOMPARE(program.exitCode(), 0);
            shots[i] = QImage(file);
            QVERIFY(!shots[i].isNull());
            QCOMPARE(shots[i].size(), QSize(1200, 800));
        }
        // The card lists above the panels are the same; the page area differs.
        QCOMPARE(shots[0].copy(0, 0, 260, 200), shots[1].copy(0, 0, 260, 200));
        // A region inside the page area must differ between the two pages.
        QVERIFY(shots[0].copy(600, 100, 500, 500) != shots[1].copy(600, 100, 500, 500));
        // The picture leaves the shipped card as it was installed.
        QCOMPARE(FileBytes(home.filePath(QStringLiteral("Corvane/Ver 6/Std American.cc"))),
                 FileBytes(ShippedCard(QStringLiteral("Std American.cc"))));
    }
};

CORVANE_UI_TEST(CCEditorTest)

}  // namespace corvane::ui::test

#include "CCEditorTest.moc"
