/*
 * Sends QInputMethodEvents to a Widgets::TextView to check that preedit text changes neither the
 * stored UTF-8 nor the caret until a commit string arrives, that a commit can replace text before
 * the caret and undoes in one step, and that inputMethodQuery reports positions and text in UTF-16
 * units around the caret. sendPreedit builds every event; each test gets a fresh view that is
 * shown, active and focused.
 */
#include "widgets/textview.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>

#include <memory>
#include <string>

namespace {

void sendPreedit(QWidget* view, const QString& preedit, const QString& commit = {},
                 int replacementStart = 0, int replacementLength = 0)
{
    // The Cursor attribute puts the preedit caret after its last UTF-16 unit; the commit replaces
    // replacementLength units starting replacementStart units from the caret.
    QList<QInputMethodEvent::Attribute> attributes{
        {QInputMethodEvent::Cursor, static_cast<int>(preedit.size()), 1, QVariant()}};
    QInputMethodEvent event(preedit, attributes);
    event.setCommitString(commit, replacementStart, replacementLength);
    QApplication::sendEvent(view, &event);
}

QByteArray bytes(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

}  // namespace

// Input methods compose in preedit, drawn at the caret and never part of
// the text until committed; the view answers their questions in UTF-16
// units of the text around the caret.
class TextViewInputMethodTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void japaneseCompositionEntersOnlyWhenCommitted();
    void koreanSyllablesCommitOneByOne();
    void commitMayReplaceTextBeforeTheCaret();
    void queriesCountUtf16UnitsAroundTheCaret();

private:
    std::unique_ptr<Widgets::TextView> mView;
};

void TextViewInputMethodTest::init()
{
    mView = std::make_unique<Widgets::TextView>();
    mView->resize(300, 120);
    mView->show();
    QApplication::setActiveWindow(mView.get());
    QVERIFY(QTest::qWaitForWindowActive(mView.get()));
    mView->setFocus();
}

void TextViewInputMethodTest::cleanup()
{
    mView.reset();
}

void TextViewInputMethodTest::japaneseCompositionEntersOnlyWhenCommitted()
{
    mView->setUtf8("ab");
    mView->setSelection(1, 1);
    // Two preedit updates leave the text "ab" and the caret at byte 1 untouched.
    sendPreedit(mView.get(), QStringLiteral("か"));
    sendPreedit(mView.get(), QStringLiteral("かな"));
    QCOMPARE(bytes(mView->utf8()), QByteArray("ab"));
    QCOMPARE(mView->caret(), 1u);
    // The view still answers the caret rectangle query while composing.
    QVERIFY(mView->inputMethodQuery(Qt::ImCursorRectangle).toRect().isValid());
    // The conversion is committed and the preedit cleared.
    sendPreedit(mView.get(), QString(), QStringLiteral("仮名"));
    QCOMPARE(bytes(mView->utf8()), QByteArray("a\xE4\xBB\xAE\xE5\x90\x8D" "b"));
    QCOMPARE(mView->caret(), 7u);
    // The commit undoes in one step.
    mView->undo();
    QCOMPARE(bytes(mView->utf8()), QByteArray("ab"));
}

void TextViewInputMethodTest::koreanSyllablesCommitOneByOne()
{
    // ㅎ, 하, 한 compose in preedit; the next jamo commits 한.
    sendPreedit(mView.get(), QStringLiteral("ㅎ"));
    sendPreedit(mView.get(), QStringLiteral("하"));
    sendPreedit(mView.get(), QStringLiteral("한"));
    QCOMPARE(bytes(mView->utf8()), QByteArray());
    // A commit together with a new preedit: 한 enters the text while ㄱ stays composing.
    sendPreedit(mView.get(), QStringLiteral("ㄱ"), QStringLiteral("한"));
    QCOMPARE(bytes(mView->utf8()), QByteArray("\xED\x95\x9C"));
    sendPreedit(mView.get(), QStringLiteral("글"));
    sendPreedit(mView.get(), QString(), QStringLiteral("글"));
    QCOMPARE(bytes(mView->utf8()), QByteArray("\xED\x95\x9C\xEA\xB8\x80"));
}

void TextViewInputMethodTest::commitMayReplaceTextBeforeTheCaret()
{
    mView->setUtf8("xy");
    mView->setSelection(2, 2);
    // Start -1, length 1 from the caret at 2 replaces the y with Z.
    sendPreedit(mView.get(), QString(), QStringLiteral("Z"), -1, 1);
    QCOMPARE(bytes(mView->utf8()), QByteArray("xZ"));
}

void TextViewInputMethodTest::queriesCountUtf16UnitsAroundTheCaret()
{
    // U+1F600 takes two UTF-16 units before the caret.
    mView->setUtf8("\xF0\x9F\x98\x80" "b\ncd");
    // Bytes 0..5 select the emoji and b.
    mView->setSelection(0, 5);
    // Two UTF-16 units for the emoji and one for b put the cursor at 3; the anchor stays at 0.
    QCOMPARE(mView->inputMethodQuery(Qt::ImCursorPosition).toInt(), 3);
    QCOMPARE(mView->inputMethodQuery(Qt::ImAnchorPosition).toInt(), 0);
    // The surrounding text stops at the line feed, so only the caret's line is reported.
    QCOMPARE(mView->inputMethodQuery(Qt::ImSurroundingText).toString(), QString::fromUtf8("\xF0\x9F\x98\x80" "b"));
    QCOMPARE(mView->inputMethodQuery(Qt::ImCurrentSelection).toString(), QString::fromUtf8("\xF0\x9F\x98\x80" "b"));
    QVERIFY(mView->inputMethodQuery(Qt::ImEnabled).toBool());
}

QTEST_MAIN(TextViewInputMethodTest)
#include "textview_inputmethod_test.moc"
