/*
 * After InstallQtServices runs once in initTestCase, checks two platform calls served through Qt.
 * Platform::MsgBox must open a modal QMessageBox showing its text as plain text. The Async*Key
 * queries must follow the modifiers held in key events sent to a window.
 */
#include "platform/keyboard.h"
#include "platform/messagebox.h"
#include "platform/qt/qtservices.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

class QtServicesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void messageBoxShowsTheTextAsGiven();
    void keyboardReportsHeldModifiers();
};

void QtServicesTest::initTestCase()
{
    Platform::InstallQtServices();
}

void QtServicesTest::messageBoxShowsTheTextAsGiven()
{
    QString shownText;
    Qt::TextFormat shownFormat = Qt::AutoText;
    bool wasModal = false;
    // The zero-delay timer fires inside MsgBox's modal loop. It reads the box and accepts it,
    // which lets MsgBox return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        shownText = box->text();
        shownFormat = box->textFormat();
        wasModal = box->isModal();
        box->accept();
    });
    // The pattern in an engine message may look like markup; it must show as typed.
    Platform::MsgBox("RegEx error: \n<b>missing )</b> \xC3\xA9");  // U+00E9 at the end
    // The expected text is decoded as UTF-8, so MsgBox must treat its bytes as UTF-8 and keep the
    // line break and tags.
    QCOMPARE(shownText, QString::fromUtf8("RegEx error: \n<b>missing )</b> \xC3\xA9"));
    QCOMPARE(shownFormat, Qt::PlainText);
    QVERIFY(wasModal);
}

void QtServicesTest::keyboardReportsHeldModifiers()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWindow* handle = window.windowHandle();

    // Holding Alt must set the Option query, and Control then sets the Command query. Releasing
    // both clears both.
    QTest::keyPress(handle, Qt::Key_Alt, Qt::AltModifier);
    QVERIFY(Platform::AsyncOptionKey());
    QVERIFY(!Platform::AsyncCommandKey());
    QTest::keyPress(handle, Qt::Key_Control, Qt::AltModifier | Qt::ControlModifier);
    QVERIFY(Platform::AsyncOptionKey());
    QVERIFY(Platform::AsyncCommandKey());
    QTest::keyRelease(handle, Qt::Key_Control, Qt::AltModifier);
    QTest::keyRelease(handle, Qt::Key_Alt, Qt::NoModifier);
    QVERIFY(!Platform::AsyncOptionKey());
    QVERIFY(!Platform::AsyncCommandKey());
}

QTEST_MAIN(QtServicesTest)
#include "qtservices_test.moc"
