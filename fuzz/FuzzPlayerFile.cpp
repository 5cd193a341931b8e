// Any bytes as a player file: every option is read, written back and read again, and the file
// written from the second reading must be the one written from the first.
#include "FuzzScratchFolder.h"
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

const std::string& Folder() { return corvane::fuzz::ScratchFolder("player"); }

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
