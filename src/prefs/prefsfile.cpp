#include "prefs/prefsfile.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace PrefsFile {
namespace {

namespace fs = std::filesystem;

// Owns a POSIX file descriptor so every early return closes it.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : mDescriptor(descriptor) {}
    ~Descriptor()
    {
        if (mDescriptor >= 0)
            ::close(mDescriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return mDescriptor; }
    // Closes now and reports whether the last buffered write made it.
    bool close()
    {
        const int descriptor = mDescriptor;
        mDescriptor = -1;
        return ::close(descriptor) == 0;
    }

private:
    int mDescriptor;
};

bool writeAll(int descriptor, const std::string& text)
{
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be synced is no
// reason to report a written file as lost.
void syncFolder(const fs::path& folder)
{
    Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY));
    if (directory.get() >= 0)
        ::fsync(directory.get());
}

// Deeper chains than this are taken for a loop.
constexpr int kMaximumLinkHops = 40;

}  // namespace

std::optional<std::string> ReadAll(const fs::path& file)
{
    std::error_code error;
    if (!fs::is_regular_file(file, error))
        return std::nullopt;
    const auto size = fs::file_size(file, error);
    if (error || size > kMaximumSize)
        return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (stream.bad())
        return std::nullopt;
    return text;
}

fs::path FollowLinks(const fs::path& file)
{
    // Read link by link rather than canonically, so that a link whose file
    // is missing (deleted by Remove) still leads to where the file belongs.
    fs::path current = file;
    for (int hop = 0; hop < kMaximumLinkHops; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(current, error)))
            return current;
        const fs::path link = fs::read_symlink(current, error);
        if (error)
            return current;
        current = link.is_absolute() ? link : current.parent_path() / link;
    }
    return current;
}

fs::path TemporaryFor(const fs::path& file)
{
    fs::path temporary = file;
    temporary += ".tmp";
    return temporary;
}

bool WriteReplacing(const fs::path& file, const std::string& text)
{
    // Renaming over a symbolic link would replace the link, not the file the
    // user pointed it at.
    const fs::path target = FollowLinks(file);
    const fs::path temporary = TemporaryFor(target);
    Descriptor output(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (output.get() < 0)
        return false;
    const bool written = writeAll(output.get(), text) && ::fsync(output.get()) == 0;
    if (!output.close() || !written || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(target.parent_path());
    return true;
}

}  // namespace PrefsFile
