#pragma once

#include "widgets/textview.h"

#include <QPointF>
#include <QRectF>

#include <cstddef>
#include <optional>

class QPainter;

namespace Widgets {

// Paints the segments of a TextView that are in view: tints, the text, the
// selection (only while the view has the focus), the caret and whatever
// the segment painter adds; and answers the geometry questions of the
// view's top-down layout (which offset is at a point, where an offset is,
// how to scroll to it).
class TextRenderer {
public:
    explicit TextRenderer(TextView& view);

    void paint(QPainter& painter);
    void setSegmentPainter(TextView::SegmentPainter painter) { mSegmentPainter = std::move(painter); }

    // Returns the cluster edge nearest to a point in the viewport.
    std::size_t offsetAt(const QPointF& point);
    // Returns the cluster drawn under a point in the viewport (its box in
    // viewport coordinates), or nothing where no character is drawn.
    std::optional<TextView::DrawnCharacter> clusterAt(const QPointF& point);
    // Returns the caret rectangle of offset in viewport coordinates (empty
    // when it is scrolled out of view).
    QRectF caretRect(std::size_t offset);
    // Returns the x of offset's caret within its row.
    double xOf(std::size_t offset);
    // Returns the offset in the row above (rows < 0) or below at x, or the
    // text's start (end) when there is no such row.
    std::size_t offsetInRow(std::size_t offset, int rows, double x);
    // Returns the first and last caret positions of offset's row.
    std::size_t rowStart(std::size_t offset);
    std::size_t rowEnd(std::size_t offset);
    // Returns how many rows fit into the viewport.
    int rowsPerPage();

    void scrollRows(int rows);
    void ensureVisible(std::size_t offset);

    // Space between the viewport's sides and the text, as in Qt's editors.
    static constexpr double kSidePadding = 4;

private:
    struct RowRef {
        SegmentRef segment;
        int row = 0;
    };
    RowRef rowOf(std::size_t offset);
    bool stepRow(RowRef& row, int direction);
    double rowHeight(const RowRef& row);
    std::string_view bytesOf(const LaidSegment& laid) const;
    void paintSegment(QPainter& painter, LaidSegment& laid, const QPointF& origin, bool endsLine);
    void paintCaret(QPainter& painter, LaidSegment& laid, const QPointF& origin);

    TextView& mView;
    TextView::SegmentPainter mSegmentPainter;
};

}  // namespace Widgets
