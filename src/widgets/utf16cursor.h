#pragma once

#include <cstddef>
#include <string_view>

namespace Widgets {

// Walks UTF-8 bytes forward and counts the UTF-16 units that the same text
// has as a QString, so byte ranges found by the core become QTextLayout
// positions in one pass. An ill-formed sequence counts as one U+FFFD.
class Utf16Cursor {
public:
    explicit Utf16Cursor(std::string_view bytes) : mBytes(bytes) {}

    // Returns the UTF-16 index of byte offset; offsets must not go back.
    int indexAt(std::size_t offset);

private:
    std::string_view mBytes;
    std::size_t mOffset = 0;
    int mIndex = 0;
};

}  // namespace Widgets
