// corvane-cli netplay against the scripted host on a loopback port: whole boards with the
// computer in one to four seats, a session of several boards, a host that says nothing.
#include "network/ScriptedHost.h"
#include "support/CliRun.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using test::HostBoard;
using test::RunCli;
using test::ScriptedHost;

// Thirteen top cards in the first hand, so the seat that holds it opens and declares.
constexpr const char* StrongFirst =
    "N:AKQJ.AKQ.AKQ.AK2 T987.JT9.JT9.QJT 654.876.876.9876 32.5432.5432.543";

// The deal above turned so that the strong hand sits at `seat`, dealt by `dealer`.
HostBoard BoardWithStrongHand(int number, TSeat seat, TSeat dealer) {
    DealHoldings deal{};
    EXPECT_TRUE(DealFromPbn(StrongFirst, deal));
    HostBoard board;
    board.Number = number;
    board.Dealer = dealer;
    board.VulText = number % 2 == 0 ? "Both" : "Neither";
    for (TSeat s = North; s <= West; ++s)
        board.Deal[static_cast<std::size_t>((s + seat) & 3)] = deal[s];
    return board;
}

std::string SeatOptions(const std::string& seats) {
    std::string options;
    for (const char seat : seats) options += std::string(" --seat ") + seat;
    return options;
}

test::CliRun RunNetplay(const ScriptedHost& host, const std::string& seats,
                        const std::string& extra = "--play low") {
    return RunCli("netplay --host 127.0.0.1 --port " + std::to_string(host.Port()) +
                  SeatOptions(seats) + " --wait 20 " + extra);
}

class NetplaySeats : public ::testing::TestWithParam<std::string> {};

TEST_P(NetplaySeats, PlaysAWholeBoard) {
    const std::string seats = GetParam();
    const TSeat strong = static_cast<TSeat>(SeatLetters.find(seats[0]));
    ScriptedHost host({BoardWithStrongHand(3, strong, strong)}, static_cast<int>(seats.size()));
    const auto run = RunNetplay(host, seats);
    EXPECT_EQ(host.Finish(), "");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    ASSERT_EQ(host.Results().size(), 1u) << run.out;
    EXPECT_EQ(host.Results()[0].Board, 3);
    EXPECT_EQ(host.Results()[0].Cards, 52) << run.out;
    EXPECT_NE(run.out.find("Board 3  dealer"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("End of session"), std::string::npos) << run.out;
}

// The declarer alone, and a defender with declarer's partner at the host.
INSTANTIATE_TEST_SUITE_P(Seats, NetplaySeats, ::testing::Values("N", "SW"));

// Several seats played here: a line that reaches one connection before the others have caught
// up (the next board's start, the end of the session) is held, not lost.
TEST(Netplay, PlaysAWholeBoardWithBothSeatsOfASide) {
    for (const std::string seats : {"NS", "ESW", "NESW"}) {
        const TSeat strong = static_cast<TSeat>(SeatLetters.find(seats[0]));
        ScriptedHost host({BoardWithStrongHand(3, strong, strong)}, static_cast<int>(seats.size()));
        const auto run = RunNetplay(host, seats);
        EXPECT_EQ(host.Finish(), "") << seats;
        EXPECT_EQ(run.exitCode, 0) << run.out;
    }
}

TEST(Netplay, SessionOfSeveralBoardsWithTheLibrarysPlay) {
    // The strong hand moves round the table: at the host's seats it passes and the board may
    // be passed out; either way the next board follows.
    std::vector<HostBoard> boards;
    for (int n = 1; n <= 4; ++n)
        boards.push_back(
            BoardWithStrongHand(n, static_cast<TSeat>(n - 1), static_cast<TSeat>(n % 4)));
    ScriptedHost host(boards, 2);
    const auto run = RunNetplay(host, "NE", "--play sd");
    EXPECT_EQ(host.Finish(), "");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    ASSERT_EQ(host.Results().size(), 4u) << run.out;
    EXPECT_EQ(host.Results()[0].Cards, 52);
    EXPECT_EQ(host.Results()[1].Cards, 52);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_NE(run.out.find("Board " + std::to_string(n) + "  "), std::string::npos) << run.out;
    }
}

TEST(Netplay, SilentHostTimesOut) {
    ScriptedHost host({}, 1, true);
    const auto run = RunCli("netplay --host 127.0.0.1 --port " + std::to_string(host.Port()) +
                            " --seat S --wait 1");
    host.Finish();
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("The host has sent nothing for 1 seconds"), std::string::npos)
        << run.out;
}

TEST(Netplay, NoHostListening) {
    int port = 0;
    {
        ScriptedHost host({}, 0);
        port = host.Port();
    }
    const auto run =
        RunCli("netplay --host 127.0.0.1 --port " + std::to_string(port) + " --seat N");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("The Host is not active at this time."), std::string::npos) << run.out;
}

}  // namespace
}  // namespace corvane
