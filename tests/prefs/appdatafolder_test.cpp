/*
 * Checks how ApplicationDataFolder derives the data folder from XDG_DATA_HOME and HOME.
 * ScopedEnvironment sets both variables for each case and restores them afterwards.
 */
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/appdatafolder.h"

namespace {

// Sets or clears one environment variable for the life of the object.
class ScopedEnvironment {
public:
    // The previous value is saved before anything changes so the destructor can restore it; a null
    // value unsets the variable.
    ScopedEnvironment(const char* name, const char* value) : mName(name)
    {
        if (const char* old = std::getenv(name))
            mOld = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Restores the saved value, or unsets the variable if it was unset at construction, so one
    // case cannot leak into the next.
    ~ScopedEnvironment()
    {
        if (mOld)
            setenv(mName, mOld->c_str(), 1);
        else
            unsetenv(mName);
    }

private:
    const char* mName;
    std::optional<std::string> mOld;
};

struct FolderCase {
    const char* dataHome;
    const char* home;
    const char* expected;
};

TEST(ApplicationDataFolder, FollowsTheXdgBaseDirectories)
{
    const FolderCase cases[] = {
        {"/srv/data", "/home/ana", "/srv/data"},
        {nullptr, "/home/ana", "/home/ana/.local/share"},
        {"", "/home/ana", "/home/ana/.local/share"},
        {"relative/data", "/home/ana", "/home/ana/.local/share"},  // relative means unset
    };
    for (const auto& [dataHome, home, expected] : cases) {
        SCOPED_TRACE(dataHome ? dataHome : "(unset)");
        ScopedEnvironment xdg("XDG_DATA_HOME", dataHome);
        ScopedEnvironment user("HOME", home);
        EXPECT_EQ(Platform::ApplicationDataFolder(), std::filesystem::path(expected));
    }
}

TEST(ApplicationDataFolder, FallsBackToTheAccountsHomeWithoutHome)
{
    ScopedEnvironment xdg("XDG_DATA_HOME", nullptr);
    ScopedEnvironment user("HOME", nullptr);
    const auto folder = Platform::ApplicationDataFolder();
    // The fallback may find no account home, so the path's shape is checked only when a folder
    // comes back.
    if (!folder.empty()) {
        EXPECT_TRUE(folder.is_absolute());
        EXPECT_EQ(folder.filename(), "share");
    }
}

}  // namespace
