// Reloading both sides' cards from their files, with the definition databases they select, after
// the person changed cards in the editor.
#pragma once

#include "bidding/DefinitionDatabase.h"
#include "convention/CardFile.h"

#include <filesystem>
#include <string>

namespace corvane {

// Loads the named cards for North-South and East-West (a missing one is replaced by the default
// card, whose name the side then keeps) and rebuilds both databases when there are definition
// files. The messages are the loader's.
CardLoadResult ReloadConventionCards(ConventionCards& cards, const DefinitionFiles* definitions,
                                     DefinitionDatabases& databases,
                                     const std::filesystem::path& folder, const std::string& nsCard,
                                     const std::string& ewCard);

}  // namespace corvane
