/*
 * A scroll-area widget that shows and edits a UTF-8 buffer. It owns the buffer, a layout cache
 * over it, a renderer for painting and geometry, an input handler for keys, mouse, input method
 * and drag, and an undo history. Every text change goes through applyEdit, which announces it for
 * accessibility, changes the buffer and calls textEdited to bump the revision, drop layouts and
 * tints, and repaint. replace, undo and redo then place the selection, scroll the caret into view
 * and report the selection. Positions are byte offsets; codePointOffset and byteOffset convert
 * them for callers that count code points.
 */
#include "widgets/textview.h"

#include "platform/qt/qtstrings.h"
#include "text/utf8.h"
#include "widgets/textrenderer.h"
#include "widgets/textviewaccessible.h"
#include "widgets/textviewinput.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace Widgets {
namespace {

// The clipboard format that carries the text's bytes untouched; Qt's plain
// text conversion would drop a leading U+FEFF.
const QString kUtf8Mime = QStringLiteral("text/plain;charset=utf-8");

}  // namespace

TextView::TextView(QWidget* parent)
    : QAbstractScrollArea(parent)
    , mLayouts(mBuffer)
    , mRenderer(std::make_unique<TextRenderer>(*this))
    , mInput(std::make_unique<TextViewInput>(*this))
{
    // Scrolling is kept in mTop, mTopRow and mScrollX, not in the scroll bars.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setAcceptDrops(true);
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    // The cache gets the font and text width before the first paint.
    mLayouts.setFont(font());
    updateLayoutWidth();
    TextViewAccessible::attach(this);
}

TextView::~TextView() = default;

void TextView::setUtf8(std::string text)
{
    // The whole old text is announced as replaced.
    const TextViewAccessible::EditAnnouncement announcement(*this, 0, mBuffer.size(), text);
    // The history is cleared so that undo cannot reach into the previous text, and the new text is
    // made well-formed before it is stored.
    mHistory.clear();
    mBuffer.setText(Utf8::wellFormed(std::move(text)));
    mAnchor = mCaret = 0;
    mTop = {};
    mTopRow = 0;
    mScrollX = 0;
    textEdited();
    reportSelection();
}

std::string TextView::selectedUtf8() const
{
    return mBuffer.text().substr(selectionStart(), selectionEnd() - selectionStart());
}

void TextView::setSelection(std::size_t anchor, std::size_t caret)
{
    const std::string_view text = mBuffer.text();
    // Offsets are moved back to a code point's start, so an offset inside a multibyte character
    // selects from that character's start.
    mAnchor = Utf8::codePointStart(text, anchor);
    mCaret = Utf8::codePointStart(text, caret);
    mInput->caretMoved();
    ensureCaretVisible();
    viewport()->update();
    reportSelection();
}

std::int64_t TextView::codePointOffset(std::size_t offset) const
{
    return Utf8::codePointCount(std::string_view(mBuffer.text()).substr(0, offset));
}

std::size_t TextView::byteOffset(std::int64_t codePoints) const
{
    return Utf8::byteOffsetOfCharacters(mBuffer.text(), codePoints);
}

void TextView::replace(std::size_t from, std::size_t to, std::string_view with, EditHistory::Kind kind)
{
    // Out-of-range offsets are clamped, and to is never less than from.
    from = std::min(from, mBuffer.size());
    to = std::clamp(to, from, mBuffer.size());
    const std::string inserted = Utf8::wellFormed(std::string(with));
    // The edit keeps the removed bytes and the selection before the change so that undo can
    // restore both; inserted is already well-formed, so the history matches the buffer.
    EditHistory::Edit edit{from, mBuffer.text().substr(from, to - from), inserted, kind, mAnchor, mCaret};
    // An edit that removes and inserts nothing records no history and changes nothing.
    if (edit.removed.empty() && edit.inserted.empty())
        return;
    mHistory.record(std::move(edit));
    applyEdit(from, to - from, inserted);
    // The caret ends after the inserted text with no selection.
    mAnchor = mCaret = from + inserted.size();
    mInput->caretMoved();
    ensureCaretVisible();
    reportSelection();
}

void TextView::insertFromUser(std::string_view text, EditHistory::Kind kind)
{
    if (mReadOnly)
        return;
    const std::string allowed = filterUserText(text);
    // Filtered text that comes out empty still deletes a selection.
    if (allowed.empty() && !hasSelection())
        return;
    replace(selectionStart(), selectionEnd(), allowed, kind);
}

std::string TextView::filterUserText(std::string_view text) const
{
    return std::string(text);
}

void TextView::applyEdit(std::size_t from, std::size_t removedLength, std::string_view inserted)
{
    const TextViewAccessible::EditAnnouncement announcement(*this, from, removedLength, inserted);
    mBuffer.replace(from, removedLength, inserted);
    // The top of the view stays on its line; a line that no longer exists
    // gives way to the last one.
    if (mTop.line >= mBuffer.lineCount())
        mTop = {mBuffer.lineCount() - 1, 0};
    textEdited();
}

void TextView::textEdited()
{
    // The revision lets reportSelection tell an edit apart even when anchor and caret are
    // unchanged.
    ++mRevision;
    mLayouts.clear();
    // The line may now have fewer windows, and old row numbers no longer hold, so the top falls
    // back to a valid segment and its first row.
    if (mTop.index >= mLayouts.segmentCount(mTop.line))
        mTop.index = 0;
    mTopRow = 0;
    // Tints refer to offsets in the old text, so the tint source is dropped and tintsCleared is
    // emitted.
    if (mTintSource) {
        mTintSource = nullptr;
        emit tintsCleared();
    }
    viewport()->update();
    emit textChanged();
}

void TextView::breakUndoCoalescing()
{
    mHistory.breakCoalescing();
}

void TextView::undo()
{
    const EditHistory::Edit* edit = mHistory.undo();
    if (!edit)
        return;
    // Undo swaps the inserted bytes at edit->at back for the removed ones and restores the
    // selection from before the edit.
    applyEdit(edit->at, edit->inserted.size(), edit->removed);
    mAnchor = edit->anchorBefore;
    mCaret = edit->caretBefore;
    mInput->caretMoved();
    ensureCaretVisible();
    reportSelection();
}

void TextView::redo()
{
    const EditHistory::Edit* edit = mHistory.redo();
    if (!edit)
        return;
    applyEdit(edit->at, edit->removed.size(), edit->inserted);
    // Redo places the caret after the inserted text, as replace does.
    mAnchor = mCaret = edit->at + edit->inserted.size();
    mInput->caretMoved();
    ensureCaretVisible();
    reportSelection();
}

void TextView::cut()
{
    if (mReadOnly || !hasSelection())
        return;
    // The selection is copied before it is removed.
    copy();
    replace(selectionStart(), selectionEnd(), {});
}

void TextView::copy()
{
    if (hasSelection())
        QGuiApplication::clipboard()->setMimeData(mimeDataFor(selectedUtf8()));
}

void TextView::paste()
{
    if (mReadOnly)
        return;
    const QMimeData* source = QGuiApplication::clipboard()->mimeData();
    if (!source)
        return;
    breakUndoCoalescing();
    insertFromUser(textOf(source), EditHistory::Kind::Other);
}

bool TextView::canPaste() const
{
    const QMimeData* source = QGuiApplication::clipboard()->mimeData();
    return source && (source->hasFormat(kUtf8Mime) || source->hasText());
}

void TextView::selectAll()
{
    setSelection(0, mBuffer.size());
}

void TextView::deleteSelection()
{
    if (!mReadOnly && hasSelection())
        replace(selectionStart(), selectionEnd(), {});
}

std::string TextView::textOf(const QMimeData* source)
{
    if (source->hasFormat(kUtf8Mime)) {
        const QByteArray bytes = source->data(kUtf8Mime);
        // The raw UTF-8 format is preferred and its bytes are made well-formed; otherwise Qt's
        // text is converted.
        return Utf8::wellFormed(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
    return source->hasText() ? Platform::ToUtf8(source->text()) : std::string();
}

QMimeData* TextView::mimeDataFor(const std::string& text)
{
    // The data carries plain text and the untouched bytes; QClipboard::setMimeData takes ownership
    // of it.
    auto* data = new QMimeData;
    data->setText(Platform::ToQString(text));
    data->setData(kUtf8Mime, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    return data;
}

bool TextView::validateMenuItem(const QString& action, int /*tag*/) const
{
    // Unknown actions stay enabled. Editing actions need the view to be editable, and copy needs
    // only a selection.
    const bool editable = !mReadOnly;
    if (action == QLatin1String("undo:"))
        return editable && isUndoAvailable();
    if (action == QLatin1String("redo:"))
        return editable && isRedoAvailable();
    if (action == QLatin1String("cut:") || action == QLatin1String("delete:"))
        return editable && hasSelection();
    if (action == QLatin1String("copy:"))
        return hasSelection();
    if (action == QLatin1String("paste:"))
        return editable && canPaste();
    return true;
}

void TextView::setWrapping(bool wraps)
{
    mWraps = wraps;
    mLayouts.setWrapping(wraps);
    // Wrapped text never scrolls sideways.
    mScrollX = 0;
    viewport()->update();
}

void TextView::setLeadingIncluded(bool included)
{
    mLayouts.setLeadingIncluded(included);
    viewport()->update();
}

void TextView::setFirstVisibleLine(std::size_t line)
{
    // A line past the end shows the last line.
    mTop = {std::min(line, mBuffer.lineCount() - 1), 0};
    mTopRow = 0;
    viewport()->update();
}

void TextView::setScrollX(int pixels)
{
    // Scroll is 0 while wrapping and is never negative.
    mScrollX = mWraps ? 0 : std::max(pixels, 0);
    viewport()->update();
}

void TextView::scrollRows(int rows)
{
    mRenderer->scrollRows(rows);
    viewport()->update();
}

void TextView::ensureCaretVisible()
{
    mRenderer->ensureVisible(mCaret);
    viewport()->update();
}

void TextView::ensureVisible(std::size_t offset)
{
    mRenderer->ensureVisible(offset);
    viewport()->update();
}

QRectF TextView::caretRect(std::size_t offset)
{
    return mRenderer->caretRect(offset);
}

std::size_t TextView::offsetAt(const QPointF& point)
{
    return mRenderer->offsetAt(point);
}

std::int64_t TextView::codePointAt(const QPoint& widgetPoint)
{
    // Widget coordinates are mapped to the viewport before asking the renderer.
    return codePointOffset(offsetAt(viewport()->mapFrom(this, widgetPoint)));
}

std::optional<TextView::DrawnCharacter> TextView::characterAt(const QPoint& widgetPoint)
{
    const QPoint point = viewport()->mapFrom(this, widgetPoint);
    // Points outside the viewport have no character; a found box is moved back to widget
    // coordinates.
    if (!viewport()->rect().contains(point))
        return std::nullopt;
    std::optional<DrawnCharacter> character = mRenderer->clusterAt(point);
    if (character)
        character->box.translate(viewport()->mapTo(this, QPoint(0, 0)));
    return character;
}

void TextView::setTintSource(TintSource source)
{
    mTintSource = std::move(source);
    viewport()->update();
}

std::vector<TextView::Tint> TextView::tintsIn(std::size_t from, std::size_t to) const
{
    return mTintSource ? mTintSource(from, to) : std::vector<Tint>{};
}

void TextView::setFormatProvider(TextLayoutCache::FormatProvider provider)
{
    mLayouts.setFormatProvider(std::move(provider));
    viewport()->update();
}

void TextView::setSegmentPainter(SegmentPainter painter)
{
    mRenderer->setSegmentPainter(std::move(painter));
    viewport()->update();
}

void TextView::reportSelection()
{
    const std::tuple<std::size_t, std::size_t, std::uint64_t> now{mAnchor, mCaret, mRevision};
    // Emits only when anchor, caret or revision changed since the last report; updateMicroFocus
    // lets the input method query the new caret.
    if (now == mReported)
        return;
    mReported = now;
    updateMicroFocus();
    emit selectionChanged();
}

double TextView::textWidth() const
{
    // The viewport width minus the side padding on both sides, at least 1.
    return std::max(1.0, viewport()->width() - 2 * TextRenderer::kSidePadding);
}

void TextView::updateLayoutWidth()
{
    mLayouts.setWidth(textWidth());
}

bool TextView::event(QEvent* event)
{
    // Accepting the override lets the input handler receive keys that would otherwise fire a
    // shortcut.
    if (event->type() == QEvent::ShortcutOverride && mInput->overridesShortcut(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::FontChange) {
        // setFont drops every layout so that they are redone in the new font.
        mLayouts.setFont(font());
        viewport()->update();
    }
    return QAbstractScrollArea::event(event);
}

bool TextView::viewportEvent(QEvent* event)
{
    return QAbstractScrollArea::viewportEvent(event);
}

void TextView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(viewport());
    mRenderer->paint(painter);
}

void TextView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The cache drops its layouts only when the text width actually changed.
    updateLayoutWidth();
}

void TextView::keyPressEvent(QKeyEvent* event)
{
    if (!mInput->keyPress(event))
        QAbstractScrollArea::keyPressEvent(event);
}

void TextView::inputMethodEvent(QInputMethodEvent* event)
{
    mInput->inputMethod(event);
}

QVariant TextView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    return mInput->inputMethodQuery(query);
}

void TextView::mousePressEvent(QMouseEvent* event)
{
    mInput->mousePress(event);
}

void TextView::mouseMoveEvent(QMouseEvent* event)
{
    mInput->mouseMove(event);
}

void TextView::mouseReleaseEvent(QMouseEvent* event)
{
    mInput->mouseRelease(event);
}

void TextView::mouseDoubleClickEvent(QMouseEvent* event)
{
    mInput->mouseDoubleClick(event);
}

void TextView::wheelEvent(QWheelEvent* event)
{
    mInput->wheel(event);
}

void TextView::contextMenuEvent(QContextMenuEvent* event)
{
    mInput->contextMenu(event);
}

void TextView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // Focus changes repaint because the selection and caret are drawn only while the view has the
    // focus.
    viewport()->update();
}

void TextView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void TextView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    viewport()->update();
}

void TextView::dragEnterEvent(QDragEnterEvent* event)
{
    mInput->dragEnter(event);
}

void TextView::dragMoveEvent(QDragMoveEvent* event)
{
    mInput->dragMove(event);
}

void TextView::dropEvent(QDropEvent* event)
{
    mInput->drop(event);
}

bool TextView::focusNextPrevChild(bool next)
{
    // Tab is typed into the text unless it moves the focus.
    if (!mTabChangesFocus && !mReadOnly)
        return false;
    // Reached when Tab changes focus or the view is read-only; otherwise returning false keeps the
    // Tab key for the text.
    return QAbstractScrollArea::focusNextPrevChild(next);
}

}  // namespace Widgets
