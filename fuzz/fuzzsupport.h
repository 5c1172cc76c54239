#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/messagebox.h"

// Shared by the fuzz targets: the invariant check and a strict UTF-8 test.
namespace FuzzSupport {

// Stops the run with a message when an invariant does not hold; libFuzzer
// then keeps the input that broke it.
inline void require(bool holds, const char* invariant)
{
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", invariant);
        std::abort();
    }
}

// Message boxes are expected (engine errors); they only must not block.
inline void silenceMessageBoxes()
{
    static const bool installed = [] {
        Platform::InstallMessageBox([](const std::string&) {});
        return true;
    }();
    (void)installed;
}

// Reports whether text is well-formed UTF-8 (no overlong forms, surrogates
// or values above U+10FFFF).
inline bool isUtf8(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        std::size_t length = 0;
        std::uint32_t value = 0;
        if (lead < 0x80) {
            ++at;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            value = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            value = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            value = lead & 0x07;
        } else {
            return false;
        }
        if (at + length > text.size())
            return false;
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xC0) != 0x80)
                return false;
            value = (value << 6) | (next & 0x3F);
        }
        const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
        if (overlong || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
            return false;
        at += length;
    }
    return true;
}

// Cuts the input into parts at each byte 0x00, so one input can carry a
// pattern, a replacement and a subject.
inline std::string_view nextPart(std::string_view& rest)
{
    const auto end = rest.find('\0');
    const std::string_view part = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    return part;
}

}  // namespace FuzzSupport
