/*
 * Plays the client side of a line-based host protocol for the seats played here, one connection
 * per local seat, turning the host's lines into events and reply lines. Each public entry point
 * clears out_, lets the handlers fill it through Send and Emit, and moves it out to the caller.
 * The phase goes from LoggingIn to StartUp, then Auction and Play for each board and back to
 * StartUp, or to Closed through Fail. Every local seat hears each call and card, so one is entered
 * only once all local seats have seen it, and lines for a seat already ahead are held until the
 * others catch up.
 */
#include "network/NetworkSession.h"

#include "network/LineBuffer.h"

namespace corvane {

namespace {

// Masking to two bits keeps the index inside the four names.
std::string Name(TSeat seat) {
    return std::string(SeatNames[seat & 3]);
}

int CardCount(const std::array<Holding, 4>& holdings) {
    int count = 0;
    for (const Holding h : holdings) count += Length(h);
    return count;
}

// The card's bits masked by FullSuit are tested against the holding of its suit.
bool Holds(const std::array<Holding, 4>& holdings, CardCode card) {
    return (holdings[static_cast<std::size_t>(SuitOf(card))] & (card & FullSuit)) != 0;
}

// The most lines held for one waiting seat; one more closes the session.
constexpr std::size_t MaxHeldLines = 64;

NetworkEvent Event(NetworkEventKind kind, TSeat seat = NoSeat, int number = 0,
                   std::string text = {}) {
    NetworkEvent event;
    event.Kind = kind;
    event.Seat = seat;
    event.Number = number;
    event.Text = std::move(text);
    return event;
}

}  // namespace

NetworkSession::NetworkSession(const SeatRoles& roles, const std::array<std::string, 4>& teamNames)
    : teams_(teamNames), localMask_(LocalSeatMaskOf(roles)) {}

void NetworkSession::Send(TSeat seat, std::string text) {
    out_.Lines.push_back({seat, std::move(text)});
}

void NetworkSession::Emit(NetworkEvent event) {
    out_.Events.push_back(std::move(event));
}

// Closing the phase first makes every later entry point and the held-line loop do nothing.
void NetworkSession::Fail(std::string message) {
    phase_ = NetworkPhase::Closed;
    Emit(Event(NetworkEventKind::Error, NoSeat, 0, std::move(message)));
}

// Clears what is known of the board in play; board_ keeps the last board read and is compared
// again only once boardSeen_ has a bit set.
void NetworkSession::ClearBoard() {
    boardSeen_ = 0;
    known_ = 0;
    hands_ = {};
    played_ = {};
    trick_ = {};
    cardsPlayed_ = 0;
    declarerTricks_ = 0;
    awaitingDummy_ = 0;
}

// Each local seat starts log-in at step 0 and sends its opening line.
NetworkOutput NetworkSession::Connect() {
    out_ = {};
    for (TSeat s = North; s <= West; ++s) {
        if (!IsLocal(s)) continue;
        logInStep_[s] = 0;
        Send(s, ConnectingLine(teams_[s], s));
    }
    return std::move(out_);
}

NetworkOutput NetworkSession::Receive(TSeat seat, std::string_view line) {
    out_ = {};
    // Lines after closing, for seats out of range, or for seats not played here are dropped
    // without an event.
    if (phase_ == NetworkPhase::Closed || seat > West || !IsLocal(seat)) return std::move(out_);
    // An over-long line is never held, so Dispatch reports it at once.
    if (WaitsForOthers(seat) && line.size() <= MaxHostLineLength) {
        // The host runs at most a step or two ahead of the slowest seat here.
        if (held_[seat].size() >= MaxHeldLines) {
            Fail("The host sent " + Name(seat) + " more lines than the play calls for.");
        } else {
            held_[seat].emplace_back(line);
        }
    } else {
        Dispatch(seat, line);
    }
    // Entering one line may end another seat's wait, so held lines are tried after every dispatch.
    ReleaseHeldLines();
    return std::move(out_);
}

// A seat waits once it is a step ahead: in start-up once its cards are known, in the auction once
// it has seen the current call, in play once it has seen the current card. While the dummy is
// awaited, every seat that is not still awaiting it waits.
bool NetworkSession::WaitsForOthers(TSeat seat) const {
    const SeatMask bit = SeatMaskBit(seat);
    switch (phase_) {
    case NetworkPhase::StartUp:
        return (known_ & bit) != 0;
    case NetworkPhase::Auction:
        return (callSeen_ & bit) != 0;
    case NetworkPhase::Play:
        if (awaitingDummy_ != 0) return (awaitingDummy_ & bit) == 0;
        return (cardSeen_ & bit) != 0;
    default:
        return false;
    }
}

// Repeats sweeps over the seats until one releases nothing, since a line entered for one seat can
// end another's wait; taking one line per seat per sweep keeps the seats in step.
void NetworkSession::ReleaseHeldLines() {
    for (bool released = true; released && phase_ != NetworkPhase::Closed;) {
        released = false;
        for (TSeat s = North; s <= West && phase_ != NetworkPhase::Closed; ++s) {
            if (held_[s].empty() || WaitsForOthers(s)) continue;
            const std::string line = std::move(held_[s].front());
            held_[s].pop_front();
            Dispatch(s, line);
            released = true;
        }
    }
}

void NetworkSession::Dispatch(TSeat seat, std::string_view line) {
    if (line.size() > MaxHostLineLength) {
        Fail("The host sent " + Name(seat) + " a line longer than " +
             std::to_string(MaxHostLineLength) + " characters; the session is closed.");
    } else if (line == "Disconnect") {
        phase_ = NetworkPhase::Closed;
        Emit(Event(NetworkEventKind::Disconnected, seat, 0,
                   "The host has disconnected " + Name(seat) + "."));
    } else {
        switch (phase_) {
        case NetworkPhase::LoggingIn:
            ReceiveLogIn(seat, line);
            break;
        case NetworkPhase::StartUp:
            ReceiveStartUp(seat, line);
            break;
        case NetworkPhase::Auction:
            ReceiveCall(seat, line);
            break;
        case NetworkPhase::Play:
            ReceivePlay(seat, line);
            break;
        case NetworkPhase::Closed:
            break;
        }
    }
}

// A report after the session has closed emits nothing.
NetworkOutput NetworkSession::HostSilent(int seconds) {
    out_ = {};
    if (phase_ != NetworkPhase::Closed) {
        Fail("The host has sent nothing for " + std::to_string(seconds) +
             " seconds; the session is closed.");
    }
    return std::move(out_);
}

NetworkOutput NetworkSession::ConnectionLost(TSeat seat, std::string_view why) {
    out_ = {};
    // As with silence, only the first failure is reported.
    if (phase_ != NetworkPhase::Closed) {
        Fail("The connection of " + Name(seat) + " to the host was lost" +
             (why.empty() ? std::string(".") : ": " + std::string(why)));
    }
    return std::move(out_);
}

// Log-in: the host's answer to "Connecting" is followed by the request for the teams, and the
// teams line by "ready to start". The answers' wording is the host's own and is not examined.
void NetworkSession::ReceiveLogIn(TSeat seat, std::string_view /*line*/) {
    // The first host answer moves the seat from step 0 to 1, the second from 1 to 2; any later
    // log-in line is ignored.
    if (logInStep_[seat] == 0) {
        logInStep_[seat] = 1;
        Send(seat, ReadyForTeamsLine(seat));
        return;
    }
    if (logInStep_[seat] != 1) return;
    logInStep_[seat] = 2;
    Send(seat, ReadyToStartLine(seat));
    // The session is seated only when every local seat has reached step 2, so the last seat to get
    // there starts StartUp.
    for (TSeat s = North; s <= West; ++s) {
        if (IsLocal(s) && logInStep_[s] != 2) return;
    }
    phase_ = NetworkPhase::StartUp;
    ClearBoard();
    Emit(Event(NetworkEventKind::Seated));
}

void NetworkSession::ReceiveStartUp(TSeat seat, std::string_view line) {
    const SeatMask bit = SeatMaskBit(seat);
    if (line == "Start of board") {
        Send(seat, ReadyForDealLine(seat));
    } else if (line == "End of session") {
        ended_ |= bit;
        // The session ends only when every local seat has been told so.
        if (ended_ == localMask_) {
            phase_ = NetworkPhase::Closed;
            Emit(Event(NetworkEventKind::SessionEnded));
        }
    } else if (IsBoardNumberLine(line)) {
        const std::optional<BoardLine> board = ReadBoardLine(line);
        if (!board) {
            Fail("The host's board line cannot be read: " + QuotedHostLine(line));
            return;
        }
        // The first seat's board line sets board_; every other local seat must get the same board
        // number, dealer and vulnerability.
        if (boardSeen_ != 0 && (board->Board != board_.Board || board->Dealer != board_.Dealer ||
                                board->Vul != board_.Vul)) {
            Fail("The host announced different boards to the seats played here: " +
                 QuotedHostLine(line));
            return;
        }
        board_ = *board;
        boardSeen_ |= bit;
        Send(seat, ReadyForCardsLine(seat));
    } else if (IsCardLine(line)) {
        if ((boardSeen_ & bit) == 0) {
            Fail("The host sent " + Name(seat) + "'s cards before the board number.");
            return;
        }
        if ((known_ & bit) != 0) {
            Fail("The host sent " + Name(seat) + "'s cards twice.");
            return;
        }
        if (!TakeHand(seat, line, 13)) return;
        // The auction starts when the last local seat's 13 cards are in.
        if (known_ != localMask_) return;
        phase_ = NetworkPhase::Auction;
        ResetAuction(auction_, board_.Dealer);
        Emit(Event(NetworkEventKind::BoardStarted, board_.Dealer, board_.Board));
        BeginCallTurn();
    }
    // Any other line (the host's greetings, timings) needs no answer.
}

// Checks the card count, then that no card is already played or known in another hand, before
// recording the hand. Example: a 12-card line where 13 are due fails with both counts in the
// message.
bool NetworkSession::TakeHand(TSeat seat, std::string_view line, int cards) {
    const std::array<Holding, 4> holdings = ReadCardLine(line);
    if (CardCount(holdings) != cards) {
        Fail("The host sent " + Name(seat) + " " + std::to_string(CardCount(holdings)) +
             " cards where " + std::to_string(cards) + " were due: " + QuotedHostLine(line));
        return false;
    }
    for (int suit = Clubs; suit <= Spades; ++suit) {
        const auto i = static_cast<std::size_t>(suit);
        Holding others = played_[i];
        for (TSeat s = North; s <= West; ++s) {
            if (s != seat && Known(s)) others |= hands_[s][i];
        }
        if ((holdings[i] & others) != 0) {
            Fail("The host sent " + Name(seat) +
                 " cards that are already elsewhere: " + QuotedHostLine(line));
            return false;
        }
    }
    hands_[seat] = holdings;
    known_ |= SeatMaskBit(seat);
    return true;
}

// Every local seat but the caller asks the host for the call; a local caller's own call comes
// through MakeCall after CallWanted.
void NetworkSession::BeginCallTurn() {
    callSeen_ = 0;
    pendingCall_ = NoCall;
    pendingAlert_.clear();
    const TSeat caller = auction_.Bidder;
    for (TSeat s = North; s <= West; ++s) {
        if (IsLocal(s) && s != caller) Send(s, ReadyForBidLine(s, caller));
    }
    if (IsLocal(caller)) Emit(Event(NetworkEventKind::CallWanted, caller));
}

void NetworkSession::ReceiveCall(TSeat seat, std::string_view line) {
    const TSeat caller = auction_.Bidder;
    if (seat == caller) {
        Fail("The host sent " + Name(seat) + " a call on its own turn: " + QuotedHostLine(line));
        return;
    }
    const ReceivedCall received = ReadCallLine(line);
    if (received.Call == NoCall) {
        Fail("The host's call cannot be read: " + QuotedHostLine(line));
        return;
    }
    if ((callSeen_ & SeatMaskBit(seat)) != 0) {
        Fail("The host sent " + Name(seat) + " a second call for " + Name(caller) + ": " +
             QuotedHostLine(line));
        return;
    }
    // The first local seat to hear the call sets pendingCall_ and its alert; every later seat must
    // report the same call.
    if (pendingCall_ != NoCall && received.Call != pendingCall_) {
        Fail("The host reported " + Name(caller) +
             "'s call differently to the seats played here: " + QuotedHostLine(line));
        return;
    }
    if (!LegalCalls(auction_).Contains(received.Call)) {
        Fail("The host sent a call that is not legal here: " + QuotedHostLine(line));
        return;
    }
    if (pendingCall_ == NoCall) {
        pendingCall_ = received.Call;
        pendingAlert_ = received.Alert;
    }
    callSeen_ |= SeatMaskBit(seat);
    EnterCallWhenSeen();
}

// Ignored unless a local seat is to call, has not yet sent its call, and the call is legal; the
// alert is cut to MaxAlertLength both on the line sent and in the event.
NetworkOutput NetworkSession::MakeCall(CallCode call, std::string_view alert) {
    out_ = {};
    const TSeat caller = auction_.Bidder;
    if (phase_ != NetworkPhase::Auction || !IsLocal(caller) ||
        (callSeen_ & SeatMaskBit(caller)) != 0 || !LegalCalls(auction_).Contains(call)) {
        return std::move(out_);
    }
    Send(caller, CallLine(caller, call, alert.substr(0, MaxAlertLength)));
    callSeen_ |= SeatMaskBit(caller);
    // Another local seat may already have heard this call from the host; if that call differs, the
    // session fails after the line is sent.
    if (pendingCall_ != NoCall && pendingCall_ != call) {
        Fail("The host reported " + Name(caller) + "'s call before it was made.");
        return std::move(out_);
    }
    pendingCall_ = call;
    pendingAlert_ = std::string(alert.substr(0, MaxAlertLength));
    EnterCallWhenSeen();
    ReleaseHeldLines();
    return std::move(out_);
}

// Runs once every local seat has seen the call. After it is entered the auction goes on, or a
// passed-out board returns to StartUp, or the play starts.
void NetworkSession::EnterCallWhenSeen() {
    if (callSeen_ != localMask_) return;
    const TSeat caller = auction_.Bidder;
    const CallCode call = pendingCall_;
    AcceptPlainCall(auction_, call, pendingAlert_);
    NetworkEvent made = Event(NetworkEventKind::CallMade, caller, 0, pendingAlert_);
    made.Call = call;
    Emit(std::move(made));
    if (!AuctionComplete(auction_.Calls)) {
        BeginCallTurn();
    } else if (!IsBid(auction_.HighestBid)) {
        phase_ = NetworkPhase::StartUp;
        Emit(Event(NetworkEventKind::BoardOver));
        ClearBoard();
    } else {
        StartPlay();
    }
}

// The opening leader is declarer's left-hand opponent, and no card is winning until the first one
// is entered.
void NetworkSession::StartPlay() {
    phase_ = NetworkPhase::Play;
    declarer_ = auction_.Declarer;
    trump_ = StrainOf(auction_.HighestBid);
    leader_ = LHO(declarer_);
    toPlay_ = leader_;
    winning_ = NoCard;
    BeginCardTurn();
}

// When the dummy is to play, the dummy seat asks for dummy's card and declarer asks nothing;
// otherwise every local seat but the one to play asks. Tricks are numbered from 1.
void NetworkSession::BeginCardTurn() {
    cardSeen_ = 0;
    pendingCard_ = NoCard;
    const int trick = cardsPlayed_ / 4 + 1;
    const bool dummyToPlay = toPlay_ == Dummy();
    for (TSeat s = North; s <= West; ++s) {
        if (!IsLocal(s)) continue;
        if (dummyToPlay && s == Dummy()) {
            Send(s, ReadyForDummysCardLine(s, trick));
        } else if (s != toPlay_ && !(dummyToPlay && s == declarer_)) {
            Send(s, ReadyForCardLine(s, toPlay_, trick));
        }
    }
    if (IsLocal(Controller())) Emit(Event(NetworkEventKind::CardWanted, toPlay_));
}

// With the hand to play unknown, any card not played and not in a known hand passes; with it
// known, the card must be held and must follow the suit led if the hand has that suit.
bool NetworkSession::IsLegalPlay(CardCode card) const {
    if (!IsCard(card) || Holds(played_, card)) return false;
    if (!Known(toPlay_)) {
        for (TSeat s = North; s <= West; ++s) {
            if (Known(s) && Holds(hands_[s], card)) return false;
        }
        return true;
    }
    const std::array<Holding, 4>& hand = hands_[toPlay_];
    if (!Holds(hand, card)) return false;
    const int led = SuitLed();
    return led < 0 || SuitOf(card) == led || hand[static_cast<std::size_t>(led)] == 0;
}

void NetworkSession::ReceivePlay(TSeat seat, std::string_view line) {
    const SeatMask bit = SeatMaskBit(seat);
    if (IsCardLine(line)) {
        // A card line in play is only the dummy's, and only for a seat that has asked for it.
        if ((awaitingDummy_ & bit) == 0) {
            Fail("The host sent " + Name(seat) +
                 " cards it had not asked for: " + QuotedHostLine(line));
            return;
        }
        // A seat that already knows the dummy's cards must be shown the same ones; otherwise the
        // hand is taken like a dealt one.
        if (Known(Dummy())) {
            if (ReadCardLine(line) != hands_[Dummy()]) {
                Fail("The host showed the dummy differently to the seats played here.");
                return;
            }
        } else if (!TakeHand(Dummy(), line, 13)) {
            return;
        }
        awaitingDummy_ &= static_cast<SeatMask>(~bit);
        if (awaitingDummy_ == 0) {
            Emit(Event(NetworkEventKind::DummyShown, Dummy()));
            BeginCardTurn();
        }
        return;
    }
    const std::optional<ReceivedCard> received = ReadPlaysLine(line);
    if (!received) return;  // "to lead" and the like: the play goes on without them
    if (awaitingDummy_ != 0) {
        Fail("The host sent a card before the dummy's cards: " + QuotedHostLine(line));
        return;
    }
    if (received->Seat != toPlay_) {
        Fail("The host sent a card of " + Name(received->Seat) + " when " + Name(toPlay_) +
             " was to play: " + QuotedHostLine(line));
        return;
    }
    // Each seat gets the card once, and never from the host when it controls the seat to play,
    // since that card comes through PlayCard.
    if ((cardSeen_ & bit) != 0 || seat == Controller()) {
        Fail("The host sent " + Name(seat) + " a card it did not ask for: " + QuotedHostLine(line));
        return;
    }
    // The first report must be a legal play; every later one must repeat it.
    if ((pendingCard_ != NoCard && received->Card != pendingCard_) ||
        (pendingCard_ == NoCard && !IsLegalPlay(received->Card))) {
        Fail("The host sent a card that cannot be played here: " + QuotedHostLine(line));
        return;
    }
    pendingCard_ = received->Card;
    cardSeen_ |= bit;
    EnterCardWhenSeen();
}

NetworkOutput NetworkSession::PlayCard(CardCode card) {
    out_ = {};
    const TSeat controller = Controller();
    // Ignored while the dummy is awaited, when the seat to play is not controlled here or its hand
    // is unknown, or when the card is illegal or differs from one the host already reported.
    if (phase_ != NetworkPhase::Play || awaitingDummy_ != 0 || !IsLocal(controller) ||
        (cardSeen_ & SeatMaskBit(controller)) != 0 || !Known(toPlay_) || !IsLegalPlay(card) ||
        (pendingCard_ != NoCard && pendingCard_ != card)) {
        return std::move(out_);
    }
    Send(controller, PlaysLine(toPlay_, card));
    pendingCard_ = card;
    cardSeen_ |= SeatMaskBit(controller);
    EnterCardWhenSeen();
    ReleaseHeldLines();
    return std::move(out_);
}

// Runs once every local seat has the card: the card leaves its hand and joins played_. The first
// card of a trick sets the leader and the winning card, and each later card takes over if it beats
// the winning one.
void NetworkSession::EnterCardWhenSeen() {
    if (cardSeen_ != localMask_) return;
    const CardCode card = pendingCard_;
    const auto suit = static_cast<std::size_t>(SuitOf(card));
    hands_[toPlay_][suit] &= ~(card & FullSuit);
    played_[suit] |= card & FullSuit;
    if (cardsPlayed_ % 4 == 0) {
        trick_ = {};
        leader_ = toPlay_;
        winner_ = toPlay_;
        winning_ = card;
    } else {
        if (BeatsCard(card, winning_, trump_)) {
            winner_ = toPlay_;
            winning_ = card;
        }
    }
    trick_[toPlay_] = card;
    ++cardsPlayed_;
    NetworkEvent played = Event(NetworkEventKind::CardPlayed, toPlay_, cardsPlayed_);
    played.Card = card;
    Emit(std::move(played));
    toPlay_ = NextSeat(toPlay_);
    // After each fourth card the winner leads next, and the trick is declarer's when declarer or
    // dummy won it; after 52 cards the board ends with declarer's trick count.
    if (cardsPlayed_ % 4 == 0) {
        if (winner_ == declarer_ || winner_ == Dummy()) ++declarerTricks_;
        toPlay_ = winner_;
        if (cardsPlayed_ == 52) {
            phase_ = NetworkPhase::StartUp;
            Emit(Event(NetworkEventKind::BoardOver, declarer_, declarerTricks_));
            ClearBoard();
            return;
        }
    }
    if (cardsPlayed_ == 1) {
        // After the opening lead every local seat but the dummy asks to see the dummy.
        awaitingDummy_ = localMask_ & static_cast<SeatMask>(~SeatMaskBit(Dummy()));
        for (TSeat s = North; s <= West; ++s) {
            if ((awaitingDummy_ & SeatMaskBit(s)) != 0) Send(s, ReadyForDummyLine(s));
        }
        // When the dummy is the only seat played here, nobody asks, so the dummy is shown and the
        // play goes straight on.
        if (awaitingDummy_ != 0) return;
        Emit(Event(NetworkEventKind::DummyShown, Dummy()));
    }
    BeginCardTurn();
}

}  // namespace corvane
