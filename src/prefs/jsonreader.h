#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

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

// Where one member of an object starts in the text (the opening quote of
// its name, as an offset), and whether an escape stands in its name.
struct MemberStart {
    std::uint32_t at : 31;
    std::uint32_t nameEscaped : 1;
};

// Checks text exactly as Read does but builds no value; returns where each
// member of the object it holds starts, in text order with repeated names
// kept, or nothing when Read would refuse the text, its value is no object
// or the text is 2 GiB or longer.
std::optional<std::vector<MemberStart>> IndexObject(std::string_view text, int maximumDepth);

}  // namespace JsonReader
