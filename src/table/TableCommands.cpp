// Menu entries, the dealer-options panel and the double-dummy table request.
#include "table/TableController.h"

#include "cards/CallText.h"
#include "files/CustomDealSave.h"

#include <cctype>

namespace corvane {

namespace {

// Above this many boards in the New Hands file, the player is offered a fresh file starting at
// board 1.
constexpr int MaxNewHands = 64;
constexpr const char* ChoosePlayerMessage =
    "Please choose a player name from the drop-down list or type in a new player's name.";

// Mail links carry their subject and body percent-encoded, line breaks as CR LF.
std::string UrlEncoded(const std::string& text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Letters, digits and - . _ ~ pass unchanged. Every other byte becomes % and two hex
        // digits, so a space gives %20.
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else if (c == '\n') {
            // A line feed becomes CR LF. A carriage return already in the text is encoded by
            // itself as %0D.
            out += "%0D%0A";
        } else {
            out += '%';
            // The high four bits come first, then the low four.
            out += Hex[byte >> 4];
            out += Hex[byte & 15];
        }
    }
    return out;
}

}  // namespace

void TableController::OpenDealerOptions() {
    dealerOptionsOpen_ = true;
    view_.ShowPanel(Panel::DealerOptions, true);
    // While the panel is open, the review and play-option menus stay off; CloseDealerOptions turns
    // them back on.
    view_.EnableCommand(Command::ReviewMenu, false);
    view_.EnableCommand(Command::PlayOptionsMenu, false);
}

void TableController::CloseDealerOptions() {
    // Every result and option is kept under the player's name.
    if (options_.PlayerName.empty()) {
        view_.ShowMessage(ChoosePlayerMessage, MessageButtons::Ok);
        return;
    }
    dealerOptionsOpen_ = false;
    view_.ShowPanel(Panel::DealerOptions, false);
    view_.EnableCommand(Command::ReviewMenu, true);
    view_.EnableCommand(Command::PlayOptionsMenu, true);
}

void TableController::DealerChoice(int choice) {
    if (options_.PlayerName.empty()) {
        view_.ShowMessage(ChoosePlayerMessage, MessageButtons::Ok);
        return;
    }
    // Match play and the dealing mode are set before the switch, so they keep their new values
    // even when a form below is cancelled.
    state_.MatchPlay = false;
    view_.EnableCommand(Command::MatchResults, false);
    // Choice 1 practises patterns and choice 6 keeps the earlier dealing mode; every other choice
    // deals from a hand file.
    if (choice == 1) state_.Dealing = DealingMode::Practice;
    if (choice != 1 && choice != 6) state_.Dealing = DealingMode::HandFile;

    switch (choice) {
    case 0: {
        // The file is reopened only when another file is open, so an open New Hands file keeps its
        // place.
        if (File() == nullptr || File()->FileName() != NewHandsFileName) files_.OpenNewHands();
        if (File()->HighestHandNumber() > MaxNewHands &&
            view_.ShowMessage("There are > 64 hands in this file. Start a New Hands file at hand "
                              "number 1?",
                              MessageButtons::YesNo) == MessageAnswer::Yes) {
            std::string error;
            // On failure the error text from RestartNewHands is shown and the old file stays open.
            if (files_.RestartNewHands(error)) {
                view_.ShowMessage("The old \"New Hands.ini\" file has been transfered to the "
                                  "Recycle Bin",
                                  MessageButtons::Ok);
            } else {
                view_.ShowMessage(error, MessageButtons::Ok);
            }
        }
        // The next hand step adds one, so this lands on the board after the player's last result.
        state_.HandNumber = File()->LastBoardWithResult(options_.PlayerName);
        break;
    }
    case 1:
    case 2: {
        const Form form = choice == 1 ? Form::PracticePatterns : Form::CustomDealer;
        const FormResult answer = view_.OpenForm(form, 0);
        if (!answer.Accepted) return;
        // The custom dealer names the board it made; the next hand step lands on it.
        state_.HandNumber = choice == 2 && answer.Number > 0 ? answer.Number - 1 : File()->HighestHandNumber();
        break;
    }
    case 4: {
        const FormResult seed = view_.OpenForm(Form::SeedDialog, 0);
        if (!seed.Accepted) return;
        // The seed is also kept as text for the board's reproduction.
        dealing_.Generator.SetSeed(seed.Number);
        dealing_.ReproductionText = std::to_string(seed.Number);
        // A new board after the last one in the file: the next hand step adds the one.
        state_.HandNumber = File()->HighestHandNumber();
        break;
    }
    case 5: {
        const FormResult file = view_.OpenForm(Form::BridgeFile, 0);
        if (!file.Accepted) return;
        // A chosen board 1 gives 0, and any number below 1 also gives 0, so the next step starts
        // at board 1.
        state_.HandNumber = std::max(0, file.Number - 1);
        break;
    }
    case 6: {
        const FormResult match = view_.OpenForm(Form::Match, 0);
        if (!match.Accepted) return;
        state_.MatchPlay = true;
        view_.EnableCommand(Command::MatchResults, true);
        // The last board the player finished; the next hand step moves past it.
        state_.HandNumber = match.Number;
        break;
    }
    default: return;
    }
    // The player name was checked above, so the panel closes here before captions are updated and
    // the next hand is dealt.
    CloseDealerOptions();
    UpdateCaptions();
    EOSNewHandClick();
}

void TableController::ShowAllHands() {
    for (auto& hand : hands_) hand.FaceUp = true;
    for (TSeat s = North; s <= West; ++s) view_.RedrawHand(s);
}

void TableController::HideNonPlayingHands() {
    // South is always face up. During play dummy is turned up too, and when South is dummy, North
    // is turned up as well.
    for (auto& hand : hands_) hand.FaceUp = hand.Seat == South;
    if (state_.Phase == PhasePlaying) {
        hands_[state_.Dummy].FaceUp = true;
        if (state_.Dummy == South) hands_[North].FaceUp = true;
    }
    for (TSeat s = North; s <= West; ++s) view_.RedrawHand(s);
}

void TableController::ScoreBookClick() {
    const TableHandFile* file = File();
    // A missing file is treated like an empty one, and the score book is not opened.
    if (file == nullptr || file->HandCount() == 0) {
        view_.ShowMessage("This Bridge File is empty!!!", MessageButtons::Ok);
        return;
    }
    view_.OpenForm(Form::ScoreBook, ScoreBookBoardView);
}

void TableController::OpenRoomClick() { view_.OpenForm(Form::ScoreBook, ScoreBookOpenRoomView); }

void TableController::ClosedRoomClick() { view_.OpenForm(Form::ScoreBook, ScoreBookClosedRoomView); }

void TableController::MatchResultsClick() {
    if (state_.MatchPlay) view_.OpenForm(Form::MatchResults, 0);
}

void TableController::PreferencesClick() {
    if (!view_.OpenForm(Form::Preferences, 0).Accepted) return;
    // The form has written the new options through SetOptions.
    RefreshSeatFlags();
    UpdateCaptions();
    if (state_.Phase == PhasePlaying) {
        // Dummy is shown only after the opening lead, hence the check on cards played.
        if (state_.CardsPlayed > 0) ExposeDummy();
        for (TSeat s = North; s <= West; ++s) view_.RedrawHand(s);
        BeforeEachPlay();
    } else if (state_.Phase == PhaseBidding && !auction_.Complete()) {
        // The computer seats may finish the auction here, so the bidding box is shown only if it
        // is still open.
        BidToHuman();
        if (!auction_.Complete()) ShowBiddingBox();
    }
}

void TableController::ZeroRubberScorePadClick() {
    scores_.ZeroScorePad();
    view_.ShowPanel(Panel::RubberPad, true);
}

void TableController::ShowRubberScorePadClick() { view_.ShowPanel(Panel::RubberPad, true); }

void TableController::SaveHandClick() { view_.OpenForm(Form::SaveHand, state_.HandNumber); }

void TableController::OpenFormClick(Form form) { view_.OpenForm(form, 0); }

void TableController::DoubleDummyResults1Click() {
    if (File() == nullptr || board_.BoardText.empty()) return;
    // The table is cleared before the double-dummy table is computed, because DDTable1Click reads
    // the holdings now in hands_.
    CleanTable();
    if (state_.Phase == PhaseHandOver) {
        // The hand is over: its auction stays in view, and for Replay; only the cards go back.
        RestoreDealtCards();
    } else {
        // Before the hand is over, the auction is dropped and bidding starts again.
        ResetAuction();
        state_.Phase = PhaseBidding;
    }
    DDTable1Click();
    // A table computed for another deal must never be shown as this one's.
    if (ddDeal_ != board_.Holdings) return;
    // Par comes from the new table, the board's vulnerability and the current scoring.
    par_ = CalculatePar(ddResultTable_, board_.Vul, options_.Scoring);
    if (BoardInFile()) {
        // Only a board from the file stores its table and par. A write error is shown, but the
        // results are still displayed.
        File()->StoreDoubleDummy(state_.HandNumber, ddResultTable_, par_);
        if (std::string error; !File()->Flush(error)) view_.ShowMessage(error, MessageButtons::Ok);
    }
    view_.SetCaption(Caption::ParText, "Par: " + ParText(ddResultTable_, par_, true) + "; N-S " +
                                           std::to_string(par_.Score));
    view_.ShowPanel(Panel::DDResults, true);
    view_.ShowDDResults();
}

void TableController::DDTable1Click() {
    DealHoldings deal{};
    for (TSeat s = North; s <= West; ++s) {
        for (int suit = Clubs; suit <= Spades; ++suit) {
            // The deal is laid out by seat and then suit, with suits from Clubs to Spades, the
            // order the solver wrapper reads.
            deal[s][static_cast<size_t>(suit)] = hands_[s].HoldingOf(suit);
        }
    }
    Busy(true);
    DDTableResult result{};
    const std::int32_t rc = solver_.CalcDDtable(deal, result);
    // Trick cards are cleared whether or not the search succeeded.
    for (auto& hand : hands_) hand.TrickCard = NoCard;
    if (rc != SolveOk) {
        // On failure, ddResultTable_ and ddDeal_ keep their earlier values, and the deal check in
        // DoubleDummyResults1Click then refuses to show them.
        view_.ShowMessage("error in DD Table - " + std::to_string(rc), MessageButtons::Ok);
    } else {
        ddResultTable_ = DDResultFromSolver(result);
        ddDeal_ = deal;
    }
    Busy(false);
}

void TableController::CloseDDResultsClick() {
    view_.ShowPanel(Panel::DDResults, false);
    // Closing the results panel always starts a new hand.
    StartNewHand();
}

void TableController::SwapConventionCardsClick() {
    bidder_.SwapConventionCards();
    // The sides are named after their cards: the names change places with the cards.
    std::swap(options_.NSTeamName, options_.EWTeamName);
    UpdateCaptions();
    // Seat names are redrawn only when there is no network session.
    if (network_ == nullptr) {
        for (TSeat s = North; s <= West; ++s) view_.SetSeatName(s, SeatPlayerName(s));
    }
}

std::string TableController::ProblemReportUrl(const BoardRecord& board,
                                              const std::vector<HandResultRecord>& results,
                                              const std::vector<std::string>& auction) {
    // The body gives the seed, board, dealer, vulnerability, deal and optional comment, then the
    // table's auction, then each stored result with its own auction.
    std::string body = "Seed: " + board.SeedText + "\n";
    body += "Board " + board.BoardText + ", dealer " + std::string(SeatNames[board.Dealer]) +
            ", vulnerable " + std::string(VulnerabilityNames[board.Vul]) + "\n";
    body += "Deal: " + PbnDealString(board.Holdings) + "\n";
    if (!board.Comment.empty()) body += "Comment: " + board.Comment + "\n";
    body += "Auction at the table:";
    for (const auto& call : auction) body += " " + call;
    body += "\n";
    for (const HandResultRecord& r : results) {
        body += "\nResult of " + r.Player + ": ";
        // Only a result with a bid contract reports declarer and tricks; the score line follows in
        // either case.
        if (IsBid(r.Contract)) {
            body += ContractText(r.Contract, r.Doubled) + " by " +
                    std::string(SeatNames[r.Declarer]) + ", " + std::to_string(r.Tricks) +
                    " tricks";
        } else {
            body += "no contract";  // passed out, or not played to the end
        }
        body += ", N-S " + std::to_string(r.Score) + "\nAuction:";
        for (const auto& call : r.Auction) body += " " + call;
        body += "\n";
    }
    // The subject and body are encoded separately, so the & and ? that split the link are never
    // encoded.
    return std::string("mailto:") + SupportMailAddress +
           "?subject=" + UrlEncoded("Bidding problem, board " + board.BoardText) +
           "&body=" + UrlEncoded(body);
}

void TableController::ReportProblemClick() {
    const TableHandFile* file = File();
    if (file == nullptr || board_.BoardText.empty()) return;
    // If no mail program opens, the address and the board's seed are shown so the report can still
    // be sent.
    if (!view_.OpenUrl(ProblemReportUrl(board_, file->Results(state_.HandNumber), AuctionTexts()))) {
        view_.ShowMessage(std::string("No mail program could be opened. Please write to ") +
                              SupportMailAddress + " with the board's seed " + board_.SeedText +
                              ".",
                          MessageButtons::Ok);
    }
}

int TableController::AddCustomDeal(const DealtBoard& deal) {
    TableHandFile* file = File();
    if (file == nullptr) return 0;
    // If the file's highest board is 12, the deal is added as 13. A return of 0 means nothing was
    // added.
    const int number = file->HighestHandNumber() + 1;
    std::string error;
    if (!file->AddDeal(number, deal, CustomDealEvent, error)) {
        view_.ShowMessage(error, MessageButtons::Ok);
        return 0;
    }
    return number;
}

int TableController::PlaySavedCustomDeals(const std::string& path, int firstSaved) {
    // The view is told whether the file could be read before the board count is checked.
    view_.ShowReading(files_.OpenFile(path));
    const TableHandFile* file = File();
    // A file that ends before firstSaved, such as one ending at 18 when firstSaved is 20, brings
    // back New Hands and returns 0.
    if (file == nullptr || file->HighestHandNumber() < firstSaved) {
        files_.OpenNewHands();
        return 0;
    }
    UpdateCaptions();
    return firstSaved;
}

}  // namespace corvane
