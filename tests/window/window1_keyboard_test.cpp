#include "window/window1.h"

#include "openwindow.h"

#include "widgets/textarea.h"
#include "textarea/mytextarea.h"
#include "widgets/readoutfield.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

// The keyboard's way through the real window: where the focus starts and
// the order in which Tab and Shift+Tab visit the controls.
class Window1KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void inputAreaHasTheFocusAtStart();
    void tabVisitsEveryControlInTabIndexOrder();
    void shiftTabVisitsThemInReverse();

private:
    // Every control that takes the focus, by ascending tab index; the
    // labels and the separator never do.
    QList<QWidget*> tabOrder() const;
    static QString nameOf(const QWidget* widget);

    OpenWindow mWindow;
};

void Window1KeyboardTest::initTestCase()
{
    QVERIFY(mWindow.readSettings());
}

void Window1KeyboardTest::init()
{
    QVERIFY(mWindow.open());
}

void Window1KeyboardTest::cleanup()
{
    mWindow.close();
}

QList<QWidget*> Window1KeyboardTest::tabOrder() const
{
    return {mWindow->EditField1(), mWindow->EditField2(),  mWindow->EditField3(),
            mWindow->EditField4(), mWindow->EditField5(),  mWindow->PushButton1(),
            mWindow->PushButton2(), mWindow->PushButton3(), mWindow->PushButton4(),
            mWindow->BevelButton2(), mWindow->PopupMenu1()};
}

QString Window1KeyboardTest::nameOf(const QWidget* widget)
{
    return widget != nullptr ? widget->objectName() : QStringLiteral("(nothing)");
}

void Window1KeyboardTest::inputAreaHasTheFocusAtStart()
{
    QTRY_COMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("EditField1"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
    QCOMPARE(mWindow->EditField1()->Text(), std::string("abc"));
}

void Window1KeyboardTest::tabVisitsEveryControlInTabIndexOrder()
{
    // Tab is typed into the two large areas, so the walk starts at the first
    // readout and wraps round through both areas (Ctrl+Tab between them).
    const QList<QWidget*> order = tabOrder();
    QWidget* start = mWindow->EditField3();
    start->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(start->hasFocus());
    qsizetype at = order.indexOf(start);
    for (int step = 0; step < order.size(); ++step) {
        const QWidget* expected = order[(at + 1) % order.size()];
        QWidget* focus = QApplication::focusWidget();
        const bool inArea = focus == mWindow->EditField1() || focus == mWindow->EditField2();
        QTest::keyClick(focus, Qt::Key_Tab, inArea ? Qt::ControlModifier : Qt::NoModifier);
        QTRY_COMPARE(nameOf(QApplication::focusWidget()), nameOf(expected));
        at = (at + 1) % order.size();
    }
    QCOMPARE(mWindow->EditField1()->Text(), std::string());
    QCOMPARE(mWindow->EditField2()->Text(), std::string());
}

void Window1KeyboardTest::shiftTabVisitsThemInReverse()
{
    const QList<QWidget*> order = tabOrder();
    QTRY_VERIFY(mWindow->EditField1()->hasFocus());
    qsizetype at = 0;
    for (int step = 0; step < order.size(); ++step) {
        const QWidget* expected = order[(at + order.size() - 1) % order.size()];
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_COMPARE(nameOf(QApplication::focusWidget()), nameOf(expected));
        at = (at + order.size() - 1) % order.size();
    }
    QCOMPARE(mWindow->EditField1()->Text(), std::string());
}

QTEST_MAIN(Window1KeyboardTest)
#include "window1_keyboard_test.moc"
