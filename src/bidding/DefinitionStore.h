// Storing a definition edited on the definition pad: the bidding-sequence check, the expansion
// of "m" (either minor) and "M" (either major) into one entry per suit, the checks that refuse
// a bad definition, and the store itself, after which both sides' databases are rebuilt so the
// bidder uses the new definition on its next call.
#pragma once

#include "bidding/BiddingData.h"
#include "bidding/DefinitionLanguage.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane {

inline constexpr std::string_view BadSequenceMessage = "Error in the \"Bidding Sequence\"";
inline constexpr std::string_view DefinitionTooLongMessage =
    "The maximum length for a bidding sequence definition has been exceeded. You will need to "
    "reduce the number of bid meanings to get the total length below 1000 characters.";
// A sequence key and its definition together must stay below this many characters.
inline constexpr std::size_t MaxSequenceDefinitionLength = 1000;

// True when every call of the sequence ("1C-(1D)-X", "@1N-2C", "1M-2M") is one the bidder can
// look up: "P", "X", "XX" or a level 1..7 with C, D, H, S, N or M ("m" for either minor).
bool SequenceCheck(std::string_view sequence);

// The definition with the two suits' tokens exchanged (suit letters 'C', 'D', 'H', 'S'). Tokens
// that only start with a suit letter (CB, CC, CT, SH, ST, SE codes) are left alone.
std::string SwapSuits(std::string_view definition, char first, char second);

// The entries a sequence stands for: "m" becomes clubs (suits swapped) and diamonds (as typed),
// "M" hearts (swapped) and spades (as typed); square brackets are left as they are.
std::vector<std::pair<std::string, std::string>> ExpandedSequences(const std::string& sequence,
                                                                   const std::string& definition);

struct PadSaveRequest {
    std::string Section;     // as typed; "STD" when empty
    std::string Sequence;    // as typed; empty stores nothing
    std::string Definition;  // the definition as committed, tokens joined by commas or blanks
    CallCode Call = Pass;    // for the coding error's message
    std::string Date;        // the date stamp's text
    bool MaintainerMode = false;
    std::function<bool(const std::string& question)> Ask;
};

struct PadSaveResult {
    bool Saved = false;
    std::string Message;  // why nothing was stored; empty when the person cancelled
};

// Checks and stores the definition; on success both sides' databases are rebuilt.
PadSaveResult SavePadDefinition(BiddingData& data, const DefinitionContext& context,
                                const PadSaveRequest& request);

}  // namespace corvane
