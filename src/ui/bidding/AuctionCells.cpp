/*
 * Lays an auction out as a text grid of four seat columns, West first, one row per round of calls.
 * The code-based overload places calls after dash cells for seats before the dealer. The
 * stored-auction overload reuses it, then appends each call's alert suffix and the explanation
 * lines as one-cell rows, which AuctionCallRows relies on to tell call rows from explanation rows.
 */
#include "ui/bidding/AuctionCells.h"

#include "cards/CallText.h"

namespace corvane::ui {

TextGrid AuctionCells(TSeat dealer, const std::vector<CallCode>& calls) {
    TextGrid rows(1, std::vector<std::string>(AuctionColumns, " "));
    const int first = AuctionColumn(dealer);
    // Seats before the dealer's column get dashes: a dealer in column 2 gives two dash cells, so
    // the fourth call (i=3) lands in slot 5, which is row 1, column 1.
    for (int c = 0; c < first; ++c) rows[0][size_t(c)] = std::string(NoCallDisplayText);
    for (size_t i = 0; i < calls.size(); ++i) {
        const size_t slot = size_t(first) + i;
        const size_t row = slot / AuctionColumns;
        if (row >= rows.size()) rows.emplace_back(AuctionColumns, " ");
        rows[row][slot % AuctionColumns] = CallDisplayText(calls[i]);
    }
    return rows;
}

TextGrid AuctionCells(const Auction& auction) {
    std::vector<CallCode> codes;
    for (const std::string& call : auction.Calls) codes.push_back(CallFromText(call));
    TextGrid rows = AuctionCells(auction.Dealer, codes);
    const size_t first = size_t(AuctionColumn(auction.Dealer));
    for (size_t i = 0; i < auction.Calls.size(); ++i) {
        // The alert mark is the stored call's suffix: "1H(2)" shows as 1~H(2).
        const std::string& call = auction.Calls[i];
        // The search starts at index 1, so a '(' in the first character is not taken as a mark.
        const size_t mark = call.find('(', 1);
        if (mark == std::string::npos) continue;
        const size_t slot = first + i;
        rows[slot / AuctionColumns][slot % AuctionColumns] += call.substr(mark);
    }
    for (const std::string& line : auction.Explanations) rows.push_back({line});
    return rows;
}

size_t AuctionCallRows(const TextGrid& cells) {
    size_t rows = 0;
    while (rows < cells.size() && cells[rows].size() == size_t(AuctionColumns)) ++rows;
    return rows;
}

}  // namespace corvane::ui
