#include "table/HandReview.h"
#include "table/HandReviewText.h"

#include "bidding/AuctionRun.h"
#include "cards/CallText.h"
#include "cards/Dealer.h"
#include "cards/Hands.h"
#include "support/Sanitizer.h"

#include <gtest/gtest.h>

#include <random>

namespace corvane {
namespace {

// A legal play of the whole deal in which every seat picks a card at random among those it
// may play: plenty of tricks given away on both sides.
std::vector<CardCode> CarelessPlay(const DealHoldings& dealt, int trump, TSeat leader,
                                   unsigned seed, int& tricksNorthSouth) {
    std::mt19937 random(seed);
    DealHoldings hands = dealt;
    std::vector<CardCode> play;
    tricksNorthSouth = 0;
    for (int trick = 0; trick < 13; ++trick) {
        CardCode winning = NoCard;
        TSeat winner = leader;
        TSeat seat = leader;
        for (int k = 0; k < 4; ++k, seat = NextSeat(seat)) {
            std::vector<CardCode> legal;
            for (int suit = 0; suit < 4; ++suit) {
                if (k > 0 && hands[seat][SuitOf(play[play.size() - k])] != 0 &&
                    suit != static_cast<int>(SuitOf(play[play.size() - k])))
                    continue;
                for (TRank r = 2; r <= Ace; ++r) {
                    if (Holds(hands[seat][suit], r)) legal.push_back(MakeCard(suit, r));
                }
            }
            const CardCode card = legal[random() % legal.size()];
            hands[seat][SuitOf(card)] &= ~RankBit(RankOf(card));
            const bool beats = BeatsCard(card, winning, trump);
            if (beats) {
                winning = card;
                winner = seat;
            }
            play.push_back(card);
        }
        if (!AreOpponents(winner, North)) ++tricksNorthSouth;
        leader = winner;
    }
    return play;
}

ReviewedBoard CarelessBoard(std::int32_t seed, const char* contract, TSeat declarer) {
    const DealtBoard dealt = DealFromSeed(seed);
    ReviewedBoard board;
    board.Holdings = dealt.Holdings;
    board.Dealer = dealt.Dealer;
    board.Vul = dealt.Vul;
    board.Contract = CallFromText(contract);
    board.Declarer = declarer;
    int northSouth = 0;
    board.Play = CarelessPlay(dealt.Holdings, StrainOf(board.Contract), LHO(declarer),
                              static_cast<unsigned>(seed), northSouth);
    board.Tricks = AreOpponents(declarer, North) ? 13 - northSouth : northSouth;
    board.PersonSeats = SeatBit(South);
    return board;
}

TEST(HandReviewTest, EveryTrickGivenAwayIsCountedOnItsSide) {
    CORVANE_SKIP_FULL_TABLES_UNDER_SANITIZERS();
    // Declarer's side's costs less the defence's are what double dummy promised at the lead
    // less what declarer took; each card's tricks after it are the next card's, seen from its
    // side.
    for (const auto& [seed, contract, declarer] :
         {std::tuple{12345, "4S", South}, std::tuple{777, "3N", East}}) {
        const ReviewedBoard board = CarelessBoard(seed, contract, declarer);
        sds::SolverPool pool(2);
        const HandReview review = ReviewHand(board, pool);
        ASSERT_TRUE(review.Succeeded()) << review.Code;
        ASSERT_EQ(review.Cards.size(), 52u);
        const SideCosts costs = ReviewCosts(review);
        EXPECT_GT(costs.Declaring + costs.Defending, 0) << seed;
        EXPECT_EQ(costs.Declaring - costs.Defending, review.StartTricks() - board.Tricks) << seed;
        EXPECT_EQ(review.Cards.front().Before, 13 - review.StartTricks());
        for (const sds::CardVerdict& v : review.Cards) {
            EXPECT_GE(v.Cost(), 0);
            if (v.Cost() > 0) {
                EXPECT_NE(BetterCardsText(v), "");
            }
        }
        EXPECT_EQ(ReviewCardLines(review).size(), 52u);
    }
}

TEST(HandReviewTest, APlayThatDoesNotFollowTheDealIsRefusedInWords) {
    ReviewedBoard board = CarelessBoard(12345, "4S", South);
    // The opening lead from the wrong hand: West leads a card of declarer's.
    int suit = Clubs;
    while (board.Holdings[South][suit] == 0) ++suit;
    board.Play.front() = MakeCard(suit, HighestRank(board.Holdings[South][suit]));
    sds::SolverPool pool(1);
    const HandReview review = ReviewHand(board, pool);
    EXPECT_FALSE(review.Succeeded());
    EXPECT_EQ(ReviewFailureText(review),
              "The play does not follow the deal: a card was not its player's to play.");
}

// The verdicts of a hand South declared, as the review would find them.
HandReview Judged(std::vector<sds::CardVerdict> cards, int personSeats = SeatBit(South)) {
    HandReview review;
    review.Board.Contract = CallFromText("4S");
    review.Board.Declarer = South;
    review.Board.Tricks = 9;
    review.Board.PersonSeats = personSeats;
    review.Cards = std::move(cards);
    return review;
}

sds::CardVerdict Verdict(int trick, int seat, int suit, int rank, int cost,
                         std::array<sds::Ranks, 4> better = {}) {
    sds::CardVerdict v;
    v.Card = {seat, suit, rank};
    v.Trick = trick;
    v.Before = 5;
    v.After = 5 - cost;
    v.Better = better;
    return v;
}

TEST(HandReviewTest, TheHeadlineNamesTheTricksLostAndGivenBack) {
    const sds::CardVerdict lost =
        Verdict(4, North, Spades, Queen, 1, {0, 0, 0, RankBit(Ace) | RankBit(King)});
    const sds::CardVerdict back = Verdict(9, West, Hearts, 3, 1, {0, 0, RankBit(9), 0});
    EXPECT_EQ(ReviewHeadline(Judged({lost, back})),
              "You lost one trick at trick 4 (~SQ; ~SA or ~SK kept it); the defence gave one back "
              "at trick 9.");
    EXPECT_EQ(
        ReviewHeadline(
            Judged({lost, back, Verdict(11, South, Hearts, 5, 2, {0, 0, RankBit(Ace), 0})})),
        "You lost three tricks: one at trick 4 (~SQ; ~SA or ~SK kept it) and two at trick 11 (~H5; "
        "~HA kept it); the defence gave one back at trick 9.");
    // The person defending hears of declarer's gifts; nobody's seat, of declarer's.
    EXPECT_EQ(ReviewHeadline(Judged({lost}, SeatBit(West))),
              "Your side lost no trick; declarer gave one away at trick 4.");
    EXPECT_EQ(ReviewHeadline(Judged({back, back}, 0)),
              "Declarer lost no trick; the defence gave two away at trick 9.");
    // A discard that many cards would have bettered names two and counts the rest.
    const sds::CardVerdict discard =
        Verdict(7, South, Diamonds, 8, 1,
                {0, 0, RankBit(Jack) | RankBit(Ten) | RankBit(6), RankBit(9) | RankBit(2)});
    EXPECT_EQ(ReviewHeadline(Judged({discard})),
              "You lost one trick at trick 7 (~D8; ~S9, ~S2 or three other cards kept it).");
    EXPECT_EQ(BetterCardsText(discard), "~S9, ~S2, ~HJ, ~HT or ~H6");
    EXPECT_EQ(ReviewHeadline(Judged({Verdict(1, South, Clubs, 2, 0)})),
              "Every card kept the double-dummy result: nine tricks for declarer.");
}

TEST(HandReviewTest, ThePersonsCallsAreSetBesideTheComputers) {
    BiddingData data;
    ASSERT_EQ(
        LoadBiddingData(data, CORVANE_SOURCE_DIR "/data", "Std American.cc", "Std American.cc"),
        "");
    const DealtBoard dealt = DealFromSeed(12345);
    BidderContext c;
    AttachBiddingData(c, data);
    c.Vul = dealt.Vul;
    SeatDeal(c, dealt.Holdings);
    ReviewedBoard board;
    board.Holdings = dealt.Holdings;
    board.Dealer = dealt.Dealer;
    board.Vul = dealt.Vul;
    board.PersonSeats = SeatBit(South);
    for (const MadeCall& made : BidAllSeats(c, dealt.Dealer)) board.Calls.push_back(made.Call);

    // The computer's own auction: it agrees with every call South made.
    const std::vector<CallVerdict> same = ReviewCalls(data, board);
    ASSERT_FALSE(same.empty());
    for (const CallVerdict& v : same) {
        EXPECT_EQ(v.Seat, South);
        EXPECT_FALSE(v.Differs());
        EXPECT_EQ(v.Meaning, "");
    }
    // South's first call changed to a pass the computer would not make (the rest as before,
    // as far as they stay legal): that call is set beside the computer's, with its meaning.
    const int first = same.front().Index;
    ASSERT_NE(board.Calls[static_cast<std::size_t>(first)], Pass);
    board.Calls[static_cast<std::size_t>(first)] = Pass;
    const std::vector<CallVerdict> changed = ReviewCalls(data, board);
    ASSERT_FALSE(changed.empty());
    EXPECT_EQ(changed.front().Made, Pass);
    EXPECT_EQ(changed.front().Computer, same.front().Made);
    EXPECT_NE(changed.front().Meaning, "");
}

}  // namespace
}  // namespace corvane
