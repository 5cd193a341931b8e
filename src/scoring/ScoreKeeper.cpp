/*
 * Scores each finished hand with ContractScore and keeps it as the last hand; under rubber scoring
 * it posts the hand to the pad: bonuses and penalties above the line, the trick score below it in
 * the current game, then the rubber bonus and honours. Two copies are kept: last_ for the result
 * text, and padHand_ for the pad's own line, which an other-room replay leaves alone.
 * StartRubberHand must run before each rubber deal so above-line points move across and a finished
 * rubber carries into a fresh pad.
 */
#include "scoring/ScoreKeeper.h"

#include "cards/CallText.h"

#include <algorithm>

namespace corvane {

namespace {
// The rubber bonus goes by the defenders' games when the declaring side wins its second: 700 if
// they have none, 500 if they have one.
constexpr int RubberBonusOpponentsNoGame = 700;
constexpr int RubberBonusOpponentsOneGame = 500;
constexpr size_t ResultTextLimit = 30;
// Sides are numbered 1 and 2, so 3 - side swaps them.
constexpr int OtherSide(int side) { return 3 - side; }
}  // namespace

int ScoreKeeper::ScoreHand(CallCode contract, int doubling, TSeat declarer, int tricks,
                           bool vulnerable, ScoringMode mode, const DealHoldings& dealt,
                           const PadPosting& posting) {
    // Cleared first so that fields only posting sets, GamePosted and HonoursPosted, do not carry
    // over from the previous hand.
    last_ = LastHand{};
    last_.JustEnded = true;
    last_.Contract = contract;
    last_.Doubling = doubling;
    last_.Declarer = declarer;
    last_.Score = ScoreContract(contract, doubling, tricks, vulnerable, mode);
    const bool post = mode == RubberScoring && !posting.BoardAlreadyScored &&
                      !posting.HandAlreadyHasTricks && !last_.Score.PassedOut();
    // Posting runs before the copy below, so padHand_ gets the game and honours this hand posted.
    if (post) PostToPad(dealt);
    if (!posting.OtherRoom) padHand_ = last_;
    const int score = last_.Score.DeclarerScore();
    // The result is from side 1's view: a side-2 declarer making 420 returns -420.
    return Side(declarer) == 2 ? -score : score;
}

void ScoreKeeper::PostToPad(const DealHoldings& dealt) {
    const ScoreBreakdown& score = last_.Score;
    const int declaring = Side(last_.Declarer);
    const int defending = OtherSide(declaring);
    // Both land in CurrOver, where they stay until StartRubberHand moves them to OverLine.
    if (score.Bonus > 0) Pad.At(declaring, PadCounter::CurrOver) += score.Bonus;
    if (score.Penalty > 0) Pad.At(defending, PadCounter::CurrOver) += score.Penalty;
    if (score.Made()) {
        // Once a side has two games the rubber is over; a hand scored before StartRubberHand
        // (network play does not call it) still goes below the line but wins nothing more.
        const bool rubberOver = Pad.RubberFinished();
        const int game = Pad.CurrentGame();
        int& line = Pad.Game(declaring, game);
        line += score.TrickScore;
        last_.GamePosted = game;
        // The game counts only if the rubber was still open before this hand, so the hand that
        // wins the second game still earns the bonus, and no later hand does.
        if (line >= GameTrickScore && !rubberOver) {
            ++Pad.At(declaring, PadCounter::GamesWon);
            if (Pad.RubberFinished()) {
                Pad.At(declaring, PadCounter::CurrOver) +=
                    Pad.At(defending, PadCounter::GamesWon) == 0 ? RubberBonusOpponentsNoGame
                                                                 : RubberBonusOpponentsOneGame;
            }
        }
    }
    // Honours go to the holder's side whether the contract made or failed.
    const Honours honours = HonoursHeld(dealt, score.Trumps);
    if (honours.Seat != NoSeat) {
        Pad.At(Side(honours.Seat), PadCounter::CurrOver) += honours.Points;
        last_.HonoursPosted = honours;
    }
}

namespace {

std::string ResultText(std::string_view declarerName, CallCode contract, int doubling, int over) {
    // Example: a made 4~S with one overtrick reads "South made 4~S + 1", two down "South down 2 in
    // 4~S".
    if (!IsBid(contract)) return "Hand was Passed Out";
    const std::string contractText = ContractPadText(contract, doubling);
    std::string text(declarerName);
    if (over >= 0) {
        text += " made " + contractText;
        if (over > 0) text += " + " + std::to_string(over);
    } else {
        text += " down " + std::to_string(-over) + " in " + contractText;
    }
    // Longer texts are simply cut at 30 characters.
    return text.substr(0, ResultTextLimit);
}

}  // namespace

std::string ScoreKeeper::HandResultText(std::string_view declarerName, CallCode contract,
                                        int doubling) const {
    // Only the over- or undertricks come from the last hand scored, so the caller must pass that
    // same hand's contract and doubling after ScoreHand.
    return ResultText(declarerName, contract, doubling, last_.Score.Over);
}

void ScoreKeeper::StartRubberHand() {
    // Clearing JustEnded keeps the pad from repeating the previous hand's result line.
    last_.JustEnded = padHand_.JustEnded = false;
    if (!Pad.RubberFinished()) {
        for (int side = 1; side <= 2; ++side) {
            Pad.At(side, PadCounter::OverLine) += Pad.At(side, PadCounter::CurrOver);
            Pad.At(side, PadCounter::CurrOver) = 0;
        }
        return;
    }
    // The totals are taken afresh: the pad may not have been shown since the last hand.
    Pad.RefreshTotals();
    // Example: totals 1200 and 500 leave side 1 a Carry of 700; equal totals set side 2's Carry to
    // 0.
    const int difference = Pad.At(1, PadCounter::Total) - Pad.At(2, PadCounter::Total);
    Pad = ScorePad{};
    if (difference > 0) {
        Pad.At(1, PadCounter::Carry) = difference;
    } else {
        Pad.At(2, PadCounter::Carry) = -difference;
    }
}

Vulnerability ScoreKeeper::RubberVulnerability() const {
    const int northSouth = std::min(Pad.At(1, PadCounter::GamesWon), 1);
    const int eastWest = std::min(Pad.At(2, PadCounter::GamesWon), 1);
    // Each side counts at most one game: 0 for neither, 1 for side 1 only, 2 for side 2 only, 3
    // for both.
    return static_cast<Vulnerability>(northSouth + 2 * eastWest);
}

void ScoreKeeper::ZeroScorePad() {
    Pad = ScorePad{};
    // A cleared pad starts a fresh record: the last hand's line would name points it no longer has.
    last_.JustEnded = padHand_.JustEnded = false;
}

RubberPadGrid ScoreKeeper::ShowScorePad(const std::array<std::string, 4>& playerNames) {
    RubberPadGrid grid;  // every cell starts empty; "{}" here crashes clang 14
    if (padHand_.JustEnded) {
        const std::string& declarer =
            padHand_.Declarer < SeatCount ? playerNames[padHand_.Declarer] : std::string{};
        grid[0][0] = ResultText(declarer, padHand_.Contract, padHand_.Doubling, padHand_.Score.Over);
        if (padHand_.HonoursPosted.Seat != NoSeat) {
            grid[1][1] = playerNames[padHand_.HonoursPosted.Seat] + " had Honors";
        }
    }
    grid[2][1] = "WE";
    grid[2][2] = "THEY";
    Pad.RefreshTotals();
    // Counters from Carry to Total take one row each from row 3, and zero values stay blank.
    size_t row = 3;
    for (int c = static_cast<int>(PadCounter::Carry); c <= static_cast<int>(PadCounter::Total);
         ++c, ++row) {
        for (int side = 1; side <= 2; ++side) {
            const int value = Pad.At(side, static_cast<PadCounter>(c));
            if (value != 0) grid[row][static_cast<size_t>(side)] = std::to_string(value);
        }
    }
    return grid;
}

int ScoreKeeper::GameInProgressRow() const {
    // Game 1 is row 6 and game 3 is row 8.
    return PadFirstGameRow + Pad.CurrentGame() - 1;
}

}  // namespace corvane
