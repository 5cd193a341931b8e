// The review of a played hand: every card judged double dummy (what it cost its side, and which
// cards would have kept the tricks), every call of the person's set beside the computer's, and
// the contract beside par and the double-dummy table. The cards and the table are solved off the
// window's thread; the calls are the bidder's, and quick.
#pragma once

#include "bidding/BiddingData.h"
#include "cards/Call.h"
#include "files/BridgeINI.h"
#include "solver/PlayReview.h"
#include "table/HandFile.h"
#include "table/Par.h"
#include "table/TableAuction.h"
#include "table/TableState.h"

#include <atomic>
#include <string>
#include <vector>

namespace corvane {

// What a review needs of a board and one of its results.
struct ReviewedBoard {
    DealHoldings Holdings{};
    TSeat Dealer = North;
    Vulnerability Vul = VulNone;
    CallCode Contract = Pass;  // Pass: passed out
    int Doubling = 0;
    TSeat Declarer = South;
    int Tricks = 0;
    std::vector<CallCode> Calls;
    std::vector<CardCode> Play;  // in play order from the opening lead
    int PersonSeats = 0;         // SeatBit mask; none: the review speaks of declarer and defence
};

// The board and result loaded into the record. The stored play (a row per trick, the opening
// leader's column first) is put in play order; it ends at the first entry that is no card.
// The person's seats: those whose player name is the result's name, unless given.
ReviewedBoard BoardFromRecord(const HandRecord& record, int personSeats = -1);
// The hand the table has just finished, as it was played (a replay included, which the hand
// file does not keep).
ReviewedBoard BoardFromTable(const BoardRecord& board, const TableState& state,
                             const TableAuction& auction, int personSeats);

// One of the person's calls beside the call the computer would have made in that seat.
struct CallVerdict {
    int Index = 0;  // in the auction, from 0
    TSeat Seat = South;
    CallCode Made = Pass;
    CallCode Computer = Pass;
    std::string Meaning;  // what the computer's call means, when it differs
    bool Differs() const { return Made != Computer; }
};

// The person's calls in turn, bid again by the bidder on the whole auction so far. The data's
// cards and definitions must not change meanwhile.
std::vector<CallVerdict> ReviewCalls(BiddingData& data, const ReviewedBoard& board);

struct HandReview {
    ReviewedBoard Board;
    std::vector<sds::CardVerdict> Cards;  // every card played
    std::vector<CallVerdict> Calls;
    DDResultTable Table{};
    ParResult Par;
    int Code = SDS_OK;  // the solver's code
    bool Cancelled = false;
    bool Succeeded() const { return Code == SDS_OK && !Cancelled; }
    // Tricks the declaring side could take double dummy at the opening lead.
    int StartTricks() const;
};

// The double-dummy table, par and card-by-card verdicts of a board; the calls are left to
// ReviewCalls. `progress` hears from the pool's threads.
HandReview ReviewHand(const ReviewedBoard& board, sds::SolverPool& pool,
                      const std::atomic<bool>* cancel = nullptr,
                      const sds::ReviewProgress& progress = {});

}  // namespace corvane
