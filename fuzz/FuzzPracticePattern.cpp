// Any bytes as practice patterns, read both ways the program reads them: the first lines as the
// four seats' patterns of a player file (North first), and the whole text as a "Patterns.txt" of
// named patterns, each applied. Every pattern is checked as the practice form checks it and a
// few deals are tried against it.
#include "FuzzScratchFolder.h"
#include "cards/Dealer.h"
#include "cards/PracticeChecks.h"
#include "files/DealFile.h"
#include "settings/PatternFile.h"
#include "settings/PlayerFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

const std::string& Folder() { return corvane::fuzz::ScratchFolder("practice"); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvane;
    const auto lines = SplitTextLines(std::string_view(reinterpret_cast<const char*>(data), size));
    std::string file = "[Practice]\n";
    for (std::size_t seat = 0; seat < 4 && seat < lines.size(); ++seat)
        file += std::string(SeatNames[seat]) + "=" + lines[seat] + "\n";
    if (lines.size() > 4) file += "DealerChoice=" + lines[4] + "\nMixDeals=" + lines[4] + "\n";

    const std::string path = PlayerFilePath(Folder(), "Fuzz");
    ::unlink(path.c_str());
    std::ofstream(path, std::ios::binary) << file;
    PlayerSettings settings(Folder());
    settings.LoadPlayer("Fuzz");

    // A few shuffles only: a pattern that fits no deal would otherwise take millions.
    DealingState state;
    state.Generator.SetSeed(static_cast<std::int32_t>(size));
    auto tryDeals = [&](PracticePattern pattern) {
        CheckPracticePattern(pattern);
        const FrequencyCount count = CountPatternFrequency(state, pattern, 16);
        if (count.Passes < 0 || count.Passes > count.Attempts) std::abort();
    };
    tryDeals(settings.Values.Practice);

    PatternFile named;
    named.LoadText(std::string_view(reinterpret_cast<const char*>(data), size));
    int applied = 0;
    for (const std::string& name : named.OfferedNames()) {
        if (++applied > 8) break;
        PracticePattern pattern;
        named.Apply(name, state.Generator, pattern);
        tryDeals(pattern);
    }
    return 0;
}
