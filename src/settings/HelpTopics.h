// The program's help: the pages of the shipped "help" folder, in the order of the contents list,
// and the page that each help document named by a form opens.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

struct HelpTopic {
    std::string_view Page;   // file name in the help folder
    std::string_view Title;  // as the contents list shows it
};

inline constexpr std::array<HelpTopic, 13> HelpTopics{{
    {"table.html", "The table and its keys"},
    {"dealing.html", "Dealing: seeds, practice hands and the custom dealer"},
    {"bidding.html", "Bidding: hints, Explain Bid, Test Bid and the definition pad"},
    {"definitions.html", "The bid-definition language"},
    {"alerts.html", "Alerts and code tables"},
    {"cards.html", "The convention card editor"},
    {"play.html", "Card play and claims"},
    {"double-dummy.html", "The double-dummy table and par"},
    {"scoring.html", "The score book, matches and scoring analysis"},
    {"files.html", "Bridge files and file formats"},
    {"options.html", "Options"},
    {"network.html", "Network play"},
    {"faq.html", "Frequently asked questions"},
}};

// Where a help document leads: a page of HelpTopics and a place on it (empty: the top), or, for a
// system summary, the convention card file the summary is made from.
struct HelpTarget {
    std::string Page;
    std::string Anchor;
    std::string SummaryCard;

    bool operator==(const HelpTarget&) const = default;
};

// The help documents the forms name ("Answers.chm", "PracticeHlp.rtf", ...), with case ignored;
// a convention card file ("Mine.cc"), for its summary; and the pages of HelpTopics themselves,
// optionally with "#place". Empty for any other name.
std::optional<HelpTarget> HelpTargetFor(std::string_view document);

// The shipped "help" folder with a trailing "/"; empty when the shipped files are not found.
std::string HelpFolder();

}  // namespace corvane
