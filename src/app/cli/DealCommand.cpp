// corvane-cli deal: deals boards, reproducibly by seed or by a named practice pattern, and stores
// them in "New Hands.ini" of the data folder as the table does; or measures how often a practice
// pattern occurs.
#include "app/cli/CliCommand.h"

#include "cards/Dealer.h"
#include "cards/Diagram.h"
#include "cards/NewBoard.h"
#include "cards/PracticeChecks.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/UserName.h"
#include "settings/PatternFile.h"
#include "settings/PlayerFile.h"
#include "table/BridgeHandFile.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>

namespace corvane::cli {
namespace {

// The deal command's options; count is a number of boards, or of frequency batches with
// --frequency.
struct DealOptions {
    std::optional<std::int32_t> seed;
    std::optional<int> board;
    std::string practice;  // a pattern of "Patterns.txt"
    int count = 1;
    bool frequency = false;
};

// Prints the board heading, the diagram, the PBN Deal string from the dealer's seat and the seed
// text that reproduces the board.
void PrintBoard(int board, const BoardRecord& dealt) {
    std::cout << "Board " << board << "   Dealer: " << SeatNames[dealt.Dealer]
              << "   Vulnerable: " << VulnerabilityNames[dealt.Vul] << "\n\n"
              << DealDiagram(dealt.Holdings) << "\n"
              << "Deal: " << PbnDealString(dealt.Holdings, dealt.Dealer) << "\n"
              << "Seed: " << dealt.SeedText << "\n";
}

// The names a board dealt here gets: the player chosen at start-up and the sides' teams.
BoardNaming Naming(const std::string& folder) {
    // Without a start-up player the operating-system user name is passed to WelcomeAnswer, and the
    // name is empty when that gives nothing.
    std::string name = StartupPlayer(folder);
    if (name.empty()) name = WelcomeAnswer(platform::UserName(), false).value_or("");
    PlayerSettings player(folder);
    player.LoadPlayer(name);
    BoardNaming naming;
    naming.CurrentPlayer = name;
    naming.HandsPlayed = player.Values.HandsPlayed;
    naming.NSTeam = TeamName(player.Values.NSCnvt);
    naming.EWTeam = TeamName(player.Values.EWCnvt);
    return naming;
}

// Writes the message to stderr and leaves the command through Failure.
[[noreturn]] void Fail(const std::string& message) {
    std::cerr << "corvane-cli: " << message << '\n';
    throw Failure();
}

// Any error text from PrepareDataFolder ends the command, even when a folder is returned.
std::string PreparedFolder() {
    std::string error;
    const std::string folder = platform::PrepareDataFolder(error);
    if (!error.empty()) Fail(error);
    return folder;
}

// Loads the pattern file and requires name to be one of its offered names; otherwise the message
// lists every offered name, one per indented line.
PatternFile LoadPatterns(const std::string& folder, const std::string& name) {
    PatternFile patterns;
    if (const std::string error = patterns.Load(folder); !error.empty()) Fail(error);
    const auto names = patterns.OfferedNames();
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        std::string known;
        for (const auto& n : names) known += "\n  " + n;
        Fail("no practice pattern \"" + name + "\" in " + folder + std::string(PatternFileName) +
             "; the patterns are:" + known);
    }
    return patterns;
}

// Draws the pattern's alternatives afresh and refuses a pattern that cannot be dealt.
void ApplyPattern(const PatternFile& patterns, const std::string& name, RandomGenerator& random,
                  PracticePattern& pattern) {
    // Apply returns text naming what is missing, empty on success; pattern then holds freshly
    // drawn alternatives.
    if (const std::string missing = patterns.Apply(name, random, pattern); !missing.empty())
        Fail(missing);
    // The check runs on a copy, so pattern stays as Apply left it; only the first problem is
    // shown.
    PracticePattern checked = pattern;
    const auto problems = CheckPracticePattern(checked);
    if (!problems.empty()) Fail(name + ": " + problems.front());
}

// The frequency test: one batch of the dealer's full shuffle count, timed.
void RunFrequency(const DealOptions& opts) {
    const std::string folder = PreparedFolder();
    const PatternFile patterns = LoadPatterns(folder, opts.practice);
    DealingState state;
    // Without --seed the run uses a high-resolution seed, so counts differ from run to run.
    state.Generator.SetSeed(opts.seed.value_or(platform::HighResolutionSeed()));
    PracticePattern pattern;
    // The pattern's alternatives are drawn once for the whole count, unlike RunDeal, which draws
    // them again for each board.
    ApplyPattern(patterns, opts.practice, state.Generator, pattern);
    const double start = platform::MillisecondsNow();
    FrequencyCount total;
    // Each batch is one CountPatternFrequency call; passes and attempts are summed so the share
    // covers every batch.
    for (int batch = 0; batch < opts.count; ++batch) {
        const FrequencyCount count = CountPatternFrequency(state, pattern);
        total.Passes += count.Passes;
        total.Attempts += count.Attempts;
    }
    // The time covers only the counting loop, not loading the folder or the patterns.
    std::cout << opts.practice << ": " << FrequencyShareText(total.Passes, total.Attempts) << "\n"
              << FrequencySampleText(total.Attempts) << "\n"
              << "Time: " << static_cast<long long>(platform::MillisecondsNow() - start) << " ms\n";
}

void RunDeal(const DealOptions& opts) {
    const std::string folder = PreparedFolder();
    BridgeHandFile file(folder + NewHandsFileName);
    if (!file.Ini().OpenError().empty()) {
        std::cerr << "corvane-cli: " << file.Ini().OpenError() << '\n';
        throw Failure();
    }
    // The default board is one above the highest stored; a LoadBoard result of 0 or more means
    // that number is taken, so the command refuses it.
    const int board = opts.board.value_or(file.HighestHandNumber() + 1);
    if (file.Ini().LoadBoard(board) >= 0) {
        std::cerr << "corvane-cli: board " << board << " is already stored in " << file.Ini().Path()
                  << '\n';
        throw Failure();
    }

    DealingState state;
    // Only a seed without --board is reproduced; with --board the seed just starts the generator
    // and the board number gives dealer and vulnerability.
    if (opts.seed && !opts.board) {
        // A seed alone is reproduced, as the seed dialog does: its low bits give dealer and
        // vulnerability.
        state.Generator.SetSeed(*opts.seed);
        state.ReproductionText = std::to_string(*opts.seed);
    } else {
        // No seed: a high-resolution seed, so the board is not reproducible by this run's options.
        state.Generator.SetSeed(opts.seed.value_or(platform::HighResolutionSeed()));
    }
    BoardNaming naming = Naming(folder);
    naming.Practice = !opts.practice.empty();
    DealContext context;
    context.Dealing = &state;
    context.PlayerNames = NewBoardPlayers(naming);
    context.EventTitle = NewBoardEvent(naming);
    PracticePattern pattern;
    PatternFile patterns;
    // Patterns are read only for --practice; otherwise Request.Practice stays unset and boards are
    // dealt freely.
    if (naming.Practice) {
        patterns = LoadPatterns(folder, opts.practice);
        // The request points at pattern, which ApplyPattern refills in place before each board.
        context.Request.Practice = &pattern;
    }
    const double start = platform::MillisecondsNow();
    // Boards are numbered board to board+count-1, e.g. board 7 with --count 3 gives boards 7, 8
    // and 9.
    for (int n = board; n < board + opts.count; ++n) {
        if (naming.Practice) ApplyPattern(patterns, opts.practice, state.Generator, pattern);
        BoardRecord dealt;
        std::vector<std::string> messages;
        const bool ok = file.GetHand(n, context, dealt, messages);
        for (const auto& m : messages) std::cerr << "corvane-cli: " << m << '\n';
        // A file still marked modified after GetHand is taken as not saved, and ends the command
        // like a failed deal.
        if (!ok || file.Ini().Modified()) throw Failure();  // not dealt, or not saved
        // The diagram is printed only for a single board; a batch prints just the summary below.
        if (opts.count == 1) PrintBoard(n, dealt);
    }
    if (opts.count == 1) {
        std::cout << "Stored as board " << board << " in " << file.Ini().Path() << "\n";
    } else {
        std::cout << "Stored boards " << board << " to " << board + opts.count - 1 << " in "
                  << file.Ini().Path() << "\n"
                  << opts.count << " boards in "
                  << static_cast<long long>(platform::MillisecondsNow() - start) << " ms\n";
    }
}

const CommandRegistration registration{[](CLI::App& program) {
    auto opts = std::make_shared<DealOptions>();
    CLI::App* cmd = program.add_subcommand(
        "deal", "Deal a board, print it and store it in \"New Hands.ini\" of the data folder");
    cmd->add_option("--seed", opts->seed, "Random seed (alone: reproduce that seed's board)");
    cmd->add_option("--board", opts->board,
                    "Board number (gives dealer and vulnerability); default: the next board")
        ->check(CLI::Range(1, 9999));
    cmd->add_option("--practice", opts->practice, "Deal by this named pattern of \"Patterns.txt\"");
    cmd->add_option("--count", opts->count,
                    "Boards to deal (with --frequency: batches of 2,000,000 shuffles)")
        ->check(CLI::Range(1, 9999));
    cmd->add_flag(
        "--frequency", opts->frequency,
        "Count how often the --practice pattern occurs in 2,000,000 shuffles, and time it");
    // A zero seed is refused unless --board is given; --frequency needs --practice and ignores
    // --board.
    cmd->callback([opts] {
        if (opts->seed && *opts->seed == 0 && !opts->board)
            Fail("the random seed must not be zero");
        if (opts->frequency) {
            if (opts->practice.empty()) Fail("--frequency needs a pattern: --practice NAME");
            RunFrequency(*opts);
            return;
        }
        RunDeal(*opts);
    });
}};

}  // namespace
}  // namespace corvane::cli
