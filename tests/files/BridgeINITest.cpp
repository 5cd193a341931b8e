/*
 * Tests TBridgeINI, the hand file store built on the INI store: each board lives in a section
 * named by its number, with a "_" prefix below 10, and each table's result for it in a section
 * named after the board with a "." and a suffix. Files are written into temporary folders and
 * opened, then the tests check board order and counts, loading a board or result into Record with
 * its errors in ErrorList, per-player status, writing of deals and results with score comparison,
 * conversion by file extension, and damaged input. LoadBoard and LoadResult return -1 when there
 * is nothing to load and otherwise the number of errors found.
 */
#include "files/BridgeINI.h"
#include "files/DealFile.h"
#include "files/PbnExport.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include "cards/Dealer.h"

#include <cstdlib>
#include <filesystem>

namespace corvane {
namespace {

using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

// A full deal in PBN form starting from North; a loaded board must give back this exact text
// through PbnDealString.
const char* const DealText =
    "N:874.Q87.KQJ7.QT6 KJ95.JT9.A6.K942 T6.AK542.T84.A87 AQ32.63.9532.J53";

// A hand file with the given text, opened from a fresh folder.
struct HandFile {
    // The folder is declared before path because members are built in declaration order and path
    // is initialized from folder.File.
    TempFolder folder;
    std::string path;
    explicit HandFile(const std::string& text, const std::string& name = "hands.ini")
        : path(folder.File(name)) {
        WriteFile(path, text);
    }
    // Each call opens the file anew, so the store is read from what is on disk.
    TBridgeINI Open() const { return TBridgeINI(path); }
};

// Names the section "_n" below 10 as hand files do, gives every board the same deal with dealer
// North and North-South vulnerable, and appends any extra lines inside the section.
std::string Board(int n, const std::string& extra = "") {
    const std::string name = n < 10 ? "_" + std::to_string(n) : std::to_string(n);
    return "[" + name + "]\nBoard=" + std::to_string(n) + "\nDealer=N\nVulnerable=NS\nDeal=" + DealText +
           "\n" + extra;
}

// A result section is the board's section name, a ".", then a suffix such as a player or a room.
std::string Result(int n, const std::string& suffix, const std::string& lines) {
    const std::string name = n < 10 ? "_" + std::to_string(n) : std::to_string(n);
    return "[" + name + "." + suffix + "]\n" + lines;
}

TEST(HandFileBoards, SectionsStayInBoardOrderWithEachBoardsResultsAfterIt) {
    std::string text;
    // Boards are written from 12 down, so the order in the file does not decide the order in the
    // store.
    for (int n = 12; n >= 1; --n) text += Board(n) + Result(n, "South", "Score=NS 100\n");
    text += Result(5, "Closed Room", "Score=NS 50\n");
    HandFile file(text);
    TBridgeINI hands = file.Open();
    const auto& s = hands.Sections();
    // Twelve boards, twelve South results and one Closed Room result make 25 sections.
    ASSERT_EQ(s.Count(), 25);
    EXPECT_EQ(s.Name(0), "_1");
    EXPECT_EQ(s.Name(1), "_1.South");
    // "_1" to "_9" with their South results and board 5's extra result take 19 places, so "10" is
    // at 19.
    EXPECT_EQ(s.Name(19), "10");
    EXPECT_EQ(s.Name(24), "12.South");
    // Results are listed in name order, so "Closed Room" comes before "South".
    EXPECT_EQ(hands.ResultSections(5), (std::vector<std::string>{"_5.Closed Room", "_5.South"}));
    EXPECT_EQ(hands.BoardCount(), 12);
    EXPECT_EQ(hands.FirstBoard(), 1);
    EXPECT_EQ(hands.LastBoard(), 12);
    // Board 5 has the most results, two.
    EXPECT_EQ(hands.MaxResults(), 2);
    EXPECT_EQ(hands.HandNumber, 1);
    // The section name matches ignoring case, while ResultSuffix keeps the case stored in the
    // file.
    ASSERT_EQ(hands.LoadResult("_5.closed room"), 0);
    EXPECT_EQ(hands.Record.ResultSuffix, "Closed Room");
}

TEST(HandFileBoards, LastBoardIsFoundBeyondNinetyNine) {
    std::string text;
    for (int n : {1, 99, 100, 250, 31}) text += Board(n);
    HandFile file(text);
    TBridgeINI hands = file.Open();
    // By character "99" sorts after "100" and "250", so the last section is not the last board and
    // LastBoard must compare board numbers.
    EXPECT_EQ(hands.Sections().Name(hands.Sections().Count() - 1), "99");
    EXPECT_EQ(hands.LastBoard(), 250);
    hands.DeleteBoard(250);
    hands.DeleteBoard(100);
    EXPECT_EQ(hands.LastBoard(), 99);
}

TEST(HandFileBoards, ResultsWithoutTheirDealAreNotCountedForAnotherBoard) {
    // "_3.B" has no "[_3]" deal; it must neither count as a result of board 2, which it follows,
    // nor of board 3.
    HandFile file(Board(2) + Result(2, "A", "Score=1\n") + Result(3, "B", "Score=2\n") + Board(4));
    TBridgeINI hands = file.Open();
    EXPECT_EQ(hands.ResultSections(2), (std::vector<std::string>{"_2.A"}));
    EXPECT_TRUE(hands.ResultSections(3).empty());
}

TEST(HandFileLoading, BoardIsLoadedByNumberWithItsDealDealerAndVulnerability) {
    HandFile file(Board(3, "Date=2009.05.01\nGenerator=-1234\n"));
    TBridgeINI hands = file.Open();
    ASSERT_EQ(hands.LoadBoard(3), 0);
    EXPECT_EQ(hands.HandNumber, 3);
    EXPECT_EQ(hands.Record.Dealer, North);
    EXPECT_EQ(hands.Record.Vul, VulNS);
    EXPECT_EQ(PbnDealString(hands.Record.Holdings, North), DealText);
    // Keys beyond the board's fixed ones still land in Record.Values by tag.
    EXPECT_EQ(hands.Record.Values[tag::Date], "2009.05.01");
    EXPECT_EQ(hands.Record.Values[tag::Generator], "-1234");
    EXPECT_EQ(hands.Record.Values[tag::Event], "?");  // empty leading slots read as "?"
    EXPECT_EQ(hands.Record.Values[tag::Annotator], "");
    // SavedDealValues holds a copy of the values as loaded.
    EXPECT_EQ(hands.Record.SavedDealValues, hands.Record.Values);
    // Board 4 does not exist.
    EXPECT_EQ(hands.LoadBoard(4), -1);
}

TEST(HandFileLoading, ASectionWithAtMostOneLineIsNoBoard) {
    // Board 1's section has a single line and is not loaded; board 2's two lines are enough, with
    // the missing Deal counted as an error.
    HandFile file("[_1]\nBoard=1\n[_2]\nBoard=2\nDealer=S\n");
    TBridgeINI hands = file.Open();
    EXPECT_EQ(hands.LoadBoard(1), -1);
    EXPECT_GT(hands.LoadBoard(2), 0);  // loads, with the missing Deal reported
    EXPECT_EQ(hands.Record.Values[tag::Board], "2");
}

TEST(HandFileLoading, BadFieldsGoToTheErrorList) {
    // 68 characters are fewer than the full deal, so the deal check fails.
    const std::string shortDeal = std::string(DealText).substr(0, 68);
    HandFile file("[_1]\nDealer=X\nDeal=" + shortDeal + "\n[_2]\nDealer=^E\nDeal=Q:...\nBoard=\n" +
                  "Vulnerable=n-s\nScoring=Match\n");
    TBridgeINI hands = file.Open();
    ASSERT_EQ(hands.LoadBoard(1), 2);
    // Error texts are compared exactly, spacing included.
    EXPECT_EQ(hands.ErrorList[0], "Dealer not N,E,S, or  W : X");
    EXPECT_EQ(hands.ErrorList[1], " 52 cards not dealt : " + shortDeal);
    // After the bad dealer, Record.Dealer holds South.
    EXPECT_EQ(hands.Record.Dealer, South);
    // With no Board line, the board value is the section's number.
    EXPECT_EQ(hands.Record.Values[tag::Board], "1");

    ASSERT_EQ(hands.LoadBoard(2), 1);
    // "^E" still reads as East, and "n-s" as North-South, while a deal that opens with a letter
    // other than N, E, S or W is an error.
    EXPECT_EQ(hands.ErrorList[0], "Deal does not start with N,E,S, or  W : Q:...");
    EXPECT_EQ(hands.Record.Dealer, East);
    EXPECT_EQ(hands.Record.Vul, VulNS);
    EXPECT_EQ(hands.Record.Values[tag::Board], "2");

    hands.TeamMatch = true;  // only a team match checks the scoring
    // The invalid "Match" scoring is now a second error.
    ASSERT_EQ(hands.LoadBoard(2), 2);
    EXPECT_EQ(hands.ErrorList[0], "Scoring Mode is invalid : Match");
}

TEST(HandFileLoading, DatesAndVulnerabilityTexts) {
    std::string text;
    const char* dates[] = {"12/31/2009", "2009.13.01", "1900.01.01", "Sun 2009.05.03", "2009.5.3"};
    const char* vul[] = {"Both", "e/w", "All", "Love", "EW"};
    for (int n = 1; n <= 5; ++n)
        text += "[_" + std::to_string(n) + "]\nDealer=N\nDate=" + dates[n - 1] + "\nVulnerable=" +
                vul[n - 1] + "\n";
    HandFile file(text);
    TBridgeINI hands = file.Open();
    // Only the slash form and the form with a leading weekday are kept; the other three read as
    // "?".
    const char* expectDate[] = {"12/31/2009", "?", "?", "Sun 2009.05.03", "?"};
    // "Both" and "All" mean both sides vulnerable, "Love" neither, and "e/w" and "EW" East-West.
    const Vulnerability expectVul[] = {VulBoth, VulEW, VulBoth, VulNone, VulEW};
    for (int n = 1; n <= 5; ++n) {
        hands.LoadBoard(n);
        EXPECT_EQ(hands.Record.Values[tag::Date], expectDate[n - 1]) << n;
        EXPECT_EQ(hands.Record.Vul, expectVul[n - 1]) << n;
    }
}

TEST(HandFileLoading, ResultScoresFollowTheirPrefixesOrAreComputed) {
    HandFile file(Board(1) +
                  Result(1, "a", "Declarer=S\nContract=4S\nResult=10\nScore=EW 420\n") +
                  Result(1, "b", "Declarer=E\nContract=4S\nResult=10\nScore=-420\n") +
                  Result(1, "c", "Declarer=S\nContract=4S\nResult=10\n") + Board(2) +
                  Result(2, "d", "Declarer=E\nContract=3nx\nResult=NS 9\nScore=NS 100\n"
                                 "ScoreIMP=EW 2,50\nScoreMP=1.5\n"));
    TBridgeINI hands = file.Open();
    hands.LoadBoard(1);
    // "EW 420" is turned into -420, so Record.Score is from North-South's side.
    ASSERT_EQ(hands.LoadResult("_1.a"), 0);
    EXPECT_EQ(hands.Record.Score, -420);
    // An unprefixed score belongs to the declarer's side: East's -420 is 420 for North-South.
    ASSERT_EQ(hands.LoadResult("_1.b"), 0);
    EXPECT_EQ(hands.Record.Score, 420);
    // With no Score key the score is computed: 4S with ten tricks, North-South vulnerable, is 620.
    ASSERT_EQ(hands.LoadResult("_1.c"), 0);
    EXPECT_EQ(hands.Record.Score, 620);  // North-South vulnerable
    ASSERT_EQ(hands.LoadResult("_2.d"), 0);
    // "NS 9" with East declaring gives East 13 minus 9, four tricks, and the stored Result text
    // becomes "4".
    EXPECT_EQ(hands.Record.Tricks, 4);
    EXPECT_EQ(hands.Record.Values[tag::Result], "4");
    // "3nx" reads as 3NT doubled, case ignored.
    EXPECT_EQ(hands.Record.Contract, BidCode(3, NoTrump));
    EXPECT_EQ(hands.Record.Doubling, 1);
    EXPECT_EQ(hands.Record.Declarer, East);
    // "EW 2,50" takes the comma as a decimal point, and the EW prefix makes it -2.5.
    EXPECT_DOUBLE_EQ(hands.Record.ScoreIMP, -2.5);
    EXPECT_DOUBLE_EQ(hands.Record.ScoreMP, -1.5);  // unprefixed: the declarer's side
    EXPECT_EQ(hands.LoadResult("_1.zz"), -1);
}

TEST(HandFileLoading, InvalidResultsAndContractsAreReported) {
    HandFile file(Board(1) + Result(1, "a", "Contract=4S\nResult=15\n") +
                  Result(1, "b", "Contract=9Z\nResult=^7\nDeclarer=^W\n") +
                  Result(1, "c", "Contract=4S\nResult=2222222222222222222222222222210\n"));
    TBridgeINI hands = file.Open();
    hands.LoadBoard(1);
    ASSERT_EQ(hands.LoadResult("_1.a"), 1);
    // Fifteen tricks is more than 13, so the value is rejected and Tricks stays 0.
    EXPECT_EQ(hands.ErrorList[0], " invalid Result : 15");
    EXPECT_EQ(hands.Record.Tricks, 0);
    // The contract is rejected, but "^7" and "^W" still read as 7 tricks and West.
    ASSERT_EQ(hands.LoadResult("_1.b"), 1);
    EXPECT_EQ(hands.ErrorList[0], " invalid Contract : 9Z");
    EXPECT_EQ(hands.Record.Tricks, 7);
    EXPECT_EQ(hands.Record.Declarer, West);
    // Too many digits for any number: invalid, not a number that overflowed.
    ASSERT_EQ(hands.LoadResult("_1.c"), 1);
    EXPECT_EQ(hands.ErrorList[0], " invalid Result : 2222222222222222222222222222210");
    EXPECT_EQ(hands.Record.Tricks, 0);
}

TEST(HandFileLoading, PlayersAuctionPlayAndNotes) {
    HandFile file(Board(1) +
                  Result(1, "a", "North=Ann\nSouth=Bob\nAuction=1C(1),Pass,1N,Pass\n(1)=short\n"
                                 "(2)=balanced\n(4)=gap\nPlay=sa>,s2\nContract=1N\nDeclarer=S\n") +
                  Result(1, "b", "Note=one,two\n(1)=ignored\n"));
    TBridgeINI hands = file.Open();
    hands.LoadBoard(1);
    hands.LoadResult("_1.a");
    // Seats with no name read as "--".
    EXPECT_EQ(hands.Record.Players, (std::array<std::string, 4>{"Ann", "--", "Bob", "--"}));
    EXPECT_EQ(hands.Record.Calls, (std::vector<std::string>{"1C(1)", "Pass", "1N", "Pass"}));
    // Notes (1) and (2) are kept; (4), which comes after the missing (3), is not.
    EXPECT_EQ(hands.Record.Notes, (std::vector<std::string>{"(1)=short", "(2)=balanced"}));
    // Cards are upper-cased and the ">" mark is kept.
    EXPECT_EQ(hands.Record.Play, (std::vector<std::string>{"SA>", "S2"}));
    hands.LoadResult("_1.b");
    // A Note key gives the notes as a comma list, and the "(1)" line of that section is not read.
    EXPECT_EQ(hands.Record.Notes, (std::vector<std::string>{"one", "two"}));
    // Calls from the previous result do not carry over to a result without an auction.
    EXPECT_TRUE(hands.Record.Calls.empty());
}

TEST(HandFileLoading, ParIsReadUnderOurNamesAndTheImportedOnes) {
    // Both boards share one trick table; the par tricks differ only by the par declarer and strain
    // looked up in it.
    const std::string table = "OptimumResultTable=" + std::string("9,9,8,10,9,4,4,5,3,4,9,9,8,10,9,4,4,5,3,4\n");
    // "4~S N/S" reads as 4S declared by North.
    HandFile file(Board(1, "ParContract=4~S N/S\nOptimumResult=620\n" + table) +
                  Board(2, "OptimumContract=4H\nOptimumDeclarer=E\nOptimumScore=NS -420\n" + table) +
                  Board(3));
    TBridgeINI hands = file.Open();
    hands.LoadBoard(1);
    EXPECT_EQ(hands.Record.Optimum.Contract, BidCode(4, Spades));
    EXPECT_EQ(hands.Record.Optimum.Declarer, North);
    EXPECT_EQ(hands.Record.Optimum.Tricks, 10);
    EXPECT_EQ(hands.Record.Optimum.Score, 620);
    hands.LoadBoard(2);
    EXPECT_EQ(hands.Record.Optimum.Contract, BidCode(4, Hearts));
    EXPECT_EQ(hands.Record.Optimum.Declarer, East);
    EXPECT_EQ(hands.Record.Optimum.Tricks, 5);
    // The imported "NS -420" gives -420.
    EXPECT_EQ(hands.Record.Optimum.Score, -420);
    // With no par given the contract is Pass.
    hands.LoadBoard(3);
    EXPECT_EQ(hands.Record.Optimum.Contract, Pass);
    EXPECT_EQ(hands.Record.Optimum.Declarer, North);  // the dealer
}

TEST(HandFileStatus, PlayedBeforeStatusPerPlayer) {
    HandFile file(Board(1) + Result(1, "Ann", "Score=NS 420\nNorth=Ann\n") +
                  Result(1, "Bob", "Score=-999\nSouth=Bob\n") + Board(2) +
                  Result(2, "Bob", "Score=NS -999\nSouth=Bob\n") + Board(3) +
                  Result(3, "Ann", "North=Ann\n") + Board(4));
    TBridgeINI hands = file.Open();
    // A score other than the bare -999 means played and the bare -999 means started; no score, or
    // no result with the player's name, means not started.
    EXPECT_EQ(hands.BoardStatus(1, "Ann"), Played);
    EXPECT_EQ(hands.BoardStatus(1, "Bob"), Started);
    EXPECT_EQ(hands.BoardStatus(2, "Bob"), Played);  // "NS -999" is not the bare sentinel
    EXPECT_EQ(hands.BoardStatus(3, "Ann"), NotStarted);
    EXPECT_EQ(hands.BoardStatus(1, "Cy"), NotStarted);

    EXPECT_TRUE(hands.PlayedBoard(1, "Ann"));
    EXPECT_FALSE(hands.PlayedBoard(1, "Bob"));
    // Player names match ignoring case.
    EXPECT_TRUE(hands.PlayedBoard(2, "bob"));

    // The first board not yet played by that player: board 1 counts for one player but is only
    // started for the other.
    EXPECT_EQ(hands.FirstUnfinishedBoard("Ann"), 2);
    EXPECT_EQ(hands.FirstUnfinishedBoard("Bob"), 1);
    EXPECT_EQ(hands.LastPlayedBoard("Ann"), 1);
    EXPECT_EQ(hands.LastPlayedBoard("Bob"), 2);
    EXPECT_EQ(hands.LastPlayedBoard("Cy"), 0);
    // NextBoard follows the last board played, and with none played it is board 1.
    EXPECT_EQ(hands.NextBoard("Bob"), 3);
    EXPECT_EQ(hands.NextBoard("Cy"), 1);
    // Names are gathered from the results, each once.
    EXPECT_EQ(hands.PlayerNames(), (std::vector<std::string>{"Ann", "Bob"}));
}

TEST(HandFileStatus, AResultStartedButNeverScoredCountsAsNotPlayedEverywhere) {
    // Ann's hand was cut off in the play: the default result with the auction stored so far; Eve's
    // in the auction. Cy's deal was passed out at the table; Dee's result, and Fay's and Gus's
    // passed-out ones, came from a deal file without a score.
    HandFile file(
        Board(1) +
        Result(
            1, "Ann",
            "North=Ann\nDeclarer=S\nContract=Pass\nResult=0\nAuction=1S,Pass,4S,Pass,Pass,Pass\n") +
        Result(1, "Bob", "Declarer=S\nContract=4S\nResult=10\nScore=NS 620\n") +
        Result(1, "Cy", "Declarer=S\nContract=Pass\nResult=0\nAuction=Pass,Pass,Pass,Pass\n") +
        Result(1, "Dee", "Declarer=S\nContract=4S\nResult=9\n") +
        Result(1, "Eve", "North=Eve\nDeclarer=S\nContract=Pass\nResult=0\n") +
        Result(1, "Fay", "Declarer=\nContract=Pass\nResult=\nRoom=Fay\n") +
        Result(1, "Gus", "Declarer=S\nContract=Pass\nResult=0\nRoom=Gus\n"));
    TBridgeINI hands = file.Open();
    // "_1.Ann" and "_1.Eve" name a seat player and hold a Pass contract without a four-pass
    // auction, and both are unfinished; the passed-out "_1.Cy" and the room-only results are not.
    EXPECT_TRUE(IsUnfinishedResult(hands, "_1.Ann"));
    EXPECT_TRUE(IsUnfinishedResult(hands, "_1.Eve"));
    for (const char* played : {"_1.Bob", "_1.Cy", "_1.Dee", "_1.Fay", "_1.Gus", "_1.none"})
        EXPECT_FALSE(IsUnfinishedResult(hands, played));

    hands.LoadBoard(1);
    const std::pair<const char*, int> scores[] = {{"_1.Ann", NotPlayedScore},
                                                  {"_1.Bob", 620},
                                                  {"_1.Cy", 0},
                                                  {"_1.Dee", -100},
                                                  {"_1.Eve", NotPlayedScore},
                                                  {"_1.Fay", 0},
                                                  {"_1.Gus", 0}};
    for (const auto& [section, score] : scores) {
        hands.LoadResult(section);
        // Unfinished results load with NotPlayedScore; "_1.Dee" has no Score and is computed as 4S
        // one down, North-South vulnerable, -100.
        EXPECT_EQ(hands.Record.Score, score) << section;
    }
    // Compared among the five played results only: Bob beats four. Ann's and Eve's results get
    // the comparison too and stay not played.
    EXPECT_EQ(hands.ReadString("_1.Bob", "ScoreMP", ""), "NS 4.00");
    EXPECT_TRUE(IsUnfinishedResult(hands, "_1.Ann"));
    EXPECT_TRUE(IsUnfinishedResult(hands, "_1.Eve"));
    // The unfinished result does not make the board even started for that player.
    EXPECT_EQ(hands.BoardStatus(1, "Ann"), NotStarted);
    EXPECT_FALSE(hands.PlayedBoard(1, "Ann"));
    // And a copy to PBN has no game for them.
    const std::string pbn = ExportPbnText(hands);
    EXPECT_EQ(pbn.find("\"Ann\""), std::string::npos) << pbn;
    EXPECT_EQ(pbn.find("\"Eve\""), std::string::npos) << pbn;
    EXPECT_NE(pbn.find("[Table \"Bob\"]"), std::string::npos) << pbn;
}

TEST(HandFileStatus, AnImportedTableWithAnAuctionButNoResultIsNotPlayed) {
    // The open room bid 1S and claimed nine tricks; the closed room's 2N was never finished.
    const std::string hands = "S2TKH248TQD7C259T,S456H56JKD45TC7QA,S389QAH379AD29KC3,";
    HandFile file("pn|S1,W1,N1,E1,S2,W2,N2,E2|qx|o1|md|3" + hands +
                      "|sv|o|mb|1S|mb|p|mb|p|mb|p|mc|9|qx|c1|md|3" + hands + "|sv|o|mb|2N|mb|p|mb|p|mb|p|",
                  "match.lin");
    TBridgeINI match = file.Open();
    ASSERT_EQ(match.LoadBoard(1), 0);
    // The closed room's section holds the contract 2N though its play never finished.
    ASSERT_EQ(match.ReadString("_1.c", "Contract", ""), "2N");
    match.LoadResult("_1.c");
    // An auction with no result counts as not played.
    EXPECT_EQ(match.Record.Score, NotPlayedScore);
    // Nothing to compare against: the open room wins no IMPs from it.
    match.LoadResult("_1.o");
    EXPECT_EQ(match.Record.Score, 140);
    EXPECT_EQ(match.Record.ScoreIMP, 0);
    // A result stored with its tricks is still scored from them.
    match.WriteString("_1.c", "Result", "7");
    match.LoadResult("_1.c");
    // Seven tricks in 2N is one down, scored -50.
    EXPECT_EQ(match.Record.Score, -50);
}

TEST(HandFileStatus, BoardsAreFoundByTheirDisplayNumber) {
    HandFile file("[_1]\nBoard=17\nDealer=N\n[_2]\nDealer=N\n[_3]\nBoard=_5.x\nDealer=N\n");
    TBridgeINI hands = file.Open();
    // FindBoard turns a display number into the section's number.
    EXPECT_EQ(hands.FindBoard("17"), 1);
    EXPECT_EQ(hands.FindBoard("2"), 2);   // no Board value: the section's number
    // A leading "_" and anything after "." are ignored, so "_5" and "5.o" both find the board
    // shown as "_5.x".
    EXPECT_EQ(hands.FindBoard("_5"), 3);
    EXPECT_EQ(hands.FindBoard("5.o"), 3);
    // "1" finds nothing, since section 1 is shown as 17.
    EXPECT_EQ(hands.FindBoard("1"), -1);
    EXPECT_EQ(hands.FindBoard("abc"), -1);
}

// Points the desktop trash at the test's folder while it runs.
struct TrashInFolder {
    std::string old;
    // Keeps the old value so the destructor can put it back; an empty old value is restored as
    // unset.
    explicit TrashInFolder(const TempFolder& folder) {
        if (const char* v = std::getenv("XDG_DATA_HOME")) old = v;
        ::setenv("XDG_DATA_HOME", folder.File("xdg").c_str(), 1);
    }
    ~TrashInFolder() {
        if (old.empty()) ::unsetenv("XDG_DATA_HOME");
        else ::setenv("XDG_DATA_HOME", old.c_str(), 1);
    }
};

// Replaces Record whole so nothing from an earlier board carries over, and takes dealer and
// vulnerability from the board number.
void PrepareDeal(TBridgeINI& hands, int board) {
    hands.HandNumber = board;
    hands.Record = HandRecord{};
    hands.Record.Values[tag::Event] = "Corvane 6 - Random Hands";
    hands.Record.Values[tag::Site] = "?";
    hands.Record.Values[tag::Generator] = "12345";
    hands.Record.Values[tag::North] = "Ann";
    hands.Record.Values[tag::South] = "Bob";
    hands.Record.Dealer = BoardDealer(board);
    hands.Record.Vul = BoardVulnerability(board);
    DealFromPbn(DealText, hands.Record.Holdings);
}

TEST(HandFileWriting, DealsAreWrittenWithTheirKeysInOrderAndReadBack) {
    TempFolder folder;
    const std::string path = folder.File("New Hands.ini");
    {
        TBridgeINI hands(path);
        for (int n = 1; n <= 12; ++n) {
            PrepareDeal(hands, n);
            if (n == 2) {
                hands.Record.Values[tag::OptimumContract] = "4S";
                hands.Record.Values[tag::OptimumScore] = "620";
            }
            // Only board 3 gets the first flag, which shows up below as a Competition=Match line.
            hands.WriteDeal(DealWriting{n == 3, MatchpointScoring, "2026.12.09"});
        }
        ASSERT_EQ(hands.Save(), "");
    }
    const std::string text = ReadFile(path);
    // The first section's keys come in a fixed order ending with Scoring, and a blank line closes
    // the section.
    EXPECT_EQ(text.substr(0, text.find("\n\n")),
              "[_1]\nEvent=Corvane 6 - Random Hands\nDate=2026.12.09\nBoard=1\nDealer=N\n"
              "Vulnerable=None\nGenerator=12345\nDeal=" + std::string(DealText) + "\nScoring=MP");
    EXPECT_NE(text.find("[_3]\nEvent=Corvane 6 - Random Hands\nCompetition=Match\n"), std::string::npos);
    // Par values set under the imported tag names are written as ParContract and OptimumResult.
    EXPECT_NE(text.find("Scoring=MP\nParContract=4S\nOptimumResult=620\n"), std::string::npos);

    TBridgeINI again(path);
    EXPECT_FALSE(again.Modified());
    EXPECT_EQ(again.BoardCount(), 12);
    ASSERT_EQ(again.LoadBoard(4), 0);
    // Board 4's dealer and vulnerability come from its number through PrepareDeal: West, both
    // vulnerable.
    EXPECT_EQ(again.Record.Dealer, West);
    EXPECT_EQ(again.Record.Vul, VulBoth);
    EXPECT_EQ(again.Record.Values[tag::Site], "?");
    ASSERT_EQ(again.LoadBoard(2), 0);
    EXPECT_EQ(again.Record.Optimum.Contract, BidCode(4, Spades));
    EXPECT_EQ(again.Record.Optimum.Score, 620);
}

// A finished 1NT by South with one explained call and only two recorded tricks.
HandOutcome OneNotrumpBySouth(const std::string& player, int score) {
    HandOutcome o;
    o.Player = player;
    o.BidSystemNS = "Std American.cc";
    o.Calls = {"1N(1)", "Pass", "Pass", "Pass"};
    o.Explanations = {"(1)=15-17 balanced"};
    o.Contract = BidCode(1, NoTrump);
    o.Declarer = South;
    o.Tricks = 7;
    PlayedTrick first;  // West leads the ace of spades and wins
    first.Cards = {MakeCard(Spades, 2), MakeCard(Spades, 3), MakeCard(Spades, 4), MakeCard(Spades, Ace)};
    first.Winner = West;
    PlayedTrick second;  // West leads again; North wins with the king
    second.Cards = {MakeCard(Hearts, King), NoCard, NoCard, MakeCard(Hearts, 5)};
    second.Winner = North;
    o.Play = {first, second};
    o.Score = score;
    return o;
}

TEST(HandFileWriting, RecordedResultKeepsAuctionNotesPlayAndScore) {
    TempFolder folder;
    const std::string path = folder.File("hands.ini");
    TBridgeINI hands(path);
    PrepareDeal(hands, 1);
    hands.WriteDeal(DealWriting{false, ImpScoring, "2026.12.09"});
    // The default result creates the section but leaves the board not started.
    hands.WriteDefaultResult("Bob");
    EXPECT_EQ(hands.BoardStatus(1, "Bob"), NotStarted);
    // RecordResult also saves the file, which clears Modified.
    ASSERT_EQ(hands.RecordResult(OneNotrumpBySouth("Bob", 90)), "");
    EXPECT_FALSE(hands.Modified());  // saved

    EXPECT_EQ(hands.BoardStatus(1, "Bob"), Played);
    EXPECT_EQ(hands.Record.Score, 90);
    EXPECT_EQ(hands.Record.Notes, (std::vector<std::string>{"(1)=15-17 balanced"}));
    // Play is padded to 52 entries; cards not recorded are written as "..".
    ASSERT_EQ(hands.Record.Play.size(), 52u);
    // Within a trick: opening leader, dummy, third hand, declarer.
    EXPECT_EQ(std::vector<std::string>(hands.Record.Play.begin(), hands.Record.Play.begin() + 9),
              (std::vector<std::string>{"SA>", "S2", "S3", "S4", "H5", "HK>", "..", "..", ".."}));

    TBridgeINI again(path);
    std::vector<std::string> lines;
    again.ReadSectionValues("_1.Bob", lines);
    // Seats with no player are written as the bare key, the form an empty value takes.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 9),
              (std::vector<std::string>{"North=Ann", "East", "South=Bob", "West", "Declarer=S",
                                        "Contract=1N", "Result=7", "BidSystemNS=Std American.cc",
                                        "Auction=1N(1),Pass,Pass,Pass"}));
    // The note is kept under the key "(1)", and in Record.Notes as "(1)=" plus its text.
    EXPECT_EQ(again.ReadString("_1.Bob", "(1)", ""), "15-17 balanced");
    EXPECT_EQ(again.ReadString("_1.Bob", "Score", ""), "NS 90");
    EXPECT_FALSE(again.SectionExists("_1.Bob.x"));

    // Played already: a second recording changes nothing.
    ASSERT_EQ(again.RecordResult(OneNotrumpBySouth("Bob", -50)), "");
    EXPECT_EQ(again.ReadString("_1.Bob", "Score", ""), "NS 90");
}

TEST(HandFileWriting, PassedOutHandHasNoPlay) {
    TempFolder folder;
    TBridgeINI hands(folder.File("hands.ini"));
    PrepareDeal(hands, 1);
    hands.WriteDeal(DealWriting{false, ImpScoring, "2026.12.09"});
    HandOutcome o;
    o.Player = "Bob";
    o.Calls = {"Pass", "Pass", "Pass", "Pass"};
    ASSERT_EQ(hands.RecordResult(o), "");
    // A passed-out hand gets no Play key.
    EXPECT_EQ(hands.ReadString("_1.Bob", "Play", "none"), "none");
    EXPECT_EQ(hands.ReadString("_1.Bob", "Contract", ""), "Pass");
    // A passed-out hand scores 0.
    EXPECT_EQ(hands.ReadString("_1.Bob", "Score", ""), "NS 0");
}

TEST(HandFileWriting, ResultsOfABoardAreComparedWhenRecordedAndWhenOpened) {
    TempFolder folder;
    const std::string path = folder.File("hands.ini");
    {
        TBridgeINI hands(path);
        PrepareDeal(hands, 1);
        hands.WriteDeal(DealWriting{false, ImpScoring, "2026.12.09"});
        const std::pair<const char*, int> results[] = {{"A", 420}, {"B", 420}, {"C", 170}, {"D", -50}};
        for (const auto& [player, score] : results) {
            HandOutcome o;
            o.Player = player;
            o.Contract = BidCode(4, Spades);
            o.Tricks = 10;
            o.Score = score;
            ASSERT_EQ(hands.RecordResult(o), "");
        }
        EXPECT_DOUBLE_EQ(hands.Record.ScoreMP, 0.0);  // D's result was loaded back
        // A's IMPs average its comparisons with B, C and D: 0, 250 points giving 6 and 470 giving
        // 10, so 16 / 3 = 5.33.
        EXPECT_EQ(hands.ReadString("_1.A", "ScoreIMP", ""), "NS 5.33");
        // Matchpoints give one per result beaten and a half per tie: A beats C and D and ties B
        // for 2.50; C beats D for 1.00.
        EXPECT_EQ(hands.ReadString("_1.A", "ScoreMP", ""), "NS 2.50");
        EXPECT_EQ(hands.ReadString("_1.C", "ScoreMP", ""), "NS 1.00");
        EXPECT_EQ(hands.ReadString("_1.D", "ScoreMP", ""), "NS 0.00");
    }
    // A file edited elsewhere: a not-played result changes nothing, a new one is compared at
    // opening.
    std::string text = ReadFile(path);
    WriteFile(path, text + "[_1.E]\nScore=-999\n\n[_2]\nDealer=N\nVulnerable=None\n\n"
                           "[_2.A]\nDeclarer=S\nContract=3N\nResult=9\n\n[_2.B]\nScore=NS -50\n\n");
    // Opening compares the results of each board, writes the new values and marks the store
    // modified.
    TBridgeINI hands(path);
    EXPECT_EQ(hands.ReadString("_1.A", "ScoreIMP", ""), "NS 5.33");
    // E's bare -999 gets a comparison value of 0 but is not counted against A, whose 5.33 stays.
    EXPECT_EQ(hands.ReadString("_1.E", "ScoreIMP", "none"), "NS 0.00");
    EXPECT_EQ(hands.ReadString("_2.A", "ScoreIMP", ""), "NS 10.00");  // 400 computed against -50
    EXPECT_TRUE(hands.Modified());
}

TEST(HandFileOpening, ExtensionsDecideHowTheFileIsReadAndItIsSavedAsIni) {
    TempFolder folder;
    TrashInFolder trash(folder);
    WriteFile(folder.File("deals.ini"), Board(1) + Result(1, "Ann", "Score=NS 100\n"));
    WriteFile(folder.File("deals.txt"), Board(7));
    WriteFile(folder.File("deals.pbn"), std::string("[Event \"Club\"]\n[Board \"4\"]\n[Dealer \"E\"]\n") +
                                            "[Vulnerable \"All\"]\n[Deal \"" + DealText + "\"]\n");
    WriteFile(folder.File("deals.dat"), Board(3));
    {
        // Text from another name replaces deals.ini, which goes to the trash first.
        TBridgeINI txt(folder.File("deals.txt"));
        EXPECT_TRUE(txt.OpenMessages().empty());
        // The type comes from the extension, and the store's path becomes the .ini name in the
        // same folder.
        EXPECT_EQ(txt.FileType(), "TXT");
        EXPECT_EQ(txt.Path(), folder.File("deals.ini"));
        EXPECT_EQ(txt.HandNumber, 7);
        ASSERT_EQ(txt.Save(), "");
        EXPECT_NE(ReadFile(folder.File("deals.ini")).find("[_7]"), std::string::npos);
        // The trash follows the XDG layout under XDG_DATA_HOME: the file under files, its old
        // location under info.
        EXPECT_NE(ReadFile(folder.File("xdg/Trash/files/deals.ini")).find("[_1.Ann]"), std::string::npos);
        EXPECT_NE(ReadFile(folder.File("xdg/Trash/info/deals.ini.trashinfo")).find("Path="),
                  std::string::npos);
    }
    {
        TBridgeINI pbn(folder.File("deals.pbn"));
        EXPECT_EQ(pbn.FileType(), "PBN");
        EXPECT_EQ(pbn.BoardCount(), 1);
        ASSERT_EQ(pbn.LoadBoard(pbn.HandNumber), 0);
        EXPECT_EQ(pbn.Record.Dealer, East);
        EXPECT_EQ(pbn.Record.Values[tag::Board], "4");
        EXPECT_TRUE(pbn.Modified());  // the conversion is saved as deals.ini
        // Opening the PBN file moved the deals.ini written above to the trash, where the name
        // deals.ini was taken, so it became deals.2.ini.
        EXPECT_FALSE(std::filesystem::exists(folder.File("deals.ini")));
        EXPECT_NE(ReadFile(folder.File("xdg/Trash/files/deals.2.ini")).find("[_7]"), std::string::npos);
    }
    {
        TBridgeINI other(folder.File("deals.dat"));
        ASSERT_EQ(other.OpenMessages().size(), 1u);
        // An unknown extension gives one message, but the file is still read as INI text.
        EXPECT_EQ(other.OpenMessages()[0], UnknownDealFileMessage);
        EXPECT_EQ(other.HandNumber, 3);
    }
    {
        // Nothing to convert: the earlier conversion is opened rather than replaced.
        WriteFile(folder.File("gone.ini"), Board(9));
        // There is no gone.lin; the gone.ini beside it is opened and left unchanged.
        TBridgeINI gone(folder.File("gone.lin"));
        EXPECT_EQ(gone.HandNumber, 9);
        EXPECT_FALSE(gone.Modified());
    }
    TBridgeINI missing(folder.File("none.ini"));
    EXPECT_EQ(missing.Sections().Count(), 0);
    EXPECT_EQ(missing.HandNumber, 0);
    EXPECT_EQ(missing.LoadBoard(1), -1);
}

TEST(HandFileDamage, DamagedFilesGiveErrorsNeverACrash) {
    std::string good;
    for (int n = 1; n <= 5; ++n)
        good += Board(n) + Result(n, "Ann", "Contract=4S\nDeclarer=S\nResult=10\nAuction=1S,Pass\n");
    std::string garbage;
    for (int i = 0; i < 5000; ++i) garbage += static_cast<char>((i * 2654435761u) >> 13);
    // The array holds zero bytes inside it; its string is built below from sizeof less one, so
    // they are kept and only the terminator dropped.
    static constexpr char WithNulBytes[] = "[_1]\nDeal=\0\0\0\nDate=\xff\xfe";
    const std::string damaged[] = {
        good.substr(0, good.size() / 2),                       // truncated mid-line
        garbage,                                               // binary
        good + "[_2]\nDeal=" + std::string(1000, 'A') + "\n",  // long line, duplicate section
        "[_1]\nBoard\n=\n[_1.]\n[.x]\nScore=NS\nResult=NS \nContract=\n[_2]\nDeal=N" +
            std::string(70, '.') + "\nDealer=^\nOptimumContract=7N\nOptimumResultTable=1,2\n",
        "[_1]\nDeal=N:" + std::string(68, ':') + "\nOptimumContract=xx\nOptimumDeclarer=W\n",
        std::string(WithNulBytes, sizeof WithNulBytes - 1),
    };
    for (const auto& text : damaged) {
        HandFile file(text);
        TBridgeINI hands = file.Open();
        int errors = 0;
        for (int i = 0; i < hands.Sections().Count(); ++i) {
            const std::string& name = hands.Sections().Name(i);
            // Each section is loaded as its name says: as a result, or as a board by its number.
            const int found = IsResultSection(name) ? hands.LoadResult(name)
                                                    : hands.LoadBoard(SectionNumber(name));
            errors += found > 0 ? found : 0;
            // The count a load returns must match the errors it listed, and a load that fails
            // lists none.
            EXPECT_EQ(static_cast<int>(hands.ErrorList.size()), std::max(found, 0));
        }
        // These must run to the end on whatever was loaded.
        hands.LastBoard();
        hands.PlayerNames();
        hands.FindBoard("1");
        SUCCEED() << errors;
    }
}

TEST(HandFileDamage, RealDealFilesOpenedAsTextDoNotBreakTheReader) {
    const std::filesystem::path folder = std::filesystem::path(CORVANE_TESTDATA) / "pbn";
    // The data folder is optional; without it the test is skipped.
    if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "no test data at " << folder;
    TempFolder temp;
    // Any file sent to the trash while opening goes into the temporary folder.
    TrashInFolder trash(temp);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Read as INI text under another extension, so nothing is written beside the data.
        const std::string copy = temp.File(entry.path().filename().string() + ".txt");
        std::filesystem::copy_file(entry.path(), copy);
        TBridgeINI hands(copy);
        // Every section, board or result, is passed to LoadResult.
        for (int i = 0; i < hands.Sections().Count(); ++i) hands.LoadResult(hands.Sections().Name(i));
        ++files;
    }
    EXPECT_GT(files, 0);
}
}  // namespace
}  // namespace corvane
