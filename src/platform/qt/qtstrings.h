#pragma once

#include <QString>

#include <cstdint>
#include <string>

// The one place where UTF-8 texts of the core meet Qt's UTF-16 strings.
namespace Platform {

// Converts UTF-8 to a QString, keeping a leading U+FEFF as a character;
// malformed bytes become U+FFFD.
QString ToQString(const std::string& utf8);

// Converts a QString to UTF-8, keeping a leading U+FEFF as a character.
std::string ToUtf8(const QString& text);

// Returns how many code points the first utf16Index units of text hold; a
// surrogate pair counts once, a lone surrogate counts as one character.
std::int64_t CodePointCount(const QString& text, qsizetype utf16Index);

// Returns the UTF-16 index where code point number codePoints starts, or
// text.size() when text holds fewer code points.
qsizetype Utf16IndexOfCodePoint(const QString& text, std::int64_t codePoints);

}  // namespace Platform
