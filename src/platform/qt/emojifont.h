#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The colour emoji font that emoji-presentation text is drawn with.
namespace Platform {

// Returns the colour emoji family to use among families (names as the font
// database lists them): a well-known colour emoji family first, in a fixed
// order of preference, else any family named "... Color Emoji"; empty
// text when families holds none.
QString EmojiFamilyAmong(const QStringList& families);

// Returns the installed colour emoji family, looked up once, or empty text.
QString EmojiFamily();

// Returns textFont with family put in front of its families, so emoji
// glyphs come from it and anything it lacks from the text font; textFont
// unchanged when family is empty.
QFont EmojiFont(const QFont& textFont, const QString& family);

}  // namespace Platform
