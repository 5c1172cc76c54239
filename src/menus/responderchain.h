#pragma once

#include <QByteArray>

#include <string>

class QObject;

// The toolkit's counterpart of a native action dispatch: an action name such
// as "undo:" goes to the first object, from the focused widget outwards to
// the application, that has a method for it.
namespace ResponderChain {

// Returns the normalized method signature an action name maps to ("undo:"
// -> "undo()"), or an empty array for an unknown action.
QByteArray SlotFor(const std::string& action);

// Returns the object that would receive the action now, or null when none
// would: the focused widget, its parents, the active window, the
// application, each followed by the helper that extends it.
QObject* TargetForAction(const std::string& action);

// Asks the receiver (or its helper) whether the action is possible now; a
// receiver that does not say is taken to allow it.
bool ValidateAction(QObject* receiver, const std::string& action, int tag);

// Delivers the action to target, or to the receiver found now when target is
// null; returns whether some object performed it.
bool SendAction(const std::string& action, QObject* target, int tag);

}  // namespace ResponderChain
