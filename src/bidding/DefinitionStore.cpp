/*
 * Checks a definition edited on the pad and writes it to the definition files. SavePadDefinition
 * runs the checks in a fixed order: the sequence, then every alternative of the definition, then
 * the combined length. Only then does it expand the sequence into per-suit entries and add or
 * remove each entry in turn. Expand recurses on the first "m" or "M" outside brackets, and swaps
 * the definition's suits for the clubs or hearts copy. Once the files are open, the databases are
 * rebuilt after the store, whether it succeeds or fails.
 */
#include "bidding/DefinitionStore.h"

#include <cctype>

namespace corvane {

namespace {

// Each byte goes through unsigned char before std::toupper, because a negative char value is
// outside what toupper accepts.
std::string Upper(std::string_view text) {
    std::string s(text);
    for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

bool IsRestartMarker(char ch) {
    return ch == '@' || ch == '^' || ch == '#';
}

// Takes the item by value because it trims it in place. "@(1D)" loses the marker and then its
// first and last characters, leaving "1D". "1C[x]" is cut at the bracket and leaves "1C". A
// bracket at position 0 is never cut, so "[x]" fails.
bool CallItemValid(std::string item) {
    if (!item.empty() && IsRestartMarker(item[0])) item.erase(0, 1);
    if (!item.empty() && item[0] == '(')
        item = item.size() >= 2 ? item.substr(1, item.size() - 2) : std::string();
    if (const size_t bracket = item.find('['); bracket != std::string::npos && bracket > 0)
        item.resize(bracket);
    // The caller upper-cases first, so "M" here accepts both the typed "m" (either minor) and "M"
    // (either major).
    if (item == "P" || item == "X" || item == "XX") return true;
    return item.size() == 2 && item[0] >= '1' && item[0] <= '7' &&
           std::string_view("CDHSNM").find(item[1]) != std::string_view::npos;
}

// The position of the first `letter` outside square brackets, or npos.
size_t FindOutsideBrackets(const std::string& text, char letter) {
    // Brackets may nest. A ']' with no open bracket is ignored, so the depth never goes negative.
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '[') ++depth;
        if (text[i] == ']' && depth > 0) --depth;
        if (depth == 0 && text[i] == letter) return i;
    }
    return std::string::npos;
}

// The search restarts from the front after each replacement. It ends because the replaced
// character differs from the one searched for.
std::string ReplacedOutsideBrackets(std::string text, char letter, char by) {
    for (size_t at = FindOutsideBrackets(text, letter); at != std::string::npos;
         at = FindOutsideBrackets(text, letter)) {
        text[at] = by;
    }
    return text;
}

// The search is case-sensitive, so "m" and "M" stay distinct here. "1m-2M" yields four entries in
// this order: 1C-2H with both pairs swapped, 1C-2S with clubs and diamonds swapped, 1D-2H with
// hearts and spades swapped, and 1D-2S as typed.
void Expand(const std::string& sequence, const std::string& definition,
            std::vector<std::pair<std::string, std::string>>& out) {
    if (FindOutsideBrackets(sequence, 'm') != std::string::npos) {
        Expand(ReplacedOutsideBrackets(sequence, 'm', 'C'), SwapSuits(definition, 'C', 'D'), out);
        Expand(ReplacedOutsideBrackets(sequence, 'm', 'D'), definition, out);
    } else if (FindOutsideBrackets(sequence, 'M') != std::string::npos) {
        Expand(ReplacedOutsideBrackets(sequence, 'M', 'H'), SwapSuits(definition, 'H', 'S'), out);
        Expand(ReplacedOutsideBrackets(sequence, 'M', 'S'), definition, out);
    } else {
        out.emplace_back(sequence, definition);
    }
}

}  // namespace

// One leading restart marker is dropped. An empty sequence passes, and a single trailing dash is
// allowed. "1C-(1D)-X" is split into "1C", "(1D)" and "X". A doubled dash produces an empty item,
// and an empty item fails.
bool SequenceCheck(std::string_view sequence) {
    std::string text = Upper(sequence);
    if (!text.empty() && IsRestartMarker(text[0])) text.erase(0, 1);
    if (text.empty()) return true;
    if (text.back() == '-') text.pop_back();
    size_t start = 0;
    while (true) {
        const size_t dash = text.find('-', start);
        if (!CallItemValid(
                text.substr(start, dash == std::string::npos ? std::string::npos : dash - start))) {
            return false;
        }
        if (dash == std::string::npos) return true;
        start = dash + 1;
    }
}

// The tokens are rejoined with single blanks, whatever separators the input used. Only a token's
// first character is exchanged.
std::string SwapSuits(std::string_view definition, char first, char second) {
    std::string result;
    for (std::string token : DefinitionTokens(definition)) {
        const std::string_view head = std::string_view(token).substr(0, 2);
        const bool keep = head == "CB" || head == "CC" || head == "CT" || head == "SH" ||
                          head == "ST" || head == "SE";
        if (!keep && token[0] == first) {
            token[0] = second;
        } else if (!keep && token[0] == second) {
            token[0] = first;
        }
        if (!result.empty()) result += ' ';
        result += token;
    }
    return result;
}

std::vector<std::pair<std::string, std::string>> ExpandedSequences(const std::string& sequence,
                                                                   const std::string& definition) {
    std::vector<std::pair<std::string, std::string>> entries;
    Expand(sequence, definition, entries);
    return entries;
}

PadSaveResult SavePadDefinition(BiddingData& data, const DefinitionContext& context,
                                const PadSaveRequest& request) {
    PadSaveResult result;
    // The checks run before the empty-sequence case below. An empty sequence therefore still
    // validates the definition and reports its errors.
    if (!SequenceCheck(request.Sequence)) {
        result.Message = BadSequenceMessage;
        return result;
    }
    const std::vector<std::string> tokens = DefinitionTokens(request.Definition);
    // Each alternative gets a fresh candidate seeded from what was shown. The first coding error
    // stops the save, and its message names the call.
    for (int i = 1; i <= AlternativeCount(tokens); ++i) {
        CandidateMeaning candidate;
        candidate.Info = context.Shown;
        ApplyDefinition(tokens, i, context, candidate);
        if (candidate.ErrorState != 0) {
            result.Message = DefinitionErrorMessage(candidate.ErrorState, candidate.ErrorCode,
                                                    false, request.Call);
            return result;
        }
    }
    // The raw typed lengths are counted, before any expansion. The limit is exclusive: 600 + 400 =
    // 1000 is refused, while 999 passes.
    if (request.Sequence.size() + request.Definition.size() >= MaxSequenceDefinitionLength) {
        result.Message = DefinitionTooLongMessage;
        return result;
    }
    // Nothing is written, yet the save counts as done.
    if (request.Sequence.empty()) {
        result.Saved = true;
        return result;
    }
    if (data.Definitions == nullptr) {
        result.Message =
            "The bid definition files are not open, so the definition cannot be stored.";
        return result;
    }
    // Section names are stored upper-cased.
    const std::string section =
        request.Section.empty() ? std::string(StandardSection) : Upper(request.Section);
    bool stored = true;
    for (const auto& [sequence, definition] :
         ExpandedSequences(request.Sequence, request.Definition)) {
        // A definition with no tokens deletes the entry instead of adding it.
        if (DefinitionTokens(definition).empty()) {
            result.Message = RemoveDefinition(*data.Definitions, section, Upper(sequence));
        } else {
            const AddDefinitionRequest add{
                section, sequence, definition, request.Date, request.MaintainerMode, request.Ask};
            // Not stored without a message: the person declined a new section.
            const AddDefinitionResult added = AddDefinition(*data.Definitions, add);
            result.Message = added.Message;
            stored = added.Stored;
        }
        // A non-empty message always means failure, even if the add reported it stored. The loop
        // stops at the first failed entry.
        if (!result.Message.empty()) stored = false;
        if (!stored) break;
    }
    // Entries written before a failure stay in the files, so the databases follow the files.
    BuildDatabases(data);
    result.Saved = stored;
    return result;
}

}  // namespace corvane
