#pragma once

#include <QIcon>

// Returns Velmora's icon in every size the executable embeds, for the
// window's title bar and task switcher; drawn from the same picture as the
// icons installed for the desktop.
QIcon ApplicationIcon();
