// Any bytes as a player file: every option is read, written back and read again, and the file
// written from the second reading must be the one written from the first.
#include "platform/FileIo.h"
#include "settings/PlayerFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

// One folder per fuzzing process, in memory where there is such a file system: the player file
// is written for every input and saves flush to the disk. Removed when the run ends.
const std::string& Folder() {
    static const std::string folder = [] {
        std::error_code ec;
        const std::string base =
            std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : "/tmp";
        std::string pattern = base + "/corvane-fuzz-player-XXXXXX";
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

std::string Read(const std::string& path) {
    std::string text;
    std::string error;
    corvane::platform::ReadWholeFile(path, text, error);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvane;
    const std::string path = PlayerFilePath(Folder(), "Fuzz");
    ::unlink(path.c_str());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    PlayerSettings settings(Folder());
    settings.LoadPlayer("Fuzz");
    if (!settings.SavePlayer().empty()) std::abort();
    const std::string first = Read(path);

    PlayerSettings again(Folder());
    again.LoadPlayer("Fuzz");
    if (!again.SavePlayer().empty()) std::abort();
    if (Read(path) != first) std::abort();
    return 0;
}
