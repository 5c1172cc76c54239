/*
 * Exposes a ReadoutField to Qt accessibility as a read-only EditableText element that also offers
 * the text interface. Qt builds one ReadoutFieldAccessible per field through the factory that
 * installFactory registers once. Every query reads the field's displayText, cursorPosition and
 * anchorPosition at the time of the call, so no text or selection is kept here. Selections set by
 * assistive technology go back to the field through setSelectionPositions. The static announce
 * helpers send update events for a field and return at once while accessibility is inactive.
 */
#include "widgets/readoutfieldaccessible.h"

#include "widgets/readoutfield.h"

#include <QAccessibleEvent>

#include <algorithm>
#include <climits>

namespace Widgets {
namespace {

// A screen reader speaks a changed line from its start; beyond this many
// units the event would only flood the bus. The whole line stays readable
// through the text interface.
constexpr qsizetype kAnnouncedLength = 10000;

// Qt's text interface counts in int, so larger positions are clamped to INT_MAX instead of
// wrapping; e.g. 3,000,000,000 is reported as 2,147,483,647, while smaller values pass through
// unchanged.
int toOffset(qsizetype position)
{
    return static_cast<int>(std::min<qsizetype>(position, INT_MAX));
}

// Returns an interface only for ReadoutField objects and nullptr for anything else, leaving those
// objects to other factories.
QAccessibleInterface* makeInterface(const QString& /*className*/, QObject* object)
{
    if (auto* field = qobject_cast<ReadoutField*>(object))
        return new ReadoutFieldAccessible(field);
    return nullptr;
}

}  // namespace

ReadoutFieldAccessible::ReadoutFieldAccessible(ReadoutField* field)
    : QAccessibleWidget(field, QAccessible::EditableText)
{
}

void ReadoutFieldAccessible::installFactory()
{
    // The function-local static runs the lambda only once, even across threads, so repeated calls
    // register the factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(&makeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void ReadoutFieldAccessible::announceTextReplaced(ReadoutField* field, const QString& before)
{
    if (!QAccessible::isActive())
        return;
    // Both texts are cut to their first kAnnouncedLength UTF-16 units, so the event reports a
    // change starting at offset 0 that covers at most 10000 units of the old and the new line.
    QAccessibleTextUpdateEvent event(field, 0, before.left(kAnnouncedLength),
                                     field->displayText().left(kAnnouncedLength));
    event.setCursorPosition(toOffset(field->cursorPosition()));
    QAccessible::updateAccessibility(&event);
}

void ReadoutFieldAccessible::announceSelection(ReadoutField* field)
{
    if (!QAccessible::isActive())
        return;
    const int cursor = toOffset(field->cursorPosition());
    const int anchor = toOffset(field->anchorPosition());
    // The event wants start not above end, while the caret may sit at either end; e.g. anchor 8
    // and cursor 3 give a selection of 3..8 with the caret at 3.
    QAccessibleTextSelectionEvent selection(field, std::min(cursor, anchor), std::max(cursor, anchor));
    selection.setCursorPosition(cursor);
    QAccessible::updateAccessibility(&selection);
}

ReadoutField* ReadoutFieldAccessible::field() const
{
    return static_cast<ReadoutField*>(widget());
}

void* ReadoutFieldAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State ReadoutFieldAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.selectableText = true;
    return state;
}

QString ReadoutFieldAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return field()->displayText();
    return QAccessibleWidget::text(type);
}

// Both outputs are zeroed first, so any index other than 0, or a caret with nothing selected,
// reads back as 0..0.
void ReadoutFieldAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
    if (selectionIndex != 0 || selectionCount() == 0)
        return;
    const qsizetype cursor = field()->cursorPosition();
    const qsizetype anchor = field()->anchorPosition();
    *startOffset = toOffset(std::min(cursor, anchor));
    *endOffset = toOffset(std::max(cursor, anchor));
}

int ReadoutFieldAccessible::selectionCount() const
{
    // A caret with an empty selection counts as no selection, so the count is only ever 0 or 1.
    return field()->cursorPosition() != field()->anchorPosition() ? 1 : 0;
}

void ReadoutFieldAccessible::addSelection(int startOffset, int endOffset)
{
    // One line has one selection: a new one replaces it.
    setSelection(0, startOffset, endOffset);
}

void ReadoutFieldAccessible::removeSelection(int selectionIndex)
{
    // Collapses the selection onto the caret rather than onto the anchor.
    if (selectionIndex == 0)
        setCursorPosition(toOffset(field()->cursorPosition()));
}

void ReadoutFieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        field()->setSelectionPositions(startOffset, endOffset);
}

int ReadoutFieldAccessible::cursorPosition() const
{
    return toOffset(field()->cursorPosition());
}

void ReadoutFieldAccessible::setCursorPosition(int position)
{
    // Passing the same value as anchor and cursor clears any selection and leaves only the caret
    // there.
    field()->setSelectionPositions(position, position);
}

QString ReadoutFieldAccessible::text(int startOffset, int endOffset) const
{
    const QString& line = field()->displayText();
    // Clamping turns out-of-range or reversed requests into a shorter or empty string; e.g. 5..2
    // on a 10-unit line raises to up to 5 and returns an empty string.
    const qsizetype from = std::clamp<qsizetype>(startOffset, 0, line.size());
    const qsizetype to = std::clamp<qsizetype>(endOffset, from, line.size());
    return line.mid(from, to - from);
}

int ReadoutFieldAccessible::characterCount() const
{
    return toOffset(field()->displayText().size());
}

QRect ReadoutFieldAccessible::characterRect(int offset) const
{
    // Offsets outside the line, and every offset on an empty line, give an empty rectangle.
    if (offset < 0 || offset >= characterCount())
        return {};
    const QRect box = field()->characterRect(offset);
    // The field gives the box in its own coordinates; Qt wants screen coordinates, so the box is
    // shifted by the field's global origin.
    return box.translated(field()->mapToGlobal(QPoint(0, 0)));
}

int ReadoutFieldAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint local = field()->mapFromGlobal(point);
    // Points outside the field give -1 instead of the nearest caret position.
    if (!field()->rect().contains(local))
        return -1;
    return toOffset(field()->positionAtPoint(local));
}

void ReadoutFieldAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The far end is scrolled into view first and the near end last, so when the substring doesn't
    // fit, the lower index is the one left in view.
    field()->ensureVisible(std::max(startIndex, endIndex));
    field()->ensureVisible(std::min(startIndex, endIndex));
}

QString ReadoutFieldAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // The line is plain text: one run without attributes covers it.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

}  // namespace Widgets
