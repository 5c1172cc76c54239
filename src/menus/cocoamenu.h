#pragma once

#include "menus/cocoamenuitem.h"

// The standard commands of the menu bar, each a CocoaMenuItem fixed to one
// action name.

class CocoaMenuItemClose : public CocoaMenuItem {
    Q_OBJECT
public:
    using CocoaMenuItem::CocoaMenuItem;

protected:
    std::string ActionSelectorName() const override;
};

class CocoaMenuItemUndo : public CocoaMenuItem {
    Q_OBJECT
public:
    using CocoaMenuItem::CocoaMenuItem;

protected:
    std::string ActionSelectorName() const override;
};

// Enabled only while the receiver's undo history has something to redo,
// whatever its own validation says.
class CocoaMenuItemRedo : public CocoaMenuItem {
    Q_OBJECT
public:
    using CocoaMenuItem::CocoaMenuItem;

protected:
    std::string ActionSelectorName() const override;
    void EnableMenu(QObject* receiver) override;
};

class CocoaMenuItemSelectAll : public CocoaMenuItem {
    Q_OBJECT
public:
    using CocoaMenuItem::CocoaMenuItem;

protected:
    std::string ActionSelectorName() const override;
};

class CocoaMenuItemFindAbstract : public CocoaMenuItem {
    Q_OBJECT
public:
    using CocoaMenuItem::CocoaMenuItem;

protected:
    std::string ActionSelectorName() const override;
};

// Asks the focused text area for its find prompt (tag 1).
class CocoaMenuItemFind : public CocoaMenuItemFindAbstract {
    Q_OBJECT
public:
    using CocoaMenuItemFindAbstract::CocoaMenuItemFindAbstract;

protected:
    int CocoaTag() const override;
};

class MenuItemMinimize : public CocoaMenuItem {
    Q_OBJECT
public:
    using CocoaMenuItem::CocoaMenuItem;

protected:
    std::string ActionSelectorName() const override;
};

class MenuItemZoom : public CocoaMenuItem {
    Q_OBJECT
public:
    using CocoaMenuItem::CocoaMenuItem;

protected:
    std::string ActionSelectorName() const override;
};

class MenuItemBringAllToFront : public CocoaMenuItem {
    Q_OBJECT
public:
    using CocoaMenuItem::CocoaMenuItem;

protected:
    std::string ActionSelectorName() const override;
};
