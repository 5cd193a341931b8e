// The table in a network game: the host deals, the seats played at other tables call and play
// there, and this table mirrors the session. A call or card chosen here is only sent; it is
// entered, like every other, when the session hands it back.
#include "table/TableController.h"

#include "cards/CardSelection.h"
#include "network/ProtocolLines.h"

namespace corvane {

namespace {

// Every hand face up: the host shows nothing that a player at the table could not see anyway,
// and the cards of the other tables' seats are known only once played.
constexpr int AllSeatsSeen = 30;

int CountCards(const THands& hand) {
    int count = 0;
    for (const auto& suit : hand.Suits) count += Length(suit.DealtHolding);
    return count;
}

}  // namespace

void TableController::EnterNetworkMode(TableNetwork& network, int networkSeats, int personSeats) {
    optionsBeforeNetwork_ = options_;
    network_ = &network;
    networkSeats_ = networkSeats;
    // The computer plays every seat of ours the person does not; the other tables have their own
    // results, so no closed room is played, and the search never sees the unknown hands.
    options_.HandsPlayed = personSeats & ~networkSeats;
    options_.HandsSeen = AllSeatsSeen;
    options_.PlayClosedRoom = false;
    options_.DDPlayOpenRoom = false;
    state_.Dealing = DealingMode::Network;
    state_.MatchPlay = false;
    view_.EnableCommand(Command::MatchResults, false);
    state_.OpenRoom = true;
    state_.Phase = PhaseNetworkStart;
    CloseDealerOptions();
    for (Panel p : {Panel::DDResults, Panel::EndOfBidding, Panel::EndOfScoring, Panel::BidReview,
                    Panel::ScorePad, Panel::RubberPad, Panel::PlayPad, Panel::BiddingBox}) {
        view_.ShowPanel(p, false);
    }
    UpdateCaptions();
}

void TableController::LeaveNetworkMode() {
    if (network_ == nullptr) return;
    network_ = nullptr;
    networkSeats_ = 0;
    sentCall_.reset();
    sentCard_ = NoCard;
    // The game's own settings do not outlast it.
    const std::string player = options_.PlayerName;
    options_ = optionsBeforeNetwork_;
    options_.PlayerName = player;
    state_.Dealing = DealingMode::HandFile;
    state_.Phase = PhaseHandOver;
    RefreshSeatFlags();
    view_.ShowPanel(Panel::BiddingBox, false);
    view_.ShowPanel(Panel::PlayPad, false);
    OpenDealerOptions();
}

bool TableController::NetworkControls(TSeat seat) const {
    if (network_ == nullptr || seat > West) return false;
    const bool dummyPlays = state_.Phase == PhasePlaying && seat == state_.Dummy;
    const TSeat chooser = dummyPlays ? state_.Declarer : seat;
    return (networkSeats_ & SeatBit(chooser)) != 0;
}

bool TableController::AwaitsPerson() const {
    if (network_ == nullptr) return false;
    const TSeat seat = state_.CurrentSeat;
    if (state_.Phase == PhaseBidding) {
        return !sentCall_ && !NetworkControls(seat) && hands_[seat].PlayedHere;
    }
    if (state_.Phase == PhasePlaying) {
        return sentCard_ == NoCard && state_.CardsPlayed < CardsInDeal &&
               (state_.CardsPlayed != 1 || dummyKnown_) && !NetworkControls(seat) &&
               hands_[seat].PlayedHere;
    }
    return false;
}

void TableController::NetworkStartBoard(const NetworkBoard& board) {
    if (network_ == nullptr) return;
    for (Panel p :
         {Panel::DealerOptions, Panel::DDResults, Panel::EndOfBidding, Panel::EndOfScoring,
          Panel::BidReview, Panel::ScorePad, Panel::RubberPad, Panel::PlayTimer, Panel::PlayPad,
          Panel::ShowButton, Panel::AuctionRecap, Panel::Contract}) {
        view_.ShowPanel(p, false);
    }
    view_.StopTimer(TableTimer::ClearTable);
    dealerOptionsOpen_ = false;
    sentCall_.reset();
    sentCard_ = NoCard;
    board_ = BoardRecord{};
    board_.Holdings = board.Holdings;
    board_.Dealer = board.Dealer;
    board_.Vul = board.Vul;
    board_.BoardText = std::to_string(board.Number);
    board_.PlayerNames = board.PlayerNames;
    state_.HandNumber = board.Number;
    state_.OpenRoom = true;
    state_.PlayedBefore = NotPlayedBefore;
    dummyKnown_ = false;
    RefreshSeatFlags();
    for (TSeat s = North; s <= West; ++s) {
        hands_[s].SetHoldings(board.Holdings[s]);
        view_.SetSeatName(s, board.PlayerNames[s]);
    }
    UpdateCaptions();
    for (Command c : {Command::ReplayHand, Command::RebidHand, Command::PriorHand,
                      Command::ClosedRoom, Command::ClosedRoomTab}) {
        view_.EnableCommand(c, false);
    }
    state_.Phase = PhaseBidding;
    ResetAuction();
    for (TSeat s = North; s <= West; ++s) view_.RedrawHand(s);
    view_.SetCaption(Caption::SouthHcp, "");
    ShowBoardPanel();
    NetworkTurn();
}

void TableController::SendNetworkCall(TSeat seat, CallCode call) {
    if (state_.Phase != PhaseBidding || seat != auction_.Bidder() || NetworkControls(seat) ||
        sentCall_ || !auction_.IsLegal(call)) {
        return;
    }
    // The bidder takes note of the call now, so that the explanation it gives goes out as the
    // call's alert; the call is entered when the session hands it back.
    TableCall sent;
    sent.Code = call;
    sent.Explanation = bidder_.AcceptCall(auction_, seat, call);
    sent.Meaning = bidder_.DescribeLastCall(seat);
    sentCall_ = sent;
    view_.ShowPanel(Panel::BiddingBox, false);
    view_.EnableCommand(Command::TakeBackCall, false);
    if (hands_[seat].PlayedHere && !sent.Explanation.empty()) {
        const std::string text = CallLine(seat, call, sent.Explanation.substr(0, MaxAlertLength));
        view_.ShowMessage("I'm alerting:" + text.substr(text.find(' ') + 1), MessageButtons::Ok);
    }
    network_->SendCall(seat, call, sent.Explanation);
}

void TableController::NetworkCall(TSeat seat, CallCode call, const std::string& alert) {
    if (network_ == nullptr || state_.Phase != PhaseBidding || seat != auction_.Bidder() ||
        !auction_.IsLegal(call)) {
        return;
    }
    TableCall entered;
    if (sentCall_ && sentCall_->Code == call) {
        entered = *sentCall_;
    } else {
        entered.Explanation = bidder_.AcceptCall(auction_, seat, call);
        entered.Meaning = bidder_.DescribeLastCall(seat);
        // Another table's alert is what its player announced.
        if (!alert.empty()) entered.Explanation = alert;
    }
    sentCall_.reset();
    auction_.Accept(call, entered.Explanation, entered.Meaning);
    state_.CurrentSeat = auction_.Bidder();
    view_.AuctionChanged();
    if (!auction_.Complete()) {
        NetworkTurn();
        return;
    }
    TakeContractFromAuction();
    view_.SetCaption(Caption::ContractText, ContractCaption());
    view_.ShowPanel(Panel::Contract, true);
    view_.ShowPanel(Panel::BiddingBox, false);
    savedAuction_ = auction_.Calls();
    state_.OpenRoomContract = state_.Contract;
    state_.OpenRoomDeclarer = state_.Declarer;
    state_.OpenRoomDoubled = state_.Doubled;
    state_.Phase = PhaseBiddingOver;
    // The play starts at once: the other tables do not wait for a button here.
    StartPlay();
}

void TableController::NetworkDummy(const std::array<Holding, 4>& holdings) {
    if (network_ == nullptr || state_.Phase != PhasePlaying || dummyKnown_) return;
    THands& dummy = hands_[state_.Dummy];
    if (dummy.CardCount() == 0) {
        dummy.SetHoldings(holdings);
        view_.RedrawHand(state_.Dummy);
    }
    dummyKnown_ = true;
    // The library follows the play from here: the dummy and the lead are known now.
    if (!state_.EngineError && state_.CardsPlayed == 1) {
        BuildDealtSnapshot();
        const CardCode lead = state_.PlayRecord.front().Card;
        if (solver_.Initialize(PlayParameterBlock()) != 0 ||
            solver_.PlayCard(SuitOf(lead), RankOf(lead)) != 0) {
            state_.EngineError = true;
        }
    }
    NetworkTurn();
}

void TableController::NetworkCard(TSeat seat, CardCode card) {
    if (network_ == nullptr || state_.Phase != PhasePlaying || seat != state_.CurrentSeat ||
        !IsCard(card)) {
        return;
    }
    THands& hand = hands_[seat];
    if (!hand.HoldsCard(card)) {
        // A card of a hand not seen here: it was dealt to that seat.
        hand.Suits[static_cast<size_t>(SuitOf(card))].DealtHolding |= card & FullSuit;
        hand.ReturnCard(card);
    }
    sentCard_ = NoCard;
    fromNetwork_ = true;
    MakePlay(card, false);
    if (state_.CardsPlayed == CardsInDeal) {
        EndOfHand();
    } else {
        NetworkTurn();
    }
}

void TableController::SendNetworkCard(CardCode card) {
    const TSeat seat = state_.CurrentSeat;
    const int suitLed = state_.TrickPosition() == 1 ? -1 : state_.SuitLed;
    if (state_.Phase != PhasePlaying || NetworkControls(seat) || sentCard_ != NoCard ||
        !hands_[seat].HoldsCard(card) || !MayPlay(hands_[seat], card, suitLed)) {
        return;
    }
    sentCard_ = card;
    view_.HighlightCard(seat, NoCard);
    network_->SendCard(seat, card);
}

// The seat to act next: the host's tables act by themselves, the person is given the box or the
// play pad, and the computer's seats here choose at once.
void TableController::NetworkTurn() {
    const TSeat seat = state_.CurrentSeat;
    if (state_.Phase == PhaseBidding) {
        if (sentCall_ || NetworkControls(seat) || auction_.Complete()) return;
        if (hands_[seat].PlayedHere) {
            ShowBiddingBox();
            view_.EnableCommand(Command::TakeBackCall, false);
            return;
        }
        Busy(true);
        CallCode call = bidder_.ChooseCall(hands_, auction_, seat, false);
        Busy(false);
        if (!auction_.IsLegal(call)) call = Pass;
        SendNetworkCall(seat, call);
    } else if (state_.Phase == PhasePlaying) {
        if (sentCard_ != NoCard || state_.CardsPlayed == CardsInDeal || NetworkControls(seat))
            return;
        // After the opening lead nothing is played until the dummy is down.
        if (state_.CardsPlayed == 1 && !dummyKnown_) return;
        if (hands_[seat].PlayedHere) {
            UpdatePlayPad();
            view_.ShowPanel(Panel::PlayPad, true);
            return;
        }
        SendNetworkCard(NetworkCardChoice());
    }
}

// The opening lead by the lead rules, later cards from the library once it follows the play;
// the keyboard's default card whenever neither gives a card the seat may play.
CardCode TableController::NetworkCardChoice() {
    CardCode card = NoCard;
    state_.PlaysSettled = state_.CardsPlayed;
    if (state_.CardsPlayed == 0 || (!state_.EngineError && solver_.HasSingleDummyPlay())) {
        card = GettheBestCard();
    }
    const int suitLed = state_.TrickPosition() == 1 ? -1 : state_.SuitLed;
    if (!Current().HoldsCard(card) || !MayPlay(Current(), card, suitLed)) card = FallbackCard();
    return card;
}

// The board is written once the play has shown every hand; a board passed out, or ended with
// cards of another table unseen, has no deal to write and keeps no result here.
void TableController::StoreNetworkBoard() {
    TableHandFile* file = File();
    for (TSeat s = North; s <= West; ++s) {
        if (CountCards(hands_[s]) != TricksInDeal) {
            state_.PlayedBefore = FinishedBefore;
            return;
        }
    }
    DealtBoard deal;
    for (TSeat s = North; s <= West; ++s) {
        for (int suit = Clubs; suit <= Spades; ++suit) {
            deal.Holdings[s][static_cast<size_t>(suit)] =
                hands_[s].Suits[static_cast<size_t>(suit)].DealtHolding;
        }
    }
    deal.Dealer = board_.Dealer;
    deal.Vul = board_.Vul;
    board_.Holdings = deal.Holdings;
    std::string error;
    if (file == nullptr || !file->AddDeal(state_.HandNumber, deal, "Network game", error)) {
        if (!error.empty()) view_.ShowMessage(error, MessageButtons::Ok);
        state_.PlayedBefore = FinishedBefore;
        return;
    }
    file->StartResult(state_.HandNumber, options_.PlayerName);
}

}  // namespace corvane
