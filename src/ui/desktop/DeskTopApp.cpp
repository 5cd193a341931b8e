/*
 * Starts the desktop program: it parses the command line, prepares the data folder and the player,
 * then builds the bidding data, bidder, solver, hand-file shelf and table window. Without
 * --screenshot it loads the alert table and cards from a zero-delay timer once the window is up,
 * runs the event loop and closes the hand files at the end. With --screenshot it answers all
 * messages itself, deals with a fixed seed, drives the table to the chosen moment, saves a PNG and
 * exits with 0 or 1. The help, form and card editor pictures return before any bidding data is
 * built; review, replay, hint pad and the plain table come after the tables are loaded.
 */
#include "ui/desktop/DeskTopApp.h"

#include "bidding/BiddingData.h"
#include "bidding/CardReload.h"
#include "bidding/SideDatabases.h"
#include "cards/Dealer.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "table/BridgeHandFile.h"
#include "table/MemoryHandFile.h"
#include "table/RuleBidder.h"
#include "table/SdsSolverLibrary.h"
#include "ui/bidding/THintPad.h"
#include "ui/table/HandReviewDialog.h"
#include "ui/common/Messages.h"
#include "ui/common/Text.h"
#include "ui/convention/CCEditorRun.h"
#include "ui/desktop/DealerOptionsPanel.h"
#include "ui/desktop/FormScreenshot.h"
#include "ui/desktop/TDeskTop.h"
#include "ui/help/HelpViewer.h"
#include "ui/settings/Colors.h"
#include "ui/settings/SettingsForms.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QEventLoop>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <cstdlib>
#include <filesystem>

namespace corvane::ui {

namespace {

constexpr const char* ApplicationTitle = "Corvane 6.2";
constexpr std::int32_t ScreenshotSeed = 12345;

// A variable that is set but empty counts as absent.
bool HasValue(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Deals with a fixed seed and bids 1NT for the person (or passes when that is not possible). With
// `stopInAuction` it stops when the person is to call the second time, the auction in view;
// else it passes on to the end of the auction, starts the play and plays the person's default
// cards until two cards lie on the table.
void PlayToMidTrick(TDeskTop& desk, bool stopInAuction) {
    TableController& table = desk.Controller();
    // Each step is queued on the desk and waited for, so the table state read afterwards already
    // includes that step.
    auto run = [&desk](std::function<void()> step) {
        desk.RunStep(std::move(step));
        desk.WaitForSteps();
    };
    run([&table] {
        table.DealerChoice(DealerOptionsPanel::Seed);
    });
    // The guard stops after 40 calls in case the phase never leaves bidding.
    for (int guard = 0; guard < 40 && table.State().Phase == PhaseBidding; ++guard) {
        // Fewer than four calls means the first round, which holds the person's first call; after
        // it the person only passes, or the run stops when only the auction is wanted.
        const bool first = table.Auction().Calls().size() < 4;
        if (stopInAuction && !first) return;
        // 1NT is bid only when it is still legal, for example not after a higher opening bid;
        // otherwise the call is a pass.
        run([&table, first] { table.ProcessBid(first && table.Auction().IsLegal(BidCode(1, NoTrump)) ? "N1" : "PA"); });
    }
    if (stopInAuction) return;
    // A finished auction needs the start button before any card can be played.
    if (table.State().Phase == PhaseBiddingOver) run([&table] { table.StartButtonClick(); });
    // Each Enter plays the person's default card; the loop ends once two cards are on the table,
    // after at most eight steps.
    for (int guard = 0; guard < 8 && table.State().Phase == PhasePlaying && table.State().CardsPlayed < 2; ++guard) {
        run([&table] { table.KeyDown(TableKey::Of(KeyCode::Enter)); });
    }
}

// Nobody is there to answer during the screenshot run: questions get "No", notes are passed over
// (and printed, so they are not lost).
void AnswerForThePerson() {
    SetMessageResponder([](const QString& text, QMessageBox::StandardButtons buttons) {
        std::fprintf(stderr, "corvane: %s\n", qPrintable(text));
        // Any question offering Yes is answered No; every other message is acknowledged with Ok
        // after being printed.
        return buttons & QMessageBox::Yes ? QMessageBox::No : QMessageBox::Ok;
    });
}

int TakeScreenshot(TDeskTop& desk, const QString& file, bool duringAuction) {
    // The seed dialog is accepted with the fixed seed, so every run deals the same board; other
    // forms get a default-constructed result.
    desk.SetFormResponder([](Form form, std::int32_t) -> std::optional<FormResult> {
        if (form == Form::SeedDialog) return FormResult{true, ScreenshotSeed};
        return FormResult{};
    });
    PlayToMidTrick(desk, duringAuction);
    // Pending paint events are handled before the window is grabbed.
    QApplication::processEvents();
    if (!desk.grab().save(file, "PNG")) {
        std::fprintf(stderr, "corvane: cannot write %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}

// The person's first chance to call, with the definition pad open on the computer's hint for it,
// the pad drawn over the window in the picture.
int TakeHintPadScreenshot(TDeskTop& desk, Bidder& bidder, BiddingData& bidding, const std::string& folder,
                          const QString& file) {
    desk.SetFormResponder([](Form form, std::int32_t) -> std::optional<FormResult> {
        if (form == Form::SeedDialog) return FormResult{true, ScreenshotSeed};
        return FormResult{};
    });
    PlayToMidTrick(desk, true);
    const TableController& table = desk.Controller();
    // With the phase no longer bidding there is no call for the hint to be about.
    if (table.State().Phase != PhaseBidding) {
        std::fprintf(stderr, "corvane: the person has no call to make in this deal\n");
        return 1;
    }
    const CallCode hint = bidder.ChooseCall(table.Hands(), table.Auction(), table.State().CurrentSeat, false);
    const BidderContext* state = bidder.AuctionState(table.Hands(), table.Auction());
    // Without a bidder state the run fails with code 1 and no message.
    if (state == nullptr) return 1;
    THintPad pad(HintPadSession(*state, BidMode::Hint, hint), &bidding, folder, &desk);
    pad.show();
    QApplication::processEvents();
    QPixmap picture = desk.grab();
    {
        // The painter lives only in this block, so it has finished with the picture before the
        // picture is saved.
        QPainter painter(&picture);
        const QPixmap padPicture = pad.grab();
        // The pad is centred: in a 1280x800 window a 400x300 pad is drawn at (440, 250).
        painter.drawPixmap((picture.width() - padPicture.width()) / 2, (picture.height() - padPicture.height()) / 2,
                           padPicture);
    }
    if (!picture.save(file, "PNG")) {
        std::fprintf(stderr, "corvane: cannot write %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}

// The hand played to the end (the person's default cards), then the review of it by itself, once
// the solver has judged every card.
int TakeReviewScreenshot(TDeskTop& desk, const QString& file) {
    desk.SetFormResponder([](Form form, std::int32_t) -> std::optional<FormResult> {
        if (form == Form::SeedDialog) return FormResult{true, ScreenshotSeed};
        return FormResult{};
    });
    PlayToMidTrick(desk, false);
    TableController& table = desk.Controller();
    // Up to 200 Enters play out the rest of the hand with the person's default cards.
    for (int guard = 0; guard < 200 && table.State().Phase == PhasePlaying; ++guard) {
        desk.RunStep([&table] { table.KeyDown(TableKey::Of(KeyCode::Enter)); });
        desk.WaitForSteps();
    }
    HandReviewDialog* review = desk.HandReviewClick();
    if (review == nullptr) return 1;
    // The wait is only entered when the review is not yet done, since ReviewFinished would not
    // fire again and the loop would never end.
    if (!review->Finished()) {
        QEventLoop loop;
        QObject::connect(review, &HandReviewDialog::ReviewFinished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    QApplication::processEvents();
    if (!review->grab().save(file, "PNG")) {
        std::fprintf(stderr, "corvane: cannot write %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}

// The hand played to the end (the person's default cards), then replayed the same way until a
// card that cost a trick lies on the table with its mark, once the solver has judged the play.
int TakeReplayScreenshot(TDeskTop& desk, const QString& file) {
    desk.SetFormResponder([](Form form, std::int32_t) -> std::optional<FormResult> {
        if (form == Form::SeedDialog) return FormResult{true, ScreenshotSeed};
        return FormResult{};
    });
    PlayToMidTrick(desk, false);
    TableController& table = desk.Controller();
    const auto enter = [&desk, &table] {
        desk.RunStep([&table] { table.KeyDown(TableKey::Of(KeyCode::Enter)); });
        desk.WaitForSteps();
    };
    for (int guard = 0; guard < 200 && table.State().Phase == PhasePlaying; ++guard) enter();
    // After the replay starts, events are handled, waiting up to 20 ms at a time, until the
    // solver's judgement of the play is done.
    desk.RunStep([&table] { table.EOSReplayClick(); });
    desk.WaitForSteps();
    while (desk.ReplayReviewRunning()) QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    const auto marked = [&desk] {
        // A visible trick mark at any of the four seats means a card that cost a trick is on the
        // table.
        for (TSeat seat = North; seat <= West; ++seat) {
            if (!desk.TrickMark(seat)->isHidden()) return true;
        }
        return false;
    };
    for (int guard = 0; guard < 200 && table.State().Phase == PhasePlaying && !marked(); ++guard) enter();
    QApplication::processEvents();
    if (!desk.grab().save(file, "PNG")) {
        std::fprintf(stderr, "corvane: cannot write %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}

// The help window on one page, by itself.
int TakeHelpScreenshot(const QString& page, const QString& file, const QSize& size) {
    HelpViewer* viewer = ShowHelp(nullptr, page);
    if (viewer == nullptr) return 1;
    // The default QSize is invalid, so without --size the viewer keeps its own size.
    if (size.isValid()) viewer->resize(size);
    QApplication::processEvents();
    const bool saved = viewer->grab().save(file, "PNG");
    // The viewer is deleted right after the grab, whether or not the save worked.
    delete viewer;
    if (!saved) {
        std::fprintf(stderr, "corvane: cannot write %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}

// The order of the definition sections: beside the program when it ships one, else in the data
// folder.
std::string SectionOrderPath(const std::string& folder) {
    const std::string beside = platform::ProgramFolder() + std::string(SectionOrderFileName);
    // The copy beside the program wins when it exists.
    return std::filesystem::exists(beside) ? beside : folder + std::string(SectionOrderFileName);
}

// Reads the alert table and both sides' cards for the bidder and builds the sides' definition
// databases from the cards, showing what the loaders have to say. False when the program cannot
// bid, after its message.
bool LoadBiddingTables(BiddingData& bidding, const Options& options, const std::string& folder) {
    const BiddingDataStartup startup = LoadTableBiddingData(bidding, folder, options.NSCnvt, options.EWCnvt);
    // Every message is shown before the result is judged, with a critical icon when loading failed
    // and an information icon otherwise.
    for (const std::string& message : startup.Messages) {
        ShowMessage(nullptr, FromCore(message), QMessageBox::Ok,
                    startup.Fatal ? QMessageBox::Critical : QMessageBox::Information);
    }
    if (startup.Fatal) return false;
    // The databases are built from the cards just loaded, so this must follow the load.
    BuildDatabases(bidding);
    return true;
}

}  // namespace

bool DisplayAvailable() {
    // Any one of the three variables being non-empty counts as a display.
    return HasValue("QT_QPA_PLATFORM") || HasValue("DISPLAY") || HasValue("WAYLAND_DISPLAY");
}

int RunDeskTop(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    QApplication::setApplicationDisplayName(QString::fromLatin1(ApplicationTitle));
    // Menus and dialogs are windows of their own: the readable grey goes to all of them.
    QApplication::setPalette(WithReadableDisabledText(QApplication::palette()));
    QApplication::setApplicationVersion(QString::fromLatin1(ProgramVersion));

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Deal a board, play to the middle of the first trick, save a "
                                                       "PNG of the window to FILE and exit."),
                                        QStringLiteral("FILE"));
    parser.addOption(screenshot);
    const QCommandLineOption size(
        QStringLiteral("size"),
        QStringLiteral("With --screenshot: the window's size, for example 1280x800."),
        QStringLiteral("WxH"));
    parser.addOption(size);
    const QCommandLineOption duringAuction(
        QStringLiteral("bidding"),
        QStringLiteral("With --screenshot: take it during the auction, when the person "
                       "is to call, instead of during the play."));
    parser.addOption(duringAuction);
    const QCommandLineOption hintPad(
        QStringLiteral("hint-pad"),
        QStringLiteral("With --screenshot: take it during the auction with the bid definition pad open on "
                       "the hint for the person's call."));
    parser.addOption(hintPad);
    const QCommandLineOption ccEditor(
        QStringLiteral("cc-editor"),
        QStringLiteral("With --screenshot: a picture of the convention card editor with page PAGE open instead."),
        QStringLiteral("PAGE"));
    parser.addOption(ccEditor);
    const QCommandLineOption helpPage(
        QStringLiteral("help-page"),
        QStringLiteral("With --screenshot: a picture of the help window on NAME instead: a page such as "
                       "faq.html, or a help document a form names, such as BidDef.chm."),
        QStringLiteral("NAME"));
    parser.addOption(helpPage);
    const QCommandLineOption handReview(
        QStringLiteral("review"),
        QStringLiteral("With --screenshot: play the hand to the end and take a picture of its review instead."));
    parser.addOption(handReview);
    const QCommandLineOption replay(
        QStringLiteral("replay"),
        QStringLiteral("With --screenshot: play the hand to the end, replay it to the first card that cost a "
                       "trick and take a picture of the table then."));
    parser.addOption(replay);
    const QCommandLineOption formShot(
        QStringLiteral("form"),
        QStringLiteral("With --screenshot: a picture of FORM as it opens on this screen instead: %1.")
            .arg(QString::fromLatin1(FormScreenshotNames)),
        QStringLiteral("FORM"));
    parser.addOption(formShot);
    const QCommandLineOption dealFile(
        QStringLiteral("file"), QStringLiteral("With --form score-book or match-pad: the deal file they show."),
        QStringLiteral("FILE"));
    parser.addOption(dealFile);
    // process handles --help and --version itself and ends the program on options it cannot parse.
    parser.process(app);
    InstallHelpKey(app);
    QSize windowSize;
    if (parser.isSet(size)) {
        // "1280x800" splits into 1280 and 800; a value without exactly one 'x' leaves the size
        // invalid, with width -1, which fails the range check, as does text that converts to 0.
        const QStringList parts = parser.value(size).split(QLatin1Char('x'));
        if (parts.size() == 2) windowSize = QSize(parts[0].toInt(), parts[1].toInt());
        if (windowSize.width() < 640 || windowSize.height() < 480 || windowSize.width() > 7680 ||
            windowSize.height() > 4320) {
            std::fprintf(stderr,
                         "corvane: --size wants WIDTHxHEIGHT from 640x480 to 7680x4320, not %s\n",
                         qPrintable(parser.value(size)));
            return 2;
        }
    }
    // The responder is installed before the first message the program might show.
    if (parser.isSet(screenshot)) AnswerForThePerson();

    const std::string folder = platform::DataFolderPath();
    // A non-empty error string means the folder could not be made, and the program stops.
    if (const std::string error = platform::CreateDataFolder(folder); !error.empty()) {
        ShowMessage(nullptr, FromCore(error), QMessageBox::Ok, QMessageBox::Critical);
        return 1;
    }
    if (const std::string shipped = platform::ShippedFilesFolder(); !shipped.empty()) {
        platform::InstallShippedFiles(shipped, folder);
    }

    // The player whose file changed last; on a first start the welcome form asks the name.
    PlayerSettings settings(folder);
    std::string player = StartupPlayer(folder);
    // A screenshot run never shows the welcome form; with no known player it uses the name
    // "Player".
    if (player.empty() && parser.isSet(screenshot)) player = "Player";
    if (player.empty()) {
        TWelcomeForm welcome;
        welcome.exec();
        player = ToCore(welcome.PlayerName());
        // A welcome form closed with no name ends the program with code 0.
        if (player.empty()) return 0;
    }
    // A player that fails to load is reported, and the program goes on with the settings it has.
    if (const std::string error = settings.LoadPlayer(player); !error.empty()) ShowMessage(nullptr, FromCore(error));
    // These three pictures need no table or bidding data and return before any is built.
    if (parser.isSet(screenshot) && parser.isSet(helpPage)) {
        return TakeHelpScreenshot(parser.value(helpPage), parser.value(screenshot), windowSize);
    }
    if (parser.isSet(screenshot) && parser.isSet(formShot)) {
        return FormScreenshot(parser.value(formShot), folder, settings.Values, parser.value(dealFile),
                              parser.value(screenshot));
    }
    if (parser.isSet(screenshot) && parser.isSet(ccEditor)) {
        return CCEditorScreenshot(folder, settings.Values.NSCnvt, settings.Values.EWCnvt,
                                  parser.value(ccEditor).toInt(), parser.value(screenshot), windowSize);
    }

    BiddingData bidding;
    bidding.Definitions = std::make_unique<DefinitionFiles>(folder, SectionOrderPath(folder));
    for (const std::string& message : bidding.Definitions->Messages()) ShowMessage(nullptr, FromCore(message));
    TDeskTop* table = nullptr;
    RuleBidder bidder(bidding,
                      [&table] { return table != nullptr ? table->Controller().Board().Vul : VulNone; });
    SdsSolverLibrary solver;
    BridgeHandFileShelf files(folder);
    files.OpenNewHands();
    // A look at the table leaves the person's hand files as they were.
    MemoryHandFileShelf lookOnly;
    // A screenshot run deals into a shelf kept in memory, so the person's hand files stay as they
    // were.
    HandFileShelf& shelf = parser.isSet(screenshot) ? static_cast<HandFileShelf&>(lookOnly) : files;
    DealingState dealing;
    // Normal play seeds from the high-resolution clock; screenshot runs get their fixed seed
    // through the seed dialog responder instead.
    dealing.Generator.SetSeed(platform::HighResolutionSeed());
    TableServices services{&bidder, &solver, &shelf, &dealing, TableOptionsFrom(settings.Values, player), folder,
                           &settings};
    services.Bidding = &bidding;

    TDeskTop desk(services);
    desk.SetCardReloader([&bidding, &folder](std::string& nsCard, std::string& ewCard) {
        CardLoadResult loaded = ReloadConventionCards(bidding.Cards, bidding.Definitions.get(), bidding.Databases,
                                                      folder, nsCard, ewCard);
        // The caller's names are overwritten with the card files the reloaded state holds for
        // sides 1 and 2, which can differ from the names asked for.
        nsCard = bidding.Cards.State(1).CardFileName;
        ewCard = bidding.Cards.State(2).CardFileName;
        return loaded.Messages;
    });
    table = &desk;
    if (windowSize.isValid()) {
        // The minimum size is lowered to at most the requested size in each dimension, so a small
        // --size is not blocked by the window's minimum.
        desk.setMinimumSize(windowSize.boundedTo(desk.minimumSize()));
        desk.resize(windowSize);
    }
    desk.show();
    if (parser.isSet(screenshot)) {
        // A screenshot run loads the tables before driving the table, and stops with 1 if the
        // program cannot bid.
        if (!LoadBiddingTables(bidding, settings.Values, folder)) return 1;
        if (parser.isSet(handReview)) return TakeReviewScreenshot(desk, parser.value(screenshot));
        if (parser.isSet(replay)) return TakeReplayScreenshot(desk, parser.value(screenshot));
        if (parser.isSet(hintPad)) return TakeHintPadScreenshot(desk, bidder, bidding, folder, parser.value(screenshot));
        // Without review, replay or hint pad, the picture is of the table in play or, with
        // --bidding, in the auction.
        return TakeScreenshot(desk, parser.value(screenshot), parser.isSet(duringAuction));
    }
    // Once the window is up: the alert table and the cards, then the dealer options from which
    // play starts.
    QTimer::singleShot(0, &desk, [&desk, &bidding, &settings, &folder] {
        if (!LoadBiddingTables(bidding, settings.Values, folder)) {
            QApplication::exit(1);
            return;
        }
        // The table starts only after the tables loaded; a failed load leaves the event loop with
        // code 1.
        desk.StartTable();
    });
    const int code = QApplication::exec();
    // Whatever the last step stored is on disk before the program ends.
    std::string error;
    // A failed close is printed, but the exit code stays the event loop's.
    if (!files.Close(error)) std::fprintf(stderr, "corvane: %s\n", error.c_str());
    return code;
}

}  // namespace corvane::ui
