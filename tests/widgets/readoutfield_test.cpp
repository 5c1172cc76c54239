/*
 * Drives a ReadoutField in a shown host window, with a QLineEdit after it, through its text
 * setters and getters, keys, mouse, focus and painting. It checks that the field keeps assigned
 * text exactly, clamps scrolling, selects and copies by whole characters, and hides its selection
 * without focus. init builds a fresh host before each test and cleanup destroys it, so no state
 * passes between tests. The last test drives LongLineLayout directly and walks every caret stop of
 * long lines.
 */
#include "platform/qt/fonts.h"
#include "widgets/longlinelayout.h"
#include "widgets/readoutfield.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <string>

using Widgets::ReadoutField;

namespace {

// Returns the readout of count code points, "0000 0001 0002 ...".
std::string numberedLine(int count)
{
    std::string line;
    for (int i = 0; i < count; ++i) {
        // The blank goes before every entry but the first, so the line has no leading or trailing
        // blank.
        if (i > 0)
            line += ' ';
        // %04X pads to four digits but lets larger indices grow, so index 65536 gives "10000".
        line += QString::asprintf("%04X", i).toStdString();
    }
    return line;
}

}  // namespace

class ReadoutFieldTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keepsAssignedTextByteForByte_data();
    void keepsAssignedTextByteForByte();
    void showsNewTextFromItsFirstCharacter();
    void keepsScrollWithinTheLine();
    void selectsAndCopiesTheWholeLine();
    void keyboardScrollsAndSelects_data();
    void keyboardScrollsAndSelects();
    void arrowsStepOverWholeCharacters();
    void mouseDragAndDoubleClickSelect();
    void tabMovesTheFocus();
    void hidesTheSelectionWithoutFocus();
    void usesTheFrameworkFontNames();
    void typedLengthNeverShortensAssignedText();
    void longLineMapsEveryPositionAcrossChunks_data();
    void longLineMapsEveryPositionAcrossChunks();

private:
    std::unique_ptr<QWidget> mHost;
    ReadoutField* mField = nullptr;
    QLineEdit* mNext = nullptr;
};

void ReadoutFieldTest::init()
{
    mHost = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(mHost.get());
    mField = new ReadoutField(mHost.get());
    // A fixed 288 by 24 pixel field makes long numbered lines overflow, so scrolling can be
    // tested.
    mField->setFixedSize(288, 24);
    // mNext is the focus target for Tab and for taking the focus away from the field.
    mNext = new QLineEdit(mHost.get());
    layout->addWidget(mField);
    layout->addWidget(mNext);
    mHost->show();
    // The key, mouse and grab checks need the window actually on screen.
    QVERIFY(QTest::qWaitForWindowExposed(mHost.get()));
}

void ReadoutFieldTest::cleanup()
{
    // Destroying the host also destroys the field and mNext, which it parents.
    mHost.reset();
}

void ReadoutFieldTest::keepsAssignedTextByteForByte_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("readout") << QByteArray("0041 1F600 0065 0301");
    // U+FEFF ZERO WIDTH NO-BREAK SPACE first, then a line feed in the middle.
    QTest::newRow("leading BOM and line feed") << QByteArray("\xEF\xBB\xBF" "a\nb");
    QTest::newRow("ill-formed UTF-8") << QByteArray("a\xFF" "b");
    // One million entries of four or more digits, plus the blanks between them.
    QTest::newRow("five million characters") << QByteArray::fromStdString(numberedLine(1'000'000));
}

void ReadoutFieldTest::keepsAssignedTextByteForByte()
{
    QFETCH(QByteArray, text);
    mField->setText(text.toStdString());
    // The getter must return the exact bytes, ill-formed ones included.
    QCOMPARE(QByteArray::fromStdString(mField->Text()), text);
    // Painting must cope with whatever was assigned.
    QVERIFY(!mField->grab().isNull());
}

void ReadoutFieldTest::showsNewTextFromItsFirstCharacter()
{
    mField->setText(numberedLine(1000));
    mField->setFocus();
    // End scrolls the long line, so the scroll is non-zero before the new text comes in.
    QTest::keyClick(mField, Qt::Key_End);
    QVERIFY(mField->ScrollPositionX() > 0);

    mField->setText(numberedLine(2000));
    // A new setText resets the horizontal scroll, caret and selection to the start.
    QCOMPARE(mField->ScrollPositionX(), 0);
    QCOMPARE(mField->SelLength(), 0);
    QCOMPARE(mField->SelStart(), 0);
    QCOMPARE(mField->ScrollPosition(), 0);
}

void ReadoutFieldTest::keepsScrollWithinTheLine()
{
    mField->setText("0041");
    mField->setScrollPositionX(5000);
    // Scroll is clamped to the range from 0 to the overflow width; text that fits has a maximum of
    // 0.
    QCOMPARE(mField->ScrollPositionX(), 0);  // the whole line fits

    mField->setText(numberedLine(200));
    mField->setScrollPositionX(-10);
    QCOMPARE(mField->ScrollPositionX(), 0);
    mField->setScrollPositionX(40);
    QCOMPARE(mField->ScrollPositionX(), 40);
    mField->setScrollPositionX(std::int64_t{1} << 40);
    const std::int64_t end = mField->ScrollPositionX();
    // A huge request clamps to the end of the line, and End then reaches exactly that value.
    QVERIFY(end > 40 && end < (std::int64_t{1} << 40));
    QTest::keyClick(mField, Qt::Key_End);
    QCOMPARE(mField->ScrollPositionX(), end);
}

void ReadoutFieldTest::selectsAndCopiesTheWholeLine()
{
    const std::string line = numberedLine(100'000);
    mField->setText(line);
    // A menu bar's Copy and Select All must not take the keys from the field.
    int menuTriggers = 0;
    // Each shortcut is registered as an application-wide action on the host, and the counter
    // proves that the field handled Ctrl+C and Ctrl+A itself.
    for (QKeySequence::StandardKey key : {QKeySequence::Copy, QKeySequence::SelectAll}) {
        auto* menuAction = new QAction(mHost.get());
        menuAction->setShortcuts(key);
        menuAction->setShortcutContext(Qt::ApplicationShortcut);
        connect(menuAction, &QAction::triggered, this, [&menuTriggers] { ++menuTriggers; });
        mHost->addAction(menuAction);
    }
    mField->setFocus();
    QTRY_VERIFY(mField->hasFocus());
    QGuiApplication::clipboard()->clear();

    QTest::keyClick(mField, Qt::Key_C, Qt::ControlModifier);
    // Copy without a selection leaves the cleared clipboard empty.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());  // nothing selected yet

    QTest::keyClick(mField, Qt::Key_A, Qt::ControlModifier);
    // Select All covers the whole 100,000-entry line, and Copy puts all of it on the clipboard.
    QCOMPARE(mField->SelText(), line);
    QTest::keyClick(mField, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text().toStdString(), line);
    QCOMPARE(menuTriggers, 0);
}

void ReadoutFieldTest::keyboardScrollsAndSelects_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("selected");
    // Each key is packed as modifier bits OR'ed with the key code; keyboardScrollsAndSelects
    // splits them again with the modifier mask.
    const int shift = int(Qt::ShiftModifier);
    const int control = int(Qt::ControlModifier);
    QTest::newRow("shift+right twice") << QList<int>{shift | Qt::Key_Right, shift | Qt::Key_Right}
                                       << "00";
    QTest::newRow("shift+end from start") << QList<int>{shift | Qt::Key_End}
                                          << "0000 0001 0002 0003";
    QTest::newRow("end then shift+home") << QList<int>{Qt::Key_End, shift | Qt::Key_Home}
                                         << "0000 0001 0002 0003";
    // Ctrl+Right jumps to 5, the start of "0001"; Ctrl+Shift+Right then selects up to the next
    // word start, taking the blank with it.
    QTest::newRow("word then shift+word") << QList<int>{control | Qt::Key_Right,
                                                        control | shift | Qt::Key_Right}
                                          << "0001 ";
    // Shift+End selects all, Right collapses the caret to the end, and Shift+Left selects the last
    // character, '3'.
    QTest::newRow("right collapses a selection")
        << QList<int>{shift | Qt::Key_End, Qt::Key_Right, shift | Qt::Key_Left} << "3";
}

void ReadoutFieldTest::keyboardScrollsAndSelects()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, selected);
    mField->setText("0000 0001 0002 0003");
    mField->setFocus();
    for (int key : keys)
        QTest::keyClick(mField, Qt::Key(key & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
    QCOMPARE(QString::fromStdString(mField->SelText()), selected);
}

void ReadoutFieldTest::arrowsStepOverWholeCharacters()
{
    // U+0041, U+1F600 GRINNING FACE (two UTF-16 units), U+0042.
    mField->setText("A\xF0\x9F\x98\x80" "B");
    mField->setFocus();
    QTest::keyClick(mField, Qt::Key_Right);
    // Right puts the caret after 'A'; Shift+Right then selects the whole face, never half of it.
    QTest::keyClick(mField, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(mField->SelText(), std::string("\xF0\x9F\x98\x80"));
    QCOMPARE(mField->SelStart(), 1);
    // Start and length count the face as one, not as its two UTF-16 units or four bytes.
    QCOMPARE(mField->SelLength(), 1);
}

void ReadoutFieldTest::mouseDragAndDoubleClickSelect()
{
    mField->setText(numberedLine(1000));
    const int y = mField->height() / 2;
    QTest::mousePress(mField, Qt::LeftButton, {}, QPoint(4, y));
    // Dragging past the right edge scrolls the line along with the pointer.
    QMouseEvent drag(QEvent::MouseMove, QPointF(mField->width() + 40, y),
                     mField->mapToGlobal(QPointF(mField->width() + 40, y)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(mField, &drag);
    QTest::mouseRelease(mField, Qt::LeftButton, {}, QPoint(mField->width() + 40, y));
    QVERIFY(mField->ScrollPositionX() > 0);
    QVERIFY(mField->SelLength() > 0);
    // The selection runs from the press point near the line start.
    QVERIFY(QString::fromStdString(mField->SelText()).startsWith("0000 0001"));

    mField->setText("0041 1F600 0042");
    // Which code point lies under the middle of the field depends on the font, so any whole one is
    // accepted.
    QTest::mouseDClick(mField, Qt::LeftButton, {}, QPoint(mField->width() / 2 - 20, y));
    const QString word = QString::fromStdString(mField->SelText());
    QVERIFY2(QStringList({"0041", "1F600", "0042"}).contains(word), qPrintable(word));
}

void ReadoutFieldTest::tabMovesTheFocus()
{
    mField->setText("0041");
    mField->setFocus();
    QTRY_VERIFY(mField->hasFocus());
    QTest::keyClick(mField, Qt::Key_Tab);
    QTRY_VERIFY(mNext->hasFocus());
    // Tab leaves the read-only text untouched.
    QCOMPARE(mField->Text(), std::string("0041"));
}

void ReadoutFieldTest::hidesTheSelectionWithoutFocus()
{
    mField->setText("0041 0042");
    mNext->setFocus();
    QTRY_VERIFY(mNext->hasFocus());
    const QImage unselected = mField->grab().toImage();
    mField->selectAll();
    // Without focus, selecting all must not change a single pixel.
    QCOMPARE(mField->grab().toImage(), unselected);
    // The selection itself survives and shows again with the focus.
    QCOMPARE(mField->SelText(), std::string("0041 0042"));
    mField->setFocus();
    QTRY_VERIFY(mField->hasFocus());
    QVERIFY(mField->grab().toImage() != unselected);
}

void ReadoutFieldTest::usesTheFrameworkFontNames()
{
    // The name reads back as given, while the last check below shows that the widget's font is the
    // platform's fixed-width family.
    mField->setTextFont("Courier");
    mField->setTextSize(14);
    QCOMPARE(mField->textFont(), QString("Courier"));
    QCOMPARE(mField->textSize(), 14.0);
    QCOMPARE(Platform::FontSize(mField->font()), 14.0);
    // The platform's fixed-width font as asked for, whichever installed
    // font then draws it.
    QCOMPARE(mField->font().family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
}

void ReadoutFieldTest::typedLengthNeverShortensAssignedText()
{
    mField->setMaximumTypedLength(12);
    const std::string line = numberedLine(50);
    // setText bypasses the typed-length limit: the 50-entry line, far over 12, stays whole.
    mField->setText(line);
    QCOMPARE(mField->Text(), line);
    QCOMPARE(mField->maximumTypedLength(), 12);
}

void ReadoutFieldTest::longLineMapsEveryPositionAcrossChunks_data()
{
    QTest::addColumn<QString>("text");
    // 300 entries make 1,499 UTF-16 units: 300 times 5, less the missing final blank.
    QTest::newRow("readout") << QString::fromStdString(numberedLine(300));
    // U+0065 U+0301 COMBINING ACUTE ACCENT without blanks: the line must be
    // cut between clusters.
    QTest::newRow("marks without blanks") << QString::fromUtf8("e\u0301").repeated(600);
    // U+1F600 GRINNING FACE, two UTF-16 units each
    QTest::newRow("emoji without blanks") << QString::fromUtf8("\U0001F600").repeated(600);
}

void ReadoutFieldTest::longLineMapsEveryPositionAcrossChunks()
{
    QFETCH(QString, text);
    Widgets::LongLineLayout line;
    line.setFont(QFont());
    line.setText(text);
    double previousX = -1;
    qsizetype position = 0;
    // Walks the caret stops with nextPosition. At each stop it checks that x strictly grows, that
    // positionAtX and xOf are inverses, that the next stop is on no low surrogate or combining
    // mark, and that previousPosition steps back to the same stop.
    while (position < text.size()) {
        const double x = line.xOf(position);
        QVERIFY2(x > previousX, qPrintable(QString::number(position)));
        QCOMPARE(line.positionAtX(x), position);
        const qsizetype next = line.nextPosition(position);
        QVERIFY(next > position);
        if (next < text.size())
            QVERIFY2(!text.at(next).isLowSurrogate() && !text.at(next).isMark(), qPrintable(QString::number(next)));
        QCOMPARE(line.previousPosition(next), position);
        previousX = x;
        position = next;
    }
    // The end of the text maps back to itself too.
    QCOMPARE(line.positionAtX(line.xOf(text.size())), text.size());
    // With a huge limit the result is the line's full width; a 10-pixel limit yields no value,
    // because the line is wider than that.
    QCOMPARE(line.widthIfEndsBefore(1e9).value_or(-1), line.xOf(text.size()));
    QVERIFY(!line.widthIfEndsBefore(10).has_value());
}

QTEST_MAIN(ReadoutFieldTest)
#include "readoutfield_test.moc"
