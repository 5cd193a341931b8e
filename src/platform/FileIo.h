// Whole-file reading and writing. Every data file is read whole and written whole; a write goes
// to a temporary file beside the target that replaces it only once complete, so a full disk or
// a crash never leaves half a file.
#pragma once

#include <string>
#include <string_view>

namespace corvane::platform {

enum class ReadOutcome { Read, Missing, Failed };

// Reads the file's bytes into contents. Missing: no such file (contents empty). Failed: the
// file exists but could not be read; error says why.
ReadOutcome ReadWholeFile(const std::string& path, std::string& contents, std::string& error);

// Replaces the file with contents: writes a temporary file in the same folder, flushes it to
// the disk and renames it over the target. Returns an empty text on success, otherwise a
// message naming the file and the reason; the old file is then left as it was.
// A file that is read-only (no write permission for anybody, or none for us) is refused.
std::string WriteFileAtomically(const std::string& path, std::string_view contents);

// Temporary files of saves that never finished (the program was killed) are left beside the
// file they were to replace. Removes those of the file at path: ours by their exact name pattern
// and owner, no longer being written and at least StaleAfterSeconds old.
inline constexpr long StaleAfterSeconds = 60 * 60;
void RemoveStaleTemporaries(const std::string& path);

}  // namespace corvane::platform
