// A table-manager host for tests: it listens on a loopback port chosen by the system, seats the
// clients that log in, and runs scripted boards on a thread of its own. The seats no client
// takes are the host's: they pass, and play their lowest card that follows suit. Every line a
// client sends is checked against the wording the exchange calls for; the first departure ends
// the session and is kept in Failure.
#pragma once

#include "cards/Auction.h"
#include "cards/Cards.h"
#include "network/LineBuffer.h"
#include "network/ProtocolLines.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <string>
#include <thread>
#include <vector>

namespace corvane::test {

// One board for the host to deal. VulText is put before " vulnerable." in the board line, so it
// must be a word the board-line reader knows.
struct HostBoard {
    int Number = 1;
    TSeat Dealer = North;
    std::string VulText = "Neither";
    DealHoldings Deal{};  // [seat][suit]
};

// Calls is copied from the auction after it ends; Cards is 52 when all tricks are played and 0
// when the board is passed out.
struct HostResult {
    int Board = 0;
    std::vector<std::string> Calls;  // plain texts
    int Cards = 0;                   // cards played
};

// The session thread starts in the constructor. Results and the failure text are written by that
// thread, so read Results only after Finish has returned.
class ScriptedHost {
  public:
    // clients: how many connections to wait for. silent: accept and never answer.
    ScriptedHost(std::vector<HostBoard> boards, int clients, bool silent = false)
        : boards_(std::move(boards)), clients_(clients), silent_(silent) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free port; getsockname then reads back the one it chose.
        address.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 8);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // The thread starts last, so every member it reads is already set.
        thread_ = std::thread([this] { Run(); });
    }
    ~ScriptedHost() {
        // Joining first keeps the session thread from using sockets that are being closed.
        if (thread_.joinable()) thread_.join();
        for (const int fd : accepted_) ::close(fd);
        ::close(listener_);
    }
    int Port() const { return port_; }
    // Waits for the session to end and gives what went wrong, empty when nothing did.
    std::string Finish() {
        if (thread_.joinable()) thread_.join();
        return failure_;
    }
    const std::vector<HostResult>& Results() const { return results_; }

  private:
    // Timeout in milliseconds for each single wait, not for the whole session.
    static constexpr int WaitMs = 20000;

    // Only the first failure is kept. The false return lets callers write "return Fail(...)".
    bool Fail(std::string why) {
        if (failure_.empty()) failure_ = std::move(why);
        return false;
    }
    // Seats with no client (fd -1) are played by the host.
    bool Client(TSeat s) const { return fds_[s] >= 0; }

    bool ReadLine(TSeat seat, std::string& line) {
        for (;;) {
            // Lines already buffered are used before the socket is polled again, so several lines
            // that arrive in one recv are not lost.
            if (auto next = buffers_[seat].NextLine()) {
                line = *next;
                return true;
            }
            pollfd p{fds_[seat], POLLIN, 0};
            if (::poll(&p, 1, WaitMs) != 1)
                return Fail(std::string(SeatNames[seat]) + ": no line came");
            char bytes[512];
            const ssize_t n = ::recv(fds_[seat], bytes, sizeof bytes, 0);
            if (n <= 0) return Fail(std::string(SeatNames[seat]) + ": connection closed");
            buffers_[seat].Append(std::string_view(bytes, static_cast<std::size_t>(n)));
        }
    }
    bool Expect(TSeat seat, const std::string& wanted) {
        std::string line;
        if (!ReadLine(seat, line)) return false;
        if (line != wanted) return Fail("expected \"" + wanted + "\", got \"" + line + "\"");
        return true;
    }
    void Send(TSeat seat, const std::string& line) {
        // MSG_NOSIGNAL makes a send to a closed client return an error instead of raising SIGPIPE
        // in the test process; the result is ignored.
        const std::string bytes = line + "\r\n";
        [[maybe_unused]] const ssize_t n =
            ::send(fds_[seat], bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }

    static std::string HandText(const std::array<Holding, 4>& hand) {
        std::string text;
        // This relies on the suit order running from Clubs up to Spades. A hand with spades A K 3
        // and no hearts starts "S A K 3. H -. ", and every suit ends with ". ".
        for (int suit = Spades; suit >= Clubs; --suit) {
            text += std::string(1, StrainLetters[static_cast<std::size_t>(suit)]);
            const Holding h = hand[static_cast<std::size_t>(suit)];
            if (h == 0) text += " -";
            for (TRank r = Ace; r >= 2; --r) {
                if (Holds(h, r)) text += std::string(" ") + RankChars[static_cast<std::size_t>(r)];
            }
            text += ". ";
        }
        return text;
    }

    void Run() {
        // Clients are accepted one at a time, and each finishes the log-in exchange before the
        // next is accepted; later clients wait in the listen backlog.
        for (int i = 0; i < clients_; ++i) {
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, WaitMs) != 1) {
                Fail("a client did not connect");
                return;
            }
            const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            // The log-in line names the seat.
            accepted_.push_back(fd);
            // The last accepted socket is the one the silent mode waits on.
            pending_ = fd;
            // This buffer is moved into the seat's slot, so bytes received after the log-in line
            // are kept.
            LineBuffer buffer;
            std::string line;
            for (;;) {
                if (auto next = buffer.NextLine()) {
                    line = *next;
                    break;
                }
                pollfd q{fd, POLLIN, 0};
                char bytes[512];
                if (::poll(&q, 1, WaitMs) != 1) {
                    Fail("no log-in line");
                    return;
                }
                const ssize_t n = ::recv(fd, bytes, sizeof bytes, 0);
                if (n <= 0) {
                    Fail("closed before logging in");
                    return;
                }
                buffer.Append(std::string_view(bytes, static_cast<std::size_t>(n)));
            }
            if (silent_) continue;
            TSeat seat = NoSeat;
            // The seat comes from the " as <Seat> using protocol version 18" part; if several seat
            // names match, the last one in seat order wins.
            for (TSeat s = North; s <= West; ++s) {
                if (line.find(" as " + std::string(SeatNames[s]) + " using protocol version 18") !=
                    std::string::npos) {
                    seat = s;
                }
            }
            if (seat == NoSeat || line.rfind("Connecting \"", 0) != 0) {
                Fail("bad log-in line \"" + line + "\"");
                return;
            }
            fds_[seat] = fd;
            buffers_[seat] = std::move(buffer);
            const std::string name(SeatNames[seat]);
            // The log-in exchange is seated, ready for teams, teams, ready to start; a client that
            // departs from it ends the session.
            Send(seat, name + " (\"team\") seated");
            if (!Expect(seat, name + " ready for teams")) return;
            Send(seat, "Teams : N/S : \"ns\" E/W : \"ew\"");
            if (!Expect(seat, name + " ready to start")) return;
        }
        if (silent_) {
            // Say nothing until the client gives up and closes its connection.
            pollfd p{pending_, POLLIN, 0};
            ::poll(&p, 1, WaitMs);
            return;
        }
        for (const HostBoard& board : boards_) {
            if (!PlayBoard(board)) return;
        }
        for (TSeat s = North; s <= West; ++s) {
            // End of session is sent only after every board has been played without a failure.
            if (Client(s)) Send(s, "End of session");
        }
    }

    bool PlayBoard(const HostBoard& board) {
        HostResult result;
        result.Board = board.Number;
        // Cards are removed from this copy as they are played; board.Deal stays as dealt.
        DealHoldings hands = board.Deal;
        for (TSeat s = North; s <= West; ++s) {
            if (!Client(s)) continue;
            const std::string name(SeatNames[s]);
            Send(s, "Start of board");
            if (!Expect(s, name + " ready for deal")) return false;
            Send(s, "Board number " + std::to_string(board.Number) + ". Dealer " +
                        std::string(SeatNames[board.Dealer]) + ". " + board.VulText +
                        " vulnerable.");
            if (!Expect(s, name + " ready for cards")) return false;
            Send(s, name + "'s cards : " + HandText(hands[s]));
        }
        // The auction.
        Auction auction;
        ResetAuction(auction, board.Dealer);
        while (!AuctionComplete(auction.Calls)) {
            const TSeat caller = auction.Bidder;
            std::string callLine;
            if (Client(caller)) {
                if (!ReadLine(caller, callLine)) return false;
                const ReceivedCall call = ReadCallLine(callLine);
                // The line must start with the caller's own name and hold a legal call. The
                // original line, alert included, is relayed to the other clients.
                if (callLine.rfind(std::string(SeatNames[caller]) + " ", 0) != 0 ||
                    call.Call == NoCall || !LegalCalls(auction).Contains(call.Call)) {
                    return Fail("bad call line \"" + callLine + "\"");
                }
                AcceptPlainCall(auction, call.Call);
            } else {
                // A host seat always passes, using the same wording a client would send.
                callLine = CallLine(caller, Pass);
                AcceptPlainCall(auction, Pass);
            }
            for (TSeat s = North; s <= West; ++s) {
                if (!Client(s) || s == caller) continue;
                // Each other client must first send its ready line, with the two spaces, before it
                // receives the call.
                if (!Expect(s, std::string(SeatNames[s]) + "  ready for " +
                                   std::string(SeatNames[caller]) + "'s bid")) {
                    return false;
                }
                Send(s, callLine);
            }
        }
        result.Calls = auction.Calls;
        // A passed-out board is recorded with no calls played out as cards.
        if (!IsBid(auction.HighestBid)) {
            results_.push_back(result);
            return true;
        }
        // The play.
        const TSeat declarer = auction.Declarer;
        const TSeat dummy = Partner(declarer);
        const int trump = StrainOf(auction.HighestBid);
        // The opening lead comes from declarer's left-hand opponent.
        TSeat toPlay = LHO(declarer);
        const DealHoldings dealt = hands;
        int led = -1;
        TSeat winner = toPlay;
        CardCode winning = NoCard;
        for (int n = 0; n < 52; ++n) {
            // n runs from 0 to 51, so the trick is 1 for n 0..3 and 13 for n 51.
            const int trick = n / 4 + 1;
            // Declarer chooses dummy's cards, so a dummy card is read from declarer's connection.
            const TSeat controller = toPlay == dummy ? declarer : toPlay;
            auto& hand = hands[toPlay];
            CardCode card = NoCard;
            if (Client(controller)) {
                std::string line;
                if (!ReadLine(controller, line)) return false;
                const auto played = ReadPlaysLine(line);
                // The card line must name the seat whose card it is, which is dummy's seat when
                // declarer plays for dummy.
                if (!played || played->Seat != toPlay)
                    return Fail("bad card line \"" + line + "\"");
                card = played->Card;
            } else {
                // A host seat follows the led suit when it holds any; otherwise the scan from
                // Clubs up takes the lowest card of the first suit it holds.
                const int suit = led >= 0 && hand[static_cast<std::size_t>(led)] != 0 ? led : -1;
                for (int s = Clubs; s <= Spades && card == NoCard; ++s) {
                    const Holding h = hand[static_cast<std::size_t>(s)];
                    if (h != 0 && (suit < 0 || s == suit)) card = LowestCard(h, s);
                }
            }
            const auto cs = static_cast<std::size_t>(SuitOf(card));
            // Client cards get the same test: the card must be in the hand, and it must follow
            // suit when the hand still holds the led suit.
            if ((hand[cs] & (card & FullSuit)) == 0 ||
                (led >= 0 && SuitOf(card) != led && hand[static_cast<std::size_t>(led)] != 0)) {
                return Fail("illegal card " + ProtocolCardText(card));
            }
            hand[cs] &= ~(card & FullSuit);
            for (TSeat s = North; s <= West; ++s) {
                if (!Client(s) || s == controller) continue;
                // Only dummy's own client gets the dummy's-card wording for its own cards; every
                // other client names the seat to play.
                const std::string wanted = toPlay == dummy && s == dummy
                                               ? ReadyForDummysCardLine(s, trick)
                                               : ReadyForCardLine(s, toPlay, trick);
                if (!Expect(s, wanted)) return false;
                Send(s, PlaysLine(toPlay, card));
            }
            // The first card of a trick sets the led suit. A later card wins only by outranking
            // the winner in the winner's suit, or by being the first trump on a non-trump winner.
            if (n % 4 == 0) {
                led = SuitOf(card);
                winner = toPlay;
                winning = card;
            } else if ((SuitOf(card) == SuitOf(winning) && RankOf(card) > RankOf(winning)) ||
                       (trump != NoTrump && SuitOf(card) == trump && SuitOf(winning) != trump)) {
                winner = toPlay;
                winning = card;
            }
            toPlay = NextSeat(toPlay);
            // After the fourth card, the trick's winner leads the next one.
            if (n % 4 == 3) {
                toPlay = winner;
                led = -1;
            }
            // After the opening lead, each client other than dummy must ask for dummy and then
            // receives dummy's hand as dealt.
            if (n == 0) {
                for (TSeat s = North; s <= West; ++s) {
                    if (!Client(s) || s == dummy) continue;
                    if (!Expect(s, std::string(SeatNames[s]) + " ready for dummy")) return false;
                    Send(s, "Dummy's cards : " + HandText(dealt[dummy]));
                }
            }
            ++result.Cards;
        }
        results_.push_back(result);
        return true;
    }

    std::vector<HostBoard> boards_;
    int clients_;
    bool silent_;
    int listener_ = -1;
    int port_ = 0;
    int pending_ = -1;
    // Every accepted socket, seated or not, is closed in the destructor.
    std::vector<int> accepted_;
    // Indexed by seat; -1 marks a seat the host plays itself.
    std::array<int, 4> fds_{-1, -1, -1, -1};
    std::array<LineBuffer, 4> buffers_;
    std::vector<HostResult> results_;
    // Empty while nothing has gone wrong.
    std::string failure_;
    std::thread thread_;
};

}  // namespace corvane::test
