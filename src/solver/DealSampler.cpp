/*
 * Draws random layouts of the unseen cards for the hidden seats. SampleDeals checks the request
 * and lists the unseen cards, then at each relaxation level asks DealOnce for candidates and
 * FitsShown to test them. An optional Likely test splits the fitting layouts into preferred and
 * fallback ones, and sampling stops at the first level that yields any layout. One SampleRandom
 * drives every draw, so a seed fixes the whole sample.
 */
#include "solver/DealSampler.h"

#include <algorithm>
#include <bit>

namespace corvane::sds {

std::uint64_t SampleRandom::Next() {
    // splitmix64: fast, and every seed, zero included, gives a full-period stream.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    // Only a copy of the advanced state is mixed, so the output depends only on the seed and the
    // number of calls.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int SampleRandom::Below(int n) {
    return static_cast<int>(Next() % static_cast<std::uint64_t>(n));
}

std::array<Ranks, 4> UnseenCards(const SampleRequest& r) {
    std::array<Ranks, 4> unseen{AllRanks, AllRanks, AllRanks, AllRanks};
    for (int seat = 0; seat < 4; ++seat) {
        for (int suit = 0; suit < 4; ++suit) unseen[suit] &= ~(r.Known[seat][suit] | r.Played[seat][suit]);
    }
    return unseen;
}

bool RequestIsConsistent(const SampleRequest& r) {
    std::array<Ranks, 4> seen{};
    for (int seat = 0; seat < 4; ++seat) {
        for (int suit = 0; suit < 4; ++suit) {
            for (const Ranks cards : {r.Known[seat][suit], r.Played[seat][suit]}) {
                // Rejects bits outside the deck and any card seen twice, whether held by two seats
                // or both known and played.
                if ((cards & ~AllRanks) != 0 || (seen[suit] & cards) != 0) return false;
                seen[suit] |= cards;
            }
        }
        if (r.Holds[seat] < 0 || r.Holds[seat] + CardCount(r.Played[seat]) > 13) return false;
        if (!r.Hidden[seat] && CardCount(r.Known[seat]) != r.Holds[seat]) return false;
        if (r.Hidden[seat] && CardCount(r.Known[seat]) != 0) return false;
    }
    int hiddenHold = 0;
    for (int seat = 0; seat < 4; ++seat) hiddenHold += r.Hidden[seat] ? r.Holds[seat] : 0;
    // Two hidden seats holding 5 each need exactly 10 unseen cards; 9 or 11 make the request
    // unusable.
    return hiddenHold == CardCount(UnseenCards(r));
}

bool FitsShown(const SampleRequest& r, const Hands& deal, Relaxation level) {
    for (int seat = 0; seat < 4; ++seat) {
        if (!r.Hidden[seat]) continue;
        const ShownRanges& shown = r.Shown[seat];
        int points = 0;
        for (int suit = 0; suit < 4; ++suit) {
            // Played cards are added back because the ranges describe the hand as dealt.
            const Ranks dealt = deal[seat][suit] | r.Played[seat][suit];
            points += SuitPoints(dealt);
            const int length = std::popcount(dealt);
            if (level < Relaxation::NoLengths &&
                (length < shown.MinLength[suit] || length > shown.MaxLength[suit])) {
                return false;
            }
        }
        // With a shown range of 12 to 14, WiderPoints accepts 10 to 16; from NoPoints on, points
        // are not checked, and lengths stop being checked at NoLengths.
        const int margin = level == Relaxation::WiderPoints ? RelaxedPointMargin : 0;
        if (level < Relaxation::NoPoints &&
            (points < shown.MinPoints - margin || points > shown.MaxPoints + margin)) {
            return false;
        }
    }
    return true;
}

namespace {

// One random layout honouring the shown-out suits, or false when the random order ran into a
// card no seat with room may take. With `minimumLengths` each hidden seat first gets random
// cards up to its shown minimum in every suit, so long suits shown in the auction do not have
// to turn up by chance.
bool DealOnce(const SampleRequest& r, const std::vector<Card>& unseen, bool minimumLengths,
              SampleRandom& random, Hands& deal) {
    // Known seats keep their cards and get no room, so only hidden seats receive any.
    deal = r.Known;
    std::array<int, 4> room{};
    for (int seat = 0; seat < 4; ++seat) room[seat] = r.Hidden[seat] ? r.Holds[seat] : 0;
    std::vector<Card> cards = unseen;
    for (int i = static_cast<int>(cards.size()) - 1; i > 0; --i) {
        std::swap(cards[static_cast<std::size_t>(i)], cards[static_cast<std::size_t>(random.Below(i + 1))]);
    }
    if (minimumLengths) {
        for (int seat = 0; seat < 4; ++seat) {
            if (!r.Hidden[seat]) continue;
            for (int suit = 0; suit < 4; ++suit) {
                // Played cards of the suit count toward the minimum; a seat that showed out of the
                // suit yet still needs cards in it fails the attempt.
                int need = r.Shown[seat].MinLength[suit] - std::popcount(r.Played[seat][suit]);
                if (need > 0 && r.ShowedOut[seat][suit]) return false;
                // The shuffled order makes the first cards of the suit a random choice.
                for (auto it = cards.begin(); need > 0 && it != cards.end();) {
                    if (it->Suit != suit) {
                        ++it;
                        continue;
                    }
                    if (room[seat] == 0) return false;
                    deal[seat][suit] |= Bit(it->Rank);
                    --room[seat];
                    --need;
                    it = cards.erase(it);
                }
                if (need > 0) return false;
            }
        }
    }
    // Cards only one seat may take go first, so the free cards cannot crowd them out.
    std::stable_partition(cards.begin(), cards.end(), [&](const Card& c) {
        int takers = 0;
        for (int seat = 0; seat < 4; ++seat) takers += room[seat] > 0 && !r.ShowedOut[seat][c.Suit];
        return takers == 1;
    });
    for (const Card& c : cards) {
        // Each card goes to a seat with room, in proportion to the room left: a uniform deal
        // when nobody has shown out.
        int total = 0;
        for (int seat = 0; seat < 4; ++seat) total += r.ShowedOut[seat][c.Suit] ? 0 : room[seat];
        if (total == 0) return false;
        // With room {0,3,0,5} and nothing shown out, total is 8: picks 0 to 2 go to seat 1 and
        // picks 3 to 7 go to seat 3. A positive total ensures the scan stops at a seat.
        int pick = random.Below(total);
        int seat = 0;
        for (;; ++seat) {
            const int share = r.ShowedOut[seat][c.Suit] ? 0 : room[seat];
            if (pick < share) break;
            pick -= share;
        }
        deal[seat][c.Suit] |= Bit(c.Rank);
        --room[seat];
    }
    return true;
}

}  // namespace

SampleSet SampleDeals(const SampleRequest& r, int count, SampleRandom& random, int attemptsPerDeal) {
    SampleSet set;
    if (count <= 0 || !RequestIsConsistent(r)) return set;
    std::vector<Card> unseen;
    const std::array<Ranks, 4> cards = UnseenCards(r);
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 2; rank <= 14; ++rank) {
            if ((cards[suit] & Bit(rank)) != 0) unseen.push_back({suit, rank});
        }
    }
    // Computed in long long, so large counts times attempts cannot overflow.
    const long long attempts = static_cast<long long>(count) * std::max(attemptsPerDeal, 1);
    const long long mostTests = static_cast<long long>(count) * LikelyTestsPerDeal;
    for (Relaxation level : {Relaxation::None, Relaxation::WiderPoints, Relaxation::NoPoints,
                             Relaxation::NoLengths}) {
        set.Relaxed = level;
        std::vector<Hands> unlikely;
        long long tests = 0;
        Hands deal{};
        for (long long i = 0; i < attempts && static_cast<int>(set.Deals.size()) < count; ++i) {
            // Minimums are dealt first only while lengths are still checked.
            if (!DealOnce(r, unseen, level < Relaxation::NoLengths, random, deal) ||
                !FitsShown(r, deal, level)) {
                continue;
            }
            if (!r.Likely) {
                set.Deals.push_back(deal);
                continue;
            }
            // The Likely test sees full layouts, played cards included, while the stored deal
            // keeps only the remaining cards.
            Hands dealt = deal;
            for (int seat = 0; seat < 4; ++seat) {
                for (int suit = 0; suit < 4; ++suit) dealt[seat][suit] |= r.Played[seat][suit];
            }
            if (r.Likely(dealt)) {
                set.Deals.push_back(deal);
            } else if (static_cast<int>(unlikely.size()) < count) {
                unlikely.push_back(deal);
            }
            if (++tests >= mostTests) break;
        }
        // Fallback layouts only fill a shortfall, so they always follow every layout that passed.
        for (const Hands& d : unlikely) {
            if (static_cast<int>(set.Deals.size()) >= count) break;
            set.Deals.push_back(d);
            ++set.Unlikely;
        }
        // Deals is empty whenever a level starts; if no level gives a layout, the set returns
        // empty with Relaxed at NoLengths.
        if (!set.Deals.empty()) break;
    }
    return set;
}

}  // namespace corvane::sds
