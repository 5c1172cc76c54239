#pragma once

#include "text/textbuffer.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QTextLayout>

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Widgets {

// One piece of a line as it is laid out: a whole line, or for a very long
// line one of the windows it is cut into (a few kilobytes, cut after a blank
// or at least between clusters) so that laying out what is in view never
// costs the whole line.
struct SegmentRef {
    std::size_t line = 0;
    std::size_t index = 0;
    bool operator==(const SegmentRef&) const = default;
};

// A segment's QTextLayout, laid out for the view's width.
struct LaidSegment {
    QTextLayout layout;
    std::size_t from = 0;  // byte range of the buffer shown, line break excluded
    std::size_t to = 0;
    double height = 0;
};

// Makes a QTextLayout for each segment asked for (the visible ones) and
// keeps a bounded number of them; nothing else of the text is laid out.
class TextLayoutCache {
public:
    // Formats (fonts, colours) to apply to a segment before it is laid
    // out; given the segment's bytes and their offset in the buffer, with
    // ranges in the segment's UTF-16 units.
    using FormatProvider = std::function<QList<QTextLayout::FormatRange>(std::string_view bytes, std::size_t from)>;

    explicit TextLayoutCache(const TextBuffer& buffer);

    void setFont(const QFont& font);
    // Sets the width rows wrap at; wrapping off lays each segment on one row.
    void setWidth(double width);
    void setWrapping(bool wraps);
    void setLeadingIncluded(bool included);
    void setFormatProvider(FormatProvider provider);
    // Shows preedit text of an input method at offset, laid out with the
    // text but not part of it; an empty text shows none.
    void setPreedit(std::size_t offset, const QString& text, const QList<QTextLayout::FormatRange>& formats);

    // Forgets every layout; the next request lays segments out afresh.
    void clear();

    std::size_t segmentCount(std::size_t line);
    // Returns the segment that shows offset; an offset on a cut between two
    // windows belongs to the later one, a line's end to its last.
    SegmentRef segmentOf(std::size_t offset);
    // Moves to the following (preceding) segment; false at the text's end (start).
    bool next(SegmentRef& segment);
    bool previous(SegmentRef& segment);

    LaidSegment& laidOut(SegmentRef segment);

    // Converts between byte offsets in a segment's bytes and UTF-16 indexes
    // in its laid-out string.
    static int utf16Index(std::string_view bytes, std::size_t offset);
    static std::size_t byteOffset(std::string_view bytes, int utf16);

    // Lines longer than this many bytes are cut into windows.
    static constexpr std::size_t kLongLine = 8192;

private:
    const std::vector<std::size_t>& windowStarts(std::size_t line);
    std::pair<std::size_t, std::size_t> rangeOf(SegmentRef segment);
    std::unique_ptr<LaidSegment> layOut(SegmentRef segment);

    const TextBuffer& mBuffer;
    QFont mFont;
    double mWidth = 100;
    bool mWraps = true;
    bool mLeadingIncluded = true;
    FormatProvider mFormatProvider;
    std::size_t mPreeditOffset = 0;
    QString mPreedit;
    QList<QTextLayout::FormatRange> mPreeditFormats;
    std::unordered_map<std::size_t, std::vector<std::size_t>> mWindowStarts;
    std::unordered_map<std::size_t, std::unordered_map<std::size_t, std::unique_ptr<LaidSegment>>> mLaid;
    std::size_t mLaidCount = 0;
};

}  // namespace Widgets
