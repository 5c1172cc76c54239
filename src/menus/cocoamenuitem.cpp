#include "menus/cocoamenuitem.h"

#include "menus/responderchain.h"

CocoaMenuItem::CocoaMenuItem(QObject* parent)
    : QAction(parent)
{
    connect(this, &QAction::triggered, this, [this] { Event_Action(); });
}

QByteArray CocoaMenuItem::ActionSelector() const
{
    return ResponderChain::SlotFor(ActionSelectorName());
}

void CocoaMenuItem::Event_EnableMenu()
{
    mTag = CocoaTag();
    const std::string action = ActionSelectorName();
    QObject* receiver = Target();
    if (!receiver)
        receiver = ResponderChain::TargetForAction(action);
    setEnabled(receiver && ResponderChain::ValidateAction(receiver, action, mTag));
    EnableMenu(receiver);
}

bool CocoaMenuItem::Event_Action()
{
    mTag = CocoaTag();
    // A subclass that takes the command over leaves nothing to deliver, and
    // the command counts as carried out, so nothing else acts on it again.
    if (Action())
        return true;
    return ResponderChain::SendAction(ActionSelectorName(), Target(), mTag);
}
