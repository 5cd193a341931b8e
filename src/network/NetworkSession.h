// One table's part in a table-manager session, without any socket: the lines the host sends each
// local seat's connection go in, and out come the lines to send and what happened at the table.
// The window and the command line own the connections and feed this one object.
//
// A board runs: start-up (each local seat is told the board and its cards), the auction (at each
// turn every local seat other than the caller asks for the call; a local caller's call is sent,
// the others hear it from the host), the play (the same exchange per card, with the dummy's
// cards sent by the host after the opening lead), then start-up again for the next board.
// A call or card counts only once every local seat has seen it, so the seats stay in step.
//
// Anything the host sends that cannot be so (an unreadable or illegal call, a hand that is not
// thirteen cards, a card for the wrong seat) ends the session with a message; the caller closes
// every connection then.
#pragma once

#include "cards/Auction.h"
#include "network/NetworkTypes.h"
#include "network/ProtocolLines.h"

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

enum class NetworkPhase { LoggingIn, StartUp, Auction, Play, Closed };

struct NetworkLine {
    TSeat Seat = North;  // the connection to send it on
    std::string Text;    // without the line end
};

enum class NetworkEventKind {
    Seated,        // every local seat has logged in: the set-up is done
    BoardStarted,  // Number: board; Seat: dealer; the hands of the local seats are known
    CallWanted,    // Seat: a local seat to call (answer with MakeCall)
    CallMade,      // Seat, Call, Text: its alert
    DummyShown,    // Seat: the dummy, whose cards are now known
    CardWanted,    // Seat: the seat to play, whose card this computer chooses (PlayCard)
    CardPlayed,    // Seat, Card
    BoardOver,     // Number: the declarer's tricks (0 when passed out)
    SessionEnded,  // the host has ended the session on every local seat
    Disconnected,  // the host said "Disconnect"; every connection is to be closed
    Error,         // Text: why the session ended; every connection is to be closed
};

struct NetworkEvent {
    NetworkEventKind Kind = NetworkEventKind::Error;
    TSeat Seat = NoSeat;
    CallCode Call = NoCall;
    CardCode Card = NoCard;
    int Number = 0;
    std::string Text;
};

struct NetworkOutput {
    std::vector<NetworkLine> Lines;
    std::vector<NetworkEvent> Events;
};

class NetworkSession {
  public:
    // teamNames: each seat's team name for the log-in line.
    NetworkSession(const SeatRoles& roles, const std::array<std::string, 4>& teamNames);

    // The first line of every local seat, sent once its connection is open.
    NetworkOutput Connect();
    // A line the host sent on a seat's connection (without its line end).
    NetworkOutput Receive(TSeat seat, std::string_view line);
    // This computer's call for the seat to call, with the alert it carries (may be empty).
    // Ignored unless a local seat is to call and has not called yet, and the call is legal.
    NetworkOutput MakeCall(CallCode call, std::string_view alert = {});
    // This computer's card for the seat to play (the declarer's choice for the dummy). Ignored
    // unless the card is this computer's to choose and is a legal play.
    NetworkOutput PlayCard(CardCode card);
    // The host has sent nothing for `seconds` while the table was waiting for it.
    NetworkOutput HostSilent(int seconds);
    // A connection broke, or its input could not be read.
    NetworkOutput ConnectionLost(TSeat seat, std::string_view why);

    NetworkPhase Phase() const { return phase_; }
    SeatMask LocalSeatMask() const { return localMask_; }
    SeatMask CallSeenMask() const { return callSeen_; }
    const BoardLine& Board() const { return board_; }
    // What a seat holds now; only the local seats and, once shown, the dummy are known.
    const std::array<Holding, 4>& Holdings(TSeat seat) const { return hands_[seat & 3]; }
    bool Known(TSeat seat) const { return (known_ & SeatMaskBit(seat)) != 0; }
    const Auction& AuctionRecord() const { return auction_; }
    // The play: who declares, the trump, the trick in progress.
    TSeat Declarer() const { return declarer_; }
    TSeat Dummy() const { return Partner(declarer_); }
    int Trump() const { return trump_; }
    TSeat SeatToPlay() const { return toPlay_; }
    TSeat TrickLeader() const { return leader_; }
    int CardsPlayed() const { return cardsPlayed_; }
    int SuitLed() const { return cardsPlayed_ % 4 == 0 ? -1 : SuitOf(trick_[leader_]); }
    CardCode TrickCard(TSeat seat) const { return trick_[seat & 3]; }
    CardCode WinningCard() const { return winning_; }
    int DeclarerTricks() const { return declarerTricks_; }
    // Whether a card is a legal play for the seat to play, as far as this table knows its hand.
    bool IsLegalPlay(CardCode card) const;

  private:
    bool IsLocal(TSeat seat) const { return (localMask_ & SeatMaskBit(seat)) != 0; }
    TSeat Controller() const { return toPlay_ == Dummy() ? declarer_ : toPlay_; }
    void Send(TSeat seat, std::string text);
    void Emit(NetworkEvent event);
    void Fail(std::string message);
    void ClearBoard();

    // A seat that has done its part of the step in hand (heard the call, the card, its cards)
    // holds the host's next lines until the other seats here have caught up.
    bool WaitsForOthers(TSeat seat) const;
    void Dispatch(TSeat seat, std::string_view line);
    void ReleaseHeldLines();
    void ReceiveLogIn(TSeat seat, std::string_view line);
    void ReceiveStartUp(TSeat seat, std::string_view line);
    void ReceiveCall(TSeat seat, std::string_view line);
    void ReceivePlay(TSeat seat, std::string_view line);
    // A hand from the host, checked against what is known; false (and the session ended) when
    // it cannot be a hand of this deal.
    bool TakeHand(TSeat seat, std::string_view line, int cards);

    void BeginCallTurn();
    void EnterCallWhenSeen();
    void StartPlay();
    void BeginCardTurn();
    void EnterCardWhenSeen();

    std::array<std::string, 4> teams_;
    SeatMask localMask_ = 0;
    NetworkPhase phase_ = NetworkPhase::LoggingIn;
    NetworkOutput out_;
    std::array<std::deque<std::string>, 4> held_;

    std::array<int, 4> logInStep_{};  // 0 log-in sent, 1 asked for the teams, 2 ready to start
    SeatMask ended_ = 0;              // seats told "End of session"

    BoardLine board_;
    SeatMask boardSeen_ = 0;  // seats told the board
    SeatMask known_ = 0;      // seats whose cards are known
    std::array<std::array<Holding, 4>, 4> hands_{};
    std::array<Holding, 4> played_{};  // the cards played so far, by suit

    Auction auction_;
    CallCode pendingCall_ = NoCall;  // the call being made, not yet seen by every local seat
    std::string pendingAlert_;
    SeatMask callSeen_ = 0;

    TSeat declarer_ = North;
    int trump_ = NoTrump;
    TSeat toPlay_ = North;
    TSeat leader_ = North;
    TSeat winner_ = North;
    CardCode winning_ = NoCard;
    std::array<CardCode, 4> trick_{};
    int cardsPlayed_ = 0;
    int declarerTricks_ = 0;
    CardCode pendingCard_ = NoCard;
    SeatMask cardSeen_ = 0;
    SeatMask awaitingDummy_ = 0;  // seats that asked for the dummy's cards and have not had them
};

}  // namespace corvane
