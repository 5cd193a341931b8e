// The computer's opening lead: every suit the leader holds is valued from its top cards, its
// length, the contract and what the auction showed, and the lead comes from the suit valued
// highest. The search never chooses the opening lead: it would see all four hands.
#pragma once

#include "bidding/BidInfo.h"
#include "bidding/BidderContext.h"
#include "bidding/MeaningCodes.h"
#include "cards/Hands.h"
#include "table/SolverLibrary.h"

#include <array>
#include <string>

namespace corvane {

// What the leader goes by: the contract, the four hands with their evaluation figures, and what
// each player showed in the auction. The leader is declarer's left-hand opponent.
struct LeadSituation {
    CallCode Contract = BidCode(1, NoTrump);
    TSeat Declarer = South;
    TableHands Hands = MakeTableHands();
    ShownRecords Records;
    std::array<MeaningSet, 4> Meanings;
    std::array<std::array<bool, 4>, 4> ShownByDouble{};  // [seat][suit]

    TSeat Leader() const { return LHO(Declarer); }
    TSeat Dummy() const { return Partner(Declarer); }
    int Level() const { return LevelOf(Contract); }
    Strain Trump() const { return StrainOf(Contract); }
    const TBidInfo& Shown(TSeat seat) const { return Records.Shown[seat]; }
};

// Whether the bidder's state belongs to these cards (as dealt).
bool SameDeal(const BidderContext& known, const TableHands& hands);

// The situation at the table's opening lead. `known` is the bidder's state after the auction;
// without it (or when it belongs to other cards) nothing counts as shown and the hands are
// evaluated afresh.
LeadSituation LeadSituationFor(CallCode contract, TSeat declarer, const TableHands& hands,
                               const BidderContext* known);

// Sure tricks from the top: per suit the unbroken run of ranks from the ace down, summed.
int TopTricks(const THands& hand);

// How far the leader leans to the attacking figure of a lead (1.0) or the passive one (0.0):
// attack when the opponents have strength to spare or the leader's side is weak.
double MixFactor(const LeadSituation& s);

// Whether an opponent of the leader has shown the suit.
bool OpponentShowsSuit(const LeadSituation& s, int suit);

// "X " when partner showed more than 10 points, then "+H" for partner's suits and "-s" for the
// opponents' suits, clubs first.
std::string LeadHints(const LeadSituation& s);

struct OpeningLeadChoice {
    CardCode Card = NoCard;
    std::array<int, 4> Values{};  // per suit; suits not held stay at NotHeld
    std::array<CardCode, 4> SuitCards{NoCard, NoCard, NoCard, NoCard};  // the card led from each suit
    static constexpr int NotHeld = -1000;
};

// The lead and the value of every suit held. On equal values the higher suit leads.
OpeningLeadChoice ChooseOpeningLead(const LeadSituation& s, const std::string& hints);

// The block the lead simulation takes: the contract, the leader's cards and what the auction
// showed, with the time of a simulated call (`simBidTime` seconds, halved as for a call).
PlayBlock LeadSimulationBlock(const LeadSituation& s, int doubled, Vulnerability vul,
                              int simBidTime, std::int32_t seed);

// A candidate within this many tricks a layout of the best simulated one counts as its equal.
inline constexpr double LeadSimulationMargin = 0.15;

// The simulated lead among the rules' card from each suit: the candidate the layouts give the
// defence the most tricks with, where the rules' values decide among equals. The rules' own
// lead when no layout was solved.
CardCode ChooseSimulatedLead(const OpeningLeadChoice& rules, const LeadTricks& tricks, int layouts);

// The leads the rules choose after the same auction from other cards, what the auction showed
// staying as it is. A seat dealt the cards it holds in the situation keeps the figures it was
// judged by; other seats are evaluated afresh. With `chosenSuit` (a suit the simulation chose)
// the card the rules lead from that suit.
class LeadReader {
public:
    explicit LeadReader(const LeadSituation& s, int chosenSuit = -1);
    CardCode operator()(const DealHoldings& deal);

private:
    LeadSituation original_;
    LeadSituation work_;  // judges layout after layout without copies of the situation
    int chosenSuit_;
};

}  // namespace corvane
