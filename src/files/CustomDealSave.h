// "Save Deal" of the custom dealer: a deal appended as the next board of a PBN file.
#pragma once

#include "cards/Cards.h"

#include <cstdint>
#include <string>

namespace corvane {

inline constexpr const char* CustomDealEvent = "Corvane Custom Hand";

struct CustomDealRecord {
    DealHoldings Holdings{};
    TSeat Dealer = North;
    Vulnerability Vul = VulNone;
    std::int32_t Seed = 0;
    std::string Date;  // "2026.12.13"
};

struct CustomDealSaved {
    int Board = 0;      // the board number it was given; 0 when not saved
    std::string Error;  // why not
};

// Appends the deal to the PBN file (made when missing) as the board after the file's highest,
// keeping everything the file held as it was. The file is replaced whole and atomically.
CustomDealSaved SaveCustomDeal(const std::string& path, const CustomDealRecord& deal);

// "Custom M-D.pbn" for today, with "a", "b", ... after the name until no such file is in the
// folder.
std::string CustomDealFileName(const std::string& folder, int month, int day);

}  // namespace corvane
