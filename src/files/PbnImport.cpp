#include "files/PbnImport.h"

#include "cards/Cards.h"
#include "files/PbnReader.h"
#include "files/HandFileKeys.h"

#include <array>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace corvane {

namespace {

// "#" takes the value of the same tag in the nearest earlier game; "##text" sets text for
// this game and every later game that does not give the tag itself. Games are resolved in order.
class Inheritance {
  public:
    void Resolve(PbnGame& game) {
        std::set<std::string> given;
        for (auto& tag : game.tags) {
            if (tag.value == "#") {
                tag.value = last_[tag.name];
            } else if (tag.value.rfind("##", 0) == 0) {
                tag.value.erase(0, 2);
                bool replaced = false;
                for (auto& [name, value] : standing_) {
                    if (name == tag.name) {
                        value = tag.value;
                        replaced = true;
                    }
                }
                if (!replaced) standing_.emplace_back(tag.name, tag.value);
            }
            last_[tag.name] = tag.value;
            given.insert(tag.name);
        }
        for (const auto& [name, value] : standing_) {
            if (given.count(name)) continue;
            game.tags.push_back(PbnTagPair{name, value, {}, {}});
            last_[name] = value;
        }
    }

  private:
    std::unordered_map<std::string, std::string> last_;
    std::vector<std::pair<std::string, std::string>> standing_;
};

const PbnTagPair* FindTag(const PbnGame& game, std::string_view name) {
    const PbnTagPair* found = nullptr;
    for (const auto& tag : game.tags) {
        if (tag.name == name) found = &tag;
    }
    return found;
}

// What the first reading of the file keeps of each game: enough to number its board and name
// its result section.
struct GameIndex {
    std::vector<int>
        boards;  // by distinct deals; a game without a deal stays on the previous board
    std::vector<std::optional<std::string>> tables;
    std::vector<std::optional<std::string>> norths;
    std::unordered_map<std::string, int> deals;  // lower-cased deal -> board
    int board = 1;

    void Add(const PbnGame& game) {
        if (const auto* deal = FindTag(game, "Deal")) {
            const auto [at, added] = deals.emplace(LowerCase(deal->value), static_cast<int>(deals.size()) + 1);
            board = at->second;
        }
        boards.push_back(board);
        const auto* table = FindTag(game, "Table");
        const auto* north = FindTag(game, "North");
        tables.push_back(table ? std::optional(table->value) : std::nullopt);
        norths.push_back(north ? std::optional(north->value) : std::nullopt);
    }
};

// The result-section suffix of each game: the table names when they vary, otherwise "o" for
// the first game's North player and "c" for other players. Two games of one board never share
// a result section: a later one gets a number after its suffix.
std::vector<std::string> GameSuffixes(const GameIndex& games) {
    const auto& tables = games.tables;
    const auto& norths = games.norths;
    std::vector<std::string_view> tableList;
    for (const auto& table : tables) {
        if (table) tableList.push_back(*table);
    }
    int changes = 0;
    for (size_t i = 1; i < tableList.size(); ++i) changes += tableList[i] != tableList[i - 1];

    std::vector<std::string> suffixes;
    std::optional<std::string> firstNorth;
    for (const auto& north : norths) {
        if (north) {
            firstNorth = north;
            break;
        }
    }
    for (size_t i = 0; i < tables.size(); ++i) {
        std::string suffix = "o";
        if (changes > 0 || tableList.size() == 1) {
            if (tables[i]) suffix = *tables[i];
        } else if (norths[i] && firstNorth) {
            suffix = *norths[i] == *firstNorth ? "o" : "c";
        }
        suffixes.push_back(suffix);
    }
    // A board's games numbered one by one: each name remembers the number its next repeat
    // tries first, so a deal played thousands of times is still read in linear time.
    std::unordered_set<std::string> used;
    std::unordered_map<std::string, int> nextNumber;
    for (size_t i = 0; i < suffixes.size(); ++i) {
        const std::string base = DealSectionName(games.boards[i]) + ".";
        const std::string wanted = LowerCase(base + suffixes[i]);
        std::string name = wanted;
        if (used.count(name)) {
            int& n = nextNumber.try_emplace(wanted, 2).first->second;
            do {
                name = wanted + std::to_string(n++);
            } while (used.count(name));
            suffixes[i] += std::to_string(n - 1);
        }
        used.insert(std::move(name));
    }
    return suffixes;
}

// The third field of each three-field row. OptimumResultTable rows naming a seat and a strain
// are put in the order the hand file keeps (seats N E S W, strains C D H S NT), whatever order
// the file lists them in.
std::string TableValues(const PbnTagPair& tag) {
    std::vector<std::string> values;
    std::array<std::string, 20> placed;
    int placedCount = 0;
    for (const auto& row : tag.tableRows) {
        const auto fields = CommaTextTokens(row);
        if (fields.size() != 3 || row.find(',') != std::string::npos) continue;
        values.push_back(fields[2]);
        const auto seat = SeatLetters.find(UpperCase(fields[0]));
        const std::string strain = UpperCase(fields[1]);
        size_t strainIndex = strain == "NT" || strain == "N" ? 4 : StrainLetters.find(strain);
        if (strain.size() != 1 && strain != "NT") strainIndex = std::string::npos;
        if (fields[0].size() != 1 || seat == std::string_view::npos || strainIndex > 4) continue;
        auto& slot = placed[seat * 5 + strainIndex];
        if (slot.empty()) ++placedCount;
        slot = fields[2];
    }
    if (tag.name == "OptimumResultTable" && placedCount == 20 && values.size() == 20) {
        return JoinWithCommas(std::vector<std::string>(placed.begin(), placed.end()));
    }
    return JoinWithCommas(values);
}

// "=1=" after a call becomes "(1)", the form the hand file keeps.
void NoteReferencesToParentheses(std::vector<std::string>& calls) {
    for (const auto& call : calls) {
        if (!call.empty() && call.front() == '(') return;
    }
    for (auto& call : calls) {
        const size_t first = call.find('=');
        if (first == std::string::npos) continue;
        call[first] = '(';
        const size_t second = call.find('=', first + 1);
        if (second != std::string::npos) call[second] = ')';
    }
}

// The play list is positional (four entries a trick), so only cards and "-" placeholders may
// take a place: the end mark "*", note references and annotation glyphs are left out.
std::vector<std::string> PlayEntries(const std::vector<std::string>& tokens) {
    std::vector<std::string> cards;
    for (std::string token : tokens) {
        if (token == "*" || token.front() == '=' || token.front() == '$') continue;
        while (token.size() > 1 && (token.back() == '!' || token.back() == '?')) token.pop_back();
        cards.push_back(std::move(token));
    }
    return cards;
}

}  // namespace

DealFileImport ImportPbn(const std::vector<std::string>& lines) {
    // Two readings, one game at a time: the first numbers the boards and names the rooms, which
    // take the whole file to decide; the second writes each game. A big file is never held as
    // games beside its sections.
    std::vector<std::string> errors;
    GameIndex games;
    {
        Inheritance inheritance;
        ScanPbn(
            lines,
            [&](PbnGame& game) {
                inheritance.Resolve(game);
                games.Add(game);
            },
            errors);
    }
    const auto suffixes = GameSuffixes(games);
    const auto& boards = games.boards;

    DealFileSections out;
    std::vector<std::string> unlisted;  // in order of first appearance
    std::unordered_set<std::string> unlistedSeen;
    Inheritance inheritance;
    size_t g = 0;
    std::vector<std::string> again;  // the second reading finds the same damage
    ScanPbn(
        lines,
        [&](PbnGame& game) {
            inheritance.Resolve(game);
            const std::string dealSection = DealSectionName(boards[g]);
            const std::string resultSection = dealSection + "." + suffixes[g];
            const bool hasRoom = FindTag(game, "Room") != nullptr;
            for (const auto& tag : game.tags) {
                if (tag.name.empty()) continue;
                const int index = PbnTagIndex(tag.name);
                const std::string& section =
                    index >= 0 && IsResultLevelTag(index) ? resultSection : dealSection;
                if (index < 0 && unlistedSeen.insert(tag.name).second) unlisted.push_back(tag.name);
                switch (index) {
                case tag::Board:
                    out.Write(section, "Board", std::to_string(IntegerFrom(tag.value).value_or(1)));
                    break;
                case tag::OptimumResultTable:
                case tag::TotalScoreTable:
                    out.Write(section, tag.name, TableValues(tag));
                    break;
                case tag::Note: {
                    const size_t colon = tag.value.find(':');
                    const auto number = colon == std::string::npos
                                            ? std::nullopt
                                            : IntegerFrom(tag.value.substr(0, colon));
                    if (number) {
                        out.Write(section, "(" + std::to_string(*number) + ")",
                                  tag.value.substr(colon + 1));
                    } else {
                        out.Write(section, tag.name, tag.value);
                    }
                    break;
                }
                case tag::Auction: {
                    if (tag.tokens.empty()) break;
                    auto calls = tag.tokens;
                    NoteReferencesToParentheses(calls);
                    out.Write(section, tag.name, JoinWithCommas(calls));
                    break;
                }
                case tag::Play: {
                    const auto cards = PlayEntries(tag.tokens);
                    if (!cards.empty()) out.Write(section, tag.name, JoinWithCommas(cards));
                    break;
                }
                default:
                    out.Write(section, tag.name, tag.value);
                    break;
                }
                // The room the file names stays; the suffix stands in only for a game without one.
                if (!hasRoom) out.Write(section, "Room", suffixes[g]);
            }
            ++g;
        },
        again);
    DealFileImport result{out.TakeLines(), std::move(errors)};
    result.messages.insert(result.messages.end(), unlisted.begin(), unlisted.end());
    result.unlistedTags = unlisted.size();
    return result;
}

}  // namespace corvane
