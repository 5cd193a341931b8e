// corvane-cli play: a plain terminal table. The person types calls and cards as the table's
// keys ("1S", "P", "X", "TS"), or a word: "claim", "back", "hint", "explain", "next", "replay",
// "quit". A line that is neither gets a message and the same prompt again.
#include "app/cli/BiddingOptions.h"
#include "app/cli/CliCommand.h"
#include "app/cli/TerminalTableView.h"

#include "cards/CallText.h"
#include "platform/Clock.h"
#include "table/MemoryHandFile.h"
#include "table/RuleBidder.h"
#include "table/SdsSolverLibrary.h"
#include "table/TableController.h"

#include <cctype>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

namespace corvane::cli {
namespace {

// Command-line settings for play. The seat is one letter, checked in RunPlay. The seed, when
// given, is the first board's seed and must not be zero.
struct PlayOptions {
    std::string seat = "S";
    std::optional<std::int32_t> seed;
    int simBid = 0;  // seconds a simulated call may take; 0: calls are not simulated
    BiddingOptions bidding;
};

constexpr const char* HelpText =
    "Calls: a level and a strain (1S, 3N, 1NT, S1), P to pass, X to double, XX to redouble.\n"
    "Cards: a rank and a suit (TS, 10S, S10, 2C). An empty line starts the play, clears a trick\n"
    "or plays the card offered. Words: back, hint, explain, claim, next, replay, help, quit.\n";

// Builds one hand as a line: the seat name and colon padded with spaces to 7 columns, then each
// suit from spades down. A hand the table does not show prints "(face down)" instead.
std::string HandLine(const TableController& table, TSeat seat) {
    std::string line = std::string(SeatNames[seat]) + ":";
    line.resize(7, ' ');
    if (!table.IsHandShown(seat)) return line + "(face down)";
    const THands& hand = table.Hands()[seat];
    for (int suit = Spades; suit >= Clubs; --suit) {
        line += std::string(" ") + StrainLetters[static_cast<size_t>(suit)] + " " +
                HoldingText(hand.HoldingOf(suit));
    }
    return line;
}

void ShowAuction(const TableController& table) {
    std::cout << "Auction (dealer " << SeatNames[table.Auction().Dealer()] << "):";
    for (const auto& call : table.Auction().Record().Calls) std::cout << ' ' << call;
    std::cout << '\n';
}

// Prints the four hands, then the auction with the prompt for its phase, or, during play, the
// contract, the trick counts and the current trick. Other phases print only the hands.
void ShowTable(const TableController& table) {
    const TableState& s = table.State();
    for (TSeat seat = North; seat <= West; ++seat) std::cout << HandLine(table, seat) << '\n';
    if (s.Phase == PhaseBidding || s.Phase == PhaseBiddingOver || s.Phase == PhaseTestPad) {
        ShowAuction(table);
        if (s.Phase == PhaseBidding) {
            std::cout << SeatNames[s.CurrentSeat] << " to call> " << std::flush;
        } else if (s.Phase == PhaseTestPad) {
            std::cout << "Test pad: calls are explained, not made; \"T\" goes back to the auction> "
                      << std::flush;
        } else {
            std::cout << "Contract " << table.Auction().ContractText()
                      << ". Enter to start the play, \"back\" to take back a call> " << std::flush;
        }
        return;
    }
    if (s.Phase != PhasePlaying) return;
    std::cout << "Contract " << ContractText(s.Contract, s.Doubled) << " by "
              << SeatNames[s.Declarer] << "   declarer " << s.DeclarerTricks << ", defence "
              << s.TricksPlayed() - s.DeclarerTricks << '\n';
    // Counts the cards of the current trick: all 4 while a finished trick waits to be cleared,
    // otherwise the cards since the last full trick. For example, 6 played with none waiting gives
    // 2, printed from indices 4 and 5.
    const int inTrick = s.TrickOnTable ? 4 : s.CardsPlayed % 4;
    std::cout << "Trick:";
    for (int i = s.CardsPlayed - inTrick; i < s.CardsPlayed; ++i) {
        const PlayedCard& p = s.PlayRecord[static_cast<size_t>(i)];
        std::cout << ' ' << SeatLetters[p.Seat] << ' ' << CardText(p.Card);
    }
    std::cout << (s.TrickOnTable ? "   (Enter to go on)" : "") << '\n'
              << SeatNames[s.CurrentSeat] << " to play> " << std::flush;
}

void ShowHandOver(TableController& table) {
    // The hand is over: every hand is shown as dealt.
    for (TSeat seat = North; seat <= West; ++seat) std::cout << HandLine(table, seat) << '\n';
    const auto& last = table.Scores().Last();
    // The declarer's name is given only for a contract that was bid; a passed-out hand gets an
    // empty name.
    std::string result = table.Scores().HandResultText(
        IsBid(last.Contract) ? SeatNames[last.Declarer] : "", last.Contract, last.Doubling);
    // "~" before a strain letter draws a suit symbol in the window; the terminal shows the letter.
    std::erase(result, '~');
    std::cout << result << "   N-S score " << table.State().HandScore
              << "\n\"next\", \"replay\" or \"quit\"> " << std::flush;
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The keys a call is typed with, or nothing when the text is not a call.
std::optional<std::string> CallKeys(std::string text) {
    if (text == "P" || text == "PASS") return "P";
    if (text == "X" || text == "XX") return text;
    if (text.size() == 3 && text.substr(1) == "NT") text = text.substr(0, 2);
    if (text.size() != 2) return std::nullopt;
    const auto isLevel = [](char c) { return c >= '1' && c <= '7'; };
    const auto isStrain = [](char c) { return StrainLetters.find(c) <= NoTrump; };
    if ((isLevel(text[0]) && isStrain(text[1])) || (isStrain(text[0]) && isLevel(text[1]))) {
        return text;
    }
    return std::nullopt;
}

// The keys a card is typed with (rank and suit, in either order), or nothing.
std::optional<std::string> CardKeys(std::string text) {
    // "10S" and "S10" become "TS" and "ST", leaving two keys.
    if (const auto ten = text.find("10"); ten != std::string::npos) text.replace(ten, 2, "T");
    if (text.size() != 2) return std::nullopt;
    const auto isRank = [](char c) { return RankFromChar(c == '1' ? 'T' : c) >= 2; };
    const auto isSuit = [](char c) { return SuitFromChar(c) <= Spades; };
    if ((isRank(text[0]) && isSuit(text[1])) || (isSuit(text[0]) && isRank(text[1]))) return text;
    return std::nullopt;
}

// Sends each key as a character, in order. keys is never empty here, because CallKeys and CardKeys
// return only texts of one to three characters.
void TypeKeys(TableController& table, const std::string& keys) {
    for (char c : keys) table.KeyDown(TableKey::Char(c));
    // A double waits for its second key; Enter completes it.
    if (keys[0] == 'X') table.KeyDown(TableKey::Of(KeyCode::Enter));
}

// A line that is not one of the words: a call, a card or a test-pad key by the phase.
void TypeLine(TableController& table, const std::string& line) {
    const std::string text = Upper(line);
    switch (table.State().Phase) {
    case PhaseBidding:
    case PhaseTestPad:
        // "G" is taken as a second spelling of "T"; both send the T key, which the test-pad prompt
        // names for going back to the auction.
        if (text == "T" || text == "G") {
            table.KeyDown(TableKey::Char('T'));
        } else if (const auto keys = CallKeys(text)) {
            TypeKeys(table, *keys);
        } else {
            std::cout << "Not a call: \"" << line << "\". Type a level and a strain (1S, 3N), P, X"
                      << " or XX; \"help\" lists the rest.\n";
        }
        return;
    case PhasePlaying:
        if (const auto keys = CardKeys(text)) {
            TypeKeys(table, *keys);
        } else {
            std::cout << "Not a card: \"" << line << "\". Type a rank and a suit (TS, 10S, 2C);"
                      << " \"help\" lists the rest.\n";
        }
        return;
    case PhaseBiddingOver:
        std::cout << "The auction is over: an empty line starts the play, \"back\" takes back the"
                  << " last call.\n";
        return;
    default: std::cout << "The hand is over: type \"next\", \"replay\" or \"quit\".\n"; return;
    }
}

// During the auction the hint goes through ProcessBid with "Hi". During play the table selects a
// card, which is shown here and played by an empty line.
void Hint(TableController& table) {
    switch (table.State().Phase) {
    case PhaseBidding: table.ProcessBid("Hi"); return;
    case PhasePlaying:
        table.HintClick();
        if (IsCard(table.SelectedCard())) {
            std::cout << "Hint: " << CardText(table.SelectedCard())
                      << " (an empty line plays it)\n";
        }
        return;
    default: std::cout << "No hint now.\n"; return;
    }
}

// Prints the bidder's description of each seat's last call, or "-" where it has none.
void Explain(const RuleBidder& bidder) {
    for (TSeat seat = North; seat <= West; ++seat) {
        const std::string meaning = bidder.DescribeLastCall(seat);
        std::cout << SeatNames[seat] << ": " << (meaning.empty() ? "-" : meaning) << '\n';
    }
}

int RunPlay(const PlayOptions& opts) {
    // Only the first letter is looked up; the size check below refuses longer texts such as "SN".
    const auto seat = static_cast<TSeat>(SeatLetters.find(opts.seat.empty() ? '?' : Upper(opts.seat)[0]));
    if (opts.seat.size() != 1 || seat > West) {
        std::cerr << "corvane-cli: the seat is one of N, E, S, W\n";
        throw Failure();
    }
    BiddingData data;
    opts.bidding.LoadOrFail(data);
    TerminalTableView view(false);
    // The bidder asks for vulnerability through this pointer. It is null, giving VulNone, until
    // the table is built just below.
    const TableController* tablePointer = nullptr;
    RuleBidder bidder(data, [&tablePointer] {
        return tablePointer != nullptr ? tablePointer->Board().Vul : VulNone;
    });
    view.DescribeCall = [&bidder](CallCode call) { return bidder.Test(call).Explanation; };
    view.Explain = [&bidder] { Explain(bidder); };
    SdsSolverLibrary solver;
    MemoryHandFileShelf files;
    DealingState dealing;
    TableOptions options;
    options.PlayerName = "You";
    // Only the person's own seat is marked as played and seen.
    options.HandsPlayed = options.HandsSeen = SeatBit(seat);
    options.ClearTable = false;  // Enter clears a trick
    options.SimBid = opts.simBid > 0;
    options.SimBidTime = opts.simBid;
    TableController table(view, bidder, solver, files, dealing, options);
    tablePointer = &table;
    // The first board's seed comes from --seed or, without it, from the high-resolution seed.
    view.SeedAnswer = opts.seed.value_or(platform::HighResolutionSeed());
    table.DealerChoice(4);

    std::string line;
    // Each pass prints the table or the hand-over summary, then reads one line. The line is
    // trimmed and matched against the words, ignoring case, before being tried as a call or a
    // card. End of input ends the command with 0, and a view that has ended gives 1.
    for (;;) {
        if (view.Ended) return 1;
        if (table.State().Phase == PhaseHandOver) {
            ShowHandOver(table);
        } else {
            ShowTable(table);
        }
        if (!std::getline(std::cin, line)) {
            std::cout << '\n';
            return 0;
        }
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front()))) line.erase(0, 1);
        const std::string word = Upper(line);
        if (word == "QUIT" || word == "Q") return 0;
        if (word == "HELP" || word == "?") {
            std::cout << HelpText;
        } else if (word == "NEXT") {
            table.EOSNewHandClick();
        } else if (word == "REPLAY") {
            table.EOSReplayClick();
        } else if (word == "CLAIM") {
            table.FastClaimClick();
        } else if (word == "HINT") {
            Hint(table);
        } else if (word == "EXPLAIN") {
            Explain(bidder);
        } else if (word == "BACK") {
            table.KeyDown(TableKey::Of(KeyCode::Backspace));
        } else if (line.empty()) {
            const TableState& s = table.State();
            if (s.Phase == PhaseBiddingOver) {
                table.StartButtonClick();
            } else if (s.Phase == PhasePlaying && !s.TrickOnTable &&
                       !table.Hands()[s.CurrentSeat].PlayedHere) {
                table.PlayTrickToHuman();
            } else {
                table.KeyDown(TableKey::Of(KeyCode::Enter));
            }
        } else {
            TypeLine(table, line);
        }
    }
}

const CommandRegistration registration{[](CLI::App& program) {
    auto opts = std::make_shared<PlayOptions>();
    CLI::App* cmd = program.add_subcommand("play", "Play at the table in the terminal");
    cmd->add_option("--seat", opts->seat, "Your seat: N, E, S or W (default S)");
    cmd->add_option("--seed", opts->seed, "Random seed of the first board");
    cmd->add_option("--simbid", opts->simBid,
                    "Simulate close calls, taking up to this many seconds (0: never)")
        ->check(CLI::Range(0, 30));
    opts->bidding.AddTo(*cmd);
    cmd->callback([opts] {
        // A seed of zero given on the command line is refused.
        if (opts->seed && *opts->seed == 0) {
            std::cerr << "corvane-cli: the random seed must not be zero\n";
            throw Failure();
        }
        // A nonzero result from RunPlay, which comes when the view has ended, becomes a Failure.
        if (RunPlay(*opts) != 0) throw Failure();
    });
}};

}  // namespace
}  // namespace corvane::cli
