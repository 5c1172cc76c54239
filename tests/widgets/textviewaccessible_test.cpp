/*
 * Checks Widgets::TextView through QAccessible: role, name and state flags, and the text and
 * editable-text interfaces, whose offsets are UTF-16 units while the view keeps UTF-8 bytes. kText
 * mixes a four-byte emoji with CR LF, so its 9 bytes are 7 UTF-16 units and each kind of offset
 * differs. The view lives in a host widget that owns it, and init builds a fresh one with kText
 * loaded before every test.
 */
#include "widgets/textview.h"

#include <QAccessible>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <string>

using Widgets::TextView;

namespace {

// a, U+1F600 (four bytes, two UTF-16 units), b, CR LF, c
const std::string kText = "a\xF0\x9F\x98\x80" "b\r\nc";

QByteArray bytes(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

}  // namespace

class TextViewAccessibleTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void isANamedEditableText();
    void readsTheTextInUtf16Offsets();
    void selectionAndCaretConvertBothWays();
    void editsAreUndoableAndCountUtf16();
    void readOnlyViewRefusesEdits();
    void locatesCharactersOnScreen();

private:
    // Queried on every call, never kept in the fixture.
    QAccessibleInterface* accessible() const { return QAccessible::queryAccessibleInterface(mView); }

    std::unique_ptr<QWidget> mHost;
    TextView* mView = nullptr;
};

void TextViewAccessibleTest::init()
{
    mHost = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(mHost.get());
    mView = new TextView(mHost.get());
    mView->setFixedSize(400, 200);
    mView->setAccessibleName("Target");
    layout->addWidget(mView);
    mHost->show();
    // Only exposure is awaited; these tests send no keys.
    QVERIFY(QTest::qWaitForWindowExposed(mHost.get()));
    mView->setUtf8(kText);
}

void TextViewAccessibleTest::cleanup()
{
    mHost.reset();
}

void TextViewAccessibleTest::isANamedEditableText()
{
    QAccessibleInterface* view = accessible();
    QVERIFY(view);
    QCOMPARE(view->role(), QAccessible::EditableText);
    QCOMPARE(view->text(QAccessible::Name), QString("Target"));
    QVERIFY(view->state().editable);
    QVERIFY(view->state().multiLine);
    QVERIFY(!view->state().readOnly);
    QVERIFY(view->textInterface());
    QVERIFY(view->editableTextInterface());
}

void TextViewAccessibleTest::readsTheTextInUtf16Offsets()
{
    QAccessibleTextInterface* text = accessible()->textInterface();
    // In UTF-16 units, a is 0, the emoji 1..3, b 3, CR LF 4..6 and c 6.
    QCOMPARE(text->characterCount(), 7);
    QCOMPARE(text->text(0, 7), QString::fromStdString(kText));
    QCOMPARE(text->text(1, 3), QString::fromUtf8("\xF0\x9F\x98\x80"));
    QCOMPARE(text->text(3, 4), QString("b"));
    QCOMPARE(text->text(4, 6), QString("\r\n"));
    // A range of -3..100 is clamped to the whole text.
    QCOMPARE(text->text(-3, 100), QString::fromStdString(kText));
    QCOMPARE(accessible()->text(QAccessible::Value), QString::fromStdString(kText));
}

void TextViewAccessibleTest::selectionAndCaretConvertBothWays()
{
    QAccessibleTextInterface* text = accessible()->textInterface();
    // Byte range 1..5 becomes units 1..3, with the cursor at the selection's end.
    mView->setSelection(1, 5);  // bytes of U+1F600
    QCOMPARE(text->selectionCount(), 1);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(start, 1);
    QCOMPARE(end, 3);
    QCOMPARE(text->cursorPosition(), 3);

    text->setSelection(0, 3, 4);
    QCOMPARE(bytes(mView->selectedUtf8()), QByteArray("b"));
    // There is one selection, so addSelection replaces it rather than adding a second.
    text->addSelection(1, 3);
    QCOMPARE(bytes(mView->selectedUtf8()), QByteArray("\xF0\x9F\x98\x80"));

    // Unit 6 is byte 8 (a 1, emoji 4, b 1, CR LF 2); moving the caret drops the selection.
    text->setCursorPosition(6);
    QCOMPARE(mView->caret(), size_t(8));
    QCOMPARE(text->selectionCount(), 0);
    text->setSelection(0, 0, 7);
    // Removing the selection leaves the caret at its end, unit 7.
    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);
    QCOMPARE(text->cursorPosition(), 7);
}

void TextViewAccessibleTest::editsAreUndoableAndCountUtf16()
{
    QAccessibleEditableTextInterface* edit = accessible()->editableTextInterface();
    // Unit 3 is byte 5, just after the emoji.
    edit->insertText(3, QString::fromUtf8("\xC3\xA9"));  // U+00E9 after the emoji
    QCOMPARE(bytes(mView->utf8()), QByteArray("a\xF0\x9F\x98\x80\xC3\xA9" "b\r\nc"));
    // Units 1..3 delete the emoji's four bytes.
    edit->deleteText(1, 3);
    QCOMPARE(bytes(mView->utf8()), QByteArray("a\xC3\xA9" "b\r\nc"));
    // In "aéb" CR LF "c", units 2..5 are b, CR and LF.
    edit->replaceText(2, 5, "X");  // b CR LF
    QCOMPARE(bytes(mView->utf8()), QByteArray("a\xC3\xA9" "Xc"));
    // Each accessible edit is its own undo step, so three undos restore kText.
    mView->undo();
    mView->undo();
    mView->undo();
    QCOMPARE(bytes(mView->utf8()), bytes(kText));
}

void TextViewAccessibleTest::readOnlyViewRefusesEdits()
{
    mView->setReadOnly(true);
    QVERIFY(accessible()->state().readOnly);
    QVERIFY(!accessible()->state().editable);
    // Neither edit changes the text of a read-only view.
    accessible()->editableTextInterface()->insertText(0, "x");
    accessible()->editableTextInterface()->deleteText(0, 7);
    QCOMPARE(bytes(mView->utf8()), bytes(kText));
}

void TextViewAccessibleTest::locatesCharactersOnScreen()
{
    mView->setUtf8("abc");
    QAccessibleTextInterface* text = accessible()->textInterface();
    // characterRect and offsetAtPoint use screen coordinates, so the view's rect is mapped to
    // global ones.
    const QRect viewOnScreen(mView->mapToGlobal(QPoint(0, 0)), mView->size());
    const QRect first = text->characterRect(0);
    const QRect second = text->characterRect(1);
    QVERIFY(first.width() > 0);
    QVERIFY(viewOnScreen.contains(first.center()));
    QVERIFY(second.left() >= first.right());
    // A point a quarter width left of character 1's center still lies in it.
    QCOMPARE(text->offsetAtPoint(second.center() - QPoint(second.width() / 4, 0)), 1);
    // A point outside the view maps to -1.
    QCOMPARE(text->offsetAtPoint(viewOnScreen.bottomRight() + QPoint(10, 10)), -1);
    // Offset 3 is past the last character of "abc", giving an empty rect.
    QCOMPARE(text->characterRect(3), QRect());
}

QTEST_MAIN(TextViewAccessibleTest)
#include "textviewaccessible_test.moc"
