// A scratch folder for the fuzz targets that go through files: one per fuzzing process, in memory
// where there is such a file system (saves flush to the disk on every input), removed when the
// run ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace corvane::fuzz {

inline const std::string& ScratchFolder(const char* name) {
    static const std::string folder = [name] {
        std::error_code ec;
        const std::string base = std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : "/tmp";
        std::string pattern = base + "/corvane-fuzz-" + name + "-XXXXXX";
        if (!::mkdtemp(pattern.data())) std::abort();
        return pattern + "/";
    }();
    static const int removed = std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    });
    (void)removed;
    return folder;
}

}  // namespace corvane::fuzz
