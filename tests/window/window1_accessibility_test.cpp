/*
 * Opens the real main window with its settings read from a private folder, checked once in
 * initTestCase, and closes it after every test, so each test opens its own fresh window. It then
 * checks what the accessibility layer reports. The four text controls carry names in English and,
 * with a translation loaded first, in Japanese. The readout of a selection gives the same code
 * points as text and as value. Ctrl+Tab and Ctrl+Shift+Tab move focus between the large areas
 * while a plain Tab is typed into them.
 */
#include "window/window1.h"

#include "openwindow.h"

#include "textarea/mytextarea.h"
#include "widgets/readoutfield.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <string>

// What a screen reader learns of the real window's text controls.
class Window1AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void textControlsHaveNames_data();
    void textControlsHaveNames();
    void readoutReadsTheSelectedCodePoints();
    void ctrlTabLeadsOutOfTheLargeAreas();

private:
    OpenWindow mWindow;
};

namespace {

// Gives an empty name when the control has no accessible interface, so the comparison fails
// instead of using a null pointer.
QString accessibleName(QWidget* control)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

}  // namespace

void Window1AccessibilityTest::initTestCase()
{
    QVERIFY(mWindow.readSettings());
}

void Window1AccessibilityTest::cleanup()
{
    mWindow.close();
}

void Window1AccessibilityTest::textControlsHaveNames_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("names");
    // The empty language installs no translator; the names pair by position with EditField1 to
    // EditField4 in the loop below.
    QTest::newRow("English") << QString() << QStringList{"Target", "Result", "Target code points", "Result code points"};
    QTest::newRow("Japanese") << QString("ja")
                              << QStringList{"対象", "結果", "対象のコードポイント", "結果のコードポイント"};
}

void Window1AccessibilityTest::textControlsHaveNames()
{
    QFETCH(QString, language);
    QFETCH(QStringList, names);
    QTranslator translator;
    if (!language.isEmpty()) {
        // Looks for a translation file built from "velmora", "_" and the locale's name in the
        // :/i18n resource folder.
        QVERIFY(translator.load(QLocale(language), "velmora", "_", ":/i18n"));
        QCoreApplication::installTranslator(&translator);
    }
    const bool opened = mWindow.open();
    // Removed before the QVERIFY so that a failed open cannot leave the local translator installed
    // after it is destroyed; the names given while it was installed must stay.
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(opened);
    const QList<QWidget*> controls{mWindow->EditField1(), mWindow->EditField2(),
                                   mWindow->EditField3(), mWindow->EditField4()};
    for (int i = 0; i < controls.size(); ++i)
        QCOMPARE(accessibleName(controls[i]), names[i]);
}

void Window1AccessibilityTest::readoutReadsTheSelectedCodePoints()
{
    QVERIFY(mWindow.open());
    myTextArea* input = mWindow->EditField1();
    input->setText("ae\xCC\x81");  // a, U+0065 U+0301
    input->setSelStart(1);
    // Index 1 and length 2 cover the e and U+0301, so the readout lists both as four-digit hex
    // separated by a space.
    input->setSelLength(2);
    QAccessibleInterface* readout = QAccessible::queryAccessibleInterface(mWindow->EditField3());
    QVERIFY(readout && readout->textInterface());
    // The full text, from 0 to characterCount, and the Value property must both read the same
    // string.
    QCOMPARE(readout->textInterface()->text(0, readout->textInterface()->characterCount()),
             QString("0065 0301"));
    QCOMPARE(readout->text(QAccessible::Value), QString("0065 0301"));
}

void Window1AccessibilityTest::ctrlTabLeadsOutOfTheLargeAreas()
{
    QVERIFY(mWindow.open());
    myTextArea* input = mWindow->EditField1();
    myTextArea* result = mWindow->EditField2();
    input->setFocus();
    QTRY_VERIFY(input->hasFocus());

    // A plain Tab is typed into the area as a tab character and keeps the focus there.
    QTest::keyClick(input, Qt::Key_Tab);
    QCOMPARE(input->Text(), std::string("\t"));
    QVERIFY(input->hasFocus());

    // Ctrl+Tab moves forward: from the input to the result, then on to EditField3.
    QTest::keyClick(input, Qt::Key_Tab, Qt::ControlModifier);
    QTRY_VERIFY(result->hasFocus());
    QTest::keyClick(result, Qt::Key_Tab, Qt::ControlModifier);
    QTRY_VERIFY(mWindow->EditField3()->hasFocus());

    result->setFocus();
    QTRY_VERIFY(result->hasFocus());
    QTest::keyClick(result, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(input->hasFocus());
    // A Shift+Tab can arrive as either Key_Backtab or Key_Tab with Shift, so both forms are
    // pressed.
    QTest::keyClick(input, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(!input->hasFocus());
    // Only the first plain Tab reached the text; none of the Ctrl presses inserted anything.
    QCOMPARE(input->Text(), std::string("\t"));
    QCOMPARE(result->Text(), std::string());
}

QTEST_MAIN(Window1AccessibilityTest)
#include "window1_accessibility_test.moc"
