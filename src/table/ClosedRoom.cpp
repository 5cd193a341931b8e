// Team play: the closed room, where the computer replays the person's board at all four seats
// with the convention cards exchanged, and the auction recap of either room.
#include "table/TableController.h"

#include "cards/CallText.h"
#include "files/HandFileKeys.h"

#include <algorithm>

namespace corvane {

namespace {

const HandResultRecord* FindResult(const std::vector<HandResultRecord>& results,
                                   const std::string& name) {
    const auto found = std::find_if(results.begin(), results.end(),
                                    [&](const HandResultRecord& r) { return r.Player == name; });
    return found == results.end() ? nullptr : &*found;
}

bool HoldsClosedRoom(const TableHandFile* file, int number) {
    return file != nullptr &&
           FindResult(file->Results(number), std::string(ClosedRoomSuffix)) != nullptr;
}

}  // namespace

std::string TableController::ResultName() const {
    return state_.OpenRoom ? options_.PlayerName : std::string(ClosedRoomSuffix);
}

// The board is compared with a closed room only when nothing else compares it: a match and a
// network game have their other tables, rubber bridge compares nothing, and a second result in
// the file (a board played before, or another table's) is the comparison already.
bool TableController::ClosedRoomWanted() const {
    const TableHandFile* file = files_.Current();
    return options_.PlayClosedRoom && file != nullptr &&
           file->ResultCount(state_.HandNumber) == 1 && !state_.MatchPlay &&
           state_.Dealing != DealingMode::Network && options_.Scoring != RubberScoring;
}

void TableController::MaybePlayClosedRoom() {
    view_.EnableCommand(Command::ClosedRoomTab, false);
    const bool play = ClosedRoomWanted();
    if (play) {
        Busy(true);
        // The closed room is a pass of its own through the hand; the open room's table, auction
        // and contract come back unchanged when it is over.
        const TableState openState = state_;
        const TableAuction openAuction = auction_;
        const std::vector<TableCall> openCalls = savedAuction_;
        state_.OpenRoom = false;
        view_.SetCaption(Caption::PlayTime, std::string(ClosedRoomSuffix) + " " + "playing");
        bidder_.SwapConventionCards();
        bidder_.SetClosedRoom(true);

        state_.Phase = PhaseBidding;
        ResetAuction();
        for (auto& hand : hands_) hand.PlayedHere = false;
        for (TSeat s = North; s <= West; ++s) view_.SetSeatName(s, SeatPlayerName(s));
        if (TableHandFile* file = File()) file->StartResult(state_.HandNumber, ResultName());

        openingBidding_ = true;  // nobody at this table calls: no end-of-bidding panel
        BidToHuman();
        openingBidding_ = false;
        FinishHand();
        // A passed-out closed room has no play time to show.
        if (state_.CardsPlayed < CardsInDeal) view_.SetCaption(Caption::PlayTime, "");

        bidder_.SetClosedRoom(false);
        bidder_.SwapConventionCards();
        state_ = openState;
        auction_ = openAuction;
        savedAuction_ = openCalls;
        RestoreDealtCards();
        RefreshSeatFlags();
        for (TSeat s = North; s <= West; ++s) {
            view_.SetSeatName(s, SeatPlayerName(s));
            view_.RedrawHand(s);
        }
        view_.AuctionChanged();
        view_.SetCaption(Caption::ContractText, ContractCaption());
        // The closed room's play showed its own tricks; those beside the result are this table's.
        if (state_.CardsPlayed > 0) {
            ShowTricksWon();
        } else {
            view_.SetCaption(Caption::TricksWon, "");
        }
        if (TableHandFile* file = File()) {
            if (std::string error; !file->Flush(error))
                view_.ShowMessage(error, MessageButtons::Ok);
        }
        Busy(false);
    }
    EnableClosedRoomTab();
    if (play) RecapClick(RecapOpenRoom);
}

// The tab shows a stored closed room, also one played on an earlier visit to the board.
void TableController::EnableClosedRoomTab() {
    view_.EnableCommand(Command::ClosedRoomTab,
                        HoldsClosedRoom(files_.Current(), state_.HandNumber));
}

// Once a board has more than one result the person's result, compared with the others, counts.
void TableController::AddToRunningTotal() {
    const TableHandFile* file = files_.Current();
    if (file == nullptr || file->ResultCount(state_.HandNumber) < 2) return;
    const std::vector<HandResultRecord> results = file->Results(state_.HandNumber);
    if (const HandResultRecord* own = FindResult(results, options_.PlayerName)) {
        runningTotal_ += options_.Scoring == MatchpointScoring ? own->ScoreMP : own->ScoreIMP;
        AddToAnalysis(*own, file->ResultCount(state_.HandNumber));
    }
}

void TableController::RecapClick(int kind) {
    AuctionRecap recap;
    recap.Kind = kind;
    recap.Dealer = board_.Dealer;
    if (kind == RecapJustBid) {
        for (const TableCall& call : auction_.Calls()) recap.Calls.push_back(call.Code);
    } else if (kind == RecapOpenRoom || kind == RecapClosedRoom) {
        const TableHandFile* file = files_.Current();
        const std::vector<HandResultRecord> results =
            file != nullptr ? file->Results(state_.HandNumber) : std::vector<HandResultRecord>{};
        const std::string name =
            kind == RecapOpenRoom ? options_.PlayerName : std::string(ClosedRoomSuffix);
        if (const HandResultRecord* result = FindResult(results, name)) {
            for (const std::string& text : result->Auction) {
                if (const CallCode call = CallFromText(text); call != NoCall)
                    recap.Calls.push_back(call);
            }
        }
        view_.SetCaption(Caption::OpenRoomTab, kind == RecapOpenRoom ? "  Open Room" : "Open Room");
        view_.SetCaption(Caption::ClosedRoomTab,
                         kind == RecapClosedRoom ? "  Closed Room" : "Closed Room");
    } else {
        return;
    }
    // The grid's rows start with West: the calls before the dealer's are blank cells.
    const std::size_t room =
        static_cast<std::size_t>(RecapRows * SeatCount - (recap.Dealer + 1) % SeatCount);
    if (recap.Calls.size() > room) recap.Calls.resize(room);
    recap_ = std::move(recap);
    view_.RecapChanged();
    view_.ShowPanel(Panel::AuctionRecap, true);
}

}  // namespace corvane
