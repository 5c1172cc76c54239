/*
 * Builds the application's single menu bar and keeps the enabled states of its command items
 * current. The constructor runs the four builders in order: File, Edit, Window, Help. Each builder
 * adds a named QMenu first and then named items, which addItem and addNamedSeparator find by that
 * menu's name. Command items are CocoaMenuItem subclasses, while Cut, Copy, Paste and Delete send
 * their action straight through ResponderChain. updateEnabling revalidates the command items on
 * each focus change, before a menu opens, and on key presses with a modifier.
 */
#include "menus/mainmenubar.h"

#include "menus/cocoamenu.h"
#include "menus/localizedmenu.h"
#include "menus/responderchain.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>

namespace {

// Every title reads the user's own language.
const std::string kUserLanguage;

QString fromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// Turns "Cmd+Shift+Z" into Qt's accelerator: Ctrl is shown as Command on macOS.
QKeySequence shortcutFrom(const char* notation)
{
    QString portable = QString::fromLatin1(notation);
    // Example: "Cmd+Shift+Z" becomes "Ctrl+Shift+Z". An empty notation gives an empty sequence, so
    // the item gets no shortcut.
    portable.replace(QLatin1String("Cmd"), QLatin1String("Ctrl"));
    return QKeySequence::fromString(portable, QKeySequence::PortableText);
}

// Closes the windows first so that their close handlers run, and quits only
// when every one of them agreed to close.
void quitApplication()
{
    // closeAllWindows sends a close event to each window, and a window whose handler ignores it
    // stays open.
    QApplication::closeAllWindows();
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        // A visible window or dialog left over means a close was refused, so quitting stops; other
        // top-level window types do not block it.
        if (window->isVisible() && (type == Qt::Window || type == Qt::Dialog))
            return;
    }
    QCoreApplication::quit();
}

// Qt offers every key press to the focus as a shortcut override before it
// looks up the shortcuts: the moment to make the enabled states current. A
// watcher of its own, because QMenuBar installs and removes itself as the
// application's filter while the Alt key navigates it.
class ShortcutWatcher : public QObject {
public:
    explicit ShortcutWatcher(MainMenuBar* bar)
        : QObject(bar)
        , mBar(bar)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            // Plain typing is ignored, so not every keystroke revalidates all items; every command
            // item that has a shortcut uses Cmd, which becomes Ctrl.
            if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier))
                mBar->updateEnabling();
        }
        return false;
    }

private:
    MainMenuBar* mBar;
};

}  // namespace

MainMenuBar* MainMenuBar::instance()
{
    // QPointer turns null when the bar is deleted, which the test below relies on.
    static QPointer<MainMenuBar> shared;
    if (!shared)
        shared = new MainMenuBar();
    return shared;
}

MainMenuBar::MainMenuBar()
{
    setObjectName(QStringLiteral("MainMenuBar"));
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    // The watcher is parented to the bar, so it and its application filter go away with the bar.
    new ShortcutWatcher(this);
    connect(qApp, &QApplication::focusChanged, this, &MainMenuBar::updateEnabling);
    updateEnabling();
}

QAction* MainMenuBar::item(const QString& name) const
{
    // A menu's name finds its menuAction, which addNamedMenu names like the menu; findChild
    // searches all descendants.
    return findChild<QAction*>(name);
}

void MainMenuBar::updateEnabling()
{
    // Every item is created with the bar as parent, so findChildren reaches the items of all
    // menus.
    for (CocoaMenuItem* command : findChildren<CocoaMenuItem*>())
        command->Event_EnableMenu();
}

void MainMenuBar::Untitled0()
{
    const QString menu = QStringLiteral("FileMenu");
    addNamedMenu(menu, LocalizedMenu::kFile(kUserLanguage));
    addItem(menu, new CocoaMenuItemClose(this), QStringLiteral("FileClose"),
            fromUtf8(LocalizedMenu::kFileClose(kUserLanguage)), "Cmd+W");
    QAction* about = addItem(menu, new QAction(this), QStringLiteral("AppAbout"),
                             QStringLiteral("About"), "");
    about->setMenuRole(QAction::AboutRole);
    addNamedSeparator(menu, QStringLiteral("FileSeparator1"));
    QAction* quit = addItem(menu, new QAction(this), QStringLiteral("FileQuit"),
                            QStringLiteral("Quit"), "Cmd+Q");
    quit->setMenuRole(QAction::QuitRole);
    // Quit does not go through the responder chain.
    connect(quit, &QAction::triggered, this, &quitApplication);
}

void MainMenuBar::Untitled1()
{
    const QString menu = QStringLiteral("EditMenu");
    addNamedMenu(menu, LocalizedMenu::kEdit(kUserLanguage));
    addItem(menu, new CocoaMenuItemUndo(this), QStringLiteral("EditUndo"),
            QStringLiteral("&Undo"), "Cmd+Z");
    addItem(menu, new CocoaMenuItemRedo(this), QStringLiteral("EditRedo"),
            QStringLiteral("Redo"), "Cmd+Shift+Z");
    addNamedSeparator(menu, QStringLiteral("EditSeparator1"));
    // These are plain QActions, so updateEnabling never touches them and they stay enabled; when
    // no receiver has the slot, triggering them makes SendAction do nothing.
    addChainItem(menu, QStringLiteral("EditCut"), LocalizedMenu::kCut(kUserLanguage), "Cmd+X",
                 "cut:");
    addChainItem(menu, QStringLiteral("EditCopy"), LocalizedMenu::kCopy(kUserLanguage), "Cmd+C",
                 "copy:");
    addChainItem(menu, QStringLiteral("EditPaste"), LocalizedMenu::kPaste(kUserLanguage),
                 "Cmd+V", "paste:");
    addChainItem(menu, QStringLiteral("EditClear"), LocalizedMenu::kDelete(kUserLanguage), "",
                 "delete:");
    addItem(menu, new CocoaMenuItemSelectAll(this), QStringLiteral("EditSelectAll"),
            fromUtf8(LocalizedMenu::kSelectAll(kUserLanguage)), "Cmd+A");
    addNamedSeparator(menu, QStringLiteral("UntitledSeparator"));
    addItem(menu, new CocoaMenuItemFind(this), QStringLiteral("EditFind"),
            fromUtf8(LocalizedMenu::kFind(kUserLanguage)), "Cmd+F");
}

void MainMenuBar::Untitled2()
{
    const QString menu = QStringLiteral("WindowMenu");
    addNamedMenu(menu, LocalizedMenu::kWindow(kUserLanguage));
    addItem(menu, new MenuItemMinimize(this), QStringLiteral("WindowMinimize"),
            fromUtf8(LocalizedMenu::kMinimize(kUserLanguage)), "Cmd+M");
    addItem(menu, new MenuItemZoom(this), QStringLiteral("WindowZoom"),
            fromUtf8(LocalizedMenu::kZoom(kUserLanguage)), "");
    addNamedSeparator(menu, QStringLiteral("WindowSeparator1"));
    addItem(menu, new MenuItemBringAllToFront(this), QStringLiteral("WindowBringAlltoFront"),
            fromUtf8(LocalizedMenu::kBringAllToFront(kUserLanguage)), "");
}

void MainMenuBar::Untitled3()
{
    const QString menu = QStringLiteral("HelpMenu");
    addNamedMenu(menu, LocalizedMenu::kHelp(kUserLanguage));
    addItem(menu, new QAction(this), QStringLiteral("HelpUsage"), tr("Using Velmora"), "F1");
#ifndef Q_OS_MACOS
    // Linux and Windows users look for About at the end of the Help menu;
    // on macOS Qt shows it in the application menu wherever it sits.
    QAction* about = item(QStringLiteral("AppAbout"));
    // Needs About already in the File menu, so Untitled0 must run first; removing the action and
    // adding it again moves it and keeps its AboutRole.
    findChild<QMenu*>(QStringLiteral("FileMenu"), Qt::FindDirectChildrenOnly)->removeAction(about);
    addNamedSeparator(menu, QStringLiteral("HelpSeparator1"));
    findChild<QMenu*>(menu, Qt::FindDirectChildrenOnly)->addAction(about);
#endif
}

QMenu* MainMenuBar::addNamedMenu(const QString& name, const std::string& text)
{
    auto* menu = new QMenu(fromUtf8(text), this);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    addMenu(menu);
    // Refreshes the states just before the menu opens, even when no key has been pressed.
    connect(menu, &QMenu::aboutToShow, this, &MainMenuBar::updateEnabling);
    return menu;
}

QAction* MainMenuBar::addItem(const QString& menuName, QAction* item, const QString& name,
                              const QString& text, const char* shortcut)
{
    item->setObjectName(name);
    item->setText(text);
    item->setVisible(true);
    item->setShortcut(shortcutFrom(shortcut));
    // Only About and Quit belong in macOS's application menu; without this Qt
    // would guess from the texts.
    item->setMenuRole(QAction::NoRole);
    // The menu must have been added by addNamedMenu before any item goes into it.
    findChild<QMenu*>(menuName, Qt::FindDirectChildrenOnly)->addAction(item);
    return item;
}

QAction* MainMenuBar::addNamedSeparator(const QString& menuName, const QString& name)
{
    auto* separator = new QAction(this);
    separator->setObjectName(name);
    separator->setSeparator(true);
    findChild<QMenu*>(menuName, Qt::FindDirectChildrenOnly)->addAction(separator);
    return separator;
}

void MainMenuBar::addChainItem(const QString& menuName, const QString& name,
                               const std::string& text, const char* shortcut, const char* action)
{
    QAction* item = addItem(menuName, new QAction(this), name, fromUtf8(text), shortcut);
    // A null target lets the chain pick the receiver when the item is triggered, and the tag is 0
    // because none of these actions takes one. action must stay valid as long as the connection
    // lasts, which the builders' string literals do.
    connect(item, &QAction::triggered, this,
            [action] { ResponderChain::SendAction(action, nullptr, 0); });
}
