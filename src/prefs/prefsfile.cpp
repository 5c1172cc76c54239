#include "prefs/prefsfile.h"

#include <cerrno>
#include <ctime>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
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

// A freshly created file of a name no one else uses, removed again unless
// it is kept.
class TemporaryFile {
public:
    // Creates the file beside target, as mkstemp does but with the usual
    // creation mode so that the umask applies to a first file.
    explicit TemporaryFile(const fs::path& target)
    {
        static std::mt19937_64 generator{std::random_device{}()};
        constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        constexpr int kAttempts = 100;
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            std::string name = target.filename().string() + kTemporaryInfix;
            for (int i = 0; i < 8; ++i)
                name += kLetters[generator() % (sizeof kLetters - 1)];
            const fs::path candidate = target.parent_path() / name;
            const int descriptor = ::open(candidate.c_str(),
                                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (descriptor >= 0) {
                mPath = candidate;
                mDescriptor = descriptor;
                return;
            }
            if (errno != EEXIST)
                return;
        }
    }
    ~TemporaryFile()
    {
        if (mDescriptor >= 0)
            ::close(mDescriptor);
        if (!mPath.empty())
            ::unlink(mPath.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool created() const { return mDescriptor >= 0; }
    int descriptor() const { return mDescriptor; }
    const fs::path& path() const { return mPath; }

    // Closes the file and reports whether the last buffered write made it.
    bool close()
    {
        const int descriptor = mDescriptor;
        mDescriptor = -1;
        return ::close(descriptor) == 0;
    }
    // Moves the file to target; from then on it is no longer removed.
    bool renameTo(const fs::path& target)
    {
        if (::rename(mPath.c_str(), target.c_str()) != 0)
            return false;
        mPath.clear();
        return true;
    }

    static constexpr const char* kTemporaryInfix = ".tmp-";

private:
    fs::path mPath;
    int mDescriptor = -1;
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
    Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0)
        ::fsync(directory.get());
}

// Gives the new file the old one's permissions and, where allowed, its
// owner, so that saving as another user does not take the file over.
void copyOwnership(int descriptor, const struct stat& old)
{
    if (::fchown(descriptor, old.st_uid, old.st_gid) != 0) {
        // Only the superuser may give a file away; the file then stays ours.
    }
    ::fchmod(descriptor, old.st_mode & 0777);
}

std::string timeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Renames from to to unless to exists, also where the file system lacks an
// atomic no-replace rename.
bool renameWithoutReplacing(const fs::path& from, const fs::path& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (::link(from.c_str(), to.c_str()) != 0)
        return false;
    ::unlink(from.c_str());
    return true;
}

// Deeper chains than this are taken for a loop.
constexpr int kMaximumLinkHops = 40;

}  // namespace

ReadResult Read(const fs::path& file)
{
    using Status = ReadResult::Status;
    struct stat info{};
    if (::stat(file.c_str(), &info) != 0)
        return {errno == ENOENT || errno == ENOTDIR ? Status::Missing : Status::Unusable, {}};
    if (!S_ISREG(info.st_mode))
        return {Status::NotAFile, {}};
    if (static_cast<std::uintmax_t>(info.st_size) > kMaximumSize)
        return {Status::Unusable, {}};
    // O_NONBLOCK: should a FIFO take the file's place after the check above,
    // opening it must not wait for a writer.
    Descriptor input(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (input.get() < 0 || ::fstat(input.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return {Status::Unusable, {}};
    ReadResult result{Status::Read, {}};
    result.text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(input.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {Status::Unusable, {}};
        if (got == 0)
            return result;
        result.text.append(buffer, static_cast<std::size_t>(got));
        if (result.text.size() > kMaximumSize)
            return {Status::Unusable, {}};
    }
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

bool IsTemporaryName(const std::string& name, const std::string& fileName)
{
    const std::string prefix = fileName + TemporaryFile::kTemporaryInfix;
    return name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0;
}

bool WriteReplacing(const fs::path& file, const std::string& text)
{
    // Renaming over a symbolic link would replace the link, not the file the
    // user pointed it at.
    const fs::path target = FollowLinks(file);
    struct stat old{};
    const bool replacing = ::lstat(target.c_str(), &old) == 0;
    if (!replacing && errno != ENOENT)
        return false;
    // A device, FIFO, socket or folder is left alone: replacing it with a
    // regular file would break whatever it is there for.
    if (replacing && !S_ISREG(old.st_mode))
        return false;

    TemporaryFile temporary(target);
    if (!temporary.created())
        return false;
    if (replacing)
        copyOwnership(temporary.descriptor(), old);
    const bool written = writeAll(temporary.descriptor(), text) && ::fsync(temporary.descriptor()) == 0;
    if (!temporary.close() || !written || !temporary.renameTo(target))
        return false;
    syncFolder(target.parent_path());
    return true;
}

std::optional<fs::path> SetAside(const fs::path& file)
{
    const fs::path target = FollowLinks(file);
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(target, error)))
        return std::nullopt;
    const std::string base = target.filename().string() + ".unreadable-" + timeStamp();
    constexpr int kAttempts = 1000;
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        const fs::path aside = target.parent_path() / (attempt == 1 ? base : base + "-" + std::to_string(attempt));
        if (renameWithoutReplacing(target, aside)) {
            syncFolder(target.parent_path());
            return aside;
        }
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace PrefsFile
