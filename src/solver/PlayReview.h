// A played hand judged card by card, double dummy: for every card, the tricks the side to play
// could still take before it and after it, and, where it gave some up, the cards that would
// have kept them. Positions are solved over a solver pool, each thread taking the next
// position in play order so that its table memory carries over from one to the next.
#pragma once

#include "solver/SolverPool.h"

#include <atomic>
#include <functional>
#include <vector>

namespace corvane::sds {

struct PlayedCard {
    int Seat = 0;
    int Suit = 0;
    int Rank = 0;
};

struct CardVerdict {
    PlayedCard Card;
    int Trick = 1;   // 1..13
    int Before = 0;  // tricks the side to play could take from this trick on
    int After = 0;   // the same after the card played
    // Where the card cost a trick or more: per suit, every card that kept the tricks.
    std::array<Ranks, 4> Better{};
    int Cost() const { return Before - After; }
    // Whether the card of `suit` and `rank` is one of those that kept the tricks.
    bool KeptBy(int suit, int rank) const {
        return ((Better[static_cast<std::size_t>(suit)] >> rank) & 1U) != 0;
    }
    // The cards that kept the tricks, by the same seat, highest suit and rank first.
    std::vector<PlayedCard> BetterCards() const;
};

struct PlayReviewResult {
    int Code = SDS_OK;       // a solver error, or SDS_OK
    bool Cancelled = false;  // the cancel flag was raised before the end
    std::vector<CardVerdict> Cards;
};

// Called from the pool's threads after each solved position: positions done, positions in all.
using ReviewProgress = std::function<void(int done, int total)>;

// `dealt`: the four hands as dealt; `play`: the cards in play order from the opening lead,
// every one legal (a card not held stops the review with SDS_BAD_CARD). The cards before an
// unfinished play's end are judged; so is a claimed hand's play up to the claim.
PlayReviewResult ReviewPlay(const Holdings& dealt, int trump, int leader,
                            const std::vector<PlayedCard>& play, SolverPool& pool,
                            const std::atomic<bool>* cancel = nullptr,
                            const ReviewProgress& progress = {});

}  // namespace corvane::sds
