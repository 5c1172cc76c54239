/*
 * Connects a TextView to Qt accessibility. attach() registers makeInterface once as a factory, so
 * Qt builds a TextViewAccessible for every TextView, and it makes each attached view's
 * selectionChanged send a text-selection event. Every offset that crosses the interface is
 * converted between the view's UTF-8 byte offsets and UTF-16 indexes through TextLayoutCache's
 * helpers. EditAnnouncement captures the removed and inserted text before an edit, while the old
 * bytes still exist, and sends a text-update event from its destructor, so it must be scoped
 * around the change. Edits from assistive technology go through TextView::replace and are refused
 * while the view is read-only.
 */
#include "widgets/textviewaccessible.h"

#include "platform/qt/qtstrings.h"
#include "text/utf8.h"
#include "widgets/textlayoutcache.h"
#include "widgets/textview.h"

#include <QAccessibleEvent>

#include <algorithm>
#include <climits>

namespace Widgets {
namespace {

// A screen reader speaks an edit from its start; beyond this many units an
// event (a 64 MiB paste) would only flood the bus. The whole text stays
// readable through the text interface.
constexpr qsizetype kAnnouncedLength = 10000;

QString announced(std::string_view bytes)
{
    // No character takes more than three UTF-8 bytes per UTF-16 unit it makes (a four-byte
    // character makes two units), so about kAnnouncedLength * 3 bytes are enough to fill the limit
    // before left() trims the result to kAnnouncedLength units.
    return Platform::ToQString(std::string(bytes.substr(0, kAnnouncedLength * 3))).left(kAnnouncedLength);
}

QAccessibleInterface* makeInterface(const QString& /*className*/, QObject* object)
{
    // qobject_cast gives null for any object that is not a TextView, so this factory returns null
    // and leaves those objects to other factories.
    if (auto* view = qobject_cast<TextView*>(object))
        return new TextViewAccessible(view);
    return nullptr;
}

void announceSelection(TextView* view)
{
    // Nothing listens, so the conversions are skipped; each one walks the text from its start.
    if (!QAccessible::isActive())
        return;
    const std::string_view text = view->utf8();
    // Qt counts in UTF-16, so a caret after "a😀" (byte 5) is reported as index 3.
    const int caret = TextLayoutCache::utf16Index(text, view->caret());
    const int start = TextLayoutCache::utf16Index(text, view->selectionStart());
    const int end = TextLayoutCache::utf16Index(text, view->selectionEnd());
    QAccessibleTextSelectionEvent selection(view, start, end);
    selection.setCursorPosition(caret);
    QAccessible::updateAccessibility(&selection);
}

}  // namespace

TextViewAccessible::TextViewAccessible(TextView* view)
    : QAccessibleWidget(view, QAccessible::EditableText)
{
}

void TextViewAccessible::attach(TextView* view)
{
    // The function-local static runs the lambda once per process, so the factory is installed once
    // however many views are attached, while each call still connects its own view.
    static const bool installed = [] {
        QAccessible::installFactory(&makeInterface);
        return true;
    }();
    Q_UNUSED(installed);
    // With view as the context object, the connection ends when the view is destroyed.
    QObject::connect(view, &TextView::selectionChanged, view, [view] { announceSelection(view); });
}

TextViewAccessible::EditAnnouncement::EditAnnouncement(const TextView& view, std::size_t from,
                                                       std::size_t removedLength,
                                                       std::string_view inserted)
    : mView(view)
    , mActive(QAccessible::isActive())
{
    // mActive is fixed at construction and checked again in the destructor, so an announcement
    // that starts with no listener stays silent for its whole edit.
    if (!mActive)
        return;
    const std::string_view text = view.utf8();
    // This runs before the edit, so from still indexes the old text; std::min keeps substr in
    // range when from lies at or past the end.
    mPosition = TextLayoutCache::utf16Index(text, from);
    mRemoved = announced(text.substr(std::min(from, text.size()), removedLength));
    mInserted = announced(inserted);
}

TextViewAccessible::EditAnnouncement::~EditAnnouncement()
{
    if (!mActive)
        return;
    // The Qt event takes a non-const object; the view is only read here.
    auto* view = const_cast<TextView*>(&mView);
    QAccessibleTextUpdateEvent update(view, mPosition, mRemoved, mInserted);
    // The caret is read here, after the edit, so the event reports where the edit left it.
    update.setCursorPosition(TextLayoutCache::utf16Index(mView.utf8(), mView.caret()));
    QAccessible::updateAccessibility(&update);
}

TextView* TextViewAccessible::view() const
{
    return static_cast<TextView*>(widget());
}

std::size_t TextViewAccessible::byteOffset(int offset) const
{
    // Negative indexes from a client are treated as 0.
    return TextLayoutCache::byteOffset(view()->utf8(), std::max(0, offset));
}

int TextViewAccessible::utf16Offset(std::size_t byteOffset) const
{
    return TextLayoutCache::utf16Index(view()->utf8(), byteOffset);
}

void* TextViewAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State TextViewAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.multiLine = view()->wrapping();
    state.readOnly = view()->isReadOnly();
    state.editable = !view()->isReadOnly();
    state.selectableText = true;
    return state;
}

QString TextViewAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return Platform::ToQString(view()->utf8());
    return QAccessibleWidget::text(type);
}

void TextViewAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
    // Only index 0 exists; with no selection both offsets stay 0.
    if (selectionIndex != 0 || !view()->hasSelection())
        return;
    *startOffset = utf16Offset(view()->selectionStart());
    *endOffset = utf16Offset(view()->selectionEnd());
}

int TextViewAccessible::selectionCount() const
{
    return view()->hasSelection() ? 1 : 0;
}

void TextViewAccessible::addSelection(int startOffset, int endOffset)
{
    // The view has one selection: a new one replaces it.
    setSelection(0, startOffset, endOffset);
}

void TextViewAccessible::removeSelection(int selectionIndex)
{
    // Collapses the selection onto the caret instead of moving the caret.
    if (selectionIndex == 0)
        view()->setSelection(view()->caret(), view()->caret());
}

void TextViewAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // The view clamps both offsets and moves them back to code-point starts.
    if (selectionIndex == 0)
        view()->setSelection(byteOffset(startOffset), byteOffset(endOffset));
}

int TextViewAccessible::cursorPosition() const
{
    return utf16Offset(view()->caret());
}

void TextViewAccessible::setCursorPosition(int position)
{
    const std::size_t offset = byteOffset(position);
    view()->setSelection(offset, offset);
}

QString TextViewAccessible::text(int startOffset, int endOffset) const
{
    const std::size_t from = byteOffset(startOffset);
    // std::max turns a reversed range into an empty string.
    const std::size_t to = std::max(from, byteOffset(endOffset));
    return Platform::ToQString(view()->utf8().substr(from, to - from));
}

int TextViewAccessible::characterCount() const
{
    // The text's length in UTF-16 units: "a😀" is 5 bytes but 3 units.
    return utf16Offset(view()->utf8().size());
}

QRect TextViewAccessible::characterRect(int offset) const
{
    if (offset < 0 || offset >= characterCount())
        return {};
    const std::string_view text = view()->utf8();
    const std::size_t from = byteOffset(offset);
    std::size_t to = from;
    // to is moved past the code point that starts at from.
    if (to < text.size())
        Utf8::next(text, to);
    const QRectF start = view()->caretRect(from);
    const QRectF end = view()->caretRect(to);
    // A caret rectangle with no size means from is scrolled out of view, so no box is given.
    if (start.isNull())
        return {};
    QRectF box = start;
    // A character at a row's end has nothing after it on the row: it keeps
    // the caret's width.
    if (qFuzzyCompare(end.top(), start.top()) && end.left() != start.left()) {
        box.setLeft(std::min(start.left(), end.left()));
        box.setRight(std::max(start.left(), end.left()));
    }
    // Qt expects screen coordinates here.
    const QPoint topLeft = view()->viewport()->mapToGlobal(box.topLeft().toPoint());
    return QRect(topLeft, box.size().toSize());
}

int TextViewAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint local = view()->viewport()->mapFromGlobal(point);
    // -1 is Qt's answer for a point with no character.
    if (!view()->viewport()->rect().contains(local))
        return -1;
    return utf16Offset(view()->offsetAt(QPointF(local)));
}

void TextViewAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The earlier end is made visible last, so if the two cannot both be shown the start of the
    // substring is what stays in view.
    view()->ensureVisible(byteOffset(std::max(startIndex, endIndex)));
    view()->ensureVisible(byteOffset(std::min(startIndex, endIndex)));
}

QString TextViewAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // Plain text: one run without attributes covers it.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void TextViewAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void TextViewAccessible::insertText(int offset, const QString& text)
{
    replaceText(offset, offset, text);
}

void TextViewAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    if (view()->isReadOnly())
        return;
    // The ends are ordered, so a reversed range is still replaced, as one undoable edit.
    const std::size_t from = byteOffset(std::min(startOffset, endOffset));
    const std::size_t to = byteOffset(std::max(startOffset, endOffset));
    view()->replace(from, to, Platform::ToUtf8(text));
}

}  // namespace Widgets
