// corvane-cli explain --auction "1H (2C) 2H" [--card "Std American.cc"]: what the definition
// database says about the last call of the auction: its sequence key, the definition found
// (section and priority) and the meaning it parses to, so the database can be checked by eye.
// Earlier calls are looked up the same way, and what they showed is what the last call starts
// from; a 1NT or 2NT opening, 4NT after a suit and 4C over partner's notrump opening restart the
// sequence as the rules' ace asks and notrump openings do. Where no definition speaks for the
// last call, the built-in rules explain it.
#include "app/cli/CliCommand.h"
#include "app/cli/TerminalText.h"
#include "bidding/BidSelection.h"
#include "bidding/BiddingData.h"
#include "bidding/CallDescription.h"
#include "bidding/CodeTables.h"
#include "bidding/MeaningText.h"
#include "bidding/SideDatabases.h"
#include "cards/Auction.h"
#include "cards/CallText.h"
#include "cards/Dealer.h"
#include "convention/CardFile.h"
#include "platform/DataFolder.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>

namespace corvane::cli {
namespace {

// Card is the convention card of the last caller's side; an empty OpponentsCard means the same
// card for both sides, and an empty DataFolder means the shipped files.
struct ExplainOptions {
    std::string Auction;
    std::string Card = "Std American.cc";
    std::string OpponentsCard;
    std::string Dealer = "N";
    std::string DataFolder;
};

[[noreturn]] void Fail(const std::string& message) {
    std::cerr << "corvane-cli explain: " << message << "\n";
    throw Failure();
}

// Brackets are stripped, so "(2C)" reads as 2C; each call is checked against a running auction, so
// an unreadable, illegal or too late call fails naming the word as written.
std::vector<CallCode> ReadAuction(const std::string& text, TSeat dealer) {
    std::istringstream words(text);
    std::vector<CallCode> calls;
    Auction auction;
    ResetAuction(auction, dealer);
    for (std::string word; words >> word;) {
        const std::string written = word;
        std::erase(word, '(');
        std::erase(word, ')');
        // An empty text reads as a pass elsewhere; here it is only a stray bracket.
        const CallCode call = word.empty() ? NoCall : CallFromText(word);
        if (call == NoCall) Fail("unreadable call \"" + Escaped(written) + "\"");
        if (AuctionComplete(auction.Calls))
            Fail("\"" + Escaped(written) + "\" comes after the auction has ended");
        if (!LegalCalls(auction).Contains(call))
            Fail("\"" + Escaped(written) + "\" is not a legal call here");
        AcceptPlainCall(auction, call);
        calls.push_back(call);
    }
    // An auction of no calls is refused, since there would be no last call to explain.
    if (calls.empty()) Fail("the auction needs at least one call");
    return calls;
}

// The card file is looked up by name in the data folder; a missing or unreadable file ends the
// command.
ConventionCard LoadCardFile(const std::string& folder, const std::string& name) {
    std::optional<ConventionCard> card = ReadCardFile(std::filesystem::path(folder) / name);
    if (!card) Fail("no convention card \"" + name + "\" in " + folder);
    return *card;
}

// Turns carriage returns into newlines so multi-line messages print on separate lines.
std::string Printable(std::string text) {
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

void PrintLines(const std::vector<std::string>& lines, const char* indent) {
    // An empty list still prints one line, so each heading is always followed by something.
    if (lines.empty()) std::cout << indent << "(nothing beyond what was shown before)\n";
    for (const std::string& line : lines) std::cout << indent << line << "\n";
}

// One player's call looked up and, when defined, what it shows.
struct CallMeaning {
    // Key is the sequence key looked up; Alternatives holds one meaning per scored alternative of
    // the definition, and Errors the messages those alternatives raised.
    std::string Key;
    FoundDefinition Found;
    CandidateMeaning Candidate;
    std::vector<TBidInfo> Alternatives;
    std::vector<std::string> Errors;
};

// Loads the definition, alert and card files once in the constructor; Run then replays the calls
// one by one, with shown_, auction_ and restart_ carrying what each call showed into the next.
class Explainer {
public:
    Explainer(const ExplainOptions& options, TSeat dealer)
        : dealer_(dealer) {
        // The folder given with --data wins; otherwise the shipped files, and with neither the
        // command stops.
        const std::string folder =
            options.DataFolder.empty() ? platform::ShippedFilesFolder() : options.DataFolder;
        if (folder.empty()) Fail("no data folder found; give one with --data");
        const std::string slash = folder.back() == '/' ? folder : folder + "/";
        // The section-order file is looked for beside the program first, then in the data folder.
        std::string orderPath = platform::ProgramFolder() + std::string(SectionOrderFileName);
        if (!std::filesystem::exists(orderPath)) orderPath = slash + std::string(SectionOrderFileName);
        files_ = std::make_unique<DefinitionFiles>(DefinitionFiles::ReadOnly(slash, orderPath));
        // Only the first message from reading the definition files is reported.
        if (!files_->Messages().empty()) Fail(files_->Messages().front());
        alerts_ = LoadAlertTable(slash).Table;
        ownCard_ = LoadCardFile(slash, options.Card);
        opponentsCard_ = LoadCardFile(slash, options.OpponentsCard.empty() ? options.Card : options.OpponentsCard);
    }

    void Run(const std::vector<CallCode>& calls) {
        // The last caller's seat counts calls from the dealer, e.g. dealer 0 with three calls
        // gives seat 2; sides are 1 and 2, so 3 - Side gives the other one.
        const TSeat bidder = static_cast<TSeat>((dealer_ + calls.size() - 1) % 4);
        cards_.Card(Side(bidder)) = ownCard_;
        cards_.Card(3 - Side(bidder)) = opponentsCard_;
        cards_.UpdateDefences();
        // The databases are built after the cards are assigned to sides, since each side's
        // database depends on its card.
        BuildDefinitionDatabases(*files_, cards_, databases_);
        shown_.Reset(dealer_);
        ResetAuction(auction_, dealer_);
        // Each call is explained against the calls before it, then accepted into auction_, so
        // Explain sees the auction as it stood before that call.
        for (std::size_t k = 0; k < calls.size(); ++k) {
            const std::vector<CallCode> before(calls.begin(), calls.begin() + static_cast<long>(k));
            const TSeat seat = static_cast<TSeat>((dealer_ + k) % 4);
            // Taken before Explain merges the call's meaning, so the last call is described
            // against what the seat had shown earlier.
            const TBidInfo shownBefore = shown_.Shown[seat];
            const CallMeaning meaning = Explain(before, calls[k], seat);
            if (k + 1 < calls.size()) {
                PrintEarlier(seat, calls[k], meaning);
            } else {
                PrintCandidate(seat, calls[k], meaning, shownBefore);
                // The built-in rules are asked only when no definition covers the last call.
                if (!meaning.Found.Found) PrintRulesMeaning(calls);
            }
            AcceptPlainCall(auction_, calls[k]);
        }
    }

private:
    // Computes the key from the earlier calls, the call and the side's restart marker, then finds
    // the definition; when one is found, applies each scored alternative and merges the combined
    // meaning into what the seat has shown.
    CallMeaning Explain(const std::vector<CallCode>& before, CallCode call, TSeat seat) {
        const int side = Side(seat);
        cards_.SelectSide(side);
        CallMeaning result;
        LookupSituation situation;
        situation.Calls = before;
        situation.Candidate = call;
        situation.SpecialSystem = cards_.Card(side).Value("SPECIALSYSTEM");
        situation.Restart = restart_[side - 1];
        result.Key = SequenceKey(before, call, situation.Restart);
        result.Found = FindDefinition(databases_.Side(side), result.Key, situation);
        // The rules-like restart is set after the key is made, so it affects only later calls of
        // this side, and it is set even when no definition is found.
        if (RestartsLikeTheRules(call, seat)) restart_[side - 1] = RestartMarker{CallShortText(call), '@'};
        if (!result.Found.Found) return result;

        DefinitionContext context;
        context.Shown = shown_.Shown[seat];
        context.PartnerShown = shown_.Shown[Partner(seat)];
        // Without an opener the opener's minimum is 0.
        context.OpenerShownMin = auction_.Opener == NoSeat ? 0 : shown_.Shown[auction_.Opener].MinPts;
        context.Candidate = call;
        context.HighestBid = auction_.HighestBid;
        context.Explaining = true;
        // Only what the definitions showed is known here: an opponent has shown a suit when a
        // definition gave it four or more cards.
        for (int s = 0; s < SuitCount; ++s) {
            context.OpponentHasShownSuit[s] =
                shown_.Shown[LHO(seat)].MinLen[s] >= 4 || shown_.Shown[RHO(seat)].MinLen[s] >= 4;
        }
        OneNTSituation ntSituation;
        UseCardQueries(context, cards_, ntSituation);

        const std::vector<std::string> tokens = DefinitionTokens(result.Found.Definition);
        // A definition with no tokens counts as found but adds nothing to what the seat has shown.
        if (tokens.empty()) return result;
        const int count = ScoredAlternativeCount(tokens);
        std::vector<int> scores;
        char marker = 0;
        // Alternatives are numbered from 1; each is applied to the same candidate after clearing
        // its error and marker, its Info is kept, and the first nonzero restart marker among them
        // wins.
        for (int i = 1; i <= count; ++i) {
            CandidateMeaning& candidate = result.Candidate;
            candidate.ErrorState = 0;
            candidate.RestartMarker = 0;
            ApplyDefinition(tokens, i, context, candidate);
            if (candidate.ErrorState != 0) {
                result.Errors.push_back(Printable(
                    DefinitionErrorMessage(candidate.ErrorState, candidate.ErrorCode, true, call)));
            }
            if (marker == 0) marker = candidate.RestartMarker;
            result.Alternatives.push_back(candidate.Info);
            // Every alternative starts from the same score before CombineAlternatives weighs them.
            scores.push_back(DefinitionStartScore);
        }
        // Errors were collected per alternative above, so the state is cleared before the
        // alternatives are combined.
        result.Candidate.ErrorState = 0;
        CombineAlternatives(tokens, scores, context, result.Candidate);
        result.Candidate.RestartMarker = marker;
        // Merging here lets partner's and the opponents' later calls see what this call showed.
        MergeShown(shown_.Shown[seat], result.Candidate.Info);
        // A marker set by the definition replaces the rules-like one set above.
        if (marker != 0) restart_[side - 1] = RestartMarker{CallShortText(call), marker};
        return result;
    }

    // What the built-in rules take the last call to show. The rules read a hand, so the players
    // hold the cards of a fixed deal; the ranges printed are the call's, whatever the hand.
    void PrintRulesMeaning(const std::vector<CallCode>& calls) {
        // A fresh bidder context replays every call but the last, then TestCall asks the rules
        // what the last call would mean.
        BidderContext c;
        c.Cards = &cards_;
        c.Alerts = &alerts_;
        SeatDeal(c, DealFromSeed(RulesDealSeed).Holdings);
        StartAuction(c, dealer_);
        for (std::size_t k = 0; k + 1 < calls.size(); ++k) AcceptCall(c, calls[k]);
        const corvane::CallMeaning m = TestCall(c, calls.back());
        std::cout << "Built-in rules: " << MeaningName(m.Meaning) << " (meaning code " << static_cast<int>(m.Meaning)
                  << ")\n";
        PrintLines(DescribeMeaning(m.Info, m.ShownBefore), "  ");
        if (!m.Explanation.empty()) std::cout << "Explanation:  " << m.Explanation << "\n";
    }

    // A fixed seed, so the rules see the same deal on every run.
    static constexpr std::int32_t RulesDealSeed = 1;

    // True for a 1NT or 2NT call while the highest bid is Pass, 4NT over a suit bid, and 4C while
    // partner opened and the highest bid is still 1NT or 2NT.
    bool RestartsLikeTheRules(CallCode call, TSeat seat) const {
        const CallCode highest = auction_.HighestBid;
        const bool partnersNotrumpOpening =
            auction_.Opener == Partner(seat) &&
            (highest == BidCode(1, NoTrump) || highest == BidCode(2, NoTrump));
        return ((call == BidCode(1, NoTrump) || call == BidCode(2, NoTrump)) && highest == Pass) ||
               (call == BidCode(4, NoTrump) && IsBid(highest) && StrainOf(highest) != NoTrump) ||
               (call == BidCode(4, Clubs) && partnersNotrumpOpening);
    }

    // One tab-separated line per earlier call: seat, call, key and the definition with its section
    // and priority.
    void PrintEarlier(TSeat seat, CallCode call, const CallMeaning& meaning) const {
        std::cout << SeatLetters[seat] << " " << CallShortText(call) << "\tkey " << meaning.Key;
        if (meaning.Found.Found) {
            std::cout << "\t[" << meaning.Found.Section << "] " << meaning.Found.Priority << ": "
                      << meaning.Found.Definition;
        } else {
            std::cout << "\tno definition";
        }
        std::cout << "\n";
    }

    // The full account of the last call: key, definition, any errors, each alternative when there
    // are more than one, and the combined meaning.
    void PrintCandidate(TSeat seat, CallCode call, const CallMeaning& meaning,
                        const TBidInfo& shownBefore) const {
        std::cout << "\n" << SeatNames[seat] << " " << CallShortText(call) << "\n";
        std::cout << "Sequence key: " << meaning.Key << "\n";
        if (!meaning.Found.Found) {
            std::cout << "Definition:   none\n";
            return;
        }
        std::cout << "Definition:   [" << meaning.Found.Section << "] priority " << meaning.Found.Priority
                  << ": " << meaning.Found.Definition << "\n";
        // The definition matched the key with its last call left off.
        if (meaning.Found.ByShortenedKey) std::cout << "              (found without the last call)\n";
        for (const std::string& error : meaning.Errors) std::cout << error << "\n";
        if (meaning.Alternatives.size() > 1) {
            for (std::size_t i = 0; i < meaning.Alternatives.size(); ++i) {
                std::cout << "Alternative " << i + 1 << ":\n";
                PrintLines(DescribeMeaning(meaning.Alternatives[i], shownBefore), "  ");
            }
        }
        std::cout << "Meaning:\n";
        PrintLines(DescribeMeaning(meaning.Candidate.Info, shownBefore), "  ");
        // The meaning code is printed only when the definition set one.
        if (meaning.Candidate.Meaning != meaning::NoMeaning) {
            std::cout << "Meaning code: " << static_cast<int>(meaning.Candidate.Meaning) << "\n";
        }
        if (!meaning.Candidate.Info.Explanation.empty()) {
            std::cout << "Explanation:  " << ExplanationText(meaning.Candidate.Info.Explanation, alerts_)
                      << "\n";
        }
    }

    TSeat dealer_;
    std::unique_ptr<DefinitionFiles> files_;
    CodeTable alerts_;
    ConventionCard ownCard_;
    ConventionCard opponentsCard_;
    ConventionCards cards_;
    DefinitionDatabases databases_;
    ShownRecords shown_;
    Auction auction_;
    // Indexed by side minus one; each side's marker changes the keys of that side's later calls.
    std::array<RestartMarker, 2> restart_;
};

const CommandRegistration registration{[](CLI::App& program) {
    auto* command = program.add_subcommand(
        "explain", "Sequence key, definition and meaning of the last call of an auction");
    auto options = std::make_shared<ExplainOptions>();
    command->add_option("--auction", options->Auction, "Calls from the dealer on, e.g. \"1H (2C) 2H\"")
        ->required();
    command->add_option("--card", options->Card, "Convention card of the last caller's side");
    command->add_option("--opponents-card", options->OpponentsCard,
                        "Convention card of the other side (default: the same)");
    command->add_option("--dealer", options->Dealer, "Dealer: N, E, S or W");
    command->add_option("--data", options->DataFolder,
                        "Folder of the definition, code and card files (default: the shipped files)");
    // Only the first character is upper-cased and looked up, so "s" reads as S; its index in
    // SeatLetters is the seat, and anything longer than one character is refused.
    command->callback([options] {
        const auto letter = SeatLetters.find(static_cast<char>(std::toupper(
            static_cast<unsigned char>(options->Dealer.empty() ? '?' : options->Dealer[0]))));
        if (letter == std::string_view::npos || options->Dealer.size() != 1) {
            Fail("unreadable dealer \"" + options->Dealer + "\" (N, E, S or W)");
        }
        const TSeat dealer = static_cast<TSeat>(letter);
        // The auction is read before the Explainer loads any files, so a bad auction fails without
        // reading the data folder.
        const std::vector<CallCode> calls = ReadAuction(options->Auction, dealer);
        Explainer explainer(*options, dealer);
        explainer.Run(calls);
    });
}};

}  // namespace
}  // namespace corvane::cli
