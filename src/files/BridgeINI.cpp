/*
 * Holds a deal file as a sorted INI store. Each board has a deal section, and its result sections
 * follow it in name order, one per player name. Open converts the file with OpenDealFile, chooses
 * between the converted lines and an existing ".ini" beside it, then recompares every board that
 * has several results. LoadBoard fills Record from a deal section and LoadResult lays one result
 * section over it; both clear ErrorList and return the error count. RecordResult writes a player's
 * result, recompares the board, reloads that result and saves. The board-status questions look at
 * result sections' Score lines, where "-999" marks a started but unscored board.
 */
#include "files/BridgeINI.h"

#include "cards/BoardComparison.h"
#include "cards/CallText.h"
#include "cards/ContractScore.h"
#include "files/DealFile.h"
#include "files/HandFields.h"
#include "files/IniCollation.h"
#include "platform/FileIo.h"
#include "platform/Trash.h"

#include <algorithm>
#include <bitset>
#include <cctype>
#include <filesystem>

namespace corvane {

namespace {

namespace fs = std::filesystem;

// Uppercases byte by byte, so contract and call texts compare regardless of case.
std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Linear search over PbnTags ignoring case; -1 for a name that is no tag.
int TagIndex(std::string_view name) {
    for (int i = 0; i < PbnTagCount; ++i) {
        if (SameName(PbnTags[i], name)) return i;
    }
    return -1;
}

// The defaults are an undoubled Pass, valid.
struct ContractReading {
    CallCode Contract = Pass;
    int Doubling = 0;
    bool Valid = true;
};

// Text that reads as neither Pass nor a bid is invalid, with Pass left as the contract. Doubling
// is 2 when "XX" appears anywhere, else 1 for any 'X': "4SXX" gives 2 and "3ntx" gives 1.
ContractReading ReadContract(std::string_view text) {
    const std::string upper = Upper(text);
    ContractReading r;
    const CallCode code = CallFromText(upper);
    if (code != Pass && !IsBid(code)) {
        r.Valid = false;
        return r;
    }
    r.Contract = code;
    r.Doubling = upper.find("XX") != std::string::npos ? 2 : upper.find('X') != std::string::npos ? 1 : 0;
    return r;
}

// The North-South score of a result from its stored values; an empty Score is computed from
// the contract and the tricks. A contract with neither tricks nor a score was never played out
// (an imported table whose result went unrecorded): it has no score, not one of 0 tricks.
int ResultScore(std::string_view score, std::string_view result, const ContractReading& contract,
                TSeat declarer, int tricks, Vulnerability vul) {
    // "-999" is the marker BoardStatus reads as a started board.
    if (score == "-999") return NotPlayedScore;
    // A readable stored score takes priority over any recomputation.
    if (const auto read = ScoreFromText(score, declarer)) return *read;
    if (score.empty() && result.empty() && IsBid(contract.Contract)) return NotPlayedScore;
    // Reached by a bid with a result but no score, or by a Pass with neither, which IsBid excludes
    // above.
    return ContractScore(contract.Contract, contract.Doubling, declarer, tricks,
                         DeclarerVulnerable(vul, Side(declarer)));
}

// A missing or unreadable letter means South, the declarer a default result holds.
TSeat DeclarerOf(std::string_view value) { return SeatFromLetter(value).value_or(South); }

int TricksOf(std::string_view value, TSeat declarer) {
    std::string ignored;
    // A failed or negative trick count becomes 0.
    return std::max(TricksFromResult(value, declarer, ignored).value_or(0), 0);
}

// Drops a leading '_', everything from the first '.', then trailing spaces: "_7 .2" becomes "7".
// What is left must parse whole, as ParseInteger requires.
std::optional<int> DisplayNumber(std::string_view text) {
    if (!text.empty() && text.front() == '_') text.remove_prefix(1);
    text = text.substr(0, text.find('.'));
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::int32_t n = 0;
    if (!TBigIniFile::ParseInteger(text, n)) return std::nullopt;
    return n;
}

// The suit's letter followed by the rank's character.
std::string PlayEntry(CardCode card) {
    std::string text;
    text += StrainLetters[SuitOf(card)];
    text += RankChars[RankOf(card)];
    return text;
}

// Needs at least four calls, each non-empty and read as Pass. Three passes alone are not a
// passed-out board.
bool PassedOut(const std::vector<std::string>& calls) {
    return calls.size() >= 4 &&
           std::all_of(calls.begin(), calls.end(), [](const std::string& call) {
               return !call.empty() && CallFromText(Upper(call)) == Pass;
           });
}

}  // namespace

// A missing section is not unfinished. Lines without '=' are ignored, seat and comparison tags are
// skipped, and the Auction is kept for the check below.
bool IsUnfinishedResult(const TBigIniFile& file, std::string_view section) {
    const int index = file.Sections().IndexOf(section);
    if (index < 0) return false;
    // Only what WriteDefaultResult and StoreAuction write, with the default's values, and the
    // comparison CompareResults writes into every result of the board when another is scored:
    // a deal file's result always brings more (its Room, Table, Score or other tags).
    std::vector<std::string> calls;
    int defaults = 0;
    for (const auto& line : file.Sections().Lines(index)) {
        std::string_view name;
        if (!IniLineName(line, name)) continue;
        const int t = TagIndex(name);
        const std::string_view value = IniLineValue(line);
        if (t == tag::North || t == tag::East || t == tag::South || t == tag::West ||
            t == tag::ScoreIMP || t == tag::ScoreMP)
            continue;
        if (t == tag::Auction) {
            calls = SplitCommaList(value);
            continue;
        }
        const bool isDefault = (t == tag::Declarer && value == "S") ||
                               (t == tag::Contract && value == "Pass") ||
                               (t == tag::Result && value == "0");
        // Any other line, or a default tag holding another value, means real content.
        if (!isDefault) return false;
        ++defaults;
    }
    // A finished auction of four passes is a board passed out, played and scoring nothing.
    return defaults == 3 && !PassedOut(calls);
}

// ---- opening

TBridgeINI::TBridgeINI(const std::string& path) : TBiggerINIFile(std::string(), true) { Open(path); }

// No path is set, so UpdateFile writes nothing for a store built this way.
TBridgeINI::TBridgeINI(std::vector<std::string> handFileLines) : TBiggerINIFile(std::string(), true) {
    LoadLines(std::move(handFileLines));
    // Starts at the number of the first section in name order.
    HandNumber = FirstBoard();
}

void TBridgeINI::Open(const std::string& path) {
    // fileType_ is the extension without its dot, uppercased: "deal.pbn" gives "PBN".
    std::string extension = fs::path(path).extension().string();
    if (!extension.empty()) extension.erase(0, 1);
    fileType_ = Upper(extension);

    OpenedDealFile opened = OpenDealFile(path);
    // The store's path is the ".ini" that OpenDealFile names, which may differ from the file
    // opened.
    SetPath(opened.iniPath);
    platform::RemoveStaleTemporaries(Path());  // left by a save that was killed
    openMessages_ = std::move(opened.messages);
    openUnlistedTags_ = opened.unlistedTags;
    openedName_ = fs::path(path).filename().string();
    // A conversion error both blocks saving and appears among the reading messages.
    if (!opened.error.empty()) {
        SetOpenError(opened.error);
        openMessages_.push_back(opened.error);
    }

    // Text that comes from another name is saved over the ".ini" beside it: that file goes to
    // the trash first (conversions have seen to it already), and when it cannot, or when there
    // is nothing to read, the ".ini" itself is opened so it is never overwritten.
    std::error_code ec;
    const bool otherName = fs::path(opened.iniPath) != fs::path(path);
    // A source that exists but failed to convert does not count as read.
    const bool sourceRead = fs::exists(path, ec) && opened.error.empty();
    bool keepIni = otherName && !sourceRead;
    if (otherName && sourceRead && opened.kind != DealFileKind::Pbn && opened.kind != DealFileKind::Lin &&
        opened.kind != DealFileKind::Cbf && fs::exists(opened.iniPath, ec)) {
        const std::string error = platform::MoveToTrash(opened.iniPath);
        if (!error.empty()) openMessages_.push_back(error);
        // The ".ini" is kept and read only when moving it to the trash failed.
        keepIni = !error.empty();
    }
    if (keepIni) {
        std::string text;
        std::string error;
        // A failed read records an open error so the ".ini" is never overwritten. A missing ".ini"
        // leaves the text empty and the store empty.
        if (platform::ReadWholeFile(opened.iniPath, text, error) == platform::ReadOutcome::Failed)
            SetOpenError(error);
        LoadText(text);
    } else {
        LoadLines(std::move(opened.lines));
        // Converted text is marked modified so the first save creates the ".ini".
        if (otherName && sourceRead) SetModified(true);
    }

    // Comparisons are recomputed on open; WriteString sets modified only where a stored ScoreIMP
    // or ScoreMP differs.
    for (int board : Boards()) {
        if (ResultSections(board).size() >= 2) CompareResults(board);
    }
    ErrorList.clear();
    HandNumber = FirstBoard();
}

// ---- loading

void TBridgeINI::AddError(std::string_view message, std::string_view value) {
    // Stored as "message : value".
    ErrorList.push_back(std::string(message) + " : " + std::string(value));
}

int TBridgeINI::DealSectionIndex(int board) const { return Sections().IndexOf(DealSectionName(board)); }

void TBridgeINI::ClearResultSlots() {
    // Only the result-level slots are cleared, so deal values from LoadBoard survive while the
    // previous result's values do not.
    for (int t : ResultLevelTags) Record.Values[t].clear();
    Record.Contract = Pass;
    Record.Doubling = 0;
    Record.Declarer = South;
    Record.Tricks = 0;
    Record.Score = NotPlayedScore;
    Record.ScoreIMP = Record.ScoreMP = 0;
    Record.Calls.clear();
    Record.Notes.clear();
    Record.Play.clear();
    Record.Players = {};
}

// The first line for each tag wins, and unknown names are skipped. When resultLevelOnly is set,
// deal-level tags inside a result section are ignored so they cannot override the deal.
void TBridgeINI::ReadSlots(int sectionIndex, bool resultLevelOnly) {
    std::bitset<PbnTagCount> seen;
    for (const auto& line : Sections().Lines(sectionIndex)) {
        std::string_view name;
        if (!IniLineName(line, name)) continue;
        const int t = TagIndex(name);
        if (t < 0 || seen[t] || (resultLevelOnly && !IsResultLevelTag(t))) continue;
        seen[t] = true;
        Record.Values[t] = std::string(IniLineValue(line).substr(0, MaxSlotValue));
    }
}

void TBridgeINI::ReadOptimum(int sectionIndex) {
    auto& v = Record.Values;
    const std::string& section = Sections().Name(sectionIndex);
    // Our own files keep the par under the names we write; take them when the usual ones are
    // absent, so a stored par reads back.
    if (v[tag::OptimumContract] == "?") {
        if (const std::string* line = FindLine(section, key::ParContract)) v[tag::OptimumContract] = IniLineValue(*line);
    }
    if (v[tag::OptimumScore] == "?") {
        if (const std::string* line = FindLine(section, key::OptimumResult)) v[tag::OptimumScore] = IniLineValue(*line);
    }

    OptimumData& o = Record.Optimum;
    o = OptimumData{};
    const auto table = SplitCommaList(v[tag::OptimumResultTable]);
    // Fewer than 20 entries leave the whole table at 0. Entry i fills row i / StrainCount, column
    // i % StrainCount, so rows fill in order.
    if (table.size() >= 20) {
        for (int i = 0; i < 20; ++i) {
            std::int32_t tricks = 0;
            o.Table[i / StrainCount][i % StrainCount] =
                TBigIniFile::ParseInteger(table[i], tricks) ? tricks : 0;
        }
    }
    std::string contract = v[tag::OptimumContract];
    // An empty or one-character contract, such as "?", means there is no par; the declarer falls
    // back to the dealer.
    if (contract.size() <= 1) {
        o.Declarer = Record.Dealer;
        return;
    }
    // A par written for display ("4~S N/S") reads like the plain form.
    std::erase(contract, '~');
    // Only the text before the first blank is the contract. For "4S N" the declarer comes from the
    // 'N' after the blank when OptimumDeclarer gives no seat.
    const ContractReading par = ReadContract(contract.substr(0, contract.find(' ')));
    o.Contract = par.Valid ? par.Contract : Pass;
    if (const auto seat = SeatFromLetter(v[tag::OptimumDeclarer])) {
        o.Declarer = *seat;
    } else if (const auto blank = contract.find(' '); blank != std::string::npos) {
        o.Declarer = SeatFromLetter(contract.substr(blank + 1, 1)).value_or(South);
    } else {
        o.Declarer = South;
    }
    o.Tricks = o.Table[o.Declarer][StrainOf(o.Contract)];
    // Read from North's side; unreadable text gives 0.
    o.Score = ScoreFromText(v[tag::OptimumScore], North).value_or(0);
}

int TBridgeINI::LoadBoard(int n) {
    const int index = DealSectionIndex(n);
    // A deal section with one line or none counts as missing: -1, and Record is left untouched.
    if (index < 0 || Sections().Lines(index).size() <= 1) return -1;
    ErrorList.clear();
    HandRecord& r = Record;
    ClearResultSlots();
    // Every value is cleared, not only the result-level ones, since a new board starts fresh.
    for (auto& value : r.Values) value.clear();
    r.Optimum = OptimumData{};
    HandNumber = n;
    r.SectionName = Sections().Name(index);
    r.ResultSuffix.clear();

    ReadSlots(index, false);
    auto& v = r.Values;
    // Absent tags up to LastQueriedTag become "?", the unknown marker that WriteDeal skips for
    // some keys.
    for (int t = 0; t <= LastQueriedTag; ++t) {
        if (v[t].empty()) v[t] = "?";
    }
    // A missing Board tag takes the section's own number.
    if (v[tag::Board] == "?") v[tag::Board] = std::to_string(n);
    if (!ValidHandDate(v[tag::Date])) v[tag::Date] = "?";
    if (const auto dealer = SeatFromLetter(v[tag::Dealer])) {
        r.Dealer = *dealer;
    } else {
        r.Dealer = South;
        AddError(std::string(PbnTags[tag::Dealer]) + " not N,E,S, or  W", v[tag::Dealer]);
    }
    // Scoring is matched, ignoring case, only in a team match, and its position in ScoringTexts is
    // the mode. An unknown text gives ImpScoring plus an error.
    if (TeamMatch) {
        const std::string scoring = Upper(v[tag::Scoring]);
        const auto at = std::find_if(ScoringTexts.begin(), ScoringTexts.end(),
                                     [&](std::string_view s) { return Upper(s) == scoring; });
        r.Scoring = at == ScoringTexts.end() ? ImpScoring : static_cast<ScoringMode>(at - ScoringTexts.begin());
        if (at == ScoringTexts.end()) AddError("Scoring Mode is invalid", v[tag::Scoring]);
    }
    r.Vul = VulnerabilityFromText(v[tag::Vulnerable]);
    if (const std::string error = ParseHandFileDeal(v[tag::Deal], r.Holdings); !error.empty())
        AddError(error, v[tag::Deal]);
    ReadOptimum(index);
    // SavedDealValues keeps a snapshot of the values as loaded.
    r.SavedDealValues = v;
    // 0 means the board read without problems.
    return static_cast<int>(ErrorList.size());
}

int TBridgeINI::LoadResult(std::string_view section) {
    const int index = Sections().IndexOf(section);
    if (index < 0) return -1;
    ErrorList.clear();
    HandRecord& r = Record;
    ClearResultSlots();
    r.SectionName = Sections().Name(index);
    r.ResultSuffix = SectionSuffix(r.SectionName);
    // Record.Vul is not reset by ClearResultSlots; the score below uses the value from the last
    // LoadBoard, so that call must come first for the same board.
    ReadSlots(index, true);
    auto& v = r.Values;

    const ContractReading contract = ReadContract(v[tag::Contract]);
    // An invalid contract is recorded as an error and scored as Pass.
    if (!contract.Valid) AddError(" invalid Contract", v[tag::Contract]);
    r.Contract = contract.Contract;
    r.Doubling = contract.Doubling;
    r.Declarer = DeclarerOf(v[tag::Declarer]);
    std::string normalized;
    if (const auto tricks = TricksFromResult(v[tag::Result], r.Declarer, normalized)) {
        r.Tricks = std::max(*tricks, 0);
        // The normalized Result text replaces the stored one when TricksFromResult gives one.
        if (!normalized.empty()) v[tag::Result] = normalized;
    } else {
        AddError(" invalid Result", v[tag::Result]);
        r.Tricks = 0;
    }
    for (int s = 0; s < SeatCount; ++s) {
        const std::string& name = v[PlayerTags[s]];
        // A missing player name shows as "--".
        r.Players[s] = name.empty() ? "--" : name;
    }
    r.Calls = SplitCommaList(v[tag::Auction]);
    r.Play = SplitCommaList(Upper(v[tag::Play]));
    // An untouched default result is not scored, although its Pass would otherwise compute one.
    r.Score = IsUnfinishedResult(*this, r.SectionName)
                  ? NotPlayedScore
                  : ResultScore(v[tag::Score], v[tag::Result], contract, r.Declarer, r.Tricks, r.Vul);
    r.ScoreIMP = ComparisonFromText(v[tag::ScoreIMP], r.Declarer);
    r.ScoreMP = ComparisonFromText(v[tag::ScoreMP], r.Declarer);
    // A Note tag takes priority. Otherwise keys "(1)", "(2)" and so on are read until the first
    // gap, each kept as "key=value": with (1), (2) and (4) present, only the first two are read.
    if (FindLine(r.SectionName, PbnTags[tag::Note])) {
        r.Notes = SplitCommaList(v[tag::Note]);
    } else {
        for (int n = 1;; ++n) {
            const std::string key = "(" + std::to_string(n) + ")";
            const std::string* line = FindLine(r.SectionName, key);
            if (!line) break;
            r.Notes.push_back(key + "=" + std::string(IniLineValue(*line)));
        }
    }
    r.SavedDealValues = v;
    return static_cast<int>(ErrorList.size());
}

// ---- questions

std::vector<std::string> TBridgeINI::ResultSections(int board) const {
    // Relies on a board's result sections sorting directly after its deal section, and stops at
    // the first section that is not one of them.
    std::vector<std::string> names;
    const int index = DealSectionIndex(board);
    if (index < 0) return names;
    const auto& s = Sections();
    for (int i = index + 1; i < s.Count(); ++i) {
        const std::string& name = s.Name(i);
        if (!IsResultSection(name) || SectionNumber(name) != board) break;
        names.push_back(name);
    }
    return names;
}

int TBridgeINI::ResultsWithAuction() const {
    int count = 0;
    for (const auto& name : ResultSections(HandNumber)) {
        // Counts only results whose Auction is not empty.
        if (!ReadString(name, PbnTags[tag::Auction], "").empty()) ++count;
    }
    return count;
}

ReadingReport TBridgeINI::OpenReport() const {
    ReadingReport report;
    report.FileName = openedName_;
    report.DealsRead = BoardCount();
    // The last openUnlistedTags_ messages are kept-tag notices and the ones before them are
    // problems: 5 messages with 2 unlisted tags give 3 problems and 2 kept tags.
    const auto tags = openMessages_.end() - static_cast<std::ptrdiff_t>(openUnlistedTags_);
    report.Problems.assign(openMessages_.begin(), tags);
    report.KeptTags.assign(tags, openMessages_.end());
    return report;
}

int TBridgeINI::BoardCount() const { return static_cast<int>(Boards().size()); }

int TBridgeINI::FirstBoard() const {
    // 0 for an empty store or a negative section number.
    return Sections().Count() == 0 ? 0 : std::max(SectionNumber(Sections().Name(0)), 0);
}

int TBridgeINI::LastBoard() const {
    const auto& s = Sections();
    if (s.Count() == 0) return 0;
    const int last = SectionNumber(s.Name(s.Count() - 1));
    // Up to 99 the name order is the numeric order; beyond it every deal section is looked at.
    if (last >= 0 && last < 99) return last;
    const auto boards = Boards();
    return boards.empty() ? 0 : std::max(*std::max_element(boards.begin(), boards.end()), 0);
}

// The longest run of consecutive result sections anywhere in the store.
int TBridgeINI::MaxResults() const {
    int most = 0;
    int run = 0;
    const auto& s = Sections();
    for (int i = 0; i < s.Count(); ++i) {
        run = IsResultSection(s.Name(i)) ? run + 1 : 0;
        most = std::max(most, run);
    }
    return most;
}

BoardState TBridgeINI::BoardStatus(int board, std::string_view player) const {
    // No Score line means NotStarted, "-999" means Started, and any other value means Played.
    const std::string* score = FindLine(ResultSectionName(board, player), PbnTags[tag::Score]);
    if (!score) return NotStarted;
    return IniLineValue(*score) == "-999" ? Started : Played;
}

bool TBridgeINI::PlayedBoard(int board, std::string_view name) const {
    for (const auto& section : ResultSections(board)) {
        const std::string* score = FindLine(section, PbnTags[tag::Score]);
        // Only results with a real score count. The name is matched, ignoring case, in any of the
        // four seats.
        if (!score || IniLineValue(*score) == "-999") continue;
        for (int t : PlayerTags) {
            if (SameName(ReadString(section, PbnTags[t], ""), name)) return true;
        }
    }
    return false;
}

// The number of each non-result section, in store order.
std::vector<int> TBridgeINI::Boards() const {
    std::vector<int> boards;
    const auto& s = Sections();
    for (int i = 0; i < s.Count(); ++i) {
        if (!IsResultSection(s.Name(i))) boards.push_back(SectionNumber(s.Name(i)));
    }
    return boards;
}

int TBridgeINI::FirstUnfinishedBoard(std::string_view player) const {
    for (int board : Boards()) {
        // When every board is played, this gives the last board; an empty store gives 0.
        if (BoardStatus(board, player) != Played) return board;
    }
    return LastBoard();
}

int TBridgeINI::LastPlayedBoard(std::string_view player) const {
    int last = 0;
    for (int board : Boards()) {
        if (BoardStatus(board, player) == Played) last = std::max(last, board);
    }
    return last;
}

// One past the highest board the player has started or played, or 1 when there is none.
int TBridgeINI::NextBoard(std::string_view player) const {
    int last = 0;
    for (int board : Boards()) {
        if (BoardStatus(board, player) != NotStarted) last = std::max(last, board);
    }
    return last + 1;
}

int TBridgeINI::FindBoard(std::string_view displayNumber) const {
    const auto wanted = DisplayNumber(displayNumber);
    if (!wanted) return -1;
    const auto& s = Sections();
    for (int i = 0; i < s.Count(); ++i) {
        const std::string& name = s.Name(i);
        if (IsResultSection(name)) continue;
        const std::string* board = FindLine(name, PbnTags[tag::Board]);
        // A deal without a Board line is matched by its section number. The section number is
        // returned even when the displayed number differs.
        const auto number = board ? DisplayNumber(IniLineValue(*board)) : SectionNumber(name);
        if (number == wanted) return SectionNumber(name);
    }
    return -1;
}

std::vector<std::string> TBridgeINI::PlayerNames() const {
    std::vector<std::string> names;
    const auto& s = Sections();
    for (int i = 0; i < s.Count(); ++i) {
        if (!IsResultSection(s.Name(i))) continue;
        for (int t : PlayerTags) {
            const std::string name = ReadString(s.Name(i), PbnTags[t], "");
            // Names are kept in first-seen order, unique by exact text.
            if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        }
    }
    return names;
}

// ---- changes

void TBridgeINI::DeleteBoard(int n) {
    // Results must go first, since ResultSections finds them through the deal section erased next.
    for (const auto& section : ResultSections(n)) EraseSection(section);
    EraseSection(DealSectionName(n));
}

void TBridgeINI::WriteOptimum(int board, std::string_view parContract, int score,
                              const std::array<int, 20>& tricks) {
    const std::string section = DealSectionName(board);
    // Nothing is written for a board without a deal section, so no section is created here.
    if (!SectionExists(section)) return;
    std::vector<std::string> counts;
    for (const int t : tricks) counts.push_back(std::to_string(t));
    WriteString(section, key::ParContract, parContract);
    // The score is stored as "NS n", the form ReadOptimum reads back from North's side.
    WriteString(section, key::OptimumResult, "NS " + std::to_string(score));
    WriteString(section, PbnTags[tag::OptimumResultTable], JoinCommaList(counts));
}

void TBridgeINI::WriteDeal(const DealWriting& writing) {
    auto& v = Record.Values;
    v[tag::Date] = writing.Today;
    v[tag::Competition] = writing.TeamMatch ? std::string(MatchCompetition) : std::string();
    // A missing or unknown Board value takes the current HandNumber.
    if (v[tag::Board].empty() || v[tag::Board] == "?") v[tag::Board] = std::to_string(HandNumber);
    // An out-of-range mode falls back to the IMP text.
    v[tag::Scoring] = ScoringTexts[writing.Mode < ScoringTexts.size() ? writing.Mode : ImpScoring];
    v[tag::Dealer] = std::string(1, SeatLetters[Record.Dealer & 3]);
    v[tag::Vulnerable] = VulnerabilityNames[Record.Vul & 3];
    v[tag::Deal] = PbnDealString(Record.Holdings, Record.Dealer);

    const std::string section = DealSectionName(HandNumber);
    Record.SectionName = section;
    SetCurrentSection(section);
    // Keys are written in DealSectionKeys order through WriteKey into this section. The two par
    // keys take their values from the optimum tags.
    for (std::string_view name : DealSectionKeys) {
        std::string_view value;
        bool skipUnknown = false;
        if (name == key::ParContract) {
            value = v[tag::OptimumContract];
            skipUnknown = true;
        } else if (name == key::OptimumResult) {
            value = v[tag::OptimumScore];
            skipUnknown = true;
        } else {
            const int t = TagIndex(name);
            value = v[t];
            skipUnknown = t == tag::Site || t == tag::HomeTeam || t == tag::VisitTeam ||
                          t == tag::OptimumResultTable;
        }
        // Empty values are never written. "?" is skipped only for Site, the team names and the par
        // keys; any other tag writes "?" as is.
        if (value.empty() || (skipUnknown && value == "?")) continue;
        WriteKey(name, value);
    }
}

void TBridgeINI::WriteDefaultResult(std::string_view player) {
    const std::string section = ResultSectionName(HandNumber, player);
    // An existing result is never overwritten, so only the first call writes the defaults
    // IsUnfinishedResult recognizes.
    if (SectionExists(section)) return;
    for (int t : {tag::North, tag::East, tag::South, tag::West}) WriteString(section, PbnTags[t], Record.Values[t]);
    WriteString(section, PbnTags[tag::Declarer], "S");
    WriteString(section, PbnTags[tag::Contract], "Pass");
    WriteString(section, PbnTags[tag::Result], "0");
}

std::string TBridgeINI::RecordResult(const HandOutcome& outcome) {
    // A Played result is never rewritten; the empty text reports nothing to do.
    if (BoardStatus(HandNumber, outcome.Player) == Played) return {};
    WriteDefaultResult(outcome.Player);
    const std::string section = ResultSectionName(HandNumber, outcome.Player);
    auto write = [&](int t, std::string_view value) { WriteString(section, PbnTags[t], value); };

    if (outcome.BidSystemNS != "?") write(tag::BidSystemNS, outcome.BidSystemNS);
    if (outcome.BidSystemEW != "?") write(tag::BidSystemEW, outcome.BidSystemEW);
    if (!outcome.Calls.empty()) write(tag::Auction, JoinCommaList(outcome.Calls));
    for (const auto& note : outcome.Explanations) {
        const auto eq = note.find('=');
        // Each explanation "key=value" becomes its own line in the section; one without '=' is
        // dropped.
        if (eq != std::string::npos) WriteString(section, note.substr(0, eq), note.substr(eq + 1));
    }
    write(tag::Contract, ContractText(outcome.Contract, outcome.Doubling));
    write(tag::Declarer, std::string(1, SeatLetters[outcome.Declarer & 3]));
    write(tag::Result, std::to_string(outcome.Tricks));
    if (outcome.Contract != Pass) {
        // Four slots per trick, 52 in all, initially "..". The seat after the declarer takes the
        // first slot of a trick and the declarer the last: with declarer 2, seat 3 gives (3-2+3)&3
        // = 0. The trick's winner is marked with '>'. A passed board writes no Play.
        std::vector<std::string> play(52, "..");
        for (std::size_t t = 0; t < outcome.Play.size() && t < 13; ++t) {
            const PlayedTrick& trick = outcome.Play[t];
            for (int seat = 0; seat < SeatCount; ++seat) {
                if (!IsCard(trick.Cards[seat])) continue;
                std::string entry = PlayEntry(trick.Cards[seat]);
                if (seat == trick.Winner) entry += '>';
                play[4 * t + ((seat - outcome.Declarer + 3) & 3)] = entry;
            }
        }
        write(tag::Play, JoinCommaList(play));
    }
    // A real score is always written, so the board now reads as Played and not "-999".
    write(tag::Score, "NS " + std::to_string(outcome.Score));

    CompareResults(HandNumber);
    // Reloading puts the recompared ScoreIMP and ScoreMP into Record before the text from Save is
    // returned.
    LoadResult(section);
    return Save();
}

void TBridgeINI::CompareResults(int board) {
    const auto sections = ResultSections(board);
    // With fewer than two results there is nothing to compare, and any existing comparison lines
    // stay.
    if (sections.size() < 2) return;
    const Vulnerability vul =
        VulnerabilityFromText(ReadString(DealSectionName(board), PbnTags[tag::Vulnerable], ""));
    std::vector<int> scores;
    for (const auto& section : sections) {
        const TSeat declarer = DeclarerOf(ReadString(section, PbnTags[tag::Declarer], ""));
        const ContractReading contract = ReadContract(ReadString(section, PbnTags[tag::Contract], ""));
        const std::string result = ReadString(section, PbnTags[tag::Result], "");
        const int tricks = TricksOf(result, declarer);
        // Unfinished results take part as NotPlayedScore.
        scores.push_back(IsUnfinishedResult(*this, section)
                             ? NotPlayedScore
                             : ResultScore(ReadString(section, PbnTags[tag::Score], ""), result,
                                           contract, declarer, tricks, vul));
    }
    const auto compared = CompareBoardResults(scores);
    // Both texts are written into every result. WriteString changes only lines whose text differs.
    for (std::size_t i = 0; i < compared.size() && i < sections.size(); ++i) {
        WriteString(sections[i], PbnTags[tag::ScoreIMP], compared[i].ImpText);
        WriteString(sections[i], PbnTags[tag::ScoreMP], compared[i].MpText);
    }
}

}  // namespace corvane
