// One representative auction for each kind of answer to the two-bids, preempts and the
// conventional openings, on both shipped cards: the call a sound player makes at the point
// given.
#include "../BidderFixture.h"

#include "bidding/SideDatabases.h"
#include "bidding/rules/SituationRules.h"

#include <utility>
#include <vector>

namespace corvane::test {
namespace {

// The two card files every row is run against. The first is DefaultCardFileName, so each
// expectation must hold under both it and the Two over One card.
constexpr std::array<std::string_view, 2> Cards{DefaultCardFileName, "Two over One.cc"};

// One test auction: a label, optional card overrides, the dealer, the calls made so far, South's
// hand, and the call South should choose.
struct Row {
    // Printed after the card name when the row fails, so it should tell the rows apart.
    const char* what;
    // Key/value settings written to North-South's card before any call, for example {"2S2N",
    // "OG"}. An empty list leaves the loaded card as it is and skips the database rebuild.
    std::vector<std::pair<const char*, const char*>> settings;  // North-South's card
    // The first entry of calls belongs to this seat. Only North and South occur, and the number of
    // calls is chosen to match.
    TSeat dealer;
    // Every row leaves South next to call. With North dealing that is two more than a multiple of
    // four calls (2, 6 or 10). With South dealing it is a multiple of four (4 or 8).
    std::vector<const char*> calls;
    // South's cards in the same "S:.. H:.. D:.. C:.." text the other tests deal, with "-" for a
    // void as in one of the 2C rows.
    const char* hand;  // South's
    // Compared as text with ChooseText(), so a pass is "P" and notrump is written "N", as in "3N".
    const char* expected;
};

// The table is built on the first call as a function-local static and handed out by reference. The
// loop for each card therefore walks the same rows without copying them.
const std::vector<Row>& Rows() {
    // clang-format off
    static const std::vector<Row> rows{
        // Weak twos.
        {"feature ask", {}, North, {"2S", "P"}, "S:A73 H:AQ5 D:QJ64 C:J86", "2N"},
        {"Ogust ask", {{"2S2N", "OG"}}, North, {"2S", "P"}, "S:A73 H:AQ5 D:QJ64 C:J86", "2N"},
        {"feature shown", {}, South, {"2S", "P", "2N", "P"}, "S:KQJ852 H:K42 D:73 C:52", "3H"},
        {"Ogust maximum, good suit", {{"2S2N", "OG"}}, South, {"2S", "P", "2N", "P"}, "S:KQ9852 H:K42 D:Q3 C:52", "3S"},
        {"game after Ogust's maximum", {{"2S2N", "OG"}}, North, {"2S", "P", "2N", "P", "3S", "P"}, "S:A73 H:AQ5 D:KJ64 C:J86", "4S"},
        {"game after the feature", {}, North, {"2S", "P", "2N", "P", "3H", "P"}, "S:A73 H:AQ5 D:QJ64 C:J86", "4S"},
        {"stop after the minimum", {}, North, {"2S", "P", "2N", "P", "3S", "P"}, "S:A73 H:AQ5 D:QJ64 C:J86", "P"},
        {"preemptive raise", {}, North, {"2H", "P"}, "S:K852 H:T73 D:J9654 C:6", "3H"},
        {"raise by four trumps", {}, North, {"2H", "P"}, "S:K852 H:T732 D:J965 C:6", "4H"},
        {"opener passes the raise", {}, South, {"2H", "P", "3H", "P"}, "S:74 H:KQJ985 D:A82 C:43", "P"},
        {"new suit forcing", {}, North, {"2H", "P"}, "S:AKQT6 H:3 D:KQ74 C:K82", "2S"},
        {"opener raises the new suit", {}, South, {"2H", "P", "2S", "P"}, "S:Q74 H:KQJ985 D:82 C:43", "3S"},
        {"game in the own suit", {}, North, {"2S", "P", "3H", "P", "3S", "P"}, "S:3 H:AKJ853 D:AQ4 C:Q86", "4H"},
        {"no minor game on sixteen", {}, North, {"2D", "P"}, "S:AQT6 H:97 D:K98 C:AKT9", "2N"},
        {"3NT over a minor", {}, North, {"2D", "P"}, "S:AQ6 H:AQ7 D:A3 C:KJ865", "3N"},
        // Three- and four-level preempts.
        {"game raise of a preempt", {}, North, {"3H", "P"}, "S:AK6 H:A4 D:K953 C:8652", "4H"},
        {"preemptive raise of a preempt", {}, North, {"3H", "P"}, "S:Q852 H:J73 D:8532 C:72", "4H"},
        {"3NT over a minor preempt", {}, North, {"3C", "P"}, "S:AQ4 H:KJ3 D:KQ73 C:Q52", "3N"},
        {"new suit over a preempt", {}, North, {"3C", "P"}, "S:AKQ843 H:AJ3 D:K73 C:2", "3S"},
        {"no grand slam in a suit of one's own", {}, North, {"4H", "P"}, "S:87 H:A D:KQT863 C:KJ84", "P"},
        {"four-level preempt passed", {}, North, {"4S", "P"}, "S:A6 H:KQ74 D:K953 C:862", "P"},
        // The gambling 3NT.
        {"gambling: out to the minor", {{"3N", "GAMB"}}, North, {"3N", "P"}, "S:Q8432 H:J72 D:K2 C:942", "4C"},
        {"gambling: the correction", {{"3N", "GAMB"}}, South, {"3N", "P", "4C", "P"}, "S:2 H:73 D:AKQJ8532 C:72", "4D"},
        {"gambling: the ask", {{"3N", "GAMB"}}, North, {"3N", "P"}, "S:AK32 H:AK2 D:2 C:A5432", "4D"},
        {"gambling: the short major", {{"3N", "GAMB"}}, South, {"3N", "P", "4D", "P"}, "S:2 H:732 D:AKQJ853 C:72", "4S"},
        // The strong 2C.
        {"2C: the waiting answer", {}, North, {"2C", "P"}, "S:73 H:8532 D:J8652 C:93", "2D"},
        {"2C: a positive", {}, North, {"2C", "P"}, "S:73 H:KQJ82 D:A652 C:93", "2H"},
        {"2C: opener's suit", {}, South, {"2C", "P", "2D", "P"}, "S:AKQJ52 H:AK4 D:AQ2 C:5", "2S"},
        {"2C: the second negative", {}, North, {"2C", "P", "2D", "P", "2S", "P"}, "S:7 H:8532 D:J8652 C:932", "3C"},
        {"2C: game after the second negative", {}, South, {"2C", "P", "2D", "P", "2S", "P", "3C", "P"}, "S:AKQJ52 H:AK4 D:AQ2 C:5", "4S"},
        {"2C: preference after the second negative", {}, North, {"2C", "P", "2D", "P", "2S", "P", "3C", "P", "3H", "P"}, "S:73 H:85 D:J8652 C:9432", "3S"},
        {"2C: raise of the suit", {}, North, {"2C", "P", "2D", "P", "2S", "P"}, "S:Q82 H:8532 D:8652 C:J3", "4S"},
        {"2C: opener after the 2NT second call", {}, South, {"2C", "P", "2D", "P", "2S", "P", "2N", "P"}, "S:AKQJ4 H:AQ4 D:AKT3 C:5", "3D"},
        {"2C: opener raises the second call", {}, South, {"2C", "P", "2D", "P", "2H", "P", "2S", "P"}, "S:AK H:AKQJ84 D:AQ3 C:95", "4H"},
        {"2C: partner's major game stands", {}, South, {"2C", "P", "3N", "P", "4C", "P", "4H", "P"}, "S:Q63 H:AKQ7 D:- C:AKQ876", "P"},
        // Natural strong twos, the passable kind.
        {"strong two: the negative", {{"2S", ""}, {"TSHL", "16"}, {"TSHH", "22"}}, North, {"2S", "P"}, "S:73 H:K532 D:Q8652 C:93", "2N"},
        {"strong two: the suit again", {{"2S", ""}, {"TSHL", "16"}, {"TSHH", "22"}}, South, {"2S", "P", "2N", "P"}, "S:AKJT83 H:AQ4 D:73 C:K2", "3S"},
        {"strong two: raised to game", {{"2S", ""}, {"TSHL", "16"}, {"TSHH", "22"}}, North, {"2S", "P", "2N", "P", "3S", "P"}, "S:73 H:K532 D:Q8652 C:93", "4S"},
        {"strong two: game after the positive raise is passed", {{"2S", ""}, {"TSHL", "16"}, {"TSHH", "22"}}, North, {"2S", "P", "3S", "P", "4S", "P"}, "S:Q75 H:K532 D:A865 C:93", "P"},
        {"strong two: a minimum passes the preference", {{"2S", ""}, {"TSHL", "16"}, {"TSHH", "22"}}, South, {"2S", "P", "2N", "P", "3H", "P", "3S", "P"}, "S:AKJT3 H:AQJ52 D:7 C:52", "P"},
        {"strong two: extras bid game over the preference", {{"2S", ""}, {"TSHL", "16"}, {"TSHH", "22"}}, South, {"2S", "P", "2N", "P", "3H", "P", "3S", "P"}, "S:AKQJ3 H:AKJ52 D:7 C:52", "4S"},
        // Natural twos forcing to game.
        {"forcing two: never passed", {{"2S", "FS"}}, North, {"2S", "P"}, "S:73 H:8532 D:J8652 C:93", "2N"},
        {"forcing two: a positive", {{"2S", "FS"}}, North, {"2S", "P"}, "S:73 H:AKJ32 D:Q86 C:932", "3H"},
        // Flannery and Namyats.
        {"Flannery: sign-off", {{"2D", "FLAN"}, {"2D2N", "ASK"}}, North, {"2D", "P"}, "S:K842 H:73 D:Q852 C:J82", "2S"},
        {"Flannery: the relay", {{"2D", "FLAN"}, {"2D2N", "ASK"}}, North, {"2D", "P"}, "S:K8 H:A3 D:AQ752 C:J842", "2N"},
        {"Flannery: the shape", {{"2D", "FLAN"}, {"2D2N", "ASK"}}, South, {"2D", "P", "2N", "P"}, "S:AQ84 H:KJ852 D:7 C:K82", "3C"},
        {"Namyats: sign-off", {{"NAMY", "X"}}, North, {"4C", "P"}, "S:Q842 H:J3 D:K852 C:972", "4H"},
        {"Namyats: the relay", {{"NAMY", "X"}}, North, {"4C", "P"}, "S:AK42 H:Q3 D:AK52 C:K72", "4D"},
    };
    // clang-format on
    return rows;
}

// Runs every row under each card, 2 × rows fixtures in all. EXPECT_EQ rather than ASSERT_EQ lets
// one wrong call be reported without stopping the remaining rows.
TEST(TwoBidAuctions, EachAnswerAsASoundPlayerBidsIt) {
    for (const std::string_view name : Cards) {
        // The string_view is copied into a std::string, which is what the fixture constructor and
        // the failure message receive here.
        const std::string card(name);
        for (const Row& row : Rows()) {
            // A fresh bidder for each row: the card settings of one row do not carry over.
            BidderFixture f(card);
            // The hand and dealer are set before any setting is written, the same order the Ogust,
            // gambling and Flannery helpers in the two-bid tests use.
            f.Deal(South, row.hand, row.dealer);
            // Rows without overrides keep the card exactly as the fixture loaded it, with no
            // rebuild.
            if (!row.settings.empty()) {
                for (const auto& [key, value] : row.settings)
                    f.c.Cards->Card(Side(South)).Set(key, value);
                // The definition databases are rebuilt only after all of the row's settings are
                // in. Each setting therefore reaches the definitions, and the rebuild runs once
                // per row.
                BuildDefinitionDatabases(*f.c.Definitions, *f.c.Cards, *f.c.Databases);
            }
            // Each call is fed singly, in dealer order, to bring the auction to South's turn.
            for (const char* call : row.calls) f.Calls({call});
            // The message names the card and the row's label, since the same row runs under both
            // cards.
            EXPECT_EQ(f.ChooseText(), row.expected) << card << ": " << row.what;
        }
    }
}

}  // namespace
}  // namespace corvane::test
