#pragma once

#include <QString>

class QWidget;

// The About panel: the application's name and version, what it is, the
// Unicode and ICU versions of the character data in use, and its licence.
namespace AboutBox {

// Returns the panel's title: "About Velmora".
QString title();
// Returns the panel's text (rich text).
QString text();
// Shows the panel modally over parent, wide enough for its title.
void show(QWidget* parent);

}  // namespace AboutBox
