/*
 * Builds the lines this table sends the host and reads the host's lines into values: the board
 * header, a hand, a call, a played card and the seat to lead. Apart from the log-in line, each
 * line sent starts with a seat's name. The readers look at fixed positions and first letters and
 * skip characters they do not know. What they cannot read comes back as an empty optional, NoSeat,
 * an empty holding or an unchanged default, and the caller judges whether the line makes sense.
 */
#include "network/ProtocolLines.h"

#include <algorithm>
#include <cctype>

namespace corvane {

namespace {

// The "& 3" keeps the index inside SeatNames for any seat value, NoSeat included.
std::string Name(TSeat seat) {
    return std::string(SeatNames[seat & 3]);
}

// The cast to unsigned char is needed because std::toupper is undefined for negative char values
// other than EOF.
char Upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// substr clamps to the text, so a text shorter than the prefix just compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Returns the first position where word matches regardless of case, or npos, which is also
// returned when word is longer than text.
std::size_t FindNoCase(std::string_view text, std::string_view word) {
    if (word.size() > text.size()) return std::string_view::npos;
    for (std::size_t i = 0; i + word.size() <= text.size(); ++i) {
        bool same = true;
        for (std::size_t k = 0; k < word.size() && same; ++k)
            same = Upper(text[i + k]) == Upper(word[k]);
        if (same) return i;
    }
    return std::string_view::npos;
}

}  // namespace

std::string ConnectingLine(std::string_view teamName, TSeat seat) {
    // A quote or a control byte in the name would end the name or the line early.
    std::string team;
    for (const char c : teamName) {
        if (c != '"' && static_cast<unsigned char>(c) >= ' ') team += c;
    }
    return "Connecting \"" + team + "\" as " + Name(seat) + " using protocol version " +
           std::to_string(ProtocolVersion);
}

std::string ReadyForTeamsLine(TSeat seat) {
    return Name(seat) + " ready for teams";
}
std::string ReadyToStartLine(TSeat seat) {
    return Name(seat) + " ready to start";
}
std::string ReadyForDealLine(TSeat seat) {
    return Name(seat) + " ready for deal";
}
std::string ReadyForCardsLine(TSeat seat) {
    return Name(seat) + " ready for cards";
}

std::string ReadyForBidLine(TSeat seat, TSeat caller) {
    return Name(seat) + "  ready for " + Name(caller) + "'s bid";
}

std::string CallLine(TSeat seat, CallCode call, std::string_view alert) {
    std::string text;
    if (IsBid(call)) {
        text = "bids " + std::to_string(LevelOf(call)) +
               (StrainOf(call) == NoTrump ? std::string("NT")
                                          : std::string(1, StrainLetters[StrainOf(call)]));
    } else if (call == Pass) {
        text = "passes";
    } else if (call == Double) {
        text = "doubles";
    } else if (call == Redouble) {
        text = "redoubles";
    } else {
        text = "??";
    }
    if (!alert.empty()) text += " Alert. " + std::string(alert);
    return Name(seat) + " " + text;
}

// Two characters: the rank from RankChars, then the suit from StrainLetters.
std::string ProtocolCardText(CardCode card) {
    return std::string(1, RankChars[static_cast<std::size_t>(HighestRankOf(card))]) +
           StrainLetters[static_cast<std::size_t>(SuitOf(card))];
}

std::string PlaysLine(TSeat seat, CardCode card) {
    return Name(seat) + " plays " + ProtocolCardText(card);
}

std::string ReadyForDummyLine(TSeat seat) {
    return Name(seat) + " ready for dummy";
}

std::string ReadyForCardLine(TSeat seat, TSeat player, int trick) {
    return Name(seat) + " ready for " + Name(player) + "'s card to trick " + std::to_string(trick);
}

std::string ReadyForDummysCardLine(TSeat dummy, int trick) {
    return Name(dummy) + " ready for dummy's card to trick " + std::to_string(trick);
}

bool IsBoardNumberLine(std::string_view line) {
    return StartsWith(line, "Board number");
}

// For "Board number 12. Dealer West. Both": the prefix check ensures "ber" is at 9, so the number
// starts at 13 and runs to the period at 15, giving "12". Rest then begins " Dealer West", whose
// ninth character is 'W'. The three characters after the next ". " are "BOT", which gives VulBoth.
std::optional<BoardLine> ReadBoardLine(std::string_view line) {
    if (!IsBoardNumberLine(line)) return std::nullopt;
    BoardLine board;
    // The number runs from just after "number " to the first ".", read as 0 when it is none.
    const std::size_t ber = line.find("ber");
    const std::size_t stop = line.find('.');
    if (stop == std::string_view::npos) return std::nullopt;
    const std::size_t from = ber + 4;
    if (from < stop) {
        const std::string_view number = line.substr(from, stop - from);
        // At most nine digits, so the value always fits an int. Anything else leaves Board as
        // constructed.
        const bool digits =
            number.size() <= 9 && !number.empty() &&
            std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (digits) {
            for (const char c : number) board.Board = board.Board * 10 + (c - '0');
        }
    }
    // The dealer's initial is the ninth character of what follows: ". Dealer West".
    const std::string_view rest = line.substr(stop + 1, 200);
    if (rest.size() < 9) return std::nullopt;
    const std::size_t dealer = SeatLetters.find(rest[8]);
    if (dealer == std::string_view::npos) return std::nullopt;
    board.Dealer = static_cast<TSeat>(dealer);
    const std::size_t next = rest.find('.');
    // The bound keeps substr's start inside rest. A vulnerability word that is not recognised
    // leaves Vul as constructed.
    if (next != std::string_view::npos && next + 2 <= rest.size()) {
        std::string vul(rest.substr(next + 2, 3));
        for (char& c : vul) c = Upper(c);
        const std::string_view v = vul;
        if (StartsWith(v, "NS") || StartsWith(v, "N/S") || StartsWith(v, "N-S")) {
            board.Vul = VulNS;
        } else if (StartsWith(v, "EW") || StartsWith(v, "E/W") || StartsWith(v, "E-W")) {
            board.Vul = VulEW;
        } else if (v == "BOT" || v == "ALL") {
            board.Vul = VulBoth;
        }
    }
    return board;
}

bool IsCardLine(std::string_view line) {
    // Something must stand before "cards :", such as the seat's name.
    if (line.size() <= 10) return false;
    const std::size_t at = line.find("cards :");
    return at != std::string_view::npos && at >= 3;
}

// Reading starts in spades. Each suit letter switches the suit for the ranks that follow, and each
// rank character sets its bit: '2' at index 0 becomes rank 2, 'A' becomes 14. A repeated card sets
// the same bit again, so the count of cards is left for the caller to check. Without a colon, all
// four holdings are empty.
std::array<Holding, 4> ReadCardLine(std::string_view line) {
    std::array<Holding, 4> holdings{};
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return holdings;
    int suit = Spades;
    for (const char c : line.substr(colon + 1)) {
        if (const std::size_t s = std::string_view("CDHS").find(c); s != std::string_view::npos) {
            suit = static_cast<int>(s);
        } else if (const std::size_t r = std::string_view("23456789TJQKA").find(c);
                   r != std::string_view::npos) {
            holdings[static_cast<std::size_t>(suit)] |= RankBit(static_cast<TRank>(r + 2));
        }
    }
    return holdings;
}

ReceivedCall ReadCallLine(std::string_view line) {
    ReceivedCall received;
    // The alert keeps the word "Alert" itself and at most MaxAlertLength characters from there.
    if (const std::size_t alert = FindNoCase(line, "ALERT"); alert != std::string_view::npos) {
        received.Alert = std::string(line.substr(alert, MaxAlertLength));
    }
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos || blank + 1 >= line.size()) return received;
    // The call is read from the first letter after the first blank: "passes", "doubles" and
    // "redoubles" are told apart this way.
    const char first = static_cast<char>(std::tolower(static_cast<unsigned char>(line[blank + 1])));
    if (first == 'p') {
        received.Call = Pass;
    } else if (first == 'd') {
        received.Call = Double;
    } else if (first == 'r') {
        received.Call = Redouble;
    } else if (blank + 8 <= line.size()) {
        // "North bids 1S": the level and strain stand six places after the blank.
        const std::string_view bid = line.substr(blank + 6, 2);
        if (bid[0] >= '1' && bid[0] <= '7' &&
            StrainLetters.find(Upper(bid[1])) != std::string_view::npos) {
            received.Call =
                BidCode(bid[0] - '0', static_cast<int>(StrainLetters.find(Upper(bid[1]))));
        }
    }
    return received;
}

// The name must end the line or be followed by a blank or an apostrophe, so "North's" matches but
// "Northern" does not.
TSeat LeadingSeatName(std::string_view line) {
    for (TSeat s = North; s <= West; ++s) {
        const std::string_view name = SeatNames[s];
        if (StartsWith(line, name) &&
            (line.size() == name.size() || line[name.size()] == ' ' || line[name.size()] == '\'')) {
            return s;
        }
    }
    return NoSeat;
}

std::optional<ReceivedCard> ReadPlaysLine(std::string_view line) {
    const TSeat seat = LeadingSeatName(line);
    if (seat == NoSeat) return std::nullopt;
    const std::string_view rest = line.substr(SeatNames[seat].size());
    // In " plays TS" the rank is at 7 and the suit at 8, hence the minimum size of 9.
    if (!StartsWith(rest, " plays ") || rest.size() < 9) return std::nullopt;
    const char rankChar = Upper(rest[7]);
    const char suitChar = Upper(rest[8]);
    const std::size_t rank = std::string_view("23456789TJQKA").find(rankChar);
    const std::size_t suit = std::string_view("CDHS").find(suitChar);
    if (rank == std::string_view::npos || suit == std::string_view::npos) return std::nullopt;
    return ReceivedCard{seat, MakeCard(static_cast<int>(suit), static_cast<TRank>(rank + 2))};
}

bool IsToLeadLine(std::string_view line) {
    const std::size_t at = line.find("to lead");
    // Requiring at least four characters before "to lead" rejects lines with no seat before it.
    return at != std::string_view::npos && at >= 4;
}

// The first character is tried as a seat letter, then as a seat digit 0 to 3. Failing both,
// including on an empty line, the seat before the dealer leads.
TSeat ReadToLeadSeat(std::string_view line, TSeat dealer) {
    const char c = line.empty() ? '?' : Upper(line[0]);
    if (const std::size_t s = SeatLetters.find(c); s != std::string_view::npos)
        return static_cast<TSeat>(s);
    if (c >= '0' && c <= '3') return static_cast<TSeat>(c - '0');
    return PreviousSeat(dealer);
}

// Used to quote the host in messages. At most 60 characters are kept, with control bytes and DEL
// shown as '?', and "..." marks a longer line.
std::string QuotedHostLine(std::string_view line) {
    std::string text;
    for (const char c : line.substr(0, 60)) {
        const auto u = static_cast<unsigned char>(c);
        text += u < ' ' || u == 0x7F ? '?' : c;
    }
    if (line.size() > 60) text += "...";
    return "\"" + text + "\"";
}

}  // namespace corvane
