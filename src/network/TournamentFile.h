// The hand file a network session is stored in: "Tournament 12-3.ini" for the 3rd of December,
// then "Tournament 12-3a.ini", "Tournament 12-3b.ini" ... for later sessions of the same day.
#pragma once

#include <functional>
#include <string>

namespace corvane {

// The first free name for the day; exists tells whether a name is taken. Empty when every
// name up to the letter "z" is taken.
std::string TournamentFileName(int month, int day,
                               const std::function<bool(const std::string&)>& exists);

}  // namespace corvane
