/*
 * Gathers the deals of PBN and LIN files, converted to hand-file text, into RecordedDeal entries.
 * Each deal is keyed by text of its four hands that is the same however the deal is turned round
 * the table. The first sighting of a deal fixes its label, cards, dealer and vulnerability. Every
 * result of that sighting and of later ones becomes a RecordedTable, with its dealer,
 * vulnerability and player names turned into the first sighting's seats. seen_ maps each key to
 * the deal's index in deals_ and the rotation of its first sighting, so the two must grow
 * together.
 */
#include "measure/RecordedDeals.h"

#include "cards/Auction.h"
#include "cards/CallText.h"
#include "files/BridgeINI.h"
#include "files/DealFile.h"
#include "platform/FileIo.h"

#include <cstdio>
#include <filesystem>

namespace corvane {

namespace {

// A board counts only if every hand has 13 cards; a single short hand rejects it.
bool AllCardsDealt(const DealHoldings& deal) {
    for (const auto& hand : deal) {
        int cards = 0;
        for (const Holding h : hand) cards += Length(h);
        if (cards != 13) return false;
    }
    return true;
}

// The hands from `first` round the table, as text: the same for every turn of the deal whose
// first hand is the same.
std::string KeyFrom(const DealHoldings& deal, int first) {
    std::string key;
    for (int i = 0; i < SeatCount; ++i) {
        for (const Holding h : deal[static_cast<size_t>((first + i) % SeatCount)]) {
            char part[8];
            // Each holding is written as hex padded to four digits and ended by a dot, so
            // comparing two keys compares the holdings in seat and suit order.
            std::snprintf(part, sizeof part, "%04x.", static_cast<unsigned>(h));
            key += part;
        }
    }
    return key;
}

// The turn of the deal whose key is lowest, and that key.
std::pair<std::string, int> CanonicalKey(const DealHoldings& deal) {
    // Trying every starting seat and keeping the smallest key makes the key independent of the
    // turn. On equal keys the earlier starting seat is kept.
    std::pair<std::string, int> best{KeyFrom(deal, 0), 0};
    for (int first = 1; first < SeatCount; ++first) {
        std::string key = KeyFrom(deal, first);
        if (key < best.first) best = {std::move(key), first};
    }
    return best;
}

AuctionContract ContractOf(const std::vector<CallCode>& calls, TSeat dealer) {
    Auction auction;
    ResetAuction(auction, dealer);
    // The calls are replayed on a fresh auction from the dealer to read the final contract, the
    // doubling and the declarer.
    for (const CallCode call : calls) AcceptPlainCall(auction, call);
    return AuctionContract{auction.HighestBid, auction.Doubled, auction.Declarer};
}

}  // namespace

std::vector<CallCode> CompleteAuction(const std::vector<std::string>& texts, TSeat dealer) {
    Auction auction;
    ResetAuction(auction, dealer);
    std::vector<CallCode> calls;
    for (const std::string& text : texts) {
        // "AP" stands for the closing passes: passes are added until the auction is complete,
        // however many that takes.
        if (text == "AP" || text == "ap") {
            while (!AuctionComplete(auction.Calls)) {
                AcceptPlainCall(auction, Pass);
                calls.push_back(Pass);
            }
            continue;
        }
        const CallCode call = CallFromText(text);
        if (call == NoCall) continue;  // a note or annotation, not a call
        // One illegal call rejects the whole auction, and the caller then drops the table.
        if (!AcceptPlainCall(auction, call)) return {};
        calls.push_back(call);
    }
    // An auction that never completes also returns empty.
    if (!AuctionComplete(auction.Calls)) return {};
    return calls;
}

std::string PairName(const std::string& first, const std::string& second) {
    // For example, "Robot" and "Robot" give "Robot", while "Smith" and "Jones" give "Smith -
    // Jones".
    return first == second ? first : first + " - " + second;
}

void RecordedDeals::AddHandFileText(std::vector<std::string> lines, std::string_view source) {
    TBridgeINI file(std::move(lines));
    for (const int number : file.Boards()) {
        // Boards that fail to load are skipped, and they are not counted in games_.
        if (file.LoadBoard(number) < 0) continue;
        // A copy is needed because LoadResult below reloads file.Record for each result section.
        const HandRecord board = file.Record;
        if (!AllCardsDealt(board.Holdings)) continue;
        ++games_;
        auto [key, rotation] = CanonicalKey(board.Holdings);
        // try_emplace inserts only for a new key. The stored index is deals_.size() before the
        // push_back that follows, so it points at the deal about to be added.
        auto [at, added] = seen_.try_emplace(key, Seen{deals_.size(), rotation});
        if (added) {
            RecordedDeal deal;
            const std::string& shown = board.Values[tag::Board];
            deal.Label = std::string(source) + " board " + (shown.empty() ? std::to_string(number) : shown);
            deal.Board.Holdings = board.Holdings;
            deal.Board.Dealer = board.Dealer;
            deal.Board.Vul = board.Vul;
            deals_.push_back(std::move(deal));
        }
        RecordedDeal& deal = deals_[at->second.Deal];
        // Seat t of this board is seat t + turn of the deal as first seen.
        const int turn = (at->second.Rotation - rotation + SeatCount) % SeatCount;
        for (const std::string& section : file.ResultSections(number)) {
            if (file.LoadResult(section) < 0) continue;
            const HandRecord& result = file.Record;
            RecordedTable table;
            // The calls run from this board's own dealer. Their order stays valid once the dealer
            // is turned below, because the calls always start from the dealer.
            table.Calls = CompleteAuction(result.Calls, board.Dealer);
            if (table.Calls.empty()) continue;
            table.Dealer = static_cast<TSeat>((board.Dealer + turn) % SeatCount);
            // An odd turn swaps the sides, so NS and EW vulnerability change places; none and both
            // stay as they are.
            table.Vul = turn % 2 == 0 || board.Vul == VulNone || board.Vul == VulBoth
                            ? board.Vul
                            : static_cast<Vulnerability>(board.Vul == VulNS ? VulEW : VulNS);
            table.Contract = ContractOf(table.Calls, table.Dealer);
            std::array<std::string, SeatCount> names;
            for (int seat = 0; seat < SeatCount; ++seat) {
                // Each player's name moves to the matching seat of the deal as first seen.
                names[static_cast<size_t>((seat + turn) % SeatCount)] = result.Players[static_cast<size_t>(seat)];
            }
            table.NorthSouth = PairName(names[North], names[South]);
            table.EastWest = PairName(names[East], names[West]);
            deal.Tables.push_back(std::move(table));
        }
    }
}

std::string RecordedDeals::AddFile(const std::string& path) {
    const DealFileKind kind = DealFileKindOf(path);
    // Other file kinds are refused with a reason, and nothing is added.
    if (kind != DealFileKind::Pbn && kind != DealFileKind::Lin) return "not a .pbn or .lin file";
    std::string text;
    std::string error;
    switch (platform::ReadWholeFile(path, text, error)) {
    case platform::ReadOutcome::Missing: return "no such file";
    case platform::ReadOutcome::Failed: return error.empty() ? "cannot be read" : error;
    case platform::ReadOutcome::Read: break;
    }
    // The label uses only the file name, not its directory.
    DealFileImport converted = ConvertDealLines(kind, SplitTextLines(text), "");
    AddHandFileText(std::move(converted.lines), std::filesystem::path(path).filename().string());
    // An empty string means the file was read and added.
    return {};
}

}  // namespace corvane
