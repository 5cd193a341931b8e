#include "measure/UnsoundCalls.h"

#include "bidding/MeaningCodes.h"

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

struct Step {
    CallCode Call;
    MeaningCode Meaning = meaning::Natural;
};

// The calls from the dealer on, each with its meaning and an open record.
std::vector<MadeCall> Auction(TSeat dealer, std::initializer_list<Step> steps) {
    std::vector<MadeCall> calls;
    for (const Step& step : steps) {
        MadeCall m;
        m.Seat = static_cast<TSeat>((dealer + calls.size()) % SeatCount);
        m.Call = step.Call;
        m.Meaning = step.Call == Pass && step.Meaning == meaning::Natural ? meaning::PassDefault : step.Meaning;
        ResetBidInfo(m.Record, dealer);
        ResetBidInfo(m.RecordBefore, dealer);
        calls.push_back(m);
    }
    return calls;
}

// "N:..." with "-" for the hands a test does not need.
DealHoldings Deal(std::string_view pbn) {
    DealHoldings deal{};
    EXPECT_TRUE(DealFromPbn(pbn, deal)) << pbn;
    return deal;
}

std::vector<UnsoundKind> Kinds(const std::vector<MadeCall>& calls, const DealHoldings& deal) {
    std::vector<UnsoundKind> kinds;
    for (const UnsoundCall& u : FindUnsoundCalls(calls, deal)) kinds.push_back(u.Kind);
    return kinds;
}

const DealHoldings NoCards{};
constexpr CallCode OneH = BidCode(1, Hearts);
constexpr CallCode OneS = BidCode(1, Spades);
constexpr CallCode TwoC = BidCode(2, Clubs);
constexpr CallCode TwoD = BidCode(2, Diamonds);

TEST(UnsoundCalls, ForcingCallPassedWithTheOpponentSilent) {
    // 1H - P - 2C (a forcing new suit) - P - P: opener drops it.
    auto calls = Auction(North, {{OneH, meaning::OneHeartOpening}, {Pass}, {TwoC, meaning::TwoLevelNewSuit}, {Pass}, {Pass}, {Pass}});
    auto found = FindUnsoundCalls(calls, NoCards);
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found[0].Kind, UnsoundKind::ForcingCallPassed);
    EXPECT_EQ(found[0].CallIndex, 4);

    // West bid over it: opener may pass. A passed hand's new suit does not force either.
    calls = Auction(North, {{OneH, meaning::OneHeartOpening}, {Pass}, {TwoC, meaning::TwoLevelNewSuit}, {TwoD}, {Pass}, {Pass}, {Pass}});
    EXPECT_TRUE(Kinds(calls, NoCards).empty());
    calls = Auction(South, {{Pass}, {Pass}, {OneH, meaning::OneHeartOpening}, {Pass}, {TwoC, meaning::TwoLevelNewSuit},
                            {Pass}, {Pass}, {Pass}});
    EXPECT_TRUE(Kinds(calls, NoCards).empty());

    // The 1NT response limits the hand: opener may pass it.
    calls = Auction(North, {{OneH, meaning::OneHeartOpening}, {Pass}, {BidCode(1, NoTrump), meaning::OneLevelNewSuit},
                            {Pass}, {Pass}, {Pass}});
    EXPECT_TRUE(Kinds(calls, NoCards).empty());

    // A natural bid is forcing once the auction is game-forcing: the passer's record says so.
    calls = Auction(North, {{OneH, meaning::OneHeartOpening}, {Pass}, {TwoC}, {Pass}, {TwoD}, {Pass}, {Pass}, {Pass}});
    calls[6].RecordBefore.NoPass = 1;
    EXPECT_EQ(Kinds(calls, NoCards), std::vector<UnsoundKind>{UnsoundKind::ForcingCallPassed});
}

TEST(UnsoundCalls, StrongHandSilentOverAOneBid) {
    // East holds 17 HCP and passes North's 1S.
    const auto calls = Auction(North, {{OneS, meaning::OneSpadeOpening}, {Pass}, {Pass}, {Pass}});
    EXPECT_EQ(Kinds(calls, Deal("N:- AKJ2.KQ3.K32.J32 - -")), std::vector<UnsoundKind>{UnsoundKind::StrongHandPassed});
    // 15 HCP may pass; so may 17 over a two-level opening; partner's pass is no fault.
    EXPECT_TRUE(Kinds(calls, Deal("N:- AKJ2.KQ3.J32.J32 - -")).empty());
    EXPECT_TRUE(Kinds(Auction(North, {{BidCode(2, Spades), meaning::WeakTwo}, {Pass}, {Pass}, {Pass}}),
                      Deal("N:- AKJ2.KQ3.K32.J32 - -"))
                    .empty());
    EXPECT_TRUE(Kinds(calls, Deal("N:- - AKJ2.KQ3.K32.J32 -")).empty());
}

TEST(UnsoundCalls, PenaltyDoubleOnAWeakHand) {
    const auto penalty = Auction(North, {{OneS, meaning::OneSpadeOpening}, {Double, meaning::PenaltyDouble}, {Pass}, {Pass}, {Pass}});
    EXPECT_EQ(Kinds(penalty, Deal("N:- K432.Q32.5432.32 - -")), std::vector<UnsoundKind>{UnsoundKind::WeakPenaltyDouble});
    EXPECT_TRUE(Kinds(penalty, Deal("N:- KQ32.Q32.K432.32 - -")).empty());  // 10 HCP
    const auto takeout = Auction(North, {{OneS, meaning::OneSpadeOpening}, {Double, meaning::TakeoutDouble}, {Pass}, {Pass}, {Pass}});
    EXPECT_TRUE(Kinds(takeout, Deal("N:- K432.Q32.5432.32 - -")).empty());

    EXPECT_TRUE(FinalDoubleIsPenalty(penalty));
    EXPECT_FALSE(FinalDoubleIsPenalty(takeout));
    EXPECT_FALSE(FinalDoubleIsPenalty(
        Auction(North, {{OneS}, {Double, meaning::PenaltyDouble}, {TwoC}, {Pass}, {Pass}, {Pass}})));
}

TEST(UnsoundCalls, SlamBidMissingTwoAces) {
    const auto calls = Auction(North, {{BidCode(6, Spades)}, {Pass}, {Pass}, {Pass}});
    // North's two aces are the side's only ones.
    EXPECT_EQ(Kinds(calls, Deal("N:AKQ2.KQJ3.A2.K32 - J43.T54.KQ3.QJ54 -")),
              std::vector<UnsoundKind>{UnsoundKind::SlamMissingTwoAces});
    EXPECT_TRUE(Kinds(calls, Deal("N:AKQ2.KQJ3.A2.K32 - J43.A54.KQ3.QJ54 -")).empty());
}

TEST(UnsoundCalls, CallTheHandContradicts) {
    const DealHoldings deal = Deal("N:- - KQ32.Q432.K43.32 -");  // South: 4 hearts, 10 HCP
    auto calls = Auction(North, {{OneS}, {Pass}, {BidCode(2, Hearts)}, {Pass}, {Pass}, {Pass}});
    MadeCall& twoHearts = calls[2];
    twoHearts.Points = 10;
    twoHearts.Record.MinLen[Hearts] = 5;
    EXPECT_EQ(Kinds(calls, deal), std::vector<UnsoundKind>{UnsoundKind::RecordContradicted});
    twoHearts.Record.MinLen[Hearts] = 4;
    EXPECT_TRUE(Kinds(calls, deal).empty());
    // A length already shown before the call is not the call's to answer for.
    twoHearts.Record.MinLen[Hearts] = 5;
    twoHearts.RecordBefore.MinLen[Hearts] = 5;
    EXPECT_TRUE(Kinds(calls, deal).empty());

    // Points: 13 promised on 10 is three short; 12 is within reach.
    twoHearts.Record.MinPts = 13;
    EXPECT_EQ(Kinds(calls, deal), std::vector<UnsoundKind>{UnsoundKind::RecordContradicted});
    twoHearts.Record.MinPts = 12;
    EXPECT_TRUE(Kinds(calls, deal).empty());
    // A limit the hand exceeds by three HCP.
    twoHearts.Record.MaxPts = 7;
    EXPECT_EQ(Kinds(calls, deal), std::vector<UnsoundKind>{UnsoundKind::RecordContradicted});
    twoHearts.Record.MaxPts = 8;
    EXPECT_TRUE(Kinds(calls, deal).empty());
}

}  // namespace
}  // namespace corvane::test
