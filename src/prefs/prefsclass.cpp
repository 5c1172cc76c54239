#include "prefs/prefsclass.h"

#include <system_error>

#include "platform/appdatafolder.h"
#include "prefs/prefsfile.h"
#include "prefs/prefsjson.h"

namespace {

namespace fs = std::filesystem;

using ReadStatus = PrefsFile::ReadResult::Status;

// Returns the store a file's read result holds, or nothing.
std::optional<PrefsJson::Json> usableContent(const PrefsFile::ReadResult& read)
{
    if (read.status != ReadStatus::Read)
        return std::nullopt;
    return PrefsJson::ParseObject(read.text);
}

// Returns whether a regular file is there whose content cannot be used.
bool isUnusableFile(const PrefsFile::ReadResult& read, bool parsed)
{
    return read.status == ReadStatus::Unusable || (read.status == ReadStatus::Read && !parsed);
}

}  // namespace

PrefsClass::PrefsClass(std::string name) : mAppName(std::move(name)) {}

std::optional<fs::path> PrefsClass::locateFolder(bool create) const
{
    const fs::path dataFolder = Platform::ApplicationDataFolder();
    if (dataFolder.empty() || mAppName.empty())
        return std::nullopt;
    const fs::path folder = dataFolder / mAppName;
    std::error_code error;
    if (fs::is_directory(folder, error))
        return folder;
    if (!create || fs::exists(folder, error))
        return std::nullopt;
    fs::create_directories(folder, error);
    if (error)
        return std::nullopt;
    return folder;
}

bool PrefsClass::Load()
{
    const auto folder = locateFolder(/*create=*/true);
    if (!folder)
        return false;
    mPrefsFile = *folder / (mAppName + ".pref");
    const PrefsFile::ReadResult read = PrefsFile::Read(*mPrefsFile);
    auto parsed = usableContent(read);
    // A file that is there but cannot be used still holds the user's bytes:
    // it is moved aside before the next save instead of being overwritten.
    mSetAsideBeforeSave = isUnusableFile(read, parsed.has_value());
    if (!parsed)
        return false;
    mPrefs = std::move(*parsed);
    return true;
}

bool PrefsClass::Save()
{
    if (!mPrefsFile)
        return false;
    // Text that is not UTF-8 could not be loaded again: refuse it here
    // rather than write a file the next start would have to set aside.
    const auto text = PrefsJson::ExpandedText(mPrefs);
    if (!text)
        return false;
    if (mSetAsideBeforeSave) {
        // Another instance may have replaced or removed the file since.
        const PrefsFile::ReadResult current = PrefsFile::Read(*mPrefsFile);
        if (isUnusableFile(current, usableContent(current).has_value()) && !PrefsFile::SetAside(*mPrefsFile))
            return false;
        mSetAsideBeforeSave = false;
    }
    return PrefsFile::WriteReplacing(*mPrefsFile, *text);
}

void PrefsClass::Remove()
{
    const auto folder = locateFolder(/*create=*/false);
    if (!folder)
        return;
    mPrefsFile = *folder / (mAppName + ".pref");
    // The file behind a symbolic link goes and the link stays, so the next
    // Save writes back where the user pointed it. A folder squatting on the
    // file's name is not the user's settings to delete.
    const fs::path target = PrefsFile::FollowLinks(*mPrefsFile);
    std::error_code error;
    if (fs::is_regular_file(fs::symlink_status(target, error)))
        fs::remove(target, error);
    mSetAsideBeforeSave = false;
}

Variant PrefsClass::Get(const std::string& key) const
{
    const auto member = mPrefs.find(key);
    if (member == mPrefs.end())
        throw PreferenceNotFoundException(key);
    return Variant::FromJson(*member);
}

void PrefsClass::Set(const std::string& key, const Variant& value)
{
    mPrefs[key] = value.ToJson();
}

bool PrefsClass::Has(const std::string& key) const
{
    return mPrefs.contains(key);
}

void PrefsClass::Unset(const std::string& key)
{
    mPrefs.erase(key);
}
