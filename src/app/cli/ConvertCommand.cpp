// corvane-cli convert IN OUT: reads a PBN, LIN, CBF or hand file and writes it as a hand file
// (.ini) or as PBN. One summary line on stdout; the conversion's messages and the boards
// without a whole deal on stderr.
#include "app/cli/CliCommand.h"
#include "app/cli/TerminalText.h"
#include "cards/Cards.h"
#include "files/BigIniFile.h"
#include "files/BridgeINI.h"
#include "files/DealFile.h"
#include "files/HandFileKeys.h"
#include "files/LinImport.h"
#include "files/PbnExport.h"
#include "platform/FileIo.h"
#include "platform/FileTimes.h"

#include <filesystem>
#include <iostream>
#include <memory>

namespace corvane::cli {
namespace {

int CardCount(const DealHoldings& deal) {
    int cards = 0;
    for (const auto& hand : deal) {
        for (const Holding h : hand) cards += Length(h);
    }
    return cards;
}

// Why the bytes cannot hold a deal file at all; empty when they may.
std::string NotDealText(std::string_view text) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return "is empty";
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"))
        return "is UTF-16 text; save it as 8-bit text and convert it again";
    return {};
}

void Convert(const std::string& in, const std::string& out) {
    const DealFileKind inKind = DealFileKindOf(in);
    const DealFileKind outKind = DealFileKindOf(out);
    if (inKind == DealFileKind::Unknown) {
        std::cerr << "corvane-cli convert: " << in << " is not a .pbn, .lin, .cbf or .ini file\n";
        throw Failure();
    }
    if (outKind != DealFileKind::Ini && outKind != DealFileKind::Pbn) {
        std::cerr << "corvane-cli convert: " << out << " must end in .ini or .pbn\n";
        throw Failure();
    }
    std::string text;
    std::string error;
    if (platform::ReadWholeFile(in, text, error) != platform::ReadOutcome::Read) {
        std::cerr << "corvane-cli convert: cannot read " << in << (error.empty() ? "" : ": " + error) << '\n';
        throw Failure();
    }
    if (const std::string why = NotDealText(text); !why.empty()) {
        std::cerr << "corvane-cli convert: " << in << ' ' << why << "; nothing written\n";
        throw Failure();
    }
    const bool holdsNul = text.find('\0') != std::string::npos;
    std::string eventDate;
    if (inKind == DealFileKind::Lin) {
        const auto fromName = EventDateFromFileName(std::filesystem::path(in).filename().string());
        eventDate = fromName ? *fromName : platform::FileModifiedDate(in);
    }
    // Each stage's input is let go once the next has it: a big file is never held three times.
    DealFileImport converted;
    {
        const std::vector<std::string> lines = SplitTextLines(text);
        std::string().swap(text);
        converted = ConvertDealLines(inKind, lines, eventDate);
    }
    TBridgeINI handFile(std::move(converted.lines));

    int boards = 0;
    int wholeDeals = 0;
    int results = 0;
    std::vector<std::string> problems(converted.messages.begin(),
                                      converted.messages.end() -
                                          static_cast<long>(converted.unlistedTags));
    const auto& sections = handFile.Sections();
    for (int i = 0; i < sections.Count(); ++i) {
        const std::string& name = sections.Name(i);
        if (IsResultSection(name)) {
            results += !IsUnfinishedResult(handFile, name);
            continue;
        }
        ++boards;
        const std::string deal = handFile.ReadString(name, "Deal", "");
        DealHoldings holdings{};
        if (!DealFromPbn(deal, holdings) || CardCount(holdings) != 52) {
            problems.push_back("Board " + name + ": no whole deal : " + deal);
            continue;
        }
        ++wholeDeals;
        // The rest of the board as the table loads it: a board it refuses is no good board here.
        const int errors = handFile.LoadBoard(SectionNumber(name));
        for (int e = 0; e < errors; ++e) problems.push_back("Board " + name + ": " + handFile.ErrorList[static_cast<size_t>(e)]);
    }
    if (wholeDeals == 0) {
        // Nothing of use was read: junk, or a file of another kind given the wrong extension.
        for (const auto& problem : problems) std::cerr << Escaped(problem) << '\n';
        std::cerr << "corvane-cli convert: no boards with a whole deal found in " << in
                  << (holdsNul ? " (it holds NUL bytes: not a text file)" : "")
                  << "; nothing written\n";
        throw Failure();
    }
    const std::string written = outKind == DealFileKind::Pbn ? ExportPbnText(handFile) : handFile.FileText();
    error = platform::WriteFileAtomically(out, written);
    if (!error.empty()) {
        std::cerr << "corvane-cli convert: " << error << '\n';
        throw Failure();
    }
    std::cout << in << ": " << boards << " boards, " << results << " results, " << problems.size()
              << " errors";
    if (converted.unlistedTags > 0)
        std::cout << ", " << converted.unlistedTags << " unlisted tags kept";
    std::cout << " -> " << out << '\n';
    for (const auto& problem : problems) std::cerr << Escaped(problem) << '\n';
    for (auto tag = converted.messages.end() - static_cast<long>(converted.unlistedTags);
         tag != converted.messages.end(); ++tag) {
        std::cerr << "Unlisted tag kept: " << Escaped(*tag) << '\n';
    }
    if (!problems.empty()) {
        // What could be read is written, but the file was not read whole.
        std::cerr << "corvane-cli convert: " << problems.size() << " errors; " << boards
                  << " boards were written\n";
        throw Failure();
    }
}

const CommandRegistration registration{[](CLI::App& program) {
    auto* command = program.add_subcommand("convert", "Convert a PBN, LIN, CBF or hand file to a hand file or PBN");
    auto in = std::make_shared<std::string>();
    auto out = std::make_shared<std::string>();
    command->add_option("IN", *in, "Input file: .pbn, .lin, .cbf or .ini")->required();
    command->add_option("OUT", *out, "Output file: .ini or .pbn")->required();
    command->callback([=] { Convert(*in, *out); });
}};

}  // namespace
}  // namespace corvane::cli
