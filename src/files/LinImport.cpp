/*
 * Converts a LIN file into hand-file sections, with one deal section per board and one result
 * section per room. Run splits the text into tag|value| pairs, and Handle routes each pair to a
 * reader method. These fill members that outlive a board (event data, result list, names, board
 * scores) and members collected for the current board (calls, notes, play, claim). A "qx" tag, a
 * second deal or the end of input calls FinishBoard, which writes names, auction, contract, result
 * and score and then clears the per-board members.
 */
#include "files/LinImport.h"

#include "cards/Call.h"
#include "cards/CallText.h"
#include "cards/Cards.h"
#include "cards/ContractScore.h"
#include "files/DealFileAuction.h"

#include <array>
#include <cctype>

namespace corvane {

namespace {

std::vector<std::string> SplitList(std::string_view value) {
    // A leading "h " is skipped. Empty items are kept, and an empty value gives one empty item:
    // "a,,b" gives a, an empty item and b.
    if (value.rfind("h ", 0) == 0) value.remove_prefix(2);
    std::vector<std::string> items;
    size_t start = 0;
    while (true) {
        const size_t comma = value.find(',', start);
        items.emplace_back(value.substr(start, comma == std::string_view::npos ? value.npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return items;
}

// An item counts as missing when it is empty or "."; ReadEvent pads its list with "." for exactly
// this test.
bool IsGiven(const std::string& item) { return !item.empty() && item != "."; }

CardCode CardFromText(std::string_view text) {
    if (text.size() != 2) return NoCard;
    const Strain suit = SuitFromChar(text[0]);
    const TRank rank = RankFromChar(text[1]);
    // Suit letter first, then rank. A first character that is no suit, or a rank below 2, gives
    // NoCard.
    return suit > Spades || rank < 2 ? NoCard : MakeCard(suit, rank);
}

// A contract as the auction or the result list gives it.
struct Contract {
    bool known = false;
    CallCode bid = Pass;  // Pass: passed out
    int doubling = 0;
    TSeat declarer = South;
    std::optional<int> tricks;  // from the result list
};

// "4SNX-1", "3NS=", "2HE+2", "P".
Contract ContractFromResult(std::string_view entry) {
    Contract contract;
    entry = Trimmed(entry);
    if (entry.empty()) return contract;
    // Any entry starting with P is a passed-out board with zero tricks.
    if (std::toupper(static_cast<unsigned char>(entry[0])) == 'P') {
        contract.known = true;
        contract.tricks = 0;
        return contract;
    }
    // Fewer than four characters cannot hold level, strain, declarer and an outcome.
    if (entry.size() < 4 || entry[0] < '1' || entry[0] > '7') return contract;
    const int level = entry[0] - '0';
    contract.bid = BidCode(level, SuitFromChar(entry[1]));
    const auto seat = SeatLetters.find(static_cast<char>(std::toupper(static_cast<unsigned char>(entry[2]))));
    if (seat == std::string_view::npos) return contract;
    contract.declarer = static_cast<TSeat>(seat);
    size_t i = 3;
    while (i < entry.size() && std::toupper(static_cast<unsigned char>(entry[i])) == 'X') {
        ++contract.doubling;
        ++i;
    }
    if (contract.doubling > 2 || i >= entry.size()) return contract;
    // Worked example: "4SNX-1" reads level 4, declarer N and one X, and "-1" makes 10 - 1 = 9
    // tricks. "2HE+2" gives 8 + 2 = 10, and "3NS=" keeps 9.
    int tricks = level + 6;
    if (entry[i] != '=') {
        const auto offset = IntegerFrom(entry.substr(i));
        // IntegerFrom also takes a bare number, so the sign test is what rejects an entry like
        // "4SN1".
        if (!offset || (entry[i] != '+' && entry[i] != '-')) return contract;
        tricks += *offset;
    }
    // A result outside 0 to 13 tricks leaves the contract unknown.
    if (tricks < 0 || tricks > 13) return contract;
    contract.tricks = tricks;
    contract.known = true;
    return contract;
}

// The hand file's contract text; "P" marks a passed-out board, whose contract the hand file
// derives again from the auction when it loads the board.
std::string ContractTextOf(const Contract& contract) {
    return contract.bid == Pass ? "P" : ContractText(contract.bid, contract.doubling);
}

// The play in table order (four places a trick: opening leader, dummy, third hand,
// declarer) and the tricks the declaring side won.
struct PlayedTricks {
    std::vector<std::string> places;
    int declarerTricks = 0;
};

PlayedTricks ArrangePlay(const std::vector<CardCode>& cards, TSeat declarer, Strain trump) {
    PlayedTricks out;
    TSeat leader = LHO(declarer);
    // Cards come in the order played, four to a trick, and each card's seat is counted on from the
    // current leader.
    for (size_t first = 0; first < cards.size(); first += 4) {
        std::array<std::string, 4> trick{"-", "-", "-", "-"};
        TSeat winner = leader;
        CardCode best = NoCard;
        const size_t count = std::min<size_t>(4, cards.size() - first);
        for (size_t i = 0; i < count; ++i) {
            const CardCode card = cards[first + i];
            const TSeat seat = static_cast<TSeat>((leader + i) & 3);
            // Indexing by the seat's offset from the declarer, not by play order, puts each card
            // in its fixed place whoever led. Places nobody played keep "-".
            trick[static_cast<size_t>((seat - declarer + 3) & 3)] =
                std::string{StrainLetters[static_cast<size_t>(SuitOf(card))], RankChars[static_cast<size_t>(RankOf(card))]};
            // best starts as NoCard and winner as the leader; BeatsCard decides every change.
            if (BeatsCard(card, best, trump)) {
                best = card;
                winner = seat;
            }
        }
        out.places.insert(out.places.end(), trick.begin(), trick.end());
        // An unfinished last trick is listed, but it neither counts nor moves the lead.
        if (count == 4) {
            out.declarerTricks += !AreOpponents(winner, declarer);
            leader = winner;
        }
    }
    return out;
}

class LinReader {
public:
    explicit LinReader(std::string_view eventDate) : date_(eventDate) {}

    DealFileImport Run(const std::vector<std::string>& lines) {
        std::string buffer;
        std::string tag;
        bool haveTag = false;
        for (const auto& line : lines) {
            // Lines are joined with nothing between them, so a tag or value cut by a line break
            // reads as one piece.
            buffer += line;
            size_t start = 0;
            for (size_t bar = buffer.find('|'); bar != std::string::npos; bar = buffer.find('|', start)) {
                // Pieces alternate between tag and value. haveTag tells which one the next bar
                // closes, even across lines.
                std::string piece = buffer.substr(start, bar - start);
                start = bar + 1;
                if (!haveTag) {
                    tag = LowerCase(Trimmed(piece));
                    haveTag = true;
                } else {
                    Handle(tag, piece);
                    haveTag = false;
                }
            }
            // Text after the last bar waits in buffer for the next line.
            buffer.erase(0, start);
            // A note may run over several lines: each line is a note of its own.
            if (haveTag && tag == "nt" && !buffer.empty()) {
                Handle(tag, buffer);
                buffer.clear();
            }
        }
        // A last value with no closing bar is still handled, and a board still open is finished.
        if (haveTag && !buffer.empty()) Handle(tag, buffer);
        if (open_) FinishBoard();
        return DealFileImport{out_.TakeLines(), std::move(messages_)};
    }

private:
    void Handle(const std::string& tag, const std::string& value) {
        // Tags not listed here are passed over without a message.
        if (tag == "vg") ReadEvent(value);
        else if (tag == "rs") results_ = SplitList(value);
        else if (tag == "pn" || tag == "pw") ReadNames(value);
        else if (tag == "mp") boardScores_ = SplitList(value);
        else if (tag == "mn") fallbackEvent_ = value;
        else if (tag == "qx") StartBoard(value);
        else if (tag == "md") ReadDeal(value);
        else if (tag == "sv") ReadVulnerability(value);
        else if (tag == "mb") ReadCalls(value);
        else if (tag == "an") {
            notes_.push_back(value);
            // An alert note is numbered, and its marker "(n)" is queued among the calls;
            // FinishBoard attaches it to the call before it.
            calls_.push_back("(" + std::to_string(notes_.size()) + ")");
        } else if (tag == "nt") notes_.push_back(value);
        else if (tag == "pc") ReadCard(value);
        else if (tag == "mc") claim_ = IntegerFrom(value);
        else if (tag == "ah") ReadBoardTitle(value);
    }

    void ReadEvent(const std::string& value) {
        auto items = SplitList(value);
        while (items.size() < 9) items.emplace_back(".");
        event_ = items[0];
        segment_ = items[1];
        const std::string scoring = UpperCase(items[2]);
        // One-letter scoring codes are spelled out; any other text is kept as given.
        scoring_ = scoring == "I" ? "IMP" : scoring == "M" ? "MP" : scoring == "B" ? "BAM" : items[2];
        firstBoard_ = IntegerFrom(items[3]).value_or(1);
        homeTeam_ = items[5];
        homeCarry_ = IntegerFrom(items[6]).value_or(0);
        visitTeam_ = items[7];
        visitCarry_ = IntegerFrom(items[8]).value_or(0);
        // Items past the ninth are reported, one message each.
        for (size_t i = 9; i < items.size(); ++i) messages_.push_back("Unknown VG data: " + items[i]);
    }

    // Names given before a board's deal belong to that board; once its deal is read they are
    // the next board's (files that name each room's players just before its "qx").
    void ReadNames(const std::string& value) {
        names_ = SplitList(value);
        // While no board is open, or its deal is still unread, the names apply at once. Otherwise
        // they wait in names_ until Open copies them.
        if (!open_ || !dealRead_) boardNames_ = names_;
    }

    void StartBoard(const std::string& value) {
        if (open_) FinishBoard();
        // The text before the first comma holds room letter and board number: "c12" is the closed
        // room of board 12. A one-character or unreadable value gives board 1.
        const std::string place = value.substr(0, value.find(','));
        const int board = place.size() > 1 ? IntegerFrom(place.substr(1, 3)).value_or(1) : 1;
        Open(place.empty() ? 'o' : place[0], board);
    }

    void Open(char room, int board) {
        // The closed room of the same board number shares the open room's deal section, so dealer
        // and vulnerability are kept. A new board number starts a new deal section.
        if (dealCounter_ == 0 || board != board_) {
            ++dealCounter_;
            dealer_ = South;
            vulnerability_ = VulNone;
        }
        // A claim read before the first board is kept for it; one read while no board was open
        // after that is dropped.
        if (sawBoard_) claim_.reset();
        sawBoard_ = true;
        dealRead_ = false;
        boardNames_ = names_;
        open_ = true;
        board_ = board;
        room_ = room;
        dealSection_ = DealSectionName(dealCounter_);
        // Results go to a section named after the deal section and the room letter as given, such
        // as ".o" or ".c".
        resultSection_ = dealSection_ + "." + room;
        const std::string event = IsGiven(event_) ? event_ : fallbackEvent_;
        WriteDeal("Event", event);
        if (IsGiven(segment_)) WriteDeal("Round", segment_);
        WriteDeal("Date", date_);
        WriteDeal("Board", std::to_string(board));
        if (IsGiven(scoring_)) WriteDeal("Scoring", scoring_);
        if (IsGiven(homeTeam_)) WriteDeal("HomeTeam", homeTeam_);
        if (IsGiven(visitTeam_)) WriteDeal("VisitTeam", visitTeam_);
        // Carry-over is written only when either team has one, as home then visit.
        if (homeCarry_ != 0 || visitCarry_ != 0)
            WriteDeal("CarryOver", std::to_string(homeCarry_) + "," + std::to_string(visitCarry_));
    }

    // A file without "qx" holds one board, the open room of board 1.
    void EnsureOpen() {
        if (!open_) Open('o', 1);
    }

    void WriteDeal(std::string_view key, std::string_view value) {
        if (!value.empty()) out_.Write(dealSection_, key, value);
    }
    void WriteResult(std::string_view key, std::string_view value) {
        if (!value.empty()) out_.Write(resultSection_, key, value);
    }

    void ReadDeal(const std::string& value) {
        EnsureOpen();
        if (value.empty()) return;
        // Files of single deals one after another carry no "qx": a second deal on a board is
        // the next board, never a replacement of the first.
        if (dealRead_) {
            // The new board takes the number after the current one, in the open room.
            const int next = board_ + 1;
            FinishBoard();
            Open('o', next);
        }
        dealRead_ = true;
        static constexpr std::array<TSeat, 4> seatOfDigit{South, West, North, East};
        const int digit = value[0] - '0';
        // Dealer digits 1 to 4 name South, West, North and East; any other first character falls
        // back to South.
        dealer_ = seatOfDigit[digit >= 1 && digit <= 4 ? static_cast<size_t>(digit - 1) : 0];
        WriteDeal("Dealer", std::string(1, SeatLetters[dealer_]));
        DealHoldings deal{};
        // Only a comma from the third character on selects the comma layout.
        const bool read = value.find(',', 2) != std::string::npos ? ReadCommaHands(value, deal) : ReadOldHands(value, deal);
        if (read) {
            WriteDeal("Deal", PbnDealString(deal, dealer_));
        } else {
            // The dealer is already written, so an unreadable deal leaves the board with a Dealer
            // line but no Deal line.
            messages_.push_back("Deal not valid: " + value);
        }
    }

    // Hands South, West, North, East separated by commas; a missing hand gets the cards the
    // others do not hold.
    static bool ReadCommaHands(std::string_view value, DealHoldings& deal) {
        static constexpr std::array<TSeat, 4> order{South, West, North, East};
        const auto hands = SplitList(value.substr(1));
        // More than four hands cannot be placed. Fewer leave seats short, and CompleteDeal accepts
        // only one short seat.
        if (hands.size() > 4) return false;
        for (size_t h = 0; h < hands.size(); ++h) {
            int suit = Spades;
            for (const char c : hands[h]) {
                const Strain selected = SuitFromChar(c);
                const TRank rank = RankFromChar(c);
                // A suit marker switches the suit for the cards that follow, and a rank adds a
                // card to the current suit; any other character rejects the deal.
                if (selected <= Spades && rank < 2) {
                    suit = selected;
                } else if (rank >= 2) {
                    auto& holding = deal[order[h]][static_cast<size_t>(suit)];
                    // The same card twice in one hand rejects the deal.
                    if (Holds(holding, rank)) return false;
                    holding |= RankBit(rank);
                } else {
                    return false;
                }
            }
        }
        return CompleteDeal(deal);
    }

    // The older layout without commas: a new seat at every "S", starting after the dealer.
    bool ReadOldHands(std::string_view value, DealHoldings& deal) const {
        // At most 53 characters after the dealer digit are read, and commas among them are
        // skipped.
        value = value.substr(1, 53);
        TSeat seat = NextSeat(dealer_);
        int suit = Spades;
        for (const char c : value) {
            if (c == ',') continue;
            const Strain selected = SuitFromChar(c);
            const TRank rank = RankFromChar(c);
            if (selected <= Spades && rank < 2) {
                if (selected == Spades) seat = NextSeat(seat);
                suit = selected;
            } else if (rank >= 2) {
                auto& holding = deal[seat][static_cast<size_t>(suit)];
                if (Holds(holding, rank)) return false;
                holding |= RankBit(rank);
            } else {
                return false;
            }
        }
        return CompleteDeal(deal);
    }

    // The one hand left short receives the rest of the pack; the deal stands only as 52
    // distinct cards, 13 a hand.
    static bool CompleteDeal(DealHoldings& deal) {
        std::array<int, 4> lengths{};
        std::array<Holding, 4> held{};
        for (size_t seat = 0; seat < 4; ++seat) {
            for (size_t suit = 0; suit < 4; ++suit) {
                // A card held by two seats rejects the deal.
                if (held[suit] & deal[seat][suit]) return false;
                held[suit] |= deal[seat][suit];
                lengths[seat] += Length(deal[seat][suit]);
            }
        }
        int shortSeats = 0;
        size_t shortSeat = 0;
        for (size_t seat = 0; seat < 4; ++seat) {
            if (lengths[seat] > 13) return false;
            if (lengths[seat] < 13) {
                ++shortSeats;
                shortSeat = seat;
            }
        }
        if (shortSeats == 0) return true;
        if (shortSeats > 1) return false;
        // Example: three hands of 13 and an empty fourth give the fourth the 13 cards nobody
        // holds. A short hand keeps its own cards and gains the rest, which brings it to 13.
        for (size_t suit = 0; suit < 4; ++suit) deal[shortSeat][suit] |= FullSuit & ~held[suit];
        return true;
    }

    void ReadVulnerability(const std::string& value) {
        EnsureOpen();
        const std::string v = LowerCase(value);
        std::string text = "NONE";
        vulnerability_ = VulNone;
        if (v == "n") {
            text = "NS";
            vulnerability_ = VulNS;
        } else if (v == "e") {
            text = "EW";
            vulnerability_ = VulEW;
        } else if (v == "b") {
            text = "BOTH";
            vulnerability_ = VulBoth;
        } else if (v != "0" && v != "o") {
            messages_.push_back("Bad Vulnerability: " + value);
        }
        WriteDeal("Vulnerable", text);
    }

    void ReadCalls(const std::string& value) {
        const std::string text = UpperCase(Trimmed(value));
        // A value holding "PPP" is read as a run of compact calls. Otherwise it is one call, and a
        // call text that comes back empty or missing is dropped.
        if (text.find("PPP") != std::string::npos) {
            for (auto& call : CompactCallTexts(text)) calls_.push_back(std::move(call));
            return;
        }
        if (auto call = CallTokenText(text); call && !call->empty()) calls_.push_back(std::move(*call));
    }

    void ReadCard(const std::string& value) {
        const CardCode card = CardFromText(Trimmed(value));
        if (card == NoCard) {
            messages_.push_back("Illegal card");
            return;
        }
        play_.push_back(card);
    }

    // "Board 12": the number after the word.
    void ReadBoardTitle(const std::string& value) {
        EnsureOpen();
        const size_t word = value.find("Board");
        // Without the word, the whole title is used. With it, the trimmed text after it replaces
        // the Board line written at Open.
        const std::string_view shown = word == std::string::npos ? std::string_view(value) : std::string_view(value).substr(word + 5);
        WriteDeal("Board", Trimmed(shown));
    }

    const std::string& Name(size_t i) const {
        static const std::string none;
        // A missing name is empty, and WriteResult skips empty values.
        return i < boardNames_.size() ? boardNames_[i] : none;
    }

    // The list entry of this board and room: two entries a board, open room first.
    const std::string* BoardEntry(const std::vector<std::string>& list, bool closed) const {
        // Example: board 5 with firstBoard_ 3 uses entry 4 for the open room and entry 5 for the
        // closed room.
        const long index = 2L * (board_ - firstBoard_) + (closed ? 1 : 0);
        if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
        return &list[static_cast<size_t>(index)];
    }

    void FinishBoard() {
        EnsureOpen();
        const bool closed = std::tolower(static_cast<unsigned char>(room_)) == 'c';
        // Names run South, West, North, East; a closed room's four follow the open room's,
        // unless the list holds just the four of this room.
        const size_t first = closed && boardNames_.size() > 4 ? 4 : 0;
        static constexpr std::array<std::string_view, 4> order{"South", "West", "North", "East"};
        for (size_t i = 0; i < 4; ++i) WriteResult(order[i], Name(first + i));

        std::vector<std::string> calls;
        for (auto& call : calls_) {
            // Note markers join the call before them, so "1C" and "(1)" become "1C(1)". A marker
            // with no call before it stands alone.
            if (!call.empty() && call.front() == '(' && !calls.empty()) calls.back() += call;
            else calls.push_back(call);
        }
        // Notes are written only when there is an auction for them to refer to.
        if (!calls.empty()) {
            for (size_t n = 0; n < notes_.size(); ++n) WriteResult("(" + std::to_string(n + 1) + ")", notes_[n]);
            WriteResult("Auction", JoinWithCommas(calls));
        }

        Contract contract;
        // A complete auction has at least four calls, so a shorter list is not replayed and the
        // result list is used instead.
        if (calls.size() >= 4) {
            const AuctionContract reached = ContractOfCalls(calls, dealer_);
            contract.known = true;
            contract.bid = reached.bid;
            contract.doubling = reached.doubling;
            // A passed-out auction has no declarer; South is stored so the Declarer line still
            // names a seat.
            contract.declarer = reached.declarer == NoSeat ? South : reached.declarer;
        } else if (const auto* entry = BoardEntry(results_, closed)) {
            contract = ContractFromResult(*entry);
        }
        if (contract.known) WriteContract(contract);
        // The board score is written even when no contract could be found.
        WriteBoardScore();

        calls_.clear();
        notes_.clear();
        play_.clear();
        claim_.reset();
        open_ = false;
    }

    void WriteContract(const Contract& contract) {
        const bool passedOut = contract.bid == Pass;
        WriteResult("Contract", ContractTextOf(contract));
        WriteResult("Declarer", std::string(1, SeatLetters[contract.declarer]));
        std::optional<int> tricks = contract.tricks;
        if (!passedOut) {
            const auto played = ArrangePlay(play_, contract.declarer, StrainOf(contract.bid));
            // Tricks come from the result list first, then from a claim of 0 to 13, then from the
            // tricks counted in the play.
            if (!tricks && claim_ && *claim_ >= 0 && *claim_ <= 13) tricks = claim_;
            if (!tricks && !play_.empty()) tricks = played.declarerTricks;
            // The play is written even when the tricks came from the result list.
            if (!played.places.empty()) WriteResult("Play", JoinWithCommas(played.places));
        } else {
            tricks = 0;
        }
        // Without a result list, a claim or any play the outcome is unknown: no result is
        // made up, so the board stays open to be played.
        if (!tricks) return;
        WriteResult("Result", std::to_string(*tricks));
        const int score = ContractScore(contract.bid, contract.doubling, contract.declarer, *tricks,
                                        SeatVulnerable(vulnerability_, contract.declarer));
        WriteResult("Score", "NS " + std::to_string(score));
    }

    void WriteBoardScore() {
        const long index = 2L * (board_ - firstBoard_);
        std::string value = "0.0";
        // Board scores come in pairs, north-south first. The score is 0.0 unless both entries of
        // the pair exist.
        if (index >= 0 && boardScores_.size() >= static_cast<size_t>(index) + 2) {
            value = boardScores_[static_cast<size_t>(index)];
            if (value.empty()) {
                const std::string& other = boardScores_[static_cast<size_t>(index) + 1];
                // An empty north-south entry takes the east-west one with its sign turned: "3"
                // gives "-3" and "-2.5" gives "2.5".
                value = other.empty() ? "0.0" : other.front() == '-' ? other.substr(1) : "-" + other;
            }
        }
        const size_t percent = value.find('%');
        // A percent sign marks matchpoints and also sets the deal's Scoring to MP; any other value
        // is taken as IMPs.
        if (percent != std::string::npos) {
            WriteDeal("Scoring", "MP");
            WriteResult("ScoreMP", "NS " + value.substr(0, percent));
        } else {
            WriteResult("ScoreIMP", "NS " + value);
        }
    }

    DealFileSections out_;
    std::vector<std::string> messages_;
    std::string date_;
    // Event-wide values from the "vg" tag; fallbackEvent_ comes from "mn" and is used when the
    // event is not given.
    std::string event_, fallbackEvent_, segment_, scoring_, homeTeam_, visitTeam_;
    int homeCarry_ = 0, visitCarry_ = 0, firstBoard_ = 1;
    // results_ and boardScores_ hold two entries per board from firstBoard_ on. names_ is the last
    // name list read, and boardNames_ is the list used for the open board.
    std::vector<std::string> results_, names_, boardNames_, boardScores_;
    int board_ = 1;
    // Counts deal sections; both rooms of one board share a count.
    int dealCounter_ = 0;
    bool open_ = false;
    bool sawBoard_ = false;
    // Set once the open board has its deal, so a further deal starts the next board.
    bool dealRead_ = false;
    char room_ = 'o';
    std::string dealSection_ = DealSectionName(1), resultSection_ = DealSectionName(1) + ".o";
    TSeat dealer_ = South;
    Vulnerability vulnerability_ = VulNone;
    std::vector<std::string> calls_, notes_;
    std::vector<CardCode> play_;
    std::optional<int> claim_;
};

bool TwoDigits(std::string_view name, long at, int& value) {
    // The characters at at and at+1 must both be digits; a position outside the name gives false.
    if (at < 0 || static_cast<size_t>(at) + 2 > name.size()) return false;
    const char a = name[static_cast<size_t>(at)];
    const char b = name[static_cast<size_t>(at) + 1];
    if (!std::isdigit(static_cast<unsigned char>(a)) || !std::isdigit(static_cast<unsigned char>(b))) return false;
    value = (a - '0') * 10 + (b - '0');
    return true;
}

}  // namespace

DealFileImport ImportLin(const std::vector<std::string>& lines, std::string_view eventDate) {
    return LinReader(eventDate).Run(lines);
}

std::optional<std::string> EventDateFromFileName(std::string_view name) {
    for (size_t i = 0; i < name.size(); ++i) {
        // Looks for two-digit fields around a dash at i, with a second dash three places on.
        if (name[i] != '-' || i + 3 >= name.size() || name[i + 3] != '-') continue;
        const long at = static_cast<long>(i);
        int a = 0, b = 0, c = 0;
        if (!TwoDigits(name, at - 2, a) || !TwoDigits(name, at + 1, b) || !TwoDigits(name, at + 4, c)) continue;
        // A zero in the first or second field means the text is no date.
        if (a * b <= 0) continue;
        // Years up to 50 become 20xx and later ones 19xx. The first two fields are copied as they
        // stand after the year.
        const int year = c <= 50 ? 2000 + c : 1900 + c;
        return std::to_string(year) + "." + std::string(name.substr(i - 2, 2)) + "." + std::string(name.substr(i + 1, 2));
    }
    return std::nullopt;
}

}  // namespace corvane
