// The custom dealer's allocation: the particular cards the person gives each seat, the number of
// unspecified small cards ("x cards") per seat and suit, and suits marked void; finishing the deal
// at random within them; and reading a pasted deal diagram.
#pragma once

#include "cards/Cards.h"
#include "cards/Random.h"

#include <array>
#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

inline constexpr int VoidValue = 0;   // the value of the void-mark button
inline constexpr int SmallValue = 1;  // the value of the x-card button
inline constexpr int MaxFinishAttempts = 50'000;

struct CustomSeat {
    std::array<Holding, 4> Cards{};  // particular cards, by suit (clubs first)
    std::array<int, 4> SpotCount{};  // x cards
    std::array<bool, 4> VoidMark{};
    int CardCount() const;
};

class CustomDeal {
  public:
    // A card refused with a message, or refused silently (its button is not in the deck).
    struct Answer {
        bool Taken = true;
        std::string Message;
    };
    Answer DealCard(TSeat seat, int suit, int value);
    void UnDealCard(TSeat seat, int suit, int value);
    std::string MoveCard(TSeat from, TSeat to, int suit, int value);
    // Backspace: takes back the newest card. False when that card is no longer held by anybody:
    // the history is then emptied (the form beeps).
    bool Undo();
    void Clear();

    // Starts from a deal the table holds: its cards as particular cards, nothing else.
    void Load(const DealHoldings& deal);

    const CustomSeat& Seat(TSeat seat) const { return seats_[seat]; }
    // The button of the suit and value is in the deck (for a rank: nobody holds it; x and void:
    // usable while the suit's small cards are not all given).
    bool InDeck(int suit, int value) const;
    bool SmallCardsExhausted(int suit) const;
    bool Complete() const;  // every seat holds 13 cards

    TSeat CurrentSeat = North;
    int ActiveSuit = Spades;
    // Set by DealCard when the seat it dealt to reached 13 cards (the form beeps).
    bool SeatFilled = false;

    // Deals the rest at random within the allocation, up to MaxFinishAttempts times. On success
    // the deal; otherwise the message to show (the allocation stays as it was).
    struct Finished {
        std::optional<DealHoldings> Deal;
        std::string Message;
    };
    // The attempts made so far go to `attempts` and a set `stop` ends the search early (the
    // form runs it off the window's thread); a stopped search gives neither deal nor message.
    Finished Finish(RandomGenerator& random, const std::atomic<bool>* stop = nullptr,
                    std::atomic<int>* attempts = nullptr) const;

  private:
    struct Entry {
        int Suit;
        int Value;
    };
    bool HeldBySomeone(int suit, int value) const;

    std::array<CustomSeat, 4> seats_{};
    std::vector<Entry> history_;
};

// One card of a pasted diagram: the seat and the card it is dealt.
struct DiagramCard {
    TSeat Seat;
    int Suit;
    TRank Rank;
};
// Reads a deal diagram (North's four suit lines; four lines of West's and East's suits side by
// side; South's four lines), as pasted from another program or a web page.
std::vector<DiagramCard> ReadDealDiagram(std::string_view text);

}  // namespace corvane
