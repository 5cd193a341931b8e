/*
 * Exercises CustomDeal, which places cards seat by seat as real ranks, as an x for any small card,
 * or as a void mark, and refuses cards that would break a hand. It keeps an undo history and
 * completes the rest of the deal at random with Finish while keeping the given suit lengths.
 * Finish's limits, attempt counter and stop flag are covered. So is ReadDealDiagram, which turns a
 * pasted four-hand diagram into cards that DealCard accepts.
 */
#include "cards/CustomDeal.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Number of cards a finished deal gives one seat in one suit.
int SuitLength(const DealHoldings& deal, TSeat seat, int suit) {
    return Length(deal[seat][suit]);
}

TEST(CustomDeal, CardsGoToTheCurrentSeatUntilItIsFull) {
    CustomDeal deal;
    // DealCard reports Taken on success, or a Message when the card is refused, here because it is
    // no longer in the deck.
    EXPECT_TRUE(deal.DealCard(North, Spades, Ace).Taken);
    EXPECT_EQ(deal.DealCard(East, Spades, Ace).Message, "This card already has been dealt!");
    EXPECT_FALSE(deal.InDeck(Spades, Ace));
    // Twelve hearts, two to the king, bring North to 13 cards. Filling a seat moves the current
    // seat on to East and resets the active suit to spades.
    for (TRank r = 2; r <= King; ++r) ASSERT_TRUE(deal.DealCard(North, Hearts, r).Taken);
    EXPECT_EQ(deal.Seat(North).CardCount(), 13);
    EXPECT_TRUE(deal.SeatFilled);
    EXPECT_EQ(deal.CurrentSeat, East);
    EXPECT_EQ(deal.ActiveSuit, Spades);
    EXPECT_TRUE(deal.DealCard(North, Hearts, Ace).Taken);  // a fourteenth while rearranging
    // Once North holds fourteen cards, another is refused, and so is moving a card into North.
    // Moving one out brings it back to 13, and MoveCard returns an empty string on success.
    EXPECT_EQ(deal.DealCard(North, Clubs, Ace).Message,
              "You must delete some cards from this hand before adding another");
    EXPECT_EQ(deal.MoveCard(East, North, Spades, King),
              "You must delete some cards from this hand before adding another");
    EXPECT_EQ(deal.MoveCard(North, East, Hearts, Ace), "");
    EXPECT_TRUE(Holds(deal.Seat(East).Cards[Hearts], Ace));
    EXPECT_EQ(deal.Seat(North).CardCount(), 13);
}

TEST(CustomDeal, VoidMarksAndTheirLimit) {
    CustomDeal deal;
    deal.DealCard(South, Hearts, King);
    deal.DealCard(South, Hearts, SmallValue);
    // Dealing VoidValue sends the suit's cards back to the deck, both real ranks and small cards.
    EXPECT_TRUE(deal.DealCard(South, Hearts, VoidValue).Taken);  // the suit's cards go back
    EXPECT_EQ(deal.Seat(South).Cards[Hearts], 0u);
    EXPECT_EQ(deal.Seat(South).SpotCount[Hearts], 0);
    EXPECT_TRUE(deal.InDeck(Hearts, King));
    EXPECT_TRUE(deal.DealCard(South, Hearts, Ace).Taken);
    EXPECT_FALSE(deal.Seat(South).VoidMark[Hearts]);  // a card of the suit takes the mark away

    deal.DealCard(West, Clubs, VoidValue);
    deal.DealCard(West, Diamonds, VoidValue);
    // Two voids are allowed. A third is refused with a message that starts with the quoted text.
    const auto third = deal.DealCard(West, Hearts, VoidValue);
    EXPECT_FALSE(third.Taken);
    EXPECT_EQ(third.Message.rfind("You can't have 3 or more voids.", 0), 0u);
    // Thirteen spades are the way round it.
    CustomDeal spades;
    // A thirteen-card suit leaves three suits empty without void marks, and Finish accepts it. The
    // fixed seed keeps the random part repeatable.
    for (TRank r = 2; r <= Ace; ++r) ASSERT_TRUE(spades.DealCard(West, Spades, r).Taken);
    RandomGenerator random;
    random.SetSeed(4);
    const auto finished = spades.Finish(random);
    ASSERT_TRUE(finished.Deal);
    EXPECT_EQ(SuitLength(*finished.Deal, West, Spades), 13);
}

TEST(CustomDeal, EightSmallCardsTakeTheSmallButtonsOutOfUse) {
    CustomDeal deal;
    // Seven small diamonds go out: three x for North, the 2 and 9 for East, and one x each for
    // South and West. The x is still in the deck.
    for (int i = 0; i < 3; ++i) deal.DealCard(North, Diamonds, SmallValue);
    deal.DealCard(East, Diamonds, 2);
    deal.DealCard(East, Diamonds, 9);
    deal.DealCard(South, Diamonds, SmallValue);
    deal.DealCard(West, Diamonds, SmallValue);
    EXPECT_TRUE(deal.InDeck(Diamonds, SmallValue));
    // The 5 makes eight small diamonds. After it the x and unplaced small ranks such as the 3
    // leave the deck, while the ten stays.
    deal.DealCard(West, Diamonds, 5);
    EXPECT_TRUE(deal.SmallCardsExhausted(Diamonds));
    EXPECT_FALSE(deal.InDeck(Diamonds, SmallValue));
    EXPECT_FALSE(deal.InDeck(Diamonds, 3));
    EXPECT_TRUE(deal.InDeck(Diamonds, Ten));
    EXPECT_FALSE(deal.DealCard(North, Diamonds, SmallValue).Taken);
    // Taking one back frees them again.
    EXPECT_TRUE(deal.Undo());
    EXPECT_TRUE(deal.InDeck(Diamonds, 3));
}

TEST(CustomDeal, UndoTakesBackTheNewestCardOrForgetsAll) {
    CustomDeal deal;
    deal.DealCard(North, Spades, Ace);
    deal.DealCard(North, Spades, King);
    // Undo takes back only the newest card, the king.
    EXPECT_TRUE(deal.Undo());
    EXPECT_FALSE(Holds(deal.Seat(North).Cards[Spades], King));
    EXPECT_TRUE(Holds(deal.Seat(North).Cards[Spades], Ace));
    deal.DealCard(North, Hearts, Queen);
    deal.UnDealCard(North, Spades, Ace);  // dropped back in the deck from its panel
    EXPECT_TRUE(deal.Undo());             // the queen
    EXPECT_TRUE(deal.Undo());             // nothing left: fine
    EXPECT_EQ(deal.Seat(North).CardCount(), 0);
}

TEST(CustomDeal, FinishingKeepsTheGivenLengthsUnlessTheSuitIsOpen) {
    CustomDeal deal;
    deal.DealCard(North, Spades, Ace);
    deal.DealCard(North, Spades, King);
    deal.DealCard(North, Spades, Queen);
    deal.DealCard(South, Hearts, SmallValue);
    deal.DealCard(South, Hearts, SmallValue);
    deal.DealCard(East, Clubs, VoidValue);
    RandomGenerator random;
    random.SetSeed(99);
    bool tenAsSmallCard = false;
    // Each of 200 random completions must give every seat 13 cards while keeping North's three
    // spades, South's two small hearts and East's club void.
    for (int i = 0; i < 200; ++i) {
        const auto finished = deal.Finish(random);
        ASSERT_TRUE(finished.Deal) << finished.Message;
        const DealHoldings& hands = *finished.Deal;
        for (TSeat seat = North; seat <= West; ++seat) {
            int count = 0;
            for (int suit = 0; suit < 4; ++suit) count += Length(hands[seat][suit]);
            ASSERT_EQ(count, 13);
        }
        EXPECT_EQ(SuitLength(hands, North, Spades), 3);
        EXPECT_EQ(SuitLength(hands, South, Hearts), 2);
        EXPECT_EQ(hands[South][Hearts] & ~Holding{0x7FC}, 0u);  // x cards are the two to the ten
        // Across the runs the ten must turn up at least once as one of South's small hearts.
        tenAsSmallCard = tenAsSmallCard || Holds(hands[South][Hearts], Ten);
        EXPECT_EQ(hands[East][Clubs], 0u);
    }
    EXPECT_TRUE(tenAsSmallCard);

    // Every seat holding a spade opens the suit: North may get more.
    for (TSeat seat : {East, South, West}) deal.DealCard(seat, Spades, 2 + seat);
    bool longer = false;
    // With spades open, one of the next 200 completions must give North more than three.
    for (int i = 0; i < 200 && !longer; ++i)
        longer = SuitLength(*deal.Finish(random).Deal, North, Spades) > 3;
    EXPECT_TRUE(longer);
}

TEST(CustomDeal, FinishingRefusesAnOverfullSeatAndAnImpossiblePattern) {
    CustomDeal deal;
    for (TRank r = 2; r <= Ace; ++r) deal.DealCard(North, Spades, r);
    deal.DealCard(North, Hearts, Ace);
    RandomGenerator random;
    // Finish checks the seat counts first and names the overfull seat.
    EXPECT_EQ(deal.Finish(random).Message, "Error: More than 13 cards dealt to North");

    CustomDeal impossible;
    // Three seats void in three suits each leaves the clubs to... nobody can take 39 clubs.
    for (TSeat seat : {North, East, South, West}) {
        impossible.DealCard(seat, Spades, VoidValue);
        impossible.DealCard(seat, Hearts, VoidValue);
    }
    // Every seat is void in spades and hearts, so those 26 cards have nowhere to go and every
    // attempt fails.
    std::atomic<int> attempts{0};
    EXPECT_EQ(impossible.Finish(random, nullptr, &attempts).Message,
              "Use a less restrictive hand pattern");
    // After Finish gives up, the counter holds MaxFinishAttempts - 1.
    EXPECT_EQ(attempts.load(), MaxFinishAttempts - 1);

    // Stopped from outside: neither a deal nor a message.
    const std::atomic<bool> stop{true};
    // A stop flag already set makes Finish return with neither a deal nor a message.
    const auto stopped = impossible.Finish(random, &stop);
    EXPECT_FALSE(stopped.Deal);
    EXPECT_EQ(stopped.Message, "");
}

TEST(CustomDeal, PastedDiagramsAreReadSeatBySeat) {
    // North's four lines stand alone and indented. West and East share the next four, split by
    // spaces or a tab, and South follows. "-" marks a void and T is the ten. Leading blank lines
    // and a "\r" ending are accepted, and text after South's clubs is ignored.
    const std::string diagram = "\n\n"
                                "           S AKQ\r\n"
                                "           H JT9\n"
                                "           D 8765\n"
                                "           C 432\n"
                                "S -                S JT98765\n"
                                "H 8765432          H AKQ\n"
                                "D A\tD KQJ\n"
                                "C AKQ65            -\n"
                                "           S 432\n"
                                "           H -\n"
                                "           D T9432\n"
                                "           C JT987\n"
                                "ignored after South";
    const auto cards = ReadDealDiagram(diagram);
    CustomDeal deal;
    for (const auto& c : cards)
        ASSERT_TRUE(deal.DealCard(c.Seat, c.Suit, c.Rank).Taken) << int(c.Seat) << c.Suit << c.Rank;
    // All 52 cards from the diagram are taken, so the deal is complete.
    EXPECT_TRUE(deal.Complete());
    EXPECT_EQ(deal.Seat(West).Cards[Spades], 0u);
    EXPECT_EQ(Length(deal.Seat(East).Cards[Spades]), 7);
    EXPECT_EQ(Length(deal.Seat(West).Cards[Diamonds]), 1);
    EXPECT_EQ(Length(deal.Seat(South).Cards[Clubs]), 5);
    EXPECT_EQ(deal.Seat(East).Cards[Clubs], 0u);
    EXPECT_TRUE(Holds(deal.Seat(North).Cards[Hearts], Ten));

    // "10" is a ten.
    const auto ten = ReadDealDiagram("S 10 9\n");
    ASSERT_EQ(ten.size(), 2u);
    EXPECT_EQ(ten[0].Rank, Ten);
}

}  // namespace
}  // namespace corvane
