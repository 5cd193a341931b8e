#include "BidderFixture.h"

#include "bidding/PartnershipEvaluation.h"

namespace corvane::test {
namespace {

// A rule that gives one call a meaning and a score and leaves the rest unexplained.
SituationRule Scores(std::initializer_list<std::pair<const char*, int>> scores) {
    std::vector<std::pair<CallCode, int>> table;
    for (const auto& [text, value] : scores) table.emplace_back(CaseCallFromText(text), value);
    return [table](BidderContext& c) {
        for (const auto& [call, value] : table) {
            if (call == c.CandidateCall) {
                c.MeaningCode = meaning::Natural;
                c.Score = value;
            }
        }
    };
}

TEST(SelectionFrame, EqualScoresFavourTheHigherCallUnlessNegative) {
    BidderFixture f;
    f.c.Rules.ScorePass = Scores({{"P", -10}});
    f.c.Rules.ScoreOpening = Scores({{"1C", 0}, {"1D", 0}});
    f.Deal(North, "S:432 H:432 D:5432 C:432");
    EXPECT_EQ(f.ChooseText(), "1D");
    f.c.Rules.ScoreOpening = Scores({{"1C", -3}, {"1D", -3}});
    EXPECT_EQ(f.ChooseText(), "1C");
    // A pass scored first is the best even when ruled out.
    f.c.Rules.ScorePass = Scores({{"P", 0}});
    f.c.Rules.ScoreOpening = Scores({});
    EXPECT_EQ(f.ChooseText(), "P");
}

TEST(SelectionFrame, FallbackToTheCallTheHandIsTooStrongFor) {
    BidderFixture f;
    f.c.Rules.ScorePass = Scores({{"P", -10}});
    f.c.Rules.ScoreOpening = [](BidderContext& c) {
        if (c.CandidateCall != BidCode(1, Clubs)) return;
        c.MeaningCode = meaning::OneClubOpening;
        c.NewBidInfo.MaxPts = 10;
        c.Score = 5;
    };
    f.Deal(North, "S:AK2 H:K32 D:Q32 C:KJ32");
    EXPECT_EQ(f.ScoreOf("1C"), score::TooStrongForCall);
    EXPECT_EQ(f.ChooseText(), "1C");
    EXPECT_EQ(f.c.FallbackScore, -6);  // marked down by the six points too many
}

TEST(SelectionFrame, EverythingRuledOutMeansPass) {
    BidderFixture f;
    f.c.Rules.ScorePass = {};  // the pass too keeps the default meaning and is ruled out
    f.c.Rules.ScoreOpening = {};
    f.Deal(North, "S:AK2 H:K32 D:Q32 C:KJ32");
    EXPECT_EQ(f.ScoreOf("P"), score::Disabled);
    EXPECT_LE(f.ScoreOf("1C"), score::RuledOut);
    EXPECT_EQ(f.ChooseText(), "P");
}

// West opened 1S, partner overcalled 2H and East passed; the pass is ruled out and so is every
// bid, so the frame keeps the auction going with the least bad bid.
TEST(SelectionFrame, ForcedAuctionIsNeverDropped) {
    BidderFixture f;
    const auto forced = [&f](const char* hand) {
        f.Deal(South, hand, West);
        f.Calls({"1S", "2H", "P"});
        f.c.Rules.ScorePass = [](BidderContext& c) {
            c.MeaningCode = meaning::PassDefault;
            c.Score = score::RuledOut;
        };
        f.c.Rules.ScoreAdvance = {};
        f.c.Rules.ScoreDouble = {};
        return f.ChooseText();
    };
    // An eight-card fit first, then a six-card suit of one's own, a seven-card fit, a five-card
    // suit, notrump with their suit stopped, the cheapest four-card suit.
    EXPECT_EQ(forced("S:432 H:K32 D:AQ32 C:432"), "3H");
    EXPECT_EQ(forced("S:432 H:2 D:AQJ832 C:432"), "3D");
    EXPECT_EQ(forced("S:5432 H:32 D:AQ32 C:K32"), "3H");
    EXPECT_EQ(forced("S:432 H:2 D:AQ32 C:KQ432"), "3C");
    EXPECT_EQ(forced("S:KJ32 H:2 D:AQ32 C:Q432"), "2N");
    EXPECT_EQ(forced("S:5432 H:2 D:AQ32 C:K432"), "3C");
    // When the opponents bid over partner, partner's call no longer forces.
    f.Deal(South, "S:432 H:K32 D:AQ32 C:432", West);
    f.Calls({"1S", "2H", "2S"});
    f.c.Rules.ScoreAdvance = {};
    f.c.Rules.ScoreDouble = {};
    EXPECT_EQ(f.ChooseText(), "P");
}

// No force carries the auction past a game our side has bid, nor into a slam.
TEST(SelectionFrame, AForceEndsAtGame) {
    BidderFixture f;
    f.Deal(North, "S:432 H:AKQ32 D:AQ2 C:32", North);
    f.Calls({"1H", "P", "4H", "P"});
    f.c.Rules.ScorePass = [](BidderContext& c) {
        c.MeaningCode = meaning::PassDefault;
        c.Score = score::RuledOut;
    };
    f.c.Rules.ScoreOpenerRebid = {};
    f.c.Rules.ScoreLaterCall = {};
    f.c.Rules.ScoreSpecialContinuation = {};
    EXPECT_EQ(f.ChooseText(), "P");
}

// Partner's 5NT forces to six: with every call ruled out the least bad six in the fit is bid.
TEST(SelectionFrame, PartnersFiveNotrumpForcesToSix) {
    BidderFixture f;
    f.Deal(North, "S:432 H:AKQ32 D:AQ2 C:32", North);
    f.Calls({"1H", "P", "3H", "P", "4C", "P", "5N", "P"});
    f.c.PartnerLastMeaning = meaning::FiveNT;
    f.c.Rules.ScorePass = [](BidderContext& c) {
        c.MeaningCode = meaning::PassDefault;
        c.Score = score::RuledOut;
    };
    f.c.Rules.ScoreOpenerRebid = {};
    f.c.Rules.ScoreLaterCall = {};
    f.c.Rules.ScoreSpecialContinuation = {};
    f.c.Rules.ScoreSlamAnswer = {};
    EXPECT_EQ(f.ChooseText(), "6H");
}

TEST(SelectionFrame, PassThatIsAllowedStaysWhenNothingElseFits) {
    BidderFixture f;
    f.Deal(South, "S:432 H:K32 D:AQ32 C:432", North);
    f.Calls({"1H", "1S"});
    f.c.Rules.ScorePass = [](BidderContext& c) {
        c.MeaningCode = meaning::PassDefault;
        c.Score = -50;
    };
    f.c.Rules.ScoreOpenerRebid = {};
    f.c.Rules.ScoreSuitResponse = {};
    f.c.Rules.ScoreDouble = {};
    EXPECT_EQ(f.ChooseText(), "P");
}

// A hand too strong for the one call that describes it makes that call rather than pass.
TEST(SelectionFrame, TooStrongCallBeatsANeutralPass) {
    BidderFixture f;
    f.c.Rules.ScorePass = Scores({{"P", 0}});
    f.c.Rules.ScoreOvercall = [](BidderContext& c) {
        if (c.CandidateCall != BidCode(1, Spades)) return;
        c.MeaningCode = meaning::Overcall;
        c.NewBidInfo.MaxPts = 16;
        c.Score = 100;
    };
    f.c.Rules.ScoreDouble = {};
    f.Deal(South, "S:AKQJ84 H:K2 D:AQ2 C:K2", East);
    f.Calls({"1D"});
    EXPECT_EQ(f.ChooseText(), "1S");
    // A pass that says something (here: a penalty pass worth 50) is kept.
    f.c.Rules.ScorePass = Scores({{"P", 50}});
    EXPECT_EQ(f.ChooseText(), "P");
    // A hand below the strong range may pass when the one call is too strong for it.
    f.c.Rules.ScorePass = Scores({{"P", 0}});
    f.c.Rules.ScoreOvercall = [](BidderContext& c) {
        if (c.CandidateCall != BidCode(1, Spades)) return;
        c.MeaningCode = meaning::Overcall;
        c.NewBidInfo.MaxPts = 9;
        c.Score = 100;
    };
    f.Deal(South, "S:KQJ842 H:K2 D:Q32 C:32", East);
    f.Calls({"1D"});
    EXPECT_EQ(f.ChooseText(), "P");
}

TEST(SelectionFrame, PersonsUnexplainedCallIsRecordedAsNatural) {
    BidderFixture f;
    f.Deal(North, "S:AK2 H:K32 D:Q32 C:KJ32");
    f.c.Hands[South].PlayedHere = true;
    f.Calls({"1C", "P"});
    ASSERT_EQ(f.c.Bidder, South);
    // No rule gives a meaning to a leap to the five level in a new suit here.
    f.c.Rules.ScoreSuitResponse = nullptr;
    EXPECT_EQ(AcceptCall(f.c, BidCode(5, Spades)), "");
    EXPECT_EQ(f.c.Players[South].LastMeaning, meaning::Natural);
    EXPECT_TRUE(f.c.Players[South].Meanings.Contains(meaning::Natural));
    EXPECT_EQ(f.c.Auction.Calls.back(), "5S");
    EXPECT_EQ(f.c.Auction.HighestBid, BidCode(5, Spades));
    EXPECT_EQ(f.c.Bidder, West);
}

TEST(SelectionFrame, RaiseAfterPenaltyDoubleIsRuledOut) {
    BidderFixture f;
    f.c.Rules.ScoreSuitResponse = [](BidderContext& c) {
        if (c.CandidateCall != BidCode(2, Spades)) return;
        c.MeaningCode = meaning::Raise;
        c.Score = 10;
    };
    f.Deal(South, "S:K32 H:5432 D:Q32 C:432");
    f.Calls({"1S", "X"});
    ASSERT_EQ(f.c.Bidder, South);
    EXPECT_EQ(f.ScoreOf("2S"), 10);
    f.c.Players[East].LastMeaning = meaning::PenaltyDouble;
    PrepareBidder(f.c);
    EXPECT_EQ(f.ScoreOf("2S"), score::RuledOut);
}

TEST(SelectionFrame, HighCallsBeforeTheFourLevelGetABonus) {
    BidderFixture f;
    f.c.Rules.ScoreOpening = Scores({{"7N", 0}});
    f.Deal(North, "S:AKQ H:AKQ D:AKQJ C:AKQ");
    EXPECT_EQ(f.RuleScore("7N"), 5);
}

TEST(SelectionFrame, AcceptedCallsBuildTheAuctionAndWhatWasShown) {
    BidderFixture f;
    f.Deal(North, "S:AQ832 H:K4 D:K32 C:Q54");
    f.Calls({"1S"});
    EXPECT_EQ(f.c.Players[North].LastMeaning, meaning::OneSpadeOpening);
    EXPECT_EQ(f.c.ShownBy(North).MinLen[Spades], 5);
    EXPECT_EQ(f.c.ShownBy(North).MinPts, 13);
    EXPECT_EQ(f.c.ShownBy(North).BidSuit, Spades);
    EXPECT_EQ(f.c.Auction.Opener, North);
    EXPECT_EQ(f.c.Bidder, East);
    EXPECT_EQ(f.c.PartnerLastMeaning, meaning::NotYetCalled);
    f.Calls({"P"});
    EXPECT_EQ(f.c.PartnerLastMeaning, meaning::OneSpadeOpening);
    EXPECT_EQ(f.c.PartnerMin, 13);
    EXPECT_EQ(f.c.PartnerMax, 22);
    // Responder answers the opening: South's dealt hand, seven diamonds and six hearts, bids hearts.
    EXPECT_EQ(f.ChooseText(), "2H");
}

TEST(SelectionFrame, HintAndTestLeaveTheStateAsItWas) {
    BidderFixture f;
    f.Deal(North, "S:AQ832 H:K4 D:K32 C:Q54");
    f.c.Hands[North].PlayedHere = true;
    PrepareBidder(f.c);
    const CallMeaning hint = HintCall(f.c);
    EXPECT_EQ(hint.Call, BidCode(1, Spades));
    EXPECT_EQ(hint.Meaning, meaning::OneSpadeOpening);
    const CallMeaning test = TestCall(f.c, BidCode(1, NoTrump));
    EXPECT_EQ(test.Meaning, meaning::OneNTOpening);
    EXPECT_EQ(test.Info.MinPts, 15);
    EXPECT_TRUE(f.c.Auction.Calls.empty());
    EXPECT_EQ(f.c.Bidder, North);
    AcceptCall(f.c, BidCode(1, Spades));
    EXPECT_EQ(ExplainLastCall(f.c, North).Meaning, meaning::OneSpadeOpening);
}

TEST(SelectionFrame, TakeBackReplaysThroughTheBidder) {
    BidderFixture f;
    f.Deal(North, "S:AQ832 H:K4 D:K32 C:Q54");
    f.Calls({"1S", "P", "P"});
    AuctionReplay replay;
    BidderContext& c = f.c;
    replay.Restart = [&c](Auction& a) { StartAuction(c, a.Dealer); };
    replay.Accept = [&c](Auction&, CallCode call, std::string_view) { AcceptCall(c, call); };
    TakeBackCall(c.Auction, replay);
    EXPECT_EQ(c.Auction.Calls.size(), 2U);
    EXPECT_EQ(c.Players[South].LastMeaning, meaning::NotYetCalled);
    EXPECT_EQ(c.Players[North].LastMeaning, meaning::OneSpadeOpening);
    EXPECT_EQ(c.Bidder, South);
}

}  // namespace
}  // namespace corvane::test
