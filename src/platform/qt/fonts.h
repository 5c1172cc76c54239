#pragma once

#include <QFont>
#include <QString>

// The framework's font names and their Qt fonts.
namespace Platform {

// The platform's general system font.
inline constexpr const char* kSystemFontName = "System";
// The application's interface font.
inline constexpr const char* kInterfaceFontName = "Lucida Grande";
// The platform's fixed-width font.
inline constexpr const char* kFixedFontName = "Courier";

// Returns the font a framework name stands for at the given size in points;
// a size of 0 or less keeps that font's default size. Names that are not
// framework names are font families.
QFont FontForName(const QString& name, double points);

// Returns whether name is one of the framework's own font names.
bool IsFrameworkFontName(const QString& name);

}  // namespace Platform
