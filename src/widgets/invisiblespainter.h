#pragma once

#include "text/linebreak.h"

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>
#include <string_view>
#include <vector>

class QPainter;
class QTextLayout;

namespace Widgets {

// Draws small labels for invisible characters and for the line break that
// ends a line, over text already laid out. It only reads the layout, so no
// glyph moves when labels are shown or hidden.
namespace InvisiblesPainter {

struct PlacedLabel {
    QRectF box;          // in the layout's coordinates
    QString text;
    bool lineBreak;
    // For a character that takes no room, a tick from the label down to
    // the row's foot marks where it is; empty otherwise.
    QLineF tick;
};

// Returns where the labels for bytes (the UTF-8 that layout shows) go: a
// character's label at the top of its row, centred over the character and
// pushed right past the previous label of that row rather than covering it;
// lineEnd's name after the end of the last row.
std::vector<PlacedLabel> place(const QTextLayout& layout, std::string_view bytes,
                               std::optional<LineBreak::Kind> lineEnd);

// Paints the labels of place() with the layout drawn at origin.
void paint(QPainter& painter, const QTextLayout& layout, const QPointF& origin,
           std::string_view bytes, std::optional<LineBreak::Kind> lineEnd);

}  // namespace InvisiblesPainter
}  // namespace Widgets
