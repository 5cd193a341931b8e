#include "table/BidSimulation.h"

#include "bidding/Verification.h"
#include "cards/BoardComparison.h"
#include "cards/ContractScore.h"
#include "solver/PlayBlock.h"
#include "solver/sds.h"
#include "table/PlayParameters.h"

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

// Second candidates that only ask or relay: never worth a simulation.
constexpr MeaningSet AskingSeconds{8, 9, 10, 116};
constexpr int SimulationTimeTenths = 50;

bool IsDoublingCall(CallCode call) {
    return call == Pass || call == Double || call == Redouble;
}

// A pass leaves the contract as it stands, doubled or not.
int DoubledStateAfter(const Auction& auction, CallCode call) {
    return call == Redouble ? 2 : call == Double ? 1 : auction.Doubled;
}

// The block for one candidate: the contract the call would leave, the caller's cards and what
// every player has shown.
PlayBlock CandidateBlock(const BidderContext& c, const SimulationSettings& settings,
                         CallCode call) {
    const Auction& auction = c.Auction;
    PlayBlockRequest r;
    if (IsDoublingCall(call)) {
        r.Contract = {auction.HighestBid, DoubledStateAfter(auction, call), auction.Declarer,
                      c.Vul};
        r.ImpPayoff = settings.ImpPayoff;
        r.FirstDefender = auction.FirstDefender;
        r.Responder = auction.Responder;
    } else {
        // A bid gets the payoffs of its own contract, played undoubled by the declarer the
        // auction would then have.
        Auction after = auction;
        AppendCallText(after, call, {});
        RecordCall(after, call, after.Opener == NoSeat);
        r.Contract = {call, 0, after.Declarer, c.Vul};
        r.ImpPayoff = settings.ImpPayoff;
        r.FirstDefender = after.FirstDefender;
        r.Responder = after.Responder;
    }
    r.Mode = settings.Mode;
    r.TimeTenths = SimulationTimeTenths;
    r.Seat = c.Bidder;
    std::size_t n = 0;
    const THands& hand = c.Hands[c.Bidder];
    for (int suit = Clubs; suit <= Spades; ++suit) {
        const Holding h = hand.Suits[static_cast<std::size_t>(suit)].DealtHolding;
        for (TRank rank = Ace; rank >= 2 && n < 13; --rank) {
            if (Holds(h, rank)) r.SeatCards[n++] = MakeCard(suit, rank);
        }
    }
    r.Seed = settings.Seed;
    r.Shown = &c.Records;
    if (c.Cards != nullptr && r.Contract.Declarer <= West) {
        r.LeadersCard = &c.Cards->Card(Side(LHO(r.Contract.Declarer)));
    }
    PlayBlock block = BuildPlayBlock(r);
    block[sds::block::TimeAllowance] = RoundHalfEven(settings.SimBidTime * 10 / 2.0);
    return block;
}

// The mean result of the trick counts to the caller's side, times ten. Both candidates are
// measured from the same zero (IMPs of the score, or the score in tens), so a double is judged
// by what it gains or loses over the undoubled contract. The block's payoffs cannot serve here:
// each is shifted to its own worst case, which always favours the doubled contract.
int CandidateScore(const BidderContext& c, const PlayBlock& block, const SimBidCounts& counts,
                   bool imps, ScoringMode mode) {
    const int deals = counts[0];
    if (deals <= 0) return 0;
    namespace layout = sds::block;
    const CallCode contract = BidCode(block[layout::Level], block[layout::Trump]);
    const auto declarer = static_cast<TSeat>(block[layout::Declarer]);
    const bool vulnerable = block[layout::Vulnerable] != 0;
    const int sign = Side(c.Bidder) == 1 ? 1 : -1;  // the score counts for North-South
    double sum = 0;
    for (int t = 0; t <= 13; ++t) {
        const int count = counts[static_cast<std::size_t>(t + 1)];
        if (count == 0) continue;
        const int score =
            sign * ContractScore(contract, block[layout::Doubled], declarer, t, vulnerable, mode);
        sum += count * (imps ? ImpsForDifference(score) : score / 10.0);
    }
    return RoundHalfEven(10.0 * sum / deals);
}

}  // namespace

std::int32_t LibrarySimBid(const PlayBlock& block, SimBidCounts& counts) {
    SdsBlock values{};
    std::copy(block.begin(), block.end(), values.value);
    return ::SimBid(values, 1, counts.data());
}

int CompareBySimulation(BidderContext& c, const SimulationSettings& settings,
                        const SimBidFunction& simBid) {
    auto& kept = c.TopTwo;
    if (kept[0].Call == kept[1].Call ||
        meaning_sets::ConventionalMeanings.Contains(kept[0].Meaning) ||
        AskingSeconds.Contains(kept[1].Meaning)) {
        return 0;
    }
    const bool bothDoubling = IsDoublingCall(kept[0].Call) && IsDoublingCall(kept[1].Call);
    SimBidCounts counts{};
    std::int32_t result = 0;
    for (std::size_t k = 0; k < 2; ++k) {
        // Passing the deal out leaves nothing to play: it scores 0.
        if (!IsBid(kept[k].Call) && !IsBid(c.Auction.HighestBid)) {
            kept[k].Score = 0;
            continue;
        }
        const PlayBlock block = CandidateBlock(c, settings, kept[k].Call);
        if (k == 0 || !bothDoubling) {
            counts = {};
            result = simBid(block, counts);
            if (result < 0 && c.ShowMessage) c.ShowMessage(std::to_string(result));
        }
        kept[k].Score =
            result < 0 ? 0 : CandidateScore(c, block, counts, settings.ImpPayoff, settings.Mode);
    }
    return kept[1].Score > kept[0].Score ? 1 : 0;
}

}  // namespace corvane
