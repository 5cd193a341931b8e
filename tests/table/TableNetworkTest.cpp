// The table in a network game: calls and cards chosen here go out and count only once handed
// back, the other tables' cards fill their hands, and a board is stored once every hand is known.
#include "TableFixture.h"

namespace corvane::testing {
namespace {

struct RecordingNetwork final : TableNetwork {
    std::vector<std::pair<TSeat, CallCode>> Calls;
    std::vector<std::string> Alerts;
    std::vector<std::pair<TSeat, CardCode>> Cards;
    void SendCall(TSeat seat, CallCode call, const std::string& alert) override {
        Calls.emplace_back(seat, call);
        Alerts.push_back(alert);
    }
    void SendCard(TSeat seat, CardCode card) override { Cards.emplace_back(seat, card); }
};

constexpr int HostSeats = (1 << (North + 1)) | (1 << (East + 1)) | (1 << (West + 1));

class TableNetworkTest : public TableTest {
  protected:
    RecordingNetwork network;
    DealtBoard deal = DealFromSeed(12345);

    // South is the computer's here; North, East and West play at the host's tables.
    void StartBoard() {
        Build();
        files.OpenFile("/data/Tournament 12-13.ini");
        table->EnterNetworkMode(network, HostSeats, 0);
        NetworkBoard board;
        board.Number = 7;
        board.Dealer = South;
        board.Vul = VulBoth;
        board.Holdings[South] = deal.Holdings[South];
        table->NetworkStartBoard(board);
    }
    // A card of `seat` from the deal that it may play now.
    CardCode HostCard(TSeat seat) const {
        THands hand(seat);
        hand.SetHoldings(deal.Holdings[seat]);
        for (const PlayedCard& p : S().PlayRecord) {
            if (p.Seat == seat) hand.RemoveCard(p.Card);
        }
        const int led = S().TrickPosition() == 1 ? -1 : S().SuitLed;
        for (int suit = Clubs; suit <= Spades; ++suit) {
            const Holding h = hand.HoldingOf(suit);
            if (h != 0 && (led < 0 || suit == led || hand.HoldingOf(led) == 0))
                return LowestCard(h, suit);
        }
        return NoCard;
    }
};

TEST_F(TableNetworkTest, ACallOfOursCountsOnlyWhenHandedBack) {
    bidder.Original = {BidCode(1, NoTrump)};
    StartBoard();
    ASSERT_EQ(network.Calls.size(), 1u);
    EXPECT_EQ(network.Calls[0], std::make_pair(South, BidCode(1, NoTrump)));
    EXPECT_TRUE(table->Auction().Calls().empty());
    // Another seat's call before ours is not the table's to take; the person cannot call for us.
    table->NetworkCall(West, Pass, {});
    table->ProcessBid("PA");
    EXPECT_TRUE(table->Auction().Calls().empty());
    EXPECT_EQ(network.Calls.size(), 1u);

    table->NetworkCall(South, BidCode(1, NoTrump), {});
    table->NetworkCall(West, BidCode(2, Clubs), "Alert. both majors");
    ASSERT_EQ(table->Auction().Calls().size(), 2u);
    EXPECT_EQ(table->Auction().Calls()[1].Explanation, "Alert. both majors");
    for (TSeat s : {North, East}) table->NetworkCall(s, Pass, {});
    // South's second turn: the computer calls again, once.
    ASSERT_EQ(network.Calls.size(), 2u);
    EXPECT_EQ(network.Calls[1].first, South);
}

TEST_F(TableNetworkTest, ABoardPlayedOutIsStoredWithTheCardsEachSeatPlayed) {
    bidder.Original = {BidCode(1, NoTrump)};
    StartBoard();
    table->NetworkCall(South, BidCode(1, NoTrump), {});
    for (TSeat s : {West, North, East}) table->NetworkCall(s, Pass, {});
    ASSERT_EQ(S().Phase, PhasePlaying);
    EXPECT_FALSE(table->AcceptsCardFrom(West));

    for (int guard = 0; guard < 200 && S().Phase == PhasePlaying; ++guard) {
        const TSeat seat = S().CurrentSeat;
        if (seat == West || seat == East) {
            table->NetworkCard(seat, HostCard(seat));
        } else if (S().CardsPlayed == 1 && network.Cards.empty()) {
            // Nothing is chosen for the dummy before its cards are shown.
            table->NetworkDummy(deal.Holdings[North]);
        } else {
            ASSERT_FALSE(network.Cards.empty());
            const auto [sent, card] = network.Cards.back();
            network.Cards.clear();
            ASSERT_EQ(sent, seat);
            table->NetworkCard(seat, card);
        }
    }
    EXPECT_EQ(S().Phase, PhaseNetworkStart);
    TableHandFile& file = *files.Current();
    EXPECT_EQ(file.FileName(), "Tournament 12-13.ini");
    ASSERT_EQ(file.BoardNumbers(), std::vector<int>{7});
    BoardRecord stored;
    std::vector<std::string> messages;
    ASSERT_TRUE(file.GetHand(7, table->NewBoardContext(7), stored, messages));
    EXPECT_EQ(stored.Holdings, deal.Holdings);
    EXPECT_EQ(stored.Dealer, South);
    ASSERT_EQ(file.Results(7).size(), 1u);
    EXPECT_EQ(file.Results(7)[0].Play.size(), 52u);
    // No new board is dealt here: the host starts the next one.
    table->EOSNewHandClick();
    EXPECT_EQ(S().Phase, PhaseNetworkStart);
}

TEST_F(TableNetworkTest, APassedOutBoardStoresNothingAndTheGameEndsCleanly) {
    options.HandsSeen = 1 << (South + 1);
    StartBoard();
    table->NetworkCall(South, Pass, {});
    for (TSeat s : {West, North, East}) table->NetworkCall(s, Pass, {});
    EXPECT_EQ(S().Phase, PhaseNetworkStart);
    EXPECT_TRUE(files.Current()->BoardNumbers().empty());
    EXPECT_TRUE(table->Options().HandsSeen == 30);
    table->LeaveNetworkMode();
    EXPECT_FALSE(table->NetworkGame());
    EXPECT_EQ(table->Options().HandsSeen, 1 << (South + 1));
    EXPECT_TRUE(view.Shown(Panel::DealerOptions));
}

}  // namespace
}  // namespace corvane::testing
