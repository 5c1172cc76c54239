/*
 * Turns framework font names and sizes into Qt fonts, and tidies the family list the font database
 * gives.
 */
#include "platform/qt/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace Platform {
namespace {

QFont baseFontForName(const QString& name)
{
    if (name == QLatin1String(kSystemFontName))
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (name == QLatin1String(kInterfaceFontName))
        return QApplication::font();
    if (name == QLatin1String(kFixedFontName))
        return QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Starting from the application font keeps its other properties when a plain family name is
    // given.
    QFont font = QApplication::font();
    font.setFamilies({name});
    return font;
}

}  // namespace

QFont FontForName(const QString& name, double size)
{
    QFont font = baseFontForName(name);
    // Sizes round to whole pixels with a minimum of 1, so 12.6 gives 13 and 0.4 gives 1.
    if (size > 0)
        font.setPixelSize(std::max(1, qRound(size)));
    return font;
}

double FontSize(const QFont& font)
{
    // A font sized in points reports a pixelSize of -1, so QFontInfo resolves the size actually
    // used.
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

bool IsFrameworkFontName(const QString& name)
{
    return name == QLatin1String(kSystemFontName) || name == QLatin1String(kInterfaceFontName)
        || name == QLatin1String(kFixedFontName);
}

QStringList FamiliesWithoutFoundries(const QStringList& families)
{
    static const QRegularExpression foundry(QStringLiteral(R"( \[[^\[\]]*\]$)"));
    QStringList names;
    QSet<QString> seen;
    for (QString family : families) {
        // The pattern removes only a final bracketed foundry, so "C059 [urw]" becomes "C059", and
        // the first of several equal names is kept.
        family.remove(foundry);
        if (!seen.contains(family)) {
            seen.insert(family);
            names.append(family);
        }
    }
    return names;
}

}  // namespace Platform
