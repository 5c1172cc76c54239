#include "widgets/longlinelayout.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace Widgets {

namespace {

// Long enough that a view needs only a few chunks, short enough that
// shaping one is cheap.
constexpr qsizetype kChunkLength = 256;
// How far back a chunk's end may move to land after a blank.
constexpr qsizetype kChunkSlack = 64;
// Shaped chunks kept at once; a view needs a handful.
constexpr std::size_t kLayoutCacheSize = 64;
// Wider than any chunk, so nothing wraps.
constexpr double kUnboundedWidth = 1e7;

bool startsCluster(const QString& text, qsizetype index)
{
    const QChar c = text.at(index);
    return !c.isLowSurrogate() && !c.isMark() && c.unicode() != 0x200D;
}

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

}  // namespace

LongLineLayout::LongLineLayout()
{
    splitIntoChunks();
}

LongLineLayout::~LongLineLayout() = default;

void LongLineLayout::setText(const QString& text)
{
    mText = text;
    splitIntoChunks();
}

const QString& LongLineLayout::text() const
{
    return mText;
}

void LongLineLayout::setFont(const QFont& font)
{
    mFont = font;
    forget();
}

double LongLineLayout::lineHeight()
{
    return layoutOf(0).lineAt(0).height();
}

double LongLineLayout::xOf(qsizetype position)
{
    const int chunk = chunkOf(position);
    measureThrough(chunk);
    const int local = int(position - mChunkStart[chunk]);
    return mChunkX[chunk] + layoutOf(chunk).lineAt(0).cursorToX(local);
}

qsizetype LongLineLayout::positionAtX(double x)
{
    const int chunk = chunkAtX(std::max(0.0, x));
    const QTextLine line = layoutOf(chunk).lineAt(0);
    return mChunkStart[chunk] + line.xToCursor(x - mChunkX[chunk], QTextLine::CursorBetweenCharacters);
}

qsizetype LongLineLayout::nextPosition(qsizetype position)
{
    if (position >= mText.size())
        return mText.size();
    const int chunk = chunkOf(position);
    const int local = int(position - mChunkStart[chunk]);
    return mChunkStart[chunk] + layoutOf(chunk).nextCursorPosition(local);
}

qsizetype LongLineLayout::previousPosition(qsizetype position)
{
    if (position <= 0)
        return 0;
    const int chunk = chunkOf(position - 1);
    const int local = int(position - mChunkStart[chunk]);
    return mChunkStart[chunk] + layoutOf(chunk).previousCursorPosition(local);
}

std::optional<double> LongLineLayout::widthIfEndsBefore(double x)
{
    chunkAtX(x);
    if (int(mChunkX.size()) > chunkCount() && mChunkX.back() <= x)
        return mChunkX.back();
    return std::nullopt;
}

void LongLineLayout::draw(QPainter* painter, double left, double top, double fromX, double toX,
                          const Selection& selection)
{
    for (int chunk = chunkAtX(fromX); chunk < chunkCount(); ++chunk) {
        measureThrough(chunk);
        if (mChunkX[chunk] > toX)
            break;
        QList<QTextLayout::FormatRange> highlights;
        const qsizetype from = std::max(selection.from, mChunkStart[chunk]);
        const qsizetype to = std::min(selection.to, mChunkStart[chunk + 1]);
        if (from < to) {
            QTextLayout::FormatRange range;
            range.start = int(from - mChunkStart[chunk]);
            range.length = int(to - from);
            range.format.setBackground(selection.background);
            range.format.setForeground(selection.foreground);
            highlights.append(range);
        }
        layoutOf(chunk).draw(painter, QPointF(left + mChunkX[chunk], top), highlights);
    }
}

void LongLineLayout::splitIntoChunks()
{
    mChunkStart.assign(1, 0);
    const qsizetype size = mText.size();
    qsizetype start = 0;
    while (size - start > kChunkLength) {
        qsizetype end = start + kChunkLength;
        // End after a blank when one is near, so no shaping crosses chunks;
        // otherwise at least never part a character from its marks.
        qsizetype blank = end;
        while (blank > end - kChunkSlack && mText.at(blank - 1) != u' ')
            --blank;
        if (blank > end - kChunkSlack) {
            end = blank;
        } else {
            while (end > start + 1 && !startsCluster(mText, end))
                --end;
        }
        mChunkStart.push_back(end);
        start = end;
    }
    mChunkStart.push_back(size);
    forget();
}

void LongLineLayout::forget()
{
    mLayouts.clear();
    mChunkX.assign(1, 0.0);
}

int LongLineLayout::chunkCount() const
{
    return int(mChunkStart.size()) - 1;
}

int LongLineLayout::chunkOf(qsizetype position) const
{
    const auto it = std::upper_bound(mChunkStart.begin(), mChunkStart.end() - 1, position);
    return std::clamp(int(it - mChunkStart.begin()) - 1, 0, chunkCount() - 1);
}

int LongLineLayout::chunkAtX(double x)
{
    while (int(mChunkX.size()) <= chunkCount() && mChunkX.back() <= x)
        measureThrough(int(mChunkX.size()) - 1);
    const auto it = std::upper_bound(mChunkX.begin(), mChunkX.end(), x);
    return std::clamp(int(it - mChunkX.begin()) - 1, 0, chunkCount() - 1);
}

void LongLineLayout::measureThrough(int chunk)
{
    // Measured from the left and only as far as asked: showing the start of
    // a long line never pays for the rest of it.
    while (int(mChunkX.size()) <= std::min(chunk + 1, chunkCount())) {
        const int next = int(mChunkX.size()) - 1;
        mChunkX.push_back(mChunkX.back() + layoutOf(next).lineAt(0).naturalTextWidth());
    }
}

QTextLayout& LongLineLayout::layoutOf(int chunk)
{
    if (const auto found = mLayouts.find(chunk); found != mLayouts.end())
        return *found->second;
    if (mLayouts.size() >= kLayoutCacheSize)
        mLayouts.clear();
    const qsizetype start = mChunkStart[chunk];
    QString shown = mText.mid(start, mChunkStart[chunk + 1] - start);
    // One line shows line breaks as blanks, so nothing after them is pushed
    // out of sight; the text itself keeps them.
    std::replace_if(shown.begin(), shown.end(), isLineBreak, QChar(u' '));
    auto layout = std::make_unique<QTextLayout>(shown, mFont);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    line.setLineWidth(kUnboundedWidth);
    line.setPosition(QPointF(0, 0));
    layout->endLayout();
    return *mLayouts.emplace(chunk, std::move(layout)).first->second;
}

}  // namespace Widgets
