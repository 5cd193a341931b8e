// The replay's marks: the review of the play a replay repeats says, card by card, which cards
// cost a trick, and the table hands those marks to its view.
#include "TableFixture.h"

#include "table/HandReviewText.h"
#include "table/ReplayReview.h"

namespace corvane::testing {
namespace {

sds::CardVerdict Verdict(std::size_t index, TSeat seat, CardCode card, int cost,
                         std::vector<CardCode> better = {}) {
    sds::CardVerdict v;
    v.Card = {seat, SuitOf(card), RankOf(card)};
    v.Trick = static_cast<int>(index / 4) + 1;
    v.Before = 5;
    v.After = 5 - cost;
    for (const CardCode c : better) v.Better[SuitOf(c)] |= RankBit(RankOf(c));
    return v;
}

// Two tricks of a hand South declares: East's king of spades cost a trick (the five or the three
// kept it), and South's queen two more (only the ace kept them).
struct TwoTricks {
    std::vector<CardCode> Play{
        MakeCard(Clubs, 3),  MakeCard(Clubs, Ace),   MakeCard(Clubs, 5),      MakeCard(Clubs, 2),
        MakeCard(Spades, 2), MakeCard(Spades, King), MakeCard(Spades, Queen), MakeCard(Spades, 4)};
    std::vector<TSeat> Seats{West, North, East, South, North, East, South, West};
    HandReview Review;
    TwoTricks() {
        Review.Board.Contract = BidCode(1, NoTrump);
        Review.Board.Declarer = South;
        Review.Board.Holdings[North][Clubs] = 1;
        Review.Board.Play = Play;
        for (std::size_t i = 0; i < Play.size(); ++i)
            Review.Cards.push_back(Verdict(i, Seats[i], Play[i], 0));
        Review.Cards[5] = Verdict(5, East, Play[5], 1, {MakeCard(Spades, 5), MakeCard(Spades, 3)});
        Review.Cards[6] = Verdict(6, South, Play[6], 2, {MakeCard(Spades, Ace)});
    }
    std::vector<CardCode> With(std::size_t index, CardCode card) const {
        std::vector<CardCode> play = Play;
        play[index] = card;
        return play;
    }
};

TEST(ReplayReviewTest, MarksTheCostlyCardsWhileTheReplayRepeatsThePlay) {
    const TwoTricks hand;
    ReplayReview replay;
    EXPECT_EQ(replay.Note({}), "");
    replay.Expect(hand.Review.Board);
    EXPECT_EQ(replay.Note(hand.Play), "Judging the last play double dummy...");
    EXPECT_FALSE(replay.MarkOf(hand.Play, 5).Marked());

    // Only the review of this very play is taken.
    HandReview other = hand.Review;
    other.Board.Play = hand.With(7, MakeCard(Spades, 6));
    EXPECT_FALSE(replay.Matches(other));
    other = hand.Review;
    other.Board.Holdings[North][Clubs] = 2;
    EXPECT_FALSE(replay.Matches(other));
    ASSERT_TRUE(replay.Matches(hand.Review));
    replay.Accept(hand.Review);

    const std::vector<CardCode> firstTrick(hand.Play.begin(), hand.Play.begin() + 4);
    EXPECT_EQ(replay.Note(firstTrick),
              "The last play is judged: a card that cost a trick is marked as it comes.");
    for (std::size_t i = 0; i < hand.Play.size(); ++i) {
        const ReplayMark mark = replay.MarkOf(hand.Play, i);
        EXPECT_EQ(mark.Marked(), i == 5 || i == 6) << i;
    }
    EXPECT_EQ(replay.MarkOf(hand.Play, 5).Badge, "-1");
    EXPECT_EQ(replay.MarkOf(hand.Play, 5).Note, "~SK cost a trick; ~S5 or ~S3 kept it");
    EXPECT_EQ(replay.MarkOf(hand.Play, 6).Badge, "-2");
    EXPECT_EQ(replay.Note(hand.Play), "Trick 2: ~SQ cost two tricks; ~SA kept them.");
}

TEST(ReplayReviewTest, AnotherCardIsJudgedAndTheCardsAfterItAreNot) {
    const TwoTricks hand;
    ReplayReview replay;
    replay.Expect(hand.Review.Board);
    replay.Accept(hand.Review);

    // One of the cards that kept the trick: no mark, and South's queen after it is not judged
    // any more, though it is the same card: the position is another.
    const std::vector<CardCode> kept = hand.With(5, MakeCard(Spades, 5));
    EXPECT_FALSE(replay.MarkOf(kept, 5).Marked());
    EXPECT_FALSE(replay.MarkOf(kept, 6).Marked());
    EXPECT_EQ(replay.Note(kept),
              "Trick 2: ~S5 kept the trick ~SK cost last time. The play has changed here, so later "
              "cards go unmarked.");

    // Any other card cost at least what the one played last time cost.
    const std::vector<CardCode> worse = hand.With(5, MakeCard(Spades, 9));
    EXPECT_EQ(replay.MarkOf(worse, 5).Badge, "-1+");
    EXPECT_EQ(replay.MarkOf(worse, 5).Note, "~S9 cost at least a trick; ~S5 or ~S3 lost nothing");

    // A new card where the old one lost nothing is not judged, nor is anything after it.
    const std::vector<CardCode> early = hand.With(1, MakeCard(Clubs, King));
    EXPECT_FALSE(replay.MarkOf(early, 1).Marked());
    EXPECT_FALSE(replay.MarkOf(early, 5).Marked());
    EXPECT_EQ(replay.Note(early),
              "Trick 1: ~CK is not the card played last time. The play has changed here, so later "
              "cards go unmarked.");
}

// The verdicts of `played` with the given costs by card; the kept cards are the suit's ace.
HandReview Judged(const ReviewedBoard& played, const std::vector<PlayedCard>& seats,
                  const std::map<std::size_t, int>& costs) {
    HandReview review;
    review.Board = played;
    for (std::size_t i = 0; i < played.Play.size(); ++i) {
        const auto cost = costs.find(i);
        const CardCode card = played.Play[i];
        review.Cards.push_back(Verdict(i, seats[i].Seat, card,
                                       cost == costs.end() ? 0 : cost->second,
                                       {MakeCard(SuitOf(card), Ace)}));
    }
    return review;
}

TEST_F(TableTest, TheReplayMarksTheCardsItsReviewFoundCostly) {
    BidOneHeartBySouth();
    PlayOutWithEnter();
    ASSERT_EQ(S().Phase, PhaseHandOver);
    const std::vector<PlayedCard> first = S().PlayRecord;
    ASSERT_EQ(first.size(), 52u);

    // A view without a review of its own: the replay goes unmarked and says nothing.
    table->EOSReplayClick();
    ASSERT_EQ(view.ReviewRequests.size(), 1u);
    EXPECT_EQ(view.CaptionOf(Caption::ReplayNote), "");
    PlayOutWithEnter();
    EXPECT_TRUE(view.MarkLog.empty());

    view.ReviewsReplays = true;
    table->EOSReplayClick();
    ASSERT_EQ(view.ReviewRequests.size(), 2u);
    const ReviewedBoard played = view.ReviewRequests.back();
    EXPECT_EQ(played.Declarer, South);
    ASSERT_EQ(played.Play.size(), 52u);
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(played.Play[i], first[i].Card);
    EXPECT_EQ(view.CaptionOf(Caption::ReplayNote), "Judging the last play double dummy...");
    ASSERT_EQ(S().CardsPlayed, 1);  // West has led again, before the review is in

    // A review of another play (one that has since been replaced) is passed over.
    HandReview stale = Judged(played, first, {{0, 1}});
    std::swap(stale.Board.Play[20], stale.Board.Play[21]);
    table->SetReplayReview(stale);
    EXPECT_TRUE(view.MarkLog.empty());
    EXPECT_EQ(view.CaptionOf(Caption::ReplayNote), "Judging the last play double dummy...");

    // The lead already on the table is marked as the review comes in; the later card as it is
    // played; a cleared trick takes its mark with it.
    table->SetReplayReview(Judged(played, first, {{0, 1}, {13, 2}}));
    ASSERT_EQ(view.MarkLog.size(), 1u);
    EXPECT_EQ(view.MarkLog[0].Seat, West);
    EXPECT_EQ(view.MarkLog[0].Card, first[0].Card);
    EXPECT_EQ(view.MarkLog[0].Badge, "-1");
    EXPECT_EQ(view.CaptionOf(Caption::ReplayNote).rfind("Trick 1: ", 0), 0u);
    PlayOutWithEnter();
    ASSERT_EQ(S().Phase, PhaseHandOver);
    ASSERT_EQ(view.MarkLog.size(), 2u);
    EXPECT_EQ(view.MarkLog[1].Seat, first[13].Seat);
    EXPECT_EQ(view.MarkLog[1].Card, first[13].Card);
    EXPECT_EQ(view.MarkLog[1].Badge, "-2");
    EXPECT_NE(view.MarkLog[1].Note.find("cost two tricks"), std::string::npos);
    EXPECT_EQ(view.CaptionOf(Caption::ReplayNote), "Trick 4: " + view.MarkLog[1].Note + ".");
    EXPECT_TRUE(view.TrickMarks.empty());

    // The next replay judges the play just replayed; a review that failed marks nothing.
    table->EOSReplayClick();
    ASSERT_EQ(view.ReviewRequests.size(), 3u);
    HandReview failed = Judged(view.ReviewRequests.back(), first, {{0, 1}});
    failed.Code = SDS_BAD_CARD;
    table->SetReplayReview(failed);
    EXPECT_EQ(view.CaptionOf(Caption::ReplayNote), "");
    PlayOutWithEnter();
    EXPECT_EQ(view.MarkLog.size(), 2u);

    // A new hand forgets the play judged: its review, come late, marks nothing.
    table->EOSReplayClick();
    const ReviewedBoard late = view.ReviewRequests.back();
    table->EOSNewHandClick();
    table->SetReplayReview(Judged(late, first, {{0, 1}}));
    EXPECT_EQ(view.MarkLog.size(), 2u);
    EXPECT_EQ(view.CaptionOf(Caption::ReplayNote), "");
}

}  // namespace
}  // namespace corvane::testing
