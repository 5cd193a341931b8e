/*
 * Builds each side's table of bid definitions from the sequence file and the player's MyStyle
 * file. The sections are chosen by the two convention cards, and each entry gets a priority digit
 * from its section. SideDatabase::Finish sorts the entries and keeps one per sequence: the highest
 * digit, with ties going to the later section name. Find relies on that order. SequenceKey turns
 * an auction and a candidate call into a lookup key. FindDefinition tries that key and a few
 * derived keys. AddDefinition and RemoveDefinition change the files in place and write them out.
 */
#include "bidding/DefinitionDatabase.h"

#include "bidding/DefinitionLanguage.h"
#include "bidding/SectionConditions.h"
#include "cards/CallText.h"
#include "files/IniCollation.h"
#include "platform/FileIo.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace corvane {
namespace {

// Each byte goes through std::toupper, so only letters of the current C locale change.
std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr clamps its length, so a text shorter than the prefix just compares unequal.
    return text.substr(0, prefix.size()) == prefix;
}

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& n) { return SameName(n, name); });
}

// "__" counts as unset, just like an empty value.
bool IsUnset(std::string_view value) { return value.empty() || value == "__"; }

std::string Joined(const std::string& folder, std::string_view file) {
    return (std::filesystem::path(folder) / std::string(file)).string();
}

// Puts every entry of the section into the database with the priority digit; with a level
// limit, entries whose last opponent's call lies above it are left out.
void LoadSection(const TBiggerINIFile& file, int index, char priority, SideDatabase& database,
                 const std::string* levelLimit) {
    const TSectionList& sections = file.Sections();
    for (const std::string& line : sections.Lines(index)) {
        std::string_view key;
        // Lines with no name or an empty name are skipped. Sequences are stored in upper case
        // because Find compares them exactly.
        if (!IniLineName(line, key) || key.empty()) continue;
        std::string sequence = Upper(key);
        if (levelLimit != nullptr && !WithinLevelLimit(sequence, *levelLimit)) continue;
        // Each entry keeps its section's name and the raw value text.
        database.Add({std::move(sequence), priority, sections.Name(index),
                      std::string(IniLineValue(line))});
    }
}

// The definition text without the pad's date stamps, commas as blanks, upper case, ending in
// one blank.
std::string StoredDefinition(std::string_view definition) {
    std::string text;
    for (const std::string& token : DefinitionTokens(definition)) {
        // Date stamps are dropped: a token that starts with "MDY" and has at least 5 characters.
        // "MDY" on its own or "MDY1" stays.
        if (StartsWith(token, "MDY") && token.size() >= 5) continue;
        // Every kept token is followed by a blank, so the text ends in one. A definition with no
        // tokens gives empty text.
        text += token + ' ';
    }
    return text;
}

}  // namespace

// Splits on blanks, commas and underscores. Runs of separators give no empty names, so "A_B, C"
// gives A, B and C.
std::vector<std::string> AdditionalConventions(std::string_view value) {
    std::vector<std::string> names;
    std::string current;
    for (char c : value) {
        if (c == ' ' || c == ',' || c == '_') {
            if (!current.empty()) names.push_back(std::move(current));
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) names.push_back(std::move(current));
    return names;
}

// ---- DefinitionFiles

DefinitionFiles::DefinitionFiles(const std::string& dataFolder, const std::string& sectionOrderPath) {
    sequences_ = std::make_unique<TBiggerINIFile>(Joined(dataFolder, SequenceFileName), true);
    const std::string myStylePath = Joined(dataFolder, MyStyleFileName);
    // A missing MyStyle file is first created empty. If that fails, the error is recorded and
    // opening still goes on.
    if (!std::filesystem::exists(myStylePath)) {
        if (std::string error = platform::WriteFileAtomically(myStylePath, ""); !error.empty()) {
            messages_.push_back(std::move(error));
        }
    }
    myStyle_ = std::make_unique<TBiggerINIFile>(myStylePath, true);
    for (const TBiggerINIFile* file : {sequences_.get(), myStyle_.get()}) {
        // Open errors are collected in messages_ rather than stopping construction.
        if (!file->OpenError().empty()) messages_.push_back(file->OpenError());
    }
    std::string text;
    std::string error;
    switch (platform::ReadWholeFile(sectionOrderPath, text, error)) {
    case platform::ReadOutcome::Read: ReadSectionOrder(text); break;
    case platform::ReadOutcome::Missing: break;  // the order file is optional
    case platform::ReadOutcome::Failed: messages_.push_back(error); break;
    }
}

DefinitionFiles DefinitionFiles::FromTexts(std::string_view sequences, std::string_view myStyle,
                                           std::string_view sectionOrder) {
    DefinitionFiles files;
    // An empty file name gives a file that is filled from text instead of read from disk.
    files.sequences_ = std::make_unique<TBiggerINIFile>("", true);
    files.sequences_->LoadText(sequences);
    files.myStyle_ = std::make_unique<TBiggerINIFile>("", true);
    files.myStyle_->LoadText(myStyle);
    files.ReadSectionOrder(sectionOrder);
    return files;
}

DefinitionFiles DefinitionFiles::ReadOnly(const std::string& dataFolder,
                                          const std::string& sectionOrderPath) {
    std::array<std::string, 3> texts;
    std::vector<std::string> messages;
    const std::array<std::string, 3> paths = {Joined(dataFolder, SequenceFileName),
                                              Joined(dataFolder, MyStyleFileName), sectionOrderPath};
    for (std::size_t i = 0; i < paths.size(); ++i) {
        std::string error;
        // Only failed reads are reported. A missing file leaves its text empty and adds no
        // message.
        if (platform::ReadWholeFile(paths[i], texts[i], error) == platform::ReadOutcome::Failed) {
            messages.push_back(std::move(error));
        }
    }
    DefinitionFiles files = FromTexts(texts[0], texts[1], texts[2]);
    files.messages_ = std::move(messages);
    return files;
}

// Each line is read as "section=digit". Only the first character of the value counts, so
// "JACOBY=5x" gives '5'. Lines whose value does not start with a digit are skipped.
void DefinitionFiles::ReadSectionOrder(std::string_view text) {
    for (const std::string& line : SplitIniText(text)) {
        std::string_view name;
        const std::string_view value = IniLineValue(line);
        if (!IniLineName(line, name) || name.empty() || value.empty()) continue;
        if (value[0] < '0' || value[0] > '9') continue;
        priorities_.emplace_back(std::string(name), value[0]);
    }
}

// Returns the number 0, not the character '0', to mean no priority. '0' is itself a valid digit.
char DefinitionFiles::SectionPriority(std::string_view section) const {
    for (const auto& [name, digit] : priorities_) {
        if (SameName(name, section)) return digit;
    }
    return 0;
}

// ---- SideDatabase

void SideDatabase::Finish() {
    // Sorts by sequence, then by priority, then by section name. The last entry of each run of
    // equal sequences therefore has the highest digit ('9' beats '0'), and ties go to the later
    // section name.
    std::sort(entries_.begin(), entries_.end(), [](const DefinitionEntry& a, const DefinitionEntry& b) {
        if (a.Sequence != b.Sequence) return a.Sequence < b.Sequence;
        if (a.Priority != b.Priority) return a.Priority < b.Priority;
        return CompareNames(a.Section, b.Section) < 0;
    });
    // Keep the last of each run of equal sequences.
    std::vector<DefinitionEntry> kept;
    kept.reserve(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // For example, "1H-2H" entries with priorities '0' and '5' are reduced to the '5' one.
        if (i + 1 < entries_.size() && entries_[i + 1].Sequence == entries_[i].Sequence) continue;
        kept.push_back(std::move(entries_[i]));
    }
    entries_ = std::move(kept);
}

const DefinitionEntry* SideDatabase::Find(std::string_view sequence) const {
    // This binary search needs the order that Finish sets up.
    const auto it = std::lower_bound(
        entries_.begin(), entries_.end(), sequence,
        [](const DefinitionEntry& e, std::string_view s) { return e.Sequence < s; });
    return it != entries_.end() && it->Sequence == sequence ? &*it : nullptr;
}

// ---- Assembly

SideDatabase BuildSideDatabase(const DefinitionFiles& files, SideCardAccess& side,
                               SideCardAccess& opponents) {
    SideDatabase database;
    // On both cards, each additional convention named in ZNEWCNVTS that the card has no value for
    // is ticked. The cards themselves change, so the section conditions that follow see those
    // conventions as on.
    for (SideCardAccess* card : {&side, &opponents}) {
        for (const std::string& name : AdditionalConventions(card->Value("ZNEWCNVTS"))) {
            if (card->Value(name).empty()) card->Tick(name);
        }
    }
    const std::vector<std::string> ownAdditional = AdditionalConventions(side.Value("ZNEWCNVTS"));
    const SectionConditionSides sides{side, opponents, ownAdditional,
                                      AdditionalConventions(opponents.Value("ZNEWCNVTS"))};

    const TBiggerINIFile& sequences = files.Sequences();
    const TSectionList& sections = sequences.Sections();
    const std::string general = side.Value("GENS");
    const std::string special = side.Value("SPECIALSYSTEM");
    // The special system is ticked the same way when the card names one and does not already carry
    // it.
    if (!IsUnset(special) && side.Value(special).empty()) side.Tick(special);

    // The sections chosen from "SequenceFile.txt"; a "MyStyle.txt" section of the same name
    // joins them.
    std::vector<std::string> chosen;
    // The name is added to chosen even when the sequence file has no such section, so a MyStyle
    // section of that name still loads.
    auto loadNamed = [&](std::string_view name, char priority) {
        if (IsUnset(name)) return;
        chosen.emplace_back(name);
        if (const int index = sections.IndexOf(name); index >= 0) {
            LoadSection(sequences, index, priority, database, nullptr);
        }
    };
    // Priority digits: "STD" gets '0', the general approach '2' and the special system '7'. Other
    // selected sections take the order file's digit. Without one, a section gets '7' when it is
    // the side's own additional convention, '5' when its name has no underscore and '6' when it
    // has one. In MyStyle, "STD" gets '1' and every other section '9'.
    loadNamed(StandardSection, '0');
    // A card whose general approach is the standard one must not load "STD" a second time at a
    // higher priority: the player's own "STD" definitions would then never win.
    if (!SameName(general, StandardSection)) loadNamed(general, '2');
    // The special system is skipped when it equals "STD" or the general approach, because that
    // section was already loaded.
    if (!SameName(special, StandardSection) && !SameName(special, general)) loadNamed(special, '7');

    for (int i = 0; i < sections.Count(); ++i) {
        const std::string& name = sections.Name(i);
        // Sections already loaded by name are skipped in the scan.
        if (SameName(name, StandardSection) || SameName(name, general) || SameName(name, special)) {
            continue;
        }
        const SectionSelection selection = SelectSection(name, sides);
        if (!selection.Selected) continue;
        char priority = files.SectionPriority(name);
        if (priority == 0) {
            priority = Contains(ownAdditional, name) ? '7'
                       : name.find('_') == std::string::npos ? '5'
                                                             : '6';
        }
        chosen.push_back(name);
        // A level limit is passed on only when the selection asks for one.
        LoadSection(sequences, i, priority, database,
                    selection.LevelFiltered ? &selection.LevelLimit : nullptr);
    }

    const TBiggerINIFile& myStyle = files.MyStyle();
    const TSectionList& mySections = myStyle.Sections();
    for (int i = 0; i < mySections.Count(); ++i) {
        const std::string& name = mySections.Name(i);
        // A MyStyle section loads only when the side named it as an additional convention or it
        // was chosen above. The opponents' additional conventions do not count here.
        if (!Contains(ownAdditional, name) && !Contains(chosen, name)) continue;
        LoadSection(myStyle, i, SameName(name, StandardSection) ? '1' : '9', database, nullptr);
    }
    // Must run before any Find on this database.
    database.Finish();
    return database;
}

// ---- Keys and lookup

std::string SequenceKey(const std::vector<CallCode>& calls, CallCode candidate,
                        const RestartMarker& restart) {
    // Calls an even distance from the candidate belong to the candidate's side and are written
    // plain, their passes included. The others are the opponents' calls: they go in parentheses,
    // and their passes are left out. Suppose the short texts are 1H, P, 2H, P and the candidate is
    // 3H: the key is "1H-2H-3H". When a side's call matches the restart call, the key starts again
    // from there: just "#", or the marker, the call and "-".
    std::string key;
    const std::size_t n = calls.size();
    for (std::size_t j = 0; j < n; ++j) {
        const std::string call = CallShortText(calls[j]);
        if ((n - j) % 2 == 0) {
            if (restart.Marker != 0 && !restart.Call.empty() && call == restart.Call) {
                key = restart.Marker == '#' ? std::string("#") : restart.Marker + call + "-";
            } else {
                key += call + "-";
            }
        } else if (calls[j] != Pass) {
            key += "(" + call + ")-";
        }
    }
    // A key that begins with "1N", "2N" or "4N" gets a leading "@", so "1N-2C" becomes "@1N-2C".
    if (key.size() >= 2 && key[1] == 'N' && (key[0] == '1' || key[0] == '2' || key[0] == '4')) {
        key.insert(0, "@");
    }
    return key + CallShortText(candidate);
}

FoundDefinition FindDefinition(const SideDatabase& database, std::string_view key,
                               const LookupSituation& situation) {
    FoundDefinition result;
    result.Key = std::string(key);
    auto found = [&](const DefinitionEntry& entry, std::string_view under, bool shortened) {
        result.Found = true;
        result.Key = std::string(under);
        result.Definition = entry.Definition;
        result.Section = entry.Section;
        result.Priority = entry.Priority;
        result.ByShortenedKey = shortened;
        return result;
    };

    // A key starting "P-" means the side passed first, and several fallbacks try the key without
    // that pass.
    const bool passedFirst = StartsWith(key, "P-");
    const std::string_view afterPass = passedFirst ? key.substr(2) : key;
    // This check comes before the exact key, so the special system's entry wins for a passed hand.
    if (passedFirst && !IsUnset(situation.SpecialSystem)) {
        // A passed hand's sequence of the special system is the system's own.
        const DefinitionEntry* entry = database.Find(afterPass);
        if (entry != nullptr && SameName(entry->Section, situation.SpecialSystem)) {
            return found(*entry, afterPass, false);
        }
    }
    // The exact key is tried next.
    if (const DefinitionEntry* entry = database.Find(key)) return found(*entry, key, false);
    if (passedFirst) {
        if (const DefinitionEntry* entry = database.Find(afterPass)) {
            return found(*entry, afterPass, false);
        }
        // A passed hand's notrump sequence longer than three characters is also tried with the
        // restart marker in front.
        if (afterPass.size() > 3 && StartsWith(afterPass, "1N") && situation.Restart.Marker != 0) {
            const std::string marked = situation.Restart.Marker + std::string(afterPass);
            if (const DefinitionEntry* entry = database.Find(marked)) return found(*entry, marked, false);
        }
    }

    // A cheap interfering call is looked through: the sequence without the last call.
    const std::vector<CallCode>& calls = situation.Calls;
    const std::size_t n = calls.size();
    // The last call is always by the right-hand opponent, and the one before it by partner. Both
    // must be bids, neither a pass nor a double, and their codes must differ by less than 5.
    // Candidate passes are never looked through.
    if (n > 2 && situation.Candidate != Pass) {
        const CallCode last = calls[n - 1];
        const CallCode before = calls[n - 2];
        const auto plain = [](CallCode c) { return c != Pass && c != Double; };
        if (plain(last) && plain(before) && last - before < 5) {
            const std::string candidate = CallShortText(situation.Candidate);
            if (key.size() > candidate.size() + 1) {
                const std::string_view sequence = key.substr(0, key.size() - candidate.size());
                // The search starts before the trailing "-", so it finds the one before the
                // opponent's call. With "1H-(2C)-" and candidate 2D, the shorter key becomes
                // "1H-2D".
                const auto cut = sequence.rfind('-', sequence.size() - 2);
                const std::string shorter =
                    (cut == std::string_view::npos ? std::string() : std::string(sequence.substr(0, cut + 1))) +
                    candidate;
                if (const DefinitionEntry* entry = database.Find(shorter)) {
                    return found(*entry, shorter, true);
                }
            }
        }
    }
    // When nothing is found, Found stays false and Key is the key that was asked for.
    return result;
}

// ---- Storing

AddDefinitionResult AddDefinition(DefinitionFiles& files, const AddDefinitionRequest& request) {
    AddDefinitionResult result;
    // The section and the sequence are stored in upper case. If either is empty, the request is
    // refused with a message.
    result.Section = Upper(request.Section);
    const std::string sequence = Upper(request.Sequence);
    if (result.Section.empty() || sequence.empty()) {
        result.Message = "A definition needs a section and a bidding sequence.";
        return result;
    }
    const int alternatives = AlternativeCount(DefinitionTokens(request.Definition));
    if (alternatives > MaxAlternatives) {
        result.Message = "A definition can have at most " + std::to_string(MaxAlternatives) +
                         " alternatives; this one has " + std::to_string(alternatives) + ".";
        return result;
    }

    // By default the definition goes to MyStyle. In maintainer mode, a section the sequence file
    // has goes there. A section that neither file has needs two answers. Declining the first stops
    // without a message and without storing. The second answer picks the file.
    bool toMyStyle = true;
    if (request.MaintainerMode) {
        const std::string quoted = "\"[" + result.Section + "]\"";
        if (files.Sequences().SectionExists(result.Section)) {
            toMyStyle = false;
        } else if (!files.MyStyle().SectionExists(result.Section)) {
            // Without an Ask callback, the answer counts as no.
            if (!request.Ask || !request.Ask(quoted + " is a brand new [Cnvt] Section!\r" +
                                             "Do you want to add this new [Cnvt]?")) {
                return result;
            }
            toMyStyle = request.Ask("Add " + quoted + " to the MyStyle.File?");
        }
    }
    TBiggerINIFile& file = toMyStyle ? files.MyStyle() : files.Sequences();
    std::string value = StoredDefinition(request.Definition);
    // MyStyle entries get a date-stamp token, which StoredDefinition drops the next time the
    // definition is stored.
    if (toMyStyle) value += "MDY" + request.Date + " ";
    // The length counted is the whole line: sequence, "=" and value.
    if (sequence.size() + 1 + value.size() > MaxIniLine) {
        // The store cuts longer lines, which would lose the end of the definition.
        result.Message = "The definition is too long to be stored: a line of \"" + file.FileName() +
                         "\" holds at most " + std::to_string(MaxIniLine) + " characters.";
        return result;
    }
    // The change is made in memory first, and UpdateFile then writes the file out.
    file.WriteString(result.Section, sequence, value);
    if (std::string error = file.UpdateFile(); !error.empty()) {
        result.Message = std::move(error);
        return result;
    }
    result.Stored = true;
    result.File = file.FileName();
    return result;
}

std::string RemoveDefinition(DefinitionFiles& files, std::string_view section,
                             std::string_view sequence) {
    // Looks for the sequence in the section's names, ignoring case.
    auto holds = [&](const TBiggerINIFile& file) {
        std::vector<std::string> lines;
        file.ReadSectionValues(section, lines);
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            std::string_view name;
            return IniLineName(line, name) && SameName(name, sequence);
        });
    };
    // MyStyle is checked first. When neither file holds the sequence, the result is empty text and
    // nothing changes.
    TBiggerINIFile& file = holds(files.MyStyle()) ? files.MyStyle() : files.Sequences();
    if (!holds(file)) return {};
    file.DeleteKey(section, sequence);
    return file.UpdateFile();
}

void DefinitionDatabases::SwapSides() {
    // The flag is flipped along with the swap, so it tells whether the two sides are in swapped
    // order; a second call restores both.
    std::swap(Sides[0], Sides[1]);
    Swapped = !Swapped;
}

}  // namespace corvane
