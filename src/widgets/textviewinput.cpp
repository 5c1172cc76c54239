/*
 * Turns Qt input into TextView edits and caret moves. keyPress tries move() and then edit();
 * inputMethod applies committed text and hands the preedit to the layout cache; the mouse handlers
 * select, start drags and take drops; contextMenu builds the editing menu. It reaches into the
 * view's renderer, layout cache and revision counter directly. mColumnX is the remembered x for
 * vertical moves, cleared by caretMoved except while mMovingVertically is set; mMayDrag,
 * mSelecting and mPressPoint follow one press from mousePress to mouseRelease. Word moves step by
 * grapheme cluster and count letters, digits, marks and '_' as word characters.
 */
#include "widgets/textviewinput.h"

#include "platform/qt/qtstrings.h"
#include "text/graphemes.h"
#include "text/utf8.h"
#include "widgets/textrenderer.h"
#include "widgets/textview.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDrag>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextCharFormat>
#include <QWheelEvent>

#include <algorithm>

namespace Widgets {
namespace {

// A key counts as typing only if it has text, is not pressed with Control and has no control
// character in its text; keys such as Backspace fall through to their own handling.
bool typesText(const QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty() || (event->modifiers() & Qt::ControlModifier))
        return false;
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

bool isWordCodePoint(char32_t codePoint)
{
    // Combining marks count as word characters, so an accent stays in the word of its letter.
    return QChar::isLetterOrNumber(codePoint) || codePoint == U'_' || QChar::isMark(codePoint);
}

constexpr int kRowsPerWheelStep = 3;

}  // namespace

TextViewInput::TextViewInput(TextView& view)
    : mView(view)
{
}

void TextViewInput::caretMoved()
{
    if (!mMovingVertically)
        mColumnX = -1;
}

bool TextViewInput::overridesShortcut(QKeyEvent* event) const
{
    // Editing keys belong to the text even where a menu item shares them,
    // so each acts exactly once.
    for (const auto key : {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut, QKeySequence::Copy,
                           QKeySequence::Paste, QKeySequence::SelectAll, QKeySequence::Delete,
                           QKeySequence::MoveToStartOfDocument, QKeySequence::MoveToEndOfDocument,
                           QKeySequence::SelectStartOfDocument, QKeySequence::SelectEndOfDocument,
                           QKeySequence::MoveToNextWord, QKeySequence::MoveToPreviousWord}) {
        if (event->matches(key))
            return true;
    }
    // Any key that would type text is claimed as well, so a shortcut on a plain key cannot take
    // the typing away from the view.
    return typesText(event);
}

bool TextViewInput::keyPress(QKeyEvent* event)
{
    // In a one-line view Return and Enter are ignored but reported as handled: Qt passes the
    // ignored event on to the parent, and the key is not tried as an edit.
    const bool oneLine = !mView.wrapping();
    if (oneLine && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->ignore();
        return true;
    }
    // move() goes first; edit() is only asked when move() does not take the key.
    if (move(event) || edit(event)) {
        event->accept();
        return true;
    }
    return false;
}

bool TextViewInput::edit(QKeyEvent* event)
{
    const bool editable = !mView.isReadOnly();
    // Undo, redo, copy, cut, paste and select-all are tried even in a read-only view; every other
    // key returns false there.
    if (event->matches(QKeySequence::Undo)) {
        mView.undo();
    } else if (event->matches(QKeySequence::Redo)) {
        mView.redo();
    } else if (event->matches(QKeySequence::Copy)) {
        mView.copy();
    } else if (event->matches(QKeySequence::Cut)) {
        mView.cut();
    } else if (event->matches(QKeySequence::Paste)) {
        mView.paste();
    } else if (event->matches(QKeySequence::SelectAll)) {
        mView.selectAll();
    } else if (!editable) {
        return false;
    } else if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        // With a selection, Backspace and Delete both remove exactly the selection.
        if (mView.hasSelection()) {
            mView.replace(mView.selectionStart(), mView.selectionEnd(), {}, EditHistory::Kind::Deleting);
            return true;
        }
        // Without a selection, Backspace removes the whole grapheme cluster before the caret and
        // Delete the one after it; at the text's start or end nothing changes, but the key still
        // counts as handled.
        const std::string_view text = mView.utf8();
        const std::size_t caret = mView.caret();
        if (event->key() == Qt::Key_Backspace && caret > 0)
            mView.replace(Graphemes::previous(text, caret), caret, {}, EditHistory::Kind::Deleting);
        else if (event->key() == Qt::Key_Delete && caret < text.size())
            mView.replace(caret, Graphemes::next(text, caret), {}, EditHistory::Kind::Deleting);
    } else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && mView.wrapping()) {
        // keyPress has already turned Return away in a one-line view, so this branch only types a
        // newline into wrapped text.
        mView.insertFromUser("\n");
    } else if (event->key() == Qt::Key_Tab && !mView.tabChangesFocus()
               && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // Tab is typed only when it does not move the focus and has no Control or Alt; otherwise
        // it falls through unhandled.
        mView.insertFromUser("\t");
    } else if (typesText(event)) {
        mView.insertFromUser(Platform::ToUtf8(event->text()));
    } else {
        return false;
    }
    return true;
}

bool TextViewInput::move(QKeyEvent* event)
{
    const std::string_view text = mView.utf8();
    const std::size_t caret = mView.caret();
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    TextRenderer& renderer = *mView.mRenderer;
    // Shift and keypad flags are masked out, so Alt+Shift+Left still selects by code point and
    // keypad arrows match too.
    const auto shiftless = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    // Alt+Left/Right step by code point, into a cluster as well.
    if (shiftless == Qt::AltModifier && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        // Alt+Left from byte 3 after "e" + U+0301 (bytes 0..2) goes to byte 1, inside the cluster,
        // since codePointStart(text, 2) is 1.
        std::size_t to = caret;
        if (event->key() == Qt::Key_Right && caret < text.size())
            Utf8::next(text, to);
        else if (event->key() == Qt::Key_Left && caret > 0)
            to = Utf8::codePointStart(text, caret - 1);
        moveTo(to, extend);
        return true;
    }
    const auto is = [&](QKeySequence::StandardKey moveKey, QKeySequence::StandardKey selectKey) {
        return event->matches(moveKey) || event->matches(selectKey);
    };
    if (is(QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar)) {
        // Right and left collapse a selection to its edge first, as editors do.
        moveTo(mView.hasSelection() && !extend ? mView.selectionEnd() : Graphemes::next(text, caret), extend);
    } else if (is(QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar)) {
        moveTo(mView.hasSelection() && !extend ? mView.selectionStart() : Graphemes::previous(text, caret), extend);
    } else if (is(QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord)) {
        moveTo(nextWord(caret), extend);
    } else if (is(QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord)) {
        moveTo(previousWord(caret), extend);
    } else if (is(QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine)) {
        // rowStart and rowEnd follow the drawn row, so in wrapped text Home goes to the start of
        // the visual row, not of the line.
        moveTo(renderer.rowStart(caret), extend);
    } else if (is(QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine)) {
        moveTo(renderer.rowEnd(caret), extend);
    } else if (is(QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument)) {
        moveTo(0, extend);
    } else if (is(QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument)) {
        moveTo(text.size(), extend);
    } else {
        int rows = 0;
        if (is(QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine))
            rows = 1;
        else if (is(QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine))
            rows = -1;
        else if (is(QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage))
            rows = renderer.rowsPerPage();
        else if (is(QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage))
            rows = -renderer.rowsPerPage();
        // Vertical keys in a one-line view, and keys not listed here, return false so they pass
        // on.
        if (rows == 0 || !mView.wrapping())
            return false;
        // mColumnX keeps the x where a run of vertical moves began, so moving down through a short
        // row and on returns to the first column; mMovingVertically stops caretMoved from clearing
        // it during this moveTo.
        if (mColumnX < 0)
            mColumnX = renderer.xOf(caret);
        mMovingVertically = true;
        moveTo(renderer.offsetInRow(caret, rows, mColumnX), extend);
        mMovingVertically = false;
    }
    return true;
}

void TextViewInput::moveTo(std::size_t offset, bool extend)
{
    // Extending keeps the anchor and moves only the caret; otherwise both go to offset and the
    // selection collapses.
    mView.setSelection(extend ? mView.anchor() : offset, offset);
}

std::size_t TextViewInput::nextWord(std::size_t offset) const
{
    const std::string_view text = mView.utf8();
    std::size_t at = offset;
    const auto wordAt = [&](std::size_t position) {
        std::size_t step = position;
        return isWordCodePoint(Utf8::next(text, step));
    };
    // Skips non-word clusters and then the word, judging each cluster by its first code point: in
    // "ab, cd" from 2 it passes ", " to 4 and "cd" to 6.
    while (at < text.size() && !wordAt(at))
        at = Graphemes::next(text, at);
    while (at < text.size() && wordAt(at))
        at = Graphemes::next(text, at);
    return at;
}

std::size_t TextViewInput::previousWord(std::size_t offset) const
{
    const std::string_view text = mView.utf8();
    std::size_t at = offset;
    const auto wordBefore = [&](std::size_t position) {
        std::size_t step = Graphemes::previous(text, position);
        return isWordCodePoint(Utf8::next(text, step));
    };
    // The mirror of nextWord, judging the cluster before at: in "ab, cd" from 4 it passes " " and
    // "," to 2, then "ab" to 0.
    while (at > 0 && !wordBefore(at))
        at = Graphemes::previous(text, at);
    while (at > 0 && wordBefore(at))
        at = Graphemes::previous(text, at);
    return at;
}

void TextViewInput::inputMethod(QInputMethodEvent* event)
{
    // A read-only view takes no input-method text; the event is ignored so Qt can pass it on.
    if (mView.isReadOnly()) {
        event->ignore();
        return;
    }
    TextLayoutCache& layouts = mView.mLayouts;
    // Only a commit or a replacement changes the text; a preedit alone is drawn, not inserted.
    if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
        if (event->replacementLength() > 0 || event->replacementStart() != 0) {
            // The replaced stretch is given in UTF-16 units around the caret,
            // within the caret's segment.
            LaidSegment& laid = layouts.laidOut(layouts.segmentOf(mView.caret()));
            const std::string_view bytes = std::string_view(mView.utf8()).substr(laid.from, laid.to - laid.from);
            const int caret = TextLayoutCache::utf16Index(bytes, mView.caret() - laid.from);
            // For example, a caret at UTF-16 index 5 with replacementStart -2 and
            // replacementLength 2 selects units 3..5; std::max keeps the start inside the segment.
            const int from = std::max(0, caret + event->replacementStart());
            const std::size_t start = laid.from + TextLayoutCache::byteOffset(bytes, from);
            const std::size_t end = laid.from + TextLayoutCache::byteOffset(bytes, from + event->replacementLength());
            mView.setSelection(start, end);
        }
        // The commit string then replaces the selection just made, or the user's own selection
        // when no replacement was asked for.
        mView.insertFromUser(Platform::ToUtf8(event->commitString()));
    }
    // Only valid character formats from TextFormat attributes are kept; they style the preedit
    // text.
    QList<QTextLayout::FormatRange> formats;
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type != QInputMethodEvent::TextFormat)
            continue;
        const QTextCharFormat format = qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
        if (format.isValid())
            formats.append({attribute.start, attribute.length, format});
    }
    // The preedit is placed after the commit, so it sits at the caret where the committed text
    // ended.
    layouts.setPreedit(mView.caret(), event->preeditString(), formats);
    mView.viewport()->update();
    // Tells Qt to ask the input method queries again, such as the caret rectangle.
    mView.updateMicroFocus();
    event->accept();
}

QVariant TextViewInput::inputMethodQuery(Qt::InputMethodQuery query) const
{
    TextLayoutCache& layouts = mView.mLayouts;
    // The caret's segment is laid out if needed; positions are given within its text.
    LaidSegment& laid = layouts.laidOut(layouts.segmentOf(mView.caret()));
    const std::string_view bytes = std::string_view(mView.utf8()).substr(laid.from, laid.to - laid.from);
    // Positions are UTF-16 indexes in the text around the caret (its
    // segment), as Qt's editors give them within a block.
    const int caret = TextLayoutCache::utf16Index(bytes, mView.caret() - laid.from);
    const auto inSegment = [&](std::size_t offset) {
        // Offsets outside the segment are clamped to its edges, so an anchor before laid.from is
        // reported as 0.
        return TextLayoutCache::utf16Index(bytes, std::clamp(offset, laid.from, laid.to) - laid.from);
    };
    switch (query) {
    case Qt::ImEnabled:
        return !mView.isReadOnly();
    case Qt::ImCursorRectangle: {
        QRectF rect = mView.mRenderer->caretRect(mView.caret());
        // caretRect is in viewport coordinates; adding the viewport's position gives the widget
        // coordinates Qt asks for.
        rect.translate(mView.viewport()->pos());
        return rect.toAlignedRect();
    }
    case Qt::ImFont:
        return mView.font();
    case Qt::ImCursorPosition:
        return caret;
    case Qt::ImAnchorPosition:
        return inSegment(mView.anchor());
    case Qt::ImSurroundingText:
        return laid.layout.text();
    case Qt::ImTextBeforeCursor:
        return laid.layout.text().left(caret);
    case Qt::ImTextAfterCursor:
        return laid.layout.text().mid(caret);
    case Qt::ImCurrentSelection:
        // The whole selection is returned, even where it reaches outside the caret's segment.
        return Platform::ToQString(mView.selectedUtf8());
    case Qt::ImHints:
        return static_cast<int>(mView.inputMethodHints());
    case Qt::ImReadOnly:
        return mView.isReadOnly();
    default:
        return QVariant();
    }
}

void TextViewInput::mousePress(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const std::size_t offset = mView.offsetAt(event->position());
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    // A press strictly inside the selection without Shift may start a drag and leaves the
    // selection alone for now; a press on its edge starts a new selection.
    mMayDrag = !extend && mView.hasSelection() && offset > mView.selectionStart() && offset < mView.selectionEnd();
    mPressPoint = event->position().toPoint();
    mSelecting = !mMayDrag;
    if (!mMayDrag)
        moveTo(offset, extend);
}

void TextViewInput::mouseMove(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if (mMayDrag) {
        // The drag starts only once the pointer has moved startDragDistance (Manhattan length)
        // from the press point.
        if ((event->position().toPoint() - mPressPoint).manhattanLength() >= QApplication::startDragDistance()) {
            mMayDrag = false;
            startDrag();
        }
        return;
    }
    if (mSelecting)
        moveTo(mView.offsetAt(event->position()), true);
}

void TextViewInput::mouseRelease(QMouseEvent* event)
{
    // A press inside the selection that never became a drag is a click: the caret goes there.
    if (mMayDrag)
        moveTo(mView.offsetAt(event->position()), false);
    mMayDrag = false;
    mSelecting = false;
    // Where the system has a primary selection, such as X11, the selected text is offered there
    // after each release.
    if (mView.hasSelection() && QApplication::clipboard()->supportsSelection())
        QApplication::clipboard()->setMimeData(TextView::mimeDataFor(mView.selectedUtf8()), QClipboard::Selection);
}

void TextViewInput::mouseDoubleClick(QMouseEvent* event)
{
    const std::size_t offset = mView.offsetAt(event->position());
    // nextWord finds the end of the word under the point, or of the next word over space, and
    // previousWord goes back to its start: in "ab cd" a click at 2 gives 5, then 3, selecting
    // "cd".
    const std::size_t end = nextWord(offset);
    mView.setSelection(previousWord(end), end);
}

void TextViewInput::wheel(QWheelEvent* event)
{
    // One notch is 120 units; smaller deltas round to 0 steps and do nothing.
    const int steps = event->angleDelta().y() / 120;
    if (steps == 0)
        return;
    // A positive delta (wheel away from the user) scrolls up, hence the negative row count.
    mView.scrollRows(-steps * kRowsPerWheelStep);
    event->accept();
}

void TextViewInput::contextMenu(QContextMenuEvent* event)
{
    QMenu menu(&mView);
    // Each item's enabled state comes from validateMenuItem with the same action names that
    // callers use.
    const auto add = [&](const char* title, const char* action, void (TextView::*slot)()) {
        QAction* item = menu.addAction(QCoreApplication::translate("TextView", title), &mView, slot);
        item->setEnabled(mView.validateMenuItem(QString::fromLatin1(action), 0));
    };
    add(QT_TRANSLATE_NOOP("TextView", "Undo"), "undo:", &TextView::undo);
    add(QT_TRANSLATE_NOOP("TextView", "Redo"), "redo:", &TextView::redo);
    menu.addSeparator();
    add(QT_TRANSLATE_NOOP("TextView", "Cut"), "cut:", &TextView::cut);
    add(QT_TRANSLATE_NOOP("TextView", "Copy"), "copy:", &TextView::copy);
    add(QT_TRANSLATE_NOOP("TextView", "Paste"), "paste:", &TextView::paste);
    add(QT_TRANSLATE_NOOP("TextView", "Delete"), "delete:", &TextView::deleteSelection);
    menu.addSeparator();
    add(QT_TRANSLATE_NOOP("TextView", "Select All"), "selectAll:", &TextView::selectAll);
    // Actions given to the view (such as a display toggle) follow.
    if (!mView.actions().isEmpty()) {
        menu.addSeparator();
        menu.addActions(mView.actions());
    }
    // exec() blocks until the menu closes.
    menu.exec(event->globalPos());
}

void TextViewInput::startDrag()
{
    auto* drag = new QDrag(&mView);
    drag->setMimeData(TextView::mimeDataFor(mView.selectedUtf8()));
    const std::size_t from = mView.selectionStart();
    const std::size_t to = mView.selectionEnd();
    // A drop into this view as a move deletes the source itself and so changes mRevision;
    // comparing it keeps the original from being deleted twice.
    const std::uint64_t before = mView.mRevision;
    // from and to were taken before exec(), since the drop can move the selection.
    const Qt::DropAction done = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    // A move to elsewhere removes the original; a drop into this view has
    // already done so.
    if (done == Qt::MoveAction && mView.mRevision == before && !mView.isReadOnly())
        mView.replace(from, to, {});
}

void TextViewInput::dragEnter(QDragEnterEvent* event)
{
    // Only text drops are accepted, and only while the view is editable.
    if (!mView.isReadOnly() && (event->mimeData()->hasText() || event->mimeData()->hasFormat(QStringLiteral("text/plain;charset=utf-8"))))
        event->acceptProposedAction();
}

void TextViewInput::dragMove(QDragMoveEvent* event)
{
    // Qt sends move events only after dragEnter accepted the drag, so that check covers these too.
    event->acceptProposedAction();
}

void TextViewInput::drop(QDropEvent* event)
{
    const std::string text = TextView::textOf(event->mimeData());
    std::size_t at = mView.offsetAt(event->position());
    const bool moveWithin = event->source() == &mView && event->dropAction() == Qt::MoveAction;
    if (moveWithin) {
        const std::size_t from = mView.selectionStart();
        const std::size_t to = mView.selectionEnd();
        // Dropping onto its own selection, ends included, does nothing.
        if (at >= from && at <= to) {
            event->ignore();
            return;
        }
        mView.replace(from, to, {});
        // Removing the selection shifts later offsets left by its length: a selection at 2..5
        // dropped at 9 is inserted at 6.
        if (at > to)
            at -= to - from;
    }
    mView.setSelection(at, at);
    // The drop becomes its own undo step, not part of earlier typing.
    mView.breakUndoCoalescing();
    mView.insertFromUser(text, EditHistory::Kind::Other);
    // The dropped text is left selected.
    mView.setSelection(at, at + text.size());
    event->acceptProposedAction();
}

}  // namespace Widgets
