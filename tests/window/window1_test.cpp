/*
 * Qt Test suite that drives the main window with synthetic mouse and key events. It reads the
 * settings once, then opens the window before each test and closes it afterwards, so every test
 * starts with a newly opened window held in mWindow. Table-driven tests check each direct child of
 * the central widget: its class, geometry, caption, creation order, tab order and text settings.
 * Behaviour tests put text in EditField1, click a normalization button by object name and read
 * EditField2. They also check that the last pressed button becomes the default, that Return
 * presses it except inside the large areas, and that a background click moves focus to the window.
 */
#include "window/window1.h"

#include "openwindow.h"

#include "widgets/readoutfield.h"
#include "widgets/textarea.h"
#include "textarea/mytextarea.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMargins>
#include <QPushButton>
#include <QTest>


// Drives the real main window with synthetic mouse and key events.
class Window1Test : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before any test, and calls init and cleanup around each test
    // function and each data row.
    void initTestCase();
    void init();
    void cleanup();

    void controlTable_data();
    void controlTable();
    void controlsAreCreatedInDesignedOrder();
    void tabOrderFollowsTabIndexes();
    void textSettings_data();
    void textSettings();
    void readoutSettings();
    void largeAreasAreOpenedForEditing_data();
    void largeAreasAreOpenedForEditing();
    void windowIsFixedWithoutMaximize();

    void buttonsConvertWholeInput_data();
    void buttonsConvertWholeInput();
    void emptyInputGivesEmptyResult();
    void selectionInInputStays();
    void scrolledSelectedResultResets();
    void lastPressedButtonIsTheOnlyDefault();
    void clickingAButtonLeavesTheFocus();
    void returnPressesDefaultButtonOutsideLargeAreas_data();
    void returnPressesDefaultButtonOutsideLargeAreas();
    void returnWithoutDefaultButtonDoesNothing();
    void backgroundClickTakesFocus();
    void clickOnLabelIsNotBackground();

private:
    // Focus can arrive only after the window is activated, so QTRY_VERIFY polls until the widget
    // has it or the timeout fails the test.
    void focusAndWait(QWidget* widget);
    // Replaces the whole input, clicks the button found by object name and returns the result
    // area's text, so data rows can name buttons as strings.
    std::string resultAfterPressing(const char* button, const std::string& input);

    // Opened in init and closed in cleanup; the tests reach the window through -> and get().
    OpenWindow mWindow;
};

namespace {

// Decodes the UTF-8 source literals explicitly into a QString, the column type the data rows
// declare.
QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

}  // namespace

void Window1Test::initTestCase()
{
    // The window's open handler expects the settings to be read already.
    QVERIFY(mWindow.readSettings());
}

void Window1Test::init()
{
    QVERIFY(mWindow.open());
}

void Window1Test::cleanup()
{
    mWindow.close();
}

void Window1Test::focusAndWait(QWidget* widget)
{
    widget->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(widget->hasFocus());
}

std::string Window1Test::resultAfterPressing(const char* button, const std::string& input)
{
    mWindow->EditField1()->setText(input);
    QTest::mouseClick(mWindow->findChild<QPushButton*>(button), Qt::LeftButton);
    return mWindow->EditField2()->Text();
}

void Window1Test::controlTable_data()
{
    // Each row must supply values in this column order.
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");

    // Each row's data tag is also the object name that controlTable looks up. The rows follow
    // creation order; the separate designed list checks that order.
    QTest::newRow("EditField5") << "Platform::TextArea" << QRect(20, 251, 288, 24) << "Enter codepoint";
    QTest::newRow("EditField3") << "Widgets::ReadoutField" << QRect(20, 168, 288, 24) << "";
    QTest::newRow("StaticText5") << "QLabel" << QRect(20, 10, 153, 16) << "Target:";
    QTest::newRow("PushButton1") << "QPushButton" << QRect(320, 38, 60, 20) << "NFC";
    QTest::newRow("PushButton2") << "QPushButton" << QRect(320, 69, 60, 20) << "NFD";
    QTest::newRow("PushButton3") << "QPushButton" << QRect(320, 100, 60, 20) << "NFKC";
    QTest::newRow("PushButton4") << "QPushButton" << QRect(320, 131, 60, 20) << "NFKD";
    QTest::newRow("EditField2") << "myTextArea" << QRect(392, 31, 288, 127) << "";
    QTest::newRow("StaticText7") << "QLabel" << QRect(392, 10, 156, 16) << "Result:";
    // Three blanks on each side of the words.
    QTest::newRow("BevelButton2") << "QPushButton" << QRect(20, 220, 288, 22)
                                  << utf8("↑↑   Get Character   ↑↑");
    QTest::newRow("EditField4") << "Widgets::ReadoutField" << QRect(392, 168, 288, 24) << "";
    QTest::newRow("PopupMenu1") << "QComboBox" << QRect(380, 236, 300, 22) << "";
    QTest::newRow("StaticText2") << "QLabel" << QRect(332, 238, 42, 20) << "Font:";
    QTest::newRow("Separator2") << "QFrame" << QRect(20, 203, 660, 7) << "";
    // U+27BE OPEN-OUTLINED RIGHTWARDS ARROW
    QTest::newRow("StaticText1") << "QLabel" << QRect(320, 161, 60, 23) << utf8("➾");
    QTest::newRow("EditField1") << "myTextArea" << QRect(20, 29, 288, 127) << "";
}

void Window1Test::controlTable()
{
    QFETCH(QString, className);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);

    const QString name = QString::fromLatin1(QTest::currentDataTag());
    // Only direct children of the central widget count, so a control nested inside another widget
    // is reported as missing.
    auto* control = mWindow->centralWidget()->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    QVERIFY2(control != nullptr, qPrintable(name));
    // Compares the most-derived class name, namespace included, so a subclass or a base class
    // fails the row.
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), className);
    QCOMPARE(control->geometry(), geometry);
    // isVisible is true only if the window itself is shown as well.
    QVERIFY(control->isVisible());
    QVERIFY(control->isEnabled());

    // Only labels, push buttons and text areas carry a caption. For other kinds, such as the combo
    // box and the separator, the caption column goes unchecked.
    if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->text(), caption);
    else if (auto* button = qobject_cast<QPushButton*>(control))
        QCOMPARE(button->text(), caption);
    else if (auto* area = qobject_cast<Platform::TextArea*>(control))
        QCOMPARE(QString::fromStdString(area->Text()), caption);
}

void Window1Test::controlsAreCreatedInDesignedOrder()
{
    const QStringList designed{"EditField5", "EditField3", "StaticText5", "PushButton1", "PushButton2",
                               "PushButton3", "PushButton4", "EditField2", "StaticText7", "BevelButton2",
                               "EditField4", "PopupMenu1", "StaticText2", "Separator2", "StaticText1",
                               "EditField1"};
    QStringList created;
    // Children come back in the order of the parent's child list, which follows creation unless a
    // widget is raised or lowered. Any extra direct child also makes the lists differ.
    for (QWidget* child : mWindow->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        created << child->objectName();
    QCOMPARE(created, designed);
}

void Window1Test::tabOrderFollowsTabIndexes()
{
    // Tab indexes 2 to 13 without the labels, which never take the focus;
    // the large areas (0 and 1) type a tab instead of moving on.
    const QStringList byTabIndex{"EditField3", "EditField4", "EditField5", "PushButton1", "PushButton2",
                                 "PushButton3", "PushButton4", "BevelButton2", "PopupMenu1", "EditField1"};
    // Focus starts on the first entry of the list. Each Tab goes to whatever has focus now, so the
    // loop presses Tab nine times to visit the ten entries.
    focusAndWait(mWindow->EditField3());
    QStringList visited{QApplication::focusWidget()->objectName()};
    while (visited.size() < byTabIndex.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, byTabIndex);

    // EditField1 is empty after opening, so a Tab that stays inside it leaves exactly one tab
    // character.
    QTest::keyClick(mWindow->EditField1(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), mWindow->EditField1());
    QCOMPARE(mWindow->EditField1()->Text(), std::string("\t"));
}

void Window1Test::textSettings_data()
{
    QTest::addColumn<bool>("multiline");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("typedLimit");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<double>("size");

    // Row tags are object names. The two large areas share every setting; only the single-line
    // entry field differs, in colour and size.
    QTest::newRow("EditField1") << true << false << 0 << QColor(Qt::black) << 64.0;
    QTest::newRow("EditField2") << true << false << 0 << QColor(Qt::black) << 64.0;
    QTest::newRow("EditField5") << false << false << 0 << QColor(0x99, 0x99, 0x99) << 12.0;
}

void Window1Test::textSettings()
{
    QFETCH(bool, multiline);
    QFETCH(bool, readOnly);
    QFETCH(int, typedLimit);
    QFETCH(QColor, color);
    QFETCH(double, size);

    // Unlike controlTable, this search is recursive over the whole window.
    auto* area = mWindow->findChild<Platform::TextArea*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(area != nullptr);
    QCOMPARE(area->multiline(), multiline);
    QCOMPARE(area->isReadOnly(), readOnly);
    QCOMPARE(area->maximumTypedLength(), typedLimit);
    QCOMPARE(area->textColor(), color);
    QCOMPARE(area->textSize(), size);
    QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void Window1Test::readoutSettings()
{
    // Only typing is capped; the readouts are read-only anyway.
    QCOMPARE(mWindow->EditField3()->maximumTypedLength(), 12);
    // Only EditField3 has a nonzero typing cap; EditField4 has 0.
    QCOMPARE(mWindow->EditField4()->maximumTypedLength(), 0);
    for (Widgets::ReadoutField* readout : {mWindow->EditField3(), mWindow->EditField4()}) {
        QCOMPARE(readout->textFont(), QStringLiteral("Courier"));
        QCOMPARE(readout->textSize(), 14.0);
        QCOMPARE(readout->textColor(), QColor(Qt::black));
        // Both readouts open with no text.
        QCOMPARE(QString::fromStdString(readout->Text()), QString());
    }
}

void Window1Test::largeAreasAreOpenedForEditing_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("input area") << "EditField1";
    QTest::newRow("result area") << "EditField2";
}

void Window1Test::largeAreasAreOpenedForEditing()
{
    QFETCH(QString, name);
    // Returns null if the named widget is not a myTextArea, which fails the row.
    auto* area = mWindow->findChild<myTextArea*>(name);
    QVERIFY(area != nullptr);
    // 6 above and below the text, nothing at the sides.
    QCOMPARE(area->textInset(), QMargins(0, 6, 0, 6));
    QVERIFY(!area->usesFontLeading());
    QVERIFY(area->inputMethodHints().testFlag(Qt::ImhNoPredictiveText));
    QCOMPARE(area->LayoutOrientation(), 0);
    QCOMPARE(area->SolvedText(), std::string());
    // Setting up the areas is not an edit the user could undo.
    QVERIFY(!area->isUndoAvailable());
}

void Window1Test::windowIsFixedWithoutMaximize()
{
    QCOMPARE(mWindow->windowTitle(), QStringLiteral("Velmora"));
    // The controls leave a 20-point margin: 392 + 288 = 680 on the right, plus 20 gives 700; 251 +
    // 24 = 275 at the bottom, plus 20 gives 295.
    QCOMPARE(mWindow->centralWidget()->size(), QSize(700, 295));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(mWindow->minimumSize(), mWindow->maximumSize());
    const Qt::WindowFlags flags = mWindow->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // No button is the default right after opening; one becomes the default only when it is
    // pressed.
    for (auto* button : mWindow->centralWidget()->findChildren<QPushButton*>())
        QVERIFY2(!button->isDefault(), qPrintable(button->objectName()));
}

void Window1Test::buttonsConvertWholeInput_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // U+00E9 LATIN SMALL LETTER E WITH ACUTE; U+0301 COMBINING ACUTE ACCENT
    QTest::newRow("NFD decomposes") << "PushButton2" << utf8("\u00e9") << utf8("e\u0301");
    QTest::newRow("NFC composes") << "PushButton1" << utf8("e\u0301") << utf8("\u00e9");
    // U+FB01 LATIN SMALL LIGATURE FI
    QTest::newRow("NFKC unfolds ligature") << "PushButton3" << utf8("\ufb01") << utf8("fi");
    QTest::newRow("NFC keeps ligature") << "PushButton1" << utf8("\ufb01") << utf8("\ufb01");
    // U+1E9B LATIN SMALL LETTER LONG S WITH DOT ABOVE, U+0323 COMBINING DOT BELOW
    QTest::newRow("NFKD long s") << "PushButton4" << utf8("\u1e9b\u0323") << utf8("s\u0323\u0307");
    // U+1F600 GRINNING FACE passes through untouched next to composed text.
    QTest::newRow("NFD emoji") << "PushButton2" << utf8("\U0001F600\u00e9\U0001F600")
                               << utf8("\U0001F600e\u0301\U0001F600");
    // U+1F44D THUMBS UP SIGN, U+1F3FD EMOJI MODIFIER FITZPATRICK TYPE-4
    QTest::newRow("NFC emoji sequence") << "PushButton1" << utf8("\U0001F44D\U0001F3FD")
                                        << utf8("\U0001F44D\U0001F3FD");
    // U+AC00 HANGUL SYLLABLE GA <-> U+1100 U+1161 conjoining jamo
    QTest::newRow("NFD Hangul") << "PushButton2" << utf8("\uac00") << utf8("\u1100\u1161");
    QTest::newRow("NFC Hangul") << "PushButton1" << utf8("\u1100\u1161") << utf8("\uac00");
    // The newline passes through and each line is converted.
    QTest::newRow("several lines") << "PushButton2" << utf8("\u00e9\n\u00e9") << utf8("e\u0301\ne\u0301");
    // Text already in the target form comes back unchanged.
    QTest::newRow("already in form") << "PushButton2" << "plain ascii" << "plain ascii";
}

void Window1Test::buttonsConvertWholeInput()
{
    QFETCH(QString, button);
    QFETCH(QString, input);
    QFETCH(QString, expected);

    // The pointer from qPrintable lives only for the full expression, which is enough because the
    // button is looked up before the call returns. toStdString hands the input over as UTF-8.
    const std::string result = resultAfterPressing(qPrintable(button), input.toStdString());
    QCOMPARE(QString::fromStdString(result), expected);
    // Converting never changes the input area.
    QCOMPARE(QString::fromStdString(mWindow->EditField1()->Text()), input);
}

void Window1Test::emptyInputGivesEmptyResult()
{
    // Filling the result first proves that an empty output overwrites it, rather than the old text
    // being left in place.
    mWindow->EditField2()->setText("old result");
    QCOMPARE(resultAfterPressing("PushButton3", ""), std::string());
    QCOMPARE(mWindow->EditField2()->ScrollPosition(), 0);
    QCOMPARE(mWindow->EditField2()->SelStart(), 0);
    // The button becomes the default even when there is nothing to convert.
    QVERIFY(mWindow->PushButton3()->isDefault());
}

void Window1Test::selectionInInputStays()
{
    // U+00E9 LATIN SMALL LETTER E WITH ACUTE twice, the second selected.
    const std::string input = "\u00e9\u00e9";
    mWindow->EditField1()->setText(input);
    // The selection covers only the second character, but the conversion below still covers the
    // whole input.
    mWindow->EditField1()->setSelStart(1);
    mWindow->EditField1()->setSelLength(1);
    QTest::mouseClick(mWindow->PushButton2(), Qt::LeftButton);

    QCOMPARE(mWindow->EditField2()->Text(), std::string("e\u0301e\u0301"));
    QCOMPARE(mWindow->EditField1()->Text(), input);
    QCOMPARE(mWindow->EditField1()->SelStart(), 1);
    // The input's selection is left exactly as it was.
    QCOMPARE(mWindow->EditField1()->SelLength(), 1);
}

void Window1Test::scrolledSelectedResultResets()
{
    std::string lines;
    for (int i = 0; i < 200; ++i)
        lines += "line " + std::to_string(i) + "\n";
    myTextArea* result = mWindow->EditField2();
    result->setText(lines);
    result->setScrollPosition(150);
    result->setSelStart(700);
    result->setSelLength(30);
    // Confirms the area really scrolled, so the reset below can be seen.
    QVERIFY(result->ScrollPosition() > 0);

    mWindow->EditField1()->setText(lines);
    // NFC leaves this ASCII text as it is, yet scroll and selection must still go back to 0.
    QTest::mouseClick(mWindow->PushButton1(), Qt::LeftButton);

    QCOMPARE(result->Text(), lines);
    QCOMPARE(result->ScrollPosition(), 0);
    QCOMPARE(result->SelStart(), 0);
    QCOMPARE(result->SelLength(), 0);
}

void Window1Test::lastPressedButtonIsTheOnlyDefault()
{
    // The default moves to each newly pressed button, and clicking the same button again keeps it
    // the default.
    QTest::mouseClick(mWindow->PushButton1(), Qt::LeftButton);
    QVERIFY(mWindow->PushButton1()->isDefault());
    QTest::mouseClick(mWindow->PushButton4(), Qt::LeftButton);
    QVERIFY(mWindow->PushButton4()->isDefault());
    QVERIFY(!mWindow->PushButton1()->isDefault());
    QTest::mouseClick(mWindow->PushButton4(), Qt::LeftButton);
    QVERIFY(mWindow->PushButton4()->isDefault());
    QCOMPARE(mWindow->defaultButton(), mWindow->PushButton4());
    // BevelButton2 was never pressed, so it must not be the default.
    QVERIFY(!mWindow->BevelButton2()->isDefault());
}

void Window1Test::clickingAButtonLeavesTheFocus()
{
    // Keyboard clicks go to the area only while it has focus, so the final "c" shows whether the
    // button click took focus away.
    focusAndWait(mWindow->EditField1());
    QTest::keyClicks(mWindow->EditField1(), "ab");
    QTest::mouseClick(mWindow->PushButton2(), Qt::LeftButton);
    QVERIFY(mWindow->EditField1()->hasFocus());
    QTest::keyClicks(mWindow->EditField1(), "c");
    QCOMPARE(mWindow->EditField1()->Text(), std::string("abc"));
    // The result was computed when the button was clicked, before "c" was typed; NFD leaves ASCII
    // unchanged.
    QCOMPARE(mWindow->EditField2()->Text(), std::string("ab"));
}

void Window1Test::returnPressesDefaultButtonOutsideLargeAreas_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("pressesButton");

    // Rows give the object name to focus and whether Return should press the default button.
    // "Window1" stands for the window itself, not for a child.
    QTest::newRow("entry field") << "EditField5" << true;
    QTest::newRow("readout") << "EditField3" << true;
    QTest::newRow("other button") << "PushButton1" << true;
    QTest::newRow("font menu") << "PopupMenu1" << true;
    QTest::newRow("window") << "Window1" << true;
    QTest::newRow("input area") << "EditField1" << false;
    QTest::newRow("result area") << "EditField2" << false;
}

void Window1Test::returnPressesDefaultButtonOutsideLargeAreas()
{
    QFETCH(QString, focus);
    QFETCH(bool, pressesButton);

    // U+00E9 LATIN SMALL LETTER E WITH ACUTE
    mWindow->EditField1()->setText("\u00e9");
    // The click makes PushButton2 the default. "stale" then overwrites the result, so a press
    // shows up as the result changing back to the decomposed form.
    QTest::mouseClick(mWindow->PushButton2(), Qt::LeftButton);
    mWindow->EditField2()->setText("stale");

    QWidget* target = focus == "Window1" ? static_cast<QWidget*>(mWindow.get())
                                         : mWindow->findChild<QWidget*>(focus);
    QVERIFY(target != nullptr);
    focusAndWait(target);
    QTest::keyClick(target, Qt::Key_Return);

    if (pressesButton) {
        QCOMPARE(mWindow->EditField2()->Text(), std::string("e\u0301"));
    } else {
        // In the large areas Return types a newline into the focused area. For the result area the
        // text becomes "stale" with a newline, which still differs. The cast relies on every false
        // row naming a text area.
        QVERIFY(mWindow->EditField2()->Text() != "e\u0301");
        QVERIFY(static_cast<Platform::TextArea*>(target)->Text().find('\n') != std::string::npos);
    }
}

void Window1Test::returnWithoutDefaultButtonDoesNothing()
{
    mWindow->EditField1()->setText("x");
    focusAndWait(mWindow->EditField5());
    // Keypad Enter while no button has been pressed since opening, so there is no default and the
    // result stays empty.
    QTest::keyClick(mWindow->EditField5(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(mWindow->EditField2()->Text(), std::string());
    QCOMPARE(mWindow->defaultButton(), nullptr);
}

void Window1Test::backgroundClickTakesFocus()
{
    focusAndWait(mWindow->EditField1());
    // Between the "Target:" and "Result:" labels nothing covers the window.
    const QPoint background(250, 15);
    QCOMPARE(mWindow->centralWidget()->childAt(background), nullptr);
    // The position is relative to the central widget, with no keyboard modifiers.
    QTest::mouseClick(mWindow->centralWidget(), Qt::LeftButton, {}, background);

    // The focus change is polled for, and once it happens no control may keep focus; only the
    // window itself holds it.
    QTRY_VERIFY(!mWindow->EditField1()->hasFocus());
    for (QWidget* control : mWindow->centralWidget()->findChildren<QWidget*>())
        QVERIFY2(!control->hasFocus(), qPrintable(control->objectName()));
    QCOMPARE(QApplication::focusWidget(), mWindow.get());
}

void Window1Test::clickOnLabelIsNotBackground()
{
    focusAndWait(mWindow->EditField1());
    // Labels and separators are not background, so clicking them must leave focus in EditField1.
    QTest::mouseClick(mWindow->StaticText5(), Qt::LeftButton);
    QTest::mouseClick(mWindow->Separator2(), Qt::LeftButton);
    QVERIFY(mWindow->EditField1()->hasFocus());
}

QTEST_MAIN(Window1Test)
#include "window1_test.moc"
