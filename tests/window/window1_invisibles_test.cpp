/*
 * Drives the ShowInvisibles action of the real window. Its checked state must start from
 * Preferences::pShowInvisibles, its shortcut must be Ctrl+Shift+I, and both large areas must list
 * it among their actions and offer it in their context menus. Toggling must change the painting of
 * an area that holds invisible characters, leave its bytes and its caret rectangles unchanged, and
 * switch the preference with the check mark. init and cleanup set the preference to off, and each
 * test opens the window itself so the preference can be set first.
 */
#include "window/window1.h"

#include "openwindow.h"

#include "prefs/preferences.h"
#include "textarea/mytextarea.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

namespace {

// a U+200B ZERO WIDTH SPACE b U+00A0 NO-BREAK SPACE c, CR LF, U+FE0F at a line start
const std::string kInvisibles = "a\xE2\x80\x8B" "b\xC2\xA0" "c\r\n\xEF\xB8\x8F";

// QByteArray makes QCOMPARE compare the raw UTF-8 bytes of the two texts.
QByteArray bytes(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

// Where the caret would stand before every byte of the area's text.
std::vector<QRectF> caretRects(myTextArea* area)
{
    // Offsets run from 0 through the text's size inclusive, so a text of n bytes gives n + 1
    // rectangles, the last one after the final byte.
    std::vector<QRectF> rects;
    for (std::size_t offset = 0; offset <= area->utf8().size(); ++offset)
        rects.push_back(area->caretRect(offset));
    return rects;
}

QImage shot(QWidget* area)
{
    // Images taken before and after a toggle are compared pixel for pixel to tell whether labels
    // were drawn.
    return area->grab().toImage();
}

}  // namespace

// The toggle that labels invisible characters in both large areas.
class Window1InvisiblesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void toggleStartsFromThePreference_data();
    void toggleStartsFromThePreference();
    void shortcutLabelsBothAreasWithoutMovingText();
    void contextMenusOfBothAreasOfferTheToggle();

private:
    // Looked up by object name among the window's children, so a null result means the window
    // built no such action.
    QAction* toggle() const { return mWindow->findChild<QAction*>("ShowInvisibles"); }

    OpenWindow mWindow;
};

void Window1InvisiblesTest::initTestCase()
{
    QVERIFY(mWindow.readSettings());
}

void Window1InvisiblesTest::init()
{
    // The window isn't opened here, which lets toggleStartsFromThePreference store its value
    // before the window reads it.
    Preferences::pShowInvisibles() = false;
}

void Window1InvisiblesTest::cleanup()
{
    mWindow.close();
    Preferences::pShowInvisibles() = false;
}

void Window1InvisiblesTest::toggleStartsFromThePreference_data()
{
    QTest::addColumn<bool>("stored");
    QTest::newRow("off") << false;
    QTest::newRow("on") << true;
}

void Window1InvisiblesTest::toggleStartsFromThePreference()
{
    QFETCH(bool, stored);
    // Stored before open, because the checked state is expected to come from the preference at
    // that point.
    Preferences::pShowInvisibles() = stored;
    QVERIFY(mWindow.open());
    QAction* action = toggle();
    QVERIFY(action);
    QVERIFY(action->isCheckable());
    QCOMPARE(action->isChecked(), stored);
    QCOMPARE(action->shortcut(), QKeySequence("Ctrl+Shift+I"));
    QVERIFY(mWindow->EditField1()->actions().contains(action));
    QVERIFY(mWindow->EditField2()->actions().contains(action));
}

void Window1InvisiblesTest::shortcutLabelsBothAreasWithoutMovingText()
{
    QVERIFY(mWindow.open());
    myTextArea* input = mWindow->EditField1();
    myTextArea* result = mWindow->EditField2();
    input->setText(kInvisibles);
    result->setText("plain");
    input->setFocus();
    QTRY_VERIFY(input->hasFocus());
    // Caret rectangles and images are taken with the labels off, as the baseline for both toggles
    // that follow.
    const std::vector<QRectF> carets = caretRects(input);
    const QImage inputBefore = shot(input);
    const QImage resultBefore = shot(result);

    QTest::keyClick(input, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(toggle()->isChecked());
    QVERIFY(Preferences::pShowInvisibles());
    QCOMPARE(bytes(input->Text()), bytes(kInvisibles));
    // Labelling changes only the painting: every caret position stays where it was while the
    // input's image differs.
    QVERIFY(caretRects(input) == carets);
    QVERIFY(shot(input) != inputBefore);
    // Plain text on a single line has nothing to label.
    QVERIFY(shot(result) == resultBefore);
    // The ZERO WIDTH JOINER text is set while labels are on, so the second toggle must change the
    // result's image as well.
    result->setText("x\xE2\x80\x8D" "y");  // U+200D ZERO WIDTH JOINER
    const QImage resultLabelled = shot(result);

    QTest::keyClick(input, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!toggle()->isChecked());
    QVERIFY(!Preferences::pShowInvisibles());
    // Turning the labels off restores the input's painting exactly, pixel for pixel.
    QVERIFY(shot(input) == inputBefore);
    QVERIFY(shot(result) != resultLabelled);
    QCOMPARE(bytes(input->Text()), bytes(kInvisibles));
}

void Window1InvisiblesTest::contextMenusOfBothAreasOfferTheToggle()
{
    QVERIFY(mWindow.open());
    for (myTextArea* area : {mWindow->EditField1(), mWindow->EditField2()}) {
        QStringList titles;
        bool offered = false;
        // A zero-delay timer fires only once an event loop runs, here inside the context menu if
        // that menu runs its own loop. It records every item's text and whether the toggle is one
        // of them, then closes the menu so sendEvent can return. Without a popup it returns early
        // and offered stays false.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* item : menu->actions()) {
                titles.append(item->text());
                offered = offered || item == toggle();
            }
            menu->close();
        });
        QWidget* viewport = area->viewport();
        const QPoint inside = viewport->rect().center();
        // The event goes to the viewport, the widget of a scroll area that receives mouse input,
        // at the centre of its rectangle.
        QContextMenuEvent event(QContextMenuEvent::Mouse, inside, viewport->mapToGlobal(inside));
        QApplication::sendEvent(viewport, &event);
        QVERIFY2(offered, qPrintable(titles.join(", ")));
    }
}

QTEST_MAIN(Window1InvisiblesTest)
#include "window1_invisibles_test.moc"
