#pragma once

#include <QAction>
#include <QByteArray>

#include <string>

// A menu item whose command is a named action ("undo:", "performClose:")
// delivered to whatever would handle it now (see ResponderChain); it is
// enabled exactly when that receiver says the command is possible.
class CocoaMenuItem : public QAction {
    Q_OBJECT

public:
    explicit CocoaMenuItem(QObject* parent = nullptr);

    // Delivers the command, unless Action() takes it over; returns whether
    // the command was carried out.
    bool Event_Action();
    // Enables the item when a receiver exists and allows the command now.
    void Event_EnableMenu();
    // Returns the method signature that the action name maps to.
    QByteArray ActionSelector() const;
    // Returns the tag given to the item before its last update or command.
    int Tag() const { return mTag; }

protected:
    // Lets a subclass take over the command; true means it has been dealt with.
    virtual bool Action() { return false; }
    // Returns the action's name, e.g. "undo:".
    virtual std::string ActionSelectorName() const { return {}; }
    // Returns the tag the receiver reads to tell variants of one action apart.
    virtual int CocoaTag() const { return 0; }
    // Adjusts the enabled state after the generic validation; receiver may be null.
    virtual void EnableMenu(QObject* /*receiver*/) {}
    // Returns an explicit receiver, or null to let the chain choose.
    virtual QObject* Target() const { return nullptr; }

private:
    int mTag = 0;
};
