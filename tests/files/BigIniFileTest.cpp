/*
 * Exercises the in-memory INI store and its file-backed form: the name collation used to sort and
 * match sections, parsing of text into sections and lines, typed reads and writes of keys, the
 * Modified flag, key deletion and saving to disk. TBigIniFile is filled from text with LoadText;
 * TBiggerINIFile opens a path, reports a failed read through OpenError and writes back with
 * UpdateFile, which returns an empty string on success and an error text otherwise. The
 * constructor flag chooses whether sections are kept sorted by CompareNames or left in the order
 * of the text.
 */
#include "files/BigIniFile.h"
#include "files/IniCollation.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace corvane {
namespace {

using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

// Collects section names in store order, which is what the sorted and unsorted checks compare.
std::vector<std::string> Names(const TBigIniFile& ini) {
    std::vector<std::string> names;
    for (int i = 0; i < ini.Sections().Count(); ++i) names.push_back(ini.Sections().Name(i));
    return names;
}

TEST(IniCollation, HandFileSectionsSortByBoardWithResultsAfterTheirDeal) {
    std::vector<std::string> names{"12", "_2", "10.Closed Room", "_1.South", "100", "_9", "11",
                                   "10", "_1", "99", "_2.o", "_10"};
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return CompareNames(a, b) < 0; });
    // Sorting is by character, not by value: "_" comes before digits, so one-digit boards written
    // as "_n" come first, "." before "0" puts "_1.South" before "_10", and "100" lands between
    // "10" and "11".
    EXPECT_EQ(names, (std::vector<std::string>{"_1", "_1.South", "_10", "_2", "_2.o", "_9", "10",
                                               "10.Closed Room", "100", "11", "12", "99"}));
}

TEST(IniCollation, IgnoresCaseAndPutsSymbolsBeforeDigitsBeforeLetters) {
    EXPECT_EQ(CompareNames("Board", "bOARD"), 0);
    EXPECT_TRUE(SameName("Colors", "COLORS"));
    EXPECT_TRUE(SameName("\xC9t\xE9", "\xE9T\xC9"));  // accented letters fold too
    EXPECT_FALSE(SameName("Color", "Colors"));
    EXPECT_LT(CompareNames(".", "0"), 0);
    EXPECT_LT(CompareNames("_", "0"), 0);
    EXPECT_LT(CompareNames("9", "a"), 0);
    // Case is folded before comparing, so "Z" compares as "z" and sorts after "a1".
    EXPECT_GT(CompareNames("Z", "a1"), 0);
    EXPECT_LT(CompareNames("apple", "Banana"), 0);
    EXPECT_LT(CompareNames("Match", "Match2"), 0);
    EXPECT_GT(CompareNames("Options", "Colors"), 0);
}

TEST(IniReading, KeepsSectionLinesAndDropsTextBeforeTheFirstHeader) {
    TBigIniFile ini(false);
    // The lines before "[B]" belong to no section and are dropped; comments, plain lines and blank
    // lines inside a section are kept as lines, and "[]" makes a section with an empty name.
    ini.LoadText("stray=1\n; comment\n[B]\nx=1\n; note\nplain line\n\n[A]\r\ny=2\r\n[]\nz=3\n");
    EXPECT_EQ(Names(ini), (std::vector<std::string>{"B", "A", ""}));
    std::vector<std::string> lines;
    // Section lookup ignores case, so "b" finds "[B]".
    ini.ReadSectionValues("b", lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"x=1", "; note", "plain line", ""}));
    EXPECT_EQ(ini.ReadString("A", "y", "-"), "2");  // CRLF endings read like LF
    EXPECT_EQ(ini.ReadString("", "z", "-"), "3");
    // "stray" was never inside a section, so the default comes back.
    EXPECT_EQ(ini.ReadString("B", "stray", "-"), "-");
    EXPECT_FALSE(ini.Modified());
}

TEST(IniReading, FirstOfTwoSectionsWithTheSameNameWins) {
    TBigIniFile ini(true);
    ini.LoadText("[Board]\nkey=first\n[Other]\na=1\n[board]\nkey=second\nextra=1\n");
    // The later "[board]" matches "[Board]" ignoring case and is dropped whole, its "extra" line
    // with it; only the first copy stays.
    EXPECT_EQ(Names(ini), (std::vector<std::string>{"Board", "Other"}));
    EXPECT_EQ(ini.ReadString("BOARD", "key", ""), "first");
    EXPECT_EQ(ini.ReadString("board", "extra", "gone"), "gone");
    EXPECT_TRUE(ini.Modified());  // so the next save writes the file without the duplicate
}

TEST(IniReading, LongLinesAreCutAndGarbageNeverBreaksTheStore) {
    TBigIniFile ini(true);
    const std::string longValue(400, 'v');
    ini.LoadText("[S]\nk=" + longValue + "\n[" + std::string(300, 'n') + "]\nq=1\n");
    // The whole line "k=..." is cut to MaxIniLine characters, so the value keeps MaxIniLine minus
    // the two characters of "k=".
    EXPECT_EQ(ini.ReadString("S", "k", "").size(), MaxIniLine - 2);
    // The over-long header lost its "]" when cut, so it is an ordinary line of [S].
    EXPECT_EQ(ini.Sections().Count(), 1);

    std::string garbage;
    // Since 7919 is odd, the low byte of i * 7919 runs through all 256 values, so the text holds
    // every byte, line ends and brackets among them.
    for (int i = 0; i < 2000; ++i) garbage += static_cast<char>((i * 7919) & 0xFF);
    ini.LoadText(garbage);
    // After arbitrary bytes were loaded, names and values with control and high-bit bytes must
    // still write and read back.
    ini.WriteString("\x01\xFF", "\xFE", "\x80");
    EXPECT_EQ(ini.ReadString("\x01\xFF", "\xFE", ""), "\x80");
}

TEST(IniReading, LoneCarriageReturnsEndLinesLikeLineFeeds) {
    // Files from old Macs end their lines with CR alone; CR LF is still one line end.
    EXPECT_EQ(SplitTextLines("a\rb\r\nc\n\rd", 255),
              (std::vector<std::string>{"a", "b", "c", "", "d"}));
    // The leading mark is dropped before the length limit applies: "abc" is cut to two characters
    // and the trailing CR ends the line.
    EXPECT_EQ(SplitTextLines("\xEF\xBB\xBF"
                             "abc\r",
                             2),
              (std::vector<std::string>{"ab"}));
    // Only a mark at the very start is dropped: after a line end, lone CR or not, it is text.
    EXPECT_EQ(SplitTextLines("\r\r\xEF\xBB\xBFNN\n\xEF\xBB\xBF", 255),
              (std::vector<std::string>{"", "", "\xEF\xBB\xBFNN", "\xEF\xBB\xBF"}));
    // FileStartBefore reports the mark only when the text begins with it.
    EXPECT_EQ(FileStartBefore("\xEF\xBB\xBFNN"), Utf8ByteOrderMark);
    EXPECT_EQ(FileStartBefore("NN\xEF\xBB\xBF"), "");
    TBigIniFile ini(true);
    // A hand file with CR-only line ends still splits into its sections and keys.
    ini.LoadText("[_1]\rDeal=N:x\r[_1.o]\rContract=4S\r");
    EXPECT_EQ(ini.ReadString("_1", "Deal", ""), "N:x");
    EXPECT_EQ(ini.ReadString("_1.o", "Contract", ""), "4S");
}

TEST(IniReading, SortedStoreKeepsNameOrderAndUnsortedKeepsFileOrder) {
    const char* text = "[Options]\na=1\n[Colors]\nb=2\n[Match]\nc=3\n";
    TBigIniFile sorted(true), unsorted(false);
    sorted.LoadText(text);
    unsorted.LoadText(text);
    // The sorted store orders by CompareNames; the unsorted one keeps the order of the text.
    EXPECT_EQ(Names(sorted), (std::vector<std::string>{"Colors", "Match", "Options"}));
    EXPECT_EQ(Names(unsorted), (std::vector<std::string>{"Options", "Colors", "Match"}));
    // A new section goes to its sorted place in one store and to the end in the other.
    sorted.WriteString("Network", "Port", "1");
    unsorted.WriteString("Network", "Port", "1");
    EXPECT_EQ(Names(sorted), (std::vector<std::string>{"Colors", "Match", "Network", "Options"}));
    EXPECT_EQ(Names(unsorted).back(), "Network");
}

TEST(IniValues, KeysMatchIgnoringCaseAndValuesAreTheTextAfterTheFirstEquals) {
    TBigIniFile ini(true);
    // Both "Contract" lines match "CONTRACT"; a read takes the first, and "a=b" shows that only
    // the first "=" splits key from value.
    ini.LoadText("[Deal]\nContract=4S\ncontract=3N\nNote=a=b\n");
    EXPECT_EQ(ini.ReadString("deal", "CONTRACT", ""), "4S");
    EXPECT_EQ(ini.ReadString("Deal", "Note", ""), "a=b");
    EXPECT_EQ(ini.ReadString("Deal", "Missing", "dflt"), "dflt");
    EXPECT_EQ(ini.ReadString("Nowhere", "Contract", "dflt"), "dflt");
    // The write replaces the first matching line in place, with the key spelled as in the call,
    // and leaves the second line as it was.
    ini.WriteString("DEAL", "CONTRACT", "5C");
    EXPECT_EQ(ini.ReadString("Deal", "Contract", ""), "5C");
    std::vector<std::string> lines;
    ini.ReadSectionValues("Deal", lines);
    EXPECT_EQ(lines[0], "CONTRACT=5C");  // the first line replaced in place
    EXPECT_EQ(lines[1], "contract=3N");
}

TEST(IniValues, IntegersAndBooleans) {
    TBigIniFile ini(true);
    ini.LoadText("[N]\nhex=0x1F\nHEX=0X1f\nbad=12abc\nneg=-7\nbig=99999999999\nempty=\n"
                 "t=True\nlower=true\n");
    // Both "0x" and "0X" read as hexadecimal: 0x1F is 31.
    EXPECT_EQ(ini.ReadInteger("N", "hex", -1), 31);
    // Trailing non-digits make the whole value invalid, so the default comes back rather than 12.
    EXPECT_EQ(ini.ReadInteger("N", "bad", -1), -1);
    EXPECT_EQ(ini.ReadInteger("N", "neg", 0), -7);
    // A value too large for an int gives the default instead of a wrapped number.
    EXPECT_EQ(ini.ReadInteger("N", "big", 5), 5);
    EXPECT_EQ(ini.ReadInteger("N", "empty", 5), 5);
    EXPECT_EQ(ini.ReadInteger("N", "missing", 5), 5);
    EXPECT_TRUE(ini.ReadBool("N", "t", false));
    EXPECT_FALSE(ini.ReadBool("N", "lower", true));  // only "True" with its case is true
    EXPECT_TRUE(ini.ReadBool("N", "missing", true));
    ini.WriteInteger("N", "i", -42);
    ini.WriteBool("N", "b", false);
    EXPECT_EQ(ini.ReadString("N", "i", ""), "-42");
    // Booleans are written as "True" or "False", the spelling ReadBool accepts as true.
    EXPECT_EQ(ini.ReadString("N", "b", ""), "False");
    ini.WriteString("N", "col", "0x2A3AE4F");
    // Hexadecimal text written as a string reads back as its value through ReadInteger.
    EXPECT_EQ(ini.ReadInteger("N", "col", 0), 0x2A3AE4F);
}

TEST(IniValues, KeyWithEmptyValueIsStoredAloneReadsAsDefaultAndIsReplacedByTheNextWrite) {
    TBigIniFile ini(true);
    // An empty value is stored as the key alone, which reads back as the default rather than an
    // empty string.
    ini.WriteString("S", "Comment", "");
    EXPECT_EQ(ini.ReadString("S", "Comment", "dflt"), "dflt");
    ini.LoadText("[S]\nComment\n");  // as a save writes it
    // The line already has the form an empty write produces, so nothing changes and Modified stays
    // false.
    ini.WriteString("S", "Comment", "");  // the same line again: no second one, no change
    EXPECT_FALSE(ini.Modified());
    std::vector<std::string> lines;
    ini.ReadSectionValues("S", lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"Comment"}));
    // A non-empty write replaces the bare key line instead of adding a second one.
    ini.WriteString("S", "Comment", "text");
    ini.ReadSectionValues("S", lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"Comment=text"}));
}

TEST(IniValues, ModifiedFlagFollowsRealChanges) {
    TBigIniFile ini(true);
    EXPECT_FALSE(ini.Modified());
    ini.WriteString("S", "k", "v");
    EXPECT_TRUE(ini.Modified());
    TBigIniFile again(true);
    again.LoadText("[S]\nk=v\n");
    again.WriteString("S", "k", "v");
    // Writing a line identical to the stored one is not counted as a change.
    EXPECT_FALSE(again.Modified());  // same line: nothing changed
    again.WriteString("S", "k", "w");
    EXPECT_TRUE(again.Modified());
}

TEST(IniValues, WritesAreCutTo255Characters) {
    TBigIniFile ini(true);
    ini.WriteString("S", "key", std::string(300, 'x'));
    // The line "key=..." is cut to MaxIniLine characters, leaving MaxIniLine minus four for the
    // value.
    EXPECT_EQ(ini.ReadString("S", "key", "").size(), MaxIniLine - 4);
}

TEST(IniValues, WriteKeyUsesTheCurrentSectionAndEmptyKeysEraseOrIgnore) {
    TBigIniFile ini(true);
    ini.SetCurrentSection("_1");
    // WriteKey writes into the section chosen by SetCurrentSection.
    ini.WriteKey("Dealer", "N");
    // An empty key through WriteKey is ignored, unlike an empty key through WriteString below.
    ini.WriteKey("", "ignored");
    EXPECT_EQ(ini.ReadString("_1", "Dealer", ""), "N");
    EXPECT_EQ(ini.Sections().Count(), 1);
    ini.WriteString("_1", "", "x");  // an empty key erases the section
    EXPECT_FALSE(ini.SectionExists("_1"));
}

TEST(IniDeleteKey, ErasesTheSectionWhenNearlyNothingRemains) {
    TBigIniFile ini(true);
    // After each delete the section keeps its other lines, and those set the cut-off: [A] keeps
    // one character, [B] three, [C] none.
    ini.LoadText("[A]\nk=1\na\n[B]\nk=1\nabc\n[C]\nk=1\n[D]\nx=1\n");
    ini.DeleteKey("A", "k");  // "a" is shorter than three characters
    EXPECT_FALSE(ini.SectionExists("A"));
    ini.DeleteKey("B", "K");  // "abc" is not
    EXPECT_TRUE(ini.SectionExists("B"));
    EXPECT_EQ(ini.ReadString("B", "k", "gone"), "gone");
    ini.DeleteKey("C", "k");
    EXPECT_FALSE(ini.SectionExists("C"));
    // Deleting from a missing section creates nothing.
    ini.DeleteKey("Missing", "k");
    EXPECT_FALSE(ini.SectionExists("Missing"));
    // EraseSection matches the name ignoring case.
    ini.EraseSection("d");
    EXPECT_FALSE(ini.SectionExists("D"));
}

TEST(IniSaving, WritesSectionsWithLinesAndDropsBlankLines) {
    TempFolder folder;
    const std::string path = folder.File("store.ini");
    // The stray "lost=1" before any header and the empty and space-only lines are not written
    // back.
    WriteFile(path, "lost=1\n[B]\nx=1\n\n \nplain\n[A]\n[C]\n\n");
    // The store is sorted, so [A] is written first though it comes last in the file.
    TBiggerINIFile ini(path, true);
    ini.WriteString("A", "k", "v");
    // An empty result means the save succeeded, and it also clears Modified.
    ASSERT_EQ(ini.UpdateFile(), "");
    EXPECT_FALSE(ini.Modified());
    // [C] holds only a blank line, so its header is written with nothing under it.
    EXPECT_EQ(ReadFile(path), "[A]\nk=v\n\n[B]\nx=1\nplain\n\n[C]\n\n");
    // ToLines appends to what the vector already holds and puts no blank line between sections.
    std::vector<std::string> lines{"first"};
    ini.ToLines(lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "[A]", "k=v", "[B]", "x=1", "plain", "[C]"}));
}

TEST(IniSaving, StoreOfEmptySectionsWritesAnEmptyFileAndMissingFileStartsEmpty) {
    TempFolder folder;
    const std::string path = folder.File("store.ini");
    WriteFile(path, "[A]\n[B]\n[a]\nx=1\n");
    TBiggerINIFile ini(path, true);
    // The duplicate section is dropped at opening, which marks the store modified so the save
    // below does write.
    ASSERT_TRUE(ini.Modified());  // the duplicate [a] was dropped
    ASSERT_EQ(ini.UpdateFile(), "");
    // With every remaining section empty, the save writes an empty file.
    EXPECT_EQ(ReadFile(path), "");

    const std::string fresh = folder.File("new.ini");
    TBiggerINIFile created(fresh, true);
    EXPECT_EQ(created.Sections().Count(), 0);
    // A missing file is no open error; the store starts empty.
    EXPECT_EQ(created.OpenError(), "");
    EXPECT_EQ(created.UpdateFile(), "");  // nothing changed: no file yet
    // With nothing changed, UpdateFile creates no file.
    EXPECT_FALSE(std::filesystem::exists(fresh));
    created.WriteString("S", "k", "v");
    ASSERT_EQ(created.UpdateFile(), "");
    EXPECT_EQ(ReadFile(fresh), "[S]\nk=v\n\n");
    // FileName gives the name without its folder.
    EXPECT_EQ(created.FileName(), "new.ini");
}

TEST(IniSaving, FailedSaveKeepsTheOldFileTheContentsAndTheModifiedFlag) {
    TempFolder folder;
    const std::string path = folder.File("sub/store.ini");
    std::filesystem::create_directory(folder.File("sub"));
    WriteFile(path, "[S]\nk=old\n");
    TBiggerINIFile ini(path, true);
    ini.WriteString("S", "k", "new");

    // A read-only folder: run the save as an unprivileged user, since root ignores permissions.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms(0755));
    std::filesystem::permissions(path, std::filesystem::perms(0644));
    // The sub folder loses write permission, so nothing new can be created beside store.ini, while
    // its parent and the file stay readable.
    std::filesystem::permissions(folder.File("sub"), std::filesystem::perms(0555));
    // RunAsOtherUser hands back the lambda's value; each non-zero code says which check inside
    // failed.
    const int outcome = test::RunAsOtherUser([&] {
        const std::string error = ini.UpdateFile();
        if (error.empty()) return 1;
        if (error.find("store.ini") == std::string::npos) return 2;
        if (!ini.Modified() || ini.ReadString("S", "k", "") != "new") return 3;
        return 0;
    });
    EXPECT_EQ(outcome, 0);
    // The old file is left exactly as it was.
    EXPECT_EQ(ReadFile(path), "[S]\nk=old\n");
    // The first entry listed in the folder must still be store.ini.
    EXPECT_EQ(std::filesystem::directory_iterator(folder.File("sub"))->path().filename(), "store.ini");
    // Write permission is restored so the folder can be removed below.
    std::filesystem::permissions(folder.File("sub"), std::filesystem::perms(0755));

    // The folder gone altogether.
    std::filesystem::remove_all(folder.File("sub"));
    // With the folder gone the save fails again, and the contents and Modified flag survive a
    // second time.
    EXPECT_NE(ini.UpdateFile(), "");
    EXPECT_TRUE(ini.Modified());
    EXPECT_EQ(ini.ReadString("S", "k", ""), "new");
}

TEST(IniSaving, AFileThatCouldNotBeReadIsNeverOverwritten) {
    TempFolder folder;
    const std::string path = folder.File("locked.ini");
    WriteFile(path, "[Keep]\nall=of this\n");
    std::filesystem::permissions(folder.Path(), std::filesystem::perms(0777));
    // Mode 0 leaves the file unreadable for the other user, so opening it fails.
    std::filesystem::permissions(path, std::filesystem::perms(0));
    const int outcome = test::RunAsOtherUser([&] {
        TBiggerINIFile ini(path, true);
        if (ini.OpenError().empty()) return 1;
        ini.WriteString("New", "k", "v");
        // 0 means the open reported an error and the save then refused to write over the file.
        return ini.UpdateFile().empty() ? 2 : 0;
    });
    EXPECT_EQ(outcome, 0);
    std::filesystem::permissions(path, std::filesystem::perms(0644));
    EXPECT_EQ(ReadFile(path), "[Keep]\nall=of this\n");
}

TEST(IniSaving, SaveAndReadBackKeepsEverything) {
    TempFolder folder;
    const std::string path = folder.File("round.ini");
    {
        TBiggerINIFile ini(path, true);
        for (int board = 1; board <= 12; ++board) {
            // Boards below 10 take the "_" prefix hand files use, so sorted order follows board
            // order.
            const std::string name = board < 10 ? "_" + std::to_string(board) : std::to_string(board);
            ini.WriteString(name, "Board", std::to_string(board));
            ini.WriteString(name + ".South", "Score", "NS " + std::to_string(board * 10));
        }
        ASSERT_EQ(ini.UpdateFile(), "");
    }
    TBiggerINIFile again(path, true);
    EXPECT_FALSE(again.Modified());
    // Twelve boards, each with one result section, make 24 sections.
    ASSERT_EQ(again.Sections().Count(), 24);
    EXPECT_EQ(again.Sections().Name(0), "_1");
    EXPECT_EQ(again.Sections().Name(1), "_1.South");
    // "_1" to "_9" with their results fill places 0 to 17, so "10" is at 18.
    EXPECT_EQ(again.Sections().Name(18), "10");
    // Section and key names are found ignoring case.
    EXPECT_EQ(again.ReadString("_7.south", "score", ""), "NS 70");
    EXPECT_EQ(again.ReadString("12", "Board", ""), "12");
}

}  // namespace
}  // namespace corvane

namespace corvane {
namespace {

TEST(IniWriting, AnEmptyValueStoredAsKeyEqualsReadsBackEmptyAfterASave) {
    TBigIniFile ini(false);
    // The first "NSCnvt" line, "=" with nothing after it, reads as an empty string rather than the
    // default.
    ini.LoadText("[Options]\nNSCnvt=\nNSCnvt\n");
    EXPECT_EQ(ini.ReadString("Options", "NSCnvt", "default"), "");
    // Writing an empty value over a key that already reads empty leaves the store unchanged.
    ini.WriteString("Options", "NSCnvt", "");
    EXPECT_EQ(ini.ReadString("Options", "NSCnvt", "default"), "");
    EXPECT_FALSE(ini.Modified());
}

}  // namespace
}  // namespace corvane
