// corvane-cli dd: the double-dummy table and par of deals given as PBN Deal strings, by seed or
// from a file of Deal strings, one a line.
#include "app/cli/CliCommand.h"
#include "app/cli/TerminalText.h"

#include "cards/Dealer.h"
#include "files/BigIniFile.h"
#include "platform/FileIo.h"
#include "solver/TableBatch.h"
#include "table/Par.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvane::cli {
namespace {

// Values read from the command line. deal, seed and file may be given together, and each adds
// deals in a fixed order: the seed's board first, then the deal text, then the file's lines. An
// empty vul means None for typed deals and the seed's own vulnerability for --seed.
struct DdOptions {
    std::string deal;
    std::optional<std::int32_t> seed;
    std::string file;
    std::string vul;
    int threads = 1;
    bool json = false;
};

// One deal to solve; Vul is used only for the par score, not for the table.
struct DdJob {
    DealHoldings Holdings{};
    Vulnerability Vul = VulNone;
};

// Compares text exactly and case-sensitively with the four VulnerabilityNames, whose index is the
// enum value; out is left unchanged when nothing matches.
bool ReadVulnerability(const std::string& text, Vulnerability& out) {
    for (int v = 0; v < 4; ++v) {
        if (text == VulnerabilityNames[v]) {
            out = static_cast<Vulnerability>(v);
            return true;
        }
    }
    return false;
}

// What keeps the solver from taking a deal read without a card in two hands, in words; empty
// when it can take it. Hands may be short (an ending), but all of one length.
std::string DealProblem(const DealHoldings& deal) {
    // Only card counts are checked here; a card held by two hands is left for the solver to
    // report, as SDS_DUPLICATED_CARDS.
    std::array<int, 4> lengths{};
    for (int seat = 0; seat < 4; ++seat) {
        for (int suit = 0; suit < 4; ++suit) lengths[seat] += Length(deal[seat][suit]);
    }
    // Four empty hands are reported on their own, before the length test.
    if (lengths[0] == 0 && lengths[1] == 0 && lengths[2] == 0 && lengths[3] == 0)
        return "no cards are given";
    // A hand over 13 and unequal hands give the same message with every count, e.g. "(N 13, E 12,
    // S 13, W 13)" when East lacks a card.
    if (lengths[0] > 13 || lengths[1] > 13 || lengths[2] > 13 || lengths[3] > 13 ||
        lengths[0] != lengths[1] || lengths[0] != lengths[2] || lengths[0] != lengths[3]) {
        std::string counts = "the hands hold different numbers of cards (";
        for (int seat = 0; seat < 4; ++seat) {
            counts += (seat ? ", " : "") + std::string(1, SeatLetters[seat]) + " " +
                      std::to_string(lengths[seat]);
        }
        return counts + ")";
    }
    return {};
}

// The solver's failure codes in words.
std::string SolverReason(int code) {
    // Codes not listed, including any unknown one, are given as their number.
    switch (code) {
    case SDS_NO_CARDS:
        return "no cards are given";
    case SDS_DUPLICATED_CARDS:
        return "a card is in two hands";
    case SDS_TOO_MANY_CARDS:
        return "a hand holds more than 13 cards";
    case SDS_BAD_DEAL:
        return "the hands hold different numbers of cards";
    case SDS_OUT_OF_MEMORY:
        return "there is not enough memory for the search";
    default:
        return "the solver failed (code " + std::to_string(code) + ")";
    }
}

// Checks and gathers every deal before anything is solved, so the first bad input ends the command
// with Failure and nothing has been printed for it.
std::vector<DdJob> CollectJobs(const DdOptions& opts) {
    Vulnerability vul = VulNone;
    // --vul is checked first, even when only --seed is given and it would replace the seed's
    // vulnerability.
    if (!opts.vul.empty() && !ReadVulnerability(opts.vul, vul)) {
        std::cerr << "corvane-cli: --vul must be None, NS, EW or Both\n";
        throw Failure();
    }
    std::vector<DdJob> jobs;
    // Typed deals and file lines take the --vul value, or None, never a seed's vulnerability.
    auto addText = [&](const std::string& text, const std::string& where) {
        DdJob job;
        job.Vul = vul;
        if (!DealFromPbn(text, job.Holdings)) {
            std::cerr << "corvane-cli dd: not a deal" << where << ": \"" << Escaped(text) << "\"\n";
            throw Failure();
        }
        if (const std::string problem = DealProblem(job.Holdings); !problem.empty()) {
            std::cerr << "corvane-cli dd: cannot solve the deal" << where << ": " << problem
                      << ": \"" << Escaped(text) << "\"\n";
            throw Failure();
        }
        jobs.push_back(job);
    };
    if (opts.seed) {
        const DealtBoard board = DealFromSeed(*opts.seed);
        // A seed's board is taken as dealt, without DealProblem, and keeps its own vulnerability
        // unless --vul is given.
        jobs.push_back(DdJob{board.Holdings, opts.vul.empty() ? board.Vul : vul});
    }
    if (!opts.deal.empty()) addText(opts.deal, "");
    if (!opts.file.empty()) {
        std::error_code ec;
        // The error_code form does not throw: a missing path is not a folder and is reported by
        // the read below.
        if (std::filesystem::is_directory(opts.file, ec)) {
            std::cerr << "corvane-cli dd: " << Escaped(opts.file)
                      << " is a folder, not a file of deals\n";
            throw Failure();
        }
        std::string text;
        std::string error;
        if (platform::ReadWholeFile(opts.file, text, error) != platform::ReadOutcome::Read) {
            std::cerr << "corvane-cli dd: cannot read " << Escaped(opts.file)
                      << (error.empty() ? "" : ": " + Escaped(error)) << '\n';
            throw Failure();
        }
        int number = 0;
        // Blank lines still advance number, so "on line N" matches the line as seen in an editor.
        for (const std::string& line : SplitTextLines(text, std::string::npos)) {
            ++number;
            // A line of only spaces and tabs is skipped; any other line must be a deal, or the
            // command fails.
            if (line.find_first_not_of(" \t") == std::string::npos) continue;
            addText(line, " on line " + std::to_string(number));
        }
        // jobs also holds the seed's and the typed deal's boards, so this fires only when nothing
        // at all was collected.
        if (jobs.empty()) {
            std::cerr << "corvane-cli dd: no deals in " << Escaped(opts.file) << '\n';
            throw Failure();
        }
    }
    if (jobs.empty()) {
        std::cerr << "corvane-cli: give a deal, --seed or --file\n";
        throw Failure();
    }
    return jobs;
}

// The columns are printed clubs up to notrump, whatever the order of the strain constants.
constexpr std::array<int, 5> ColumnOrder{Clubs, Diamonds, Hearts, Spades, NoTrump};
constexpr std::array<const char*, 5> ColumnNames{"C", "D", "H", "S", "NT"};

// ms is the solver's time for this deal as measured by CalcTables.
void PrintText(const DdJob& job, const DDResultTable& table, const ParResult& par, double ms) {
    std::printf("%s\n     C  D  H  S NT\n", PbnDealString(job.Holdings).c_str());
    for (int seat = 0; seat < 4; ++seat) {
        std::printf("%c  ", SeatLetters[seat]);
        for (const int strain : ColumnOrder) std::printf("%3d", DDTricks(table, seat, strain));
        std::printf("\n");
    }
    std::printf("Par: %s; N-S %d\n%.1f ms\n\n", ParText(table, par, true).c_str(), par.Score, ms);
}

// Writes one JSON object per deal on a single line, with the columns keyed C, D, H, S and NT per
// seat letter.
void PrintJson(const DdJob& job, const DDResultTable& table, const ParResult& par, double ms) {
    std::printf("{\"deal\": \"%s\", \"table\": {", PbnDealString(job.Holdings).c_str());
    for (int seat = 0; seat < 4; ++seat) {
        std::printf("%s\"%c\": {", seat == 0 ? "" : ", ", SeatLetters[seat]);
        for (int i = 0; i < 5; ++i) {
            std::printf("%s\"%s\": %d", i == 0 ? "" : ", ", ColumnNames[i], DDTricks(table, seat, ColumnOrder[i]));
        }
        std::printf("}");
    }
    std::printf("}, \"par_text\": \"%s\", \"par_score\": %d, \"ms\": %.1f}\n", ParText(table, par, false).c_str(),
                par.Score, ms);
}

// Copies every deal into the solver's holdings type and solves the whole list in one batch on
// opts.threads threads; results come back in input order and are printed one by one, so a failing
// deal stops the command after the deals before it are printed.
void RunDd(const DdOptions& opts) {
    const std::vector<DdJob> jobs = CollectJobs(opts);
    std::vector<sds::Holdings> deals;
    for (const DdJob& job : jobs) {
        sds::Holdings h{};
        for (int seat = 0; seat < 4; ++seat) {
            for (int suit = 0; suit < 4; ++suit) h[seat][suit] = job.Holdings[seat][suit];
        }
        deals.push_back(h);
    }
    const std::vector<sds::TimedTable> tables = sds::CalcTables(deals, opts.threads);
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const sds::TableResult& result = tables[i].Result;
        if (result.Code != SDS_OK) {
            std::cerr << "corvane-cli dd: cannot solve " << PbnDealString(jobs[i].Holdings) << ": "
                      << SolverReason(result.Code) << '\n';
            throw Failure();
        }
        const DDResultTable table = DDResultFromSolver(result.Tricks);
        const ParResult par = CalculatePar(table, jobs[i].Vul);
        if (opts.json) {
            PrintJson(jobs[i], table, par, tables[i].Milliseconds);
        } else {
            PrintText(jobs[i], table, par, tables[i].Milliseconds);
        }
    }
}

// Registers the dd subcommand; the options live in a shared_ptr so the callback can read them
// after parsing.
const CommandRegistration registration{[](CLI::App& program) {
    auto opts = std::make_shared<DdOptions>();
    CLI::App* cmd = program.add_subcommand("dd", "Double-dummy table and par of deals");
    cmd->add_option("deal", opts->deal, "PBN Deal string, \"N:AKQ2.J54.T9.8765 ...\"");
    cmd->add_option("--seed", opts->seed, "The deal of a seed, with its vulnerability");
    cmd->add_option("--file", opts->file, "A file of Deal strings, one a line");
    cmd->add_option("--vul", opts->vul, "Vulnerability for par: None, NS, EW or Both");
    cmd->add_option("--threads", opts->threads, "Threads for a batch")->check(CLI::Range(1, 64));
    cmd->add_flag("--json", opts->json, "One JSON object per deal and line");
    cmd->callback([opts] { RunDd(*opts); });
}};

}  // namespace
}  // namespace corvane::cli
