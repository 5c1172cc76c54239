#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// The text form of the preferences store, shared by loading and saving so
// that the two agree on what a valid file is.
namespace PrefsJson {

using Json = nlohmann::ordered_json;

// Deeper nesting than this is no settings file, and would cost the
// recursive writer its stack on the next save.
inline constexpr int kMaximumDepth = 256;

// Returns the part of a file's text that is read as JSON: without the white
// space (JSON's and form feeds and vertical tabs) around it.
std::string_view WithoutSurroundingBlanks(std::string_view text);

// Returns the object that a file's text holds, members in file order (a
// repeated name keeps its first place and its last value); blank text is an
// empty object. Returns nothing for text that is not strict UTF-8 JSON,
// nests deeper than kMaximumDepth or whose top level is not an object.
// Takes time linear in the text's length.
std::optional<Json> ParseObject(const std::string& text);

// Returns the file text of a store in the expanded layout, or nothing when a
// text in it is not UTF-8 and so could not be read back.
std::optional<std::string> ExpandedText(const Json& store);

}  // namespace PrefsJson
