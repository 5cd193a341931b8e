/*
 * Judges a played hand double dummy. FollowPlay replays the cards from the deal, recording the
 * position before each card, whether its player had a choice, and who won each completed trick.
 * ReviewPlay then solves only the positions with a choice, plus the final one when tricks remain,
 * on the solver pool. It walks back from the end, turning each score into the tricks the card's
 * side could take before and after the card, and collects the cards that would have kept them.
 */
#include "solver/PlayReview.h"

#include "solver/DoubleDummy.h"

#include <bit>
#include <chrono>

namespace corvane::sds {

namespace {

constexpr bool SameSide(int a, int b) {
    return ((a ^ b) & 1) == 0;
}

// A card of the winning card's suit wins only by a higher rank, so a higher trump over a trump is
// settled there. A card of another suit wins only as a trump; at no trump (4) no suit equals
// trump.
bool Beats(int suit, int rank, int winnerSuit, int winnerRank, int trump) {
    if (suit == winnerSuit) return rank > winnerRank;
    return suit == trump;
}

// The position before each card, and whether its player had a choice.
struct Step {
    Position At;
    bool Choice = false;
    int Winner = 0;  // who won the trick, for the trick's last card
};

// Follows the play from the deal; false at the first card that is not its player's to play.
bool FollowPlay(const Holdings& dealt, int trump, int leader, const std::vector<PlayedCard>& play,
                std::vector<Step>& steps) {
    Position p;
    p.Trump = trump;
    p.Leader = leader;
    p.Hand = dealt;
    int winner = leader;
    PlayedCard winning;
    for (const PlayedCard& card : play) {
        // The seat to play is the leader plus the cards already on the table.
        const int seat = (p.Leader + p.TrickCount) & 3;
        auto& hand = p.Hand[static_cast<std::size_t>(seat)];
        const Ranks bit = Ranks{1} << card.Rank;
        if (card.Seat != seat || card.Suit < 0 || card.Suit > 3 || (hand[card.Suit] & bit) == 0)
            return false;
        int choices = 0;
        // A player holding the led suit must follow, and its choices are its cards of that suit.
        // Otherwise every card in hand counts, so a lone card of the led suit, or a last card, is
        // forced.
        if (p.TrickCount > 0 && hand[p.TrickSuit[0]] != 0) {
            if (card.Suit != p.TrickSuit[0]) return false;  // a revoke
            choices = std::popcount(hand[p.TrickSuit[0]]);
        } else {
            for (const Ranks suit : hand) choices += std::popcount(suit);
        }
        // The step is taken before the card leaves the hand, so At is the position the player
        // faced.
        Step step{p, choices > 1, 0};
        hand[card.Suit] &= ~bit;
        // The first card of a trick always wins so far, whatever the stale `winning` holds.
        if (p.TrickCount == 0 || Beats(card.Suit, card.Rank, winning.Suit, winning.Rank, trump)) {
            winner = seat;
            winning = card;
        }
        // Only a trick's fourth card records Winner; the table is then cleared and the winner
        // leads.
        if (p.TrickCount == 3) {
            step.Winner = winner;
            p.TrickCount = 0;
            p.TrickSuit = {};
            p.TrickRank = {};
            p.Leader = winner;
        } else {
            p.TrickSuit[p.TrickCount] = card.Suit;
            p.TrickRank[p.TrickCount] = card.Rank;
            ++p.TrickCount;
        }
        steps.push_back(step);
    }
    // The position after the last card, solved when the play stopped short.
    steps.push_back(Step{p, false, 0});
    return true;
}

// Counts the cards held plus those on the table, rounded up to tricks. For example, with one card
// led the leader holds 3 and the others 4 each: 3 + 12 + 1 = 16, giving 4 tricks.
int TricksLeft(const Position& p) {
    int cards = p.TrickCount;
    for (const auto& hand : p.Hand) {
        for (const Ranks suit : hand) cards += std::popcount(suit);
    }
    return (cards + 3) / 4;
}

}  // namespace

PlayReviewResult ReviewPlay(const Holdings& dealt, int trump, int leader,
                            const std::vector<PlayedCard>& play, SolverPool& pool,
                            const std::atomic<bool>* cancel, const ReviewProgress& progress) {
    PlayReviewResult review;
    std::vector<Step> steps;
    steps.reserve(play.size() + 1);
    // A card played out of turn, not held, or a revoke stops the review.
    if (!FollowPlay(dealt, trump, leader, play, steps)) {
        review.Code = SDS_BAD_CARD;
        return review;
    }
    const std::size_t cards = play.size();
    // This is measured on the position after the last card, before the empty play returns with no
    // verdicts.
    const bool finished = TricksLeft(steps.back().At) == 0;
    if (cards == 0) return review;

    // Only positions with a choice need a search; a forced card keeps the tricks it found.
    std::vector<std::size_t> searched;
    for (std::size_t k = 0; k < cards; ++k) {
        if (steps[k].Choice) searched.push_back(k);
    }
    // An unfinished play also needs its last position solved, for the tricks still to come.
    if (!finished) searched.push_back(cards);
    std::vector<SolveResult> solved(steps.size());
    std::atomic<int> done{0};
    const int total = static_cast<int>(searched.size());
    pool.Run(total, total, std::chrono::steady_clock::time_point::max(),
             [&](int index, DoubleDummySolver& solver) {
                 // A raised flag makes each later task return without solving.
                 if (cancel != nullptr && cancel->load()) return false;
                 const std::size_t k = searched[static_cast<std::size_t>(index)];
                 // Target -1 asks for the best score, so Cards[0].Score is the most tricks the
                 // side to play at step k can take.
                 solved[k] = solver.Solve(steps[k].At, -1, 2);
                 if (progress) progress(++done, total);
                 return solved[k].Code == SDS_OK;
             });
    // The flag is checked again after the run, so any cancellation discards the partial results.
    if (cancel != nullptr && cancel->load()) {
        review.Cancelled = true;
        return review;
    }
    for (const std::size_t k : searched) {
        if (solved[k].Code != SDS_OK) {
            review.Code = solved[k].Code;
            return review;
        }
    }

    // Backwards from the end: what a card leaves its side is what the next player's side can
    // take from there, seen from the card's side.
    review.Cards.resize(cards);
    // The tricks the side of the player after card i can take from the position after it. That is
    // zero when all thirteen tricks are played.
    int next = finished ? 0 : solved[cards].Cards[0].Score;  // the next player's side's tricks
    for (std::size_t i = cards; i-- > 0;) {
        const Step& step = steps[i];
        const int seat = play[i].Seat;
        const int left = TricksLeft(step.At);
        int after = 0;
        if (step.At.TrickCount == 3) {
            const int winner = step.Winner;
            // `left` counts this trick too, so left - 1 tricks follow it. For example, left 5 with
            // the trick lost and the opponents taking 3 of the 4 after it: later = 1, after = 1.
            const int later = SameSide(seat, winner) ? next : (left - 1) - next;
            after = later + (SameSide(seat, winner) ? 1 : 0);
        } else {
            // The next player mid-trick is always an opponent, so after is left - next. For
            // example, left 4 and next 3 gives after 1.
            const int following = (seat + 1) & 3;
            after = SameSide(seat, following) ? next : left - next;
        }
        CardVerdict& verdict = review.Cards[i];
        verdict.Card = play[i];
        verdict.Trick = static_cast<int>(i / 4) + 1;
        verdict.After = after;
        // A forced card was not searched: it keeps what it leaves.
        verdict.Before = step.Choice ? solved[i].Cards[0].Score : after;
        if (verdict.Cost() > 0) {
            // Each solved card adds itself and its lower equals, as bits by rank, to its suit.
            for (int c = 0; c < solved[i].Count; ++c) {
                const CardScore& better = solved[i].Cards[static_cast<std::size_t>(c)];
                verdict.Better[static_cast<std::size_t>(better.Suit)] |=
                    (Ranks{1} << better.Rank) | better.Equals;
            }
        }
        // The side of card i is the side whose tricks card i - 1's verdict needs next.
        next = verdict.Before;
    }
    return review;
}

// Lists suits from 3 down and ranks from ace down, all as cards of the judged card's seat.
std::vector<PlayedCard> CardVerdict::BetterCards() const {
    constexpr int AceRank = 14;
    std::vector<PlayedCard> cards;
    for (int suit = 3; suit >= 0; --suit) {
        for (int rank = AceRank; rank >= 2; --rank) {
            if (KeptBy(suit, rank)) cards.push_back({Card.Seat, suit, rank});
        }
    }
    return cards;
}

}  // namespace corvane::sds
