/*
 * Tests BridgeFileCatalogue, which opens, converts, lists and deletes the deal files in a folder
 * through a BridgeHandFileShelf. Each test writes files into a TempFolder, builds a catalogue for
 * a player and answers its questions from a queue of scripted MessageAnswer values, recording
 * every text the catalogue shows. Deleted files go to the desktop trash, which TrashInFolder moves
 * inside the temporary folder so that InTrash can check it. PbnGame supplies PBN text and
 * PlayedIni a small INI with results for the player Tess.
 */
#include "table/BridgeFileCatalogue.h"
#include "cards/Dealer.h"
#include "files/CustomDealSave.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

// One deal in PBN form: North's hand comes first, the four hands follow in clockwise order, and
// the suits are separated by dots.
constexpr const char* Deal =
    "N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765";

std::string PbnGame(const std::string& board, const std::string& deal = Deal) {
    // A blank line ends each game, so several calls can be joined into one multi-game file.
    return "[Event \"Club night\"]\n[Board \"" + board +
           "\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n[Deal \"" + deal + "\"]\n\n";
}

// Boards 1 to 3 (board 2 shown as "12"); Tess has finished board 1 and started board 3.
std::string PlayedIni() {
    // Board 1 has Tess's finished result with a score, and board 2 has no Tess section at all.
    // Board 3's Tess section has a contract and a result but no Score line.
    return std::string("[_1]\nBoard=1\nDealer=N\nVulnerable=None\nDeal=") + Deal +
           "\n\n[_1.Tess]\nContract=4S\nDeclarer=N\nResult=10\nScore=NS "
           "420\n\n[_2]\nBoard=12\nDealer=E\n"
           "Vulnerable=NS\nDeal=" +
           Deal + "\n\n[_3]\nDealer=S\nVulnerable=EW\nDeal=" + Deal +
           "\n\n[_3.Tess]\nDeclarer=S\nContract=Pass\nResult=0\n\n";
}

// Points the desktop trash at the test's folder while it runs.
struct TrashInFolder {
    std::string old;
    explicit TrashInFolder(const TempFolder& folder) {
        // The earlier value is kept so that the destructor can put it back once the test ends.
        if (const char* v = std::getenv("XDG_DATA_HOME")) old = v;
        ::setenv("XDG_DATA_HOME", folder.File("xdg").c_str(), 1);
    }
    ~TrashInFolder() {
        // An empty saved value ends with the variable removed, whether it was unset or set to
        // empty before.
        if (old.empty()) {
            ::unsetenv("XDG_DATA_HOME");
        } else {
            ::setenv("XDG_DATA_HOME", old.c_str(), 1);
        }
    }
};

class Catalogue : public ::testing::Test {
  protected:
    // Members are built in declaration order, so the folder exists before the trash is pointed at
    // it and before the shelf uses it. The trash setting is undone only after the shelf is
    // destroyed.
    TempFolder folder;
    TrashInFolder trash{folder};
    BridgeHandFileShelf shelf{folder.Path()};
    std::vector<std::string> said;
    // Answers queued by a test are used in order, one per question.
    std::deque<MessageAnswer> answers;

    BridgeFileCatalogue Make(const std::string& player = "Tess") {
        return BridgeFileCatalogue(shelf, player, "",
                                   [this](const std::string& text, MessageButtons buttons) {
                                       said.push_back(text);
                                       // A message with only an Ok button, or a question asked
                                       // after the queue runs out, is answered Ok without taking
                                       // an answer from the queue.
                                       if (buttons == MessageButtons::Ok || answers.empty())
                                           return MessageAnswer::Ok;
                                       const MessageAnswer answer = answers.front();
                                       answers.pop_front();
                                       return answer;
                                   });
    }
    bool InTrash(const std::string& name) const {
        return fs::exists(folder.File("xdg/Trash/files/" + name));
    }
};

TEST_F(Catalogue, ListsTheDealFilesOfItsFolderIgnoringCase) {
    for (const char* name :
         {"b.PBN", "A.ini", "c.lin", "club.xpbn", "notes.txt", "match.dat", "d.Lin"}) {
        // Empty files are enough, since only names are listed.
        WriteFile(folder.File(name), "");
    }
    // A directory with a listed extension is left out of the list.
    fs::create_directory(folder.File("folder.ini"));
    // The extensions pbn, ini, lin and xpbn count whatever their case, while txt and dat do not.
    // Names sort without regard to case, so A.ini comes before b.PBN.
    EXPECT_EQ(CatalogueFiles(folder.Path()),
              (std::vector<std::string>{"A.ini", "b.PBN", "c.lin", "club.xpbn", "d.Lin"}));
    // A folder that does not exist gives an empty list rather than an error.
    EXPECT_TRUE(CatalogueFiles(folder.File("missing")).empty());

    // A folder that is gone falls back to the player folder.
    BridgeFileCatalogue catalogue = Make();
    catalogue.SetFolder(folder.File("missing"));
    EXPECT_EQ(catalogue.Folder(), folder.Path());
}

TEST_F(Catalogue, AClickedPbnIsConvertedSavedAtOnceAndItsBoardsListed) {
    // Two deals: games of one deal are the results of one board.
    WriteFile(
        folder.File("deals.pbn"),
        PbnGame("7") +
            PbnGame("8", "N:T98.765.432.AKQJ AKQJ.T98.765.432 765.432.AKQJ.T98 432.AKQJ.T98.765"));
    BridgeFileCatalogue catalogue = Make();
    // Opening a PBN writes an INI with the same base name beside it and makes that INI the current
    // file, without any message.
    ASSERT_TRUE(catalogue.OpenFile("deals.pbn"));
    EXPECT_TRUE(said.empty());
    EXPECT_EQ(catalogue.CurrentName(), "deals.ini");
    EXPECT_TRUE(fs::exists(folder.File("deals.ini")));
    EXPECT_EQ(catalogue.Files(), (std::vector<std::string>{"deals.ini", "deals.pbn"}));
    ASSERT_EQ(catalogue.Boards().size(), 2u);
    EXPECT_EQ(catalogue.Boards()[0].Text, "7");
    // Boards are numbered by their position in the file, 1 and 2, while their text keeps the PBN's
    // Board tags, 7 and 8.
    EXPECT_EQ(catalogue.Boards()[1].Number, 2);
    EXPECT_EQ(catalogue.Boards()[1].Text, "8");

    // Opening the PBN again replaces the earlier conversion, which goes to the trash.
    ASSERT_TRUE(catalogue.OpenFile("deals.pbn"));
    // The second conversion sent the first deals.ini to the trash before writing its own.
    EXPECT_TRUE(InTrash("deals.ini"));
}

TEST_F(Catalogue, TheOptionsFileIsRefusedAndNothingChanges) {
    WriteFile(folder.File("Options.ini"), "[Options]\nDir=\n");
    // New Hands is opened first so the test can see that it stays current after the refusal.
    shelf.OpenNewHands();
    BridgeFileCatalogue catalogue = Make();
    EXPECT_FALSE(catalogue.OpenFile("Options.ini"));
    EXPECT_EQ(said, std::vector<std::string>{"This is not a \"Bridge File\""});
    EXPECT_EQ(catalogue.CurrentName(), "New Hands.ini");
    EXPECT_EQ(ReadFile(folder.File("Options.ini")), "[Options]\nDir=\n");
}

TEST_F(Catalogue, TheBoardListShowsBoardValuesAndWhatThePlayerFinished) {
    WriteFile(folder.File("club.ini"), PlayedIni());
    BridgeFileCatalogue catalogue = Make();
    ASSERT_TRUE(catalogue.OpenFile("club.ini"));
    ASSERT_EQ(catalogue.Boards().size(), 3u);
    // A Board value is shown as written, so board 2 appears as 12.
    EXPECT_EQ(catalogue.Boards()[1].Text, "12");
    EXPECT_EQ(catalogue.Boards()[2].Text, "3");  // no Board value: its number
    EXPECT_TRUE(catalogue.Boards()[0].Played);
    EXPECT_FALSE(catalogue.Boards()[1].Played);
    // A result section without a Score line does not count as played.
    EXPECT_FALSE(catalogue.Boards()[2].Played);  // started, not finished

    // Another player has played nothing here.
    BridgeFileCatalogue other = Make("Uma");
    ASSERT_TRUE(other.OpenFile("club.ini"));
    EXPECT_FALSE(other.Boards()[0].Played);
}

TEST_F(Catalogue, FirstBoardNotPlayedAsksOnlyWhenEveryBoardIsFinished) {
    WriteFile(folder.File("club.ini"), PlayedIni());
    BridgeFileCatalogue catalogue = Make();
    ASSERT_TRUE(catalogue.OpenFile("club.ini"));
    // Board 1 is finished and board 2 has no result, so 2 is returned without any question.
    EXPECT_EQ(catalogue.FirstBoardNotPlayed(), 2);
    EXPECT_TRUE(said.empty());

    WriteFile(folder.File("done.ini"),
              std::string("[_1]\nDealer=N\nVulnerable=None\nDeal=") + Deal +
                  "\n\n[_1.Tess]\nContract=3N\nDeclarer=S\nResult=9\nScore=NS 400\n\n");
    ASSERT_TRUE(catalogue.OpenFile("done.ini"));
    // The first question is answered No and the second Yes.
    answers = {MessageAnswer::No, MessageAnswer::Yes};
    // With every board finished the player is asked, and No gives no board.
    EXPECT_EQ(catalogue.FirstBoardNotPlayed(), std::nullopt);
    EXPECT_EQ(said.back(),
              "You have completed all the hands in this file. \rDo you still want to open it?");
    // Yes opens the file at its first board.
    EXPECT_EQ(catalogue.FirstBoardNotPlayed(), 1);
}

TEST_F(Catalogue, DeletingAsksFirstThenLetsTheCurrentFileGoUnsaved) {
    WriteFile(folder.File("club.ini"), PlayedIni());
    WriteFile(folder.File("old.lin"), "");
    BridgeFileCatalogue catalogue = Make();
    ASSERT_TRUE(catalogue.OpenFile("club.ini"));

    // Declining the question leaves the file, the listing and the current file as they were.
    answers = {MessageAnswer::No};
    EXPECT_FALSE(catalogue.DeleteFiles({"club.ini"}));
    // A single file is named in the question; two or more are counted, as the next question shows.
    EXPECT_EQ(said.back(), "Send club.ini to the Recycle Bin?");
    EXPECT_TRUE(fs::exists(folder.File("club.ini")));
    EXPECT_EQ(catalogue.CurrentName(), "club.ini");

    answers = {MessageAnswer::Yes};
    EXPECT_TRUE(catalogue.DeleteFiles({"club.ini", "old.lin"}));
    EXPECT_EQ(said.back(), "Delete all 2 files?");
    EXPECT_TRUE(InTrash("club.ini"));
    EXPECT_TRUE(InTrash("old.lin"));
    EXPECT_EQ(catalogue.Files(), std::vector<std::string>{});
    EXPECT_TRUE(catalogue.Boards().empty());
    // Freed, not saved again: nothing comes back in its place.
    EXPECT_EQ(shelf.Current(), nullptr);
    EXPECT_FALSE(fs::exists(folder.File("club.ini")));

    // Leaving the catalogue without a current file goes back to the random hands.
    catalogue.Close();
    ASSERT_NE(shelf.Current(), nullptr);
    EXPECT_EQ(catalogue.CurrentName(), "New Hands.ini");
}

TEST_F(Catalogue, AFileThatCannotGoToTheTrashIsReported) {
    BridgeFileCatalogue catalogue = Make();
    answers = {MessageAnswer::Yes};
    // gone.pbn was never written. The call still returns true, and the failure reaches the player
    // only as a message.
    EXPECT_TRUE(catalogue.DeleteFiles({"gone.pbn"}));
    EXPECT_EQ(said.back(), "You can't delete an active file");
}

TEST_F(Catalogue, AFileThatStaysIsSavedWhenTheCurrentOneIsLetGo) {
    WriteFile(folder.File("club.ini"), PlayedIni());
    WriteFile(folder.File("other.ini"), "");
    BridgeFileCatalogue catalogue = Make();
    ASSERT_TRUE(catalogue.OpenFile("club.ini"));
    // The change exists only in the open club.ini until that file is saved.
    shelf.CurrentFile()->Ini().WriteString("_2", "Event", "Changed");
    answers = {MessageAnswer::Yes};
    // Deleting another file saves the current one, so the change reaches the disk.
    ASSERT_TRUE(catalogue.DeleteFiles({"other.ini"}));
    EXPECT_NE(ReadFile(folder.File("club.ini")).find("Event=Changed"), std::string::npos);
}

TEST_F(Catalogue, ConvertingWritesEachFileWholeAsPbnAndKeepsTheLastCurrent) {
    WriteFile(folder.File("club.ini"), PlayedIni());
    WriteFile(folder.File("deals.pbn"), PbnGame("7"));
    const std::string original = ReadFile(folder.File("deals.pbn"));
    BridgeFileCatalogue catalogue = Make();
    // club.ini and deals.pbn are converted in that order. deals.pbn goes through its own INI
    // conversion, which is left as the current file.
    catalogue.ConvertToPbn({"club.ini", "deals.pbn"});
    EXPECT_TRUE(said.empty());
    const std::string club = ReadFile(folder.File("club.pbn"));
    // The PBN written from club.ini keeps board 2's text, 12, and Tess's contract.
    EXPECT_NE(club.find("[Board \"12\"]"), std::string::npos);
    EXPECT_NE(club.find("[Contract \"4S\"]"), std::string::npos);
    EXPECT_EQ(catalogue.CurrentName(), "deals.ini");
    // The PBN the deals came from stays as it was; its conversion goes beside it.
    EXPECT_EQ(ReadFile(folder.File("deals.pbn")), original);
    EXPECT_FALSE(InTrash("deals.pbn"));
    // Because deals.pbn already exists, the PBN written from its conversion takes the name deals
    // (2).pbn.
    EXPECT_NE(ReadFile(folder.File("deals (2).pbn")).find("[Board \"7\"]"), std::string::npos);
}

TEST_F(Catalogue, DealsTheCustomDealerSavedOpenAsTheirBoards) {
    // The name is built from the folder and the numbers 12 and 13, and both deals are saved into
    // that one file.
    const std::string name = CustomDealFileName(folder.Path(), 12, 13);
    std::vector<DealtBoard> deals;
    for (const std::int32_t seed : {12345, 777}) {
        deals.push_back(DealFromSeed(seed));
        CustomDealRecord record{deals.back().Holdings, deals.back().Dealer, deals.back().Vul, seed,
                                "2026.12.13"};
        // An empty Error string means the save succeeded.
        ASSERT_EQ(SaveCustomDeal(folder.File(name), record).Error, "");
    }
    BridgeFileCatalogue catalogue = Make();
    // The custom deal file is the only file in the catalogue's list.
    ASSERT_EQ(catalogue.Files(), std::vector<std::string>{name});
    ASSERT_TRUE(catalogue.OpenFile(name));
    EXPECT_TRUE(said.empty());
    ASSERT_EQ(catalogue.Boards().size(), 2u);
    TBridgeINI& hands = shelf.CurrentFile()->Ini();
    for (int board = 1; board <= 2; ++board) {
        // LoadBoard returns 0 once the board is read. Each board's holdings and dealer must match
        // the deal made from its seed, in the order the deals were saved.
        ASSERT_EQ(hands.LoadBoard(board), 0);
        EXPECT_EQ(hands.Record.Holdings, deals[static_cast<size_t>(board - 1)].Holdings);
        EXPECT_EQ(hands.Record.Dealer, deals[static_cast<size_t>(board - 1)].Dealer);
    }
}

}  // namespace
}  // namespace corvane
