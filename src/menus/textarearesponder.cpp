/*
 * Answers and performs edit commands for the plain-text area that is its parent. validateMenuItem
 * reports, per action, whether the area can do it now, and the two invokable commands act on the
 * area's cursor and its find prompt.
 */
#include "menus/textarearesponder.h"

#include "menus/findprompt.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

TextAreaResponder::TextAreaResponder(QPlainTextEdit* area)
    : QObject(area)
{
}

QPlainTextEdit* TextAreaResponder::area() const
{
    // This cast holds because the constructor makes the area the parent, and Qt then deletes this
    // responder together with the area.
    return static_cast<QPlainTextEdit*>(parent());
}

bool TextAreaResponder::validateMenuItem(const QString& action, int tag) const
{
    const QTextDocument* document = area()->document();
    const bool editable = !area()->isReadOnly();
    if (action == QLatin1String("undo:"))
        return editable && document->isUndoAvailable();
    if (action == QLatin1String("redo:"))
        return editable && document->isRedoAvailable();
    if (action == QLatin1String("cut:") || action == QLatin1String("delete:"))
        return editable && area()->textCursor().hasSelection();
    // Copying changes nothing, so unlike the other editing actions it is allowed in a read-only
    // area.
    if (action == QLatin1String("copy:"))
        return area()->textCursor().hasSelection();
    if (action == QLatin1String("paste:"))
        return editable && area()->canPaste();
    if (action == QLatin1String("performFindPanelAction:"))
        return tag == kShowFindInterface;
    return true;
}

void TextAreaResponder::performFindPanelAction(int tag)
{
    if (tag != kShowFindInterface)
        return;
    if (!mPrompt)
        mPrompt = new FindPrompt(area());
    mPrompt->present();
}

void TextAreaResponder::deleteSelection()
{
    if (area()->isReadOnly())
        return;
    QTextCursor cursor = area()->textCursor();
    cursor.removeSelectedText();
    area()->setTextCursor(cursor);
}
