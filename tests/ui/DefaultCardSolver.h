// A solver for window tests that plays nothing of its own, so the table plays each seat's
// default card, and reports a double-dummy table of zeros.
#pragma once

#include "table/SolverLibrary.h"

namespace corvane::ui::test {

class DefaultCardSolver : public SolverLibrary {
public:
    std::int32_t Initialize(const PlayBlock&) override { return 0; }
    std::int32_t PlayCard(int, int) override { return 0; }
    std::int32_t TakeBackCard() override { return 0; }
    bool HasSingleDummyPlay() const override { return false; }
    std::int32_t GetSD(const std::array<CardCode, 13>&, GetSDResult&) override { return -1; }
    std::int32_t SolveBoard(const SolvePosition&, SolveResult& result) override {
        result.fill(0);
        return SolveOk;
    }
    std::int32_t CalcDDtable(const DealHoldings&, DDTableResult& result) override {
        result.fill(0);
        return SolveOk;
    }
};

}  // namespace corvane::ui::test
