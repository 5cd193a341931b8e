/*
 * Tests that each side's definition database is built from that side's convention card. SetUp
 * reads two card files from the source data directory into sides 1 and 2, records their file
 * names, updates defences, then builds the databases from read-only definition files. The
 * Definition helper looks a sequence up in one side's database. The tests check what each side
 * gets, that SwapSides exchanges cards, file names and databases, and that definition queries read
 * the selected side's card.
 */
#include "bidding/SideDatabases.h"
#include "convention/CardFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace corvane {
namespace {

const std::filesystem::path Data = std::filesystem::path(CORVANE_SOURCE_DIR) / "data";

class SideDatabasesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* names[2] = {"Std American.cc", "Two over One.cc"};
        for (int side = 1; side <= 2; ++side) {
            std::optional<ConventionCard> card = ReadCardFile(Data / names[side - 1]);
            ASSERT_TRUE(card.has_value());
            cards.Card(side) = *card;
            cards.State(side).CardFileName = names[side - 1];
        }
        // Called before the build so each side's defence settings, checked below as LANDY and
        // DONT, are in place when its databases are assembled.
        cards.UpdateDefences();
        BuildDefinitionDatabases(files, cards, databases);
    }
    std::string Definition(int side, std::string_view sequence) const {
        const DefinitionEntry* entry = databases.Side(side).Find(sequence);
        // A missing entry becomes "-" so absence can be compared as a string like any other
        // result.
        return entry == nullptr ? "-" : entry->Section + ": " + entry->Definition;
    }

    DefinitionFiles files =
        DefinitionFiles::ReadOnly(Data.string(), (Data / std::string(SectionOrderFileName)).string());
    ConventionCards cards;
    DefinitionDatabases databases;
};

TEST_F(SideDatabasesTest, EachSideGetsTheSectionsOfItsCard) {
    EXPECT_EQ(Definition(1, "@4N-5C"), "{RKC: A0 OR A4 !0.OR.4.ACES");
    EXPECT_EQ(Definition(2, "@4N-5C"), "RKC_MW>0314: Y0 OR Y3 !0.OR.3.KEY.CARDS");
    // Only side 2's card yields this sequence, as the 2/1 section.
    EXPECT_EQ(Definition(1, "1H-2C-2N"), "-");
    EXPECT_EQ(Definition(2, "1H-2C-2N"), "2/1: P12-14 B !112");
    // Takeout doubles of preempts through 4H on both cards.
    EXPECT_NE(Definition(1, "(4H)-X-P"), "-");
    // The takeout doubles stop at 4H, so the same call over 4S finds nothing.
    EXPECT_EQ(Definition(1, "(4S)-X-P"), "-");
    // Each side's defence to the other side's strong notrump.
    EXPECT_EQ(cards.State(1).DirectDefence, "LANDY");
    EXPECT_NE(Definition(1, "(1N)-2C-2D"), "-");
    // Side 1's Landy gives the double of 1NT no entry here, while side 2's DONT does.
    EXPECT_EQ(Definition(1, "(1N)-X-2C"), "-");
    EXPECT_EQ(cards.State(2).DirectDefence, "DONT");
    EXPECT_NE(Definition(2, "(1N)-X-2C"), "-");
}

TEST_F(SideDatabasesTest, SwappingSidesMovesCardsFileNamesAndDatabases) {
    SwapSides(cards, databases);
    EXPECT_TRUE(databases.Swapped);
    EXPECT_EQ(cards.State(1).CardFileName, "Two over One.cc");
    EXPECT_EQ(Definition(1, "1H-2C-2N"), "2/1: P12-14 B !112");
    EXPECT_EQ(cards.Card(1).Value("GENS"), "2/1");
    // Rebuilding from the swapped cards gives the same databases.
    DefinitionDatabases rebuilt;
    BuildDefinitionDatabases(files, cards, rebuilt);
    for (int side = 1; side <= 2; ++side) {
        // Only the entry counts are compared, not the entries themselves.
        EXPECT_EQ(rebuilt.Side(side).Count(), databases.Side(side).Count());
    }
}

TEST_F(SideDatabasesTest, DefinitionsAskTheCurrentCard) {
    cards.SelectSide(1);
    DefinitionContext context;
    UseCardQueries(context, cards, OneNTSituation{});
    EXPECT_EQ(context.OneNTLow, 15);
    EXPECT_EQ(context.OneNTHigh, 17);
    EXPECT_FALSE(context.VeryLightOpenings);
    EXPECT_EQ(context.CardBounds("SOC"), std::make_pair(8, 16));
    // An unknown code gives nullopt and leaves cards.ErrorState at zero.
    EXPECT_EQ(context.CardBounds("XYZ"), std::nullopt);
    EXPECT_EQ(cards.ErrorState, 0);  // the definition reports the bad code itself
    EXPECT_TRUE(context.CardTicked("SPLINT"));
    EXPECT_TRUE(context.CardTicked("1M1N=N"));

    CandidateMeaning candidate;
    ApplyDefinition(DefinitionTokens("PSOC [SPLINT"), 1, context, candidate);
    EXPECT_EQ(candidate.Info.MinPts, 8);
    EXPECT_EQ(candidate.Info.MaxPts, 16);
    // The unknown points code is recorded on the candidate as definition_error::PointsCode.
    ApplyDefinition(DefinitionTokens("PXYZ"), 1, context, candidate);
    EXPECT_EQ(candidate.ErrorState, definition_error::PointsCode);
}

}  // namespace
}  // namespace corvane
