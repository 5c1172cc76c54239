/*
 * Builds Window1 directly against a preferences file inside a fresh temporary XDG_DATA_HOME for
 * each test, then checks how a saved WindowLTWH array is applied on construction and written back
 * on close. The fixed content size of 700 by 295 and the 800-wide offscreen screen set the
 * expected numbers: saved rectangles are kept when they fit, shifted back inside when they
 * overhang, and moved onto the primary screen's available area when they lie off every screen.
 * Close must write exactly four numbers, whatever the array held before. The last test checks
 * WindowEx::AdjustWindow on a plain QMainWindow with a menu bar.
 */
#include "window/window1.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "prefs/preferences.h"
#include "window/windowex.h"

using Geometry = std::vector<std::int64_t>;
// Registers the vector of 64-bit numbers so QTest data columns can hold it.
Q_DECLARE_METATYPE(Geometry)

// The main window's open and close handlers against the settings module, on
// the offscreen platform's single screen.
class Window1PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void savedGeometryPlacesTheContent_data();
    void savedGeometryPlacesTheContent();
    void geometryOffEveryScreenLandsOnTheMainOne_data();
    void geometryOffEveryScreenLandsOnTheMainOne();
    void withoutSavedGeometryTheWindowStillFitsItsScreen();
    void openHandlerTakesTheFocusFromTheControls();
    void closeLeavesExactlyFourElements_data();
    void closeLeavesExactlyFourElements();
    void longerSavedArrayIsWrittenBackWithFour();
    void resizableWindowAtItsMinimumKeepsItsSize();

private:
    void openWith(const Geometry& geometry);
    // Valid only after init has pointed XDG_DATA_HOME at mDataHome.
    QString prefsFile() const { return mDataHome->path() + "/Velmora/Velmora.pref"; }

    // Replaced in each init; destroying the old QTemporaryDir removes its directory.
    std::unique_ptr<QTemporaryDir> mDataHome;
    std::unique_ptr<Window1> mWindow;
};

void Window1PlacementTest::init()
{
    mDataHome = std::make_unique<QTemporaryDir>();
    QVERIFY(mDataHome->isValid());
    // XDG_DATA_HOME must point at the new directory before Preferences::Raed runs, so the read
    // can't find a file from an earlier test or from outside.
    qputenv("XDG_DATA_HOME", mDataHome->path().toUtf8());
    Preferences::pWindowLTWH().clear();
    Preferences::Raed();
}

void Window1PlacementTest::cleanup()
{
    // The window is destroyed here, so nothing from one test survives into the next.
    mWindow.reset();
}

// Stores the geometry the way a saved file would, then opens the window.
void Window1PlacementTest::openWith(const Geometry& geometry)
{
    // The settings entry and pWindowLTWH both receive the geometry before Window1 is constructed,
    // because construction places the window.
    Preferences::Prefs()->Set("WindowLTWH", geometry);
    Preferences::pWindowLTWH() = geometry;
    mWindow = std::make_unique<Window1>();
}

void Window1PlacementTest::savedGeometryPlacesTheContent_data()
{
    QTest::addColumn<Geometry>("saved");
    QTest::addColumn<QRect>("content");
    QTest::addColumn<bool>("moved");

    // In "fixed size wins" the saved 350 by 1000 is ignored for 700 by 295. In the last row, 150 +
    // 700 = 850 runs 50 past the 800-wide screen, so the content is moved to x 100.
    QTest::newRow("as saved") << Geometry{40, 160, 700, 295} << QRect(40, 160, 700, 295) << false;
    QTest::newRow("fixed size wins") << Geometry{40, 160, 350, 1000} << QRect(40, 160, 700, 295) << false;
    // The offscreen screen is 800 wide.
    QTest::newRow("50 past the right") << Geometry{150, 160, 700, 295} << QRect(100, 160, 700, 295) << true;
}

void Window1PlacementTest::savedGeometryPlacesTheContent()
{
    QFETCH(Geometry, saved);
    QFETCH(QRect, content);
    QFETCH(bool, moved);
    openWith(saved);
    QCOMPARE(WindowEx::ContentRect(mWindow.get()), content);
    // Showing adds the frame: the content stays where it was saved, while a
    // window moved by its frame moves by the frame's margin.
    mWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(mWindow.get()));
    // Only rows that weren't moved are rechecked after show, since a moved window shifts again by
    // its frame's margin.
    if (!moved)
        QCOMPARE(WindowEx::ContentRect(mWindow.get()), content);
}

void Window1PlacementTest::geometryOffEveryScreenLandsOnTheMainOne_data()
{
    // kMax - 1 and -kMax + 1 lie far outside the int range a QRect holds; in every row the frame
    // must still end up inside the available geometry.
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    QTest::addColumn<Geometry>("saved");

    // x 1500 lies past the right edge of the 800-wide screen.
    QTest::newRow("on an unplugged screen to the right") << Geometry{1500, 100, 700, 295};
    QTest::newRow("far up left") << Geometry{-5000, -5000, 700, 295};
    QTest::newRow("beyond int") << Geometry{kMax - 1, -kMax + 1, 700, 295};
}

void Window1PlacementTest::geometryOffEveryScreenLandsOnTheMainOne()
{
    QFETCH(Geometry, saved);
    openWith(saved);
    const QRect usable = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(usable.contains(mWindow->frameGeometry()),
             qPrintable(QString("frame %1,%2 %3x%4")
                            .arg(mWindow->frameGeometry().x())
                            .arg(mWindow->frameGeometry().y())
                            .arg(mWindow->frameGeometry().width())
                            .arg(mWindow->frameGeometry().height())));
    // Wherever the window lands, its content keeps the fixed 700 by 295.
    QCOMPARE(WindowEx::ContentRect(mWindow.get()).size(), QSize(700, 295));
}

void Window1PlacementTest::withoutSavedGeometryTheWindowStillFitsItsScreen()
{
    // Confirms that init left no saved geometry, so the window places itself without one.
    QVERIFY(!Preferences::Prefs()->Has("WindowLTWH"));
    mWindow = std::make_unique<Window1>();
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(mWindow->frameGeometry()));
}

void Window1PlacementTest::openHandlerTakesTheFocusFromTheControls()
{
    // The window then hands the focus to the input area (the keyboard test
    // checks that); the handler itself leaves it with no control.
    mWindow = std::make_unique<Window1>();
    mWindow->show();
    mWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mWindow.get()));
    QWidget* entry = mWindow->findChild<QWidget*>(QStringLiteral("EditField5"));
    QVERIFY(entry != nullptr);
    entry->setFocus();
    QTRY_VERIFY(entry->hasFocus());
    // Event_Open is called after EditField5 holds the focus and must move it to the window itself.
    mWindow->Event_Open();
    QCOMPARE(QApplication::focusWidget(), mWindow.get());
}

void Window1PlacementTest::closeLeavesExactlyFourElements_data()
{
    QTest::addColumn<Geometry>("before");
    QTest::newRow("empty") << Geometry{};
    QTest::newRow("five") << Geometry{1, 2, 3, 4, 5};
}

// pWindowLTWH is overwritten with an empty or five-number array after showing, so the four numbers
// seen afterwards can only have been written by close.
void Window1PlacementTest::closeLeavesExactlyFourElements()
{
    QFETCH(Geometry, before);
    openWith({60, 120, 700, 295});
    mWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(mWindow.get()));
    Preferences::pWindowLTWH() = before;
    mWindow->close();
    QCOMPARE(Preferences::pWindowLTWH(), (Geometry{60, 120, 700, 295}));
}

void Window1PlacementTest::longerSavedArrayIsWrittenBackWithFour()
{
    QFile file(prefsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Five numbers are written straight into the file; after Raed, close and Save, it must hold
    // only the first four.
    file.write(R"({"WindowLTWH":[30,140,700,295,9]})");
    file.close();
    Preferences::Raed();
    mWindow = std::make_unique<Window1>();
    mWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(mWindow.get()));
    mWindow->close();
    Preferences::Save();

    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonArray saved = QJsonDocument::fromJson(file.readAll()).object().value("WindowLTWH").toArray();
    QCOMPARE(saved, (QJsonArray{30, 140, 700, 295}));
}

// A window's minimum size bounds the window, menu bar included, so the
// content under the bar is smaller than the minimum without being too small.
void Window1PlacementTest::resizableWindowAtItsMinimumKeepsItsSize()
{
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"));
    window.setCentralWidget(new QWidget(&window));
    window.setMinimumSize(400, 300);
    window.resize(400, 300);
    window.move(50, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QSize before = window.size();
    const QRect content = WindowEx::ContentRect(&window);
    // The menu bar takes part of the minimum height, so the content is shorter than minimumHeight;
    // AdjustWindow must leave both the window size and the content rectangle unchanged.
    QVERIFY(content.height() < window.minimumHeight());

    WindowEx::AdjustWindow(&window);
    QCOMPARE(window.size(), before);
    QCOMPARE(WindowEx::ContentRect(&window), content);
}

QTEST_MAIN(Window1PlacementTest)
#include "window1_placement_test.moc"
