/*
 * Checks that HelpTargetFor turns each help document name the forms use into a page under
 * data/help that exists and, when the target carries an anchor, holds a matching name attribute,
 * and that every HelpTopics entry names a real file. The second test pins the mapping itself:
 * names match whatever their case, a "#" splits page from anchor, some names give only a summary
 * card file, and unknown, empty or suffix-only names give no target.
 */
#include "settings/HelpTopics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace corvane {
namespace {

const std::filesystem::path HelpSource = std::filesystem::path(CORVANE_SOURCE_DIR) / "data" / "help";

// A page that cannot be opened reads as an empty string, so the emptiness check below reports it
// against the document that led there.
std::string PageText(const std::string& page) {
    std::ifstream in(HelpSource / page);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(HelpTopics, EveryDocumentTheFormsNameOpensAPlaceThatExists) {
    for (const char* document :
         {"Answers.chm", "BidDef.chm", "BiddingHintHelp.rtf", "BidCodeHelp.rtf", "PelloryCC.CHM",
          "CustomDealer.chm", "PracticeHlp.rtf", "BridgeFiles.rtf", "Results.CHM",
          "Play a Match Help.rtf", "Match Delete Help.rtf", "Options.CHM"}) {
        const std::optional<HelpTarget> target = HelpTargetFor(document);
        ASSERT_TRUE(target) << document;
        const std::string text = PageText(target->Page);
        EXPECT_FALSE(text.empty()) << document;
        if (!target->Anchor.empty()) {
            // The anchor must appear literally as a name="..." attribute in the raw page text.
            EXPECT_NE(text.find("name=\"" + target->Anchor + "\""), std::string::npos) << document;
        }
    }
    for (const HelpTopic& topic : HelpTopics) {
        EXPECT_TRUE(std::filesystem::is_regular_file(HelpSource / topic.Page)) << topic.Page;
    }
}

TEST(HelpTopics, NamesAreMatchedWithoutCaseAndSummariesNameTheirCard) {
    EXPECT_EQ(HelpTargetFor("BIDDEF.CHM"), (HelpTarget{"definitions.html", "", ""}));
    EXPECT_EQ(HelpTargetFor("answers.chm"), (HelpTarget{"faq.html", "", ""}));
    EXPECT_EQ(HelpTargetFor("Scoring.html#match"), (HelpTarget{"scoring.html", "match", ""}));
    // A card name comes back with page and anchor empty, so callers tell the two kinds of target
    // apart by which fields are set.
    EXPECT_EQ(HelpTargetFor("2over1.rtf"), (HelpTarget{"", "", "Two over One.cc"}));
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(CORVANE_SOURCE_DIR) / "data" /
                                                 HelpTargetFor("StdAmerican.rtf")->SummaryCard));
    EXPECT_EQ(HelpTargetFor("Our Own.cc"), (HelpTarget{"", "", "Our Own.cc"}));
    EXPECT_EQ(HelpTargetFor(".cc"), std::nullopt);
    EXPECT_EQ(HelpTargetFor("SAYC.PDF"), std::nullopt);
    EXPECT_EQ(HelpTargetFor(""), std::nullopt);
}

}  // namespace
}  // namespace corvane
