#include "prefs/filemembers.h"

#include <cstring>

// Only the start of each member is noted; the rest is found again in the
// checked text when a member is asked for. Between a name's closing quote
// and its value stand blanks and a colon; between a value and the next
// name's opening quote, blanks and a comma; after the last value, blanks
// and the closing brace.

namespace {

using Json = PrefsJson::Json;

constexpr std::string_view kJsonBlanks = " \t\n\r";

}  // namespace

FileMembers::FileMembers(std::string text, std::size_t coreAt, std::size_t coreLength,
                         std::vector<JsonReader::MemberStart> starts)
    : mText(std::move(text)), mCoreAt(coreAt), mCoreLength(coreLength), mStarts(std::move(starts))
{
}

std::optional<FileMembers> FileMembers::FromText(std::string text)
{
    const std::string_view core = PrefsJson::WithoutSurroundingBlanks(text);
    if (core.empty())
        return FileMembers(std::move(text), 0, 0, {});
    auto starts = JsonReader::IndexObject(core, PrefsJson::kMaximumDepth);
    if (!starts)
        return std::nullopt;
    const auto coreAt = static_cast<std::size_t>(core.data() - text.data());
    return FileMembers(std::move(text), coreAt, core.size(), std::move(*starts));
}

std::string_view FileMembers::writtenName(std::size_t member) const
{
    const std::string_view text = core();
    const std::size_t first = mStarts[member].at + 1;
    std::size_t at = first;
    while (text[at] != '"')
        at += text[at] == '\\' ? 2 : 1;
    return text.substr(first, at - first);
}

std::string_view FileMembers::valueText(std::size_t member) const
{
    const std::string_view text = core();
    const std::string_view name = writtenName(member);
    const std::size_t first = text.find(':', static_cast<std::size_t>(name.data() + name.size() - text.data())) + 1;
    std::size_t end = text.size() - 1;  // the closing brace
    if (member + 1 < mStarts.size())
        end = text.find_last_not_of(kJsonBlanks, mStarts[member + 1].at - 1);  // the comma
    // Blanks around the value are read as JSON blanks.
    return text.substr(first, end - first);
}

bool FileMembers::isNamed(std::size_t member, const std::string& name, bool plainName) const
{
    const JsonReader::MemberStart start = mStarts[member];
    if (start.nameEscaped) {
        const std::string_view written = writtenName(member);
        const std::string_view quoted(written.data() - 1, written.size() + 2);
        const auto decoded = JsonReader::Read(quoted, 0);
        return decoded && decoded->get_ref<const std::string&>() == name;
    }
    // A name written without escapes holds no quote: it is name exactly when
    // its text starts with name and the closing quote follows. Most names
    // differ in their first byte already.
    const std::string_view text = core();
    const std::size_t first = start.at + 1;
    const std::size_t end = first + name.size();
    return plainName && end < text.size() && text[first] == (name.empty() ? '"' : name[0])
        && std::memcmp(text.data() + first, name.data(), name.size()) == 0 && text[end] == '"';
}

std::optional<std::size_t> FileMembers::lastNamed(const std::string& name) const
{
    // A name with a quote or a backslash can only have been written with escapes.
    const bool plainName = name.find_first_of("\"\\") == std::string::npos;
    for (std::size_t member = mStarts.size(); member-- > 0;) {
        if (isNamed(member, name, plainName))
            return member;
    }
    return std::nullopt;
}

bool FileMembers::Has(const std::string& name) const
{
    return lastNamed(name).has_value();
}

std::optional<Json> FileMembers::Find(const std::string& name) const
{
    const auto member = lastNamed(name);
    if (!member)
        return std::nullopt;
    // The value was checked with the whole text, one level below its object.
    return JsonReader::Read(valueText(*member), PrefsJson::kMaximumDepth - 1).value_or(Json());
}

Json FileMembers::ToObject() const
{
    // FromText accepted the text, so the full reading does too.
    return PrefsJson::ParseObject(mText).value_or(Json::object());
}
