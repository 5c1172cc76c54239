#include "text/textbuffer.h"

#include "text/linebreak.h"

#include <algorithm>

TextBuffer::TextBuffer()
    : mLineStarts{0}
{
}

void TextBuffer::setText(std::string text)
{
    mText = std::move(text);
    mLineStarts.assign(1, 0);
    indexFrom(0, mText.size() + 1, mLineStarts);
}

void TextBuffer::replace(std::size_t from, std::size_t length, std::string_view with)
{
    from = std::min(from, mText.size());
    length = std::min(length, mText.size() - from);
    // A CR before the edit may join an LF that the edit brings (or lose one
    // it removes), so re-index from the line that holds the byte before it.
    const std::size_t firstLine = lineOf(from > 0 ? from - 1 : 0);
    const std::size_t oldEditEnd = from + length;
    // Starts beyond the edit's end and the byte after it follow unchanged
    // breaks: they only shift.
    const auto kept = std::upper_bound(mLineStarts.begin(), mLineStarts.end(), oldEditEnd + 1);
    std::vector<std::size_t> tail(kept, mLineStarts.end());
    mLineStarts.erase(mLineStarts.begin() + static_cast<std::ptrdiff_t>(firstLine) + 1, mLineStarts.end());

    mText.replace(from, length, with);
    const std::ptrdiff_t shift = static_cast<std::ptrdiff_t>(with.size()) - static_cast<std::ptrdiff_t>(length);
    for (std::size_t& start : tail)
        start = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(start) + shift);
    indexFrom(firstLine, tail.empty() ? mText.size() + 1 : tail.front(), mLineStarts);
    mLineStarts.insert(mLineStarts.end(), tail.begin(), tail.end());
}

void TextBuffer::indexFrom(std::size_t line, std::size_t until, std::vector<std::size_t>& starts) const
{
    // Appends the starts of the lines after line that lie before until.
    std::size_t offset = starts[line];
    while (true) {
        const std::size_t found = LineBreak::findNext(mText, offset);
        if (found == std::string_view::npos)
            break;
        offset = found + LineBreak::at(mText, found)->length;
        if (offset >= until)
            break;
        starts.push_back(offset);
    }
}

std::size_t TextBuffer::lineStart(std::size_t line) const
{
    return mLineStarts[std::min(line, mLineStarts.size() - 1)];
}

std::size_t TextBuffer::lineEnd(std::size_t line) const
{
    if (line + 1 >= mLineStarts.size())
        return mText.size();
    const std::size_t next = mLineStarts[line + 1];
    // The break is the one that ends right at the next line's start.
    // CR LF is tried before the LF it ends with.
    for (const std::size_t length : {2, 3, 1}) {
        if (length > next)
            continue;
        const auto found = LineBreak::at(mText, next - length);
        if (found && found->length == length)
            return next - length;
    }
    return next;
}

std::size_t TextBuffer::lineOf(std::size_t offset) const
{
    const auto after = std::upper_bound(mLineStarts.begin(), mLineStarts.end(), offset);
    return static_cast<std::size_t>(after - mLineStarts.begin()) - 1;
}

std::string_view TextBuffer::lineText(std::size_t line) const
{
    const std::size_t start = lineStart(line);
    return std::string_view(mText).substr(start, lineEnd(line) - start);
}
