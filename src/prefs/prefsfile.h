#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

// The disk side of the preferences store: whole-file reads, and writes that
// never leave a half-written file behind nor write into anything but a
// regular file.
namespace PrefsFile {

// The largest file read; a settings file beyond it is not one this
// application wrote, and reading it all could exhaust memory.
inline constexpr std::size_t kMaximumSize = 16 * 1024 * 1024;

struct ReadResult {
    enum class Status {
        Missing,   // nothing there, or a link that leads nowhere
        NotAFile,  // a folder, device, FIFO or socket: not ours to touch
        Unusable,  // a regular file that is too large or cannot be read
        Read,
    };
    Status status = Status::Missing;
    std::string text;
};

// Reads the whole of file, following symbolic links.
ReadResult Read(const std::filesystem::path& file);

// Returns the path a chain of symbolic links starting at file ends at, whether
// or not anything is there; file itself when it is no link.
std::filesystem::path FollowLinks(const std::filesystem::path& file);

// Returns whether name is one WriteReplacing gives its temporary files for a
// file named fileName.
bool IsTemporaryName(const std::string& name, const std::string& fileName);

// Writes text to a new temporary file beside the file that file leads to,
// flushes it to disk and renames it over that file, keeping its permission
// bits. Returns false, leaving any earlier file untouched and no temporary
// file behind, on failure or when something other than a regular file is
// in the way.
bool WriteReplacing(const std::filesystem::path& file, const std::string& text);

// Renames the regular file that file leads to into a new name beside it
// that says it could not be used ("Velmora.pref.unreadable-20250102-030405",
// a number added if that is taken); returns the new path, or nothing if the
// file could not be moved.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);

}  // namespace PrefsFile
