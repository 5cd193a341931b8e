// The files a team match leaves in a folder: its ".dat" file and, beside it under the same name,
// its ".blb", ".idx" and ".ini" files.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace corvane {

inline constexpr std::string_view NoMatchFilesSelectedMessage = "No files selected to delete";

// The ".dat" files of the folder (any case), sorted ignoring case.
std::vector<std::string> MatchFiles(const std::string& folder);

// The question asked before the selected match files go to the trash; empty when none is
// selected (the person is told NoMatchFilesSelectedMessage instead).
std::string DeleteMatchesQuestion(const std::vector<std::string>& names);

// Moves each named ".dat" file of the folder to the trash and, when that worked, the match's
// other files; a file in the trash is passed to moveToTrash (empty text when it was moved).
// Returns how many matches went.
int DeleteMatchFiles(const std::string& folder, const std::vector<std::string>& names,
                     const std::function<std::string(const std::string&)>& moveToTrash);

}  // namespace corvane
