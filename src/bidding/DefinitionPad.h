// The definition pad's editing model: one call's definition shown one alternative at a time,
// spread over a few fields (points, losing tricks, one field per suit, the other codes), edited
// there and put back together. The window shows the fields; everything about how tokens go to
// fields and back lives here, so it can be tested without a window.
#pragma once

#include "bidding/BidInfo.h"

#include <array>
#include <string>
#include <vector>

namespace corvane {

// The fields of one alternative as the person sees them.
struct PadFields {
    std::string Points;                // a points code, without its "P" or "O"
    bool PointsAreHCP = false;         // the points group: HCP ("O") or Total ("P")
    std::string Losers;                // the "L" code, with the system's decimal separator
    std::array<std::string, 4> Suits;  // the code after the suit letter, clubs .. spades
    std::string Other;                 // every other token, blank-separated
    std::string Section;               // the section name; set from a "\" token of alternative 1

    bool operator==(const PadFields&) const = default;
};

class DefinitionPad {
  public:
    // The definition's tokens and the alternative to show first (kept within the alternatives).
    // decimalSeparator is the one the person's system writes numbers with.
    void Load(std::vector<std::string> tokens, int alternative, char decimalSeparator = '.');

    // Distributes the current alternative over the fields. The section field is kept (it names
    // the whole definition) unless alternative 1 carries a "\" token.
    void ShowAlternative();

    const PadFields& Fields() const { return fields_; }
    // The person edited a field or the points group.
    void Edit(const PadFields& fields);
    // The section the definition is shown under; not an edit of the person's.
    void SetSection(std::string section) { fields_.Section = std::move(section); }

    // The current alternative as text, from the fields: each part followed by a blank.
    std::string ReadBack() const;
    // Puts the edited alternative back into the definition; nothing unless something changed.
    void Commit();

    void NextAlternative();
    void PriorAlternative();
    // Drops the current alternative (at the commit that follows) and shows the one before.
    void Erase();
    // Adds a last alternative that starts as a copy of the current one without its explanation.
    void AddMeaning();

    int CurrentAlternative() const { return current_; }
    int AlternativeCount() const;
    const std::vector<std::string>& Tokens() const { return tokens_; }
    // The whole definition as last committed, tokens joined with commas.
    const std::string& DefinitionText() const { return definitionText_; }
    bool Changed() const { return changed_; }
    bool SaveEnabled() const { return saveEnabled_; }
    void SetSaveEnabled(bool enabled) { saveEnabled_ = enabled; }
    // The last commit left the current alternative empty.
    bool EmptyAlternative() const { return empty_; }
    // "" for a one-alternative definition, else e.g. "2/3".
    std::string CounterText() const;
    bool NextEnabled() const { return current_ < AlternativeCount(); }
    bool PriorEnabled() const { return current_ > 1; }

  private:
    std::vector<std::string> tokens_;
    int current_ = 1;
    std::vector<std::string> prefix_;
    std::vector<std::string> suffix_;
    std::string definitionText_;
    PadFields fields_;
    char decimal_ = '.';
    bool changed_ = false;
    bool erasePending_ = false;
    bool empty_ = false;
    bool saveEnabled_ = false;
};

// A meaning's point range as the pad writes it: the minimum, then "+" for an open top, or "-"
// and the maximum when it is larger ("12-14", "15+", "6").
std::string PointsRangeText(const TBidInfo& info);

// A meaning made by the built-in rules written as a definition.
std::vector<std::string> MeaningToTokens(const TBidInfo& info);

}  // namespace corvane
