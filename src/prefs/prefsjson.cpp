/*
 * Converts between a settings file's text and its JSON object. Loading trims surrounding blanks
 * and parses with a depth limit. Saving writes two-space indented text and refuses invalid UTF-8.
 */
#include "prefs/prefsjson.h"

#include <string_view>

#include "prefs/jsonreader.h"

namespace PrefsJson {

std::string_view WithoutSurroundingBlanks(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    // A non-blank byte exists here, so a last one exists too: "  {}\n" gives first 2, last 3,
    // length 2.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<Json> ParseObject(const std::string& fileText)
{
    const std::string_view text = WithoutSurroundingBlanks(fileText);
    if (text.empty())
        return Json::object();
    auto parsed = JsonReader::Read(text, kMaximumDepth);
    if (!parsed || !parsed->is_object())
        return std::nullopt;
    return parsed;
}

std::optional<std::string> ExpandedText(const Json& store)
{
    try {
        // With ensure_ascii false, non-ASCII text is written as UTF-8, and the strict handler
        // throws type_error on bytes that are not UTF-8.
        return store.dump(2, ' ', false, Json::error_handler_t::strict) + "\n";
    } catch (const Json::type_error&) {
        return std::nullopt;
    }
}

}  // namespace PrefsJson
