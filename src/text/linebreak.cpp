/*
 * Recognizes line breaks directly in UTF-8 bytes, without decoding code points. at matches the
 * byte sequence that starts at an offset. findNext scans forward and uses a cheap lead-byte test
 * before calling at. name and isLineBreak serve callers that label lines or test decoded code
 * points.
 */
#include "text/linebreak.h"

namespace LineBreak {
namespace {

// UTF-8 of NEL is C2 85; of LS and PS, E2 80 A8 and E2 80 A9.
constexpr unsigned char kNelLead = 0xC2;
constexpr unsigned char kNelTrail = 0x85;
constexpr unsigned char kSeparatorLead = 0xE2;
constexpr unsigned char kSeparatorMiddle = 0x80;
constexpr unsigned char kLineSeparatorTrail = 0xA8;
constexpr unsigned char kParagraphSeparatorTrail = 0xA9;

unsigned char byteAt(std::string_view text, std::size_t offset)
{
    // Reading past the end gives 0, which matches no break byte, so at can peek ahead without its
    // own bounds checks; a CR as the last byte sees 0 next and gives CR of length 1.
    return offset < text.size() ? static_cast<unsigned char>(text[offset]) : 0;
}

bool mayStartBreak(unsigned char byte)
{
    // Only these four bytes can begin a break, so every other byte skips the full match in at.
    return byte == '\n' || byte == '\r' || byte == kNelLead || byte == kSeparatorLead;
}

}  // namespace

std::optional<Break> at(std::string_view text, std::size_t offset)
{
    switch (byteAt(text, offset)) {
    case '\n':
        return Break{Kind::LF, 1};
    case '\r':
        if (byteAt(text, offset + 1) == '\n')
            return Break{Kind::CRLF, 2};
        return Break{Kind::CR, 1};
    case kNelLead:
        if (byteAt(text, offset + 1) == kNelTrail)
            return Break{Kind::NEL, 2};
        // C2 also leads other two-byte characters such as U+00A0 (C2 A0), which are not breaks.
        return std::nullopt;
    case kSeparatorLead:
        // E2 80 also leads other punctuation; only trail bytes A8 and A9 mean LS or PS.
        if (byteAt(text, offset + 1) != kSeparatorMiddle)
            return std::nullopt;
        if (byteAt(text, offset + 2) == kLineSeparatorTrail)
            return Break{Kind::LS, 3};
        if (byteAt(text, offset + 2) == kParagraphSeparatorTrail)
            return Break{Kind::PS, 3};
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::size_t findNext(std::string_view text, std::size_t from)
{
    for (std::size_t offset = from; offset < text.size(); ++offset) {
        // Started at the LF of a CR LF pair, this returns that LF as an LF break; callers resume
        // past the whole break's length.
        if (mayStartBreak(static_cast<unsigned char>(text[offset])) && at(text, offset))
            return offset;
    }
    return std::string_view::npos;
}

std::string_view name(Kind kind)
{
    switch (kind) {
    case Kind::CR: return "CR";
    case Kind::LF: return "LF";
    case Kind::CRLF: return "CRLF";
    case Kind::NEL: return "NEL";
    case Kind::LS: return "LS";
    case Kind::PS: return "PS";
    }
    // Reached only for a value outside the enumerators, and then gives empty text.
    return {};
}

bool isLineBreak(char32_t codePoint)
{
    // Works on single decoded code points, so CR and LF count separately here; only at sees a CR
    // LF pair as one break.
    return codePoint == U'\n' || codePoint == U'\r' || codePoint == 0x85
        || codePoint == 0x2028 || codePoint == 0x2029;
}

}  // namespace LineBreak
