/*
 * Wires the pair's convention cards to the definition databases and to the definition language's
 * card queries. CardAccess wraps one side's card in lambdas that hold a reference to the pair, and
 * BuildDefinitionDatabases gives each side its own access plus the other side's access (3 - side
 * maps 1 to 2 and 2 to 1). UseCardQueries fills a context's 1NT range and query callbacks while
 * leaving the pair's error state as it found it.
 */
#include "bidding/SideDatabases.h"

namespace corvane {

SideCardAccess CardAccess(ConventionCards& cards, int side) {
    SideCardAccess access;
    // The lambdas capture the pair by reference and look the card up on every call, so after
    // ExchangeSides they read whichever card then sits at that side.
    access.Value = [&cards, side](std::string_view key) { return cards.Card(side).Value(key); };
    access.Tick = [&cards, side](std::string_view key) { cards.Card(side).Set(key, "X"); };
    access.NTStructure = cards.State(side).NTStructure;
    access.DirectDefence = cards.State(side).DirectDefence;
    return access;
}

void BuildDefinitionDatabases(const DefinitionFiles& files, ConventionCards& cards,
                              DefinitionDatabases& databases) {
    for (int side = 1; side <= 2; ++side) {
        SideCardAccess own = CardAccess(cards, side);
        SideCardAccess opponents = CardAccess(cards, 3 - side);
        databases.Side(side) = BuildSideDatabase(files, own, opponents);
    }
}

void SwapSides(ConventionCards& cards, DefinitionDatabases& databases) {
    cards.ExchangeSides();
    databases.SwapSides();
}

void UseCardQueries(DefinitionContext& context, ConventionCards& cards,
                    const OneNTSituation& situation) {
    const std::string range(cards.ActiveOneNTRange(situation));
    const int errorBefore = cards.ErrorState;
    context.OneNTLow = cards.CardLow(range);
    context.OneNTHigh = cards.CardHigh(range);
    cards.ErrorState = errorBefore;  // an unset range reports itself where it is used as a code
    context.VeryLightOpenings = cards.VeryLightOpenings();
    // The error state is cleared before the two lookups so that any error they raise can be seen,
    // then restored; an error means the code is no valid range and yields nullopt.
    context.CardBounds = [&cards](std::string_view code) -> std::optional<std::pair<int, int>> {
        const int before = cards.ErrorState;
        cards.ErrorState = 0;
        const int low = cards.CardLow(code);
        const int high = cards.CardHigh(code);
        const bool bad = cards.ErrorState != 0;
        cards.ErrorState = before;
        if (bad) return std::nullopt;
        return std::make_pair(low, high);
    };
    context.CardTicked = [&cards](std::string_view item) { return cards.CardTicked(item); };
}

}  // namespace corvane
