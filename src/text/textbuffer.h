#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A text as UTF-8 bytes with an index of where each line starts, for views
// that show and edit it. Lines end at CR, LF, CR LF, NEL, LS and PS; the
// bytes are kept exactly as given, nothing is converted. A text that ends
// with a line break has an empty last line. Offsets are bytes.
class TextBuffer {
public:
    TextBuffer();

    const std::string& text() const { return mText; }
    std::size_t size() const { return mText.size(); }

    // Replaces the whole text; the caller passes well-formed UTF-8.
    void setText(std::string text);
    // Replaces length bytes at from by with (well-formed UTF-8, cut and
    // joined at code-point edges), re-indexing only the lines it touches.
    void replace(std::size_t from, std::size_t length, std::string_view with);

    std::size_t lineCount() const { return mLineStarts.size(); }
    // Returns the offset of the line's first byte.
    std::size_t lineStart(std::size_t line) const;
    // Returns the offset where the line's text ends, before its line break.
    std::size_t lineEnd(std::size_t line) const;
    // Returns the line that holds offset; a line break belongs to its line.
    std::size_t lineOf(std::size_t offset) const;
    // Returns the line's text without its line break.
    std::string_view lineText(std::size_t line) const;

private:
    void indexFrom(std::size_t line, std::size_t until, std::vector<std::size_t>& starts) const;

    std::string mText;
    std::vector<std::size_t> mLineStarts;  // always holds 0 for the first line
};
