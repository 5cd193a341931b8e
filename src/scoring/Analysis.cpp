/*
 * Sorts each played hand into one of nine kinds and keeps, per kind and declaring side, a count of
 * hands and a sum of IMPs. ClassifyHand picks the slot and AddAnalysisResult counts a result into
 * it. SumAnalysisTotals rebuilds the totals row, and AnalysisGrid turns the record into text rows
 * for one of three views.
 */
#include "scoring/Analysis.h"

#include <cstdio>

namespace corvane {

namespace {

// The preemptive openings and overcalls.
constexpr MeaningSet PreemptMeanings{49, 86, 153, 177};
// Calls of the defending side that leave a hand uncontested.
constexpr MeaningSet QuietMeanings{28, 30, 35};

bool HoldsOtherThan(const MeaningSet& set, const MeaningSet& allowed) {
    for (int code = 0; code < MeaningCodeCount; ++code) {
        if (set.Contains(code) && !allowed.Contains(code)) return true;
    }
    return false;
}

std::string Format(const char* format, auto value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

AnalysisSlot ClassifyHand(TSeat declarer, CallCode contract,
                          const std::array<SeatAuction, 4>& seats) {
    AnalysisSlot slot;
    slot.Role = declarer == North || declarer == South ? 0 : 1;
    const auto either = [&](TSeat a, TSeat b, auto test) {
        return test(seats[a]) || test(seats[b]);
    };
    const auto preempted = [](const SeatAuction& s) {
        return s.Meanings.Intersects(PreemptMeanings);
    };
    const auto opened1NT = [](const SeatAuction& s) { return s.Opened1NT; };
    // The checks run in order and the first match wins. A preempt outranks a 1NT opening, and
    // North-South is tested before East-West, so a hand where both sides preempted counts as an
    // N-S preempt.
    if (either(North, South, preempted)) {
        slot.Category = 0;
    } else if (either(East, West, preempted)) {
        slot.Category = 1;
    } else if (either(North, South, opened1NT)) {
        slot.Category = 2;
    } else if (either(East, West, opened1NT)) {
        slot.Category = 3;
    } else if (contract >= 28) {
        slot.Category = 8;
    } else {
        // Categories 4 and 6 are the uncontested rows; one step up gives the contested row of the
        // same kind.
        slot.Category = contract >= 20 || contract == 17 ? 6 : 4;
        const TSeat defender = LHO(declarer);
        // The defenders are declarer's LHO and that seat's partner; any meaning of theirs outside
        // QuietMeanings makes the hand contested.
        const MeaningSet defence = seats[defender].Meanings | seats[Partner(defender)].Meanings;
        if (HoldsOtherThan(defence, QuietMeanings)) ++slot.Category;
    }
    return slot;
}

double AddAnalysisResult(AnalysisRecord& record, AnalysisSlot slot, const AnalysedResult& result,
                         int storedScoringMode) {
    // A board already finished, or one with no second result to compare with, adds nothing.
    if (result.FinishedBefore || result.ResultsOnBoard < 2) return 0;
    // A slot outside categories 0..8 or roles 0..1 is dropped, so the totals row is never counted
    // into here.
    if (slot.Category < 0 || slot.Category >= AnalysisTotalsRow || slot.Role < 0 || slot.Role > 1)
        return 0;
    const int cell = AnalysisCell(slot.Category, slot.Role);
    ++record.Games[cell];
    record.Imps[cell] += result.ScoreIMP;
    // The record always takes IMPs; only the returned amount follows the stored scoring mode.
    return storedScoringMode == MatchpointScoring ? result.ScoreMP : result.ScoreIMP;
}

void SumAnalysisTotals(AnalysisRecord& record) {
    for (int role = 0; role < 2; ++role) {
        const int total = AnalysisCell(AnalysisTotalsRow, role);
        record.Games[total] = 0;
        record.Imps[total] = 0;
        for (int c = 0; c < AnalysisTotalsRow; ++c) {
            record.Games[total] += record.Games[AnalysisCell(c, role)];
            record.Imps[total] += record.Imps[AnalysisCell(c, role)];
        }
    }
}

std::vector<std::vector<std::string>> AnalysisGrid(const AnalysisRecord& record, int grid) {
    std::vector<std::vector<std::string>> rows{{"", "Hands", "IMPS", "Ave"}};
    // The totals row (category 9) is read as stored, so SumAnalysisTotals must run first for it to
    // match the rows above.
    for (int c = 0; c < AnalysisCategories; ++c) {
        std::int64_t count = 0;
        double sum = 0;
        for (int role = 0; role < 2; ++role) {
            // Grid 0 or 1 reads only that role's cell, and grid 2 adds both. For example, 3 hands
            // and 5 IMPs declaring plus 1 hand and -1 IMP defending show 4 hands, 4.00 IMPs and a
            // 1.00 average.
            if (grid != 2 && grid != role) continue;
            count += record.Games[AnalysisCell(c, role)];
            sum += record.Imps[AnalysisCell(c, role)];
        }
        std::vector<std::string> row{std::string(AnalysisRowLabels[c]), " ", " ", " "};
        if (count != 0) {
            row[1] = Format("%9lld", static_cast<long long>(count));
            row[2] = Format("%.2f", sum);
            row[3] = Format("%.2f", sum / static_cast<double>(count));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string AnalysisCaption(std::string_view player) {
    return "Scoring Analysis for " + std::string(player);
}

}  // namespace corvane
