// Menu commands of the table: the double-dummy request with its par line, the convention-card
// swap and the problem report.
#include "TableFixture.h"

#include <algorithm>
#include <set>

namespace corvane::testing {
namespace {

// The library's answer (strain-major) in which North and South take ten tricks in spades and
// every other declarer six in every strain.
DDTableResult NorthSouthMakeFourSpades() {
    // Strain-major indexing puts the four seats of one strain side by side, so a seat's entry sits
    // at strain * 4 + seat; every entry starts at six and only the two spade entries for North and
    // South are raised to ten.
    DDTableResult result;
    result.fill(6);
    result[Spades * 4 + North] = 10;
    result[Spades * 4 + South] = 10;
    return result;
}

// Undoes percent-encoding: each '%' with two more characters after it is read as two hex digits
// and becomes one byte, so "%26" turns back into '&'; a '%' too near the end is copied as it
// stands.
std::string Decoded(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// A call is made first so the test can show that the request clears the auction rather than
// keeping it.
TEST_F(TableTest, DoubleDummyRequestShowsTheTableAndThePar) {
    Start();
    Type("1H");
    solver.DDTable = NorthSouthMakeFourSpades();
    table->DoubleDummyResults1Click();

    // The request starts the board's auction again and computes on the dealt hands.
    EXPECT_TRUE(table->Auction().Calls().empty());
    EXPECT_EQ(S().Phase, PhaseBidding);
    // The solver must receive the holdings of the board in play, which Start dealt from seed
    // 12345.
    EXPECT_EQ(solver.LastDDDeal, DealFromSeed(12345).Holdings);
    EXPECT_TRUE(view.DDShown);
    EXPECT_TRUE(view.Shown(Panel::DDResults));
    // The par score follows vulnerability: four spades making is 420 when North-South are not
    // vulnerable and 620 when they are.
    const bool nsVulnerable = SeatVulnerable(table->Board().Vul, North);
    EXPECT_EQ(view.CaptionOf(Caption::ParText),
              std::string("Par: 4~S N/S; N-S ") + (nsVulnerable ? "620" : "420"));
    EXPECT_EQ(table->Par().Contract, BidCode(4, Spades));
    // Reads back the entry that NorthSouthMakeFourSpades set to ten for South in spades.
    EXPECT_EQ(DDTricks(table->DDResultTable(), South, Spades), 10);

    table->CloseDDResultsClick();
    EXPECT_FALSE(view.Shown(Panel::DDResults));
    EXPECT_EQ(S().Phase, PhaseBidding);
}

// Two boards are built so the second half can move to a deal whose table was never computed.
TEST_F(TableTest, FailedDoubleDummyTableNeverShowsAnotherDealsTable) {
    Start({12345, 777});
    solver.DDTable = NorthSouthMakeFourSpades();
    table->DoubleDummyResults1Click();
    const auto firstTable = table->DDResultTable();

    // The same deal again: the message, and the table already computed for it.
    table->CloseDDResultsClick();
    view.DDShown = false;
    // A nonzero result code makes the fake solver report failure; the message quotes that code.
    solver.DDTableResultCode = -3;
    table->DoubleDummyResults1Click();
    EXPECT_EQ(view.Messages.back(), "error in DD Table - -3");
    EXPECT_TRUE(view.DDShown);
    // On the same deal the table computed earlier is still the one shown.
    EXPECT_EQ(table->DDResultTable(), firstTable);

    // Another board: the message only, no stale table or par.
    table->CloseDDResultsClick();
    // Moving to board 2 leaves no table computed for the deal now in play.
    table->EOSNewHandClick();
    ASSERT_EQ(S().HandNumber, 2);
    view.DDShown = false;
    const std::string parBefore = view.CaptionOf(Caption::ParText);
    table->DoubleDummyResults1Click();
    EXPECT_EQ(view.Messages.back(), "error in DD Table - -3");
    EXPECT_FALSE(view.DDShown);
    EXPECT_FALSE(view.Shown(Panel::DDResults));
    // The par caption keeps its old text; the failed request writes no new par.
    EXPECT_EQ(view.CaptionOf(Caption::ParText), parBefore);
}

// Build without StartNewHand leaves no board in play, so the solver is never called and its last
// deal stays empty.
TEST_F(TableTest, DoubleDummyRequestNeedsABoard) {
    Build();
    table->DoubleDummyResults1Click();
    EXPECT_FALSE(view.DDShown);
    EXPECT_EQ(solver.LastDDDeal, DealHoldings{});
}

TEST_F(TableTest, SwapOfTheConventionCardsByKeyAndMenu) {
    options.NSTeamName = "Std American";
    options.EWTeamName = "Two over One";
    Start();
    Key(KeyCode::F11);
    // F11 reaches the same swap as the menu item below.
    EXPECT_EQ(bidder.Swaps, 1);
    // The sides' names and the computer's seats go with the cards.
    EXPECT_EQ(view.CaptionOf(Caption::NSTeamLine), "N-S :  Two over One");
    EXPECT_EQ(view.CaptionOf(Caption::EWTeamLine), "E-W:  Std American");
    EXPECT_EQ(view.SeatNamesShown[North], "Two over One N");
    EXPECT_EQ(view.SeatNamesShown[West], "Std American W");
    table->SwapConventionCardsClick();
    EXPECT_EQ(bidder.Swaps, 2);
    EXPECT_EQ(view.CaptionOf(Caption::NSTeamLine), "N-S :  Std American");
    EXPECT_EQ(view.SeatNamesShown[North], "Std American N");
    // No key reaches the table while the dealer-options panel is open.
    table->OpenDealerOptions();
    Key(KeyCode::F11);
    EXPECT_EQ(bidder.Swaps, 2);
}

TEST_F(TableTest, EachRoomsButtonOpensTheScoreBookOnThatRoom) {
    Start();
    std::vector<std::int32_t> views;
    // The hook records the argument each time the score book opens; the expected order matches the
    // order of the three clicks.
    view.WhileFormOpen = [&](Form form, std::int32_t argument) {
        if (form == Form::ScoreBook) views.push_back(argument);
    };
    table->OpenRoomClick();
    table->ClosedRoomClick();
    table->ScoreBookClick();
    EXPECT_EQ(views, (std::vector<std::int32_t>{ScoreBookOpenRoomView, ScoreBookClosedRoomView,
                                                ScoreBookBoardView}));
}

TEST_F(TableTest, MatchResultsIsEnabledOnlyInAMatch) {
    options.LastHandInMatch = 4;
    Build();
    view.FormResults[Form::Match].push_back({true, 0});
    // DealerChoice(6) opens the Match form, and the queued accepted result starts a match.
    table->DealerChoice(6);
    ASSERT_TRUE(S().MatchPlay);
    EXPECT_TRUE(view.IsEnabled(Command::MatchResults));
    table->DealerChoice(0);
    ASSERT_FALSE(S().MatchPlay);
    EXPECT_FALSE(view.IsEnabled(Command::MatchResults));
    // A match chosen but cancelled is no match either.
    view.Enabled[Command::MatchResults] = true;
    table->DealerChoice(6);
    EXPECT_FALSE(view.IsEnabled(Command::MatchResults));
}

TEST_F(TableTest, AuctionReviewExplainsTheChosenSeatAndComesBack) {
    Start();
    ASSERT_EQ(S().CurrentSeat, South);
    // Starting values differ from what the hook should record, so a hook that never runs fails the
    // checks.
    TablePhase phaseDuring = PhaseHandOver;
    TSeat seatDuring = NoSeat;
    std::int32_t argument = -1;
    view.WhileFormOpen = [&](Form form, std::int32_t a) {
        if (form != Form::SeatCalls) return;
        phaseDuring = S().Phase;
        seatDuring = S().CurrentSeat;
        argument = a;
    };
    // Only one choice is queued, so the second 'L' below finds none and the popup closes without a
    // seat.
    view.FormResults[Form::ExplainMenu] = {{true, West}};
    Key('L');
    EXPECT_EQ(phaseDuring, PhaseExplaining);
    EXPECT_EQ(seatDuring, West);
    EXPECT_EQ(argument, West);
    EXPECT_EQ(S().Phase, PhaseBidding);
    EXPECT_EQ(S().CurrentSeat, South);
    // The popup closed without a choice explains nothing.
    Key('L');
    // SeatCalls opened once proves the second 'L' explained nothing.
    EXPECT_EQ(std::count(view.FormsOpened.begin(), view.FormsOpened.end(), Form::SeatCalls), 1);
    Type("1H");
    // The review left the auction as it was: South's call still completes it.
    EXPECT_EQ(table->Auction().Calls().size(), 5u);  // East's pass, South's 1H, three passes
    EXPECT_EQ(TableController::ExplainMenuCaption(North), "&North's Bids");
}

TEST_F(TableTest, DealerOptionsPanelStaysOpenWithoutAPlayerName) {
    options.PlayerName = "";
    Build();
    table->OpenDealerOptions();
    table->CloseDealerOptions();
    // Closing is refused without a player name, and DealerChoice is refused too; each refusal
    // posts the same message, giving two in all.
    EXPECT_TRUE(table->DealerOptionsOpen());
    table->DealerChoice(0);
    EXPECT_TRUE(table->DealerOptionsOpen());
    EXPECT_EQ(S().Phase, PhaseHandOver);
    ASSERT_EQ(view.Messages.size(), 2u);
    EXPECT_EQ(view.Messages[0], view.Messages[1]);
    // rfind from position 0 checks that the message starts with this text.
    EXPECT_EQ(view.Messages[0].rfind("Please choose a player name", 0), 0u);
}

TEST_F(TableTest, HandsTurnedFaceUpAndDownByKey) {
    Start();
    Key(KeyCode::F8);
    for (TSeat s = North; s <= West; ++s) EXPECT_TRUE(table->IsHandShown(s)) << int(s);
    // F8 turns all four hands up and F9 turns them back down, except the person's own.
    Key(KeyCode::F9);  // in the auction only the person's South stays up
    for (TSeat s = North; s <= West; ++s) EXPECT_EQ(H(s).FaceUp, s == South) << int(s);
    // Each Home press flips North's hand.
    Key(KeyCode::Home);
    EXPECT_TRUE(H(North).FaceUp);
    Key(KeyCode::Home);
    EXPECT_FALSE(H(North).FaceUp);

    Type("1H");
    table->StartButtonClick();  // South declares; West has led, North is the dummy
    Key(KeyCode::F8);
    Key(KeyCode::F9);
    // Once play starts, the dummy North stays face up with South.
    for (TSeat s = North; s <= West; ++s) EXPECT_EQ(H(s).FaceUp, s == South || s == North) << int(s);
}

TEST_F(TableTest, ProblemReportMailCarriesTheBoardAndItsResults) {
    options.PlayerName = "Ann & Bob";
    BidOneHeartBySouth();
    PlayOutWithEnter();
    ASSERT_EQ(S().Phase, PhaseHandOver);
    table->ReportProblemClick();

    ASSERT_EQ(view.Urls.size(), 1u);
    const std::string& url = view.Urls[0];
    // rfind from position 0 checks that the link starts with the mail address and the subject.
    EXPECT_EQ(url.rfind(std::string("mailto:") + SupportMailAddress + "?subject=", 0), 0u);
    // Everything the person or the file wrote is encoded: one "?", one "&", no blanks.
    EXPECT_EQ(std::count(url.begin(), url.end(), '&'), 1);
    EXPECT_EQ(std::count(url.begin(), url.end(), '?'), 1);
    EXPECT_EQ(url.find(' '), std::string::npos);
    // The body follows "&body=", whose six characters are skipped before the body is decoded.
    const std::string body = Decoded(url.substr(url.find("&body=") + 6));
    EXPECT_NE(body.find("Seed: " + table->Board().SeedText + "\r\n"), std::string::npos) << body;
    EXPECT_NE(body.find("Deal: " + PbnDealString(DealFromSeed(12345).Holdings)), std::string::npos);
    EXPECT_NE(body.find("Result of Ann & Bob: 1H by South, " + std::to_string(S().DeclarerTricks) +
                        " tricks, N-S " + std::to_string(S().HandScore)),
              std::string::npos)
        << body;
    EXPECT_NE(body.find("Auction:"), std::string::npos);

    // A problem met in the auction: the calls so far go with the mail.
    table->StartNewHand();
    Type("2S");
    table->ReportProblemClick();
    const std::string during = Decoded(view.Urls.back());
    std::string calls;
    // Each recorded call is joined with a leading blank, the same form the mail body uses after
    // its label.
    for (const auto& call : table->Auction().Record().Calls) calls += " " + call;
    ASSERT_NE(calls.find("2S"), std::string::npos);
    EXPECT_NE(during.find("Auction at the table:" + calls + "\r\n"), std::string::npos) << during;

    // Without a mail program the person is told where to write.
    view.CanOpenUrls = false;
    table->ReportProblemClick();
    ASSERT_FALSE(view.Messages.empty());
    EXPECT_NE(view.Messages.back().find(SupportMailAddress), std::string::npos);
    EXPECT_NE(view.Messages.back().find(table->Board().SeedText), std::string::npos);
}

}  // namespace
}  // namespace corvane::testing

namespace corvane::testing {

// Adds the high-card points of South's four suit holdings on the board in play.
int SouthPoints(const TableController& table) {
    int points = 0;
    for (Holding suit : table.Board().Holdings[South]) points += HighCardPoints(suit);
    return points;
}

TEST_F(TableTest, PracticeDealsFitThePatternAndDrawANamedPatternAfreshEachTime) {
    // Both ends of the range count: the deals must give South 20 or 21 points.
    options.Practice.Seats[South].MinHCP = 20;
    options.Practice.Seats[South].MaxHCP = 21;
    Build();
    view.FormResults[Form::PracticePatterns].push_back({true, 0});
    // Choice 1 opens the practice-patterns form; its queued accepted result starts dealing to the
    // pattern.
    table->DealerChoice(1);
    ASSERT_EQ(view.FormsOpened.back(), Form::PracticePatterns);
    for (int board = 0; board < 3; ++board) {
        const int points = SouthPoints(*table);
        EXPECT_TRUE(points == 20 || points == 21) << points;
        table->EOSNewHandClick();
    }

    PatternFile patterns;
    // The pattern named Pick is loaded from text; the test expects South to hold exactly 4 or 30
    // points and West to deal each time.
    patterns.LoadText("[Pick]\nSHCP=4/30\nDLR=W\n");
    table->SetPracticePatterns(std::move(patterns));
    options.Practice.Name = "Pick";
    // SetOptions makes the new pattern name take effect for the boards dealt from here on.
    table->SetOptions(options);
    std::set<int> seen;
    for (int board = 0; board < 12; ++board) {
        table->EOSNewHandClick();
        seen.insert(SouthPoints(*table));
        EXPECT_EQ(table->Board().Dealer, West);
    }
    // Twelve boards must show both values, so the pattern is drawn again for each new board.
    EXPECT_EQ(seen, (std::set<int>{4, 30}));
}

}  // namespace corvane::testing

namespace corvane::testing {

TEST_F(TableTest, ACustomDealIsAddedAsTheNextBoardAndPlayed) {
    Build({12345, 777});
    const DealtBoard custom = DealFromSeed(4242);
    // While the CustomDealer form is open, the hook adds the deal and queues an accepted result
    // carrying the new board's number, which DealerChoice then goes to; with two boards built,
    // that is board 3.
    view.WhileFormOpen = [&](Form form, std::int32_t) {
        if (form != Form::CustomDealer) return;
        const int number = table->AddCustomDeal(custom);
        view.FormResults[Form::CustomDealer].push_back({true, number});
    };
    table->DealerChoice(2);
    EXPECT_EQ(S().HandNumber, 3);
    EXPECT_EQ(table->Board().Holdings, custom.Holdings);

    // Closed without a deal: nothing changes.
    view.WhileFormOpen = nullptr;
    table->DealerChoice(2);
    EXPECT_EQ(S().HandNumber, 3);
}

}  // namespace corvane::testing
