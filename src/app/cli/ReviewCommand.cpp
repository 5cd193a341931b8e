// corvane-cli review FILE --board N: the review of a stored result, every card judged double
// dummy and the person's calls set beside the computer's, as the window shows it after a hand.
#include "app/cli/BiddingOptions.h"
#include "app/cli/CliCommand.h"
#include "app/cli/JsonText.h"
#include "app/cli/TerminalText.h"

#include "cards/CallText.h"
#include "cards/Hands.h"
#include "files/BridgeINI.h"
#include "table/BridgeHandFile.h"
#include "table/HandReviewText.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>

namespace corvane::cli {
namespace {

struct ReviewOptions {
    std::string file;
    int board = 1;
    std::string result;  // the result's name; the first played one when empty
    std::string seat;    // the person's seat; the seats named after the result when empty
    int threads = 2;
    bool json = false;
    BiddingOptions bidding;
};

// Marked noreturn, so each call ends its branch like a throw.
[[noreturn]] void Refuse(const std::string& message) {
    std::cerr << "corvane-cli review: " << message << '\n';
    throw Failure();
}

// The "~" suit markup as the terminal's symbols.
std::string Symbols(std::string_view text) {
    static constexpr std::array<std::string_view, 5> Glyphs{"\u2663", "\u2666", "\u2665", "\u2660",
                                                            "NT"};
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Strain strain =
            i + 1 < text.size() && text[i] == '~' ? SuitFromChar(text[i + 1]) : SuitCount;
        const bool notrump =
            i + 1 < text.size() && text[i] == '~' && (text[i + 1] == 'N' || text[i + 1] == 'n');
        if (strain < SuitCount || notrump) {
            out += Glyphs[notrump ? 4 : static_cast<std::size_t>(strain)];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Suit letter followed by rank character, looked up by index in StrainLetters and RankChars.
std::string PlainCard(const sds::PlayedCard& card) {
    return std::string(1, StrainLetters[static_cast<std::size_t>(card.Suit)]) +
           RankChars[static_cast<std::size_t>(card.Rank)];
}

// Hand files are ".ini" or ".txt"; other deal files are converted first.
bool IsHandFile(const std::string& path) {
    // Lower-casing the extension makes "HANDS.INI" and "hands.Txt" pass as well.
    std::string extension = std::filesystem::path(path).extension().string();
    for (char& ch : extension) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return extension == ".ini" || extension == ".txt";
}

// Writes the whole review as one JSON object on a single line; each array element after the first
// is preceded by ", ". Free text goes through JsonString, while single seat letters and PlainCard
// codes are put between quotes directly.
void PrintJson(const ReviewOptions& opts, const HandRecord& record, const HandReview& review) {
    std::printf("{\"board\": %d, \"result\": %s, \"headline\": %s, \"cards\": [", opts.board,
                JsonString(record.ResultSuffix).c_str(),
                JsonString(Symbols(ReviewHeadline(review))).c_str());
    for (std::size_t i = 0; i < review.Cards.size(); ++i) {
        const sds::CardVerdict& v = review.Cards[i];
        std::printf(
            "%s{\"trick\": %d, \"seat\": \"%c\", \"card\": \"%s\", \"before\": %d, \"after\": %d, "
            "\"cost\": %d, \"better\": [",
            i == 0 ? "" : ", ", v.Trick, SeatLetters[static_cast<std::size_t>(v.Card.Seat)],
            PlainCard(v.Card).c_str(), v.Before, v.After, v.Cost());
        bool first = true;
        // The better cards are printed as a plain array of card codes, empty when BetterCards
        // gives none.
        for (const sds::PlayedCard& better : v.BetterCards()) {
            std::printf("%s\"%s\"", first ? "" : ", ", PlainCard(better).c_str());
            first = false;
        }
        std::printf("]}");
    }
    std::printf("], \"calls\": [");
    for (std::size_t i = 0; i < review.Calls.size(); ++i) {
        const CallVerdict& c = review.Calls[i];
        std::printf(
            "%s{\"index\": %d, \"seat\": \"%c\", \"call\": %s, \"computer\": %s, \"meaning\": %s}",
            i == 0 ? "" : ", ", c.Index, SeatLetters[c.Seat], JsonString(CallText(c.Made)).c_str(),
            JsonString(CallText(c.Computer)).c_str(), JsonString(Symbols(c.Meaning)).c_str());
    }
    // The costs are split into the declaring side's and the defending side's.
    const SideCosts costs = ReviewCosts(review);
    std::printf(
        "], \"contract\": %s, \"declarer\": \"%c\", \"tricks\": %d, \"dd_tricks\": %d, "
        "\"declaring_costs\": %d, \"defending_costs\": %d, \"par\": %s, \"par_score\": %d}\n",
        JsonString(ContractText(review.Board.Contract, review.Board.Doubling)).c_str(),
        SeatLetters[review.Board.Declarer], review.Board.Tricks, review.StartTricks(),
        costs.Declaring, costs.Defending,
        JsonString(Symbols(ParText(review.Table, review.Par, false))).c_str(), review.Par.Score);
}

// Human-readable form: heading, headline, every card line when there are any, then the auction;
// "~" markup becomes symbols throughout.
void PrintText(const ReviewOptions& opts, const HandRecord& record, const HandReview& review) {
    std::cout << "Board " << opts.board << ", " << Escaped(record.ResultSuffix) << ": "
              << Symbols(ContractDisplayText(review.Board.Contract, review.Board.Doubling));
    // A passed-out board shows only its contract text, with no declarer or tricks.
    if (IsBid(review.Board.Contract))
        std::cout << " by " << SeatNames[review.Board.Declarer] << ", " << review.Board.Tricks
                  << " tricks";
    std::cout << "\n" << Symbols(ReviewHeadline(review)) << "\n";
    if (!review.Cards.empty()) {
        std::cout << "\nEvery card, with the tricks its side could take before and after it:\n";
        for (const std::string& line : ReviewCardLines(review))
            std::cout << "  " << Symbols(line) << "\n";
    }
    std::cout << "\nAuction:\n";
    for (const std::string& line : ReviewAuctionLines(review))
        std::cout << "  " << Escaped(Symbols(line)) << "\n";
}

// Cheap checks run first (file kind, existence, seat), then the board is loaded, a result is
// picked, and only then does the solver run and the bidding data get loaded.
void Review(const ReviewOptions& opts) {
    if (!IsHandFile(opts.file))
        Refuse(opts.file +
               " is not a hand file (.ini or .txt); convert it with corvane-cli convert");
    // The error_code overload keeps exists from throwing; an error counts as a missing file.
    std::error_code ec;
    if (!std::filesystem::exists(opts.file, ec))
        Refuse("cannot read " + Escaped(opts.file) + ": no such file");
    // -1 stands for no --seat given.
    int personSeats = -1;
    if (!opts.seat.empty()) {
        // The seat must be exactly one character found in SeatLetters, whose index is the seat;
        // the search is case-sensitive, so "n" is refused.
        const auto seat =
            opts.seat.size() == 1 ? SeatLetters.find(opts.seat[0]) : std::string_view::npos;
        if (seat == std::string_view::npos) Refuse("the seat is one of N, E, S, W");
        personSeats = SeatBit(static_cast<int>(seat));
    }
    TBridgeINI hands(opts.file);
    if (!hands.OpenError().empty()) Refuse(Escaped(hands.OpenError()));
    // A negative result means no such board; a positive one is a count of errors in it, all of
    // which are printed.
    const int errors = hands.LoadBoard(opts.board);
    if (errors < 0) Refuse("no board " + std::to_string(opts.board) + " in " + Escaped(opts.file));
    if (errors > 0) {
        for (const auto& m : BoardErrorMessages(hands)) std::cerr << MessageText(m) << '\n';
        throw Failure();
    }
    bool found = false;
    // Sections that fail to load are skipped. Without --result the first one whose score is not
    // NotPlayedScore is taken; with it, the first whose suffix matches exactly. On a match
    // hands.Record holds that result.
    for (const auto& section : hands.ResultSections(opts.board)) {
        if (hands.LoadResult(section) != 0) continue;
        const HandRecord& r = hands.Record;
        if (opts.result.empty() ? r.Score != NotPlayedScore : r.ResultSuffix == opts.result) {
            found = true;
            break;
        }
    }
    if (!found) {
        Refuse(opts.result.empty() ? "board " + std::to_string(opts.board) + " has no played result"
                                   : "board " + std::to_string(opts.board) + " has no result \"" +
                                         Escaped(opts.result) + "\"");
    }
    // Copied out of hands so the record stays fixed while it is reviewed and printed.
    const HandRecord record = hands.Record;
    const ReviewedBoard board = BoardFromRecord(record, personSeats);
    sds::SolverPool pool(opts.threads);
    HandReview review = ReviewHand(board, pool);
    // A solver failure is refused before the bidding data is loaded.
    if (!review.Succeeded()) Refuse(ReviewFailureText(review));
    BiddingData data;
    opts.bidding.LoadOrFail(data);
    review.Calls = ReviewCalls(data, board);
    // PrintJson returns void, so this prints the JSON and ends here, skipping the text form.
    if (opts.json) return PrintJson(opts, record, review);
    PrintText(opts, record, review);
}

// The options are held by a shared pointer so the parser can fill them after this lambda returns
// and the callback can still reach them.
const CommandRegistration registration{[](CLI::App& program) {
    auto opts = std::make_shared<ReviewOptions>();
    CLI::App* cmd = program.add_subcommand(
        "review",
        "Review a stored result: every card judged double dummy, the calls beside the computer's");
    cmd->add_option("file", opts->file, "The hand file (.ini)")->required();
    cmd->add_option("--board", opts->board, "Board number")->check(CLI::Range(1, 999999));
    cmd->add_option("--result", opts->result,
                    "The result's name (default: the board's first played result)");
    cmd->add_option("--seat", opts->seat,
                    "The person's seat, N, E, S or W (default: the seats named after the result)");
    cmd->add_option("--threads", opts->threads, "Solver threads")->check(CLI::Range(1, 16));
    cmd->add_flag("--json", opts->json, "One JSON object with every card and call");
    opts->bidding.AddTo(*cmd);
    cmd->callback([opts] { Review(*opts); });
}};

}  // namespace
}  // namespace corvane::cli
