/*
 * Reloads both sides' cards and the definition databases they select. First each side's card file
 * name is set, and LoadCard reads the card: side 1 for North-South, then side 2 for East-West. The
 * loader's messages are gathered in that order. After both sides are read, the databases are
 * rebuilt, but only when definition files are present.
 */
#include "bidding/CardReload.h"

#include "bidding/SideDatabases.h"

namespace corvane {

CardLoadResult ReloadConventionCards(ConventionCards& cards, const DefinitionFiles* definitions,
                                     DefinitionDatabases& databases,
                                     const std::filesystem::path& folder, const std::string& nsCard,
                                     const std::string& ewCard) {
    CardLoadResult result;
    for (int side = 1; side <= 2; ++side) {
        cards.State(side).CardFileName = side == 1 ? nsCard : ewCard;
        CardLoadResult loaded = LoadCard(cards, side, folder);
        for (auto& message : loaded.Messages) result.Messages.push_back(std::move(message));
        // The missing default card is said once, not once per side.
        if (loaded.Fatal) {
            result.Fatal = true;
            break;
        }
    }
    // The rebuild runs even after a fatal stop, using whatever the cards hold at that point.
    if (definitions) BuildDefinitionDatabases(*definitions, cards, databases);
    return result;
}

}  // namespace corvane
