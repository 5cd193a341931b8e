/*
 * Turns the results of a bidbench run into printed output, either as text or as JSON. In JSON mode
 * each deal is one JSON object on its own line, followed by one summary line. In text mode there
 * is a single report. Both forms use the same small helpers to turn the auction, the reached
 * contract and the par contract into text. A non-null `tables` pointer adds the recorded tables'
 * figures next to ours; null leaves every table column and field out.
 */
#include "app/cli/BidBenchReport.h"

#include "app/cli/JsonText.h"
#include "bidding/BiddingCase.h"

#include <cstdio>

namespace corvane::cli {

namespace {

// Adds a space only before the second and later calls, so the result has no leading or trailing
// space; an empty auction gives empty text.
std::string AuctionText(const std::vector<CallCode>& calls) {
    std::string text;
    for (const CallCode call : calls) text += (text.empty() ? "" : " ") + CaseCallText(call);
    return text;
}

// `Doubled` is 2 for redoubled and 1 for doubled, so a redoubled contract by South ends in "XX S".
// A final call that is not a bid means the deal was passed out.
std::string ContractText(const ParComparison& r) {
    if (!IsBid(r.Contract)) return "Pass";
    return CaseCallText(r.Contract) + (r.Doubled == 2 ? "XX" : r.Doubled == 1 ? "X" : "") + " " +
           SeatLetters[r.Declarer];
}

// The par record only says whether par is doubled, so this prints "X" and never "XX".
std::string ParText(const ParComparison& r) {
    if (!IsBid(r.Par.Bid())) return "Pass";
    return CaseCallText(static_cast<CallCode>(r.Par.Bid())) + (r.Par.Doubled() ? "X " : " ") + SeatLetters[r.Par.Declarer];
}

// Returns bare key-value pairs without braces, so the same fragment can sit inside both the deal
// object and each table object.
std::string ScoreJson(const ParComparison& r) {
    char text[160];
    std::snprintf(text, sizeof text, "\"contract\": %s, \"tricks\": %d, \"score\": %d, \"imps_ns\": %d, \"imps_par_side\": %d",
                  JsonString(ContractText(r)).c_str(), r.Tricks, r.Score, r.ImpsNS, r.ImpsParSide);
    return text;
}

// Returns a complete object, used for our categories and for the tables' categories.
std::string CategoriesJson(const ContractCategories& c) {
    char text[400];
    std::snprintf(text, sizeof text,
                  "{\"contracts\": %d, \"doubled\": %d, \"doubled_made\": %d, \"doubled_imps\": %d, "
                  "\"games_failing\": %d, \"slams_failing\": %d, \"games_missed\": %d, \"slams_missed\": %d, "
                  "\"short_fits\": %d, \"passed_out_with_game\": %d}",
                  c.Contracts, c.Doubled, c.DoubledMade, c.DoubledImps, c.GamesFailing, c.SlamsFailing, c.GamesMissed,
                  c.SlamsMissed, c.ShortFits, c.PassedOutWithGame);
    return text;
}

// Gives a percentage, and 0 when `whole` is 0, so an empty run prints 0.0% instead of dividing by
// zero; for example, 3 of 120 gives 2.5.
double Share(int part, int whole) { return whole == 0 ? 0.0 : 100.0 * part / whole; }

// Our count is shown as a share of our contracts. The tables' count is shown as a share of the
// tables' own contracts, and only when there are tables.
void CategoryLine(const char* name, int ours, int oursWhole, const ContractCategories* tables, int tablesPart) {
    std::printf("  %-38s %5d %5.1f%%", name, ours, Share(ours, oursWhole));
    if (tables != nullptr) std::printf("   %5d %5.1f%%", tablesPart, Share(tablesPart, tables->Contracts));
    std::printf("\n");
}

void PrintCategories(const ContractCategories& ours, const ContractCategories* tables) {
    std::printf("Final contracts%s\n", tables != nullptr ? " (ours, a share of the deals | the tables', a share of the tables)" : "");
    // A pointer to a member lets one lambda read the same counter from ours and from the tables.
    // The tables' value is 0 when there are none, and it is not printed then.
    const auto line = [&](const char* name, int ContractCategories::*field) {
        CategoryLine(name, ours.*field, ours.Contracts, tables, tables != nullptr ? tables->*field : 0);
    };
    line("doubled", &ContractCategories::Doubled);
    line("doubled and made", &ContractCategories::DoubledMade);
    // Doubled IMPs are a total, not a count, so they get a mean per contract instead of a
    // percentage: 30 IMPs over 120 contracts prints 0.25.
    std::printf("  %-38s %5d  %5.2f a deal", "IMPs from par in doubled contracts", ours.DoubledImps,
                ours.Contracts == 0 ? 0.0 : static_cast<double>(ours.DoubledImps) / ours.Contracts);
    if (tables != nullptr) {
        std::printf("   %5d  %5.2f a table", tables->DoubledImps,
                    tables->Contracts == 0 ? 0.0 : static_cast<double>(tables->DoubledImps) / tables->Contracts);
    }
    std::printf("\n");
    line("games that fail", &ContractCategories::GamesFailing);
    line("slams that fail", &ContractCategories::SlamsFailing);
    line("partscores with a game making", &ContractCategories::GamesMissed);
    line("slams missed", &ContractCategories::SlamsMissed);
    line("played in a trump fit of 6 or fewer", &ContractCategories::ShortFits);
    line("passed out with a game making", &ContractCategories::PassedOutWithGame);
}

}  // namespace

// Seeded deals have a positive seed, so the seed printf opens the object. Otherwise the first `%s`
// below supplies the opening brace and the object starts at "label".
void PrintDealJson(const BidBenchDeal& d) {
    if (d.Seed > 0) std::printf("{\"seed\": %d, ", d.Seed);
    std::printf("%s\"label\": %s, \"deal\": %s, \"dealer\": \"%c\", \"vul\": %s, \"auction\": %s, %s, "
                "\"par\": %s, \"par_score\": %d, \"unsound\": [",
                d.Seed > 0 ? "" : "{", JsonString(d.Label).c_str(), JsonString(PbnDealString(d.Board.Holdings)).c_str(),
                SeatLetters[d.Board.Dealer], JsonString(VulnerabilityNames[d.Board.Vul]).c_str(),
                JsonString(AuctionText(d.Calls)).c_str(), ScoreJson(d.Result).c_str(), JsonString(ParText(d.Result)).c_str(),
                d.Result.Par.Score);
    for (size_t i = 0; i < d.Unsound.size(); ++i) {
        // `CallIndex` counts from 0; the JSON numbers calls from 1.
        std::printf("%s{\"kind\": \"%s\", \"call\": %d}", i == 0 ? "" : ", ",
                    std::string(UnsoundKindKeys[static_cast<size_t>(d.Unsound[i].Kind)]).c_str(), d.Unsound[i].CallIndex + 1);
    }
    std::printf("], \"tables\": [");
    // Each recorded table gets its own auction and score against the same par. A seeded deal
    // prints an empty array.
    for (size_t i = 0; i < d.Tables.size(); ++i) {
        const ScoredTable& t = d.Tables[i];
        std::printf("%s{\"north_south\": %s, \"east_west\": %s, \"dealer\": \"%c\", \"vul\": %s, \"auction\": %s, %s}",
                    i == 0 ? "" : ", ", JsonString(t.Table.NorthSouth).c_str(), JsonString(t.Table.EastWest).c_str(),
                    SeatLetters[t.Table.Dealer], JsonString(VulnerabilityNames[t.Table.Vul]).c_str(),
                    JsonString(AuctionText(t.Table.Calls)).c_str(), ScoreJson(t.Result).c_str());
    }
    std::printf("]}\n");
}

// The summary line carries `"summary": true`, so a reader can tell it apart from the per-deal
// lines before it.
void PrintSummaryJson(const BidBenchSummary& s, const TableSummary* tables) {
    std::printf("{\"summary\": true, \"deals\": %d, \"mean_imps_from_par\": %.2f, \"mean_imps_par_side\": %.2f, "
                "\"categories\": %s, \"penalty_doubles_of_final\": %d, \"penalty_doubles_made\": %d, \"auctions_with_bids\": [",
                s.Deals, s.MeanImpsFromPar, s.MeanImpsParSide, CategoriesJson(s.Categories).c_str(), s.PenaltyDoublesOfFinal,
                s.PenaltyDoublesMade);
    // Index 0 of `AuctionsWithBids` is skipped, in line with the text report, which also starts at
    // one bid.
    for (size_t k = 1; k < s.AuctionsWithBids.size(); ++k) std::printf("%s%d", k == 1 ? "" : ", ", s.AuctionsWithBids[k]);
    std::printf("], \"final_levels\": [");
    // `FinalLevels` starts at 0, the passed-out deals, and then continues with levels 1 upwards.
    for (size_t k = 0; k < s.FinalLevels.size(); ++k) std::printf("%s%d", k == 0 ? "" : ", ", s.FinalLevels[k]);
    std::printf("], \"unsound\": {");
    for (size_t k = 0; k < s.Unsound.size(); ++k) {
        // Unlike the text report, this lists every unsound call of each kind, not just the first
        // three.
        std::printf("%s\"%s\": {\"count\": %zu, \"calls\": [", k == 0 ? "" : ", ", std::string(UnsoundKindKeys[k]).c_str(),
                    s.Unsound[k].size());
        for (size_t i = 0; i < s.Unsound[k].size(); ++i) std::printf("%s%s", i == 0 ? "" : ", ", JsonString(s.Unsound[k][i]).c_str());
        std::printf("]}");
    }
    std::printf("}");
    // These keys are added only for recorded deals, inside the same summary object.
    if (tables != nullptr) {
        std::printf(", \"tables\": %d, \"tables_mean_imps_from_par\": %.2f, \"tables_categories\": %s, "
                    "\"deals_compared\": %d, \"nearer_than_every_table\": %d, \"further_than_every_table\": %d, "
                    "\"table_slams_we_stopped_short\": %d, \"pairs\": [",
                    tables->Tables, tables->MeanImpsFromPar, CategoriesJson(tables->Categories).c_str(), tables->DealsCompared,
                    tables->NearerThanEvery, tables->FurtherThanEvery, tables->SlamsStoppedShort);
        for (size_t i = 0; i < tables->Groups.size(); ++i) {
            const TableGroup& g = tables->Groups[i];
            std::printf("%s{\"pair\": %s, \"tables\": %d, \"mean_imps_from_par\": %.2f}", i == 0 ? "" : ", ",
                        JsonString(g.Pair).c_str(), g.Tables, g.MeanImpsFromPar);
        }
        std::printf("]");
    }
    std::printf("}\n");
}

// The ours-against-tables lines come before the categories, and only when `tables` is given.
void PrintSummaryText(const std::string& heading, const BidBenchSummary& s, const TableSummary* tables) {
    std::printf("%s\n", heading.c_str());
    std::printf("Mean |IMPs from par|, ours:        %6.2f a deal\n", s.MeanImpsFromPar);
    std::printf("Mean IMPs of the side owning par:  %6.2f a deal\n", s.MeanImpsParSide);
    if (tables != nullptr) {
        std::printf("Mean |IMPs from par|, the tables:  %6.2f a table (%d tables)\n", tables->MeanImpsFromPar, tables->Tables);
        std::printf("Ours nearer par than every table:  %6d of %d deals\n", tables->NearerThanEvery, tables->DealsCompared);
        std::printf("Ours further than every table:     %6d of %d deals\n", tables->FurtherThanEvery, tables->DealsCompared);
        std::printf("A table's making slam, ours lower: %6d of %d deals\n", tables->SlamsStoppedShort, tables->DealsCompared);
        // Every table is counted under both of its pairs, so the group counts add up to twice the
        // number of tables.
        std::printf("By pair (a table counts for both its pairs):\n");
        for (const TableGroup& g : tables->Groups) {
            std::printf("  %-40s %5d tables %6.2f\n", g.Pair.c_str(), g.Tables, g.MeanImpsFromPar);
        }
    }
    PrintCategories(s.Categories, tables != nullptr ? &tables->Categories : nullptr);
    std::printf("Penalty doubles of the final contract: %d, made: %d\n", s.PenaltyDoublesOfFinal, s.PenaltyDoublesMade);
    std::printf("Unsound calls:\n");
    for (size_t k = 0; k < s.Unsound.size(); ++k) {
        std::printf("  %-34s %5zu", std::string(UnsoundKindNames[k]).c_str(), s.Unsound[k].size());
        // Shows at most the first three examples of each kind, separated by "; ".
        for (size_t i = 0; i < s.Unsound[k].size() && i < 3; ++i) std::printf("%s%s", i == 0 ? "  " : "; ", s.Unsound[k][i].c_str());
        std::printf("\n");
    }
    std::printf("Auctions with at least n bids:    ");
    for (size_t k = 1; k < s.AuctionsWithBids.size(); ++k) {
        // The last bucket is open-ended and gets a "+": with seven buckets, the last reads "6+:
        // n".
        std::printf(" %zu%s: %d", k, k + 1 == s.AuctionsWithBids.size() ? "+" : "", s.AuctionsWithBids[k]);
    }
    // Level 0 holds the passed-out deals, so it gets its own label.
    std::printf("\nFinal levels:                      passed out: %d", s.FinalLevels[0]);
    for (size_t k = 1; k < s.FinalLevels.size(); ++k) std::printf(", %zu: %d", k, s.FinalLevels[k]);
    std::printf("\n");
}

}  // namespace corvane::cli
