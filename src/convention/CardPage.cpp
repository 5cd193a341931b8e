/*
 * Moves values between a ConventionCard and the state of one editor page's controls. A CardPage
 * pairs each control of its layout, by index, with a state holding text, a tick, a chosen item and
 * a hint. SetupCCPage fills those states from the card's keys, and SaveCCPage writes them back
 * with upper-cased keys and values, except for KeepsCase text. Radio groups and combo boxes
 * translate between an item index and the code list after ">" in the hint, while "Z" position
 * groups store the item's one-based number. A control whose hint lacks an arrow is skipped and
 * reported in the returned messages rather than stopping the page.
 */
#include "convention/CardPage.h"

#include "convention/CardVocabulary.h"

#include <algorithm>
#include <cctype>

namespace corvane {

namespace {

std::string Upper(std::string_view text) {
    std::string out(text);
    // Each byte goes through unsigned char so characters above 127 never reach toupper as negative
    // values.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

std::string MissingArrow(const CCControl& control, std::string_view hint) {
    return std::string(control.Name) + " has no \">\" in hint " + std::string(hint);
}

// Checked before any hint parsing, so a "Z" group needs no arrow in its hint.
bool IsPositionGroup(const CCControl& control) {
    return control.Kind == CCControlKind::RadioGroup && !control.Name.empty() &&
           control.Name[0] == 'Z';
}

// The key a radio group of lead positions stands for: the name's characters 2 to 7.
std::string_view PositionKey(const CCControl& control) {
    // For "ZSKQX" this gives "SKQX"; substr clamps, so a shorter name just yields fewer
    // characters.
    return control.Name.substr(1, 6);
}

}  // namespace

// Splits the text after the first ">" on spaces and commas, skipping runs of them: "LEAD>A, K  Q"
// gives "A", "K", "Q". A hint with no ">" gives no codes.
std::vector<std::string> ChoiceCodes(std::string_view hint) {
    std::vector<std::string> codes;
    const size_t arrow = hint.find('>');
    if (arrow == std::string_view::npos) return codes;
    std::string_view rest = hint.substr(arrow + 1);
    while (!rest.empty()) {
        const size_t start = rest.find_first_not_of(" ,");
        if (start == std::string_view::npos) break;
        rest.remove_prefix(start);
        const size_t end = rest.find_first_of(" ,");
        codes.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
    }
    return codes;
}

// Everything before the first ">", or the whole hint when there is none, because find returns
// npos.
std::string_view HintKey(std::string_view hint) {
    return hint.substr(0, hint.find('>'));
}

CardPage::CardPage(std::span<const CCControl> controls, int number)
    : controls_(controls), states_(controls.size()), number_(number) {
    // Hints are seeded here so SaveCCPage works even if SetupCCPage was never called.
    for (size_t i = 0; i < controls.size(); ++i) states_[i].Hint = std::string(controls[i].Hint);
}

// Exact, case-sensitive match on the first control with that name; -1 when none matches.
int CardPage::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < controls_.size(); ++i) {
        if (controls_[i].Name == name) return static_cast<int>(i);
    }
    return -1;
}

CCControlState* CardPage::StateOf(std::string_view name) {
    const int index = IndexOf(name);
    return index < 0 ? nullptr : &states_[static_cast<size_t>(index)];
}

const CCControlState* CardPage::StateOf(std::string_view name) const {
    const int index = IndexOf(name);
    return index < 0 ? nullptr : &states_[static_cast<size_t>(index)];
}

// Every key read is prefix plus the control's name or hint key, with the prefix used as given.
std::vector<std::string> CardPage::SetupCCPage(const ConventionCard& card,
                                               std::string_view prefix) {
    std::vector<std::string> messages;
    const std::string pre(prefix);
    for (size_t i = 0; i < controls_.size(); ++i) {
        const CCControl& control = controls_[i];
        CCControlState& state = states_[i];
        state.Hint = std::string(control.Hint);
        switch (control.Kind) {
        case CCControlKind::HcpEdit: {
            const std::string& value = card.Value(pre + std::string(control.Name));
            state.Text = value.empty() ? std::string(UnsetBound) : value;
            // A one-character bound such as "8" is padded with BoundFiller so the edit always
            // holds two characters; an empty value becomes UnsetBound.
            if (state.Text.size() == 1) state.Text += BoundFiller;
            break;
        }
        case CCControlKind::TextEdit:
        case CCControlKind::CallEdit:
            state.Text = card.Value(pre + std::string(control.Name));
            break;
        case CCControlKind::CheckBox:
        case CCControlKind::RadioButton:
            state.Checked = card.Value(pre + std::string(control.Hint)) == Ticked;
            break;
        case CCControlKind::RadioGroup:
        case CCControlKind::ComboBox: {
            // Reset first, so a card value that matches no item leaves the control with nothing
            // chosen.
            state.Chosen = -1;
            if (IsPositionGroup(control)) {
                const std::string& value = card.Value(pre + std::string(PositionKey(control)));
                const int count = static_cast<int>(ControlItems(control).size());
                // Only one or two digits are accepted, which keeps stoi from throwing. For "ZSKQX"
                // there are 3 items: "2" chooses index 1 ("Q"), while "4" or "x" chooses nothing.
                const bool digits = !value.empty() && value.size() <= 2 &&
                                    std::all_of(value.begin(), value.end(),
                                                [](unsigned char c) { return std::isdigit(c); });
                const int number = digits ? std::stoi(value) : 0;
                if (number >= 1 && number <= count) state.Chosen = number - 1;
                break;
            }
            if (control.Hint.find('>') == std::string_view::npos) {
                messages.push_back(MissingArrow(control, control.Hint));
                break;
            }
            const std::vector<std::string> codes = ChoiceCodes(control.Hint);
            // A combo box keeps its value under its own name, and a radio group keeps it under the
            // hint's key.
            const std::string_view key =
                control.Kind == CCControlKind::ComboBox ? control.Name : HintKey(control.Hint);
            const std::string& value = card.Value(pre + std::string(key));
            const auto it = std::find(codes.begin(), codes.end(), value);
            if (it != codes.end()) {
                state.Chosen = static_cast<int>(it - codes.begin());
            } else if (control.Kind == CCControlKind::ComboBox && !codes.empty()) {
                state.Chosen = 0;
            }
            break;
        }
        case CCControlKind::GroupBox:
        case CCControlKind::Button:
            break;
        }
    }
    return messages;
}

std::vector<std::string> CardPage::SaveCCPage(ConventionCard& card, std::string_view prefix) const {
    std::vector<std::string> messages;
    // The prefix is upper-cased here, and the lambda upper-cases every key as well.
    const std::string pre = Upper(prefix);
    auto write = [&](std::string_view key, std::string_view value, bool keepCase = false) {
        card.Set(pre + Upper(key), keepCase ? std::string(value) : Upper(value));
    };
    for (size_t i = 0; i < controls_.size(); ++i) {
        const CCControl& control = controls_[i];
        const CCControlState& state = states_[i];
        switch (control.Kind) {
        case CCControlKind::HcpEdit:
            // An empty edit is saved as UnsetBound, which SetupCCPage reads back unchanged.
            write(control.Name, state.Text.empty() ? std::string(UnsetBound) : state.Text);
            break;
        case CCControlKind::TextEdit:
        case CCControlKind::CallEdit:
            write(control.Name, state.Text, control.KeepsCase);
            break;
        case CCControlKind::CheckBox:
        case CCControlKind::RadioButton:
            // An unticked box writes an empty value under its hint key.
            write(control.Hint, state.Checked ? Ticked : std::string_view());
            break;
        case CCControlKind::RadioGroup:
        case CCControlKind::ComboBox: {
            if (IsPositionGroup(control)) {
                write(PositionKey(control),
                      state.Chosen >= 0 ? std::to_string(state.Chosen + 1) : std::string());
                break;
            }
            // The hint is read from the state, not the layout, so a hint changed after setup
            // decides both the codes and the key.
            if (state.Hint.find('>') == std::string::npos) {
                messages.push_back(MissingArrow(control, state.Hint));
                break;
            }
            const std::vector<std::string> codes = ChoiceCodes(state.Hint);
            // An index past the end of the code list counts as no choice.
            const bool chosen = state.Chosen >= 0 && state.Chosen < static_cast<int>(codes.size());
            if (control.Kind == CCControlKind::ComboBox) {
                write(control.Name,
                      chosen ? codes[static_cast<size_t>(state.Chosen)] : std::string());
            } else {
                write(HintKey(state.Hint),
                      chosen ? codes[static_cast<size_t>(state.Chosen)] : std::string(NoChoice));
            }
            break;
        }
        case CCControlKind::GroupBox:
            if (!control.Name.empty()) write(control.Name, state.Hint);
            break;
        case CCControlKind::Button:
            break;
        }
    }
    return messages;
}

// Hints are kept so a later save still finds its arrows. After Erase, a save writes UnsetBound for
// HCP edits and NoChoice for radio groups.
void CardPage::Erase() {
    for (auto& state : states_) {
        state.Text.clear();
        state.Checked = false;
        state.Chosen = -1;
    }
}

}  // namespace corvane
