/*
 * Checks the shared main menu bar's structure: the order of its top-level menus, each menu's
 * items, the items' menu roles, and that instance() builds the bar only once. Items are compared
 * by object name, class, text, shortcut and separator flag. The File and Help rows differ by
 * platform because About moves between those menus. The edit-command tests build their own
 * TestWindow and check that Cut, Copy, Paste and Delete act only on the focused text area and its
 * clipboard.
 */
#include "menus/cocoamenu.h"
#include "menus/mainmenubar.h"

#include "testwindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>

#include <memory>

class MenuBarTest : public QObject {
    Q_OBJECT

private slots:
    void menusInOrder();
    void itemTree_data();
    void itemTree();
    void aboutAndQuitGoToTheApplicationMenu();
    void instanceIsSharedAndBuiltOnce();
    void editCommandsActOnTheFocusedArea_data();
    void editCommandsActOnTheFocusedArea();
    void editCommandsWithoutTextAreaDoNothing();
};

void MenuBarTest::menusInOrder()
{
    // The bar's own actions are its menu actions, and each one's object name must equal that of
    // the QMenu it opens.
    const QList<QAction*> menus = MainMenuBar::instance()->actions();
    QCOMPARE(menus.size(), 4);
    const QStringList names{"FileMenu", "EditMenu", "WindowMenu", "HelpMenu"};
    const QStringList texts{"File", "Edit", "Window", "Help"};
    for (int i = 0; i < menus.size(); ++i) {
        QCOMPARE(menus[i]->objectName(), names[i]);
        QCOMPARE(menus[i]->text(), texts[i]);
        QVERIFY(menus[i]->menu());
        QCOMPARE(menus[i]->menu()->objectName(), names[i]);
    }
}

void MenuBarTest::itemTree_data()
{
    QTest::addColumn<QString>("menu");
    // The four lists are parallel, compared index by index against the menu's actions.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("shortcuts");
    QTest::addColumn<QStringList>("classes");

    // "-" stands for a separator, which has no text and no shortcut.
#ifdef Q_OS_MACOS
    // About stays in File, and the application menu shows it.
    QTest::newRow("File") << "FileMenu"
                          << QStringList{"FileClose", "AppAbout", "FileSeparator1", "FileQuit"}
                          << QStringList{"Close", "About", "-", "Quit"}
                          << QStringList{"Ctrl+W", "", "-", "Ctrl+Q"}
                          << QStringList{"CocoaMenuItemClose", "QAction", "QAction", "QAction"};
    QTest::newRow("Help") << "HelpMenu" << QStringList{"HelpUsage"}
                          << QStringList{"Using Velmora"} << QStringList{"F1"}
                          << QStringList{"QAction"};
#else
    // About ends the Help menu, where Linux and Windows users look for it.
    QTest::newRow("File") << "FileMenu"
                          << QStringList{"FileClose", "FileSeparator1", "FileQuit"}
                          << QStringList{"Close", "-", "Quit"}
                          << QStringList{"Ctrl+W", "-", "Ctrl+Q"}
                          << QStringList{"CocoaMenuItemClose", "QAction", "QAction"};
    QTest::newRow("Help") << "HelpMenu"
                          << QStringList{"HelpUsage", "HelpSeparator1", "AppAbout"}
                          << QStringList{"Using Velmora", "-", "About"}
                          << QStringList{"F1", "-", ""}
                          << QStringList{"QAction", "QAction", "QAction"};
#endif
    // Delete has no shortcut. Shortcuts are compared in PortableText form, so "Ctrl" is expected
    // on every platform.
    QTest::newRow("Edit") << "EditMenu"
                          << QStringList{"EditUndo",      "EditRedo",  "EditSeparator1",
                                         "EditCut",       "EditCopy",  "EditPaste",
                                         "EditClear",     "EditSelectAll", "UntitledSeparator",
                                         "EditFind"}
                          << QStringList{"&Undo", "Redo",       "-", "Cut", "Copy", "Paste",
                                         "Delete", "Select All", "-", "Find..."}
                          << QStringList{"Ctrl+Z", "Ctrl+Shift+Z", "-",      "Ctrl+X", "Ctrl+C",
                                         "Ctrl+V", "",             "Ctrl+A", "-",      "Ctrl+F"}
                          << QStringList{"CocoaMenuItemUndo", "CocoaMenuItemRedo", "QAction",
                                         "QAction",           "QAction",           "QAction",
                                         "QAction",           "CocoaMenuItemSelectAll",
                                         "QAction",           "CocoaMenuItemFind"};
    QTest::newRow("Window") << "WindowMenu"
                            << QStringList{"WindowMinimize", "WindowZoom", "WindowSeparator1",
                                           "WindowBringAlltoFront"}
                            << QStringList{"Minimize", "Zoom", "-", "Bring All to Front"}
                            << QStringList{"Ctrl+M", "", "-", ""}
                            << QStringList{"MenuItemMinimize", "MenuItemZoom", "QAction",
                                           "MenuItemBringAllToFront"};
}

void MenuBarTest::itemTree()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, names);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, shortcuts);
    QFETCH(QStringList, classes);

    auto* found = MainMenuBar::instance()->findChild<QMenu*>(menu);
    QVERIFY(found);
    const QList<QAction*> items = found->actions();
    QCOMPARE(items.size(), names.size());
    for (int i = 0; i < items.size(); ++i) {
        const QAction* item = items[i];
        QCOMPARE(item->objectName(), names[i]);
        // className is the most-derived class, so an item built as a plain QAction where a
        // subclass is expected fails here.
        QCOMPARE(item->metaObject()->className(), classes[i]);
        QVERIFY(item->isVisible());
        if (texts[i] == "-") {
            QVERIFY2(item->isSeparator(), qPrintable(names[i]));
            QVERIFY(item->text().isEmpty());
            QVERIFY(item->shortcut().isEmpty());
            continue;
        }
        QVERIFY(!item->isSeparator());
        QCOMPARE(item->text(), texts[i]);
        QCOMPARE(item->shortcut().toString(QKeySequence::PortableText), shortcuts[i]);
        // The bar's lookup by name must return this very action, not a copy.
        QCOMPARE(MainMenuBar::instance()->item(names[i]), item);
    }
}

void MenuBarTest::aboutAndQuitGoToTheApplicationMenu()
{
    const MainMenuBar* bar = MainMenuBar::instance();
    // These roles let Qt move About and Quit into the macOS application menu.
    QCOMPARE(bar->item("AppAbout")->menuRole(), QAction::AboutRole);
    QCOMPARE(bar->item("FileQuit")->menuRole(), QAction::QuitRole);
    // Anything else left to Qt's text heuristics could wander there too.
    for (const char* name : {"FileClose", "EditFind", "WindowZoom", "EditSelectAll"})
        QCOMPARE(bar->item(name)->menuRole(), QAction::NoRole);
}

void MenuBarTest::instanceIsSharedAndBuiltOnce()
{
    MainMenuBar* first = MainMenuBar::instance();
    QAction* quit = first->item("FileQuit");
    MainMenuBar* second = MainMenuBar::instance();
    QCOMPARE(second, first);
    QCOMPARE(second->item("FileQuit"), quit);
    // Exactly four menus and one EditUndo show that the second instance() call did not build the
    // bar again.
    QCOMPARE(second->findChildren<QMenu*>().size(), 4);
    QCOMPARE(second->findChildren<QAction*>(QStringLiteral("EditUndo")).size(), 1);
}

void MenuBarTest::editCommandsActOnTheFocusedArea_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<QString>("expectedClipboard");

    // Each starts from "abc" with "b" selected and "X" on the clipboard.
    QTest::newRow("cut") << "EditCut" << "ac" << "b";
    // Copy leaves the text alone and puts "b" on the clipboard.
    QTest::newRow("copy") << "EditCopy" << "abc" << "b";
    // Paste replaces the selected "b" with the clipboard's "X", which stays on the clipboard.
    QTest::newRow("paste") << "EditPaste" << "aXc" << "X";
    // Delete removes the selection without touching the clipboard.
    QTest::newRow("delete") << "EditClear" << "ac" << "X";
}

void MenuBarTest::editCommandsActOnTheFocusedArea()
{
    QFETCH(QString, item);
    QFETCH(QString, expectedText);
    QFETCH(QString, expectedClipboard);

    // Each row builds its own window, since this test class has no init.
    TestWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.input->setPlainText("abc");
    QTextCursor cursor = window.input->textCursor();
    cursor.setPosition(1);
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    window.input->setTextCursor(cursor);
    window.input->setFocus();
    QApplication::clipboard()->setText("X");

    MainMenuBar::instance()->item(item)->trigger();

    QCOMPARE(window.input->toPlainText(), expectedText);
    QCOMPARE(QApplication::clipboard()->text(), expectedClipboard);
    // The second text area must stay empty, which proves the command reached only the focused
    // area.
    QCOMPARE(window.result->toPlainText(), QString());
}

void MenuBarTest::editCommandsWithoutTextAreaDoNothing()
{
    TestWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.input->setPlainText("abc");
    window.input->selectAll();
    // The input holds a full selection but loses focus, so none of the commands may change it.
    window.button->setFocus();
    for (const char* name : {"EditCut", "EditPaste", "EditClear"})
        MainMenuBar::instance()->item(name)->trigger();
    QCOMPARE(window.input->toPlainText(), QStringLiteral("abc"));
}

QTEST_MAIN(MenuBarTest)
#include "menubar_test.moc"
