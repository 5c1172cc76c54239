#pragma once

#include <cstdint>
#include <string>

// Code-point text: upper-case hexadecimal, at least four digits, no prefix
// (U+00E9 is "00E9", U+1F600 is "1F600").
namespace Codepoint {

// Returns the code-point text of the first character of text, or empty
// text for empty text; an ill-formed first sequence reads as U+FFFD.
std::string CharacterToCodepoint(const std::string& text);

// Returns the UTF-8 character named by the hexadecimal digits at the start
// of codepointText (no digit reads as U+0000); a value that is not a
// Unicode scalar value gives U+FFFD.
std::string CodepointToCharacter(const std::string& codepointText);

// Returns the code-point text of a value: "00E9", "1F600".
std::string hexText(std::uint32_t value);

// Appends the code-point text of a value to out; readouts of millions of
// code points build their line with it without a string per code point.
void appendHexText(std::string& out, std::uint32_t value);

}  // namespace Codepoint
