// The score pad shown after a hand: the rubber pad, or at IMPs and matchpoints the pad that
// compares the person's result with the board's other tables and the closed room.
#include "table/TableController.h"

#include "cards/CallText.h"
#include "files/HandFileKeys.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace corvane {

namespace {

std::string TwoDecimals(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    // Minus a nothing is nothing: "-0.00" reads as a loss that never was.
    if (std::string_view(text) == "-0.00") return "0.00";
    return text;
}

std::string PadUnit(ScoringMode mode) {
    return mode == MatchpointScoring ? " MPs" : " IMPs";
}

} // namespace

void TableController::FillinScorePad() {
    if (options_.Scoring == RubberScoring) {
        view_.ShowPanel(Panel::RubberPad, true);
        return;
    }
    // In a match the other players' results in the file are the pad's other tables; the match
    // score pad itself opens from "&Match Results".
    OtherScorePads();
    view_.ShowPanel(Panel::ScorePad, true);
}

void TableController::OtherScorePads() {
    if (state_.OpenRoom) {
        scorePad_ = OpenRoomScorePad();
        openRoomScore_ = state_.HandScore;
    } else {
        ClosedRoomScorePad();
    }
}

// The closed room's rows below the open room's, from the person's side: his team sat North-South
// in the open room and East-West here.
void TableController::ClosedRoomScorePad() {
    scorePad_.resize(OpenRoomPadRows);
    const std::string unit = PadUnit(options_.Scoring);
    const std::string declarer =
        state_.Declarer < SeatCount ? std::string(SeatNames[state_.Declarer]) : std::string();
    scorePad_[3] = {"Closed Room", ""};
    scorePad_[4] = {"   " + scores_.HandResultText(declarer, state_.Contract, state_.Doubled),
                    std::to_string(-state_.HandScore)};
    scorePad_[5] = {"Your team's Net Score", std::to_string(openRoomScore_ - state_.HandScore)};
    scorePad_[6] = {"   ", ""};
    const TableHandFile* file = files_.Current();
    const std::vector<HandResultRecord> results =
        file != nullptr ? file->Results(state_.HandNumber) : std::vector<HandResultRecord>{};
    const auto closed = std::find_if(results.begin(), results.end(), [](const HandResultRecord& r) {
        return r.Player == ClosedRoomSuffix;
    });
    double won = 0;
    if (closed != results.end()) {
        won = options_.Scoring == MatchpointScoring ? 1 - closed->ScoreMP : -closed->ScoreIMP;
    }
    scorePad_[7] = {unit + " won this hand", TwoDecimals(won)};
    scorePad_[8] = {" Total" + unit + " won", TwoDecimals(runningTotal_)};
}

ScorePadRows TableController::OpenRoomScorePad() const {
    ScorePadRows rows(OpenRoomPadRows);
    rows[0][0] = "Open Room";
    const std::string declarer =
        state_.Declarer < SeatCount ? SeatPlayerName(state_.Declarer) : std::string();
    rows[1][0] = " " + scores_.HandResultText(declarer, state_.Contract, state_.Doubled);
    rows[1][1] = std::to_string(state_.HandScore);
    // Other tables' results of this board are what the score is compared with.
    const TableHandFile* file = files_.Current();
    const std::vector<HandResultRecord> results =
        file != nullptr ? file->Results(state_.HandNumber) : std::vector<HandResultRecord>{};
    if (results.size() < 2) return rows;
    rows[8][0] = " Number of Tables";
    rows[8][1] = std::to_string(results.size());
    const auto own =
        std::find_if(results.begin(), results.end(),
                     [this](const HandResultRecord& r) { return r.Player == options_.PlayerName; });
    if (own == results.end()) return rows;
    if (state_.PlayedBefore == FinishedBefore) {
        // A replay is not compared again: the pad recalls how the board went the first time.
        rows[3][0] = "Result the first time";
        rows[4][0] = " you played this hand";
        const std::string firstDeclarer =
            own->Declarer < SeatCount ? std::string(SeatNames[own->Declarer]) : std::string();
        rows[5][0] = ContractPadText(own->Contract, own->Doubled) + " by " + firstDeclarer;
        rows[5][1] = std::to_string(own->Score);
        return rows;
    }
    const bool matchpoints = options_.Scoring == MatchpointScoring;
    rows[7][0] = PadUnit(options_.Scoring) + " won this hand";
    rows[7][1] = TwoDecimals(matchpoints ? own->ScoreMP : own->ScoreIMP);
    return rows;
}

} // namespace corvane
