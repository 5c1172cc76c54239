#pragma once

#include "prefs/preferences.h"
#include "window/window1.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The main window as the application opens it, with the settings read from
// a private, empty preferences folder so that tests never touch the user's.
class OpenWindow {
public:
    // Points the preferences at a fresh folder and reads them, as start-up
    // does before the window opens; false when the folder can't be made.
    bool readSettings()
    {
        if (!mDataHome.isValid())
            return false;
        qputenv("XDG_DATA_HOME", mDataHome.path().toUtf8());
        Preferences::Raed();
        return true;
    }

    // Opens a fresh window and makes it the active one; false when it
    // never shows or never becomes active.
    bool open()
    {
        mWindow = std::make_unique<Window1>();
        mWindow->show();
        if (!QTest::qWaitForWindowExposed(mWindow.get()))
            return false;
        mWindow->activateWindow();
        return QTest::qWaitForWindowActive(mWindow.get());
    }

    // Closes the window without recording anything.
    void close() { mWindow.reset(); }

    Window1* get() const { return mWindow.get(); }
    Window1* operator->() const { return mWindow.get(); }

private:
    QTemporaryDir mDataHome;
    std::unique_ptr<Window1> mWindow;
};
