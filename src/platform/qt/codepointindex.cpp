#include "platform/qt/codepointindex.h"

#include <algorithm>

namespace Platform {

CodePointIndex::CodePointIndex(const QString& text)
    : mUtf16Size(text.size())
{
    const QChar* units = text.constData();
    for (qsizetype i = 0; i + 1 < mUtf16Size; ++i) {
        if (units[i].isHighSurrogate() && units[i + 1].isLowSurrogate()) {
            mPairStarts.push_back(i);
            ++i;
        }
    }
}

std::int64_t CodePointIndex::codePointsBefore(qsizetype utf16Index) const
{
    const qsizetype index = std::clamp<qsizetype>(utf16Index, 0, mUtf16Size);
    // A pair counts as one code point once its low half lies before index;
    // an index inside a pair counts the pair's high half as a character.
    const auto completePairs = std::upper_bound(mPairStarts.begin(), mPairStarts.end(), index - 2)
        - mPairStarts.begin();
    return index - completePairs;
}

qsizetype CodePointIndex::utf16IndexOf(std::int64_t codePoint) const
{
    if (codePoint <= 0)
        return 0;
    // Pair k starts at code-point offset mPairStarts[k] - k, ascending in k;
    // every pair starting before codePoint adds one extra UTF-16 unit.
    std::size_t low = 0;
    std::size_t high = mPairStarts.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const auto offset = static_cast<std::int64_t>(mPairStarts[middle]) - static_cast<std::int64_t>(middle);
        if (offset < codePoint)
            low = middle + 1;
        else
            high = middle;
    }
    const std::int64_t index = codePoint + static_cast<std::int64_t>(low);
    return static_cast<qsizetype>(std::min<std::int64_t>(index, mUtf16Size));
}

std::int64_t CodePointIndex::size() const
{
    return codePointsBefore(mUtf16Size);
}

qsizetype CodePointIndex::utf16Size() const
{
    return mUtf16Size;
}

void CodePointIndex::replace(qsizetype position, qsizetype removed, qsizetype added, const QString& around)
{
    const qsizetype aroundStart = std::max<qsizetype>(position - 1, 0);
    // Pairs that start from just before the edit up to its old end may have
    // been cut or joined; they are found again in around.
    const auto first = std::lower_bound(mPairStarts.begin(), mPairStarts.end(), aroundStart);
    const auto last = std::upper_bound(first, mPairStarts.end(), position + removed);
    const qsizetype shift = added - removed;
    std::for_each(last, mPairStarts.end(), [shift](qsizetype& start) { start += shift; });

    std::vector<qsizetype> found;
    for (qsizetype i = 0; i + 1 < around.size(); ++i) {
        if (around.at(i).isHighSurrogate() && around.at(i + 1).isLowSurrogate()) {
            found.push_back(aroundStart + i);
            ++i;
        }
    }
    const auto at = mPairStarts.erase(first, last);
    mPairStarts.insert(at, found.begin(), found.end());
    mUtf16Size += shift;
}

}  // namespace Platform
