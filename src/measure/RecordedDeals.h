// The deals of PBN and LIN files with the tables that bid them, for measuring the computer's
// bidding against real tables. A deal seen again, as a repeat or turned round the table, is
// the same deal: its tables join the first one's, their seats turned to match.
#pragma once

#include "cards/Dealer.h"
#include "files/DealFileAuction.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// One table's auction of a recorded deal, in the seats of the deal as first seen.
struct RecordedTable {
    TSeat Dealer = North;
    Vulnerability Vul = VulNone;
    std::vector<CallCode> Calls;  // from the dealer on, complete
    AuctionContract Contract;
    std::string NorthSouth;  // the pair names the file gives, "Robot" or "Smith - Jones"
    std::string EastWest;
};

struct RecordedDeal {
    std::string Label;  // the file and board where the deal was first seen
    DealtBoard Board;   // the cards, dealer and vulnerability as first seen
    std::vector<RecordedTable> Tables;
};

class RecordedDeals {
public:
    // Adds the boards of a deal file converted to hand-file text; `source` names the file in
    // the labels. Boards without all 52 cards are left out, as are results without a complete
    // auction (the deal itself is kept).
    void AddHandFileText(std::vector<std::string> lines, std::string_view source);
    // Reads a .pbn or .lin file; an empty text, or why it could not be read.
    std::string AddFile(const std::string& path);

    const std::vector<RecordedDeal>& Deals() const { return deals_; }
    int Games() const { return games_; }  // boards read, repeats included

private:
    struct Seen {
        std::size_t Deal = 0;
        int Rotation = 0;  // the seat whose hand comes first in the deal's key
    };
    std::vector<RecordedDeal> deals_;
    std::map<std::string, Seen> seen_;
    int games_ = 0;
};

// The calls of a recorded auction ("1H", "X", "2N(1)", "AP" for the passes that end it); empty
// when the auction is not complete or holds a call that is illegal where it stands.
std::vector<CallCode> CompleteAuction(const std::vector<std::string>& texts, TSeat dealer);

// The name of a pair: one name when both players have it, else "North - South".
std::string PairName(const std::string& first, const std::string& second);

}  // namespace corvane
