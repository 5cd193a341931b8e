// What the table's hand file keeps of a board beyond its deal: the systems and alerts of a
// recorded result, and the double-dummy table and par once computed.
#include "files/HandFileKeys.h"
#include "support/TempFolder.h"
#include "table/BridgeHandFile.h"
#include "table/Par.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

// A single board section that each test writes to a fresh file before opening it, so every stored
// value lands beside a known deal.
constexpr const char* Board1 = "[_1]\nBoard=1\nDealer=N\nVulnerable=None\nDeal=N:AKQJ.T98.765.432 "
                               "T98.765.432.AKQJ 765.432.AKQJ.T98 "
                               "432.AKQJ.T98.765\n\n";

TEST(RecordedResults, KeepTheSidesSystemsAndTheAlertsAndReadThemBack) {
    TempFolder folder;
    const std::string path = folder.File("club.ini");
    WriteFile(path, Board1);
    {
        BridgeHandFile file(path);
        HandResultRecord result;
        result.Player = "Tess";
        result.Contract = Pass;
        result.Auction = {"1N(1)", "P", "2C(2)", "P", "P", "P"};
        result.Notes = {"(1)=15-17 HCP", "(2)=Stayman"};
        result.BidSystemNS = "Std American";
        // A side system of "?" is treated as unknown, so its key is left out of the file.
        result.BidSystemEW = "?";
        result.Score = 0;
        file.StoreResult(1, result);
        std::string error;
        ASSERT_TRUE(file.Flush(error)) << error;
    }
    const std::string text = ReadFile(path);
    EXPECT_NE(text.find("BidSystemNS=Std American\n"), std::string::npos);
    EXPECT_EQ(text.find("BidSystemEW"), std::string::npos);  // unknown: not written
    // The notes are written one to a line, in the order stored.
    EXPECT_NE(text.find("(1)=15-17 HCP\n(2)=Stayman\n"), std::string::npos);

    // A second file opened on the same path must give back what the first one stored.
    const BridgeHandFile again(path);
    const std::vector<HandResultRecord> results = again.Results(1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].BidSystemNS, "Std American");
    EXPECT_EQ(results[0].Notes, (std::vector<std::string>{"(1)=15-17 HCP", "(2)=Stayman"}));
    EXPECT_EQ(results[0].Auction[0], "1N(1)");
}

TEST(DoubleDummyOnTheBoard, TheTableAndParAreWrittenAndReadBackWithTheBoard) {
    TempFolder folder;
    const std::string path = folder.File("club.ini");
    WriteFile(path, Board1);
    // The same 0 to 13, 0 to 5 pattern makes each entry's place in the written list easy to check.
    std::array<int, 20> tricks{};
    for (int i = 0; i < 20; ++i) tricks[static_cast<size_t>(i)] = i % 14;
    {
        BridgeHandFile file(path);
        ParResult par;
        // Adding DoubledOffset marks the par contract doubled, which the file writes as an X after
        // the strain.
        par.Contract = BidCode(5, Diamonds) + ParResult::DoubledOffset;
        par.Declarer = East;
        par.Score = 300;
        file.StoreDoubleDummy(1, tricks, par);
        // Board 7 has no section in the file, so storing to it must not create one.
        file.StoreDoubleDummy(7, tricks, par);  // no such board: nothing made up
        std::string error;
        ASSERT_TRUE(file.Flush(error)) << error;
    }
    const std::string text = ReadFile(path);
    EXPECT_NE(text.find("ParContract=5DX E\nOptimumResult=NS "
                        "300\nOptimumResultTable=0,1,2,3,4,5,6,7,8,9,10,11,12,"
                        "13,0,1,2,3,4,5\n"),
              std::string::npos);
    EXPECT_EQ(text.find("[_7]"), std::string::npos);

    // Read back, the par contract loses its doubled mark, and the flat list of 20 is indexed as
    // StrainCount entries per seat.
    TBridgeINI ini(path);
    ASSERT_EQ(ini.LoadBoard(1), 0);
    const OptimumData& optimum = ini.Record.Optimum;
    EXPECT_EQ(optimum.Contract, BidCode(5, Diamonds));
    EXPECT_EQ(optimum.Declarer, East);
    EXPECT_EQ(optimum.Score, 300);
    EXPECT_EQ(optimum.Table[East][Diamonds], tricks[StrainCount * East + Diamonds]);
    // The par's trick count is the table's entry for the par declarer in the par strain.
    EXPECT_EQ(optimum.Tricks, optimum.Table[East][Diamonds]);

    // A passed-out par reads as none.
    BridgeHandFile file(path);
    // A default ParResult stands for a passed-out par and is written as Pass.
    file.StoreDoubleDummy(1, tricks, ParResult{});
    // The board is reloaded so that Record reflects what was just stored.
    ASSERT_EQ(file.Ini().LoadBoard(1), 0);
    EXPECT_EQ(file.Ini().ReadString("_1", "ParContract", ""), "Pass");
    EXPECT_EQ(file.Ini().Record.Optimum.Contract, Pass);
}

}  // namespace
}  // namespace corvane
