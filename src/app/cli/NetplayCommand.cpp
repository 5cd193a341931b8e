// corvane-cli netplay: the computer plays one or more seats against a table-manager host, one
// connection per seat, bidding with the rule bidder and playing with the solver library's own
// card play (the lowest playable card with --play low).
#include "app/cli/BiddingOptions.h"
#include "app/cli/CliCommand.h"
#include "app/cli/HostConnection.h"

#include "cards/CallText.h"
#include "cards/CardSelection.h"
#include "network/NetworkSession.h"
#include "settings/Options.h"
#include "table/PlayParameters.h"
#include "table/RuleBidder.h"
#include "table/SdsSolverLibrary.h"

#include <array>
#include <deque>
#include <memory>
#include <poll.h>

namespace corvane::cli {
namespace {

// Command-line settings for netplay. Port is kept as text and passed on with portsUsed to
// SeatPort, which gives each seat's port. waitSeconds is both the poll timeout and the figure
// HostSilent is told.
struct NetplayOptions {
    std::string host;
    std::string port = "2000";
    int portsUsed = 0;
    std::vector<std::string> seats;
    int waitSeconds = 300;
    int connectMs = 300;
    std::string play = "sd";
    BiddingOptions bidding;
};

// Accepts a seat's full name as SeatNames spells it, or its single letter in either case, so "s"
// and "S" both match the seat whose letter is S.
std::optional<TSeat> SeatFromText(const std::string& text) {
    for (TSeat s = North; s <= West; ++s) {
        if (text == SeatNames[s] || (text.size() == 1 && std::toupper(static_cast<unsigned char>(
                                                             text[0])) == SeatLetters[s])) {
            return s;
        }
    }
    return std::nullopt;
}

// The table as this computer sees it during a session: the known hands, the auction, and the
// solver following the play once the dummy is down.
class NetTable {
  public:
    NetTable(NetworkSession& session, BiddingData& data, bool singleDummy)
        : session_(session), bidder_(data, [this] { return session_.Board().Vul; }),
          singleDummy_(singleDummy) {}

    // Acts on what the session reports; false once the session is over.
    bool Handle(NetworkOutput output, std::array<HostConnection, 4>& connections, int& exitCode);

  private:
    NetworkOutput Answer(const NetworkEvent& event);
    void StartBoard();
    CardCode ChooseCard();

    NetworkSession& session_;
    RuleBidder bidder_;
    SdsSolverLibrary solver_;
    bool singleDummy_;
    bool solverFollows_ = false;
    TableHands hands_ = MakeTableHands();
    TableAuction auction_;
    std::array<std::array<CardCode, 13>, 4> dealt_{};
};

// Lists a hand's cards spades first, and ace down within each suit, in the form handed to the
// solver. With fewer than 13 cards the remaining slots stay value-initialised, and no 14th card is
// ever written.
std::array<CardCode, 13> CardsOf(const std::array<Holding, 4>& holdings) {
    std::array<CardCode, 13> cards{};
    std::size_t i = 0;
    for (int suit = Spades; suit >= Clubs; --suit) {
        for (TRank r = Ace; r >= 2 && i < cards.size(); --r) {
            if (Holds(holdings[static_cast<std::size_t>(suit)], r)) cards[i++] = MakeCard(suit, r);
        }
    }
    return cards;
}

// Called on each BoardStarted. Only the hands the session knows are given to the bidder, while
// dealt_ takes every seat's holdings as the session reports them. The solver stops following until
// the dummy is down again.
void NetTable::StartBoard() {
    hands_ = MakeTableHands();
    for (TSeat s = North; s <= West; ++s) {
        if (session_.Known(s)) hands_[s].SetHoldings(session_.Holdings(s));
        dealt_[s] = CardsOf(session_.Holdings(s));
    }
    auction_.Reset(session_.Board().Dealer);
    bidder_.StartAuction(hands_, auction_);
    solverFollows_ = false;
}

// When the solver is following, it is asked from the viewpoint of the hand whose cards are being
// played, which for the dummy is the declarer. Its card is used only when the rank is in range and
// the session accepts it as legal. Otherwise, and always with --play low, DefaultSelection picks
// from the seat's own holdings and the current trick.
CardCode NetTable::ChooseCard() {
    const TSeat seat = session_.SeatToPlay();
    const TSeat viewpoint = seat == session_.Dummy() ? session_.Declarer() : seat;
    if (solverFollows_) {
        GetSDResult result{};
        // The code reads result[0] as the suit, keeping its low two bits, and result[1] as the
        // rank.
        if (solver_.GetSD(dealt_[viewpoint], result) == 0 && result[1] >= 2 && result[1] <= Ace) {
            const CardCode card = MakeCard(result[0] & 3, result[1]);
            if (session_.IsLegalPlay(card)) return card;
        }
    }
    THands hand(seat);
    hand.SetHoldings(session_.Holdings(seat));
    const TrickContext trick{session_.SuitLed(), session_.WinningCard(),
                             session_.CardsPlayed() > 0};
    return DefaultSelection(hand, trick);
}

// Turns one session event into output for the host. Only CallWanted and CardWanted produce output;
// every other case prints and returns an empty output.
NetworkOutput NetTable::Answer(const NetworkEvent& event) {
    switch (event.Kind) {
    case NetworkEventKind::Seated:
        std::cout << "Seated\n";
        break;
    case NetworkEventKind::BoardStarted:
        StartBoard();
        std::cout << "Board " << event.Number << "  dealer " << SeatNames[event.Seat]
                  << "  vulnerable " << VulnerabilityNames[session_.Board().Vul] << '\n';
        break;
    case NetworkEventKind::CallWanted: {
        CallCode call = bidder_.ChooseCall(hands_, auction_, event.Seat, false);
        // A call the bidder chooses that is not legal becomes a pass rather than being sent.
        if (!auction_.IsLegal(call)) call = Pass;
        // The call is entered here with its own alert; the session sends it with that alert.
        std::string alert = bidder_.AcceptCall(auction_, event.Seat, call);
        auction_.Accept(call, alert);
        return session_.MakeCall(call, alert);
    }
    case NetworkEventKind::CallMade:
        // The count check skips a call the local auction already holds. This computer's own call,
        // entered under CallWanted, is therefore not entered a second time when the session
        // reports it.
        if (static_cast<int>(auction_.Calls().size()) < session_.AuctionRecord().CallCount) {
            bidder_.AcceptCall(auction_, event.Seat, event.Call);
            auction_.Accept(event.Call, event.Text);
        }
        std::cout << "  " << SeatNames[event.Seat] << " " << CallText(event.Call)
                  << (event.Text.empty() ? "" : "  (" + event.Text + ")") << '\n';
        break;
    case NetworkEventKind::DummyShown: {
        const TSeat dummy = event.Seat;
        dealt_[dummy] = CardsOf(session_.Holdings(dummy));
        // With --play sd the solver is set up once the dummy is down, from the dummy's cards and
        // the contract, seeded with the board number. It is then told the opening lead. If either
        // step fails, the solver does not follow this board.
        if (singleDummy_) {
            PlayBlockRequest request;
            request.Contract = {auction_.HighestBid(), auction_.Doubled(), session_.Declarer(),
                                session_.Board().Vul};
            request.Seat = dummy;
            request.SeatCards = dealt_[dummy];
            request.Seed = session_.Board().Board;
            const CardCode lead = session_.TrickCard(session_.TrickLeader());
            solverFollows_ = solver_.Initialize(BuildPlayBlock(request)) == 0 &&
                             solver_.PlayCard(SuitOf(lead), RankOf(lead)) == 0;
        }
        break;
    }
    case NetworkEventKind::CardWanted: {
        NetworkOutput output = session_.PlayCard(ChooseCard());
        return output;
    }
    case NetworkEventKind::CardPlayed:
        // Card 1, the opening lead, was already given to the solver under DummyShown. A refusal
        // from the solver stops it following for the rest of the board.
        if (solverFollows_ && event.Number > 1) {
            solverFollows_ = solver_.PlayCard(SuitOf(event.Card), RankOf(event.Card)) == 0;
        }
        break;
    case NetworkEventKind::BoardOver:
        if (event.Seat == NoSeat) {
            std::cout << "Board " << session_.Board().Board << "  passed out\n";
        } else {
            std::cout << "Board " << session_.Board().Board << "  "
                      << ContractText(auction_.HighestBid(), auction_.Doubled()) << " by "
                      << SeatNames[event.Seat] << "  " << event.Number << " tricks\n";
        }
        break;
    case NetworkEventKind::SessionEnded:
        std::cout << "End of session\n";
        break;
    case NetworkEventKind::Disconnected:
        std::cout << event.Text << '\n';
        break;
    case NetworkEventKind::Error:
        std::cerr << "corvane-cli: " << event.Text << '\n';
        break;
    }
    return {};
}

// Works through output breadth first. Lines go to their seat's connection, and each failed send is
// reported to the session as a lost connection. Each event is answered and the answer is queued in
// turn, so output caused by output is handled before returning. Any Error event sets the exit code
// to 1.
bool NetTable::Handle(NetworkOutput output, std::array<HostConnection, 4>& connections,
                      int& exitCode) {
    std::deque<NetworkOutput> queue;
    queue.push_back(std::move(output));
    while (!queue.empty()) {
        NetworkOutput next = std::move(queue.front());
        queue.pop_front();
        for (const NetworkLine& line : next.Lines) {
            if (!connections[line.Seat].Send(line.Text)) {
                queue.push_back(session_.ConnectionLost(line.Seat, "it cannot be written to"));
            }
        }
        for (const NetworkEvent& event : next.Events) {
            if (event.Kind == NetworkEventKind::Error) exitCode = 1;
            queue.push_back(Answer(event));
        }
    }
    // The session counts as over only when its phase is Closed.
    return session_.Phase() != NetworkPhase::Closed;
}

// Seats named with --seat are played here, and the rest are left to the network. Each of these
// seats gets its own connection, opened before the session starts, and any failure ends the
// command. It then polls the open connections until the session closes.
int RunNetplay(const NetplayOptions& opts) {
    SeatRoles roles{SeatRole::Network, SeatRole::Network, SeatRole::Network, SeatRole::Network};
    for (const std::string& text : opts.seats) {
        const std::optional<TSeat> seat = SeatFromText(text);
        if (!seat) {
            std::cerr << "corvane-cli: a seat is one of N, E, S, W: " << text << '\n';
            throw Failure();
        }
        roles[*seat] = SeatRole::Computer;
    }
    BiddingData data;
    opts.bidding.LoadOrFail(data);
    const std::string ns = TeamName(opts.bidding.NSCard);
    const std::string ew = TeamName(opts.bidding.EWCard);
    // Team names alternate by seat: North and South take the N-S card's name, East and West the
    // E-W one.
    NetworkSession session(roles, {ns, ew, ns, ew});
    NetworkSettings settings{opts.host, opts.port, opts.portsUsed};

    std::array<HostConnection, 4> connections;
    for (TSeat s = North; s <= West; ++s) {
        if (roles[s] == SeatRole::Network) continue;
        const std::optional<std::uint16_t> port = SeatPort(settings, s);
        if (!port || !connections[s].Open(opts.host, *port, opts.connectMs).empty()) {
            std::cerr << "corvane-cli: The Host is not active at this time.\n";
            throw Failure();
        }
    }

    NetTable table(session, data, opts.play == "sd");
    int exitCode = 0;
    bool running = table.Handle(session.Connect(), connections, exitCode);
    while (running) {
        std::vector<pollfd> polled;
        std::vector<TSeat> seats;
        for (TSeat s = North; s <= West; ++s) {
            if (!connections[s].IsOpen()) continue;
            polled.push_back({connections[s].Descriptor(), POLLIN, 0});
            seats.push_back(s);
        }
        // A poll that times out with nothing ready means the host said nothing for waitSeconds,
        // and the session decides what follows from that.
        const int ready = ::poll(polled.data(), polled.size(), opts.waitSeconds * 1000);
        if (ready == 0) {
            running = table.Handle(session.HostSilent(opts.waitSeconds), connections, exitCode);
            continue;
        }
        for (std::size_t i = 0; i < polled.size() && running; ++i) {
            // POLLHUP and POLLERR are read too, so a closed or failed socket reports its problem
            // through ReadAvailable.
            if ((polled[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
            HostConnection& connection = connections[seats[i]];
            const std::string problem = connection.ReadAvailable();
            // Every complete line already buffered is handed on before a read problem is reported,
            // so the host's last lines before closing still reach the session.
            while (running) {
                const std::optional<std::string> line = connection.NextLine();
                if (!line) break;
                running = table.Handle(session.Receive(seats[i], *line), connections, exitCode);
            }
            if (!problem.empty() && running) {
                running =
                    table.Handle(session.ConnectionLost(seats[i], problem), connections, exitCode);
            }
        }
    }
    // The connections are closed before a Failure is thrown for any Error seen during the session.
    for (HostConnection& connection : connections) connection.Close();
    if (exitCode != 0) throw Failure();
    return 0;
}

const CommandRegistration registration{[](CLI::App& program) {
    auto opts = std::make_shared<NetplayOptions>();
    CLI::App* cmd =
        program.add_subcommand("netplay", "The computer plays seats against a table-manager host");
    cmd->add_option("--host", opts->host, "The host's address")->required();
    cmd->add_option("--port", opts->port, "The host's port");
    // Only 0 or 1 is accepted.
    cmd->add_option("--ports-used", opts->portsUsed,
                    "0: every seat uses the port; 1: seat s uses port + s")
        ->check(CLI::Range(0, 1));
    cmd->add_option("--seat", opts->seats,
                    "A seat the computer plays: N, E, S or W (repeat for more)")
        ->required();
    cmd->add_option("--wait", opts->waitSeconds, "Seconds to wait for the host before giving up")
        ->check(CLI::Range(1, 86400));
    cmd->add_option("--connect-timeout", opts->connectMs,
                    "Milliseconds to wait for each connection")
        ->check(CLI::Range(1, 600000));
    cmd->add_option("--play", opts->play,
                    "Card play: sd (the library's own) or low (lowest playable card)")
        ->check(CLI::IsMember({"sd", "low"}));
    opts->bidding.AddTo(*cmd);
    cmd->callback([opts] { RunNetplay(*opts); });
}};

}  // namespace
}  // namespace corvane::cli
