/*
 * Tests the status line under the window's central widget. FormStatusLine::text turns a Facts
 * value into one or two lines: the focused area, four normalization badges and four counts, then
 * the last command's state and form and how the two areas relate. The other tests edit areas,
 * press the form buttons and move the focus in the real window, and use QTRY macros because the
 * line may change only after the triggering call returns. line reads the label, and setTarget
 * fills EditField1.
 */
#include "window/window1.h"

#include "openwindow.h"

#include "textarea/mytextarea.h"
#include "window/formstatusline.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

using Facts = FormStatusLine::Facts;
using Relation = FormStatus::Relation;
using CommandState = FormStatusLine::CommandState;

// Registers Facts so a QTest data column can hold it.
Q_DECLARE_METATYPE(Facts)

// The status line under the content: its texts, and how the real window
// keeps it current.
class Window1StatusTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void textStatesTheFacts_data();
    void textStatesTheFacts();
    void sitsUnderTheContentWithoutMovingIt();
    void followsTypingAfterAPause();
    void tellsTheCommandAndWhenItGoesStale();
    void speaksForTheAreaLastFocused();
    void comparesAPastedSecondText();

private:
    QString line() const { return mWindow->statusLine()->text(); }
    void setTarget(const char* utf8) { mWindow->EditField1()->setText(utf8); }

    OpenWindow mWindow;
};

void Window1StatusTest::initTestCase()
{
    QVERIFY(mWindow.readSettings());
}

void Window1StatusTest::init()
{
    QVERIFY(mWindow.open());
}

void Window1StatusTest::cleanup()
{
    mWindow.close();
}

void Window1StatusTest::textStatesTheFacts_data()
{
    QTest::addColumn<Facts>("facts");
    QTest::addColumn<QString>("expected");

    // A default Facts gives the Target heading, every badge ✓ and all counts 0, with no second
    // line.
    Facts empty;
    QTest::newRow("empty target") << empty
        << "Target: NFC ✓ NFD ✓ NFKC ✓ NFKD ✓ · 0 code points, 0 characters, 0 UTF-8 bytes, 0 UTF-16 units";

    // badges run NFC, NFD, NFKC, NFKD; counts run code points, characters, UTF-8 bytes, UTF-16
    // units, so precomposed é gives 1, 1, 2, 1.
    Facts afterNfd;
    afterNfd.badges = {true, false, true, false};
    afterNfd.counts = {1, 1, 2, 1};
    afterNfd.command = CommandState::Current;
    afterNfd.form = QStringLiteral("NFD");
    afterNfd.relation = Relation::CanonicallyEquivalent;
    QTest::newRow("after NFD") << afterNfd
        << "Target: NFC ✓ NFD ✗ NFKC ✓ NFKD ✗ · 1 code points, 1 characters, 2 UTF-8 bytes, 1 UTF-16 units"
           "\nResult = NFD of Target · Target and Result are canonically equivalent";

    // With TargetChanged, "Result = NFD of Target" gives way to "Result is out of date", although
    // form still holds NFD.
    Facts stale = afterNfd;
    stale.command = CommandState::TargetChanged;
    stale.relation = Relation::NotEquivalent;
    QTest::newRow("target edited") << stale
        << "Target: NFC ✓ NFD ✗ NFKC ✓ NFKD ✗ · 1 code points, 1 characters, 2 UTF-8 bytes, 1 UTF-16 units"
           "\nResult is out of date · Target and Result are not equivalent";

    // resultFocused switches the heading to Result, and ResultChanged leaves only the relation on
    // the second line.
    Facts own;
    own.resultFocused = true;
    own.badges = {true, true, false, false};
    own.counts = {1, 1, 3, 1};
    own.command = CommandState::ResultChanged;
    own.relation = Relation::CompatibilityEquivalent;
    QTest::newRow("result holds the user's own text") << own
        << "Result: NFC ✓ NFD ✓ NFKC ✗ NFKD ✗ · 1 code points, 1 characters, 3 UTF-8 bytes, 1 UTF-16 units"
           "\nTarget and Result are compatibility equivalent";

    Facts same;
    same.relation = Relation::Identical;
    // Counts are printed as given; text doesn't check them against each other.
    same.counts = {2, 1, 8, 4};
    QTest::newRow("identical") << same
        << "Target: NFC ✓ NFD ✓ NFKC ✓ NFKD ✓ · 2 code points, 1 characters, 8 UTF-8 bytes, 4 UTF-16 units"
           "\nTarget and Result are identical";
}

void Window1StatusTest::textStatesTheFacts()
{
    QFETCH(Facts, facts);
    QFETCH(QString, expected);
    QCOMPARE(FormStatusLine::text(facts), expected);
}

void Window1StatusTest::sitsUnderTheContentWithoutMovingIt()
{
    QWidget* content = mWindow->centralWidget();
    // bottom() is top + height - 1, hence the + 1: the window's height is exactly the content plus
    // the status bar, with nothing between them.
    QCOMPARE(content->size(), QSize(700, 295));
    QVERIFY(mWindow->statusBar()->isVisible());
    QVERIFY(mWindow->statusBar()->geometry().top() >= content->geometry().bottom());
    QCOMPARE(mWindow->height(), content->geometry().bottom() + 1 + mWindow->statusBar()->height());
    // A very long line is cut, never widening the fixed window.
    const int width = mWindow->width();
    // 5000 x's give 5000 code points; the line may grow, but the window's width must not.
    setTarget(std::string(5000, 'x').c_str());
    QTRY_VERIFY(line().contains(QStringLiteral("5000 code points")));
    QCOMPARE(mWindow->width(), width);
    // Screen readers get the same text through the accessible tree.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(mWindow->statusLine());
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), line());
}

void Window1StatusTest::followsTypingAfterAPause()
{
    mWindow->EditField1()->setFocus();
    // "cafe" plus U+0301 is 5 code points but 4 characters, 4 + 2 = 6 UTF-8 bytes and 5 UTF-16
    // units. NFC and NFKC fail because they would compose e and the mark into é.
    QTest::keyClicks(mWindow->EditField1(), QStringLiteral("cafe"));
    mWindow->EditField1()->insertFromUser("\u0301");  // COMBINING ACUTE ACCENT
    QTRY_VERIFY2(line().startsWith(QStringLiteral(
                     "Target: NFC ✗ NFD ✓ NFKC ✗ NFKD ✓ · 5 code points, 4 characters, 6 UTF-8 bytes, 5 UTF-16 units")),
                 qPrintable(line()));
}

void Window1StatusTest::tellsTheCommandAndWhenItGoesStale()
{
    setTarget("caf\u00E9");
    // PushButton2 gives NFD of the target, and PushButton3 below gives NFKC; after "s" is typed,
    // the result is out of date until the next command.
    QTest::mouseClick(mWindow->PushButton2(), Qt::LeftButton);
    QTRY_VERIFY2(line().endsWith(QStringLiteral(
                     "\nResult = NFD of Target · Target and Result are canonically equivalent")),
                 qPrintable(line()));

    mWindow->EditField1()->setFocus();
    QTest::keyClicks(mWindow->EditField1(), QStringLiteral("s"));
    QTRY_VERIFY2(line().endsWith(QStringLiteral("\nResult is out of date · Target and Result are not equivalent")),
                 qPrintable(line()));

    // The target holds only precomposed letters, so its NFKC equals itself and the two areas
    // compare identical.
    QTest::mouseClick(mWindow->PushButton3(), Qt::LeftButton);
    QTRY_VERIFY2(line().endsWith(QStringLiteral("\nResult = NFKC of Target · Target and Result are identical")),
                 qPrintable(line()));
}

void Window1StatusTest::speaksForTheAreaLastFocused()
{
    setTarget("\uFB01");  // LATIN SMALL LIGATURE FI
    // PushButton4 gives NFKD, which turns the ligature into f and i, two code points in the
    // focused result.
    QTest::mouseClick(mWindow->PushButton4(), Qt::LeftButton);
    mWindow->EditField2()->setFocus();
    QTRY_VERIFY2(line().startsWith(QStringLiteral("Result: NFC ✓ NFD ✓ NFKC ✓ NFKD ✓ · 2 code points")),
                 qPrintable(line()));
    // The focus leaving both areas keeps the one that had it last.
    mWindow->setFocus();
    mWindow->EditField2()->setText("\u00E9");
    QTRY_VERIFY2(line().startsWith(QStringLiteral("Result: NFC ✓ NFD ✗ NFKC ✓ NFKD ✗ · 1 code points")),
                 qPrintable(line()));
    // Focus on EditField1 switches the line to the target, where the lone ligature passes NFC and
    // NFD but not NFKC or NFKD.
    mWindow->EditField1()->setFocus();
    QTRY_VERIFY2(line().startsWith(QStringLiteral("Target: NFC ✓ NFD ✓ NFKC ✗ NFKD ✗ · 1 code points")),
                 qPrintable(line()));
}

void Window1StatusTest::comparesAPastedSecondText()
{
    // Look alike, compare unequal: the result area takes a second string.
    setTarget("\u212B");                     // ANGSTROM SIGN
    mWindow->EditField2()->setText("\u00C5");  // LATIN CAPITAL LETTER A WITH RING ABOVE
    QTRY_VERIFY2(line().endsWith(QStringLiteral("\nTarget and Result are canonically equivalent")),
                 qPrintable(line()));
    mWindow->EditField2()->setText("\u0410");  // CYRILLIC CAPITAL LETTER A
    setTarget("A");
    QTRY_VERIFY2(line().endsWith(QStringLiteral("\nTarget and Result are not equivalent")), qPrintable(line()));
}

QTEST_MAIN(Window1StatusTest)
#include "window1_status_test.moc"
