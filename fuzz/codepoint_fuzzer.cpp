// Code-point text both ways: any text reads without failing, and a
// character's code-point text names that character again.

#include "fuzzsupport.h"
#include "text/codepoint.h"

using FuzzSupport::require;

// Raw fuzz bytes of any kind are read both ways here: as code-point text, and as a character whose
// code point is wanted.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    // Raw input goes to CodepointToCharacter too, so any bytes, empty or ill-formed, must still
    // give one non-empty, well-formed character.
    const std::string character = Codepoint::CodepointToCharacter(text);
    require(FuzzSupport::isUtf8(character) && !character.empty(), "any text names one character");

    const std::string codepoint = Codepoint::CharacterToCodepoint(text);
    require(text.empty() == codepoint.empty(), "only empty text has no code point");
    // Empty input ends the run, as it has no code point to check.
    if (codepoint.empty())
        return 0;
    require(codepoint.size() >= 4 && codepoint.find_first_not_of("0123456789ABCDEF") == std::string::npos,
            "code-point text is four or more upper-case hexadecimal digits");
    const std::string back = Codepoint::CodepointToCharacter(codepoint);
    // Ill-formed input is skipped here; for well-formed text, turning the code-point text back
    // must give a prefix of text, its first character.
    if (FuzzSupport::isUtf8(text))
        require(text.compare(0, back.size(), back) == 0, "the code-point text names the first character");
    return 0;
}
