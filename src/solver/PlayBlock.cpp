/*
 * Reads values out of the flat play block and counts cards. ShownRangesOf finds one seat's shown
 * record by a fixed offset, and BlockSeatCards turns the block seat's 13 (suit, rank) pairs into
 * per-suit bit sets.
 */
#include "solver/PlayBlock.h"

#include <algorithm>
#include <bit>

namespace corvane::sds {

// Only ranks 11 to 14 score, as rank minus 10. For example, a holding of ace and queen gives 4 + 2
// = 6.
int SuitPoints(Ranks holding) {
    int points = 0;
    for (int rank = 11; rank <= 14; ++rank) {
        if ((holding & Bit(rank)) != 0) points += rank - 10;
    }
    return points;
}

int CardCount(const std::array<Ranks, 4>& hand) {
    int n = 0;
    for (const Ranks r : hand) n += std::popcount(r);
    return n;
}

ShownRanges ShownRangesOf(const Block& b, int seat) {
    // Records follow one another every ShownSize values, so seat 0's record starts at 51 and seat
    // 2's at 51 + 48 = 99.
    const int at = block::Shown + seat * block::ShownSize;
    ShownRanges shown;
    // Each value is clamped on its own.
    shown.MinPoints = std::clamp(b[at + block::ShownMinPoints], 0, MostPoints);
    shown.MaxPoints = std::clamp(b[at + block::ShownMaxPoints], 0, MostPoints);
    for (int suit = 0; suit < 4; ++suit) {
        shown.MinLength[suit] = std::clamp(b[at + block::ShownMinLength + suit], 0, 13);
        shown.MaxLength[suit] = std::clamp(b[at + block::ShownMaxLength + suit], 0, 13);
    }
    return shown;
}

bool BlockSeatCards(const Block& b, std::array<Ranks, 4>& hand) {
    // The hand is cleared first, so on false it holds only the cards read before the bad pair.
    hand = {};
    for (int i = 0; i < 13; ++i) {
        const int suit = b[block::SeatCards + 2 * i];
        const int rank = b[block::SeatCards + 2 * i + 1];
        // ValidCard is checked before hand[suit] is indexed, so a suit out of 0..3 never reaches
        // the array. The bit test catches a card given twice.
        if (!ValidCard(suit, rank) || (hand[suit] & Bit(rank)) != 0) return false;
        hand[suit] |= Bit(rank);
    }
    return true;
}

}  // namespace corvane::sds
