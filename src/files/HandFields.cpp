/*
 * Parses the field values of hand files, such as dates, seats, vulnerability, deals, results,
 * scores and comma lists, into checked numbers and codes. Each public function stands alone on top
 * of private helpers for digit checking, caret stripping and side-relative signs. A value marked
 * "NS" or "EW" is taken as that side gives it. An unmarked one is read as the declarer's and
 * turned to the north-south view.
 */
#include "files/HandFields.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <limits>

namespace corvane {

namespace {

// Only digits, and a number an int holds: a longer run of digits is no number of ours.
bool Digits(std::string_view text, int& value) {
    if (text.empty()) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        // Checked before multiplying, so value*10+digit cannot pass INT_MAX. With value 214748364
        // the digit 8 fails, because (2147483647-8)/10 is 214748363, while 7 still fits.
        if (value > (std::numeric_limits<int>::max() - (c - '0')) / 10) return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

std::string_view StripCaret(std::string_view value) {
    // A lone "^" is kept, so it fails as a value instead of becoming empty.
    if (value.size() > 1 && value.front() == '^') value.remove_prefix(1);
    return value;
}

// The signed whole number at the start of text (after blanks); 0 when there is none.
long LeadingInteger(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    long value = 0;
    const char* begin = text.data();
    if (!text.empty() && text.front() == '+') ++begin;
    // When there are no digits, from_chars leaves value at 0, which is the result. A minus sign is
    // read by from_chars itself.
    std::from_chars(begin, text.data() + text.size(), value);
    return value;
}

double LeadingDecimal(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    std::string number;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)) || (number.empty() && (c == '-' || c == '+'))) {
            number += c;
        } else if ((c == '.' || c == ',') && number.find('.') == std::string::npos) {
            number += '.';
        } else {
            break;
        }
    }
    return std::strtod(number.c_str(), nullptr);
}

bool EastWest(TSeat seat) { return Side(seat) == 2; }

// The text after the side's marker ("NS" or "EW"), or nothing without one.
std::optional<std::string_view> AfterSide(std::string_view value, std::string_view side) {
    const auto at = value.find(side);
    if (at == std::string_view::npos) return std::nullopt;
    return value.substr(at + side.size());
}

}  // namespace

bool ValidHandDate(std::string_view value) {
    if (value.size() != 10) {
        const auto blank = value.find(' ');
        // A value of another length may carry a word before the date; only the text after its
        // first blank is checked.
        if (blank != std::string_view::npos) value = value.substr(blank + 1);
    }
    if (value.size() != 10) return false;
    int year = 0, month = 0, day = 0;
    bool ok;
    // Dots at places 4 and 7 mean year first. Anything else is read as month, day, year, and its
    // separators are not checked.
    if (value[4] == '.' && value[7] == '.') {
        ok = Digits(value.substr(0, 4), year) && Digits(value.substr(5, 2), month) &&
             Digits(value.substr(8, 2), day);
    } else {
        ok = Digits(value.substr(0, 2), month) && Digits(value.substr(3, 2), day) &&
             Digits(value.substr(6, 4), year);
    }
    // Only each field's range is checked, so day 31 passes for every month.
    return ok && year >= 1901 && year <= 2099 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

std::optional<TSeat> SeatFromLetter(std::string_view value) {
    value = StripCaret(value);
    if (value.size() != 1) return std::nullopt;
    // A seat letter gives its place in SeatLetters; a digit from 0 to 3 is taken as the seat
    // number itself.
    if (const auto at = SeatLetters.find(value[0]); at != std::string_view::npos)
        return static_cast<TSeat>(at);
    if (value[0] >= '0' && value[0] <= '3') return static_cast<TSeat>(value[0] - '0');
    return std::nullopt;
}

Vulnerability VulnerabilityFromText(std::string_view value) {
    // Only the first three characters, upper-cased, decide: "Both" gives "BOT" and "ns vul" starts
    // with "NS". Anything unrecognised is no vulnerability.
    std::string head(value.substr(0, 3));
    for (char& c : head) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (StartsWith(head, "NS") || head == "N/S" || head == "N-S") return VulNS;
    if (StartsWith(head, "EW") || head == "E/W" || head == "E-W") return VulEW;
    if (head == "BOT" || head == "ALL") return VulBoth;
    return VulNone;
}

std::string ParseHandFileDeal(std::string_view value, DealHoldings& out) {
    out = {};
    const auto first = value.empty() ? std::string_view::npos : SeatLetters.find(value[0]);
    if (first == std::string_view::npos) return "Deal does not start with N,E,S, or  W";
    // The shortest text that holds a full deal in this layout: seat letter, separator, 52 cards,
    // three dots in each hand and three blanks between hands make 1+1+52+12+3 = 69.
    if (value.size() < 69) return " 52 cards not dealt";
    // Starting one seat back lets the separator after the letter move on to the named seat, with
    // spades first.
    int seat = static_cast<int>(PreviousSeat(static_cast<int>(first)));
    int suit = Spades;
    for (char c : value.substr(1, 68)) {
        if (c == ':' || c == ' ') {
            seat = NextSeat(seat);
            suit = Spades;
        } else if (c == '.') {
            --suit;
        } else if (const TRank rank = RankFromChar(c); rank != 0 && suit >= Clubs) {
            // Characters that are not cards, and cards past the clubs, carry nothing.
            out[seat][suit] |= RankBit(rank);
        }
    }
    return {};
}

std::optional<int> TricksFromResult(std::string_view value, TSeat declarer, std::string& normalized) {
    value = StripCaret(value);
    int tricks = 0;
    if (value.empty()) return 0;
    // A plain count of up to two digits is the declarer's tricks as it stands, and normalized is
    // left untouched.
    if (Digits(value, tricks) && value.size() <= 2) {
        if (tricks <= 13) return tricks;
        return std::nullopt;
    }
    if (value.size() > 3 && (StartsWith(value, "NS ") || StartsWith(value, "EW "))) {
        // Two digits are read when the character after the first digit is not a blank: "NS 10"
        // reads 10, while "NS 9 made" reads 9.
        const std::size_t width = value.size() > 4 && value[4] != ' ' ? 2 : 1;
        if (!Digits(value.substr(3, width), tricks)) return std::nullopt;
        const bool otherSide = (value[0] == 'N' && EastWest(declarer)) ||
                               (value[0] == 'E' && !EastWest(declarer));
        // The marked side's count becomes the declarer's: "NS 4" with an east-west declarer gives
        // 9.
        if (otherSide) tricks = 13 - tricks;
        if (tricks < 1 || tricks > 13) return std::nullopt;
        normalized = std::to_string(tricks);
        return tricks;
    }
    return std::nullopt;
}

std::optional<int> ScoreFromText(std::string_view value, TSeat declarer) {
    if (value.empty()) return std::nullopt;
    // A marked score is taken as given, and "EW" is negated so the result reads from north-south:
    // "EW 420" gives -420.
    if (const auto ns = AfterSide(value, "NS")) return static_cast<int>(LeadingInteger(*ns));
    if (const auto ew = AfterSide(value, "EW")) return static_cast<int>(-LeadingInteger(*ew));
    const long score = LeadingInteger(value);
    // An unmarked score is the declarer's, so it is negated when the declarer sits east-west.
    return static_cast<int>(EastWest(declarer) ? -score : score);
}

double ComparisonFromText(std::string_view value, TSeat declarer) {
    if (value.empty()) return 0;
    if (const auto ns = AfterSide(value, "NS")) return LeadingDecimal(*ns);
    if (const auto ew = AfterSide(value, "EW")) return -LeadingDecimal(*ew);
    const double v = LeadingDecimal(value);
    return EastWest(declarer) ? -v : v;
}

std::vector<std::string> SplitCommaList(std::string_view text) {
    std::vector<std::string> items;
    // An empty text gives no items, while "a,,b," gives four: a, an empty item, b and an empty
    // item.
    if (text.empty()) return items;
    std::size_t start = 0;
    for (;;) {
        const auto comma = text.find(',', start);
        items.emplace_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return items;
}

std::string JoinCommaList(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) text += ',';
        text += items[i];
    }
    return text;
}

}  // namespace corvane
