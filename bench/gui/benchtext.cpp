/*
 * Builds mixed benchmark text by cycling through a fixed list of pieces, and flattens text onto
 * one line by turning line feeds into spaces.
 */
#include "benchtext.h"

#include <iterator>

std::string mixedText(std::size_t bytes)
{
    static const char* const pieces[] = {
        "plain words ", "caf\u00e9 ", "\ud55c\uad6d\uc5b4 ", "\u65e5\u672c\u8a9e ", "\U0001F600 ",
        "e\u0301 ", "\ufb01 ", "\u1e9b\u0323 ", "\u00c5ngstr\u00f6m ", "\U0001F44D\U0001F3FD ",
    };
    std::string text;
    text.reserve(bytes + 64);
    // Checks the size only before each piece, so the text can pass bytes by one piece and a line
    // feed.
    for (std::size_t i = 0; text.size() < bytes; ++i) {
        text += pieces[i % std::size(pieces)];
        // Adds a line feed after every seventh piece: i = 6, 13, 20 and so on.
        if (i % 7 == 6)
            text += '\n';
    }
    return text;
}

std::string asOneLine(std::string text)
{
    for (char& c : text)
        c = c == '\n' ? ' ' : c;
    return text;
}
