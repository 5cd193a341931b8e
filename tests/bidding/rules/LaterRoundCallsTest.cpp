// Later-round calls bid by the computer with every rule family in place: the forcing sequences it
// never drops, and one representative auction for each partner's meaning that the answer rules
// take, checked for a sensible call on both shipped cards.
#include "bidding/AuctionRun.h"
#include "bidding/BidderFixture.h"
#include "cards/Call.h"
#include "cards/CallText.h"
#include "cards/Cards.h"

#include <algorithm>
#include <string>
#include <vector>

namespace corvane::test {
namespace {

// A forcing call: the seat that makes it, and whether it forces to game or for one round.
struct Force {
    MeaningCode Meaning;
    bool ToGame;
};

// The calls of the forced side after the forcing call, up to the opponents' first bid or double,
// or game: none of them is a pass (one round only when the force is for one round).
void ExpectForceKept(const std::vector<MadeCall>& calls, const Force& force,
                     const std::string& deal) {
    size_t k = 0;
    while (k < calls.size() && calls[k].Meaning != force.Meaning) ++k;
    ASSERT_LT(k, calls.size()) << "no forcing call in " << deal;
    const size_t side = k % 2;
    CallCode highest = calls[k].Call;
    for (size_t i = k + 1; i < calls.size(); ++i) {
        const CallCode call = calls[i].Call;
        if (i % 2 != side) {
            if (call != Pass) return;  // the opponents have taken the force away
            continue;
        }
        if (IsBid(highest) && LevelOf(highest) >= GameLevelOfStrain(StrainOf(highest))) return;
        EXPECT_NE(call, Pass) << "pass at call " << i + 1 << " of " << deal;
        if (call == Pass || !force.ToGame) return;
        if (IsBid(call)) highest = call;
    }
}

TEST(ForcingSequences, NeverPassedWhileTheForceLasts) {
    struct Case {
        const char* Deal;
        Force What;
        bool TwoOverOneOnly;
    };
    const Case cases[] = {
        // A strong 2C: responder with nothing answers, and the auction reaches game.
        {"N:AKQJ53.AK4.AQ3.2 96.JT2.K8762.963 742.8653.T95.J84 T8.Q97.J4.AKQT75",
         {meaning::StrongTwoClubs, true},
         false},
        // A new suit by an unpassed responder: a minimum opener bids again.
        {"N:K2.AQ8643.K53.72 T83.K97.AQT6.T84 QJ754.5.J982.A63 A96.JT2.74.KQJ95",
         {meaning::OneLevelNewSuit, false},
         false},
        // A two-level new suit forces one round on every card and to game under two over one.
        {"N:AK863.Q2.K53.972 T4.9764.96.AT864 Q2.K83.AQ874.J53 J975.AJT5.JT2.KQ",
         {meaning::TwoLevelNewSuit, false},
         false},
        {"N:AK863.Q2.KJ53.72 T4.9764.872.Q984 Q2.K83.AQ6.JT653 J975.AJT5.T94.AK",
         {meaning::TwoLevelNewSuit, true},
         true},
        {"N:AK863.Q2.K53.972 T4.9764.96.AT864 Q2.K83.AQ874.J53 J975.AJT5.JT2.KQ",
         {meaning::TwoLevelNewSuit, true},
         true},
        // Jacoby 2NT: game is reached, with a minimum opener and with shortness.
        {"N:AK863.Q2.K53.972 92.JT65.JT97.T63 QJ54.K83.AQ64.J4 T7.A974.82.AKQ85",
         {meaning::Jacoby2NT, true},
         false},
        {"N:AK863.Q2.KJ532.7 92.JT65.T97.T963 QJ54.K83.AQ64.J4 T7.A974.8.AKQ852",
         {meaning::Jacoby2NT, true},
         false},
    };
    for (const char* card : ShippedCards) {
        for (const Case& test : cases) {
            if (test.TwoOverOneOnly && std::string(card) != "Two over One.cc") continue;
            SCOPED_TRACE(std::string(card) + ": " + test.Deal);
            BidderFixture f(card);
            DealHoldings deal{};
            ASSERT_TRUE(DealFromPbn(test.Deal, deal));
            f.c.Vul = VulNone;
            SeatDeal(f.c, deal);
            const std::vector<MadeCall> calls = BidAllSeats(f.c, North);
            std::string text;
            for (const MadeCall& m : calls) text += CaseCallText(m.Call) + " ";
            SCOPED_TRACE(text);
            ExpectForceKept(calls, test.What, test.Deal);
        }
    }
}

// Over an overcall opener's jump rebid of a six-card suit is a single jump; a jump past it needs
// the values of its level, not merely those of the single jump.
TEST(LaterRoundCalls, OpenersJumpRebidOverAnOvercall) {
    for (const char* card : ShippedCards) {
        SCOPED_TRACE(card);
        BidderFixture f(card);
        f.Deal(North, "S:K2 H:AQJ865 D:K54 C:Q5");
        f.Calls({"1H", "P", "1S", "2C"});
        EXPECT_LT(f.ScoreOf("4H"), 0);
        EXPECT_LT(f.ScoreOf("5H"), 0);
        EXPECT_EQ(f.ChooseText(), "3H");
    }
}

// Over opener's strong rebid of his suit responder with game values does not pass: his own
// six-card suit again is forcing, and opener goes on over it.
TEST(LaterRoundCalls, ResponderGoesOnOverOpenersStrongRebid) {
    for (const char* card : ShippedCards) {
        SCOPED_TRACE(card);
        BidderFixture f(card);
        f.Deal(East, "S:K53 H:AK6543 D:J53 C:T", West);
        f.Calls({"1C", "P", "1H", "P", "3C", "P"});
        EXPECT_EQ(f.ChooseText(), "3H");
        f.Deal(West, "S:Q62 H:QT D:K6 C:AKQ732", West);
        f.Calls({"1C", "P", "1H", "P", "3C", "P", "3H", "P"});
        EXPECT_NE(f.ChooseText(), "P");
    }
}

// One auction for each kind of later-round call the answer rules take: the seat's hand, the
// calls before its turn (dealer North unless the auction names West), partner's meaning that
// the auction gives, and the calls a sound player would choose from.
struct Representative {
    const char* Name;
    TSeat Seat;
    TSeat Dealer;
    const char* Hand;
    std::vector<const char*> Calls;
    int PartnerMeaning;  // 0: not checked
    std::vector<std::string> Sound;
};

const std::vector<Representative>& Representatives() {
    static const std::vector<Representative> table = {
        {"responsive double: the doubler names a suit",
         North,
         West,
         "S:AQ54 H:32 D:KJ54 C:A32",
         {"1H", "X", "2H", "X", "P"},
         meaning::ResponsiveDouble,
         {"2S", "3D", "3S"}},
        {"two over one: opener rebids",
         North,
         North,
         "S:AK863 H:Q2 D:KJ53 C:72",
         {"1S", "P", "2C", "P"},
         meaning::TwoLevelNewSuit,
         {"2D", "2S", "2N"}},
        {"splinter facing wasted values: game",
         North,
         North,
         "S:AK863 H:QJ2 D:K53 C:72",
         {"1S", "P", "4D", "P"},
         meaning::Splinter,
         {"4S"}},
        {"Jacoby 2NT, minimum balanced opener",
         North,
         North,
         "S:AK863 H:Q2 D:K53 C:972",
         {"1S", "P", "2N", "P"},
         meaning::Jacoby2NT,
         {"4S", "3N"}},
        {"Jacoby 2NT, shortness shown",
         North,
         North,
         "S:AK863 H:Q2 D:KJ532 C:7",
         {"1S", "P", "2N", "P"},
         meaning::Jacoby2NT,
         {"3C"}},
        {"fourth suit forcing: delayed support",
         North,
         North,
         "S:KQ43 H:K32 D:AJ632 C:2",
         {"1D", "P", "1H", "P", "1S", "P", "2C", "P"},
         meaning::FourthSuitForcing,
         {"2H", "3H"}},
        {"unusual versus unusual: the new major raised",
         North,
         North,
         "S:KJ2 H:AQ763 D:42 C:K32",
         {"1H", "2N", "3D", "P"},
         meaning::UnusualVersusUnusual,
         {"3S", "4S"}},
        {"cue-bid limit raise over unusual notrump: minimum",
         North,
         North,
         "S:K2 H:AQ763 D:Q42 C:K32",
         {"1H", "2N", "3C", "P"},
         meaning::Raise,
         {"3H", "4H"}},
        {"New Minor Forcing: three-card support",
         North,
         North,
         "S:K3 H:K32 D:K42 C:QJ432",
         {"1C", "P", "1H", "P", "1N", "P", "2D", "P"},
         11,
         {"2H"}},
        {"partner's suit rebid: invitational raise",
         South,
         North,
         "S:AQ54 H:K32 D:Q32 C:432",
         {"1H", "P", "1S", "P", "2H", "P"},
         meaning::RebidOwnSuit,
         {"3H"}},
        {"partner's suit rebid: a minimum passes",
         South,
         North,
         "S:QJ54 H:832 D:Q32 C:432",
         {"1H", "P", "1S", "P", "2H", "P"},
         meaning::RebidOwnSuit,
         {"P"}},
        {"partner's suit rebid: game values",
         South,
         North,
         "S:AQ54 H:K32 D:KQ2 C:432",
         {"1H", "P", "1S", "P", "2H", "P"},
         meaning::RebidOwnSuit,
         {"4H", "3N"}},
        {"partner's notrump rebid: five spades and game values",
         South,
         North,
         "S:KQ854 H:A32 D:32 C:K32",
         {"1D", "P", "1S", "P", "1N", "P"},
         meaning::NaturalNotrump,
         {"2C", "2N", "3N"}},
        {"strong jump shift: opener does not pass",
         North,
         North,
         "S:AK863 H:Q2 D:K53 C:972",
         {"1S", "P", "3H", "P"},
         meaning::StrongJumpShift,
         {"3S", "3N", "4H"}},
        {"own takeout double passed round: a strong hand bids its suit",
         North,
         West,
         "S:AKQJ64 H:32 D:AK3 C:32",
         {"1H", "X", "2H", "P", "P"},
         meaning::PassDefault,
         {"2S", "3S", "4S"}},
    };
    return table;
}

TEST(LaterRoundCalls, OneRepresentativeAuctionPerMeaning) {
    for (const char* card : ShippedCards) {
        for (const Representative& r : Representatives()) {
            SCOPED_TRACE(std::string(card) + ": " + r.Name);
            BidderFixture f(card);
            f.Deal(r.Seat, r.Hand, r.Dealer);
            for (const char* call : r.Calls) f.Calls({call});
            if (r.PartnerMeaning != 0) {
                ASSERT_EQ(f.c.PartnerLastMeaning, r.PartnerMeaning);
            }
            const std::string chosen = f.ChooseText();
            EXPECT_NE(std::find(r.Sound.begin(), r.Sound.end(), chosen), r.Sound.end())
                << "chose " << chosen;
        }
    }
}

}  // namespace
}  // namespace corvane::test
