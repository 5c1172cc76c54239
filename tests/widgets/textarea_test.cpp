/*
 * Exercises Platform::TextArea, placed above a QLineEdit in a window that init builds, shows and
 * activates before each test and cleanup destroys after it. The tests set text and selection
 * through setText, setSelStart, setSelLength and setSelText, and read them back through Text,
 * SelText, SelStart and SelLength, whose offsets count code points rather than bytes or UTF-16
 * units. Other cases drive the area with synthesized keys, clipboard pastes and mouse clicks to
 * check focus passing, the typing limit, selChange emissions, scrolling by lines, wrapping of long
 * runs and the mapping of font names. Results are compared as UTF-8 bytes so a mismatch shows
 * exactly which bytes differ.
 */
#include "platform/qt/fonts.h"
#include "text/utf8.h"
#include "widgets/textarea.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <string>

namespace {

// Compares as bytes: QTest prints a QByteArray, not a std::string.
QByteArray bytes(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

}  // namespace

// A text area between two other focusable widgets, shown and focused.
class TextAreaTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void textKeepsEveryCharacter_data();
    void textKeepsEveryCharacter();
    void leadingByteOrderMarkSurvivesSelText();
    void selectionCountsCodePoints_data();
    void selectionCountsCodePoints();
    void selectionBeyondTheTextIsClamped();
    void codePointOffsetsFollowEdits();
    void selChangeFiresOncePerChange();
    void oneLineFieldPassesTabAndReturnOn();
    void severalLinesTakeTabAndReturn();
    void typingLimitCapsTypingAndPastingOnly();
    void scrollPositionCountsLines();
    void longRunsWithoutSpacesWrapAnywhere();
    void frameworkFontNamesReadBack();
    void mouseDownHandlerMayConsumeTheClick();

private:
    // Owns the window; the layout reparents the area and the line edit to it, so resetting this
    // pointer in cleanup destroys all three.
    std::unique_ptr<QWidget> mWindow;
    // Non-owning pointers to children of mWindow, valid only between init and cleanup.
    Platform::TextArea* mArea = nullptr;
    // The widget after the area in the focus chain, used to see whether Tab leaves a one-line
    // field.
    QLineEdit* mNext = nullptr;
};

void TextAreaTest::init()
{
    // A fresh window for every test, so text, selection, limits and handlers set by one test never
    // reach the next.
    mWindow = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(mWindow.get());
    mArea = new Platform::TextArea;
    mNext = new QLineEdit;
    layout->addWidget(mArea);
    layout->addWidget(mNext);
    mWindow->resize(300, 200);
    mWindow->show();
    // The focus checks and key clicks below depend on the window being active, so init waits for
    // activation before focusing the area.
    QApplication::setActiveWindow(mWindow.get());
    QVERIFY(QTest::qWaitForWindowActive(mWindow.get()));
    // Every test starts with keyboard focus in the area, so typed keys go to it rather than to the
    // line edit.
    mArea->setFocus();
}

void TextAreaTest::cleanup()
{
    mWindow.reset();
}

void TextAreaTest::textKeepsEveryCharacter_data()
{
    QTest::addColumn<QByteArray>("utf8");
    // U+FEFF ZERO WIDTH NO-BREAK SPACE first: Qt's own UTF-8 conversion drops it.
    QTest::newRow("leading BOM") << QByteArray("\xEF\xBB\xBF" "abc");
    // U+00A0 NO-BREAK SPACE and U+2028 LINE SEPARATOR: toPlainText() rewrites both.
    QTest::newRow("no-break space, line separator") << QByteArray("a\xC2\xA0" "b\xE2\x80\xA8" "c");
    // Plain control characters, an empty line and a trailing line feed, all of which must be
    // stored as they are.
    QTest::newRow("line feeds and tab") << QByteArray("one\ntwo\n\n\tthree\n");
    // U+1F600 GRINNING FACE, U+0065 U+0301 decomposed e with acute
    QTest::newRow("emoji, combining mark") << QByteArray("\xF0\x9F\x98\x80" "e\xCC\x81");
}

void TextAreaTest::textKeepsEveryCharacter()
{
    QFETCH(QByteArray, utf8);
    const std::string text = utf8.toStdString();
    mArea->setText(text);
    QCOMPARE(bytes(mArea->Text()), bytes(text));
    // Selecting everything makes SelText return the whole contents, so both getters must give back
    // the same bytes that went in.
    mArea->selectAll();
    QCOMPARE(bytes(mArea->SelText()), bytes(text));
}

void TextAreaTest::leadingByteOrderMarkSurvivesSelText()
{
    const std::string bom = "\xEF\xBB\xBF";  // U+FEFF
    mArea->setText("x");
    mArea->selectAll();
    // Replacing the full selection "x" puts the BOM at offset 0, the position where the conversion
    // named in the data rows above would drop it.
    mArea->setSelText(bom + "y");
    QCOMPARE(bytes(mArea->Text()), bytes(bom + "y"));
    // Code point 0 with length 1 selects only the BOM, so SelText must return exactly its three
    // bytes.
    mArea->setSelStart(0);
    mArea->setSelLength(1);
    QCOMPARE(bytes(mArea->SelText()), bytes(bom));
}

void TextAreaTest::selectionCountsCodePoints_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<QByteArray>("selected");
    // U+1F600 GRINNING FACE is one character, two UTF-16 units.
    const QByteArray emoji = "a\xF0\x9F\x98\x80" "b";
    // In emoji, a is code point 0, the emoji is 1 and b is 2; in UTF-16, b would start at 3.
    QTest::newRow("emoji selected") << emoji << qint64(1) << qint64(1) << QByteArray("\xF0\x9F\x98\x80");
    QTest::newRow("after emoji") << emoji << qint64(2) << qint64(1) << QByteArray("b");
    // Length zero is a bare caret, so SelText is empty.
    QTest::newRow("caret after emoji") << emoji << qint64(2) << qint64(0) << QByteArray("");
    // U+0065 U+0301: a letter and its combining mark are two characters.
    const QByteArray decomposed = "e\xCC\x81" "f";
    // Offsets split a base letter from its combining mark, so selecting one code point from 0
    // takes only the e.
    QTest::newRow("letter without its mark") << decomposed << qint64(0) << qint64(1) << QByteArray("e");
    QTest::newRow("the mark alone") << decomposed << qint64(1) << qint64(1) << QByteArray("\xCC\x81");
    // U+1F44D THUMBS UP SIGN, U+1F3FD EMOJI MODIFIER FITZPATRICK TYPE-4, U+000A
    const QByteArray lines = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD\nz";
    // In lines, code point 0 is the thumbs up, 1 the skin-tone modifier, 2 the line feed and 3 the
    // z; start 1 with length 3 therefore runs to the end of the text.
    QTest::newRow("modifier on its own") << lines << qint64(1) << qint64(1) << QByteArray("\xF0\x9F\x8F\xBD");
    QTest::newRow("across a line break") << lines << qint64(1) << qint64(3) << QByteArray("\xF0\x9F\x8F\xBD\nz");
}

void TextAreaTest::selectionCountsCodePoints()
{
    QFETCH(QByteArray, text);
    QFETCH(qint64, start);
    QFETCH(qint64, length);
    QFETCH(QByteArray, selected);
    mArea->setText(text.toStdString());
    mArea->setSelStart(start);
    mArea->setSelLength(length);
    // Start and length must read back as set, not moved to a cluster boundary nor converted to
    // another unit.
    QCOMPARE(mArea->SelStart(), start);
    QCOMPARE(mArea->SelLength(), length);
    QCOMPARE(QByteArray::fromStdString(mArea->SelText()), selected);
}

void TextAreaTest::selectionBeyondTheTextIsClamped()
{
    mArea->setText("\xF0\x9F\x98\x80" "b");  // U+1F600 b
    // Out-of-range values are clamped to 0..2, the code-point count of this text: -3 becomes 0,
    // and from start 0 a length of 50 becomes 2.
    mArea->setSelStart(-3);
    QCOMPARE(mArea->SelStart(), 0);
    mArea->setSelLength(50);
    QCOMPARE(mArea->SelLength(), 2);
    // Start 50 clamps to 2, the end, which leaves no room, so the length drops to 0.
    mArea->setSelStart(50);
    QCOMPARE(mArea->SelStart(), 2);
    QCOMPARE(mArea->SelLength(), 0);
}

void TextAreaTest::codePointOffsetsFollowEdits()
{
    // setSelection takes byte offsets while SelStart reports code points; for every byte that
    // starts a code point, the caret placed there must read back as the number of code points
    // before it. Bytes inside a sequence are skipped because codePointStart maps them back to the
    // start of their sequence.
    const auto expectOffsetsMatchText = [this] {
        const std::string text = mArea->Text();
        for (std::size_t at = 0; at <= text.size(); ++at) {
            if (Utf8::codePointStart(text, at) != at)
                continue;
            mArea->setSelection(at, at);
            QCOMPARE(mArea->SelStart(), Utf8::codePointCount(std::string_view(text).substr(0, at)));
        }
    };
    const std::string grin = "\xF0\x9F\x98\x80";  // U+1F600 GRINNING FACE
    // Emoji between ASCII letters and a line break, so byte, UTF-16 and code-point offsets all
    // differ after the first emoji.
    mArea->setText("a" + grin + "b" + grin + "c\nd");
    expectOffsetsMatchText();
    // Inserting at code point 2 shifts every later offset; the check reruns over the new text.
    mArea->setSelStart(2);
    mArea->setSelText(grin + grin);
    expectOffsetsMatchText();
    mArea->setSelStart(3);
    QTest::keyClick(mArea, Qt::Key_Backspace);  // removes a whole emoji
    expectOffsetsMatchText();
    // Delete and then typing make further edits whose offsets are checked together.
    QTest::keyClick(mArea, Qt::Key_Delete);
    QTest::keyClicks(mArea, "xy");
    expectOffsetsMatchText();
    // Undo and redo change the text without any setter call, so the check runs after each as well.
    mArea->undo();
    expectOffsetsMatchText();
    mArea->redo();
    expectOffsetsMatchText();
}

void TextAreaTest::selChangeFiresOncePerChange()
{
    mArea->setText("abcdef");
    // Created after setText, so that call's own emissions are not counted.
    QSignalSpy spy(mArea, &Platform::TextArea::selChange);
    mArea->setSelStart(2);
    QCOMPARE(spy.count(), 1);
    mArea->setSelLength(3);
    QCOMPARE(spy.count(), 2);
    // Shift+Right extends the selection from start 2, length 3, to length 4.
    QTest::keyClick(mArea, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(spy.count(), 3);
    mArea->setSelLength(4);  // the same selection again: nothing changed
    QCOMPARE(spy.count(), 3);
    // The selection covers c through f, so typing z replaces all four and leaves "abz", with one
    // more emission.
    QTest::keyClick(mArea, Qt::Key_Z);  // typing over the selection
    QCOMPARE(spy.count(), 4);
    QCOMPARE(bytes(mArea->Text()), bytes("abz"));

    // One assignment over a selection is one change, whatever Qt signals.
    mArea->setSelStart(1);
    mArea->setSelLength(2);
    spy.clear();
    mArea->setText("new text");
    QCOMPARE(spy.count(), 1);
    // Assigning over a selection through setSelText likewise counts as one change.
    mArea->setSelText("more");
    QCOMPARE(spy.count(), 2);
}

void TextAreaTest::oneLineFieldPassesTabAndReturnOn()
{
    // Turning multiline off must also turn wrapping off.
    mArea->setMultiline(false);
    QVERIFY(!mArea->wrapping());
    QTest::keyClicks(mArea, "ab");
    // Return from the main keyboard and Enter from the keypad are both refused, so the text stays
    // "ab".
    QTest::keyClick(mArea, Qt::Key_Return);
    QTest::keyClick(mArea, Qt::Key_Enter);
    QCOMPARE(bytes(mArea->Text()), bytes("ab"));
    QTest::keyClick(mArea, Qt::Key_Tab);
    QCOMPARE(bytes(mArea->Text()), bytes("ab"));
    // Tab is handed to the focus chain instead of being inserted, landing on the line edit after
    // the area.
    QVERIFY(mNext->hasFocus());
}

void TextAreaTest::severalLinesTakeTabAndReturn()
{
    // Multiline is the default here, since init never sets it; Tab and Return are inserted as
    // characters and focus stays put.
    QTest::keyClicks(mArea, "a");
    QTest::keyClick(mArea, Qt::Key_Tab);
    QTest::keyClick(mArea, Qt::Key_Return);
    QCOMPARE(bytes(mArea->Text()), bytes("a\t\n"));
    QVERIFY(mArea->hasFocus());
}

void TextAreaTest::typingLimitCapsTypingAndPastingOnly()
{
    mArea->setMultiline(false);
    // A limit of 12 code points: typing 16 characters keeps only the first 12.
    mArea->setMaximumTypedLength(12);
    QTest::keyClicks(mArea, "0123456789ABCDEF");
    QCOMPARE(bytes(mArea->Text()), bytes("0123456789AB"));

    // Replacing a selection frees its room; a paste is cut to what fits.
    mArea->setSelStart(10);
    mArea->setSelLength(2);
    QApplication::clipboard()->setText(QStringLiteral("xyz"));
    mArea->paste();
    QCOMPARE(bytes(mArea->Text()), bytes("0123456789xy"));

    // U+1F600 counts as one character against the limit.
    mArea->setText("");
    // Thirteen emoji, each one code point but two UTF-16 units; the caret lands at 12, so twelve
    // went in and the limit counted code points.
    QApplication::clipboard()->setText(QString::fromUtf8("\xF0\x9F\x98\x80").repeated(13));
    mArea->paste();
    QCOMPARE(mArea->SelStart(), 12);

    // Assigned text is not capped: all 40 characters are stored.
    const std::string assigned(40, 'w');
    mArea->setText(assigned);
    QCOMPARE(bytes(mArea->Text()), bytes(assigned));
}

void TextAreaTest::scrollPositionCountsLines()
{
    std::string text;
    // Two hundred short lines, far more than the 200-pixel window shows.
    for (int line = 0; line < 200; ++line)
        text += "line\n";
    mArea->setText(text);
    mArea->setScrollPosition(50);
    QCOMPARE(mArea->ScrollPosition(), 50);
    QCOMPARE(mArea->buffer().lineOf(mArea->offsetAt(QPointF(2, 2))), 50u);
    mArea->setScrollPosition(0);
    QCOMPARE(mArea->ScrollPosition(), 0);
    QCOMPARE(mArea->buffer().lineOf(mArea->offsetAt(QPointF(2, 2))), 0u);
}

void TextAreaTest::longRunsWithoutSpacesWrapAnywhere()
{
    // A run without spaces wraps inside itself, in rows no wider than the
    // view, and only the part in view is laid out.
    const std::string run(100000, 'x');
    // For the segment holding offset, the layout must have more than one row, cover less than the
    // whole run (the run is split into parts), and keep every row within the viewport's width.
    const auto expectWrappedInside = [this, &run](std::size_t offset) {
        Widgets::TextLayoutCache& layouts = mArea->layoutCache();
        const Widgets::LaidSegment& laid = layouts.laidOut(layouts.segmentOf(offset));
        QVERIFY(laid.layout.lineCount() > 1);
        QVERIFY(laid.to - laid.from < run.size());
        for (int row = 0; row < laid.layout.lineCount(); ++row)
            QVERIFY(laid.layout.lineAt(row).naturalTextWidth() <= mArea->viewport()->width());
    };
    mArea->setText("short words");
    // Code point 11 is the end of "short words", so the run is appended and the text grows by 11
    // beyond it.
    mArea->setSelStart(11);
    mArea->setSelText(run);
    QCOMPARE(mArea->Text().size(), run.size() + 11);
    // Offset 50000 lies in the middle of the run.
    expectWrappedInside(50000);

    // The same through a paste after "short words again", 17 code points long.
    mArea->setText("short words again");
    QApplication::clipboard()->setText(QString::fromStdString(run));
    mArea->paste();
    QCOMPARE(mArea->Text().size(), run.size() + 17);
    // run.size() is an offset inside the pasted run, which starts at 17.
    expectWrappedInside(run.size());
}

void TextAreaTest::frameworkFontNamesReadBack()
{
    // "System" with size 0 reads back as given, while the font in use is the platform's general
    // system font at its own point size.
    mArea->setTextFont(QStringLiteral("System"));
    mArea->setTextSize(0);
    QCOMPARE(mArea->textFont(), QStringLiteral("System"));
    QCOMPARE(mArea->font().family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    QCOMPARE(mArea->font().pointSizeF(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSizeF());

    // "Courier" maps to the system fixed-width font; the size of 14 is kept as set.
    mArea->setTextFont(QStringLiteral("Courier"));
    mArea->setTextSize(14);
    QCOMPARE(mArea->textFont(), QStringLiteral("Courier"));
    QCOMPARE(mArea->font().family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    QCOMPARE(Platform::FontSize(mArea->font()), 14.0);

    // Lucida Grande resolves to the application's default font family.
    QCOMPARE(Platform::FontForName(QStringLiteral("Lucida Grande"), 12).family(), QApplication::font().family());
    // DejaVu Serif, a name without such a mapping, is kept as the first requested family.
    QCOMPARE(Platform::FontForName(QStringLiteral("DejaVu Serif"), 9).families().value(0),
             QStringLiteral("DejaVu Serif"));
}

void TextAreaTest::mouseDownHandlerMayConsumeTheClick()
{
    mArea->setText("abcdef");
    mArea->setSelStart(0);
    bool consume = true;
    int presses = 0;
    // Called on every press; returning true consumes the press, so the area neither moves the
    // caret nor selects.
    mArea->setMouseDownHandler([&](const QPoint&) {
        ++presses;
        return consume;
    });
    // Two pixels from the right edge on the first row, past the end of "abcdef", so a click the
    // area handles puts the caret at code point 6.
    const QPoint farRight(mArea->viewport()->width() - 2, 5);
    QTest::mouseClick(mArea->viewport(), Qt::LeftButton, {}, farRight);
    QCOMPARE(presses, 1);
    // Consumed: the caret stays at 0.
    QCOMPARE(mArea->SelStart(), 0);
    consume = false;
    QTest::mouseClick(mArea->viewport(), Qt::LeftButton, {}, farRight);
    QCOMPARE(presses, 2);
    QCOMPARE(mArea->SelStart(), 6);
}

QTEST_MAIN(TextAreaTest)
#include "textarea_test.moc"
