/*
 * Turns a mapping's changed runs, counted in code points, into byte-range tints for painting. The
 * constructor walks the text once and records the byte offset of every kRunsPerMark-th run. Each
 * paint call binary-searches those marks for the range start, resumes a CodePointWalk from that
 * mark and converts runs forward until one starts at or past the range end. The search and the
 * early stop expect runs in ascending start order.
 */
#include "window/changedruntints.h"

#include "text/utf8.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

// Walks a text forward from code point to code point, counting bytes; a
// step back starts again from the top.
class CodePointWalk {
public:
    CodePointWalk(std::string_view text, std::int64_t codePoints, std::size_t bytes)
        : mText(text), mCodePoints(codePoints), mBytes(bytes) {}

    std::size_t bytesAt(std::int64_t codePoints)
    {
        // Going back restarts from the text's first byte, so a backward step costs a scan up to
        // the target position.
        if (codePoints < mCodePoints)
            mCodePoints = 0, mBytes = 0;
        // Only the code points between the last position and the new one are scanned.
        mBytes += Utf8::byteOffsetOfCharacters(mText.substr(mBytes), codePoints - mCodePoints);
        mCodePoints = codePoints;
        return mBytes;
    }

private:
    std::string_view mText;
    std::int64_t mCodePoints;
    std::size_t mBytes;
};

}  // namespace

ChangedRunTints::ChangedRunTints(std::shared_ptr<const NormalizationChanges::Mapping> mapping, Side side,
                                 const std::string& text, QColor colour)
    : mMapping(std::move(mapping)), mSide(side), mText(&text), mColour(colour)
{
    const std::vector<NormalizationChanges::ChangedRun>& runs = mMapping->runs;
    // With 600 runs, marks fall on runs 0, 256 and 512: 600 / 256 + 1 = 3 slots.
    mMarkBytes.reserve(runs.size() / kRunsPerMark + 1);
    CodePointWalk walk(text, 0, 0);
    for (std::size_t index = 0; index < runs.size(); index += kRunsPerMark)
        mMarkBytes.push_back(walk.bytesAt(startOf(runs[index])));
}

std::vector<Widgets::TextView::Tint> ChangedRunTints::operator()(std::size_t from, std::size_t to) const
{
    std::vector<Widgets::TextView::Tint> tints;
    if (mMarkBytes.empty())
        return tints;
    // Runs before the last mark at or before from end before it.
    const auto mark = std::upper_bound(mMarkBytes.begin(), mMarkBytes.end(), from);
    // upper_bound finds the first mark past from, and one less is the last mark at or before it.
    // With marks {0, 900, 2000} and from 1500, that gives index 1, run 256. When from precedes
    // every mark, the index is clamped to 0.
    const auto markIndex = static_cast<std::size_t>(std::max<std::ptrdiff_t>(mark - mMarkBytes.begin() - 1, 0));
    const std::vector<NormalizationChanges::ChangedRun>& runs = mMapping->runs;
    std::size_t index = markIndex * kRunsPerMark;
    // Seeding the walk with the mark's code point and byte offset spares a scan from the text's
    // start.
    CodePointWalk walk(*mText, startOf(runs[index]), mMarkBytes[markIndex]);
    for (; index < runs.size(); ++index) {
        const std::size_t start = walk.bytesAt(startOf(runs[index]));
        if (start >= to)
            break;
        // The end is found after the start, so the walk only moves forward.
        const std::size_t end = walk.bytesAt(startOf(runs[index]) + lengthOf(runs[index]));
        // Runs that end at or before from are skipped, and only runs overlapping the range are
        // kept.
        if (end > from)
            tints.push_back({start, end, mColour});
    }
    return tints;
}

std::int64_t ChangedRunTints::startOf(const NormalizationChanges::ChangedRun& run) const
{
    // The side chooses whether the input or the result coordinates of a run are used.
    return mSide == Side::Input ? run.inputStart : run.resultStart;
}

std::int64_t ChangedRunTints::lengthOf(const NormalizationChanges::ChangedRun& run) const
{
    return mSide == Side::Input ? run.inputLength : run.resultLength;
}
