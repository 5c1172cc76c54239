#pragma once

#include "text/characterinfo.h"
#include "text/copyas.h"
#include "text/normalizationchanges.h"

#include <QString>

#include <cstddef>

// The words of the character tooltips, change reasons and copy formats in
// the user's language; the text services build the lines from them.
namespace InspectorWords {

// Returns the tooltip's labels ("Category", "Script", "Yes", ...).
CharacterInfo::TooltipWords tooltipWords();
// Returns the reasons' words ("decomposed (canonical)", "composed", ...).
NormalizationChanges::ReasonWords reasonWords();

// Returns the tooltip of a code point, translated.
QString characterTooltip(char32_t codePoint);
// Returns the line that says why a run changed: "Changed: composed".
QString changedRunLine(const NormalizationChanges::Reason& reason);
// Returns the heading over the further code points of a character.
QString otherCodePointsTitle();
// Returns the line that stands for count further code points not listed.
QString moreCodePoints(std::size_t count);

// Returns the menu title of a copy format: "U+0065 U+0301", "Names".
QString formatTitle(CopyAs::Format format);

}  // namespace InspectorWords
