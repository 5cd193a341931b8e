/*
 * Checks ContractScore and ScoreContract against a table of duplicate scores with declarer South.
 * It also checks how the declaring seat sets the sign, how a passed-out deal scores, and how
 * rubber scoring leaves out game and part-score bonuses. ScoreBreakdown's split into trick score,
 * bonus and penalty is covered, as is the clamping of out-of-range tricks and doubling.
 */
#include "cards/ContractScore.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// One row of the duplicate table: contract level and strain, doubling from 0 to 2, tricks won by
// declarer, and vulnerability.
struct Case {
    const char* name;
    int level;
    Strain strain;
    int doubling;
    int tricks;
    bool vulnerable;
    int expected;  // declarer sitting South, duplicate scoring
};

// Worked examples: 2CXX= is 40 × 4 = 160 trick points, which is game, so 300 + 160 + 100 for the
// redouble = 560. 7NTX-13 vul is 200 for the first undertrick plus 300 for each of the other
// twelve = 3800.
constexpr Case Cases[] = {
    // Part-scores and games, every strain.
    {"1NT=", 1, NoTrump, 0, 7, false, 90},
    {"1NT+1", 1, NoTrump, 0, 8, false, 120},
    {"2S=", 2, Spades, 0, 8, false, 110},
    {"3C=", 3, Clubs, 0, 9, false, 110},
    {"3D+2", 3, Diamonds, 0, 11, true, 150},
    {"3NT= vul", 3, NoTrump, 0, 9, true, 600},
    {"3NT= nv", 3, NoTrump, 0, 9, false, 400},
    {"4H+1 vul", 4, Hearts, 0, 11, true, 650},
    {"5D= vul", 5, Diamonds, 0, 11, true, 600},
    {"4C+1", 4, Clubs, 0, 11, false, 150},
    // Doubled and redoubled makes: the trick score doubles into game, the insult is always paid.
    {"1CX=", 1, Clubs, 1, 7, false, 140},
    {"2CXX=", 2, Clubs, 2, 8, false, 560},
    {"4SX=", 4, Spades, 1, 10, false, 590},
    {"2HX+1 vul", 2, Hearts, 1, 9, true, 870},
    {"1SXX+1", 1, Spades, 2, 8, false, 720},
    {"7NTXX= vul", 7, NoTrump, 2, 13, true, 2980},
    // Slams.
    {"6S=", 6, Spades, 0, 12, false, 980},
    {"6S= vul", 6, Spades, 0, 12, true, 1430},
    {"7C=", 7, Clubs, 0, 13, false, 1440},
    {"7NT= vul", 7, NoTrump, 0, 13, true, 2220},
    // Undertricks.
    {"4S-1", 4, Spades, 0, 9, false, -50},
    {"4S-3 vul", 4, Spades, 0, 7, true, -300},
    {"3NTX-1", 3, NoTrump, 1, 8, false, -100},
    {"3NTX-2", 3, NoTrump, 1, 7, false, -300},
    {"3NTX-3", 3, NoTrump, 1, 6, false, -500},
    {"3NTX-4", 3, NoTrump, 1, 5, false, -800},
    {"3NTX-5", 3, NoTrump, 1, 4, false, -1100},
    {"3NTX-4 vul", 3, NoTrump, 1, 5, true, -1100},
    {"3NTX-2 vul", 3, NoTrump, 1, 7, true, -500},
    {"3NTXX-1 vul", 3, NoTrump, 2, 8, true, -400},
    {"3NTXX-4", 3, NoTrump, 2, 5, false, -1600},
    {"7NTX-13 vul", 7, NoTrump, 1, 0, true, -3800},
};

TEST(ContractScoreTest, DuplicateTable) {
    for (const Case& c : Cases) {
        // BidCode builds the call from level and strain. South declares every row, so the table's
        // signs hold.
        EXPECT_EQ(ContractScore(BidCode(c.level, c.strain), c.doubling, South, c.tricks,
                                c.vulnerable),
                  c.expected)
            << c.name;
    }
}

TEST(ContractScoreTest, SignFollowsTheDeclaringSide) {
    const CallCode fourSpades = BidCode(4, Spades);
    // With East declaring, North-South record 420 as -420. West one down gives North-South +50.
    EXPECT_EQ(ContractScore(fourSpades, 0, East, 10, false), -420);
    EXPECT_EQ(ContractScore(fourSpades, 0, West, 9, false), 50);
    EXPECT_EQ(ContractScore(fourSpades, 0, North, 10, false), 420);
}

TEST(ContractScoreTest, PassedOutScoresNothing) {
    // A Pass contract scores 0 whatever the tricks, seat or vulnerability.
    EXPECT_EQ(ContractScore(Pass, 0, North, 0, false), 0);
    EXPECT_EQ(ContractScore(Pass, 0, East, 13, true), 0);
    EXPECT_TRUE(ScoreContract(Pass, 0, 0, false, ImpScoring).PassedOut());
}

TEST(ContractScoreTest, RubberScoringLeavesGamesToThePad) {
    // Rubber scoring leaves out the game and part-score bonuses. 4S= is just 120 trick points,
    // 1CX= is 40 plus the 50 insult, and 6S= is 180 plus the 500 slam bonus. Undertricks are
    // unchanged, and matchpoint scoring matches the duplicate figure.
    EXPECT_EQ(ContractScore(BidCode(4, Spades), 0, South, 10, false, RubberScoring), 120);
    EXPECT_EQ(ContractScore(BidCode(1, Clubs), 1, South, 7, false, RubberScoring), 90);
    EXPECT_EQ(ContractScore(BidCode(6, Spades), 0, South, 12, false, RubberScoring), 680);
    EXPECT_EQ(ContractScore(BidCode(4, Spades), 0, South, 9, true, RubberScoring), -100);
    EXPECT_EQ(ContractScore(BidCode(4, Spades), 0, South, 10, false, MatchpointScoring), 420);
}

TEST(ContractScoreTest, BreakdownSeparatesTheLines) {
    // 2HX vul with nine tricks is 2 × 30 doubled = 120 trick points. One vulnerable doubled
    // overtrick (200) and the insult (50) make the 250 bonus.
    const ScoreBreakdown made = ScoreContract(BidCode(2, Hearts), 1, 9, true, RubberScoring);
    EXPECT_TRUE(made.Made());
    EXPECT_EQ(made.Over, 1);
    EXPECT_EQ(made.TrickScore, 120);
    EXPECT_EQ(made.Bonus, 250);  // one doubled overtrick and the insult
    EXPECT_EQ(made.Penalty, 0);
    // Over is tricks minus (level + 6), so seven tricks in 3NT gives -2. Non-vulnerable undoubled
    // undertricks cost 50 each.
    const ScoreBreakdown down = ScoreContract(BidCode(3, NoTrump), 0, 7, false, ImpScoring);
    EXPECT_FALSE(down.Made());
    EXPECT_EQ(down.Over, -2);
    EXPECT_EQ(down.TrickScore, 0);
    EXPECT_EQ(down.Penalty, 100);
    EXPECT_EQ(down.DeclarerScore(), -100);
}

TEST(ContractScoreTest, OutOfRangeInputsAreTakenAtTheNearestEnd) {
    const CallCode sevenNotrump = BidCode(7, NoTrump);
    // Tricks above 13 count as 13, negative tricks as 0, and doubling above 2 as redoubled.
    EXPECT_EQ(ContractScore(sevenNotrump, 0, South, 40, false),
              ContractScore(sevenNotrump, 0, South, 13, false));
    EXPECT_EQ(ContractScore(sevenNotrump, 1, South, -2147483647, true),
              ContractScore(sevenNotrump, 1, South, 0, true));
    EXPECT_EQ(ContractScore(sevenNotrump, 9, South, 0, true),
              ContractScore(sevenNotrump, 2, South, 0, true));
}

}  // namespace
}  // namespace corvane
