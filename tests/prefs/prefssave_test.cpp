#include <csignal>
#include <filesystem>
#include <string>

#include <sys/resource.h>

#include <gtest/gtest.h>

#include "prefs/prefsclass.h"
#include "prefs/prefsfile.h"
#include "tempdatahome.h"

namespace {

namespace fs = std::filesystem;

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
        EXPECT_FALSE(fs::is_regular_file(PrefsFile::TemporaryFor(file())));
    }

    PrefsClass prefs{"Velmora"};
    std::string mOldText;
};

TEST_F(SaveOverOldFile, FailsWhenTheTemporaryFileCannotBeCreated)
{
    fs::create_directory(PrefsFile::TemporaryFor(file()));
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(readFile(file()), mOldText);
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
    EXPECT_FALSE(fs::exists(PrefsFile::TemporaryFor(file())));
}

TEST_F(SaveOverOldFile, SucceedsOverAStaleTemporaryFile)
{
    std::ofstream(PrefsFile::TemporaryFor(file())) << "left by a crash";
    EXPECT_TRUE(prefs.Save());
    PrefsClass reader("Velmora");
    ASSERT_TRUE(reader.Load());
    EXPECT_EQ(reader.Get("n").integerValue(), 2);
    EXPECT_FALSE(fs::exists(PrefsFile::TemporaryFor(file())));
}

}  // namespace
