#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The framework's font names and their Qt fonts.
namespace Platform {

// The platform's general system font.
inline constexpr const char* kSystemFontName = "System";
// The application's interface font.
inline constexpr const char* kInterfaceFontName = "Lucida Grande";
// The platform's fixed-width font.
inline constexpr const char* kFixedFontName = "Courier";

// Returns the font a framework name stands for at the given size; a size of
// 0 or less keeps that font's default size. Names that are not framework
// names are font families. The window's geometry is laid out in the same
// units as its font sizes, so a size is applied as logical pixels: a
// 64-point area font then fits its 127-unit area as designed, whatever the
// screen's dots per inch.
QFont FontForName(const QString& name, double size);

// Returns a font's size in the units FontForName takes.
double FontSize(const QFont& font);

// Returns whether name is one of the framework's own font names.
bool IsFrameworkFontName(const QString& name);

// Returns one name per family, in the order given: Qt lists a family that
// several foundries supply once per foundry, as "C059 [UKWN]" and
// "C059 [urw]"; the plain family name picks a font the same way.
QStringList FamiliesWithoutFoundries(const QStringList& families);

}  // namespace Platform
