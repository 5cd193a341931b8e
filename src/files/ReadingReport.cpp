/*
 * Renders a ReadingReport as text: Summary gives the counts of deals, problems and kept tags,
 * Details gives one finding a line, and Text joins them. A lone problem with no kept tags goes out
 * as it stands, with no details.
 */
#include "files/ReadingReport.h"

namespace corvane {

namespace {

// Only a count of exactly 1 takes the singular: 0 gives "0 deals", 1 gives "1 deal".
std::string Counted(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string ReadingReport::Summary() const {
    if (SingleMessage()) return Problems.front();
    std::string text = Counted(static_cast<std::size_t>(DealsRead), "deal", "deals") + " read";
    if (!FileName.empty()) text += " from " + FileName;
    text += ".";
    if (!Problems.empty()) {
        text += "\r" + Counted(Problems.size(), "problem was", "problems were") +
                " found; the text each one names was skipped.";
    }
    if (!KeptTags.empty()) {
        text += "\r" + Counted(KeptTags.size(), "tag", "tags") +
                " the program does not use " + (KeptTags.size() == 1 ? "was" : "were") +
                " kept with " + (DealsRead == 1 ? "the deal." : "the deals.");
    }
    return text;
}

std::vector<std::string> ReadingReport::Details() const {
    std::vector<std::string> lines;
    if (SingleMessage()) return lines;
    for (const auto& problem : Problems) lines.push_back("Skipped: " + problem);
    for (const auto& tag : KeptTags) lines.push_back("Tag kept: " + tag);
    return lines;
}

std::string ReadingReport::Text() const {
    std::string text = Summary();
    const auto lines = Details();
    // Each detail line starts with its own "\r", so this extra one leaves a blank line between the
    // summary and the list.
    if (!lines.empty()) text += "\r";
    for (const auto& line : lines) text += "\r" + line;
    return text;
}

}  // namespace corvane
