/*
 * Turns a played board into a review. A board can come from a stored hand record or from the
 * table's own state. ReviewCalls replays the auction through a bidder context and asks for the
 * computer's call at each of the person's seats. ReviewHand solves the five strains on the solver
 * pool, derives the double-dummy table and par, then works out who played each card and hands the
 * play to the card-by-card review. ReviewHand never fills Calls, so callers run ReviewCalls
 * separately.
 */
#include "table/HandReview.h"

#include "bidding/BidSelection.h"
#include "bidding/CallDescription.h"
#include "cards/CallText.h"
#include "cards/Hands.h"
#include "scoring/ScoreBookTable.h"

#include <chrono>

namespace corvane {

ReviewedBoard BoardFromRecord(const HandRecord& record, int personSeats) {
    ReviewedBoard board;
    board.Holdings = record.Holdings;
    board.Dealer = record.Dealer;
    board.Vul = record.Vul;
    // Anything that is not a bid becomes Pass, so later steps need only test IsBid.
    board.Contract = IsBid(record.Contract) ? record.Contract : Pass;
    board.Doubling = record.Doubling;
    board.Declarer = record.Declarer;
    board.Tricks = record.Tricks;
    for (const std::string& text : record.Calls) {
        // Call text that parses to NoCall is dropped rather than stored.
        if (const CallCode call = CallFromText(text); call != NoCall) board.Calls.push_back(call);
    }
    // A passed-out board keeps an empty Play.
    if (IsBid(board.Contract)) board.Play = ReplayTricks(record, 13).Played;
    // A negative mask means the seats are found here: each seat whose player name equals
    // ResultSuffix. An empty ResultSuffix matches no seat, giving a mask of 0.
    if (personSeats < 0) {
        personSeats = 0;
        for (TSeat s = North; s <= West; ++s) {
            if (!record.ResultSuffix.empty() && record.Players[s] == record.ResultSuffix)
                personSeats |= SeatBit(s);
        }
    }
    board.PersonSeats = personSeats;
    return board;
}

ReviewedBoard BoardFromTable(const BoardRecord& board, const TableState& state,
                             const TableAuction& auction, int personSeats) {
    ReviewedBoard reviewed;
    reviewed.Holdings = board.Holdings;
    reviewed.Dealer = board.Dealer;
    reviewed.Vul = board.Vul;
    reviewed.Contract = IsBid(state.Contract) ? state.Contract : Pass;
    reviewed.Doubling = state.Doubled;
    // With no declarer (a passed-out hand), South is stored, the same as ReviewedBoard's default.
    reviewed.Declarer = state.Declarer == NoSeat ? South : state.Declarer;
    reviewed.Tricks = state.DeclarerTricks;
    for (const TableCall& call : auction.Calls()) reviewed.Calls.push_back(call.Code);
    if (IsBid(reviewed.Contract)) {
        for (const PlayedCard& played : state.PlayRecord) reviewed.Play.push_back(played.Card);
    }
    reviewed.PersonSeats = personSeats;
    return reviewed;
}

std::vector<CallVerdict> ReviewCalls(BiddingData& data, const ReviewedBoard& board) {
    std::vector<CallVerdict> verdicts;
    // With no person seats there is nothing to compare, and the bidder is never set up.
    if (board.PersonSeats == 0) return verdicts;
    BidderContext c;
    AttachBiddingData(c, data);
    c.Vul = board.Vul;
    SeatDeal(c, board.Holdings);
    StartAuction(c, board.Dealer);
    // Stops at the end of the recorded calls or once the replayed auction is complete, so any
    // calls recorded after completion get no verdict.
    for (std::size_t i = 0; i < board.Calls.size() && !AuctionComplete(c.Auction.Calls); ++i) {
        const TSeat seat = c.Bidder;
        const CallCode made = board.Calls[i];
        // The hint is asked before the made call is accepted, so it judges the auction up to this
        // call.
        if ((board.PersonSeats & SeatBit(seat)) != 0) {
            const CallMeaning hint = HintCall(c);
            CallVerdict verdict{static_cast<int>(i), seat, made, hint.Call, {}};
            // Meaning is built only for differing calls: the explanation, then ": " and the shown
            // ranges. An empty explanation leaves just the ranges text.
            if (verdict.Differs()) {
                verdict.Meaning = hint.Explanation;
                const std::string shows = ShownRangesText(hint.Info, hint.ShownBefore);
                if (!shows.empty())
                    verdict.Meaning += (verdict.Meaning.empty() ? "" : ": ") + shows;
            }
            verdicts.push_back(std::move(verdict));
        }
        // The verdict for an illegal call is already pushed; only the calls after it are skipped.
        if (!LegalCalls(c.Auction).Contains(made)) break;  // a record the bidder cannot follow
        AcceptCall(c, made);
    }
    return verdicts;
}

int HandReview::StartTricks() const {
    // Zero for a passed-out board. Otherwise it is the table's tricks for the declarer in the
    // contract's strain.
    return IsBid(Board.Contract) ? DDTricks(Table, Board.Declarer, StrainOf(Board.Contract)) : 0;
}

HandReview ReviewHand(const ReviewedBoard& board, sds::SolverPool& pool,
                      const std::atomic<bool>* cancel, const sds::ReviewProgress& progress) {
    HandReview review;
    review.Board = board;
    sds::Holdings holdings{};
    for (int seat = 0; seat < 4; ++seat) {
        for (int suit = 0; suit < 4; ++suit) holdings[seat][suit] = board.Holdings[seat][suit];
    }

    // The table strain by strain over the pool, then par from it.
    std::array<sds::StrainResult, sds::Strains> strains{};
    // No deadline is given. Each task writes only its own strain's slot, and it returns false when
    // cancelled or when its solver code is not SDS_OK.
    pool.Run(sds::Strains, sds::Strains, std::chrono::steady_clock::time_point::max(),
             [&](int strain, sds::DoubleDummySolver& solver) {
                 if (cancel != nullptr && cancel->load()) return false;
                 strains[static_cast<std::size_t>(strain)] = solver.CalcStrain(holdings, strain);
                 return strains[static_cast<std::size_t>(strain)].Code == SDS_OK;
             });
    // After a cancel, the review comes back with Cancelled set and no table or par.
    if (cancel != nullptr && cancel->load()) {
        review.Cancelled = true;
        return review;
    }
    std::array<std::array<int, 4>, 5> tricks{};
    for (int strain = 0; strain < sds::Strains; ++strain) {
        const sds::StrainResult& result = strains[static_cast<std::size_t>(strain)];
        // The first strain that failed sets Code, and the review returns without a table or par.
        if (result.Code != SDS_OK) {
            review.Code = result.Code;
            return review;
        }
        tricks[static_cast<std::size_t>(strain)] = result.Tricks;
    }
    review.Table = DDResultFromSolver(tricks);
    review.Par = CalculatePar(review.Table, board.Vul);

    // The table and par stay filled, but Cards stays empty.
    if (!IsBid(board.Contract) || board.Play.empty()) return review;
    // Who played each card: the opening leader, then clockwise, each trick led by its winner.
    std::vector<sds::PlayedCard> play;
    // The opening leader is declarer's left-hand opponent.
    TSeat seat = LHO(board.Declarer);
    int trickCount = 0;
    CardCode winning = NoCard;
    TSeat winner = seat;
    const int trump = StrainOf(board.Contract);
    for (const CardCode card : board.Play) {
        play.push_back(sds::PlayedCard{seat, SuitOf(card), RankOf(card)});
        const bool beats = BeatsCard(card, winning, trump);
        if (beats) {
            winning = card;
            winner = seat;
        }
        // After the fourth card the trick's winner leads next and winning is reset. Example: West
        // leads, then North, East, South; if North's card was the last to beat the running winner,
        // North leads the next trick.
        if (++trickCount == 4) {
            trickCount = 0;
            winning = NoCard;
            seat = winner;
        } else {
            seat = NextSeat(seat);
        }
    }
    // Code and Cancelled are taken from the play review, overriding the values left by the table
    // step.
    const sds::PlayReviewResult cards =
        sds::ReviewPlay(holdings, trump, LHO(board.Declarer), play, pool, cancel, progress);
    review.Code = cards.Code;
    review.Cancelled = cards.Cancelled;
    review.Cards = cards.Cards;
    return review;
}

}  // namespace corvane
