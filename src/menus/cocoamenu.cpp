/*
 * Fixes each standard menu command to the action name that ResponderChain maps to a slot, while
 * CocoaMenuItem does the lookup, validation and delivery. Redo adds a check of the receiver's redo
 * history, and Find adds tag 1 for the find action.
 */
#include "menus/cocoamenu.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// Answers whether the receiver's undo history can redo; a receiver without
// one cannot.
bool canRedo(const QObject* receiver)
{
    // QPlainTextEdit and QTextEdit are unrelated classes, so each needs its own cast.
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(receiver))
        return area->document()->isRedoAvailable();
    if (const auto* text = qobject_cast<const QTextEdit*>(receiver))
        return text->document()->isRedoAvailable();
    if (const auto* field = qobject_cast<const QLineEdit*>(receiver))
        return field->isRedoAvailable();
    return false;
}

}  // namespace

std::string CocoaMenuItemClose::ActionSelectorName() const
{
    return "performClose:";
}

std::string CocoaMenuItemUndo::ActionSelectorName() const
{
    return "undo:";
}

std::string CocoaMenuItemRedo::ActionSelectorName() const
{
    return "redo:";
}

void CocoaMenuItemRedo::EnableMenu(QObject* receiver)
{
    // Runs after the generic validation in Event_EnableMenu and replaces its result.
    setEnabled(receiver && canRedo(receiver));
}

std::string CocoaMenuItemSelectAll::ActionSelectorName() const
{
    return "selectAll:";
}

std::string CocoaMenuItemFindAbstract::ActionSelectorName() const
{
    return "performFindPanelAction:";
}

int CocoaMenuItemFind::CocoaTag() const
{
    // Sent as the int argument of performFindPanelAction(int), the one binding that takes a tag.
    return 1;
}

std::string MenuItemMinimize::ActionSelectorName() const
{
    return "performMiniaturize:";
}

std::string MenuItemZoom::ActionSelectorName() const
{
    return "performZoom:";
}

std::string MenuItemBringAllToFront::ActionSelectorName() const
{
    return "arrangeInFront:";
}
