/*
 * Keeps a whole INI file in memory as sections, each holding a name and its lines. Text is split
 * into lines, grouped under "[name]" headers by SectionsOf, and handed to TSectionList::Assign,
 * which drops repeated names and sorts when the list is sorted. Reads go through FindLine, which
 * finds the section with IndexOf (starting from the last hit) and then the first "key=" line with
 * FindKey. WriteString adds the section when needed and replaces or appends the key line, setting
 * the modified flag only when the text really changes. TBiggerINIFile ties the store to a path:
 * its constructor reads the file, and UpdateFile writes FileText back atomically, refusing while
 * an open error is recorded.
 */
#include "files/BigIniFile.h"

#include "files/IniCollation.h"
#include "platform/DataFolder.h"
#include "platform/FileIo.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <type_traits>
#include <unordered_set>

namespace corvane {

// Splits at the first '=' only, so a value may itself contain '=': "a=b=c" names "a". A line "=x"
// gives an empty name.
bool IniLineName(std::string_view line, std::string_view& name) {
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    name = line.substr(0, eq);
    return true;
}

std::string_view IniLineValue(std::string_view line) {
    const auto eq = line.find('=');
    return eq == std::string_view::npos ? std::string_view{} : line.substr(eq + 1);
}

namespace {

// Truncates to MaxIniLine so a written line matches what loading the file would keep.
std::string Cut(std::string_view text) { return std::string(text.substr(0, MaxIniLine)); }

// Folds each byte with FoldCase, so names differing only in case give the same key in Assign's
// set.
std::string Folded(std::string_view name) {
    std::string out(name);
    for (char& c : out) c = static_cast<char>(FoldCase(static_cast<unsigned char>(c)));
    return out;
}

// Linear scan that returns the first match. A later line with the same key is never read or
// replaced, and lines without '=' are skipped.
int FindKey(const std::vector<std::string>& lines, std::string_view key) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view name;
        if (IniLineName(lines[i], name) && SameName(name, key)) return static_cast<int>(i);
    }
    return -1;
}

// Writers drop lines that are empty or a single space.
bool Blank(const std::string& line) { return line.empty() || line == " "; }

}  // namespace

// ---- TSectionList

int TSectionList::IndexOf(std::string_view name) const {
    const int n = Count();
    if (n == 0) return -1;
    // The list may have shrunk since last_ was set, so an out-of-range cache falls back to 0
    // before it is tried.
    if (last_ >= n) last_ = 0;
    if (SameName(sections_[last_].Name, name)) return last_;
    // The binary search needs sections_ ordered by CompareNames, which Add and Assign both keep.
    if (sorted_) {
        const auto it = std::lower_bound(
            sections_.begin(), sections_.end(), name,
            [](const IniSection& s, std::string_view v) { return CompareNames(s.Name, v) < 0; });
        if (it == sections_.end() || !SameName(it->Name, name)) return -1;
        last_ = static_cast<int>(it - sections_.begin());
        return last_;
    }
    // The unsorted scan wraps around from the entry after last_. With n=5 and last_=3 it checks 4,
    // 0, 1 and 2, so reading sections in file order finds each one on the first step.
    for (int step = 1; step < n; ++step) {
        const int i = (last_ + step) % n;
        if (SameName(sections_[i].Name, name)) return last_ = i;
    }
    return -1;
}

int TSectionList::Add(std::string_view name) {
    // An existing name returns its own index, which keeps names unique.
    const int found = IndexOf(name);
    if (found >= 0) return found;
    auto at = sections_.end();
    if (sorted_) {
        at = std::lower_bound(
            sections_.begin(), sections_.end(), name,
            [](const IniSection& s, std::string_view v) { return CompareNames(s.Name, v) < 0; });
    }
    at = sections_.insert(at, IniSection{std::string(name), {}});
    // The insert shifts later indices, so last_ is set to the new position rather than kept.
    return last_ = static_cast<int>(at - sections_.begin());
}

void TSectionList::Erase(int index) {
    sections_.erase(sections_.begin() + index);
    // Indices at and after the erased one have moved, so the cache restarts at 0.
    last_ = 0;
}

void TSectionList::Clear() {
    sections_.clear();
    last_ = 0;
}

bool TSectionList::Assign(std::vector<IniSection> sections) {
    std::unordered_set<std::string> seen;
    seen.reserve(sections.size());
    bool dropped = false;
    sections_.clear();
    sections_.reserve(sections.size());
    for (auto& s : sections) {
        // The first section with a name wins. Later ones with the same name, ignoring case, are
        // skipped along with their lines.
        if (!seen.insert(Folded(s.Name)).second) {
            dropped = true;
            continue;
        }
        sections_.push_back(std::move(s));
    }
    // Sorting happens after the repeats are removed, so only unique names are ordered.
    if (sorted_) {
        std::sort(sections_.begin(), sections_.end(), [](const IniSection& a, const IniSection& b) {
            return CompareNames(a.Name, b.Name) < 0;
        });
    }
    last_ = 0;
    return dropped;
}

// ---- TBigIniFile

namespace {

// The sections of the lines; with movable lines each one is moved rather than copied.
template <typename Lines>
std::vector<IniSection> SectionsOf(Lines& lines) {
    // Lines before the first header have no section to join and are dropped. "[]" is a header with
    // an empty name.
    std::vector<IniSection> read;
    for (auto& whole : lines) {
        const std::string_view line = std::string_view(whole).substr(0, MaxIniLine);
        // The header test runs on the truncated line, so a header longer than MaxIniLine loses its
        // ']' and is read as an ordinary line.
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            read.push_back(IniSection{std::string(line.substr(1, line.size() - 2)), {}});
        } else if (!read.empty()) {
            // Const lines are copied from the truncated view. Movable ones are truncated in place
            // and then moved.
            if constexpr (std::is_const_v<std::remove_reference_t<decltype(whole)>>) {
                read.back().Lines.emplace_back(line);
            } else {
                if (whole.size() > MaxIniLine) whole.resize(MaxIniLine);
                read.back().Lines.push_back(std::move(whole));
            }
        }
    }
    return read;
}

}  // namespace

void TBigIniFile::LoadLines(const std::vector<std::string>& lines) {
    // The store is modified only when repeated sections were dropped, so the next save writes the
    // file without them.
    modified_ = sections_.Assign(SectionsOf(lines));
}

void TBigIniFile::LoadLines(std::vector<std::string>&& lines) {
    // The lines are moved into a local vector whose strings SectionsOf then moves into sections.
    // The caller's vector is left moved-from.
    std::vector<std::string> taken = std::move(lines);
    modified_ = sections_.Assign(SectionsOf(taken));
}

void TBigIniFile::LoadText(std::string_view text) {
    LoadLines(SplitIniText(text));
}

const std::string* TBigIniFile::FindLine(std::string_view section, std::string_view key) const {
    const int s = sections_.IndexOf(section);
    if (s < 0) return nullptr;
    const auto& lines = sections_.Lines(s);
    const int k = FindKey(lines, key);
    // Returns the whole stored line, not its value; callers apply IniLineValue.
    return k < 0 ? nullptr : &lines[k];
}

std::string TBigIniFile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const {
    const std::string* line = FindLine(section, key);
    // "Key=" reads as empty text, not the default. A key stored alone, without '=', is not found,
    // so it reads as the default.
    return line ? std::string(IniLineValue(*line)) : std::string(defaultValue);
}

// Accepts leading spaces but not trailing ones. "--5" leaves "-5" for from_chars, which gives a
// negative magnitude and is rejected below.
bool TBigIniFile::ParseInteger(std::string_view text, std::int32_t& value) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    // Needs more than two characters, so "0x" alone stays decimal and fails.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty()) return false;
    std::int64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    // The text must be consumed whole; "12a" fails because end stops at 'a'.
    if (error != std::errc() || end != text.data() + text.size() || magnitude < 0) return false;
    if (negative) magnitude = -magnitude;
    // Hexadecimal texts may give the full 32-bit pattern (0xFFFFFFFF is -1).
    if (base == 16 && !negative && magnitude <= 0xFFFFFFFFLL) {
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
        return true;
    }
    // Decimal example: "2147483648" is above INT32_MAX and fails, while "-2147483648" fits.
    if (magnitude < INT32_MIN || magnitude > INT32_MAX) return false;
    value = static_cast<std::int32_t>(magnitude);
    return true;
}

std::int32_t TBigIniFile::ReadInteger(std::string_view section, std::string_view key,
                                      std::int32_t defaultValue) const {
    const std::string* line = FindLine(section, key);
    std::int32_t value = 0;
    // Any unparsable or out-of-range value gives the default.
    return line && ParseInteger(IniLineValue(*line), value) ? value : defaultValue;
}

bool TBigIniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
    // Only exact "True", in that case, reads as true; "true" or "1" read as false. The default is
    // passed as its text so that a missing key maps back to it.
    return ReadString(section, key, defaultValue ? "True" : "False") == "True";
}

void TBigIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    // An empty key erases the whole section instead of writing a line.
    if (key.empty()) {
        EraseSection(section);
        return;
    }
    std::string line(key);
    // An empty value writes the key alone, with no '='.
    if (!value.empty()) {
        line += '=';
        line += value;
    }
    // Truncating after joining cuts an over-long value, so the comparison below uses the same form
    // a reload would give.
    line = Cut(line);
    // Add creates the section when it is missing, so any write can create one.
    auto& lines = sections_.Lines(sections_.Add(section));
    int k = FindKey(lines, key);
    // A key stored alone (an empty value) is not found by reads, but it is the line a write
    // replaces: otherwise every save of an empty option would add one more line to the file.
    for (std::size_t i = 0; k < 0 && i < lines.size(); ++i) {
        if (lines[i].find('=') == std::string::npos && SameName(lines[i], key))
            k = static_cast<int>(i);
    }
    // A line that already holds the empty value ("Key=") stays: reads find it and give the empty
    // text, where the key alone would read back as the default.
    const bool alreadyEmpty =
        value.empty() && k >= 0 && lines[k].size() == key.size() + 1 && lines[k].back() == '=';
    // A new key goes at the end of its section.
    if (k < 0) {
        lines.push_back(std::move(line));
        modified_ = true;
    } else if (!alreadyEmpty && lines[k] != line) {
        lines[k] = std::move(line);
        modified_ = true;
    }
}

void TBigIniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
    // Writes decimal, so a value stored as "0xFF" comes back as "255".
    WriteString(section, key, std::to_string(value));
}

void TBigIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "True" : "False");
}

void TBigIniFile::WriteKey(std::string_view key, std::string_view value) {
    // Unlike WriteString, an empty key does nothing here and does not erase the current section.
    if (!key.empty()) WriteString(currentSection_, key, value);
}

void TBigIniFile::ReadSectionValues(std::string_view section, std::vector<std::string>& list) const {
    list.clear();
    const int s = sections_.IndexOf(section);
    // Copies lines as stored, including any without '='.
    if (s >= 0) list = sections_.Lines(s);
}

void TBigIniFile::EraseSection(std::string_view section) {
    const int s = sections_.IndexOf(section);
    if (s < 0) return;
    sections_.Erase(s);
    modified_ = true;
}

void TBigIniFile::DeleteKey(std::string_view section, std::string_view key) {
    const int s = sections_.IndexOf(section);
    if (s < 0) return;  // a missing section would be created empty and erased at once
    auto& lines = sections_.Lines(s);
    const int k = FindKey(lines, key);
    if (k >= 0) {
        lines.erase(lines.begin() + k);
        modified_ = true;
    }
    // Adds the lengths of all lines plus one separator between each pair. "a" and "b" give 3 and
    // are kept, a lone "ab" gives 2 and is erased, and an empty section gives 0. This check runs
    // even when the key was absent.
    std::size_t joined = 0;
    for (const auto& l : lines) joined += l.size();
    if (!lines.empty()) joined += lines.size() - 1;
    if (joined < 3) EraseSection(section);
}

// ---- TBiggerINIFile

TBiggerINIFile::TBiggerINIFile(const std::string& path, bool sorted) : TBigIniFile(sorted) {
    // Bare names are placed in the program folder before the file is read.
    SetPath(path);
    if (path_.empty()) return;
    platform::RemoveStaleTemporaries(path_);  // left by a save that was killed
    std::string text;
    std::string error;
    // A failed read keeps the error so that UpdateFile refuses to write over the unread file.
    switch (platform::ReadWholeFile(path_, text, error)) {
        case platform::ReadOutcome::Read: LoadText(text); break;
        case platform::ReadOutcome::Missing: break;
        case platform::ReadOutcome::Failed: openError_ = error; break;
    }
}

void TBiggerINIFile::SetPath(const std::string& path) {
    std::filesystem::path p(path);
    // An empty path stays empty, which means the store has no file.
    if (!path.empty() && !p.has_parent_path()) p = std::filesystem::path(platform::ProgramFolder()) / p;
    path_ = p.string();
}

std::string TBiggerINIFile::FileName() const { return std::filesystem::path(path_).filename().string(); }

std::string_view FileStartBefore(std::string_view firstLine) {
    return firstLine.starts_with(Utf8ByteOrderMark) ? Utf8ByteOrderMark : std::string_view();
}

std::vector<std::string> SplitTextLines(std::string_view text, std::size_t maxLength) {
    // Only a mark at the very start is dropped. The loop then never yields a trailing empty line:
    // "a\r\nb\n" gives "a" and "b", while "a\n\nb" gives "a", "", "b".
    if (text.starts_with(Utf8ByteOrderMark)) text.remove_prefix(Utf8ByteOrderMark.size());
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // CRLF, LF and a lone CR (old Mac files) all end a line.
        auto end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        lines.emplace_back(text.substr(start, std::min(end - start, maxLength)));
        // CRLF skips two characters; a lone CR or LF skips one.
        start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    return lines;
}

std::vector<std::string> SplitIniText(std::string_view text) {
    return SplitTextLines(text, MaxIniLine);
}

// Appends without clearing the list. Sections without lines are left out, so an empty section
// disappears on save.
void TBiggerINIFile::ToLines(std::vector<std::string>& list) const {
    const auto& s = Sections();
    for (int i = 0; i < s.Count(); ++i) {
        const auto& lines = s.Lines(i);
        if (lines.empty()) continue;
        list.push_back("[" + s.Name(i) + "]");
        for (const auto& l : lines) {
            if (!Blank(l)) list.push_back(l);
        }
    }
}

// Every section ends with a blank line, and lines end with LF.
std::string TBiggerINIFile::FileText() const {
    std::string text;
    const auto& s = Sections();
    for (int i = 0; i < s.Count(); ++i) {
        const auto& lines = s.Lines(i);
        if (lines.empty()) continue;
        text += '[';
        text += s.Name(i);
        text += "]\n";
        for (const auto& l : lines) {
            if (Blank(l)) continue;
            text += l;
            text += '\n';
        }
        text += '\n';
    }
    return text;
}

std::string TBiggerINIFile::UpdateFile() {
    // With nothing changed or no path there is nothing to write, and that counts as success.
    if (!Modified() || path_.empty()) return {};
    if (!openError_.empty()) {
        // The file exists but was never read: writing our partial view over it would lose it.
        return openError_;
    }
    std::string error = platform::WriteFileAtomically(path_, FileText());
    // The flag is cleared only after a successful write, so a failed save can be retried.
    if (error.empty()) SetModified(false);
    return error;
}

}  // namespace corvane
