// corvane-cli bidtest FILE.jsonl [--by-class]: runs bidding cases, one JSON object per line, and
// prints every miss and the pass rate, with --by-class the rate per kind of position too; the
// last line is "N passed, M failed".
#include "app/cli/BiddingOptions.h"
#include "app/cli/JsonText.h"
#include "bidding/AuctionClass.h"
#include "bidding/BiddingCase.h"
#include "bidding/BiddingData.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

namespace corvane::cli {
namespace {

// `Json` and `ByClass` are separate flags; the per-class table is printed only in text mode.
struct BidTestArguments {
    std::string File;
    bool Json = false;
    bool ByClass = false;
    BiddingOptions Bidding;
};

void Run(const BidTestArguments& args) {
    std::error_code ec;
    // A folder gets its own message. The error_code overload reports a failure to check through
    // `ec` instead of throwing.
    if (std::filesystem::is_directory(args.File, ec)) {
        std::cerr << "corvane-cli bidtest: \"" << args.File
                  << "\" is a folder, not a file of cases\n";
        throw Failure();
    }
    // The file is opened in binary, so a Windows line ending reaches the loop as a trailing '\r',
    // which is stripped there; files behave the same on every platform.
    std::ifstream in(args.File, std::ios::binary);
    if (!in) {
        std::cerr << "corvane-cli bidtest: cannot read \"" << args.File << "\"\n";
        throw Failure();
    }
    BiddingData data;
    if (std::string error = args.Bidding.Load(data); !error.empty()) {
        std::cerr << "corvane-cli bidtest: " << error << '\n';
        throw Failure();
    }
    int passed = 0;
    int failed = 0;
    std::array<int, AuctionClassCount> classPassed{};
    std::array<int, AuctionClassCount> classTotal{};
    int lineNumber = 0;
    int unread = 0;
    std::string line;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank lines are skipped without a result, but `lineNumber` has already advanced, so
        // "line N" ids still match the file.
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        const BiddingCaseRead read = ReadBiddingCase(line);
        CaseResult result;
        std::string id = "line " + std::to_string(lineNumber);
        std::string expected = "?";
        std::string_view kind = "unread";
        // A line that cannot be read still gets a result with its read error and the class
        // "unread", and it is also counted in `unread`.
        if (!read.Case) {
            result.Error = read.Error;
            ++unread;
        } else {
            if (!read.Case->Id.empty()) id = read.Case->Id;
            expected = CaseCallText(read.Case->Expected);
            result = RunBiddingCase(*read.Case, data);
            // Passes are tallied per kind of position; `Passed` adds 0 or 1 to its class.
            const auto index = static_cast<size_t>(
                ClassifyAuction(read.Case->Dealer, read.Case->Calls, read.Case->Expected));
            ++classTotal[index];
            classPassed[index] += result.Passed;
            kind = AuctionClassNames[index];
        }
        result.Passed ? ++passed : ++failed;
        // "-" stands for no call chosen, for example on a line that could not be read.
        const std::string chosen = result.Chosen == NoCall ? "-" : CaseCallText(result.Chosen);
        // In JSON mode every case gets a line; in text mode only the misses do.
        if (args.Json) {
            std::printf("{\"id\": %s, \"class\": %s, \"expected\": %s, \"chosen\": %s, \"passed\": %s}\n",
                        JsonString(id).c_str(), JsonString(kind).c_str(), JsonString(expected).c_str(),
                        JsonString(chosen).c_str(), result.Passed ? "true" : "false");
        } else if (!result.Passed) {
            std::printf("%s: expected %s, chose %s%s\n", id.c_str(), expected.c_str(), chosen.c_str(),
                        result.Error.empty() ? "" : (" (" + result.Error + ")").c_str());
        }
    }
    const int total = passed + failed;
    // Classes with no cases are skipped, so the rate never divides by zero.
    if (args.ByClass && !args.Json) {
        std::printf("%-34s %7s %6s\n", "Class", "Passed", "Rate");
        for (size_t k = 0; k < classTotal.size(); ++k) {
            if (classTotal[k] == 0) continue;
            std::printf("%-34s %3d/%-3d %5.1f%%\n", std::string(AuctionClassNames[k]).c_str(), classPassed[k],
                        classTotal[k], 100.0 * classPassed[k] / classTotal[k]);
        }
    }
    // The rate is 0.0% when no line held a case.
    if (!args.Json) std::printf("Pass rate: %.1f%%\n", total == 0 ? 0.0 : 100.0 * passed / total);
    // This line is printed in both modes and is always the last line on stdout.
    std::printf("%d passed, %d failed\n", passed, failed);
    // Misses measure the bidder; a case that was never run, or no case at all, is a failure.
    if (in.bad()) ++unread;  // the rest of the file could not be read
    // Misses alone do not fail the command. An empty file, or any line that could not be read,
    // does. stdout is flushed first, so the summary comes out before these messages when both go
    // to one terminal.
    if (total == 0 || unread > 0) {
        std::fflush(stdout);
        if (total == 0) std::cerr << "corvane-cli bidtest: no cases in \"" << args.File << "\"\n";
        if (unread > 0)
            std::cerr << "corvane-cli bidtest: " << unread << " lines could not be read\n";
        throw Failure();
    }
}

const CommandRegistration registration([](CLI::App& program) {
    auto* command = program.add_subcommand("bidtest", "Run bidding cases from a JSON-lines file");
    auto args = std::make_shared<BidTestArguments>();
    // A positional argument: the cases file comes without an option name.
    command->add_option("file", args->File, "The cases, one JSON object per line")->required();
    command->add_flag("--json", args->Json, "One JSON object per case instead of the misses");
    command->add_flag("--by-class", args->ByClass, "The pass rate per kind of position as well");
    args->Bidding.AddTo(*command);
    command->callback([args] { Run(*args); });
});

}  // namespace
}  // namespace corvane::cli
