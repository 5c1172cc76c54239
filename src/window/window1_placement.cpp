#include "window/window1.h"

#include <QLayout>

#include "prefs/preferences.h"
#include "window/windowex.h"

void Window1::Event_Open()
{
    // Before the first show the layout has not run yet, and the content's
    // place under the menu bar is what the stored geometry refers to.
    if (layout() != nullptr)
        layout()->activate();

    const PrefsClass* prefs = Preferences::Prefs();
    const auto& ltwh = Preferences::pWindowLTWH();
    if (prefs != nullptr && prefs->Has("WindowLTWH") && ltwh.size() >= 4) {
        WindowEx::SetContentLeft(this, ltwh[0]);
        WindowEx::SetContentTop(this, ltwh[1]);
        WindowEx::SetContentWidth(this, ltwh[2]);
        WindowEx::SetContentHeight(this, ltwh[3]);
    }
    WindowEx::AdjustWindow(this);
    setFocus(Qt::OtherFocusReason);
}

void Window1::Event_Close()
{
    auto& ltwh = Preferences::pWindowLTWH();
    ltwh.resize(4);
    const QRect content = WindowEx::ContentRect(this);
    ltwh[0] = content.left();
    ltwh[1] = content.top();
    ltwh[2] = content.width();
    ltwh[3] = content.height();
}
