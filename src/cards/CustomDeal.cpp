/*
 * Keeps a custom deal under construction: per seat, the particular cards, counts of unspecified x
 * cards and void marks per suit, plus a capped history of dealt buttons that Undo walks back.
 * DealCard, UnDealCard and MoveCard change the allocation; InDeck tells the form which buttons are
 * still usable. Finish completes the deal at random without touching the allocation. It retries
 * until the void marks hold. ReadDealDiagram separately turns pasted diagram text into
 * seat-and-card triples.
 */
#include "cards/CustomDeal.h"

#include <algorithm>
#include <cctype>

namespace corvane {

namespace {

constexpr int CardsPerHand = 13;
constexpr int MaxHeld = 14;  // one over, while the person moves cards about
constexpr int MaxVoids = 2;
constexpr int SmallCards = 8;  // the twos to the nines
constexpr std::size_t MaxHistory = 52;
constexpr std::size_t MaxDiagramText = 800;
constexpr Holding SmallRanks = 0x3FC;     // 2..9
constexpr Holding SpotCardRanks = 0x7FC;  // 2..10: what an x card may become

bool IsRank(int value) {
    return value >= 2 && value <= Ace;
}

// A uniformly drawn card of the pool (suit by suit), taken out of it.
CardCode Draw(std::array<Holding, 4>& pool, RandomGenerator& random) {
    int total = 0;
    for (Holding h : pool) total += Length(h);
    int pick = static_cast<int>(random.Random(static_cast<std::uint32_t>(total)));
    for (int suit = 0; suit < 4; ++suit) {
        for (TRank r = 2; r <= Ace; ++r) {
            if (!Holds(pool[suit], r)) continue;
            if (pick-- == 0) {
                pool[suit] &= ~RankBit(r);
                return MakeCard(suit, r);
            }
        }
    }
    return NoCard;
}

int HandLength(const std::array<Holding, 4>& hand) {
    int n = 0;
    for (Holding h : hand) n += Length(h);
    return n;
}

}  // namespace

int CustomSeat::CardCount() const {
    int n = 0;
    // Void marks add nothing; x cards count like cards.
    for (int suit = 0; suit < 4; ++suit) n += Length(Cards[suit]) + SpotCount[suit];
    return n;
}

bool CustomDeal::HeldBySomeone(int suit, int value) const {
    return std::any_of(seats_.begin(), seats_.end(), [&](const CustomSeat& s) {
        if (value == VoidValue) return s.VoidMark[suit];
        if (value == SmallValue) return s.SpotCount[suit] > 0;
        return Holds(s.Cards[suit], value);
    });
}

// Each suit has eight cards from two to nine. x cards and particular cards in that range, over all
// four seats, use them up.
bool CustomDeal::SmallCardsExhausted(int suit) const {
    int given = 0;
    for (const CustomSeat& s : seats_)
        given += s.SpotCount[suit] + Length(s.Cards[suit] & SmallRanks);
    return given >= SmallCards;
}

// A rank below ten is also unusable once the small cards are used up, even when nobody holds it.
// With eight small hearts given, the 5 of hearts button is out of the deck.
bool CustomDeal::InDeck(int suit, int value) const {
    if (value == VoidValue) return true;
    if (value == SmallValue) return !SmallCardsExhausted(suit);
    if (HeldBySomeone(suit, value)) return false;
    return value >= Ten || !SmallCardsExhausted(suit);
}

bool CustomDeal::Complete() const {
    return std::all_of(seats_.begin(), seats_.end(),
                       [](const CustomSeat& s) { return s.CardCount() == CardsPerHand; });
}

CustomDeal::Answer CustomDeal::DealCard(TSeat seat, int suit, int value) {
    CustomSeat& s = seats_[seat];
    // Reset on every call, so it reports only whether this call filled the seat.
    SeatFilled = false;
    if (s.CardCount() >= MaxHeld)
        return {false, "You must delete some cards from this hand before adding another"};
    // Re-marking a suit that is already void passes this check; only a new third void is refused.
    if (value == VoidValue && !s.VoidMark[suit] &&
        std::count(s.VoidMark.begin(), s.VoidMark.end(), true) >= MaxVoids) {
        return {false, "You can't have 3 or more voids. You can get around this by dealing all 13 "
                       "cards in one suit to the "
                       "same player."};
    }
    if (IsRank(value) && HeldBySomeone(suit, value))
        return {false, "This card already has been dealt!"};
    // A refusal with an empty message is a silent one.
    if (!InDeck(suit, value)) return {false, {}};

    // Marking a void first takes back every card and x card of that suit from this seat. Each
    // UnDealCard also drops the newest matching history entry.
    if (value == VoidValue) {
        for (TRank r = 2; r <= Ace; ++r) {
            if (Holds(s.Cards[suit], r)) UnDealCard(seat, suit, r);
        }
        while (s.SpotCount[suit] > 0) UnDealCard(seat, suit, SmallValue);
        s.VoidMark[suit] = true;
    } else {
        if (value == SmallValue) {
            ++s.SpotCount[suit];
        } else {
            s.Cards[suit] |= RankBit(value);
        }
        s.VoidMark[suit] = false;
    }
    ActiveSuit = suit;
    // The history keeps at most 52 entries; the oldest is dropped first.
    if (history_.size() == MaxHistory) history_.erase(history_.begin());
    history_.push_back({suit, value});
    // On the thirteenth card the form moves to the next seat and back to spades.
    if (s.CardCount() == CardsPerHand) {
        CurrentSeat = NextSeat(seat);
        ActiveSuit = Spades;
        SeatFilled = true;
    }
    return {};
}

void CustomDeal::UnDealCard(TSeat seat, int suit, int value) {
    CustomSeat& s = seats_[seat];
    if (value == VoidValue) {
        s.VoidMark[suit] = false;
    } else if (value == SmallValue) {
        s.SpotCount[suit] = std::max(0, s.SpotCount[suit] - 1);
    } else {
        s.Cards[suit] &= ~RankBit(value);
    }
    // Only the newest entry for this suit and value is erased. std::next(...).base() converts the
    // reverse iterator into a forward iterator for that same element.
    const auto newest = std::find_if(history_.rbegin(), history_.rend(), [&](const Entry& e) {
        return e.Suit == suit && e.Value == value;
    });
    if (newest != history_.rend()) history_.erase(std::next(newest).base());
}

// Moves one particular card or one x card between seats without recording history. An empty string
// is also returned when the source does not hold the card. Moving into a suit clears the target's
// void mark there.
std::string CustomDeal::MoveCard(TSeat from, TSeat to, int suit, int value) {
    if (from == to || value == VoidValue) return {};
    CustomSeat& target = seats_[to];
    if (target.CardCount() >= MaxHeld)
        return "You must delete some cards from this hand before adding another";
    CustomSeat& source = seats_[from];
    if (value == SmallValue) {
        if (source.SpotCount[suit] == 0) return {};
        --source.SpotCount[suit];
        ++target.SpotCount[suit];
    } else {
        if (!Holds(source.Cards[suit], value)) return {};
        source.Cards[suit] &= ~RankBit(value);
        target.Cards[suit] |= RankBit(value);
    }
    target.VoidMark[suit] = false;
    return {};
}

bool CustomDeal::Undo() {
    if (history_.empty()) return true;
    const Entry newest = history_.back();
    for (TSeat seat = North; seat <= West; ++seat) {
        const CustomSeat& s = seats_[seat];
        // An entry counts as held when the void mark is still set, the x count is above zero, or
        // the rank bit is present.
        const bool holds = newest.Value == VoidValue    ? s.VoidMark[newest.Suit]
                           : newest.Value == SmallValue ? s.SpotCount[newest.Suit] > 0
                                                        : Holds(s.Cards[newest.Suit], newest.Value);
        if (holds) {
            // UnDealCard also removes this entry from the history, so repeated calls step further
            // back. Undoing a void only clears the mark; cards it removed are not restored.
            UnDealCard(seat, newest.Suit, newest.Value);
            return true;
        }
    }
    // No seat holds the newest card, so the history is dropped whole.
    history_.clear();
    return false;
}

void CustomDeal::Clear() {
    seats_ = {};
    history_.clear();
    CurrentSeat = North;
    ActiveSuit = Spades;
}

void CustomDeal::Load(const DealHoldings& deal) {
    Clear();
    for (TSeat seat = North; seat <= West; ++seat) {
        // Only the particular cards are taken, masked to ranks 2..14; x counts, voids and history
        // start empty.
        for (int suit = 0; suit < 4; ++suit) seats_[seat].Cards[suit] = deal[seat][suit] & FullSuit;
    }
}

CustomDeal::Finished CustomDeal::Finish(RandomGenerator& random, const std::atomic<bool>* stop,
                                        std::atomic<int>* attempts) const {
    for (TSeat seat = North; seat <= West; ++seat) {
        if (seats_[seat].CardCount() > CardsPerHand) {
            return {std::nullopt,
                    "Error: More than 13 cards dealt to " + std::string(SeatNames[seat])};
        }
    }
    // Each attempt rebuilds from the allocation, so a failed attempt leaves nothing behind.
    for (int attempt = 0; attempt < MaxFinishAttempts; ++attempt) {
        if (stop != nullptr && stop->load()) return {};
        if (attempts != nullptr) attempts->store(attempt);
        DealHoldings hands{};
        std::array<Holding, 4> deck{FullSuit, FullSuit, FullSuit, FullSuit};
        for (TSeat seat = North; seat <= West; ++seat) {
            for (int suit = 0; suit < 4; ++suit) {
                hands[seat][suit] = seats_[seat].Cards[suit];
                deck[suit] &= ~seats_[seat].Cards[suit];
            }
        }
        // The x cards: small cards of their suit, the ten included.
        for (TSeat seat = North; seat <= West; ++seat) {
            for (int suit = 0; suit < 4; ++suit) {
                for (int k = 0; k < seats_[seat].SpotCount[suit]; ++k) {
                    std::array<Holding, 4> pool{};
                    pool[suit] = deck[suit] & SpotCardRanks;
                    const CardCode card = Draw(pool, random);
                    // When no small card of the suit is left, the remaining x cards of that seat
                    // and suit are skipped. The later passes still fill the hand to 13.
                    if (card == NoCard) break;
                    deck[suit] &= ~RankBit(RankOf(card));
                    hands[seat][suit] |= RankBit(RankOf(card));
                }
            }
        }
        // A suit every seat already holds is open: its length is fixed for nobody.
        std::array<bool, 4> open{};
        for (int suit = 0; suit < 4; ++suit) {
            // If all four seats already hold some hearts, hearts stays open to everyone in the
            // first pass. Otherwise a seat that holds some of a suit gets no more of it there,
            // keeping its given length.
            open[suit] = deck[suit] != 0 &&
                         std::all_of(hands.begin(), hands.end(),
                                     [suit](const auto& hand) { return hand[suit] != 0; });
        }
        for (TSeat seat = North; seat <= West; ++seat) {
            std::array<Holding, 4> pool{};
            for (int suit = 0; suit < 4; ++suit) {
                const bool allowed =
                    !seats_[seat].VoidMark[suit] && (hands[seat][suit] == 0 || open[suit]);
                if (allowed) pool[suit] = deck[suit];
            }
            // The first pass fills each seat, North first, only from its allowed suits and never
            // from a void-marked one.
            while (HandLength(hands[seat]) < CardsPerHand) {
                const CardCode card = Draw(pool, random);
                if (card == NoCard) break;
                deck[SuitOf(card)] &= ~RankBit(RankOf(card));
                hands[seat][SuitOf(card)] |= RankBit(RankOf(card));
            }
        }
        for (TSeat seat = North; seat <= West; ++seat) {
            // The second pass fills any shortfall from whatever the deck has left. It may break a
            // void mark, which the check below rejects.
            std::array<Holding, 4> pool = deck;
            while (HandLength(hands[seat]) < CardsPerHand) {
                const CardCode card = Draw(pool, random);
                if (card == NoCard) break;
                deck[SuitOf(card)] &= ~RankBit(RankOf(card));
                hands[seat][SuitOf(card)] |= RankBit(RankOf(card));
            }
        }
        bool voidsKept = true;
        for (TSeat seat = North; seat <= West; ++seat) {
            for (int suit = 0; suit < 4; ++suit)
                voidsKept = voidsKept && !(seats_[seat].VoidMark[suit] && hands[seat][suit]);
        }
        // Any void mark still broken means another attempt; after MaxFinishAttempts the pattern is
        // reported as too restrictive.
        if (voidsKept) return {hands, {}};
    }
    return {std::nullopt, "Use a less restrictive hand pattern"};
}

std::vector<DiagramCard> ReadDealDiagram(std::string_view text) {
    // Only the first 800 characters are read, and letters are matched upper-cased.
    text = text.substr(0, MaxDiagramText);
    std::vector<DiagramCard> cards;
    int line = 0;          // 0-3 North's suits, 4-7 West and East, 8-11 South's
    bool started = false;  // line ends before the first mark count for nothing
    bool lineStart = true;
    bool east = false;  // on a middle line, past West's part
    bool westHasCard = false;
    int spaces = 0;
    for (std::size_t i = 0; i < text.size() && line < 12; ++i) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
        if (c == '\r') continue;
        if (c == '\n') {
            // Blank or mark-free lines before the first card do not advance the line. After that,
            // every line break does, so an empty line stands for a void suit line.
            if (started) ++line;
            lineStart = true;
            east = false;
            westHasCard = false;
            spaces = 0;
            continue;
        }
        if (lineStart && (c == ' ' || c == '\t')) continue;
        lineStart = false;
        const bool middle = line >= 4 && line < 8;
        if (c == ' ' || c == '\t') {
            spaces = c == '\t' ? 2 : spaces + 1;
            // On a middle line, two or more spaces after a West card, or a tab, switch to East's
            // part. Single spaces between cards do not.
            if (middle && !east && westHasCard && spaces >= 2) east = true;
            continue;
        }
        spaces = 0;
        started = true;
        if (c == '-') {
            // A dash on a middle line before East's part is West's void, so what follows is
            // East's.
            if (middle && !east) east = true;
            continue;
        }
        // "10" is read as a ten from its "1"; the "0" after it is then skipped.
        const char rank = c == '1' ? 'T' : c;
        const auto at = RankChars.find(rank);
        if (rank == '0' || rank == 'X' || at == std::string_view::npos) continue;
        const int suit = 3 - line % 4;
        const TSeat seat = line < 4 ? North : line >= 8 ? South : east ? East : West;
        if (seat == West) westHasCard = true;
        // A card's index in RankChars equals its rank; for example, "7" sits at index 7.
        cards.push_back({seat, suit, static_cast<TRank>(at)});
    }
    return cards;
}

}  // namespace corvane
