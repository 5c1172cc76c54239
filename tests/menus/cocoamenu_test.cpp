/*
 * Exercises the Cocoa-style items of the shared main menu bar against a TestWindow. Before each
 * test, init builds a new window, waits until it is active and focuses its input text area;
 * cleanup destroys it. Enabling is refreshed in one of two ways: emitting the Edit menu's
 * aboutToShow, as openEditMenu does, or calling an item's Event_EnableMenu directly. Commands run
 * through QAction::trigger, Event_Action or key shortcuts. Each test then checks isEnabled and the
 * effect on the focused widget or the window, and small subclasses record or replace the items'
 * enabling and action hooks.
 */
#include "menus/cocoamenu.h"
#include "menus/findprompt.h"
#include "menus/mainmenubar.h"

#include "testwindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <memory>

namespace {

// A focusable widget that implements undo() and answers both validation
// questions as told, counting how often it is asked.
class ValidatingWidget : public QWidget {
    Q_OBJECT

public:
    // Strong focus lets setFocus make this widget QApplication::focusWidget, which
    // validationAsksBothQuestions checks before any item is asked to enable against it.
    ValidatingWidget() { setFocusPolicy(Qt::StrongFocus); }

    bool menuItemAnswer = false;
    bool interfaceItemAnswer = false;
    // Incremented on each question. validationAsksBothQuestions resets them after the focus
    // change, so they count only the questions from one enabling.
    int menuItemQuestions = 0;
    int interfaceItemQuestions = 0;

    // Q_INVOKABLE makes the method callable by signature through Qt's meta-object system. Its
    // arguments are ignored and every call is counted.
    Q_INVOKABLE bool validateMenuItem(const QString&, int)
    {
        ++menuItemQuestions;
        return menuItemAnswer;
    }
    Q_INVOKABLE bool validateUserInterfaceItem(const QString&)
    {
        ++interfaceItemQuestions;
        return interfaceItemAnswer;
    }

public slots:
    // Empty slots. The widget offers undo() and redo() but changes nothing when either is called.
    void undo() {}
    void redo() {}
};

// An Undo item that records what its enabling hook was given.
class RecordingItem : public CocoaMenuItemUndo {
public:
    int enableMenuCalls = 0;
    // Starts non-null so that the later comparison with nullptr proves EnableMenu really stored a
    // null receiver, rather than the field keeping its initial value.
    QObject* lastReceiver = reinterpret_cast<QObject*>(1);

protected:
    // Overrides only the hook and sets no enabled state, so whatever isEnabled reports afterwards
    // was decided by Event_EnableMenu itself.
    void EnableMenu(QObject* receiver) override
    {
        ++enableMenuCalls;
        lastReceiver = receiver;
    }
};

// An Undo item that handles its own command.
class SelfHandlingItem : public CocoaMenuItemUndo {
public:
    int actions = 0;

protected:
    // Returning true reports the command as handled. The test then expects the undo not to reach
    // the focused text area.
    bool Action() override
    {
        ++actions;
        return true;
    }
};

// Looks an action up on the shared bar by object name. Callers assume the name exists.
QAction* item(const char* name)
{
    return MainMenuBar::instance()->item(QString::fromLatin1(name));
}

// Shows the Edit menu's enabling as a user opening the menu would cause it.
void openEditMenu()
{
    // Finds the menu by object name and emits aboutToShow. This runs whatever enabling is
    // connected to that signal without opening a popup.
    auto* menu = MainMenuBar::instance()->findChild<QMenu*>(QStringLiteral("EditMenu"));
    emit menu->aboutToShow();
}

}  // namespace

class CocoaMenuTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void undoAndRedoFollowTheHistory();
    void keyboardMenuNavigationKeepsTheTarget();
    void noReceiverDisablesAndStillRunsTheHook();
    void itemThatHandlesItselfIsNotDelivered();
    void validationAsksBothQuestions_data();
    void validationAsksBothQuestions();
    void redoNeedsAnUndoHistory();
    void shortcutsActExactlyOnce_data();
    void shortcutsActExactlyOnce();
    void shortcutRefreshesStaleEnabling();
    void selectAllSelectsTheFocusedArea();
    void findCarriesTagOneAndOthersZero();
    void findPromptSelectsNextMatchAndWraps();
    void findIsDisabledWithoutTextArea();
    void zoomIsDisabledForFixedSizeWindow();
    void minimizeThenBringAllToFront();
    void closeClosesTheWindowNotTheArea();

private:
    // Replaced by init and released by cleanup, so each test starts with a new window, empty text
    // areas and an empty undo history.
    std::unique_ptr<TestWindow> mWindow;
};

void CocoaMenuTest::init()
{
    mWindow = std::make_unique<TestWindow>();
    mWindow->show();
    // Waiting for activation matters because the items pick their target from the focus, and focus
    // only settles once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(mWindow.get()));
    // The Edit items act on the input area unless a test moves focus elsewhere.
    mWindow->input->setFocus();
}

void CocoaMenuTest::cleanup()
{
    mWindow.reset();
}

void CocoaMenuTest::undoAndRedoFollowTheHistory()
{
    openEditMenu();
    QVERIFY(!item("EditUndo")->isEnabled());
    QVERIFY(!item("EditRedo")->isEnabled());

    QTest::keyClicks(mWindow->input, "abc");
    openEditMenu();
    QVERIFY(item("EditUndo")->isEnabled());
    QVERIFY(!item("EditRedo")->isEnabled());

    // One undo removes all three characters, because QPlainTextEdit merges consecutive typing into
    // a single undo step.
    item("EditUndo")->trigger();
    QCOMPARE(mWindow->input->toPlainText(), QString());
    openEditMenu();
    QVERIFY(!item("EditUndo")->isEnabled());
    QVERIFY(item("EditRedo")->isEnabled());

    item("EditRedo")->trigger();
    QCOMPARE(mWindow->input->toPlainText(), QStringLiteral("abc"));

    // New typing after an undo discards what could have been redone.
    item("EditUndo")->trigger();
    // The new edit clears the redo stack, so Redo must turn off even though an undo has just
    // happened.
    QTest::keyClicks(mWindow->input, "x");
    openEditMenu();
    QVERIFY(item("EditUndo")->isEnabled());
    QVERIFY(!item("EditRedo")->isEnabled());
}

void CocoaMenuTest::keyboardMenuNavigationKeepsTheTarget()
{
    QTest::keyClicks(mWindow->input, "abc");
    // Alt-navigating the bar gives it the focus while the menus are used.
    MainMenuBar::instance()->setFocus(Qt::MenuBarFocusReason);
    // With the bar holding the focus, the items must still act on the text area that had focus
    // before.
    QCOMPARE(QApplication::focusWidget(), MainMenuBar::instance());
    openEditMenu();
    QVERIFY(item("EditUndo")->isEnabled());
    QVERIFY(item("EditSelectAll")->isEnabled());
    item("EditUndo")->trigger();
    QCOMPARE(mWindow->input->toPlainText(), QString());
}

void CocoaMenuTest::noReceiverDisablesAndStillRunsTheHook()
{
    // The button has no text or undo history, so every Edit item listed must be disabled.
    // FileClose acts on the window and stays enabled.
    mWindow->button->setFocus();
    openEditMenu();
    for (const char* name : {"EditUndo", "EditRedo", "EditSelectAll", "EditFind"})
        QVERIFY2(!item(name)->isEnabled(), name);
    QVERIFY(item("FileClose")->isEnabled());

    RecordingItem recording;
    // With the button focused there is no receiver. The hook still runs exactly once, with
    // nullptr, and Event_Action reports false.
    recording.Event_EnableMenu();
    QVERIFY(!recording.isEnabled());
    QCOMPARE(recording.enableMenuCalls, 1);
    QCOMPARE(recording.lastReceiver, nullptr);
    QVERIFY(!recording.Event_Action());
}

void CocoaMenuTest::itemThatHandlesItselfIsNotDelivered()
{
    QTest::keyClicks(mWindow->input, "abc");
    SelfHandlingItem undo;
    QVERIFY(undo.Event_Action());
    QCOMPARE(undo.actions, 1);
    // The text is still "abc", which shows that a handled Action stops the command from reaching
    // the focused area.
    QCOMPARE(mWindow->input->toPlainText(), QStringLiteral("abc"));
}

void CocoaMenuTest::validationAsksBothQuestions_data()
{
    QTest::addColumn<bool>("menuItemAnswer");
    QTest::addColumn<bool>("interfaceItemAnswer");
    QTest::addColumn<bool>("enabled");

    // Together the four rows show that an item is enabled when either answer is yes: the answers
    // are combined with OR.
    QTest::newRow("neither says yes") << false << false << false;
    QTest::newRow("menu item says yes") << true << false << true;
    QTest::newRow("interface item says yes") << false << true << true;
    QTest::newRow("both say yes") << true << true << true;
}

void CocoaMenuTest::validationAsksBothQuestions()
{
    QFETCH(bool, menuItemAnswer);
    QFETCH(bool, interfaceItemAnswer);
    QFETCH(bool, enabled);

    auto* widget = new ValidatingWidget;
    // Adding the widget to the layout gives the window ownership of it, so cleanup deletes it
    // along with the window.
    mWindow->centralWidget()->layout()->addWidget(widget);
    widget->show();
    widget->menuItemAnswer = menuItemAnswer;
    widget->interfaceItemAnswer = interfaceItemAnswer;
    widget->setFocus();
    QCOMPARE(QApplication::focusWidget(), widget);
    // The focus change has already refreshed the bar; count only this item.
    widget->menuItemQuestions = widget->interfaceItemQuestions = 0;

    // A plain Undo item built here, outside the bar, must ask each question exactly once.
    CocoaMenuItemUndo undo;
    undo.Event_EnableMenu();
    QCOMPARE(undo.isEnabled(), enabled);
    QCOMPARE(widget->menuItemQuestions, 1);
    QCOMPARE(widget->interfaceItemQuestions, 1);
}

void CocoaMenuTest::redoNeedsAnUndoHistory()
{
    // The widget allows everything but keeps no undo history of its own.
    auto* widget = new ValidatingWidget;
    mWindow->centralWidget()->layout()->addWidget(widget);
    widget->show();
    // Only validateMenuItem says yes. That is enough to enable Undo, but the test expects Redo to
    // stay disabled.
    widget->menuItemAnswer = true;
    widget->setFocus();
    openEditMenu();
    QVERIFY(item("EditUndo")->isEnabled());
    QVERIFY(!item("EditRedo")->isEnabled());
}

void CocoaMenuTest::shortcutsActExactlyOnce_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("expectedText");

    // Two separate edits: "one" typed, then "X" typed at the start.
    QTest::newRow("undo one step") << QKeySequence("Ctrl+Z") << "one";
    // A two-chord sequence that QTest sends chord by chord. If a shortcut acted twice, "undo one
    // step" would give "" instead of "one".
    QTest::newRow("undo twice") << QKeySequence("Ctrl+Z, Ctrl+Z") << "";
    // Ctrl+Shift+Z is the Redo shortcut. After both edits are undone, one redo brings back only
    // "one".
    QTest::newRow("undo, redo one step") << QKeySequence("Ctrl+Z, Ctrl+Z, Ctrl+Shift+Z") << "one";
}

void CocoaMenuTest::shortcutsActExactlyOnce()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, expectedText);

    QTest::keyClicks(mWindow->input, "one");
    // Moving the cursor ends the merged typing, so "X" becomes a separate undo step from "one".
    mWindow->input->moveCursor(QTextCursor::Start);
    QTest::keyClicks(mWindow->input, "X");
    QCOMPARE(mWindow->input->toPlainText(), QStringLiteral("Xone"));

    QTest::keySequence(mWindow->input, keys);
    QCOMPARE(mWindow->input->toPlainText(), expectedText);
}

void CocoaMenuTest::shortcutRefreshesStaleEnabling()
{
    // Alt alone makes QMenuBar install and remove its own application-wide
    // filter; the refresh before each shortcut must survive that.
    QTest::keyClick(mWindow->input, Qt::Key_Alt);
    // Escape leaves the bar's keyboard mode. Focus is then put back on the text area explicitly.
    QTest::keyClick(mWindow->input, Qt::Key_Escape);
    mWindow->input->setFocus();
    // Disabling Find by hand makes its enabling stale. Ctrl+F must still open the prompt, so the
    // shortcut refreshes enabling before it acts.
    item("EditFind")->setEnabled(false);
    QTest::keyClick(mWindow->input, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(mWindow->input->findChild<FindPrompt*>());
}

void CocoaMenuTest::selectAllSelectsTheFocusedArea()
{
    mWindow->input->setPlainText("alpha beta");
    // The second area also holds text, so a Select All that reached the wrong area would show up
    // as a selection there.
    mWindow->result->setPlainText("untouched");
    openEditMenu();
    QVERIFY(item("EditSelectAll")->isEnabled());
    item("EditSelectAll")->trigger();
    QCOMPARE(mWindow->input->textCursor().selectedText(), QStringLiteral("alpha beta"));
    QVERIFY(!mWindow->result->textCursor().hasSelection());
}

void CocoaMenuTest::findCarriesTagOneAndOthersZero()
{
    openEditMenu();
    auto* find = qobject_cast<CocoaMenuItem*>(item("EditFind"));
    QVERIFY(find);
    // Among the items checked, only Find carries tag 1. Its selector is stored as a normalised
    // signature taking an int.
    QCOMPARE(find->Tag(), 1);
    QVERIFY(find->isEnabled());
    for (const char* name : {"EditUndo", "EditRedo", "EditSelectAll", "FileClose", "WindowZoom"})
        QCOMPARE(qobject_cast<CocoaMenuItem*>(item(name))->Tag(), 0);
    QCOMPARE(find->ActionSelector(), QByteArray("performFindPanelAction(int)"));
}

void CocoaMenuTest::findPromptSelectsNextMatchAndWraps()
{
    // Case-insensitive matches of "ONE" in this text are [0,3) and [8,11). Three presses of Return
    // give first, second, then the first again.
    mWindow->input->setPlainText("one two one");
    QTest::keyClick(mWindow->input, Qt::Key_F, Qt::ControlModifier);
    auto* prompt = mWindow->input->findChild<FindPrompt*>();
    QVERIFY(prompt);
    QVERIFY(prompt->isVisible());
    auto* text = prompt->findChild<QLineEdit*>(QStringLiteral("FindText"));
    text->setText("ONE");

    // Case is ignored; the third search wraps round to the first match.
    const QList<QPair<int, int>> expected{{0, 3}, {8, 11}, {0, 3}};
    for (const auto& [start, end] : expected) {
        QTest::keyClick(text, Qt::Key_Return);
        const QTextCursor cursor = mWindow->input->textCursor();
        QCOMPARE(cursor.selectionStart(), start);
        QCOMPARE(cursor.selectionEnd(), end);
    }

    text->setText("three");
    // With no match, findNext returns false, the selection stays at the last match (start 0) and
    // the status label shows text.
    QVERIFY(!prompt->findNext());
    QCOMPARE(mWindow->input->textCursor().selectionStart(), 0);
    QVERIFY(!prompt->findChild<QLabel*>(QStringLiteral("FindStatus"))->text().isEmpty());
}

void CocoaMenuTest::findIsDisabledWithoutTextArea()
{
    mWindow->button->setFocus();
    // Ctrl+F is sent while a non-text widget has focus. Find is disabled and no prompt is created
    // anywhere in the window.
    QTest::keyClick(mWindow->button, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(!item("EditFind")->isEnabled());
    QVERIFY(!mWindow->findChild<FindPrompt*>());
}

void CocoaMenuTest::zoomIsDisabledForFixedSizeWindow()
{
    auto* zoom = qobject_cast<CocoaMenuItem*>(item("WindowZoom"));
    zoom->Event_EnableMenu();
    // The window can be resized, so Zoom enables.
    QVERIFY(zoom->isEnabled());

    // Fixing the size at the current size leaves nothing to zoom. Zoom disables, and the window
    // must not end up maximized.
    mWindow->setFixedSize(mWindow->size());
    zoom->Event_EnableMenu();
    QVERIFY(!zoom->isEnabled());
    QVERIFY(!mWindow->isMaximized());
}

void CocoaMenuTest::minimizeThenBringAllToFront()
{
    auto* minimize = qobject_cast<CocoaMenuItem*>(item("WindowMinimize"));
    auto* bringAll = qobject_cast<CocoaMenuItem*>(item("WindowBringAlltoFront"));
    minimize->Event_EnableMenu();
    QVERIFY(minimize->isEnabled());
    QVERIFY(minimize->Event_Action());
    // Minimizing does not hide the window: it stays visible while minimized.
    QVERIFY(mWindow->isMinimized());
    QVERIFY(mWindow->isVisible());

    minimize->Event_EnableMenu();
    // An already minimized window gives Minimize nothing to act on. Bring All to Front stays
    // enabled and restores the window.
    QVERIFY(!minimize->isEnabled());
    bringAll->Event_EnableMenu();
    QVERIFY(bringAll->isEnabled());
    QVERIFY(bringAll->Event_Action());
    QVERIFY(!mWindow->isMinimized());
}

void CocoaMenuTest::closeClosesTheWindowNotTheArea()
{
    auto* close = qobject_cast<CocoaMenuItem*>(item("FileClose"));
    QVERIFY(close->Event_Action());
    QVERIFY(!mWindow->isVisible());
    // isHidden reports only an explicit hide, so this shows that Close hid the window and not the
    // text area inside it.
    QVERIFY(!mWindow->input->isHidden());

    // With no window left there is nothing to close.
    close->Event_EnableMenu();
    QVERIFY(!close->isEnabled());
}

// QTEST_MAIN supplies the QApplication the widgets and clipboard need.
QTEST_MAIN(CocoaMenuTest)
#include "cocoamenu_test.moc"
