// The computer bids all four seats of a whole deal, for tests that judge a complete auction.
#pragma once

#include "bidding/BidderFixture.h"

#include <string>
#include <vector>

namespace corvane::test {

// The auction's calls, the deal given in PBN from North.
inline std::vector<std::string> BidDeal(BidderFixture& f, const char* pbn, TSeat dealer,
                                        Vulnerability vul = VulNone) {
    DealHoldings deal{};
    EXPECT_TRUE(DealFromPbn(pbn, deal));
    f.c.Vul = vul;
    SeatDeal(f.c, deal);
    StartAuction(f.c, dealer);
    std::vector<std::string> calls;
    while (!AuctionComplete(f.c.Auction.Calls) && calls.size() < 60) {
        const CallCode call = f.Choose();
        calls.push_back(CaseCallText(call));
        AcceptCall(f.c, call);
    }
    return calls;
}

inline std::string Joined(const std::vector<std::string>& calls) {
    std::string text;
    for (const std::string& call : calls) text += (text.empty() ? "" : " ") + call;
    return text;
}

// The seat's calls, in order, with the dealer given.
inline std::vector<std::string> CallsOf(const std::vector<std::string>& calls, TSeat dealer,
                                        TSeat seat) {
    std::vector<std::string> out;
    for (size_t i = 0; i < calls.size(); ++i) {
        if ((dealer + static_cast<int>(i)) % SeatCount == seat) out.push_back(calls[i]);
    }
    return out;
}

}  // namespace corvane::test
