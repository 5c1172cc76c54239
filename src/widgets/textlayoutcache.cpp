/*
 * Lays out a text buffer piece by piece for a view. Each line becomes one segment, or, when it is
 * longer than kLongLine bytes, several windows of about kWindowLength bytes; a QTextLayout is
 * built only for the segments that are asked for. windowStarts computes each line's segment starts
 * once and keeps them; rangeOf, segmentOf, next and previous navigate by them. laidOut returns a
 * kept LaidSegment or builds one with layOut. Font, width, wrapping, leading and format changes
 * drop both the window starts and the layouts, while a preedit change drops only the layouts.
 * utf16Index and byteOffset convert between buffer bytes and QTextLayout's UTF-16 positions.
 */
#include "widgets/textlayoutcache.h"

#include "platform/qt/qtstrings.h"
#include "text/graphemes.h"
#include "text/utf8.h"

#include <QTextOption>

#include <algorithm>
#include <string>

namespace Widgets {
namespace {

// Windows of a long line: long enough for a screenful, short enough to
// shape at once.
constexpr std::size_t kWindowLength = 2048;
// How far back a window's end may move to land after a blank.
constexpr std::size_t kWindowSlack = 256;
// Segments kept laid out at once; a view shows a few dozen.
constexpr std::size_t kMostLaidOut = 512;
// Wider than any unwrapped segment.
constexpr double kUnboundedWidth = 1e9;

// True for a byte that starts a UTF-8 code point (ASCII or a lead byte), false for a continuation
// byte of the form 10xxxxxx.
bool isLead(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// A paragraph runs right to left when its first strong character does, as
// in Qt's own editors; a window of a long line follows its paragraph.
Qt::LayoutDirection paragraphDirection(std::string_view paragraph)
{
    // Utf8::next advances at past one code point per step; neutral and weak characters are passed
    // over until a strong one decides.
    for (std::size_t at = 0; at < paragraph.size();) {
        switch (QChar::direction(static_cast<char32_t>(Utf8::next(paragraph, at)))) {
        case QChar::DirL:
            return Qt::LeftToRight;
        case QChar::DirR:
        case QChar::DirAL:
            return Qt::RightToLeft;
        default:
            break;
        }
    }
    // No strong character, or an empty paragraph, gives left to right.
    return Qt::LeftToRight;
}

}  // namespace

TextLayoutCache::TextLayoutCache(const TextBuffer& buffer)
    : mBuffer(buffer)
{
}

void TextLayoutCache::setFont(const QFont& font)
{
    mFont = font;
    clear();
}

void TextLayoutCache::setWidth(double width)
{
    // An unchanged width keeps every layout; a width below 1 is raised to 1.
    if (width == mWidth)
        return;
    mWidth = std::max(width, 1.0);
    clear();
}

void TextLayoutCache::setWrapping(bool wraps)
{
    mWraps = wraps;
    clear();
}

void TextLayoutCache::setLeadingIncluded(bool included)
{
    mLeadingIncluded = included;
    clear();
}

void TextLayoutCache::setFormatProvider(FormatProvider provider)
{
    mFormatProvider = std::move(provider);
    clear();
}

void TextLayoutCache::setPreedit(std::size_t offset, const QString& text,
                                 const QList<QTextLayout::FormatRange>& formats)
{
    // Nothing happens when an empty preedit replaces an empty one; otherwise only the layouts are
    // dropped, because window cuts do not depend on the preedit.
    if (!mPreedit.isEmpty() || !text.isEmpty()) {
        mPreeditOffset = offset;
        mPreedit = text;
        mPreeditFormats = formats;
        mLaid.clear();
        mLaidCount = 0;
    }
}

void TextLayoutCache::clear()
{
    mWindowStarts.clear();
    mLaid.clear();
    mLaidCount = 0;
}

// Memoized per line; the first start is always the line's start. A line of exactly kLongLine bytes
// stays one segment, and 8193 bytes get windows. In plain ASCII with no blanks, a 10000-byte line
// is cut at 2048, 4096, 6144 and 8192 from its start, and the last 1808 bytes, no more than
// kWindowLength, end the loop: five windows.
const std::vector<std::size_t>& TextLayoutCache::windowStarts(std::size_t line)
{
    if (const auto found = mWindowStarts.find(line); found != mWindowStarts.end())
        return found->second;
    const std::string_view text = mBuffer.text();
    const std::size_t start = mBuffer.lineStart(line);
    const std::size_t end = mBuffer.lineEnd(line);
    std::vector<std::size_t> starts{start};
    if (end - start > kLongLine) {
        std::size_t from = start;
        while (end - from > kWindowLength) {
            std::size_t cut = from + kWindowLength;
            std::size_t blank = cut;
            // Looks back at most kWindowSlack - 1 bytes for a position just after a space, so that
            // the window ends after the blank.
            while (blank > cut - kWindowSlack && text[blank - 1] != ' ')
                --blank;
            if (blank > cut - kWindowSlack) {
                cut = blank;
            } else {
                // Without a blank, the cut first moves back to a code point's first byte, staying
                // above from.
                while (cut > from + 1 && !isLead(text[cut]))
                    --cut;
                // Never part a letter from its marks.
                const std::string_view lineText = text.substr(start, end - start);
                // Asking for the cluster edge before cut + 1 lets cut itself count when it is
                // already an edge; if the cluster reaches back to from, the code point cut is kept
                // so that every window still advances.
                const std::size_t edge = start + Graphemes::previous(lineText, cut - start + 1);
                if (edge > from)
                    cut = edge;
            }
            starts.push_back(cut);
            from = cut;
        }
    }
    // The returned reference lives in mWindowStarts until the next clear.
    return mWindowStarts.emplace(line, std::move(starts)).first->second;
}

std::size_t TextLayoutCache::segmentCount(std::size_t line)
{
    return windowStarts(line).size();
}

std::pair<std::size_t, std::size_t> TextLayoutCache::rangeOf(SegmentRef segment)
{
    const std::vector<std::size_t>& starts = windowStarts(segment.line);
    const std::size_t from = starts[segment.index];
    // The last segment runs to the line's end, which excludes the line break.
    const std::size_t to = segment.index + 1 < starts.size() ? starts[segment.index + 1] : mBuffer.lineEnd(segment.line);
    return {from, to};
}

SegmentRef TextLayoutCache::segmentOf(std::size_t offset)
{
    // The offset is clamped only to find its line. upper_bound finds the first start past offset,
    // so with starts {0, 2048, 4096} an offset of 2048 gives index 2 - 1 = 1, the later window;
    // the minus one cannot underflow because starts[0] is the line's start.
    const std::size_t line = mBuffer.lineOf(std::min(offset, mBuffer.size()));
    const std::vector<std::size_t>& starts = windowStarts(line);
    const auto after = std::upper_bound(starts.begin(), starts.end(), offset);
    return {line, static_cast<std::size_t>(after - starts.begin()) - 1};
}

bool TextLayoutCache::next(SegmentRef& segment)
{
    if (segment.index + 1 < segmentCount(segment.line)) {
        ++segment.index;
        return true;
    }
    if (segment.line + 1 >= mBuffer.lineCount())
        return false;
    segment = {segment.line + 1, 0};
    return true;
}

bool TextLayoutCache::previous(SegmentRef& segment)
{
    if (segment.index > 0) {
        --segment.index;
        return true;
    }
    if (segment.line == 0)
        return false;
    segment.line -= 1;
    // Stepping back over a line boundary lands on that line's last segment.
    segment.index = segmentCount(segment.line) - 1;
    return true;
}

LaidSegment& TextLayoutCache::laidOut(SegmentRef segment)
{
    // Layouts are kept per line and segment index. On reaching kMostLaidOut every layout is
    // dropped at once, so a reference returned earlier must not be held across a later call.
    auto& ofLine = mLaid[segment.line];
    if (const auto found = ofLine.find(segment.index); found != ofLine.end())
        return *found->second;
    if (mLaidCount >= kMostLaidOut) {
        mLaid.clear();
        mLaidCount = 0;
    }
    ++mLaidCount;
    // mLaid is looked up again because the clear above may have removed the map ofLine refers to.
    return *mLaid[segment.line].emplace(segment.index, layOut(segment)).first->second;
}

std::unique_ptr<LaidSegment> TextLayoutCache::layOut(SegmentRef segment)
{
    auto laid = std::make_unique<LaidSegment>();
    const auto [from, to] = rangeOf(segment);
    laid->from = from;
    laid->to = to;
    const std::string_view bytes = std::string_view(mBuffer.text()).substr(from, to - from);
    QTextLayout& layout = laid->layout;
    layout.setText(Platform::ToQString(std::string(bytes)));
    layout.setFont(mFont);
    QTextOption option;
    // Right-to-left paragraphs run and, when wrapped to the view's width,
    // align from the right; an unwrapped line has no right edge to align to.
    // (QTextLayout aligns as told: unlike Qt's editors it does not mirror
    // the alignment for a right-to-left paragraph.)
    const std::size_t lineStart = mBuffer.lineStart(segment.line);
    // The direction is taken from the line's start through the segment's end, so a later window
    // follows the strong characters of earlier windows in the same line.
    const Qt::LayoutDirection direction =
        paragraphDirection(std::string_view(mBuffer.text()).substr(lineStart, to - lineStart));
    option.setTextDirection(direction);
    option.setAlignment(mWraps && direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    option.setWrapMode(mWraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    // Keeps the shaped glyphs for the repeated draws of one layout.
    layout.setCacheEnabled(true);
    if (mFormatProvider)
        layout.setFormats(mFormatProvider(bytes, from));
    // The bounds are inclusive so that a preedit at a segment's end is still shown.
    if (!mPreedit.isEmpty() && mPreeditOffset >= from && mPreeditOffset <= to) {
        layout.setPreeditArea(utf16Index(bytes, mPreeditOffset - from), mPreedit);
        QList<QTextLayout::FormatRange> formats = layout.formats();
        for (QTextLayout::FormatRange range : mPreeditFormats) {
            // Preedit format ranges are relative to the preedit text and are moved to its UTF-16
            // position in the segment.
            range.start += utf16Index(bytes, mPreeditOffset - from);
            formats.append(range);
        }
        layout.setFormats(formats);
    }
    double y = 0;
    layout.beginLayout();
    for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
        row.setLeadingIncluded(mLeadingIncluded);
        // When not wrapping, kUnboundedWidth keeps each segment on a single row.
        row.setLineWidth(mWraps ? mWidth : kUnboundedWidth);
        row.setPosition(QPointF(0, y));
        y += row.height();
    }
    layout.endLayout();
    // The sum of the row heights is what the renderer uses to stack segments.
    laid->height = y;
    return laid;
}

int TextLayoutCache::utf16Index(std::string_view bytes, std::size_t offset)
{
    int units = 0;
    // Counts the code points that start before offset, two units for a four-byte lead, which needs
    // a surrogate pair. In "a€😀" (1, 3 and 4 bytes), offset 4 gives 2 and offset 8 gives 4; an
    // offset inside a code point counts that code point.
    for (std::size_t at = 0; at < offset && at < bytes.size(); ++at) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (isLead(bytes[at]))
            units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

std::size_t TextLayoutCache::byteOffset(std::string_view bytes, int utf16)
{
    int units = 0;
    std::size_t at = 0;
    // Walks whole code points until the count reaches utf16, so an index inside a surrogate pair
    // moves past the whole code point, and an index past the end gives bytes.size().
    while (at < bytes.size() && units < utf16) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        units += byte >= 0xF0 ? 2 : 1;
        ++at;
        while (at < bytes.size() && !isLead(bytes[at]))
            ++at;
    }
    return at;
}

}  // namespace Widgets
