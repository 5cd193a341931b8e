/*
 * Splits a definition's tokens into alternatives at "OR", spreads the current alternative over
 * PadFields, and rebuilds the token list from the fields with the untouched alternatives before
 * and after it. ShowAlternative fills the fields and records those neighbours in prefix_ and
 * suffix_; Edit marks a change; Commit reads the fields back and joins prefix_, the new
 * alternative and suffix_ with "OR". Navigation, Erase and AddMeaning all commit first, so prefix_
 * and suffix_ from the last ShowAlternative must still match tokens_ when Commit runs.
 * MeaningToTokens writes a TBidInfo as tokens in the order ReadBack uses.
 */
#include "bidding/DefinitionPad.h"

#include "bidding/DefinitionLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace corvane {

namespace {

// rfind from position 0 can only match at the start, so this is true only when s begins with
// prefix.
bool StartsWith(const std::string& s, std::string_view prefix) {
    return s.rfind(prefix, 0) == 0;
}

std::string Upper(std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

std::string Joined(const std::vector<std::string>& tokens, char separator) {
    std::string text;
    for (const std::string& token : tokens) {
        if (!text.empty()) text += separator;
        text += token;
    }
    return text;
}

void AppendWords(std::string& field, const std::string& word) {
    if (!field.empty()) field += ' ';
    field += word;
}

std::string Replaced(std::string s, char from, char to) {
    std::replace(s.begin(), s.end(), from, to);
    return s;
}

// The suit letters in the order the fields are read back.
constexpr std::array<char, 4> SuitLetters = {'C', 'D', 'H', 'S'};

}  // namespace

void DefinitionPad::Load(std::vector<std::string> tokens, int alternative, char decimalSeparator) {
    tokens_ = std::move(tokens);
    decimal_ = decimalSeparator;
    // The outer max keeps the upper bound at least 1, because a token list without tokens counts 0
    // alternatives and clamp needs a high bound no lower than its low bound.
    current_ = std::clamp(alternative, 1, std::max(1, AlternativeCount()));
    fields_ = PadFields{};
    changed_ = erasePending_ = empty_ = saveEnabled_ = false;
    definitionText_ = Joined(tokens_, ',');
}

int DefinitionPad::AlternativeCount() const {
    return corvane::AlternativeCount(tokens_);
}

std::string DefinitionPad::CounterText() const {
    const int count = AlternativeCount();
    if (count <= 1) return {};
    return std::to_string(current_) + "/" + std::to_string(count);
}

void DefinitionPad::ShowAlternative() {
    current_ = std::clamp(current_, 1, std::max(1, AlternativeCount()));
    const std::string section = fields_.Section;
    fields_ = PadFields{};
    fields_.Section = section;

    // Starts with one empty group, so tokens without "OR" form a single alternative and an empty
    // list gives one empty alternative; "A,OR,B" gives {A} and {B}.
    std::vector<std::vector<std::string>> alternatives(1);
    for (const std::string& token : tokens_) {
        if (token == "OR") {
            alternatives.emplace_back();
        } else {
            alternatives.back().push_back(token);
        }
    }
    const size_t shown = static_cast<size_t>(current_ - 1);
    auto joinAlternatives = [&](size_t from, size_t to) {
        std::vector<std::string> joined;
        for (size_t a = from; a < to; ++a) {
            if (a > from) joined.push_back("OR");
            joined.insert(joined.end(), alternatives[a].begin(), alternatives[a].end());
        }
        return joined;
    };
    prefix_ = joinAlternatives(0, shown);
    suffix_ = joinAlternatives(shown + 1, alternatives.size());

    std::vector<std::string> kept;
    for (const std::string& token : alternatives[shown]) {
        const std::string rest = token.substr(1);
        const char first = token[0];
        // Order matters: "CC", "CTL" and "CBS" are tested before the club branch so they go to
        // Other and not the clubs field; SHAPE, STOP and SEAT are likewise tested before the spade
        // branch.
        if (StartsWith(token, "CC") ||
            (first == 'C' && (StartsWith(rest, "TL") || StartsWith(rest, "BS")))) {
            AppendWords(fields_.Other, token);
        } else if (first == 'C' || first == 'D' || first == 'H') {
            // Each suit field holds one code, so a later token for the same suit replaces the
            // field's text.
            fields_.Suits[first == 'C' ? 0 : first == 'D' ? 1 : 2] = rest;
        } else if (StartsWith(token, "SHAPE") || StartsWith(token, "STOP") ||
                   StartsWith(token, "SEAT")) {
            AppendWords(fields_.Other, token);
        } else if (first == 'S') {
            fields_.Suits[3] = rest;
        } else if (first == 'L') {
            // The field shows losing tricks with the person's decimal separator; ReadBack turns it
            // back into '.'.
            fields_.Losers = Replaced(rest, '.', decimal_);
        } else if (first == 'O' || first == 'P') {
            fields_.Points = rest;
            fields_.PointsAreHCP = first == 'O';
        } else if (first == '\\' && current_ == 1) {
            // The section is shown in its own field and saved from there, not as a token.
            fields_.Section = rest;
            continue;
        } else if (StartsWith(token, "MDY") && token.size() >= 4) {
            // Date stamps are not shown, and a saved definition gets a fresh one.
            continue;
        } else {
            AppendWords(fields_.Other, token);
        }
        kept.push_back(token);
    }
    // Only the section and date-stamp tokens are left out of kept, so this rebuilds the definition
    // without them; "\MAJ,P12,OR,P15" shown at alternative 1 becomes "P12,OR,P15".
    if (kept.size() != alternatives[shown].size()) {
        alternatives[shown] = std::move(kept);
        tokens_ = joinAlternatives(0, alternatives.size());
        definitionText_ = Joined(tokens_, ',');
    }
    // Callers that move between alternatives save and restore this flag around the call.
    saveEnabled_ = false;
}

void DefinitionPad::Edit(const PadFields& fields) {
    // Equal fields are no change, so neither Changed nor SaveEnabled is set.
    if (fields == fields_) return;
    fields_ = fields;
    changed_ = true;
    saveEnabled_ = true;
}

std::string DefinitionPad::ReadBack() const {
    std::string text;
    // The pieces come in a fixed order, each followed by a blank: Points "12-14" and spades "5+"
    // give "P12-14 S5+ " and then Other.
    if (!fields_.Points.empty()) text += (fields_.PointsAreHCP ? "O" : "P") + fields_.Points + " ";
    if (!fields_.Losers.empty()) text += "L" + Replaced(fields_.Losers, decimal_, '.') + " ";
    // Counts s from 3 down to 0, so suits come spades first.
    for (size_t s = 4; s-- > 0;) {
        if (!fields_.Suits[s].empty()) text += SuitLetters[s] + fields_.Suits[s] + " ";
    }
    text += fields_.Other;
    return text;
}

void DefinitionPad::Commit() {
    if (!changed_) return;
    // With an erase pending the current alternative reads back empty, so only prefix_ and suffix_
    // remain.
    const std::string text = erasePending_ ? std::string() : ReadBack();
    erasePending_ = false;
    // Upper-casing lets codes typed in lower case match; DefinitionTokens splits at blanks and
    // commas.
    const std::vector<std::string> current = DefinitionTokens(Upper(text));
    empty_ = current.empty();
    std::vector<std::string> result = prefix_;
    if (!current.empty()) {
        // "OR" goes only between parts that are not empty, so an empty alternative leaves no
        // doubled or dangling "OR".
        if (!result.empty()) result.push_back("OR");
        result.insert(result.end(), current.begin(), current.end());
    }
    if (!suffix_.empty()) {
        if (!result.empty()) result.push_back("OR");
        result.insert(result.end(), suffix_.begin(), suffix_.end());
    }
    tokens_ = std::move(result);
    definitionText_ = Joined(tokens_, ',');
    changed_ = false;
}

void DefinitionPad::NextAlternative() {
    Commit();
    // Commit may have shortened the list, so the index is also kept within the new count.
    current_ = std::min(current_ + 1, std::max(1, AlternativeCount()));
    // ShowAlternative clears saveEnabled_; moving between alternatives keeps it as it was.
    const bool save = saveEnabled_;
    ShowAlternative();
    saveEnabled_ = save;
}

void DefinitionPad::PriorAlternative() {
    Commit();
    // After an erase the count shrinks: erasing alternative 3 of 3 leaves 2 and shows 2, erasing
    // alternative 1 of 3 shows the former alternative 2 as 1.
    current_ = std::max(1, std::min(current_ - 1, AlternativeCount()));
    const bool save = saveEnabled_;
    ShowAlternative();
    saveEnabled_ = save;
}

void DefinitionPad::Erase() {
    erasePending_ = true;
    changed_ = true;
    PriorAlternative();
    // Set after PriorAlternative, which restores the old value.
    saveEnabled_ = true;
}

void DefinitionPad::AddMeaning() {
    Commit();
    std::string& other = fields_.Other;
    // Removes text from the first '!' up to and including the next blank, then trailing blanks:
    // "SHAPE !7 X" becomes "SHAPE X".
    if (const size_t bang = other.find('!'); bang != std::string::npos) {
        size_t end = other.find(' ', bang);
        end = end == std::string::npos ? other.size() : end + 1;
        other.erase(bang, end - bang);
        while (!other.empty() && other.back() == ' ') other.pop_back();
    }
    // The copy is read from the fields with the explanation removed; the shown alternative itself
    // was already committed above.
    const std::vector<std::string> copy = DefinitionTokens(Upper(ReadBack()));
    if (!tokens_.empty() && !copy.empty()) tokens_.push_back("OR");
    tokens_.insert(tokens_.end(), copy.begin(), copy.end());
    definitionText_ = Joined(tokens_, ',');
    // The copy is now the last alternative and becomes the current one.
    current_ = std::max(1, AlternativeCount());
    ShowAlternative();
    // Marked changed so a following Commit writes the copy's fields back.
    changed_ = true;
    saveEnabled_ = true;
}

std::string PointsRangeText(const TBidInfo& info) {
    std::string text = std::to_string(info.MinPts);
    // A maximum at or above MostPoints is an open top; equal bounds give only the number ("6").
    if (info.MaxPts >= MostPoints) {
        text += "+";
    } else if (info.MaxPts > info.MinPts) {
        text += "-" + std::to_string(info.MaxPts);
    }
    return text;
}

std::vector<std::string> MeaningToTokens(const TBidInfo& info) {
    auto number = [](double value) {
        char buffer[32];
        // "%.4g" keeps at most four significant digits, and any locale decimal comma becomes '.':
        // 7.5 gives "7.5".
        std::snprintf(buffer, sizeof buffer, "%.4g", value);
        return Replaced(buffer, ',', '.');
    };
    std::vector<std::string> tokens;
    tokens.push_back((info.PointsAreHCP ? "O" : "P") + PointsRangeText(info));
    // The losers token is written only when the range is narrower than 0 to MostLosers.
    if (info.MinLosers > 0 || info.MaxLosers < MostLosers) {
        tokens.push_back("L" + number(info.MinLosers) + "-" + number(info.MaxLosers));
    }
    for (size_t s = 4; s-- > 0;) {
        std::string code;
        // A suit with both length bounds 0 writes no length, only its sub-codes.
        if (info.MinLen[s] != 0 || info.MaxLen[s] != 0) {
            code = std::to_string(info.MinLen[s]);
            if (info.MaxLen[s] > info.MinLen[s]) code += "-" + std::to_string(info.MaxLen[s]);
        }
        // A suit can get one sub-code from each of the two control checks; FirstControl 2 and
        // SecondControl 2 give "/C1/C2".
        if (info.FirstControl[s] == 2) {
            code += "/C1";
        } else if (info.SecondControl[s] == 0) {
            code += "/CN2";
        }
        if (info.SecondControl[s] == 2) {
            code += "/C2";
        } else if (info.FirstControl[s] == 0) {
            code += "/CN1";
        }
        // A negative Stopper writes no stopper sub-code.
        if (info.Stopper[s] >= 0) code += "/S" + std::to_string(info.Stopper[s]);
        const std::string& quality = info.SuitQualityCode[s];
        // A negated quality is a sub-code of its own ("/-K"); "/Q-K" would not read back.
        if (!quality.empty()) code += quality[0] == '-' ? "/" + quality : "/Q" + quality;
        if (!code.empty()) tokens.push_back(SuitLetters[s] + code);
    }
    if (!info.AcesCode.empty()) tokens.push_back("A" + info.AcesCode);
    if (!info.KingsCode.empty()) tokens.push_back("K" + info.KingsCode);
    // Any TrumpQueen other than 0 or 1 writes no queen token.
    if (info.TrumpQueen == 0 || info.TrumpQueen == 1)
        tokens.push_back(info.TrumpQueen == 0 ? "QN" : "QY");
    if (info.MinCoverCards != 0) tokens.push_back("CC" + std::to_string(info.MinCoverCards));
    return tokens;
}

}  // namespace corvane
