#pragma once

#include <filesystem>

namespace Platform {

// Returns the user's application-data folder ($XDG_DATA_HOME or
// ~/.local/share on Linux, ~/Library/Application Support on macOS, %APPDATA%
// on Windows); an empty path when the environment names none.
std::filesystem::path ApplicationDataFolder();

}  // namespace Platform
