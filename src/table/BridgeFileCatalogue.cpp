/*
 * Lists a folder's deal files and drives the shelf's current hand file from them. OpenFile and
 * ConvertToPbn go through MakeCurrent, which opens a path on the shelf, reports what reading found
 * and saves at once. FillBoards then builds the board list from the current file's sections.
 * DeleteFiles clears that list and lets go of the current file before trashing anything. Close
 * leaves the shelf holding at least the new-hands file.
 */
#include "table/BridgeFileCatalogue.h"

#include "files/DealFile.h"
#include "files/DealFileSections.h"
#include "files/HandFileKeys.h"
#include "platform/Trash.h"

#include <algorithm>
#include <filesystem>

namespace corvane {

namespace fs = std::filesystem;

namespace {

// False when the text is shorter than the ending, so substr is never given a start past the text.
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool ListedName(const std::string& name) {
    const std::string lower = LowerCase(name);
    // "pbn" without its dot: a name such as "club.xpbn" is listed too, as it always was.
    return EndsWith(lower, ".lin") || EndsWith(lower, "pbn") || EndsWith(lower, ".ini");
}

}  // namespace

std::vector<std::string> CatalogueFiles(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // Errors go into ec rather than throwing; an unreadable folder or a failed step just ends the
    // loop and the names found so far are kept.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string name = it->path().filename().string();
        if (ListedName(name)) names.push_back(std::move(name));
    }
    // Sorted ignoring case; names that differ only in case fall back to plain order, so "A.pbn"
    // comes before "a.pbn" and the order is fixed.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string la = LowerCase(a), lb = LowerCase(b);
        return la != lb ? la < lb : a < b;
    });
    return names;
}

std::string DeleteFilesQuestion(const std::vector<std::string>& names) {
    // Any count other than one, zero included, gets the plural question; DeleteFiles never asks it
    // for zero names.
    if (names.size() == 1) return "Send " + names.front() + " to the Recycle Bin?";
    return "Delete all " + std::to_string(names.size()) + " files?";
}

BridgeFileCatalogue::BridgeFileCatalogue(BridgeHandFileShelf& shelf, std::string player,
                                         std::string folder, AskPerson ask, TellReading tell)
    : shelf_(shelf), player_(std::move(player)), ask_(std::move(ask)), tell_(std::move(tell)) {
    SetFolder(std::move(folder));
}

// The ec overload keeps is_directory from throwing. A folder that is empty or not a directory
// falls back to the shelf's player folder.
void BridgeFileCatalogue::SetFolder(std::string folder) {
    std::error_code ec;
    folder_ =
        folder.empty() || !fs::is_directory(folder, ec) ? shelf_.PlayerFolder() : std::move(folder);
}

std::string BridgeFileCatalogue::PathOf(const std::string& name) const {
    return (fs::path(folder_) / name).string();
}

std::string BridgeFileCatalogue::CurrentName() {
    const TableHandFile* file = shelf_.Current();
    return file != nullptr ? file->FileName() : std::string();
}

// With tell_ the whole report goes to it, even an empty one; without it only a non-empty report is
// shown, as one Ok message. False only when the shelf has no current file after opening.
bool BridgeFileCatalogue::MakeCurrent(const std::string& path) {
    const ReadingReport report = shelf_.Open(path);
    if (tell_) {
        tell_(report);
    } else if (!report.Empty()) {
        ask_(report.Text(), MessageButtons::Ok);
    }
    BridgeHandFile* file = shelf_.CurrentFile();
    if (file == nullptr) return false;
    // Written now, so that a converted file has its ".ini" in the list at once.
    file->Ini().MarkModified();
    // A failed save is shown but still counts as success: the file is current.
    if (std::string error; !file->Flush(error)) ask_(error, MessageButtons::Ok);
    return true;
}

bool BridgeFileCatalogue::OpenFile(const std::string& name) {
    // Compared in upper case, so "options.ini" in any case is refused.
    if (UpperCase(name) == OptionsFileName) {
        ask_(std::string(NotABridgeFileMessage), MessageButtons::Ok);
        return false;
    }
    if (!MakeCurrent(PathOf(name))) return false;
    FillBoards();
    return true;
}

void BridgeFileCatalogue::FillBoards() {
    boards_.clear();
    BridgeHandFile* file = shelf_.CurrentFile();
    if (file == nullptr) return;
    const TBridgeINI& ini = file->Ini();
    std::vector<int> numbers = ini.Boards();
    // Sorted and deduplicated so each board appears once in order; section numbers below 1 are
    // skipped.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    for (const int n : numbers) {
        if (n < 1) continue;
        CatalogueBoard board;
        board.Number = n;
        board.Text = ini.ReadString(DealSectionName(n), PbnTags[tag::Board], "");
        // A missing or "?" Board value shows the section number instead.
        if (board.Text.empty() || board.Text == "?") board.Text = std::to_string(n);
        board.Played = ini.BoardStatus(n, player_) == Played;
        boards_.push_back(std::move(board));
    }
}

bool BridgeFileCatalogue::DeleteFiles(const std::vector<std::string>& names) {
    if (names.empty()) return false;
    // Anything but a Yes leaves every file and the current one as they are.
    if (ask_(DeleteFilesQuestion(names), MessageButtons::YesNo) != MessageAnswer::Yes) return false;
    boards_.clear();
    if (BridgeHandFile* current = shelf_.CurrentFile()) {
        const fs::path currentPath = current->Ini().Path();
        // Compared with equivalent, not by text, so another spelling of the current file's path
        // still matches; an error or a missing file counts as no match.
        const bool deleted = std::any_of(names.begin(), names.end(), [&](const std::string& name) {
            std::error_code ec;
            return fs::equivalent(currentPath, PathOf(name), ec);
        });
        // A file about to go is not written again; one that stays keeps what was stored in it,
        // and stays current when it cannot be saved, rather than lose it.
        if (deleted) {
            shelf_.Free();
        } else if (std::string error; !shelf_.Close(error)) {
            ask_(error, MessageButtons::Ok);
        }
    }
    for (const std::string& name : names) {
        // MoveToTrash returns an error text, empty on success; each failed file gets its own
        // message.
        if (!platform::MoveToTrash(PathOf(name)).empty())
            ask_(std::string(ActiveFileMessage), MessageButtons::Ok);
    }
    return true;
}

void BridgeFileCatalogue::ConvertToPbn(const std::vector<std::string>& names) {
    boards_.clear();
    for (const std::string& name : names) {
        const std::string path = PathOf(name);
        BridgeHandFile* current = shelf_.CurrentFile();
        // A file that is already current is not reopened; one that fails to open is skipped and
        // the loop goes on.
        if ((current == nullptr || current->Ini().Path() != path) && !MakeCurrent(path)) continue;
        // A copy of its own, so that the table's record of the board in play stays as it is.
        const TBridgeINI copy(shelf_.CurrentFile()->Ini().Path());
        // A PBN file keeps its own text: the conversion goes beside it under a new name.
        const PbnCopy written = CopyToPbn(copy, 0, false);
        // A failed copy is reported and the remaining files are still converted.
        if (!written.written) ask_(written.message, MessageButtons::Ok);
    }
}

std::optional<int> BridgeFileCatalogue::FirstBoardNotPlayed() {
    BridgeHandFile* file = shelf_.CurrentFile();
    if (file == nullptr) return std::nullopt;
    const TBridgeINI& ini = file->Ini();
    // When the board found is already Played, it is taken that nothing is left, and the person is
    // asked whether to open the file anyway.
    const int board = ini.FirstUnfinishedBoard(player_);
    if (ini.BoardCount() > 0 && ini.BoardStatus(board, player_) == Played &&
        ask_(std::string(AllHandsCompletedQuestion), MessageButtons::YesNo) != MessageAnswer::Yes) {
        return std::nullopt;
    }
    return board;
}

void BridgeFileCatalogue::Close() {
    // Makes sure the table always has some hand file after the catalogue closes.
    if (shelf_.Current() == nullptr) shelf_.OpenNewHands();
}

}  // namespace corvane
