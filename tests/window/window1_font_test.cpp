/*
 * Opens a fresh window for each test, with its settings read from a private folder, and checks the
 * font menu PopupMenu1. The menu lists "System", then a separator, then every family from
 * Platform::FamiliesWithoutFoundries. Choosing an entry sets that font at size 64 on EditField1
 * and EditField2 only, keeping their text and selection and leaving the fonts of EditField3 to
 * EditField5 as they were. Refilling the menu through PopupMenu1_Open keeps the chosen family in
 * the areas.
 */
#include "window/window1.h"

#include "openwindow.h"

#include "platform/qt/fonts.h"
#include "widgets/readoutfield.h"
#include "widgets/textarea.h"
#include "textarea/mytextarea.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QTest>


// The font menu of the real window and the two large areas it dresses.
class Window1FontTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listsCurrentFontSeparatorAndFamilies();
    void choiceDressesBothLargeAreasOnly_data();
    void choiceDressesBothLargeAreasOnly();
    void refillingKeepsTheAreasFonts();

private:
    OpenWindow mWindow;
};

void Window1FontTest::initTestCase()
{
    QVERIFY(mWindow.readSettings());
}

void Window1FontTest::init()
{
    QVERIFY(mWindow.open());
}

void Window1FontTest::cleanup()
{
    mWindow.close();
}

void Window1FontTest::listsCurrentFontSeparatorAndFamilies()
{
    QComboBox* menu = mWindow->PopupMenu1();
    const QStringList families = Platform::FamiliesWithoutFoundries(QFontDatabase::families());
    QVERIFY(!families.isEmpty());
    // Two rows come before the families, so 50 families give 52 rows.
    QCOMPARE(menu->count(), families.size() + 2);
    QCOMPARE(menu->itemText(0), QString("System"));
    QCOMPARE(menu->currentIndex(), 0);
    // QComboBox::insertSeparator marks its row with "separator" under AccessibleDescriptionRole.
    QCOMPARE(menu->itemData(1, Qt::AccessibleDescriptionRole).toString(), QString("separator"));
    for (int i = 0; i < families.size(); ++i)
        QCOMPARE(menu->itemText(i + 2), families[i]);
    QCOMPARE(mWindow->EditField1()->textFont(), QString("System"));
    QCOMPARE(mWindow->EditField2()->textFont(), QString("System"));
}

void Window1FontTest::choiceDressesBothLargeAreasOnly_data()
{
    QTest::addColumn<QList<int>>("rows");
    // Families start at row 2, so the last family sits at their count plus one; for example, 3
    // families fill rows 2, 3 and 4, and last is 4.
    const int last = int(Platform::FamiliesWithoutFoundries(QFontDatabase::families()).size()) + 1;
    QTest::newRow("first family") << QList<int>{2};
    QTest::newRow("last family") << QList<int>{last};
    QTest::newRow("a family, then System again") << QList<int>{last, 0};
    QTest::newRow("two families in turn") << QList<int>{2, last};
}

void Window1FontTest::choiceDressesBothLargeAreasOnly()
{
    QFETCH(QList<int>, rows);
    QComboBox* menu = mWindow->PopupMenu1();
    mWindow->EditField1()->setText("abc");
    mWindow->EditField1()->setSelStart(1);
    mWindow->EditField1()->setSelLength(1);
    // These fonts are taken before any choice so they can be compared afterwards.
    const QFont readout3 = mWindow->EditField3()->font();
    const QFont readout4 = mWindow->EditField4()->font();
    const QFont entry = mWindow->EditField5()->font();

    // Each row is chosen in turn, and only the last one must be in effect at the end.
    for (int row : rows)
        menu->setCurrentIndex(row);

    const QString chosen = menu->itemText(rows.last());
    for (myTextArea* area : {mWindow->EditField1(), mWindow->EditField2()}) {
        QCOMPARE(area->textFont(), chosen);
        QCOMPARE(area->textSize(), 64.0);
        // Both the size the area reports and the size of the widget's actual QFont must be 64.
        QCOMPARE(Platform::FontSize(area->font()), 64.0);
    }
    // Only family rows are checked against the widget's real family; the "System" row is checked
    // only by its textFont name.
    if (rows.last() >= 2)
        QCOMPARE(mWindow->EditField1()->font().family(), chosen);
    // Changing the font must not reset the text or the selection from index 1 of length 1.
    QCOMPARE(mWindow->EditField1()->Text(), std::string("abc"));
    QCOMPARE(mWindow->EditField1()->SelStart(), 1);
    QCOMPARE(mWindow->EditField1()->SelLength(), 1);
    QCOMPARE(mWindow->EditField3()->font(), readout3);
    QCOMPARE(mWindow->EditField4()->font(), readout4);
    QCOMPARE(mWindow->EditField5()->font(), entry);
}

void Window1FontTest::refillingKeepsTheAreasFonts()
{
    QComboBox* menu = mWindow->PopupMenu1();
    const QString family = menu->itemText(2);
    menu->setCurrentIndex(2);

    // Emptying the menu to refill it must not dress the areas in a nameless font.
    mWindow->PopupMenu1_Open(menu);
    // After the refill, the chosen family is row 0 and current, and both areas still carry it.
    QCOMPARE(menu->itemText(0), family);
    QCOMPARE(menu->currentIndex(), 0);
    QCOMPARE(mWindow->EditField1()->textFont(), family);
    QCOMPARE(mWindow->EditField2()->textFont(), family);
}

QTEST_MAIN(Window1FontTest)
#include "window1_font_test.moc"
