/*
 * Checks that ExportPbnText turns a hand-file store into PBN text, and that CopyToPbn writes that
 * text to disk next to the hand file. Most tests build a store from inline INI text with Store,
 * export it, and search the output for exact tag lines. Board sections are named like _4, and
 * result sections hang under them, like _1.Ann. Some tests feed the output back through ImportPbn
 * and HandFileOf to confirm the values survive the round trip.
 */
#include "files/PbnExport.h"

#include "DealFileTestSupport.h"
#include "files/PbnImport.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using test::HandFileOf;
using test::LinesOfText;

// Hands run North, East, South, West. The first test expects the export to start at the dealer:
// with Dealer=E the string opens with East's A9864.83.AK4.987, and North's hand moves to the end.
const std::string Deal = "N:T32.AKQ7.T3.AQJT A9864.83.AK4.987 J.JT9542.72.K653 KQ75.6.QJ9865.42";

// Builds the store that ExportPbnText reads, feeding the text in one line at a time through
// LinesOfText.
TBigIniFile Store(const std::string& text) {
    TBigIniFile store(true);
    store.LoadLines(LinesOfText(text));
    return store;
}

TEST(PbnExportTest, DealOnlyBoardIsOneGameWithoutAuctionOrPlay) {
    // The expected text has no Site tag, so Site=? is dropped. With no Board key, the Board tag
    // comes from the section name _4. The game ends with a line holding a single space.
    const std::string pbn = ExportPbnText(Store("[_4]\nEvent=Club\nSite=?\nDealer=E\nVulnerable=NS\nDeal=" + Deal + "\n"));
    EXPECT_EQ(pbn, "[Event \"Club\"]\n[Board \"4\"]\n[Dealer \"E\"]\n[Vulnerable \"NS\"]\n"
                   "[Deal \"E:A9864.83.AK4.987 J.JT9542.72.K653 KQ75.6.QJ9865.42 T32.AKQ7.T3.AQJT\"]\n \n");
}

TEST(PbnExportTest, ResultGameWithAuctionNotesPlayAndScores) {
    // OptimumResultTable holds 20 trick counts: five strains for each of four seats.
    const std::string text = "[_1]\nBoard=1\nDealer=N\nVulnerable=None\nDeal=" + Deal +
                             "\nOptimumScore=420\nOptimumResultTable=1,2,3,4,5,6,7,8,9,10,11,12,13,1,2,3,4,5,6,7\n"
                             "[_1.Ann]\nNorth=Ann\nDeclarer=N\nContract=3N\nResult=10\nScore=430\n"
                             "Auction=1N(1),Pass,3N,Pass,Pass,Pass\n(1)=15-17\n"
                             "Play=DA,D2>,,D3,..,..,..,..,,\n";
    const std::string pbn = ExportPbnText(Store(text));
    EXPECT_NE(pbn.find("[OptimumScore \"NS 420\"]\n"), std::string::npos);
    // The list runs seat by seat, N E S W, and within each seat C D H S NT. So the first two
    // entries, 1 and 2, are North's clubs and diamonds.
    EXPECT_NE(pbn.find("[OptimumResultTable \"Declarer Denomination Result\"]\nN   C   1\nN   D   2\n"), std::string::npos);
    // Entries 16 to 20 are West's, namely 3, 4, 5, 6 and 7, so West in notrump is the last value,
    // 7.
    EXPECT_NE(pbn.find("W   NT  7\n"), std::string::npos);
    EXPECT_NE(pbn.find("[Contract \"3NT\"]\n"), std::string::npos);
    EXPECT_NE(pbn.find("[Score \"NS 430\"]\n"), std::string::npos);
    EXPECT_NE(pbn.find("[Table \"Ann\"]\n"), std::string::npos);
    // The comma-separated auction is written four calls to a line. 1N and 3N become 1NT and 3NT,
    // and the note marker (1) becomes =1=, with its text in a Note tag as "1:15-17".
    EXPECT_NE(pbn.find("[Auction \"N\"]\n1NT=1= Pass 3NT Pass \nPass Pass \n[Note \"1:15-17\"]\n"), std::string::npos);
    // The leader is East, left of declarer North. The suffix on D2> is dropped, the empty third
    // entry becomes "-", the trailing empty entries vanish, and the section closes with "*".
    EXPECT_NE(pbn.find("[Play \"E\"]\nDA D2 - D3 \n.. .. .. .. \n*\n"), std::string::npos);
    EXPECT_EQ(pbn.find("[Room"), std::string::npos);  // one result: no room name made up

    // What was written reads back to the same values.
    const auto back = HandFileOf(ImportPbn(LinesOfText(pbn)));
    EXPECT_EQ(back.ReadString("_1", "OptimumScore", ""), "NS 420");
    // The auction comes back with 1NT rather than the stored 1N, so the round trip keeps the calls
    // but not their original spelling.
    EXPECT_EQ(back.ReadString("_1.Ann", "Auction", ""), "1NT(1),Pass,3NT,Pass,Pass,Pass");
    EXPECT_EQ(back.ReadString("_1.Ann", "(1)", ""), "15-17");
    EXPECT_EQ(back.ReadString("_1", "OptimumResultTable", ""), "1,2,3,4,5,6,7,8,9,10,11,12,13,1,2,3,4,5,6,7");
}

// Declarer East, vulnerable, making 4S gives 620 to East-West, which becomes NS -620 whether the
// score was given (section a) or left out (section b). The passed-out table c scores a bare "0"
// with no side.
TEST(PbnExportTest, ScoresAreWrittenFromNorthSouthsView) {
    const std::string deal = "[_1]\nDealer=N\nVulnerable=EW\nDeal=" + Deal + "\n";
    // A score without a side belongs to the declaring side; none at all is computed.
    const std::string pbn = ExportPbnText(
        Store(deal + "[_1.a]\nDeclarer=E\nContract=4S\nResult=10\nScore=620\n"
                     "[_1.b]\nDeclarer=E\nContract=4S\nResult=10\n"
                     "[_1.c]\nDeclarer=S\nContract=Pass\nResult=0\nAuction=P,P,P,P\n"));
    // The Table tag takes its value from the result section's suffix after the dot.
    EXPECT_NE(pbn.find("[Table \"b\"]\n"), std::string::npos);
    size_t count = 0;
    // Each search restarts one character past the last match, so every occurrence is counted once.
    for (size_t at = pbn.find("[Score \"NS -620\"]"); at != std::string::npos; at = pbn.find("[Score \"NS -620\"]", at + 1)) ++count;
    EXPECT_EQ(count, 2U);
    EXPECT_NE(pbn.find("[Score \"0\"]"), std::string::npos);
}

// With results named Ann and Bob, both games are expected in the Open room. Names T-1 and T-2 give
// one Open and one Closed.
TEST(PbnExportTest, TwoResultsWithoutRoomsAreNamedBySection) {
    const std::string deal = "[_2]\nDealer=N\nDeal=" + Deal + "\n";
    const std::string open = ExportPbnText(Store(deal + "[_2.Ann]\nContract=1S\n[_2.Bob]\nContract=2S\n"));
    EXPECT_EQ(open.find("[Room \"Closed\"]"), std::string::npos);
    // A first match that differs from the last match means the tag appears at least twice.
    EXPECT_NE(open.find("[Room \"Open\"]"), open.rfind("[Room \"Open\"]"));  // both games
    const std::string closed = ExportPbnText(Store(deal + "[_2.T-1]\nContract=1S\n[_2.T-2]\nContract=2S\n"));
    EXPECT_NE(closed.find("[Room \"Closed\"]"), std::string::npos);
    EXPECT_NE(closed.find("[Room \"Open\"]"), std::string::npos);
}

TEST(PbnExportTest, OneBoardOnly) {
    const std::string text = "[_1]\nDealer=N\nDeal=" + Deal + "\n[_2]\nBoard=7\nDealer=S\nDeal=" + Deal +
                             "\n[_2.x]\nContract=1C\n";
    // The second argument picks section _2 only. Its Board tag shows 7 from the Board key, not the
    // section number.
    const std::string pbn = ExportPbnText(Store(text), 2);
    EXPECT_EQ(pbn.find("[Board \"1\"]"), std::string::npos);
    EXPECT_NE(pbn.find("[Board \"7\"]"), std::string::npos);
}

// A match file read and written again keeps its tables, rooms and scoring, which do not name
// the result sections.
TEST(PbnExportTest, ATeamsFileKeepsItsTablesRoomsAndScoringThroughTheHandFile) {
    // Two games of the same deal that differ only in North and Room. After import and export, both
    // Room values, the Scoring tag and both Table tags must come back.
    const auto game = [](const std::string& north, const std::string& room) {
        return "[Board \"1\"]\n[North \"" + north + "\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n[Deal \"" +
               Deal + "\"]\n[Scoring \"IMP\"]\n[Declarer \"S\"]\n[Contract \"4H\"]\n[Result \"10\"]\n"
               "[Room \"" + room + "\"]\n[Table \"7\"]\n\n";
    };
    const std::string pbn = ExportPbnText(HandFileOf(ImportPbn(LinesOfText(game("Linde", "Open") + game("Lindermann", "Closed")))));
    for (const std::string tag : {"[Room \"Open\"]", "[Room \"Closed\"]", "[Scoring \"IMP\"]"}) {
        EXPECT_NE(pbn.find(tag), std::string::npos) << tag;
    }
    size_t tables = 0;
    for (size_t at = pbn.find("[Table \"7\"]"); at != std::string::npos; at = pbn.find("[Table \"7\"]", at + 1)) ++tables;
    EXPECT_EQ(tables, 2U);
    // The import's own result-section suffixes, o and c, must not reappear as quoted tag values.
    EXPECT_EQ(pbn.find("\"o\""), std::string::npos);
    EXPECT_EQ(pbn.find("\"c\""), std::string::npos);
}

// CopyToPbn takes the hand file, a board number and a flag for copying that board alone. The
// message uses a carriage return as its line break.
TEST(PbnExportTest, CopyToPbnWritesBesideTheHandFileAndSaysSo) {
    test::TempFolder folder;
    const std::string ini = folder.File("deals.ini");
    test::WriteFile(ini, "[_1]\nDealer=N\nDeal=" + Deal + "\n[_2]\nDealer=E\nDeal=" + Deal + "\n");
    TBiggerINIFile handFile(ini, true);

    const PbnCopy whole = CopyToPbn(handFile, 1, false);
    EXPECT_TRUE(whole.written);
    // The whole-file copy goes into the same folder as the .ini, with the extension changed to
    // .pbn.
    EXPECT_EQ(whole.path, folder.File("deals.pbn"));
    EXPECT_EQ(whole.message, "The entire file has been copied to:\r" + whole.path);
    EXPECT_EQ(HandFileOf(ImportPbn(test::FileLines(whole.path))).Sections().Count(), 2);

    // The name is taken now (as by the PBN file a hand file was converted from): the copy of one
    // deal goes beside it and leaves the whole file as it was.
    const std::string wholeText = test::ReadFile(whole.path);
    const PbnCopy one = CopyToPbn(handFile, 2, true);
    // Since deals.pbn already exists, the single-deal copy gets " (2)" before the extension, and a
    // later copy gets " (3)".
    EXPECT_EQ(one.path, folder.File("deals (2).pbn"));
    EXPECT_EQ(one.message, "This deal has been copied to:\r" + one.path);
    EXPECT_EQ(HandFileOf(ImportPbn(test::FileLines(one.path))).Sections().Count(), 1);
    EXPECT_EQ(test::ReadFile(whole.path), wholeText);
    EXPECT_EQ(CopyToPbn(handFile, 1, true).path, folder.File("deals (3).pbn"));

    // A copy that cannot be written is never reported as made.
    TBiggerINIFile nowhere(folder.File("missing/deals.ini"), true);
    // The folder holding this hand file does not exist, so the write fails. The result then has
    // written false and a non-empty message that claims no copy.
    const PbnCopy failed = CopyToPbn(nowhere, 1, false);
    EXPECT_FALSE(failed.written);
    EXPECT_EQ(failed.message.find("has been copied"), std::string::npos);
    EXPECT_FALSE(failed.message.empty());
}

}  // namespace
}  // namespace corvane
