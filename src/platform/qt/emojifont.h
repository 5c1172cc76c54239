#pragma once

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

}  // namespace Platform
