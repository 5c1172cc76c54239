#include "app/app.h"

#include "menus/localizedmenu.h"

#include <QAction>

void App::localizeAboutMenu()
{
    const QString name = applicationDisplayName();
    const std::string language = LocalizedMenu::kLang("");
    QAction* about = AppAbout();
    // Without a bar there is nothing to title; starting up matters more.
    if (about == nullptr)
        return;
    if (language == "ja")
        about->setText(name + QStringLiteral(" について"));
    else
        about->setText(QStringLiteral("About ") + name);
}
