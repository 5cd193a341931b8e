#include "platform/FileIo.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane::platform {

namespace {

std::string Reason(const std::string& what, const std::string& path, int err) {
    return what + " " + path + ": " + std::strerror(err);
}

// Closes the descriptor when it goes out of scope.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    int Release() {
        const int result = ::close(fd);
        fd = -1;
        return result;
    }
};

// A save writes ".name.XXXXXX.corvane-save" beside the target, the six letters and digits made
// by mkstemps. The last part is what makes the name ours: six letters alone could be any word, and
// a person's ".New Hands.ini.backup" must never be taken for a leftover.
constexpr std::string_view TemporaryRandom = "XXXXXX";
constexpr std::string_view TemporaryEnding = ".corvane-save";

std::string TemporaryPrefix(const std::filesystem::path& target) {
    return "." + target.filename().string() + ".";
}

bool IsTemporaryOf(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + TemporaryRandom.size() + TemporaryEnding.size() ||
        !name.starts_with(prefix) || !name.ends_with(TemporaryEnding))
        return false;
    const std::string_view random = name.substr(prefix.size(), TemporaryRandom.size());
    return std::all_of(random.begin(), random.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

ReadOutcome ReadWholeFile(const std::string& path, std::string& contents, std::string& error) {
    contents.clear();
    Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) {
        if (errno == ENOENT) return ReadOutcome::Missing;
        error = Reason("Cannot read", path, errno);
        return ReadOutcome::Failed;
    }
    struct stat info {};
    if (::fstat(file.fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        error = Reason("Cannot read", path, EISDIR);
        return ReadOutcome::Failed;
    }
    if (info.st_size > 0) contents.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = Reason("Cannot read", path, errno);
            contents.clear();
            return ReadOutcome::Failed;
        }
        contents.append(buffer, static_cast<std::size_t>(n));
    }
    return ReadOutcome::Read;
}

std::string WriteFileAtomically(const std::string& path, std::string_view contents) {
    const std::filesystem::path target(path);
    // The rename would replace a read-only file as long as its folder is writable: a file
    // someone made read-only is refused as writing into it would be, and left alone.
    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    if (exists && (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return Reason("Cannot write", path, EACCES);
    if (exists && ::access(path.c_str(), W_OK) != 0) return Reason("Cannot write", path, errno);

    std::string temporary = (target.parent_path() / TemporaryPrefix(target)).string() +
                            std::string(TemporaryRandom) + std::string(TemporaryEnding);
    Descriptor file{::mkstemps(temporary.data(), static_cast<int>(TemporaryEnding.size()))};
    if (file.fd < 0) return Reason("Cannot write", path, errno);
    // Held while the file is written, so the cleaning at open can tell a live write from one
    // whose writer died.
    ::flock(file.fd, LOCK_EX | LOCK_NB);

    // A replaced file keeps its permissions; a new one gets the usual ones.
    ::fchmod(file.fd, exists ? (old.st_mode & 07777) : 0644);

    auto fail = [&](int err) {
        if (file.fd >= 0) file.Release();
        ::unlink(temporary.c_str());
        return Reason("Cannot write", path, err);
    };
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        const ssize_t n = ::write(file.fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(file.fd) != 0) return fail(errno);
    if (file.Release() != 0) return fail(errno);
    if (::rename(temporary.c_str(), path.c_str()) != 0) return fail(errno);

    // Make the rename itself durable; a failure here cannot undo the save, so it is ignored.
    const std::string folder = target.parent_path().empty() ? "." : target.parent_path().string();
    Descriptor directory{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (directory.fd >= 0) ::fsync(directory.fd);
    return {};
}

void RemoveStaleTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    const std::string prefix = TemporaryPrefix(target);
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!IsTemporaryOf(name, prefix)) continue;
        const std::string candidate = it->path().string();
        Descriptor file{::open(candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC)};
        struct stat info {};
        if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != ::geteuid())
            continue;
        // A lock still held is a save in progress. A young file may be one just made and not
        // locked yet, or one on a file system without locks: only old ones go.
        if (::flock(file.fd, LOCK_EX | LOCK_NB) != 0) continue;
        if (std::time(nullptr) - info.st_mtime < StaleAfterSeconds) continue;
        ::unlink(candidate.c_str());
    }
}

}  // namespace corvane::platform
