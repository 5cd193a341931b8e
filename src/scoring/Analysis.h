// The scoring analysis: per player, IMP statistics of the hands played, by kind of hand and by
// which side declared.
#pragma once

#include "bidding/MeaningCodes.h"
#include "cards/Call.h"
#include "cards/ScoringMode.h"
#include "scoring/AnalysisRecord.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

inline constexpr int AnalysisCategories = 10;
inline constexpr int AnalysisTotalsRow = 9;
inline constexpr std::array<std::string_view, AnalysisCategories> AnalysisRowLabels{
    "N-S Preempts",
    "E-W Preempts",
    "N-S Opens 1NT",
    "E-W Opens 1NT",
    "Uncontested Partials",
    "Contested Partials",
    "Uncontested Games",
    "Contested Games",
    "Slams",
    "Totals"};

// Role 0: North-South declared; role 1: East-West declared.
struct AnalysisSlot {
    int Category = 4;
    int Role = 0;
};

// The cell of a category and role in the record's lists.
constexpr int AnalysisCell(int category, int role) {
    return 2 * category + role;
}

// What each seat showed in the auction.
struct SeatAuction {
    MeaningSet Meanings;
    bool Opened1NT = false;
};

// The kind of hand, from the final contract and what each seat's calls meant.
AnalysisSlot ClassifyHand(TSeat declarer, CallCode contract,
                          const std::array<SeatAuction, 4>& seats);

// The person's result on the board just recorded, as the hand file holds it after comparing.
struct AnalysedResult {
    int ResultsOnBoard = 0;
    double ScoreIMP = 0;
    double ScoreMP = 0;
    bool FinishedBefore = false;  // the board was already finished: nothing counts again
};

// Counts the result in the slot when the board has another result to compare with, and returns
// what the running total grows by: matchpoints when the stored scoring mode is matchpoints,
// else IMPs; 0 when nothing was counted.
double AddAnalysisResult(AnalysisRecord& record, AnalysisSlot slot, const AnalysedResult& result,
                         int storedScoringMode);

// Category 9 of each role becomes the sum of categories 0..8.
void SumAnalysisTotals(AnalysisRecord& record);

// One grid of the form (0 declaring, 1 defending, 2 both): a header and ten rows of label,
// "Hands", "IMPS", "Ave"; a row with no hands shows blanks.
std::vector<std::vector<std::string>> AnalysisGrid(const AnalysisRecord& record, int grid);

std::string AnalysisCaption(std::string_view player);

}  // namespace corvane
