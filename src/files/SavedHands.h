// Saving the deal in play, with its results, into another hand file of the player folder.
#pragma once

#include "files/BigIniFile.h"

#include <string>
#include <vector>

namespace corvane {

inline constexpr std::string_view SavedHandsFileName = "Saved Hands.ini";

// The hand files a deal can be saved to: the ".ini" files of the folder but the program's own
// ("New Hands.ini", "Old Hands.ini", "Options.ini", the "TF_" files) and the file the deal comes
// from, sorted ignoring case. "Saved Hands.ini" is created empty first when missing; an error
// doing so is returned in error.
std::vector<std::string> SaveHandTargets(const std::string& folder,
                                         const std::string& currentFileName, std::string& error);

// The file name a save goes to: the chosen entry, else the typed name with the extension
// ".ini", else "Saved Hands.ini".
std::string SaveHandTargetName(const std::string& chosen, const std::string& typed);

// Why a typed file name cannot take the deal (the program's own files, the file the deal comes
// from); empty when it can.
std::string RefusedSaveTarget(const std::string& name, const std::string& currentFileName);

// Copies the board's deal section and its results (but those scored "NS 0") into the target file
// as its next board, line by line, and saves it. Returns the new board number, or 0 with the
// error.
int SaveBoardTo(const TBigIniFile& source, int board, const std::string& targetPath,
                std::string& error);

}  // namespace corvane
