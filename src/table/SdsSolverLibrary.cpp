/*
 * Wraps the C solver library. Each method packs the table's arrays into the flat arguments the C
 * functions take, and unpacks their results into the table's fixed-size arrays. The C side keeps
 * the hand in play, so PlayCard and TakeBackCard pass only the card. The lead rule reaches the
 * library as a plain callback whose context is the stored std::function.
 */
#include "table/SdsSolverLibrary.h"

#include "solver/sds.h"

#include <algorithm>
#include <tuple>

namespace corvane {

// These tie the table's array sizes to the library's own constants, so a change of layout on
// either side stops the build.
static_assert(std::tuple_size_v<SolveResult> == SDS_SOLVE_RESULT_SIZE);
static_assert(std::tuple_size_v<DDTableResult> == SDS_TABLE_RESULT_SIZE);
static_assert(std::tuple_size_v<GetSDResult> == SDS_GETSD_RESULT_SIZE);
static_assert(PlayBlockSize == SDS_BLOCK_SIZE);

namespace {

// The table asks for every card of the best score, single-threaded, from the interface thread.
constexpr std::int32_t TargetMostTricks = -1;
constexpr std::int32_t AllBestCards = 2;
constexpr std::int32_t ReuseTables = 1;
constexpr std::int32_t TableThread = 0;

// Holdings are indexed by seat and then suit; SolveBoard and CalcDDtable pass all sixteen in that
// order.
std::int32_t H(const DealHoldings& d, int seat, int suit) {
    return static_cast<std::int32_t>(d[static_cast<size_t>(seat)][static_cast<size_t>(suit)]);
}

}  // namespace

std::int32_t SdsSolverLibrary::Initialize(const PlayBlock& block) {
    SdsBlock values{};
    // The block is copied value by value into the library's own struct; the two sizes are equal by
    // the assertion above.
    std::copy(block.begin(), block.end(), values.value);
    return ::Initialize(values);
}

std::int32_t SdsSolverLibrary::PlayCard(int suit, int rank) { return ::PlayCard(suit, rank); }

void SdsSolverLibrary::SetLeadRule(LeadRule rule) {
    leadRule_ = std::move(rule);
    // An empty rule unregisters the callback rather than registering one that would call an empty
    // function.
    if (!leadRule_) {
        ::SetLeadRule(nullptr, nullptr);
        return;
    }
    // The lambda captures nothing, so it converts to a C function pointer; the rule itself arrives
    // through the context pointer, which is the address of leadRule_.
    const auto call = [](void* context, const std::int32_t* holdings, std::int32_t* suit,
                         std::int32_t* rank) {
        DealHoldings deal{};
        for (std::size_t seat = 0; seat < 4; ++seat) {
            // The library hands the deal as sixteen values, seat by seat with four suits each, so
            // seat 2 suit 1 is at 9.
            for (std::size_t s = 0; s < 4; ++s) deal[seat][s] = static_cast<Holding>(holdings[seat * 4 + s]);
        }
        // A result that is not a card goes back as suit -1 and rank 0.
        const CardCode card = (*static_cast<const LeadRule*>(context))(deal);
        *suit = IsCard(card) ? SuitOf(card) : -1;
        *rank = IsCard(card) ? RankOf(card) : 0;
    };
    ::SetLeadRule(call, &leadRule_);
}

std::int32_t SdsSolverLibrary::SimLead(const PlayBlock& block, LeadTricks& tricks) {
    SdsBlock values{};
    std::copy(block.begin(), block.end(), values.value);
    std::array<std::int32_t, SDS_SIMLEAD_RESULT_SIZE> result{};
    const std::int32_t code = ::SimLead(values, result.data());
    // Entry 0 of the result is never copied. Suit s, rank r sits at 1 + s*13 + r - 2, so suit 3
    // rank 14 is read from 52. Ranks 0 and 1 of every suit stay 0.
    tricks = {};
    for (std::size_t suit = 0; suit < 4; ++suit) {
        for (std::size_t rank = 2; rank <= 14; ++rank) tricks[suit][rank] = result[1 + suit * 13 + rank - 2];
    }
    return code;
}

std::int32_t SdsSolverLibrary::TakeBackCard() { return ::TakeBackCard(); }

std::int32_t SdsSolverLibrary::GetSD(const std::array<CardCode, 13>& c, GetSDResult& result) {
    const auto s = [&](std::size_t i) { return SuitOf(c[i]); };
    const auto r = [&](std::size_t i) { return RankOf(c[i]); };
    // Each of the 13 cards is passed as its suit followed by its rank.
    return ::GetSD(s(0), r(0), s(1), r(1), s(2), r(2), s(3), r(3), s(4), r(4), s(5), r(5), s(6),
                   r(6), s(7), r(7), s(8), r(8), s(9), r(9), s(10), r(10), s(11), r(11), s(12),
                   r(12), result.data());
}

std::int32_t SdsSolverLibrary::SolveBoard(const SolvePosition& p, SolveResult& result) {
    const DealHoldings& d = p.Holdings;
    // The trick in progress goes as three suits and then three ranks, followed by the sixteen
    // holdings.
    return ::SolveBoard(p.Trump, p.Leader, p.TrickSuits[0], p.TrickSuits[1], p.TrickSuits[2],
                        p.TrickRanks[0], p.TrickRanks[1], p.TrickRanks[2], H(d, 0, 0), H(d, 0, 1),
                        H(d, 0, 2), H(d, 0, 3), H(d, 1, 0), H(d, 1, 1), H(d, 1, 2), H(d, 1, 3),
                        H(d, 2, 0), H(d, 2, 1), H(d, 2, 2), H(d, 2, 3), H(d, 3, 0), H(d, 3, 1),
                        H(d, 3, 2), H(d, 3, 3), TargetMostTricks, AllBestCards, ReuseTables,
                        result.data(), TableThread);
}

std::int32_t SdsSolverLibrary::CalcDDtable(const DealHoldings& d, DDTableResult& result) {
    return ::CalcDDtable(H(d, 0, 0), H(d, 0, 1), H(d, 0, 2), H(d, 0, 3), H(d, 1, 0), H(d, 1, 1),
                         H(d, 1, 2), H(d, 1, 3), H(d, 2, 0), H(d, 2, 1), H(d, 2, 2), H(d, 2, 3),
                         H(d, 3, 0), H(d, 3, 1), H(d, 3, 2), H(d, 3, 3), result.data());
}

}  // namespace corvane
