/*
 * Keeps a hand file entirely in memory. Boards sit in a map keyed by number, and each board's
 * results sit in a vector of StoredResult, each with a Finished flag. GetHand deals and stores a
 * board it does not yet have. A result is started for a player, may receive the auction, and is
 * finished only once. Finishing a result compares the scores of every result of that board again,
 * so their IMPs and matchpoints stay consistent.
 */
#include "table/MemoryHandFile.h"

#include "cards/BoardComparison.h"
#include "cards/ScoringMode.h"
#include "files/DealFile.h"

#include <algorithm>

namespace corvane {

int MemoryHandFile::HighestHandNumber() const {
    // The map is ordered, so the last key is the highest number; an empty file gives 0.
    return boards_.empty() ? 0 : boards_.rbegin()->first;
}

bool MemoryHandFile::GetHand(int number, const DealContext& context, BoardRecord& board,
                             std::vector<std::string>& messages) {
    if (const auto it = boards_.find(number); it != boards_.end()) {
        board = it->second;
        // A stored board with no text is shown by its number.
        if (board.BoardText.empty()) board.BoardText = std::to_string(number);
        return true;
    }
    DealtBoard dealt;
    // A failed deal returns false with the deal's messages. Otherwise the board is stored through
    // AddDeal, whose error text is ignored, and gets the context's player names before it is
    // copied out.
    if (!DealNewBoard(context, number, dealt, messages)) return false;
    std::string ignored;
    AddDeal(number, dealt, context.EventTitle, ignored);
    boards_[number].PlayerNames = context.PlayerNames;
    board = boards_[number];
    return true;
}

bool MemoryHandFile::AddDeal(int number, const DealtBoard& deal, const std::string& event, std::string&) {
    BoardRecord& board = boards_[number];
    // Replaces any board already at this number; its results are left in place.
    board = BoardRecord{};
    board.Holdings = deal.Holdings;
    board.Dealer = deal.Dealer;
    board.Vul = deal.Vul;
    board.BoardText = std::to_string(number);
    board.SeedText = deal.SeedText();
    board.Comment = event;
    return true;
}

MemoryHandFile::StoredResult* MemoryHandFile::Find(int number, const std::string& player) {
    // operator[] here creates an empty result list for an unknown number, which the const overload
    // does not.
    auto& list = results_[number];
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const StoredResult& r) { return r.Record.Player == player; });
    return it == list.end() ? nullptr : &*it;
}

const MemoryHandFile::StoredResult* MemoryHandFile::Find(int number,
                                                         const std::string& player) const {
    const auto at = results_.find(number);
    if (at == results_.end()) return nullptr;
    const auto it = std::find_if(at->second.begin(), at->second.end(),
                                 [&](const StoredResult& r) { return r.Record.Player == player; });
    return it == at->second.end() ? nullptr : &*it;
}

int MemoryHandFile::PlayedBefore(int number, const std::string& player) const {
    const StoredResult* r = Find(number, player);
    if (r == nullptr) return NotPlayedBefore;
    // A result that exists but is not finished counts as started.
    return r->Finished ? FinishedBefore : StartedBefore;
}

int MemoryHandFile::ResultCount(int number) const {
    const auto at = results_.find(number);
    return at == results_.end() ? 0 : static_cast<int>(at->second.size());
}

int MemoryHandFile::LastBoardWithResult(const std::string& player) const {
    int last = 0;
    for (const auto& [number, list] : results_) {
        for (const auto& r : list) {
            if (r.Record.Player == player) last = std::max(last, number);
        }
    }
    return last;
}

void MemoryHandFile::StartResult(int number, const std::string& player) {
    // A second start for the same player keeps the existing result, and with it any stored
    // auction.
    if (Find(number, player) == nullptr) {
        StoredResult r;
        r.Record.Player = player;
        results_[number].push_back(std::move(r));
    }
}

void MemoryHandFile::StoreAuction(int number, const std::string& player,
                                  const std::vector<std::string>& calls) {
    StartResult(number, player);
    // StartResult has just made sure Find finds a result.
    Find(number, player)->Record.Auction = calls;
}

void MemoryHandFile::StoreResult(int number, const HandResultRecord& result) {
    StartResult(number, result.Player);
    StoredResult* r = Find(number, result.Player);
    // A finished result is never overwritten; a second store for the same player is ignored.
    if (r->Finished) return;
    r->Record = result;
    r->Finished = true;
    CompareResults(number);
}

void MemoryHandFile::CompareResults(int number) {
    auto& list = results_[number];
    std::vector<int> scores;
    // Unfinished results enter the comparison as NotPlayedScore. compared[i] is matched to list[i]
    // by position.
    for (const auto& r : list) scores.push_back(r.Finished ? r.Record.Score : NotPlayedScore);
    const auto compared = CompareBoardResults(scores);
    for (std::size_t i = 0; i < compared.size(); ++i) {
        list[i].Record.ScoreIMP = compared[i].Imps;
        list[i].Record.ScoreMP = compared[i].Matchpoints;
    }
}

std::vector<HandResultRecord> MemoryHandFile::Results(int number) const {
    std::vector<HandResultRecord> out;
    if (const auto at = results_.find(number); at != results_.end()) {
        for (const auto& r : at->second) out.push_back(r.Record);
    }
    return out;
}

std::vector<int> MemoryHandFile::BoardNumbers() const {
    std::vector<int> numbers;
    for (const auto& [number, board] : boards_) numbers.push_back(number);
    return numbers;
}

PbnCopy MemoryHandFile::CopyToPbn(int, bool) const {
    // Nothing is on disk to write beside; the person is told so instead of a path.
    PbnCopy copy;
    copy.message = name_ + " is not kept on disk, so it cannot be copied to PBN.";
    return copy;
}

}  // namespace corvane
