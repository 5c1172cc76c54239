/*
 * Runs Qt Test cases against myTextArea. init builds a fresh area for each test, sizes it, calls
 * Event_Open, then shows, activates and focuses it so that simulated key clicks reach it; cleanup
 * destroys it. The tests cover the input-method hints in force when Open fires, typed punctuation,
 * margins, the Solved text and selection setters, undo grouping, fonts and layout orientation. The
 * data-driven tests pair each _data function's columns with the QFETCH calls in the test of the
 * same name.
 */
#include "textarea/mytextarea.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QMargins>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <string>

namespace {

// Compares as bytes: QTest prints a QByteArray, not a std::string.
QByteArray bytes(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

}  // namespace

// One opened, shown and focused area per test.
class MyTextAreaTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openTurnsTypingAidsOffBeforeItsOwnOpen();
    void typedQuotesAndHyphensStayAsTyped();
    void marginsInsetTheText_data();
    void marginsInsetTheText();
    void solvedTextWritesAndReadsBack_data();
    void solvedTextWritesAndReadsBack();
    void solvedSelTextReplacesTheSelection_data();
    void solvedSelTextReplacesTheSelection();
    void undoAfterSolvedTextRestoresTheOldText();
    void breakUndoSplitsTypingIntoTwoSteps();
    void fontSettersAndSize();
    void layoutOrientationReadsBack();

private:
    // The fixture owns the area; it is reset in cleanup, so no text, undo history or font carries
    // over into the next test.
    std::unique_ptr<myTextArea> mArea;
};

void MyTextAreaTest::init()
{
    mArea = std::make_unique<myTextArea>();
    mArea->resize(288, 127);
    // Event_Open runs before show, so the area is already opened when it first appears on screen.
    mArea->Event_Open();
    mArea->show();
    QApplication::setActiveWindow(mArea.get());
    // Key clicks go to the focused widget, so a window that never becomes active fails here,
    // before any test body runs.
    QVERIFY(QTest::qWaitForWindowActive(mArea.get()));
    mArea->setFocus();
}

void MyTextAreaTest::cleanup()
{
    mArea.reset();
}

void MyTextAreaTest::openTurnsTypingAidsOffBeforeItsOwnOpen()
{
    // A separate area is used because mArea was already opened in init. The lambda is connected
    // before the spy and reads the hints while Open is being emitted, which shows that the hints
    // were set before the signal.
    myTextArea area;
    Qt::InputMethodHints hintsAtOpen;
    connect(&area, &myTextArea::Open, this, [&] { hintsAtOpen = area.inputMethodHints(); });
    QSignalSpy opened(&area, &myTextArea::Open);
    area.Event_Open();
    QCOMPARE(opened.count(), 1);
    QVERIFY(hintsAtOpen.testFlag(Qt::ImhNoPredictiveText));
    QVERIFY(hintsAtOpen.testFlag(Qt::ImhNoAutoUppercase));
}

void MyTextAreaTest::typedQuotesAndHyphensStayAsTyped()
{
    // U+0022 QUOTATION MARK, U+0027 APOSTROPHE, U+002D HYPHEN-MINUS twice
    const QString typed = QStringLiteral("\"Don't\" -- 'it' i.e. teh");
    QTest::keyClicks(mArea.get(), typed);
    // Text() is compared as bytes with the UTF-8 of the keys that were sent, so any quote, dash or
    // word substitution changes the bytes and fails the check.
    QCOMPARE(bytes(mArea->Text()), typed.toUtf8());
}

void MyTextAreaTest::marginsInsetTheText_data()
{
    QTest::addColumn<double>("vertical");
    QTest::addColumn<double>("horizontal");
    QTest::addColumn<QMargins>("margins");
    // A vertical margin of 6 insets the top and bottom by 6 pixels, and a horizontal margin of 10
    // insets the left and right by 10.
    QTest::newRow("window's areas") << 6.0 << 0.0 << QMargins(0, 6, 0, 6);
    QTest::newRow("sides only") << 0.0 << 10.0 << QMargins(10, 0, 10, 0);
}

void MyTextAreaTest::marginsInsetTheText()
{
    QFETCH(double, vertical);
    QFETCH(double, horizontal);
    QFETCH(QMargins, margins);
    // The viewport geometry before SetMargin is the baseline; each side must move inward by
    // exactly that side's margin.
    const QRect before = mArea->viewport()->geometry();
    mArea->SetMargin(vertical, horizontal);
    QCOMPARE(mArea->textInset(), margins);
    const QRect after = mArea->viewport()->geometry();
    QCOMPARE(after.top() - before.top(), margins.top());
    QCOMPARE(before.bottom() - after.bottom(), margins.bottom());
    QCOMPARE(after.left() - before.left(), margins.left());
    QCOMPARE(before.right() - after.right(), margins.right());
    if (margins.top() > 0) {
        // The inset shows the area's white background, not the window's grey.
        const QImage shot = mArea->grab().toImage();
        // The pixel checked is one row above the inset viewport, inside the top margin.
        QCOMPARE(shot.pixelColor(after.center().x(), after.top() - 1), QColor(Qt::white));
    }
}

void MyTextAreaTest::solvedTextWritesAndReadsBack_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("into an empty area") << QByteArray("") << QByteArray("abc");
    QTest::newRow("empty text empties") << QByteArray("old text") << QByteArray("");
    QTest::newRow("replaces all lines") << QByteArray("one\ntwo") << QByteArray("three\nfour");
    // U+FEFF first, U+1F600 GRINNING FACE, U+0065 U+0301 decomposed e acute
    QTest::newRow("every character kept") << QByteArray("x")
                                          << QByteArray("\xEF\xBB\xBF\xF0\x9F\x98\x80" "e\xCC\x81");
}

void MyTextAreaTest::solvedTextWritesAndReadsBack()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, written);
    // setText sets the starting text and setSolvedText replaces all of it; the final row checks
    // that a BOM, an emoji and a combining accent are read back byte for byte.
    mArea->setText(before.toStdString());
    mArea->setSolvedText(written.toStdString());
    QCOMPARE(bytes(mArea->SolvedText()), written);
    // The caret ends after the inserted text, as after typing it.
    QCOMPARE(mArea->SelStart(), mArea->SelStart() + mArea->SelLength());
    QCOMPARE(mArea->caret(), mArea->utf8().size());
}

void MyTextAreaTest::solvedSelTextReplacesTheSelection_data()
{
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QByteArray>("after");
    // The text starts as "abcd": start 1, length 2 selects "bc", and start 3, length 1 selects
    // "d", so the emoji takes the place of the d.
    QTest::newRow("empty deletes the selection") << qint64(1) << qint64(2) << QByteArray("") << QByteArray("ad");
    QTest::newRow("inserts at the caret") << qint64(2) << qint64(0) << QByteArray("XY") << QByteArray("abXYcd");
    QTest::newRow("replaces the selection") << qint64(0) << qint64(4) << QByteArray("z") << QByteArray("z");
    // U+1F600 replaces one character, inserted after the start
    QTest::newRow("emoji over one character") << qint64(3) << qint64(1) << QByteArray("\xF0\x9F\x98\x80")
                                              << QByteArray("abc\xF0\x9F\x98\x80");
}

void MyTextAreaTest::solvedSelTextReplacesTheSelection()
{
    QFETCH(qint64, start);
    QFETCH(qint64, length);
    QFETCH(QByteArray, written);
    QFETCH(QByteArray, after);
    mArea->setText("abcd");
    mArea->setSelStart(start);
    mArea->setSelLength(length);
    mArea->setSolvedSelText(written.toStdString());
    QCOMPARE(bytes(mArea->SolvedText()), after);
    // After the write the selection is empty, so SolvedSelText returns nothing.
    QCOMPARE(bytes(mArea->SolvedSelText()), QByteArray());
}

void MyTextAreaTest::undoAfterSolvedTextRestoresTheOldText()
{
    QTest::keyClicks(mArea.get(), "typed");
    mArea->setSolvedText("replaced");
    QCOMPARE(bytes(mArea->Text()), QByteArray("replaced"));
    // Ctrl+Z undoes the whole setSolvedText in one step, back to the typed text; undo() does the
    // same after SolvedSelectAll and setSolvedSelText.
    QTest::keyClick(mArea.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(bytes(mArea->Text()), QByteArray("typed"));

    mArea->SolvedSelectAll();
    mArea->setSolvedSelText("sel");
    mArea->undo();
    QCOMPARE(bytes(mArea->Text()), QByteArray("typed"));
}

void MyTextAreaTest::breakUndoSplitsTypingIntoTwoSteps()
{
    QTest::keyClicks(mArea.get(), "abc");
    mArea->BreakUndo();
    QTest::keyClick(mArea.get(), Qt::Key_Left);  // moving the caret is not an edit
    QTest::keyClick(mArea.get(), Qt::Key_End);
    QTest::keyClicks(mArea.get(), "def");
    // Two undos are needed, one for each side of the break; without BreakUndo one undo empties the
    // area.
    mArea->undo();
    QCOMPARE(bytes(mArea->Text()), QByteArray("abc"));
    mArea->undo();
    QCOMPARE(bytes(mArea->Text()), QByteArray(""));

    // Without a break, Qt keeps the whole run of typing as one step.
    QTest::keyClicks(mArea.get(), "abc def");
    mArea->undo();
    QCOMPARE(bytes(mArea->Text()), QByteArray(""));
}

void MyTextAreaTest::fontSettersAndSize()
{
    // SetSystemFont reports its family as "System", and SetFixedPitchFont reports it as "Courier",
    // as the check after the unknown font shows, while font() carries the platform's fixed-width
    // family.
    mArea->SetSystemFont(13);
    QCOMPARE(mArea->GetFontSize(), 13.0);
    QCOMPARE(mArea->textFont(), QStringLiteral("System"));
    mArea->SetFixedPitchFont(11);
    QCOMPARE(mArea->GetFontSize(), 11.0);
    // The platform's fixed-width font as asked for, whichever installed
    // font then draws it.
    QCOMPARE(mArea->font().family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    // An unknown font leaves the font as it was.
    mArea->SetFontWithName(QStringLiteral("No Such Font Family 0x7F"), 30);
    // The rejected family leaves both the size and the reported family as they were after
    // SetFixedPitchFont.
    QCOMPARE(mArea->GetFontSize(), 11.0);
    QCOMPARE(mArea->textFont(), QStringLiteral("Courier"));
}

void MyTextAreaTest::layoutOrientationReadsBack()
{
    // A new area starts at orientation 0, and setting 1 and then 0 reads back each value.
    QCOMPARE(mArea->LayoutOrientation(), 0);
    mArea->setLayoutOrientation(1);
    QCOMPARE(mArea->LayoutOrientation(), 1);
    mArea->setLayoutOrientation(0);
    QCOMPARE(mArea->LayoutOrientation(), 0);
}

QTEST_MAIN(MyTextAreaTest)
#include "mytextarea_test.moc"
