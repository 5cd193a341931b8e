// The C entry points. Each SolveBoard thread index owns one solver, created on first use;
// CalcDDtable has a solver of its own; the card play and the bid simulation share the single-dummy
// player's workers.
#include "solver/DoubleDummy.h"
#include "solver/SimBid.h"
#include "solver/SimLead.h"
#include "solver/SingleDummy.h"
#include "solver/sds.h"

#include <climits>
#include <memory>
#include <mutex>
#include <new>

namespace {

using corvane::sds::DoubleDummySolver;

// A function-local static, so the mutex is built on first use from whichever thread comes first.
std::mutex& SolverMutex() {
    static std::mutex mutex;
    return mutex;
}

// nullptr when the memory cannot be had.
DoubleDummySolver* SolverFor(int index) {
    // One slot per SolveBoard thread index plus one for the table. A slot is filled on first use,
    // and after a failed allocation it stays empty, so a later call tries again.
    static std::unique_ptr<DoubleDummySolver> solvers[SDS_MAX_THREADS + 1];
    // The lock covers only finding or creating the slot; the solve that follows runs outside it.
    const std::lock_guard lock(SolverMutex());
    if (!solvers[index]) {
        try {
            solvers[index] = std::make_unique<DoubleDummySolver>();
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }
    return solvers[index].get();
}

// The table has no thread argument; its solver sits after the SolveBoard ones.
constexpr int TableSolverIndex = SDS_MAX_THREADS;
std::mutex& TableMutex() {
    static std::mutex mutex;
    return mutex;
}

int32_t NodesValue(std::uint64_t nodes) {
    // Node counts past INT32_MAX come back as INT32_MAX rather than wrapping negative in the C
    // result.
    return nodes > static_cast<std::uint64_t>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(nodes);
}

}  // namespace

extern "C" int32_t SolveBoard(int32_t trump, int32_t leader, int32_t trickSuit0, int32_t trickSuit1,
                              int32_t trickSuit2, int32_t trickRank0, int32_t trickRank1,
                              int32_t trickRank2, int32_t northClubs, int32_t northDiamonds,
                              int32_t northHearts, int32_t northSpades, int32_t eastClubs,
                              int32_t eastDiamonds, int32_t eastHearts, int32_t eastSpades,
                              int32_t southClubs, int32_t southDiamonds, int32_t southHearts,
                              int32_t southSpades, int32_t westClubs, int32_t westDiamonds,
                              int32_t westHearts, int32_t westSpades, int32_t target,
                              int32_t solutions, int32_t mode, int32_t* result, int32_t threadIndex) {
    (void)mode;  // answers do not depend on it
    // The bound excludes TableSolverIndex, so SolveBoard never gets the table's solver.
    if (result == nullptr || threadIndex < 0 || threadIndex >= SDS_MAX_THREADS) return SDS_BAD_DEAL;
    corvane::sds::Position p;
    p.Trump = trump;
    p.Leader = leader;
    const int32_t suits[3] = {trickSuit0, trickSuit1, trickSuit2};
    const int32_t ranks[3] = {trickRank0, trickRank1, trickRank2};
    // The cards on the table are the leading ranks that are set; a gap ends them.
    while (p.TrickCount < 3 && ranks[p.TrickCount] != 0) {
        p.TrickSuit[p.TrickCount] = suits[p.TrickCount];
        p.TrickRank[p.TrickCount] = ranks[p.TrickCount];
        ++p.TrickCount;
    }
    for (int i = p.TrickCount; i < 3; ++i) {
        if (ranks[i] != 0) return SDS_BAD_DEAL;
    }
    const int32_t holdings[16] = {northClubs, northDiamonds, northHearts, northSpades,
                                  eastClubs,  eastDiamonds,  eastHearts,  eastSpades,
                                  southClubs, southDiamonds, southHearts, southSpades,
                                  westClubs,  westDiamonds,  westHearts,  westSpades};
    // The holdings are seat by seat, North to West, each from clubs to spades, so i / 4 is the
    // seat and i % 4 the suit. Only negative values are turned away here.
    for (int i = 0; i < 16; ++i) {
        if (holdings[i] < 0) return SDS_BAD_DEAL;
        p.Hand[i / 4][i % 4] = static_cast<corvane::sds::Ranks>(holdings[i]);
    }
    DoubleDummySolver* solver = SolverFor(threadIndex);
    if (solver == nullptr) return SDS_OUT_OF_MEMORY;
    // The Solve call keeps or clears this solver's table memory depending on the previous solve
    // with the same thread index.
    const corvane::sds::SolveResult solved = solver->Solve(p, target, solutions);
    // On an error the result array is left as it was.
    if (solved.Code != SDS_OK) return solved.Code;
    // The whole result is zeroed first, so the slots past Count read 0.
    for (int i = 0; i < SDS_SOLVE_RESULT_SIZE; ++i) result[i] = 0;
    result[0] = NodesValue(solved.Nodes);
    // After nodes and count come four 13-wide columns starting at 2, 15, 28 and 41: suits, ranks,
    // equal lower cards and scores. Card 0 uses 2, 15, 28 and 41; card 1 uses 3, 16, 29 and 42.
    result[1] = solved.Count;
    for (int i = 0; i < solved.Count; ++i) {
        result[2 + i] = solved.Cards[i].Suit;
        result[15 + i] = solved.Cards[i].Rank;
        result[28 + i] = static_cast<int32_t>(solved.Cards[i].Equals);
        result[41 + i] = solved.Cards[i].Score;
    }
    return SDS_OK;
}

extern "C" int32_t CalcDDtable(int32_t northClubs, int32_t northDiamonds, int32_t northHearts,
                               int32_t northSpades, int32_t eastClubs, int32_t eastDiamonds,
                               int32_t eastHearts, int32_t eastSpades, int32_t southClubs,
                               int32_t southDiamonds, int32_t southHearts, int32_t southSpades,
                               int32_t westClubs, int32_t westDiamonds, int32_t westHearts,
                               int32_t westSpades, int32_t* result) {
    // Arguments are checked before any lock is taken.
    if (result == nullptr) return SDS_BAD_DEAL;
    const int32_t holdings[16] = {northClubs, northDiamonds, northHearts, northSpades,
                                  eastClubs,  eastDiamonds,  eastHearts,  eastSpades,
                                  southClubs, southDiamonds, southHearts, southSpades,
                                  westClubs,  westDiamonds,  westHearts,  westSpades};
    corvane::sds::Holdings hands{};
    for (int i = 0; i < 16; ++i) {
        if (holdings[i] < 0) return SDS_BAD_DEAL;
        hands[i / 4][i % 4] = static_cast<corvane::sds::Ranks>(holdings[i]);
    }
    // Every CalcDDtable call shares one solver, so the calls run one at a time. This lock is taken
    // before SolverFor takes the solver mutex, always in that order.
    const std::lock_guard lock(TableMutex());
    DoubleDummySolver* solver = SolverFor(TableSolverIndex);
    if (solver == nullptr) return SDS_OUT_OF_MEMORY;
    const corvane::sds::TableResult table = solver->CalcTable(hands);
    if (table.Code != SDS_OK) return table.Code;
    for (int strain = 0; strain < corvane::sds::Strains; ++strain) {
        // Twenty values, indexed strain * 4 + seat. For example, no trump (strain 4) for seat 1 is
        // result[17].
        for (int seat = 0; seat < 4; ++seat) result[strain * 4 + seat] = table.Tricks[strain][seat];
    }
    return SDS_OK;
}

namespace {

using corvane::sds::SingleDummyPlayer;

// The library's copy of the hand in play, shared by every caller.
std::mutex& PlayMutex() {
    // Every play entry point below takes this lock before touching Player() or its pool.
    static std::mutex mutex;
    return mutex;
}

SingleDummyPlayer& Player() {
    // One player for the whole library, built on first use.
    static SingleDummyPlayer player;
    return player;
}

corvane::sds::Block BlockValues(const SdsBlock& block) {
    corvane::sds::Block values{};
    // Copies the C block into the array the solver reads.
    for (int i = 0; i < SDS_BLOCK_SIZE; ++i) values[static_cast<std::size_t>(i)] = block.value[i];
    return values;
}

}  // namespace

extern "C" int32_t Initialize(SdsBlock block) {
    const std::lock_guard lock(PlayMutex());
    return Player().Initialize(BlockValues(block));
}

extern "C" int32_t SetLeadRule(SdsLeadRule rule, void* context) {
    const std::lock_guard lock(PlayMutex());
    // A null rule removes any rule set before.
    if (rule == nullptr) {
        Player().SetLeadRule(nullptr);
        return 0;
    }
    // The lambda keeps rule and context by value and runs later, when the player calls it. It
    // flattens the hands seat by seat in the same order SolveBoard takes them.
    Player().SetLeadRule([rule, context](const corvane::sds::Hands& dealt) {
        int32_t holdings[16];
        for (int seat = 0; seat < 4; ++seat) {
            for (int suit = 0; suit < 4; ++suit)
                holdings[seat * 4 + suit] = static_cast<int32_t>(dealt[static_cast<std::size_t>(seat)][static_cast<std::size_t>(suit)]);
        }
        // If the callback writes nothing, the card returned is suit -1, which ValidCard rejects.
        int32_t suit = -1;
        int32_t rank = 0;
        rule(context, holdings, &suit, &rank);
        return corvane::sds::Card{suit, rank};
    });
    return 0;
}

extern "C" int32_t PlayCard(int32_t suit, int32_t rank) {
    const std::lock_guard lock(PlayMutex());
    return Player().PlayCard(suit, rank);
}

extern "C" int32_t TakeBackCard(void) {
    const std::lock_guard lock(PlayMutex());
    return Player().TakeBackCard();
}

extern "C" int32_t GetSD(int32_t suit0, int32_t rank0, int32_t suit1, int32_t rank1, int32_t suit2,
                         int32_t rank2, int32_t suit3, int32_t rank3, int32_t suit4, int32_t rank4,
                         int32_t suit5, int32_t rank5, int32_t suit6, int32_t rank6, int32_t suit7,
                         int32_t rank7, int32_t suit8, int32_t rank8, int32_t suit9, int32_t rank9,
                         int32_t suit10, int32_t rank10, int32_t suit11, int32_t rank11,
                         int32_t suit12, int32_t rank12, int32_t* result) {
    // A null result is refused before the lock is taken or any card is read.
    if (result == nullptr) return SDS_BAD_HAND;
    const std::array<corvane::sds::Card, 13> dealt{{{suit0, rank0},
                                                    {suit1, rank1},
                                                    {suit2, rank2},
                                                    {suit3, rank3},
                                                    {suit4, rank4},
                                                    {suit5, rank5},
                                                    {suit6, rank6},
                                                    {suit7, rank7},
                                                    {suit8, rank8},
                                                    {suit9, rank9},
                                                    {suit10, rank10},
                                                    {suit11, rank11},
                                                    {suit12, rank12}}};
    // The values start zeroed, and all SDS_GETSD_RESULT_SIZE entries are copied out whatever code
    // GetSD returns.
    corvane::sds::GetSDResult values{};
    const std::lock_guard lock(PlayMutex());
    const int32_t code = Player().GetSD(dealt, values);
    for (int i = 0; i < SDS_GETSD_RESULT_SIZE; ++i) result[i] = values[static_cast<std::size_t>(i)];
    return code;
}

extern "C" int32_t SimBid(SdsBlock block, int32_t candidate, int32_t* result) {
    (void)candidate;  // the caller always passes 1; one candidate is simulated per call
    if (result == nullptr) return SDS_BAD_BLOCK;
    corvane::sds::SimBidResult counts{};
    const std::lock_guard lock(PlayMutex());
    // The simulation runs on the player's pool under the play lock, so it never overlaps card play
    // or another simulation.
    const int32_t code = corvane::sds::SimulateBid(BlockValues(block), corvane::sds::SimBidSettings{},
                                                   Player().Pool(), counts);
    // The counts are copied even when the code is an error.
    for (int i = 0; i < SDS_SIMBID_RESULT_SIZE; ++i) result[i] = counts[static_cast<std::size_t>(i)];
    return code;
}

extern "C" int32_t SimLead(SdsBlock block, int32_t* result) {
    if (result == nullptr) return SDS_BAD_BLOCK;
    corvane::sds::SimLeadResult simulated;
    const std::lock_guard lock(PlayMutex());
    const int32_t code = corvane::sds::SimulateLead(BlockValues(block), corvane::sds::SimBidSettings{},
                                                    Player().Pool(), simulated);
    // Slot 0 gets a positive code and 0 otherwise. The 52 tricks follow at 1 + suit * 13 + rank -
    // 2, so suit 3 rank 14 lands at 52.
    result[0] = code > 0 ? code : 0;
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 2; rank <= 14; ++rank)
            result[1 + suit * 13 + rank - 2] = simulated.Tricks[static_cast<std::size_t>(suit)][static_cast<std::size_t>(rank)];
    }
    // The caller gets the raw code, which can differ from slot 0 when it is zero or negative.
    return code;
}
