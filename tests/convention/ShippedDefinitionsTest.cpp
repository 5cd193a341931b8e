// The definition and code files the program ships must read cleanly: every definition applies
// without a coding error and every alert number it names has a text.
#include "bidding/CodeTables.h"
#include "bidding/DefinitionDatabase.h"
#include "bidding/DefinitionLanguage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace corvane {
namespace {

// True only for a non-empty run of ASCII digits; the cast keeps bytes above 127 from reaching
// isdigit as negative values, which would be undefined behaviour.
bool IsNumber(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

// Points at the data folder inside the source tree, so the files are read where they are kept, not
// from a built copy.
const std::string DataFolder = std::string(CORVANE_SOURCE_DIR) + "/data/";

TEST(ShippedDefinitions, EveryAlternativeAppliesAndEveryAlertNumberHasAText) {
    const DefinitionFiles files =
        DefinitionFiles::ReadOnly(DataFolder, DataFolder + std::string(SectionOrderFileName));
    const AlertTableLoad alerts = LoadAlertTable(DataFolder);
    ASSERT_FALSE(alerts.Failed);
    const TSectionList& sections = files.Sequences().Sections();
    ASSERT_GT(sections.Count(), 0);
    ASSERT_GE(sections.IndexOf(StandardSection), 0);

    DefinitionContext context;
    // Any name asked for gets the bounds 8 to 16, so definitions that consult card bounds can
    // apply without a real deal.
    context.CardBounds = [](std::string_view) { return std::make_pair(8, 16); };
    int applied = 0;
    for (int s = 0; s < sections.Count(); ++s) {
        for (const std::string& line : sections.Lines(s)) {
            if (line.empty()) continue;
            std::string_view sequence;
            ASSERT_TRUE(IniLineName(line, sequence)) << line;
            const std::vector<std::string> tokens = DefinitionTokens(IniLineValue(line));
            ASSERT_GT(AlternativeCount(tokens), 0) << line;
            ASSERT_LE(AlternativeCount(tokens), MaxAlternatives) << line;
            // Alternatives are numbered from 1, so the loop runs from 1 through AlternativeCount
            // inclusive.
            for (int i = 1; i <= AlternativeCount(tokens); ++i) {
                CandidateMeaning candidate;
                ApplyDefinition(tokens, i, context, candidate);
                EXPECT_EQ(candidate.ErrorState, 0) << sections.Name(s) << ": " << line;
                const std::string& explanation = candidate.Info.Explanation;
                // Only an all-digit explanation is looked up as an alert number; other
                // explanations are not checked against the table.
                if (IsNumber(explanation)) {
                    EXPECT_NE(AlertText(alerts.Table, explanation), "") << line;
                }
                ++applied;
            }
        }
    }
    // A data folder that read as nearly empty would let the loops above pass with nothing checked,
    // so a minimum count is required.
    EXPECT_GT(applied, 100);
    EXPECT_TRUE(files.Messages().empty());
    EXPECT_NE(files.SectionPriority("DRU>REG"), 0);
}

TEST(ShippedCodeTables, EveryTableHasEntriesAndAlertsAreNumbered) {
    for (int table = 0; table < code_table::Count; ++table) {
        const CodeTable entries = LoadCodeTable(table, DataFolder);
        // Each table must hold more than five lines; the file name is streamed so a failure says
        // which table.
        EXPECT_GT(entries.Lines().size(), 5u) << CodeTableInfos[table].File;
        for (const std::string& line : entries.Lines()) {
            EXPECT_NE(line.find('='), std::string::npos) << line;
            // The text part of every entry must fit in ShownTextLength characters.
            EXPECT_LE(CodeTable::EntryText(line).size(), ShownTextLength) << line;
        }
    }
    const CodeTable alerts = LoadCodeTable(code_table::Alerts, DataFolder);
    for (const std::string& line : alerts.Lines()) {
        // Every alert code must be all digits, the same test used to recognize alert numbers in
        // definitions.
        EXPECT_TRUE(IsNumber(CodeTable::EntryCode(line))) << line;
    }
    EXPECT_EQ(alerts.Value("51"), "Splinter: a singleton or void in the bid suit, support for partner");
}

}  // namespace
}  // namespace corvane
