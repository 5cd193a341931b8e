// What a bidder needs beside the deal: the two sides' convention cards, the alert table and the
// definition databases the cards select, read from files, and the step that seats a deal in a
// bidder's working state. Every front end (the window, the terminal table, the bidding commands)
// bids from one of these, so the computer bids alike everywhere.
#pragma once

#include "bidding/BidderContext.h"
#include "cards/Cards.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace corvane {

inline constexpr std::string_view DefaultCardFileName = "Std American.cc";

struct BiddingData {
    ConventionCards Cards;
    CodeTable Alerts;
    // The definition files the databases are built from; without them the built-in rules bid
    // alone.
    std::unique_ptr<DefinitionFiles> Definitions;
    DefinitionDatabases Databases;
};

// Reads the cards of North-South and East-West (paths; relative ones are taken in the folder),
// "Alerts.txt" and the definition files of the folder, and builds the sides' databases. Empty
// text on success, else what went wrong.
std::string LoadBiddingData(BiddingData& data, const std::filesystem::path& folder,
                            const std::filesystem::path& nsCard, const std::filesystem::path& ewCard);

// What the table's start-up has to say after reading its bidding data; Fatal when the program
// cannot go on (no alert table, no default card).
struct BiddingDataStartup {
    bool Fatal = false;
    std::vector<std::string> Messages;  // for the person, in order
};

// The table's start-up: "Alerts.txt" of the data folder, then the two sides' cards named in the
// person's options (plain file names in the folder; a missing one is replaced by the default card).
// Without the alert table the cards are not read.
BiddingDataStartup LoadTableBiddingData(BiddingData& data, const std::filesystem::path& folder,
                                        const std::string& nsCard, const std::string& ewCard);

// Builds both sides' definition databases from their cards, when the data has definition files.
void BuildDatabases(BiddingData& data);

// Points the bidder at the data; the data must outlive the bidder's use of it.
void AttachBiddingData(BidderContext& c, BiddingData& data);

// Gives every seat its dealt cards, all played by the computer.
void SeatDeal(BidderContext& c, const DealHoldings& deal);

}  // namespace corvane
