/*
 * Draws a TextView's visible segments and answers positional questions about them, working through
 * the view's TextLayoutCache, its top position (the segment mTop and the row mTopRow within it)
 * and its horizontal scroll mScrollX. Geometry works on RowRef, a segment plus one of its laid-out
 * rows. rowOf finds an offset's row and stepRow walks rows across segments and lines; callers walk
 * down from the top row, adding row heights, to relate a y to a row. Buffer byte offsets become
 * UTF-16 indexes for QTextLayout through utf16Index and come back through byteOffset. The renderer
 * reads and writes the view's private state directly.
 */
#include "widgets/textrenderer.h"

#include "text/graphemes.h"
#include "text/utf8.h"

#include <QPainter>
#include <QTextLine>

#include <algorithm>
#include <cmath>

namespace Widgets {

TextRenderer::TextRenderer(TextView& view)
    : mView(view)
{
}

std::string_view TextRenderer::bytesOf(const LaidSegment& laid) const
{
    // The buffer bytes the segment's layout was built from; offsets in the layout are relative to
    // laid.from.
    return std::string_view(mView.mBuffer.text()).substr(laid.from, laid.to - laid.from);
}

void TextRenderer::paint(QPainter& painter)
{
    // The top row of mTop is drawn at y 0; rows above it get a negative y. With mTopRow 2 and rows
    // at 0, 18 and 36, y starts at -36.
    const QRect area = mView.viewport()->rect();
    painter.fillRect(area, mView.palette().color(QPalette::Base));
    TextLayoutCache& layouts = mView.mLayouts;
    SegmentRef segment = mView.mTop;
    LaidSegment* laid = &layouts.laidOut(segment);
    // mTopRow is clamped to the segment's rows, and to 0 for a layout with none.
    const int topRow = std::clamp(mView.mTopRow, 0, std::max(0, laid->layout.lineCount() - 1));
    double y = laid->layout.lineCount() > 0 ? -laid->layout.lineAt(topRow).y() : 0;
    const double x = kSidePadding - mView.mScrollX;
    while (true) {
        // Tells the segment painter whether this segment is the last of its line.
        const bool endsLine = segment.index + 1 == layouts.segmentCount(segment.line);
        paintSegment(painter, *laid, QPointF(x, y), endsLine);
        y += laid->height;
        // Stops at the viewport's bottom or after the text's last segment.
        if (y >= area.height() || !layouts.next(segment))
            break;
        // laidOut may drop earlier layouts, so laid is fetched again for each segment instead of
        // being kept.
        laid = &layouts.laidOut(segment);
    }
}

// Builds the extra format ranges, tints first and then the selection, clipped to the segment and
// converted to UTF-16. It draws the layout with them, then lets the segment painter add to it,
// then draws the caret.
void TextRenderer::paintSegment(QPainter& painter, LaidSegment& laid, const QPointF& origin, bool endsLine)
{
    const std::string_view bytes = bytesOf(laid);
    QList<QTextLayout::FormatRange> ranges;
    const auto rangeOver = [&](std::size_t from, std::size_t to) {
        QTextLayout::FormatRange range;
        // Clamping to the segment's byte range makes a selection of 100..5000 over a window of
        // 2048..4096 become local bytes 0..2048.
        const std::size_t start = std::clamp(from, laid.from, laid.to) - laid.from;
        const std::size_t end = std::clamp(to, laid.from, laid.to) - laid.from;
        range.start = TextLayoutCache::utf16Index(bytes, start);
        range.length = TextLayoutCache::utf16Index(bytes, end) - range.start;
        return range;
    };
    for (const TextView::Tint& tint : mView.tintsIn(laid.from, laid.to)) {
        // Empty or inverted tints are skipped.
        if (tint.to <= tint.from)
            continue;
        QTextLayout::FormatRange range = rangeOver(tint.from, tint.to);
        range.format.setBackground(tint.colour);
        ranges.append(range);
    }
    // The selection is hidden while another control has the focus.
    if (mView.hasFocus() && mView.hasSelection() && mView.selectionStart() < laid.to
        && mView.selectionEnd() > laid.from) {
        QTextLayout::FormatRange range = rangeOver(mView.selectionStart(), mView.selectionEnd());
        range.format.setBackground(mView.palette().brush(QPalette::Highlight));
        range.format.setForeground(mView.palette().brush(QPalette::HighlightedText));
        ranges.append(range);
    }
    painter.setPen(mView.palette().color(QPalette::Text));
    laid.layout.draw(&painter, origin, ranges);
    if (mSegmentPainter)
        mSegmentPainter(painter, {&laid.layout, laid.from, laid.to, endsLine, origin});
    // A caret on a cut between windows lies in the byte ranges of both windows; comparing
    // segmentOf results draws it only in the later one, the one segmentOf picks.
    if (mView.hasFocus() && mView.mCaret >= laid.from && mView.mCaret <= laid.to
        && mView.mLayouts.segmentOf(mView.mCaret) == mView.mLayouts.segmentOf(laid.from))
        paintCaret(painter, laid, origin);
}

void TextRenderer::paintCaret(QPainter& painter, LaidSegment& laid, const QPointF& origin)
{
    const std::string_view bytes = bytesOf(laid);
    const std::size_t local = mView.mCaret - laid.from;
    const int index = TextLayoutCache::utf16Index(bytes, local);
    painter.setPen(mView.palette().color(QPalette::Text));
    // Draws a caret one pixel wide at the caret's UTF-16 index.
    laid.layout.drawCursor(&painter, origin, index, 1);
    // A caret between the code points of one cluster: a bar under the
    // cluster shows which one it stands in.
    if (!Graphemes::isEdge(bytes, local)) {
        // Spans the caret's cluster. min and max handle right-to-left rows, where the end's x lies
        // left of the start's; the bar is at least 2 pixels wide and sits on the row's bottom.
        const std::size_t start = Graphemes::previous(bytes, local);
        const std::size_t end = Graphemes::next(bytes, local);
        const QTextLine row = laid.layout.lineForTextPosition(index);
        if (row.isValid()) {
            const double left = row.cursorToX(TextLayoutCache::utf16Index(bytes, start));
            const double right = row.cursorToX(TextLayoutCache::utf16Index(bytes, end));
            const QRectF bar(origin.x() + std::min(left, right), origin.y() + row.y() + row.height() - 2,
                             std::max(2.0, std::abs(right - left)), 2);
            painter.fillRect(bar, mView.palette().brush(QPalette::Highlight));
        }
    }
}

TextRenderer::RowRef TextRenderer::rowOf(std::size_t offset)
{
    TextLayoutCache& layouts = mView.mLayouts;
    RowRef ref{layouts.segmentOf(offset), 0};
    LaidSegment& laid = layouts.laidOut(ref.segment);
    const int index = TextLayoutCache::utf16Index(bytesOf(laid), offset - laid.from);
    const QTextLine row = laid.layout.lineForTextPosition(index);
    // Without a valid row for the index, the last row is used, or row 0 when the layout has none.
    ref.row = row.isValid() ? row.lineNumber() : std::max(0, laid.layout.lineCount() - 1);
    return ref;
}

// Moves one row down (direction > 0) or up, crossing into the next segment's first row or the
// previous one's last. It returns false with row unchanged at the text's ends; counting rows lays
// segments out.
bool TextRenderer::stepRow(RowRef& row, int direction)
{
    TextLayoutCache& layouts = mView.mLayouts;
    if (direction > 0) {
        if (row.row + 1 < layouts.laidOut(row.segment).layout.lineCount()) {
            ++row.row;
            return true;
        }
        if (!layouts.next(row.segment))
            return false;
        row.row = 0;
        return true;
    }
    if (row.row > 0) {
        --row.row;
        return true;
    }
    if (!layouts.previous(row.segment))
        return false;
    row.row = std::max(0, layouts.laidOut(row.segment).layout.lineCount() - 1);
    return true;
}

double TextRenderer::rowHeight(const RowRef& row)
{
    const QTextLayout& layout = mView.mLayouts.laidOut(row.segment).layout;
    // A row number beyond the layout's rows has no height.
    return row.row < layout.lineCount() ? layout.lineAt(row.row).height() : 0;
}

std::size_t TextRenderer::offsetAt(const QPointF& point)
{
    TextLayoutCache& layouts = mView.mLayouts;
    RowRef row{mView.mTop, mView.mTopRow};
    double y = 0;
    // Walks down from the top row until the row that holds point.y. A point below the text stays
    // on the last row, and one above the viewport stays on the top row.
    while (point.y() >= y + rowHeight(row)) {
        y += rowHeight(row);
        if (!stepRow(row, 1))
            break;
    }
    LaidSegment& laid = layouts.laidOut(row.segment);
    if (laid.layout.lineCount() == 0)
        return laid.from;
    const QTextLine line = laid.layout.lineAt(std::min(row.row, laid.layout.lineCount() - 1));
    // Viewport x becomes layout x by removing the side padding and adding the horizontal scroll;
    // CursorBetweenCharacters answers the nearest caret position.
    const int index = line.xToCursor(point.x() - kSidePadding + mView.mScrollX, QTextLine::CursorBetweenCharacters);
    return laid.from + TextLayoutCache::byteOffset(bytesOf(laid), index);
}

std::optional<TextView::DrawnCharacter> TextRenderer::clusterAt(const QPointF& point)
{
    if (point.y() < 0)
        return std::nullopt;
    RowRef row{mView.mTop, mView.mTopRow};
    double y = 0;
    while (point.y() >= y + rowHeight(row)) {
        y += rowHeight(row);
        // Unlike offsetAt, a point below the text gives nothing.
        if (!stepRow(row, 1))
            return std::nullopt;
    }
    LaidSegment& laid = mView.mLayouts.laidOut(row.segment);
    if (row.row >= laid.layout.lineCount())
        return std::nullopt;
    const std::string_view bytes = bytesOf(laid);
    const QTextLine line = laid.layout.lineAt(row.row);
    const double origin = kSidePadding - mView.mScrollX;
    const double x = point.x() - origin;
    // The cluster from..to when it is drawn over x; xToCursor answers the
    // nearest character even beside the text (past a row's end, left of
    // its start), which must not count.
    const auto drawnUnder = [&](std::size_t from, std::size_t to) -> std::optional<TextView::DrawnCharacter> {
        const double left = line.cursorToX(TextLayoutCache::utf16Index(bytes, from));
        const double right = line.cursorToX(TextLayoutCache::utf16Index(bytes, to));
        if (x < std::min(left, right) || x >= std::max(left, right))
            return std::nullopt;
        const QRectF box(origin + std::min(left, right), y, std::abs(right - left), line.height());
        return TextView::DrawnCharacter{laid.from + from, laid.from + to, box.toAlignedRect()};
    };
    // byteOffset of the character under x, moved back to the start of its cluster when it falls
    // inside one.
    std::size_t start = std::min(
        TextLayoutCache::byteOffset(bytes, line.xToCursor(x, QTextLine::CursorOnCharacter)), bytes.size());
    if (!Graphemes::isEdge(bytes, start))
        start = Graphemes::previous(bytes, start);
    // Over a ligature Qt may answer its first character wherever the point
    // is: the few clusters one glyph can join are tried on either side.
    constexpr int kLigatureReach = 4;
    // Tries up to kLigatureReach clusters forward from the start, then as many backward, and
    // returns the first one whose x range holds the point.
    std::size_t from = start;
    for (int step = 0; step < kLigatureReach && from < bytes.size(); ++step) {
        const std::size_t to = Graphemes::next(bytes, from);
        if (auto drawn = drawnUnder(from, to))
            return drawn;
        from = to;
    }
    std::size_t to = start;
    for (int step = 0; step < kLigatureReach && to > 0; ++step) {
        from = Graphemes::previous(bytes, to);
        if (auto drawn = drawnUnder(from, to))
            return drawn;
        to = from;
    }
    return std::nullopt;
}

// Walks down from the top row to the offset's row. It returns an empty rectangle when the walk
// passes the viewport's height or the text's end, which also happens when the row lies above the
// top.
QRectF TextRenderer::caretRect(std::size_t offset)
{
    const RowRef target = rowOf(offset);
    RowRef row{mView.mTop, mView.mTopRow};
    double y = 0;
    const int viewHeight = mView.viewport()->height();
    while (!(row.segment == target.segment && row.row == target.row)) {
        y += rowHeight(row);
        if (y > viewHeight || !stepRow(row, 1))
            return {};
    }
    return QRectF(kSidePadding - mView.mScrollX + xOf(offset), y, 1, rowHeight(row));
}

double TextRenderer::xOf(std::size_t offset)
{
    const RowRef ref = rowOf(offset);
    LaidSegment& laid = mView.mLayouts.laidOut(ref.segment);
    if (laid.layout.lineCount() == 0)
        return 0;
    const int index = TextLayoutCache::utf16Index(bytesOf(laid), offset - laid.from);
    // x within the row, without side padding or scroll.
    return laid.layout.lineAt(ref.row).cursorToX(index);
}

// x is in layout coordinates, as xOf returns, so moving over rows keeps the caret's column.
// Running out of rows gives the buffer's end going down and 0 going up.
std::size_t TextRenderer::offsetInRow(std::size_t offset, int rows, double x)
{
    RowRef row = rowOf(offset);
    for (int step = 0; step < std::abs(rows); ++step) {
        if (!stepRow(row, rows > 0 ? 1 : -1))
            return rows > 0 ? mView.mBuffer.size() : 0;
    }
    LaidSegment& laid = mView.mLayouts.laidOut(row.segment);
    if (laid.layout.lineCount() == 0)
        return laid.from;
    const int index = laid.layout.lineAt(row.row).xToCursor(x, QTextLine::CursorBetweenCharacters);
    return laid.from + TextLayoutCache::byteOffset(bytesOf(laid), index);
}

std::size_t TextRenderer::rowStart(std::size_t offset)
{
    const RowRef ref = rowOf(offset);
    LaidSegment& laid = mView.mLayouts.laidOut(ref.segment);
    if (laid.layout.lineCount() == 0)
        return laid.from;
    return laid.from + TextLayoutCache::byteOffset(bytesOf(laid), laid.layout.lineAt(ref.row).textStart());
}

std::size_t TextRenderer::rowEnd(std::size_t offset)
{
    const RowRef ref = rowOf(offset);
    LaidSegment& laid = mView.mLayouts.laidOut(ref.segment);
    if (laid.layout.lineCount() == 0)
        return laid.to;
    const QTextLine line = laid.layout.lineAt(ref.row);
    std::size_t end = laid.from + TextLayoutCache::byteOffset(bytesOf(laid), line.textStart() + line.textLength());
    // A wrapped row ends before the blank it wrapped at, so End stays on it.
    if (ref.row + 1 < laid.layout.lineCount() && end > laid.from)
        end = laid.from + Graphemes::previous(bytesOf(laid), end - laid.from);
    return end;
}

int TextRenderer::rowsPerPage()
{
    // Only the top row's height is used, taken as at least 1, and the result is at least one row.
    const double height = std::max(1.0, rowHeight({mView.mTop, mView.mTopRow}));
    return std::max(1, static_cast<int>(mView.viewport()->height() / height));
}

void TextRenderer::scrollRows(int rows)
{
    RowRef row{mView.mTop, mView.mTopRow};
    for (int step = 0; step < std::abs(rows); ++step) {
        // Scrolling stops at the text's first or last row.
        if (!stepRow(row, rows > 0 ? 1 : -1))
            break;
    }
    mView.mTop = row.segment;
    mView.mTopRow = row.row;
}

void TextRenderer::ensureVisible(std::size_t offset)
{
    const RowRef target = rowOf(offset);
    const int viewHeight = mView.viewport()->height();
    const RowRef top{mView.mTop, mView.mTopRow};
    // Is the target at or below the top, and within the view?
    RowRef row = top;
    double y = 0;
    bool found = false;
    // The target counts as visible when its row fits inside the viewport, or when it is the top
    // row even if that row is taller than the view.
    while (y < viewHeight) {
        if (row.segment == target.segment && row.row == target.row) {
            found = y + rowHeight(row) <= viewHeight || y == 0;
            break;
        }
        y += rowHeight(row);
        if (!stepRow(row, 1))
            break;
    }
    if (!found) {
        // Put the target row at the bottom when it lies below, at the top
        // when it lies above: walk up from it while rows fit.
        const bool below = [&] {
            // Compares positions by line, then window, then row.
            if (target.segment.line != top.segment.line)
                return target.segment.line > top.segment.line;
            if (target.segment.index != top.segment.index)
                return target.segment.index > top.segment.index;
            return target.row > top.row;
        }();
        RowRef first = target;
        // Walking up from a target below, rows are added while they fit, so the target ends as the
        // bottom row; a target above becomes the top row.
        if (below) {
            double used = rowHeight(first);
            RowRef above = first;
            while (stepRow(above, -1) && used + rowHeight(above) <= viewHeight) {
                used += rowHeight(above);
                first = above;
            }
        }
        mView.mTop = first.segment;
        mView.mTopRow = first.row;
    }
    // Only unwrapped text scrolls sideways. With a viewport 400 wide the text width is 392; an x
    // of 500 with mScrollX 0 gives mScrollX 109.
    if (!mView.mWraps) {
        const double x = xOf(offset);
        const double width = mView.viewport()->width() - 2 * kSidePadding;
        if (x < mView.mScrollX)
            mView.mScrollX = static_cast<int>(x);
        else if (x > mView.mScrollX + width)
            mView.mScrollX = static_cast<int>(x - width + 1);
    }
}

}  // namespace Widgets
