#include "solver/PlayReview.h"

#include <gtest/gtest.h>

namespace corvane::sds {
namespace {

constexpr int N = 0, E = 1, S = 2, W = 3;
constexpr int C = 0, D = 1, H = 2, Sp = 3;
constexpr int NT = 4;

Ranks Bit(int rank) {
    return Ranks{1} << rank;
}

// Two cards each, no trump, South to lead. North-South take both tricks when South cashes the
// heart ace first and North keeps the spade ace; leading the spade two, or North throwing the
// spade ace on the heart ace, leaves North on lead with the diamond two to East's ace.
//   North  S A, D 2        East  S K, D A
//   South  S 2, H A        West  S 3, C 2
Holdings Ending() {
    Holdings h{};
    h[N][Sp] = Bit(14);
    h[N][D] = Bit(2);
    h[E][Sp] = Bit(13);
    h[E][D] = Bit(14);
    h[S][Sp] = Bit(2);
    h[S][H] = Bit(14);
    h[W][Sp] = Bit(3);
    h[W][C] = Bit(2);
    return h;
}

PlayReviewResult Review(const std::vector<PlayedCard>& play, int threads = 1) {
    SolverPool pool(threads);
    return ReviewPlay(Ending(), NT, S, play, pool);
}

TEST(PlayReviewTest, EachOfTheLeadersCardsIsJudged) {
    // The heart ace keeps both tricks; every later card is forced or makes no difference.
    const PlayReviewResult right = Review({{S, H, 14},
                                           {W, C, 2},
                                           {N, D, 2},
                                           {E, D, 14},
                                           {S, Sp, 2},
                                           {W, Sp, 3},
                                           {N, Sp, 14},
                                           {E, Sp, 13}});
    ASSERT_EQ(right.Code, SDS_OK);
    ASSERT_EQ(right.Cards.size(), 8u);
    for (const CardVerdict& v : right.Cards) EXPECT_EQ(v.Cost(), 0) << v.Card.Suit << v.Card.Rank;
    EXPECT_EQ(right.Cards[0].Before, 2);
    EXPECT_EQ(right.Cards[0].After, 2);
    EXPECT_EQ(right.Cards[1].Before, 0);  // West's side takes nothing
    EXPECT_EQ(right.Cards[4].Trick, 2);

    // The spade two costs exactly one trick, and only the heart ace would have kept it.
    const PlayReviewResult wrong = Review({{S, Sp, 2},
                                           {W, Sp, 3},
                                           {N, Sp, 14},
                                           {E, Sp, 13},
                                           {N, D, 2},
                                           {E, D, 14},
                                           {S, H, 14},
                                           {W, C, 2}});
    ASSERT_EQ(wrong.Code, SDS_OK);
    EXPECT_EQ(wrong.Cards[0].Before, 2);
    EXPECT_EQ(wrong.Cards[0].After, 1);
    EXPECT_EQ(wrong.Cards[0].Cost(), 1);
    EXPECT_EQ(wrong.Cards[0].Better, (std::array<Ranks, 4>{0, 0, Bit(14), 0}));
    for (std::size_t i = 1; i < wrong.Cards.size(); ++i) EXPECT_EQ(wrong.Cards[i].Cost(), 0) << i;
}

TEST(PlayReviewTest, EachOfTheDiscardsIsJudged) {
    // On the heart ace North keeps the spade ace: nothing lost, whichever card West and East throw.
    for (const int eastDiscard : {Sp, D}) {
        const int eastRank = eastDiscard == Sp ? 13 : 14;
        const PlayReviewResult keep =
            Review({{S, H, 14}, {W, C, 2}, {N, D, 2}, {E, eastDiscard, eastRank}});
        ASSERT_EQ(keep.Code, SDS_OK);
        for (const CardVerdict& v : keep.Cards) EXPECT_EQ(v.Cost(), 0);
    }
    // Throwing the spade ace costs one trick; the diamond two would have kept it.
    const PlayReviewResult blocked = Review({{S, H, 14},
                                             {W, C, 2},
                                             {N, Sp, 14},
                                             {E, D, 14},
                                             {S, Sp, 2},
                                             {W, Sp, 3},
                                             {N, D, 2},
                                             {E, Sp, 13}});
    ASSERT_EQ(blocked.Code, SDS_OK);
    EXPECT_EQ(blocked.Cards[2].Before, 2);
    EXPECT_EQ(blocked.Cards[2].After, 1);
    EXPECT_EQ(blocked.Cards[2].Better, (std::array<Ranks, 4>{0, Bit(2), 0, 0}));
    EXPECT_EQ(blocked.Cards[1].Cost() + blocked.Cards[3].Cost(), 0);
}

TEST(PlayReviewTest, AnUnfinishedPlayIsJudgedUpToItsLastCard) {
    // Two threads, and a play that stops mid-trick: the last card's verdict comes from the
    // position after it.
    const PlayReviewResult part = Review({{S, Sp, 2}, {W, Sp, 3}}, 2);
    ASSERT_EQ(part.Code, SDS_OK);
    ASSERT_EQ(part.Cards.size(), 2u);
    EXPECT_EQ(part.Cards[0].Cost(), 1);
    EXPECT_EQ(part.Cards[1].Cost(), 0);
}

TEST(PlayReviewTest, ACardOutOfTurnOrNotHeldStopsTheReview) {
    EXPECT_EQ(Review({{W, Sp, 3}}).Code, SDS_BAD_CARD);             // South leads
    EXPECT_EQ(Review({{S, Sp, 14}}).Code, SDS_BAD_CARD);            // North holds it
    EXPECT_EQ(Review({{S, Sp, 2}, {W, C, 2}}).Code, SDS_BAD_CARD);  // a revoke
}

TEST(PlayReviewTest, TheCancelFlagStopsTheReview) {
    std::atomic<bool> cancel{true};
    SolverPool pool(1);
    const PlayReviewResult stopped = ReviewPlay(Ending(), NT, S, {{S, H, 14}}, pool, &cancel);
    EXPECT_TRUE(stopped.Cancelled);
    EXPECT_TRUE(stopped.Cards.empty());
}

}  // namespace
}  // namespace corvane::sds
