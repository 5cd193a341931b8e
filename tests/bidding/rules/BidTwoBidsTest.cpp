#include "../BidderFixture.h"

#include "bidding/SideDatabases.h"
#include "bidding/rules/SituationRules.h"

namespace corvane::test {
namespace {

constexpr std::array<std::string_view, 2> Cards{DefaultCardFileName, "Two over One.cc"};

// South holds the hand; the calls start with the dealer's.
void Bid(BidderFixture& f, const std::string& hand, std::initializer_list<const char*> calls,
         TSeat dealer = North, Vulnerability vul = VulNone) {
    f.Deal(South, hand, dealer, vul);
    f.Calls(calls);
}

// A card setting of North-South; the definitions follow the card.
void SetOurCard(BidderFixture& f, const char* key, const char* value) {
    f.c.Cards->Card(Side(South)).Set(key, value);
    BuildDefinitionDatabases(*f.c.Definitions, *f.c.Cards, *f.c.Databases);
}

TEST(WeakTwoAnswers, RaisesByTheTrumpsAndTheValues) {
    for (const std::string_view name : Cards) {
        const std::string card(name);
        BidderFixture f(card);
        // Three trumps and a weak hand raise to three, four trumps to game.
        Bid(f, "S:K73 H:Q84 D:J7532 C:82", {"2H", "P"});
        EXPECT_EQ(f.ChooseText(), "3H") << card;
        EXPECT_EQ(f.c.BestMeaning, meaning::SignOff) << card;
        Bid(f, "S:K73 H:Q842 D:J753 C:82", {"2H", "P"});
        EXPECT_EQ(f.ChooseText(), "4H") << card;
        // Game on the values.
        Bid(f, "S:AK3 H:Q84 D:AK532 C:82", {"2H", "P"});
        EXPECT_EQ(f.ChooseText(), "4H") << card;
        // No fit and nothing to say.
        Bid(f, "S:QJ73 H:4 D:J7532 C:982", {"2H", "P"});
        EXPECT_EQ(f.ChooseText(), "P") << card;
        // Two trumps never raise on the trumps alone.
        Bid(f, "S:Q3 H:J874 D:J753 C:982", {"2S", "P"});
        EXPECT_LE(f.RuleScore("3S"), score::RuledOut) << card;
    }
}

TEST(WeakTwoAnswers, AskNewSuitAndNotrump) {
    for (const std::string_view name : Cards) {
        const std::string card(name);
        BidderFixture f(card);
        // Fifteen points and three trumps: not enough to bid game, enough to ask.
        Bid(f, "S:K82 H:AQ4 D:KJ53 C:Q52", {"2S", "P"});
        EXPECT_EQ(f.ChooseText(), "2N") << card;
        EXPECT_EQ(f.c.BestMeaning, meaning::TwoBidAsk) << card;
        // A good five-card suit of one's own, no fit: forcing.
        Bid(f, "S:AKJ84 H:3 D:AQ73 C:K82", {"2H", "P"});
        EXPECT_EQ(f.ChooseText(), "2S") << card;
        EXPECT_EQ(f.c.BestMeaning, meaning::ForcingNewSuitOverTwo) << card;
        // Twelve points: too weak to force.
        Bid(f, "S:AQJ84 H:3 D:Q873 C:K82", {"2H", "P"});
        EXPECT_LE(f.RuleScore("2S"), score::RuledOut) << card;
        // Every side suit held and a diamond fit to run: 3NT.
        Bid(f, "S:AQ4 H:KJ3 D:Q2 C:AJ852", {"2D", "P"});
        EXPECT_EQ(f.ChooseText(), "3N") << card;
        // 3NT without a spade stopper is not bid.
        Bid(f, "S:743 H:AKJ D:Q2 C:AKJ85", {"2D", "P"});
        EXPECT_LE(f.RuleScore("3N"), score::RuledOut) << card;
    }
}

// The shipped cards define the feature answers in their definitions; the rule behind them is
// what the computer falls back on, so it is looked at directly.
TEST(WeakTwoAnswers, OpenerShowsAFeatureOnlyWithAMaximum) {
    for (const std::string_view name : Cards) {
        const std::string card(name);
        BidderFixture f(card);
        Bid(f, "S:KQJ852 H:K42 D:73 C:52", {"2S", "P", "2N", "P"}, South);
        EXPECT_GT(f.RuleScore("3H"), 0) << card;
        EXPECT_EQ(f.c.MeaningCode, meaning::TwoBidAskAnswer) << card;
        EXPECT_LE(f.RuleScore("3S"), score::RuledOut) << card;
        EXPECT_LE(f.RuleScore("3N"), score::RuledOut) << card;
        // Eight points is the top of the minimum.
        Bid(f, "S:KJ9852 H:K42 D:J3 C:52", {"2S", "P", "2N", "P"}, South);
        EXPECT_GT(f.RuleScore("3S"), 0) << card;
        EXPECT_LE(f.RuleScore("3H"), score::RuledOut) << card;
        // Two features: the cheaper.
        Bid(f, "S:KJ9852 H:K42 D:73 C:A2", {"2S", "P", "2N", "P"}, South);
        EXPECT_GT(f.RuleScore("3C"), f.RuleScore("3H")) << card;
        // A maximum without an outside ace or king; a queen is no feature.
        Bid(f, "S:KQJ852 H:Q42 D:Q3 C:52", {"2S", "P", "2N", "P"}, South);
        EXPECT_GT(f.RuleScore("3N"), 0) << card;
        EXPECT_LE(f.RuleScore("3H"), score::RuledOut) << card;
    }
}

TEST(WeakTwoAnswers, OgustWhenTheCardSaysSo) {
    BidderFixture f;
    const auto answer = [&f](const std::string& hand) {
        f.Deal(South, hand, South);
        SetOurCard(f, "2S2N", "OG");
        f.Calls({"2S", "P", "2N", "P"});
        return f.ChooseText();
    };
    EXPECT_EQ(answer("S:J98652 H:K42 D:Q3 C:52"), "3C");  // minimum, poor suit
    EXPECT_EQ(answer("S:KQ9852 H:J42 D:73 C:52"), "3D");  // minimum, good suit
    EXPECT_EQ(answer("S:K98652 H:K42 D:Q3 C:Q2"), "3H");  // maximum, poor suit
    EXPECT_EQ(answer("S:KQ9852 H:K42 D:Q3 C:52"), "3S");  // maximum, good suit
    EXPECT_EQ(answer("S:AKQ852 H:742 D:73 C:52"), "3N");  // solid
}

TEST(WeakTwoAnswers, ResponderPlacesTheContractAfterTheAnswer) {
    BidderFixture f;
    const auto place = [&f](std::initializer_list<const char*> calls) {
        f.Deal(South, "S:K82 H:AQ4 D:KJ53 C:Q52");
        SetOurCard(f, "2S2N", "OG");
        f.Calls(calls);
        return f.ChooseText();
    };
    // Opposite a minimum the invitation stops in three; opposite a maximum it is game.
    EXPECT_EQ(place({"2S", "P", "2N", "P", "3D", "P"}), "3S");
    EXPECT_EQ(place({"2S", "P", "2N", "P", "3H", "P"}), "4S");
}

TEST(WeakTwoAnswers, OpenerAnswersTheForcingNewSuit) {
    for (const std::string_view name : Cards) {
        const std::string card(name);
        BidderFixture f(card);
        Bid(f, "S:Q73 H:KJ9852 D:73 C:52", {"2H", "P", "2S", "P"}, South);
        EXPECT_LE(f.ScoreOf("P"), score::RuledOut) << card;
        EXPECT_EQ(f.ChooseText(), "3S") << card;
        Bid(f, "S:3 H:KJ9852 D:Q73 C:852", {"2H", "P", "2S", "P"}, South);
        EXPECT_EQ(f.ChooseText(), "3H") << card;
    }
}

TEST(PreemptAnswers, GameSacrificeNotrumpAndNewSuits) {
    for (const std::string_view name : Cards) {
        const std::string card(name);
        BidderFixture f(card);
        // Quick tricks to cover partner's losers.
        Bid(f, "S:A84 H:K3 D:AK74 C:8532", {"3H", "P"});
        EXPECT_EQ(f.ChooseText(), "4H") << card;
        // Three trumps and nothing else, not vulnerable: the total tricks say four.
        Bid(f, "S:Q842 H:J73 D:8532 C:72", {"3H", "P"});
        EXPECT_EQ(f.ChooseText(), "4H") << card;
        // No fit, no values.
        Bid(f, "S:Q842 H:3 D:J8532 C:872", {"3H", "P"});
        EXPECT_EQ(f.ChooseText(), "P") << card;
        // Over a minor, the side suits held and a fit to run the clubs.
        Bid(f, "S:AQ4 H:KJ3 D:KQ73 C:Q52", {"3C", "P"});
        EXPECT_EQ(f.ChooseText(), "3N") << card;
        // A long strong suit and no fit: forcing.
        Bid(f, "S:AKQ843 H:AJ3 D:K73 C:2", {"3C", "P"});
        EXPECT_EQ(f.ChooseText(), "3S") << card;
        EXPECT_EQ(f.c.BestMeaning, meaning::ForcingNewSuitOverTwo) << card;
    }
}

TEST(TwoClubContinuations, OpenerRebidsByShapeAndRange) {
    for (const std::string_view name : Cards) {
        const std::string card(name);
        BidderFixture f(card);
        Bid(f, "S:AK4 H:KQ3 D:AQJ2 C:KJ5", {"2C", "P", "2D", "P"}, South);
        EXPECT_EQ(f.ChooseText(), "2N") << card;
        Bid(f, "S:AKQJ52 H:AK4 D:AQ2 C:5", {"2C", "P", "2D", "P"}, South);
        EXPECT_EQ(f.ChooseText(), "2S") << card;
        EXPECT_EQ(f.c.BestMeaning, meaning::TwoClubRebid) << card;
        // Five-five: the higher suit first.
        Bid(f, "S:AKQJ5 H:AKJ52 D:A2 C:5", {"2C", "P", "2D", "P"}, South);
        EXPECT_EQ(f.ChooseText(), "2S") << card;
        // After a positive answer in hearts, three-card support asks for aces at once.
        Bid(f, "S:AKQJ5 H:K52 D:AK2 C:A5", {"2C", "P", "2H", "P"}, South);
        EXPECT_EQ(f.ChooseText(), "4N") << card;
    }
}

TEST(TwoClubContinuations, ResponderSecondCall) {
    for (const std::string_view name : Cards) {
        const std::string card(name);
        BidderFixture f(card);
        // Nothing at all: the second negative.
        Bid(f, "S:7 H:8532 D:J8652 C:932", {"2C", "P", "2D", "P", "2S", "P"});
        EXPECT_LE(f.ScoreOf("P"), score::RuledOut) << card;
        EXPECT_EQ(f.ChooseText(), "3C") << card;
        EXPECT_EQ(f.c.BestMeaning, meaning::SecondNegative) << card;
        // Support and a king: the slow raise; support and nothing: game.
        Bid(f, "S:Q82 H:K532 D:8652 C:93", {"2C", "P", "2D", "P", "2S", "P"});
        EXPECT_EQ(f.ChooseText(), "3S") << card;
        Bid(f, "S:Q82 H:8532 D:8652 C:J3", {"2C", "P", "2D", "P", "2S", "P"});
        EXPECT_EQ(f.ChooseText(), "4S") << card;
        // Opposite a 2NT rebid the notrump system takes over: 4 points make game.
        Bid(f, "S:853 H:K32 D:8652 C:Q43", {"2C", "P", "2D", "P", "2N", "P"});
        EXPECT_EQ(f.ChooseText(), "3N") << card;
        Bid(f, "S:853 H:932 D:8652 C:932", {"2C", "P", "2D", "P", "2N", "P"});
        EXPECT_EQ(f.ChooseText(), "P") << card;
    }
}

TEST(TwoClubContinuations, OpenerAfterTheSecondNegative) {
    BidderFixture f;
    Bid(f, "S:AKQJ52 H:AK4 D:AQ2 C:5", {"2C", "P", "2D", "P", "2S", "P", "3C", "P"}, South);
    EXPECT_EQ(f.ChooseText(), "4S");
    Bid(f, "S:AKQJ5 H:AKJ52 D:A2 C:5", {"2C", "P", "2D", "P", "2S", "P", "3C", "P"}, South);
    EXPECT_EQ(f.ChooseText(), "3H");
}

// Opposite a positive answer and a fit, opener does not stop in game with the slam values.
TEST(TwoClubContinuations, OpenerBidsSlamOppositeAPositiveFit) {
    for (const std::string_view name : Cards) {
        const std::string card(name);
        BidderFixture f(card);
        Bid(f, "S:A2 H:AQJ43 D:AQ75 C:A2", {"2C", "P", "3D", "P", "4D", "P", "5D", "P"}, South);
        EXPECT_EQ(f.ChooseText(), "6D") << card;
        // A minimum answer's game stands when the aces are not there.
        Bid(f, "S:K2 H:AKQJ3 D:KQ75 C:A2", {"2C", "P", "3D", "P", "4D", "P", "5D", "P"}, South);
        EXPECT_EQ(f.ChooseText(), "P") << card;
    }
}

TEST(ConventionalOpeningAnswers, GamblingThreeNotrump) {
    BidderFixture f;
    const auto deal = [&f](const std::string& hand, std::initializer_list<const char*> calls,
                           TSeat dealer) {
        f.Deal(South, hand, dealer);
        SetOurCard(f, "3N", "GAMB");
        f.Calls(calls);
    };
    // No majors held: out to partner's minor.
    deal("S:Q8432 H:J72 D:K2 C:942", {"3N", "P"}, North);
    EXPECT_EQ(f.ChooseText(), "4C");
    EXPECT_EQ(f.c.BestMeaning, meaning::PassOrCorrect);
    // Partner's diamonds correct; clubs pass.
    deal("S:2 H:73 D:AKQJ8532 C:72", {"3N", "P", "4C", "P"}, South);
    EXPECT_EQ(f.ChooseText(), "4D");
    deal("S:2 H:73 D:72 C:AKQJ8532", {"3N", "P", "4C", "P"}, South);
    EXPECT_EQ(f.ChooseText(), "P");
    // The shortness ask and its answers.
    deal("S:AK32 H:AQ2 D:K2 C:8432", {"3N", "P"}, North);
    EXPECT_GT(f.RuleScore("4D"), 0);
    EXPECT_LE(f.RuleScore("4C"), score::RuledOut);
    deal("S:2 H:732 D:AKQJ853 C:72", {"3N", "P", "4D", "P"}, South);
    EXPECT_EQ(f.ChooseText(), "4S");
    deal("S:32 H:73 D:AKQJ853 C:72", {"3N", "P", "4D", "P"}, South);
    EXPECT_EQ(f.ChooseText(), "4N");
}

TEST(ConventionalOpeningAnswers, NamyatsAndFlannery) {
    BidderFixture f;
    f.Deal(South, "S:Q842 H:J3 D:K852 C:972");
    SetOurCard(f, "NAMY", "X");
    f.Calls({"4C", "P"});
    EXPECT_EQ(f.ChooseText(), "4H");
    f.Deal(South, "S:AK42 H:Q3 D:AK52 C:K72");
    SetOurCard(f, "NAMY", "X");
    f.Calls({"4C", "P"});
    EXPECT_EQ(f.ChooseText(), "4D");
    EXPECT_EQ(f.c.BestMeaning, meaning::NamyatsRelay);

    const auto flannery = [&f](const std::string& hand, std::initializer_list<const char*> calls,
                               TSeat dealer) {
        f.Deal(South, hand, dealer);
        SetOurCard(f, "2D", "FLAN");
        SetOurCard(f, "2D2N", "ASK");
        f.Calls(calls);
        return f.ChooseText();
    };
    EXPECT_EQ(flannery("S:K842 H:73 D:Q852 C:J82", {"2D", "P"}, North), "2S");
    EXPECT_EQ(flannery("S:K842 H:A3 D:AQ52 C:K82", {"2D", "P"}, North), "4S");
    EXPECT_EQ(flannery("S:K8 H:A3 D:AQ752 C:J842", {"2D", "P"}, North), "2N");
    EXPECT_EQ(flannery("S:AQ84 H:KJ852 D:7 C:K82", {"2D", "P", "2N", "P"}, South), "3C");
    EXPECT_EQ(flannery("S:AQ84 H:KJ852 D:72 C:K8", {"2D", "P", "2N", "P"}, South), "3H");
}

}  // namespace
}  // namespace corvane::test
