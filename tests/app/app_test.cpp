/*
 * Runs a QTest suite against the single App built in main. XDG_DATA_HOME points at a temporary
 * directory, so the preferences file written on close can be found and read back. Slots run in
 * declaration order and share the application and its preferences. Modal panels are read and
 * dismissed by a zero-delay timer that runs inside their loop. Saved geometry is checked as text
 * after whitespace is removed.
 */
#include "app/app.h"
#include "app/usagereference.h"
#include "menus/mainmenubar.h"

#include "prefs/preferences.h"
#include "text/unicodeversions.h"
#include "window/window1.h"

#include <QAction>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

// Drives the application object: its identity, open and close events, the
// About command, and the shut-down order that saves the window's geometry.
class AppTest : public QObject {
    Q_OBJECT

public:
    explicit AppTest(QString dataHome)
        : mDataHome(std::move(dataHome))
    {
    }

private slots:
    void identity();
    void openEventPreparesTheRun();
    void aboutShowsNameAndVersion();
    void aboutItemRunsTheAboutCommand();
    void helpItemShowsOneUsageReference();
    void aboutNamesTheDataAndLicenceAndFitsItsTitle();
    void closeEventWritesSettings();
    void closingTheWindowQuitsAndSavesItsGeometry();

private:
    QString preferencesFile() const;
    QString aboutTextWhile(const std::function<void()>& action);

    QString mDataHome;
};

QString AppTest::preferencesFile() const
{
    // Searches subdirectories too. With no .pref file it returns an empty path, and the caller's
    // open then fails the test.
    QDirIterator files(mDataHome, {QStringLiteral("*.pref")}, QDir::Files, QDirIterator::Subdirectories);
    return files.hasNext() ? files.next() : QString();
}

QString AppTest::aboutTextWhile(const std::function<void()>& action)
{
    QString text;
    // The panel is modal: read and dismiss it from inside its own loop.
    QTimer::singleShot(0, [&text] {
        // QTRY_VERIFY polls until the box appears. If it never does, the check fails and returns
        // from the lambda early, leaving the text empty.
        QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr);
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Title and body are joined so one string holds both. Checks that need the title first
        // rely on this order.
        text = box->windowTitle() + QLatin1Char('\n') + box->text();
        box->accept();
    });
    // The action blocks in the modal loop, and the queued timer fires inside it.
    action();
    return text;
}

void AppTest::identity()
{
    QVERIFY(App::instance() != nullptr);
    QCOMPARE(QApplication::applicationVersion(), QStringLiteral("0.7.0"));
    QCOMPARE(QApplication::applicationDisplayName(), QStringLiteral("Velmora"));
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Velmora"));
    // The desktop entry and the installed icons carry this name.
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(VELMORA_APP_ID));
    const QList<QSize> iconSizes = QApplication::windowIcon().availableSizes();
    // Each listed square size must be present exactly in the window icon.
    for (const int side : {16, 24, 32, 48, 64, 128})
        QVERIFY2(iconSizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
}

void AppTest::openEventPreparesTheRun()
{
    // Cleared first, so the following check proves that the open event turned the setting back on.
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(AppAbout() != nullptr);
    // Emptied so the later check proves the open event wrote the text.
    AppAbout()->setText(QString());
    App::instance()->Event_Open();
    QVERIFY(QApplication::quitOnLastWindowClosed());
    QVERIFY(Preferences::Prefs() != nullptr);
    // Titled by the open event itself, before any window exists.
    QVERIFY2(AppAbout()->text().contains(QStringLiteral("Velmora")), qPrintable(AppAbout()->text()));
}

void AppTest::aboutShowsNameAndVersion()
{
    bool handled = false;
    const QString text = aboutTextWhile([&handled] { handled = App::instance()->AppAbout_Action(); });
    QVERIFY(handled);
    QVERIFY2(text.contains(QStringLiteral("Velmora")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("0.7.0")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("MIT")), qPrintable(text));
}

void AppTest::aboutItemRunsTheAboutCommand()
{
    QAction* about = AppAbout();
    QVERIFY(about != nullptr);
    const QString text = aboutTextWhile([about] { about->trigger(); });
    QVERIFY2(text.contains(QStringLiteral("0.7.0")), qPrintable(text));
}

void AppTest::helpItemShowsOneUsageReference()
{
    QAction* usage = MainMenuBar::instance()->item(QStringLiteral("HelpUsage"));
    QVERIFY(usage != nullptr);
    usage->trigger();
    // Triggered twice: still only one visible reference among the top-level widgets means the
    // second trigger opened no second copy.
    usage->trigger();
    QList<UsageReference*> shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* reference = qobject_cast<UsageReference*>(window); reference && reference->isVisible())
            shown.append(reference);
    }
    QCOMPARE(shown.size(), 1);
    const auto* text = shown.first()->findChild<QLabel*>(QStringLiteral("UsageText"));
    QVERIFY(text != nullptr);
    // The reference must mention each normalization form, a sample code-point entry and the
    // shortcut for leaving the large areas.
    for (const char* form : {"NFC", "NFD", "NFKC", "NFKD", "0065 0301", "Ctrl+Tab"})
        QVERIFY2(text->text().contains(QLatin1String(form)), form);
    shown.first()->close();
}

void AppTest::aboutNamesTheDataAndLicenceAndFitsItsTitle()
{
    QString text;
    int width = 0;
    int titleWidth = 0;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr);
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        text = box->windowTitle() + QLatin1Char('\n') + box->text();
        width = box->width();
        // Measured with the box's own font metrics.
        titleWidth = box->fontMetrics().horizontalAdvance(box->windowTitle());
        box->accept();
    });
    App::instance()->AppAbout_Action();

    const QString unicode = QStringLiteral("Unicode %1 ").arg(QString::fromStdString(UnicodeVersions::UnicodeVersion()));
    const QString icu = QStringLiteral("ICU %1").arg(QString::fromStdString(UnicodeVersions::IcuVersion()));
    QVERIFY2(text.startsWith(QStringLiteral("About Velmora\n")), qPrintable(text));
    QVERIFY2(text.contains(unicode) && !UnicodeVersions::UnicodeVersion().empty(), qPrintable(text));
    QVERIFY2(text.contains(icu) && !UnicodeVersions::IcuVersion().empty(), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("MIT License")), qPrintable(text));
    // Room for the title and the title bar's buttons beside it.
    QVERIFY2(width >= titleWidth + 100, qPrintable(QStringLiteral("%1 < %2 + 100").arg(width).arg(titleWidth)));
}

void AppTest::closeEventWritesSettings()
{
    App::instance()->Event_Open();
    // Assigned after the open event, so the values written are these and not ones loaded at
    // start-up.
    Preferences::pWindowLTWH() = {31, 62, 700, 295};
    App::instance()->Event_Close();

    QFile file(preferencesFile());
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(mDataHome));
    // Removing all whitespace makes the match independent of how the file is indented.
    const QByteArray json = file.readAll().simplified().replace(" ", "");
    QVERIFY2(json.contains("[31,62,700,295]"), json.constData());
}

void AppTest::closingTheWindowQuitsAndSavesItsGeometry()
{
    App::instance()->Event_Open();
    auto* window = new Window1;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->move(140, 120);
    const QRect content = window->geometry();

    // The last window closing must end the event loop; the settings are
    // written on the way out, after the window recorded its geometry.
    QTimer::singleShot(0, window, &QWidget::close);
    // Guard: if the loop has not ended after ten seconds, exit with 1 so the comparison fails
    // instead of hanging.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
    // Only an exit through the last closed window gives 0 here.
    QCOMPARE(QApplication::exec(), 0);

    QFile file(preferencesFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray json = file.readAll().simplified().replace(" ", "");
    // Left comes first; the window was moved there after start-up, so the
    // geometry read at start-up ([31,62,...]) must not be what was saved.
    const QByteArray left = "[" + QByteArray::number(content.x()) + ",";
    // Only the leading number is matched.
    QVERIFY2(json.contains(left), (json + " lacks " + left).constData());
}

int main(int argc, char** argv)
{
    // Declared first in main, so the directory outlives the application and the test object.
    QTemporaryDir dataHome;
    if (!dataHome.isValid())
        return 1;
    // Set before App is constructed, so the application's data lands in the temporary directory
    // that preferencesFile searches.
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    App app(argc, argv);
    AppTest test(dataHome.path());
    return QTest::qExec(&test, argc, argv);
}

#include "app_test.moc"
