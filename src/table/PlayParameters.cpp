/*
 * Turns a contract, one seat's cards and what the auction showed into the integer block the play
 * solver takes. BuildPlayBlock writes the contract fields, the first caller's partner and the
 * leader's carding agreements. It then adds the per-trick payoffs from TrickPayoff, the seat's
 * thirteen cards as suit and rank pairs, and one shown record per seat converted from the bidder's
 * TBidInfo. Missing inputs fall back to a card with no agreements and to records that show
 * nothing.
 */
#include "table/PlayParameters.h"

#include "bidding/DefinitionLanguage.h"
#include "bidding/Verification.h"
#include "cards/BoardComparison.h"
#include "cards/ContractScore.h"
#include "convention/CardVocabulary.h"
#include "solver/PlayBlock.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace corvane {

namespace {

// Payoff by tricks over (+) or under (-) the contract, -4 .. +4, when IMPs are not used.
constexpr std::array<int, 9> UndoubledPayoff{0, 5, 10, 50, 100, 300, 500, 700, 900};
// Both tables are indexed by clamp(tricks - needed, -4, 4) + 4, so index 4 is the contract made
// exactly.
constexpr std::array<int, 9> DoubledPayoff{0, 5, 10, 50, 400, 500, 600, 700, 750};

// Offsets into one shown record beside those the solver names.
constexpr int ShownUnknown = -1;
constexpr int ShownAces = 3;
constexpr int ShownKings = 4;
constexpr int ShownQueens = 7;
constexpr int ShownStrength = 16;
// The two offsets after ShownKings are written as unknown for every seat.
constexpr int ShownStoppers = 20;

// The sampler counts high-card points only. A range in the bidder's points counts length points
// too, up to three in most hands, and takes a point off for an unguarded honour: as high cards
// it reaches this far below and above.
constexpr int LengthPointsAllowance = 3;
// For example, 12–14 in the bidder's points goes to the solver as 9–15 high-card points.
constexpr int UnguardedHonourAllowance = 1;

constexpr int PartnerOfFirstCallerAt = 6;
constexpr int CardingAt = 7;

// An ace or king count as the card's number reads it; -1 when the code is not a plain number.
int CountCode(const std::string& code) {
    int value = 0;
    const char* end = code.data() + code.size();
    const auto [at, ec] = std::from_chars(code.data(), end, value);
    // The whole text must parse. "2" gives 2, while an empty code or "2+" gives -1.
    return code.empty() || ec != std::errc() || at != end ? ShownUnknown : value;
}

}  // namespace

TrickPayoffs TrickPayoff(const PlayContract& c, ScoringMode mode, bool impPayoff) {
    const int level = LevelOf(c.Contract);
    const int needed = level + 6;
    const bool vulnerable = SeatVulnerable(c.Vul, c.Declarer);
    const auto score = [&](int tricks) {
        return ContractScore(c.Contract, c.Doubled, c.Declarer, tricks, vulnerable, mode);
    };
    TrickPayoffs payoff{};
    // IMP payoffs are measured from the score for exactly the tricks needed.
    const int made = score(needed);
    for (int t = 0; t <= 13; ++t) {
        if (impPayoff) {
            payoff[static_cast<std::size_t>(t)] = ImpsForDifference(score(t) - made);
        } else {
            const auto d = static_cast<std::size_t>(std::clamp(t - needed, -4, 4) + 4);
            const int value = c.Doubled == 0 ? UndoubledPayoff[d] : DoubledPayoff[d];
            // Values count up when East-West declare and are negated when North-South declare.
            payoff[static_cast<std::size_t>(t)] = Side(c.Declarer) == 1 ? value : -value;
        }
    }
    // The shift brings one end to zero. For North-South declaring undoubled, payoff[0] is 0 and
    // payoff[13] is -900; the shift of 900 turns the row into 900 down to 0.
    int shift = 0;
    if (payoff[0] < 0) {
        shift = -payoff[0];
    } else if (payoff[0] > 0 || payoff[13] <= 0) {
        shift = -payoff[13];
    }
    for (int& p : payoff) p += shift;
    return payoff;
}

int SuitStrengthFigure(const TBidInfo& shown, int suit) {
    const auto i = static_cast<std::size_t>(suit);
    const std::string& points = shown.SuitPointsCode[i];
    int figure = 0;
    // "F" followed by a digit gives that digit, so "F6" gives 6; "F" alone gives 0. Any other code
    // takes the low bound of its points range, never below 0.
    if (!points.empty() && points[0] == 'F') {
        figure = points.size() > 1 && std::isdigit(static_cast<unsigned char>(points[1]))
                     ? points[1] - '0'
                     : 0;
    } else if (!points.empty()) {
        figure = std::max(0, PointsCode(points, 0, MostPoints, DefinitionContext{}).Low);
    }
    figure = std::max(figure, QualityMinimum(shown.SuitQualityCode[i]));
    // A shown first control with two or more cards lifts the figure to 4, and a second control
    // with three or more lifts it to 3. A shown king gives 3, or 7 when all four aces were shown;
    // four aces without the king give 4.
    if (shown.FirstControl[i] == ShownYes && shown.MinLen[i] > 1) figure = std::max(figure, 4);
    if (shown.SecondControl[i] == ShownYes && shown.MinLen[i] > 2) figure = std::max(figure, 3);
    const bool king = shown.KingInSuit[i] == 1;
    if (shown.AcesCode == "4") {
        figure = std::max(figure, king ? 7 : 4);
    } else if (king) {
        figure = std::max(figure, 3);
    }
    return figure;
}

int PartnerOfFirstCaller(TSeat declarer, TSeat firstDefender, TSeat responder) {
    // Any value beyond West means no first caller, which gives -1. When the caller sits on
    // declarer's side the result is the responder (or -1); otherwise it is the caller's partner.
    if (firstDefender > West) return ShownUnknown;
    if (declarer == firstDefender || declarer == Partner(firstDefender)) {
        return responder > West ? ShownUnknown : responder;
    }
    return Partner(firstDefender);
}

std::array<std::int32_t, 4> CardingValues(const ConventionCard& card, bool noTrump) {
    std::array<std::int32_t, 4> v{};
    // The first value is 1 or 2 by the lead code for the strain, plus 4 when SIG reads "A", so it
    // ranges from 1 to 6.
    v[0] = card.Value(noTrump ? "CARDN" : "CARDS") == "UDCA" ? 2 : 1;
    if (card.Value("SIG") == "A") v[0] += 4;
    v[1] = card.Value("TSPF") == Ticked ? 2 : card.Value("TECHO") == Ticked ? 1 : 0;
    const std::string& discard = card.Value("1DN");
    v[2] = discard == "LAV" || discard == "OE" || discard == "UD" ? 4 : 3;
    v[3] = card.Value("SAKX") == "1" ? 1 : 0;
    return v;
}

PlayBlock BuildPlayBlock(const PlayBlockRequest& r) {
    namespace layout = sds::block;
    PlayBlock b{};
    b[layout::Trump] = StrainOf(r.Contract.Contract);
    b[layout::Level] = LevelOf(r.Contract.Contract);
    b[layout::Doubled] = r.Contract.Doubled;
    b[layout::Vulnerable] = SeatVulnerable(r.Contract.Vul, r.Contract.Declarer) ? 1 : 0;
    b[layout::Declarer] = r.Contract.Declarer;
    b[layout::Seat] = r.Seat;
    b[PartnerOfFirstCallerAt] =
        PartnerOfFirstCaller(r.Contract.Declarer, r.FirstDefender, r.Responder);
    const ConventionCard noAgreements;
    // Without the leader's card, the values are read from a card with no agreements.
    const auto carding = CardingValues(r.LeadersCard != nullptr ? *r.LeadersCard : noAgreements,
                                       StrainOf(r.Contract.Contract) == NoTrump);
    std::copy(carding.begin(), carding.end(), b.begin() + CardingAt);
    const TrickPayoffs payoff = TrickPayoff(r.Contract, r.Mode, r.ImpPayoff);
    std::copy(payoff.begin(), payoff.end(), b.begin() + layout::Payoff);
    for (std::size_t i = 0; i < 13; ++i) {
        b[layout::SeatCards + 2 * i] = SuitOf(r.SeatCards[i]);
        b[layout::SeatCards + 2 * i + 1] = RankOf(r.SeatCards[i]);
    }
    ShownRecords nothingShown;
    // Without records, fresh ones are reset so that nothing counts as shown.
    nothingShown.Reset(North);
    const ShownRecords& records = r.Shown != nullptr ? *r.Shown : nothingShown;
    for (int seat = 0; seat < 4; ++seat) {
        const TBidInfo& shown = records.Shown[static_cast<std::size_t>(seat)];
        const auto at = static_cast<std::size_t>(layout::Shown + seat * layout::ShownSize);
        // Marks the seat's record as present.
        b[at] = 1;
        const bool highCards = shown.PointsAreHCP != 0;
        // Bidder's points are widened to high cards by the two allowances. A range already in high
        // cards passes through unchanged.
        b[at + layout::ShownMinPoints] =
            highCards ? shown.MinPts : std::max(shown.MinPts - LengthPointsAllowance, 0);
        b[at + layout::ShownMaxPoints] =
            highCards ? shown.MaxPts : std::min(shown.MaxPts + UnguardedHonourAllowance, MostPoints);
        b[at + ShownAces] = CountCode(shown.AcesCode);
        b[at + ShownKings] = CountCode(shown.KingsCode);
        b[at + ShownKings + 1] = ShownUnknown;
        b[at + ShownKings + 2] = ShownUnknown;
        b[at + ShownQueens] = shown.QueenCount;
        for (std::size_t suit = 0; suit < 4; ++suit) {
            b[at + layout::ShownMinLength + suit] = shown.MinLen[suit];
            b[at + layout::ShownMaxLength + suit] = shown.MaxLen[suit];
            b[at + ShownStrength + suit] = SuitStrengthFigure(shown, static_cast<int>(suit));
            b[at + ShownStoppers + suit] = shown.Stopper[suit];
        }
    }
    // Matchpoint scoring plays for tricks; other scoring plays for the contract.
    b[layout::PlayGoal] = r.Mode == MatchpointScoring ? sds::PlayForTricks : sds::PlayForContract;
    b[layout::TimeAllowance] = r.TimeTenths;
    b[layout::Seed] = r.Seed;
    return b;
}

}  // namespace corvane
