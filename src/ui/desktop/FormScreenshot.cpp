/*
 * Builds one of four forms the way the program opens it, lets it settle on the screen at hand and
 * saves a PNG of it, returning an exit code. The notrump window and the preferences need only the
 * options; the score book and the match pad need a deal file, from which FirstResult picks a board
 * and a player. Picture is the shared last step: it shows the form, runs events for a while,
 * reports the sizes on stderr and grabs the widget. Code 2 means bad arguments; code 1 means a
 * deal file without results or a picture that could not be written.
 */
#include "ui/desktop/FormScreenshot.h"

#include "files/BridgeINI.h"
#include "files/HandFileKeys.h"
#include "settings/Options.h"
#include "ui/convention/TCCForm.h"
#include "ui/convention/TNTCnvts.h"
#include "ui/scoring/TMatchScoreDlg.h"
#include "ui/scoring/TScoreBook.h"
#include "ui/settings/SettingsForms.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScreen>

#include <cstdio>
#include <memory>

namespace corvane::ui {

namespace {

int Picture(QWidget& form, const QString& file) {
    form.show();
    // The window manager's frame and the layouts settle.
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 50);
    const QRect frame = form.frameGeometry();
    const QRect screen = form.screen()->availableGeometry();
    std::fprintf(stderr, "corvane: %s opens at %dx%d (with its frame %dx%d) on a screen of %dx%d\n",
                 qPrintable(form.windowTitle()), form.width(), form.height(), frame.width(), frame.height(),
                 screen.width(), screen.height());
    // grab() renders the widget itself, so the frame size is only reported on stderr and never
    // appears in the PNG.
    if (!form.grab().save(file, "PNG")) {
        std::fprintf(stderr, "corvane: cannot write %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}

// The first board of the file with a result, and the player of that result.
bool FirstResult(const TBridgeINI& file, int& board, std::string& player) {
    // Boards are tried in the order the file gives them, and the first one with any result section
    // wins; the first of its sections names the player.
    for (const int b : file.Boards()) {
        const std::vector<std::string> results = file.ResultSections(b);
        if (results.empty()) continue;
        board = b;
        // The player is whatever follows the first dot of the section name, so a name such as X.Y
        // gives Y; with no dot, find gives npos, npos + 1 wraps to 0 and the whole name is taken.
        player = results.front().substr(results.front().find('.') + 1);
        return true;
    }
    return false;
}

}  // namespace

int FormScreenshot(const QString& form, const std::string& folder, const Options& options,
                   const QString& dealFile, const QString& picture) {
    if (form == QStringLiteral("nt-window")) {
        TCCForm editor(folder, options.NSCnvt, options.EWCnvt);
        TNTCnvts window(editor.Editor(), 'M', &editor);
        return Picture(window, picture);
    }
    if (form == QStringLiteral("preferences")) {
        TSetupOptions preferences(options, false);
        return Picture(preferences, picture);
    }
    // Any name other than the four listed stops here with code 2, before a deal file is asked for.
    if (form != QStringLiteral("score-book") && form != QStringLiteral("match-pad")) {
        std::fprintf(stderr, "corvane: --form wants one of %s\n", FormScreenshotNames);
        return 2;
    }
    if (dealFile.isEmpty()) {
        std::fprintf(stderr, "corvane: --form %s wants a deal file (--file)\n", qPrintable(form));
        return 2;
    }
    TBridgeINI file(dealFile.toStdString());
    int board = 0;
    std::string player;
    if (!FirstResult(file, board, player)) {
        std::fprintf(stderr, "corvane: %s holds no result\n", qPrintable(dealFile));
        return 1;
    }
    if (form == QStringLiteral("score-book")) {
        TScoreBook book({&file, 0, board, false, 1, player, static_cast<ScoringMode>(options.ScoringMode)});
        book.ShowTable(board, player);
        // The play grid's marks come from the solver: the picture waits for them.
        if (book.PlayReviewRunning()) {
            QEventLoop loop;
            QObject::connect(&book, &TScoreBook::PlayReviewed, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return Picture(book, picture);
    }
    // The pad covers boards 1 up to the file's last board; the change is made on a copy, so the
    // caller's options stay as they were.
    Options matchOptions = options;
    matchOptions.FirstHandInMatch = 1;
    matchOptions.LastHandInMatch = file.LastBoard();
    TMatchScoreDlg pad({&file, player, board, {}}, matchOptions);
    return Picture(pad, picture);
}

}  // namespace corvane::ui
