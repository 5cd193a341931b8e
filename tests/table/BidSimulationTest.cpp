#include "table/BidSimulation.h"

#include "bidding/BidderFixture.h"
#include "bidding/BiddingCase.h"
#include "solver/PlayBlock.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvane {
namespace {

// Every deal ends with declarer taking `tricks`; the blocks asked about are kept.
struct FixedTricks {
    // Result defaults to 0, which is not negative, so by default the function reports counts
    // rather than a failure.
    explicit FixedTricks(int tricks, std::int32_t result = 0) : Tricks(tricks), Result(result) {}

    int Tricks;
    std::int32_t Result;  // a negative code instead of the counts when set
    std::vector<PlayBlock> Blocks;

    // The lambda captures this, so the FixedTricks object must outlive every call of the returned
    // function; each test keeps it as a local for the whole comparison.
    SimBidFunction Function() {
        return [this](const PlayBlock& block, SimBidCounts& counts) {
            Blocks.push_back(block);
            // A failure code comes back before counts is touched, so the caller's counts are left
            // as they were.
            if (Result < 0) return Result;
            counts = {};
            // Index 0 and index 1 + Tricks both get 20 and every other entry is zero, so all
            // twenty deals take the same number of tricks: Tricks 8 sets index 9.
            counts[0] = 20;
            counts[static_cast<std::size_t>(1 + Tricks)] = 20;
            return std::int32_t{20};
        };
    }
};

// East has opened four spades; South weighs pass against double.
class PassOrDoubleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        f.Deal(South, "S:A2 H:KQJ4 D:KJ93 C:A54", East);
        f.Calls({"4S"});
        f.c.TopTwo = {KeptCandidate{Pass, meaning::Natural, 40},
                      KeptCandidate{Double, meaning::PenaltyDouble, 30}};
    }
    test::BidderFixture f;
    SimulationSettings settings;
};

TEST_F(PassOrDoubleTest, OneSimulationScoresBothByTheirOwnResults) {
    FixedTricks down2{8};
    // Eight tricks in four spades is two down, which makes Double, the second candidate, the
    // winner: index 1.
    EXPECT_EQ(CompareBySimulation(f.c, settings, down2.Function()), 1)
        << "two down: the double gains";
    // Both candidates are scored from a single call of the simulation function, so exactly one
    // block is sent.
    ASSERT_EQ(down2.Blocks.size(), 1u);
    const PlayBlock& b = down2.Blocks[0];
    namespace layout = sds::block;
    EXPECT_EQ(b[layout::Trump], Spades);
    EXPECT_EQ(b[layout::Level], 4);
    EXPECT_EQ(b[layout::Declarer], East);
    EXPECT_EQ(b[layout::Seat], South);
    EXPECT_EQ(b[layout::TimeAllowance], 40) << "half the simulation time, in tenths";
    // Each expected score is ten times the IMPs named in its message, and both replace the 40 and
    // 30 set in SetUp.
    EXPECT_EQ(f.c.TopTwo[0].Score, 30) << "100 to North-South: 3 IMPs";
    EXPECT_EQ(f.c.TopTwo[1].Score, 70) << "300 doubled: 7 IMPs";

    // TopTwo is set again because the first comparison overwrote its scores.
    f.c.TopTwo = {KeptCandidate{Pass, meaning::Natural, 40},
                  KeptCandidate{Double, meaning::PenaltyDouble, 30}};
    FixedTricks made{10};
    EXPECT_EQ(CompareBySimulation(f.c, settings, made.Function()), 0) << "made: the double costs";
    EXPECT_GT(f.c.TopTwo[0].Score, f.c.TopTwo[1].Score);
}

TEST_F(PassOrDoubleTest, FailuresAreShownAndScoreNothing) {
    std::vector<std::string> shown;
    f.c.ShowMessage = [&](const std::string& m) { shown.push_back(m); };
    // The function returns the code -18 and never fills the counts.
    FixedTricks failing{8, -18};
    EXPECT_EQ(CompareBySimulation(f.c, settings, failing.Function()), 0);
    // The failure code reaches the player as its number in text, through ShowMessage.
    EXPECT_EQ(shown, std::vector<std::string>{"-18"});
    EXPECT_EQ(f.c.TopTwo[0].Score, 0);
    EXPECT_EQ(f.c.TopTwo[1].Score, 0);
}

TEST_F(PassOrDoubleTest, ConventionalAndEqualCallsAreNotSimulated) {
    FixedTricks any{8};
    // Only the first candidate's meaning changes; one conventional call is enough to skip the
    // simulation.
    f.c.TopTwo[0].Meaning = meaning::NegativeDouble + 2;  // 4: conventional
    EXPECT_EQ(CompareBySimulation(f.c, settings, any.Function()), 0);
    // Two identical doubles leave nothing to compare.
    f.c.TopTwo[0] = {Double, meaning::PenaltyDouble, 30};
    EXPECT_EQ(CompareBySimulation(f.c, settings, any.Function()), 0);
    // Neither comparison called the function, so no block was recorded.
    EXPECT_TRUE(any.Blocks.empty());
}

// North holds every top trick or all but one; the rules would stop in six no trump, the solver's
// simulation decides whether the grand slam is there.
TEST(BidSimulationTest, TheLibrarysSimulationFindsTheGrandSlamOnlyWhenItIsThere) {
    const auto choose = [](const char* north) {
        test::BidderFixture f;
        f.Deal(North, north);
        f.c.TopTwo = {KeptCandidate{BidCode(6, NoTrump), meaning::Natural, 50},
                      KeptCandidate{BidCode(7, NoTrump), meaning::Natural, 40}};
        SimulationSettings settings;
        // SimBidTime 1 keeps the library's run short.
        settings.SimBidTime = 1;
        return CompareBySimulation(f.c, settings, LibrarySimBid);
    };
    // With all thirteen top tricks, the grand slam (the second candidate) wins; with the club
    // queen missing, the first candidate, six no trump, is kept.
    EXPECT_EQ(choose("S:AKQJ H:AKQ D:AKQ C:AKQ"), 1);
    EXPECT_EQ(choose("S:AKQJ H:AKQ D:AKQ C:AK2"), 0);
}

}  // namespace
}  // namespace corvane
