#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "prefs/jsonreader.h"
#include "prefs/prefsjson.h"

// The members of a loaded preferences file, kept as the file's text: the
// text is checked in one pass when it is taken, and a member's value is
// read only when asked for. A file of a few hundred thousand members then
// costs start-up one pass and a few bytes a member instead of building
// them all.
class FileMembers {
public:
    // Returns the members of a file's text, or nothing for a text that
    // PrefsJson::ParseObject refuses. Takes time linear in the text's length.
    static std::optional<FileMembers> FromText(std::string text);

    // Returns whether a member is named exactly like name.
    bool Has(const std::string& name) const;
    // Returns the value ParseObject would keep for name (the last member of
    // that name), or nothing if no member has it.
    std::optional<PrefsJson::Json> Find(const std::string& name) const;
    // Returns the whole object, as ParseObject reads the text.
    PrefsJson::Json ToObject() const;

private:
    FileMembers(std::string text, std::size_t coreAt, std::size_t coreLength,
                std::vector<JsonReader::MemberStart> starts);

    // Returns the number of the last member named name, or nothing.
    std::optional<std::size_t> lastNamed(const std::string& name) const;
    bool isNamed(std::size_t member, const std::string& name, bool plainName) const;
    std::string_view writtenName(std::size_t member) const;
    std::string_view valueText(std::size_t member) const;

    std::string mText;
    std::string_view core() const { return std::string_view(mText).substr(mCoreAt, mCoreLength); }
    std::size_t mCoreAt;  // the object's text, without the blanks around it
    std::size_t mCoreLength;
    std::vector<JsonReader::MemberStart> mStarts;
};
