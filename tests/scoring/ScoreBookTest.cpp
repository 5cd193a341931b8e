/*
 * Tests the score book built on a TBridgeINI hand file: the board page listing every table's
 * result for a deal, the player page, and pair totals under IMPs and matchpoints. It also covers
 * moving between tables, deleting results, the trick-by-trick replay and the bidding and play
 * grids. Fixtures write small INI files whose result sections are named "board.table", with a
 * player line for each seat. When the test data folder holds a real PBN event, the last test
 * checks that totals balance between the two directions. Each grid is a vector of string rows with
 * a header at row 0 and columns addressed by the book:: indices.
 */
#include "scoring/ScoreBook.h"
#include "scoring/ScoreBookTable.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

namespace corvane {
namespace {

using test::TempFolder;
using test::WriteFile;

// One PBN deal, starting with North's hand, is used both by the INI fixtures and by PlayedHand.
const char* const DealText =
    "N:874.Q87.KQJ7.QT6 KJ95.JT9.A6.K942 T6.AK542.T84.A87 AQ32.63.9532.J53";

std::string Board(int n) {
    // Boards below 10 get a leading underscore in their section name, as "_1"; boards 10 and up
    // are written bare.
    const std::string name = n < 10 ? "_" + std::to_string(n) : std::to_string(n);
    return "[" + name + "]\nBoard=" + std::to_string(n) +
           "\nDealer=N\nVulnerable=NS\nDeal=" + DealText + "\n";
}

// The suffix after the dot is the table name that the book pages show and that the navigation and
// delete calls take.
std::string Result(int n, const std::string& suffix, const std::string& players,
                   const std::string& lines) {
    const std::string name = n < 10 ? "_" + std::to_string(n) : std::to_string(n);
    return "[" + name + "." + suffix + "]\n" + players + lines;
}

std::string Players(const std::string& n, const std::string& e, const std::string& s,
                    const std::string& w) {
    return "North=" + n + "\nEast=" + e + "\nSouth=" + s + "\nWest=" + w + "\n";
}

// Board 1: 4S made by Ann's table (NS 620), passed out at Eve's, one down in the closed room.
// Board 2: the same 3NT at two tables. Board 3: not played.
struct BookFile {
    TempFolder folder;
    std::string path = folder.File("book.ini");
    BookFile() {
        // Board 1's results are written in the order Ann, Closed Room, Eve, so the sort test can
        // tell score order from file order. Board 3 has a deal but no result sections.
        WriteFile(path, Board(1) +
                            Result(1, "Ann", Players("Bob", "Cat", "Ann", "Dan"),
                                   "Declarer=S\nContract=4S\nResult=10\nScore=NS 620\n") +
                            Result(1, "Closed Room", Players("Nick", "Ed", "Sam", "Wes"),
                                   "Declarer=S\nContract=4S\nResult=9\nScore=NS -100\n") +
                            Result(1, "Eve", Players("Fay", "Gus", "Eve", "Hal"),
                                   "Contract=Pass\nResult=0\nScore=NS 0\n") +
                            Board(2) +
                            Result(2, "Ann", Players("Bob", "Cat", "Ann", "Dan"),
                                   "Declarer=N\nContract=3NT\nResult=9\nScore=NS 600\n") +
                            Result(2, "Eve", Players("Fay", "Gus", "Eve", "Hal"),
                                   "Declarer=N\nContract=3NT\nResult=9\nScore=NS 600\n") +
                            Board(3));
    }
    // Each call builds a new TBridgeINI from the path; the delete test uses this to check what was
    // saved.
    TBridgeINI Open() const { return TBridgeINI(path); }
};

// Collects one column from every row after the header row 0.
std::vector<std::string> Column(const BookGrid& grid, int column) {
    std::vector<std::string> out;
    for (std::size_t r = 1; r < grid.size(); ++r)
        out.push_back(grid[r][static_cast<std::size_t>(column)]);
    return out;
}

// BookContractText puts "~" before the strain and shortens NT to N. A whole-word "Pass" becomes
// "P.O." unless the flag asks for "Pass", and the one-letter "P" and "X" pass through unchanged.
// BookCardText adds "~" only to a suit letter followed by a rank, so "-" and "S1" are left as they
// are.
TEST(ScoreBookTexts, ContractsAndCardsAsTheGridsShowThem) {
    EXPECT_EQ(BookContractText("4S"), "4~S");
    EXPECT_EQ(BookContractText("3NTX"), "3~NX");
    EXPECT_EQ(BookContractText("Pass"), "P.O.");
    EXPECT_EQ(BookContractText("Pass", true), "Pass");
    EXPECT_EQ(BookContractText("P"), "P");  // one letter is no pass
    EXPECT_EQ(BookContractText("X"), "X");
    EXPECT_EQ(BookCardText("SA"), "~SA");
    EXPECT_EQ(BookCardText("DT"), "~DT");
    EXPECT_EQ(BookCardText("-"), "-");
    EXPECT_EQ(BookCardText("S1"), "S1");
}

// Board 1's rows sort by N-S score, highest first: 620, then the passed-out 0, then -100. Their
// IMP values 12.00, -4.50 and -7.50 sum to zero.
TEST(ScoreBookBoardPage, ResultsSortByScoreWithAPassedOutRowAndTiesInFileOrder) {
    BookFile book;
    TBridgeINI file = book.Open();
    const BookGrid one = BoardResults(file, 1, ImpScoring);
    ASSERT_EQ(one.size(), 4u);
    EXPECT_EQ(one[0], ResultsHeader(ImpScoring));
    EXPECT_EQ(one[0][book::Value], "N-S IMPs");
    EXPECT_EQ(Column(one, book::Table), (std::vector<std::string>{"Ann", "Eve", "Closed Room"}));
    EXPECT_EQ(one[1],
              (std::vector<std::string>{"1", "Ann", "Ann", "4~S", "S", "10", "620", "12.00", "1"}));
    // The passed-out table: no declarer, "P.O.", no tricks; between the other two by score.
    EXPECT_EQ(one[2][book::Declarer], "----");
    EXPECT_EQ(one[2][book::Contract], "P.O.");
    EXPECT_EQ(one[2][book::By], "-");
    EXPECT_EQ(one[2][book::Tricks], "0");
    EXPECT_EQ(one[2][book::Value], "-4.50");
    EXPECT_EQ(one[3][book::Value], "-7.50");
    // Closed Room is on row 3, and an unknown table name also gives 3 here.
    EXPECT_EQ(BoardResultRow(one, "Closed Room", 1), 3);
    EXPECT_EQ(BoardResultRow(one, "Nobody", 1), 3);

    // Board 2's two identical 3NT scores tie, so each gets 0.50 of their single comparison, and
    // they keep file order.
    const BookGrid two = BoardResults(file, 2, MatchpointScoring);
    EXPECT_EQ(Column(two, book::Table), (std::vector<std::string>{"Ann", "Eve"}));
    EXPECT_EQ(Column(two, book::Value), (std::vector<std::string>{"0.50", "0.50"}));
    EXPECT_EQ(two[0][book::Value], "N-S MPs");

    // An unplayed board gives two filler rows. Their Declarer cells carry a two-line message, and
    // their Deal cells still show the board number.
    const BookGrid three = BoardResults(file, 3, ImpScoring);
    EXPECT_EQ(Column(three, book::Declarer),
              (std::vector<std::string>{"This deal hasn't", "been played yet"}));
    EXPECT_EQ(Column(three, book::Deal), (std::vector<std::string>{"3", "3"}));
}

TEST(ScoreBookPlayerPage, TheFirstResultNamingThePlayerPerBoard) {
    BookFile book;
    TBridgeINI file = book.Open();
    // With these arguments the range ends at board 3, the file's last board.
    const BoardRange all = ScoreBookRange(file, false, 1, 1);
    EXPECT_EQ(all.Last, 3);
    // Bob sits North at Ann's table on boards 1 and 2, and a range starting at board 2 drops board
    // 1.
    const BookGrid bob = PlayerResults(file, all, "Bob", ImpScoring);
    EXPECT_EQ(Column(bob, book::Deal), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Column(bob, book::Table), (std::vector<std::string>{"Ann", "Ann"}));
    EXPECT_EQ(Column(PlayerResults(file, {2, 3}, "Bob", ImpScoring), book::Deal),
              std::vector<std::string>{"2"});
    // A player with no results gets two message rows whose board numbers are empty.
    const BookGrid nobody = PlayerResults(file, all, "Zed", ImpScoring);
    EXPECT_EQ(Column(nobody, book::Declarer),
              (std::vector<std::string>{"Zed hasn't", "played a deal yet"}));
    EXPECT_EQ(Column(nobody, book::BoardNumber), (std::vector<std::string>{"", ""}));
}

// Pairs are named South & North or West & East. Under IMPs, E-W totals are the N-S values negated:
// Ann & Bob's 12+0 becomes -12 for Dan & Cat. AllPairs gives three pairs in each direction, six in
// all.
TEST(ScoreBookTotals, PairsOfEitherDirectionAreCreditedOppositeValues) {
    BookFile book;
    TBridgeINI file = book.Open();
    const BoardRange all{1, 3};
    const auto find = [](const std::vector<PairTotal>& totals, const std::string& name) {
        for (const PairTotal& p : totals)
            if (p.Name == name) return p;
        ADD_FAILURE() << "no pair " << name;
        return PairTotal{};
    };
    const auto ns =
        CollectTotals(file, all, TeamsShown::NorthSouth, ResultsOn::AllHands, "Ann", ImpScoring);
    ASSERT_EQ(ns.size(), 3u);
    EXPECT_DOUBLE_EQ(find(ns, "Ann & Bob").Sum, 12);
    EXPECT_DOUBLE_EQ(find(ns, "Ann & Bob").Count, 2);
    EXPECT_DOUBLE_EQ(find(ns, "Sam & Nick").Sum, -7.5);

    const auto ew =
        CollectTotals(file, all, TeamsShown::EastWest, ResultsOn::AllHands, "Ann", ImpScoring);
    EXPECT_DOUBLE_EQ(find(ew, "Dan & Cat").Sum, -12);
    EXPECT_DOUBLE_EQ(find(ew, "Wes & Ed").Sum, 7.5);
    EXPECT_EQ(CollectTotals(file, all, TeamsShown::AllPairs, ResultsOn::AllHands, "Ann", ImpScoring)
                  .size(),
              6u);

    // Under matchpoints East-West get the tables they beat: the other results minus North-South's.
    const auto mp = CollectTotals(file, all, TeamsShown::AllPairs, ResultsOn::AllHands, "Ann",
                                  MatchpointScoring);
    // Ann & Bob beat both other tables on board 1 and tie on board 2, giving 2+0.5. Dan & Cat get
    // 2-2 plus 0.5. Wes & Ed get 2-0 on board 1. Hal & Gus get 2-1 plus 0.5.
    EXPECT_DOUBLE_EQ(find(mp, "Ann & Bob").Sum, 2.5);
    EXPECT_DOUBLE_EQ(find(mp, "Dan & Cat").Sum, 0.5);
    EXPECT_DOUBLE_EQ(find(mp, "Wes & Ed").Sum, 2);
    EXPECT_DOUBLE_EQ(find(mp, "Hal & Gus").Sum, 1.5);

    // Rows rank by average per deal, highest first: Ann & Bob 6.00, Eve & Fay -2.25, Sam & Nick
    // -7.50. FirstPairName keeps the name before " & ".
    const BookGrid grid = TotalsGrid(ns, ImpScoring, "Ann");
    EXPECT_EQ(grid[0], (std::vector<std::string>{"Rank", "Team Names", "Deals", "IMPs",
                                                 "IMPs / Deal", " "}));
    EXPECT_EQ(grid[1], (std::vector<std::string>{"1", "Ann & Bob", "2", "12.00", "6.00", ""}));
    EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"Ann & Bob", "Eve & Fay", "Sam & Nick"}));
    EXPECT_EQ(FirstPairName(grid[3][1]), "Sam");
}

TEST(ScoreBookTotals, EqualAveragesShareARankAndAnEmptyBookSaysWhoHasNotPlayed) {
    // Averages 0.75/1 = 0.75, 1.5/1 = 1.50 and 3/2 = 1.50; the two 1.50s share rank 1 and the next
    // rank is 3, not 2.
    const BookGrid grid = TotalsGrid({{"A & B", 0.75, 1}, {"C & D", 1.5, 1}, {"E & F", 3, 2}},
                                     MatchpointScoring, "Ann");
    EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"1", "1", "3"}));
    EXPECT_EQ(Column(grid, 4), (std::vector<std::string>{"1.50", "1.50", "0.75"}));
    EXPECT_EQ(grid[0][4], "MPs / Deal");

    BookFile book;
    TBridgeINI file = book.Open();
    // YouvePlayed keeps only the deals the named person played. Zed played none, so the list is
    // empty and the grid holds the header plus two message rows.
    const auto none = CollectTotals(file, {1, 3}, TeamsShown::NorthSouth, ResultsOn::YouvePlayed,
                                    "Zed", ImpScoring);
    EXPECT_TRUE(none.empty());
    const BookGrid empty = TotalsGrid(none, ImpScoring, "Zed");
    ASSERT_EQ(empty.size(), 3u);
    EXPECT_EQ(Column(empty, 1),
              (std::vector<std::string>{"Zed hasn't played", " any of these deals"}));
}

TEST(ScoreBookTotals, MoreThanTwoHundredPairsAreAllTotalled) {
    std::string text = Board(1);
    // Each of the 220 tables has its own four player names and takes 8 to 11 tricks. The results
    // carry no Score line.
    for (int t = 0; t < 220; ++t) {
        const std::string n = std::to_string(t);
        text += Result(1, "T" + n, Players("N" + n, "E" + n, "S" + n, "W" + n),
                       "Declarer=S\nContract=4S\nResult=" + std::to_string(8 + t % 4) + "\n");
    }
    TempFolder folder;
    WriteFile(folder.File("many.ini"), text);
    TBridgeINI file(folder.File("many.ini"));
    const auto totals =
        CollectTotals(file, {1, 1}, TeamsShown::AllPairs, ResultsOn::AllHands, "", ImpScoring);
    // 220 tables give 440 distinct pairs, and the grid adds only its header row.
    EXPECT_EQ(totals.size(), 440u);
    EXPECT_EQ(TotalsGrid(totals, ImpScoring, "").size(), 441u);
}

// Three steps from Closed Room visit all three tables of board 1 and come back to it. On board 2,
// the step after Eve wraps round to Ann.
TEST(ScoreBookNavigation, NextTableWrapsAndAMatchOpensOnTheLastFinishedBoard) {
    BookFile book;
    TBridgeINI file = book.Open();
    const std::vector<std::string> sections = file.ResultSections(1);
    ASSERT_EQ(sections.size(), 3u);
    std::string table = "Closed Room";
    std::vector<std::string> visited;
    for (int i = 0; i < 3; ++i) visited.push_back(table = NextTableSuffix(file, 1, table));
    EXPECT_EQ(visited.back(), "Closed Room");
    EXPECT_EQ(std::set<std::string>(visited.begin(), visited.end()).size(), 3u);
    EXPECT_EQ(NextTableSuffix(file, 2, "Eve"), "Ann");

    // Ann has finished boards 1 and 2; a match book opened on board 3 shows board 2.
    EXPECT_EQ(MatchShownBoard(file, {1, 3}, 3, "Ann"), 2);
    // Zed has finished no board, so the shown board is the range's first: 1 for a range of 1 to 3,
    // and 3 for a range of 3 to 3.
    EXPECT_EQ(MatchShownBoard(file, {1, 3}, 3, "Zed"), 1);
    EXPECT_EQ(MatchShownBoard(file, {3, 3}, 3, "Zed"), 3);
}

// DeleteBookResult gives true when it removes a section and false when the section is already
// gone, and Save reports success with an empty string. After reopening, board 2 still counts as a
// board but reads as unplayed, and Eve's player page keeps only board 1.
TEST(ScoreBookDelete, DeletingResultsKeepsTheDealAndSurvivesReopening) {
    BookFile book;
    {
        TBridgeINI file = book.Open();
        EXPECT_TRUE(DeleteBookResult(file, 2, "Ann"));
        EXPECT_TRUE(DeleteBookResult(file, 2, "Eve"));
        EXPECT_FALSE(DeleteBookResult(file, 2, "Eve"));
        EXPECT_EQ(file.Save(), "");
    }
    TBridgeINI file = book.Open();
    EXPECT_EQ(file.BoardCount(), 3);
    EXPECT_TRUE(file.ResultSections(2).empty());
    EXPECT_EQ(Column(BoardResults(file, 2, ImpScoring), book::Declarer),
              (std::vector<std::string>{"This deal hasn't", "been played yet"}));
    EXPECT_EQ(Column(PlayerResults(file, {1, 3}, "Eve", ImpScoring), book::Deal),
              std::vector<std::string>{"1"});
}

// South declares 4H on the shared deal. Each group of four in Play is in the fixed order West,
// North, East, South, whoever led the trick.
HandRecord PlayedHand() {
    HandRecord r;
    EXPECT_TRUE(DealFromPbn(DealText, r.Holdings));
    r.Dealer = North;
    r.Declarer = South;
    r.Contract = 3 + 5 * 3 + Hearts;  // 4H
    r.Values[tag::North] = "Bob";
    r.Values[tag::South] = "Ann";
    // Rows of the play start with the opening leader, West.
    r.Play = {"H3", "H7", "HJ", "HA",   // South wins with the ace
              "C3", "CQ", "CK", "C7",   // South led; East's king wins
              "D2", "D7", "DA", "D4",   // East's ace
              "D9", "DK", "D6", "D8",   // East led; North's king wins
              "D5", "DQ", "H9", "DT"};  // North led; East, void, ruffs
    return r;
}

TEST(ScoreBookReplay, TricksAreWonByTheHighestOfTheLedSuitOrTheHighestTrump) {
    const HandRecord r = PlayedHand();
    // After trick 5, North leads, having won trick 4. The trick order starts at the leader, and
    // each hand keeps 13-5 = 8 cards, so South no longer holds the heart ace from trick 1.
    const ReplayPosition fifth = ReplayTricks(r, 5);
    EXPECT_FALSE(fifth.Stopped);
    EXPECT_EQ(fifth.Leader, North);
    EXPECT_EQ(fifth.TrickOrder, (std::vector<TSeat>{North, East, South, West}));
    EXPECT_EQ(fifth.Trick[East], "~H9");
    for (TSeat s = North; s <= West; ++s) {
        int cards = 0;
        for (Holding h : fifth.Hands[s]) cards += Length(h);
        EXPECT_EQ(cards, 8) << SeatNames[s];
    }
    EXPECT_FALSE(Holds(fifth.Hands[South][Hearts], Ace));
    // The trick display is a compass layout: North's card at row 0 column 1, West's at row 2
    // column 0 with a leading space, East's at row 2 column 2, South's at row 4 column 1.
    const BookGrid display = TrickDisplay(fifth);
    EXPECT_EQ(display[0][1], "~DQ");
    EXPECT_EQ(display[2][2], "~H9");
    EXPECT_EQ(display[2][0], " ~D5");
    EXPECT_EQ(display[4][1], "~DT");

    // The third trick is led by the winner of the second.
    EXPECT_EQ(ReplayTricks(r, 3).Leader, East);
    // The second trick is led by South, who won the first with the ace.
    EXPECT_EQ(ReplayTricks(r, 2).TrickOrder.front(), South);
    // Past the end of the list nothing more is shown, and nothing breaks.
    const ReplayPosition beyond = ReplayTricks(r, 6);
    EXPECT_FALSE(beyond.Stopped);
    EXPECT_TRUE(beyond.TrickOrder.empty());
    // Replaying zero tricks leaves the hands exactly as dealt.
    EXPECT_EQ(ReplayTricks(r, 0).Hands, r.Holdings);
}

TEST(ScoreBookReplay, AMalformedOrImpossibleEntryStopsTheReplayAtThatCard) {
    HandRecord r = PlayedHand();
    r.Play[5] = "C?";  // North's second card
    // Trick 2 is led by South, so South's and West's cards are placed before North's "C?" fails,
    // and the replay stops there.
    const ReplayPosition bad = ReplayTricks(r, 2);
    EXPECT_TRUE(bad.Stopped);
    EXPECT_EQ(bad.TrickOrder, (std::vector<TSeat>{South, West}));
    r = PlayedHand();
    r.Play[0] = "SK";  // West does not hold it
    // West's first card is not in West's hand, so trick 1 stops before any card is placed.
    EXPECT_TRUE(ReplayTricks(r, 1).Stopped);
    EXPECT_TRUE(ReplayTricks(r, 1).TrickOrder.empty());
}

TEST(ScoreBookGrids, BiddingStartsUnderTheDealerWithNumberedAlertsAndThePlayFollowsTheLeader) {
    HandRecord r = PlayedHand();
    r.Values[tag::West] = "Dan";
    r.Calls = {"1H(!)", "X", "Pass", "2H(!)", "---", "4H"};
    r.Notes = {"(1)=five hearts", "(2)=raise", "(3)=unused"};
    // Columns start at West. Row 1 holds the player names, with an empty cell for East, who has
    // none. Calls start under the dealer, North. Each "(!)" becomes the next alert number, and the
    // notes fill the Alerts column one row at a time. "---" leaves a cell empty. A third note with
    // no matching call still gets its own row.
    const BookGrid bidding = BiddingGrid(r);
    ASSERT_EQ(bidding.size(), 5u);
    EXPECT_EQ(bidding[0], (std::vector<std::string>{"West", "North", "East", "South", "Alerts"}));
    EXPECT_EQ(bidding[1], (std::vector<std::string>{"Dan", "Bob", "", "Ann", ""}));
    EXPECT_EQ(bidding[2], (std::vector<std::string>{"", "1~H(1)", "X", "Pass", "(1)=five hearts"}));
    EXPECT_EQ(bidding[3], (std::vector<std::string>{"2~H(2)", "", "4~H", "", "(2)=raise"}));
    EXPECT_EQ(bidding[4][4], "(3)=unused");

    const BookGrid play = PlayGrid(r);
    EXPECT_EQ(play[0], (std::vector<std::string>{"West", "North", "East", "South"}));
    // The play grid is the header plus one row per trick, kept in West, North, East, South order.
    ASSERT_EQ(play.size(), 6u);
    EXPECT_EQ(play[5], (std::vector<std::string>{"~D5", "~DQ", "~H9", "~DT"}));
    // HandCells puts the name first and then one cell per suit, spades to clubs, each marked with
    // "~" and ending with two spaces.
    EXPECT_EQ(HandCells("Ann", r.Holdings[South])[1], "~S T6  ");
    EXPECT_EQ(HandCells("Ann", r.Holdings[South])[4], "~C A87  ");
}

// A real event: 299 table results of 10 boards, converted to a hand file.
TEST(ScoreBookRealEvent, TotalsOfAConvertedEventBalanceBetweenTheDirections) {
    const std::filesystem::path source =
        std::filesystem::path(CORVANE_TESTDATA) / "pbn" / "endplay_example2_realbridge2021.pbn";
    // Without the data file the test is skipped rather than failed.
    if (!std::filesystem::exists(source)) GTEST_SKIP() << "no test data at " << source;
    TempFolder folder;
    const std::string copy = folder.File("event.pbn");
    std::filesystem::copy_file(source, copy);
    TBridgeINI file(copy);
    ASSERT_GT(file.BoardCount(), 1);
    const BoardRange all = ScoreBookRange(file, false, 1, 1);

    int played = 0;
    double othersOnBoards = 0;  // every result's count of other played results
    for (int board : file.Boards()) {
        const BookGrid rows = BoardResults(file, board, ImpScoring);
        int n = 0;
        for (std::size_t r = 1; r < rows.size(); ++r) {
            // Only real results count: filler rows have an empty BoardNumber or a "---" score.
            if (rows[r][book::Score] != "---" && !rows[r][book::BoardNumber].empty()) ++n;
            // Highest score first.
            if (r > 1) {
                EXPECT_GE(std::atof(rows[r - 1][book::Score].c_str()),
                          std::atof(rows[r][book::Score].c_str()));
            }
        }
        played += n;
        // Each of n results is compared with n-1 others, so n*(n-1) is the board's total number of
        // comparisons.
        othersOnBoards += static_cast<double>(n) * (n - 1);
    }
    ASSERT_GT(played, 100);

    const auto sums = [](const std::vector<PairTotal>& totals) {
        double sum = 0, count = 0;
        for (const PairTotal& p : totals) {
            sum += p.Sum;
            count += p.Count;
        }
        return std::pair{sum, count};
    };
    const auto [nsImps, nsCount] =
        sums(CollectTotals(file, all, TeamsShown::NorthSouth, ResultsOn::AllHands, "", ImpScoring));
    const auto [ewImps, ewCount] =
        sums(CollectTotals(file, all, TeamsShown::EastWest, ResultsOn::AllHands, "", ImpScoring));
    // Every played result counts once in each direction, and IMP totals cancel between N-S and
    // E-W.
    EXPECT_EQ(nsCount, played);
    EXPECT_EQ(ewCount, played);
    EXPECT_NEAR(nsImps, -ewImps, 1e-6);
    // Matchpoints: on every board the two directions share all the comparisons there are.
    const auto [mpAll, mpCount] = sums(
        CollectTotals(file, all, TeamsShown::AllPairs, ResultsOn::AllHands, "", MatchpointScoring));
    // AllPairs counts each result once for each direction, and the matchpoint sum should match the
    // comparison count to within 0.01 per result.
    EXPECT_EQ(mpCount, 2.0 * played);
    EXPECT_NEAR(mpAll, othersOnBoards, 0.01 * played);

    const BookGrid ranking = TotalsGrid(
        CollectTotals(file, all, TeamsShown::NorthSouth, ResultsOn::AllHands, "", ImpScoring),
        ImpScoring, "");
    // Averages never rise down the ranking, and ranks never fall.
    for (std::size_t r = 2; r < ranking.size(); ++r) {
        EXPECT_GE(std::atof(ranking[r - 1][4].c_str()), std::atof(ranking[r][4].c_str()));
        EXPECT_LE(std::atoi(ranking[r - 1][0].c_str()), std::atoi(ranking[r][0].c_str()));
    }
}

}  // namespace
}  // namespace corvane
