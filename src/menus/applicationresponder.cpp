/*
 * Gives the application object the Bring All to Front command, attached by the responder chain as
 * the application's helper. visibleWindows collects the shown top-level windows, validation allows
 * the command only while there is at least one, and arrangeInFront raises each of them.
 */
#include "menus/applicationresponder.h"

#include <QApplication>
#include <QWidget>

namespace {

QWidgetList visibleWindows()
{
    QWidgetList windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->isWindow())
            windows.append(widget);
    }
    return windows;
}

}  // namespace

ApplicationResponder::ApplicationResponder(QApplication* application)
    : QObject(application)
{
}

bool ApplicationResponder::validateMenuItem(const QString& action, int /*tag*/) const
{
    if (action == QLatin1String("arrangeInFront:"))
        return !visibleWindows().isEmpty();
    return true;
}

void ApplicationResponder::arrangeInFront()
{
    QWidget* active = QApplication::activeWindow();
    for (QWidget* window : visibleWindows()) {
        if (window->isMinimized())
            window->showNormal();
        window->raise();
    }
    // Raised last, so the window that was active stays above the rest.
    if (active)
        active->raise();
}
