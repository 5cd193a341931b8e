#include "../BidderFixture.h"

#include "bidding/SideDatabases.h"
#include "bidding/rules/SituationRules.h"

namespace corvane::test {
namespace {

constexpr std::array<std::string_view, 2> Cards{DefaultCardFileName, "Two over One.cc"};

// North-South play natural strong twos in spades: the passable kind (no weak two, a strong
// range) or the kind that forces to game; 2NT is the negative.
void StrongTwos(BidderFixture& f, bool forcing) {
    ConventionCard& card = f.c.Cards->Card(Side(South));
    card.Set("2S", forcing ? "FS" : "");
    card.Set("TSHL", "16");
    card.Set("TSHH", "22");
    card.Set("2S2N", "NEG");
    BuildDefinitionDatabases(*f.c.Definitions, *f.c.Cards, *f.c.Databases);
}

// South holds the hand; North deals unless South opened.
std::string Call(BidderFixture& f, bool forcing, const std::string& hand,
                 std::initializer_list<const char*> calls, TSeat dealer = North) {
    f.Deal(South, hand, dealer);
    StrongTwos(f, forcing);
    f.Calls(calls);
    return f.ChooseText();
}

TEST(StrongTwoAnswers, OpenerOpensTheNaturalTwo) {
    for (const std::string_view name : Cards) {
        const std::string card(name);
        BidderFixture f(card);
        f.Deal(South, "S:AKQJ83 H:AQ4 D:K3 C:52", South);
        StrongTwos(f, false);
        EXPECT_EQ(f.ChooseText(), "2S") << card;
        EXPECT_EQ(f.c.BestMeaning, meaning::StrongNaturalTwo) << card;
    }
}

TEST(StrongTwoAnswers, PassableKindNegativePositivesAndPass) {
    for (const std::string_view name : Cards) {
        const std::string card(name);
        BidderFixture f(card);
        // Nothing at all: the passable kind is passed.
        EXPECT_EQ(Call(f, false, "S:73 H:8532 D:J8652 C:93", {"2S", "P"}), "P") << card;
        // A little, no fit: the negative.
        EXPECT_EQ(Call(f, false, "S:73 H:K532 D:Q8652 C:93", {"2S", "P"}), "2N") << card;
        EXPECT_EQ(f.c.BestMeaning, meaning::TwoClubWaiting) << card;
        // Trumps and a little: game at once; trumps and the values: the positive raise.
        EXPECT_EQ(Call(f, false, "S:K73 H:8532 D:Q865 C:93", {"2S", "P"}), "4S") << card;
        EXPECT_EQ(Call(f, false, "S:K73 H:A532 D:Q865 C:93", {"2S", "P"}), "3S") << card;
        EXPECT_EQ(f.c.BestMeaning, meaning::TwoClubPositive) << card;
        // A good suit of one's own, or a balanced ten.
        EXPECT_EQ(Call(f, false, "S:73 H:AKJ32 D:Q86 C:932", {"2S", "P"}), "3H") << card;
        EXPECT_EQ(Call(f, false, "S:73 H:KJ3 D:Q862 C:KJ93", {"2S", "P"}), "3N") << card;
    }
}

TEST(StrongTwoAnswers, ForcingKindIsNeverPassed) {
    for (const std::string_view name : Cards) {
        const std::string card(name);
        BidderFixture f(card);
        EXPECT_EQ(Call(f, true, "S:73 H:8532 D:J8652 C:93", {"2S", "P"}), "2N") << card;
        // Opener's suit again is forcing: game with a doubleton and nothing.
        EXPECT_EQ(Call(f, true, "S:73 H:8532 D:J8652 C:93", {"2S", "P", "2N", "P", "3S", "P"}),
                  "4S")
            << card;
        // A positive forces to game: opener does not stop below it.
        f.Deal(South, "S:AKQJ83 H:Q4 D:AK3 C:A2", South);
        StrongTwos(f, true);
        f.Calls({"2S", "P", "3H", "P"});
        EXPECT_LE(f.ScoreOf("P"), score::RuledOut) << card;
    }
}

TEST(StrongTwoAnswers, OpenerRebidsAfterTheNegative) {
    for (const std::string_view name : Cards) {
        const std::string card(name);
        BidderFixture f(card);
        // Eight tricks: the suit again, passable; nine: game.
        EXPECT_EQ(Call(f, false, "S:AKJT83 H:AQ4 D:73 C:K2", {"2S", "P", "2N", "P"}, South), "3S")
            << card;
        EXPECT_EQ(f.c.BestMeaning, meaning::StrongNaturalTwo) << card;
        EXPECT_EQ(Call(f, false, "S:AKQJT83 H:AQ4 D:K3 C:2", {"2S", "P", "2N", "P"}, South), "4S")
            << card;
        // Five-five: the second suit, forcing.
        EXPECT_EQ(Call(f, false, "S:AKQJ3 H:AKJ52 D:7 C:52", {"2S", "P", "2N", "P"}, South), "3H")
            << card;
        EXPECT_EQ(f.c.BestMeaning, meaning::TwoClubRebid) << card;
    }
}

TEST(StrongTwoAnswers, ResponderSecondCall) {
    for (const std::string_view name : Cards) {
        const std::string card(name);
        BidderFixture f(card);
        // The minimum rebid: raised with a doubleton and a king, passed with nothing.
        EXPECT_EQ(Call(f, false, "S:73 H:K532 D:Q8652 C:93", {"2S", "P", "2N", "P", "3S", "P"}),
                  "4S")
            << card;
        EXPECT_EQ(Call(f, false, "S:7 H:J532 D:Q8652 C:932", {"2S", "P", "2N", "P", "3S", "P"}),
                  "P")
            << card;
        // The second suit: four-card support raises it, otherwise preference.
        EXPECT_EQ(Call(f, false, "S:73 H:K532 D:Q8652 C:93", {"2S", "P", "2N", "P", "3H", "P"}),
                  "4H")
            << card;
        EXPECT_EQ(Call(f, false, "S:732 H:85 D:Q8652 C:932", {"2S", "P", "2N", "P", "3H", "P"}),
                  "3S")
            << card;
    }
}

}  // namespace
}  // namespace corvane::test
