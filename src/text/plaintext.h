#pragma once

#include <string>
#include <string_view>

// Plain-text operations of the framework that need no pattern engine.
namespace PlainText {

// Returns text with every occurrence of from replaced by to, scanning left
// to right without overlap, in one pass over text; an empty from changes
// nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace PlainText
