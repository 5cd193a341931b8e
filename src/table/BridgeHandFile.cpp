/*
 * Keeps one hand file's deals and results in its TBridgeINI and turns them into the table's
 * records. GetHand loads a board, or deals and stores a new one when it is absent, then fills a
 * BoardRecord from the loaded record. Results are written from HandResultRecords, whose play in
 * order becomes tricks with winners, and read back from the stored tricks into play order. An
 * error from recording a result is held in pendingError_ until Flush, which saves and reports
 * either that or the save error. The shelf owns at most one current file and flushes it before
 * opening another.
 */
#include "table/BridgeHandFile.h"

#include "cards/CallText.h"
#include "files/DealFile.h"
#include "files/HandFields.h"
#include "platform/FileTimes.h"
#include "platform/Trash.h"
#include "table/Par.h"

#include <algorithm>
#include <filesystem>

namespace corvane {

namespace {

// The seat that won a complete trick: the highest trump, else the highest card of the suit led.
TSeat TrickWinner(const std::array<CardCode, SeatCount>& cards, TSeat leader, Strain trumps) {
    // The leader's card starts as best; each later seat clockwise replaces it only when BeatsCard
    // says its card wins, so the first of equal cards keeps the trick.
    TSeat best = leader;
    for (int k = 1; k < SeatCount; ++k) {
        const TSeat seat = static_cast<TSeat>((leader + k) & 3);
        if (BeatsCard(cards[seat], cards[best], trumps)) best = seat;
    }
    return best;
}

// "TS" (rank, then suit), NoCard when it is not a card.
CardCode CardFromText(std::string_view text) {
    // Shorter texts cannot hold a rank and a suit. A rank of 0 or a strain from no trump up marks
    // a character that was not recognised.
    if (text.size() < 2) return NoCard;
    const TRank rank = RankFromChar(text[0]);
    const Strain suit = SuitFromChar(text[1]);
    return rank == 0 || suit >= NoTrump ? NoCard : MakeCard(suit, rank);
}

// The cards in play order as tricks, each with its winner.
std::vector<PlayedTrick> TricksFromPlay(const std::vector<std::string>& play, TSeat declarer,
                                        CallCode contract) {
    std::vector<PlayedTrick> tricks;
    TSeat leader = LHO(declarer);
    // Each pass takes four texts as one trick, at most 13 tricks. The first leader is declarer's
    // left-hand opponent, and every full trick's winner leads the next.
    for (std::size_t i = 0; i < play.size() && tricks.size() < 13; i += SeatCount) {
        PlayedTrick trick;
        int cards = 0;
        for (std::size_t k = 0; k < SeatCount && i + k < play.size(); ++k) {
            const CardCode card = CardFromText(play[i + k]);
            // The first text that is not a card ends the trick, and the list along with it.
            if (!IsCard(card)) break;
            trick.Cards[(leader + k) & 3] = card;
            ++cards;
        }
        // A trick cut short is still kept, with its cards by seat but no winner, and nothing after
        // it is read. Six texts, for example, give one full trick and a two-card trick.
        if (cards == 0) break;
        if (cards == SeatCount) {
            trick.Winner = TrickWinner(trick.Cards, leader, StrainOf(contract));
            leader = trick.Winner;
        }
        tricks.push_back(trick);
        if (cards < SeatCount) break;
    }
    return tricks;
}

// The stored play list (per trick: leader, dummy, third hand, declarer; ">" on the winner) in
// play order, as "TS" texts.
std::vector<std::string> PlayOrder(const std::vector<std::string>& stored, TSeat declarer) {
    std::vector<std::string> order;
    TSeat leader = LHO(declarer);
    // Only complete groups of four stored entries are read.
    for (std::size_t t = 0; 4 * t + 3 < stored.size(); ++t) {
        TSeat next = NoSeat;
        for (int k = 0; k < SeatCount; ++k) {
            const TSeat seat = static_cast<TSeat>((leader + k) & 3);
            // Maps a seat to its stored position: with declarer 0, the leader (1) is at 0, dummy
            // (2) at 1, third hand (3) at 2 and declarer at 3.
            const std::string& entry = stored[4 * t + ((seat - declarer + 3) & 3)];
            // A short or ".." entry ends the play at that card.
            if (entry.size() < 2 || entry == "..") return order;
            std::string text;
            // The stored entry has the suit before the rank; the two are swapped so the text is
            // rank then suit, as CardFromText reads it.
            text += entry[1];
            text += entry[0];
            order.push_back(text);
            if (entry.back() == '>') next = seat;
        }
        // A trick with no '>' mark has no known winner, so the next leader cannot be found and the
        // play ends there.
        if (next == NoSeat) break;
        leader = next;
    }
    return order;
}

}  // namespace

std::vector<std::string> BoardErrorMessages(const TBridgeINI& file) {
    // One message listing every error: a badly damaged board would otherwise cost a box a line.
    if (file.ErrorList.empty()) return {};
    // The board named is the one in the record when the errors were collected.
    std::string message = std::to_string(file.ErrorList.size()) + " errors found in " + file.FileName() +
                          "\r reading hand no " + file.Record.Values[tag::Board] + "\r";
    for (const auto& error : file.ErrorList) message += "\r" + error;
    return {message};
}

bool BridgeHandFile::GetHand(int number, const DealContext& context, BoardRecord& board,
                             std::vector<std::string>& messages) {
    // LoadBoard: below 0 the board is not in the file, above 0 it was read with errors, 0 it
    // loaded cleanly.
    const int loaded = file_.LoadBoard(number);
    if (loaded < 0) {
        // An absent board is dealt and stored; a damaged one is reported and not replaced.
        if (!NewHand(number, context, messages)) return false;
    } else if (loaded > 0) {
        const auto errors = BoardErrorMessages(file_);
        messages.insert(messages.end(), errors.begin(), errors.end());
        return false;
    }
    // The players at this table, for the result a player starts on the board.
    for (int seat = 0; seat < SeatCount; ++seat) {
        // Only names the table has overwrite the record, so names already stored stay for seats
        // left blank.
        if (!context.PlayerNames[seat].empty()) file_.Record.Values[PlayerTags[seat]] = context.PlayerNames[seat];
    }
    Fill(board);
    if (board.BoardText.empty()) board.BoardText = std::to_string(number);
    return true;
}

bool BridgeHandFile::NewHand(int number, const DealContext& context, std::vector<std::string>& messages) {
    // Without a dealer nothing can be made, and GetHand fails with no message.
    if (context.Dealing == nullptr) return false;
    DealRequest request = context.Request;
    request.HandNumber = number;
    const DealOutcome outcome = Deal(*context.Dealing, request);
    messages.insert(messages.end(), outcome.Messages.begin(), outcome.Messages.end());
    if (!outcome.Ok) {
        messages.emplace_back(TooRestrictiveMessage);
        return false;
    }
    // A save error is reported, but the result still depends on whether the board reads back
    // cleanly.
    if (std::string error = StoreDeal(number, outcome.Board, context.EventTitle); !error.empty()) {
        messages.push_back(std::move(error));
    }
    return file_.LoadBoard(number) == 0;
}

std::string BridgeHandFile::StoreDeal(int number, const DealtBoard& deal, const std::string& event) {
    HandRecord& r = file_.Record;
    // Cleared first so that nothing from the board loaded before is written with the new deal.
    r = HandRecord{};
    file_.HandNumber = number;
    r.Holdings = deal.Holdings;
    r.Dealer = deal.Dealer;
    r.Vul = deal.Vul;
    r.Values[tag::Board] = std::to_string(number);
    r.Values[tag::Generator] = deal.SeedText();
    r.Values[tag::Event] = event;
    DealWriting writing = Writing;
    // The date is filled in only when Writing has none.
    if (writing.Today.empty()) writing.Today = platform::TodayText();
    file_.WriteDeal(writing);
    // Save returns an error text, empty on success, which callers pass on.
    return file_.Save();
}

bool BridgeHandFile::AddDeal(int number, const DealtBoard& deal, const std::string& event, std::string& error) {
    error = StoreDeal(number, deal, event);
    // True only when the save worked and the board loads back without errors.
    return error.empty() && file_.LoadBoard(number) == 0;
}

void BridgeHandFile::Fill(BoardRecord& board) const {
    const HandRecord& r = file_.Record;
    board = BoardRecord{};
    board.Holdings = r.Holdings;
    board.Dealer = r.Dealer;
    board.Vul = r.Vul;
    board.BoardText = r.Values[tag::Board];
    const std::string& seed = r.Values[tag::Generator];
    // "?" is how an absent value reads, so it becomes an empty text here and for the event and the
    // names.
    board.SeedText = seed == "?" ? std::string() : seed;
    board.Comment = r.Values[tag::Event] == "?" ? std::string() : r.Values[tag::Event];
    for (int seat = 0; seat < SeatCount; ++seat) {
        const std::string& name = r.Values[PlayerTags[seat]];
        board.PlayerNames[seat] = name == "?" ? std::string() : name;
    }
}

int BridgeHandFile::PlayedBefore(int number, const std::string& player) const {
    return file_.BoardStatus(number, player);
}

int BridgeHandFile::ResultCount(int number) const {
    return static_cast<int>(file_.ResultSections(number).size());
}

int BridgeHandFile::LastBoardWithResult(const std::string& player) const {
    // 0 when the player has no result section in the file.
    int last = 0;
    const auto& s = file_.Sections();
    for (int i = 0; i < s.Count(); ++i) {
        if (IsResultSection(s.Name(i)) && SectionSuffix(s.Name(i)) == player)
            last = std::max(last, SectionNumber(s.Name(i)));
    }
    return last;
}

void BridgeHandFile::StartResult(int number, const std::string& player) {
    // The record holds the board with its players when the table has just loaded it.
    if (file_.HandNumber == number || file_.LoadBoard(number) >= 0) file_.WriteDefaultResult(player);
}

void BridgeHandFile::StoreAuction(int number, const std::string& player,
                                  const std::vector<std::string>& calls) {
    // Ensures the player's result section exists before the auction is written to it; when the
    // board cannot be loaded nothing is written.
    StartResult(number, player);
    const std::string section = ResultSectionName(number, player);
    if (file_.SectionExists(section)) file_.WriteString(section, PbnTags[tag::Auction], JoinCommaList(calls));
}

void BridgeHandFile::StoreResult(int number, const HandResultRecord& result) {
    // A board that cannot be loaded gets no result.
    if (file_.HandNumber != number && file_.LoadBoard(number) < 0) return;
    HandOutcome outcome;
    outcome.Player = result.Player;
    outcome.Calls = result.Auction;
    outcome.Explanations = result.Notes;
    outcome.BidSystemNS = result.BidSystemNS;
    outcome.BidSystemEW = result.BidSystemEW;
    outcome.Contract = result.Contract;
    outcome.Doubling = result.Doubled;
    // A declarer index outside the four seats is stored as South.
    outcome.Declarer = result.Declarer < SeatCount ? result.Declarer : South;
    outcome.Tricks = result.Tricks;
    outcome.Score = result.Score;
    outcome.Play = TricksFromPlay(result.Play, outcome.Declarer, result.Contract);
    // The error waits for the next Flush rather than being lost; a later one replaces it.
    if (std::string error = file_.RecordResult(outcome); !error.empty()) pendingError_ = std::move(error);
    // A room the computer played names its own players; the next flush writes them.
    const std::string section = ResultSectionName(number, result.Player);
    for (int seat = 0; seat < SeatCount; ++seat) {
        const std::string& name = result.Players[static_cast<size_t>(seat)];
        if (!name.empty() && file_.SectionExists(section))
            file_.WriteString(section, PbnTags[PlayerTags[seat]], name);
    }
}

std::vector<HandResultRecord> BridgeHandFile::Results(int number) const {
    // Loading results changes the record, so a copy walks them.
    TBridgeINI walker = file_;
    std::vector<HandResultRecord> results;
    if (walker.LoadBoard(number) < 0) return results;
    for (const auto& section : walker.ResultSections(number)) {
        walker.LoadResult(section);
        const HandRecord& r = walker.Record;
        HandResultRecord out;
        out.Player = r.ResultSuffix;
        out.Contract = r.Contract;
        out.Doubled = r.Doubling;
        out.Declarer = r.Declarer;
        out.Tricks = r.Tricks;
        out.Score = r.Score;
        out.ScoreIMP = r.ScoreIMP;
        out.ScoreMP = r.ScoreMP;
        out.Auction = r.Calls;
        out.Notes = r.Notes;
        out.BidSystemNS = r.Values[tag::BidSystemNS];
        out.BidSystemEW = r.Values[tag::BidSystemEW];
        // The stored tricks are turned back into the play order StoreResult was given.
        out.Play = PlayOrder(r.Play, r.Declarer);
        for (int seat = 0; seat < SeatCount; ++seat) {
            const std::string& name = r.Values[PlayerTags[seat]];
            if (name != "?") out.Players[static_cast<size_t>(seat)] = name;
        }
        results.push_back(std::move(out));
    }
    return results;
}

PbnCopy BridgeHandFile::CopyToPbn(int number, bool justThisDeal) const {
    return corvane::CopyToPbn(file_, number, justThisDeal);
}

void BridgeHandFile::StoreDoubleDummy(int number, const std::array<int, 20>& tricks, const ParResult& par) {
    // A passed-out par is written as "Pass"; otherwise the contract, doubled or not, then the
    // declarer's letter, with & 3 keeping the index inside the four letters.
    const std::string contract = par.Bid() == Pass ? std::string("Pass")
                                                   : ContractText(par.Bid(), par.Doubled() ? 1 : 0) + " " +
                                                         std::string(1, SeatLetters[par.Declarer & 3]);
    file_.WriteOptimum(number, contract, par.Score, tricks);
}

bool BridgeHandFile::Flush(std::string& error) {
    error = file_.Save();
    // A save error takes precedence; only when saving worked is the pending error reported.
    if (error.empty()) std::swap(error, pendingError_);
    // Cleared in either case, so a recording error is reported by one Flush at most.
    pendingError_.clear();
    return error.empty();
}

std::string BridgeHandFileShelf::NewHandsPath() const {
    // The folder may come with or without its closing separator.
    return (std::filesystem::path(playerFolder_) / NewHandsFileName).string();
}

void BridgeHandFileShelf::OpenNewHands() {
    std::string ignored;
    // Any error closing the previous file is dropped; the new-hands file becomes current
    // regardless.
    Close(ignored);
    current_ = std::make_unique<BridgeHandFile>(NewHandsPath());
}

bool BridgeHandFileShelf::RestartNewHands(std::string& error) {
    const std::string path = NewHandsPath();
    // When the current file cannot be saved it stays current and the new-hands file is not
    // touched.
    if (!Close(error)) return false;
    // The old new-hands file goes to the trash and an empty one takes its place at the same path;
    // false when the trash step failed, though the fresh file is current either way.
    error = platform::MoveToTrash(path);
    current_ = std::make_unique<BridgeHandFile>(path);
    return error.empty();
}

ReadingReport BridgeHandFileShelf::Open(const std::string& path) {
    std::string error;
    Close(error);
    current_ = std::make_unique<BridgeHandFile>(path);
    ReadingReport report = current_->Ini().OpenReport();
    // The error from closing the previous file is listed first among the problems the person is
    // told.
    if (!error.empty()) report.Problems.insert(report.Problems.begin(), error);
    return report;
}

bool BridgeHandFileShelf::Close(std::string& error) {
    error.clear();
    // A file that fails to save stays current and false is returned; otherwise the shelf is left
    // with none.
    if (current_ && !current_->Flush(error)) return false;
    current_.reset();
    return true;
}

}  // namespace corvane
