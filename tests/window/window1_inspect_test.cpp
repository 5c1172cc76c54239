/*
 * Checks the input readout EditField3 as an inspector of the input area EditField1 in the real
 * window, which OpenWindow opens in init and closes in cleanup after settings are read once in
 * initTestCase. ReadoutInspector::tokenAt maps a character offset in the hexadecimal line to the
 * index of its blank-separated token. Tooltip events, clicks and the CopyAs submenu, which is
 * built when contextMenuAboutToShow fires, all find their code point through that mapping. Most
 * tests fill EditField1 first, because the readout lists only what the area has selected. The last
 * test runs the NFKD button and follows selections between the two linked areas.
 */
#include "window/window1.h"

#include "openwindow.h"

#include "widgets/readoutfield.h"
#include "textarea/mytextarea.h"
#include "window/changelinks.h"
#include "window/readoutinspector.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

// The readouts as inspectors of their areas: tooltips with what Unicode
// says of a code point, a click that selects that code point in the area,
// and "Copy As" in the context menu.
class Window1InspectTest : public QObject {
    Q_OBJECT

private slots:
    // Settings are read once for the whole run, and a failed QVERIFY here stops every test that
    // follows.
    void initTestCase();
    void init();
    void cleanup();

    void findsTheCodePointUnderACharacter_data();
    void findsTheCodePointUnderACharacter();
    void hoveringACodePointShowsItsDetails();
    void clickingACodePointSelectsItInTheArea_data();
    void clickingACodePointSelectsItInTheArea();
    void copiesInEveryFormat_data();
    void copiesInEveryFormat();
    void copiesOnlyTheCodePointsTheSelectionTouches();
    void selectingInsideAChangedRunSelectsItsCounterpart();

private:
    // Selects all of the input area, whose readout then lists its code points.
    void selectAllOf(const char* utf8);
    // Returns a point over the index-th code point of the input's readout.
    QPoint pointOverCodePoint(int index) const;
    // Emits the readout's contextMenuAboutToShow to fill menu, then returns the child submenu
    // named CopyAs, or null when none was added.
    QMenu* copyAsMenu(QMenu& menu);

    // Reached through operator-> for the window's controls and through open, close and
    // readSettings for its lifetime.
    OpenWindow mWindow;
};

void Window1InspectTest::initTestCase()
{
    QVERIFY(mWindow.readSettings());
}

void Window1InspectTest::init()
{
    QVERIFY(mWindow.open());
}

void Window1InspectTest::cleanup()
{
    mWindow.close();
}

// Focus comes first and the text is set before selectAll, so the selection spans the whole new
// text and EditField3 lists every code point of it.
void Window1InspectTest::selectAllOf(const char* utf8)
{
    myTextArea* area = mWindow->EditField1();
    area->setFocus();
    area->setText(utf8);
    area->selectAll();
}

// Scans pixels from x 0 across the field's width at half its height and asks the field which
// character lies under each one. The first pixel whose token equals index is returned, which is
// the left edge of that token. When no pixel matches, the result is (-1, -1), so callers check x
// before using the point.
QPoint Window1InspectTest::pointOverCodePoint(int index) const
{
    Widgets::ReadoutField* field = mWindow->EditField3();
    const std::string line = field->Text();
    for (int x = 0; x < field->width(); ++x) {
        const QPoint point(x, field->height() / 2);
        // A pixel over a blank, or past the line, gives token -1 and so never matches a token
        // index of 0 or more.
        if (ReadoutInspector::tokenAt(line, field->characterAt(point)) == index)
            return point;
    }
    return {-1, -1};
}

QMenu* Window1InspectTest::copyAsMenu(QMenu& menu)
{
    emit mWindow->EditField3()->contextMenuAboutToShow(&menu);
    return menu.findChild<QMenu*>(QStringLiteral("CopyAs"));
}

// Example: in "0065 0301", characters 0 to 3 are token 0, the blank at 4 gives -1, and character 5
// starts token 1. In "0041 1F600", character 9 is the last digit of the five-digit 1F600 and still
// belongs to token 1.
void Window1InspectTest::findsTheCodePointUnderACharacter_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("character");
    QTest::addColumn<int>("token");

    QTest::newRow("first digit") << "0065 0301" << 0 << 0;
    QTest::newRow("last digit of the first") << "0065 0301" << 3 << 0;
    QTest::newRow("the blank between") << "0065 0301" << 4 << -1;
    QTest::newRow("second") << "0065 0301" << 5 << 1;
    QTest::newRow("five digits") << "0041 1F600" << 9 << 1;
    // Offset 4 of "0065" is one past its last digit and -1 is before its first; both give -1, as
    // does any offset in an empty line.
    QTest::newRow("past the end") << "0065" << 4 << -1;
    QTest::newRow("beside the line") << "0065" << -1 << -1;
    QTest::newRow("empty line") << "" << 0 << -1;
}

void Window1InspectTest::findsTheCodePointUnderACharacter()
{
    QFETCH(QString, line);
    QFETCH(int, character);
    QFETCH(int, token);
    QCOMPARE(ReadoutInspector::tokenAt(line.toStdString(), character), token);
}

void Window1InspectTest::hoveringACodePointShowsItsDetails()
{
    selectAllOf("e\u0301");  // e + COMBINING ACUTE ACCENT
    QCOMPARE(mWindow->EditField3()->Text(), std::string("0065 0301"));
    const QPoint point = pointOverCodePoint(1);
    QVERIFY(point.x() >= 0);
    // A QHelpEvent of type ToolTip carrying local and global positions is the event a hover
    // produces, so sending it directly skips the hover delay. QTRY_VERIFY polls because the
    // tooltip may appear only after sendEvent returns.
    QHelpEvent hover(QEvent::ToolTip, point, mWindow->EditField3()->mapToGlobal(point));
    QCoreApplication::sendEvent(mWindow->EditField3(), &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    // Only the start and the end of the tooltip are fixed, so any lines between them may change.
    // For UTF-8, 0x0301 splits into the high five bits 01100 and the low six bits 000001, which
    // give 0xC0|0x0C = CC and 0x80|0x01 = 81.
    QVERIFY2(QToolTip::text().startsWith(QStringLiteral("U+0301 COMBINING ACUTE ACCENT\nCategory: Mn Nonspacing Mark\n")),
             qPrintable(QToolTip::text()));
    QVERIFY2(QToolTip::text().endsWith(QStringLiteral("\nUTF-8: CC 81\nUTF-16: 0301")), qPrintable(QToolTip::text()));
    // The readout's own text stays the bare hexadecimal line.
    QCOMPARE(mWindow->EditField3()->Text(), std::string("0065 0301"));
}

void Window1InspectTest::clickingACodePointSelectsItInTheArea_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("readout");

    QTest::newRow("a lone combining mark") << QStringLiteral("e\u0301x") << 1 << "0301";
    QTest::newRow("a letter before a mark") << QStringLiteral("e\u0301x") << 0 << "0065";
    QTest::newRow("after an emoji") << QStringLiteral("\U0001F600\u00E9") << 1 << "00E9";
}

void Window1InspectTest::clickingACodePointSelectsItInTheArea()
{
    QFETCH(QString, text);
    QFETCH(int, index);
    QFETCH(QString, readout);
    selectAllOf(text.toUtf8().constData());
    const QPoint point = pointOverCodePoint(index);
    QVERIFY(point.x() >= 0);
    // The click must leave exactly one code point selected in EditField1, starting at index. That
    // shrinks the readout to the clicked code point and returns the focus to the area.
    QTest::mouseClick(mWindow->EditField3(), Qt::LeftButton, {}, point);
    QCOMPARE(mWindow->EditField1()->SelStart(), index);
    QCOMPARE(mWindow->EditField1()->SelLength(), 1);
    QCOMPARE(QString::fromStdString(mWindow->EditField3()->Text()), readout);
    QVERIFY(mWindow->EditField1()->hasFocus());
}

void Window1InspectTest::copiesInEveryFormat_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("copied");

    QTest::newRow("U+") << 0 << "U+0065 U+0301 U+1F600";
    QTest::newRow("\\u") << 1 << "\\u0065\\u0301\\uD83D\\uDE00";
    QTest::newRow("\\u{}") << 2 << "\\u{65}\\u{301}\\u{1F600}";
    QTest::newRow("HTML") << 3 << "&#x65;&#x301;&#x1F600;";
    QTest::newRow("UTF-8") << 4 << "65 CC 81 F0 9F 98 80";
    QTest::newRow("UTF-16") << 5 << "0065 0301 D83D DE00";
    QTest::newRow("names") << 6
                           << "U+0065 LATIN SMALL LETTER E\nU+0301 COMBINING ACUTE ACCENT\nU+1F600 GRINNING FACE";
}

void Window1InspectTest::copiesInEveryFormat()
{
    QFETCH(int, item);
    QFETCH(QString, copied);
    selectAllOf("e\u0301\U0001F600");
    QMenu menu;
    QMenu* copyAs = copyAsMenu(menu);
    QVERIFY(copyAs != nullptr);
    // Seven actions, one per data row, so each item maps directly onto actions().at(item). The
    // clipboard is cleared first so that a trigger which copies nothing can't pass by matching
    // text left from an earlier row.
    QCOMPARE(copyAs->actions().size(), 7);
    QGuiApplication::clipboard()->clear();
    copyAs->actions().at(item)->trigger();
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), copied);
    QCOMPARE(mWindow->EditField3()->Text(), std::string("0065 0301 1F600"));
}

void Window1InspectTest::copiesOnlyTheCodePointsTheSelectionTouches()
{
    selectAllOf("abc");
    Widgets::ReadoutField* field = mWindow->EditField3();
    field->setFocus();
    // From inside "0062" to inside "0063" of "0061 0062 0063".
    QTest::keyClick(field, Qt::Key_Home);
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(field, Qt::Key_Right);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(field, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(field->SelText(), std::string("062 0"));
    QMenu menu;
    copyAsMenu(menu)->actions().at(0)->trigger();
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("U+0062 U+0063"));

    // An empty readout offers nothing to copy.
    mWindow->EditField1()->setSelLength(0);
    QMenu empty;
    QVERIFY(!copyAsMenu(empty)->isEnabled());
}

void Window1InspectTest::selectingInsideAChangedRunSelectsItsCounterpart()
{
    myTextArea* target = mWindow->EditField1();
    myTextArea* result = mWindow->EditField2();
    // NFKD splits é into e plus U+0301 and the ligature into the plain letters f and i, while x
    // and y pass through unchanged.
    target->setText("x\u00E9y\uFB01");  // x, e acute, y, fi ligature
    QTest::mouseClick(mWindow->PushButton4(), Qt::LeftButton);  // NFKD
    QCOMPARE(result->Text(), std::string("xe\u0301yfi"));
    // Both changed runs are tinted on both sides, in bytes: é and ﬁ, their images.
    QCOMPARE(target->tints().size(), 2u);
    QCOMPARE(target->tints()[0].from, 1u);
    QCOMPARE(target->tints()[0].to, 3u);
    QCOMPARE(result->tints().size(), 2u);
    QCOMPARE(result->tints()[1].from, 5u);
    QCOMPARE(result->tints()[1].to, 7u);

    // Selections count code points: é at index 1 maps to its image e plus U+0301, two code points
    // starting at 1, and each readout follows its own area.
    target->setSelStart(1);
    target->setSelLength(1);
    QCOMPARE(result->SelStart(), 1);
    QCOMPARE(result->SelLength(), 2);
    QCOMPARE(mWindow->EditField3()->Text(), std::string("00E9"));
    QCOMPARE(mWindow->EditField4()->Text(), std::string("0065 0301"));

    // The lone fi of the ligature's image is inside its run too.
    result->setSelStart(5);
    result->setSelLength(1);
    QCOMPARE(target->SelStart(), 3);
    QCOMPARE(target->SelLength(), 1);
    QCOMPARE(mWindow->EditField3()->Text(), std::string("FB01"));

    // Unchanged text, or a selection reaching past its run, links nothing.
    target->setSelStart(0);
    target->setSelLength(2);
    QCOMPARE(result->SelStart(), 5);

    // An edit ends the link.
    target->setSelStart(4);
    // Index 4 is the end of the four-code-point target; insertFromUser counts as a user edit, and
    // the test expects that edit to drop the mapping and every tint.
    target->insertFromUser("z");
    QVERIFY(mWindow->changeLinks()->mapping() == nullptr);
    QVERIFY(target->tints().empty());
    QVERIFY(result->tints().empty());
    target->setSelStart(1);
    target->setSelLength(1);
    QCOMPARE(result->SelStart(), 5);
}

QTEST_MAIN(Window1InspectTest)
#include "window1_inspect_test.moc"
