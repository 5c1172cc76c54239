#pragma once

#include <QBrush>
#include <QFont>
#include <QString>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class QPainter;
class QTextLayout;

namespace Widgets {

// The layout of one very long line, built piece by piece: the line is cut
// into chunks of a few hundred characters that are shaped only when they
// are shown or passed over, so the cost follows what is looked at, not the
// line's length. Positions are UTF-16 indexes; x runs from the line's start.
class LongLineLayout {
public:
    LongLineLayout();
    ~LongLineLayout();

    // Replaces the line; nothing is shaped until it is needed.
    void setText(const QString& text);
    const QString& text() const;
    // Changes the font; the chunks are shaped again when next needed.
    void setFont(const QFont& font);

    // Returns the height of the line in the current font.
    double lineHeight();
    // Returns the x of the caret at position.
    double xOf(qsizetype position);
    // Returns the caret position nearest to x.
    qsizetype positionAtX(double x);
    // Returns the caret position one character (cluster) further on.
    qsizetype nextPosition(qsizetype position);
    // Returns the caret position one character (cluster) back.
    qsizetype previousPosition(qsizetype position);
    // Returns the whole line's width if the line ends before x; measures the
    // line no further than x, so the answer is empty for a longer line.
    std::optional<double> widthIfEndsBefore(double x);

    struct Selection {
        qsizetype from = 0;
        qsizetype to = 0;
        QBrush background;
        QBrush foreground;
    };
    // Draws the part of the line between x = fromX and toX, the line's start
    // at (left, top), with the selection's characters highlighted.
    void draw(QPainter* painter, double left, double top, double fromX, double toX,
              const Selection& selection);

private:
    void splitIntoChunks();
    void forget();
    int chunkCount() const;
    int chunkOf(qsizetype position) const;
    int chunkAtX(double x);
    void measureThrough(int chunk);
    QTextLayout& layoutOf(int chunk);

    QString mText;
    QFont mFont;
    std::vector<qsizetype> mChunkStart;  // chunk i spans [start[i], start[i+1])
    std::vector<double> mChunkX;         // left edge of each measured chunk
    std::unordered_map<int, std::unique_ptr<QTextLayout>> mLayouts;
};

}  // namespace Widgets
