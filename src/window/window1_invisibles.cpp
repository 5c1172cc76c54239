#include "window/window1.h"

#include "prefs/preferences.h"
#include "textarea/mytextarea.h"
#include "widgets/invisiblesview.h"

#include <QAction>
#include <QKeySequence>

// One toggle serves both large areas: it sits in each one's context menu,
// its shortcut works anywhere in the window, and the setting is kept in
// the preferences for the next run.
void Window1::createInvisiblesToggle()
{
    mShowInvisibles = new QAction(tr("Show Invisibles"), this);
    mShowInvisibles->setObjectName(QStringLiteral("ShowInvisibles"));
    mShowInvisibles->setCheckable(true);
    mShowInvisibles->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I));
    mShowInvisibles->setShortcutContext(Qt::WindowShortcut);
    mEditField1->addAction(mShowInvisibles);
    mEditField2->addAction(mShowInvisibles);
    connect(mShowInvisibles, &QAction::toggled, this, &Window1::ShowInvisibles_Toggled);
    mShowInvisibles->setChecked(Preferences::pShowInvisibles());
}

void Window1::ShowInvisibles_Toggled(bool shown)
{
    Preferences::pShowInvisibles() = shown;
    Widgets::ShowInvisibles(*mEditField1, shown);
    Widgets::ShowInvisibles(*mEditField2, shown);
}
