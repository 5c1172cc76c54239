#include "window/window1.h"

#include "platform/qt/fonts.h"
#include "textarea/mytextarea.h"

#include <QComboBox>
#include <QFontDatabase>

void Window1::PopupMenu1_Open(QComboBox* menu)
{
    menu->clear();
    menu->addItem(mEditField1->textFont());
    menu->insertSeparator(menu->count());
    for (const QString& family : Platform::FamiliesWithoutFoundries(QFontDatabase::families()))
        menu->addItem(family);
    menu->setCurrentIndex(0);
}

void Window1::PopupMenu1_Change(QComboBox* menu)
{
    // Emptying the menu while it is filled reports a change to no row at
    // all; there is no font to apply then.
    if (menu->currentIndex() < 0)
        return;
    const QString name = menu->currentText();
    mEditField1->setTextFont(name);
    mEditField2->setTextFont(name);
}
