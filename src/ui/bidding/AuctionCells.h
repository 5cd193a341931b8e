// The auction as the grid shows it: columns West, North, East, South, one row per round.
#pragma once

#include "cards/Auction.h"
#include "cards/Call.h"
#include "ui/common/MarkupGrid.h"

#include <vector>

namespace corvane::ui {

inline constexpr int AuctionColumns = 4;

// The grid column of a seat: West first.
constexpr int AuctionColumn(TSeat seat) { return (seat + 1) & 3; }

// Calls in the order made, the first by `dealer`. Cells before the dealer's first call hold the
// "no call" dashes; an empty auction gives one row of blanks.
TextGrid AuctionCells(TSeat dealer, const std::vector<CallCode>& calls);

// The auction as it stands, alerts included: a call that carries an explanation shows its mark
// "(n)", and the explanation lines "(n)=text" follow the rounds, one row each holding the line in
// its first cell only (the grid lets it run across the row).
TextGrid AuctionCells(const Auction& auction);
// How many rows of AuctionCells(auction) hold calls; the rest are explanation lines.
size_t AuctionCallRows(const TextGrid& cells);

}  // namespace corvane::ui
