/*
 * Picks the day's hand file name by asking exists about the plain name, then each lettered name
 * from "a" to "z", stopping at the first one free.
 */
#include "network/TournamentFile.h"

namespace corvane {

std::string TournamentFileName(int month, int day,
                               const std::function<bool(const std::string&)>& exists) {
    const std::string stem = "Tournament " + std::to_string(month) + "-" + std::to_string(day);
    std::string name = stem + ".ini";
    for (char letter = 'a'; exists(name); ++letter) {
        if (letter > 'z') return {};
        name = stem + letter + ".ini";
    }
    return name;
}

}  // namespace corvane
