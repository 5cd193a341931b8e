/*
 * Lists, names, vets and fills the hand files a deal can be saved to. SaveHandTargets gathers the
 * candidate ".ini" files of the folder, SaveHandTargetName turns a list choice or typed text into
 * a bare file name, RefusedSaveTarget turns away the program's own files and the source file, and
 * SaveBoardTo appends the board to the target as its next board. File names are compared in upper
 * case, so these checks ignore case.
 */
#include "files/SavedHands.h"

#include "files/BridgeINI.h"
#include "files/DealFileSections.h"
#include "files/HandFileKeys.h"
#include "platform/FileIo.h"

#include <algorithm>
#include <filesystem>

namespace corvane {

namespace fs = std::filesystem;

namespace {

// Files of the program's own that never take a saved deal.
bool OwnFile(const std::string& upperName) {
    // The caller must pass the name already in upper case; the "TF_" test matches any name with
    // that prefix.
    return upperName == "NEW HANDS.INI" || upperName == "OLD HANDS.INI" ||
           upperName == "OPTIONS.INI" || upperName.starts_with("TF_");
}

}  // namespace

std::vector<std::string> SaveHandTargets(const std::string& folder,
                                         const std::string& currentFileName, std::string& error) {
    error.clear();
    std::error_code ec;
    const fs::path saved = fs::path(folder) / SavedHandsFileName;
    // The default file is created only when missing; a failed write is reported in error, but the
    // listing still goes ahead.
    if (!fs::exists(saved, ec)) error = platform::WriteFileAtomically(saved.string(), "");

    const std::string current = UpperCase(currentFileName);
    std::vector<std::string> names;
    // The error_code overloads keep an unreadable folder from throwing: the loop stops at the
    // first error and returns the names gathered so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string name = it->path().filename().string();
        const std::string upper = UpperCase(name);
        if (!upper.ends_with(".INI") || OwnFile(upper) || upper == current) continue;
        names.push_back(std::move(name));
    }
    // Sorted ignoring case, with the exact spelling breaking ties so that names differing only in
    // case keep a fixed order.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string ua = UpperCase(a), ub = UpperCase(b);
        return ua != ub ? ua < ub : a < b;
    });
    return names;
}

std::string SaveHandTargetName(const std::string& chosen, const std::string& typed) {
    if (!chosen.empty()) return chosen;
    const std::string name(Trimmed(typed));
    // Only a name: a typed folder must not take the save somewhere else.
    const std::string file = fs::path(name).filename().string();
    // A blank entry, or one whose last part is "." or "..", falls back to the default file.
    if (file.empty() || file == "." || file == "..") return std::string(SavedHandsFileName);
    // replace_extension swaps any extension, so "Club.txt" becomes "Club.ini" and "Club" gains
    // ".ini".
    return fs::path(file).replace_extension(".ini").string();
}

std::string RefusedSaveTarget(const std::string& name, const std::string& currentFileName) {
    const std::string upper = UpperCase(name);
    if (!OwnFile(upper) && upper != UpperCase(currentFileName)) return {};
    return "The hand cannot be saved in " + name + ".";
}

int SaveBoardTo(const TBigIniFile& source, int board, const std::string& targetPath,
                std::string& error) {
    error.clear();
    const TSectionList& sections = source.Sections();
    const int dealIndex = sections.IndexOf(DealSectionName(board));
    if (dealIndex < 0) {
        error = "Board " + std::to_string(board) + " is not in the file.";
        return 0;
    }
    TBridgeINI target(targetPath);
    if (!target.OpenError().empty()) {
        error = target.OpenError();
        return 0;
    }
    // The copy takes the number after the target's last board, and each result section is renamed
    // to that number with its own suffix kept.
    const int number = target.LastBoard() + 1;

    auto copy = [&](int index, const std::string& to) {
        for (const std::string& line : sections.Lines(index)) {
            std::string_view key;
            // Lines for which IniLineName finds no key are left out of the copy.
            if (IniLineName(line, key)) target.WriteString(to, key, IniLineValue(line));
        }
    };
    copy(dealIndex, DealSectionName(number));
    for (int i = 0; i < sections.Count(); ++i) {
        const std::string& name = sections.Name(i);
        if (!IsResultSection(name) || SectionNumber(name) != board) continue;
        // A result scored nothing (an unfinished room, a pass-out) is not worth keeping.
        if (source.ReadString(name, PbnTags[tag::Score], "") == "NS 0") continue;
        copy(i, ResultSectionName(number, SectionSuffix(name)));
    }
    error = target.Save();
    return error.empty() ? number : 0;
}

}  // namespace corvane
