#include "bidding/DefinitionStore.h"

#include "bidding/BidSelection.h"
#include "bidding/BiddingCase.h"
#include "bidding/HintPadSession.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace corvane::test {
namespace {

TEST(SequenceCheck, AcceptsCallsTheBidderCanLookUp) {
    for (const char* good :
         {"", "1C-(1D)-X", "@1N-2C", "1M-2M", "1m-(2M)-XX", "P-1S-", "#2C-2D[NEGX", "1s-2n"}) {
        EXPECT_TRUE(SequenceCheck(good)) << good;
    }
    for (const char* bad : {"1C--1H", "8C", "1Z", "1C-2", "-", "(1D", "1NT"}) {
        EXPECT_FALSE(SequenceCheck(bad)) << bad;
    }
}

TEST(ExpandedSequences, EitherMajorAndEitherMinorStandForOneEntryPerSuit) {
    using Entries = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(ExpandedSequences("1M-2M", "P10-12 S3+"),
              (Entries{{"1H-2H", "P10-12 H3+"}, {"1S-2S", "P10-12 S3+"}}));
    // Codes that only start with a suit letter stay; brackets keep their letters.
    EXPECT_EQ(ExpandedSequences("1m-1M[MW", "D4+ CTL2 CC1 SHAPE4 STOP1 C2-"),
              (Entries{{"1C-1H[MW", "C4+ CTL2 CC1 SHAPE4 STOP1 D2-"},
                       {"1C-1S[MW", "C4+ CTL2 CC1 SHAPE4 STOP1 D2-"},
                       {"1D-1H[MW", "D4+ CTL2 CC1 SHAPE4 STOP1 C2-"},
                       {"1D-1S[MW", "D4+ CTL2 CC1 SHAPE4 STOP1 C2-"}}));
    EXPECT_EQ(ExpandedSequences("1N-2C", "P8+"), (Entries{{"1N-2C", "P8+"}}));
}

// A bidder on copies of the shipped files, so a stored definition is written to a scratch folder.
class StoredDefinitionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const auto& entry : std::filesystem::directory_iterator(CORVANE_SOURCE_DIR "/data")) {
            if (!entry.is_regular_file()) continue;  // the help pages
            std::filesystem::copy_file(entry.path(), std::filesystem::path(folder.Path()) /
                                                         entry.path().filename());
        }
        ASSERT_EQ(LoadBiddingData(data, folder.Path(), "Std American.cc", "Std American.cc"), "");
        // The files as the table opens them, written back when a definition is stored.
        data.Definitions = std::make_unique<DefinitionFiles>(folder.Path() + "/", folder.File("CnvtOrder.txt"));
        BuildDatabases(data);
        AttachBiddingData(c, data);
        DealHoldings deal{};
        // South: 14 HCP, five spades and four hearts.
        ASSERT_TRUE(DealFromPbn(
            "S:AKQ32.K432.Q2.32 JT9.QJT.AKJ.QJT9 874.A987.T98.876 65.65.76543.AK54", deal));
        SeatDeal(c, deal);
        StartAuction(c, South);
    }

    PadSaveRequest Request(const std::string& sequence, const std::string& definition) {
        PadSaveRequest request;
        request.Sequence = sequence;
        request.Definition = definition;
        request.Call = BidCode(1, Hearts);
        request.Date = "12/13/26";
        return request;
    }

    TempFolder folder;
    BiddingData data;
    BidderContext c;
};

TEST_F(StoredDefinitionTest, ACorrectedDefinitionChangesTheComputersNextCall) {
    ChooseComputerCall(c, false);
    ASSERT_EQ(c.ChosenCall, BidCode(1, Spades));

    // The person tests 1H, finds it wanting and stores a definition that makes it this hand's call.
    HintPadSession pad(c, BidMode::TestPad, BidCode(1, Hearts));
    EXPECT_EQ(pad.Sequence(), "1H");
    PadFields fields = pad.Pad().Fields();
    fields.Points = "12-21";
    fields.Suits = {"", "", "4+", "5+"};
    fields.Other = "R300";
    pad.Pad().Edit(fields);
    const PadSaveResult saved = pad.Save(data, Request("1H", ""));
    ASSERT_TRUE(saved.Saved) << saved.Message;
    EXPECT_NE(ReadFile(folder.File("MyStyle.txt")).find("1H=P12-21 S5+ H4+ R300 MDY12/13/26"),
              std::string::npos);

    ChooseComputerCall(c, false);
    EXPECT_EQ(c.ChosenCall, BidCode(1, Hearts));
    // The pad on the stored definition shows it as the database's, with its score.
    HintPadSession again(c, BidMode::Hint, BidCode(1, Hearts));
    EXPECT_EQ(again.DefinitionSource(), definition_source::Database);
    EXPECT_EQ(again.Pad().Fields().Other, "R300");
    EXPECT_EQ(again.RangeText(), "12-21");
    EXPECT_GE(again.Score(), 500);

    // Erasing its only alternative and saving removes the entry again.
    again.Erase();
    ASSERT_TRUE(again.Save(data, Request("1H", "")).Saved);
    EXPECT_EQ(ReadFile(folder.File("MyStyle.txt")).find("1H="), std::string::npos);
    ChooseComputerCall(c, false);
    EXPECT_EQ(c.ChosenCall, BidCode(1, Spades));
}

TEST_F(StoredDefinitionTest, BadDefinitionsAreRefusedAndNothingIsStored) {
    const std::string before = ReadFile(folder.File("MyStyle.txt"));
    const DefinitionContext context;
    PadSaveResult result = SavePadDefinition(data, context, Request("1C--1H", "P12+"));
    EXPECT_EQ(result.Message, BadSequenceMessage);
    result = SavePadDefinition(data, context, Request("1H", "P12+ OR Z5"));
    EXPECT_FALSE(result.Saved);
    EXPECT_EQ(result.Message, "Bid: 1H\rCoding Error: Unknown Bid Information code");
    result = SavePadDefinition(data, context, Request("1H", "L13"));
    EXPECT_EQ(result.Message, "Bid: 1H\rCoding Error: LTC mistake");

    // Sequence and definition together reaching 1000 characters are refused; one less passes
    // the length check (and is then too long for a line of the file).
    std::string definition = "P12+";
    while (definition.size() < 998) definition += " B";
    definition.resize(998);
    result = SavePadDefinition(data, context, Request("1H", definition));
    EXPECT_EQ(result.Message, DefinitionTooLongMessage);
    definition.pop_back();
    result = SavePadDefinition(data, context, Request("1H", definition));
    EXPECT_NE(result.Message, DefinitionTooLongMessage);
    EXPECT_FALSE(result.Saved);
    EXPECT_EQ(ReadFile(folder.File("MyStyle.txt")), before);

    // No sequence: nothing to store, and that is no failure.
    result = SavePadDefinition(data, context, Request("", "P12+"));
    EXPECT_TRUE(result.Saved);
    EXPECT_EQ(ReadFile(folder.File("MyStyle.txt")), before);
}

TEST_F(StoredDefinitionTest, EitherMajorIsStoredOncePerSuitAndMaintainersAreAsked) {
    PadSaveRequest request = Request("1M-2M", "P10-12,S3+");
    ASSERT_TRUE(SavePadDefinition(data, DefinitionContext{}, request).Saved);
    const std::string myStyle = ReadFile(folder.File("MyStyle.txt"));
    EXPECT_NE(myStyle.find("1H-2H=P10-12 H3+ MDY"), std::string::npos);
    EXPECT_NE(myStyle.find("1S-2S=P10-12 S3+ MDY"), std::string::npos);

    // In maintainer mode a brand-new section is confirmed first; declining stores nothing.
    std::vector<std::string> asked;
    request = Request("1H-3H", "P4-7 H4+");
    request.Section = "newsect";
    request.MaintainerMode = true;
    request.Ask = [&asked](const std::string& question) {
        asked.push_back(question);
        return false;
    };
    const PadSaveResult declined = SavePadDefinition(data, DefinitionContext{}, request);
    EXPECT_FALSE(declined.Saved);
    EXPECT_EQ(declined.Message, "");
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_EQ(asked[0],
              "\"[NEWSECT]\" is a brand new [Cnvt] Section!\rDo you want to add this new [Cnvt]?");
    EXPECT_EQ(ReadFile(folder.File("MyStyle.txt")).find("NEWSECT"), std::string::npos);
}

}  // namespace
}  // namespace corvane::test
