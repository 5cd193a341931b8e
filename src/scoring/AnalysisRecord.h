// The scoring analysis as the player file keeps it: per category and role a count of games and a
// sum of IMPs.
#pragma once

#include <array>
#include <cstdint>

namespace corvane {

inline constexpr int AnalysisCells = 20;
struct AnalysisRecord {
    std::array<std::int32_t, AnalysisCells> Games{};
    std::array<double, AnalysisCells> Imps{};
    bool operator==(const AnalysisRecord&) const = default;
};

}  // namespace corvane
