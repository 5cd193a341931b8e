// What opening a deal file found, told to the person once: a short summary of what was read,
// what was skipped and where, and the findings one a line for a list beside it. A file with
// sixty tags we do not use should not cost sixty presses of Enter.
#pragma once

#include <string>
#include <vector>

namespace corvane {

struct ReadingReport {
    std::string FileName;
    int DealsRead = 0;
    // Damage and failures, each naming where it was found ("... at line 12"); what they name was
    // skipped.
    std::vector<std::string> Problems;
    // Tags the program has no use for; their values stay with the deal, so nothing is lost.
    std::vector<std::string> KeptTags;

    bool Empty() const { return Problems.empty() && KeptTags.empty(); }
    // A lone problem and nothing else goes out as the plain message it always was.
    bool SingleMessage() const { return Problems.size() == 1 && KeptTags.empty(); }
    std::string Summary() const;
    std::vector<std::string> Details() const;
    // Summary and details as one text, for a view that has no list to show them in.
    std::string Text() const;
};

}  // namespace corvane
