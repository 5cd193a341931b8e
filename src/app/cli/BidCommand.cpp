// corvane-cli bid --deal "N:..." --dealer N --vul None [--json]: the computer bids all four seats
// by the two sides' cards and prints each call with its meaning code, what it means and the
// ranges it showed, then the contract.
#include "app/cli/BiddingOptions.h"
#include "app/cli/JsonText.h"
#include "bidding/AuctionRun.h"
#include "bidding/BiddingCase.h"
#include "bidding/BiddingData.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace corvane::cli {
namespace {

// The dealer and vulnerability default to North and None; the deal has to be given.
struct BidArguments {
    std::string Deal;
    std::string Dealer = "N";
    std::string Vul = "None";
    bool Json = false;
    BiddingOptions Bidding;
};

// Never returns: the thrown `Failure` ends the command, so callers need no code after it.
[[noreturn]] void Refuse(const std::string& message) {
    std::cerr << "corvane-cli bid: " << message << '\n';
    throw Failure();
}

std::string SeatText(TSeat seat) { return std::string(1, SeatLetters[seat]); }

// The deal, dealer and vulnerability are echoed back as given. `alert` is true when a call carries
// alert text, and `declarer` is null for a passed-out deal.
void PrintJson(const BidArguments& args, const std::vector<MadeCall>& calls, const Auction& auction) {
    std::printf("{\"deal\": %s, \"dealer\": %s, \"vul\": %s, \"calls\": [", JsonString(args.Deal).c_str(),
                JsonString(args.Dealer).c_str(), JsonString(args.Vul).c_str());
    for (size_t i = 0; i < calls.size(); ++i) {
        const MadeCall& m = calls[i];
        std::printf("%s{\"seat\": %s, \"call\": %s, \"meaning\": %d, \"explanation\": %s, \"shows\": %s, "
                    "\"alert\": %s}",
                    i == 0 ? "" : ", ", JsonString(SeatText(m.Seat)).c_str(), JsonString(CaseCallText(m.Call)).c_str(),
                    m.Meaning, JsonString(m.Name).c_str(), JsonString(m.Shows).c_str(),
                    m.Alert.empty() ? "false" : "true");
    }
    const bool passedOut = auction.Declarer == NoSeat;
    std::printf("], \"contract\": %s, \"declarer\": %s}\n", JsonString(ContractText(auction)).c_str(),
                passedOut ? "null" : JsonString(SeatText(auction.Declarer)).c_str());
}

// All the input is checked before the bidding data is loaded, so a mistyped deal, dealer or
// vulnerability is reported without reading any card.
void Run(const BidArguments& args) {
    DealHoldings deal{};
    if (!DealFromPbn(args.Deal, deal)) Refuse("unreadable deal \"" + args.Deal + "\"");
    if (args.Dealer.size() != 1 || SeatLetters.find(args.Dealer[0]) == std::string_view::npos) {
        Refuse("the dealer is one of N, E, S, W");
    }
    // An exact, case-sensitive match against `VulnerabilityNames`; the index found becomes the
    // `Vulnerability` value.
    int vul = -1;
    for (size_t i = 0; i < VulnerabilityNames.size(); ++i) {
        if (args.Vul == VulnerabilityNames[i]) vul = static_cast<int>(i);
    }
    if (vul < 0) Refuse("the vulnerability is one of None, NS, EW, Both");
    BiddingData data;
    if (std::string error = args.Bidding.Load(data); !error.empty()) Refuse(error);
    // The context needs the data, the vulnerability and the cards before `BidAllSeats` runs. Any
    // messages the bidder shows go to stderr, which keeps stdout for the output.
    BidderContext c;
    AttachBiddingData(c, data);
    c.Vul = static_cast<Vulnerability>(vul);
    c.ShowMessage = [](const std::string& message) { std::cerr << message << '\n'; };
    SeatDeal(c, deal);
    // The dealer's position in `SeatLetters` is used as its seat, so "E" gives the seat at index
    // 1.
    const std::vector<MadeCall> calls = BidAllSeats(c, static_cast<TSeat>(SeatLetters.find(args.Dealer[0])));
    // In JSON mode, `PrintJson` writes everything and the text lines below are skipped.
    if (args.Json) return PrintJson(args, calls, c.Auction);
    for (const MadeCall& m : calls) {
        // Each line shows the seat, the call, its meaning code, an alert mark, and then the
        // meaning with what the call showed after a colon.
        std::printf("%c  %-4s %3d  %s%s%s%s\n", SeatLetters[m.Seat], CaseCallText(m.Call).c_str(), m.Meaning,
                    m.Alert.empty() ? "" : "(alert) ", m.Name.c_str(), m.Shows.empty() ? "" : ": ", m.Shows.c_str());
    }
    std::printf("Contract: %s", ContractText(c.Auction).c_str());
    // A passed-out auction has no declarer, so no "by" part is printed.
    if (c.Auction.Declarer != NoSeat) std::printf(" by %c", SeatLetters[c.Auction.Declarer]);
    std::printf("\n");
}

const CommandRegistration registration([](CLI::App& program) {
    auto* command = program.add_subcommand("bid", "Bid a deal with the computer at all four seats");
    auto args = std::make_shared<BidArguments>();
    command->add_option("--deal", args->Deal, "The deal, e.g. \"N:AKQ2.J54.T9.8765 ...\"")->required();
    command->add_option("--dealer", args->Dealer, "N, E, S or W");
    command->add_option("--vul", args->Vul, "None, NS, EW or Both");
    command->add_flag("--json", args->Json, "One JSON object with the deal, the calls and the contract");
    args->Bidding.AddTo(*command);
    command->callback([args] { Run(*args); });
});

}  // namespace
}  // namespace corvane::cli
