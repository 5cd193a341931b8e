/*
 * Checks how a side's definition database is built and searched. FakeCard stands in for a
 * convention card as a map of boxes and values and hands out a SideCardAccess of callbacks.
 * SelectSection decides whether a section name's conditions hold for a side and its opponents.
 * BuildSideDatabase merges the sequence, MyStyle and order texts into one entry per sequence, each
 * carrying a priority digit. SequenceKey spells an auction as a lookup key, and FindDefinition
 * retries a key in shorter forms. The file tests run in a per-test temporary folder seeded with a
 * one-entry SequenceFile.txt and cover adding, replacing and removing definitions.
 */
#include "bidding/DefinitionDatabase.h"
#include "bidding/DefinitionLanguage.h"
#include "bidding/SectionConditions.h"
#include "cards/CallText.h"
#include "platform/FileIo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace corvane {
namespace {

// A card held as a plain map, with the access the database uses.
struct FakeCard {
    explicit FakeCard(std::map<std::string, std::string> v = {}) : values(std::move(v)) {}

    std::map<std::string, std::string> values;
    // Prefix for structure-qualified keys such as M:1N2D. Changing it to 2 makes 1N2D>NAT read the
    // 2:1N2D value.
    std::string structure = "M";
    // Matched against defence section names such as LANDY or DONT.
    std::string defence;

    // The callbacks capture this, so they read and write this card's map for as long as the card
    // lives. Tick stores X, which the tests read back to see which conventions the build ticked.
    SideCardAccess Access() {
        SideCardAccess access;
        access.Value = [this](std::string_view key) {
            const auto it = values.find(std::string(key));
            return it == values.end() ? std::string() : it->second;
        };
        access.Tick = [this](std::string_view key) { values[std::string(key)] = "X"; };
        access.NTStructure = structure;
        access.DirectDefence = defence;
        return access;
    }
};

// Each side's additional conventions come from its ZNEWCNVTS value. Using operator[] adds an empty
// entry to the map when the key is absent.
bool Selected(std::string_view section, FakeCard& own, FakeCard& opponents) {
    SideCardAccess a = own.Access();
    SideCardAccess b = opponents.Access();
    const SectionConditionSides sides{a, b, AdditionalConventions(own.values["ZNEWCNVTS"]),
                                      AdditionalConventions(opponents.values["ZNEWCNVTS"])};
    return SelectSection(section, sides).Selected;
}

TEST(SectionConditions, TickedBoxesJoinedAndNegated) {
    FakeCard own{{{"SPLINT", "X"}, {"BERGEN", "X"}}};
    FakeCard opponents{{{"CRASH", "X"}}};
    EXPECT_TRUE(Selected("SPLINT", own, opponents));
    // An underscore joins conditions that must all hold, and a brace negates the condition it
    // precedes. So SPLINT_{SWISS holds because SWISS is not ticked.
    EXPECT_TRUE(Selected("SPLINT_BERGEN", own, opponents));
    EXPECT_FALSE(Selected("SPLINT_SWISS", own, opponents));
    EXPECT_TRUE(Selected("SPLINT_{SWISS", own, opponents));
    EXPECT_FALSE(Selected("{SPLINT", own, opponents));
    // "(" anywhere turns a condition to the opponents' card.
    EXPECT_TRUE(Selected("(CRASH", own, opponents));
    EXPECT_FALSE(Selected("CRASH", own, opponents));
    // The opponents' mark applies per condition even at the end of the name: SPLINT is still read
    // from the bidder's card and CRASH from the opponents'.
    EXPECT_TRUE(Selected("SPLINT_CRASH(", own, opponents));
    // Negation combines with the opponents' mark. {(CRASH fails because the opponents ticked
    // CRASH, and {(SPLINT holds because they did not tick SPLINT.
    EXPECT_FALSE(Selected("{(CRASH", own, opponents));
    EXPECT_TRUE(Selected("{(SPLINT", own, opponents));
}

TEST(SectionConditions, ValuesStructuresSchemesDefencesAndAdditionalConventions) {
    FakeCard own{{{"1M1N", "F"}, {"M:1N2D", "JACH"}, {"2:1N2D", "NAT"}, {"M:STAY", "X"},
                  {"4N", "RKC14"}, {"MW", "NO"}, {"ZNEWCNVTS", "MORROW, BART_LEBENSOHL"}}};
    own.defence = "LANDY";
    FakeCard opponents{{{"4N", "BLKW"}, {"MW", "1430"}}};
    opponents.defence = "DONT";
    // A name with > compares the card's value for the key on its left with the text on its right.
    EXPECT_TRUE(Selected("1M1N>F", own, opponents));
    EXPECT_FALSE(Selected("1M1N>S", own, opponents));
    // 1N2D is not a key on the card. With structure M it is read through M:1N2D.
    EXPECT_TRUE(Selected("1N2D>JACH", own, opponents));
    own.structure = "2";
    EXPECT_TRUE(Selected("1N2D>NAT", own, opponents));
    // A bare structure key is read from the main structure whatever is in force.
    EXPECT_TRUE(Selected("STAY", own, opponents));
    // RKC is read from the 4N value: the bidder's RKC14 selects it and the opponents' BLKW does
    // not. MW is false for the value NO and true for the opponents' 1430.
    EXPECT_TRUE(Selected("RKC", own, opponents));
    EXPECT_FALSE(Selected("(RKC", own, opponents));
    EXPECT_FALSE(Selected("MW", own, opponents));
    EXPECT_TRUE(Selected("(MW", own, opponents));
    // A defence name is matched against the side's direct defence, and the opponents' mark checks
    // their defence instead.
    EXPECT_TRUE(Selected("LANDY", own, opponents));
    EXPECT_FALSE(Selected("DONT", own, opponents));
    EXPECT_TRUE(Selected("(DONT", own, opponents));
    // The additional conventions are split at blanks, commas and underscores, so both LEBENSOHL
    // and BART hold whichever order the name joins them in.
    EXPECT_TRUE(Selected("LEBENSOHL_BART", own, opponents));
    // Morrow as an additional convention counts as key-card asking.
    FakeCard morrow{{{"4N", "BLKW"}, {"ZNEWCNVTS", "MORROW"}}};
    EXPECT_TRUE(Selected("RKC", morrow, opponents));
}

TEST(SectionConditions, LevelLimitedConventions) {
    FakeCard own{{{"VPRETEXT", "3S"}, {"NEGX", "4S"}, {"RESX", "__"}}};
    FakeCard opponents;
    // VPRE holds through the VPRETEXT value 3S. RESX set to __ and an absent SUPX both count as
    // off, which is why the negated {SUPX holds.
    EXPECT_TRUE(Selected("VPRE", own, opponents));
    EXPECT_TRUE(Selected("NEGX", own, opponents));  // the editor's bare key
    EXPECT_FALSE(Selected("RESX", own, opponents));
    EXPECT_FALSE(Selected("SUPX", own, opponents));
    EXPECT_TRUE(Selected("{SUPX", own, opponents));
}

TEST(LevelLimit, LastOpponentsCallComparedAsText) {
    // Only the last call by the opponents is compared with the limit. 4H sorts above 3S and fails,
    // while 3D sorts below and passes.
    EXPECT_FALSE(WithinLevelLimit("1H-(4H)-X", "3S"));
    EXPECT_TRUE(WithinLevelLimit("1H-(3D)-X", "3S"));
    EXPECT_TRUE(WithinLevelLimit("(3N)-X", "3S"));      // notrump sorts below spades
    EXPECT_TRUE(WithinLevelLimit("(2S)-X-(XX)-P", "3S"));  // a redouble is looked past
    EXPECT_FALSE(WithinLevelLimit("(4C)-X-(X)-P", "3S"));
    // A sequence with no opponents' call passes, and an empty limit fails.
    EXPECT_TRUE(WithinLevelLimit("1H-2H", "3S"));
    EXPECT_FALSE(WithinLevelLimit("(1C)-X", ""));
}

// Each bracketed name opens a section whose name is also its selection condition, and each line
// below it is sequence=definition.
constexpr std::string_view Sequences =
    "[STD]\n1H=P12-21 H5+\n1S=P12-21 S5+\n2C=P22+ !1\n1N-2C=P8+ !50\n@1N-2D=H5+ !7\n"
    "1H-(2C)-2H=P6-10 H3+\n1H-2H=P6-9 H3+\n"
    "[2/1]\n1S=P11-21 S5+ !2\n1H-2C=P13+ C4+\n"
    "[SPLINT]\n1H-4C=P13-16 C0-1 H4+\n"
    "[SPLINT_BERGEN]\n1H-3S=P13-16 S0-1 H4+\n"
    "[{SWISS]\n1H-4D=P13-16 D0-1 H4+\n"
    "[ALPHA]\n1D=P12 !A\n[BETA]\n1D=P13 !B\n"
    "[VPRE]\n(3H)-X=P13+ !90\n(4H)-X=P16+ !91\n(3N)-X=P15+\n"
    "[SIF]\n1S=P10-15 S4+\n"
    "[MINE]\n3C=P5-9 C7+\n"
    "[ORDERED]\n1C=P11-21 C3+\n";

// MyStyle repeats some sections of the sequence text with different definitions. ELSEWHERE exists
// only here and holds only when a card names it.
constexpr std::string_view MyStyle =
    "[STD]\n1H=P11-21 H5+ MDY01/02/2026\n2C=P21+\n"
    "[2/1]\n1H-2C=P12+ C5+\n[SPLINT]\n1H-4C=P12-16 C0-1\n[ELSEWHERE]\n1H-1S=P4+\n";

struct Built {
    SideDatabase database;
    FakeCard own;
    FakeCard opponents;
};

// The card moved into the result is the one whose access is taken, so ticks made by the build are
// read from built.own. The opponents' card starts empty, and the default order text ranks ORDERED
// at 3.
Built Build(FakeCard own, std::string_view order = "ORDERED=3\n") {
    Built built{{}, std::move(own), FakeCard()};
    const DefinitionFiles files = DefinitionFiles::FromTexts(Sequences, MyStyle, order);
    SideCardAccess a = built.own.Access();
    SideCardAccess b = built.opponents.Access();
    built.database = BuildSideDatabase(files, a, b);
    return built;
}

// A missing sequence gives "-", so absence can be compared as text.
std::string Definition(const SideDatabase& database, std::string_view sequence) {
    const DefinitionEntry* entry = database.Find(sequence);
    return entry == nullptr ? std::string("-") : entry->Definition;
}

TEST(BuildSideDatabase, PrioritiesGeneralBeatsStandardAndMyStyleBeatsBoth) {
    // GENS names the general approach. Its section, 2/1 here, outranks STD, and SPLINT being
    // ticked brings in the SPLINT section.
    const Built built = Build(FakeCard{{{"GENS", "2/1"}, {"SPLINT", "X"}}});
    const SideDatabase& db = built.database;
    EXPECT_EQ(Definition(db, "1S"), "P11-21 S5+ !2");       // 2/1 (2) over STD (0)
    EXPECT_EQ(db.Find("1S")->Priority, '2');
    EXPECT_EQ(Definition(db, "1H"), "P11-21 H5+ MDY01/02/2026");  // MyStyle STD (1) over STD (0)
    EXPECT_EQ(db.Find("1H")->Priority, '1');
    EXPECT_EQ(Definition(db, "1H-2C"), "P12+ C5+");          // MyStyle 2/1 (9) over 2/1 (2)
    EXPECT_EQ(db.Find("1H-2C")->Priority, '9');
    EXPECT_EQ(Definition(db, "1H-4C"), "P12-16 C0-1");
    EXPECT_EQ(Definition(db, "2C"), "P21+");
    EXPECT_EQ(Definition(db, "1H-1S"), "-");  // MyStyle section selected by nothing
    EXPECT_EQ(Definition(db, "1H-3S"), "-");  // BERGEN not ticked
    EXPECT_EQ(Definition(db, "1H-4D"), "P13-16 D0-1 H4+");  // SWISS not ticked
    // A section selected by one negated condition ranks 5.
    EXPECT_EQ(db.Find("1H-4D")->Priority, '5');
    EXPECT_EQ(Definition(db, "1C"), "-");     // ORDERED is not ticked
    // One entry per sequence.
    for (std::size_t i = 1; i < db.Entries().size(); ++i) {
        EXPECT_NE(db.Entries()[i - 1].Sequence, db.Entries()[i].Sequence);
    }
}

// With STD as the approach, the STD entries keep priority 0 and MyStyle's STD copy still wins at
// 1.
TEST(BuildSideDatabase, StandardApproachKeepsThePlayersOwnStandardDefinitionsOnTop) {
    const Built built = Build(FakeCard{{{"GENS", "STD"}}});
    EXPECT_EQ(built.database.Find("1S")->Priority, '0');
    EXPECT_EQ(Definition(built.database, "1H"), "P11-21 H5+ MDY01/02/2026");  // MyStyle's
    EXPECT_EQ(built.database.Find("1H")->Priority, '1');
}

TEST(BuildSideDatabase, OrderFileAdditionalConventionsAndConditionCounts) {
    const Built built =
        Build(FakeCard{{{"SPLINT", "X"}, {"BERGEN", "X"}, {"ZNEWCNVTS", "ORDERED ALPHA BETA ELSEWHERE"}}});
    const SideDatabase& db = built.database;
    EXPECT_EQ(db.Find("1H-3S")->Priority, '6');  // two conditions
    // The loaded SPLINT section's MyStyle copy ranks 9 and outranks the two-condition
    // SPLINT_BERGEN rank, 6.
    EXPECT_EQ(db.Find("1H-4C")->Priority, '9');  // MyStyle copy of a loaded section
    EXPECT_EQ(db.Find("1C")->Priority, '3');     // from the order file
    EXPECT_EQ(db.Find("1D")->Priority, '7');     // additional conventions
    EXPECT_EQ(Definition(db, "1D"), "P13 !B");   // equal digits: the later section name
    EXPECT_EQ(Definition(db, "1H-1S"), "P4+");   // MyStyle section named as an additional one
    // The additional conventions were ticked on the card.
    EXPECT_EQ(built.own.values.at("ALPHA"), "X");
}

TEST(BuildSideDatabase, SpecialSystemAndLevelFilter) {
    // The card's special system brings in its section at priority 7 and ticks it. VPRETEXT 3S
    // removes (4H)-X because 4H sorts above the limit, while (3N)-X stays.
    const Built built = Build(FakeCard{{{"SPECIALSYSTEM", "SIF"}, {"VPRETEXT", "3S"}}});
    const SideDatabase& db = built.database;
    EXPECT_EQ(Definition(db, "1S"), "P10-15 S4+");
    EXPECT_EQ(db.Find("1S")->Priority, '7');
    EXPECT_EQ(built.own.values.at("SIF"), "X");  // named by the card, so ticked
    EXPECT_EQ(Definition(db, "(3H)-X"), "P13+ !90");
    EXPECT_EQ(Definition(db, "(3N)-X"), "P15+");
    EXPECT_EQ(Definition(db, "(4H)-X"), "-");
}

TEST(SequenceKey, OurCallsOpponentsCallsAndPasses) {
    const CallCode h1 = BidCode(1, Hearts);
    // The opponents' calls appear in parentheses, and the candidate call ends the key.
    EXPECT_EQ(SequenceKey({h1, BidCode(2, Clubs)}, BidCode(2, Hearts), {}), "1H-(2C)-2H");
    // The side's own passes stay in the key, while the opponents' passes are left out, as the next
    // cases show too.
    EXPECT_EQ(SequenceKey({Pass, Pass}, BidCode(1, Spades), {}), "P-1S");
    EXPECT_EQ(SequenceKey({}, BidCode(1, NoTrump), {}), "1N");
    EXPECT_EQ(SequenceKey({BidCode(1, Clubs), Double, Redouble}, Pass, {}), "(1C)-X-(XX)-P");
    EXPECT_EQ(SequenceKey({BidCode(1, Clubs), Pass, BidCode(1, Hearts), Pass}, BidCode(1, Spades), {}),
              "1C-1H-1S");
    // A notrump start is marked.
    EXPECT_EQ(SequenceKey({BidCode(1, NoTrump), Pass}, BidCode(2, Clubs), {}), "@1N-2C");
    EXPECT_EQ(SequenceKey({BidCode(2, NoTrump), Pass}, BidCode(3, Clubs), {}), "@2N-3C");
    // Only 1N and 2N starts are marked; a 3N start is not.
    EXPECT_EQ(SequenceKey({BidCode(3, NoTrump), Pass}, BidCode(4, Clubs), {}), "3N-4C");
}

TEST(SequenceKey, RestartMarkers) {
    // 1C (1H) 1N (P): the side restarts at its 1NT.
    const std::vector<CallCode> calls{BidCode(1, Clubs), BidCode(1, Hearts), BidCode(1, NoTrump), Pass};
    // The restart names the side's call and a marker. @ and ^ start the key at that call with the
    // marker in front, while # drops the call too and keeps only what follows.
    EXPECT_EQ(SequenceKey(calls, BidCode(2, Clubs), {"1N", '@'}), "@1N-2C");
    EXPECT_EQ(SequenceKey(calls, BidCode(2, Clubs), {"1N", '^'}), "^1N-2C");
    EXPECT_EQ(SequenceKey(calls, BidCode(2, Clubs), {"1N", '#'}), "#2C");
    // Only the bidder's side's calls restart the key.
    EXPECT_EQ(SequenceKey({BidCode(1, NoTrump)}, BidCode(2, Clubs), {"1N", '#'}), "(1N)-2C");
    // Without a restart the whole auction is spelled out.
    EXPECT_EQ(SequenceKey(calls, BidCode(2, Clubs), {}), "1C-(1H)-1N-2C");
}

class FindDefinitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& [sequence, section] : std::vector<std::pair<std::string, std::string>>{
                 {"1S", "STD"}, {"P-1S", "STD"}, {"1H", "SIF"}, {"@1N-2C", "STD"}, {"1H-2H", "STD"},
                 {"1H-(2C)-3C", "STD"}}) {
            // Every entry is added and then Finish is called before any lookup. Tests that change
            // the data call Clear, Add and Finish again.
            database.Add({sequence, '0', section, "def " + sequence});
        }
        database.Finish();
    }
    FoundDefinition Find(std::string_view key, const LookupSituation& situation) {
        return FindDefinition(database, key, situation);
    }
    SideDatabase database;
};

TEST_F(FindDefinitionTest, PassedHandPrefersTheSpecialSystemThenTheFullKeyThenWithoutThePass) {
    LookupSituation situation;
    situation.Calls = {Pass, Pass};
    situation.Candidate = BidCode(1, Hearts);
    situation.SpecialSystem = "SIF";
    // The hand has passed and SIF is the special system, so the key without the pass is tried in
    // SIF first and is found there.
    FoundDefinition found = Find("P-1H", situation);
    EXPECT_TRUE(found.Found);
    EXPECT_EQ(found.Section, "SIF");
    EXPECT_EQ(found.Key, "1H");

    situation.Candidate = BidCode(1, Spades);
    found = Find("P-1S", situation);  // 1S is not the special system's
    EXPECT_EQ(found.Key, "P-1S");

    // __ means no special system. With only 1S stored, P-1S falls back to 1S, and dropping the
    // pass does not count as shortening.
    situation.SpecialSystem = "__";
    database.Clear();
    database.Add({"1S", '0', "STD", "def 1S"});
    database.Finish();
    found = Find("P-1S", situation);
    EXPECT_TRUE(found.Found);
    EXPECT_EQ(found.Key, "1S");
    EXPECT_FALSE(found.ByShortenedKey);
}

TEST_F(FindDefinitionTest, PassedHandRestartsAOneNotrumpSequence) {
    LookupSituation situation;
    situation.Candidate = BidCode(2, Clubs);
    situation.Restart = {"1N", '@'};
    // The leading pass is dropped and the 1N sequence is retried with the @ restart. Without a
    // restart nothing is found.
    const FoundDefinition found = Find("P-1N-2C", situation);
    EXPECT_TRUE(found.Found);
    EXPECT_EQ(found.Key, "@1N-2C");
    situation.Restart = {};
    EXPECT_FALSE(Find("P-1N-2C", situation).Found);
}

TEST_F(FindDefinitionTest, CheapInterferenceIsLookedThrough) {
    LookupSituation situation;
    situation.Calls = {Pass, BidCode(1, Hearts), BidCode(2, Clubs)};
    situation.Candidate = BidCode(2, Hearts);
    // The opponents' cheap 2C over partner's 1H is dropped to give 1H-2H, and ByShortenedKey
    // records that the key was shortened.
    FoundDefinition found = Find("1H-(2C)-2H", situation);
    EXPECT_TRUE(found.Found);
    EXPECT_TRUE(found.ByShortenedKey);
    EXPECT_EQ(found.Key, "1H-2H");
    // Found directly: not shortened.
    situation.Candidate = BidCode(3, Clubs);
    found = Find("1H-(2C)-3C", situation);
    EXPECT_FALSE(found.ByShortenedKey);
    // A jump over partner's call, a double, or too few calls: no shortening, key as given.
    situation.Candidate = BidCode(2, Hearts);
    situation.Calls = {Pass, BidCode(1, Hearts), BidCode(3, Clubs)};
    found = Find("1H-(3C)-2H", situation);
    EXPECT_FALSE(found.Found);
    EXPECT_EQ(found.Key, "1H-(3C)-2H");
    situation.Calls = {Pass, BidCode(1, Hearts), Double};
    EXPECT_FALSE(Find("1H-(X)-2H", situation).Found);
    situation.Calls = {BidCode(1, Hearts), BidCode(2, Clubs)};
    EXPECT_FALSE(Find("1H-(2C)-2H", situation).Found);
    situation.Calls = {Pass, BidCode(1, Hearts), BidCode(2, Clubs)};
    // A pass as the candidate is not retried in the shortened form either.
    situation.Candidate = Pass;
    EXPECT_FALSE(Find("1H-(2C)-P", situation).Found);
}

AddDefinitionRequest Request(std::string section, std::string sequence, std::string definition,
                             std::string date) {
    AddDefinitionRequest request;
    request.Section = std::move(section);
    request.Sequence = std::move(sequence);
    request.Definition = std::move(definition);
    request.Date = std::move(date);
    return request;
}

class DefinitionFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name joins the random seed and the test name so that separate runs do not
        // share files. SequenceFile.txt starts with a single STD entry written with CRLF line
        // ends.
        folder = std::filesystem::temp_directory_path() /
                 ("corvane-defs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        ASSERT_EQ(platform::WriteFileAtomically((folder / "SequenceFile.txt").string(),
                                                "[STD]\r\n1H=P12-21 H5+\r\n"),
                  "");
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // Errors are ignored, so an unreadable or absent file gives empty text.
    std::string Read(std::string_view name) {
        std::string text;
        std::string error;
        platform::ReadWholeFile((folder / std::string(name)).string(), text, error);
        return text;
    }
    std::filesystem::path folder;
};

TEST_F(DefinitionFilesTest, MyStyleIsCreatedEmptyAndTheOrderFileIsOptional) {
    // The constructor creates an empty MyStyle.txt, and a missing order file produces no message.
    DefinitionFiles files(folder.string(), (folder / "CnvtOrder.txt").string());
    EXPECT_TRUE(files.Messages().empty());
    EXPECT_TRUE(std::filesystem::exists(folder / "MyStyle.txt"));
    EXPECT_EQ(Read("MyStyle.txt"), "");
    EXPECT_EQ(files.SectionPriority("STD"), 0);
}

TEST_F(DefinitionFilesTest, AddStoresInMyStyleWithOneFreshStamp) {
    DefinitionFiles files(folder.string(), "");
    // Section and sequence are upper-cased, the comma becomes a blank, and the old MDY stamp is
    // replaced by one built from Date. The entry is written with a trailing blank, the section
    // ends with an empty line, and line ends are LF.
    AddDefinitionRequest request = Request("std", "1h-2h", "p6-9,h3+ MDY01/01/2020", "12/09/2026");
    AddDefinitionResult result = AddDefinition(files, request);
    EXPECT_TRUE(result.Stored) << result.Message;
    EXPECT_EQ(result.Section, "STD");
    EXPECT_EQ(result.File, "MyStyle.txt");
    EXPECT_EQ(Read("MyStyle.txt"), "[STD]\n1H-2H=P6-9 H3+ MDY12/09/2026 \n\n");
    // Saving again replaces the entry and its stamp.
    request.Date = "12/10/2026";
    EXPECT_TRUE(AddDefinition(files, request).Stored);
    EXPECT_EQ(Read("MyStyle.txt"), "[STD]\n1H-2H=P6-9 H3+ MDY12/10/2026 \n\n");

    // Removing the only MyStyle entry leaves that file empty. Removing 1H, found only in
    // SequenceFile.txt, empties that file too.
    EXPECT_EQ(RemoveDefinition(files, "STD", "1H-2H"), "");
    EXPECT_EQ(Read("MyStyle.txt"), "");
    EXPECT_EQ(RemoveDefinition(files, "STD", "1H"), "");
    EXPECT_EQ(Read("SequenceFile.txt"), "");
}

TEST_F(DefinitionFilesTest, MaintainerModeWritesTheProgramFileOrAsks) {
    DefinitionFiles files(folder.string(), "");
    std::vector<std::string> asked;
    std::vector<bool> answers;
    AddDefinitionRequest request = Request("STD", "1S", "P12-21 S5+", "12/09/2026");
    request.MaintainerMode = true;
    // Each question takes the next queued answer, so the test queues exactly as many answers as it
    // expects questions.
    request.Ask = [&](const std::string& question) {
        asked.push_back(question);
        const bool answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    };
    EXPECT_TRUE(AddDefinition(files, request).Stored);
    EXPECT_TRUE(asked.empty());
    // A known section in maintainer mode goes straight to SequenceFile.txt without a question, and
    // the file is rewritten with LF line ends.
    EXPECT_EQ(Read("SequenceFile.txt"), "[STD]\n1H=P12-21 H5+\n1S=P12-21 S5+ \n\n");

    request.Section = "NEWONE";
    answers = {false};
    // Declining the brand new section stores nothing and leaves the message empty.
    AddDefinitionResult result = AddDefinition(files, request);
    EXPECT_FALSE(result.Stored);
    EXPECT_EQ(result.Message, "");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "\"[NEWONE]\" is a brand new [Cnvt] Section!\rDo you want to add this new [Cnvt]?");

    // The two answers accept the new section and then place it in MyStyle.
    answers = {true, true};
    result = AddDefinition(files, request);
    EXPECT_EQ(asked.back(), "Add \"[NEWONE]\" to the MyStyle.File?");
    EXPECT_EQ(result.File, "MyStyle.txt");
    answers = {};  // now known in MyStyle: no question
    request.Sequence = "1D";
    EXPECT_EQ(AddDefinition(files, request).File, "MyStyle.txt");
    // There are three questions in all: one for the refused add and two for the accepted one.
    EXPECT_EQ(asked.size(), 3u);
}

TEST_F(DefinitionFilesTest, RefusesWhatCouldNotBeStoredWhole) {
    DefinitionFiles files(folder.string(), "");
    std::string many = "P1";
    // Joining MaxAlternatives copies with OR gives one alternative more than the limit, 50 against
    // 49 in the message.
    for (int i = 0; i < MaxAlternatives; ++i) many += " OR P1";
    AddDefinitionResult result = AddDefinition(files, Request("STD", "1C", many, "d"));
    EXPECT_FALSE(result.Stored);
    EXPECT_EQ(result.Message, "A definition can have at most 49 alternatives; this one has 50.");
    std::string longText;
    // Forty copies of a seven-character token make 280 characters, past the 255 the message names.
    for (int i = 0; i < 40; ++i) longText += "P12-14 ";
    result = AddDefinition(files, Request("STD", "1C", longText, "d"));
    EXPECT_FALSE(result.Stored);
    EXPECT_NE(result.Message.find("255"), std::string::npos);
    // Neither refused definition reaches MyStyle.txt.
    EXPECT_EQ(Read("MyStyle.txt"), "");
}

TEST(DefinitionDatabases, SwapSidesExchangesAndToggles) {
    DefinitionDatabases databases;
    databases.Side(1).Add({"1H", '0', "STD", "north-south"});
    databases.Side(1).Finish();
    // SwapSides exchanges the two sides' databases and flips Swapped on each call, so a second
    // call undoes the first.
    databases.SwapSides();
    EXPECT_TRUE(databases.Swapped);
    EXPECT_EQ(databases.Side(1).Count(), 0);
    EXPECT_EQ(databases.Side(2).Find("1H")->Definition, "north-south");
    databases.SwapSides();
    EXPECT_FALSE(databases.Swapped);
}

TEST(AdditionalConventions, Separators) {
    EXPECT_EQ(AdditionalConventions("A B,C_D"), (std::vector<std::string>{"A", "B", "C", "D"}));
    // __ yields no names.
    EXPECT_TRUE(AdditionalConventions("__").empty());
}

}  // namespace
}  // namespace corvane
