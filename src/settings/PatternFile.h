// The named practice patterns of "Patterns.txt" in the player folder. Each section is a pattern:
// a dealer, and per seat point ranges and shapes, each a list of "/" alternatives of which one is
// drawn at random for every deal; "Pats" stands for one of several other sections. Sections whose
// names begin with "*" are only there to be named by others.
#pragma once

#include "cards/PracticePattern.h"
#include "cards/Random.h"
#include "files/BigIniFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

inline constexpr std::string_view PatternFileName = "Patterns.txt";

class PatternFile {
  public:
    PatternFile() : file_(false) {}
    // Reads "Patterns.txt" of the folder; a missing file gives an empty list. Returns why the
    // file could not be read, empty otherwise.
    std::string Load(const std::string& folder);
    void LoadText(std::string_view text) { file_.LoadText(text); }

    // The patterns to offer, in file order.
    std::vector<std::string> OfferedNames() const;

    // Resets the seats and the dealer choice to their defaults, then applies the named pattern,
    // drawing its alternatives. Returns the message to show when a pattern it names is missing
    // (the defaults then stay), else an empty text. The mix choice and the list index stay.
    std::string Apply(std::string_view name, RandomGenerator& random,
                      PracticePattern& pattern) const;

  private:
    TBigIniFile file_;
};

}  // namespace corvane
