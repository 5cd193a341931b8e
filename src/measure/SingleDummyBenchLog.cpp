/*
 * Writes and reads the single-dummy measure's log, one flat JSON object per deal.
 * FormatSingleDummyBenchLogLine prints the fields with snprintf and lets AppendTimes add the two
 * time lists. ReadSingleDummyBenchLog trims each line and hands it to ReadDeal, which picks each
 * field by its key with ValueOf, ReadInt and ReadTimes, so the order of keys in a line does not
 * matter. The reader adds to a SingleDummyBenchLog the caller keeps, so several logs can be read
 * into it one after another and summed as one.
 */
#include "measure/SingleDummyBenchLog.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>
#include <unordered_set>

namespace corvane {

namespace {

// Writes `, "key": [a, b, ...]` with three decimals per time and a comma before every entry but
// the first; an empty list gives `[]`. The leading comma continues the object whose head the
// caller has already written.
void AppendTimes(std::string& out, const char* key, const std::vector<double>& times) {
    out += ", \"";
    out += key;
    out += "\": [";
    char number[32];
    for (std::size_t i = 0; i < times.size(); ++i) {
        std::snprintf(number, sizeof number, i == 0 ? "%.3f" : ", %.3f", times[i]);
        out += number;
    }
    out += ']';
}

// The text after `"key":`, spaces skipped; nothing when the key is missing.
std::optional<std::string_view> ValueOf(std::string_view line, std::string_view key) {
    // Matching the name inside its quotes keeps a short key such as "dd" from being found inside a
    // longer name; the first match in the line is the one used.
    const std::string quoted = "\"" + std::string(key) + "\"";
    const std::size_t at = line.find(quoted);
    if (at == std::string_view::npos) return std::nullopt;
    std::string_view rest = line.substr(at + quoted.size());
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    // A quoted word that is not followed by a colon gives nothing, and later matches are not
    // searched.
    if (rest.empty() || rest.front() != ':') return std::nullopt;
    rest.remove_prefix(1);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    // The view runs to the end of the line, over the fields that follow; callers parse only its
    // start.
    return rest;
}

// from_chars reads only the leading integer, so the `, ...` after it is left alone. Fails when the
// key is missing, the text is not a number, or the number lies outside low..high; in that last
// case `value` already holds the number read.
bool ReadInt(std::string_view line, std::string_view key, int low, int high, int& value) {
    const auto text = ValueOf(line, key);
    if (!text) return false;
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    (void)end;
    return ec == std::errc{} && value >= low && value <= high;
}

// Replaces `times` with the numbers of a `[t, t, ...]` list; spaces and commas between numbers are
// skipped. Fails with no closing bracket, or on a number that cannot be read, is not finite, or is
// negative. Example: `[1.5, 2.000]` gives {1.5, 2.0}.
bool ReadTimes(std::string_view line, std::string_view key, std::vector<double>& times) {
    auto text = ValueOf(line, key);
    if (!text || text->empty() || text->front() != '[') return false;
    std::string_view rest = text->substr(1);
    times.clear();
    for (;;) {
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == ',')) rest.remove_prefix(1);
        if (rest.empty()) return false;
        if (rest.front() == ']') return true;
        double t = 0;
        const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), t);
        if (ec != std::errc{} || !std::isfinite(t) || t < 0) return false;
        times.push_back(t);
        // Moves past the number just read; the next pass of the loop skips the separator.
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    }
}

// The deal of one line, or a message saying what is wrong with it.
std::string ReadDeal(std::string_view line, int& samples, SingleDummyBenchDeal& d) {
    // The caller passes only non-empty trimmed lines, so the first and last characters exist and
    // must be the braces.
    if (line.front() != '{' || line.back() != '}') return "not one JSON object";
    // Seeds must be positive: the range is 1 to the largest int32.
    if (!ReadInt(line, "seed", 1, 2147483647, d.Seed)) return "no seed";
    if (!ReadInt(line, "samples", 1, 1000000, samples)) return "no sample count";
    const auto skipped = ValueOf(line, "skipped");
    // Only a value that begins with `true` marks the deal skipped; a missing key or `false` reads
    // as a played deal.
    d.Skipped = skipped && skipped->starts_with("true");
    // A skipped line needs nothing beyond seed and sample count, which is all the writer puts in
    // one.
    if (d.Skipped) return {};
    if (!ReadInt(line, "strain", 0, 4, d.Strain) || !ReadInt(line, "level", 1, 7, d.Level) ||
        !ReadInt(line, "declarer", 0, 3, d.Declarer)) {
        return "no contract";
    }
    if (!ReadInt(line, "dd", 0, 13, d.DoubleDummyTricks) || !ReadInt(line, "declarer_play", 0, 13, d.DeclarerPlaysTricks) ||
        !ReadInt(line, "defence_play", 0, 13, d.DefencePlaysTricks) || !ReadInt(line, "all_play", 0, 13, d.AllPlayTricks)) {
        return "trick counts missing or out of range";
    }
    // Wall and processor times pair up decision by decision, so the two lists must be the same
    // length.
    if (!ReadTimes(line, "wall_ms", d.DecisionMs) || !ReadTimes(line, "cpu_ms", d.DecisionCpuMs) ||
        d.DecisionMs.size() != d.DecisionCpuMs.size()) {
        return "decision times missing or unmatched";
    }
    return {};
}

}  // namespace

// A skipped deal gets only seed, samples and the flag; any other deal gets the contract and the
// four trick counts, then both time lists, then the closing brace.
std::string FormatSingleDummyBenchLogLine(const SingleDummyBenchDeal& d, int samples) {
    char head[256];
    if (d.Skipped) {
        std::snprintf(head, sizeof head, "{\"seed\": %d, \"samples\": %d, \"skipped\": true}", d.Seed, samples);
        return head;
    }
    std::snprintf(head, sizeof head,
                  "{\"seed\": %d, \"samples\": %d, \"skipped\": false, \"strain\": %d, \"level\": %d, "
                  "\"declarer\": %d, \"dd\": %d, \"declarer_play\": %d, \"defence_play\": %d, \"all_play\": %d",
                  d.Seed, samples, d.Strain, d.Level, d.Declarer, d.DoubleDummyTricks,
                  d.DeclarerPlaysTricks, d.DefencePlaysTricks, d.AllPlayTricks);
    std::string out = head;
    AppendTimes(out, "wall_ms", d.DecisionMs);
    AppendTimes(out, "cpu_ms", d.DecisionCpuMs);
    out += '}';
    return out;
}

// Seeds already in log.Deals count as seen, so reading a second log leaves out deals the first one
// had. The loop also stops before reading anything when an error is left from an earlier call.
void ReadSingleDummyBenchLog(const std::vector<std::string>& lines, const std::string& name,
                             SingleDummyBenchLog& log) {
    std::unordered_set<std::int32_t> seen;
    for (const SingleDummyBenchDeal& d : log.Deals) seen.insert(d.Seed);
    for (std::size_t i = 0; i < lines.size() && log.Error.empty(); ++i) {
        std::string_view line = lines[i];
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        if (line.empty()) continue;
        // Line numbers in messages count from 1.
        const std::string where = name + " line " + std::to_string(i + 1) + ": ";
        SingleDummyBenchDeal deal;
        int samples = 0;
        if (const std::string problem = ReadDeal(line, samples, deal); !problem.empty()) {
            log.Error = where + problem;
        } else if (log.Samples != 0 && samples != log.Samples) {
            log.Error = where + std::to_string(samples) + " samples, the lines before " + std::to_string(log.Samples);
        } else if (!seen.insert(deal.Seed).second) {
            log.Samples = samples;
            ++log.Duplicates;
        } else {
            log.Samples = samples;
            log.Deals.push_back(std::move(deal));
        }
    }
}

}  // namespace corvane
