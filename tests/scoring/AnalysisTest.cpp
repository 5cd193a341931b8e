/*
 * Tests the scoring analysis. ClassifyHand places a hand in a category row and a role column from
 * the declarer, the contract and what each seat's auction showed. AddAnalysisResult adds a scored
 * comparison to an AnalysisRecord, and SumAnalysisTotals and AnalysisGrid turn the record into
 * display rows. Categories are checked as numbers; the grid test ties some of them to labels,
 * category 0 to "N-S Preempts" and category 8 to "Slams".
 */
#include "scoring/Analysis.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

constexpr CallCode Bid(int level, Strain strain) {
    // Each level takes five consecutive codes, one per strain, after three codes below the lowest
    // bid; so Bid(3, s) is 13 + s.
    return static_cast<CallCode>(3 + 5 * (level - 1) + strain);
}

AnalysisSlot Classify(TSeat declarer, CallCode contract, std::array<SeatAuction, 4> seats = {}) {
    return ClassifyHand(declarer, contract, seats);
}

TEST(ClassifyHand, ContractsFallIntoPartialsGamesAndSlams) {
    // With no auction details, partials give 4, games (4H, 3NT, 5C) give 6 and slams give 8; 4C
    // and 4D are still partials.
    EXPECT_EQ(Classify(South, Bid(4, Hearts)).Category, 6);
    EXPECT_EQ(Classify(South, Bid(3, NoTrump)).Category, 6);
    EXPECT_EQ(Classify(South, Bid(4, Clubs)).Category, 4);
    EXPECT_EQ(Classify(South, Bid(4, Diamonds)).Category, 4);
    EXPECT_EQ(Classify(South, Bid(5, Clubs)).Category, 6);
    EXPECT_EQ(Classify(South, Bid(2, Spades)).Category, 4);
    EXPECT_EQ(Classify(South, Bid(6, Clubs)).Category, 8);
    EXPECT_EQ(Classify(West, Bid(7, NoTrump)).Category, 8);
    // The role follows the declarer's side: North gives 0, East gives 1.
    EXPECT_EQ(Classify(North, Bid(2, Spades)).Role, 0);
    EXPECT_EQ(Classify(East, Bid(2, Spades)).Role, 1);
}

TEST(ClassifyHand, TheDefendersCallsMakeAHandContestedExceptInSlams) {
    std::array<SeatAuction, 4> seats{};
    seats[East].Meanings = MeaningSet{28, 30, 35};  // passes only
    EXPECT_EQ(Classify(South, Bid(2, Spades), seats).Category, 4);
    seats[West].Meanings.Insert(100);
    // One call with another meaning by a defender moves a partial from 4 to 5 and a game from 6 to
    // 7, but a slam stays 8.
    EXPECT_EQ(Classify(South, Bid(2, Spades), seats).Category, 5);
    EXPECT_EQ(Classify(South, Bid(4, Spades), seats).Category, 7);
    EXPECT_EQ(Classify(South, Bid(6, Spades), seats).Category, 8);
    // The declaring side's own calls do not count.
    EXPECT_EQ(Classify(East, Bid(4, Spades), seats).Category, 6);
}

TEST(ClassifyHand, PreemptsAndNotrumpOpeningsComeFirst) {
    std::array<SeatAuction, 4> seats{};
    seats[North].Meanings = MeaningSet{49};
    // North preempted and East-West bought the contract: North-South defending.
    const AnalysisSlot slot = Classify(East, Bid(4, Spades), seats);
    // The preempt check comes before the contract level, so this game is category 0, with role 1
    // for the East declarer.
    EXPECT_EQ(slot.Category, 0);
    EXPECT_EQ(slot.Role, 1);
    seats[West].Meanings = MeaningSet{177};
    EXPECT_EQ(Classify(East, Bid(4, Spades), seats).Category, 0);
    seats[North].Meanings = {};
    // With North's preempt gone, West's call on the defending side gives category 1.
    EXPECT_EQ(Classify(North, Bid(3, Hearts), seats).Category, 1);
    seats[West].Meanings = {};
    seats[East].Opened1NT = true;
    // A 1NT opening by a defender gives 3.
    EXPECT_EQ(Classify(North, Bid(3, Hearts), seats).Category, 3);
    seats[South].Opened1NT = true;
    // A 1NT opening on the declaring side gives 2.
    EXPECT_EQ(Classify(North, Bid(3, NoTrump), seats).Category, 2);
}

TEST(AddAnalysisResult, OnlyComparedResultsNotCountedBeforeAreAdded) {
    AnalysisRecord record;
    const AnalysisSlot slot{6, 1};
    EXPECT_EQ(AddAnalysisResult(record, slot, {1, 5, 1, false}, ImpScoring), 0);
    EXPECT_EQ(AddAnalysisResult(record, slot, {2, 5, 1, true}, ImpScoring), 0);
    EXPECT_EQ(record, AnalysisRecord{});
    // In IMP mode, the return is the second field, 5.
    EXPECT_EQ(AddAnalysisResult(record, slot, {2, 5, 1, false}, ImpScoring), 5);
    // The analysis keeps IMPs whatever the mode; the running total follows the stored mode.
    EXPECT_EQ(AddAnalysisResult(record, slot, {3, -2.5, 0.5, false}, MatchpointScoring), 0.5);
    EXPECT_EQ(record.Games[AnalysisCell(6, 1)], 2);
    EXPECT_DOUBLE_EQ(record.Imps[AnalysisCell(6, 1)], 2.5);
    // A slot in the totals row is never added to.
    EXPECT_EQ(AddAnalysisResult(record, {AnalysisTotalsRow, 0}, {2, 5, 1, false}, ImpScoring), 0);
}

TEST(AnalysisGrid, RowsShowCountsSumsAndAveragesWithTotalsAndBlanksForEmptyRows) {
    AnalysisRecord record;
    record.Games[AnalysisCell(0, 0)] = 2;
    record.Imps[AnalysisCell(0, 0)] = 7;
    record.Games[AnalysisCell(8, 1)] = 1;
    record.Imps[AnalysisCell(8, 1)] = -13;
    // Row 9, which SumAnalysisTotals fills, is overwritten, so the 99 does not survive.
    record.Games[AnalysisCell(9, 0)] = 99;  // stale totals are recomputed
    SumAnalysisTotals(record);
    const auto declaring = AnalysisGrid(record, 0);
    ASSERT_EQ(declaring.size(), 11u);
    EXPECT_EQ(declaring[0], (std::vector<std::string>{"", "Hands", "IMPS", "Ave"}));
    // Hands are right-aligned in nine characters, IMPs have two decimals and Ave is IMPs over
    // hands: 7 / 2 = 3.50.
    EXPECT_EQ(declaring[1],
              (std::vector<std::string>{"N-S Preempts", "        2", "7.00", "3.50"}));
    // A row with no hands shows single spaces instead of zeros.
    EXPECT_EQ(declaring[2], (std::vector<std::string>{"E-W Preempts", " ", " ", " "}));
    EXPECT_EQ(declaring[10], (std::vector<std::string>{"Totals", "        2", "7.00", "3.50"}));
    const auto both = AnalysisGrid(record, 2);
    EXPECT_EQ(both[9], (std::vector<std::string>{"Slams", "        1", "-13.00", "-13.00"}));
    // Role 2 combines both roles: 2 + 1 = 3 hands, 7 - 13 = -6 IMPs, -6 / 3 = -2.00.
    EXPECT_EQ(both[10], (std::vector<std::string>{"Totals", "        3", "-6.00", "-2.00"}));
    EXPECT_EQ(AnalysisCaption("Ann"), "Scoring Analysis for Ann");
}

}  // namespace
}  // namespace corvane
