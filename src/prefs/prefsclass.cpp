#include "prefs/prefsclass.h"

#include <system_error>

#include "platform/appdatafolder.h"
#include "prefs/prefsfile.h"
#include "prefs/prefsjson.h"

namespace {

namespace fs = std::filesystem;

using ReadStatus = PrefsFile::ReadResult::Status;

// Returns the members a file's read result holds, or nothing.
std::optional<FileMembers> usableContent(PrefsFile::ReadResult read)
{
    if (read.status != ReadStatus::Read)
        return std::nullopt;
    return FileMembers::FromText(std::move(read.text));
}

// Returns whether a regular file is there whose content cannot be used.
bool isUnusableFile(ReadStatus status, bool parsed)
{
    return status == ReadStatus::Unusable || (status == ReadStatus::Read && !parsed);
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
    PrefsFile::ReadResult read = PrefsFile::Read(*mPrefsFile);
    const ReadStatus status = read.status;
    auto members = usableContent(std::move(read));
    // A file that is there but cannot be used still holds the user's bytes:
    // it is moved aside before the next save instead of being overwritten.
    mSetAsideBeforeSave = isUnusableFile(status, members.has_value());
    if (!members)
        return false;
    mLoaded = std::move(members);
    mPrefs = nlohmann::ordered_json::object();
    return true;
}

bool PrefsClass::Save()
{
    if (!mPrefsFile)
        return false;
    buildStore();
    // Text that is not UTF-8 could not be loaded again: refuse it here
    // rather than write a file the next start would have to set aside.
    const auto text = PrefsJson::ExpandedText(mPrefs);
    if (!text)
        return false;
    if (mSetAsideBeforeSave) {
        // Another instance may have replaced or removed the file since.
        PrefsFile::ReadResult current = PrefsFile::Read(*mPrefsFile);
        const ReadStatus status = current.status;
        if (isUnusableFile(status, usableContent(std::move(current)).has_value()) && !PrefsFile::SetAside(*mPrefsFile))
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

void PrefsClass::buildStore()
{
    if (!mLoaded)
        return;
    mPrefs = mLoaded->ToObject();
    mLoaded.reset();
}

Variant PrefsClass::Get(const std::string& key) const
{
    if (mLoaded) {
        const auto value = mLoaded->Find(key);
        if (!value)
            throw PreferenceNotFoundException(key);
        return Variant::FromJson(*value);
    }
    const auto member = mPrefs.find(key);
    if (member == mPrefs.end())
        throw PreferenceNotFoundException(key);
    return Variant::FromJson(*member);
}

void PrefsClass::Set(const std::string& key, const Variant& value)
{
    buildStore();
    mPrefs[key] = value.ToJson();
}

bool PrefsClass::Has(const std::string& key) const
{
    return mLoaded ? mLoaded->Has(key) : mPrefs.contains(key);
}

void PrefsClass::Unset(const std::string& key)
{
    if (!Has(key))
        return;
    buildStore();
    mPrefs.erase(key);
}
