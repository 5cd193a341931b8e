// Any bytes as a bidding-case file: every line is read, and a case that reads is written back
// in its parts and run through the bidder with the shipped cards.
#include "bidding/BiddingCase.h"
#include "files/DealFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// Loaded once in place: the databases refer to the cards they were built from.
corvane::BiddingData& Data() {
    static corvane::BiddingData* data = [] {
        auto* loaded = new corvane::BiddingData;
        if (!corvane::LoadBiddingData(*loaded, CORVANE_FUZZ_DATA, "Std American.cc",
                                      "Two over One.cc")
                 .empty())
            std::abort();
        return loaded;
    }();
    return *data;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvane;
    BiddingData& bidding = Data();
    const auto lines = SplitTextLines(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& line : lines) {
        const BiddingCaseRead read = ReadBiddingCase(line);
        if (!read.Case) continue;
        const BiddingCase& bc = *read.Case;
        for (CallCode call : bc.Calls) {
            if (CaseCallFromText(CaseCallText(call)) != call) std::abort();
        }
        RunBiddingCase(bc, bidding);
    }
    return 0;
}
