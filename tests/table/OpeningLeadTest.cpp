/*
 * Checks how the opening lead is chosen when West leads against a South declarer. WestLeads builds
 * the situation from West's cards, and tests then overwrite the point figures so MixFactor takes a
 * known value before ChooseOpeningLead reports the card and the value it gave each suit. Hint
 * strings, from LeadHints or written by hand, raise partner's suits (upper case) and lower the
 * opponents' (lower case). LeadReader repeats the same choice on other card layouts.
 * ChooseSimulatedLead picks among the rules' card in each suit by simulated trick counts and falls
 * back on the rules' values.
 */
#include "table/OpeningLead.h"

#include "bidding/HandEvaluation.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

// West's hand in PBN form (spades first); the other seats share the remaining cards in order.
// South declares, so West leads and North is the dummy.
LeadSituation WestLeads(const std::string& west, CallCode contract) {
    // The deal starts empty apart from West, whose cards DealFromPbn places from the "W:" text
    // with three empty hands; a failed parse is reported with West's text.
    DealHoldings deal{};
    EXPECT_TRUE(DealFromPbn("W:" + west + " - - -", deal)) << west;
    TSeat other = North;
    int count = 0;
    // Walking clubs to spades and two to ace, each card West lacks goes to the current seat, and
    // every thirteenth card moves on to the next seat; the 39 remaining cards fill three hands
    // exactly, so North gets the first 13 cards West does not hold, counting from the clubs.
    for (int suit = Clubs; suit <= Spades; ++suit) {
        for (TRank rank = 2; rank <= Ace; ++rank) {
            if (Holds(deal[West][static_cast<size_t>(suit)], rank)) continue;
            deal[other][static_cast<size_t>(suit)] |= RankBit(rank);
            if (++count == 13) {
                count = 0;
                other = NextSeat(other);
            }
        }
    }
    LeadSituation s;
    s.Contract = contract;
    s.Declarer = South;
    // Each hand is evaluated from its holdings, so tests that need exact point figures overwrite
    // them afterwards with SetPoints.
    for (TSeat seat = North; seat <= West; ++seat) {
        s.Hands[seat].SetHoldings(deal[seat]);
        EvaluateHand(s.Hands[seat]);
    }
    // The shown records start from a reset, so nothing counts as shown until a test writes it;
    // LeadHints of a fresh situation is empty.
    s.Records.Reset(North);
    return s;
}

// Zeroing the length and support figures leaves the given high-card number as the hand's only
// points in these tests.
void SetPoints(THands& hand, int points) {
    hand.HCP = points;
    hand.LengthPts = 0;
    hand.SupportPts = 0;
}

// Points that make the mix factor exactly one half: declarer and dummy hold just what the level
// needs, the leader's side is even.
void EvenMix(LeadSituation& s) {
    SetPoints(s.Hands[South], 11);
    // North gets three points per contract level plus three: at four spades that is 15, so
    // declarer's side holds 26 against the leaders' 14.
    SetPoints(s.Hands[North], 3 * s.Level() + 3);
    SetPoints(s.Hands[West], 7);
    SetPoints(s.Hands[East], 7);
    // A failed ASSERT here returns only from this helper, so the calling test carries on unless it
    // checks for a fatal failure.
    ASSERT_DOUBLE_EQ(MixFactor(s), 0.5);
}

// An empty hint string asks for the rules' values with nothing raised or lowered.
OpeningLeadChoice Choose(const LeadSituation& s, const std::string& hints = "") {
    return ChooseOpeningLead(s, hints);
}

TEST(TopTricksTest, CountsTheUnbrokenRunFromTheAcePerSuit) {
    const LeadSituation s = WestLeads("AKQ.KQJ.A2.J9876", BidCode(4, Spades));
    // Spades AKQ give three and diamonds A2 one, since the run stops at the missing king; hearts
    // KQJ and clubs J9876 give none without the ace, for 4 in all.
    EXPECT_EQ(TopTricks(s.Hands[West]), 4);
}

TEST(MixFactorTest, ClampedToTheUnitRange) {
    // At one no trump declarer's side holds 36 points against none, far past what the level needs,
    // and the factor is held at 1.0.
    LeadSituation s = WestLeads("AKQ.KQJ.A2.J9876", BidCode(1, NoTrump));
    SetPoints(s.Hands[South], 11);
    SetPoints(s.Hands[North], 25);
    SetPoints(s.Hands[West], 0);
    SetPoints(s.Hands[East], 0);
    EXPECT_DOUBLE_EQ(MixFactor(s), 1.0) << "far more than the level needs: attack";

    // A grand slam with only South's 11 points against West's 20 gives the low end of the range.
    s.Contract = BidCode(7, NoTrump);
    SetPoints(s.Hands[North], 0);
    SetPoints(s.Hands[West], 20);
    EXPECT_DOUBLE_EQ(MixFactor(s), 0.0) << "a thin grand slam and a strong leader: passive";

    // A declarer with an opening hand never leans past 0.2.
    s.Contract = BidCode(1, NoTrump);
    SetPoints(s.Hands[South], 15);
    SetPoints(s.Hands[North], 10);
    SetPoints(s.Hands[West], 0);
    EXPECT_NEAR(MixFactor(s), 0.2, 1e-9);
}

TEST(OpeningLeadTest, AceKingLeadsTheAceFromFortyFiveLessTheLength) {
    const LeadSituation s = WestLeads("AK52.873.9643.T5", BidCode(4, Hearts));
    // AK52 is four long, so the spade value is 45 - 4 = 41, and the ace is the card from ace-king.
    const OpeningLeadChoice c = Choose(s);
    EXPECT_EQ(c.Card, MakeCard(Spades, Ace));
    EXPECT_EQ(c.Values[Spades], 41);
}

TEST(OpeningLeadTest, PartnersSuitAndAGrandSlamsAcesTakePrecedence) {
    LeadSituation s = WestLeads("AK52.873.9643.T5", BidCode(4, Hearts));
    // East's competition suit is diamonds; its value of 70 stays the same even with the X +D hint,
    // and the top of 9643 is led.
    s.Records.Shown[East].CompetitionSuit = Diamonds;
    OpeningLeadChoice c = Choose(s, "X +D");
    EXPECT_EQ(c.Values[Diamonds], 70) << "no hint moves it";
    EXPECT_EQ(c.Card, MakeCard(Diamonds, 9));

    // Against seven no trump the lone ace of spades is worth 50 and leads.
    s = WestLeads("A52.8732.9643.T5", BidCode(7, NoTrump));
    c = Choose(s);
    EXPECT_EQ(c.Values[Spades], 50);
    EXPECT_EQ(c.Card, MakeCard(Spades, Ace));
}

TEST(OpeningLeadTest, ASingletonIsWorthMoreWhenTrumpsCanRuff) {
    const auto singleton = [](const std::string& west) {
        LeadSituation s = WestLeads(west, BidCode(4, Spades));
        // EvenMix fixes the mix factor at one half, so the heart values compare the hands at a
        // known mix.
        EvenMix(s);
        return Choose(s).Values[Hearts];
    };
    EXPECT_EQ(singleton("K86.5.98743.9643"), 37) << "a trump entry to get the ruff";
    EXPECT_EQ(singleton("86.5.987432.9643"), 27);
    EXPECT_EQ(singleton("A86.5.98743.9643"), 6) << "the ace of trumps leaves little to gain";
    EXPECT_EQ(singleton(".5.9876432.96432"), 17) << "no trump to ruff with";
}

TEST(OpeningLeadTest, DoubletonsByTheirHonoursAndTheTrumpHolding) {
    const auto doubleton = [](const std::string& west, CallCode contract) {
        LeadSituation s = WestLeads(west, contract);
        EvenMix(s);
        return Choose(s).Values[Diamonds];
    };
    // The ace doubleton scores 5 and the king doubleton 2 with no spade honour; three trumps to
    // the ace or the queen lift a queen or nine-five doubleton to 6 and 4.
    EXPECT_EQ(doubleton("865.9743.A5.9643", BidCode(4, Spades)), 5);
    EXPECT_EQ(doubleton("865.9743.K5.9643", BidCode(4, Spades)), 2)
        << "S0 + 3 is a floor in trumps only";
    EXPECT_EQ(doubleton("A65.9743.Q5.9643", BidCode(4, Spades)), 6) << "three trumps to the ace";
    EXPECT_EQ(doubleton("Q65.9743.95.9643", BidCode(4, Spades)), 4) << "three trumps to the queen";
    EXPECT_EQ(doubleton("865.9743.Q5.9643", BidCode(3, NoTrump)), 3) << "no trumps: at least 1";
}

TEST(OpeningLeadTest, SequencesLeadTheTopCard) {
    // KQJ5 leads the king at 30; QJ9 is worth 12 and QJT4 at no trump 18, both leading the queen.
    LeadSituation s = WestLeads("852.KQJ5.974.963", BidCode(4, Spades));
    EvenMix(s);
    OpeningLeadChoice c = Choose(s);
    EXPECT_EQ(c.Card, MakeCard(Hearts, King));
    EXPECT_EQ(c.Values[Hearts], 30);

    s = WestLeads("852.QJ9.9743.963", BidCode(4, Spades));
    EvenMix(s);
    c = Choose(s);
    EXPECT_EQ(c.Card, MakeCard(Hearts, Queen));
    EXPECT_EQ(c.Values[Hearts], 12);

    s = WestLeads("852.QJT4.974.963", BidCode(3, NoTrump));
    EvenMix(s);
    c = Choose(s);
    EXPECT_EQ(c.Card, MakeCard(Hearts, Queen));
    EXPECT_EQ(c.Values[Hearts], 18);
}

TEST(OpeningLeadTest, NoTrumpLeadsFourthBestUnlessTheOpponentsShowedTheSuit) {
    LeadSituation s = WestLeads("K9763.852.974.83", BidCode(3, NoTrump));
    EvenMix(s);
    OpeningLeadChoice c = Choose(s);
    // K9763 leads its fourth-best card, the 6.
    EXPECT_EQ(c.Card, MakeCard(Spades, 6));
    EXPECT_GT(c.Values[Spades], c.Values[Hearts]);

    // Once South has shown five spades, LeadHints lowers the suit and spades fall to -5.
    s.Records.Shown[South].MinLen[Spades] = 5;
    c = Choose(s, LeadHints(s));
    EXPECT_EQ(c.Values[Spades], -5);
    // Hearts and diamonds are worth the same: the higher suit leads.
    EXPECT_EQ(c.Values[Hearts], c.Values[Diamonds]);
    EXPECT_EQ(c.Card, MakeCard(Hearts, 8));
}

TEST(OpeningLeadTest, HintsRaisePartnersSuitAndLowerTheOpponents) {
    LeadSituation s = WestLeads("852.Q7.9743.9643", BidCode(4, Spades));
    EvenMix(s);
    // From a base of 4, one +H adds 15 and with X adds 30, giving 19 and 34; -h takes off 5 and
    // with X 10, giving -1 and -6.
    EXPECT_EQ(Choose(s).Values[Hearts], 4);
    EXPECT_EQ(Choose(s, "+H").Values[Hearts], 19);
    EXPECT_EQ(Choose(s, "X +H").Values[Hearts], 34);
    EXPECT_EQ(Choose(s, "X +H").Card, MakeCard(Hearts, Queen));
    EXPECT_EQ(Choose(s, "X -h").Values[Hearts], -6);
    EXPECT_EQ(Choose(s, "-h").Values[Hearts], -1);
    EXPECT_EQ(Choose(s, "X +H").Values[Spades], 5) << "trumps are held to 5";

    s = WestLeads("852.KQJ.9743.964", BidCode(4, Spades));
    EvenMix(s);
    // KQJ is worth 30 on its own, so the X +H hint would give 60; the value is capped at 39.
    EXPECT_EQ(Choose(s, "X +H").Values[Hearts], 39) << "capped";
}

TEST(LeadReaderTest, OtherCardsAreJudgedByTheSameAuction) {
    LeadSituation s = WestLeads("852.Q7.9743.9643", BidCode(4, Spades));
    // East has shown an opening in hearts, which LeadHints turns into raising partner's suit.
    s.Records.Shown[East].MinPts = 12;
    s.Records.Shown[East].BidSuit = Hearts;
    // Figures the bidder judged by, which a fresh evaluation would not give.
    SetPoints(s.Hands[South], 25);
    SetPoints(s.Hands[North], 20);
    // The layout passed to the reader is rebuilt from the situation's own holdings, so it is the
    // deal the rules saw.
    DealHoldings deal{};
    for (TSeat seat = North; seat <= West; ++seat) {
        for (int suit = Clubs; suit <= Spades; ++suit)
            deal[seat][static_cast<size_t>(suit)] = s.Hands[seat].HoldingOf(suit);
    }
    LeadReader reader(s);
    const OpeningLeadChoice real = ChooseOpeningLead(s, LeadHints(s));
    EXPECT_EQ(reader(deal), real.Card) << "the cards in play lead as they did";
    EXPECT_EQ(real.Card, MakeCard(Hearts, Queen));

    // West's queen of hearts goes to East for the two: partner's suit still leads.
    ASSERT_TRUE(Holds(deal[East][Hearts], 2));
    DealHoldings other = deal;
    other[West][Hearts] = RankBit(7) | RankBit(2);
    other[East][Hearts] = (deal[East][Hearts] & ~RankBit(2)) | RankBit(Queen);
    EXPECT_EQ(SuitOf(reader(other)), Hearts);
    EXPECT_EQ(reader(deal), real.Card) << "one layout leaves nothing behind for the next";
    // With the suit chosen elsewhere, the rules' card from that suit.
    LeadReader spadeChosen(s, Spades);
    EXPECT_EQ(spadeChosen(deal), real.SuitCards[Spades]);
}

TEST(SimulatedLeadTest, TheLayoutsChooseAmongTheRulesCandidatesAndTheRulesBreakTies) {
    OpeningLeadChoice rules;
    rules.Card = MakeCard(Hearts, Queen);
    // Diamonds are not held and offer no candidate; the candidates are the four of clubs, the
    // queen of hearts and the two of spades.
    rules.Values = {5, OpeningLeadChoice::NotHeld, 19, 4};
    rules.SuitCards = {MakeCard(Clubs, 4), NoCard, MakeCard(Hearts, Queen), MakeCard(Spades, 2)};
    LeadTricks tricks{};
    tricks[Hearts][Queen] = 30;
    tricks[Clubs][4] = 40;
    tricks[Spades][2] = 20;
    tricks[Clubs][9] = 90;  // not a candidate: the rules lead the four from clubs
    // The four of clubs at 40 tricks against 30 and 20 is clear of the others and is taken.
    EXPECT_EQ(ChooseSimulatedLead(rules, tricks, 10), MakeCard(Clubs, 4));

    // Within the margin of the best the rules' value decides.
    tricks[Clubs][4] = 31;
    EXPECT_EQ(ChooseSimulatedLead(rules, tricks, 10), MakeCard(Hearts, Queen));
    tricks[Spades][2] = 31;
    rules.Values[Spades] = 19;
    // Spades and hearts now tie at 19 and both lie within the margin of the best 31.
    EXPECT_EQ(ChooseSimulatedLead(rules, tricks, 10), MakeCard(Spades, 2)) << "the higher suit";

    // With zero as the last argument the rules' own card comes back.
    EXPECT_EQ(ChooseSimulatedLead(rules, tricks, 0), rules.Card) << "nothing simulated";
}

TEST(LeadHintsTest, PartnersOpeningAndTheOpponentsSuits) {
    LeadSituation s = WestLeads("852.Q7.9743.9643", BidCode(4, Spades));
    EXPECT_EQ(LeadHints(s), "");
    s.Records.Shown[East].MinPts = 12;
    s.Records.Shown[East].BidSuit = Hearts;
    s.Records.Shown[South].MinLen[Spades] = 5;
    // X marks partner's opening, +H partner's hearts and -s South's five spades.
    EXPECT_EQ(LeadHints(s), "X +H-s");

    // Four cards shown by a double are no suit of theirs; three only in the suit bid; a minor
    // opening or a strong-club diamond counts whatever the length.
    s.Records.Shown[North].MinLen[Clubs] = 4;
    // North's four clubs shown by a double and three diamonds in a suit not bid add nothing.
    s.ShownByDouble[North][Clubs] = true;
    s.Records.Shown[North].MinLen[Diamonds] = 3;
    EXPECT_EQ(LeadHints(s), "X +H-s");
    s.Records.Shown[North].BidSuit = Diamonds;
    // Once North bids diamonds, three cards are enough for -d.
    EXPECT_EQ(LeadHints(s), "X -d+H-s");
    s.Meanings[South].Insert(meaning::OneClubOpening);
    // South's one-club opening adds -c whatever South's club length, and the suits are listed from
    // clubs upward.
    EXPECT_EQ(LeadHints(s), "X -c-d+H-s");
    s.Records.Shown[North].BidSuit = UnsetSuit;
    s.Meanings[North].Insert(meaning::PrecisionOneDiamond);
    // A strong-club one diamond by North shows diamonds even with no bid suit recorded.
    EXPECT_TRUE(OpponentShowsSuit(s, Diamonds));
    EXPECT_FALSE(OpponentShowsSuit(s, Hearts));
}

}  // namespace
}  // namespace corvane
