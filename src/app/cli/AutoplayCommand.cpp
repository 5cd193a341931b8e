// corvane-cli autoplay: the computer plays every seat of N new boards through the table and
// stores them in a hand file, one line per board. With --teams it plays each board in both rooms
// of a team match and prints the two results and the IMPs or matchpoints won.
#include "app/cli/BiddingOptions.h"
#include "app/cli/CliCommand.h"
#include "app/cli/ComputerTable.h"
#include "app/cli/TerminalTableView.h"
#include "app/cli/TerminalText.h"

#include "cards/CallText.h"
#include "files/HandFileKeys.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "table/BridgeHandFile.h"
#include "table/RuleBidder.h"
#include "table/SdsSolverLibrary.h"
#include "table/TableController.h"

#include <filesystem>
#include <iomanip>
#include <memory>
#include <optional>
#include <sstream>

namespace corvane::cli {
namespace {

// Filled by the command-line parser before the run.
struct AutoplayOptions {
    int boards = 1;
    std::optional<std::int32_t> seed;
    std::string file;
    // Empty: every call comes from the rule bidder.
    std::string contract;  // every board bid to this contract by the declarer, for play tests
    std::string declarer = "S";
    std::string play = "dd";  // the computer's card play: "sd" its own, "dd" double dummy
    bool teams = false;       // an open and a closed room per board, compared
    std::string scoring = "imp";
    int simBid = 0;           // seconds a simulated call may take; 0: calls are not simulated
    BiddingOptions bidding;
};

// Bids the given contract for the declarer and passes everywhere else. With no contract it
// leaves every call to the table's bidder.
class FixedContractBidder final : public Bidder {
public:
    // Keeps a reference to the fallback bidder, which must outlive this object.
    FixedContractBidder(Bidder& fallback, CallCode contract, TSeat declarer)
        : fallback_(fallback), contract_(contract), declarer_(declarer) {}
    void StartAuction(const TableHands& hands, const TableAuction& auction) override {
        fallback_.StartAuction(hands, auction);
    }
    CallCode ChooseCall(const TableHands& hands, const TableAuction& auction, TSeat seat,
                        bool simulate) override {
        // With no --contract the contract is Pass, which is not a bid, so every call is delegated.
        if (!IsBid(contract_)) return fallback_.ChooseCall(hands, auction, seat, simulate);
        // The declarer bids the contract whenever it is legal; every other call, from any seat, is
        // a pass.
        return seat == declarer_ && auction.IsLegal(contract_) ? contract_ : Pass;
    }
    // All other bidder duties are forwarded unchanged to the fallback.
    std::string AcceptCall(const TableAuction& auction, TSeat seat, CallCode call) override {
        return fallback_.AcceptCall(auction, seat, call);
    }
    std::string DescribeLastCall(TSeat seat) const override { return fallback_.DescribeLastCall(seat); }
    void SwapConventionCards() override { fallback_.SwapConventionCards(); }
    void SetClosedRoom(bool closedRoom) override { fallback_.SetClosedRoom(closedRoom); }
    const BidderContext* AuctionState(const TableHands& hands,
                                      const TableAuction& auction) override {
        return fallback_.AuctionState(hands, auction);
    }
    void SetSimulation(const SimulationSettings& settings) override {
        fallback_.SetSimulation(settings);
    }

private:
    Bidder& fallback_;
    CallCode contract_;
    TSeat declarer_;
};

// Fixed-width columns. A missing room prints dashes in the same widths so rows line up, and a
// board without a contract shows '-' as declarer and 0 tricks.
std::string RoomText(const HandResultRecord* result) {
    std::ostringstream line;
    if (result == nullptr) {
        line << std::setw(5) << "-"
             << "  -   -  " << std::setw(6) << "-";
        return line.str();
    }
    const bool played = IsBid(result->Contract);
    line << std::setw(5) << ContractText(result->Contract, result->Doubled) << "  "
         << (played ? SeatLetters[result->Declarer] : '-') << "  " << std::setw(2)
         << (played ? result->Tricks : 0) << "  " << std::setw(6) << result->Score;
    return line.str();
}

// Returns the first record whose player matches, as a pointer into results, which stays valid only
// while that vector lives.
const HandResultRecord* FindResult(const std::vector<HandResultRecord>& results,
                                   std::string_view name) {
    for (const auto& r : results) {
        if (r.Player == name) return &r;
    }
    return nullptr;
}

// Board, then per room contract, declarer, tricks and North-South's score, then what the open
// room's team (North-South there, East-West in the closed room) won on the board.
void PrintTeamBoard(int number, const TableHandFile& file, const std::string& player,
                    bool matchpoints) {
    // Kept as a local copy because open and closed point into it.
    const std::vector<HandResultRecord> results = file.Results(number);
    const HandResultRecord* open = FindResult(results, player);
    // The closed room's record is the one whose player is ClosedRoomSuffix.
    const HandResultRecord* closed = FindResult(results, ClosedRoomSuffix);
    // Without an open-room record the board counts 0.
    const double won = open == nullptr ? 0 : (matchpoints ? open->ScoreMP : open->ScoreIMP);
    std::cout << "Board " << std::setw(4) << number << "  Open " << RoomText(open) << "  Closed "
              << RoomText(closed) << "  " << (matchpoints ? "MPs " : "IMPs ") << std::showpos
              << std::fixed << std::setprecision(2) << std::setw(7) << won << std::noshowpos
              << '\n';
}

int RunAutoplay(const AutoplayOptions& opts) {
    // Pass when no contract was given, which makes FixedContractBidder delegate every call.
    const CallCode contract = opts.contract.empty() ? Pass : CallFromText(opts.contract);
    if (!opts.contract.empty() && !IsBid(contract)) {
        std::cerr << "corvane-cli: not a contract: " << opts.contract << '\n';
        throw Failure();
    }
    const auto declarer = static_cast<TSeat>(SeatLetters.find(opts.declarer.empty() ? '?' : opts.declarer[0]));
    // Only one letter whose position in SeatLetters is North to West passes.
    if (opts.declarer.size() != 1 || declarer > West) {
        std::cerr << "corvane-cli: the declarer is one of N, E, S, W\n";
        throw Failure();
    }

    std::string path = opts.file;
    // With no --file, the hand file goes in the data folder, which is created if needed.
    if (path.empty()) {
        const std::string folder = platform::DataFolderPath();
        if (const std::string error = platform::CreateDataFolder(folder); !error.empty()) {
            std::cerr << "corvane-cli: " << error << '\n';
            throw Failure();
        }
        path = (std::filesystem::path(folder) / NewHandsFileName).string();
    }
    const std::filesystem::path filePath(path);
    // The shelf is rooted at the file's folder, or "." for a bare file name.
    BridgeHandFileShelf shelf(filePath.has_parent_path() ? filePath.parent_path().string() : ".");
    // Reading problems are printed, but the run goes on.
    if (const ReadingReport read = shelf.Open(path); !read.Empty()) std::cerr << MessageText(read.Text()) << '\n';

    BiddingData data;
    opts.bidding.LoadOrFail(data);
    TerminalTableView view(true);
    // Set only once the table exists; until then the bidder's vulnerability callback answers
    // VulNone.
    const TableController* tablePointer = nullptr;
    RuleBidder rules(data, [&tablePointer] {
        return tablePointer != nullptr ? tablePointer->Board().Vul : VulNone;
    });
    FixedContractBidder bidder(rules, contract, declarer);
    SdsSolverLibrary solver;
    DealingState dealing;
    // Double-dummy play is chosen for both rooms only when --play is "dd"; the closed room is
    // played only with --teams.
    TableOptions options = ComputerTableOptions(opts.play == "dd");
    options.DDPlayClosedRoom = opts.play == "dd";
    options.PlayClosedRoom = opts.teams;
    options.Scoring = opts.scoring == "mp" ? MatchpointScoring : ImpScoring;
    options.SimBid = opts.simBid > 0;
    options.SimBidTime = opts.simBid;
    TableController table(view, bidder, solver, shelf, dealing, options);
    tablePointer = &table;

    // The new boards are dealt into the file first, so the table finds each one there.
    const std::int32_t seed = opts.seed.value_or(platform::HighResolutionSeed());
    // The seed is also kept as the reproduction text of the deals.
    dealing.Generator.SetSeed(seed);
    dealing.ReproductionText = std::to_string(seed);
    TableHandFile& file = *shelf.Current();
    // Numbering continues after the file's highest board: a file holding boards up to 12 with
    // --boards 3 gets boards 13, 14 and 15.
    const int first = file.HighestHandNumber() + 1;
    for (int n = first; n < first + opts.boards; ++n) {
        BoardRecord board;
        std::vector<std::string> messages;
        // A board that cannot be dealt stops the whole run after printing its messages.
        if (!file.GetHand(n, table.NewBoardContext(n), board, messages)) {
            for (const auto& m : messages) std::cerr << m << '\n';
            throw Failure();
        }
    }
    for (int n = first; n < first + opts.boards; ++n) {
        // Plays the board through the table; it must end in the hand-over phase with the view
        // still open.
        table.GoToBoard(n);
        const TableState& s = table.State();
        if (view.Ended || s.Phase != PhaseHandOver) {
            std::cerr << "corvane-cli: board " << n << " did not finish\n";
            throw Failure();
        }
        if (opts.teams) {
            // In team play the per-board line comes from the file's stored results of both rooms.
            PrintTeamBoard(n, file, options.PlayerName, options.Scoring == MatchpointScoring);
            continue;
        }
        const bool played = IsBid(s.Contract);
        std::cout << "Board " << std::setw(4) << n << "  " << std::setw(5)
                  << ContractText(s.Contract, s.Doubled) << "  "
                  << (played ? SeatLetters[s.Declarer] : '-') << "  " << std::setw(2)
                  << (played ? s.DeclarerTricks : 0) << "  " << std::setw(6) << s.HandScore << '\n';
    }
    // The running total is the table's sum over the boards played.
    if (opts.teams) {
        std::cout << "Total " << (options.Scoring == MatchpointScoring ? "MPs " : "IMPs ")
                  << std::showpos << std::fixed << std::setprecision(2) << table.RunningTotal()
                  << std::noshowpos << " over " << opts.boards << " boards\n";
    }
    std::string error;
    // Nothing reaches the hand file on disk until this flush succeeds.
    if (!file.Flush(error)) {
        std::cerr << "corvane-cli: " << error << '\n';
        throw Failure();
    }
    return 0;
}

// Registers at static start-up; opts is shared so the callback sees the parsed values.
const CommandRegistration registration{[](CLI::App& program) {
    auto opts = std::make_shared<AutoplayOptions>();
    CLI::App* cmd = program.add_subcommand(
        "autoplay", "The computer plays every seat of new boards and stores them in a hand file");
    cmd->add_option("--boards", opts->boards, "Number of boards")->check(CLI::Range(1, 10000));
    cmd->add_option("--seed", opts->seed, "Random seed of the first board");
    cmd->add_option("--file", opts->file, "Hand file (default: New Hands.ini of the data folder)");
    cmd->add_option("--contract", opts->contract,
                    "Bid every board to this contract (e.g. 3N, 4SX) instead of the bidder's calls");
    cmd->add_option("--declarer", opts->declarer, "Declarer of --contract: N, E, S or W");
    cmd->add_option("--play", opts->play, "Card play: sd (the library's own) or dd (double dummy)")
        ->check(CLI::IsMember({"sd", "dd"}));
    cmd->add_flag("--teams", opts->teams,
                  "Play each board in both rooms of a team match and compare the two results");
    cmd->add_option("--scoring", opts->scoring, "Scoring of --teams: imp or mp")
        ->check(CLI::IsMember({"imp", "mp"}));
    cmd->add_option("--simbid", opts->simBid,
                    "Simulate close calls, taking up to this many seconds (0: never)")
        ->check(CLI::Range(0, 30));
    opts->bidding.AddTo(*cmd);
    cmd->callback([opts] {
        // A seed given as zero is refused before anything runs.
        if (opts->seed && *opts->seed == 0) {
            std::cerr << "corvane-cli: the random seed must not be zero\n";
            throw Failure();
        }
        RunAutoplay(*opts);
    });
}};

}  // namespace
}  // namespace corvane::cli
