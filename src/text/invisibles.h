#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Which characters a view labels when it shows invisibles, and with what.
// Labelled are the characters that draw nothing or look like a plain space:
// white space other than U+0020, default-ignorable code points (format
// characters, joiners, variation selectors, bidi controls, the BOM, the soft
// hyphen, fillers), C0 and C1 controls with NUL, and the other format
// characters except the prepended concatenation marks, which have glyphs.
// The set comes from the Unicode properties of the ICU build, so it follows
// new Unicode versions without a list to maintain here.
//
// A character's label is its code-point text ("200B", "00A0", "E0061"),
// the same text the code-point readouts show, so a label can be matched to
// the readout and never names two characters alike. Line breaks are not
// labelled one by one: their line ends with the name of the break's kind.
namespace Invisibles {

// Returns whether codePoint is labelled (line breaks are not).
bool isLabelled(char32_t codePoint);

// Returns the label of a labelled code point, or empty text.
std::string labelOf(char32_t codePoint);

struct Label {
    std::size_t offset;  // byte offset in the text given
    std::size_t length;  // bytes of the labelled character or line break
    std::string text;
    bool lineBreak;      // a line break's kind rather than a character
};

// Returns the labels of text's labelled characters and line breaks in text
// order; ill-formed UTF-8 is stepped over unlabelled.
std::vector<Label> labelsIn(std::string_view text);

}  // namespace Invisibles
