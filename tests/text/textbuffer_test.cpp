/*
 * Tests TextBuffer's line index: setText splits text at LF, CR, CRLF, NEL, LS and PS, and each
 * replace must leave the line texts and line starts exactly as a fresh setText of the edited text
 * would give. linesOf reads every line through lineCount and lineText, so a comparison of its
 * results covers the whole index.
 */
#include "text/textbuffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> linesOf(const TextBuffer& buffer)
{
    std::vector<std::string> lines;
    for (std::size_t line = 0; line < buffer.lineCount(); ++line)
        lines.emplace_back(buffer.lineText(line));
    return lines;
}

struct LineCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

// Each break kind ends a line and is left out of the line's text.
const LineCase kLineCases[] = {
    {"none", "abc", {"abc"}},
    {"empty", "", {""}},
    {"LF", "a\nb", {"a", "b"}},
    {"CR", "a\rb", {"a", "b"}},
    {"CRLF is one break", "a\r\nb", {"a", "b"}},
    {"LF CR is two", "a\n\rb", {"a", "", "b"}},
    {"NEL", "a\xC2\x85" "b", {"a", "b"}},                // U+0085
    {"LS", "a\xE2\x80\xA8" "b", {"a", "b"}},             // U+2028
    {"PS", "a\xE2\x80\xA9" "b", {"a", "b"}},             // U+2029
    {"FF, VT stay in the line", "a\f\vb", {"a\f\vb"}},
    {"final break gives an empty line", "a\n", {"a", ""}},
    {"U+2027 is no break", "a\xE2\x80\xA7" "b", {"a\xE2\x80\xA7" "b"}},
};

}  // namespace

TEST(TextBuffer, BreaksLinesAtEveryLineBreakKind)
{
    for (const LineCase& c : kLineCases) {
        TextBuffer buffer;
        buffer.setText(c.text);
        EXPECT_EQ(linesOf(buffer), c.lines) << c.name;
        EXPECT_EQ(buffer.text(), c.text) << c.name;
    }
}

TEST(TextBuffer, EditsKeepTheIndexAsAFreshScanWould)
{
    struct Edit {
        std::size_t from, length;
        std::string with;
    };
    const std::string start = "one\r\ntwo\rthree\nfour\xE2\x80\xA8" "five";
    // The edits are applied in order, so each offset refers to the text left by the edits before
    // it; the same edit is applied to a plain string that serves as the reference.
    const Edit edits[] = {
        {4, 0, "x"},            // between CR and LF: parts them
        {3, 0, "\r"},           // another CR
        {0, 0, "\n\n"},         // at the start
        {5, 3, ""},             // removes a break
        {8, 0, "\n"},           // CR + LF join into one break
        {0, 0, std::string(3000, 'w') + "\xC2\x85"},
        {2, 10, "a\r"},
    };
    TextBuffer edited;
    edited.setText(start);
    std::string expected = start;
    for (const Edit& edit : edits) {
        edited.replace(edit.from, edit.length, edit.with);
        expected.replace(edit.from, edit.length, edit.with);
        TextBuffer fresh;
        fresh.setText(expected);
        ASSERT_EQ(edited.text(), expected);
        // ASSERT stops at the first edit after which the incremental index differs from a full
        // rescan, so the message names that edit.
        ASSERT_EQ(linesOf(edited), linesOf(fresh)) << "after inserting at " << edit.from;
        for (std::size_t line = 0; line < fresh.lineCount(); ++line)
            ASSERT_EQ(edited.lineStart(line), fresh.lineStart(line));
    }
}

TEST(TextBuffer, LineOfPutsABreakOnItsOwnLine)
{
    TextBuffer buffer;
    buffer.setText("ab\r\ncd");
    EXPECT_EQ(buffer.lineOf(0), 0u);
    EXPECT_EQ(buffer.lineOf(3), 0u);  // the LF of CR LF
    EXPECT_EQ(buffer.lineOf(4), 1u);
    EXPECT_EQ(buffer.lineOf(6), 1u);  // the end of the text
    EXPECT_EQ(buffer.lineEnd(0), 2u);
    EXPECT_EQ(buffer.lineStart(1), 4u);
}
