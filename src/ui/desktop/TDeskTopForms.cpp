// The forms the table opens for the controller: dialogs, the score book and match forms, the
// definition pad, the rubber pad and the double-dummy panel.
#include "ui/desktop/TDeskTop.h"

#include "ui/bidding/BiddingBox.h"
#include "ui/bidding/SeatCallsDialog.h"
#include "ui/bidding/THintPad.h"
#include "ui/common/MarkupButton.h"
#include "ui/common/MarkupGrid.h"
#include "ui/common/Messages.h"
#include "ui/common/Text.h"
#include "ui/convention/CCEditorRun.h"
#include "ui/desktop/DealerOptionsPanel.h"
#include "ui/dialogs/TCustDealer.h"
#include "ui/dialogs/TDlgNewSeed.h"
#include "ui/dialogs/TPracticeForm.h"
#include "ui/files/FileForms.h"
#include "ui/help/HelpViewer.h"
#include "ui/scoring/RubberPadWindow.h"
#include "ui/settings/SettingsForms.h"
#include "ui/table/DDPanel.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>

namespace corvane::ui {

namespace {

// The par contract's strain, or -1 for a passed-out par.
int ParStrain(const ParResult& par) { return IsBid(par.Bid()) ? int(StrainOf(par.Bid())) : -1; }

}  // namespace

// The work runs through OnGui and writes into result by reference, so OnGui must have run it
// before returning. Result stays not accepted unless a case sets it. A responder's answer skips
// the override cursor; an empty answer falls through to the real form.
FormResult TDeskTop::OpenForm(Form form, std::int32_t argument) {
    FormResult result;
    OnGui([&, this] {
        if (formResponder_) {
            if (const std::optional<FormResult> answer = formResponder_(form, argument)) {
                result = *answer;
                return;
            }
        }
        // Every case ends with a break inside the switch, so each path that sets this arrow cursor
        // also reaches restoreOverrideCursor below, keeping the pushes and pops balanced.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        switch (form) {
        case Form::SeedDialog: {
            TDlgNewSeed dialog(this);
            // The chosen seed is the result's second value; a cancelled dialog leaves the result
            // not accepted.
            if (dialog.exec() == QDialog::Accepted) result = {true, dialog.Seed()};
            break;
        }
        case Form::ExplainMenu:
            if (const std::optional<TSeat> seat = ChooseSeatToExplain()) result = {true, *seat};
            break;
        case Form::SeatCalls:
            // An argument outside North..West opens nothing and leaves the result not accepted.
            if (argument < North || argument > West) break;
            // The dialog is given the controller's current auction and the seat taken from the
            // argument.
            SeatCallsDialog(controller_->Auction(), static_cast<TSeat>(argument), this).exec();
            result.Accepted = true;
            break;
        case Form::RubberScorePad:
            ShowRubberPad();
            result.Accepted = true;
            break;
        case Form::HelpAnswers:
        case Form::HelpBidDefinitions:
            result.Accepted =
                ShowHelp(this, form == Form::HelpAnswers ? QStringLiteral("Answers.chm") : QStringLiteral("BidDef.chm")) !=
                nullptr;
            break;
        case Form::About:
            QMessageBox::about(this, QStringLiteral("About Corvane"),
                               QStringLiteral("<b>Corvane %1</b><p>Contract bridge against the computer.</p>")
                                   .arg(QString::fromLatin1(ProgramVersion)));
            result.Accepted = true;
            break;
        case Form::Preferences: {
            if (!services_.Settings) {
                NotAvailable(QStringLiteral("Preferences"));
                break;
            }
            const TableState& state = controller_->State();
            // The flag passed in is true only during match play once the hand number is above
            // zero.
            TSetupOptions preferences(services_.Settings->Values, state.MatchPlay && state.HandNumber > 0, this);
            if (preferences.exec() != QDialog::Accepted) break;
            // The edited values replace the stored ones and are saved before ApplySettings takes
            // them into the table, so a failed apply still leaves them on disk.
            services_.Settings->Values = preferences.Values();
            SavePlayer();
            ApplySettings();
            result.Accepted = true;
            break;
        }
        case Form::PracticePatterns: {
            if (!services_.Settings) {
                NotAvailable(QStringLiteral("Practice Deals"));
                break;
            }
            PracticePattern current = controller_->Options().Practice;
            PatternFile patterns;
            // A pattern file that fails to load is only reported; the form still opens with
            // whatever the pattern file holds.
            if (const std::string error = patterns.Load(services_.Settings->PlayerFolder()); !error.empty()) {
                ui::ShowMessage(this, FromCore(error));
            }
            TPracticeForm practice(current, std::move(patterns), this);
            if (practice.exec() != QDialog::Accepted) break;
            services_.Settings->Values.Practice = practice.Pattern();
            SavePlayer();
            ApplySettings();
            result.Accepted = true;
            break;
        }
        case Form::CustomDealer: {
            if (!services_.Settings) {
                NotAvailable(QStringLiteral("Custom Dealer"));
                break;
            }
            const BoardRecord& board = controller_->Board();
            // The seed text is read as a decimal number: "1234" gives 1234, and text with no
            // leading digits gives 0.
            const auto seed = static_cast<std::int32_t>(std::strtol(board.SeedText.c_str(), nullptr, 10));
            TCustDealer dealer(board.Holdings, board.Dealer, board.Vul, services_.Settings->PlayerFolder(), seed,
                               this);
            dealer.exec();
            // Saved deals are played from the file they were saved to, the first of them next;
            // a deal finished but not saved becomes the next board of the current hand file.
            if (dealer.FirstSavedBoard() > 0) {
                // The controller answers the next board number; zero or less leaves the result not
                // accepted.
                const int number = controller_->PlaySavedCustomDeals(dealer.SavedPath(), dealer.FirstSavedBoard());
                if (number > 0) result = {true, number};
            } else if (const std::optional<DealtBoard> deal = dealer.FinishedDeal()) {
                const int number = controller_->AddCustomDeal(*deal);
                if (number > 0) result = {true, number};
            }
            break;
        }
        case Form::BidHint:
        case Form::TestPad:
            result = OpenDefinitionPad(form, argument);
            break;
        case Form::CCEditor: {
            if (!services_.Settings) {
                NotAvailable(QStringLiteral("CC Editor"));
                break;
            }
            // The player is saved and the options reapplied only when the editor reports a change,
            // but the form counts as accepted either way.
            if (RunCCEditor(this, services_.Settings->PlayerFolder(), services_.Settings->Values, reloadCards_)) {
                SavePlayer();
                ApplySettings();
            }
            result.Accepted = true;
            break;
        }
        case Form::BridgeFile:
        case Form::SaveHand:
        case Form::DeleteMatches: {
            // Without player settings the folder keeps its default and has no Keep callback, so a
            // folder chosen in the form is not remembered.
            CatalogueFolder folder;
            if (services_.Settings) {
                folder.Folder = services_.Settings->Values.Dir;
                // Keep stores the chosen folder in the player's options and saves the player file
                // at once.
                folder.Keep = [this](const std::string& chosen) {
                    services_.Settings->Values.Dir = chosen;
                    SavePlayer();
                };
            }
            const std::optional<FormResult> answer =
                form == Form::BridgeFile ? OpenBridgeFileForm(this, services_.Files, controller_->Options().PlayerName, folder)
                : form == Form::SaveHand ? OpenSaveHandForm(this, services_.Files, argument)
                                         : OpenDeleteMatchesForm(this, services_.Files);
            // An empty answer from the file forms means the form cannot be shown; the person gets
            // the not-available message and the result stays not accepted.
            if (answer) {
                result = *answer;
            } else {
                NotAvailable(QStringLiteral("This form"));
            }
            break;
        }
        case Form::ScoreBook:
        case Form::Match:
        case Form::MatchResults:
        case Form::ScoringAnalysis: result = OpenScoringForm(form, argument); break;
        default: NotAvailable(QStringLiteral("This form")); break;
        }
        QApplication::restoreOverrideCursor();
    });
    return result;
}

// One entry per seat, North to West, each carrying its seat in the action's data and an object
// name built from the seat's name, which the tests look up.
std::optional<TSeat> TDeskTop::ChooseSeatToExplain() {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("ExplainMenu"));
    for (TSeat seat = North; seat <= West; ++seat) {
        QAction* entry = menu.addAction(FromCore(TableController::ExplainMenuCaption(seat)));
        entry->setObjectName(QStringLiteral("Explain") + FromCore(SeatNames[seat]));
        entry->setData(int(seat));
    }
    // Under the box's "Explain Bid" when it is up, else where the pointer is.
    const QWidget* explain = box_->HelperButton(BiddingBox::Helper::Explain);
    // The point is the Explain button's lower-left corner in screen coordinates.
    const QPoint at = explain->isVisible() ? explain->mapToGlobal(QPoint(0, explain->height())) : QCursor::pos();
    const QAction* chosen = menu.exec(at);
    // A dismissed menu returns no action, so no seat is chosen.
    if (!chosen) return std::nullopt;
    return static_cast<TSeat>(chosen->data().toInt());
}

void TDeskTop::ShowRubberPad() {
    ScoreKeeper& scores = controller_->Scores();
    // The pad shows the score keeper's pad text for the current player names, with the game in
    // progress marked by the row it reports.
    rubberPad_->SetPad(ToTextGrid(scores.ShowScorePad(controller_->PlayerNames())), scores.GameInProgressRow());
    // The pad is there to be read: the keys stay with the table.
    rubberPad_->setAttribute(Qt::WA_ShowWithoutActivating);
    rubberPad_->show();
    rubberPad_->raise();
}

void TDeskTop::ShowDDResults() {
    OnGui([this] {
        // The flat table holds five strains per seat, seat after seat: seat 2, strain 3 is entry
        // 2*5+3 = 13.
        const auto& table = controller_->DDResultTable();
        DDTricks tricks{};
        for (int seat = 0; seat < 4; ++seat) {
            for (int strain = 0; strain < 5; ++strain) tricks[size_t(seat)][size_t(strain)] = table[size_t(seat * 5 + strain)];
        }
        ddPanel_->SetTable(tricks);
        const ParResult& par = controller_->Par();
        const int strain = ParStrain(par);
        // A passed-out par gives strain -1, and the declarer is then passed as -1 as well.
        ddPanel_->MarkPar(strain < 0 ? -1 : int(par.Declarer), strain);
        ddPanel_->show();
        ddPanel_->raise();
        // The table is laid out again now that the panel is shown.
        LayoutTable();
    });
}

// TestPad with NoCall only switches the box to test mode and answers accepted with 0. Any other
// call needs a bidder context and a call in [0, NoCall), or the pad is reported not available.
FormResult TDeskTop::OpenDefinitionPad(Form form, std::int32_t call) {
    if (form == Form::TestPad && call == NoCall) {
        box_->SetTestMode(true);
        return {true, 0};
    }
    const BidderContext* bidder =
        services_.TheBidder != nullptr ? services_.TheBidder->AuctionState(controller_->Hands(), controller_->Auction())
                                       : nullptr;
    if (bidder == nullptr || call < 0 || call >= NoCall) {
        NotAvailable(QStringLiteral("The bid definition pad"));
        return {};
    }
    const BidMode mode = form == Form::BidHint ? BidMode::Hint : BidMode::TestPad;
    // The hint's call is marked in the box while the pad explains it.
    if (mode == BidMode::Hint) box_->SetHintCall(static_cast<CallCode>(call));
    const int answer = ShowHintPad(*bidder, mode, static_cast<CallCode>(call), services_.Bidding, services_.DataFolder, this);
    // The hint marking is cleared whatever the pad answered, so the box never keeps a marked call
    // after the pad closes.
    box_->SetHintCall(NoCall);
    // The second value is the pad's raw dialog code, whether accepted or not.
    return {answer == QDialog::Accepted, answer};
}

}  // namespace corvane::ui
