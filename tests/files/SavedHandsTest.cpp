/*
 * Checks the helpers behind saving a hand and removing matches. SaveHandTargets,
 * SaveHandTargetName and RefusedSaveTarget choose and vet the .ini file a hand goes into.
 * SaveBoardTo appends one board with its results to that file. MatchFiles, DeleteMatchesQuestion
 * and DeleteMatchFiles find, confirm and remove each match's group of files. Every test works on
 * real files in a TempFolder.
 */
#include "files/SavedHands.h"
#include "files/BridgeINI.h"
#include "files/MatchFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

TEST(SaveHandTargets, TheSavedHandsFileIsMadeAndTheProgramsOwnFilesLeftOut) {
    TempFolder folder;
    for (const char* name : {"New Hands.ini", "old hands.INI", "Options.ini", "TF_Match.ini",
                             "club.ini", "Zeta.INI", "alpha.ini", "deals.pbn", "Tess.sta"}) {
        WriteFile(folder.File(name), "");
    }
    std::string error;
    // The current file, CLUB.INI, is matched to club.ini regardless of case and left out. So are
    // New Hands, old hands, Options, TF_Match and every non-.ini file. Saved Hands.ini is made and
    // listed, and the names are sorted without regard to case.
    EXPECT_EQ(SaveHandTargets(folder.Path(), "CLUB.INI", error),
              (std::vector<std::string>{"alpha.ini", "Saved Hands.ini", "Zeta.INI"}));
    EXPECT_EQ(error, "");
    EXPECT_TRUE(fs::exists(folder.File("Saved Hands.ini")));

    // An existing one is left as it is.
    WriteFile(folder.File("Saved Hands.ini"), "[_1]\nBoard=1\n\n");
    // Running again with an existing Saved Hands.ini leaves its contents untouched.
    SaveHandTargets(folder.Path(), "", error);
    EXPECT_EQ(ReadFile(folder.File("Saved Hands.ini")), "[_1]\nBoard=1\n\n");
}

TEST(SaveHandTargets, TheTargetIsTheEntryElseTheTypedNameAsIniElseSavedHands) {
    // A chosen entry wins. Otherwise a typed name's extension is swapped for .ini, and blank input
    // falls back to Saved Hands.ini.
    EXPECT_EQ(SaveHandTargetName("club.ini", "whatever"), "club.ini");
    EXPECT_EQ(SaveHandTargetName("", "My Deals.txt"), "My Deals.ini");
    EXPECT_EQ(SaveHandTargetName("", "Slams"), "Slams.ini");
    EXPECT_EQ(SaveHandTargetName("", "  "), "Saved Hands.ini");
    // A typed path stays in the player folder.
    EXPECT_EQ(SaveHandTargetName("", "../elsewhere/x.pbn"), "x.ini");

    EXPECT_EQ(RefusedSaveTarget("Slams.ini", "New Hands.ini"), "");
    // New hands.ini and Options.ini are refused whatever the current file is, and so is the
    // current file itself, compared without regard to case.
    EXPECT_EQ(RefusedSaveTarget("new hands.ini", "club.ini"),
              "The hand cannot be saved in new hands.ini.");
    EXPECT_NE(RefusedSaveTarget("Options.ini", "club.ini"), "");
    EXPECT_NE(RefusedSaveTarget("Club.ini", "club.ini"), "");
}

TEST(SaveBoard, TheDealAndItsScoredResultsBecomeTheTargetsNextBoard) {
    TempFolder folder;
    TBigIniFile source(true);
    source.LoadText("[_4]\nBoard=4\nDeal=N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 "
                    "432.AKQJ.T98.765\n\n"
                    "[_5]\nEvent=Club night\nBoard=17\nDealer=N\nDeal=N:AKQJ.T98.765.432 "
                    "T98.765.432.AKQJ 765.432.AKQJ.T98 "
                    "432.AKQJ.T98.765\n\n"
                    "[_5.Ann]\nContract=4S\nDeclarer=N\nResult=10\nScore=NS 420\n(1)=Stayman\n\n"
                    "[_5.Bob]\nDeclarer=S\nContract=Pass\nResult=0\n\n"
                    "[_5.Closed Room]\nContract=Pass\nDeclarer=N\nResult=0\nScore=NS 0\n\n"
                    "[_6]\nBoard=6\n\n");
    const std::string target = folder.File("Saved Hands.ini");
    WriteFile(target, "[_1]\nBoard=1\nDealer=N\n\n[_2]\nBoard=2\nDealer=E\n\n");
    std::string error;
    // The target already holds boards 1 and 2, so board 5 is appended as _3 and 3 is returned.
    EXPECT_EQ(SaveBoardTo(source, 5, target, error), 3);
    EXPECT_EQ(error, "");
    TBridgeINI saved(target);
    EXPECT_EQ(saved.ReadString("_3", "Board", ""), "17");  // the source's own Board value
    EXPECT_EQ(saved.ReadString("_3", "Event", ""), "Club night");
    EXPECT_EQ(saved.ReadString("_3.Ann", "Score", ""), "NS 420");
    EXPECT_EQ(saved.ReadString("_3.Ann", "(1)", ""), "Stayman");
    EXPECT_TRUE(saved.SectionExists("_3.Bob"));
    // Bob's result is carried over even without a Score line, but the Closed Room result is not,
    // and the neighbouring board _4 stays behind.
    EXPECT_FALSE(saved.SectionExists("_3.Closed Room"));
    EXPECT_FALSE(saved.SectionExists("_4"));
    EXPECT_EQ(saved.ReadString("_1", "Board", ""), "1");

    // A missing target starts at board 1; a missing board saves nothing.
    EXPECT_EQ(SaveBoardTo(source, 5, folder.File("Slams.ini"), error), 1);
    // Board 9 is not in the source, so nothing is saved, 0 is returned and error is filled in.
    // Slams.ini keeps the single board the previous call gave it.
    EXPECT_EQ(SaveBoardTo(source, 9, folder.File("Slams.ini"), error), 0);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(TBridgeINI(folder.File("Slams.ini")).LastBoard(), 1);
}

TEST(MatchFiles, TheDatFilesAreListedAndEachGoesWithItsCompanions) {
    TempFolder folder;
    for (const char* name : {"Match1.dat", "Match1.BLB", "match1.idx", "Match1.ini", "Match1.txt",
                             "Match2.DAT", "Match2.ini", "Match3.dat", "Match3.ini", "Tess.sta"}) {
        WriteFile(folder.File(name), "");
    }
    // Only .dat files are listed, in any letter case.
    EXPECT_EQ(MatchFiles(folder.Path()),
              (std::vector<std::string>{"Match1.dat", "Match2.DAT", "Match3.dat"}));
    EXPECT_EQ(DeleteMatchesQuestion({}), "");
    EXPECT_EQ(DeleteMatchesQuestion({"Match1.dat"}), "Send Match1.dat to the Recycle Bin?");
    // One match is named in the question, while several are counted.
    EXPECT_EQ(DeleteMatchesQuestion({"Match1.dat", "Match2.DAT"}),
              "Delete all files from 2 matches?");

    // Match2's ".dat" cannot be moved: its other files stay too.
    std::vector<std::string> moved;
    // Stands in for the Recycle Bin. A non-empty returned string means the move failed, and an
    // empty one means success.
    auto trash = [&](const std::string& path) -> std::string {
        const std::string name = fs::path(path).filename().string();
        if (name == "Match2.DAT") return "busy";
        moved.push_back(name);
        fs::remove(path);
        return {};
    };
    // The return value is the number of matches removed. Match2 is refused, so its .ini stays too.
    EXPECT_EQ(DeleteMatchFiles(folder.Path(), {"Match1.dat", "Match2.DAT"}, trash), 1);
    std::sort(moved.begin(), moved.end());
    // Match1's companions share its name regardless of case and have the .BLB, .idx or .ini
    // extension. The .txt file is not taken.
    EXPECT_EQ(moved,
              (std::vector<std::string>{"Match1.BLB", "Match1.dat", "Match1.ini", "match1.idx"}));
    EXPECT_TRUE(fs::exists(folder.File("Match1.txt")));
    EXPECT_TRUE(fs::exists(folder.File("Match2.ini")));
    EXPECT_TRUE(fs::exists(folder.File("Match3.ini")));
}

}  // namespace
}  // namespace corvane
