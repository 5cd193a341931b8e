// Any bytes as the text of a deal (a PBN deal, a hand file's, a pasted diagram), a hand, a call
// or a result value, read by every reader of such texts. What reads must write back as text that
// reads to the same thing.
#include "bidding/BiddingCase.h"
#include "cards/CallText.h"
#include "cards/Cards.h"
#include "cards/CustomDeal.h"
#include "files/HandFields.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace corvane;

void Deals(std::string_view text) {
    DealHoldings deal{};
    if (DealFromPbn(text, deal)) {
        DealHoldings again{};
        if (!DealFromPbn(PbnDealString(deal), again) || again != deal) std::abort();
    }
    DealHoldings fileDeal{};
    ParseHandFileDeal(text, fileDeal);
    for (const DiagramCard& card : ReadDealDiagram(text)) {
        if (card.Seat > West || card.Suit < 0 || card.Suit > 3 || card.Rank < 2 || card.Rank > 14)
            std::abort();
    }
}

void Hands(std::string_view text) {
    Holding holding = 0;
    if (HoldingFromText(text, holding)) {
        Holding again = 0;
        if (!HoldingFromText(HoldingText(holding), again) || again != holding) std::abort();
    }
    std::array<Holding, 4> hand{};
    std::string error;
    ReadCaseHand(text, hand, error);
}

void Calls(std::string_view text) {
    const CallCode call = CallFromText(text);
    if (call != NoCall) {
        if (CallFromText(CallText(call)) != call || CallFromText(CallDisplayText(call)) != call)
            std::abort();
        CallShortText(call);
    }
    CaseCallFromText(text);
    CompactCallTexts(text);
    if (const auto token = CallTokenText(text)) CallFromText(*token);
}

void ResultValues(std::string_view text) {
    for (TSeat declarer = North; declarer <= West; ++declarer) {
        std::string normalized;
        TricksFromResult(text, declarer, normalized);
        ScoreFromText(text, declarer);
        ComparisonFromText(text, declarer);
    }
    SeatFromLetter(text);
    VulnerabilityFromText(text);
    ValidHandDate(text);
    SplitCommaList(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Deals(text);
    Hands(text);
    Calls(text);
    ResultValues(text);
    return 0;
}
