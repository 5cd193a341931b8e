// The session fed lines by hand: seats kept in step, calls and alerts, and host lines that
// cannot be so, each of which ends the session with a message.
#include "network/NetworkSession.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// North and South are the seats played here, with roles Computer and Yourself. East and West are
// the host's seats, and the session has no connection for them.
constexpr SeatRoles NorthSouthHere{SeatRole::Computer, SeatRole::Network, SeatRole::Yourself,
                                   SeatRole::Network};

// Collects the lines the session queued for one seat's connection, in the order sent. The tests
// compare them with exact protocol text.
std::vector<std::string> Texts(const NetworkOutput& out, TSeat seat) {
    std::vector<std::string> texts;
    for (const auto& line : out.Lines) {
        if (line.Seat == seat) texts.push_back(line.Text);
    }
    return texts;
}

bool Has(const NetworkOutput& out, NetworkEventKind kind) {
    for (const auto& event : out.Events) {
        if (event.Kind == kind) return true;
    }
    return false;
}

// Returns the text of the first Error event, or an empty string when there is none, so a test can
// search it for a fragment.
std::string ErrorOf(const NetworkOutput& out) {
    for (const auto& event : out.Events) {
        if (event.Kind == NetworkEventKind::Error) return event.Text;
    }
    return {};
}

class SessionFixture : public ::testing::Test {
  protected:
    // Team names are given per seat, and partners share a name.
    NetworkSession session{NorthSouthHere, {"Ours", "Theirs", "Ours", "Theirs"}};

    // Only North's connection sends the login line. North's Teams line must not yet report Seated
    // while South is still unseated, and once both seats are in, the session stays in StartUp.
    void LogIn() {
        const NetworkOutput connect = session.Connect();
        EXPECT_EQ(
            Texts(connect, North),
            std::vector<std::string>{"Connecting \"Ours\" as North using protocol version 18"});
        EXPECT_TRUE(Texts(connect, East).empty());
        for (const TSeat s : {North, South}) {
            session.Receive(s, "seated");
            EXPECT_FALSE(Has(session.Receive(s, "Teams : ..."), NetworkEventKind::Seated) &&
                         s == North);
        }
        ASSERT_EQ(session.Phase(), NetworkPhase::StartUp);
    }
    // Board 5, dealer South; North holds the spades and hearts, South the diamonds and clubs.
    NetworkOutput Deal() {
        // Each seat here answers Start of board with its ready line before getting the board line.
        // The output of South's cards, the last piece, is returned because that is where the board
        // starts.
        for (const TSeat s : {North, South}) {
            EXPECT_EQ(Texts(session.Receive(s, "Start of board"), s).at(0),
                      std::string(SeatNames[s]) + " ready for deal");
            session.Receive(s, "Board number 5. Dealer South. N-S vulnerable.");
        }
        session.Receive(North, "North's cards : S A K Q J T 9 8. H 7 6 5 4 3 2. D -. C -.");
        return session.Receive(South, "South's cards : S -. H -. D A K Q J T 9 8. C 7 6 5 4 3 2.");
    }
};

// VulNS comes from "N-S vulnerable". Once every seat here holds its cards, the phase becomes
// Auction, and because South deals, North's connection asks for South's call while a call is
// wanted here.
TEST_F(SessionFixture, BoardStartsWhenEverySeatHereHasItsCards) {
    LogIn();
    const NetworkOutput started = Deal();
    ASSERT_TRUE(Has(started, NetworkEventKind::BoardStarted));
    EXPECT_EQ(session.Board().Board, 5);
    EXPECT_EQ(session.Board().Vul, VulNS);
    EXPECT_EQ(session.Phase(), NetworkPhase::Auction);
    // South deals: North asks for South's call, and South is wanted to call.
    EXPECT_EQ(Texts(started, North), std::vector<std::string>{"North  ready for South's bid"});
    EXPECT_TRUE(Has(started, NetworkEventKind::CallWanted));
}

TEST_F(SessionFixture, LocalCallCountsOnceTheOtherSeatHereHasHeardIt) {
    LogIn();
    Deal();
    // The call and its alert go out on South's connection only. It is not yet made: CallSeenMask
    // marks just South until North's connection echoes it.
    const NetworkOutput sent = session.MakeCall(BidCode(2, Clubs), "strong");
    EXPECT_EQ(Texts(sent, South), std::vector<std::string>{"South bids 2C Alert. strong"});
    EXPECT_FALSE(Has(sent, NetworkEventKind::CallMade));
    EXPECT_EQ(session.CallSeenMask(), SeatMaskBit(South));
    // The echo on North completes the mask, so CallMade carries the alert text and both
    // connections then ask for West's call.
    const NetworkOutput heard = session.Receive(North, "South bids 2C Alert. strong");
    ASSERT_TRUE(Has(heard, NetworkEventKind::CallMade));
    EXPECT_EQ(heard.Events[0].Text, "strong");
    // West is next: both seats here ask for West's call.
    EXPECT_EQ(Texts(heard, North), std::vector<std::string>{"North  ready for West's bid"});
    EXPECT_EQ(Texts(heard, South), std::vector<std::string>{"South  ready for West's bid"});
    // West's pass must arrive on both connections and counts on the second, even though South's
    // copy carries an alert that North's lacks.
    session.Receive(North, "West passes");
    const NetworkOutput west = session.Receive(South, "West passes Alert. nothing");
    ASSERT_TRUE(Has(west, NetworkEventKind::CallMade));
    EXPECT_TRUE(Has(west, NetworkEventKind::CallWanted));  // North's turn
    // A call that is not legal or not this computer's turn is not sent.
    EXPECT_TRUE(session.MakeCall(BidCode(1, Clubs)).Lines.empty());
}

TEST_F(SessionFixture, DisconnectEndsTheSessionQuietly) {
    LogIn();
    // Disconnect closes the session with a Disconnected event, and after that a host line yields
    // no output.
    const NetworkOutput out = session.Receive(South, "Disconnect");
    EXPECT_TRUE(Has(out, NetworkEventKind::Disconnected));
    EXPECT_EQ(session.Phase(), NetworkPhase::Closed);
    EXPECT_TRUE(session.Receive(South, "Start of board").Lines.empty());
}

TEST_F(SessionFixture, SilentHost) {
    LogIn();
    EXPECT_EQ(ErrorOf(session.HostSilent(30)),
              "The host has sent nothing for 30 seconds; the session is closed.");
    // Once the session is closed, a second silence report produces no further events.
    EXPECT_TRUE(session.HostSilent(30).Events.empty());
}

// Each hostile line, sent where it does harm, closes the session with a message that quotes it.
TEST_F(SessionFixture, HostileStartUpLines) {
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"Board number 5. Dealer Xavier.", "board line cannot be read"},
        {"Board number 6. Dealer South. N-S vulnerable.", "different boards"},
        {"South's cards : S A K Q. H -. D -. C -.", "3 cards where 13 were due"},
        {"South's cards : S A K Q J T 9 8. H 7 6 5 4 3 2. D -. C -.", "already elsewhere"},
    };
    for (const auto& c : cases) {
        // Each case needs a new session because the previous one ended Closed. The new session is
        // copied in, and LogIn repeats the login.
        NetworkSession fresh{NorthSouthHere, {"Ours", "Theirs", "Ours", "Theirs"}};
        session = fresh;
        LogIn();
        // North gets the board line and its cards without Start of board. The first two cases then
        // hit South's own board line: a dealer that cannot be read, and board 6 against North's 5.
        session.Receive(North, "Board number 5. Dealer South. N-S vulnerable.");
        session.Receive(North, "North's cards : S A K Q J T 9 8. H 7 6 5 4 3 2. D -. C -.");
        // Only a cards case gives South the board line first: then 3 cards fall short of 13, and a
        // copy of North's cards names cards North already holds.
        if (std::string(c.line).rfind("South's", 0) == 0)
            session.Receive(South, "Board number 5. Dealer South. N-S vulnerable.");
        const std::string error = ErrorOf(session.Receive(South, c.line));
        EXPECT_NE(error.find(c.message), std::string::npos) << c.line << " -> " << error;
        EXPECT_EQ(session.Phase(), NetworkPhase::Closed);
    }
    NetworkSession fresh{NorthSouthHere, {"Ours", "Theirs", "Ours", "Theirs"}};
    session = fresh;
    LogIn();
    EXPECT_NE(
        ErrorOf(session.Receive(North, "North's cards : S A")).find("before the board number"),
        std::string::npos);
    // fresh was copied, not changed, so assigning it again gives an unlogged session.
    session = fresh;
    LogIn();
    EXPECT_NE(ErrorOf(session.Receive(North, std::string(5000, 'x'))).find("longer than 1024"),
              std::string::npos);
}

TEST_F(SessionFixture, HostileAuctionLines) {
    // Each line is a South call that cannot be read: no call, level 9, control bytes, unknown
    // strain Z.
    for (const char* line : {"South bids", "South bids 9S", "\x01\x02\x03", "South bids 3Z"}) {
        NetworkSession fresh{NorthSouthHere, {"Ours", "Theirs", "Ours", "Theirs"}};
        session = fresh;
        LogIn();
        Deal();
        EXPECT_NE(ErrorOf(session.Receive(North, line)).find("call cannot be read"),
                  std::string::npos)
            << line;
    }
    session = NetworkSession{NorthSouthHere, {"Ours", "Theirs", "Ours", "Theirs"}};
    LogIn();
    Deal();
    // A double as the first call of the auction has nothing to double, so it is not legal.
    EXPECT_NE(ErrorOf(session.Receive(North, "South doubles")).find("not legal"),
              std::string::npos);
    session = NetworkSession{NorthSouthHere, {"Ours", "Theirs", "Ours", "Theirs"}};
    LogIn();
    Deal();
    // South's call arriving on South's own connection, before South has made one here, is refused
    // with a message about its own turn.
    EXPECT_NE(ErrorOf(session.Receive(South, "South bids 1S")).find("own turn"), std::string::npos);
    session = NetworkSession{NorthSouthHere, {"Ours", "Theirs", "Ours", "Theirs"}};
    LogIn();
    Deal();
    // After South bids 1S here, North's connection reporting 1H for South contradicts it.
    session.MakeCall(BidCode(1, Spades));
    EXPECT_NE(ErrorOf(session.Receive(North, "South bids 1H")).find("differently"),
              std::string::npos);
}

// North declares 1S after South, West and North's calls; East leads, South is dummy.
TEST_F(SessionFixture, PlayNeedsTheDummyAndTheRightSeat) {
    LogIn();
    Deal();
    // South passes here and North hears it, West passes on both connections, and North bids 1S
    // here and South hears it. East, South and West then pass, South's pass made here. Three
    // passes after 1S end the auction with North declaring and East, on declarer's left, to lead.
    session.MakeCall(Pass);
    session.Receive(North, "South passes");
    session.Receive(North, "West passes");
    session.Receive(South, "West passes");
    session.MakeCall(BidCode(1, Spades));
    session.Receive(South, "North bids 1S");
    for (int i = 0; i < 3; ++i) {
        const std::string caller(SeatNames[(East + i) & 3]);
        if (caller != "South") session.Receive(South, caller + " passes");
        if (caller == "South") {
            session.MakeCall(Pass);
            session.Receive(North, "South passes");
        } else {
            session.Receive(North, caller + " passes");
        }
    }
    ASSERT_EQ(session.Phase(), NetworkPhase::Play);
    EXPECT_EQ(session.Declarer(), North);
    // A card of the wrong seat, then a card before the dummy's cards.
    NetworkSession copy = session;
    EXPECT_NE(ErrorOf(copy.Receive(North, "West plays 8C")).find("when East was to play"),
              std::string::npos);
    copy = session;
    // North holds the ace of spades, so East cannot play it.
    EXPECT_NE(ErrorOf(copy.Receive(North, "East plays AS")).find("cannot be played"),
              std::string::npos);
    session.Receive(North, "East plays 8C");
    const NetworkOutput lead = session.Receive(South, "East plays 8C");
    // Once the lead has been heard on both connections, declarer's connection asks for the dummy.
    EXPECT_EQ(Texts(lead, North), std::vector<std::string>{"North ready for dummy"});
    copy = session;
    // South is dummy, and no dummy card may be played before the dummy's cards arrive.
    EXPECT_NE(ErrorOf(copy.Receive(North, "South plays 7C")).find("before the dummy"),
              std::string::npos);
    copy = session;
    // The dummy's cards must match South's hand as dealt, and a lone spade ace differs from it.
    EXPECT_NE(ErrorOf(copy.Receive(North, "Dummy's cards : S A")).find("differently"),
              std::string::npos);
    // With the dummy shown, South's connection waits for the dummy's card to trick 1, and a card
    // is wanted here.
    const NetworkOutput shown =
        session.Receive(North, "Dummy's cards : S -. H -. D A K Q J T 9 8. C 7 6 5 4 3 2.");
    EXPECT_TRUE(Has(shown, NetworkEventKind::DummyShown));
    EXPECT_EQ(Texts(shown, South),
              std::vector<std::string>{"South ready for dummy's card to trick 1"});
    EXPECT_TRUE(Has(shown, NetworkEventKind::CardWanted));
    // Dummy must follow to clubs; North plays it from declarer's connection.
    EXPECT_TRUE(session.PlayCard(MakeCard(Diamonds, Ace)).Lines.empty());
    // The diamond ace was refused because dummy holds clubs and must follow the club lead. The 7C
    // goes out on North's connection, declarer playing dummy's card, and counts as played once
    // South's connection echoes it.
    const NetworkOutput played = session.PlayCard(MakeCard(Clubs, 7));
    EXPECT_EQ(Texts(played, North), std::vector<std::string>{"South plays 7C"});
    EXPECT_TRUE(Has(session.Receive(South, "South plays 7C"), NetworkEventKind::CardPlayed));
}

}  // namespace
}  // namespace corvane
