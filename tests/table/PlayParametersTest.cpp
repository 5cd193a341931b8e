/*
 * Checks the figures the table passes to the single-dummy player. TrickPayoff turns a contract
 * into fourteen payoffs, one per trick count, shifted so the worst is zero, either from a fixed
 * score table or on the IMP scale. BuildPlayBlock then packs contract, seat, cards, payoffs, each
 * seat's shown record, carding, goal, time and seed into the flat PlayBlock that
 * SingleDummyPlayer::Initialize accepts. The later tests feed it a real auction from BidderFixture
 * and check the helpers PartnerOfFirstCaller, CardingValues and SuitStrengthFigure that fill parts
 * of the block.
 */
#include "table/PlayParameters.h"

#include "bidding/BidderFixture.h"
#include "solver/PlayBlock.h"
#include "solver/SingleDummy.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Codes each bid as 3 plus five per level above one plus the strain, so the one-level bids start
// at code 3.
CallCode Bid(int level, Strain strain) { return static_cast<CallCode>(3 + 5 * (level - 1) + strain); }

TEST(TrickPayoffTest, FixedTableShiftedSoTheWorstResultIsZero) {
    // East in four spades, undoubled, no IMPs: -5 .. -700 for 7 .. 13 tricks before the shift.
    const TrickPayoffs p = TrickPayoff({Bid(4, Spades), 0, East, VulNone}, ImpScoring, false);
    // With the worst raw result -700 the shift is +700, so counts up to six tricks, which the raw
    // table leaves at zero, read 700 and seven tricks reads 695.
    for (int t = 0; t <= 6; ++t) EXPECT_EQ(p[static_cast<std::size_t>(t)], 700) << t;
    EXPECT_EQ(p[7], 695);
    // Ten tricks at 600 means -100 before the shift.
    EXPECT_EQ(p[10], 600);
    EXPECT_EQ(p[12], 200);
    EXPECT_EQ(p[13], 0);

    // North-South declaring, doubled: the doubled table, no shift needed.
    const TrickPayoffs d = TrickPayoff({Bid(2, Hearts), 1, South, VulBoth}, ImpScoring, false);
    EXPECT_EQ(d[0], 0);
    EXPECT_EQ(d[7], 50);
    EXPECT_EQ(d[8], 400);
    EXPECT_EQ(d[13], 750);
}

TEST(TrickPayoffTest, ImpPayoffFavoursNorthSouthTricksWhoeverDeclares) {
    // On the IMP scale with South declaring, the payoff never falls as tricks rise, starting from
    // zero at none.
    const TrickPayoffs ns = TrickPayoff({Bid(3, NoTrump), 0, South, VulNS}, ImpScoring, true);
    EXPECT_EQ(ns[0], 0);
    for (int t = 1; t <= 13; ++t) EXPECT_GE(ns[static_cast<std::size_t>(t)], ns[static_cast<std::size_t>(t - 1)]);
    EXPECT_GT(ns[9] - ns[8], 9) << "game made against one down swings double digits";

    // With West declaring, more tricks for West are worse for North-South, so the table never
    // rises and thirteen tricks is the zero.
    const TrickPayoffs ew = TrickPayoff({Bid(3, NoTrump), 0, West, VulNS}, ImpScoring, true);
    EXPECT_EQ(ew[13], 0);
    for (int t = 1; t <= 13; ++t) EXPECT_LE(ew[static_cast<std::size_t>(t)], ew[static_cast<std::size_t>(t - 1)]);
}

TEST(PlayBlockTest, TheTablesBlockCarriesTheContractDummyAndDefaultsAndIsAccepted) {
    PlayBlockRequest r;
    r.Contract = {Bid(4, Hearts), 2, West, VulEW};
    r.Seat = East;
    // East holds the top four clubs and the ace, king and queen of each other suit; each card
    // takes two slots, suit then rank, so the thirteenth card, the spade queen, sits at offsets 24
    // and 25.
    const std::array<int, 4> lengths{4, 3, 3, 3};
    std::size_t n = 0;
    for (int suit = 0; suit < 4; ++suit) {
        for (int k = 0; k < lengths[static_cast<std::size_t>(suit)]; ++k) r.SeatCards[n++] = MakeCard(suit, Ace - k);
    }
    r.TimeTenths = 300;
    r.Seed = 987654;
    const PlayBlock b = BuildPlayBlock(r);
    namespace layout = sds::block;
    EXPECT_EQ(b[layout::Trump], Hearts);
    EXPECT_EQ(b[layout::Level], 4);
    EXPECT_EQ(b[layout::Doubled], 2);
    // VulEW with West declaring gives 1.
    EXPECT_EQ(b[layout::Vulnerable], 1);
    EXPECT_EQ(b[layout::Declarer], West);
    EXPECT_EQ(b[layout::Seat], East);
    // Slot 6 is -1 with no first defender given; slots 7 and 9 match the first and third of the
    // default carding values {1, 0, 3, 0} checked below.
    EXPECT_EQ(b[6], -1);
    EXPECT_EQ(b[7], 1);
    EXPECT_EQ(b[9], 3);
    EXPECT_EQ(b[layout::SeatCards], Clubs);
    EXPECT_EQ(b[layout::SeatCards + 1], Ace);
    EXPECT_EQ(b[layout::SeatCards + 24], Spades);
    EXPECT_EQ(b[layout::SeatCards + 25], Queen);
    const TrickPayoffs payoff = TrickPayoff(r.Contract, ImpScoring, true);
    // The payoff slots hold the IMP table, so the request's default scoring is IMPs.
    for (int t = 0; t <= 13; ++t) EXPECT_EQ(b[static_cast<std::size_t>(layout::Payoff + t)], payoff[static_cast<std::size_t>(t)]);
    // With no records given, every seat's record holds the same defaults.
    for (int seat = 0; seat < 4; ++seat) {
        const auto at = static_cast<std::size_t>(layout::Shown + seat * layout::ShownSize);
        EXPECT_EQ(b[at], 1);
        EXPECT_EQ(b[at + 1], 0);
        EXPECT_EQ(b[at + 2], 40);
        EXPECT_EQ(b[at + 3], -1);
        EXPECT_EQ(b[at + 8], 0);
        EXPECT_EQ(b[at + 12], 13);
        EXPECT_EQ(b[at + 20], -1);
    }
    EXPECT_EQ(b[layout::PlayGoal], sds::PlayForContract) << "teams play for the contract";
    EXPECT_EQ(b[layout::TimeAllowance], 300);
    EXPECT_EQ(b[layout::Seed], 987654);

    sds::Block values{};
    std::copy(b.begin(), b.end(), values.begin());
    sds::SingleDummyPlayer player;
    // Initialize returning 0 shows the player accepts the block as built.
    EXPECT_EQ(player.Initialize(values), 0);
    EXPECT_EQ(player.SeatToPlay(), North) << "the declarer's left-hand opponent leads";

    r.Mode = MatchpointScoring;
    EXPECT_EQ(BuildPlayBlock(r)[layout::PlayGoal], sds::PlayForTricks) << "matchpoints count tricks";
    r.Mode = RubberScoring;
    EXPECT_EQ(BuildPlayBlock(r)[layout::PlayGoal], sds::PlayForContract);
}

}  // namespace
}  // namespace corvane

namespace corvane {
namespace {

TEST(PlayBlockTest, AKnownAuctionFillsTheShownRecordsAndTheDefendersCarding) {
    test::BidderFixture f;
    f.Deal(North, "S:K32 H:AQJ54 D:A83 C:Q5");
    // North opens 1H, East overcalls 1S, South raises to 2H and all pass, so North declares.
    f.Calls({"1H", "1S", "2H", "P", "P", "P"});
    const Auction& auction = f.c.Auction;
    ASSERT_EQ(auction.Declarer, North);
    PlayBlockRequest r;
    r.Contract = {auction.HighestBid, auction.Doubled, auction.Declarer, VulNone};
    r.Seat = South;
    r.Shown = &f.c.Records;
    r.FirstDefender = auction.FirstDefender;
    r.Responder = auction.Responder;
    // East's side's convention card supplies the defenders' carding in slots 7 to 10.
    r.LeadersCard = &f.c.Cards->Card(Side(East));
    const PlayBlock b = BuildPlayBlock(r);
    namespace layout = sds::block;
    EXPECT_EQ(b[layout::Trump], Hearts);
    EXPECT_EQ(b[layout::Level], 2);
    EXPECT_EQ(b[6], West) << "the overcaller's partner";
    // The shipped card: standard count and attitude with attitude signals, standard discards,
    // the ace from ace-king.
    EXPECT_EQ(b[7], 5);
    EXPECT_EQ(b[8], 0);
    EXPECT_EQ(b[9], 3);
    EXPECT_EQ(b[10], 1);
    const auto record = [&](TSeat seat, int offset) {
        return b[static_cast<std::size_t>(layout::Shown + seat * layout::ShownSize + offset)];
    };
    for (TSeat seat = North; seat <= West; ++seat) {
        EXPECT_EQ(record(seat, 0), 1);
        EXPECT_EQ(record(seat, 5), -1);
        EXPECT_EQ(record(seat, 6), -1);
    }
    // The opener's minimum reaches the block as a figure of at least 10.
    EXPECT_GE(record(North, layout::ShownMinPoints), 10) << "an opening, as high cards";
    EXPECT_GE(record(North, layout::ShownMinLength + Hearts), 5);
    EXPECT_GE(record(East, layout::ShownMinLength + Spades), 5) << "the overcall";
    EXPECT_LT(record(South, layout::ShownMaxPoints), 13) << "a single raise";
    EXPECT_GE(record(South, layout::ShownMinLength + Hearts), 3);
    EXPECT_EQ(record(West, layout::ShownMinPoints), 0);
    EXPECT_EQ(b[sds::block::PlayGoal], sds::PlayForContract);
}

TEST(PlayBlockTest, PointsRangesReachTheSamplerAsHighCardRanges) {
    // Ten high-card points and a 6-5 shape open with the length points: the layouts the play
    // samples must still hold the opener's real hand.
    test::BidderFixture f;
    f.Deal(North, "S:4 H:KQ9654 D:AJ832 C:5");
    f.Calls({"1H", "P", "2H", "P", "P", "P"});
    const TBidInfo& opener = f.c.Records.Shown[North];
    // The opening counted length points, so its shown minimum is above the 10 high cards North
    // holds.
    ASSERT_FALSE(opener.PointsAreHCP);
    ASSERT_GT(opener.MinPts, 10) << "the opening shows more than its high cards";
    PlayBlockRequest r;
    r.Contract = {f.c.Auction.HighestBid, 0, f.c.Auction.Declarer, VulNone};
    r.Seat = Partner(f.c.Auction.Declarer);
    r.Shown = &f.c.Records;
    sds::Block values{};
    const PlayBlock b = BuildPlayBlock(r);
    std::copy(b.begin(), b.end(), values.begin());
    const sds::ShownRanges north = sds::ShownRangesOf(values, North);
    // The block lowers North's minimum to 10 or below so the sampler keeps layouts with North's
    // real hand, while the maximum is at least the one shown.
    EXPECT_LE(north.MinPoints, 10);
    EXPECT_GE(north.MaxPoints, opener.MaxPts);

    // A range in high-card points is the sampler's own.
    ShownRecords records;
    records.Reset(North);
    // East's range is already in high-card points and reaches the sampler unchanged; West, with
    // nothing shown, gets MostPoints.
    records.Shown[East].PointsAreHCP = 1;
    records.Shown[East].MinPts = 15;
    records.Shown[East].MaxPts = 17;
    r.Shown = &records;
    const PlayBlock hcp = BuildPlayBlock(r);
    std::copy(hcp.begin(), hcp.end(), values.begin());
    EXPECT_EQ(sds::ShownRangesOf(values, East).MinPoints, 15);
    EXPECT_EQ(sds::ShownRangesOf(values, East).MaxPoints, 17);
    EXPECT_EQ(sds::ShownRangesOf(values, West).MaxPoints, MostPoints) << "nothing shown";
}

TEST(PlayBlockTest, PartnerOfTheFirstCaller) {
    // In the cases shown, NoSeat in the second or third argument gives -1, and East in both the
    // first and second gives South.
    EXPECT_EQ(PartnerOfFirstCaller(North, NoSeat, South), -1) << "no one defended";
    EXPECT_EQ(PartnerOfFirstCaller(North, East, South), West);
    EXPECT_EQ(PartnerOfFirstCaller(East, East, South), South) << "the defenders bought it";
    EXPECT_EQ(PartnerOfFirstCaller(West, East, NoSeat), -1);
}

TEST(PlayBlockTest, CardingFromTheCard) {
    ConventionCard card;
    // A fresh card gives {1, 0, 3, 0}; the five keys set below move all four figures, and the
    // no-trump flag changes the first to 5.
    EXPECT_EQ(CardingValues(card, false), (std::array<std::int32_t, 4>{1, 0, 3, 0}));
    card.Set("CARDS", "UDCA");
    card.Set("SIG", "A");
    card.Set("TECHO", "X");
    card.Set("1DN", "LAV");
    card.Set("SAKX", "1");
    EXPECT_EQ(CardingValues(card, false), (std::array<std::int32_t, 4>{6, 1, 4, 1}));
    EXPECT_EQ(CardingValues(card, true)[0], 5) << "no trump reads its own carding";
    card.Set("TSPF", "X");
    card.Set("1DN", "OTHER");
    // Two further key changes set the second and third figures to 2 and 3.
    EXPECT_EQ(CardingValues(card, false)[1], 2);
    EXPECT_EQ(CardingValues(card, false)[2], 3);
}

TEST(PlayBlockTest, SuitStrengthFromPointsQualityControlsAndKings) {
    TBidInfo shown;
    shown.SuitPointsCode[Clubs] = "F3";
    shown.SuitQualityCode[Diamonds] = "K";
    shown.FirstControl[Hearts] = ShownYes;
    shown.MinLen[Hearts] = 2;
    shown.KingInSuit[Spades] = 1;
    // The clubs points code gives 3, the diamonds quality code 3, a first-round control with two
    // hearts 4, and a known spade king 3.
    EXPECT_EQ(SuitStrengthFigure(shown, Clubs), 3);
    EXPECT_EQ(SuitStrengthFigure(shown, Diamonds), 3);
    EXPECT_EQ(SuitStrengthFigure(shown, Hearts), 4);
    EXPECT_EQ(SuitStrengthFigure(shown, Spades), 3);
    shown.MinLen[Hearts] = 1;
    EXPECT_EQ(SuitStrengthFigure(shown, Hearts), 0) << "a control in a short suit says nothing";

    shown.AcesCode = "4";
    // An aces code of 4 raises spades from 3 to 7 and clubs from 3 to 4.
    EXPECT_EQ(SuitStrengthFigure(shown, Spades), 7);
    EXPECT_EQ(SuitStrengthFigure(shown, Clubs), 4);
}

}  // namespace
}  // namespace corvane
