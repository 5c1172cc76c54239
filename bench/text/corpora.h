#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Deterministic UTF-8 texts of a given size for the text benchmarks.
namespace Corpora {

struct Corpus {
    std::string name;
    std::string text;
};

// Returns every corpus at about size bytes (whole characters only):
// ASCII words and white space, ASCII prose, precomposed and decomposed
// Latin, Korean Hangul, Japanese with half- and full-width forms, emoji.
std::vector<Corpus> all(std::size_t size);

}  // namespace Corpora
