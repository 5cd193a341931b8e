// The sections of the card editor: for each page its title and its controls, each control with
// the name and hint from which the generic mapping derives its card key (see CardPage.h). A page
// is a table, so adding a row with the right name or hint adds a key to the editor.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

enum class CCControlKind {
    GroupBox,     // starts a group; a named one writes its hint under its name
    HcpEdit,      // two-character HCP bound, named after its key (code + "L" or "H")
    TextEdit,     // plain edit, named after its key
    CallEdit,     // plain edit holding a call limit such as "3S"
    CheckBox,     // ticked: the hint key holds "X"
    RadioButton,  // chosen: the hint key holds "X"; the buttons of one group exclude each other
    RadioGroup,   // "Z" + key: the chosen item's number; else hint "KEY>code code ...": its code
    ComboBox,     // hint "KEY>code code ...", written under the name
    Button,       // opens the notrump dialog for the structure its caption starts with
};

struct CCControl {
    CCControlKind Kind;
    std::string_view Name;
    std::string_view Hint = {};
    std::string_view Caption = {};
    std::string_view Items = {};  // item captions of a group or combo box, separated by "|"
    bool KeepsCase = false;       // free text written as typed (the names line)
};

struct CCPageLayout {
    int Number;
    std::string_view Title;  // the panel caption; "&&" shows a single "&"
    std::span<const CCControl> Controls;
};

// Pages 1 to 9 are the front of the card, 10 to 21 the back; there is no page 3.
std::span<const CCPageLayout> CCPages();
// The page of that number; an unknown number gives page 21.
const CCPageLayout& CCPageByNumber(int number);

// The controls of the notrump dialog, written with a structure prefix ("M:", "2:", ...).
std::span<const CCControl> NTConventionControls();

// The item captions of a radio group or combo box. A "Z" group without listed items offers the
// cards of the holding in its key ("ZSKQX": "K", "Q", "x").
std::vector<std::string> ControlItems(const CCControl& control);

// A caption without its accelerator marks: "&&" becomes "&", a single "&" is dropped.
std::string PlainCaption(std::string_view caption);

// Where a caption can be found: every control whose caption, group caption or item captions
// contain the text, or whose key is the text, ignoring case, in page order; a page's notrump
// window is searched after the page.
struct CCControlPlace {
    int Page;
    std::string_view ControlName;
    std::string Caption;  // the control's caption, with its group's caption before it
    // The notrump window the control lives in ('M' for the main one), opened from a button of
    // the page; 0 for a control of the page itself.
    char Structure = 0;
};
std::vector<CCControlPlace> FindControlsByCaption(std::string_view text);

}  // namespace corvane
