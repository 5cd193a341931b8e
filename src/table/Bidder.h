// The computer's bidder as the table sees it: choose a call for a seat, take note of a call
// made, explain a call.
#pragma once

#include "bidding/BidderContext.h"
#include "cards/Hands.h"
#include "table/BidSimulation.h"
#include "table/TableAuction.h"

#include <string>

namespace corvane {

class Bidder {
public:
    virtual ~Bidder() = default;
    // A new auction begins on the dealt hands.
    virtual void StartAuction(const TableHands& hands, const TableAuction& auction) = 0;
    // The call the computer makes for `seat` in this auction.
    virtual CallCode ChooseCall(const TableHands& hands, const TableAuction& auction, TSeat seat,
                                bool simulate) = 0;
    // A call is being accepted for `seat`; returns its explanation (empty when none).
    virtual std::string AcceptCall(const TableAuction& auction, TSeat seat, CallCode call) = 0;
    // The seat's last call in words (what it showed); empty when the bidder cannot tell.
    virtual std::string DescribeLastCall(TSeat /*seat*/) const { return {}; }
    // North-South and East-West exchange their convention cards. A bidder that reads no cards
    // has nothing to exchange.
    virtual void SwapConventionCards() {}
    // The name of the card a side (1 North-South, 2 East-West) bids with now, as results record
    // it; "?" from a bidder that reads no cards.
    virtual std::string CardName(int /*side*/) const { return "?"; }
    // The closed room is bid: every seat is the computer's.
    virtual void SetClosedRoom(bool /*closedRoom*/) {}
    // The bidder's state once it has followed the table's auction: what every player showed and
    // the sides' cards, for the opening lead and the play block. None from a bidder that keeps
    // no such state.
    virtual const BidderContext* AuctionState(const TableHands& /*hands*/,
                                              const TableAuction& /*auction*/) {
        return nullptr;
    }
    // How a call is simulated when ChooseCall is asked to simulate.
    virtual void SetSimulation(const SimulationSettings& /*settings*/) {}
};

}  // namespace corvane
