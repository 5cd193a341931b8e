/*
 * Scores one contract result. ScoreContract clamps its inputs and works out overtricks (or
 * undertricks) as tricks minus six minus the level. A made contract fills TrickScore and Bonus; a
 * defeated one fills only Penalty. ContractScore turns the declaring side's total into a
 * North-South figure.
 */
#include "cards/ContractScore.h"

#include <algorithm>

namespace corvane {

namespace {
// Index 0 not vulnerable, 1 vulnerable.
constexpr int TrickValue[5] = {20, 20, 30, 30, 30};
constexpr int NotrumpFirstTrickExtra = 10;
constexpr int DoubledOvertrick[2] = {100, 200};
constexpr int InsultPerStep = 50;
constexpr int SmallSlamBonus[2] = {500, 750};
constexpr int GrandSlamBonus[2] = {1000, 1500};
constexpr int GameBonus[2] = {300, 500};
constexpr int PartScoreBonus = 50;
constexpr int UndoubledUndertrick[2] = {50, 100};
constexpr int TricksInDeal = 13;
constexpr int Book = 6;
}  // namespace

ScoreBreakdown ScoreContract(CallCode contract, int doubling, int tricks, bool vulnerable,
                             ScoringMode mode) {
    ScoreBreakdown result;
    // Pass and any other non-bid return the zeroed breakdown, whose Level 0 makes PassedOut()
    // true.
    if (!IsBid(contract)) return result;
    // A hand file can hold anything; out-of-range values must not reach the arithmetic.
    tricks = std::clamp(tricks, 0, TricksInDeal);
    doubling = std::clamp(doubling, 0, 2);
    const int level = LevelOf(contract);
    const Strain strain = StrainOf(contract);
    const int vul = vulnerable ? 1 : 0;
    result.Level = level;
    result.Trumps = strain;
    // For example, 4H taking 11 tricks gives 11 - 6 - 4 = 1 overtrick; taking 8 tricks gives -2.
    result.Over = tricks - Book - level;
    if (result.Over >= 0) {
        // 4H is 4 * 30 = 120; 3NT is 3 * 30 + 10 = 100, just reaching GameTrickScore.
        int trickScore =
            level * TrickValue[strain] + (strain == NoTrump ? NotrumpFirstTrickExtra : 0);
        int overtricks = result.Over * TrickValue[strain];
        if (doubling > 0) {
            trickScore *= 2 * doubling;
            // The insult is added per overtrick group, then the whole is multiplied by the
            // doubling. For example, 4HX+1 vulnerable gives a trick score of 240 and overtricks of
            // (200 + 50) * 1 = 250; redoubled, these become 480 and 500.
            overtricks = (result.Over * DoubledOvertrick[vul] + InsultPerStep) * doubling;
        }
        int bonus = overtricks;
        if (level == 6) bonus += SmallSlamBonus[vul];
        if (level == 7) bonus += GrandSlamBonus[vul];
        if (mode != RubberScoring)
            bonus += trickScore >= GameTrickScore ? GameBonus[vul] : PartScoreBonus;
        result.TrickScore = trickScore;
        result.Bonus = bonus;
    } else {
        const int u = -result.Over;
        if (doubling == 0) {
            result.Penalty = u * UndoubledUndertrick[vul];
        } else if (vulnerable) {
            // Vulnerable doubled: 200 for the first undertrick and 300 for each after it. Down 3
            // gives 600 + 200 = 800, and twice that redoubled.
            result.Penalty = (200 * u + 100 * std::max(u - 1, 0)) * doubling;
        } else {
            // Not vulnerable doubled: 100, then 200 for the second and third, then 300 from the
            // fourth. Down 4 gives 400 + 300 + 100 = 800.
            result.Penalty =
                (100 * u + 100 * std::max(u - 1, 0) + 100 * std::max(u - 3, 0)) * doubling;
        }
    }
    return result;
}

int ContractScore(CallCode contract, int doubling, TSeat declarer, int tricks, bool vulnerable,
                  ScoringMode mode) {
    const int score = ScoreContract(contract, doubling, tricks, vulnerable, mode).DeclarerScore();
    // Side 2 is East-West, so their result is negated.
    return Side(declarer) == 2 ? -score : score;
}

}  // namespace corvane
