/*
 * Measures a single-dummy card player against double-dummy results on seeded deals. Each deal gets
 * a contract, chosen one of two ways. With bidding data, it is the computer's auction with the
 * rules' opening lead; otherwise it is the best-scoring makeable contract of the side with more
 * high-card points. The deal is then played out three times: once with the library on the
 * declaring side, once on the defending side, and once at all four seats. The other seats play
 * double dummy, and the wall-clock and CPU time of each library decision are kept.
 * SummarizeSingleDummyBench turns the played deals into mean trick differences, swing counts and
 * time percentiles. The first error stops the run, and the deals already played are kept.
 */
#include "measure/SingleDummyBench.h"

#include "bidding/AuctionRun.h"
#include "cards/ContractScore.h"
#include "cards/Dealer.h"
#include "solver/DoubleDummy.h"
#include "table/OpeningLead.h"
#include "table/PlayParameters.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>

namespace corvane {

namespace {

using sds::Hands;

// A Strain of -1 means no contract was found, and the deal is then skipped.
struct BestContract {
    int Strain = -1;
    int Level = 0;
    int Declarer = 0;
    int Tricks = 0;
};

// Sums SuitPoints over the four suits of one hand.
int HandPoints(const std::array<sds::Ranks, 4>& hand) {
    int points = 0;
    for (const sds::Ranks r : hand) points += sds::SuitPoints(r);
    return points;
}

// The makeable contract with the highest score for the side with more high-card points.
BestContract ChooseContract(const Hands& deal, const sds::TrickTable& tricks, Vulnerability vul) {
    const int northSouth = HandPoints(deal[North]) + HandPoints(deal[South]);
    const int eastWest = HandPoints(deal[East]) + HandPoints(deal[West]);
    // On equal points North-South are chosen; the side's two seats are `first` and `first + 2`.
    const int first = northSouth >= eastWest ? North : East;
    BestContract best;
    int bestScore = 0;
    for (int declarer : {first, first + 2}) {
        for (int strain = 0; strain < StrainCount; ++strain) {
            const int taken = tricks[static_cast<std::size_t>(strain)][static_cast<std::size_t>(declarer)];
            // Every level from 1 up to the tricks taken less six is tried, up to 7. For example,
            // 10 tricks try levels 1 to 4.
            for (int level = 1; level <= 7 && level + 6 <= taken; ++level) {
                // Call codes step by 5 per level and by 1 per strain. For example, level 4 in
                // strain 2 gives 3 + 15 + 2 = 20.
                const auto bid = static_cast<CallCode>(3 + 5 * (level - 1) + strain);
                const int score = ContractScore(bid, 0, static_cast<TSeat>(declarer), taken,
                                                SeatVulnerable(vul, declarer)) *
                                  (Side(declarer) == 1 ? 1 : -1);
                // On equal scores the higher contract: the one the play must fight for.
                if (best.Strain < 0 || score > bestScore || (score == bestScore && level > best.Level)) {
                    best = {strain, level, declarer, taken};
                    bestScore = score;
                }
            }
        }
    }
    // If the chosen side makes no contract at any level, Strain stays -1.
    return best;
}

// Plays one deal out; `byLibrary[seat]` says which seats the library plays. The opening lead is
// the given one, else double dummy: the library plays from the second card, as at the table.
int PlayDeal(const Hands& deal, const BestContract& c, const PlayBlock& block,
             const sds::Card* lead, const sds::LeadRule& leadRule, const std::array<bool, 4>& byLibrary,
             sds::SingleDummyPlayer& player, sds::DoubleDummySolver& solver,
             std::vector<double>& times, std::vector<double>& cpuTimes, std::string& error) {
    sds::Block values{};
    std::copy(block.begin(), block.end(), values.begin());
    // The player is initialized from the block on every playout, so each of the three playouts
    // starts from the same settings.
    if (const int rc = player.Initialize(values); rc != 0) {
        error = "Initialize error " + std::to_string(rc);
        return -1;
    }
    player.SetLeadRule(leadRule);
    const int dummy = Partner(c.Declarer);
    Hands left = deal;
    sds::Position trick;
    trick.Trump = c.Strain;
    // The opening leader is the seat after the declarer.
    trick.Leader = NextSeat(c.Declarer);
    int declarerTricks = 0;
    for (int n = 0; n < 52; ++n) {
        // The seat to play is the leader plus the cards already in the trick, wrapped by `& 3`.
        const int seat = (trick.Leader + trick.TrickCount) & 3;
        sds::Card card;
        if (n == 0 && lead != nullptr) {
            card = *lead;
        } else if (n == 0 || !byLibrary[static_cast<std::size_t>(seat)]) {
            sds::Position p = trick;
            p.Hand = left;
            const sds::SolveResult solved = solver.Solve(p, -1, 1);
            if (solved.Code != SDS_OK) {
                error = "SolveBoard error " + std::to_string(solved.Code);
                return -1;
            }
            card = {solved.Cards[0].Suit, solved.Cards[0].Rank};
        } else {
            // Dummy's cards are chosen from the declarer's view.
            const int viewpoint = seat == dummy ? c.Declarer : seat;
            // The viewpoint's original 13 cards are taken from `deal` rather than `left`, in
            // suit-then-rank order.
            std::array<sds::Card, 13> dealt{};
            std::size_t i = 0;
            for (int suit = 0; suit < 4; ++suit) {
                for (int rank = 2; rank <= 14; ++rank) {
                    if ((deal[static_cast<std::size_t>(viewpoint)][static_cast<std::size_t>(suit)] & sds::Bit(rank)) != 0) {
                        dealt[i++] = {suit, rank};
                    }
                }
            }
            sds::GetSDResult result{};
            const auto start = std::chrono::steady_clock::now();
            const std::clock_t cpuStart = std::clock();
            const int rc = player.GetSD(dealt, result);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
            // A card forced by the rules is no decision.
            if (result[sds::getsd::Samples] > 0) {
                // Times are recorded before the return code is checked, so a decision that then
                // fails still adds its time.
                times.push_back(ms);
                cpuTimes.push_back(cpuMs);
            }
            if (rc != 0) {
                error = "GetSD error " + std::to_string(rc);
                return -1;
            }
            // The first two entries of the result are read as the suit and rank of the chosen
            // card.
            card = {result[0], result[1]};
        }
        auto& holding = left[static_cast<std::size_t>(seat)][static_cast<std::size_t>(card.Suit)];
        // A card follows suit when it leads the trick, matches the led suit, or comes from a hand
        // void in the led suit. This is checked before the card is removed.
        const bool follows = trick.TrickCount == 0 || card.Suit == trick.TrickSuit[0] ||
                             left[static_cast<std::size_t>(seat)][static_cast<std::size_t>(trick.TrickSuit[0])] == 0;
        // A card the seat does not hold, or one that fails to follow suit, stops the playout with
        // an error.
        if ((holding & sds::Bit(card.Rank)) == 0 || !follows) {
            error = "an illegal card was chosen";
            return -1;
        }
        holding &= ~sds::Bit(card.Rank);
        // The player is told every card, including those chosen by the solver, so its view of the
        // play stays in step with `left`.
        if (const int rc = player.PlayCard(card.Suit, card.Rank); rc != 0) {
            error = "PlayCard error " + std::to_string(rc);
            return -1;
        }
        // The first three cards are stored in the trick. The fourth is never stored, because the
        // trick is decided and cleared right away.
        if (trick.TrickCount < 3) {
            trick.TrickSuit[static_cast<std::size_t>(trick.TrickCount)] = card.Suit;
            trick.TrickRank[static_cast<std::size_t>(trick.TrickCount)] = card.Rank;
            ++trick.TrickCount;
            continue;
        }
        // The fourth card: find the winner, who leads next.
        int winner = trick.Leader;
        sds::Card best{trick.TrickSuit[0], trick.TrickRank[0]};
        for (int k = 1; k < 4; ++k) {
            const sds::Card played = k < 3 ? sds::Card{trick.TrickSuit[static_cast<std::size_t>(k)],
                                                       trick.TrickRank[static_cast<std::size_t>(k)]}
                                           : card;
            // A higher card of the same suit beats the best card so far. A card of another suit
            // beats it only when its suit equals the contract's strain.
            const bool beats = played.Suit == best.Suit ? played.Rank > best.Rank : played.Suit == c.Strain;
            if (beats) {
                best = played;
                winner = (trick.Leader + k) & 3;
            }
        }
        // A trick won by the declarer or dummy counts for the declarer.
        if (!AreOpponents(winner, c.Declarer)) ++declarerTricks;
        trick.Leader = winner;
        trick.TrickCount = 0;
        trick.TrickSuit = {};
        trick.TrickRank = {};
    }
    // After all 52 cards, the thirteen tricks are decided.
    return declarerTricks;
}

// Takes the values by copy, so sorting leaves the caller's list as it was. The value at the
// nearest rank is returned: with 20 values and 0.95, the index is 0.95 × 19 + 0.5 = 18.55,
// truncated to 18.
double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

}  // namespace

SingleDummyBenchResult RunSingleDummyBench(
    const SingleDummyBenchSettings& settings,
    const std::function<void(const SingleDummyBenchDeal&)>& progress) {
    sds::SingleDummySettings play;
    play.Samples = settings.Samples;
    // MinimumSamples is lowered so it never exceeds the samples asked for.
    play.MinimumSamples = std::min(play.MinimumSamples, settings.Samples);
    play.Threads = settings.Threads;
    sds::SingleDummyPlayer player(play);
    sds::DoubleDummySolver solver;
    std::vector<SingleDummyBenchDeal> played;
    std::string error;
    // The loop stops at the first error, and the deals played so far are still summarised.
    for (int i = 0; i < settings.Deals && error.empty(); ++i) {
        const DealtBoard board = DealFromSeed(settings.Seed + i);
        Hands deal{};
        for (int seat = 0; seat < 4; ++seat) {
            for (int suit = 0; suit < 4; ++suit) {
                deal[static_cast<std::size_t>(seat)][static_cast<std::size_t>(suit)] =
                    board.Holdings[static_cast<std::size_t>(seat)][static_cast<std::size_t>(suit)];
            }
        }
        BestContract contract;
        PlayBlockRequest request;
        std::optional<sds::Card> lead;
        sds::LeadRule leadRule;
        BidderContext bidder;
        if (settings.Bidding != nullptr) {
            // The auction's contract, led by the rules; the figure to beat is the one after the
            // lead.
            AttachBiddingData(bidder, *settings.Bidding);
            bidder.Vul = board.Vul;
            SeatDeal(bidder, board.Holdings);
            BidAllSeats(bidder, board.Dealer);
            // A passed-out auction leaves contract.Strain at -1, and the deal is skipped.
            if (IsBid(bidder.Auction.HighestBid)) {
                const CallCode bid = bidder.Auction.HighestBid;
                contract = {StrainOf(bid), LevelOf(bid), bidder.Auction.Declarer, 0};
                request.Contract = {bid, bidder.Auction.Doubled, bidder.Auction.Declarer,
                                    board.Vul};
                request.Shown = &bidder.Records;
                request.FirstDefender = bidder.Auction.FirstDefender;
                request.Responder = bidder.Auction.Responder;
                // The convention card is the one of the side of the declarer's left-hand opponent,
                // who makes the opening lead.
                request.LeadersCard = &bidder.Cards->Card(Side(LHO(bidder.Auction.Declarer)));
                TableHands hands = MakeTableHands();
                for (int seat = 0; seat < 4; ++seat)
                    hands[static_cast<std::size_t>(seat)].SetHoldings(
                        board.Holdings[static_cast<std::size_t>(seat)]);
                const LeadSituation situation =
                    LeadSituationFor(bid, bidder.Auction.Declarer, hands, &bidder);
                const CardCode card = ChooseOpeningLead(situation, LeadHints(situation)).Card;
                lead = sds::Card{SuitOf(card), RankOf(card)};
                // The rule is mutable so the captured reader can change its state across calls. It
                // converts each chosen CardCode into the player's card type.
                leadRule = [reader = LeadReader(situation)](const Hands& dealt) mutable {
                    const CardCode c = reader(dealt);
                    return sds::Card{SuitOf(c), RankOf(c)};
                };
                // The position after the lead has the leader's card removed and one card in the
                // trick. Its top card's score becomes the double-dummy figure.
                sds::Position afterLead;
                afterLead.Trump = contract.Strain;
                afterLead.Leader = NextSeat(contract.Declarer);
                afterLead.TrickCount = 1;
                afterLead.TrickSuit[0] = lead->Suit;
                afterLead.TrickRank[0] = lead->Rank;
                afterLead.Hand = deal;
                afterLead.Hand[static_cast<std::size_t>(afterLead.Leader)]
                              [static_cast<std::size_t>(lead->Suit)] &= ~sds::Bit(lead->Rank);
                const sds::SolveResult solved = solver.Solve(afterLead, -1, 1);
                if (solved.Code != SDS_OK) {
                    error = "SolveBoard error " + std::to_string(solved.Code);
                    // `break` ends the run; the error is reported in the result.
                    break;
                }
                contract.Tricks = solved.Cards[0].Score;
            }
        } else {
            const sds::TableResult table = solver.CalcTable(deal);
            contract = ChooseContract(deal, table.Tricks, board.Vul);
            // A failed table search forces Strain to -1, so the deal is skipped.
            if (table.Code != SDS_OK) contract.Strain = -1;
            request.Contract = {
                static_cast<CallCode>(3 + 5 * (contract.Level - 1) + std::max(contract.Strain, 0)),
                0, static_cast<TSeat>(contract.Declarer), board.Vul};
        }
        if (contract.Strain < 0) {
            SingleDummyBenchDeal skipped;
            skipped.Seed = board.Seed;
            skipped.Skipped = true;
            played.push_back(skipped);
            if (progress) progress(skipped);
            continue;
        }
        request.TimeTenths = settings.TimeTenths;
        request.Mode = settings.Scoring;
        // The request is built for dummy's seat, and SeatCards lists dummy's cards in
        // suit-then-rank order.
        request.Seat = Partner(contract.Declarer);
        std::size_t n = 0;
        for (int suit = 0; suit < 4; ++suit) {
            for (int rank = 2; rank <= Ace; ++rank) {
                if ((deal[request.Seat][static_cast<std::size_t>(suit)] & sds::Bit(rank)) != 0) {
                    request.SeatCards[n++] = MakeCard(suit, rank);
                }
            }
        }
        request.Seed = board.Seed;
        const PlayBlock block = BuildPlayBlock(request);

        const int declarer = contract.Declarer;
        std::array<bool, 4> declaringSide{};
        declaringSide[static_cast<std::size_t>(declarer)] = true;
        declaringSide[static_cast<std::size_t>(Partner(declarer))] = true;
        // The defending side is the complement of the declaring side.
        const std::array<bool, 4> defendingSide{!declaringSide[0], !declaringSide[1], !declaringSide[2], !declaringSide[3]};
        SingleDummyBenchDeal result;
        result.Seed = board.Seed;
        result.Strain = contract.Strain;
        result.Level = contract.Level;
        result.Declarer = declarer;
        result.DoubleDummyTricks = contract.Tricks;
        // The lambda shares the block, the lead, the time vectors and `error` across all three
        // playouts, so their decision times add to the same lists.
        const auto playOut = [&](const std::array<bool, 4>& byLibrary) {
            return PlayDeal(deal, contract, block, lead ? &*lead : nullptr, leadRule, byLibrary, player,
                            solver, result.DecisionMs, result.DecisionCpuMs, error);
        };
        result.DeclarerPlaysTricks = playOut(declaringSide);
        // Each later playout runs only if the previous one left no error.
        if (error.empty()) result.DefencePlaysTricks = playOut(defendingSide);
        if (error.empty()) result.AllPlayTricks = playOut({true, true, true, true});
        // A deal that failed part-way is dropped rather than recorded with partial figures.
        if (!error.empty()) break;
        played.push_back(result);
        if (progress) progress(result);
    }
    // The summary is built even after an error, from the deals completed before it.
    SingleDummyBenchResult out = SummarizeSingleDummyBench(played);
    out.Error = error;
    return out;
}

SingleDummyBenchResult SummarizeSingleDummyBench(const std::vector<SingleDummyBenchDeal>& deals) {
    SingleDummyBenchResult out;
    long long declarerLoss = 0;
    long long defenceLoss = 0;
    long long allDifference = 0;
    for (const SingleDummyBenchDeal& d : deals) {
        if (d.Skipped) {
            ++out.Skipped;
            continue;
        }
        // Declarer loss is positive when the library declarer takes fewer tricks than double
        // dummy. Defence loss is positive when the library defence lets more tricks through.
        declarerLoss += d.DoubleDummyTricks - d.DeclarerPlaysTricks;
        defenceLoss += d.DefencePlaysTricks - d.DoubleDummyTricks;
        allDifference += d.AllPlayTricks - d.DoubleDummyTricks;
        const int needed = d.Level + 6;
        const bool madeDoubleDummy = d.DoubleDummyTricks >= needed;
        // This counts contracts that make double dummy but that the library declarer went down in;
        // the next line counts the reverse for the defence.
        if (madeDoubleDummy && d.DeclarerPlaysTricks < needed) ++out.DeclarerLostMade;
        if (!madeDoubleDummy && d.DefencePlaysTricks >= needed) ++out.DefenceLetThrough;
        out.DecisionMs.insert(out.DecisionMs.end(), d.DecisionMs.begin(), d.DecisionMs.end());
        out.DecisionCpuMs.insert(out.DecisionCpuMs.end(), d.DecisionCpuMs.begin(), d.DecisionCpuMs.end());
        out.Deals.push_back(d);
    }
    // Means are taken over played deals only, and they stay 0 when every deal was skipped.
    if (!out.Deals.empty()) {
        const auto n = static_cast<double>(out.Deals.size());
        out.DeclarerLoss = static_cast<double>(declarerLoss) / n;
        out.DefenceLoss = static_cast<double>(defenceLoss) / n;
        out.AllDifference = static_cast<double>(allDifference) / n;
    }
    out.MedianMs = Percentile(out.DecisionMs, 0.5);
    out.P95Ms = Percentile(out.DecisionMs, 0.95);
    // A fraction of 1.0 picks the last sorted value, the longest decision.
    out.LongestMs = Percentile(out.DecisionMs, 1.0);
    out.MedianCpuMs = Percentile(out.DecisionCpuMs, 0.5);
    out.P95CpuMs = Percentile(out.DecisionCpuMs, 0.95);
    return out;
}

}  // namespace corvane
