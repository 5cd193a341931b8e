// The table window's score book, match, match score pad and scoring analysis forms: what each
// needs from the table and the person's options, and what comes back to them.
#include "table/BridgeHandFile.h"
#include "ui/common/Text.h"
#include "ui/desktop/TDeskTop.h"
#include "ui/files/FileForms.h"
#include "ui/scoring/TAnalysisForm.h"
#include "ui/scoring/TMatchForm.h"
#include "ui/scoring/TMatchScoreDlg.h"
#include "ui/scoring/TScoreBook.h"

namespace corvane::ui {

namespace {

// Returns the current hand file's ini, or null when there is no shelf, no current file, or the
// current file is not a BridgeHandFile, so callers test one pointer for all three cases.
TBridgeINI* CurrentIni(HandFileShelf* files) {
    auto* file = files != nullptr ? dynamic_cast<BridgeHandFile*>(files->Current()) : nullptr;
    return file != nullptr ? &file->Ini() : nullptr;
}

}  // namespace

// Opens one of the four scoring forms modally. The result stays default-constructed when settings
// or a current ini are missing, when the form is none of the four, or when the match form is not
// accepted.
FormResult TDeskTop::OpenScoringForm(Form form, std::int32_t argument) {
    FormResult result;
    TBridgeINI* file = CurrentIni(services_.Files);
    if (services_.Settings == nullptr || file == nullptr) {
        // Any form other than the first three is named "Match Score Pad" here.
        NotAvailable(form == Form::ScoreBook         ? QStringLiteral("Score Book")
                     : form == Form::ScoringAnalysis ? QStringLiteral("Scoring Analysis")
                     : form == Form::Match           ? QStringLiteral("Play a Match")
                                                     : QStringLiteral("Match Score Pad"));
        return result;
    }
    Options& options = services_.Settings->Values;
    const TableState& state = controller_->State();
    const std::string player = controller_->Options().PlayerName;
    // Looks the file up again on each call instead of using `file`, so a file that the match form
    // opened or created since is the one shown. A file with no boards opens no book.
    const auto openBook = [&, this](int view, int board) {
        TBridgeINI* current = CurrentIni(services_.Files);
        if (current == nullptr || current->BoardCount() == 0) return;
        ScoreBookSetup setup;
        setup.File = current;
        setup.View = view;
        setup.HandNumber = board;
        setup.MatchPlay = controller_->State().MatchPlay;
        // Board numbers below 1 are raised to 1, e.g. a FirstHandInMatch of 0 gives 1.
        setup.MatchFirstBoard = std::max(1, options.FirstHandInMatch);
        setup.CurrentPlayer = player;
        setup.Mode = controller_->Options().Scoring;
        TScoreBook book(setup, this);
        // The book passes itself along with each review request. The connection ends with the
        // local book.
        connect(&book, &TScoreBook::ReviewRequested, this,
                [this, &book](const HandRecord& record) { ReviewStoredResult(record, &book); });
        book.exec();
    };
    // parent is the desk top for the menu command, or the match form when the pad is opened from
    // it.
    const auto openPad = [&, this](QWidget* parent) {
        MatchPadSetup setup;
        setup.File = CurrentIni(services_.Files);
        setup.Person = player;
        setup.HandNumber = std::max(1, controller_->State().HandNumber);
        // From inside the pad, the score book opens at view 0 on the board the pad names.
        setup.ScoreBook = [&](int board) { openBook(0, board); };
        TMatchScoreDlg pad(setup, options, parent);
        pad.exec();
        SavePlayer();
    };

    switch (form) {
    case Form::ScoreBook:
        // Here argument chooses the book's view; a hand number below 1 opens board 1.
        openBook(argument, std::max(1, state.HandNumber));
        result.Accepted = true;
        break;
    case Form::MatchResults:
        openPad(this);
        result.Accepted = true;
        break;
    case Form::ScoringAnalysis: {
        TAnalysisForm analysis(options.Analysis, player, this);
        analysis.exec();
        SavePlayer();
        result.Accepted = true;
        break;
    }
    case Form::Match: {
        MatchFormHost host;
        host.PlayerFolder = services_.Settings->PlayerFolder();
        host.PlayerName = player;
        host.MatchPlay = state.MatchPlay;
        host.OpenHandFile = [this](const std::string& path) {
            auto* shelf = dynamic_cast<BridgeHandFileShelf*>(services_.Files);
            return shelf != nullptr ? shelf->Open(path) : ReadingReport{};
        };
        host.File = [this] { return CurrentIni(services_.Files); };
        host.DealBoard = [this](int board, std::vector<std::string>& messages) {
            TableHandFile* current = services_.Files->Current();
            BoardRecord record;
            return current != nullptr &&
                   current->GetHand(board, controller_->NewBoardContext(board), record, messages);
        };
        host.ScoreBook = [&] { openBook(0, std::max(1, controller_->State().HandNumber)); };
        host.DeleteMatchFiles = [this] { OpenDeleteMatchesForm(this, services_.Files); };
        // Filled in once the match form exists. The lambda captures it by reference, so a pad
        // opened from the match form gets the form as parent.
        TMatchForm* shown = nullptr;
        host.MatchResults = [&] { openPad(shown); };
        TMatchForm match(host, options, this);
        shown = &match;
        const bool accepted = match.exec() == QDialog::Accepted;
        // Saved and applied whether or not the match starts, since creating or cancelling a match
        // writes the first and last hand options.
        SavePlayer();
        ApplySettings();
        if (accepted) {
            // The match is played at the scoring it was made with, whatever the stored mode.
            TableOptions table = controller_->Options();
            table.Scoring = static_cast<ScoringMode>(match.ScoringMode());
            controller_->SetOptions(table);
            // Carries the last finished board so the table can move on from it.
            result = {true, match.LastFinishedBoard()};
        }
        break;
    }
    default:
        break;
    }
    return result;
}

}  // namespace corvane::ui
