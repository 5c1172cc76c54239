#pragma once

#include <cstddef>
#include <string>

// Returns about `bytes` of mixed text in lines of some 60 characters: ASCII
// words, precomposed Latin, Hangul, CJK, emoji and combining marks, so that
// every normalization form changes part of it.
std::string mixedText(std::size_t bytes);

// Returns text with each line feed turned into a space: the same bytes as
// one line.
std::string asOneLine(std::string text);
