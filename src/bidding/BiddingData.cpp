/*
 * Loads the bidder's data from a folder: the two sides' convention cards, the alert table and the
 * definition files, and then builds the sides' databases from them. LoadBiddingData stops at the
 * first failure and returns its message, or an empty string on success. LoadTableBiddingData reads
 * the alert table first and gathers the card loader's messages, marking the startup fatal when a
 * card load is. AttachBiddingData points a BidderContext at the data, so the data must outlive
 * that context's bidding. SeatDeal copies a deal into the context's hands.
 */
#include "bidding/BiddingData.h"

#include "bidding/SideDatabases.h"
#include "convention/CardFile.h"

#include <algorithm>

namespace corvane {

namespace {

// A card is text of KEY=VALUE lines: one holding control bytes, or no setting at all, is some
// other file given by mistake, and bidding by it would quietly use the defaults.
bool IsCardText(const ConventionCard& card) {
    // A control byte here is anything below 0x20 except tab, or 0x7F.
    const auto control = [](const std::string& text) {
        return std::any_of(text.begin(), text.end(), [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return (byte < 0x20 && c != '\t') || byte == 0x7F;
        });
    };
    // Only a line with an equals sign and a non-empty key counts as a setting, so a card of blank
    // or keyless lines is rejected.
    bool setting = false;
    for (const CardLine& line : card.Lines()) {
        if (control(line.Key) || control(line.Value)) return false;
        setting = setting || (line.HasEquals && !line.Key.empty());
    }
    return setting;
}

}  // namespace

std::string LoadBiddingData(BiddingData& data, const std::filesystem::path& folder,
                            const std::filesystem::path& nsCard, const std::filesystem::path& ewCard) {
    const std::array<std::filesystem::path, 2> files{nsCard, ewCard};
    for (int side = 1; side <= 2; ++side) {
        const std::filesystem::path& name = files[static_cast<size_t>(side - 1)];
        // A name is used as given when it is absolute or exists relative to the working directory;
        // otherwise it is looked up in the folder.
        const std::filesystem::path path = name.is_absolute() || std::filesystem::exists(name) ? name : folder / name;
        std::optional<ConventionCard> card = ReadCardFile(path);
        if (!card) return "cannot read the convention card \"" + path.string() + "\"";
        if (!IsCardText(*card)) return "\"" + path.string() + "\" is not a convention card";
        UpgradeCard(*card);
        // Side 1's card is already replaced when side 2 then fails.
        data.Cards.Card(side) = std::move(*card);
        data.Cards.State(side).CardFileName = path.filename().string();
    }
    // Runs once both sides' cards are in place.
    data.Cards.UpdateDefences();
    // The table reader takes the folder with its trailing separator.
    const AlertTableLoad alerts = LoadAlertTable((folder / "").string());
    if (alerts.Failed) return alerts.Message;
    data.Alerts = alerts.Table;
    const std::string slash = (folder / "").string();
    auto definitions = std::make_unique<DefinitionFiles>(
        DefinitionFiles::ReadOnly(slash, slash + std::string(SectionOrderFileName)));
    // Only the first of the definition files' messages is returned.
    if (!definitions->Messages().empty()) return definitions->Messages().front();
    data.Definitions = std::move(definitions);
    // Runs after Definitions is set, because BuildDatabases does nothing without it.
    BuildDatabases(data);
    return {};
}

BiddingDataStartup LoadTableBiddingData(BiddingData& data, const std::filesystem::path& folder,
                                        const std::string& nsCard, const std::string& ewCard) {
    BiddingDataStartup startup;
    AlertTableLoad alerts = LoadAlertTable((folder / "").string());
    if (alerts.Failed) {
        startup.Fatal = true;
        startup.Messages.push_back(std::move(alerts.Message));
        return startup;
    }
    data.Alerts = std::move(alerts.Table);
    const std::array<const std::string*, 2> names{&nsCard, &ewCard};
    for (int side = 1; side <= 2; ++side) {
        const std::string& name = *names[static_cast<size_t>(side - 1)];
        // An empty name selects the default card file.
        data.Cards.State(side).CardFileName = name.empty() ? std::string(DefaultCardFileName) : name;
        CardLoadResult loaded = LoadCard(data.Cards, side, folder);
        for (auto& message : loaded.Messages) startup.Messages.push_back(std::move(message));
        // The missing default card is said once, not once per side.
        if (loaded.Fatal) {
            startup.Fatal = true;
            break;
        }
    }
    return startup;
}

void BuildDatabases(BiddingData& data) {
    if (data.Definitions) BuildDefinitionDatabases(*data.Definitions, data.Cards, data.Databases);
}

void AttachBiddingData(BidderContext& c, BiddingData& data) {
    c.Cards = &data.Cards;
    c.Alerts = &data.Alerts;
    c.Definitions = data.Definitions.get();
    // Without definition files the context gets no databases and bids by the built-in rules alone.
    c.Databases = data.Definitions ? &data.Databases : nullptr;
}

void SeatDeal(BidderContext& c, const DealHoldings& deal) {
    for (int seat = 0; seat < SeatCount; ++seat) {
        THands& hand = c.Hands[static_cast<size_t>(seat)];
        hand.SetHoldings(deal[static_cast<size_t>(seat)]);
        // Clearing PlayedHere leaves every seat to the computer, since HumanBidder reads this
        // flag, until something sets it again.
        hand.PlayedHere = false;
    }
}

}  // namespace corvane
