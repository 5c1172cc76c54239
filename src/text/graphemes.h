#pragma once

#include <cstddef>
#include <string_view>

// Grapheme-cluster edges of UTF-8 text (what a user sees as one character),
// found by ICU's rules. Offsets are bytes. Only a window of text around the
// offset is examined, so a step costs the same on a line of any length.
namespace Graphemes {

// Returns the first cluster edge after offset (text.size() at the end).
std::size_t next(std::string_view text, std::size_t offset);

// Returns the last cluster edge before offset (0 at the start).
std::size_t previous(std::string_view text, std::size_t offset);

// Returns whether offset lies on a cluster edge (0 and text.size() do).
bool isEdge(std::string_view text, std::size_t offset);

}  // namespace Graphemes
