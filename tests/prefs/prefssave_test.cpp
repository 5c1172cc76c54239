#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "prefs/prefsclass.h"
#include "prefs/prefsfile.h"
#include "tempdatahome.h"

namespace {

namespace fs = std::filesystem;

// Returns the temporary files of a save left in folder.
std::vector<fs::path> leftoverTemporaries(const fs::path& folder)
{
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (PrefsFile::IsTemporaryName(entry.path().filename().string(), "Velmora.pref"))
            found.push_back(entry.path());
    }
    return found;
}

// Starts every case from a saved file holding {"n": 1}, then changes the
// store so that a successful save would be visible.
class SaveOverOldFile : public TempDataHome {
protected:
    void SetUp() override
    {
        TempDataHome::SetUp();
        prefs.Load();
        prefs.Set("n", 1);
        ASSERT_TRUE(prefs.Save());
        mOldText = readFile(file());
        prefs.Set("n", 2);
        prefs.Set("padding", std::string(64 * 1024, 'x'));
    }

    void expectOldFileIntact() const
    {
        EXPECT_EQ(readFile(file()), mOldText);
        EXPECT_TRUE(leftoverTemporaries(folder()).empty());
    }

    PrefsClass prefs{"Velmora"};
    std::string mOldText;
};

TEST_F(SaveOverOldFile, FailsWhenTheTemporaryFileCannotBeCreated)
{
    // With every descriptor number taken the next open fails, whoever runs
    // the test (permissions would not stop the superuser).
    const int next = ::dup(0);
    ASSERT_GE(next, 0);
    ::close(next);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit none = saved;
    none.rlim_cur = static_cast<rlim_t>(next);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);

    const bool written = prefs.Save();

    setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_FALSE(written);
    expectOldFileIntact();
}

TEST_F(SaveOverOldFile, FailsHalfWayWithoutTouchingTheOldFile)
{
    // A file-size limit below the new text makes the write stop part-way,
    // as a full disk would; as root no permission can do that.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

    const bool written = prefs.Save();

    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    expectOldFileIntact();
}

TEST_F(SaveOverOldFile, FailsWhenAFolderTakesTheFilesPlace)
{
    fs::remove(file());
    fs::create_directory(file());
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(fs::is_directory(file()));
    EXPECT_TRUE(leftoverTemporaries(folder()).empty());
}

TEST_F(SaveOverOldFile, KeepsThePermissionBits)
{
    for (const auto mode : {0600, 0640, 0604}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(::chmod(file().c_str(), static_cast<mode_t>(mode)), 0);
        ASSERT_TRUE(prefs.Save());
        struct stat info{};
        ASSERT_EQ(::stat(file().c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, static_cast<mode_t>(mode));
    }
}

TEST_F(SaveOverOldFile, FailsOnInvalidUtf8WithoutTouchingTheOldFile)
{
    prefs.Set("broken", "a\xFF" "b");
    EXPECT_FALSE(prefs.Save());
    expectOldFileIntact();
}

// Something other than a regular file at the file's place, directly or
// behind a link, is there for a reason: a save must neither write into it
// nor replace it.
class SaveOverSpecialFile : public TempDataHome {
protected:
    enum class Kind { Fifo, Socket, CharacterDevice };

    // Makes a special file of kind at path; false when this user cannot.
    static bool make(Kind kind, const fs::path& path)
    {
        switch (kind) {
        case Kind::Fifo:
            return ::mkfifo(path.c_str(), 0600) == 0;
        case Kind::Socket: {
            const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            if (path.native().size() >= sizeof address.sun_path)
                return false;
            path.native().copy(address.sun_path, path.native().size());
            const bool bound = ::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            ::close(descriptor);
            return bound;
        }
        case Kind::CharacterDevice:
            // The same device as /dev/null, made here so a faulty save
            // could never replace the system's own node.
            return ::mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
        }
        return false;
    }

    static mode_t typeOf(const fs::path& path)
    {
        struct stat info{};
        return ::lstat(path.c_str(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
    }
};

TEST_F(SaveOverSpecialFile, LeavesItAloneAndFails)
{
    for (const auto kind : {Kind::Fifo, Kind::Socket, Kind::CharacterDevice}) {
        for (const bool behindLink : {false, true}) {
            SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(kind) << ", link " << behindLink);
            fs::remove_all(folder());
            fs::create_directories(folder());
            const fs::path special = behindLink ? mRoot / "special" : file();
            fs::remove(special);
            if (!make(kind, special)) {
                ASSERT_EQ(kind, Kind::CharacterDevice) << "only device nodes need privileges";
                continue;
            }
            if (behindLink)
                fs::create_symlink(special, file());
            const mode_t type = typeOf(special);

            PrefsClass prefs("Velmora");
            EXPECT_FALSE(prefs.Load());
            prefs.Set("n", 1);
            EXPECT_FALSE(prefs.Save());
            EXPECT_EQ(typeOf(special), type);
            EXPECT_EQ(fs::is_symlink(file()), behindLink);
            EXPECT_TRUE(leftoverTemporaries(folder()).empty());
        }
    }
}

}  // namespace
