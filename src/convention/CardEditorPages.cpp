/*
 * Defines every page of the convention-card editor as constant tables of controls. Each row gives
 * a kind, a name, a hint, a caption and, for groups, items separated by '|'. A hint written "KEY>A
 * B C" names the card key before the '>' and lists one value per item after it. Pages maps page
 * numbers to their tables, and NTControls is the table for the notrump dialog. CCPageByNumber,
 * ControlItems and PlainCaption read these tables for the editor. FindControlsByCaption walks the
 * same tables, group by group, to find controls whose text matches a search.
 */
#include "convention/CardEditorPages.h"

#include "convention/CardVocabulary.h"

#include <algorithm>
#include <cctype>

namespace corvane {

namespace {

using C = CCControlKind;

// Item lists shared by several groups; ControlItems splits them at each '|'.
constexpr std::string_view ThreeWay = "Forcing|Invitational|Weak";
// Ten items; each hint that uses this list also lists ten values after its '>'.
constexpr std::string_view Defences =
    "Natural|Astro|Brozel|Cansino|Capp/Ham|D.O.N.T.|Hello|Landy|Meckwell|Woolsey";

// clang-format off
constexpr CCControl Page1[] = {
    {C::GroupBox, "", "", "Names"},
    {C::TextEdit, "TEAM", "", "Names", {}, true},
    {C::TextEdit, "SPECIALSYSTEM", "", "Programmed system"},
    {C::GroupBox, "GENS", "", "General Approach"},
    {C::RadioButton, "rbSTD", "STD", "Standard American"},
    {C::RadioButton, "rb2/1", "2/1", "Two over One"},
    {C::RadioButton, "rbK-S", "K-S", "Kaplan-Sheinwold"},
    {C::RadioButton, "rbPREC", "PREC", "Precision"},
    {C::RadioButton, "rbGOREN", "GOREN", "Goren"},
    {C::RadioButton, "rbCAN", "CAN", "Canape"},
    {C::GroupBox, "", "", "Two over one(by unpassed hand)"},
    {C::RadioButton, "rb2/1NOTGF", "2/1NOTGF", "Not game forcing"},
    {C::RadioButton, "rb2/1GF", "2/1GF", "Game forcing"},
    {C::RadioButton, "rbGFUNLESS", "GFUNLESS", "Game forcing unless suit rebid"},
    {C::GroupBox, "", "", "Very light"},
    {C::CheckBox, "cbVLOPEN", "VLOPEN", "Openings"},
    {C::CheckBox, "cbVL3RD", "VL3RD", "Third hand openings"},
    {C::CheckBox, "cbVLOVER", "VLOVER", "Overcalls"},
    {C::CheckBox, "cbVLPRE", "VLPRE", "Preempts"},
    {C::GroupBox, "", "", "Forcing opening"},
    {C::RadioGroup, "RGFO", "FO>1C 2C NAT2 OTH", "Forcing opening", "1 Club|2 Clubs|Natural 2 bids|Other"},
};

// Range bounds are named code + "L" and code + "H"; CCCheck's page 2 case uses the ONA and ONB
// codes. The "Main NT" button caption is what makes the search also look through the notrump
// dialog's controls for this page.
constexpr CCControl Page2[] = {
    {C::GroupBox, "", "", "1NT opening"},
    {C::HcpEdit, "ONAL", "", "HCP Range for 1NT opening Bid"},
    {C::HcpEdit, "ONAH", "", "to"},
    {C::HcpEdit, "ONBL", "", "HCP Range for 2nd 1NT opening Bid"},
    {C::HcpEdit, "ONBH", "", "to"},
    {C::GroupBox, "", "", "2nd range applies when"},
    {C::CheckBox, "cbNTNV", "NTNV", "Not vulnerable"},
    {C::CheckBox, "cbNTVU", "NTVU", "Vulnerable"},
    {C::CheckBox, "cbNT12", "NT12", "1st or 2nd seat"},
    {C::CheckBox, "cbNT34", "NT34", "3rd or 4th seat"},
    {C::CheckBox, "cbNTTHEYV", "NTTHEYV", "They are vulnerable"},
    {C::CheckBox, "cbNTTHEYNV", "NTTHEYNV", "They are not vulnerable"},
    {C::GroupBox, "", "", "Conventions used after 1NT"},
    {C::Button, "btMainNT", "", "Main NT"},
    {C::Button, "bt2ndNT", "", "2nd 1NT Range"},
    {C::Button, "btForcingClubNT", "", "Forcing Club-1X-1N"},
};

// The TN and HN codes are checked by CCCheck. RG3N's first item, Balanced, is the choice that
// makes the 3NT range required.
constexpr CCControl Page4[] = {
    {C::GroupBox, "", "", "2NT opening"},
    {C::HcpEdit, "TNL", "", "2NT HCP Range"},
    {C::HcpEdit, "TNH", "", "to"},
    {C::RadioGroup, "RG2N3C", "2N3C>STAY PUP2 BARON", "3C response", "Stayman|Puppet Stayman|Baron"},
    {C::RadioGroup, "RG2N3S", "2N3S>4C MSS MIN", "3S response", "Clubs|Minor suit Stayman|Both minors"},
    {C::CheckBox, "cbTEX2", "TEX2", "Texas transfers"},
    {C::CheckBox, "cbSMOL2", "SMOL2", "Smolen"},
    {C::CheckBox, "cbJAC2", "JAC2", "Jacoby transfers"},
    {C::GroupBox, "", "", "3NT opening"},
    {C::HcpEdit, "HNL", "", "3NT HCP Range"},
    {C::HcpEdit, "HNH", "", "to"},
    {C::RadioGroup, "RG3N", "3N>BAL GAMB NAMY", "3NT opening shows", "Balanced|Gambling|Solid minor and a stopper"},
};

// The M2N and M3N ranges must both have their low bounds filled before the page can be saved.
constexpr CCControl Page5[] = {
    {C::GroupBox, "", "", "Raises"},
    {C::RadioGroup, "RG1M3M", "1M3M>F I W", "Jump raise", ThreeWay},
    {C::RadioGroup, "RG1MOV3M", "1MOV3M>F I W", "Jump raise after an overcall", ThreeWay},
    {C::RadioGroup, "RG1MQ", "1MQ>WEST LR GF", "Cue bid after an overcall", "Western cue|Limit raise or better|Game forcing"},
    {C::RadioGroup, "RGDRU", "DRU>REV REG 2WAY NONE", "Drury", "Reverse|Regular|Two-way|None"},
    {C::CheckBox, "cbSPLINT", "SPLINT", "Splinters"},
    {C::CheckBox, "cbBERGEN", "BERGEN", "Bergen raises"},
    {C::CheckBox, "cbREVB", "REVB", "Reverse Bergen"},
    {C::CheckBox, "cbCONSTR", "CONSTR", "Constructive raises"},
    {C::CheckBox, "cbSWISS", "SWISS", "Swiss"},
    {C::GroupBox, "", "", "Notrump responses"},
    {C::RadioGroup, "RG1M1N", "1M1N>F S N", "1NT response", "Forcing 6-13|Semi-forcing 6-12|Non-forcing 6-10"},
    {C::RadioGroup, "RG1M2N", "1M2N>BAL JAC", "2NT response", "Balanced|Jacoby 2NT"},
    {C::HcpEdit, "M2NL", "", "HCP Range for 2NT response to 1 of a Major"},
    {C::HcpEdit, "M2NH", "", "to"},
    {C::HcpEdit, "M3NL", "", "HCP Range for 3NT response to 1 of a Major"},
    {C::HcpEdit, "M3NH", "", "to"},
    {C::CheckBox, "cb1M3N", "1M3N", "3NT response"},
    {C::GroupBox, "", "", "Expected length in 1st and 2nd seat"},
    {C::RadioButton, "rb4MAJ12", "4MAJ12", "4 cards"},
    {C::RadioButton, "rb5MAJ12", "5MAJ12", "5 cards"},
    {C::RadioButton, "rbCAN12", "CAN12", "Canape"},
    {C::GroupBox, "", "", "Expected length in 3rd and 4th seat"},
    {C::RadioButton, "rb4MAJ34", "4MAJ34", "4 cards"},
    {C::RadioButton, "rb5MAJ34", "5MAJ34", "5 cards"},
    {C::RadioButton, "rbCAN34", "CAN34", "Canape"},
};

// The C1N and C2N ranges are checked on save. The FREQ box must be ticked when page 1's approach
// is 2/1 or K-S.
constexpr CCControl Page6[] = {
    {C::GroupBox, "", "", "Expected length"},
    {C::RadioGroup, "RGCLEN", "CLEN>4 3 2 ?", "1C opening", "4|3|2|?"},
    {C::RadioGroup, "RGDLEN", "DLEN>4 3 2 ?", "1D opening", "4|3|2|?"},
    {C::GroupBox, "", "", "Raises"},
    {C::RadioGroup, "RG1C3C", "1C3C>F I W", "Jump raise", ThreeWay},
    {C::RadioGroup, "RG1CO3C", "1CO3C>F I W", "Jump raise after an overcall", ThreeWay},
    {C::RadioGroup, "RG1CFR", "1CFR>INVM OTHM SPLINTER NONE", "Forcing raise", "Inverted minors|Other|Splinter|None"},
    {C::RadioGroup, "RG1CQ", "1CQ>WEST LR GF", "Cue bid after an overcall", "Western cue|Limit raise or better|Game forcing"},
    {C::CheckBox, "cbFREQ", "FREQ", "Frequently bypass 4+ diamond suit"},
    {C::GroupBox, "", "", "Notrump responses"},
    {C::HcpEdit, "C1NL", "", "HCP Range for 1NT response to opening 1C Bid"},
    {C::HcpEdit, "C1NH", "", "to"},
    {C::HcpEdit, "C2NL", "", "HCP Range for 2NT response to opening 1C or 1D Bid"},
    {C::HcpEdit, "C2NH", "", "to"},
    {C::HcpEdit, "C3NL", "", "HCP Range for 3NT response to opening 1C or 1D Bid"},
    {C::HcpEdit, "C3NH", "", "to"},
    {C::RadioButton, "rb1C2NF", "1C2NF", "2NT response forcing"},
    {C::RadioButton, "rb1C2NI", "1C2NI", "2NT response invitational"},
};

// The TCH and TDH ranges must both have low bounds before the page is saved.
constexpr CCControl Page7[] = {
    {C::GroupBox, "", "", "2 Clubs"},
    {C::HcpEdit, "TCHL", "", "HCP Range for opening 2C Bid when the hand is balanced"},
    {C::HcpEdit, "TCHH", "", "to"},
    {C::RadioGroup, "RG2C", "2C>F PREC FC", "2C opening", "Strong and forcing|Precision|Forcing club"},
    {C::RadioGroup, "RG2CR", "2CR>2HNEG WAIT NEG CTLS ACES ALBARRAN", "Responses",
     "2H negative|2D waiting|2D negative|Controls|Aces|Albarran"},
    {C::CheckBox, "cb2NDNEG", "2NDNEG", "Second negative"},
    {C::GroupBox, "", "", "2 Diamonds"},
    {C::HcpEdit, "TDHL", "", "HCP Range for opening 2D Bid"},
    {C::HcpEdit, "TDHH", "", "to"},
    {C::RadioGroup, "RG2D", "2D>WK FLAN ROMA PREC FD", "2D opening", "Weak|Flannery|Roman|Precision|Forcing"},
    {C::RadioGroup, "RG2DNSF", "2DNSF>Y N", "New suit forcing", "Yes|No"},
    {C::RadioGroup, "RG2D2N", "2D2N>NEG FEA OG ASK", "2NT response", "Negative|Feature ask|Ogust|Asking"},
};

// The THH and TSH ranges must both have low bounds before the page is saved.
constexpr CCControl Page8[] = {
    {C::GroupBox, "", "", "2 Hearts"},
    {C::HcpEdit, "THHL", "", "HCP Range for opening 2H Bid"},
    {C::HcpEdit, "THHH", "", "to"},
    {C::RadioGroup, "RG2H", "2H>WK FLAN FH", "2H opening", "Weak|Flannery|Forcing"},
    {C::RadioGroup, "RG2HNSF", "2HNSF>Y N", "New suit forcing", "Yes|No"},
    {C::RadioGroup, "RG2H2N", "2H2N>NEG NAT FEA OG FLAN", "2NT response", "Negative|Natural|Feature ask|Ogust|Flannery ask"},
    {C::GroupBox, "", "", "2 Spades"},
    {C::HcpEdit, "TSHL", "", "HCP Range for opening 2S Bid"},
    {C::HcpEdit, "TSHH", "", "to"},
    {C::RadioGroup, "RG2S", "2S>WK FS", "2S opening", "Weak|Forcing"},
    {C::RadioGroup, "RG2SNSF", "2SNSF>Y N", "New suit forcing", "Yes|No"},
    {C::RadioGroup, "RG2S2N", "2S2N>NEG NAT FEA OG", "2NT response", "Negative|Natural|Feature ask|Ogust"},
};

// No check runs for this page, so it always saves.
constexpr CCControl Page9[] = {
    {C::GroupBox, "", "", "Conventions"},
    {C::CheckBox, "cbWJSA", "WJSA", "Weak jump shifts"},
    {C::CheckBox, "cbWJSC", "WJSC", "Weak jump shifts in competition"},
    {C::CheckBox, "cbFSF1", "FSF1", "Fourth suit forcing one round"},
    {C::CheckBox, "cbFSFG", "FSFG", "Fourth suit forcing to game"},
    {C::CheckBox, "cbITAL", "ITAL", "Italian cue bids"},
    {C::CheckBox, "cbUNUN", "UNUN", "Unusual over unusual"},
    {C::CheckBox, "cbPASK", "PASK", "Pass asks"},
    {C::CheckBox, "cbWITTES", "WITTES", "Wittes 2NT"},
    {C::CheckBox, "cbCRASH", "CRASH", "Crash"},
    {C::CheckBox, "cbBROMAD", "BROMAD", "Bromad"},
    {C::CheckBox, "cbBART", "BART", "Bart"},
    {C::GroupBox, "", "", "After a 1NT rebid"},
    {C::RadioButton, "rbNONMF", "NONMF", "Natural"},
    {C::RadioButton, "rbNMF", "NMF", "New minor forcing"},
    {C::RadioButton, "rbCKBK", "CKBK", "Checkback"},
    {C::RadioButton, "rbCBK2", "CBK2", "Two-way checkback"},
    {C::GroupBox, "", "", "Additional conventions"},
    {C::TextEdit, "ZNEWCNVTS", "", "Names separated by blanks"},
};

// These call edits are named without "L"/"H", and SuitError receives their names as they are.
constexpr CCControl Page10[] = {
    {C::GroupBox, "", "", "Level limits"},
    {C::CallEdit, "NEGX", "", "Highest contract where 'double' is Negative"},
    {C::CallEdit, "RESX", "", "Highest contract where 'double' is Responsive"},
    {C::CallEdit, "SUPX", "", "Highest contract where 'double' shows Support"},
    {C::GroupBox, "", "", "Other doubles"},
    {C::CheckBox, "cbXOFF", "XOFF", "Card-showing doubles"},
    {C::CheckBox, "cbMAXX", "MAXX", "Maximal doubles"},
    {C::CheckBox, "cbROSX", "ROSX", "Rosenkranz doubles"},
    {C::CheckBox, "cbXPEN", "XPEN", "Penalty doubles"},
    {C::CheckBox, "cbACTX", "ACTX", "Action doubles"},
};

// The OVN and BAL ranges are checked for order only; blank bounds pass.
constexpr CCControl Page11[] = {
    {C::GroupBox, "", "", "1NT overcalls"},
    {C::HcpEdit, "OVNL", "", "Direct 1NT Overcall HCP"},
    {C::HcpEdit, "OVNH", "", "to"},
    {C::HcpEdit, "BALL", "", "Balancing 1NT Overcall HCP"},
    {C::HcpEdit, "BALH", "", "to"},
    {C::CheckBox, "cbDIRNTNAT", "DIRNTNAT", "Direct 1NT natural"},
    {C::CheckBox, "cbBALNTNAT", "BALNTNAT", "Balancing 1NT natural"},
    {C::CheckBox, "cbSAND", "SAND", "Sandwich 1NT"},
    {C::RadioGroup, "RGUNNT", "UNNT>MIN LOW NAT", "Jump to 2NT", "Minors|Two lowest suits|Natural"},
    {C::GroupBox, "", "", "Conventions used after the overcall"},
    {C::Button, "btDirectNT", "", "Direct NT Cnvts"},
    {C::Button, "btBalancingNT", "", "Balancing Cnvts"},
};

// Only the SOC range is checked on this page.
constexpr CCControl Page12[] = {
    {C::GroupBox, "", "", "Simple overcalls"},
    {C::HcpEdit, "SOCL", "", "Simple Overcall HCP"},
    {C::HcpEdit, "SOCH", "", "to"},
    {C::CheckBox, "cbOVC4", "OVC4", "Often 4-card suit"},
    {C::CheckBox, "cbOVCL", "OVCL", "Very light style"},
    {C::GroupBox, "", "", "Responses"},
    {C::RadioGroup, "RGJR", "JR>F I W", "Jump raise", ThreeWay},
    {C::RadioGroup, "RGNEWS", "NEWS>F I W TA", "New suit", "Forcing|Invitational|Weak|Transfer advances"},
    {C::CheckBox, "cbJQLR", "JQLR", "Jump cue bid is a limit raise"},
    {C::CheckBox, "cbLOTT", "LOTT", "Raises by the law of total tricks"},
    {C::GroupBox, "", "", "Jump overcalls"},
    {C::RadioButton, "rbJOS", "JOS", "Strong"},
    {C::RadioButton, "rbJOI", "JOI", "Intermediate"},
    {C::RadioButton, "rbJOW", "JOW", "Weak"},
};

// Each hint here is two adjacent string literals joined at compile time, so its key is the
// control's name. Only the two radio groups are required on save; the balancing-seat combo boxes
// are not checked.
constexpr CCControl Page13[] = {
    {C::GroupBox, "", "", "Direct seat"},
    {C::RadioGroup, "VNTW", "VNTW" ">NATURAL ASTRO BROZEL CANSINO CAPP DONT HELLO LANDY MECKWELL WOOLSEY",
     "vs a weak 1NT", Defences},
    {C::RadioGroup, "VNTS", "VNTS" ">NATURAL ASTRO BROZEL CANSINO CAPP DONT HELLO LANDY MECKWELL WOOLSEY",
     "vs a strong 1NT", Defences},
    {C::GroupBox, "", "", "Balancing seat"},
    {C::ComboBox, "VNTWBAL", "VNTWBAL" ">NATURAL ASTRO BROZEL CANSINO CAPP DONT HELLO LANDY MECKWELL WOOLSEY",
     "vs a weak 1NT", Defences},
    {C::ComboBox, "VNTSBAL", "VNTSBAL" ">NATURAL ASTRO BROZEL CANSINO CAPP DONT HELLO LANDY MECKWELL WOOLSEY",
     "vs a strong 1NT", Defences},
    {C::GroupBox, "", "", "Their 1NT is strong from"},
    {C::RadioGroup, "RGSTRONGNT", "StrongNTHCP>12 13 14 15", "HCP", "12|13|14|15"},
};

// RGPRE must have a style chosen before the page saves.
constexpr CCControl Page14[] = {
    {C::GroupBox, "", "", "Opening Preempts"},
    {C::RadioGroup, "RGPRE", "PRE>S L W", "Style", "Sound|Light|Very weak"},
    {C::CheckBox, "cbNAMY", "NAMY", "Namyats"},
};

// No check runs for this page.
constexpr CCControl Page15[] = {
    {C::GroupBox, "", "", "After their takeout double"},
    {C::CheckBox, "cbNSF1", "NSF1", "New suit forcing at the 1 level"},
    {C::CheckBox, "cbNSF2", "NSF2", "New suit forcing at the 2 level"},
    {C::CheckBox, "cbXXNO", "XXNO", "Redouble implies no fit"},
    {C::RadioGroup, "RGTOXJS", "TOXJS>F I W", "Jump shift", ThreeWay},
    {C::RadioGroup, "RGMAJX2N", "MAJX2N>LR+ LR W NAT", "2NT over a major", "Limit raise or better|Limit raise|Weak raise|Natural"},
    {C::RadioGroup, "RGMINX2N", "MINX2N>LR+ LR WK NAT", "2NT over a minor", "Limit raise or better|Limit raise|Weak raise|Natural"},
};

// Shared by the three cue-bid groups, whose hints list four matching values.
constexpr std::string_view CueItems = "Natural|Takeout|Michaels|Top and bottom";
constexpr CCControl Page16[] = {
    {C::GroupBox, "", "", "Direct cue bids"},
    {C::RadioGroup, "RGMINQ", "MINQ>NAT TO MICH TAB", "Over a minor", CueItems},
    {C::RadioGroup, "RGMAJQ", "MAJQ>NAT TO MICH TAB", "Over a major", CueItems},
    {C::RadioGroup, "RGARTQ", "ARTQ>NAT TO MICH TAB", "Over an artificial bid", CueItems},
};

// The penalty-double limit may be blank; when filled it must be a bid.
constexpr CCControl Page17[] = {
    {C::GroupBox, "", "", "Against opening preempts"},
    {C::RadioGroup, "RGVPREX", "VPREX>TO PEN", "Double", "Takeout|Penalty"},
    {C::CallEdit, "VPREtext", "", "Highest contract where 'double' is penalty"},
    {C::RadioGroup, "RGVPRE2N", "VPRE2N>NAT LEB", "2NT response to a double", "Natural|Lebensohl"},
    {C::CheckBox, "cbLEAPMICH", "LEAPMICH", "Leaping Michaels"},
};

// The search compares its text with hint keys such as "4N" as whole words, ignoring case.
constexpr CCControl Page18[] = {
    {C::GroupBox, "", "", "Ace asking"},
    {C::RadioGroup, "RGBLKWD", "4N>BLKW RKC RKC14 KEYC RKCMM MODSTD", "Blackwood",
     "Blackwood|Roman Key Card 3014|Roman Key Card 1430|Keycard|Key card in the minors|Modified standard"},
    {C::RadioGroup, "RGGERB", "4C>NAT GERB RKCG", "Gerber", "Natural|Gerber|Key card Gerber"},
    {C::RadioGroup, "RG4NO", "4NO>DOPI DEPO", "Over interference", "DOPI|DEPO"},
    {C::RadioGroup, "RGMW", "MW>NO 0314 1430", "Minorwood", "None|0314|1430"},
    {C::GroupBox, "", "", "Cue bids"},
    {C::CheckBox, "cbCTL2", "CTL2", "Cue bids show second-round control"},
    {C::CheckBox, "cbDI", "DI", "Declarative interrogative 4NT"},
};

// The holding rows carry no hint or items; ControlItems builds their items from the name. These
// single-character items are never matched by the search.
constexpr CCControl Page19[] = {
    {C::GroupBox, "", "", "Card led from the holding"},
    {C::RadioGroup, "ZSXX", "", "xx"},
    {C::RadioGroup, "ZSXXX", "", "xxx"},
    {C::RadioGroup, "ZSXXXX", "", "xxxx"},
    {C::RadioGroup, "ZSXXXXX", "", "xxxxx"},
    {C::RadioGroup, "ZSAKX", "", "AKx"},
    {C::RadioGroup, "ZST9X", "", "T9x"},
    {C::RadioGroup, "ZSKQX", "", "KQx"},
    {C::RadioGroup, "ZSKJTX", "", "KJTx"},
    {C::RadioGroup, "ZSQJX", "", "QJx"},
    {C::RadioGroup, "ZSKT9X", "", "KT9x"},
    {C::RadioGroup, "ZSJTX", "", "JTx"},
    {C::RadioGroup, "ZSQT9X", "", "QT9x"},
    {C::RadioGroup, "ZSKQT9", "", "KQT9"},
    {C::GroupBox, "", "", "Length and signals"},
    {C::RadioGroup, "RGLVS", "VSUIT>4 3", "Length Leads vs Suit Contracts", "4th best|3rd and 5th best"},
    {C::RadioGroup, "RGPRIS", "SIG>A C S", "Primary signal to partner's leads", "Attitude|Count|Suit preference"},
};

// Same layout as the page-19 holdings, with "ZN" in place of "ZS".
constexpr CCControl Page20[] = {
    {C::GroupBox, "", "", "Card led from the holding"},
    {C::RadioGroup, "ZNXX", "", "xx"},
    {C::RadioGroup, "ZNXXX", "", "xxx"},
    {C::RadioGroup, "ZNXXXX", "", "xxxx"},
    {C::RadioGroup, "ZNXXXXX", "", "xxxxx"},
    {C::RadioGroup, "ZNAKJX", "", "AKJx"},
    {C::RadioGroup, "ZNAQJX", "", "AQJx"},
    {C::RadioGroup, "ZNAJT9", "", "AJT9"},
    {C::RadioGroup, "ZNAT9X", "", "AT9x"},
    {C::RadioGroup, "ZNKQJX", "", "KQJx"},
    {C::RadioGroup, "ZNKQT9", "", "KQT9"},
    {C::RadioGroup, "ZNQJTX", "", "QJTx"},
    {C::RadioGroup, "ZNQT9X", "", "QT9x"},
    {C::RadioGroup, "ZNJT9X", "", "JT9x"},
    {C::RadioGroup, "ZNT9XX", "", "T9xx"},
    {C::GroupBox, "", "", "Length"},
    {C::RadioGroup, "RGLVN", "VNT>4 3 ATT", "Length Leads vs NT Contracts", "4th best|3rd and 5th best|Attitude"},
};

constexpr std::string_view DiscardItems = "Standard|Lavinthal|Odd-even|Upside-down";
// The four signal and discard groups must each have a choice before the page saves.
constexpr CCControl Page21[] = {
    {C::GroupBox, "", "", "Signals"},
    {C::RadioGroup, "RGUDCAS", "CARDS>STD UDCA", "vs Suit Contracts", "Standard|Upside-down"},
    {C::RadioGroup, "RGUDCAN", "CARDN>STD UDCA", "vs NT Contracts", "Standard|Upside-down"},
    {C::GroupBox, "", "", "First discard"},
    {C::RadioGroup, "RGFDS", "1DN>STD LAV OE UD", "First Discard vs Suit Contracts", DiscardItems},
    {C::RadioGroup, "RGFDN", "1DN>STD LAV OE UD", "First Discard vs NT Contracts", DiscardItems},
    {C::GroupBox, "", "", "Other carding"},
    {C::CheckBox, "cbSMITH", "SMITH", "Smith echo"},
    {C::CheckBox, "cbTSPF", "TSPF", "Trump suit preference"},
    {C::CheckBox, "cbFOSTER", "FOSTER", "Foster echo"},
    {C::CheckBox, "cbSPECIAL", "SPECIAL", "Special carding"},
    {C::CheckBox, "cbTECHO", "TECHO", "Trump echo"},
};

// Written under a structure prefix by the notrump dialog. The search reports matches here once,
// under the main structure.
constexpr CCControl NTControls[] = {
    {C::GroupBox, "", "", "Responses"},
    {C::RadioGroup, "RG1N2D", "1N2D>NAT JACH CART", "2D", "Natural|Transfer to hearts|Two-way"},
    {C::RadioGroup, "RG1N2H", "1N2H>NAT JACS", "2H", "Natural|Transfer to spades"},
    {C::RadioGroup, "RG1N2S", "1N2S>NAT 3C MSS EITHER", "2S", "Natural|Transfer to clubs|Minor suit Stayman|Either minor"},
    {C::RadioGroup, "RG1N2N", "1N2N>INV 3C 3D", "2NT", "Invitational|Transfer to clubs|Transfer to diamonds"},
    {C::RadioGroup, "RG1N3C", "1N3C>W I F", "3C", ThreeWay},
    {C::RadioGroup, "RG1N3D", "1N3D>W I F", "3D", ThreeWay},
    {C::RadioGroup, "RG1N3H", "1N3H>W I F 55I", "3H", "Weak|Invitational|Forcing|5-5 majors invitational"},
    {C::RadioGroup, "RG1N3S", "1N3S>W I F 55F", "3S", "Weak|Invitational|Forcing|5-5 majors forcing"},
    {C::GroupBox, "", "", "Conventions"},
    {C::CheckBox, "cbSTAY", "STAY", "Stayman"},
    {C::CheckBox, "cbPUP1", "PUP1", "Puppet Stayman"},
    {C::CheckBox, "cbGARB", "GARB", "Garbage Stayman"},
    {C::CheckBox, "cbTEX1", "TEX1", "Texas transfers"},
    {C::CheckBox, "cbSMOL1", "SMOL1", "Smolen"},
    {C::CheckBox, "cbWALS", "WALS", "Walsh relays"},
    {C::CheckBox, "cbRELAYPOOR", "RELAYPOOR", "Relay with a poor hand"},
    {C::CheckBox, "cbRELAYGOOD", "RELAYGOOD", "Relay with a good hand"},
    {C::CheckBox, "cbACCP", "ACCP", "Accept transfers with a maximum"},
    {C::GroupBox, "", "", "When they interfere"},
    {C::CheckBox, "cbSYSON", "SYSON", "Systems on over a double"},
    {C::CheckBox, "cb1N-X", "1N-X", "Escapes after 1NT doubled"},
    {C::CheckBox, "cbXX2C", "XX2C", "Redouble forces 2C"},
    {C::CheckBox, "cbLEBF", "LEBF", "Lebensohl, fast denies"},
    {C::CheckBox, "cbLEBS", "LEBS", "Lebensohl, slow denies"},
    {C::CheckBox, "cbBELA", "BELA", "Cue bid as Stayman"},
};
// clang-format on

constexpr CCPageLayout Pages[] = {
    {1, "General Approach", Page1},
    {2, "1NT", Page2},
    {4, "2 && 3NT", Page4},
    {5, "Majors", Page5},
    {6, "Minors", Page6},
    {7, "2 Clubs && 2 Diamonds", Page7},
    {8, "2 Hearts && 2 Spades", Page8},
    {9, "Other Conventional Bids", Page9},
    {10, "Doubles", Page10},
    {11, "NT Overcalls", Page11},
    {12, "Overcalls", Page12},
    {13, "Def. vs NT", Page13},
    {14, "Preempts", Page14},
    {15, "Over T/O Dbl", Page15},
    {16, "Cue Bids", Page16},
    {17, "Vs. Preempts", Page17},
    {18, "Slam Conventions", Page18},
    {19, "Leads", Page19},
    {20, "Leads", Page20},
    {21, "Carding", Page21},
};

// Lowercases byte by byte through unsigned char, so only single-byte letters change.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

std::span<const CCPageLayout> CCPages() {
    // A view over the static table, valid for the whole run.
    return Pages;
}

// Linear search in table order; page numbers are unique in the table.
const CCPageLayout& CCPageByNumber(int number) {
    for (const auto& page : Pages) {
        if (page.Number == number) return page;
    }
    // Numbers with no page, such as 3, give the last page (Carding) instead of failing.
    return Pages[std::size(Pages) - 1];
}

std::span<const CCControl> NTConventionControls() {
    return NTControls;
}

std::vector<std::string> ControlItems(const CCControl& control) {
    std::vector<std::string> items;
    // Only item-less radio groups whose names start with 'Z' and run past two characters build
    // items from their names.
    if (control.Kind == CCControlKind::RadioGroup && control.Items.empty() &&
        control.Name.size() > 2 && control.Name[0] == 'Z') {
        // The holding after the "S" or "N" of the lead key; small cards are written "x".
        for (char c : control.Name.substr(2)) items.emplace_back(1, c == 'X' ? 'x' : c);
        return items;
    }
    // Example: "4|3|2|?" gives four items; empty Items gives none.
    std::string_view rest = control.Items;
    while (!rest.empty()) {
        const size_t bar = rest.find('|');
        items.emplace_back(rest.substr(0, bar));
        // With no bar left, the last piece is taken whole and the loop ends. A trailing '|'
        // therefore adds no empty item, while "a||b" gives an empty middle one.
        rest.remove_prefix(bar == std::string_view::npos ? rest.size() : bar + 1);
    }
    return items;
}

// A single '&' is dropped and "&&" becomes one '&'. Example: "2 && 3NT" gives "2 & 3NT", and
// "&Save" gives "Save". A lone '&' at the end is dropped.
std::string PlainCaption(std::string_view caption) {
    std::string out;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&') {
            out += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
            out += '&';
            ++i;
        }
    }
    return out;
}

std::vector<CCControlPlace> FindControlsByCaption(std::string_view text) {
    std::vector<CCControlPlace> found;
    const std::string wanted = Lower(text);
    // An empty query, or one made only of spaces, finds nothing rather than matching every
    // control.
    if (wanted.find_first_not_of(' ') == std::string::npos) return found;
    // structure is 0 for page controls; the window text, when given, is put in front of the
    // reported caption.
    const auto look = [&](int pageNumber, std::span<const CCControl> controls, char structure,
                          std::string_view window) {
        // Holds the caption of the latest group box. Controls before any group box get an empty
        // group, as in ": Names".
        std::string_view group;
        for (const auto& control : controls) {
            if (control.Kind == CCControlKind::GroupBox) {
                group = control.Caption;
                continue;
            }
            if (control.Kind == CCControlKind::Button) continue;
            // The upper bound of a range is found with its lower bound.
            if (control.Kind == CCControlKind::HcpEdit && control.Caption == "to") continue;
            // Example: the hint "1MQ>WEST LR GF" gives the key "1MQ"; a hint without '>', such as
            // "STD", is the key whole.
            std::string_view key = control.Hint.empty()
                                       ? control.Name
                                       : control.Hint.substr(0, control.Hint.find('>'));
            std::string caption = std::string(group) + ": " + std::string(control.Caption);
            // The caption is matched by substring, but the key only as a whole word, both ignoring
            // case.
            bool match = Lower(caption).find(wanted) != std::string::npos || Lower(key) == wanted;
            for (const std::string& item : ControlItems(control)) {
                // Items of a single character are skipped, so a search for "x" does not list every
                // lead holding.
                match = match || (item.size() > 1 && Lower(item).find(wanted) != std::string::npos);
            }
            // The window name is added after matching, so searching "Main NT" does not match every
            // control of the dialog.
            if (!window.empty()) caption = std::string(window) + ": " + caption;
            if (match) found.push_back({pageNumber, control.Name, std::move(caption), structure});
        }
    };
    for (const auto& page : Pages) {
        look(page.Number, page.Controls, 0, {});
        // The notrump conventions live in the window the page's "Main NT" button opens; the
        // other structures start as copies of it, so they are found there once.
        const bool opensMainNT = std::any_of(page.Controls.begin(), page.Controls.end(), [](const CCControl& c) {
            return c.Kind == CCControlKind::Button && c.Caption == "Main NT";
        });
        // Uses the number of the page that holds the button, so the result points to the page the
        // dialog is opened from.
        if (opensMainNT) look(page.Number, NTControls, MainStructure, "Main NT");
    }
    return found;
}

}  // namespace corvane
