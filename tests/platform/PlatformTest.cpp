/*
 * Exercises the platform layer on a POSIX system. It covers where the data folder lies and how it
 * is made, copying shipped files without overwriting the person's own, atomic saves and the
 * removal of temporaries that killed saves leave, moving files to the freedesktop trash, and file
 * dates. Each test works inside a TempFolder and points environment variables at it through
 * ScopedEnv, which puts the old value back when it goes out of scope. Errors come back as strings,
 * with empty meaning success, and the tests compare their exact wording.
 */
#include "platform/DataFolder.h"
#include "platform/FileIo.h"
#include "platform/FileTimes.h"
#include "platform/Trash.h"
#include "platform/UserName.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <csignal>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace corvane::platform {
namespace {

using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

// Sets an environment variable for the test's lifetime.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        // had_ tells an unset variable apart from one set to an empty string, so the destructor
        // can restore either state.
        had_ = std::getenv(name) != nullptr;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (had_) ::setenv(name_, old_.c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* name_;
    std::string old_;
    bool had_ = false;
};

TEST(DataFolder, FollowsTheXdgDataHomeElseTheHomeFolder) {
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/srv/data");
        // The folder is the XDG data home plus "/Corvane/Ver 6/", with a trailing slash.
        EXPECT_EQ(DataFolderPath(), "/srv/data/Corvane/Ver 6/");
    }
    ScopedEnv home("HOME", "/home/ann");
    ScopedEnv relative("XDG_DATA_HOME", "relative/path");  // not absolute: ignored
    // The relative XDG value is ignored, so the folder falls back to HOME/.local/share.
    EXPECT_EQ(DataFolderPath(), "/home/ann/.local/share/Corvane/Ver 6/");
}

TEST(DataFolder, IsCreatedWhenMissingOrSaysItCannotBe) {
    TempFolder temp;
    const std::string folder = temp.File("a/b/Corvane/Ver 6/");
    EXPECT_EQ(CreateDataFolder(folder), "");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // Creating a folder that already exists is not an error.
    EXPECT_EQ(CreateDataFolder(folder), "");  // already there

    WriteFile(temp.File("file"), "x");
    const std::string blocked = temp.File("file/Corvane/Ver 6/");
    // A regular file in the path blocks creation, and the message names the whole folder asked
    // for.
    EXPECT_EQ(CreateDataFolder(blocked), "Cannot create " + blocked);

    ScopedEnv xdg("XDG_DATA_HOME", temp.File("file").c_str());
    std::string error;
    PrepareDataFolder(error);
    // With XDG_DATA_HOME pointing at the file, PrepareDataFolder aims at the same blocked folder
    // and reports the same message through its argument.
    EXPECT_EQ(error, "Cannot create " + blocked);
}

TEST(DataFolder, ShippedFilesAreCopiedOnlyWhereThePersonHasNone) {
    TempFolder temp;
    const std::string shipped = temp.File("shipped");
    std::filesystem::create_directories(shipped + "/cards");
    WriteFile(shipped + "/Alerts.txt", "shipped alerts");
    WriteFile(shipped + "/cards/Std American.cc", "shipped card");
    const std::string data = temp.File("data");
    std::filesystem::create_directories(data);
    WriteFile(data + "/Alerts.txt", "my own alerts");

    // The count is of files copied; Alerts.txt is skipped because the person already has one.
    EXPECT_EQ(InstallShippedFiles(shipped, data), 1);
    EXPECT_EQ(ReadFile(data + "/Alerts.txt"), "my own alerts");
    EXPECT_EQ(ReadFile(data + "/cards/Std American.cc"), "shipped card");
    EXPECT_EQ(InstallShippedFiles(shipped, data), 0);
    // An empty shipped folder path copies nothing.
    EXPECT_EQ(InstallShippedFiles("", data), 0);

    // A read-only installed file gives a copy the person can save over.
    WriteFile(shipped + "/Patterns.txt", "shipped patterns");
    ::chmod((shipped + "/Patterns.txt").c_str(), 0444);
    EXPECT_EQ(InstallShippedFiles(shipped, data), 1);
    // The copy of a read-only shipped file must still be replaceable by an atomic save.
    EXPECT_EQ(WriteFileAtomically(data + "/Patterns.txt", "mine"), "");
}

TEST(AtomicSave, AReadOnlyFileIsRefusedAndLeftAsItWas) {
    TempFolder temp;
    const std::string path = temp.File("Saved Hands.ini");
    WriteFile(path, "[_1]\nDeal=old\n");
    ::chmod(path.c_str(), 0444);
    // The folder is writable, so only the save's own check keeps the rename from replacing it.
    const std::string error = WriteFileAtomically(path, "[_1]\nDeal=new\n");
    // The message carries the system's error text after the path.
    EXPECT_EQ(error, "Cannot write " + path + ": Permission denied");
    EXPECT_EQ(ReadFile(path), "[_1]\nDeal=old\n");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0444U);
    // Only the original file is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path()), {}),
              1);  // no temporary left

    ::chmod(path.c_str(), 0640);  // a writable file keeps its permissions when replaced
    EXPECT_EQ(WriteFileAtomically(path, "new"), "");
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // A replaced file keeps its old permission bits rather than taking those of a new file.
    EXPECT_EQ(info.st_mode & 07777, 0640U);
}

// Sets a file's times back by the given seconds.
void Age(const std::string& file, long seconds) {
    // Both the access time and the modification time are set to now minus the given seconds.
    const struct timespec times[2] = {{std::time(nullptr) - seconds, 0},
                                      {std::time(nullptr) - seconds, 0}};
    ::utimensat(AT_FDCWD, file.c_str(), times, 0);
}

// The files of the folder other than the given one.
std::vector<std::string> OthersIn(const TempFolder& temp, const std::string& besides) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(temp.Path())) {
        // Full paths are returned, for every entry but the named one.
        if (entry.path().filename() != besides) names.push_back(entry.path().string());
    }
    return names;
}

TEST(AtomicSave, TheTemporaryOfAKilledSaveIsRemovedOnceStale) {
    TempFolder temp;
    const std::string path = temp.File("New Hands.ini");
    WriteFile(path, "[_1]\nDeal=old\n");
    // A save killed in the middle: the file-size limit stops the writer with SIGXFSZ.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A 4096-byte soft and hard file-size limit makes the 1 MiB write raise SIGXFSZ, which
        // ends the child by default.
        const struct rlimit limit = {4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // _exit skips the parent's exit handlers in the child; it is reached only if the signal
        // never comes.
        WriteFileAtomically(path, std::string(1 << 20, 'x'));
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    const std::vector<std::string> left = OthersIn(temp, "New Hands.ini");
    // The killed save leaves exactly one temporary, and the original file is untouched.
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(ReadFile(path), "[_1]\nDeal=old\n");

    RemoveStaleTemporaries(path);  // just left: it could still be a save about to lock it
    EXPECT_TRUE(std::filesystem::exists(left[0]));
    // Once the temporary is older than StaleAfterSeconds, it is removed.
    Age(left[0], StaleAfterSeconds + 60);
    RemoveStaleTemporaries(path);
    EXPECT_FALSE(std::filesystem::exists(left[0]));
    EXPECT_EQ(ReadFile(path), "[_1]\nDeal=old\n");
}

TEST(AtomicSave, OnlyStaleTemporariesOfOurOwnNameAreRemoved) {
    TempFolder temp;
    const std::string path = temp.File("New Hands.ini");
    const auto old = [&](const std::string& name) {
        const std::string file = temp.File(name);
        WriteFile(file, "half a file");
        Age(file, StaleAfterSeconds + 60);
        return file;
    };
    // A temporary is named "." plus the file name, six letters or digits, then ".corvane-save".
    const std::string stale = old(".New Hands.ini.aB3xY9.corvane-save");
    const std::string writing = old(".New Hands.ini.Qw12Er.corvane-save");  // locked: still saving
    // A held exclusive flock marks a save still in progress, so even an old temporary is kept.
    const int lock = ::open(writing.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    const std::string young = temp.File(".New Hands.ini.Zz99Zz.corvane-save");
    WriteFile(young, "just made");
    // Younger than StaleAfterSeconds, so kept even though it is unlocked.
    Age(young, StaleAfterSeconds - 60);
    // Names a person or another program may give: six letters are not enough to be ours.
    const std::vector<std::string> others = {old(".New Hands.ini.backup"),
                                             old(".New Hands.ini.aB3xY9"),
                                             old(".New Hands.ini.bak"),
                                             old(".Saved Hands.ini.aB3xY9.corvane-save"),
                                             old("New Hands.ini.aB3xY9.corvane-save"),
                                             old(".New Hands.ini.aB3xY.corvane-save"),
                                             old(".New Hands.ini.aB3-Y9.corvane-save"),
                                             old(".New Hands.ini.aB3xY9.corvane-saved"),
                                             old(".New Hands.ini.aB3xY9.corvane-save~")};

    RemoveStaleTemporaries(path);
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(writing));
    EXPECT_TRUE(std::filesystem::exists(young));
    for (const auto& other : others) EXPECT_TRUE(std::filesystem::exists(other)) << other;
    ::close(lock);
}

TEST(Trash, FilesGoToTheTrashWithARecordAndRepeatedNamesAreNumbered) {
    TempFolder temp;
    ScopedEnv xdg("XDG_DATA_HOME", temp.File("xdg").c_str());
    WriteFile(temp.File("New Hands.ini"), "first");
    // The trash lies under XDG_DATA_HOME/Trash, with the file in files/ and a .trashinfo record in
    // info/.
    ASSERT_EQ(MoveToTrash(temp.File("New Hands.ini")), "");
    WriteFile(temp.File("New Hands.ini"), "second");
    ASSERT_EQ(MoveToTrash(temp.File("New Hands.ini")), "");
    EXPECT_FALSE(std::filesystem::exists(temp.File("New Hands.ini")));
    EXPECT_EQ(ReadFile(temp.File("xdg/Trash/files/New Hands.ini")), "first");
    // A name already in the trash gets a number before the extension: "New Hands.2.ini".
    EXPECT_EQ(ReadFile(temp.File("xdg/Trash/files/New Hands.2.ini")), "second");
    const std::string info = ReadFile(temp.File("xdg/Trash/info/New Hands.ini.trashinfo"));
    EXPECT_EQ(info.rfind("[Trash Info]\nPath=", 0), 0u);
    // The recorded path is percent-encoded, with the space written as %20.
    EXPECT_NE(info.find("/New%20Hands.ini\nDeletionDate="), std::string::npos);

    const std::string error = MoveToTrash(temp.File("missing.ini"));
    // A failed move returns a message that names the file.
    EXPECT_NE(error.find("missing.ini"), std::string::npos);
}

TEST(FileTimes, DatesAreWrittenYearMonthDay) {
    TempFolder temp;
    WriteFile(temp.File("f"), "x");
    const auto when = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400);
    std::filesystem::last_write_time(temp.File("f"), when);
    const std::string date = FileModifiedDate(temp.File("f"));
    // The date is ten characters with dots at positions 4 and 7, year first.
    ASSERT_EQ(date.size(), 10u);
    EXPECT_EQ(date[4], '.');
    EXPECT_EQ(date[7], '.');
    EXPECT_NE(date, TodayText());
    // A missing file gives an empty date and no nanosecond time, not an error.
    EXPECT_EQ(FileModifiedDate(temp.File("none")), "");
    EXPECT_FALSE(FileModifiedNanoseconds(temp.File("none")).has_value());
    EXPECT_FALSE(UserName().empty());
}

}  // namespace
}  // namespace corvane::platform
