#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "prefs/filemembers.h"
#include "prefs/preferencenotfoundexception.h"
#include "prefs/variant.h"

// A small key/value store of user settings: one JSON object in memory, one
// JSON file per application inside the user's application-data folder.
// Keys are compared exactly (letter case matters); members keep their order.
class PrefsClass {
public:
    using Dictionary = std::map<std::string, Variant>;

    // Member-style access to one preference: reads as Get, assigns as Set.
    class Lookup {
    public:
        Lookup(PrefsClass& store, std::string key) : mStore(store), mKey(std::move(key)) {}
        operator Variant() const { return mStore.Get(mKey); }
        Lookup& operator=(const Variant& value)
        {
            mStore.Set(mKey, value);
            return *this;
        }

    private:
        PrefsClass& mStore;
        std::string mKey;
    };

    // Makes a fresh, empty store for the application name; touches no file.
    explicit PrefsClass(std::string name);

    // Locates the file (creating the application's folder) and replaces the
    // content with the file's; returns true only if content was read and parsed.
    // A file that is there but cannot be used (not JSON, not UTF-8, too large,
    // too deep, unreadable) is left as it is and set aside by the next Save.
    bool Load();
    // Writes the whole store to the file, replacing it only once the new text
    // is safely on disk; returns true if written. Never writes into anything
    // but a regular file, and fails on text that is not UTF-8.
    bool Save();
    // Deletes the preferences file; the in-memory content stays.
    void Remove();

    // Returns the value of the key; throws PreferenceNotFoundException if absent.
    Variant Get(const std::string& key) const;
    // Adds or replaces the key's value, in memory only.
    void Set(const std::string& key, const Variant& value);
    // Returns whether the store holds a member named exactly like the key.
    bool Has(const std::string& key) const;
    // Drops the key from the in-memory content, if present.
    void Unset(const std::string& key);

    // Returns Get(key); the member-style read.
    Variant operator[](const std::string& key) const { return Get(key); }
    // Returns a member-style handle that reads as Get and assigns as Set.
    Lookup operator[](const std::string& key) { return Lookup(*this, key); }

    // Return the stored array or object member decoded textually from its
    // compact JSON text; each throws PreferenceNotFoundException if absent and
    // VariantTypeMismatch if the member is not an array or object.
    std::vector<std::int64_t> GetArrayInteger(const std::string& key) const;
    std::vector<std::string> GetArrayString(const std::string& key) const;
    std::vector<Variant> GetArrayVariant(const std::string& key) const;
    Dictionary GetDictionary(const std::string& key) const;

private:
    std::optional<std::filesystem::path> locateFolder(bool create) const;
    std::string compactText(const std::string& key) const;
    std::vector<std::string> arrayPieces(const std::string& key) const;
    void buildStore();

    nlohmann::ordered_json mPrefs = nlohmann::ordered_json::object();
    // The content of the last Load until the first change or save: reads
    // are answered from the file's text, and mPrefs is built from it only
    // when something writes.
    std::optional<FileMembers> mLoaded;
    std::optional<std::filesystem::path> mPrefsFile;
    std::string mAppName;
    bool mSetAsideBeforeSave = false;
};
