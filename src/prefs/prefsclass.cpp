#include "prefs/prefsclass.h"

#include <system_error>

#include "platform/appdatafolder.h"
#include "prefs/prefsfile.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Deeper nesting than this is no settings file, and would cost the
// recursive writer its stack on the next save.
constexpr int kMaximumDepth = 256;

std::string trimmed(const std::string& text)
{
    constexpr const char* kBlanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool nestsTooDeep(const std::string& text)
{
    int depth = 0;
    bool inText = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inText) {
            if (c == '\\')
                ++at;
            else if (c == '"')
                inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaximumDepth)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// Only a JSON object is a store; anything else counts as unparsable.
std::optional<Json> parsedObject(const std::string& fileText)
{
    const std::string text = trimmed(fileText);
    if (text.empty())
        return Json::object();
    if (nestsTooDeep(text))
        return std::nullopt;
    Json parsed = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_object())
        return std::nullopt;
    return parsed;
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
    const auto text = PrefsFile::ReadAll(*mPrefsFile);
    if (!text)
        return false;
    auto parsed = parsedObject(*text);
    if (!parsed)
        return false;
    mPrefs = std::move(*parsed);
    return true;
}

bool PrefsClass::Save()
{
    if (!mPrefsFile)
        return false;
    // Invalid UTF-8 in a text is written as U+FFFD rather than losing the file.
    const std::string text = mPrefs.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    return PrefsFile::WriteReplacing(*mPrefsFile, text);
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
