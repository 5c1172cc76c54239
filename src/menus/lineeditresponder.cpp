/*
 * Attaches to a QLineEdit as its child and gives it menu validation and the Delete command,
 * reaching the field through parent().
 */
#include "menus/lineeditresponder.h"

#include <QLineEdit>

LineEditResponder::LineEditResponder(QLineEdit* field)
    : QObject(field)
{
}

QLineEdit* LineEditResponder::field() const
{
    // The cast holds because the constructor makes the field this object's parent.
    return static_cast<QLineEdit*>(parent());
}

bool LineEditResponder::validateMenuItem(const QString& action, int /*tag*/) const
{
    const bool editable = !field()->isReadOnly();
    if (action == QLatin1String("undo:"))
        return editable && field()->isUndoAvailable();
    if (action == QLatin1String("redo:"))
        return editable && field()->isRedoAvailable();
    if (action == QLatin1String("cut:") || action == QLatin1String("delete:"))
        return editable && field()->hasSelectedText();
    if (action == QLatin1String("copy:"))
        return field()->hasSelectedText();
    // Other actions, such as paste: and selectAll:, are always allowed.
    return true;
}

void LineEditResponder::deleteSelection()
{
    // del() alone would delete the character after the caret.
    if (!field()->isReadOnly() && field()->hasSelectedText())
        field()->del();
}
