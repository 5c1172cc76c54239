/*
 * Answers and carries out window commands for the window that is its parent. A window whose
 * minimum and maximum sizes are equal counts as fixed-size, so it can neither zoom nor be toggled
 * by performZoom.
 */
#include "menus/windowresponder.h"

#include <QWidget>

WindowResponder::WindowResponder(QWidget* window)
    : QObject(window)
{
}

QWidget* WindowResponder::window() const
{
    return static_cast<QWidget*>(parent());
}

bool WindowResponder::resizable() const
{
    return window()->minimumSize() != window()->maximumSize();
}

bool WindowResponder::validateMenuItem(const QString& action, int /*tag*/) const
{
    if (action == QLatin1String("performZoom:"))
        return resizable() && !window()->isMinimized();
    if (action == QLatin1String("performMiniaturize:"))
        return !window()->isMinimized();
    return true;
}

void WindowResponder::performZoom()
{
    if (!resizable())
        return;
    if (window()->isMaximized())
        window()->showNormal();
    else
        window()->showMaximized();
}
