#include "bidding/BidderFixture.h"

#include "bidding/HandEvaluation.h"
#include "bidding/rules/SituationRules.h"

namespace corvane::test {
namespace {

constexpr const char* TwoOverOne = "Two over One.cc";

// Partner has shown the cards in the suit and both hands have agreed it as trumps.
void AgreeTrumps(BidderFixture& f, int suit, int partnerCards) {
    const TSeat me = f.c.Bidder;
    const TSeat partner = Partner(me);
    for (TSeat seat : {me, partner})
        f.c.Records.Shown[seat].TrumpSuit = static_cast<std::uint8_t>(suit);
    f.c.Records.Shown[partner].MinLen[static_cast<size_t>(suit)] = partnerCards;
    PrepareBidder(f.c);
}

void SetCard(BidderFixture& f, const char* key, const char* value) {
    f.c.Cards->Card(1).Set(key, value);
    PrepareBidder(f.c);
}

// North opened 1S, South raised, spades agreed, North asked with 4NT: South to answer.
void SpadeAsk(BidderFixture& f, const std::string& south,
              std::initializer_list<const char*> after = {"P"}) {
    f.Deal(South, south);
    f.Calls({"1S", "P", "3S", "P"});
    // The raise's own rules are another family's; here it showed four spades.
    f.c.Records.Shown[South].MinLen[Spades] = 4;
    f.c.Records.Shown[North].TrumpSuit = Spades;
    f.c.Records.Shown[South].TrumpSuit = Spades;
    PrepareBidder(f.c);
    f.Calls({"4N"});
    f.Calls(after);
}

// ---- Answers to 4NT ----------------------------------------------------------------------------

// North opened 1NT and South raised to 4NT without a fit: six or pass, never an ace count.
TEST(SlamAnswers, QuantitativeFourNotrumpIsAcceptedOrPassed) {
    for (const char* card : {"Std American.cc", TwoOverOne}) {
        SCOPED_TRACE(card);
        BidderFixture f(card);
        f.Deal(North, "S:AQ2 H:KJ4 D:Q973 C:K82");
        f.Calls({"1N", "P", "4N", "P"});
        EXPECT_LE(f.RuleScore("5D"), score::RuledOut);
        EXPECT_LE(f.RuleScore("5C"), score::RuledOut);
        EXPECT_EQ(f.ChooseText(), "P");
        // The top of the range accepts.
        f.Deal(North, "S:AQ2 H:KJ4 D:KJ97 C:K82");
        f.Calls({"1N", "P", "4N", "P"});
        EXPECT_EQ(f.RuleScore("6N"), 150);
        EXPECT_EQ(f.ScoreOf("6N"), 150);
        EXPECT_LT(f.ScoreOf("P"), 150);
        EXPECT_EQ(f.ChooseText(), "6N");
        f.Deal(North, "S:AQ2 H:KQ4 D:A543 C:Q65");
        f.Calls({"1N", "P", "4N", "P"});
        EXPECT_EQ(f.ChooseText(), "6N");
        // The top of a 2NT opening accepts too; its bottom passes.
        f.Deal(North, "S:AK2 H:KQ4 D:AQ43 C:K65");
        f.Calls({"2N", "P", "4N", "P"});
        EXPECT_EQ(f.ChooseText(), "6N");
        f.Deal(North, "S:AK2 H:KQ4 D:AQ43 C:Q65");
        f.Calls({"2N", "P", "4N", "P"});
        EXPECT_EQ(f.ChooseText(), "P");
        // Plain high cards judge it: 15 with a ten-nine sequence is still a minimum.
        f.Deal(North, "S:QJ73 H:A87 D:QJT9 C:KQ");
        f.Calls({"1N", "P", "4N", "P"});
        EXPECT_EQ(f.ChooseText(), "P");
        // Partner's 5NT forces to six: it is not passed.
        f.Deal(North, "S:AQ2 H:KJ4 D:Q973 C:K82");
        f.Calls({"1N", "P", "5N", "P"});
        EXPECT_NE(f.ChooseText(), "P");
    }
}

// Partner's 5NT over 1NT invites seven: six with a minimum, seven when the points are there.
TEST(SlamAnswers, FiveNotrumpRaiseIsSixOrSevenNeverPass) {
    BidderFixture f;
    f.Deal(North, "S:AQ2 H:KJ4 D:Q973 C:K82");
    f.Calls({"1N", "P", "5N", "P"});
    // Read as a raise, or as the grand-slam try in a suit partner's hand fits: six, not seven.
    ASSERT_TRUE(f.c.PartnerLastMeaning == meaning::FiveNT ||
                f.c.PartnerLastMeaning == meaning::FiveNTGrandTry);
    EXPECT_EQ(f.ChooseText()[0], '6');
    EXPECT_LE(f.RuleScore("6D"), score::RuledOut);
    EXPECT_LE(f.RuleScore("P"), score::RuledOut);
    const int partnerMin = f.c.PartnerMin;
    f.RuleScore("7N");
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 37 - partnerMin);
}

// Partner's jump to 5NT over an agreed suit asks for the top trumps: seven with two of the three.
TEST(SlamAnswers, GrandSlamForceCountsTopTrumps) {
    for (const char* south : {"S:AKJ432 H:K2 D:Q32 C:32", "S:QJ5432 H:AK D:K32 C:32"}) {
        SCOPED_TRACE(south);
        BidderFixture f;
        f.Deal(South, south);
        f.Calls({"1S", "P", "3S", "P", "5N", "P"});
        // Partner's hand is dealt from the rest; his jump is read here as the try it is meant.
        f.c.PartnerLastMeaning = meaning::FiveNTGrandTry;
        f.c.PartnerInfo.TrumpSuit = Spades;
        const bool topTwo = south[2] == 'A';
        EXPECT_EQ(f.RuleScore("7S") > 0, topTwo);
        EXPECT_EQ(f.RuleScore("6S") > 0, !topTwo);
        EXPECT_LE(f.RuleScore("6N"), score::RuledOut);
        EXPECT_LE(f.RuleScore("P"), score::RuledOut);
    }
}

// After Gerber, 5C asks for kings; the answer is in steps from 5C, the first for none or four.
TEST(SlamAnswers, GerberKingAskAnsweredInSteps) {
    BidderFixture f;
    f.Deal(North, "S:KJ3 H:KQ42 D:K76 C:K83");
    f.Calls({"1N", "P", "4C", "P", "4D", "P", "5C", "P"});
    ASSERT_EQ(f.c.PartnerLastMeaning, meaning::KingAsk);
    // Four kings: the first step, not the fifth that also shows four.
    EXPECT_EQ(f.ChooseText(), "5D");
    f.Deal(North, "S:A84 H:KJ5 D:AQ52 C:Q63");
    f.Calls({"1N", "P", "4C", "P", "4S", "P", "5C", "P"});
    EXPECT_EQ(f.ChooseText(), "5H");
}

TEST(SlamContinuation, GerberKingAskAndTheNotrumpSlam) {
    BidderFixture f;
    // Three aces here and one shown: all four are ours, and the values for seven are in sight.
    f.Deal(South, "S:AQ4 H:AQ5 D:KJ2 C:AQJ3");
    f.Calls({"1N", "P", "4C", "P", "4H", "P"});
    EXPECT_EQ(f.RuleScore("5C"), 120);
    EXPECT_EQ(f.c.MeaningCode, meaning::KingAsk);
    EXPECT_EQ(f.ChooseText(), "5C");
    // Partner's two kings and mine make three: six; a third from partner makes all four: seven.
    f.Calls({"5C", "P", "5S", "P"});
    EXPECT_EQ(f.ChooseText(), "6N");
    f.Deal(South, "S:AQ4 H:AQ5 D:KJ2 C:AQJ3");
    f.Calls({"1N", "P", "4C", "P", "4H", "P", "5C", "P", "5N", "P"});
    EXPECT_EQ(f.ChooseText(), "7N");
    // An ace missing: no king ask.
    f.Deal(South, "S:AQ4 H:KQ5 D:KJ2 C:AQJ3");
    f.Calls({"1N", "P", "4C", "P", "4H", "P"});
    EXPECT_LE(f.RuleScore("5C"), score::RuledOut);
}

// A slam placed in notrump after the ask is not answered as another ask.
TEST(SlamContinuation, NotrumpSlamAfterTheAskIsPassed) {
    BidderFixture f;
    f.Deal(North, "S:AK4 H:AQJ D:KQ52 C:Q63");
    f.Calls({"2N", "P", "4C", "P"});
    ASSERT_EQ(f.c.PartnerLastMeaning, meaning::AceAsk);
    f.Calls({"4S", "P", "6N", "P"});
    EXPECT_EQ(f.c.PartnerLastMeaning, meaning::SignOff);
    EXPECT_EQ(f.ChooseText(), "P");
}

TEST(SlamAnswers, KeyCardStepsCountTheTrumpKingAndQueen) {
    BidderFixture f(TwoOverOne);
    // One ace and the trump king, no queen: two key cards without the queen is the third step.
    SpadeAsk(f, "S:KJ32 H:A82 D:Q32 C:J32");
    EXPECT_EQ(f.c.PartnerLastMeaning, meaning::AceAsk);
    EXPECT_EQ(f.RuleScore("5D"), score::RuledOut);
    EXPECT_EQ(f.RuleScore("5S"), score::RuledOut);
    EXPECT_EQ(f.RuleScore("5H"), 190);
    EXPECT_EQ(f.c.NewBidInfo.TrumpQueen, 0);
    EXPECT_EQ(f.ChooseText(), "5H");
    // With the queen as well, the fourth step.
    SpadeAsk(f, "S:KQ32 H:A82 D:J32 C:J32");
    EXPECT_EQ(f.ChooseText(), "5S");
    // Three aces answer the first step, which also shows none; the record keeps the count held.
    SpadeAsk(f, "S:J432 H:A82 D:A32 C:A32");
    EXPECT_EQ(f.ChooseText(), "5C");
    AcceptCall(f.c, BidCode(5, Clubs));
    // The shipped definition reads the step as "0 or 3"; the record holds one of the two.
    const std::string& shownAces = f.c.ShownBy(South).AcesCode;
    EXPECT_TRUE(shownAces == "3" || shownAces == "0") << shownAces;
    EXPECT_GE(f.c.ShownBy(South).MinPts, 9);
}

TEST(SlamAnswers, KeyCard1430SwapsTheFirstTwoSteps) {
    BidderFixture f(TwoOverOne);
    SetCard(f, "4N", "RKC14");
    SpadeAsk(f, "S:J432 H:A82 D:Q32 C:J32");  // one key card
    EXPECT_EQ(f.RuleScore("5C"), 190);
    EXPECT_EQ(f.RuleScore("5D"), score::RuledOut);
    SetCard(f, "4N", "RKC");
    SpadeAsk(f, "S:J432 H:A82 D:Q32 C:J32");
    EXPECT_EQ(f.RuleScore("5C"), score::RuledOut);
    EXPECT_EQ(f.RuleScore("5D"), 190);
}

TEST(SlamAnswers, BlackwoodCountsAcesOnly) {
    BidderFixture f;
    // The trump king is no ace under plain Blackwood: one ace is the second step.
    SpadeAsk(f, "S:KJ32 H:A82 D:Q32 C:J32");
    EXPECT_EQ(f.RuleScore("5D"), 190);
    EXPECT_EQ(f.RuleScore("5H"), score::RuledOut);
    EXPECT_EQ(f.ChooseText(), "5D");
    // None and all four share the first step.
    SpadeAsk(f, "S:KJ32 H:K82 D:Q32 C:QJ2");
    EXPECT_EQ(f.ChooseText(), "5C");
    // With RHO passing, a pass is no answer.
    EXPECT_EQ(f.RuleScore("P"), score::RuledOut);
}

TEST(SlamAnswers, ModifiedStandardShowsThreeMoreBelowFiveClubs) {
    BidderFixture f;
    SetCard(f, "4N", "MODSTD");
    SpadeAsk(f, "S:KJ32 H:A82 D:Q32 C:J32");  // two key cards: the third step
    EXPECT_EQ(f.ChooseText(), "5H");
    SpadeAsk(f, "S:Q432 H:K82 D:Q32 C:J32");  // none: no step answers, the pass does
    EXPECT_EQ(f.RuleScore("P"), 190);
    EXPECT_EQ(f.RuleScore("5C"), 190);
}

TEST(SlamAnswers, InterferenceOverTheAsk) {
    BidderFixture f;
    // DOPI: double with none, pass with one, the first bid with two.
    SpadeAsk(f, "S:KJ32 H:K82 D:Q32 C:QJ2", {"5C"});
    EXPECT_EQ(f.RuleScore("X"), 190);
    EXPECT_EQ(f.RuleScore("P"), score::RuledOut);
    EXPECT_EQ(f.ChooseText(), "X");
    SpadeAsk(f, "S:KJ32 H:A82 D:Q32 C:QJ2", {"5C"});
    EXPECT_EQ(f.ChooseText(), "P");
    SpadeAsk(f, "S:KJ32 H:A82 D:A32 C:QJ2", {"5C"});
    EXPECT_EQ(f.ChooseText(), "5D");
    // DEPO: double even, pass odd.
    SetCard(f, "4NO", "DEPO");
    SpadeAsk(f, "S:KJ32 H:A82 D:A32 C:QJ2", {"5C"});
    EXPECT_EQ(f.ChooseText(), "X");
    SpadeAsk(f, "S:KJ32 H:A82 D:Q32 C:QJ2", {"5C"});
    EXPECT_EQ(f.ChooseText(), "P");
    // Key cards after interference: DOPI doubles with none or three, then the steps follow.
    BidderFixture r(TwoOverOne);
    SpadeAsk(r, "S:KQ32 H:A82 D:J32 C:J32", {"5C"});
    EXPECT_EQ(r.RuleScore("5D"), score::RuledOut);
    EXPECT_EQ(r.RuleScore("5H"), 190);  // two with the queen: the fourth answer
}

// Partner's last call, now the highest bid, with its meaning.
void PartnerJustBid(BidderFixture& f, CallCode call, MeaningCode m) {
    f.c.PartnerLastCall = call;
    f.c.PartnerLastMeaning = m;
    f.c.Auction.HighestBid = call;
    f.c.Auction.HighestLevel = LevelOf(call);
    f.c.Auction.HighestStrain = StrainOf(call);
}

TEST(SlamAnswers, KingAskAnsweredInStepsUpToSixOfTrumps) {
    BidderFixture f;
    SpadeAsk(f, "S:J432 H:K82 D:K32 C:Q32");
    PartnerJustBid(f, BidCode(5, NoTrump), meaning::KingAsk);
    EXPECT_EQ(f.RuleScore("6D"), score::RuledOut);
    EXPECT_EQ(f.c.NewBidInfo.KingsCode, "1");
    EXPECT_EQ(f.RuleScore("6H"), 190);  // two kings
    // Three kings are shown by six of trumps, which then means three or more.
    SpadeAsk(f, "S:J432 H:K82 D:K32 C:K32");
    PartnerJustBid(f, BidCode(5, NoTrump), meaning::KingAsk);
    EXPECT_EQ(f.RuleScore("6S"), 190);
    EXPECT_EQ(f.c.NewBidInfo.KingsCode, "3+");
    EXPECT_EQ(f.RuleScore("6N"), score::RuledOut);
    // Under key cards the trump king was counted already.
    BidderFixture r(TwoOverOne);
    SpadeAsk(r, "S:K432 H:K82 D:Q32 C:Q32");
    PartnerJustBid(r, BidCode(5, NoTrump), meaning::KingAsk);
    EXPECT_EQ(r.RuleScore("6D"), 190);
}

TEST(SlamAnswers, QueenAndSpecificKingAsks) {
    BidderFixture f(TwoOverOne);
    SpadeAsk(f, "S:KQ32 H:A82 D:J32 C:J32");
    PartnerJustBid(f, BidCode(5, Diamonds), meaning::TrumpQueenAsk);
    EXPECT_EQ(f.RuleScore("6S"), 190);  // the queen: six
    EXPECT_EQ(f.RuleScore("5S"), score::RuledOut);
    SpadeAsk(f, "S:KJ32 H:A82 D:Q32 C:J32");
    PartnerJustBid(f, BidCode(5, Diamonds), meaning::TrumpQueenAsk);
    EXPECT_EQ(f.RuleScore("5S"), 190);
    EXPECT_EQ(f.RuleScore("6S"), score::RuledOut);
    // A king ask in hearts: seven with the king, six without.
    SpadeAsk(f, "S:KJ32 H:A82 D:Q32 C:J32");
    PartnerJustBid(f, BidCode(6, Hearts), meaning::KingAsk);
    EXPECT_EQ(f.RuleScore("6S"), 190);
    EXPECT_EQ(f.RuleScore("7S"), score::RuledOut);
}

// ---- The asker ---------------------------------------------------------------------------------

// North asked, South answered; North to continue.
// South's raise showed four spades and 13 points; the answer's count is what South holds when it
// fits, and `count` says otherwise.
void AskerAfter(BidderFixture& f, const std::string& north, const char* answer,
                const char* count = nullptr) {
    f.Deal(North, north);
    f.Calls({"1S", "P", "3S", "P"});
    f.c.Records.Shown[South].MinLen[Spades] = 4;
    f.c.Records.Shown[South].MinPts = 13;
    f.c.Records.Shown[North].TrumpSuit = Spades;
    f.c.Records.Shown[South].TrumpSuit = Spades;
    PrepareBidder(f.c);
    f.Calls({"4N", "P", answer, "P"});
    if (count != nullptr) {
        f.c.Records.Shown[South].AcesCode = count;
        PrepareBidder(f.c);
    }
}

TEST(SlamContinuation, SignOffSmallSlamAndKingAsk) {
    BidderFixture f;
    // Two aces missing: back to five of the suit.
    AskerAfter(f, "S:KQJT32 H:KQ2 D:KQ2 C:K", "5D");
    EXPECT_EQ(f.c.PartnerLastMeaning, meaning::AceAnswer);
    EXPECT_EQ(f.RuleScore("5S"), 150);
    EXPECT_EQ(f.RuleScore("6S"), score::RuledOut);  // a jump into a slam missing two
    EXPECT_EQ(f.ChooseText(), "5S");
    // One missing: the small slam.
    AskerAfter(f, "S:KQJT32 H:AQ2 D:AQ2 C:2", "5D");
    EXPECT_EQ(f.RuleScore("6S"), 100);
    EXPECT_EQ(f.RuleScore("7S"), score::RuledOut);
    EXPECT_EQ(f.ChooseText(), "6S");
    // None missing and tricks to spare: 5NT asks for kings; the grand is never bid at once.
    AskerAfter(f, "S:AKQJT32 H:AK2 D:AQ2 C:-", "5D");
    EXPECT_EQ(f.RuleScore("5N"), 120);
    EXPECT_EQ(f.c.MeaningCode, meaning::KingAsk);
    EXPECT_EQ(f.RuleScore("7S"), score::RuledOut);
    // Length without the king in a side suit: ask for that king instead.
    EXPECT_EQ(f.ChooseText(), "6D");
    f.RuleScore("6D");
    EXPECT_EQ(f.c.MeaningCode, meaning::KingAsk);
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 37 - f.c.PartnerMin);
    // An artificial answer is no contract to pass.
    AskerAfter(f, "S:KQJT32 H:KQ2 D:KQ2 C:K", "5D");
    EXPECT_EQ(f.RuleScore("P"), score::RuledOut);
}

// Every ace is ours, but partner's six spades denies the diamond king asked about: the grand
// would lack that trick, and six is passed.
TEST(SlamContinuation, NoGrandOnceTheAskedKingIsDenied) {
    BidderFixture f;
    AskerAfter(f, "S:AKQJT32 H:AK2 D:AQ2 C:-", "5D");
    f.Calls({"6D", "P", "6S", "P"});
    ASSERT_EQ(f.c.PartnerInfo.KingInSuit[Diamonds], 0);
    EXPECT_EQ(f.RuleScore("7S"), score::RuledOut);
    EXPECT_EQ(f.ChooseText(), "P");
}

// Clubs agreed, and partner's one-ace answer lands above five clubs: six is the cheapest
// contract left, bid without asking again for the values the ask already judged.
TEST(SlamContinuation, AnswerAboveFiveOfTheFitGoesToSix) {
    BidderFixture f;
    f.Deal(North, "S:Q32 H:A32 D:A2 C:QJ432");
    f.Calls({"1C", "P", "3C", "P"});
    f.c.Records.Shown[South].MinLen[Clubs] = 5;
    f.c.Records.Shown[South].MinPts = 13;
    f.c.Records.Shown[South].MaxLosers = 9;
    f.c.Records.Shown[North].TrumpSuit = Clubs;
    f.c.Records.Shown[South].TrumpSuit = Clubs;
    PrepareBidder(f.c);
    f.Calls({"4N", "P", "5D", "P"});
    // The ask was made on a record that promised no more than an opening.
    f.c.Records.Shown[North].MinPts = 12;
    f.c.Records.Shown[North].MaxLosers = 12;
    PrepareBidder(f.c);
    EXPECT_EQ(f.RuleScore("P"), score::RuledOut);
    EXPECT_GT(f.ScoreOf("6C"), 0);
    EXPECT_EQ(f.ChooseText(), "6C");
}

TEST(SlamContinuation, TrumpQueenAskAfterKeyCards) {
    BidderFixture f(TwoOverOne);
    // 5C showed 0 or 3; with two of my own the answer is three, all five are ours and the queen
    // is open: 5D asks for it.
    AskerAfter(f, "S:AJ9832 H:AKQ D:KQ2 C:2", "5C", "3");
    EXPECT_EQ(f.RuleScore("5D"), 100);
    EXPECT_EQ(f.c.MeaningCode, meaning::TrumpQueenAsk);
    EXPECT_EQ(f.c.ExplanationNumber, 44);
    // Holding the queen, never.
    AskerAfter(f, "S:AQJ832 H:AKQ D:KQ2 C:2", "5C", "3");
    EXPECT_EQ(f.RuleScore("5D"), score::RuledOut);
    // After 5S (two with the queen) the queen is known and nothing asks for it.
    AskerAfter(f, "S:AJ9832 H:AKQ D:KQ2 C:2", "5S");
    EXPECT_EQ(f.c.PartnerInfo.TrumpQueen, 1);
    f.RuleScore("5N");
    EXPECT_EQ(f.c.MeaningCode, meaning::KingAsk);
    // One key card missing: the queen ask only as a last resort.
    AskerAfter(f, "S:AJ9832 H:AKQ D:KQ2 C:2", "5C", "0");
    EXPECT_EQ(f.RuleScore("5D"), 1);
}

TEST(SlamContinuation, SevenAfterAllKingsAreShown) {
    BidderFixture f;
    f.Deal(North, "S:AKQJT3 H:AK2 D:AQ2 C:A");
    f.Calls({"1S", "P", "3S", "P"});
    AgreeTrumps(f, Spades, 4);
    f.c.Records.Shown[South].AcesCode = "0";
    f.c.Records.Shown[South].KingsCode = "2";
    f.c.Players[North].LastMeaning = meaning::KingAsk;
    f.c.Players[South].LastMeaning = meaning::AceAnswer;
    PrepareBidder(f.c);
    f.c.Auction.HighestBid = BidCode(6, Diamonds);
    f.c.Auction.HighestLevel = 6;
    f.c.OwnLastCall = BidCode(5, NoTrump);
    f.c.OwnLastMeaning = meaning::KingAsk;
    f.c.PartnerLastCall = BidCode(6, Diamonds);
    // Two kings here and two shown: all four.
    EXPECT_EQ(f.RuleScore("7S"), 150);
    EXPECT_EQ(f.RuleScore("6S"), 100);
    // Two kings missing: no grand slam, whatever the tricks.
    f.c.Records.Shown[South].KingsCode = "0";
    PrepareBidder(f.c);
    f.c.OwnLastCall = BidCode(5, NoTrump);
    f.c.OwnLastMeaning = meaning::KingAsk;
    f.c.PartnerLastCall = BidCode(6, Diamonds);
    f.c.Auction.HighestBid = BidCode(6, Diamonds);
    EXPECT_EQ(f.RuleScore("7S"), score::RuledOut);
}

// ---- The ace ask and the cue bid ---------------------------------------------------------------

// A later-round family that hands 4NT and the new suits above the fit to the slam rules.
void RouteLaterCalls(BidderFixture& f) {
    f.c.Rules.ScoreLaterCall = [](BidderContext& c) {
        if (c.CandidateStrain == NoTrump) {
            RunRule(c.Rules.ScoreAceAsk, c);
        } else {
            RunRule(c.Rules.ScoreAskingBid, c);
        }
    };
}

// Stands in for the slam thresholds: a small slam's points, and a plain score to start from.
void SlamThresholdDouble(BidderFixture& f, int score) {
    f.c.Rules.SlamThreshold = [score](BidderContext& c) {
        if (c.Score < 0) return;
        c.NewBidInfo.MinPts = 33 - c.PartnerMin;
        c.Score = score;
    };
}

void SpadesAgreedNorth(BidderFixture& f, const std::string& north, const char* card = nullptr) {
    f.Deal(North, north);
    if (card != nullptr) f.c.Cards->Card(1).Set("4N", card);
    RouteLaterCalls(f);
    f.Calls({"1S", "P", "3S", "P"});
    AgreeTrumps(f, Spades, 4);
}

// The strong 2C opener who fits partner's positive answer asks for aces at once, rather than
// raise and wait for the general slam values.
TEST(AceAsk, StrongTwoClubsAsksOverAFittingPositive) {
    BidderFixture f;
    f.Deal(North, "S:KQ4 H:AKJ732 D:AK5 C:A");
    f.Calls({"2C", "P", "2S", "P"});
    ASSERT_EQ(f.c.PartnerLastMeaning, meaning::TwoClubPositive);
    EXPECT_EQ(f.RuleScore("4N"), 100);
    EXPECT_EQ(f.c.MeaningCode, meaning::AceAsk);
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 31 - f.c.PartnerMin);
    EXPECT_EQ(f.ChooseText(), "4N");
    // Two spades: no fit to ask in yet.
    f.Deal(North, "S:K4 H:AKJ732 D:AK5 C:AQ");
    f.Calls({"2C", "P", "2S", "P"});
    EXPECT_NE(f.ChooseText(), "4N");
}

TEST(AceAsk, ScoresByFitSchemeAndShape) {
    BidderFixture f;
    SpadesAgreedNorth(f, "S:AKQ432 H:KQ2 D:A2 C:K2");
    EXPECT_EQ(f.RuleScore("4N"), 110);  // plain Blackwood in the agreed suit
    EXPECT_EQ(f.c.MeaningCode, meaning::AceAsk);
    // Two fast club losers nobody controls: the ace count cannot tell whether they are covered,
    // so the ask is not made (the cue bid finds out instead).
    SpadesAgreedNorth(f, "S:AKQ432 H:KQ2 D:A2 C:32");
    EXPECT_EQ(f.RuleScore("4N"), score::RuledOut);
    BidderFixture r(TwoOverOne);
    SpadesAgreedNorth(r, "S:AKQ432 H:KQ2 D:A2 C:K2");
    EXPECT_EQ(r.RuleScore("4N"), 130 - 8 * 9);  // key cards in a major: less the more trumps I hold
    EXPECT_EQ(r.c.NewBidInfo.TrumpSuit, Spades);
    // Control-showing 2C answers leave no room for the ask.
    r.c.Cards->Card(1).Set("2CR", "CTLS");
    EXPECT_EQ(r.RuleScore("4N"), score::RuledOut);
}

TEST(AceAsk, ThresholdsComeFromTheSlamRule) {
    BidderFixture f;
    SpadesAgreedNorth(f, "S:AKQ432 H:KQ2 D:A2 C:K2");
    f.c.Rules.SlamThreshold = [](BidderContext& c) { c.Score = -1; };
    EXPECT_EQ(f.RuleScore("4N"), -1);
    SlamThresholdDouble(f, 20);
    EXPECT_EQ(f.RuleScore("4N"), 110);
    EXPECT_EQ(f.c.NewBidInfo.MinPts, 33 - f.c.PartnerMin);
}

TEST(AceAsk, WithoutAFitItIsBalancedWithStoppers) {
    BidderFixture f;
    f.Deal(North, "S:AK2 H:KQ2 D:AQ32 C:KJ2");
    RouteLaterCalls(f);
    f.Calls({"1D", "1H", "2N", "P"});
    // The opening named no trump suit here; nothing is agreed.
    for (TSeat seat : {North, South}) f.c.Records.Shown[seat].TrumpSuit = UnsetSuit;
    PrepareBidder(f.c);
    EXPECT_EQ(f.RuleScore("4N"), 75);  // a jump over 2NT
    EXPECT_EQ(f.c.NewBidInfo.BalancedShown, 1);
    EXPECT_EQ(f.c.NewBidInfo.FitSuit, NoSuit);
    // The opponents' hearts unstopped: -50 and nothing more.
    f.Deal(North, "S:AK2 H:432 D:AKQ2 C:AK2");
    RouteLaterCalls(f);
    f.Calls({"1D", "1H", "2N", "P"});
    f.c.Records.Shown[East].MinLen[Hearts] = 5;
    f.c.Records.Shown[South].Stopper[Hearts] = 0;
    for (TSeat seat : {North, South}) f.c.Records.Shown[seat].TrumpSuit = UnsetSuit;
    PrepareBidder(f.c);
    EXPECT_EQ(f.RuleScore("4N"), -50);
}

// Over partner's splinter the fit is the suit we have raised: the ask is about it, and a raiser
// without the values signs off in five of it instead of asking past it.
TEST(AceAsk, AfterASplinterTheFitIsTheRaisedSuit) {
    for (const char* card : ShippedCards) {
        BidderFixture f(card);
        f.Deal(South, "S:T752 H:KT8 D:T62 C:AQ7", West, VulNone);
        f.Calls({"1H", "2C", "2H", "3C", "P", "4H", "P"});
        EXPECT_EQ(f.ChooseText(), "5C") << card;
        f.RuleScore("4N");
        EXPECT_EQ(f.c.NewBidInfo.FitSuit, Clubs) << card;
    }
}

TEST(CueBids, ControlCueBelowGameOnlyWithTheControl) {
    BidderFixture f;
    SpadesAgreedNorth(f, "S:AKQ432 H:K2 D:A2 C:432");
    SlamThresholdDouble(f, 20);
    f.c.Rules.CueControlOK = [](BidderContext& c, int suit) {
        return Holds(c.BidderHand().HoldingOf(suit), Ace) ||
               Holds(c.BidderHand().HoldingOf(suit), King);
    };
    EXPECT_EQ(f.RuleScore("4D"), 85);  // clubs have two fast losers: cue rather than ask
    EXPECT_EQ(f.c.MeaningCode, meaning::ControlDouble);
    EXPECT_EQ(f.c.NewBidInfo.FirstControl[Diamonds], ShownYes);
    EXPECT_EQ(f.c.NewBidInfo.FirstControl[Clubs], Denied);  // skipped on the way up
    EXPECT_LE(f.RuleScore("4C"), score::RuledOut);          // no control there
    EXPECT_LE(f.RuleScore("5D"), score::RuledOut);          // past game
    // Without the control test the cue bid is never made.
    f.c.Rules.CueControlOK = nullptr;
    EXPECT_EQ(f.RuleScore("4D"), score::RuledOut);
}

TEST(CueBids, NoCueBidWithoutEightTrumps) {
    for (const char* card : {"Std American.cc", TwoOverOne}) {
        SCOPED_TRACE(card);
        BidderFixture f(card);
        // Partner's long spades with my void: seven trumps between us, nothing to cue towards.
        f.Deal(North, "S:- H:AK52 D:Q82 C:AKQ985");
        RouteLaterCalls(f);
        f.c.Rules.ScoreOpenerRebid = f.c.Rules.ScoreLaterCall;
        f.c.Rules.ScoreSpecialContinuation = f.c.Rules.ScoreLaterCall;
        f.Calls({"1C", "P", "3S", "P"});
        AgreeTrumps(f, Spades, 7);
        SlamThresholdDouble(f, 20);
        f.c.Rules.CueControlOK = [](BidderContext&, int) { return true; };
        EXPECT_LE(f.RuleScore("4H"), score::RuledOut);
        // One spade makes eight: the cue bid is open again.
        f.Deal(North, "S:2 H:AK52 D:Q8 C:AKQ985");
        RouteLaterCalls(f);
        f.c.Rules.ScoreOpenerRebid = f.c.Rules.ScoreLaterCall;
        f.c.Rules.ScoreSpecialContinuation = f.c.Rules.ScoreLaterCall;
        f.Calls({"1C", "P", "3S", "P"});
        AgreeTrumps(f, Spades, 7);
        SlamThresholdDouble(f, 20);
        f.c.Rules.CueControlOK = [](BidderContext&, int) { return true; };
        EXPECT_GT(f.RuleScore("4H"), 0);
    }
}

TEST(CueBids, AfterPartnersCueBid) {
    BidderFixture f;
    f.Deal(South, "S:KJ32 H:A82 D:432 C:432");
    f.Calls({"1S", "P", "3S", "P", "4D", "P"});
    AgreeTrumps(f, Spades, 5);
    f.c.Records.Shown[South].MinLen[Spades] = 4;
    f.c.Records.Shown[North].FirstControl[Diamonds] = ShownYes;
    f.c.Rules.ScoreSpecialContinuation = [](BidderContext& c) {
        RunRule(c.Rules.ScoreAskingBid, c);
    };
    f.c.Players[North].LastMeaning = meaning::ControlDouble;
    PrepareBidder(f.c);
    // A minimum signs off in game; six needs every side suit controlled.
    EXPECT_EQ(f.RuleScore("4S"), 60);
    EXPECT_EQ(f.RuleScore("6S"), score::RuledOut);
    EXPECT_EQ(f.RuleScore("5S"), score::RuledOut);
}

// ---- The strong 2C -----------------------------------------------------------------------------

void TwoClubs(BidderFixture& f, const std::string& south, const char* answers = nullptr) {
    f.Deal(South, south);
    if (answers != nullptr) f.c.Cards->Card(1).Set("2CR", answers);
    // The later-round family hands partner's strong 2C to the slam rules.
    f.c.Rules.ScoreSpecialContinuation = [](BidderContext& c) {
        RunRule(c.Rules.ScoreSlamAnswer, c);
    };
    f.Calls({"2C", "P"});
}

TEST(TwoClubAnswers, WaitingNegativeAndPositive) {
    BidderFixture f;
    TwoClubs(f, "S:432 H:J432 D:432 C:432");
    EXPECT_EQ(f.c.PartnerLastMeaning, meaning::StrongTwoClubs);
    EXPECT_EQ(f.RuleScore("2D"), 20);
    EXPECT_EQ(f.c.MeaningCode, meaning::TwoClubWaiting);
    EXPECT_EQ(f.ChooseText(), "2D");
    // Waiting answers: a positive suit needs five cards and eight points.
    TwoClubs(f, "S:432 H:KQJ32 D:A32 C:32");
    EXPECT_EQ(f.RuleScore("2H"), 52);
    EXPECT_EQ(f.ChooseText(), "2H");
    EXPECT_LE(f.RuleScore("3H"), score::RuledOut);
    EXPECT_LE(f.RuleScore("4C"), score::RuledOut);
    // The eight points are high cards, a sixth and seventh card counting one each: a long suit
    // with five waits, AKT964 with seven is positive.
    TwoClubs(f, "S:KQT9752 H:5 D:852 C:83");
    EXPECT_LE(f.RuleScore("2S"), score::RuledOut);
    EXPECT_EQ(f.ChooseText(), "2D");
    TwoClubs(f, "S:965 H:7 D:975 C:AKT964");
    EXPECT_GT(f.RuleScore("3C"), 0);
    // 2NT: 8 to 10 balanced, 3NT 11 or more.
    TwoClubs(f, "S:K32 H:Q32 D:K432 C:Q32");
    EXPECT_EQ(f.RuleScore("2N"), 45);
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, 10);
    // Negative answers: 2NT shows at most 7.
    TwoClubs(f, "S:432 H:J432 D:Q32 C:432", "NEG");
    EXPECT_EQ(f.RuleScore("2N"), 20);
    EXPECT_EQ(f.c.MeaningCode, meaning::TwoClubWaiting);
    EXPECT_EQ(f.c.NewBidInfo.MaxPts, 7);
    TwoClubs(f, "S:432 H:J432 D:K32 C:A32", "NEG");
    EXPECT_LT(f.ScoreOf("2N"), 0);
}

TEST(TwoClubAnswers, ControlAndAceSteps) {
    BidderFixture f;
    TwoClubs(f, "S:432 H:J432 D:432 C:Q32", "CTLS");
    EXPECT_EQ(f.c.PartnerLastMeaning, meaning::StrongTwoClubsControls);
    EXPECT_EQ(f.ChooseText(), "2D");  // none: the first step covers it
    EXPECT_EQ(f.RuleScore("P"), score::RuledOut);
    TwoClubs(f, "S:A32 H:K432 D:432 C:432", "CTLS");  // three controls with an ace
    EXPECT_EQ(f.ChooseText(), "2S");
    f.RuleScore("2S");
    EXPECT_EQ(f.c.ExplanationNumber, 128);
    TwoClubs(f, "S:K32 H:K432 D:K32 C:432", "CTLS");  // three kings
    EXPECT_EQ(f.ChooseText(), "2N");
    TwoClubs(f, "S:A32 H:A432 D:432 C:432", "CTLS");
    EXPECT_EQ(f.ChooseText(), "3C");
    // Aces: the first step none.
    TwoClubs(f, "S:A32 H:K432 D:432 C:432", "ACES");
    EXPECT_EQ(f.ChooseText(), "2H");
    TwoClubs(f, "S:K32 H:K432 D:432 C:432", "ACES");
    EXPECT_EQ(f.ChooseText(), "2D");
}

}  // namespace
}  // namespace corvane::test
