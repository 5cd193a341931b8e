// The score book's table page: one stored result with its auction and its play, replayed
// trick by trick from the dealt hands.
#pragma once

#include "files/BridgeINI.h"
#include "scoring/ScoreBook.h"

#include <array>
#include <string>
#include <vector>

namespace corvane {

// Columns West, North, East, South and "Alerts": the seat names, the players, then the calls
// from the dealer's column, each alert mark "(!)" numbered, and the notes down the last column.
BookGrid BiddingGrid(const HandRecord& result);

// Header of the four seats from the declarer's left, then the stored play four cards a row.
BookGrid PlayGrid(const HandRecord& result);

// One seat's hand grid: the name, then a row per suit from spades down.
std::array<std::string, 5> HandCells(std::string_view name, const std::array<Holding, 4>& hand);

// The position after `tricks` tricks of the stored play.
struct ReplayPosition {
    DealHoldings Hands{};                      // what each seat still holds
    std::array<std::string, SeatCount> Trick;  // the last trick's cards by seat, "~SA"
    std::vector<TSeat> TrickOrder;             // the seats of the last trick, in play order
    TSeat Leader = NoSeat;                     // who led the last trick shown
    std::vector<CardCode> Played;              // every card replayed, in play order
    bool Stopped = false;                      // a malformed entry ended the replay
};
// Replays the stored play from the dealt hands; a list shorter than the tricks asked for shows
// the cards there are, an entry that is no card (or not in its seat's hand) stops the replay.
ReplayPosition ReplayTricks(const HandRecord& result, int tricks);

// The trick display: a 3 x 5 grid with North on top, East right, South below and West left.
BookGrid TrickDisplay(const ReplayPosition& position);

}  // namespace corvane
