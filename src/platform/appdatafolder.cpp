#include "platform/appdatafolder.h"

#include <cstdlib>
#include <string>

#if !defined(_WIN32)
#include <pwd.h>
#include <unistd.h>
#endif

namespace Platform {
namespace {

std::filesystem::path environmentPath(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::filesystem::path(value) : std::filesystem::path();
}

// A relative folder would depend on the working directory, so it counts as unset.
std::filesystem::path absoluteOrEmpty(std::filesystem::path path)
{
    return path.is_absolute() ? path : std::filesystem::path();
}

#if !defined(_WIN32)
// HOME can be missing under service managers; the account database still knows.
std::filesystem::path homeFolder()
{
    if (auto home = absoluteOrEmpty(environmentPath("HOME")); !home.empty())
        return home;
    const passwd* account = getpwuid(getuid());
    return account && account->pw_dir ? absoluteOrEmpty(account->pw_dir) : std::filesystem::path();
}
#endif

}  // namespace

std::filesystem::path ApplicationDataFolder()
{
#if defined(_WIN32)
    return absoluteOrEmpty(environmentPath("APPDATA"));
#elif defined(__APPLE__)
    const auto home = homeFolder();
    return home.empty() ? home : home / "Library" / "Application Support";
#else
    if (auto dataHome = absoluteOrEmpty(environmentPath("XDG_DATA_HOME")); !dataHome.empty())
        return dataHome;
    const auto home = homeFolder();
    return home.empty() ? home : home / ".local" / "share";
#endif
}

}  // namespace Platform
