/*
 * Lists a folder's match files and sends them to the trash. MatchFiles gives the names whose
 * extension reads ".DAT" in any case. DeleteMatchesQuestion words the prompt for a chosen set of
 * those names. DeleteMatchFiles moves each one through the caller's moveToTrash callback, then its
 * same-stem companions, and counts only the matches whose own file moved.
 */
#include "files/MatchFiles.h"

#include "files/DealFileSections.h"

#include <algorithm>
#include <filesystem>

namespace corvane {

namespace fs = std::filesystem;

std::vector<std::string> MatchFiles(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // An unreadable folder or a failing step ends the scan quietly and keeps the names found so
    // far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string name = it->path().filename().string();
        if (UpperCase(name).ends_with(".DAT")) names.push_back(std::move(name));
    }
    // Names equal in upper case fall back to exact order, so "b.dat", "a.dat", "A.DAT" come out as
    // "A.DAT", "a.dat", "b.dat".
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string ua = UpperCase(a), ub = UpperCase(b);
        return ua != ub ? ua < ub : a < b;
    });
    return names;
}

std::string DeleteMatchesQuestion(const std::vector<std::string>& names) {
    if (names.empty()) return {};
    if (names.size() == 1) return "Send " + names.front() + " to the Recycle Bin?";
    return "Delete all files from " + std::to_string(names.size()) + " matches?";
}

int DeleteMatchFiles(const std::string& folder, const std::vector<std::string>& names,
                     const std::function<std::string(const std::string&)>& moveToTrash) {
    int deleted = 0;
    for (const std::string& name : names) {
        const fs::path dat = fs::path(folder) / name;
        // A non-empty reply means the match file stayed; its companions are then left alone and
        // the match is not counted.
        if (!moveToTrash(dat.string()).empty()) continue;
        ++deleted;
        // The companions in whatever case they were written; names differing only in case are
        // different files here, so each one found goes.
        const std::string stem = UpperCase(dat.stem().string());
        std::error_code ec;
        std::vector<fs::path> companions;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const fs::path& p = it->path();
            const std::string ext = UpperCase(p.extension().string());
            if (UpperCase(p.stem().string()) != stem) continue;
            if (ext == ".DAT" || ext == ".BLB" || ext == ".IDX" || ext == ".INI")
                companions.push_back(p);
        }
        // The companions are listed first so the folder is not changed while it is being walked;
        // their replies are not checked.
        for (const fs::path& p : companions) moveToTrash(p.string());
    }
    return deleted;
}

}  // namespace corvane
