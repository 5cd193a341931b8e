/*
 * Runs one board of the table from the deal through the auction to the start of play, and turns
 * the person's bidding-box codes and button clicks into those steps. StartNewHand clears the last
 * hand, loads the board from the current hand file, resets the auction and lets the computer call
 * up to the person's first turn. AcceptBid, BidToHuman and AfterBidding pass control among
 * themselves until the auction is complete. The contract is copied into the shared TableState, and
 * the start button or FinishHand then stores the auction and starts the play. All screen output
 * goes through the view, and the busy state is nested through busyDepth_.
 */
#include "table/TableController.h"

#include "cards/NewBoard.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace corvane {

namespace {

// The seed the board is played with when the board's seed text does not begin with a number.
constexpr std::int32_t DefaultLeadSeed = 12345678;

// Upper-cases each byte; the cast to unsigned char keeps std::toupper defined for bytes above 127.
// The file-name comparison uses it so that letter case does not matter.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

TableController::TableController(TableView& view, Bidder& bidder, SolverLibrary& solver,
                                 HandFileShelf& files, DealingState& dealing, TableOptions options)
    : view_(view), bidder_(bidder), solver_(solver), files_(files), dealing_(dealing),
      options_(std::move(options)) {
    // Seat flags come from options_, so they are set from the moved-in options before any hand is
    // drawn.
    RefreshSeatFlags();
}

bool TableController::IsHandShown(TSeat seat) const {
    // A hand is face up by any of three routes: its own flag, the all-hands-shown state, or the
    // seat the Show button last exposed.
    return hands_[seat].FaceUp || state_.AllHandsShown || shownByButton_ == seat;
}

bool TableController::AcceptsCardFrom(TSeat seat) const {
    // A card is taken only during play, with input on and every played card settled, from the seat
    // to play, and only from a seat the person plays. The deal must still have cards left, no
    // logic error may have stopped the table, and no network table may choose for the seat.
    return state_.Phase == PhasePlaying && inputEnabled_ && Settled() &&
           seat == state_.CurrentSeat && hands_[seat].PlayedHere &&
           state_.CardsPlayed < CardsInDeal && !logicErrorStop_ && !NetworkControls(seat);
}

std::string TableController::WindowCaption(const std::string& player, const std::string& fileName) {
    // For example, player "Name" and file "f.dat" give "Corvane 6.2    -    Name   -   f.dat". An
    // empty file name leaves off the last part.
    std::string caption = std::string("Corvane ") + ProgramVersion + "    -    " + player;
    if (!fileName.empty()) caption += "   -   " + fileName;
    return caption;
}

void TableController::UpdateCaptions() {
    const TableHandFile* file = files_.Current();
    view_.SetCaption(Caption::Window,
                     WindowCaption(options_.PlayerName, file ? file->FileName() : std::string()));
    view_.SetCaption(Caption::NSTeamLine, "N-S :  " + options_.NSTeamName);
    view_.SetCaption(Caption::EWTeamLine, "E-W:  " + options_.EWTeamName);
}

void TableController::Busy(bool busy) {
    // A depth counter, so nested busy periods show as one: going 0→1→2→1→0 calls SetBusy(true) at
    // the first step and SetBusy(false) at the last, and nothing in between.
    busyDepth_ += busy ? 1 : -1;
    if ((busy && busyDepth_ == 1) || (!busy && busyDepth_ == 0)) view_.SetBusy(busy);
}

void TableController::RefreshSeatFlags() {
    int played = options_.HandsPlayed;
    int seen = options_.HandsSeen;
    // The options give the played and seen masks, and ApplySeatMasks writes them onto each of the
    // four hands.
    ApplySeatMasks(hands_, played, seen);
}

void TableController::RestoreDealtCards() {
    for (auto& hand : hands_) hand.RestoreDealtHoldings();
}

std::array<std::string, 4> TableController::PlayerNames() const {
    std::array<std::string, 4> names;
    // Relies on the seats running contiguously from North to West, so that four iterations fill
    // the array.
    for (TSeat s = North; s <= West; ++s) names[s] = SeatPlayerName(s);
    return names;
}

std::string TableController::SeatPlayerName(TSeat seat) const {
    // The names boards are stored with: the closed room's, the person, or the side's team and
    // the seat letter.
    if (!state_.OpenRoom) return std::string("Closed - ") + SeatLetters[seat];
    // In the open room, seats the person plays carry the person's name.
    if (hands_[seat].PlayedHere) return options_.PlayerName;
    // The other seats carry their side's team name and seat letter. Side 1 takes the N-S team
    // name, and any other value takes the E-W one.
    return (Side(seat) == 1 ? options_.NSTeamName : options_.EWTeamName) + " " + SeatLetters[seat];
}

DealContext TableController::NewBoardContext(int number) {
    DealContext context;
    context.Dealing = &dealing_;
    context.Request.HandNumber = number;
    context.Request.Rubber = options_.Scoring == RubberScoring;
    context.Request.RubberVulnerability = scores_.RubberVulnerability();
    BoardNaming naming;
    naming.CurrentPlayer = options_.PlayerName;
    naming.HandsPlayed = options_.HandsPlayed;
    naming.NSTeam = options_.NSTeamName;
    naming.EWTeam = options_.EWTeamName;
    naming.Practice = state_.Dealing == DealingMode::Practice;
    if (naming.Practice) {
        if (!options_.Practice.Name.empty()) {
            // In practice mode a named pattern is applied to the generator first. A non-empty
            // result is shown to the person, and the deal still goes on with the practice options.
            const std::string missing = patterns_.Apply(options_.Practice.Name, dealing_.Generator, options_.Practice);
            if (!missing.empty()) view_.ShowMessage(missing, MessageButtons::Ok);
        }
        context.Request.Practice = &options_.Practice;
    }
    naming.MatchPlay = state_.MatchPlay;
    context.PlayerNames = NewBoardPlayers(naming);
    context.EventTitle = NewBoardEvent(naming);
    return context;
}

bool TableController::LoadBoard() {
    TableHandFile* file = File();
    if (file == nullptr) return false;
    // Repeats until a board loads. Outside practice mode a failure ends the loop at once. In
    // practice mode, accepting the patterns form retries with the changed pattern, and declining
    // it switches to the hand file, so the next failure returns false.
    for (;;) {
        std::vector<std::string> messages;
        const bool ok =
            file->GetHand(state_.HandNumber, NewBoardContext(state_.HandNumber), board_, messages);
        // Messages from each attempt are shown even when the attempt failed.
        for (const auto& m : messages) view_.ShowMessage(m, MessageButtons::Ok);
        if (ok) return true;
        if (state_.Dealing != DealingMode::Practice) return false;
        // The pattern could not be met: let the person change it, or give up practice deals.
        if (!view_.OpenForm(Form::PracticePatterns, 0).Accepted) state_.Dealing = DealingMode::HandFile;
    }
}

void TableController::ShowBoardPanel() {
    std::string text = "Board " + board_.BoardText + "  Dealer " +
                       std::string(SeatNames[board_.Dealer]) + "  Vul " +
                       std::string(VulnerabilityNames[board_.Vul]);
    if (!board_.Comment.empty()) text += "  " + board_.Comment;
    text += "  Seed " + board_.SeedText;
    // Match play takes the place of the played-before note; the two never appear together.
    if (state_.MatchPlay) {
        text += "  Playing Match";
    } else if (state_.PlayedBefore != NotPlayedBefore) {
        text += "  Played Before";
    }
    view_.SetCaption(Caption::BoardPanel, text);
}

void TableController::StartNewHand() {
    if (network_ != nullptr) return;  // the host deals the boards of a network game
    // Every panel left from the last hand's auction, play and scoring is hidden before anything
    // else runs.
    for (Panel p : {Panel::DealerOptions, Panel::DDResults, Panel::EndOfBidding,
                    Panel::EndOfScoring, Panel::BidReview, Panel::ScorePad, Panel::RubberPad,
                    Panel::PlayTimer, Panel::PlayPad, Panel::ShowButton, Panel::AuctionRecap}) {
        view_.ShowPanel(p, false);
    }
    dealerOptionsOpen_ = false;
    auction_.Reset(auction_.Dealer());
    view_.AuctionChanged();

    if (options_.Scoring == RubberScoring) scores_.StartRubberHand();

    TableHandFile* file = File();
    if (file == nullptr) return;
    // The board number has run past the last board of a non-empty file that is not the new-hands
    // file. The file is then done, and the table moves to the new-hands file at its highest board
    // (at least 1) and opens the dealer options instead of dealing.
    if (Upper(file->FileName()) != Upper(NewHandsFileName) && file->HandCount() > 0 &&
        file->HighestHandNumber() < state_.HandNumber) {
        if (view_.ShowMessage("You have completed all the hands in this file. Do you want to see "
                              "the Score Book",
                              MessageButtons::YesNo) == MessageAnswer::Yes) {
            view_.OpenForm(Form::ScoreBook, ScoreBookBoardView);
        }
        files_.OpenNewHands();
        state_.HandNumber = std::max(1, File()->HighestHandNumber());
        UpdateCaptions();
        OpenDealerOptions();
        return;
    }

    // A new board starts from a clean table: nothing of the last hand may carry over, not the
    // trick of a play left half way nor the time the last play took.
    CleanTable();
    view_.SetCaption(Caption::PlayTime, "");
    replay_.Clear();
    view_.SetCaption(Caption::ReplayNote, "");
    state_.Phase = PhaseDealing;
    RefreshSeatFlags();
    // The last hand ended with every hand shown; the new deal is drawn as the options say.
    state_.AllHandsShown = false;
    shownByButton_.reset();
    // Loading may take a while, since a practice deal may have to be generated, so it is wrapped
    // in a busy period.
    Busy(true);
    const bool loaded = LoadBoard();
    Busy(false);
    // With no board to play, the phase is left as hand over, and the dealer options let the person
    // pick what comes next.
    if (!loaded) {
        state_.Phase = PhaseHandOver;
        OpenDealerOptions();
        return;
    }
    for (TSeat s = North; s <= West; ++s) {
        // Holdings go into the hands before ResetAuction, which restores the dealt cards and hands
        // them to the bidder.
        hands_[s].SetHoldings(board_.Holdings[s]);
        view_.SetSeatName(s, SeatPlayerName(s));
        view_.RedrawHand(s);
    }

    UpdateCaptions();
    view_.EnableCommand(Command::ReplayHand, false);
    view_.ShowPanel(Panel::Contract, false);
    state_.Phase = PhaseBidding;
    view_.EnableCommand(Command::PriorHand, state_.HandNumber != 1);

    ResetAuction();

    // South's high-card points are summed over the four suits from Clubs to Spades.
    int southPoints = 0;
    for (int suit = Clubs; suit <= Spades; ++suit) {
        southPoints += HighCardPoints(hands_[South].HoldingOf(suit));
    }
    view_.SetCaption(Caption::SouthHcp, "South HCP: " + std::to_string(southPoints));
    // The Closed Room command is offered only when the file holds more than one result for this
    // board.
    view_.EnableCommand(Command::ClosedRoom, file->ResultCount(state_.HandNumber) > 1);
    EnableClosedRoomTab();
    state_.PlayedBefore = file->PlayedBefore(state_.HandNumber, options_.PlayerName);
    // A fresh result is started only for a board the person has not played before, so a replay
    // does not open a second entry.
    if (state_.PlayedBefore == NotPlayedBefore) {
        file->StartResult(state_.HandNumber, options_.PlayerName);
    }
    if (std::string error; !file->Flush(error)) view_.ShowMessage(error, MessageButtons::Ok);

    const auto& seed = board_.SeedText;
    // std::from_chars parses a leading number and stops there: seed text "123abc" gives 123, while
    // text with no leading digits, or a number too large for int32, leaves the default seed.
    if (std::from_chars(seed.data(), seed.data() + seed.size(), seedNumber_).ec != std::errc()) {
        seedNumber_ = DefaultLeadSeed;
    }
    ShowBoardPanel();

    // The flag tells AfterBidding that nobody at the table called, so it must return early and
    // leave the hand to FinishHand. An auction the computer completes alone is played out at once;
    // otherwise the bidding box waits for the person.
    openingBidding_ = true;
    BidToHuman();
    openingBidding_ = false;
    if (auction_.Complete()) {
        state_.AutoFinish = true;
        FinishHand();
        state_.AutoFinish = false;
    } else {
        ShowBiddingBox();
    }
}

// Back to the start of the auction: every hand as dealt, the contract passed out.
void TableController::ResetAuction() {
    // The auction is reset and the hands refreshed before the bidder starts, so the bidder sees an
    // empty auction and the dealt cards.
    auction_.Reset(board_.Dealer);
    RefreshSeatFlags();
    if (state_.OpenRoom) RestoreDealtCards();
    bidder_.StartAuction(hands_, auction_);
    state_.Contract = Pass;
    state_.Doubled = 0;
    state_.Declarer = NoSeat;
    state_.Dummy = NoSeat;
    state_.Trump = NoTrump;
    state_.Level = 0;
    state_.CardsPlayed = 0;
    state_.DeclarerTricks = 0;
    state_.PlaysSettled = 0;
    state_.PlayRecord.clear();
    state_.TrickOnTable = false;
    state_.AllHandsShown = false;
    state_.EngineError = false;
    state_.Mode = PlayMode::Normal;
    // The first seat to call is whichever seat the freshly reset auction reports as its bidder.
    state_.CurrentSeat = auction_.Bidder();
    keys_.Clear();
    selectedCard_ = hintCard_ = NoCard;
    shownByButton_.reset();
    // No trick is won before the play starts: the last play's count must not stay up.
    view_.SetCaption(Caption::TricksWon, "");
    view_.AuctionChanged();
}

void TableController::TakeContractFromAuction() {
    state_.Contract = auction_.HighestBid();
    state_.Doubled = auction_.Doubled();
    state_.Declarer = auction_.Declarer();
    // Strain and level both come from the highest bid. With a passed-out auction, the IsBid checks
    // elsewhere keep these values from being used as a contract.
    state_.Trump = StrainOf(state_.Contract);
    state_.Level = LevelOf(state_.Contract);
}

void TableController::ShowBiddingBox() {
    view_.ShowPanel(Panel::BiddingBox, true);
    view_.EnableCommand(Command::TakeBackCall, !auction_.Calls().empty());
}

void TableController::BidToHuman() {
    // While this flag is set, AcceptBid does not start another BidToHuman, so computer calls run
    // in this single loop instead of recursing.
    biddingComputer_ = true;
    Busy(true);
    // The simulation settings go to the bidder before each computer turn. They include the board's
    // seed, so the same board gives the same computer calls.
    bidder_.SetSimulation(
        {options_.SimBidTime, options_.Scoring, options_.Scoring == ImpScoring, seedNumber_});
    while (!hands_[state_.CurrentSeat].PlayedHere && !auction_.Complete()) {
        const TSeat seat = state_.CurrentSeat;
        CallCode call = bidder_.ChooseCall(hands_, auction_, seat, options_.SimBid);
        // A call the auction cannot take would leave the computer's seat stuck.
        if (!auction_.IsLegal(call)) call = Pass;
        AcceptBid(seat, call);
        // AcceptBid leaves the seat unchanged when it rejects a call, and also in network play,
        // where the call only goes out. Stopping here keeps the loop from asking the same seat
        // again without end.
        if (state_.CurrentSeat == seat) break;  // the call was not taken
    }
    Busy(false);
    biddingComputer_ = false;
}

void TableController::AcceptBid(TSeat seat, CallCode call) {
    // In network play the call is entered only when the session hands it back, so nothing changes
    // here.
    if (network_ != nullptr) {
        SendNetworkCall(seat, call);
        return;
    }
    if (state_.OpenRoom) view_.ShowPanel(Panel::ScorePad, false);
    // A call from a seat that is not on turn, or one the auction would not take, is dropped
    // silently.
    if (seat != auction_.Bidder() || !auction_.IsLegal(call)) return;
    // The bidder records the call and its explanation first; the auction then stores the call with
    // that explanation and the bidder's description.
    std::string explanation = bidder_.AcceptCall(auction_, seat, call);
    auction_.Accept(call, std::move(explanation), bidder_.DescribeLastCall(seat));
    state_.CurrentSeat = auction_.Bidder();
    view_.AuctionChanged();
    if (auction_.Complete()) {
        AfterBidding();
        return;
    }
    if (state_.OpenRoom) {
        view_.EnableCommand(Command::TakeBackCall, true);
        // After the person's call in the open room, the computer calls for its seats until the
        // person's next turn. This happens unless such a loop is already running.
        if (!hands_[state_.CurrentSeat].PlayedHere && !biddingComputer_) BidToHuman();
    }
}

void TableController::ProcessBid(const std::string& code) {
    // Codes shorter than two characters other than "P" and "X" are dropped, empty ones included.
    // This guards the code[0] and code[1] reads below.
    if (code.size() < 2 && code != "P" && code != "X") return;
    if (code == "Ex") {
        const FormResult chosen = view_.OpenForm(Form::ExplainMenu, 0);
        if (chosen.Accepted && chosen.Number >= North && chosen.Number <= West) {
            ExplainBidsClick(static_cast<TSeat>(chosen.Number));
        }
        return;
    }
    if (code == "Hi") {
        BidHint();
        return;
    }
    if (code == "Te") {
        ToggleTestPad();
        return;
    }
    if (code == "Ta") {
        ButTakeBackBidClick();
        return;
    }
    CallCode call = NoCall;
    if (code[0] == 'P') {
        call = Pass;
    } else if (code[0] == 'X') {
        // "X" means Double on an undoubled auction and Redouble otherwise.
        call = auction_.Doubled() == 0 ? Double : Redouble;
    } else {
        // The first character's position in StrainLetters gives the strain, and the second
        // character gives the level digit. A code ending in '4' whose letter sits at position s
        // becomes BidCode(4, s). Levels outside 1..7 leave NoCall, so the code is ignored.
        const Strain strain = static_cast<Strain>(StrainLetters.find(code[0]));
        const int level = code[1] - '0';
        if (strain <= NoTrump && level >= 1 && level <= 7) call = BidCode(level, strain);
    }
    if (call == NoCall) return;
    if (state_.Phase == PhaseTestPad) {
        // "Accept Bid" on the test pad makes the call, and the box is back to bidding.
        if (!view_.OpenForm(Form::TestPad, call).Accepted) return;
        ToggleTestPad();
    }
    // Outside the bidding phase, or for an illegal call, the person hears a beep and the auction
    // does not change.
    if (state_.Phase != PhaseBidding || !auction_.IsLegal(call)) {
        view_.Beep(BeepKind::Information);
        return;
    }
    AcceptBid(state_.CurrentSeat, call);
}

std::string TableController::ExplainMenuCaption(TSeat seat) {
    return "&" + std::string(SeatNames[seat]) + "'s Bids";
}

void TableController::ExplainBidsClick(TSeat seat) {
    if (state_.Phase != PhaseBidding && state_.Phase != PhaseBiddingOver &&
        state_.Phase != PhaseTestPad) {
        return;
    }
    // The test pad reads the seat to play; both come back when it closes.
    const TablePhase phase = state_.Phase;
    const TSeat current = state_.CurrentSeat;
    state_.Phase = PhaseExplaining;
    state_.CurrentSeat = seat;
    view_.OpenForm(Form::SeatCalls, seat);
    state_.Phase = phase;
    state_.CurrentSeat = current;
}

void TableController::BidHint() {
    if (state_.Phase != PhaseBidding || auction_.Complete()) return;
    // The hint asks the bidder with the same simulation settings BidToHuman uses, so the hint
    // matches what the computer would call for that seat.
    phaseBeforeHint_ = state_.Phase;
    state_.Phase = PhaseHint;
    bidder_.SetSimulation(
        {options_.SimBidTime, options_.Scoring, options_.Scoring == ImpScoring, seedNumber_});
    const CallCode call =
        bidder_.ChooseCall(hands_, auction_, state_.CurrentSeat, options_.SimBid);
    const bool accepted = view_.OpenForm(Form::BidHint, call).Accepted;
    state_.Phase = phaseBeforeHint_;
    if (accepted) {
        AcceptBid(state_.CurrentSeat, call);
    } else {
        ToggleTestPad();
    }
}

void TableController::ToggleTestPad() {
    // Only the bidding and test-pad phases toggle; in any other phase nothing happens.
    if (state_.Phase == PhaseTestPad) {
        state_.Phase = PhaseBidding;
        view_.ShowPanel(Panel::BiddingBox, true);
    } else if (state_.Phase == PhaseBidding) {
        state_.Phase = PhaseTestPad;
        view_.OpenForm(Form::TestPad, NoCall);
    }
}

void TableController::RebuildAuction(const std::vector<TableCall>& calls) {
    auction_.Reset(board_.Dealer);
    bidder_.StartAuction(hands_, auction_);
    // Each call goes through the bidder again so that its explanations are rebuilt in order.
    // Legality is not checked here, so the list must come from an auction that was legal.
    for (const auto& call : calls) {
        const TSeat seat = auction_.Bidder();
        std::string explanation = bidder_.AcceptCall(auction_, seat, call.Code);
        auction_.Accept(call.Code, std::move(explanation), bidder_.DescribeLastCall(seat));
    }
    state_.CurrentSeat = auction_.Bidder();
    view_.AuctionChanged();
}

void TableController::ButTakeBackBidClick() {
    // A take-back needs an auction with calls in it, and is refused in network play, where the
    // host owns the auction.
    if ((state_.Phase != PhaseBidding && state_.Phase != PhaseBiddingOver) ||
        auction_.Calls().empty() || network_ != nullptr) {
        view_.Beep(BeepKind::Information);
        return;
    }
    std::vector<TableCall> calls = auction_.Calls();
    calls.pop_back();
    // The computer's calls since the person's last one go too: the person calls again, and where
    // the computer is to call first it goes on by itself.
    while (!calls.empty() && !hands_[(board_.Dealer + calls.size()) % 4].PlayedHere)
        calls.pop_back();
    state_.Phase = PhaseBidding;
    view_.ShowPanel(Panel::EndOfBidding, false);
    view_.ShowPanel(Panel::Contract, false);
    // The auction is rebuilt from the dealt cards, and BidToHuman then lets the computer call
    // again up to the person's turn.
    ResetAuction();
    RebuildAuction(calls);
    BidToHuman();
    if (!auction_.Complete()) ShowBiddingBox();
}

std::vector<std::string> TableController::AuctionTexts() const {
    return auction_.Record().Calls;
}

void TableController::AfterBidding() {
    TakeContractFromAuction();
    view_.SetCaption(Caption::ContractText, ContractCaption());
    view_.ShowPanel(Panel::Contract, true);
    view_.ShowPanel(Panel::BiddingBox, false);
    view_.EnableCommand(Command::RebidHand, true);
    // The finished auction is kept. In the open room, its contract, declarer and doubling are also
    // saved so they can be compared with the closed room.
    savedAuction_ = auction_.Calls();
    if (state_.OpenRoom) {
        view_.EnableCommand(Command::SlowClaim, true);
        state_.OpenRoomContract = state_.Contract;
        state_.OpenRoomDeclarer = state_.Declarer;
        state_.OpenRoomDoubled = state_.Doubled;
    }
    state_.EngineError = false;
    state_.Phase = PhaseBiddingOver;
    if (openingBidding_) return;  // nobody at the table called: FinishHand plays it out
    // A bid contract offers Start Play. A passed-out hand in match play goes straight on. Other
    // passed-out hands in the open room, under non-rubber scoring, offer the closed room; in the
    // closed room they end with no panel. Rubber scoring leaves the start button disabled.
    if (IsBid(state_.Contract)) {
        view_.SetCaption(Caption::StartButton, "Start &Play");
        view_.EnableCommand(Command::StartPlay, true);
    } else if (state_.MatchPlay) {
        StartButtonClick();
        return;
    } else if (options_.Scoring != RubberScoring) {
        if (!state_.OpenRoom) return;
        view_.SetCaption(Caption::StartButton, "&Closed Rm");
        view_.EnableCommand(Command::StartPlay, true);
        view_.ShowMessage("Click \"Closed Rm\" to see if the hand is passed out there,  or click "
                          "\"New Hand\" to skip to another hand.",
                          MessageButtons::Ok);
    } else {
        view_.SetCaption(Caption::StartButton, "Start &Play");
        view_.EnableCommand(Command::StartPlay, false);
    }
    view_.ShowPanel(Panel::EndOfBidding, true);
}

std::string TableController::ContractCaption() const {
    // For example, "Contract …" followed by " by " and the declarer's seat name; a passed-out
    // auction has no declarer part.
    return (state_.OpenRoom ? "Contract " : "Closed Room ") +
           ContractDisplayText(auction_.Record()) +
           (IsBid(state_.Contract) ? " by " + std::string(SeatNames[state_.Declarer])
                                   : std::string());
}

void TableController::StoreAuctionInFile() {
    if (TableHandFile* file = File()) {
        file->StoreAuction(state_.HandNumber, ResultName(), AuctionTexts());
    }
}

void TableController::StartButtonClick() {
    if (state_.Phase != PhaseBiddingOver) return;
    // A passed-out rubber hand has nothing to play or score unless it is in match play, so the
    // click does nothing.
    if (options_.Scoring == RubberScoring && !IsBid(state_.Contract) && !state_.MatchPlay) return;
    // The auction is stored in the file before play starts, so the file holds it even if the play
    // is left early.
    StoreAuctionInFile();
    RecapClick(RecapJustBid);
    view_.ShowPanel(Panel::AuctionRecap, true);
    StartPlay();
}

void TableController::FinishHand() {
    // FinishHand only runs on a complete auction; it stores the auction and starts the play
    // without the recap or the start button.
    if (!auction_.Complete()) return;
    StoreAuctionInFile();
    StartPlay();
}

void TableController::EOSNewHandClick() {
    ++state_.HandNumber;
    TableHandFile* file = File();
    if (state_.MatchPlay && file != nullptr) {
        // In match play, boards the person has already finished are skipped up to the last board
        // of the match. Running past that board ends the match with an offer of the results
        // instead of a new deal.
        while (state_.HandNumber < options_.LastHandInMatch &&
               file->PlayedBefore(state_.HandNumber, options_.PlayerName) == FinishedBefore) {
            ++state_.HandNumber;
        }
        if (state_.HandNumber > options_.LastHandInMatch) {
            if (view_.ShowMessage("You've finished playing all hands in this match. See Match "
                                  "Results?",
                                  MessageButtons::YesNo) == MessageAnswer::Yes) {
                view_.OpenForm(Form::MatchResults, 0);
            }
            return;
        }
    }
    StartNewHand();
}

void TableController::EOBNewHandClick() {
    ++state_.HandNumber;
    StartNewHand();
}

void TableController::GoToBoard(int number) {
    // Board numbers below 1 are raised to 1.
    state_.HandNumber = std::max(1, number);
    StartNewHand();
}

void TableController::PriorHandClick() {
    if (state_.HandNumber <= 1) return;
    --state_.HandNumber;
    StartNewHand();
    // StartNewHand sets this command only when a board loads, so it is set again here for every
    // outcome.
    view_.EnableCommand(Command::PriorHand, state_.HandNumber > 1);
}

}  // namespace corvane
