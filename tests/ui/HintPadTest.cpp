// The bid definition pad and the code-table dialog as the person uses them: what a call shows,
// editing its definition and storing it, each refusal, and the pad in the screenshot run.
#include "UiTest.h"

#include "bidding/BidSelection.h"
#include "bidding/BiddingCase.h"
#include "ui/bidding/TAlertHelper.h"
#include "ui/bidding/THintPad.h"
#include "ui/common/Messages.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace corvane::ui::test {

// Used by the screenshot test, which then expects a zero exit code and a readable image at file.
void RunScreenshot(QProcess& program, const QTemporaryDir& home, const QString& file,
                   const QStringList& more);

namespace {

// Returns an empty string when the file cannot be opened, so a missing file compares equal to an
// empty one; bytes are read as Latin-1, one character per byte.
QString ReadText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// Truncate replaces any earlier content. A failing QVERIFY here returns only from this helper, and
// the failure stays recorded for the calling test.
void WriteText(const QString& path, const QByteArray& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// Selecting all first makes the typed text replace the field, and typing key by key raises the
// same edit signals a person would, which is what enables Save.
void Type(QLineEdit* field, const QString& text) {
    field->selectAll();
    QTest::keyClicks(field, text);
}

}  // namespace

// Each test starts from a fresh temporary copy of the shipped data plus a personal MyStyle.txt,
// and from a bidder context built from them with South to call on a fixed deal.
class HintPadTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() {
        messages_.clear();
        SetMessageResponder([this](const QString& text, QMessageBox::StandardButtons buttons) {
            messages_ << text;
            // A question offering Yes receives answer_; any other message is acknowledged with Ok.
            return buttons & QMessageBox::Yes ? answer_ : QMessageBox::Ok;
        });
        answer_ = QMessageBox::No;
        dir_ = std::make_unique<QTemporaryDir>();
        // Every shipped file is copied so that tests may rewrite the definition and alert files
        // without touching the source tree.
        const QDir shipped(QStringLiteral(CORVANE_SOURCE_DIR "/data"));
        for (const QString& name : shipped.entryList(QDir::Files)) {
            QVERIFY(QFile::copy(shipped.filePath(name), dir_->filePath(name)));
        }
        // The person's own two-way opening of one heart.
        WriteText(dir_->filePath(QStringLiteral("MyStyle.txt")),
                  "[STD]\r\n1H=P12-21 H5+ !7 OR P10-11 H6+ MDY1/2/25 \r\n");
        // LoadBiddingData returns an error text that is empty on success; the same card name is
        // passed twice.
        data_ = std::make_unique<BiddingData>();
        QCOMPARE(QString::fromStdString(
                     LoadBiddingData(*data_, Folder(), "Std American.cc", "Std American.cc")),
                 QString());
        // Definitions are attached before BuildDatabases runs and are read from the same temporary
        // folder, with its CnvtOrder.txt.
        data_->Definitions =
            std::make_unique<DefinitionFiles>(Folder(), Folder() + "CnvtOrder.txt");
        BuildDatabases(*data_);
        context_ = std::make_unique<BidderContext>();
        AttachBiddingData(*context_, *data_);
        DealHoldings deal{};
        // In this deal South holds the first hand, with five spades and four hearts; StartAuction
        // then gives South the first call.
        QVERIFY(DealFromPbn("S:AKQ32.K432.Q2.32 JT9.QJT.AKJ.QJT9 874.A987.T98.876 65.65.76543.AK54",
                            deal));
        SeatDeal(*context_, deal);
        StartAuction(*context_, South);
    }

    void cleanup() {
        SetMessageResponder({});
        context_.reset();
        data_.reset();
        dir_.reset();
    }

    void ViewingShowsTheDefinitionOneAlternativeAtATime() {
        // TestPad opens on 1H, whose MyStyle.txt definition has two alternatives joined by OR, so
        // the counter starts at 1/2. The first alternative splits into fields: P12-21 gives points
        // 12-21, H5+ gives hearts 5+, and !7 goes to Other.
        THintPad pad(HintPadSession(*context_, BidMode::TestPad, BidCode(1, Hearts)), data_.get(),
                     Folder());
        QCOMPARE(pad.windowTitle(), QStringLiteral("Bid Definition Box - South"));
        QVERIFY(pad.Label(QStringLiteral("CallLabel"))->font().bold());
        // The alert label holds the text of alert code 7 from the loaded alerts, matching the !7
        // in the definition.
        QCOMPARE(pad.Label(QStringLiteral("AlertLabel"))->text(), FromAlerts("7"));
        QCOMPARE(pad.Field(QStringLiteral("PointsEdit"))->text(), QStringLiteral("12-21"));
        QCOMPARE(pad.Field(QStringLiteral("HeartsEdit"))->text(), QStringLiteral("5+"));
        QCOMPARE(pad.Field(QStringLiteral("OtherEdit"))->text(), QStringLiteral("!7"));
        QCOMPARE(pad.Field(QStringLiteral("SequenceEdit"))->text(), QStringLiteral("1H"));
        QCOMPARE(pad.Field(QStringLiteral("SectionEdit"))->text(), QStringLiteral("STD"));
        QCOMPARE(pad.Label(QStringLiteral("RangeLabel"))->text(), QStringLiteral("12-21"));
        QCOMPARE(pad.Label(QStringLiteral("CounterLabel"))->text(), QStringLiteral("1/2"));
        QCOMPARE(pad.Label(QStringLiteral("JoinerLabel"))->text(), QStringLiteral("&"));
        QVERIFY(!pad.Label(QStringLiteral("ScoreLabel"))->text().isEmpty());
        // Save stays disabled until something is edited, and Prior is off on the first
        // alternative.
        QVERIFY(!pad.Button(QStringLiteral("SaveButton"))->isEnabled());
        QVERIFY(!pad.Button(QStringLiteral("PriorOrButton"))->isEnabled());

        // On the last alternative Next turns off and Prior turns on, and the section field can be
        // edited only on the first alternative.
        QTest::mouseClick(pad.Button(QStringLiteral("NextOrButton")), Qt::LeftButton);
        QCOMPARE(pad.Label(QStringLiteral("CounterLabel"))->text(), QStringLiteral("2/2"));
        QVERIFY(!pad.Button(QStringLiteral("NextOrButton"))->isEnabled());
        QVERIFY(pad.Button(QStringLiteral("PriorOrButton"))->isEnabled());
        QCOMPARE(pad.Field(QStringLiteral("PointsEdit"))->text(), QStringLiteral("10-11"));
        QCOMPARE(pad.Field(QStringLiteral("OtherEdit"))->text(), QString());  // no date stamp
        QVERIFY(!pad.Field(QStringLiteral("SectionEdit"))->isEnabled());

        // Explaining a call made shows it and changes nothing.
        AcceptCall(*context_, BidCode(1, Spades));
        // ForLastCall explains the 1S just accepted for South. That pad is read-only, so its
        // fields and editing buttons are disabled and only Cancel stays enabled.
        THintPad explain(HintPadSession::ForLastCall(*context_, South), data_.get(), Folder());
        QCOMPARE(explain.Field(QStringLiteral("SequenceEdit"))->text(), QString());
        QVERIFY(!explain.Field(QStringLiteral("SpadesEdit"))->text().isEmpty());
        for (const char* name : {"PointsEdit", "OtherEdit", "SequenceEdit"}) {
            QVERIFY(!explain.Field(QString::fromLatin1(name))->isEnabled());
        }
        for (const char* name : {"SaveButton", "AcceptButton", "AddMeaningButton", "EraseButton"}) {
            QVERIFY(!explain.Button(QString::fromLatin1(name))->isEnabled());
        }
        QVERIFY(explain.Button(QStringLiteral("CancelButton"))->isEnabled());
        QVERIFY(explain.Label(QStringLiteral("ScoreLabel"))->text().isEmpty());
    }

    void EditingAndSavingStoresTheDefinitionTheBidderThenUses() {
        // The test expects 1S first, since South's four hearts miss the H5+ of 1H, and then 1H
        // once hearts 4+ has been saved.
        ChooseComputerCall(*context_, false);
        QCOMPARE(int(context_->ChosenCall), int(BidCode(1, Spades)));
        THintPad pad(HintPadSession(*context_, BidMode::Hint, BidCode(1, Hearts)), data_.get(),
                     Folder());
        pad.show();
        Type(pad.Field(QStringLiteral("HeartsEdit")), QStringLiteral("4+"));
        QVERIFY(pad.Button(QStringLiteral("SaveButton"))->isEnabled());
        Type(pad.Field(QStringLiteral("OtherEdit")), QStringLiteral("!7 R400"));
        // The button turns the first alternative's point letter from P to O, as the saved line
        // shows.
        QTest::mouseClick(pad.HcpButton(), Qt::LeftButton);
        // Adding a meaning appends a third alternative and moves to it with R400 in its Other
        // field; Erase removes it again, leaving two.
        QTest::mouseClick(pad.Button(QStringLiteral("AddMeaningButton")), Qt::LeftButton);
        QCOMPARE(pad.Label(QStringLiteral("CounterLabel"))->text(), QStringLiteral("3/3"));
        QCOMPARE(pad.Field(QStringLiteral("OtherEdit"))->text(), QStringLiteral("R400"));
        QTest::mouseClick(pad.Button(QStringLiteral("EraseButton")), Qt::LeftButton);
        QCOMPARE(pad.Label(QStringLiteral("CounterLabel"))->text(), QStringLiteral("2/2"));
        // Saving closes the pad with SavedResult and no message, and the file holds the edited
        // first alternative beside the unchanged second.
        QTest::mouseClick(pad.Button(QStringLiteral("SaveButton")), Qt::LeftButton);
        QCOMPARE(pad.result(), THintPad::SavedResult);
        QCOMPARE(messages_, QStringList());
        // On failure the whole file is printed, so the stored line can be seen.
        QVERIFY2(ReadText(dir_->filePath(QStringLiteral("MyStyle.txt")))
                     .contains(QStringLiteral("1H=O12-21 H4+ !7 R400 OR P10-11 H6+ MDY")),
                 qPrintable(ReadText(dir_->filePath(QStringLiteral("MyStyle.txt")))));
        ChooseComputerCall(*context_, false);
        QCOMPARE(int(context_->ChosenCall), int(BidCode(1, Hearts)));
    }

    void EachRefusalKeepsThePadOpenAndStoresNothing() {
        // Three bad edits are each refused with a message, in order: a bad sequence, the unknown
        // code Z5 and an overlong definition. The file must stay exactly as it was.
        const QString before = ReadText(dir_->filePath(QStringLiteral("MyStyle.txt")));
        THintPad pad(HintPadSession(*context_, BidMode::TestPad, BidCode(1, Hearts)), data_.get(),
                     Folder());
        pad.show();
        QPushButton* save = pad.Button(QStringLiteral("SaveButton"));
        Type(pad.Field(QStringLiteral("SequenceEdit")), QStringLiteral("1C--1H"));
        QTest::mouseClick(save, Qt::LeftButton);
        Type(pad.Field(QStringLiteral("SequenceEdit")), QStringLiteral("1H"));
        Type(pad.Field(QStringLiteral("OtherEdit")), QStringLiteral("Z5"));
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY(!save->isEnabled());  // until the next edit
        // 996 copies of B make the definition longer than the pad accepts.
        Type(pad.Field(QStringLiteral("OtherEdit")), QString(996, QLatin1Char('B')));
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(messages_,
                 (QStringList{QStringLiteral("Error in the \"Bidding Sequence\""),
                              QStringLiteral("Bid: 1H\nCoding Error: Unknown Bid Information code"),
                              QString::fromLatin1(DefinitionTooLongMessage.data(),
                                                  qsizetype(DefinitionTooLongMessage.size()))}));
        // A refusal leaves the pad open instead of closing it.
        QVERIFY(pad.isVisible());
        QCOMPARE(ReadText(dir_->filePath(QStringLiteral("MyStyle.txt"))), before);
    }

    void CodeTableIsSearchedEditedAndSaved() {
        // A fresh three-code table. The grid sorts codes as text, which puts 17 before 2.
        WriteText(dir_->filePath(QStringLiteral("Alerts.txt")),
                  "1=Stayman\r\n2=Transfer\r\n17=Weak two\r\n");
        CodeTable inUse;
        TAlertHelper helper(code_table::Alerts, Folder(), &inUse);
        QCOMPARE(helper.windowTitle(), QStringLiteral("Alerts & Convention Codes"));
        QTableWidget* grid = helper.Grid();
        QCOMPARE(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Alert Message"));
        QCOMPARE(grid->rowCount(), 3);
        QVERIFY(!helper.SaveButton()->isEnabled());
        grid->item(1, 1)->setText(QStringLiteral("Weak two-bid"));  // sorted: 1, 17, 2
        QVERIFY(helper.SaveButton()->isEnabled());
        grid->setCurrentCell(1, 0);
        // The row inserted at row 1 gets code 18, one above 17, and pushes 2 down.
        helper.InsertClick();
        QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("18"));
        grid->item(1, 1)->setText(QStringLiteral("Splinter"));
        // Saving writes code=text lines in grid order with CR LF endings and updates the table in
        // use, so AlertText finds code 18 at once.
        QTest::mouseClick(helper.SaveButton(), Qt::LeftButton);
        QCOMPARE(ReadText(dir_->filePath(QStringLiteral("Alerts.txt"))),
                 QStringLiteral("1=Stayman\r\n17=Weak two-bid\r\n18=Splinter\r\n2=Transfer\r\n"));
        QCOMPARE(QString::fromStdString(AlertText(inUse, "18")), QStringLiteral("Splinter"));

        // A search with unsaved edits asks first; No drops them, and a filtered list is not saved.
        grid->item(0, 1)->setText(QStringLiteral("Stayman asks"));
        // The first typed letter asks about the unsaved edit. Because answer_ is No, the edit is
        // dropped and row 0 shows Stayman again.
        QTest::keyClicks(helper.SearchField(), QStringLiteral("t"));
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0], QString::fromLatin1(SearchWithEditsQuestion.data(),
                                                   qsizetype(SearchWithEditsQuestion.size())));
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("Stayman"));
        // With "tran" typed only Transfer is left. Editing, deleting and saving in this filtered
        // list just shows a message, and the file keeps 2=Transfer.
        QTest::keyClicks(helper.SearchField(), QStringLiteral("ran"));
        QCOMPARE(grid->rowCount(), 1);
        grid->item(0, 1)->setText(QStringLiteral("Jacoby transfer"));
        helper.DeleteClick();
        QTest::mouseClick(helper.SaveButton(), Qt::LeftButton);
        // The window shows the message's carriage return as a line break.
        QCOMPARE(messages_.last(), QString::fromLatin1(FilteredSaveMessage.data(),
                                                       qsizetype(FilteredSaveMessage.size()))
                                       .replace(QLatin1Char('\r'), QLatin1Char('\n')));
        QVERIFY(ReadText(dir_->filePath(QStringLiteral("Alerts.txt")))
                    .contains(QStringLiteral("2=Transfer")));
    }

    void ScreenshotRunOpensThePadOnTheHint() {
        QTemporaryDir home;
        QProcess program;
        const QString file = home.filePath(QStringLiteral("pad.png"));
        // The screenshot run writes a PNG; a zero exit code and a loadable image are required
        // before any pixels are counted.
        RunScreenshot(program, home, file, {QStringLiteral("--hint-pad")});
        QCOMPARE(program.exitCode(), 0);
        const QImage shot(file);
        QVERIFY(!shot.isNull());
        // The pad's dark green lies over the middle of the window.
        int pad = 0;
        // Samples every fourth pixel of the middle third in each direction. A 900 by 600 shot
        // gives 75 by 50, so 3750 samples, and more than 200 of them must be exactly the pad's
        // colour.
        for (int y = shot.height() / 3; y < shot.height() * 2 / 3; y += 4) {
            for (int x = shot.width() / 3; x < shot.width() * 2 / 3; x += 4)
                pad += shot.pixelColor(x, y) == QColor(0, 96, 64);
        }
        QVERIFY2(pad > 200, qPrintable(QString::number(pad)));
    }

  private:
    // The trailing slash lets the loaders append file names directly, as in Folder() +
    // "CnvtOrder.txt".
    std::string Folder() const { return dir_->path().toStdString() + "/"; }
    // Reads the alerts loaded into data_, so it works only after init has run.
    QString FromAlerts(const char* code) const {
        return QString::fromStdString(AlertText(data_->Alerts, code));
    }

    QStringList messages_;
    // The reply to any question offering Yes; init resets it to No for each test.
    QMessageBox::StandardButton answer_ = QMessageBox::No;
    // Reset in cleanup after context_ and data_, which were built from the files in it.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<BiddingData> data_;
    std::unique_ptr<BidderContext> context_;
};

CORVANE_UI_TEST(HintPadTest)

}  // namespace corvane::ui::test

#include "HintPadTest.moc"
