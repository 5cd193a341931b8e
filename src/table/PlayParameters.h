// The play block the table hands the solver before the opening lead: the contract, a payoff for
// every number of tricks, the dummy's cards and what each player showed in the auction.
#pragma once

#include "bidding/BidInfo.h"
#include "cards/Call.h"
#include "cards/Cards.h"
#include "cards/ScoringMode.h"
#include "convention/ConventionCard.h"
#include "table/SolverLibrary.h"

#include <array>
#include <cstdint>

namespace corvane {

using TrickPayoffs = std::array<int, 14>;  // to North-South, for 0..13 tricks taken by declarer

struct PlayContract {
    CallCode Contract = Pass;  // a bid
    int Doubled = 0;
    TSeat Declarer = South;
    Vulnerability Vul = VulNone;
};

// With `impPayoff` the IMPs each result gains against the contract just made; otherwise a fixed
// table by tricks over or under. Shifted so the worst result for North-South is worth 0.
TrickPayoffs TrickPayoff(const PlayContract& contract, ScoringMode mode, bool impPayoff);

// The strength a player showed in a suit, from its suit points, quality, controls and kings.
int SuitStrengthFigure(const TBidInfo& shown, int suit);

// The seat whose signals the first defender's partner reads (index 6 of the block): -1 when no
// one defended; else the responder when declarer's side defended first, otherwise the first
// defender's partner.
int PartnerOfFirstCaller(TSeat declarer, TSeat firstDefender, TSeat responder);

// Indices 7 to 10: the carding agreements of the card of the side on lead.
std::array<std::int32_t, 4> CardingValues(const ConventionCard& card, bool noTrump);

struct PlayBlockRequest {
    PlayContract Contract;
    // The table's scoring: at matchpoints the play counts tricks, otherwise it plays for the
    // contract first.
    ScoringMode Mode = ImpScoring;
    bool ImpPayoff = true;
    int TimeTenths = 0;  // thinking time for the whole hand
    TSeat Seat = North;  // whose 13 cards the block carries
    std::array<CardCode, 13> SeatCards{};
    std::int32_t Seed = 0;
    // What the auction showed; none: nothing shown by anyone.
    const ShownRecords* Shown = nullptr;
    TSeat FirstDefender = NoSeat;
    TSeat Responder = NoSeat;
    // The card of the side on lead; none: a card without agreements.
    const ConventionCard* LeadersCard = nullptr;
};

PlayBlock BuildPlayBlock(const PlayBlockRequest& request);

}  // namespace corvane
