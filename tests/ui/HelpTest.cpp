// The help window from every place that opens it: the table's Info menu, each form's help button
// and F1, the definition pad's menus and the card editor's summaries. Every page has text and
// every link between pages leads to a page and a place that exist.
#include "PassingBidder.h"
#include "UiTest.h"

#include "settings/HelpTopics.h"
#include "settings/PlayerFile.h"
#include "table/BridgeFileCatalogue.h"
#include "table/BridgeHandFile.h"
#include "table/MemoryHandFile.h"
#include "ui/bidding/TAlertHelper.h"
#include "ui/common/Messages.h"
#include "ui/convention/TCCForm.h"
#include "ui/desktop/TDeskTop.h"
#include "ui/dialogs/TCustDealer.h"
#include "ui/dialogs/TPracticeForm.h"
#include "ui/files/TBridgeFileForm.h"
#include "ui/files/TDeleteMatchesForm.h"
#include "ui/scoring/TMatchForm.h"
#include "ui/settings/SettingsForms.h"
#include "ui/help/HelpViewer.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <filesystem>

namespace corvane::ui::test {

// Checks the help window from each place that opens it, using one temporary folder for the whole
// test case, into which initTestCase copies two convention cards and the alerts file. Shown
// reduces whatever HelpViewer child a window holds to a short page name. CheckHelp compares that
// name after a help-button click and again after F1, deleting the viewer between the two so the
// second check sees a new window. BrokenLinks walks every anchor of a rendered page and opens its
// target file to find the named place. init collects every message box text through the responder,
// and cleanup fails any test that showed one.
class HelpTest : public QObject {
    Q_OBJECT

  private:
    // Created once per test case, not per test, so the files copied in initTestCase stay for every
    // test, and a file a test adds must be removed by that test, as the summary test does with
    // Ours.cc.
    QTemporaryDir folder_;
    // Texts of the message boxes shown during one test; init clears it and cleanup requires it to
    // be empty.
    QStringList said_;

    // Ends in a slash, the folder form handed to every form and settings object below.
    std::string Folder() const { return folder_.path().toStdString() + "/"; }

    // The page the window's help shows, as "page.html#place" (or the summary's card).
    static QString Shown(const QWidget* window) {
        // Only the first HelpViewer child is looked at, and a hidden viewer counts the same as
        // none, so a failing test reports a readable text instead of dereferencing null.
        const auto* viewer = window->findChild<HelpViewer*>();
        if (viewer == nullptr || !viewer->isVisible()) return QStringLiteral("(no help window)");
        const QUrl source = viewer->Browser()->source();
        // Card summaries use their own URL scheme, so only the card's file name is returned: a
        // summary path ending in Ours.cc gives "Ours.cc".
        if (source.scheme() == QLatin1String("summary")) return QFileInfo(source.path()).fileName();
        // A source ending in dealing.html#custom gives "dealing.html#custom"; a page without a
        // fragment gives just its file name.
        return source.fileName() + (source.hasFragment() ? QLatin1Char('#') + source.fragment() : QString());
    }
    // The help button's page, then F1's, each in a fresh window.
    static void CheckHelp(QWidget& form, QAbstractButton* help, const QString& page) {
        QVERIFY(help != nullptr);
        help->click();
        QCOMPARE(Shown(&form), page);
        // Deleting the viewer makes F1 create a new one, so the second comparison cannot pass on
        // the window the button left open.
        delete form.findChild<HelpViewer*>();
        QTest::keyClick(&form, Qt::Key_F1);
        QCOMPARE(Shown(&form), page);
        // Deleted again so the form is left with no viewer for the next check.
        delete form.findChild<HelpViewer*>();
    }
    // Returns null when no button has that name, which the first check in CheckHelp then reports.
    static QAbstractButton* Button(const QWidget& form, const char* name) {
        return form.findChild<QAbstractButton*>(QString::fromLatin1(name));
    }

    // Every link of the page shown leads to a page of the help folder, and to a place on it.
    static QStringList BrokenLinks(const HelpBrowser& browser) {
        QStringList broken;
        // Visits every text fragment of the rendered document, and only fragments whose format
        // carries an anchor href count as links.
        for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QString href = it.fragment().charFormat().anchorHref();
                if (href.isEmpty()) continue;
                // Resolved against the page's own source, so a relative href such as
                // other.html#place points into the same help folder.
                const QUrl target = browser.source().resolved(QUrl(href));
                QFile file(target.toLocalFile());
                // A target that is not a local file, such as a web address, is also counted as
                // broken, so every link must stay inside the help files.
                if (!target.isLocalFile() || !file.open(QIODevice::ReadOnly)) {
                    broken << href;
                    continue;
                }
                const QByteArray text = file.readAll();
                // The place is found by a plain text search of the raw file for name="place", so
                // an anchor written with id= or single quotes would be reported as broken.
                if (target.hasFragment() && !text.contains("name=\"" + target.fragment().toUtf8() + "\""))
                    broken << href;
            }
        }
        return broken;
    }

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        // Installed once on the application before any form exists; the F1 checks in the tests
        // below depend on it.
        InstallHelpKey(*static_cast<QApplication*>(QCoreApplication::instance()));
        // These are the two cards TCCForm opens and the alert codes TAlertHelper reads. copy_file
        // throws if the target already exists, which cannot happen here because the folder is new.
        for (const char* card : {"Std American.cc", "Two over One.cc", "Alerts.txt"}) {
            std::filesystem::copy_file(std::filesystem::path(CORVANE_SOURCE_DIR) / "data" / card,
                                       std::filesystem::path(Folder()) / card);
        }
    }
    void init() {
        said_.clear();
        SetMessageResponder([this](const QString& text, QMessageBox::StandardButtons) {
            said_ << text;
            return QMessageBox::Ok;
        });
    }
    void cleanup() {
        SetMessageResponder({});
        QCOMPARE(said_, QStringList());  // help never ends in a message
    }

    // Opens each topic in order with one viewer, so afterwards the contents row is the last topic
    // and the history holds every page opened.
    void EveryPageHasTextAndEveryLinkResolves() {
        HelpViewer viewer(nullptr);
        QCOMPARE(viewer.Contents()->count(), int(HelpTopics.size()));
        for (const HelpTopic& topic : HelpTopics) {
            const QString page = QString::fromLatin1(topic.Page.data(), qsizetype(topic.Page.size()));
            QVERIFY(viewer.Open(page));
            // More than 500 characters of trimmed plain text are required, so a stub page fails,
            // and the message names the page.
            QVERIFY2(viewer.Browser()->toPlainText().trimmed().size() > 500, qPrintable(page));
            QVERIFY2(!viewer.Browser()->documentTitle().isEmpty(), qPrintable(page));
            QCOMPARE(BrokenLinks(*viewer.Browser()), QStringList());
        }
        // The contents list follows the page shown, and back and forward walk the pages seen.
        QCOMPARE(viewer.Contents()->currentRow(), int(HelpTopics.size()) - 1);
        // Back steps to the page opened just before the last topic, expected to be network.html,
        // so reordering HelpTopics changes this check.
        viewer.findChild<QAbstractButton*>(QStringLiteral("Back"))->click();
        QCOMPARE(viewer.Browser()->source().fileName(), QStringLiteral("network.html"));
        QVERIFY(viewer.findChild<QAbstractButton*>(QStringLiteral("Forward"))->isEnabled());
    }

    void SearchListsThePagesThatHoldTheText() {
        HelpViewer viewer(nullptr);
        // The search filters the contents list as it is typed. A page counts as found when its
        // item is not hidden, and the item's UserRole data holds the page's file name.
        QTest::keyClicks(viewer.Search(), QStringLiteral("cappelletti"));
        QStringList found;
        for (int i = 0; i < viewer.Contents()->count(); ++i) {
            if (!viewer.Contents()->item(i)->isHidden()) found << viewer.Contents()->item(i)->data(Qt::UserRole).toString();
        }
        QCOMPARE(found, QStringList{QStringLiteral("cards.html")});
        // Clearing the search must show the whole list again.
        viewer.Search()->clear();
        QVERIFY(!viewer.Contents()->item(0)->isHidden());
    }

    void TheInfoMenuOpensTheQuestionsAndTheLanguage() {
        PlayerSettings settings(Folder());
        // An empty return from LoadPlayer is taken as success; the desk below is built without a
        // card solver and over an in-memory hand shelf.
        QVERIFY(settings.LoadPlayer("Hal").empty());
        PassingBidder bidder;
        MemoryHandFileShelf files;
        DealingState dealing;
        TableServices services{&bidder,  nullptr, &files, &dealing, TableOptionsFrom(settings.Values, "Hal"),
                               Folder(), &settings};
        TDeskTop desk(services);
        // Triggered actions run through the desk's step queue, so WaitForSteps is needed before a
        // viewer exists to check.
        desk.Action(QStringLiteral("Answers"))->trigger();
        desk.WaitForSteps();
        QCOMPARE(Shown(&desk), QStringLiteral("faq.html"));
        desk.Action(QStringLiteral("BidDefHelp"))->trigger();
        desk.WaitForSteps();
        QCOMPARE(Shown(&desk), QStringLiteral("definitions.html"));
        QCOMPARE(desk.findChildren<HelpViewer*>().size(), 1);  // one window, reused
        delete desk.findChild<HelpViewer*>();
        // With the viewer deleted, F1 on the desk opens the table page rather than the last page
        // shown.
        QTest::keyClick(&desk, Qt::Key_F1);
        QCOMPARE(Shown(&desk), QStringLiteral("table.html"));
    }

    void EachFormsHelpButtonAndF1OpenItsPage() {
        // Each form gets empty or default inputs, because only its help button and F1 are
        // exercised.
        TCustDealer dealer(DealHoldings{}, South, VulNone, Folder(), 1);
        CheckHelp(dealer, Button(dealer, "Help"), QStringLiteral("dealing.html#custom"));

        PatternFile patterns;
        TPracticeForm practice(PracticePattern{}, std::move(patterns));
        // The practice and options forms put Help in a standard button box instead of a named
        // button, so it is fetched by its role.
        CheckHelp(practice, practice.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Help),
                  QStringLiteral("dealing.html#practice"));

        TDeleteMatchesForm matches(Folder(), {});
        CheckHelp(matches, Button(matches, "Help"), QStringLiteral("files.html#delete"));

        BridgeHandFileShelf shelf(Folder());
        // Any question the catalogue asked would go through the message responder and fail the
        // test in cleanup.
        BridgeFileCatalogue catalogue(shelf, "Hal", Folder(), AskWithMessageBoxes(nullptr));
        TBridgeFileForm bridgeFiles(catalogue, {});
        CheckHelp(bridgeFiles, Button(bridgeFiles, "Help"), QStringLiteral("files.html#catalogue"));

        CodeTable inUse;
        TAlertHelper codes(0, Folder(), &inUse);
        CheckHelp(codes, Button(codes, "HelpButton"), QStringLiteral("alerts.html"));

        TCCForm editor(Folder(), "Std American.cc", "Two over One.cc");
        CheckHelp(editor, Button(editor, "Help"), QStringLiteral("cards.html"));

        Options options;
        TSetupOptions preferences(options, false);
        CheckHelp(preferences, preferences.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Help),
                  QStringLiteral("options.html"));

        TMatchForm match(MatchFormHost{}, options);
        CheckHelp(match, Button(match, "Help"), QStringLiteral("scoring.html#match"));
    }

    void TheEditorSummarisesEachCardOfTheFolder() {
        // A third card under a new name shows that the menu lists every card file in the folder,
        // not just the two the editor was opened with.
        std::filesystem::copy_file(std::filesystem::path(Folder()) / "Two over One.cc",
                                   std::filesystem::path(Folder()) / "Ours.cc");
        TCCForm editor(Folder(), "Std American.cc", "Two over One.cc");
        auto* menu = editor.findChild<QMenu*>(QStringLiteral("SummaryMenu"));
        QVERIFY(menu != nullptr);
        // The menu is filled when it is about to show, so the signal is emitted directly instead
        // of popping the menu up.
        Q_EMIT menu->aboutToShow();
        QStringList captions;
        for (const QAction* action : menu->actions()) captions << action->text();
        // Captions drop the .cc extension and come in alphabetical order.
        QCOMPARE(captions, (QStringList{QStringLiteral("Ours"), QStringLiteral("Std American"),
                                        QStringLiteral("Two over One")}));
        menu->actions().at(0)->trigger();
        QCOMPARE(Shown(&editor), QStringLiteral("Ours.cc"));
        const QString text = editor.findChild<HelpViewer*>()->Browser()->toPlainText();
        // Summary text is generated from the copied card's settings, so these lines follow that
        // card's contents.
        QVERIFY(text.contains(QStringLiteral("1NT opening: 15 to 17 points")));
        QVERIFY(text.contains(QStringLiteral("4NT: Roman key-card Blackwood")));
        // Removed because the folder is shared with the tests that run later.
        std::filesystem::remove(std::filesystem::path(Folder()) / "Ours.cc");
    }

    void EveryDocumentTheFormsNameOpensAPage() {
        HelpViewer viewer(nullptr);
        // These document names are the ones the forms refer to, and each must map to a help page
        // with text; a name with no page, such as SAYC.PDF, makes Open return false.
        for (const char* document :
             {"Answers.chm", "BidDef.chm", "BiddingHintHelp.rtf", "BidCodeHelp.rtf", "PelloryCC.CHM",
              "CustomDealer.chm", "PracticeHlp.rtf", "BridgeFiles.rtf", "Results.CHM", "Play a Match Help.rtf",
              "Match Delete Help.rtf", "Options.CHM", "StdAmerican.rtf", "2over1.rtf"}) {
            QVERIFY2(viewer.Open(QString::fromLatin1(document)), document);
            QVERIFY2(!viewer.Browser()->toPlainText().trimmed().isEmpty(), document);
        }
        QVERIFY(!viewer.Open(QStringLiteral("SAYC.PDF")));
    }
};

CORVANE_UI_TEST(HelpTest)

}  // namespace corvane::ui::test

#include "HelpTest.moc"
