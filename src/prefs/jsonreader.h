#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

// A strict JSON (RFC 8259) reader for the preferences file, built for speed
// on large files: one pass, no per-character virtual calls, members appended
// in file order.
namespace JsonReader {

// Returns the value text holds (surrounding JSON white space allowed), or
// nothing when it is not strict JSON in well-formed UTF-8, nests deeper
// than maximumDepth arrays and objects, or holds a number beyond a double.
// Numbers read as nlohmann::json reads them: integers as signed (negative)
// or unsigned (otherwise) 64-bit values, anything else, or an integer too
// large for 64 bits, as a double. A name repeated in an object keeps its
// first place and its last value.
std::optional<nlohmann::ordered_json> Read(std::string_view text, int maximumDepth);

}  // namespace JsonReader
