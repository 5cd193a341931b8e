/*
 * Keeps the record of one deal's bidding: the call texts, plus the state those calls establish. A
 * call enters through AcceptPlainCall, which checks it against LegalCalls. AppendCallText then
 * writes its text and explanation, RecordCall updates highest bid, doubling, opener and declarer,
 * and AdvanceTurn moves the bidder on. These three must run in that order, because RecordCall
 * reads the new text from Calls at index CallCount. TakeBackCall rebuilds a shorter auction by
 * replaying calls through an AuctionReplay, and AuctionGrid lays the texts out for display.
 */
#include "cards/Auction.h"

#include "cards/CallText.h"

#include <algorithm>
#include <charconv>

namespace corvane {

namespace {

// Where a call's explanation suffix "(n)" starts; npos when it has none.
size_t SuffixStart(std::string_view call) { return call.find('(', 1); }

// Cells left of the first call, so that the first round reads as started by the dealer.
constexpr std::string_view BeforeFirstCallCell = " \x97\x97";
constexpr std::string_view EmptyGridCell = "              ";  // 14 blanks
constexpr int EmptyGridRows = 3;
// Explanation lines are padded so that they run on across the grid's other columns.
constexpr size_t ExplanationPadding = 39;

}  // namespace

std::vector<CallCode> CallSet::Codes() const {
    std::vector<CallCode> codes;
    // Scans all 64 bits in turn, so codes come out lowest first: redouble, double, pass, then the
    // bids upward.
    for (int code = 0; code < 64; ++code) {
        if (Contains(code)) codes.push_back(static_cast<CallCode>(code));
    }
    return codes;
}

void ResetAuction(Auction& auction, TSeat dealer) {
    // Assigning a fresh Auction clears calls, explanations and every seat and doubling field
    // before the dealer is set; the bidder starts at the dealer because CallCount is back at 0.
    auction = Auction{};
    auction.Dealer = dealer;
    auction.Bidder = dealer;
}

bool AuctionComplete(const std::vector<std::string>& calls) {
    // Fewer than four calls are never complete, so three opening passes still leave the fourth
    // seat to call, and four passes end a passed-out auction.
    if (calls.size() < 4) return false;
    // Only the last three texts are read, and CallFromText drops any explanation suffix before the
    // comparison with Pass.
    for (size_t i = calls.size() - 3; i < calls.size(); ++i) {
        if (CallFromText(calls[i]) != Pass) return false;
    }
    return true;
}

CallSet LegalCalls(const Auction& auction) {
    CallSet legal;
    // Starts one above the highest bid; with no bid yet HighestBid is Pass, and Pass + 1 is
    // already FirstBid, so every bid from 1C to 7NT is offered.
    for (int code = std::max<int>(auction.HighestBid + 1, FirstBid); code <= LastBid; ++code) {
        legal.Insert(code);
    }
    legal.Insert(Pass);
    if (IsBid(auction.HighestBid)) {
        // Double is offered only to the side opposing the declarer while the bid is undoubled;
        // redouble only to the declarer's side after a single double.
        const bool defending = AreOpponents(auction.Bidder, auction.Declarer);
        if (auction.Doubled == 0 && defending) legal.Insert(Double);
        if (auction.Doubled == 1 && !defending) legal.Insert(Redouble);
    }
    return legal;
}

CallCode CallAgo(const Auction& auction, int k) {
    // k counts back from the bidder's turn: with CallCount 5 and k 2, index 3 is partner's last
    // call. A k below 1 or an index outside Calls yields Pass rather than failing.
    const int index = auction.CallCount - k;
    if (k < 1 || index < 0 || index >= static_cast<int>(auction.Calls.size())) return Pass;
    return CallFromText(auction.Calls[static_cast<size_t>(index)]);
}

void AppendCallText(Auction& auction, CallCode call, std::string_view explanation) {
    std::string suffix;
    if (!explanation.empty()) {
        // Explanations are numbered from 1 in the order they are added, so the suffix "(n)" on the
        // call matches line n.
        const std::string n = std::to_string(auction.Explanations.size() + 1);
        auction.Explanations.push_back("(" + n + ")=" + std::string(explanation));
        suffix = "(" + n + ")";
    }
    auction.Calls.push_back(CallText(call) + suffix);
    auction.ShortCalls.push_back(CallShortText(call));
}

void RecordCall(Auction& auction, CallCode call, bool opensBidding) {
    // Codes above LastBid change nothing.
    if (call > LastBid) return;  // no call: nothing to record
    const TSeat bidder = auction.Bidder;
    // The first defender is set once, by the first non-pass call from an opponent of the opener
    // after the opening.
    if (call != Pass && auction.Opener != NoSeat && auction.FirstDefender == NoSeat &&
        AreOpponents(auction.Opener, bidder)) {
        auction.FirstDefender = bidder;
    }
    // A pass matters only for the first-defender check above.
    if (call == Pass) return;
    if (call == Double || call == Redouble) {
        // Doubling leaves the highest bid alone and remembers which bid was doubled; a redouble
        // raises Doubled from 1 to 2.
        ++auction.Doubled;
        auction.DoubledBid = auction.HighestBid;
        return;
    }
    auction.HighestBid = call;
    auction.HighestLevel = LevelOf(call);
    auction.HighestStrain = StrainOf(call);
    // Only the first qualifying bid makes an opener; later bids never replace it.
    if (auction.Opener == NoSeat && opensBidding) {
        auction.Opener = bidder;
        auction.Responder = Partner(bidder);
    }
    auction.Doubled = 0;
    // The declarer is whoever on the bidding side named the strain first: walk back over that
    // side's calls, the one being recorded included, and keep the earliest match.
    for (int index = auction.CallCount; index >= 0; index -= 2) {
        if (index >= static_cast<int>(auction.Calls.size())) continue;
        const CallCode earlier = CallFromText(auction.Calls[static_cast<size_t>(index)]);
        if (IsBid(earlier) && StrainOf(earlier) == auction.HighestStrain) {
            // The walk runs from the newest call back to older ones, so each earlier match
            // overwrites the one before it, and the declarer ends up as the seat of the earliest
            // same-strain bid. The index plus Dealer, modulo the seat count, turns a call position
            // back into its seat.
            auction.Declarer = static_cast<TSeat>((index + auction.Dealer) % SeatCount);
        }
    }
}

void AdvanceTurn(Auction& auction) {
    ++auction.CallCount;
    // The bidder is derived from the dealer and the count rather than stepped, so it matches
    // CallCount after a reset or replay.
    auction.Bidder = static_cast<TSeat>((auction.Dealer + auction.CallCount) % SeatCount);
}

bool AcceptPlainCall(Auction& auction, CallCode call, std::string_view explanation) {
    if (AuctionComplete(auction.Calls) || !LegalCalls(auction).Contains(call)) return false;
    // A bid made while HighestBid is still Pass is taken as the opening, since this acceptance has
    // no meanings to judge by.
    const bool firstBid = IsBid(call) && auction.HighestBid == Pass;
    // Appending before RecordCall is required, because RecordCall looks for the new call in Calls
    // at index CallCount, and only AdvanceTurn then increments that count.
    AppendCallText(auction, call, explanation);
    RecordCall(auction, call, firstBid);
    AdvanceTurn(auction);
    return true;
}

std::string CallExplanation(const Auction& auction, int index) {
    if (index < 0 || index >= static_cast<int>(auction.Calls.size())) return {};
    const std::string_view call = auction.Calls[static_cast<size_t>(index)];
    const size_t start = SuffixStart(call);
    if (start == std::string_view::npos) return {};
    size_t line = 0;
    // Parsing starts just past "(", and from_chars stops at the first non-digit, so "3H(2)" reads
    // 2; a number outside 1 to the size of Explanations yields empty text.
    const char* first = call.data() + start + 1;
    const char* last = call.data() + call.size();
    if (std::from_chars(first, last, line).ec != std::errc{} || line < 1 ||
        line > auction.Explanations.size()) {
        return {};
    }
    const std::string& text = auction.Explanations[line - 1];
    const size_t equals = text.find(")=");
    // The stored line is "(n)=text", and everything after the first ")=" is returned.
    return equals == std::string::npos ? std::string{} : text.substr(equals + 2);
}

void TakeBackCall(Auction& auction, const AuctionReplay& replay) {
    // A copy is taken first because Restart clears the auction that the replay then reads its
    // calls from.
    const Auction before = auction;
    replay.Restart(auction);
    const int keep = static_cast<int>(before.Calls.size()) - 1;
    // With one call or none there is nothing to replay, and the auction stays restarted and empty.
    if (keep < 1) return;
    for (int i = 0; i < keep; ++i) {
        // Each call before the last is accepted again with the explanation it carried, so
        // explanation numbering is rebuilt from 1.
        replay.Accept(auction, CallFromText(before.Calls[static_cast<size_t>(i)]),
                      CallExplanation(before, i));
    }
}

std::string ContractText(const Auction& auction) {
    return ContractText(auction.HighestBid, auction.Doubled);
}

std::string ContractDisplayText(const Auction& auction) {
    return ContractDisplayText(auction.HighestBid, auction.Doubled);
}

std::vector<AuctionGridRow> AuctionGrid(const Auction& auction) {
    std::vector<AuctionGridRow> rows;
    // An empty auction yields EmptyGridRows rows of blank cells, without the trailing empty row
    // added below.
    if (auction.Calls.empty()) {
        AuctionGridRow blank;
        blank.fill(std::string(EmptyGridCell));
        rows.assign(EmptyGridRows, blank);
        return rows;
    }
    const int dealer = auction.Dealer;
    for (size_t i = 0; i < auction.Calls.size(); ++i) {
        const int position = static_cast<int>(i) + dealer + 1;
        // The column is position modulo 4; for any dealer but West the row is position divided by
        // 4.
        const size_t column = static_cast<size_t>(position % 4);
        // West sits in the first column, so West's first call opens row 0 rather than row 1.
        const size_t row = static_cast<size_t>(dealer == West ? static_cast<int>(i) / 4
                                                              : position / 4);
        if (row >= rows.size()) {
            AuctionGridRow fresh;
            // New rows start with single-space cells, so seats not yet called in the last round
            // show blank.
            fresh.fill(" ");
            rows.resize(row + 1, fresh);
        }
        if (i == 0) {
            // Cells left of the first caller's column in row 0 are filled with
            // BeforeFirstCallCell.
            for (size_t left = 0; left < column; ++left) rows[0][left] = BeforeFirstCallCell;
        }
        const std::string& call = auction.Calls[i];
        const size_t suffix = SuffixStart(call);
        // The call is redrawn in display form, and its "(n)" suffix is kept so the reader can find
        // its explanation row.
        rows[row][column] = CallDisplayText(CallFromText(call)) +
                            (suffix == std::string::npos ? std::string{} : call.substr(suffix));
    }
    for (const std::string& line : auction.Explanations) {
        // Each explanation gets a row of its own below the call rows, padded with
        // ExplanationPadding blanks.
        rows.push_back({line + std::string(ExplanationPadding, ' '), "", "", ""});
    }
    rows.push_back({"", "", "", ""});
    return rows;
}

}  // namespace corvane
