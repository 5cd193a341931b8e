/*
 * Builds the table page's grids from one stored result: the auction under seat columns from West,
 * the stored play four cards a row, one hand's suit cells, and a replay of the play from the dealt
 * hands. ReplayTricks takes each card out of its seat's holding and lets each trick's winner lead
 * the next. TrickDisplay lays out the last trick it recorded.
 */
#include "scoring/ScoreBookTable.h"

#include "cards/Call.h"
#include "files/HandFileKeys.h"

#include <algorithm>
#include <optional>

namespace corvane {

namespace {

// The grid column of a seat: West first.
constexpr int BiddingColumn(int seat) {
    // Seat 3 lands in column 0 and seat 0 in column 1, since (3 + 1) & 3 is 0 and (0 + 1) & 3 is
    // 1.
    return (seat + 1) & 3;
}
// Calls fill columns 0 to 3, and reaching this column opens the next row; the notes go down this
// column.
constexpr int AlertColumn = 4;

// Reads an entry such as "SA" as a suit letter then a rank letter; an entry shorter than two
// characters, an unknown suit or a rank below 2 gives no card.
std::optional<CardCode> CardOf(std::string_view entry) {
    if (entry.size() < 2) return std::nullopt;
    const Strain suit = SuitFromChar(entry[0]);
    const TRank rank = RankFromChar(entry[1]);
    if (suit >= SuitCount || rank < 2) return std::nullopt;
    return MakeCard(suit, rank);
}

}  // namespace

BookGrid BiddingGrid(const HandRecord& result) {
    const auto& v = result.Values;
    BookGrid grid{{"West", "North", "East", "South", "Alerts"},
                  {v[tag::West], v[tag::North], v[tag::East], v[tag::South], ""}};
    // The first row of calls starts at the dealer's column, leaving the cells of the seats before
    // the dealer empty.
    int column = BiddingColumn(result.Dealer);
    int alert = 0;
    grid.emplace_back(5);
    for (const std::string& stored : result.Calls) {
        if (column == AlertColumn) {
            grid.emplace_back(5);
            column = 0;
        }
        std::string text;
        // An empty or "---" entry still takes its seat's cell, left blank, so the later calls stay
        // under their seats.
        if (!stored.empty() && stored != "---") {
            text = BookContractText(stored, true);
            // Only the first "(!)" of a call is numbered, and the count runs over the whole
            // auction, so the third alerted call shows "(3)".
            if (const std::size_t mark = text.find("(!)"); mark != std::string::npos)
                text.replace(mark, 3, "(" + std::to_string(++alert) + ")");
        }
        grid.back()[column++] = text;
    }
    // One spare row under the calls, or room for every note.
    const std::size_t rows = std::max(grid.size() + 1, 2 + result.Notes.size());
    grid.resize(rows, std::vector<std::string>(5));
    for (std::size_t n = 0; n < result.Notes.size(); ++n)
        grid[2 + n][AlertColumn] = result.Notes[n];
    return grid;
}

BookGrid PlayGrid(const HandRecord& result) {
    BookGrid grid{std::vector<std::string>(4)};
    // Cell k is the seat k + 1 places after the declarer, so the declarer's own card always falls
    // in cell 3 and each row is one trick.
    for (int k = 0; k < 4; ++k) grid[0][k] = SeatNames[(result.Declarer + 1 + k) & 3];
    for (std::size_t i = 0; i < result.Play.size(); ++i) {
        if (i % 4 == 0) grid.emplace_back(4);
        grid.back()[i % 4] = BookCardText(result.Play[i]);
    }
    return grid;
}

std::array<std::string, 5> HandCells(std::string_view name, const std::array<Holding, 4>& hand) {
    std::array<std::string, 5> cells{std::string(name)};
    for (int row = 1; row <= 4; ++row) {
        // Row 1 is the suit Spades, row 4 the suit Spades - 3.
        const int suit = Spades + 1 - row;
        cells[row] =
            "~" + std::string(1, StrainLetters[suit]) + " " + HoldingText(hand[suit]) + "  ";
    }
    return cells;
}

ReplayPosition ReplayTricks(const HandRecord& result, int tricks) {
    ReplayPosition at;
    at.Hands = result.Holdings;
    // A contract that is no bid, such as a pass out, is replayed as at no trump.
    const int trump = IsBid(result.Contract) ? StrainOf(result.Contract) : NoTrump;
    TSeat leader = LHO(result.Declarer);
    // A count of zero or less replays nothing and returns the dealt hands; above 13 all tricks are
    // replayed but none is shown, so Trick stays empty and Leader unset.
    for (int t = 1; t <= std::min(tricks, 13) && !at.Stopped; ++t) {
        const bool shown = t == tricks;
        if (shown) at.Leader = leader;
        TSeat seat = leader;
        TSeat winner = leader;
        CardCode best = NoCard;
        for (int k = 0; k < 4; ++k, seat = NextSeat(seat)) {
            const std::size_t entry =
                4 * static_cast<std::size_t>(t - 1) + ((seat - result.Declarer + 3) & 3);
            // A short list leaves the trick partial, and its winner is taken among the cards that
            // are there.
            if (entry >= result.Play.size()) continue;
            const std::optional<CardCode> card = CardOf(result.Play[entry]);
            Holding& holding = at.Hands[seat][card ? SuitOf(*card) : 0];
            if (!card || !Holds(holding, RankOf(*card))) {
                // Stopping keeps the cards already taken out in this trick in Hands and Played.
                at.Stopped = true;
                break;
            }
            holding &= ~RankBit(RankOf(*card));
            at.Played.push_back(*card);
            if (BeatsCard(*card, best, trump)) {
                best = *card;
                winner = seat;
            }
            if (shown) {
                at.Trick[seat] = BookCardText(result.Play[entry]);
                at.TrickOrder.push_back(seat);
            }
        }
        leader = winner;
    }
    return at;
}

BookGrid TrickDisplay(const ReplayPosition& position) {
    BookGrid grid(5, std::vector<std::string>(3));
    grid[0][1] = position.Trick[North];
    grid[2][2] = position.Trick[East];
    grid[4][1] = position.Trick[South];
    // West's card gets a leading space; North and South share the middle column and East takes the
    // right.
    if (!position.Trick[West].empty()) grid[2][0] = " " + position.Trick[West];
    return grid;
}

}  // namespace corvane
