/*
 * Checks the accessibility interface of a ReadoutField: a named, focusable, read-only text role
 * with a text interface and no editable one. The tests read text, word and attribute ranges,
 * report and set selections through the interface, and map characters to screen rectangles and
 * back. Offsets here are UTF-16 units, clamped to the line and moved off the middle of surrogate
 * pairs. The field's own SelStart and SelLength count the emoji as one.
 */
#include "widgets/readoutfield.h"

#include <QAccessible>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using Widgets::ReadoutField;

class ReadoutFieldAccessibleTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void isANamedReadOnlyText();
    void readsTheCodePointsOfTheLine();
    void reportsTheUsersSelection();
    void selectionSetThroughTheInterfaceDrivesTheField();
    void offsetsStayWithinTheLineAndOffSurrogateMiddles();
    void locatesCharactersOnScreen();

private:
    QAccessibleTextInterface* textInterface();

    std::unique_ptr<QWidget> mHost;
    ReadoutField* mField = nullptr;
};

void ReadoutFieldAccessibleTest::init()
{
    mHost = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(mHost.get());
    mField = new ReadoutField(mHost.get());
    mField->setFixedSize(288, 24);
    // This is the name checked in isANamedReadOnlyText.
    mField->setAccessibleName("Target code points");
    layout->addWidget(mField);
    mHost->show();
    QVERIFY(QTest::qWaitForWindowExposed(mHost.get()));
}

void ReadoutFieldAccessibleTest::cleanup()
{
    mHost.reset();
}

QAccessibleTextInterface* ReadoutFieldAccessibleTest::textInterface()
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(mField);
    // Returns null when the field has no accessible interface.
    return accessible ? accessible->textInterface() : nullptr;
}

void ReadoutFieldAccessibleTest::isANamedReadOnlyText()
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(mField);
    QVERIFY(accessible);
    // The role stays EditableText, but the state marks it read-only and there is no editable text
    // interface.
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Name), QString("Target code points"));
    QVERIFY(accessible->state().readOnly);
    QVERIFY(accessible->state().focusable);
    QVERIFY(accessible->textInterface());
    QVERIFY(!accessible->editableTextInterface());
}

void ReadoutFieldAccessibleTest::readsTheCodePointsOfTheLine()
{
    mField->setText("0065 0301 1F600");
    QAccessibleTextInterface* text = textInterface();
    QVERIFY(text);
    // Four digits, a blank, four digits, a blank and five digits make 15 units.
    QCOMPARE(text->characterCount(), 15);
    QCOMPARE(text->text(0, 15), QString("0065 0301 1F600"));
    QCOMPARE(text->text(5, 9), QString("0301"));
    QCOMPARE(QAccessible::queryAccessibleInterface(mField)->text(QAccessible::Value),
             QString("0065 0301 1F600"));
    int start = -1;
    int end = -1;
    // Offset 11 falls inside "1F600", so the word runs from 10 to the end at 15.
    QCOMPARE(text->textAtOffset(11, QAccessible::WordBoundary, &start, &end), QString("1F600"));
    QCOMPARE(start, 10);
    QCOMPARE(end, 15);
    // There are no attributes, and the returned range covers the whole line, 0 to 15.
    QCOMPARE(text->attributes(3, &start, &end), QString());
    QCOMPARE(start, 0);
    QCOMPARE(end, 15);

    mField->setText("");
    QCOMPARE(text->characterCount(), 0);
    // After emptying, a request past the end gives empty text instead of failing.
    QCOMPARE(text->text(0, 5), QString());
}

void ReadoutFieldAccessibleTest::reportsTheUsersSelection()
{
    mField->setText("0065 0301");
    mField->setFocus();
    QAccessibleTextInterface* text = textInterface();
    QCOMPARE(text->selectionCount(), 0);
    QCOMPARE(text->cursorPosition(), 0);

    // Shift+End selects the whole 9-unit line and leaves the caret at its end.
    QTest::keyClick(mField, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(text->selectionCount(), 1);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, 9);
    QCOMPARE(text->cursorPosition(), 9);

    // A selection made backwards reports its start first and its caret where it is.
    QTest::keyClick(mField, Qt::Key_End);
    QTest::keyClick(mField, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(mField, Qt::Key_Left, Qt::ShiftModifier);
    text->selection(0, &start, &end);
    // End, then two Shift+Left from 9, give 7 to 9 with the caret at 7.
    QCOMPARE(start, 7);
    QCOMPARE(end, 9);
    QCOMPARE(text->cursorPosition(), 7);
    // Asking for a selection index that does not exist returns 0 and 0.
    text->selection(1, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, 0);
}

void ReadoutFieldAccessibleTest::selectionSetThroughTheInterfaceDrivesTheField()
{
    mField->setText("0041 00E9 1F600");
    QAccessibleTextInterface* text = textInterface();
    text->setSelection(0, 5, 9);
    QCOMPARE(mField->SelText(), std::string("00E9"));
    QCOMPARE(mField->SelStart(), 5);
    QCOMPARE(mField->SelLength(), 4);

    // Adding a selection replaces the one already there, as the count stays at 1.
    text->addSelection(10, 15);
    QCOMPARE(mField->SelText(), std::string("1F600"));
    QCOMPARE(text->selectionCount(), 1);

    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);
    QCOMPARE(mField->SelLength(), 0);

    // Moving the cursor leaves no selection.
    text->setCursorPosition(3);
    QCOMPARE(text->cursorPosition(), 3);
    QCOMPARE(mField->SelStart(), 3);
    QCOMPARE(mField->SelLength(), 0);
}

void ReadoutFieldAccessibleTest::offsetsStayWithinTheLineAndOffSurrogateMiddles()
{
    // Readouts are ASCII, but the field takes any line: U+1F600 is two
    // UTF-16 units, and no offset may split it.
    mField->setText("a\xF0\x9F\x98\x80" "b");
    QAccessibleTextInterface* text = textInterface();
    // 'a', two units for the face and 'b' make 4.
    QCOMPARE(text->characterCount(), 4);
    // Out-of-range offsets clamp to the line; a start after the end gives empty text.
    QCOMPARE(text->text(-5, 100), QString::fromUtf8("a\xF0\x9F\x98\x80" "b"));
    QCOMPARE(text->text(3, 1), QString());

    // Reversed and out-of-range ends are put in order and clamped to 0 through 4.
    text->setSelection(0, 50, -3);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, 4);

    text->setSelection(0, 2, 3);  // from inside the pair to its end
    text->selection(0, &start, &end);
    // Offset 2 lies between the face's two units and moves back to 1.
    QCOMPARE(start, 1);
    QCOMPARE(end, 3);
    QCOMPARE(mField->SelStart(), 1);
    QCOMPARE(mField->SelLength(), 1);
    QCOMPARE(mField->SelText(), std::string("\xF0\x9F\x98\x80"));
}

void ReadoutFieldAccessibleTest::locatesCharactersOnScreen()
{
    mField->setText("0065 0301");
    QAccessibleTextInterface* text = textInterface();
    const QRect fieldOnScreen(mField->mapToGlobal(QPoint(0, 0)), mField->size());
    const QRect first = text->characterRect(0);
    const QRect second = text->characterRect(1);
    QVERIFY(first.width() > 0);
    // Rectangles are in screen coordinates and fall within the field.
    QVERIFY(fieldOnScreen.contains(first));
    QVERIFY(second.left() >= first.right());
    // One pixel left of the centre of character 5 still hits offset 5.
    QCOMPARE(text->offsetAtPoint(text->characterRect(5).center() - QPoint(1, 0)), 5);
    // A point outside the field gives -1.
    QCOMPARE(text->offsetAtPoint(fieldOnScreen.bottomRight() + QPoint(10, 10)), -1);
    // Offset 9 equals the character count, so neither it nor -1 has a rectangle.
    QCOMPARE(text->characterRect(9), QRect());
    QCOMPARE(text->characterRect(-1), QRect());
}

QTEST_MAIN(ReadoutFieldAccessibleTest)
#include "readoutfieldaccessible_test.moc"
