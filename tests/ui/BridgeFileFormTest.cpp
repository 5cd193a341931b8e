// The bridge-file catalogue over the table: real deal files opened through it and played, the
// catalogue's commands and messages, saving a hand and deleting match files.
#include "PassingBidder.h"
#include "DefaultCardSolver.h"
#include "UiTest.h"

#include "files/HandFileKeys.h"
#include "table/BridgeHandFile.h"
#include "ui/bidding/BiddingBox.h"
#include "ui/common/MarkupButton.h"
#include "ui/common/Messages.h"
#include "ui/desktop/DealerOptionsPanel.h"
#include "ui/desktop/TDeskTop.h"
#include "ui/files/TBridgeFileForm.h"
#include "ui/files/TDeleteMatchesForm.h"
#include "ui/files/TSaveHandDlg.h"

#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace corvane::ui::test {

namespace {

namespace fs = std::filesystem;

// Alerts every bid it is told of and names the sides' cards, so that a stored result has both.
class AlertingBidder final : public PassingBidder {
  public:
    // Only real bids get an alert, and its text holds the call's numeric code. Passes and other
    // non-bids get an empty string, meaning no alert.
    std::string AcceptCall(const TableAuction&, TSeat, CallCode call) override {
        return IsBid(call) ? "Alert " + std::to_string(int(call)) : std::string();
    }
    // Side 1 gets one name and every other side the other. The PBN test looks for these texts
    // under the NS and EW system keys.
    std::string CardName(int side) const override { return side == 1 ? "Our Card" : "Their Card"; }
};

// Reads the whole file as raw bytes, so CR characters from CRLF files stay in the text. A file
// that cannot be opened yields an empty string.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Lists the regular files directly under the named test-data folder, sorted by path so that every
// run visits them in the same order. The error_code overloads make a missing folder or a failed
// step end the list quietly instead of throwing.
std::vector<fs::path> TestDataFiles(const char* sub) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(fs::path(CORVANE_TESTDATA) / sub, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->is_regular_file()) files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Splits on '\n' only, so a CRLF line keeps its trailing '\r'. The brace and quote checks in
// UnwarrantedMessages look only at those characters, so the '\r' does not change their result.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The findings of the messages opening a file showed: the detail lines of a report (after its
// summary and a blank line), without their "Skipped: " or "Tag kept: " lead, or a lone message.
QStringList Findings(const QStringList& messages) {
    QStringList findings;
    for (const QString& message : messages) {
        QStringList lines = message.split(QLatin1Char('\n'));
        // The first empty line separates a report's summary from its details. A message with no
        // empty line is kept whole as one finding.
        const auto blank = lines.indexOf(QString());
        if (blank < 0) {
            findings << message;
            continue;
        }
        // Each detail line is stripped of its lead. For example, "Tag kept: EastNA" becomes the
        // finding "EastNA".
        for (QString line : lines.mid(blank + 1)) {
            for (const QString& lead : {QStringLiteral("Skipped: "), QStringLiteral("Tag kept: ")}) {
                if (line.startsWith(lead)) line.remove(0, lead.size());
            }
            findings << line;
        }
    }
    return findings;
}

// The findings opening a file should not have shown. Warranted are the tags the program does not
// know (their names, for tags the file holds), and a comment or tag value reported open on a line
// where the file really leaves one open.
QStringList UnwarrantedMessages(const QStringList& messages, const std::string& fileText) {
    // A finding made only of letters, digits and underscores is taken as the name of an unknown
    // tag.
    static const QRegularExpression tagName(QStringLiteral("^[A-Za-z0-9_]+$"));
    static const QRegularExpression notClosed(
        QStringLiteral("^(Comment|Tag value) not closed at line (\\d+)$"));
    const std::vector<std::string> lines = Lines(fileText);
    QStringList unwarranted;
    for (const QString& message : Findings(messages)) {
        // The tag must appear as "[Name " with a space after it, so the finding "Extra" would not
        // match a file holding only "[Extra1 ".
        if (tagName.match(message).hasMatch() &&
            fileText.find("[" + message.toStdString() + " ") != std::string::npos)
            continue;
        if (const QRegularExpressionMatch open = notClosed.match(message); open.hasMatch()) {
            // Line numbers are 1-based. A number outside the file gives an empty line, and an
            // empty line never counts as open.
            const auto n = static_cast<std::size_t>(open.captured(2).toInt());
            const std::string line = n >= 1 && n <= lines.size() ? lines[n - 1] : std::string();
            const bool comment = open.captured(1) == QStringLiteral("Comment");
            // A comment is open when the line's last '{' has no '}' after it. A tag value is open
            // when the line has an odd number of double quotes; for example, [Event "Club] has one
            // quote and counts as open.
            const bool reallyOpen = comment
                                        ? line.rfind('{') != std::string::npos &&
                                              line.find('}', line.rfind('{')) == std::string::npos
                                        : std::count(line.begin(), line.end(), '"') % 2 == 1;
            if (reallyOpen) continue;
        }
        unwarranted << message;
    }
    return unwarranted;
}

// A board error the table is right to show: a value the file does not give ("?"), or a deal
// with hidden hands, which cannot be played.
bool WarrantedBoardError(const std::string& error) {
    // The value is the text after the first " : " of the error.
    const std::string value = error.substr(error.find(" : ") + 3);
    if (value == "?") return true;
    // Card letters are counted from the value's third character, which skips a lead such as "N:".
    // A full deal has 52, so fewer means a hidden hand. strchr also matches the string's closing
    // null, so a zero byte is excluded separately.
    const auto cards =
        std::count_if(value.begin() + std::min<std::size_t>(2, value.size()), value.end(),
                      [](char c) { return std::strchr("AKQJT98765432", c) != nullptr && c != 0; });
    return cards < 52;
}

// Runs work on the modal form once it is up (the step that opens it runs on another thread).
template <class Form, class Work>
void WhenShown(Work work, int tries = 500) {
    // Retries every 10 milliseconds, up to 500 times, because the modal form only appears once the
    // step that opens it runs. When the tries run out, the QVERIFY fails instead of work getting a
    // null form.
    QTimer::singleShot(10, [work, tries] {
        // Only an active modal widget of the wanted type counts, so any other dialog on top keeps
        // the polling going.
        auto* form = qobject_cast<Form*>(QApplication::activeModalWidget());
        if (form == nullptr && tries > 0) {
            WhenShown<Form>(work, tries - 1);
            return;
        }
        QVERIFY(form != nullptr);
        work(*form);
    });
}

}  // namespace

// Before each test, a fresh temporary folder is made, with a shelf of hand files in it and a shown
// desk built on the alerting bidder and the default solver. Each message box shown is recorded and
// answered from a queue.
class BridgeFileFormTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() {
        messages_.clear();
        answers_.clear();
        // A box without a Yes button is recorded and answered Ok. A question takes the next queued
        // answer, or No when none is queued, so a test must queue Yes for anything it wants
        // carried out.
        SetMessageResponder([this](const QString& text, QMessageBox::StandardButtons buttons) {
            messages_ << text;
            if (!(buttons & QMessageBox::Yes)) return QMessageBox::Ok;
            return answers_.isEmpty() ? QMessageBox::No : answers_.takeFirst();
        });
        dir_ = std::make_unique<QTemporaryDir>();
        folder_ = dir_->path().toStdString();
        // The trash of these tests is their own.
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(folder_ + "/xdg"));
        // Opening the new-hands file first gives the table a current file before any test picks
        // another.
        shelf_ = std::make_unique<BridgeHandFileShelf>(folder_);
        shelf_->OpenNewHands();
        // The desk is handed pointers to bidder_, solver_, dealing_ and the shelf, so these
        // members must outlive desk_.
        TableServices services{&bidder_, &solver_, shelf_.get(), &dealing_, {}, folder_, nullptr};
        services.Options.PlayerName = "Tess";
        services.Options.ClearTableTime = 1;
        services.Options.PlayClosedRoom = false;
        desk_ = std::make_unique<TDeskTop>(services);
        desk_->show();
        // Waits until the desk is on screen, so that mouse clicks in the tests reach real widgets.
        QVERIFY(QTest::qWaitForWindowExposed(desk_.get()));
    }

    void cleanup() {
        // Torn down in reverse order of building: the desk uses the shelf, and the shelf writes
        // into the temporary folder.
        desk_.reset();
        shelf_.reset();
        dir_.reset();
        // Clearing the responder lets message boxes show normally again after the test.
        SetMessageResponder({});
        qunsetenv("XDG_DATA_HOME");
    }

    void ARealPbnOpensThroughTheCatalogueAndItsFirstBoardIsPlayedToTheEnd() {
        const fs::path source =
            fs::path(CORVANE_TESTDATA) / "pbn" / "bridgepbn_three_test_records_crlf.pbn";
        // A missing shared data set skips the test instead of failing it.
        if (!fs::exists(source)) QSKIP("the shared test data is not here");
        fs::copy_file(source, folder_ + "/event.pbn");

        // Set up before the step below, because the form is modal and appears only while that step
        // runs.
        WhenShown<TBridgeFileForm>([](TBridgeFileForm& form) {
            const QList<QListWidgetItem*> found =
                form.FileList()->findItems(QStringLiteral("event.pbn"), Qt::MatchExactly);
            QCOMPARE(found.size(), 1);
            QListWidget* list = form.FileList();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(found[0]).center());
            // Converted at once, listed and still the one selected, with its boards beside it.
            QVERIFY(!list->findItems(QStringLiteral("event.ini"), Qt::MatchExactly).isEmpty());
            QCOMPARE(list->selectedItems().size(), 1);
            QCOMPARE(list->selectedItems()[0]->text(), QStringLiteral("event.pbn"));
            QCOMPARE(form.BoardList()->count(), 3);
            // Starts the first board not yet played. The checks after the step find hand 1 in
            // bidding, with South to call.
            QTest::mouseClick(form.Button(QStringLiteral("FirstNotPlayed")), Qt::LeftButton);
        });
        Run([this] { desk_->Controller().DealerChoice(DealerOptionsPanel::BridgeFile); });
        // The messages recorded while opening are judged against the original PBN text, so only
        // findings the file really warrants are let through.
        const QStringList errors = UnwarrantedMessages(messages_, ReadText(source.string()));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('|'))));

        TableController& table = desk_->Controller();
        // From now on the table works from the converted .ini file, not from the PBN.
        QCOMPARE(QString::fromStdString(shelf_->Current()->FileName()),
                 QStringLiteral("event.ini"));
        QCOMPARE(table.State().HandNumber, 1);
        QCOMPARE(table.State().Phase, PhaseBidding);
        QCOMPARE(table.State().CurrentSeat, South);
        // The other seats come from the passing bidder, so this single bid ends the auction.
        QTest::mouseClick(desk_->Box()->CallButton(BidCode(1, NoTrump)), Qt::LeftButton);
        // Settle lets the desk's queued steps and events finish before the phase is read.
        Settle();
        QCOMPARE(table.State().Phase, PhaseBiddingOver);
        QTest::mouseClick(desk_->Button(QStringLiteral("StartButton")), Qt::LeftButton);
        Settle();
        // FastClaim plays out the rest of the hand, so all 52 cards count as played.
        QTest::mouseClick(desk_->Button(QStringLiteral("FastClaim")), Qt::LeftButton);
        Settle();
        QCOMPARE(table.State().Phase, PhaseHandOver);
        QCOMPARE(table.State().CardsPlayed, 52);

        // The result is in the converted file, with the systems and the alert.
        const std::string text = ReadText(folder_ + "/event.ini");
        // The result is stored in a section named for the deal and the player.
        const auto at = text.find("[_1.Tess]");
        QVERIFY(at != std::string::npos);
        // The section runs up to the first blank line after it. If there is none, find gives npos
        // and the substring runs to the end of the text.
        const std::string result = text.substr(at, text.find("\n\n", at) - at);
        QVERIFY2(result.find("BidSystemNS=Our Card") != std::string::npos, result.c_str());
        QVERIFY(result.find("BidSystemEW=Their Card") != std::string::npos);
        // The alert is stored under the index of the call, (1) here, with the text AcceptCall
        // returned, which holds the call's numeric code.
        QVERIFY(result.find("(1)=Alert " + std::to_string(int(BidCode(1, NoTrump)))) !=
                std::string::npos);
        QVERIFY(result.find("Contract=1N") != std::string::npos);
        // Only the side the score belongs to is checked, not its amount.
        QVERIFY(result.find("Score=NS ") != std::string::npos);
    }

    void EveryRealPbnAndLinFileOpensWithoutAMessage() {
        std::vector<fs::path> files = TestDataFiles("pbn");
        for (const fs::path& lin : TestDataFiles("lin")) files.push_back(lin);
        if (files.empty()) QSKIP("the shared test data is not here");
        // The catalogue and form are built without the desk, so each file is opened by calling
        // OpenFile directly.
        BridgeFileCatalogue catalogue(*shelf_, "Tess", folder_, AskWithMessageBoxes(nullptr));
        TBridgeFileForm form(catalogue, {});
        QStringList problems;  // every file's, so that one run shows them all
        for (const fs::path& file : files) {
            const QString name = QString::fromStdString(file.filename().string());
            // The catalogue works on the test folder, so each file is copied there before it is
            // opened.
            fs::copy_file(file, folder_ + "/" + file.filename().string());
            // Cleared for each file, so that the message count and the findings belong to that
            // file alone.
            messages_.clear();
            form.OpenFile(name);
            const QStringList errors = UnwarrantedMessages(messages_, ReadText(file.string()));
            // Opening a file may show at most one message, the reading report.
            if (messages_.size() > 1) problems << name + QStringLiteral(": more than one message");
            if (!errors.isEmpty())
                problems << name + QStringLiteral(": ") + errors.join(QLatin1Char('|'));
            // The converted file keeps the source's stem with an .ini extension; for example,
            // "event.pbn" gives "event.ini".
            const QString ini = QString::fromStdString(file.stem().string() + ".ini");
            if (form.FileList()->findItems(ini, Qt::MatchExactly).isEmpty())
                problems << ini + QStringLiteral(" not listed");
            // Every board the table would refuse is one it is right to refuse.
            TBridgeINI& hands = shelf_->CurrentFile()->Ini();
            // The form's board list must hold exactly the boards of the converted file.
            if (form.BoardList()->count() != hands.BoardCount())
                problems << ini + QStringLiteral(" board list");
            for (const int board : hands.Boards()) {
                // A board whose load returns zero or less is skipped. For any other board, every
                // entry in ErrorList must be one the table is right to show.
                if (hands.LoadBoard(board) <= 0) continue;
                for (const std::string& error : hands.ErrorList) {
                    if (!WarrantedBoardError(error))
                        problems << ini + QStringLiteral(" board %1: ").arg(board) +
                                        QString::fromStdString(error);
                }
            }
        }
        // Each problem is printed, cut to 300 characters, before the single verdict, so one
        // failing run names every file at fault.
        for (const QString& problem : problems) qWarning("%s", qPrintable(problem.left(300)));
        QVERIFY2(problems.isEmpty(),
                 qPrintable(QStringLiteral("%1 files with problems").arg(problems.size())));
    }

    void AFileFullOfUnknownTagsIsSummedUpInOneListedReport() {
        // Three games, each with tags the program has no use for, and one comment left open.
        const std::vector<std::string> hands{"AKQJ.T98.765.432", "T98.765.432.AKQJ", "765.432.AKQJ.T98",
                                             "432.AKQJ.T98.765"};
        std::string text;
        // Three boards rotate the same four hands by one seat per board. For board 1, North gets
        // hands[1], East hands[2], South hands[3] and West hands[0].
        for (int board = 1; board <= 3; ++board) {
            std::string deal = "N:";
            for (int seat = 0; seat < 4; ++seat)
                deal += hands[std::size_t((seat + board) % 4)] + (seat < 3 ? " " : "");
            // Each board carries three tags the program does not use, the last one named after its
            // board. That makes five distinct names: AnnotatorNA, EastNA, Extra1, Extra2 and
            // Extra3.
            text += "[Event \"Club\"]\n[Board \"" + std::to_string(board) +
                    "\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n[Deal \"" + deal +
                    "\"]\n[AnnotatorNA \"x\"]\n[EastNA \"y\"]\n[Extra" + std::to_string(board) + " \"z\"]\n\n";
        }
        text += "{ never closed\n";
        std::ofstream(folder_ + "/club.pbn") << text;
        // The reading report goes to ShowReading, which shows the whole file's findings in one
        // box.
        BridgeFileCatalogue catalogue(*shelf_, "Tess", folder_, AskWithMessageBoxes(nullptr),
                                      [](const ReadingReport& report) { ShowReading(nullptr, report); });
        TBridgeFileForm form(catalogue, {});

        form.OpenFile(QStringLiteral("club.pbn"));
        QCOMPARE(messages_.size(), 1);
        const QStringList lines = messages_[0].split(QLatin1Char('\n'));
        QCOMPARE(lines[0], QStringLiteral("3 deals read from club.pbn."));
        QVERIFY2(lines[1].startsWith(QStringLiteral("1 problem was found")), qPrintable(messages_[0]));
        QCOMPARE(lines[2], QStringLiteral("5 tags the program does not use were kept with the deals."));
        // The open comment comes first, then each unknown name once, although AnnotatorNA and
        // EastNA appear on every board.
        QCOMPARE(Findings(messages_),
                 (QStringList{QStringLiteral("Comment not closed at line 28"),
                              QStringLiteral("AnnotatorNA"), QStringLiteral("EastNA"),
                              QStringLiteral("Extra1"), QStringLiteral("Extra2"),
                              QStringLiteral("Extra3")}));

        // Shown to a person, the details scroll in a list under the summary.
        SetMessageResponder({});
        int listed = -1;
        // The report box is modal, so this timer inspects and accepts it once OpenFile has put it
        // up.
        QTimer::singleShot(0, [&listed] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box != nullptr && box->objectName() == QStringLiteral("ReadingReport"));
            listed = box->findChild<QListWidget*>(QStringLiteral("Details"))->count();
            qobject_cast<QDialog*>(box)->accept();
        });
        form.OpenFile(QStringLiteral("club.pbn"));
        // Six detail lines, the same findings compared above.
        QCOMPARE(listed, 6);
    }

    void TheCatalogueRefusesOptionsDeletesAndGoesBackToNewHands() {
        std::ofstream(folder_ + "/Options.ini") << "[Options]\n";
        std::ofstream(folder_ + "/club.ini")
            << "[_1]\nBoard=5\nDealer=N\nVulnerable=None\nDeal=N:AKQJ.T98.765.432 "
               "T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765\n\n";
        BridgeFileCatalogue catalogue(*shelf_, "Tess", folder_, AskWithMessageBoxes(nullptr));
        TBridgeFileForm form(catalogue, {});
        QCOMPARE(form.FileList()->count(), 2);  // club and Options: New Hands is not written yet
        // With nothing selected yet, deleting is disabled.
        QVERIFY(!form.Button(QStringLiteral("DeleteFiles"))->isEnabled());

        // An options file is refused, and the shelf stays on the new-hands file.
        form.OpenFile(QStringLiteral("Options.ini"));
        QCOMPARE(messages_, QStringList{QStringLiteral("This is not a \"Bridge File\"")});
        QCOMPARE(QString::fromStdString(shelf_->Current()->FileName()),
                 QStringLiteral("New Hands.ini"));

        form.OpenFile(QStringLiteral("club.ini"));
        QCOMPARE(form.BoardList()->count(), 1);
        QCOMPARE(form.BoardList()->item(0)->text(), QStringLiteral("5"));
        QVERIFY(form.Button(QStringLiteral("FirstNotPlayed"))->isEnabled());
        // No board is selected in the board list, so only the first-not-played choice is
        // available.
        QVERIFY(!form.Button(QStringLiteral("PlaySelected"))->isEnabled());
        // Several selected: no board list, no first board.
        form.FileList()->item(1)->setSelected(true);
        QCOMPARE(form.BoardList()->count(), 0);
        QVERIFY(!form.Button(QStringLiteral("FirstNotPlayed"))->isEnabled());
        // Converting still works with several files selected.
        QVERIFY(form.Button(QStringLiteral("ConvertToPbn"))->isEnabled());

        form.FileList()->clearSelection();
        // Only club.ini is selected for deletion.
        form.FileList()->findItems(QStringLiteral("club.ini"), Qt::MatchExactly)[0]->setSelected(
            true);
        // The question is queued a Yes, because the responder answers No by default.
        answers_ = {QMessageBox::Yes};
        QTest::mouseClick(form.Button(QStringLiteral("DeleteFiles")), Qt::LeftButton);
        QCOMPARE(messages_.last(), QStringLiteral("Send club.ini to the Recycle Bin?"));
        QVERIFY(!fs::exists(folder_ + "/club.ini"));
        QCOMPARE(form.FileList()->count(), 1);
        // The deleted file was the current one, so the shelf has no current file until the form
        // closes.
        QCOMPARE(shelf_->Current(), nullptr);
        // Rejecting the form falls back to the new-hands file.
        form.reject();
        QCOMPARE(QString::fromStdString(shelf_->Current()->FileName()),
                 QStringLiteral("New Hands.ini"));
    }

    void AChosenBoardIsPlayedNext() {
        std::ofstream(folder_ + "/club.ini")
            << "[_1]\nBoard=5\nDealer=N\nVulnerable=None\nDeal=N:AKQJ.T98.765.432 "
               "T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765\n\n"
               "[_2]\nBoard=6\nDealer=E\nVulnerable=NS\nDeal=N:AKQJ.T98.765.432 "
               "T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765\n\n";
        // Inside the form, the file is opened by call, the second row (board 6) is picked, and
        // PlaySelected is clicked.
        WhenShown<TBridgeFileForm>([](TBridgeFileForm& form) {
            form.OpenFile(QStringLiteral("club.ini"));
            QListWidget* boards = form.BoardList();
            QCOMPARE(boards->count(), 2);
            QTest::mouseClick(boards->viewport(), Qt::LeftButton, {},
                              boards->visualItemRect(boards->item(1)).center());
            QTest::mouseClick(form.Button(QStringLiteral("PlaySelected")), Qt::LeftButton);
        });
        Run([this] { desk_->Controller().DealerChoice(DealerOptionsPanel::BridgeFile); });
        // The chosen deal is the file's second section, so the hand number is 2 while the board
        // text reads 6.
        QCOMPARE(desk_->Controller().State().HandNumber, 2);
        QCOMPARE(desk_->Controller().Board().BoardText, std::string("6"));
    }

    void SavingAHandCopiesItToSavedHands() {
        // Two empty .ini files are written, and only Slams.ini appears among the save targets
        // checked below.
        std::ofstream(folder_ + "/Slams.ini") << "";
        std::ofstream(folder_ + "/TF_1.ini") << "";
        // The seed dialog is answered with seed 12345, so a dealt hand is on the table. Other
        // forms get no scripted answer.
        desk_->SetFormResponder([](Form form, std::int32_t) -> std::optional<FormResult> {
            if (form == Form::SeedDialog) return FormResult{true, 12345};
            return std::nullopt;
        });
        Run([this] { desk_->Controller().DealerChoice(DealerOptionsPanel::Seed); });
        const int board = desk_->Controller().State().HandNumber;
        WhenShown<TSaveHandDlg>([board](TSaveHandDlg& dialog) {
            QCOMPARE(dialog.windowTitle(),
                     QStringLiteral("Save ") + QString::fromStdString(DealSectionName(board)));
            QStringList listed;
            for (int i = 0; i < dialog.Targets()->count(); ++i)
                listed << dialog.Targets()->itemText(i);
            QCOMPARE(listed,
                     (QStringList{QStringLiteral("Saved Hands.ini"), QStringLiteral("Slams.ini")}));
            // Saved Hands.ini is listed first and is the default choice.
            QCOMPARE(dialog.Targets()->currentText(), QStringLiteral("Saved Hands.ini"));
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("SaveHand")),
                              Qt::LeftButton);
        });
        Run([this] { desk_->Controller().SaveHandClick(); });
        const std::string saved = ReadText(folder_ + "/Saved Hands.ini");
        // The saved hand becomes the first section of Saved Hands.ini.
        QVERIFY2(saved.find("[_1]") != std::string::npos, saved.c_str());
        QVERIFY(saved.find("Deal=") != std::string::npos);
        // Saving does not move the table off its hand.
        QCOMPARE(desk_->Controller().State().HandNumber, board);
    }

    void MatchFilesGoToTheTrashWithTheirCompanions() {
        // Two matches, each known by its .dat file, with Match1's .blb and .ini files as its
        // companions.
        for (const char* name : {"Match1.dat", "Match1.blb", "Match1.ini", "Match2.dat"})
            std::ofstream(folder_ + "/" + name) << "x";
        TDeleteMatchesForm form(folder_, {});
        // Only the .dat files are listed, one row per match.
        QCOMPARE(form.FileList()->count(), 2);
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("DeleteMatches")),
                          Qt::LeftButton);
        // Clicking with nothing selected only shows a message.
        QCOMPARE(messages_, QStringList{QStringLiteral("No files selected to delete")});
        form.FileList()->item(0)->setSelected(true);
        answers_ = {QMessageBox::Yes};
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("DeleteMatches")),
                          Qt::LeftButton);
        QCOMPARE(messages_.last(), QStringLiteral("Send Match1.dat to the Recycle Bin?"));
        QCOMPARE(form.FileList()->count(), 1);
        QVERIFY(!fs::exists(folder_ + "/Match1.blb"));
        QVERIFY(!fs::exists(folder_ + "/Match1.ini"));
        // With XDG_DATA_HOME pointed into the folder, trashed files land under its Trash/files
        // directory.
        QVERIFY(fs::exists(folder_ + "/xdg/Trash/files/Match1.ini"));
        // The match that was not selected is left in place.
        QVERIFY(fs::exists(folder_ + "/Match2.dat"));
    }

  private:
    // Starts a step on the desk, waits for it to finish, and then lets the events it caused
    // settle.
    template <class Step>
    void Run(Step step) {
        desk_->RunStep(step);
        desk_->WaitForSteps();
        Settle();
    }

    // Handling events can queue desk steps, and steps can post events, so the two are alternated a
    // few times to drain both.
    void Settle() {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            desk_->WaitForSteps();
        }
    }

    // Also gives the stored results their alerts and system names.
    AlertingBidder bidder_;
    DefaultCardSolver solver_;
    DealingState dealing_;
    std::unique_ptr<QTemporaryDir> dir_;
    std::string folder_;
    std::unique_ptr<BridgeHandFileShelf> shelf_;
    std::unique_ptr<TDeskTop> desk_;
    // The text of every message box shown since init, in order.
    QStringList messages_;
    // Queued answers to questions, taken from the front.
    QList<QMessageBox::StandardButton> answers_;
};

CORVANE_UI_TEST(BridgeFileFormTest)

}  // namespace corvane::ui::test

#include "BridgeFileFormTest.moc"
