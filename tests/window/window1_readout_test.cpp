/*
 * Checks the code-point readouts of the real window: the selection in EditField1 appears in
 * EditField3, and the selection in EditField2 appears in EditField4, as blank-separated
 * hexadecimal code points. The data rows run every case once for each pair. Further tests check
 * that each readout follows only its own area, that a very long selection appears in full and
 * scrolled to its start, and that the menu bar's Select All and Copy act on a focused readout.
 */
#include "window/window1.h"

#include "openwindow.h"

#include "menus/mainmenubar.h"
#include "widgets/readoutfield.h"
#include "textarea/mytextarea.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <string>

// The code-point readouts under the two large areas of the real window.
class Window1ReadoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void readsTheSelection_data();
    void readsTheSelection();
    void readoutsAreIndependent();
    void longSelectionIsShownWholeFromItsStart();
    void editMenuSelectsAndCopiesTheReadout();

private:
    myTextArea* area(int number) const;
    Widgets::ReadoutField* readout(int number) const;

    OpenWindow mWindow;
};

void Window1ReadoutTest::initTestCase()
{
    QVERIFY(mWindow.readSettings());
}

void Window1ReadoutTest::init()
{
    QVERIFY(mWindow.open());
}

void Window1ReadoutTest::cleanup()
{
    mWindow.close();
}

// Any number other than 1 picks the second area; readout maps its numbers the same way.
myTextArea* Window1ReadoutTest::area(int number) const
{
    return number == 1 ? mWindow->EditField1() : mWindow->EditField2();
}

Widgets::ReadoutField* Window1ReadoutTest::readout(int number) const
{
    return number == 1 ? mWindow->EditField3() : mWindow->EditField4();
}

void Window1ReadoutTest::readsTheSelection_data()
{
    QTest::addColumn<int>("areaNumber");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QByteArray>("expected");

    struct Case {
        const char* name;
        const char* text;
        int selStart;
        int selLength;
        const char* expected;
    };
    // selStart and selLength count code points: length 2 of "A" plus the four-byte emoji covers
    // both of them.
    const Case cases[] = {
        // U+00E9 LATIN SMALL LETTER E WITH ACUTE
        {"precomposed e acute", "\xC3\xA9", 0, 1, "00E9"},
        // U+0065 then U+0301 COMBINING ACUTE ACCENT: two characters
        {"e and combining acute", "e\xCC\x81", 0, 2, "0065 0301"},
        // U+1F600 GRINNING FACE: one character, five digits
        {"letter and emoji", "A\xF0\x9F\x98\x80", 0, 2, "0041 1F600"},
        {"part of the text", "xyz", 1, 1, "0079"},
        // The areas hand over a line break as U+000A, as their Text holds it.
        {"across a line break", "ab\ncd", 1, 3, "0062 000A 0063"},
        // U+0009 CHARACTER TABULATION and U+0020 SPACE are listed like any other
        {"tab and space", "\t ", 0, 2, "0009 0020"},
        {"insertion point", "abc", 2, 0, ""},
    };
    // Each case is added once for each area, with rows named like "EditField1: part of the text".
    for (int number : {1, 2}) {
        for (const Case& c : cases) {
            QTest::addRow("EditField%d: %s", number, c.name)
                << number << QByteArray(c.text) << c.selStart << c.selLength << QByteArray(c.expected);
        }
    }
}

void Window1ReadoutTest::readsTheSelection()
{
    QFETCH(int, areaNumber);
    QFETCH(QByteArray, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QByteArray, expected);

    myTextArea* source = area(areaNumber);
    // The readout is set to "stale" first, so a readout that is never rewritten fails, the
    // insertion-point row included, since it expects an empty readout.
    readout(areaNumber)->setText("stale");
    source->setText(text.toStdString());
    source->setSelStart(selStart);
    source->setSelLength(selLength);
    QCOMPARE(QByteArray::fromStdString(readout(areaNumber)->Text()), expected);
}

void Window1ReadoutTest::readoutsAreIndependent()
{
    mWindow->EditField1()->setText("AB");
    mWindow->EditField2()->setText("CD");

    mWindow->EditField1()->setSelStart(0);
    mWindow->EditField1()->setSelLength(2);
    QCOMPARE(mWindow->EditField3()->Text(), std::string("0041 0042"));
    QCOMPARE(mWindow->EditField4()->Text(), std::string());

    mWindow->EditField2()->setSelStart(1);
    mWindow->EditField2()->setSelLength(1);
    QCOMPARE(mWindow->EditField4()->Text(), std::string("0044"));
    QCOMPARE(mWindow->EditField3()->Text(), std::string("0041 0042"));

    // Moving the caret without selecting empties only the field under that area.
    mWindow->EditField1()->setSelStart(1);
    QCOMPARE(mWindow->EditField3()->Text(), std::string());
    QCOMPARE(mWindow->EditField4()->Text(), std::string("0044"));
}

void Window1ReadoutTest::longSelectionIsShownWholeFromItsStart()
{
    // Mixed scripts: U+0041, U+00E9, U+3042 HIRAGANA LETTER A, U+1F600.
    const std::string unit = "A\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80";
    const std::string unitReadout = "0041 00E9 3042 1F600";
    std::string text;
    std::string expected;
    // 5000 copies of four code points make 20000, exactly the selection length set below, and the
    // expected readout joins 5000 unit readouts with single blanks.
    for (int i = 0; i < 5000; ++i) {
        text += unit;
        expected += (i > 0 ? " " : "") + unitReadout;
    }
    Widgets::ReadoutField* field = mWindow->EditField3();
    // The field is preloaded with the same text and scrolled right, so only the scroll positions
    // returning to 0 show that the update reset the view.
    field->setText(expected);
    field->setScrollPositionX(300);
    QVERIFY(field->ScrollPositionX() > 0);

    mWindow->EditField1()->setText(text);
    mWindow->EditField1()->setSelStart(0);
    mWindow->EditField1()->setSelLength(20000);
    // Far beyond the 12 characters a user could type into EditField3.
    QCOMPARE(field->Text().size(), expected.size());
    QCOMPARE(field->Text(), expected);
    QCOMPARE(field->ScrollPositionX(), 0);
    QCOMPARE(field->ScrollPosition(), 0);
}

void Window1ReadoutTest::editMenuSelectsAndCopiesTheReadout()
{
    // The window is activated first so EditField3 can hold the keyboard focus that the menu
    // commands act on.
    mWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mWindow.get()));
    mWindow->EditField1()->setText("AB");
    mWindow->EditField1()->setSelStart(0);
    mWindow->EditField1()->setSelLength(2);
    mWindow->EditField3()->setFocus();
    QTRY_VERIFY(mWindow->EditField3()->hasFocus());
    QGuiApplication::clipboard()->clear();

    // Select All runs before Copy, so Copy takes the whole readout. Both actions are found by
    // object name on the shared menu bar.
    for (const char* item : {"EditSelectAll", "EditCopy"}) {
        auto* action = MainMenuBar::instance()->findChild<QAction*>(QString::fromLatin1(item));
        QVERIFY2(action != nullptr, item);
        action->trigger();
    }
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("0041 0042"));
}

QTEST_MAIN(Window1ReadoutTest)
#include "window1_readout_test.moc"
