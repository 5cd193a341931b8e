/*
 * Maps the help document names the forms use to a page of the help folder and a place on it, or to
 * the convention card file a system summary is made from. HelpTargetFor tries the DocumentPlaces
 * table first, then any card file name, then the HelpTopics pages themselves, ignoring case
 * throughout.
 */
#include "settings/HelpTopics.h"

#include "convention/CardVocabulary.h"
#include "files/IniCollation.h"
#include "platform/DataFolder.h"

namespace corvane {
namespace {

struct DocumentPlace {
    std::string_view Document;
    std::string_view Place;  // page and place, or the card file of a system summary (".cc")
};

// The documents the forms and menus name, and our page for each.
constexpr std::array<DocumentPlace, 14> DocumentPlaces{{
    {"Answers.chm", "faq.html"},
    {"BidDef.chm", "definitions.html"},
    {"BiddingHintHelp.rtf", "alerts.html"},
    {"BidCodeHelp.rtf", "definitions.html#tokens"},
    {"PelloryCC.CHM", "cards.html"},
    {"CustomDealer.chm", "dealing.html#custom"},
    {"PracticeHlp.rtf", "dealing.html#practice"},
    {"BridgeFiles.rtf", "files.html#catalogue"},
    {"Results.CHM", "scoring.html#book"},
    {"Play a Match Help.rtf", "scoring.html#match"},
    {"Match Delete Help.rtf", "files.html#delete"},
    {"Options.CHM", "options.html"},
    {"StdAmerican.rtf", "Std American.cc"},
    {"2over1.rtf", "Two over One.cc"},
}};

// Splits at the first "#", so "scoring.html#book" gives page "scoring.html" and anchor "book". The
// page keeps the spelling from HelpTopics, not the spelling asked for; an unknown page gives
// nothing.
std::optional<HelpTarget> PageTarget(std::string_view place) {
    const std::size_t hash = place.find('#');
    const std::string_view page = place.substr(0, hash);
    for (const HelpTopic& topic : HelpTopics) {
        if (!SameName(topic.Page, page)) continue;
        HelpTarget target{std::string(topic.Page), {}, {}};
        if (hash != std::string_view::npos) target.Anchor = std::string(place.substr(hash + 1));
        return target;
    }
    return std::nullopt;
}

}  // namespace

std::optional<HelpTarget> HelpTargetFor(std::string_view document) {
    for (const DocumentPlace& known : DocumentPlaces) {
        if (!SameName(known.Document, document)) continue;
        // A place ending in the card extension is a system summary, so it has no page or anchor.
        if (known.Place.ends_with(CardFileExtension)) return HelpTarget{{}, {}, std::string(known.Place)};
        return PageTarget(known.Place);
    }
    // Any card of the folder has its summary.
    if (document.size() > CardFileExtension.size() && document.ends_with(CardFileExtension))
        return HelpTarget{{}, {}, std::string(document)};
    return PageTarget(document);
}

std::string HelpFolder() {
    const std::string shipped = platform::ShippedFilesFolder();
    // When no shipped folder is found the result stays empty rather than becoming "help/".
    return shipped.empty() ? std::string() : shipped + "help/";
}

}  // namespace corvane
