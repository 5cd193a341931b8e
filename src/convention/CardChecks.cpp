/*
 * Checks one section of the card before the editor writes it, adding one message per failure to a
 * shared list. CCCheck picks the checks by page number and calls the range, bid-edit and
 * radio-group checks, each of which looks up controls on the page by name. A control that is
 * missing or of the wrong kind adds a coding-error message instead of running its check. Page 1's
 * check also stores the chosen approach as the GENS group's hint. ExclusiveBoxMessage looks up a
 * box's partner in card_keys::ExclusivePairs and reports when that partner is already ticked on
 * the page.
 */
#include "convention/CardChecks.h"

#include "cards/CallText.h"
#include "convention/CardVocabulary.h"
#include "convention/ConventionCards.h"

#include <algorithm>
#include <cctype>

namespace corvane {

namespace {

// Put around each label in the messages, so the label shows in double quotes.
constexpr std::string_view Quote = "\"";

// Empty text also counts as blank. Example: "__" and "  " are blank, " 1" is not.
bool Blank(std::string_view text) {
    return text.find_first_not_of(" _") == std::string_view::npos;
}

// Blank counts 0, a number its value, "+UP" and "&UP" the top bound, anything else -1.
int BoundValue(std::string_view text) {
    // A blank bound reads as 0, so a fully blank pair compares 0 to 0 and passes. A blank low
    // bound under a filled high one also passes.
    if (Blank(text)) return 0;
    // These two spellings are matched exactly as written, before any number is read.
    if (text == "+UP" || text == "&UP") return TopBound;
    return ReadBound(text);
}

// A match needs both the name and the control kind. Returning null for either miss lets each
// caller report its own coding error rather than read a control of the wrong kind.
const CCControlState* Control(const CardPage& page, std::string_view name, CCControlKind kind) {
    const int index = page.IndexOf(name);
    if (index < 0 || page.Controls()[static_cast<size_t>(index)].Kind != kind) return nullptr;
    return &page.State(static_cast<size_t>(index));
}

// A control missing from the page reads as empty text, which Blank counts as blank.
std::string Text(const CardPage& page, std::string_view name) {
    const CCControlState* state = page.StateOf(name);
    return state ? state->Text : std::string();
}

// A control missing from the page reads as unticked.
bool Checked(const CardPage& page, std::string_view name) {
    const CCControlState* state = page.StateOf(name);
    return state && state->Checked;
}

// Only the low bound, code + "L", is looked at. The callers use it to require a range's lower end
// even when both bounds are blank, which RangeError lets pass.
bool LowBlank(const CardPage& page, std::string_view code) {
    return Blank(Text(page, std::string(code) + "L"));
}

}  // namespace

void RangeError(const CardPage& page, std::string_view code, std::string_view label,
                std::vector<std::string>& errors) {
    // Both bounds must be HcpEdit controls named code + "L" and code + "H". If either is missing,
    // one coding-error message replaces the whole range check.
    const CCControlState* low = Control(page, std::string(code) + "L", CCControlKind::HcpEdit);
    const CCControlState* high = Control(page, std::string(code) + "H", CCControlKind::HcpEdit);
    if (!low || !high) {
        errors.emplace_back("Corvane Coding error 1");
        return;
    }
    // Worked cases: "12" to "14" passes. "15" to a blank high reads 15 to 0 and fails because to <
    // from. A bound that is neither blank, a number, "+UP" nor "&UP" reads -1 and fails.
    const int from = BoundValue(low->Text);
    const int to = BoundValue(high->Text);
    if (from < 0 || to < 0 || to < from) {
        errors.push_back("CC Error: " + std::string(Quote) + std::string(label) +
                         std::string(Quote) + " is undefined or illegal");
    }
}

void SuitError(const CardPage& page, std::string_view name, std::string_view label,
               std::vector<std::string>& errors) {
    const CCControlState* edit = Control(page, name, CCControlKind::CallEdit);
    if (!edit) {
        errors.emplace_back("Corvane Coding error 2");
        return;
    }
    // A blank level limit is allowed; only filled text is checked.
    if (Blank(edit->Text)) return;
    // The text is uppercased in a copy, so "2h" reads like "2H". The control's own text is left as
    // typed.
    std::string text = edit->Text;
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // A level limit is a contract: only a bid will do.
    const CallCode call = CallFromText(text);
    // Any call code outside FirstBid..LastBid fails, so calls other than bids are rejected.
    if (call < FirstBid || call > LastBid) {
        errors.push_back("CC Error: You must define the " + std::string(Quote) +
                         std::string(label) + std::string(Quote));
    }
}

void RadioError(const CardPage& page, std::string_view name, std::string_view label,
                std::vector<std::string>& errors) {
    const CCControlState* group = Control(page, name, CCControlKind::RadioGroup);
    if (!group) {
        errors.emplace_back("Corvane Coding error-this should never appear");
        return;
    }
    // A negative Chosen means no item of the group is selected.
    if (group->Chosen < 0) {
        errors.push_back("CC Error: You must define " + std::string(Quote) + std::string(label) +
                         std::string(Quote));
    }
}

std::vector<std::string> CCCheck(CardPage& page, const ConventionCard& editCard) {
    std::vector<std::string> errors;
    // Pages with no case here, such as 9, 15 and 16, return no messages and may always be written.
    switch (page.Number()) {
    case 1: {
        // The chosen approach's box decides what the approach group writes.
        std::string approach;
        // The flag is recomputed at every group box. It is on only inside the GENS group, so the
        // buttons of the following "Two over one" group are not read as approaches. If several
        // approach buttons are ticked, the last one's hint wins.
        bool group = false;
        for (size_t i = 0; i < page.Controls().size(); ++i) {
            const CCControl& control = page.Controls()[i];
            if (control.Kind == CCControlKind::GroupBox) group = control.Name == "GENS";
            if (group && control.Kind == CCControlKind::RadioButton && page.State(i).Checked)
                approach = control.Hint;
        }
        if (approach.empty()) {
            errors.emplace_back("CC Error: You must define \"General Approach\"");
        } else {
            // The hint is stored before the 2/1 test, so it is set even when that test adds a
            // message.
            page.StateOf("GENS")->Hint = approach;
            // Only the 2/1 approach requires one of the three buttons of the two-over-one group to
            // be ticked.
            if (approach == "2/1" && !Checked(page, "rb2/1NOTGF") && !Checked(page, "rb2/1GF") &&
                !Checked(page, "rbGFUNLESS")) {
                errors.emplace_back("CC Error: You must define \"Two over one(by unpassed hand)\"");
            }
        }
        break;
    }
    case 2:
        RangeError(page, "ONA", "HCP Range for 1NT opening Bid", errors);
        RangeError(page, "ONB", "HCP Range for 2nd 1NT opening Bid", errors);
        // Both ranges are checked for order, but only the first range's low bound must be filled;
        // the second range may stay blank.
        if (LowBlank(page, "ONA")) errors.emplace_back("The 1NT HCP range must be defined");
        break;
    case 4: {
        RangeError(page, "TN", "2NT HCP Range", errors);
        RangeError(page, "HN", "3NT HCP Range", errors);
        if (LowBlank(page, "TN"))
            errors.emplace_back("You must show a range for your 2NT Opening Bid");
        const CCControlState* threeNT = page.StateOf("RG3N");
        // The 3NT range is required only when RG3N's first item, Balanced, is chosen. If RG3N is
        // not on the page, this test is skipped.
        if (threeNT && threeNT->Chosen == 0 && LowBlank(page, "HN")) {
            errors.emplace_back("You must show a range for your Balanced 3NT Opening Bid");
        }
        break;
    }
    case 5:
        RangeError(page, "M2N", "HCP Range for 2NT response to 1 of a Major", errors);
        RangeError(page, "M3N", "HCP Range for 3NT response to 1 of a Major", errors);
        // Either missing low bound adds this single combined message.
        if (LowBlank(page, "M2N") || LowBlank(page, "M3N")) {
            errors.emplace_back("The HCP range for both the 2NT and 3NT responses must be defined");
        }
        break;
    case 6: {
        RangeError(page, "C1N", "HCP Range for 1NT response to opening 1C Bid", errors);
        RangeError(page, "C2N", "HCP Range for 2NT response to opening 1C or 1D Bid", errors);
        // The approach is read from the edit card, not from this page, because the GENS value is
        // set on page 1.
        const std::string& approach = editCard.Value("GENS");
        if ((approach == "2/1" || approach == "K-S") && !Checked(page, "cbFREQ")) {
            errors.push_back("CC Error: You must select \"Frequently bypass 4+ diamond suit\" "
                             "since you are playing " +
                             approach);
        }
        break;
    }
    case 7:
        RangeError(page, "TCH", "HCP Range for opening 2C Bid when the hand is balanced", errors);
        RangeError(page, "TDH", "HCP Range for opening 2D Bid", errors);
        if (LowBlank(page, "TCH") || LowBlank(page, "TDH")) {
            errors.emplace_back("The HCP range for both the 2C and 2D bid must be defined");
        }
        break;
    case 8:
        RangeError(page, "THH", "HCP Range for opening 2H Bid", errors);
        RangeError(page, "TSH", "HCP Range for opening 2S Bid", errors);
        if (LowBlank(page, "THH") || LowBlank(page, "TSH")) {
            errors.emplace_back("The HCP range for both the 2H and 2S bid must be defined");
        }
        break;
    case 10:
        SuitError(page, "NEGX", "Highest contract where 'double' is Negative", errors);
        SuitError(page, "RESX", "Highest contract where 'double' is Responsive", errors);
        SuitError(page, "SUPX", "Highest contract where 'double' shows Support", errors);
        break;
    case 11:
        RangeError(page, "OVN", "Direct 1NT Overcall HCP", errors);
        RangeError(page, "BAL", "Balancing 1NT Overcall HCP", errors);
        break;
    case 12:
        RangeError(page, "SOC", "Simple Overcall HCP", errors);
        break;
    case 13:
        RadioError(page, "VNTW", "defense vs a weak opening 1NT", errors);
        RadioError(page, "VNTS", "defense vs a strong opening 1NT", errors);
        break;
    case 14:
        RadioError(page, "RGPRE", "Opening Preempts", errors);
        break;
    case 17:
        SuitError(page, "VPREtext", "Highest contract where 'double' is penalty", errors);
        break;
    case 18:
        RadioError(page, "RGBLKWD", "Blackwood", errors);
        RadioError(page, "RGGERB", "Gerber", errors);
        break;
    case 19:
        RadioError(page, "RGLVS", "Length Leads vs Suit Contracts", errors);
        RadioError(page, "RGPRIS", "Primary signal to partner's leads", errors);
        break;
    case 20:
        RadioError(page, "RGLVN", "Length Leads vs NT Contracts", errors);
        break;
    case 21:
        RadioError(page, "RGUDCAS", "vs Suit Contracts", errors);
        RadioError(page, "RGUDCAN", "vs NT Contracts", errors);
        RadioError(page, "RGFDS", "First Discard vs Suit Contracts", errors);
        RadioError(page, "RGFDN", "First Discard vs NT Contracts", errors);
        break;
    default:
        break;
    }
    return errors;
}

// Both sides of every pair are tried, so the order within a pair does not matter. The partner box
// is found by its hint among CheckBox controls only. The first ticked partner returns its caption
// in the message. Empty is returned when the key is in no pair, or when its partner is absent or
// unticked.
std::string ExclusiveBoxMessage(const CardPage& page, std::string_view key) {
    for (const auto& pair : card_keys::ExclusivePairs) {
        for (int side = 0; side < 2; ++side) {
            if (pair[static_cast<size_t>(side)] != key) continue;
            const std::string_view other = pair[static_cast<size_t>(1 - side)];
            for (size_t i = 0; i < page.Controls().size(); ++i) {
                const CCControl& control = page.Controls()[i];
                if (control.Kind == CCControlKind::CheckBox && control.Hint == other &&
                    page.State(i).Checked) {
                    return "This box can not be checked until you first uncheck the " +
                           std::string(control.Caption) + " box.";
                }
            }
        }
    }
    return {};
}

}  // namespace corvane
