/*
 * Scans a whole auction, with all four hands in view, for five kinds of unsound call and reports
 * each by kind and by its index in the calls. FindUnsoundCalls walks the calls once, looking two
 * calls ahead for a dropped forcing bid and using the helpers here to read hands and earlier
 * calls. Only the slam check keeps state between steps, with one flag per side.
 * FinalDoubleIsPenalty answers, on its own, whether the contract stands doubled for penalty.
 */
#include "measure/UnsoundCalls.h"

#include "bidding/MeaningCodes.h"

namespace corvane {

namespace {

int HandHCP(const std::array<Holding, 4>& hand) {
    int hcp = 0;
    for (const Holding h : hand) hcp += HighCardPoints(h);
    return hcp;
}

// Whether the seat calling at i has passed earlier in the auction; a forcing meaning from a passed
// hand does not bind partner.
bool PassedBefore(const std::vector<MadeCall>& calls, size_t i) {
    for (size_t j = 0; j < i; ++j) {
        if (calls[j].Seat == calls[i].Seat && calls[j].Call == Pass) return true;
    }
    return false;
}

// Only bids count, so an opponent's double does not make a strain theirs.
bool OpponentsBidStrain(const std::vector<MadeCall>& calls, size_t i, int strain) {
    for (size_t j = 0; j < i; ++j) {
        if (AreOpponents(calls[j].Seat, calls[i].Seat) && IsBid(calls[j].Call) && StrainOf(calls[j].Call) == strain)
            return true;
    }
    return false;
}

// Whether partner may not pass the bid at i, read as the pass rule reads it: a forcing meaning
// below game from a hand that has not passed, a cue bid in the opponents' suit, 5NT forcing to
// six, or a game-forcing auction (partner's own record) still below game.
bool PartnerMayNotPass(const std::vector<MadeCall>& calls, size_t i, const MadeCall& partnersPass) {
    const MadeCall& bid = calls[i];
    if (!IsBid(bid.Call)) return false;
    const int strain = StrainOf(bid.Call);
    const bool belowGame = LevelOf(bid.Call) < GameLevelOfStrain(strain);
    // Both 5NT meanings force whatever the level and whether or not the bidder has passed.
    if (bid.Meaning == meaning::FiveNT || bid.Meaning == meaning::FiveNTGrandTry) return true;
    // A cue bid forces only in a suit the opponents actually bid before it; notrump never counts.
    if (meaning_sets::CueBidMeanings.Contains(bid.Meaning) && strain != NoTrump &&
        OpponentsBidStrain(calls, i, strain))
        return true;
    const bool forcingMeaning = meaning_sets::BidForces(bid.Meaning, bid.Call == BidCode(1, NoTrump)) ||
                                bid.Meaning == meaning::UnusualVersusUnusual;
    if (forcingMeaning && belowGame && !PassedBefore(calls, i)) return true;
    // Partner's record from before its pass carries the game-forcing mark, so below game the pass
    // is barred even when the bid itself is not forcing.
    return belowGame && partnersPass.RecordBefore.NoPass != 0;
}

// The suit lengths or point range the call added to the caller's record that the hand misses.
bool ContradictsRecord(const MadeCall& m, const std::array<Holding, 4>& hand) {
    // Only what this call added is tested: a suit minimum that rose, a point minimum that rose, or
    // a point maximum that fell. Example: a call that lifts the spade minimum from 0 to 5, made
    // with four spades, contradicts.
    for (int s = Clubs; s <= Spades; ++s) {
        const auto at = static_cast<size_t>(s);
        if (m.Record.MinLen[at] > m.RecordBefore.MinLen[at] && Length(hand[at]) < m.Record.MinLen[at]) return true;
    }
    const int hcp = HandHCP(hand);
    // The minimum is checked against HCP when the record says its points are HCP, otherwise
    // against the call's own point count; the maximum is always checked against HCP.
    const int points = m.Record.PointsAreHCP != 0 ? hcp : m.Points;
    // With a tolerance of 3, a minimum of 12 is contradicted at 9 points or fewer, and a maximum
    // of 15 at 18 HCP or more.
    if (m.Record.MinPts > m.RecordBefore.MinPts && points <= m.Record.MinPts - RangeTolerance) return true;
    return m.Record.MaxPts < m.RecordBefore.MaxPts && hcp >= m.Record.MaxPts + RangeTolerance;
}

// Aces held by the seat and its partner together.
int SideAces(const DealHoldings& deal, int seat) {
    int aces = 0;
    for (const int s : {seat, static_cast<int>(Partner(seat))}) {
        for (const Holding h : deal[static_cast<size_t>(s)]) aces += Holds(h, Ace);
    }
    return aces;
}

}  // namespace

std::vector<UnsoundCall> FindUnsoundCalls(const std::vector<MadeCall>& calls, const DealHoldings& deal) {
    std::vector<UnsoundCall> found;
    const auto add = [&found](UnsoundKind kind, size_t i) { found.push_back({kind, static_cast<int>(i)}); };
    const auto hand = [&deal](const MadeCall& m) -> const std::array<Holding, 4>& {
        return deal[static_cast<size_t>(m.Seat)];
    };

    // When nobody bids, opening stays at calls.size(), which turns off the strong-hand check.
    size_t opening = calls.size();
    for (size_t i = 0; i < calls.size() && opening == calls.size(); ++i) {
        if (IsBid(calls[i].Call)) opening = i;
    }
    std::array<bool, 2> sideBidSlam{};
    for (size_t i = 0; i < calls.size(); ++i) {
        const MadeCall& m = calls[i];
        // Two calls after a bid comes the bidder's partner; when both following calls are passes,
        // that second pass is flagged if partner may not pass. The i + 2 bound keeps the
        // look-ahead inside the auction.
        if (i + 2 < calls.size() && calls[i + 1].Call == Pass && calls[i + 2].Call == Pass &&
            PartnerMayNotPass(calls, i, calls[i + 2]))
            add(UnsoundKind::ForcingCallPassed, i + 2);
        // The first call of each opponent of a one-level opener.
        if (opening < calls.size() && LevelOf(calls[opening].Call) == 1 && i > opening && i <= opening + 3 &&
            AreOpponents(m.Seat, calls[opening].Seat) && m.Call == Pass && HandHCP(hand(m)) >= StrongHandHCP)
            add(UnsoundKind::StrongHandPassed, i);
        if (m.Call == Double && m.Meaning == meaning::PenaltyDouble && HandHCP(hand(m)) < PenaltyDoubleMinimumHCP)
            add(UnsoundKind::WeakPenaltyDouble, i);
        if (IsBid(m.Call) && LevelOf(m.Call) >= 6) {
            // Side numbers are shifted down by one to index the two flags.
            const auto side = static_cast<size_t>(Side(m.Seat) - 1);
            // Only each side's first slam bid is judged; the flag is set even when no finding is
            // made, so a later grand slam is never checked for aces.
            if (!sideBidSlam[side] && SideAces(deal, m.Seat) <= 2) add(UnsoundKind::SlamMissingTwoAces, i);
            sideBidSlam[side] = true;
        }
        if (ContradictsRecord(m, hand(m))) add(UnsoundKind::RecordContradicted, i);
    }
    return found;
}

bool FinalDoubleIsPenalty(const std::vector<MadeCall>& calls) {
    // Walks back from the last call: meeting a bid first means the contract is not doubled, and
    // meeting a double first decides by that double's meaning.
    for (size_t i = calls.size(); i-- > 0;) {
        if (IsBid(calls[i].Call)) return false;
        if (calls[i].Call == Double) return calls[i].Meaning == meaning::PenaltyDouble;
    }
    return false;
}

}  // namespace corvane
