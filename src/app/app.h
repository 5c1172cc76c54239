#pragma once

#include <QApplication>

class QAction;

// The application object: its version data, its open and close events and
// the About command.
class App : public QApplication {
    Q_OBJECT

public:
    // Creates the one application object with its name and version.
    App(int& argc, char** argv);

    // Returns the running application object, or null when there is none.
    static App* instance();

    // Makes closing the last window quit, titles the About item and reads
    // the settings; runs before the window exists.
    void Event_Open();
    // Writes the settings; runs after the window has closed.
    void Event_Close();
    // Shows the About panel with the application's name and version; returns true.
    bool AppAbout_Action();
    // Gives the About item its title in the user's language.
    void localizeAboutMenu();
    // Shows the short usage reference, one window however often it is asked for.
    void showUsageReference();
};

// Returns the About item of the shared menu bar, or null before it exists.
QAction* AppAbout();
