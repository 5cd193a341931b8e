/*
 * Saves a generated deal as one more PBN game at the end of a file, and picks a fresh file name
 * for such saves. SaveCustomDeal reads the whole file and asks HighestBoard for the largest
 * numeric Board tag. It then appends a new game numbered one higher and writes the result back in
 * one atomic replace. CustomDealFileName only chooses a name and creates nothing.
 */
#include "files/CustomDealSave.h"

#include "files/BigIniFile.h"
#include "files/PbnExport.h"
#include "files/PbnReader.h"
#include "platform/FileIo.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string>
#include <vector>

namespace corvane {

namespace {

int HighestBoard(const std::string& text) {
    int highest = 0;
    std::vector<std::string> damage;  // a damaged file still gives the boards that were read
    ScanPbn(
        SplitIniText(text),
        [&](PbnGame& game) {
            for (const PbnTagPair& tag : game.tags) {
                if (tag.name != "Board") continue;
                int n = 0;
                const auto [end, ec] =
                    std::from_chars(tag.value.data(), tag.value.data() + tag.value.size(), n);
                // from_chars reads the leading digits, so a value such as "12a" still counts as
                // 12, and a value without leading digits is passed over. An empty file, or one
                // with no Board tags, gives 0.
                if (ec == std::errc() && n > highest) highest = n;
            }
        },
        damage);
    return highest;
}

}  // namespace

CustomDealSaved SaveCustomDeal(const std::string& path, const CustomDealRecord& deal) {
    std::string text;
    std::string error;
    // Only a failed read stops the save. A missing file leaves text empty, so the deal becomes
    // board 1 of a new file.
    if (platform::ReadWholeFile(path, text, error) == platform::ReadOutcome::Failed)
        return {0, error};
    const int board = HighestBoard(text) + 1;
    // A game starts after a blank line; a file without a final line end gets one.
    if (!text.empty() && text.back() != '\n') text += "\n";
    // An empty file gets no blank line, so the new game is its first line.
    if (!text.empty()) text += "\n";
    WriteTag(text, "Event", CustomDealEvent);
    WriteTag(text, "Date", deal.Date);
    WriteTag(text, "Board", std::to_string(board));
    WriteTag(text, "Dealer", std::string(1, SeatLetters[deal.Dealer]));
    WriteTag(text, "Vulnerable", VulnerabilityNames[deal.Vul]);
    WriteTag(text, "Generator", std::to_string(deal.Seed));
    WriteTag(text, "Deal", PbnDealString(deal.Holdings, deal.Dealer));
    if (std::string failed = platform::WriteFileAtomically(path, text); !failed.empty())
        return {0, failed};
    return {board, {}};
}

std::string CustomDealFileName(const std::string& folder, int month, int day) {
    const std::string stem = "Custom " + std::to_string(month) + "-" + std::to_string(day);
    std::string name = stem + ".pbn";
    std::error_code ec;
    // Each turn tests the name built on the turn before. "Custom M-D.pbn" is tested first, then
    // "Custom M-Da.pbn", "Custom M-Db.pbn" and so on.
    for (char letter = 'a';
         letter <= 'z' && std::filesystem::exists(std::filesystem::path(folder) / name, ec);
         ++letter) {
        name = stem + letter + ".pbn";
    }
    return name;
}

}  // namespace corvane
