// The table-manager protocol's lines: what a seat sends, and how a line from the host is read.
// Every reader takes any bytes; a line it cannot read gives an empty result, never a fault.
#pragma once

#include "cards/Call.h"
#include "cards/Cards.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

inline constexpr int ProtocolVersion = 18;
// The longest alert text kept from a host's call line.
inline constexpr std::size_t MaxAlertLength = 255;

// Lines a seat sends (without the CR LF the connection adds).
std::string ConnectingLine(std::string_view teamName, TSeat seat);
std::string ReadyForTeamsLine(TSeat seat);
std::string ReadyToStartLine(TSeat seat);
std::string ReadyForDealLine(TSeat seat);
std::string ReadyForCardsLine(TSeat seat);
std::string ReadyForBidLine(TSeat seat, TSeat caller);
// "South bids 1NT", "West passes"; with an alert, " Alert. " and its text follow.
std::string CallLine(TSeat seat, CallCode call, std::string_view alert = {});
std::string PlaysLine(TSeat seat, CardCode card);
std::string ReadyForDummyLine(TSeat seat);
// trick counts from 1.
std::string ReadyForCardLine(TSeat seat, TSeat player, int trick);
std::string ReadyForDummysCardLine(TSeat dummy, int trick);
// A card as the protocol writes it: rank character, then suit letter ("7H", "TS").
std::string ProtocolCardText(CardCode card);

// "Board number 7. Dealer West. Both vulnerable."
struct BoardLine {
    int Board = 0;
    TSeat Dealer = North;
    Vulnerability Vul = VulNone;
};
bool IsBoardNumberLine(std::string_view line);
// Empty when the line names no dealer.
std::optional<BoardLine> ReadBoardLine(std::string_view line);

// "North's cards : S A K 3. H -. D Q J 2. C ..." (and "Dummy's cards : ...").
bool IsCardLine(std::string_view line);
// The holdings of the four suits, by the card-line rule: suit letters select a suit, rank
// characters add to it, everything else is skipped.
std::array<Holding, 4> ReadCardLine(std::string_view line);

// A call from the host, with the alert that came with it ("Alert. any text"), if any.
struct ReceivedCall {
    CallCode Call = NoCall;  // NoCall when the line holds no readable call
    std::string Alert;
};
ReceivedCall ReadCallLine(std::string_view line);

// "West plays 7H": the seat named first and its card; empty for any other line.
struct ReceivedCard {
    TSeat Seat = NoSeat;
    CardCode Card = NoCard;
};
std::optional<ReceivedCard> ReadPlaysLine(std::string_view line);

// "East to lead": the seat named by the first character; dealerRho when it names none.
bool IsToLeadLine(std::string_view line);
TSeat ReadToLeadSeat(std::string_view line, TSeat dealer);

// The seat named at the start of a line ("West ..."), or NoSeat.
TSeat LeadingSeatName(std::string_view line);

// A host line made fit for a message: at most 60 characters, control bytes shown as "?".
std::string QuotedHostLine(std::string_view line);

}  // namespace corvane
