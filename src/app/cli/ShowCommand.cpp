// corvane-cli show FILE --board N: prints a board stored in a hand file, with its results.
#include "app/cli/CliCommand.h"
#include "app/cli/TerminalText.h"

#include "cards/CallText.h"
#include "cards/Diagram.h"
#include "files/BridgeINI.h"
#include "files/DealFile.h"
#include "files/HandFields.h"
#include "table/BridgeHandFile.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>

namespace corvane::cli {
namespace {

// The options CLI11 fills before the callback runs; board stays 1 when --board is not given.
struct ShowOptions {
    std::string file;
    int board = 1;
};

// snprintf with "%.2f" rounds to two decimals, e.g. 1.5 gives "1.50" and -3 gives "-3.00"; a
// longer result would be cut at the buffer rather than overrun it.
std::string Decimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Every text that came from the file goes through Escaped, so its control bytes cannot act on the
// terminal; a passed-out contract prints with no declarer and no tricks.
void PrintResult(const HandRecord& r) {
    std::cout << "  " << Escaped(r.ResultSuffix) << ": " << ContractText(r.Contract, r.Doubling);
    if (r.Contract != Pass) std::cout << " by " << SeatLetters[r.Declarer] << ", " << r.Tricks << " tricks";
    std::cout << ", score ";
    // NotPlayedScore marks a result with no score, which is printed as words instead of a number.
    if (r.Score == NotPlayedScore) {
        std::cout << "not played";
    } else {
        std::cout << "NS " << r.Score;
    }
    std::cout << ", IMPs " << Decimal(r.ScoreIMP) << ", MPs " << Decimal(r.ScoreMP) << "\n";
    std::cout << "    Players: N " << Escaped(r.Players[North]) << ", E "
              << Escaped(r.Players[East]) << ", S " << Escaped(r.Players[South]) << ", W "
              << Escaped(r.Players[West]) << "\n";
    if (!r.Calls.empty()) std::cout << "    Auction: " << Escaped(JoinCommaList(r.Calls)) << "\n";
    for (const auto& note : r.Notes) std::cout << "    " << Escaped(note) << "\n";
}

void Show(const ShowOptions& opts) {
    const DealFileKind kind = DealFileKindOf(opts.file);
    if (kind != DealFileKind::Ini) {
        // Opening other files converts them over the ".ini" beside them: not for a look.
        std::cerr << "corvane-cli show: " << opts.file
                  << " is not a hand file (.ini or .txt); convert it with corvane-cli convert\n";
        throw Failure();
    }
    // The error_code overload does not throw; on an error it returns false, so a path that cannot
    // be checked also ends here.
    std::error_code ec;
    if (!std::filesystem::exists(opts.file, ec)) {
        // A missing hand file opens as an empty one; for a look that is a file that cannot be read.
        std::cerr << "corvane-cli show: cannot read " << Escaped(opts.file) << ": no such file\n";
        throw Failure();
    }
    // The constructor opens the file and reports trouble through OpenError instead of throwing, so
    // that is checked before any board is loaded.
    TBridgeINI hands(opts.file);
    if (!hands.OpenError().empty()) {
        std::cerr << "corvane-cli show: " << Escaped(hands.OpenError()) << '\n';
        throw Failure();
    }
    // A negative count means the board is absent, a positive one counts problems found in it, and
    // 0 means the record loaded cleanly.
    const int errors = hands.LoadBoard(opts.board);
    if (errors < 0) {
        std::cerr << "corvane-cli show: no board " << opts.board << " in " << opts.file << '\n';
        throw Failure();
    }
    if (errors > 0) {
        // These messages break their lines with "\r"; MessageText turns each break into a line end
        // and escapes the rest.
        for (const auto& m : BoardErrorMessages(hands)) std::cerr << MessageText(m) << '\n';
        throw Failure();
    }
    const HandRecord& r = hands.Record;
    std::cout << "Board " << Escaped(r.Values[tag::Board]) << "   Dealer: " << SeatNames[r.Dealer]
              << "   Vulnerable: " << VulnerabilityNames[r.Vul] << "\n\n"
              << DealDiagram(r.Holdings) << "\n"
              << "Deal: " << PbnDealString(r.Holdings, r.Dealer) << "\n";
    // A tag whose value is "?" or empty is treated as absent and not printed.
    for (int t : {tag::Event, tag::Date, tag::Generator}) {
        if (r.Values[t] != "?" && !r.Values[t].empty())
            std::cout << PbnTags[t] << ": " << Escaped(r.Values[t]) << "\n";
    }
    // A par contract of Pass prints no par line.
    if (r.Optimum.Contract != Pass) {
        std::cout << "Par: " << CallText(r.Optimum.Contract) << " by " << SeatLetters[r.Optimum.Declarer]
                  << ", NS " << r.Optimum.Score << "\n";
    }
    // Each LoadResult below loads into the same Record, which is why the board itself has to be
    // printed before this loop.
    const auto sections = hands.ResultSections(opts.board);
    std::cout << "\nResults: " << sections.size() << "\n";
    for (const auto& section : sections) {
        const int resultErrors = hands.LoadResult(section);
        PrintResult(hands.Record);
        // Only the first resultErrors entries of ErrorList belong to the section just loaded.
        for (int e = 0; e < resultErrors; ++e)
            std::cout << "    error: " << Escaped(hands.ErrorList[e]) << "\n";
    }
}

const CommandRegistration registration{[](CLI::App& program) {
    // The options sit in a shared_ptr captured by the callback, so they outlive this lambda and
    // are already filled by CLI11 when Show runs.
    auto opts = std::make_shared<ShowOptions>();
    CLI::App* cmd = program.add_subcommand("show", "Print a board of a hand file with its results");
    cmd->add_option("file", opts->file, "The hand file (.ini)")->required();
    // Range(1, 999999) rejects other board numbers while parsing, so Show never sees 0 or a
    // negative board.
    cmd->add_option("--board", opts->board, "Board number")->check(CLI::Range(1, 999999));
    cmd->callback([opts] { Show(*opts); });
}};

}  // namespace
}  // namespace corvane::cli
