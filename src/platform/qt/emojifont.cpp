#include "platform/qt/emojifont.h"

#include <QFontDatabase>

namespace Platform {
namespace {

// Colour families only: a monochrome emoji font ("Noto Emoji", "Symbola")
// would draw emoji as black outlines, which the text fonts already do.
const char* const kColourEmojiFamilies[] = {
    "Noto Color Emoji",
    "Twemoji",
    "Apple Color Emoji",
    "Segoe UI Emoji",
    "JoyPixels",
    "EmojiOne Color",
};

}  // namespace

QString EmojiFamilyAmong(const QStringList& families)
{
    for (const char* wanted : kColourEmojiFamilies) {
        for (const QString& family : families) {
            if (family.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0)
                return family;
        }
    }
    for (const QString& family : families) {
        if (family.endsWith(QLatin1String("Color Emoji"), Qt::CaseInsensitive))
            return family;
    }
    return {};
}

QString EmojiFamily()
{
    static const QString family = EmojiFamilyAmong(QFontDatabase::families());
    return family;
}

}  // namespace Platform
