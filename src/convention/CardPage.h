// One open section of the card editor as values: what each control of the page shows, filled
// from the edit card and written back to it by the generic mapping. Which key a control stands
// for follows from its kind, name and hint alone:
//   HCP edit, plain edit, call edit: the name;       check box, radio button: the hint;
//   radio group named "Z..." : the name without the Z (the chosen item's number, from 1);
//   other radio group and combo box: hint "KEY>code code ..." (the chosen item's code);
//   named group box: the name, holding the group's hint.
// Keys and values are written in upper case under the page's prefix; an empty value removes the
// key.
#pragma once

#include "convention/CardEditorPages.h"
#include "convention/ConventionCard.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

struct CCControlState {
    std::string Text;      // the edits
    bool Checked = false;  // check boxes and radio buttons
    int Chosen = -1;       // radio groups and combo boxes: the chosen item, -1 for none
    std::string Hint;      // starts as the layout's hint; page 1's check sets the approach group's
};

// The codes after the ">" of a hint, split at blanks and commas; the key is the part before it.
std::vector<std::string> ChoiceCodes(std::string_view hint);
std::string_view HintKey(std::string_view hint);

class CardPage {
  public:
    explicit CardPage(std::span<const CCControl> controls, int number = 0);

    int Number() const { return number_; }
    std::span<const CCControl> Controls() const { return controls_; }
    CCControlState& State(size_t index) { return states_[index]; }
    const CCControlState& State(size_t index) const { return states_[index]; }
    // The control and its state by name; -1 when the page has no such control.
    int IndexOf(std::string_view name) const;
    CCControlState* StateOf(std::string_view name);
    const CCControlState* StateOf(std::string_view name) const;

    // Fills every control from the card. Returns the messages about controls whose hint lacks
    // its ">" (a fault of the page's table).
    std::vector<std::string> SetupCCPage(const ConventionCard& card, std::string_view prefix = {});
    // Writes every control to the card.
    std::vector<std::string> SaveCCPage(ConventionCard& card, std::string_view prefix = {}) const;
    // No item chosen in any group, all edits empty, all boxes unticked.
    void Erase();

  private:
    std::span<const CCControl> controls_;
    std::vector<CCControlState> states_;
    int number_;
};

}  // namespace corvane
