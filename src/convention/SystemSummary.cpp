/*
 * Turns one card into an HTML page of its settings, with one heading and one bullet list per part
 * of the system. The Summary helper accumulates the HTML. Section closes the previous list before
 * opening the next, and Finish closes the last one. Coded values become words through the Wordings
 * table, and ticked boxes through the tick tables. Ranges, call limits, two-level openings,
 * defences and leads each have their own formatting. A value the tables do not know produces no
 * line, so a sparse card yields sections with empty lists rather than errors.
 */
#include "convention/SystemSummary.h"

#include "convention/CardVocabulary.h"
#include "convention/DefenceSummary.h"

#include <array>
#include <optional>
#include <span>

namespace corvane {
namespace {

// A card value and what it means, for the keys whose codes need words.
struct Wording {
    // Key and Value are matched exactly, case included.
    std::string_view Key;
    std::string_view Value;
    // The Text is inserted into the page as it is, which is why the tables may carry HTML entities
    // such as &clubs;.
    std::string_view Text;
};

// clang-format off
constexpr Wording Wordings[] = {
    {"GENS", "STD", "General approach: Standard American"},
    {"GENS", "2/1", "General approach: two over one, game forcing"},
    {"GENS", "K-S", "General approach: four-card majors and a weak notrump"},
    {"GENS", "PREC", "General approach: strong club"},
    {"GENS", "GOREN", "General approach: four-card majors, strong notrump"},
    {"GENS", "CAN", "General approach: canap&eacute; (the longer suit bid second)"},
    {"2CR", "WAIT", "Over 2&clubs;: 2&diams; waiting"},
    {"2CR", "2HNEG", "Over 2&clubs;: 2&hearts; negative"},
    {"2CR", "NEG", "Over 2&clubs;: 2&diams; negative"},
    {"2CR", "CTLS", "Over 2&clubs;: responses show controls"},
    {"2CR", "ACES", "Over 2&clubs;: responses show aces"},
    {"1M2N", "JAC", "Jacoby 2NT: a game-forcing raise of a major"},
    {"1M1N", "F", "1NT over a major: forcing"},
    {"1M1N", "S", "1NT over a major: semi-forcing"},
    {"1M1N", "N", "1NT over a major: not forcing"},
    {"1M3M", "I", "Jump raise of a major: invitational"},
    {"1M3M", "W", "Jump raise of a major: weak"},
    {"1M3M", "F", "Jump raise of a major: forcing"},
    {"1C3C", "I", "Jump raise of a minor: invitational"},
    {"1C3C", "W", "Jump raise of a minor: weak"},
    {"1C3C", "F", "Jump raise of a minor: forcing"},
    {"1CFR", "INVM", "Inverted minor raises"},
    {"1CFR", "NONE", "Standard minor raises"},
    {"DRU", "REG", "Drury by a passed hand"},
    {"DRU", "REV", "Reverse Drury by a passed hand"},
    {"DRU", "2WAY", "Two-way Drury by a passed hand"},
    {"JR", "W", "Jump raise of partner's overcall: preemptive"},
    {"JR", "I", "Jump raise of partner's overcall: invitational"},
    {"JR", "F", "Jump raise of partner's overcall: forcing"},
    {"3N", "BAL", "3NT opening: balanced"},
    {"3N", "GAMB", "3NT opening: gambling, a long solid minor"},
    {"3N", "NAMY", "3NT opening: Namyats"},
    {"PRE", "S", "Preempts: sound"},
    {"PRE", "L", "Preempts: light"},
    {"PRE", "W", "Preempts: very light"},
    {"2N3C", "STAY", "Over 2NT: 3&clubs; Stayman"},
    {"2N3C", "PUP2", "Over 2NT: 3&clubs; puppet Stayman"},
    {"2N3C", "BARON", "Over 2NT: 3&clubs; Baron"},
    {"1N2D", "JACH", "2&diams; transfer to hearts"},
    {"1N2H", "JACS", "2&hearts; transfer to spades"},
    {"1N2S", "3C", "2&spades; transfer to clubs"},
    {"1N2S", "MSS", "2&spades; minor-suit Stayman"},
    {"1N2N", "INV", "2NT invitational"},
    {"1N2N", "3C", "2NT transfer to clubs"},
    {"1N3C", "W", "3&clubs; weak"}, {"1N3C", "I", "3&clubs; invitational"}, {"1N3C", "F", "3&clubs; forcing"},
    {"1N3D", "W", "3&diams; weak"}, {"1N3D", "I", "3&diams; invitational"}, {"1N3D", "F", "3&diams; forcing"},
    {"1N3H", "W", "3&hearts; weak"}, {"1N3H", "I", "3&hearts; invitational"}, {"1N3H", "F", "3&hearts; forcing"},
    {"1N3S", "W", "3&spades; weak"}, {"1N3S", "I", "3&spades; invitational"}, {"1N3S", "F", "3&spades; forcing"},
    {"MAJQ", "MICH", "Cue bid of a major: Michaels"},
    {"MAJQ", "TO", "Cue bid of a major: takeout"},
    {"MAJQ", "NAT", "Cue bid of a major: natural"},
    {"MINQ", "MICH", "Cue bid of a minor: Michaels"},
    {"MINQ", "TO", "Cue bid of a minor: takeout"},
    {"MINQ", "NAT", "Cue bid of a minor: natural"},
    {"UNNT", "LOW", "Unusual 2NT: the two lowest unbid suits"},
    {"UNNT", "MIN", "Unusual 2NT: the minors"},
    {"UNNT", "NAT", "Jump to 2NT: natural"},
    {"VPREX", "TO", "Doubles of preempts: takeout"},
    {"VPREX", "PEN", "Doubles of preempts: penalty"},
    {"VPRE2N", "LEB", "Over a weak two: Lebensohl 2NT"},
    {"4N", "BLKW", "4NT: Blackwood"},
    {"4N", "RKC", "4NT: Roman key-card Blackwood"},
    {"4N", "RKC14", "4NT: Roman key-card Blackwood"},
    {"4N", "KEYC", "4NT: key-card Blackwood"},
    {"4N", "RKCMM", "4NT: key-card Blackwood for the last two suits bid"},
    {"4N", "MODSTD", "4NT: modified Blackwood"},
    {"MW", "0314", "Key-card answers: 0 or 3, 1 or 4"},
    {"MW", "1430", "Key-card answers: 1 or 4, 0 or 3"},
    {"4C", "GERB", "4&clubs; over notrump: Gerber"},
    {"4C", "RKCG", "4&clubs; over notrump: key-card Gerber"},
    {"4NO", "DOPI", "After interference: DOPI"},
    {"4NO", "DEPO", "After interference: DEPO"},
    {"CARDS", "STD", "Against suits: standard signals"},
    {"CARDS", "UDCA", "Against suits: upside-down count and attitude"},
    {"CARDN", "STD", "Against notrump: standard signals"},
    {"CARDN", "UDCA", "Against notrump: upside-down count and attitude"},
    {"SIG", "A", "First signal: attitude"},
    {"SIG", "C", "First signal: count"},
    {"SIG", "S", "First signal: suit preference"},
    {"1DN", "STD", "First discard: standard"},
    {"1DN", "LAV", "First discard: Lavinthal"},
    {"1DN", "OE", "First discard: odd-even"},
    {"1DN", "UD", "First discard: upside-down"},
};

// Ticked boxes and what they mean, by the part of the summary they belong to.
constexpr Wording OpeningTicks[] = {
    {"5MAJ12", "", "Five-card majors in first and second seat"},
    {"4MAJ12", "", "Four-card majors in first and second seat"},
    {"5MAJ34", "", "Five-card majors in third and fourth seat"},
    {"4MAJ34", "", "Four-card majors in third and fourth seat"},
};
// In the tick tables only Key and Text are used; Boxes compares each key's value with Ticked, not
// with Value.
constexpr Wording ResponseTicks[] = {
    {"2/1GF", "", "A two-over-one response is forcing to game"},
    {"GFUNLESS", "", "A two-over-one response is forcing to game unless the suit is rebid"},
    {"NMF", "", "New minor forcing"},
    {"FSF1", "", "Fourth suit forcing for one round"},
    {"FSFG", "", "Fourth suit forcing to game"},
    {"SPLINT", "", "Splinter bids"},
    {"BERGEN", "", "Bergen raises"},
    {"WJSA", "", "Weak jump shifts"},
    {"FREQ", "", "Up the line with four-card suits"},
};
// These keys are read without the structure prefix, unlike StructureTicks.
constexpr Wording NotrumpTicks[] = {
    {"TEX2", "", "Texas transfers"},
    {"JAC2", "", "Jacoby transfers over 2NT"},
};
// WJSC is the same box that WeakJumpShifts consults for competition.
constexpr Wording CompetitionTicks[] = {
    {"JOW", "", "Weak jump overcalls"},
    {"JQLR", "", "Jump cue bid: a limit raise of partner's overcall"},
    {"WJSC", "", "Weak jump shifts in competition"},
    {"UNUN", "", "Unusual over unusual"},
};

// Notrump-structure boxes, read under the main structure "M:".
constexpr Wording StructureTicks[] = {
    {"STAY", "", "Stayman"},
    {"PUP1", "", "Puppet Stayman"},
    {"GARB", "", "Garbage Stayman"},
    {"TEX1", "", "Jacoby transfers"},
    {"SYSON", "", "Systems on over interference"},
    {"LEBF", "", "Lebensohl after interference"},
};
// clang-format on

constexpr std::string_view StructurePrefix = "M:";

// A linear scan in which the first match wins; an unknown or empty value gives nullopt, and then
// no line is written.
std::optional<std::string_view> WordingOf(std::string_view key, std::string_view value) {
    for (const Wording& w : Wordings) {
        if (w.Key == key && w.Value == value) return w.Text;
    }
    return std::nullopt;
}

// Only text that comes from the card or from outside the tables is passed through here; the table
// texts keep their entities intact.
std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

// Holds a reference to the card, so the card must outlive the Summary.
class Summary {
  public:
    explicit Summary(const ConventionCard& card) : card_(card) {}

    void Section(std::string_view title) {
        // Closing first means each Section ends the list of the one before it, and Finish ends the
        // last.
        Close();
        html_ += "<h2>" + std::string(title) + "</h2>\n<ul>\n";
        open_ = true;
    }
    // Empty text is dropped, so callers can pass a result that may be empty without checking it.
    void Line(std::string_view text) {
        if (!text.empty()) html_ += "<li>" + std::string(text) + "</li>\n";
    }
    void Worded(std::string_view key, std::string_view prefix = {}) {
        // The card is read under the prefix, but the wording is looked up by the bare key.
        // Worded("1N2D", "M:") reads "M:1N2D" and matches the entry ("1N2D", "JACH").
        if (const auto text = WordingOf(key, card_.Value(std::string(prefix) + std::string(key))))
            Line(*text);
    }
    void Boxes(std::span<const Wording> boxes, std::string_view prefix = {}) {
        for (const Wording& box : boxes) {
            if (card_.Value(std::string(prefix) + std::string(box.Key)) == Ticked) Line(box.Text);
        }
    }
    // "label: 15 to 17 points" from the range keys code + "L" and code + "H".
    void Range(std::string_view code, std::string_view label) {
        const std::optional<int> low = Bound(std::string(code) + "L");
        const std::optional<int> high = Bound(std::string(code) + "H");
        // Both bounds must be readable; a range with either side unset is left out entirely.
        if (!low || !high) return;
        // ONAL "15" and ONAH "17" give "1NT opening: 15 to 17 points"; an ONAH of "+UP" gives "1NT
        // opening: 15 or more points".
        Line(std::string(label) + ": " + std::to_string(*low) +
             (*high >= TopBound ? std::string(" or more") : " to " + std::to_string(*high)) + " points");
    }
    // "label through 2S" for a call limit.
    void Limit(std::string_view key, std::string_view label) {
        const std::string& call = card_.Value(key);
        // A call limit that is absent or UnsetBound is left out.
        if (call.empty() || call == UnsetBound) return;
        Line(std::string(label) + " through " + CallWords(call));
    }
    const ConventionCard& Card() const { return card_; }
    std::string Finish() {
        Close();
        return std::move(html_);
    }

  private:
    void Close() {
        if (open_) html_ += "</ul>\n";
        open_ = false;
    }
    std::optional<int> Bound(const std::string& key) const {
        // This is a copy, because the filler is erased from it.
        std::string value = card_.Value(key);
        std::erase(value, BoundFiller);
        // The open-ended forms are tested after the filler is removed, so they are recognised even
        // when padded with it.
        if (value == "+UP" || value == "&UP") return TopBound;
        // Only one or two plain digits count as a bound; anything longer or non-numeric is treated
        // as unset.
        if (value.empty() || value.size() > 2) return std::nullopt;
        int n = 0;
        for (const char c : value) {
            if (c < '0' || c > '9') return std::nullopt;
            n = n * 10 + (c - '0');
        }
        return n;
    }
    static std::string CallWords(std::string_view call) {
        static constexpr std::array<std::string_view, 5> Symbols = {"&clubs;", "&diams;", "&hearts;",
                                                                     "&spades;", "NT"};
        // For example, "2S" gives "2&spades;" and "3N" gives "3NT"; any text that is not a level
        // followed by a strain letter is shown escaped, as it stands.
        if (call.size() != 2) return Escaped(call);
        const auto strain = std::string_view("CDHSN").find(call[1]);
        if (strain == std::string_view::npos) return Escaped(call);
        return std::string(1, call[0]) + std::string(Symbols[strain]);
    }

    const ConventionCard& card_;
    std::string html_;
    bool open_ = false;
};

void TwoBid(Summary& s, std::string_view key, std::string_view symbol, std::string_view range) {
    const std::string& value = s.Card().Value(key);
    std::string text;
    // An unknown value gives no description line, but the HCP range of the opening is still
    // written below.
    if (value == "WK") text = "weak";
    else if (value == "F" || value == "FC" || value == "FD" || value == "FH" || value == "FS")
        text = "strong, artificial and forcing";
    else if (value == "FLAN") text = "Flannery";
    else if (value == "ROMA") text = "Roman, a three-suiter";
    else if (value == "PREC") text = "strong-club style";
    if (!text.empty()) s.Line("2" + std::string(symbol) + " opening: " + text);
    s.Range(range, "2" + std::string(symbol) + " opening");
}

void DefenceToNotrump(Summary& s, std::string_view key, std::string_view label) {
    // A null pointer from FindDefenceSummary means no line; otherwise only the defence's first row
    // is shown, escaped.
    if (const DefenceSummary* defence = FindDefenceSummary(s.Card().Value(key)))
        s.Line(std::string(label) + ": " + Escaped(defence->Rows[0]));
}

// "K-Q-x: K" for each lead the card gives from a holding; prefix "S" suits, "N" notrump.
void Leads(Summary& s, char prefix) {
    static constexpr std::array<std::string_view, 5> Ordinals = {"top", "second", "third", "fourth",
                                                                 "fifth"};
    for (const CardKeyInfo& info : card_keys::Vocabulary) {
        // Each position entry of the vocabulary whose key starts with the prefix describes one
        // holding; the rest of the key is the holding's pattern.
        if (info.Kind != CardValueKind::Position || info.Key.front() != prefix) continue;
        const std::string_view pattern = info.Key.substr(1);
        const std::string& value = s.Card().Value(info.Key);
        // The value must be one digit from 1 up to the pattern's length, telling which card of the
        // holding is led.
        if (value.size() != 1 || value[0] < '1' || std::size_t(value[0] - '0') > pattern.size()) continue;
        const std::size_t led = std::size_t(value[0] - '1');
        std::string holding;
        for (const char c : pattern) {
            if (!holding.empty()) holding += '-';
            // X is shown as x and T as 10. For a hypothetical key S+KQX the holding reads K-Q-x.
            holding += c == 'X' ? "x" : c == 'T' ? "10" : std::string(1, c);
        }
        const char card = pattern[led];
        std::string shown = card == 'T' ? "the 10" : "the " + std::string(1, card);
        // A led x is described by its position: "the lowest" when it is the last card, otherwise
        // the ordinal. For KQX, value 1 gives "K-Q-x: the K" and value 3 gives "K-Q-x: the
        // lowest".
        if (card == 'X') shown = led + 1 == pattern.size() ? "the lowest" : "the " + std::string(Ordinals[led]) + " card";
        s.Line(holding + ": " + shown);
    }
}

}  // namespace

std::string SystemSummaryHtml(const ConventionCard& card, std::string_view cardName) {
    const std::string& team = card.Value("TEAM");
    // The team name from the card takes precedence over the given name, and whichever is used is
    // escaped.
    const std::string title = Escaped(team.empty() ? cardName : std::string_view(team));
    Summary s(card);

    s.Section("Openings");
    s.Worded("GENS");
    s.Boxes(OpeningTicks);
    const std::string& clubs = card.Value("CLEN");
    // Only a single digit from 2 to 4 is reported; any other length is left out.
    if (clubs.size() == 1 && clubs[0] >= '2' && clubs[0] <= '4') s.Line("1&clubs; shows " + clubs + " or more cards");
    const std::string& diamonds = card.Value("DLEN");
    if (diamonds.size() == 1 && diamonds[0] >= '2' && diamonds[0] <= '4')
        s.Line("1&diams; shows " + diamonds + " or more cards");
    s.Range("ONA", "1NT opening");
    s.Range("ONB", "Second 1NT range");
    s.Range("TN", "2NT opening");
    s.Worded("3N");
    s.Range("HN", "3NT opening");
    TwoBid(s, "2C", "&clubs;", "TCH");
    TwoBid(s, "2D", "&diams;", "TDH");
    TwoBid(s, "2H", "&hearts;", "THH");
    TwoBid(s, "2S", "&spades;", "TSH");
    s.Worded("PRE");

    s.Section("Responses");
    s.Boxes(ResponseTicks);
    for (const std::string_view key : {"1M2N", "1M1N", "1M3M", "1C3C", "1CFR", "DRU", "2CR"}) s.Worded(key);
    s.Range("M2N", "2NT over a major");
    s.Range("M3N", "3NT over a major");
    s.Range("C1N", "1NT over 1&clubs;");
    s.Range("C2N", "2NT over a minor");
    s.Range("C3N", "3NT over a minor");

    s.Section("Notrump");
    // Only the main structure's notrump settings are summarised, through the "M:" prefix.
    s.Boxes(StructureTicks, StructurePrefix);
    for (const std::string_view key : {"1N2D", "1N2H", "1N2S", "1N2N", "1N3C", "1N3D", "1N3H", "1N3S"})
        s.Worded(key, StructurePrefix);
    // The responses over 2NT, and the notrump boxes that follow, are read without the structure
    // prefix.
    s.Worded("2N3C");
    s.Boxes(NotrumpTicks);

    s.Section("Competition");
    s.Limit("NEGX", "Negative doubles");
    s.Limit("RESX", "Responsive doubles");
    s.Limit("SUPX", "Support doubles");
    s.Range("SOC", "Simple overcalls");
    s.Range("OVN", "1NT overcall");
    s.Range("BAL", "Balancing 1NT");
    s.Boxes(CompetitionTicks);
    for (const std::string_view key : {"JR", "MAJQ", "MINQ", "UNNT", "VPREX", "VPRE2N"}) s.Worded(key);
    // The limit is read from the TEXT key directly and is never replaced by the plain key, unlike
    // in CardLevelLimit.
    s.Limit("VPRETEXT", "Takeout doubles of preempts");
    DefenceToNotrump(s, "VNTW", "Against a weak 1NT");
    DefenceToNotrump(s, "VNTS", "Against a strong 1NT");

    s.Section("Slam bidding");
    for (const std::string_view key : {"4N", "MW", "4C", "4NO"}) s.Worded(key);

    s.Section("Leads against suit contracts");
    Leads(s, 'S');
    s.Section("Leads against notrump");
    Leads(s, 'N');

    s.Section("Signals");
    for (const std::string_view key : {"CARDS", "CARDN", "SIG", "1DN"}) s.Worded(key);

    // The escaped title appears twice, in the page title and in the top heading; Finish closes the
    // last open list.
    return "<html><head><title>System Summary - " + title + "</title></head><body>\n<h1>System Summary - " +
           title + "</h1>\n" + s.Finish() + "</body></html>\n";
}

}  // namespace corvane
