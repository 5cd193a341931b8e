/*
 * Tests that SaveCustomDeal appends each deal as a PBN game numbered one past the highest board
 * already in the file, leaves any existing text in place, and reports an error when the file can't
 * be written. They also test that CustomDealFileName picks the first unused name by adding a
 * letter suffix. The fixture gives every test its own temporary folder, created in SetUp and
 * removed in TearDown, so files from one test never reach another. Record builds a fixed record in
 * which only the dealer varies, and Text reads a file back for string checks.
 */
#include "files/CustomDealSave.h"

#include "files/BigIniFile.h"
#include "files/PbnReader.h"
#include "platform/FileIo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace corvane {
namespace {

namespace fs = std::filesystem;

class CustomDealSaveTest : public ::testing::Test {
  protected:
    // The gtest random seed and the fixture's address together make the folder name, so separate
    // fixture instances and runs get distinct folders.
    fs::path folder =
        fs::temp_directory_path() /
        ("corvane-custom-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }

    // The holdings come from parsing one fixed PBN deal, and vulnerability and seed are constant,
    // so the dealer is the only thing that tells the saved games apart.
    static CustomDealRecord Record(TSeat dealer) {
        CustomDealRecord record;
        DealFromPbn("N:AKQJ.T98.765.432 T987.AKQ.432.765 6543.J76.AKQ.AKQ 2.5432.JT98.JT98",
                    record.Holdings);
        record.Dealer = dealer;
        record.Vul = VulBoth;
        record.Seed = 1234;
        record.Date = "2026.12.13";
        return record;
    }
    // The read error is discarded, so a failed read surfaces as a failing text check rather than
    // as its own failure.
    std::string Text(const fs::path& file) {
        std::string text, error;
        platform::ReadWholeFile(file.string(), text, error);
        return text;
    }
};

TEST_F(CustomDealSaveTest, DealsAreAppendedAsTheNextBoardsKeepingTheFile) {
    const fs::path file = folder / "Custom 12-13.pbn";
    // The first save creates the file as board 1, and the second appends board 2 to the same file
    // rather than replacing it.
    EXPECT_EQ(SaveCustomDeal(file.string(), Record(South)).Board, 1);
    EXPECT_EQ(SaveCustomDeal(file.string(), Record(West)).Board, 2);
    const std::string text = Text(file);
    // Tag order is Event, Date, Board, Dealer, Vulnerable, Generator (holding the seed), then
    // Deal, which starts from the dealer's seat letter: here S for South.
    EXPECT_NE(text.find("[Event \"Corvane Custom Hand\"]\n[Date \"2026.12.13\"]\n[Board "
                        "\"1\"]\n[Dealer \"S\"]\n"
                        "[Vulnerable \"Both\"]\n[Generator \"1234\"]\n[Deal \"S:"),
              std::string::npos);
    // The second game follows a blank line.
    EXPECT_NE(text.find("\n\n[Event \"Corvane Custom Hand\"]\n[Date \"2026.12.13\"]\n[Board "
                        "\"2\"]\n[Dealer \"W\"]"),
              std::string::npos);
    int games = 0;
    std::vector<std::string> errors;
    // Reading the whole file back as PBN must give exactly two games and no errors.
    ScanPbn(SplitIniText(text), [&](PbnGame&) { ++games; }, errors);
    EXPECT_EQ(games, 2);
    EXPECT_TRUE(errors.empty());

    // Someone else's file: its games stay word for word, the deal follows its highest board.
    const fs::path other = folder / "event.pbn";
    const std::string original =
        "% exported elsewhere\n[Board \"7\"]\n[Deal \"N:AKQJ.T98.765.432 T987.AKQ.432.765 "
        "6543.J76.AKQ.AKQ 2.5432.JT98.JT98\"]\n[Note \"kept\"]";
    std::ofstream(other) << original;
    // The foreign file's highest board is 7, so the new deal becomes board 8.
    EXPECT_EQ(SaveCustomDeal(other.string(), Record(North)).Board, 8);
    // rfind with position 0 is a prefix test: the file must begin with the original text
    // unchanged, followed by a blank line.
    EXPECT_EQ(Text(other).rfind(original + "\n\n", 0), 0u);
}

TEST_F(CustomDealSaveTest, AnUnwritableFileIsReportedAndNamesTakeTheNextLetter) {
    // The "missing" folder is never created, so the write fails; the result then has board 0 and a
    // non-empty error.
    const CustomDealSaved saved =
        SaveCustomDeal((folder / "missing" / "x.pbn").string(), Record(North));
    EXPECT_EQ(saved.Board, 0);
    EXPECT_FALSE(saved.Error.empty());

    const std::string dir = folder.string() + "/";
    // With no file present the name is "Custom <first>-<second>.pbn". Once that name and its "a"
    // variant exist, the next free name is the "b" variant.
    EXPECT_EQ(CustomDealFileName(dir, 3, 7), "Custom 3-7.pbn");
    std::ofstream(folder / "Custom 3-7.pbn") << "";
    std::ofstream(folder / "Custom 3-7a.pbn") << "";
    EXPECT_EQ(CustomDealFileName(dir, 3, 7), "Custom 3-7b.pbn");
}

}  // namespace
}  // namespace corvane
