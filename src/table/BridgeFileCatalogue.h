// The catalogue of bridge files: the deal files of one folder, the one made current by a click,
// and its boards. Opening a file here makes it the table's current hand file (a PBN, LIN or CBF
// file is converted and its ".ini" written at once); files can be sent to the trash or copied
// whole to PBN, and a board picked to play next.
#pragma once

#include "table/BridgeHandFile.h"
#include "table/TableView.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

inline constexpr std::string_view NotABridgeFileMessage = "This is not a \"Bridge File\"";
inline constexpr std::string_view ActiveFileMessage = "You can't delete an active file";
inline constexpr std::string_view AllHandsCompletedQuestion =
    "You have completed all the hands in this file. \rDo you still want to open it?";
// The player options file lives in the same folder but never holds deals.
inline constexpr std::string_view OptionsFileName = "OPTIONS.INI";

// Asks the person: a message with its buttons, answered.
using AskPerson = std::function<MessageAnswer(const std::string& text, MessageButtons buttons)>;
// Tells the person what opening a file found, in one go.
using TellReading = std::function<void(const ReadingReport& report)>;

// The deal files the catalogue lists: names ending in ".lin", "pbn" or ".ini" (any case), sorted
// ignoring case. Empty when the folder cannot be read.
std::vector<std::string> CatalogueFiles(const std::string& folder);

// The question asked before files go to the trash.
std::string DeleteFilesQuestion(const std::vector<std::string>& names);

// One entry of the board list.
struct CatalogueBoard {
    int Number = 0;       // the board's section number
    std::string Text;     // its Board value
    bool Played = false;  // finished by the player
};

class BridgeFileCatalogue {
  public:
    // folder is where the list is taken from; an empty one is the player folder. Without tell,
    // what opening a file found is asked as one plain message.
    BridgeFileCatalogue(BridgeHandFileShelf& shelf, std::string player, std::string folder,
                        AskPerson ask, TellReading tell = {});

    const std::string& Folder() const { return folder_; }
    void SetFolder(std::string folder);
    std::vector<std::string> Files() const { return CatalogueFiles(folder_); }

    // Makes the named file of the folder the current hand file, converted and saved at once, and
    // fills the board list. False, after the message, for the options file.
    bool OpenFile(const std::string& name);
    // The current file's name; empty when none is current.
    std::string CurrentName();
    const std::vector<CatalogueBoard>& Boards() const { return boards_; }
    void ClearBoards() { boards_.clear(); }

    // Sends the named files to the trash after the person agreed; the current file is let go
    // first without saving. False when he said no.
    bool DeleteFiles(const std::vector<std::string>& names);
    // Writes each named file whole as PBN beside it; the last one stays current.
    void ConvertToPbn(const std::vector<std::string>& names);
    // The current file's first board the player has not finished; none when every board is
    // played and the person does not want the file after all.
    std::optional<int> FirstBoardNotPlayed();
    // Leaving the catalogue: without a current file the table goes back to "New Hands.ini".
    void Close();

  private:
    std::string PathOf(const std::string& name) const;
    // Opens the file as the current one and saves it; what opening found is told.
    bool MakeCurrent(const std::string& path);
    void FillBoards();

    BridgeHandFileShelf& shelf_;
    std::string player_;
    std::string folder_;
    AskPerson ask_;
    TellReading tell_;
    std::vector<CatalogueBoard> boards_;
};

}  // namespace corvane
