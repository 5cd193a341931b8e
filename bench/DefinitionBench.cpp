// The definition database: assembling both sides' databases from the shipped files and cards
// (done after every card load), and the lookups the bidder makes for every candidate call.
#include "bidding/SideDatabases.h"
#include "cards/CallText.h"
#include "convention/CardFile.h"
#include "platform/DataFolder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

namespace corvane {
namespace {

// Resolved once when the program starts; both benchmarks read the definition files and the two
// cards from this folder.
const std::filesystem::path Data = platform::ShippedFilesFolder();

// Loads the definition files read-only, with the section order file beside them, and puts the two
// shipped cards on sides 1 and 2; a card that fails to read leaves that side's card as it was
// constructed.
struct Setup {
    Setup()
        : files(DefinitionFiles::ReadOnly(Data.string(), (Data / std::string(SectionOrderFileName)).string())) {
        for (int side = 1; side <= 2; ++side) {
            const char* name = side == 1 ? "Std American.cc" : "Two over One.cc";
            std::optional<ConventionCard> card = ReadCardFile(Data / name);
            if (card) {
                cards.Card(side) = *card;
            }
        }
        // Runs only after both sides' cards are set, as happens after a card load.
        cards.UpdateDefences();
    }
    DefinitionFiles files;
    ConventionCards cards;
};

void BM_BuildBothSideDatabases(benchmark::State& state) {
    // Setup and the databases object stay outside the timed loop, so each iteration rebuilds into
    // the same object.
    Setup setup;
    DefinitionDatabases databases;
    for (auto _ : state) {
        BuildDefinitionDatabases(setup.files, setup.cards, databases);
        benchmark::DoNotOptimize(databases);
    }
    // Counted from the last build: side 1's entries plus side 2's.
    state.counters["entries"] = databases.Side(1).Count() + databases.Side(2).Count();
}
BENCHMARK(BM_BuildBothSideDatabases)->Unit(benchmark::kMicrosecond);

// 100,000 lookups of keys built from random short auctions, as the bidder builds them for its
// candidates: most miss and go through the fallbacks.
void BM_HundredThousandLookups(benchmark::State& state) {
    Setup setup;
    DefinitionDatabases databases;
    BuildDefinitionDatabases(setup.files, setup.cards, databases);
    // A fixed seed, so every run builds the same 1000 keys.
    std::mt19937 random(7);
    std::vector<LookupSituation> situations(1000);
    std::vector<std::string> keys;
    for (LookupSituation& situation : situations) {
        CallCode highest = Pass;
        // Zero to four calls; the loop also stops early once the highest bid reaches code 30.
        const int length = static_cast<int>(random() % 5);
        for (int i = 0; i < length && highest < 30; ++i) {
            const int r = static_cast<int>(random() % 4);
            // One call in four is a pass; otherwise a bid one to three steps above the highest.
            // While nothing is bid, the max picks FirstBid - 1, so the bid is FirstBid, FirstBid +
            // 1 or FirstBid + 2.
            const CallCode call = r == 0 ? Pass : static_cast<CallCode>(std::max<int>(highest, FirstBid - 1) + 1 + random() % 3);
            if (call != Pass) highest = call;
            situation.Calls.push_back(call);
        }
        situation.Candidate = static_cast<CallCode>(std::max<int>(highest, FirstBid - 1) + 1 + random() % 4);
        // A candidate past LastBid becomes a pass.
        if (situation.Candidate > LastBid) situation.Candidate = Pass;
        situation.Restart = {"1N", '@'};
        keys.push_back(SequenceKey(situation.Calls, situation.Candidate, situation.Restart));
    }
    const std::vector<DefinitionEntry>& entries = databases.Side(1).Entries();
    // Every third key (0, 3, 6, ...) is replaced by a side-1 sequence, cycling through the
    // entries. Nothing is replaced if side 1 is empty.
    for (std::size_t i = 0; i < keys.size() && !entries.empty(); i += 3) {
        keys[i] = entries[(i / 3) % entries.size()].Sequence;  // hits among the misses
    }
    for (auto _ : state) {
        int found = 0;
        for (int i = 0; i < 100000; ++i) {
            const std::size_t k = static_cast<std::size_t>(i) % situations.size();
            // Because 1000 is even, key k always goes to side 1 + k % 2. So key 3, a side-1
            // sequence, is looked up in side 2.
            found += FindDefinition(databases.Side(1 + i % 2), keys[k], situations[k]).Found ? 1 : 0;
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_HundredThousandLookups)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane
