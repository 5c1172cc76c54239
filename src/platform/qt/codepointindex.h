#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace Platform {

// Maps between UTF-16 indexes and code-point offsets of one text in
// logarithmic time, so that selection offsets on a large text cost one scan
// per change of the text instead of one per question.
class CodePointIndex {
public:
    // Indexes text; one linear scan.
    explicit CodePointIndex(const QString& text = {});

    // Returns how many code points lie before the UTF-16 index.
    std::int64_t codePointsBefore(qsizetype utf16Index) const;
    // Returns the UTF-16 index where the given code point starts (clamped to
    // the end of the text; negative offsets give 0).
    qsizetype utf16IndexOf(std::int64_t codePoint) const;
    // Returns the number of code points in the text.
    std::int64_t size() const;
    // Returns the number of UTF-16 units in the text.
    qsizetype utf16Size() const;

    // Follows an edit that replaced removed units at position by added
    // units, without rescanning the whole text: around holds the new text
    // from max(position - 1, 0) up to position + added + 2 (or the end), so
    // that pairs cut or joined at the edges are seen.
    void replace(qsizetype position, qsizetype removed, qsizetype added, const QString& around);

private:
    qsizetype mUtf16Size = 0;
    // UTF-16 index of the high half of every surrogate pair, ascending.
    std::vector<qsizetype> mPairStarts;
};

}  // namespace Platform
