/*
 * Tests SampleDeals, which fills the hidden seats of a SampleRequest with random layouts of the
 * cards still out. A request holds each seat's remaining card count (Holds), which seats are
 * Hidden, the Known cards of the visible seats, the cards Played, the suits a seat ShowedOut of,
 * Shown point and length ranges, and an optional Likely test. The tests check that samples deal
 * exactly the unseen cards, honour voids and ranges, relax impossible ranges in a fixed order,
 * give nothing for inconsistent requests, repeat for the same seed, and put likely layouts first.
 */
#include "SampleDeals.h"
#include "solver/DealSampler.h"

#include <gtest/gtest.h>

#include <bit>

namespace corvane::sds {
namespace {

using testing::RandomDeal;

// Seat indices as these tests index the Hands and request arrays, clockwise from North.
constexpr int North = 0;
constexpr int East = 1;
constexpr int South = 2;
constexpr int West = 3;

// South declares, North is dummy, East the viewpoint: West and South are hidden.
SampleRequest EastsView(const Hands& deal) {
    SampleRequest r;
    // Thirteen each means no card has been played yet.
    for (int seat = 0; seat < 4; ++seat) r.Holds[seat] = 13;
    r.Hidden = {false, false, true, true};
    r.Known[North] = deal[North];
    r.Known[East] = deal[East];
    return r;
}

// In every suit, the hidden seats' cards must not overlap and must together equal UnseenCards; the
// visible seats must keep their Known cards exactly; and each seat's card count must equal its
// Holds.
void ExpectHoldsExactlyTheUnseenCards(const SampleRequest& r, const Hands& sample) {
    const std::array<Ranks, 4> unseen = UnseenCards(r);
    for (int suit = 0; suit < 4; ++suit) {
        Ranks hidden = 0;
        for (int seat = 0; seat < 4; ++seat) {
            if (r.Hidden[seat]) {
                EXPECT_EQ(hidden & sample[seat][suit], 0u) << "a card dealt twice";
                hidden |= sample[seat][suit];
            } else {
                EXPECT_EQ(sample[seat][suit], r.Known[seat][suit]) << "a known hand changed";
            }
        }
        EXPECT_EQ(hidden, unseen[suit]);
    }
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(CardCount(sample[seat]), r.Holds[seat]);
}

TEST(DealSamplerTest, SamplesHoldExactlyTheUnseenCardsAndRespectShownOutSuits) {
    // Twenty seeds give twenty different real deals, so varied holdings and voids get covered.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        const Hands deal = RandomDeal(seed);
        SampleRequest r = EastsView(deal);
        // Every seat has played the lowest card of its first suit.
        const auto takeLowest = [&](int seat, int suit) {
            // A hidden seat's card comes from the real deal, since nothing is Known for it; a
            // visible seat plays from Known.
            const Ranks cards = seat == West || seat == South ? deal[seat][suit] : r.Known[seat][suit];
            if (cards == 0) return false;
            // cards & (~cards + 1) isolates the lowest set bit, the lowest rank: 0b10100 gives
            // 0b00100.
            const Ranks low = cards & (~cards + 1);
            r.Played[seat][suit] |= low;
            // The card then lives in Played only, not in Known as well.
            if (!r.Hidden[seat]) r.Known[seat][suit] &= ~low;
            // Each play lowers that seat's Holds so it still counts just the cards left to place.
            --r.Holds[seat];
            return true;
        };
        for (int seat = 0; seat < 4; ++seat) {
            for (int suit = 0; suit < 4; ++suit) {
                // Breaking after the first suit that holds a card plays exactly one card per seat.
                if (takeLowest(seat, suit)) break;
            }
        }
        // West holds no club in the real deal whenever we say it showed out.
        const bool westVoid = deal[West][0] == 0;
        // A void is claimed only where the real deal has one, so the request stays consistent with
        // at least one actual layout.
        r.ShowedOut[West][0] = westVoid;
        r.ShowedOut[South][3] = deal[South][3] == 0;
        ASSERT_TRUE(RequestIsConsistent(r));

        SampleRandom random(seed);
        const SampleSet set = SampleDeals(r, 30, random);
        ASSERT_EQ(set.Deals.size(), 30u);
        // Nothing here is hard to meet, so all 30 samples should come back without any relaxation.
        EXPECT_EQ(set.Relaxed, Relaxation::None);
        for (const Hands& sample : set.Deals) {
            ExpectHoldsExactlyTheUnseenCards(r, sample);
            if (westVoid) {
                EXPECT_EQ(sample[West][0], 0u);
            }
            if (r.ShowedOut[South][3]) {
                EXPECT_EQ(sample[South][3], 0u);
            }
        }
    }
}

TEST(DealSamplerTest, SamplesRespectShownRangesCountingTheCardsPlayed) {
    const Hands deal = RandomDeal(7);
    SampleRequest r = EastsView(deal);
    // South has played the lowest card of its first suit.
    int suit = 0;
    while (deal[South][suit] == 0) ++suit;
    // The lowest rank in South's first non-empty suit, as in the first test.
    const Ranks low = deal[South][suit] & (~deal[South][suit] + 1);
    r.Played[South][suit] = low;
    r.Holds[South] = 12;
    const int realPoints = SuitPoints(deal[South][0]) + SuitPoints(deal[South][1]) +
                           SuitPoints(deal[South][2]) + SuitPoints(deal[South][3]);
    // A window of one point either side of the real total, floored at zero, so the real deal
    // itself fits.
    r.Shown[South].MinPoints = std::max(realPoints - 1, 0);
    r.Shown[South].MaxPoints = realPoints + 1;
    const int length = std::popcount(deal[South][suit]);
    // The length range covers the whole original suit, played card included.
    r.Shown[South].MinLength[suit] = length;
    r.Shown[South].MaxLength[suit] = length;
    SampleRandom random(3);
    const SampleSet set = SampleDeals(r, 25, random);
    ASSERT_EQ(set.Deals.size(), 25u);
    EXPECT_EQ(set.Relaxed, Relaxation::None);
    for (const Hands& sample : set.Deals) {
        int points = 0;
        // Shown ranges describe the original hand, so played cards are added back before the
        // points are counted.
        for (int s = 0; s < 4; ++s) points += SuitPoints(sample[South][s] | r.Played[South][s]);
        EXPECT_GE(points, r.Shown[South].MinPoints);
        EXPECT_LE(points, r.Shown[South].MaxPoints);
        // The sampled suit lacks the played card, so it holds one fewer than length until low is
        // added back.
        EXPECT_EQ(std::popcount(sample[South][suit] | low), length) << "the played card counts";
        ExpectHoldsExactlyTheUnseenCards(r, sample);
    }
}

TEST(DealSamplerTest, ImpossibleRangesAreRelaxedPointsFirstThenLengths) {
    // North holds every ace, king and queen and the spade jack: three points are left to deal.
    const Ranks top = Bit(14) | Bit(13) | Bit(12);
    SampleRequest r;
    r.Holds = {13, 13, 13, 13};
    r.Hidden = {false, true, true, true};
    r.Known[North] = {top, top, top, top | Bit(11)};
    // Only three points remain outside North's hand, so this minimum fails until the point range
    // is widened by RelaxedPointMargin, which is the first relaxation.
    r.Shown[West].MinPoints = 3 + RelaxedPointMargin;  // reachable only when widened
    r.Shown[West].MinLength[3] = 5;
    SampleRandom random(11);
    SampleSet set = SampleDeals(r, 3, random, 5000);
    ASSERT_FALSE(set.Deals.empty());
    EXPECT_EQ(set.Relaxed, Relaxation::WiderPoints);

    // Thirty points stay out of reach even when widened, so the points are dropped next while
    // West's five spades are kept.
    r.Shown[West].MinPoints = 30;
    set = SampleDeals(r, 10, random, 50);
    ASSERT_FALSE(set.Deals.empty());
    EXPECT_EQ(set.Relaxed, Relaxation::NoPoints);
    for (const Hands& sample : set.Deals) EXPECT_GE(std::popcount(sample[West][3]), 5) << "lengths kept";

    // Lengths that cannot fit go next; shown-out suits never do.
    r.Shown[West].MinLength[3] = 13;
    r.ShowedOut[West][0] = true;
    set = SampleDeals(r, 5, random, 20);
    ASSERT_FALSE(set.Deals.empty());
    EXPECT_EQ(set.Relaxed, Relaxation::NoLengths);
    for (const Hands& sample : set.Deals) {
        EXPECT_EQ(sample[West][0], 0u);
        ExpectHoldsExactlyTheUnseenCards(r, sample);
    }
}

TEST(DealSamplerTest, InconsistentRequestsGiveNoSamples) {
    const Hands deal = RandomDeal(5);
    SampleRequest r = EastsView(deal);
    SampleRandom random(1);
    // South and West must take 26 unseen cards between them, but their Holds now add up to 25.
    r.Holds[West] = 12;  // one unseen card would have no home
    EXPECT_FALSE(RequestIsConsistent(r));
    EXPECT_TRUE(SampleDeals(r, 5, random).Deals.empty());

    r = EastsView(deal);
    // North's clubs are now in two Known hands at once.
    r.Known[East][0] |= deal[North][0];  // a card known twice
    EXPECT_FALSE(RequestIsConsistent(r));

    // Both hidden seats showed out of a suit whose cards are still out.
    r = EastsView(deal);
    int suit = 0;
    while ((deal[South][suit] | deal[West][suit]) == 0) ++suit;
    // The first suit with any card still out; once both hidden seats are void in it, those cards
    // have nowhere to go.
    r.ShowedOut[South][suit] = r.ShowedOut[West][suit] = true;
    EXPECT_TRUE(SampleDeals(r, 5, random, 5).Deals.empty());
}

TEST(DealSamplerTest, TheSameSeedDealsTheSameSamples) {
    const SampleRequest r = EastsView(RandomDeal(9));
    SampleRandom a(42);
    SampleRandom b(42);
    SampleRandom c(43);
    const SampleSet first = SampleDeals(r, 10, a);
    EXPECT_EQ(first.Deals, SampleDeals(r, 10, b).Deals);
    // The check against seed 43 takes it that two different seeds never give the same ten layouts.
    EXPECT_NE(first.Deals, SampleDeals(r, 10, c).Deals);
}

TEST(DealSamplerTest, LikelyLayoutsComeFirstAndTheOthersOnlyMakeUpTheCount) {
    const Hands deal = RandomDeal(11);
    SampleRequest r = EastsView(deal);
    // West played a spade; likely layouts give West the ace of spades as well.
    int spade = 2;
    while ((deal[West][3] & Bit(spade)) == 0 && spade < 14) ++spade;
    // The played spade must be below the ace, or no layout could give West the unplayed ace and
    // Likely would never pass.
    if ((deal[West][3] & Bit(spade)) == 0 || spade == 14) GTEST_SKIP() << "West needs a low spade";
    r.Played[West][3] = Bit(spade);
    // West has played one of its 13 cards.
    r.Holds[West] = 12;
    int tested = 0;
    // Likely sees the full 13-card hands with the played cards put back, as its own checks
    // confirm, and accepts layouts that give West the spade ace.
    r.Likely = [&](const Hands& dealt) {
        ++tested;
        EXPECT_NE(dealt[West][3] & Bit(spade), 0u) << "the test sees the cards as dealt";
        EXPECT_EQ(CardCount(dealt[West]), 13);
        return (dealt[West][3] & Bit(14)) != 0;
    };
    SampleRandom random(3);
    const SampleSet set = SampleDeals(r, 20, random);
    ASSERT_EQ(set.Deals.size(), 20u);
    // Unlikely counts the returned samples that failed Likely; none need to here.
    EXPECT_EQ(set.Unlikely, 0);
    EXPECT_GE(tested, 20);
    for (const Hands& sample : set.Deals) {
        EXPECT_NE(sample[West][3] & Bit(14), 0u);
        ExpectHoldsExactlyTheUnseenCards(r, sample);
    }

    // West's ace as well as a void in the suit: nothing passes, so the layouts that fit the
    // ranges still play, and the test stops at its limit.
    tested = 0;
    r.Likely = [&](const Hands& dealt) {
        ++tested;
        // No layout can hold the spade ace and no spades at once, so every sample fails Likely.
        return (dealt[West][3] & Bit(14)) != 0 && dealt[West][3] == 0;
    };
    SampleRandom again(3);
    const SampleSet fallback = SampleDeals(r, 20, again);
    EXPECT_EQ(fallback.Deals.size(), 20u);
    // Each returned layout is one that fit the ranges but failed Likely.
    EXPECT_EQ(fallback.Unlikely, 20);
    // Each sample used up exactly LikelyTestsPerDeal tries of the Likely test before it was
    // accepted anyway.
    EXPECT_EQ(tested, 20 * LikelyTestsPerDeal);
}

}  // namespace
}  // namespace corvane::sds
