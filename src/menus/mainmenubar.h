#pragma once

#include <QMenuBar>
#include <QString>

#include <string>

class QAction;
class QMenu;

// The application's only menu bar: File, Edit, Window and Help, every menu
// and item a QAction named as the item ("FileQuit", "EditUndo", ...).
class MainMenuBar : public QMenuBar {
    Q_OBJECT

public:
    // Returns the shared bar, building it on first use; should a window that
    // held it have deleted it, the next call builds a fresh one.
    static MainMenuBar* instance();

    // Returns the menu's or item's action with that name, or null.
    QAction* item(const QString& name) const;

    // Asks every command item whether its command is possible now.
    void updateEnabling();

private:
    MainMenuBar();

    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();

    QMenu* addNamedMenu(const QString& name, const std::string& text);
    QAction* addItem(const QString& menuName, QAction* item, const QString& name,
                     const QString& text, const char* shortcut);
    QAction* addNamedSeparator(const QString& menuName, const QString& name);
    void addChainItem(const QString& menuName, const QString& name, const std::string& text,
                      const char* shortcut, const char* action);
};
