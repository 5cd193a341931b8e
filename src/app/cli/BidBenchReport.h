// What corvane-cli bidbench prints: the summary as text, or one JSON object per deal and one
// for the summary.
#pragma once

#include "measure/BidBenchSummary.h"

#include <string>

namespace corvane::cli {

void PrintDealJson(const BidBenchDeal& deal);
void PrintSummaryJson(const BidBenchSummary& ours, const TableSummary* tables);
// `heading` is the run's first line; `tables` only for recorded deals.
void PrintSummaryText(const std::string& heading, const BidBenchSummary& ours, const TableSummary* tables);

}  // namespace corvane::cli
