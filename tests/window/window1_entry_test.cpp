#include "window/window1.h"

#include "openwindow.h"

#include "widgets/textarea.h"
#include "textarea/mytextarea.h"

#include <QColor>
#include <QFontDatabase>
#include <QPushButton>
#include <QTest>

#include <string>

using namespace std::string_literals;

// Character entry from code points in the real window: the prompt of the
// entry field and the "Get Character" button.
class Window1EntryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void buttonTurnsCodePointsIntoInput_data();
    void buttonTurnsCodePointsIntoInput();
    void oneAssignmentEqualsAppendingOneByOne_data();
    void oneAssignmentEqualsAppendingOneByOne();
    void clickClearsThePrompt_data();
    void clickClearsThePrompt();
    void tabDoesNotClearThePrompt();

private:
    std::string inputAfterEntering(const std::string& entry);

    OpenWindow mWindow;
};

void Window1EntryTest::initTestCase()
{
    QVERIFY(mWindow.readSettings());
}

void Window1EntryTest::init()
{
    QVERIFY(mWindow.open());
}

void Window1EntryTest::cleanup()
{
    mWindow.close();
}

std::string Window1EntryTest::inputAfterEntering(const std::string& entry)
{
    mWindow->EditField1()->setText("previous input");
    mWindow->EditField5()->setText(entry);
    QTest::mouseClick(mWindow->BevelButton2(), Qt::LeftButton);
    return mWindow->EditField1()->Text();
}

void Window1EntryTest::buttonTurnsCodePointsIntoInput_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("three letters") << QByteArray("41 42 43") << QByteArray("ABC");
    // U+3042 HIRAGANA LETTER A
    QTest::newRow("hiragana") << QByteArray("3042") << QByteArray("\xE3\x81\x82");
    // U+00E9 LATIN SMALL LETTER E WITH ACUTE, in either letter case
    QTest::newRow("lower-case digits") << QByteArray("e9") << QByteArray("\xC3\xA9");
    QTest::newRow("upper-case digits") << QByteArray("E9") << QByteArray("\xC3\xA9");
    // U+1F600 GRINNING FACE
    QTest::newRow("five digits") << QByteArray("1F600") << QByteArray("\xF0\x9F\x98\x80");
    // U+3000 IDEOGRAPHIC SPACE separates like a space
    QTest::newRow("ideographic space") << QByteArray("41\xE3\x80\x80" "42") << QByteArray("AB");
    // The comma and the tab are dropped and do not separate: U+4142
    QTest::newRow("comma") << QByteArray("41,42") << QByteArray("\xE4\x85\x82");
    QTest::newRow("tab") << QByteArray("41\t42") << QByteArray("\xE4\x85\x82");
    // An empty token reads as U+0000
    QTest::newRow("two spaces") << QByteArray("41  42") << QByteArray("A\0B", 3);
    QTest::newRow("leading space") << QByteArray(" 41") << QByteArray("\0A", 2);
    QTest::newRow("trailing space") << QByteArray("41 ") << QByteArray("A\0", 2);
    QTest::newRow("U+ prefix") << QByteArray("U+0041") << QByteArray("\0", 1);
    QTest::newRow("0x prefix") << QByteArray("0x41") << QByteArray("\0", 1);
    // U+0004: reading stops at the underscore
    QTest::newRow("underscore") << QByteArray("4_1") << QByteArray("\x04");
    // The prompt's words read as the hexadecimal numbers E and C
    QTest::newRow("prompt") << QByteArray("Enter codepoint") << QByteArray("\x0E\x0C");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("punctuation only") << QByteArray("!?.,") << QByteArray();
    // U+FF14 U+FF11 FULLWIDTH DIGIT FOUR, ONE: not ASCII, dropped
    QTest::newRow("full-width digits") << QByteArray("\xEF\xBC\x94\xEF\xBC\x91") << QByteArray();
}

void Window1EntryTest::buttonTurnsCodePointsIntoInput()
{
    QFETCH(QByteArray, entry);
    QFETCH(QByteArray, input);
    QCOMPARE(QByteArray::fromStdString(inputAfterEntering(entry.toStdString())), input);
    // The entry field keeps what the user typed.
    QCOMPARE(QByteArray::fromStdString(mWindow->EditField5()->Text()), entry);
}

void Window1EntryTest::oneAssignmentEqualsAppendingOneByOne_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QStringList>("characters");
    // Characters the text area may store differently from how they were
    // given: U+000D CARRIAGE RETURN, U+2029 PARAGRAPH SEPARATOR, U+000A.
    QTest::newRow("carriage returns") << QByteArray("41 D D 42")
                                      << QStringList{"A", "\r", "\r", "B"};
    QTest::newRow("paragraph separator") << QByteArray("2029 41 A")
                                         << QStringList{QChar(0x2029), "A", "\n"};
    QTest::newRow("null characters") << QByteArray("0 0 41") << QStringList{QChar(0), QChar(0), "A"};
}

void Window1EntryTest::oneAssignmentEqualsAppendingOneByOne()
{
    QFETCH(QByteArray, entry);
    QFETCH(QStringList, characters);
    // What reading the area's text, adding one character and setting the
    // text again, once per code point, leaves in an area.
    Platform::TextArea stepwise;
    stepwise.setMultiline(true);
    stepwise.setText(std::string());
    for (const QString& character : characters)
        stepwise.setText(stepwise.Text() + character.toStdString());

    QCOMPARE(inputAfterEntering(entry.toStdString()), stepwise.Text());
}

void Window1EntryTest::clickClearsThePrompt_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("initial prompt") << QByteArray("Enter codepoint") << true;
    QTest::newRow("prompt in capitals") << QByteArray("ENTER CODEPOINT") << true;
    QTest::newRow("typed code points") << QByteArray("41 42") << false;
    QTest::newRow("prompt with more text") << QByteArray("Enter codepoint 41") << false;
}

void Window1EntryTest::clickClearsThePrompt()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, cleared);
    Platform::TextArea* field = mWindow->EditField5();
    field->setText(text.toStdString());
    const QColor colour = field->textColor();
    const double size = field->textSize();
    const QString font = field->textFont();

    QTest::mouseClick(field->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    // The click goes on to the field: it takes the focus and places the caret.
    QTRY_VERIFY(field->hasFocus());
    if (cleared) {
        QCOMPARE(field->Text(), std::string());
        QCOMPARE(field->textColor(), QColor(0, 0, 0));
        QCOMPARE(field->textSize(), 16.0);
        QCOMPARE(field->textFont(), QString("Courier"));
        // The platform's fixed-width font as asked for, whichever installed
        // font then draws it.
        QCOMPARE(field->font().family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    } else {
        QCOMPARE(QByteArray::fromStdString(field->Text()), text);
        QCOMPARE(field->textColor(), colour);
        QCOMPARE(field->textSize(), size);
        QCOMPARE(field->textFont(), font);
    }
}

void Window1EntryTest::tabDoesNotClearThePrompt()
{
    Platform::TextArea* field = mWindow->EditField5();
    mWindow->EditField4()->setFocus();
    QTRY_VERIFY(mWindow->EditField4()->hasFocus());
    QTest::keyClick(mWindow->EditField4(), Qt::Key_Tab);
    QTRY_VERIFY(field->hasFocus());
    QCOMPARE(field->Text(), "Enter codepoint"s);
    QCOMPARE(field->textColor(), QColor(0x99, 0x99, 0x99));
}

QTEST_MAIN(Window1EntryTest)
#include "window1_entry_test.moc"
