#include "app/app.h"

#include "app/aboutbox.h"
#include "app/appicon.h"
#include "app/usagereference.h"
#include "menus/localizedmenu.h"
#include "menus/mainmenubar.h"
#include "platform/application.h"
#include "platform/qt/qtservices.h"
#include "prefs/preferences.h"

#include <QAction>
#include <QMenu>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QTranslator>

namespace {

QAction* findAction(const QList<QAction*>& actions, const QString& name)
{
    for (QAction* action : actions) {
        if (action->objectName() == name)
            return action;
        if (QMenu* menu = action->menu()) {
            if (QAction* found = findAction(menu->actions(), name))
                return found;
        }
    }
    return nullptr;
}

// Qt's own texts, such as the standard context menus of the text fields,
// follow the user's language when Qt's translations are installed.
void installQtTranslations(QCoreApplication* application)
{
    auto* translator = new QTranslator(application);
    if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace

App::App(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(QString::fromUtf8(Platform::kApplicationName));
    setApplicationDisplayName(QString::fromUtf8(Platform::kApplicationName));
    setApplicationVersion(QString::fromUtf8(Platform::kApplicationVersion));
    // Desktops match the running program to its desktop entry and icon by this.
    setDesktopFileName(QStringLiteral(VELMORA_APP_ID));
    setWindowIcon(ApplicationIcon());

    Platform::InstallQtServices();
    // Installed first, so that Velmora's own set, searched first, wins.
    installQtTranslations(this);
    // The bar reads its titles while it is built, so the lookup comes first.
    LocalizedMenu::InstallLookup();
    if (QAction* about = AppAbout())
        connect(about, &QAction::triggered, this, &App::AppAbout_Action);
    if (QAction* usage = MainMenuBar::instance()->item(QStringLiteral("HelpUsage")))
        connect(usage, &QAction::triggered, this, &App::showUsageReference);
    // The window records its geometry in its close handler before the
    // last window closes and the application quits, so saving here sees it.
    connect(this, &QCoreApplication::aboutToQuit, this, &App::Event_Close);
}

App* App::instance()
{
    return qobject_cast<App*>(QCoreApplication::instance());
}

void App::Event_Open()
{
    setQuitOnLastWindowClosed(true);
    localizeAboutMenu();
    Preferences::Raed();
}

void App::Event_Close()
{
    Preferences::Save();
}

bool App::AppAbout_Action()
{
    AboutBox::show(activeWindow());
    return true;
}

void App::showUsageReference()
{
    static QPointer<UsageReference> shown;
    if (!shown) {
        shown = new UsageReference(activeWindow());
        shown->setAttribute(Qt::WA_DeleteOnClose);
    }
    shown->show();
    shown->raise();
    shown->activateWindow();
}

QAction* AppAbout()
{
    MainMenuBar* bar = MainMenuBar::instance();
    return bar != nullptr ? findAction(bar->actions(), QStringLiteral("AppAbout")) : nullptr;
}
