/*
 * Puts a list of well-formed UTF-8 strings, built from line and paragraph separators, control
 * characters, noncharacters, byte order marks, lone combining marks, unassigned and private-use
 * code points, through myTextArea and requires the same bytes back. The data rows serve two tests:
 * one takes each entry through setText, typing one code point at a time, undo and redo, the Solved
 * setters, copy and paste, and NFC; the other drops it onto the viewport. Separate cases cover
 * read-only drops, a leading BOM on the clipboard, which characters end a displayed line, and how
 * arrows, Alt+arrows and Backspace step through clusters.
 */
#include "textarea/mytextarea.h"
#include "text/unicodenormalization.h"
#include "text/utf8.h"
#include "widgets/textview.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>

#include <memory>
#include <string>

namespace {

QByteArray bytes(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

}  // namespace

// Any well-formed UTF-8 goes into an area and comes out byte for byte, by
// every path: properties, typing, undo and redo, the undoable setters, the
// clipboard and code-point steps into a cluster.
class TextViewExactnessTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyPathKeepsTheBytes_data();
    void everyPathKeepsTheBytes();
    void dropInsertsTheBytesWhereDropped_data();
    void dropInsertsTheBytesWhereDropped();
    void readOnlyAreaRefusesDrops();
    void clipboardCarriesALeadingByteOrderMark();
    void eachLineBreakEndsADisplayedLine();
    void altArrowsReachALoneCombiningMark();
    void arrowsAndBackspaceStepOverWholeClusters();

private:
    // Owned here and shown as its own top-level window; init replaces it and cleanup resets it, so
    // no state passes between tests.
    std::unique_ptr<myTextArea> mArea;
};

void TextViewExactnessTest::init()
{
    mArea = std::make_unique<myTextArea>();
    mArea->resize(288, 127);
    mArea->show();
    QApplication::setActiveWindow(mArea.get());
    QVERIFY(QTest::qWaitForWindowActive(mArea.get()));
    mArea->setFocus();
}

void TextViewExactnessTest::cleanup()
{
    mArea.reset();
}

void TextViewExactnessTest::everyPathKeepsTheBytes_data()
{
    QTest::addColumn<QByteArray>("utf8");
    QTest::newRow("CR") << QByteArray("a\rb");
    QTest::newRow("LF") << QByteArray("a\nb");
    QTest::newRow("CRLF") << QByteArray("a\r\nb");
    QTest::newRow("NEL U+0085") << QByteArray("a\xC2\x85" "b");
    QTest::newRow("LS U+2028") << QByteArray("a\xE2\x80\xA8" "b");
    QTest::newRow("PS U+2029") << QByteArray("a\xE2\x80\xA9" "b");
    QTest::newRow("FF, VT, TAB") << QByteArray("a\f\v\tb");
    // The explicit length keeps the NUL; the one-argument QByteArray constructor would stop at it.
    QTest::newRow("NUL") << QByteArray("a\0b", 3);
    QTest::newRow("U+FDD0 U+FDD1") << QByteArray("\xEF\xB7\x90x\xEF\xB7\x91");
    QTest::newRow("U+FFFC") << QByteArray("a\xEF\xBF\xBC" "b");
    QTest::newRow("leading and inner BOM") << QByteArray("\xEF\xBB\xBF" "a\xEF\xBB\xBF" "b");
    QTest::newRow("NBSP U+00A0") << QByteArray("a\xC2\xA0" "b");
    QTest::newRow("lone combining marks") << QByteArray("\xCC\x81\xCC\x81" "a");
    // U+0378 is unassigned; U+E000 and U+10FFFD are for private use.
    QTest::newRow("unassigned, private use") << QByteArray("\xCD\xB8\xEE\x80\x80\xF4\x8F\xBF\xBD");
    // CR and LF with a BOM between them, so they never form an adjacent CR LF pair.
    QTest::newRow("all of them, CR LF split") << QByteArray("\r\xEF\xBB\xBF\n\xC2\x85\xC2\xA0\r");
}

void TextViewExactnessTest::everyPathKeepsTheBytes()
{
    QFETCH(QByteArray, utf8);
    const std::string text = utf8.toStdString();

    mArea->setText(text);
    QCOMPARE(bytes(mArea->Text()), utf8);
    mArea->selectAll();
    QCOMPARE(bytes(mArea->SelText()), utf8);

    // Typed in pieces, then undone and redone.
    mArea->setText("");
    // Splits at code-point boundaries: each piece starts at one byte and takes the continuation
    // bytes after it, those whose top two bits are 10; the NBSP row gives "a", the two-byte
    // no-break space, then "b".
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = at + 1;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
        // Inserted as if typed, one code point at a time.
        mArea->insertFromUser(std::string_view(text).substr(at, end - at));
        at = end;
    }
    QCOMPARE(bytes(mArea->Text()), utf8);
    // All the typed pieces undo together: a single undo empties the area.
    mArea->undo();
    QCOMPARE(bytes(mArea->Text()), QByteArray());
    mArea->redo();
    QCOMPARE(bytes(mArea->Text()), utf8);

    mArea->setSolvedText("x" + text + "y");
    // The entry sits between x and y, so from code point 1 a length of codePointCount(text) covers
    // exactly the entry.
    mArea->setSelStart(1);
    mArea->setSelLength(Utf8::codePointCount(text));
    QCOMPARE(bytes(mArea->SolvedSelText()), utf8);
    // The entry twice replaces the selection, and one undo restores the earlier solved text.
    mArea->setSolvedSelText(text + text);
    QCOMPARE(bytes(mArea->SolvedText()), "x" + utf8 + utf8 + "y");
    mArea->undo();
    QCOMPARE(bytes(mArea->SolvedText()), "x" + utf8 + "y");

    // Copied out and pasted back through the clipboard.
    mArea->setText(text);
    mArea->selectAll();
    mArea->copy();
    // The UTF-8 MIME entry is compared directly, so characters that a QString round trip could
    // alter still count.
    QCOMPARE(QApplication::clipboard()->mimeData()->data("text/plain;charset=utf-8"), utf8);
    mArea->setText("");
    mArea->paste();
    QCOMPARE(bytes(mArea->Text()), utf8);

    // The normalization forms keep what they do not change.
    const std::string nfc = UnicodeNormalization::NFC(text);
    mArea->setText(nfc);
    QCOMPARE(bytes(mArea->Text()), bytes(nfc));
}

void TextViewExactnessTest::dropInsertsTheBytesWhereDropped_data()
{
    // Drops use the same entries as the other paths.
    everyPathKeepsTheBytes_data();
}

void TextViewExactnessTest::dropInsertsTheBytesWhereDropped()
{
    QFETCH(QByteArray, utf8);
    mArea->setText("left right");
    QMimeData data;
    data.setData("text/plain;charset=utf-8", utf8);
    // Byte offset 4, just after "left", turned into a point in the view; an empty rect would give
    // no usable point.
    const QPoint between = mArea->caretRect(4).center().toPoint();  // after "left"
    QVERIFY(!mArea->caretRect(4).isEmpty());

    // The drag enter must be accepted, since Qt delivers a drop only to a target that accepted the
    // enter; both events go straight to the viewport.
    QDragEnterEvent enter(between, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(mArea->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(between, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(mArea->viewport(), &drop);
    QVERIFY(drop.isAccepted());

    QCOMPARE(bytes(mArea->Text()), "left" + utf8 + " right");
    QCOMPARE(bytes(mArea->SelText()), utf8);  // the dropped text, selected
    // The whole drop is one undo step.
    mArea->undo();
    QCOMPARE(bytes(mArea->Text()), QByteArray("left right"));
}

void TextViewExactnessTest::readOnlyAreaRefusesDrops()
{
    mArea->setText("kept");
    mArea->setReadOnly(true);
    QMimeData data;
    data.setText(QStringLiteral("dropped"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(mArea->viewport(), &enter);
    // A read-only area refuses already at drag enter.
    QVERIFY(!enter.isAccepted());
}

void TextViewExactnessTest::clipboardCarriesALeadingByteOrderMark()
{
    // Qt's plain-text conversion drops U+FEFF at the start; the UTF-8
    // bytes keep it.
    const QByteArray bom = "\xEF\xBB\xBF" "abc";
    auto* data = new QMimeData;
    data->setData("text/plain;charset=utf-8", bom);
    QApplication::clipboard()->setMimeData(data);
    // The Ctrl+V shortcut, not paste(), so the keyboard path must read the UTF-8 data as well.
    QTest::keyClick(mArea.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(bytes(mArea->Text()), bom);
    // Select all and copy by keys; the clipboard must get the BOM back.
    QTest::keyClick(mArea.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(mArea.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->mimeData()->data("text/plain;charset=utf-8"), bom);
}

void TextViewExactnessTest::eachLineBreakEndsADisplayedLine()
{
    // CR, LF, CR LF, NEL, LS, PS: seven lines; FF and VT stay in their line.
    mArea->setText("1\r2\n3\r\n4\xC2\x85" "5\xE2\x80\xA8" "6\xE2\x80\xA9" "7\f\v");
    QCOMPARE(mArea->buffer().lineCount(), 7u);
    // The last line keeps its FF and VT bytes.
    QCOMPARE(mArea->buffer().lineText(6), std::string_view("7\f\v"));
}

void TextViewExactnessTest::altArrowsReachALoneCombiningMark()
{
    // U+0065 U+0301: one cluster, two code points.
    mArea->setText("e\xCC\x81" "x");
    mArea->setSelStart(0);
    // Alt+Right moves by one code point, stopping between e and its mark.
    QTest::keyClick(mArea.get(), Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(mArea->SelStart(), 1);
    // Alt+Shift+Right then selects only the mark, so SelText is its two bytes.
    QTest::keyClick(mArea.get(), Qt::Key_Right, Qt::AltModifier | Qt::ShiftModifier);
    QCOMPARE(mArea->SelStart(), 1);
    QCOMPARE(mArea->SelLength(), 1);
    QCOMPARE(bytes(mArea->SelText()), QByteArray("\xCC\x81"));
    // With the mark selected, Alt+Left collapses to the selection's start instead of moving
    // further left.
    QTest::keyClick(mArea.get(), Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(mArea->SelStart(), 1);
    QCOMPARE(mArea->SelLength(), 0);
}

void TextViewExactnessTest::arrowsAndBackspaceStepOverWholeClusters()
{
    // U+1F44D U+1F3FD thumbs up with a skin tone, U+0065 U+0301
    mArea->setText("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD" "e\xCC\x81");
    mArea->setSelStart(0);
    // Plain Right moves by whole clusters: thumbs up and modifier are code points 0 and 1, so the
    // caret goes to 2, then past e and its mark to 4.
    QTest::keyClick(mArea.get(), Qt::Key_Right);
    QCOMPARE(mArea->SelStart(), 2);
    QTest::keyClick(mArea.get(), Qt::Key_Right);
    QCOMPARE(mArea->SelStart(), 4);
    // Backspace at 4 removes e and its mark together.
    QTest::keyClick(mArea.get(), Qt::Key_Backspace);
    QCOMPARE(bytes(mArea->Text()), QByteArray("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"));
    mArea->setSelStart(0);
    // Delete at 0 removes the thumbs up and its modifier together, leaving an empty text.
    QTest::keyClick(mArea.get(), Qt::Key_Delete);
    QCOMPARE(bytes(mArea->Text()), QByteArray());
}

QTEST_MAIN(TextViewExactnessTest)
#include "textview_exactness_test.moc"
