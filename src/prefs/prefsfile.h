#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

// The disk side of the preferences store: whole-file reads and writes that
// never leave a half-written file behind.
namespace PrefsFile {

// The largest file read; a settings file beyond it is not one this
// application wrote, and reading it all could exhaust memory.
inline constexpr std::size_t kMaximumSize = 16 * 1024 * 1024;

// Returns the whole content of a regular file (following symbolic links), or
// nothing when it is missing, not a regular file, too large or unreadable.
std::optional<std::string> ReadAll(const std::filesystem::path& file);

// Returns the path a chain of symbolic links starting at file ends at, whether
// or not anything is there; file itself when it is no link.
std::filesystem::path FollowLinks(const std::filesystem::path& file);

// Returns the name of the temporary file that WriteReplacing uses for file.
std::filesystem::path TemporaryFor(const std::filesystem::path& file);

// Writes text to a temporary file beside file, flushes it to disk and renames
// it over file; returns false, leaving any earlier file untouched, on failure.
bool WriteReplacing(const std::filesystem::path& file, const std::string& text);

}  // namespace PrefsFile
