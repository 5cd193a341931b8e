/*
 * Checks the text conversions of the table-manager line protocol. It covers the lines a seat
 * builds to send, and the parsing of the call, board, card, play and lead lines the host sends. It
 * also covers per-seat port numbers, tournament file names and the LineBuffer that splits received
 * bytes into lines. Builders are checked by exact string equality, so any change of spacing or
 * wording in ProtocolLines must be matched here and in ScriptedHost, which waits for the same
 * texts. The parser tests also feed truncated and malformed lines and stray bytes, which fixes how
 * each reader falls back.
 */
#include "network/ProtocolLines.h"
#include "network/LineBuffer.h"
#include "network/NetworkTypes.h"
#include "network/TournamentFile.h"

#include <gtest/gtest.h>

#include <set>

namespace corvane {
namespace {

TEST(NetworkLines, SeatsSendTheProtocolWording) {
    EXPECT_EQ(ConnectingLine("Standard", East),
              "Connecting \"Standard\" as East using protocol version 18");
    // Quotes, CR and LF are dropped from the name, so a name cannot end the quoted field or split
    // the log-in line: "Two \"Over\"\r\nOne" becomes "Two OverOne".
    EXPECT_EQ(ConnectingLine("Two \"Over\"\r\nOne", North),
              "Connecting \"Two OverOne\" as North using protocol version 18");
    EXPECT_EQ(ReadyForTeamsLine(North), "North ready for teams");
    EXPECT_EQ(ReadyToStartLine(West), "West ready to start");
    EXPECT_EQ(ReadyForDealLine(South), "South ready for deal");
    EXPECT_EQ(ReadyForCardsLine(South), "South ready for cards");
    // The two spaces before "ready" are part of the expected wording; ScriptedHost waits for
    // exactly this text before it relays a bid.
    EXPECT_EQ(ReadyForBidLine(North, East), "North  ready for East's bid");
    EXPECT_EQ(ReadyForDummyLine(West), "West ready for dummy");
    EXPECT_EQ(ReadyForCardLine(North, East, 1), "North ready for East's card to trick 1");
    EXPECT_EQ(ReadyForDummysCardLine(South, 13), "South ready for dummy's card to trick 13");
    // A card is written rank first, then suit letter, with ten as T rather than 10.
    EXPECT_EQ(PlaysLine(West, MakeCard(Hearts, 7)), "West plays 7H");
    EXPECT_EQ(PlaysLine(North, MakeCard(Spades, Ten)), "North plays TS");
}

TEST(NetworkLines, CallLinesSpellNoTrumpAndCarryTheAlert) {
    EXPECT_EQ(CallLine(South, BidCode(1, NoTrump)), "South bids 1NT");
    EXPECT_EQ(CallLine(East, BidCode(7, Clubs)), "East bids 7C");
    EXPECT_EQ(CallLine(West, Pass), "West passes");
    EXPECT_EQ(CallLine(North, Double), "North doubles");
    EXPECT_EQ(CallLine(North, Redouble), "North redoubles");
    EXPECT_EQ(CallLine(North, NoCall), "North ??");
    // The alert text follows the call after " Alert. ", on the same line.
    EXPECT_EQ(CallLine(South, BidCode(2, Clubs), "strong, artificial"),
              "South bids 2C Alert. strong, artificial");
}

TEST(NetworkLines, ReceivedCallsAndTheirAlerts) {
    EXPECT_EQ(ReadCallLine("North bids 3NT").Call, BidCode(3, NoTrump));
    EXPECT_EQ(ReadCallLine("North bids 1S").Call, BidCode(1, Spades));
    EXPECT_EQ(ReadCallLine("East doubles").Call, Double);
    // The call keyword is matched without regard to case.
    EXPECT_EQ(ReadCallLine("East REDOUBLES").Call, Redouble);
    // The alert is kept from its keyword onward, keyword included, whatever its case or
    // punctuation ("Alert.", "alert:").
    const ReceivedCall alerted = ReadCallLine("South passes Alert. any text");
    EXPECT_EQ(alerted.Call, Pass);
    EXPECT_EQ(alerted.Alert, "Alert. any text");
    EXPECT_EQ(ReadCallLine("West bids 2C alert: strong").Alert, "alert: strong");
    EXPECT_TRUE(ReadCallLine("West bids 2C").Alert.empty());
    // The input alert is "ALERT " plus 400 characters, and it is cut to exactly MaxAlertLength
    // rather than refused.
    EXPECT_EQ(ReadCallLine(std::string("West passes ALERT ") + std::string(400, 'x')).Alert.size(),
              MaxAlertLength);
    // Truncated and impossible calls read as no call.
    for (const char* line : {"North", "North ", "North bids", "North bids 8S", "North bids 0H",
                             "North bids 3Z", "North bids 3", "", "North bids \xff\xfe"}) {
        // Streaming the line names the failing case, since the loop reuses one assertion.
        EXPECT_EQ(ReadCallLine(line).Call, NoCall) << line;
    }
}

TEST(NetworkLines, BoardLineGivesBoardDealerAndVulnerability) {
    // The reader returns an optional-like value, empty when the line cannot be read at all.
    const auto board = ReadBoardLine("Board number 7. Dealer West. Both vulnerable.");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->Board, 7);
    EXPECT_EQ(board->Dealer, West);
    EXPECT_EQ(board->Vul, VulBoth);
    const struct {
        const char* line;
        Vulnerability vul;
    } cases[] = {{"Board number 12. Dealer North. Neither vulnerable.", VulNone},
                 {"Board number 1. Dealer East. E-W vulnerable.", VulEW},
                 {"Board number 1. Dealer East. E/W vulnerable.", VulEW},
                 {"Board number 1. Dealer South. N-S vulnerable.", VulNS},
                 {"Board number 1. Dealer South. NS vulnerable.", VulNS},
                 {"Board number 1. Dealer South. All vulnerable.", VulBoth},
                 {"Board number 1. Dealer South. Love all.", VulNone},
                 {"Board number 1. Dealer South. Nobody else.", VulNone},
                 {"Board number 1. Dealer South", VulNone}};
    // E-W, E/W, N-S, NS, Both and All are recognised; any other text, or no vulnerability clause
    // at all, reads as VulNone.
    for (const auto& c : cases) {
        const auto read = ReadBoardLine(c.line);
        ASSERT_TRUE(read) << c.line;
        EXPECT_EQ(read->Vul, c.vul) << c.line;
    }
    // A board number that is not all digits, or one too large to hold, gives board 0 but still
    // yields a line.
    EXPECT_EQ(ReadBoardLine("Board number x7. Dealer West. Both vulnerable.")->Board, 0);
    EXPECT_EQ(ReadBoardLine("Board number 99999999999999. Dealer West. None.")->Board, 0);
    // No dealer, or no full stop: the line cannot be read.
    EXPECT_FALSE(ReadBoardLine("Board number 7. Dealer Xavier. None."));
    EXPECT_FALSE(ReadBoardLine("Board number 7. Deal"));
    EXPECT_FALSE(ReadBoardLine("Board number 7"));
    EXPECT_FALSE(ReadBoardLine("Start of board"));
}

TEST(NetworkLines, CardLineRule) {
    // The rule needs the possessive seat form before "cards :"; a bare "cards :" or "N cards :" is
    // not a card line.
    ASSERT_TRUE(IsCardLine("North's cards : S A K 3. H -. D Q J 2. C 9 8 7 6 5 4 3."));
    EXPECT_FALSE(IsCardLine("cards : S A"));
    EXPECT_FALSE(IsCardLine("N cards :"));
    const auto hand = ReadCardLine("North's cards : S A K 3. H -. D Q J T. C 9 8 7 6 5 4 3.");
    // A hand is one bit mask per suit built from RankBit; a "-" for a void leaves the suit at 0.
    EXPECT_EQ(hand[Spades], RankBit(Ace) | RankBit(King) | RankBit(3));
    EXPECT_EQ(hand[Hearts], 0u);
    EXPECT_EQ(hand[Diamonds], RankBit(Queen) | RankBit(Jack) | RankBit(Ten));
    EXPECT_EQ(Length(hand[Clubs]), 7);
    // Ranks before any suit letter are spades; lower case and other bytes are skipped.
    const auto loose = ReadCardLine("Dummy's cards : AK h q\x01\xff 2");
    EXPECT_EQ(loose[Spades], RankBit(Ace) | RankBit(King) | RankBit(2));
}

TEST(NetworkLines, PlayedCardsAndLeads) {
    const auto card = ReadPlaysLine("West plays 7H");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Seat, West);
    EXPECT_EQ(card->Card, MakeCard(Hearts, 7));
    // A played card is read without regard to case, so "ts" is the ten of spades.
    EXPECT_EQ(ReadPlaysLine("North plays ts")->Card, MakeCard(Spades, Ten));
    // These cover a missing suit, a lone rank, the rank 1, a seat name with extra letters, the
    // wrong verb and a line too short.
    for (const char* line : {"West plays", "West plays 7", "West plays 1H", "Westerly plays 7H",
                             "West bids 7H", "x"}) {
        EXPECT_FALSE(ReadPlaysLine(line)) << line;
    }
    EXPECT_TRUE(IsToLeadLine("East to lead"));
    // Only a full seat name makes a lead line.
    EXPECT_FALSE(IsToLeadLine("E to lead"));
    EXPECT_EQ(ReadToLeadSeat("east to lead", North), East);
    // A digit is read as a seat number: 2 gives South, the same seat order as the ports below.
    EXPECT_EQ(ReadToLeadSeat("2 to lead", North), South);
    // An unreadable seat name does not return the seat passed in; here it gives West.
    EXPECT_EQ(ReadToLeadSeat("Xyz to lead", North), West);
}

TEST(NetworkSettingsTest, PortsPerSeat) {
    NetworkSettings settings;
    // With PortsUsed 1, each seat adds its number to the base port; with 0, all four share the
    // base.
    settings.PortsUsed = 1;
    EXPECT_EQ(*SeatPort(settings, North), 2000);
    EXPECT_EQ(*SeatPort(settings, East), 2001);
    EXPECT_EQ(*SeatPort(settings, South), 2002);
    EXPECT_EQ(*SeatPort(settings, West), 2003);
    settings.PortsUsed = 0;
    for (TSeat s = North; s <= West; ++s) EXPECT_EQ(*SeatPort(settings, s), 2000);
    // The port text must be a whole number from 1 to 65535; empty, zero, signed, non-digit and
    // too-large values give no port.
    for (const char* bad : {"", "0", "65536", "20x0", "-1", "123456"}) {
        settings.Port = bad;
        EXPECT_FALSE(SeatPort(settings, North)) << bad;
    }
    // The base 65535 suits North, but East would need 65536, so only East fails.
    settings = {"", "65535", 1};
    EXPECT_TRUE(SeatPort(settings, North));
    EXPECT_FALSE(SeatPort(settings, East));
    // Roles are given in seat order N, E, S, W; the two Network seats, East and West, set bits
    // 1<<1 and 1<<3.
    EXPECT_EQ(LocalSeatMaskOf(
                  {SeatRole::Computer, SeatRole::Network, SeatRole::Yourself, SeatRole::Network}),
              2 | 8);
}

TEST(NetworkSettingsTest, TournamentFileNamesTakeTheNextFreeLetter) {
    std::set<std::string> taken;
    const auto exists = [&taken](const std::string& name) { return taken.count(name) != 0; };
    // The name is "Tournament <first>-<second>.ini"; when it exists, letters a, b and so on are
    // added before ".ini".
    EXPECT_EQ(TournamentFileName(12, 3, exists), "Tournament 12-3.ini");
    taken.insert("Tournament 12-3.ini");
    EXPECT_EQ(TournamentFileName(12, 3, exists), "Tournament 12-3a.ini");
    taken.insert("Tournament 12-3a.ini");
    EXPECT_EQ(TournamentFileName(12, 3, exists), "Tournament 12-3b.ini");
    EXPECT_EQ(TournamentFileName(1, 30, exists), "Tournament 1-30.ini");
    // When every candidate name is taken, the result is empty rather than an existing name.
    EXPECT_TRUE(TournamentFileName(5, 5, [](const std::string&) { return true; }).empty());
}

TEST(NetworkLineBuffer, SplitsLinesAndRefusesOverlongOnes) {
    LineBuffer buffer;
    EXPECT_TRUE(buffer.Append("Start of bo"));
    // A partial line stays buffered until its line end arrives.
    EXPECT_FALSE(buffer.NextLine());
    EXPECT_TRUE(buffer.Append("ard\r\nEnd\n\n"));
    // CRLF and bare LF both end a line, and the CR is not kept.
    EXPECT_EQ(*buffer.NextLine(), "Start of board");
    EXPECT_EQ(*buffer.NextLine(), "End");
    // A blank line comes back as an empty string, not as the end of input.
    EXPECT_EQ(*buffer.NextLine(), "");
    EXPECT_FALSE(buffer.NextLine());
    // Appending more than MaxHostLineLength bytes with no line end is refused and marks the buffer
    // overflowed; after that it yields no lines.
    EXPECT_FALSE(buffer.Append(std::string(MaxHostLineLength + 1, 'x')));
    EXPECT_TRUE(buffer.Overflowed());
    EXPECT_FALSE(buffer.NextLine());
}

}  // namespace
}  // namespace corvane
