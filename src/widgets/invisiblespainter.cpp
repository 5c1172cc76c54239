/*
 * Places and paints labels for invisible characters and for a line's break. `place` maps each
 * label's byte range to UTF-16 positions and finds its `QTextLine`. It centres a box at the top of
 * that row and tracks the row's right edge so later labels are pushed past earlier ones; the
 * line-end name goes after the last row. `paint` calls `place` and draws ticks, rounded boxes and
 * text, then restores the painter. Both derive the label font from the layout's font, so the sizes
 * measured are the sizes drawn.
 */
#include "widgets/invisiblespainter.h"

#include "text/invisibles.h"
#include "widgets/utf16cursor.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace Widgets::InvisiblesPainter {
namespace {

// Horizontal room on each side of a label's text inside its box.
constexpr double kPadding = 2;
// Space between neighbouring labels, and between the text end and the line-end label.
constexpr double kGap = 1;
constexpr double kMinimumLabelPixels = 8;
constexpr double kLabelShareOfRow = 0.22;

const QColor kCharacterInk(0x9A, 0x4B, 0x00);
const QColor kCharacterFill(0xFF, 0xF1, 0xD6, 0xE6);
const QColor kBreakInk(0x3C, 0x5A, 0x82);
const QColor kBreakFill(0xE4, 0xEC, 0xF7, 0xE6);

// Labels are small enough to sit in the top of a row without covering its
// glyphs' middle, and never smaller than readable.
QFont labelFont(const QTextLayout& layout)
{
    const double rowHeight = QFontMetricsF(layout.font()).height();
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    // Example: a row 20 pixels high gives 4.4, which is raised to the 8-pixel floor; a row 50
    // pixels high gives 11.
    font.setPixelSize(int(std::lround(std::max(kMinimumLabelPixels, rowHeight * kLabelShareOfRow))));
    return font;
}

QSizeF boxSize(const QFontMetricsF& metrics, const QString& text)
{
    // A box is the text's advance plus 4 pixels wide and one label line high.
    return {metrics.horizontalAdvance(text) + 2 * kPadding, metrics.height()};
}

std::optional<PlacedLabel> placeLineEnd(const QTextLayout& layout, LineBreak::Kind kind,
                                        const QFontMetricsF& metrics)
{
    const QString text = QString::fromLatin1(LineBreak::name(kind));
    const QSizeF size = boxSize(metrics, text);
    // A layout with no lines gets its end label at the origin, shifted by the gap.
    if (layout.lineCount() == 0)
        return PlacedLabel{QRectF(QPointF(kGap, 0), size), text, true, {}};
    const QTextLine last = layout.lineAt(layout.lineCount() - 1);
    // The cursor x at the text's length is where the last row ends. In right-to-left text that end
    // is on the left, so the box goes to its left.
    const double end = last.cursorToX(int(layout.text().size()));
    const bool rightToLeft = layout.textOption().textDirection() == Qt::RightToLeft;
    const double left = rightToLeft ? end - kGap - size.width() : end + kGap;
    // Centres the box vertically on the last row.
    const double top = last.y() + (last.height() - size.height()) / 2;
    return PlacedLabel{QRectF(QPointF(left, top), size), text, true, {}};
}

}  // namespace

std::vector<PlacedLabel> place(const QTextLayout& layout, std::string_view bytes,
                               std::optional<LineBreak::Kind> lineEnd)
{
    std::vector<PlacedLabel> placed;
    const QFontMetricsF metrics(labelFont(layout));
    Utf16Cursor cursor(bytes);
    // No real line has number -1, so the first label always resets the row state.
    int row = -1;
    double rowRight = 0;
    for (const auto& label : Invisibles::labelsIn(bytes)) {
        // Break labels from `labelsIn` are skipped; a break is shown only through `lineEnd`.
        if (label.lineBreak)
            continue;
        const int from = cursor.indexAt(label.offset);
        const int to = cursor.indexAt(label.offset + label.length);
        const QTextLine line = layout.lineForTextPosition(from);
        // A position that no laid-out line holds gets no label.
        if (!line.isValid())
            continue;
        // A label never starts left of its row, where the view would cut it
        // (a leading U+FEFF sits at the very edge).
        if (line.lineNumber() != row) {
            row = line.lineNumber();
            // Starting one gap left of the row means the max below never lets a label begin left
            // of `line.x()`.
            rowRight = line.x() - kGap;
        }
        const double x = line.cursorToX(from);
        // `abs` keeps the width positive in right-to-left runs, where the x of `to` lies left of
        // the x of `from`.
        const double width = std::abs(line.cursorToX(to) - x);
        const double centre = (x + line.cursorToX(to)) / 2;
        const QString text = QString::fromStdString(label.text);
        const QSizeF size = boxSize(metrics, text);
        // Example: centre 10 and a box 20 wide give left 0. If the previous label in this row
        // ended at 15, left becomes 16.
        const double left = std::max(centre - size.width() / 2, rowRight + kGap);
        rowRight = left + size.width();
        const QRectF box(QPointF(left, line.y()), size);
        // A character narrower than a pixel gets a tick at its x, from the box's foot down to the
        // bottom of the row.
        const QLineF tick = width < 1 ? QLineF(x, box.bottom(), x, line.y() + line.height()) : QLineF();
        placed.push_back({box, text, false, tick});
    }
    if (lineEnd) {
        // The line-end label is appended last, so it is drawn after the character labels.
        if (auto end = placeLineEnd(layout, *lineEnd, metrics))
            placed.push_back(*end);
    }
    return placed;
}

void paint(QPainter& painter, const QTextLayout& layout, const QPointF& origin,
           std::string_view bytes, std::optional<LineBreak::Kind> lineEnd)
{
    const std::vector<PlacedLabel> labels = place(layout, bytes, lineEnd);
    // With nothing to draw, the painter is not touched at all.
    if (labels.empty())
        return;
    // `save` and `restore` keep the pen, brush, font and antialiasing from reaching the caller's
    // later painting.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(labelFont(layout));
    for (const PlacedLabel& label : labels) {
        // `place` works in layout coordinates; the layout was drawn at `origin`, so each shape is
        // moved by it.
        const QRectF box = label.box.translated(origin);
        const QColor ink = label.lineBreak ? kBreakInk : kCharacterInk;
        painter.setPen(QPen(ink, 1));
        if (!label.tick.isNull())
            painter.drawLine(label.tick.translated(origin));
        painter.setBrush(label.lineBreak ? kBreakFill : kCharacterFill);
        // Inset by half a pixel so the 1-pixel outline lies inside the box rather than across its
        // edge.
        painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        painter.drawText(box, Qt::AlignCenter, label.text);
    }
    painter.restore();
}

}  // namespace Widgets::InvisiblesPainter
