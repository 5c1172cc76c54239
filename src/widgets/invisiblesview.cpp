/*
 * Switches invisible-character labels on or off for a `TextView` by installing or removing a
 * segment painter, then repaints the viewport.
 */
#include "widgets/invisiblesview.h"

#include "text/linebreak.h"
#include "widgets/invisiblespainter.h"
#include "widgets/textview.h"

#include <optional>
#include <string_view>

namespace Widgets {

void ShowInvisibles(TextView& view, bool shown)
{
    if (!shown) {
        view.setSegmentPainter(nullptr);
        view.viewport()->update();
        return;
    }
    // The painter reads `view.utf8()` at each paint, so edits show without reinstalling it. `view`
    // is captured by reference.
    view.setSegmentPainter([&view](QPainter& painter, const TextView::PaintedSegment& segment) {
        const std::string_view text = view.utf8();
        std::optional<LineBreak::Kind> lineEnd;
        if (segment.endsLine) {
            // Only a segment that ends a line asks for the break found at its end; when none is
            // found, no end label is drawn.
            if (const auto lineBreak = LineBreak::at(text, segment.to))
                lineEnd = lineBreak->kind;
        }
        InvisiblesPainter::paint(painter, *segment.layout, segment.origin,
                                 text.substr(segment.from, segment.to - segment.from), lineEnd);
    });
    view.viewport()->update();
}

}  // namespace Widgets
