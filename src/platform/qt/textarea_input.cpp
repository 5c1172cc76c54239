#include "platform/qt/textarea.h"

#include "platform/qt/qtstrings.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextCursor>

#include <algorithm>

// What reaches the text from the user: keys, input methods, pastes, drops
// and clicks, and the typing limit and wrapping that guard them.
namespace Platform {
namespace {

bool isReturnKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool typesText(const QKeyEvent* event)
{
    const QString text = event->text();
    return !text.isEmpty() && std::none_of(text.begin(), text.end(), [](QChar c) {
        return c.category() == QChar::Other_Control;
    });
}

// Longer runs without a space make Qt's default wrapping slow (it searches
// the rest of the run for a word boundary on every line).
constexpr qsizetype kLongestWellWrappedRun = 4096;

bool hasLongUnbrokenRun(const QString& text)
{
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongestWellWrappedRun)
            return true;
    }
    return false;
}

// Returns text cut to at most room code points (negative room: no limit).
QString fittedToRoom(const QString& text, std::int64_t room)
{
    if (room < 0)
        return text;
    return text.left(Utf16IndexOfCodePoint(text, room));
}

}  // namespace

void TextArea::keyPressEvent(QKeyEvent* event)
{
    if (!mMultiline && isReturnKey(event)) {
        // Left to the window, whose default button acts on Return.
        event->ignore();
        return;
    }
    if (typesText(event) && fittedToRoom(event->text(), typingRoom()) != event->text()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TextArea::inputMethodEvent(QInputMethodEvent* event)
{
    const QString fitted = fittedToRoom(event->commitString(), typingRoom());
    if (fitted == event->commitString()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent shortened(event->preeditString(), event->attributes());
    shortened.setCommitString(fitted, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&shortened);
}

void TextArea::insertFromMimeData(const QMimeData* source)
{
    if (!source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    const QString text = fittedToRoom(source->text(), typingRoom());
    insertWrappingSafely(text, false, [&] {
        QTextCursor cursor = textCursor();
        cursor.insertText(text);
        setTextCursor(cursor);
    });
    ensureCursorVisible();
}

void TextArea::mousePressEvent(QMouseEvent* event)
{
    const QPoint inControl = viewport()->mapTo(this, event->position().toPoint());
    if (mMouseDown && mMouseDown(inControl)) {
        event->accept();
        return;
    }
    QPlainTextEdit::mousePressEvent(event);
}

std::int64_t TextArea::typingRoom() const
{
    if (mMaximumTypedLength <= 0)
        return -1;
    const std::int64_t kept = codePointIndex().size() - SelLength();
    return std::max<std::int64_t>(mMaximumTypedLength - kept, 0);
}

void TextArea::insertWrappingSafely(const QString& incoming, bool replacesAll,
                                    const std::function<void()>& insert)
{
    // Breaking anywhere keeps a megabyte without spaces to a linear layout;
    // ordinary text keeps wrapping at word boundaries. Each switch happens
    // while the text in the area suits both modes.
    const bool longRun = mMultiline && hasLongUnbrokenRun(incoming);
    if (longRun)
        setWordWrapMode(QTextOption::WrapAnywhere);
    // Qt signals the intermediate selections of one replacement; the change
    // is reported once, when it is complete.
    ++mQuietDepth;
    insert();
    --mQuietDepth;
    if (!longRun && replacesAll)
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    reportSelectionChange();
}

}  // namespace Platform
