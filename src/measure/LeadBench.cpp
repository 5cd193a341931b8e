/*
 * Measures the opening-lead rules on seeded deals. For each deal the computer bids all four seats,
 * the rules (and optionally a lead simulation) pick the lead, and a double-dummy search scores
 * every card the leader holds. RunLeadBench records how many tricks the chosen leads give up
 * against the leader's best card, together with totals over all the leader's cards.
 * SummariseLeadBench averages these figures, using the all-card totals as the expectation of a
 * random lead. A failing search or simulation ends the run with an empty result and `error` set.
 */
#include "measure/LeadBench.h"

#include "bidding/AuctionRun.h"
#include "cards/Dealer.h"
#include "solver/DoubleDummy.h"
#include "solver/PlayBlock.h"
#include "solver/SimLead.h"
#include "table/OpeningLead.h"

#include <algorithm>

namespace corvane {

namespace {

// Tricks the defence takes after each card of the leader, from a search that lists every card
// with its score (a listed card stands for the equal cards below it).
bool ScoreLeads(sds::DoubleDummySolver& solver, const DealHoldings& deal, Strain trump,
                TSeat leader, std::array<std::array<int, 15>, 4>& tricks, std::string& error) {
    // The solver takes its own position type, so trump, leader and all sixteen holdings are copied
    // into it.
    sds::Position p;
    p.Trump = trump;
    p.Leader = leader;
    for (int seat = 0; seat < 4; ++seat) {
        for (int suit = 0; suit < 4; ++suit) {
            p.Hand[static_cast<size_t>(seat)][static_cast<size_t>(suit)] =
                deal[static_cast<size_t>(seat)][static_cast<size_t>(suit)];
        }
    }
    const sds::SolveResult solved = solver.Solve(p, -1, 3);
    // On any code other than SDS_OK, `tricks` is left unfilled and the caller abandons the run.
    if (solved.Code != SDS_OK) {
        error = "SolveBoard error " + std::to_string(solved.Code);
        return false;
    }
    // Each listed card writes its own score and that of every rank flagged in Equals. This way,
    // equal cards that the search did not list get the same figure. Slots of cards the leader does
    // not hold stay 0.
    for (int i = 0; i < solved.Count; ++i) {
        const sds::CardScore& card = solved.Cards[static_cast<size_t>(i)];
        auto& suit = tricks[static_cast<size_t>(card.Suit)];
        suit[static_cast<size_t>(card.Rank)] = card.Score;
        for (int r = 2; r <= Ace; ++r) {
            if ((card.Equals & sds::Bit(r)) != 0) suit[static_cast<size_t>(r)] = card.Score;
        }
    }
    return true;
}

}  // namespace

std::vector<LeadBenchDeal> RunLeadBench(BiddingData& data, const LeadBenchOptions& options,
                                        std::string& error) {
    std::vector<LeadBenchDeal> deals;
    BidderContext c;
    AttachBiddingData(c, data);
    sds::DoubleDummySolver solver;
    sds::SolverPool pool(2);
    // Deal i comes from seed Seed plus i, so a run with the same options replays the same deals.
    for (int i = 0; i < options.Deals; ++i) {
        LeadBenchDeal d;
        d.Seed = options.Seed + i;
        const DealtBoard board = DealFromSeed(d.Seed);
        // The vulnerability and the hands must be set in the context before BidAllSeats runs the
        // auction.
        c.Vul = board.Vul;
        SeatDeal(c, board.Holdings);
        BidAllSeats(c, board.Dealer);
        d.Contract = c.Auction.HighestBid;
        d.Declarer = c.Auction.Declarer;
        // A passed-out deal has no lead; its figures stay at their defaults and the summary counts
        // it apart.
        d.PassedOut = !IsBid(d.Contract);
        if (!d.PassedOut) {
            TableHands hands = MakeTableHands();
            for (int seat = 0; seat < 4; ++seat)
                hands[static_cast<size_t>(seat)].SetHoldings(
                    board.Holdings[static_cast<size_t>(seat)]);
            const LeadSituation situation = LeadSituationFor(d.Contract, d.Declarer, hands, &c);
            const OpeningLeadChoice rules = ChooseOpeningLead(situation, LeadHints(situation));
            d.Lead = rules.Card;
            // The simulation runs only when a positive time is given; otherwise SimulatedLead
            // stays NoCard.
            if (options.SimBidTime > 0) {
                const PlayBlock block = LeadSimulationBlock(situation, c.Auction.Doubled, board.Vul,
                                                            options.SimBidTime, d.Seed);
                sds::Block values{};
                std::copy(block.begin(), block.end(), values.begin());
                sds::SimLeadResult simulated;
                const int layouts = sds::SimulateLead(values, sds::SimBidSettings{}, pool, simulated);
                // A negative layout count is an error. The whole run returns empty, and the deals
                // gathered so far are dropped.
                if (layouts < 0) {
                    error = "SimLead error " + std::to_string(layouts);
                    return {};
                }
                d.SimulatedLead = ChooseSimulatedLead(rules, simulated.Tricks, layouts);
            }
            const TSeat leader = situation.Leader();
            std::array<std::array<int, 15>, 4> tricks{};
            if (!ScoreLeads(solver, board.Holdings, StrainOf(d.Contract), leader, tricks, error))
                return {};
            // The best card's figure is the maximum over all slots. Unheld slots hold 0, which
            // never exceeds a real score.
            int best = 0;
            for (const auto& suit : tricks) {
                for (const int t : suit) best = std::max(best, t);
            }
            for (int suit = Clubs; suit <= Spades; ++suit) {
                const Holding h = board.Holdings[leader][static_cast<size_t>(suit)];
                for (TRank r = 2; r <= Ace; ++r) {
                    if (!Holds(h, r)) continue;
                    // The loss is the best card's tricks less this card's. For example, if the
                    // best card gives 5 and this card gives 3, the loss is 2.
                    const int loss =
                        best - tricks[static_cast<size_t>(suit)][static_cast<size_t>(r)];
                    ++d.CardsHeld;
                    d.CardsLosingNothing += loss == 0;
                    d.LossOverAllCards += loss;
                    // The same loop gives the loss of the rules' lead and of the simulated lead,
                    // by matching each held card against them.
                    if (MakeCard(suit, r) == d.Lead) d.LeadLoss = loss;
                    if (MakeCard(suit, r) == d.SimulatedLead) d.SimulatedLoss = loss;
                }
            }
        }
        deals.push_back(d);
        // Progress is reported after each deal, counting deals done from one.
        if (options.Progress) options.Progress(i + 1);
    }
    return deals;
}

LeadBenchSummary SummariseLeadBench(const std::vector<LeadBenchDeal>& deals) {
    LeadBenchSummary s;
    int ruleNoLoss = 0;
    long ruleLoss = 0;
    double randomNoLoss = 0;
    double randomLoss = 0;
    int simulatedNoLoss = 0;
    long simulatedLoss = 0;
    for (const LeadBenchDeal& d : deals) {
        // A deal whose leader held no cards is counted with the passed-out deals, so the per-card
        // divisions below never divide by zero.
        if (d.PassedOut || d.CardsHeld == 0) {
            ++s.PassedOut;
            continue;
        }
        ++s.Deals;
        ruleNoLoss += d.LeadLoss == 0;
        ruleLoss += d.LeadLoss;
        // The random-lead figures add each deal's per-card fraction. For example, 4 of 13 cards
        // losing nothing adds 4/13, so each deal weighs the same.
        randomNoLoss += static_cast<double>(d.CardsLosingNothing) / d.CardsHeld;
        randomLoss += static_cast<double>(d.LossOverAllCards) / d.CardsHeld;
        // Simulation figures come only from deals that have a simulated lead, and they are
        // averaged over Simulated rather than over Deals.
        if (IsCard(d.SimulatedLead)) {
            ++s.Simulated;
            simulatedNoLoss += d.SimulatedLoss == 0;
            simulatedLoss += d.SimulatedLoss;
        }
    }
    if (s.Simulated > 0) {
        s.SimulatedNoLossShare = static_cast<double>(simulatedNoLoss) / s.Simulated;
        s.SimulatedMeanLoss = static_cast<double>(simulatedLoss) / s.Simulated;
    }
    if (s.Deals > 0) {
        const auto n = static_cast<double>(s.Deals);
        s.RuleNoLossShare = ruleNoLoss / n;
        s.RuleMeanLoss = static_cast<double>(ruleLoss) / n;
        s.RandomNoLossShare = randomNoLoss / n;
        s.RandomMeanLoss = randomLoss / n;
    }
    return s;
}

}  // namespace corvane
