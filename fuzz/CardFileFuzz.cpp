// Reads arbitrary bytes as a convention card, upgrades it, asks every query of the vocabulary
// in every notrump structure, and checks that writing the card and reading it back gives the
// same card.
#include "convention/CardFile.h"
#include "convention/CardVocabulary.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Asks every vocabulary key through each accessor and discards the answers; only a crash counts.
void AskPlainKeys(corvane::ConventionCards& cards) {
    using namespace corvane;
    for (const auto& info : card_keys::Vocabulary) {
        const std::string key(info.Key);
        cards.CardTicked(key);
        // Ticks the key with its first code: the text of Codes before the first space, or all of
        // Codes when it has no space.
        cards.CardTicked(key + "=" + std::string(info.Codes.substr(0, info.Codes.find(' '))));
        cards.CardInt(key);
        cards.CardCall(key);
        cards.CardLevelLimit(key);
        cards.CardCallAtLeast(key, BidCode(2, Hearts));
        // Range, low and high are asked only of keys whose kind is an HCP range.
        if (info.Kind == CardValueKind::HcpRange) {
            cards.CardRange(key);
            cards.CardLow(key);
            cards.CardHigh(key);
        }
    }
    // Two flag triples, {false, true, false} and {true, false, true}.
    for (const bool flag : {false, true}) cards.ActiveOneNTRange({flag, !flag, flag});
    cards.MinorRaiseForcing(Pass);
    for (Strain s = Clubs; s <= Spades; ++s) cards.TwoLevelOpeningHigh(s);
}

void AskStructureKeys(corvane::ConventionCards& cards) {
    using namespace corvane;
    for (const auto& info : card_keys::StructureVocabulary) {
        // Structure keys are asked with a leading ':' against Ticked, once for each structure set
        // by the caller.
        cards.CardStructEquals(":" + std::string(info.Key), Ticked);
    }
    cards.UsesJacobyTransfers();
    cards.UsesLebensohl();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvane;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ConventionCard card = ConventionCard::FromText(text);
    // The upgraded card must read back from its own text unchanged; a mismatch traps, so the
    // fuzzer reports it as a crash.
    UpgradeCard(card);

    if (!(ConventionCard::FromText(card.ToText()) == card)) __builtin_trap();

    ConventionCards cards;
    cards.Card(1) = card;
    // Side 2 gets the card as read, without the upgrade.
    cards.Card(2) = ConventionCard::FromText(text);
    cards.UpdateDefences();
    for (int side = 1; side <= 2; ++side) {
        cards.SelectSide(side);
        AskPlainKeys(cards);
    }
    // Side 1 stays selected while its notrump structure is set to each code in turn.
    cards.SelectSide(1);
    for (const char code : NTStructureCodes) {
        cards.SetNTStructure(1, code);
        AskStructureKeys(cards);
    }
    return 0;
}
