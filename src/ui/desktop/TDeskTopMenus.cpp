// The table window's menus and the commands they start.
#include "ui/desktop/TDeskTop.h"

#include "ui/common/Messages.h"
#include "ui/common/Text.h"
#include "ui/desktop/DealerOptionsPanel.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace corvane::ui {

// The object name is how Action() and the tests find the command. An empty key sequence adds no
// shortcut; an empty handler leaves the command disabled.
QAction* TDeskTop::AddAction(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& shortcut,
                             std::function<void()> handler) {
    auto* action = menu->addAction(caption);
    action->setObjectName(name);
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    if (handler) {
        // With this window as the context, the connection ends when the window is destroyed.
        connect(action, &QAction::triggered, this, std::move(handler));
    } else {
        action->setEnabled(false);
    }
    return action;
}

void TDeskTop::NotAvailable(const QString& what) {
    ui::ShowMessage(this, what + QStringLiteral(" is not available in this version."));
}

void TDeskTop::BuildMenus() {
    // form(f) makes a handler that opens the form through the controller inside RunStep, so
    // choosing it while another step runs is refused with a beep; step(member) makes a handler
    // that passes the controller method to Step.
    auto form = [this](Form f) { return [this, f] { RunStep([this, f] { controller_->OpenFormClick(f); }); }; };
    auto step = [this](void (TableController::*member)()) { return [this, member] { Step(member); }; };

    QMenu* main = menuBar()->addMenu(QStringLiteral("&Main"));
    AddAction(main, QStringLiteral("CCEditor"), QStringLiteral("&CC Editor"), QKeySequence(QStringLiteral("Ctrl+C")),
              form(Form::CCEditor));
    AddAction(main, QStringLiteral("ScoringAnalysis"), QStringLiteral("&Scoring Analysis"),
              QKeySequence(QStringLiteral("Ctrl+A")), form(Form::ScoringAnalysis));
    AddAction(main, QStringLiteral("Preferences"), QStringLiteral("&Preferences"), QKeySequence(QStringLiteral("Ctrl+P")),
              step(&TableController::PreferencesClick));
    AddAction(main, QStringLiteral("PracticeDeals"), QStringLiteral("Practice Deals"),
              QKeySequence(QStringLiteral("Ctrl+D")), [this] { StartDealerChoice(DealerOptionsPanel::Practice); });
    AddAction(main, QStringLiteral("CustomHands"), QStringLiteral("Custom Hands"), QKeySequence(QStringLiteral("Ctrl+H")),
              [this] { StartDealerChoice(DealerOptionsPanel::Custom); });
    AddAction(main, QStringLiteral("NetworkPlay"), QStringLiteral("Network Play"), QKeySequence(QStringLiteral("Ctrl+N")),
              [this] { NetworkPlayClick(); });
    main->addSeparator();
    // Exit goes through close(), so closeEvent sees it like any other close of the window.
    AddAction(main, QStringLiteral("Exit"), QStringLiteral("E&xit"), {}, [this] { close(); });

    QMenu* dealing = menuBar()->addMenu(QStringLiteral("&Dealing"));
    AddAction(dealing, QStringLiteral("NextHand"), QStringLiteral("&Next Hand"), QKeySequence(Qt::Key_F2),
              step(&TableController::EOSNewHandClick));
    AddAction(dealing, QStringLiteral("PriorHand"), QStringLiteral("&Prior Hand"), QKeySequence(Qt::Key_F3),
              step(&TableController::PriorHandClick));
    AddAction(dealing, QStringLiteral("DeleteHand"), QStringLiteral("Delete This Hand"), QKeySequence(Qt::Key_F4),
              step(&TableController::DeleteThisHandClick));
    AddAction(dealing, QStringLiteral("DealerOptions"), QStringLiteral("&Dealer Options"), {},
              step(&TableController::OpenDealerOptions));
    AddAction(dealing, QStringLiteral("SpecifySeed"), QStringLiteral("&Specify Random Seed"), QKeySequence(Qt::Key_F5),
              [this] { StartDealerChoice(DealerOptionsPanel::Seed); });
    AddAction(dealing, QStringLiteral("SelectBridgeFile"), QStringLiteral("Select Bridge File"), QKeySequence(Qt::Key_F6),
              [this] { StartDealerChoice(DealerOptionsPanel::BridgeFile); });
    QMenu* pbn = dealing->addMenu(QStringLiteral("Copy to PBN"));
    AddAction(pbn, QStringLiteral("CopyFileToPbn"), QStringLiteral("Entire File"), {},
              [this] { RunStep([this] { controller_->CopyToPbnClick(false); }); });
    AddAction(pbn, QStringLiteral("CopyDealToPbn"), QStringLiteral("Just this deal"), {},
              [this] { RunStep([this] { controller_->CopyToPbnClick(true); }); });
    AddAction(dealing, QStringLiteral("DeleteMatchFiles"), QStringLiteral("&Delete Match Files"), {},
              form(Form::DeleteMatches));

    reviewMenu_ = menuBar()->addMenu(QStringLiteral("&Review"));
    AddAction(reviewMenu_, QStringLiteral("ScoreBook"), QStringLiteral("&Score Book"), {}, step(&TableController::ScoreBookClick));
    // Outside a match there are no match results: the table enables it when a match starts.
    AddAction(reviewMenu_, QStringLiteral("MatchResults"), QStringLiteral("&Match Results"), {},
              step(&TableController::MatchResultsClick))
        ->setEnabled(false);
    AddAction(reviewMenu_, QStringLiteral("ShowRubberPad"), QStringLiteral("Show &Rubber Score Pad"), {},
              form(Form::RubberScorePad));
    // The worker step zeroes the pad, and the save is sent to the interface thread through OnGui.
    AddAction(reviewMenu_, QStringLiteral("ZeroRubberPad"), QStringLiteral("&Zero Rubber Score Pad"), {}, [this] {
        RunStep([this] {
            controller_->ZeroRubberScorePadClick();
            // The pad lives in the player file: a cleared pad stays cleared after a restart.
            OnGui([this] { SavePlayer(); });
        });
    });
    AddAction(reviewMenu_, QStringLiteral("SaveHand"), QStringLiteral("Save &Hand"), {}, step(&TableController::SaveHandClick));
    // The hand review is opened straight from the menu, not run as a controller step.
    AddAction(reviewMenu_, QStringLiteral("HandReview"), QStringLiteral("Hand Re&view"), {}, [this] { HandReviewClick(); });

    playOptionsMenu_ = menuBar()->addMenu(QStringLiteral("Play &Options"));
    AddAction(playOptionsMenu_, QStringLiteral("ReplayHand"), QStringLiteral("Re&play Hand"), {},
              step(&TableController::EOSReplayClick));
    AddAction(playOptionsMenu_, QStringLiteral("RebidHand"), QStringLiteral("Re&bid Hand"), {},
              step(&TableController::StartNewHand));
    AddAction(playOptionsMenu_, QStringLiteral("ShowAllHands"), QStringLiteral("&Show all 4 hands"),
              QKeySequence(Qt::Key_F8), step(&TableController::ShowAllHands));
    AddAction(playOptionsMenu_, QStringLiteral("HideNonPlaying"), QStringLiteral("&Hide non-playing hands"),
              QKeySequence(Qt::Key_F9), step(&TableController::HideNonPlayingHands));
    AddAction(playOptionsMenu_, QStringLiteral("ShowDDResults"), QStringLiteral("Show DD Results"), {},
              step(&TableController::DoubleDummyResults1Click));
    AddAction(playOptionsMenu_, QStringLiteral("SwapCCs"), QStringLiteral("Swap N-S && E-W CCs"), QKeySequence(Qt::Key_F11),
              [this] { SwapConventionCards(); });

    QMenu* info = menuBar()->addMenu(QStringLiteral("&Info"));
    AddAction(info, QStringLiteral("Answers"), QStringLiteral("&Frequently Asked Questions"), {}, form(Form::HelpAnswers));
    AddAction(info, QStringLiteral("BidDefHelp"), QStringLiteral("&Help on Bid Definitions"), {},
              form(Form::HelpBidDefinitions));
    AddAction(info, QStringLiteral("ReportProblem"), QStringLiteral("Report Bidding Problem"), {},
              step(&TableController::ReportProblemClick));
    AddAction(info, QStringLiteral("About"), QStringLiteral("About Corvane"), {}, form(Form::About));
}

// The player list is reloaded before the dealer-options panel opens, so the panel lists the
// players as they are now.
void TDeskTop::StartTable() {
    dealerOptions_->ReloadPlayers();
    Step(&TableController::OpenDealerOptions);
}

// The player's name is read from the panel here on the interface thread. A different player is
// loaded, which saves the current one first; the options are then applied and saved before the
// step starts.
void TDeskTop::StartDealerChoice(int choice) {
    const QString player = dealerOptions_->PlayerName();
    if (services_.Settings && !player.isEmpty()) {
        if (ToCore(player) != services_.Settings->CurrentPlayer()) LoadPlayer(ToCore(player));
        ApplySettings();
        SavePlayer();
    }
    // The name goes into the step as a copy of the core string, so the worker never reads the
    // panel. An empty name is still written into the options.
    RunStep([this, choice, player = ToCore(player)] {
        TableOptions options = controller_->Options();
        options.PlayerName = player;
        controller_->SetOptions(options);
        // The choice is one of DealerOptionsPanel's choice values, passed through to the
        // controller unchanged.
        controller_->DealerChoice(choice);
    });
}

}  // namespace corvane::ui
