#include "prefs/jsonreader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "prefs/repeatednames.h"
#include "text/hexdigits.h"

namespace JsonReader {
namespace {

using Json = nlohmann::ordered_json;
using Members = Json::object_t;

// Takes the text of a string being checked and keeps none of it.
struct Discard {
    void append(const char*, std::size_t) {}
    Discard& operator+=(char) { return *this; }
};

template <typename Out>
void appendUtf8(Out& out, std::uint32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// Counts the commas between the outermost brackets, outside strings: the
// outermost object has at most one member more. Reserving that much once
// spares a large object's list its regrowth, each of which copies every
// member read so far. Any text gives some count; only the reader decides
// what is valid.
std::size_t outermostCommas(std::string_view text)
{
    std::size_t commas = 0;
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            if (c == '\\')
                ++at;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == ',' && depth == 1) {
            ++commas;
        }
    }
    return commas;
}

// The bytes a string holds as they are: printable ASCII but the quote and
// the backslash.
constexpr auto kPlainInString = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c)
        plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

class Reader {
public:
    Reader(std::string_view text, int maximumDepth)
        : mStart(text.data()), mAt(text.data()), mEnd(text.data() + text.size()), mDepthLeft(maximumDepth),
          mMaximumDepth(maximumDepth)
    {
    }

    std::optional<Json> document()
    {
        Json value;
        skipBlanks();
        if (!readValue(&value))
            return std::nullopt;
        skipBlanks();
        if (mAt != mEnd)
            return std::nullopt;
        return value;
    }

    std::optional<std::vector<MemberStart>> objectIndex()
    {
        // A member takes five bytes at the least ("":0 and a comma), so the
        // list never outgrows this reservation; the pages of it that are
        // never written cost nothing.
        std::vector<MemberStart> starts;
        starts.reserve(static_cast<std::size_t>(mEnd - mAt) / 5 + 1);
        skipBlanks();
        if (mAt == mEnd || *mAt != '{' || !checkObject(&starts))
            return std::nullopt;
        skipBlanks();
        if (mAt != mEnd)
            return std::nullopt;
        return starts;
    }

private:
    void skipBlanks()
    {
        while (mAt != mEnd && (*mAt == ' ' || *mAt == '\n' || *mAt == '\r' || *mAt == '\t'))
            ++mAt;
    }

    bool take(char expected)
    {
        if (mAt == mEnd || *mAt != expected)
            return false;
        ++mAt;
        return true;
    }

    bool takeWord(std::string_view word)
    {
        if (static_cast<std::size_t>(mEnd - mAt) < word.size() || std::string_view(mAt, word.size()) != word)
            return false;
        mAt += word.size();
        return true;
    }

    // Reads one value into out, or only checks it when out is null.
    bool readValue(Json* out)
    {
        if (mAt == mEnd)
            return false;
        switch (*mAt) {
        case '{':
            return out != nullptr ? readObject(*out) : checkObject(nullptr);
        case '[':
            return readArray(out);
        case '"':
            return readStringValue(out);
        case 't':
            return readWord("true", true, out);
        case 'f':
            return readWord("false", false, out);
        case 'n':
            return readWord("null", nullptr, out);
        default:
            return readNumber(out);
        }
    }

    bool readWord(std::string_view word, const Json& value, Json* out)
    {
        if (out != nullptr)
            *out = value;
        return takeWord(word);
    }

    bool readStringValue(Json* out)
    {
        if (out == nullptr) {
            Discard text;
            return readString(text);
        }
        std::string text;
        if (!readString(text))
            return false;
        *out = std::move(text);
        return true;
    }

    // After an opening bracket: the comma-separated items up to the closing
    // one, each read by readItem, one level deeper.
    template <typename ReadItem>
    bool readItems(char closing, ReadItem readItem)
    {
        if (--mDepthLeft < 0)
            return false;
        ++mAt;
        skipBlanks();
        if (!take(closing)) {
            do {
                skipBlanks();
                if (!readItem())
                    return false;
                skipBlanks();
            } while (take(','));
            if (!take(closing))
                return false;
        }
        ++mDepthLeft;
        return true;
    }

    // The colon between a member's name and its value, with the blanks
    // around it.
    bool takeColon()
    {
        skipBlanks();
        if (!take(':'))
            return false;
        skipBlanks();
        return true;
    }

    bool readObject(Json& out)
    {
        out = Json::object();
        auto& members = out.get_ref<Members&>();
        if (mDepthLeft == mMaximumDepth)
            members.reserve(outermostCommas(std::string_view(mAt, static_cast<std::size_t>(mEnd - mAt))) + 1);
        const bool read = readItems('}', [&] {
            std::string name;
            if (!readString(name) || !takeColon())
                return false;
            // The list's own emplace_back, not the map's searching one:
            // looking each name up as it comes costs n² for n members.
            members.emplace_back(std::move(name), Json());
            return readValue(&members.back().second);
        });
        if (!read)
            return false;
        RepeatedNames::Merge(members);
        return true;
    }

    // Checks an object as readObject reads it, building nothing; notes where
    // each member starts when starts is given.
    bool checkObject(std::vector<MemberStart>* starts)
    {
        return readItems('}', [&] {
            const char* name = mAt;
            Discard decoded;
            if (!readString(decoded))
                return false;
            if (starts != nullptr) {
                starts->push_back({static_cast<std::uint32_t>(name - mStart), mStringEscaped ? 1u : 0u});
            }
            return takeColon() && readValue(nullptr);
        });
    }

    // Reads an array into out, or only checks it when out is null.
    bool readArray(Json* out)
    {
        Json::array_t* elements = nullptr;
        if (out != nullptr) {
            *out = Json::array();
            elements = &out->get_ref<Json::array_t&>();
        }
        return readItems(']', [&] {
            return readValue(elements != nullptr ? &elements->emplace_back() : nullptr);
        });
    }

    bool readHex4(std::uint32_t& value)
    {
        if (mEnd - mAt < 4)
            return false;
        value = 0;
        for (int i = 0; i < 4; ++i, ++mAt) {
            const int digit = HexDigits::Value(*mAt);
            if (digit < 0)
                return false;
            value = (value << 4) | static_cast<std::uint32_t>(digit);
        }
        return true;
    }

    // After the backslash: one escape, appended to out as UTF-8.
    template <typename Out>
    bool readEscape(Out& out)
    {
        if (mAt == mEnd)
            return false;
        const char c = *mAt++;
        switch (c) {
        case '"': out += '"'; return true;
        case '\\': out += '\\'; return true;
        case '/': out += '/'; return true;
        case 'b': out += '\b'; return true;
        case 'f': out += '\f'; return true;
        case 'n': out += '\n'; return true;
        case 'r': out += '\r'; return true;
        case 't': out += '\t'; return true;
        case 'u': break;
        default: return false;
        }
        std::uint32_t unit = 0;
        if (!readHex4(unit))
            return false;
        if (unit >= 0xDC00 && unit <= 0xDFFF)
            return false;  // a low surrogate without its high one
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            std::uint32_t low = 0;
            if (!takeWord("\\u") || !readHex4(low) || low < 0xDC00 || low > 0xDFFF)
                return false;
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(out, unit);
        return true;
    }

    // One well-formed UTF-8 sequence of two to four bytes, copied to out.
    template <typename Out>
    bool readMultiByte(Out& out)
    {
        const auto lead = static_cast<unsigned char>(*mAt);
        int length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;  // no overlong forms
            else if (lead == 0xED)
                high = 0x9F;  // no surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;  // nothing above U+10FFFF
        } else {
            return false;
        }
        if (mEnd - mAt < length)
            return false;
        const auto second = static_cast<unsigned char>(mAt[1]);
        if (second < low || second > high)
            return false;
        for (int i = 2; i < length; ++i) {
            if ((static_cast<unsigned char>(mAt[i]) & 0xC0) != 0x80)
                return false;
        }
        out.append(mAt, static_cast<std::size_t>(length));
        mAt += length;
        return true;
    }

    // Inlined, as readNumber is, into the loops over items: a call for each
    // name and number was a fifth of checking a file of small members.
    template <typename Out>
    [[gnu::always_inline]] bool readString(Out& out)
    {
        if (!take('"'))
            return false;
        mStringEscaped = false;
        for (;;) {
            // Plain ASCII runs are copied whole.
            const char* run = mAt;
            const char* at = run;
            while (at != mEnd && kPlainInString[static_cast<unsigned char>(*at)])
                ++at;
            mAt = at;
            out.append(run, static_cast<std::size_t>(at - run));
            if (mAt == mEnd)
                return false;
            const auto c = static_cast<unsigned char>(*mAt);
            if (c == '"') {
                ++mAt;
                return true;
            }
            if (c == '\\') {
                ++mAt;
                mStringEscaped = true;
                if (!readEscape(out))
                    return false;
            } else if (c < 0x20 || !readMultiByte(out)) {
                return false;  // a raw control character, or not UTF-8
            }
        }
    }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // Reads a number into out, or only checks it when out is null.
    [[gnu::always_inline]] bool readNumber(Json* out)
    {
        const char* start = mAt;
        const bool negative = take('-');
        if (mAt == mEnd || !isDigit(*mAt))
            return false;
        if (*mAt == '0')
            ++mAt;  // no leading zeros
        else
            while (mAt != mEnd && isDigit(*mAt))
                ++mAt;
        bool integral = true;
        if (mAt != mEnd && *mAt == '.') {
            integral = false;
            ++mAt;
            if (mAt == mEnd || !isDigit(*mAt))
                return false;
            while (mAt != mEnd && isDigit(*mAt))
                ++mAt;
        }
        if (mAt != mEnd && (*mAt == 'e' || *mAt == 'E')) {
            integral = false;
            ++mAt;
            if (mAt != mEnd && (*mAt == '+' || *mAt == '-'))
                ++mAt;
            if (mAt == mEnd || !isDigit(*mAt))
                return false;
            while (mAt != mEnd && isDigit(*mAt))
                ++mAt;
        }
        // Up to 18 digits fit either integer type: nothing to convert when
        // only checking.
        if (out == nullptr && integral && mAt - start <= 18 + (negative ? 1 : 0))
            return true;
        if (integral) {
            if (negative) {
                std::int64_t value = 0;
                const auto [end, error] = std::from_chars(start, mAt, value);
                if (error == std::errc() && end == mAt) {
                    if (out != nullptr)
                        *out = value;
                    return true;
                }
            } else {
                std::uint64_t value = 0;
                const auto [end, error] = std::from_chars(start, mAt, value);
                if (error == std::errc() && end == mAt) {
                    if (out != nullptr)
                        *out = value;
                    return true;
                }
            }
        }
        double value = 0;
        const auto [end, error] = std::from_chars(start, mAt, value);
        if (end != mAt)
            return false;
        if (error == std::errc::result_out_of_range) {
            // Beyond a double there is no value to keep; a number too close
            // to zero for one reads as zero.
            if (!tooCloseToZero(start, mAt))
                return false;
            value = negative ? -0.0 : 0.0;
        } else if (error != std::errc() || !std::isfinite(value)) {
            return false;
        }
        if (out != nullptr)
            *out = value;
        return true;
    }

    // For a number that is out of a double's range, reports whether it is
    // below the smallest double rather than above the largest: whether its
    // decimal exponent, counting the digits before the point, is negative.
    static bool tooCloseToZero(const char* start, const char* end)
    {
        const char* at = start;
        if (*at == '-')
            ++at;
        std::int64_t exponent = 0;
        bool seenNonZero = false;
        for (; at != end && isDigit(*at); ++at) {
            seenNonZero = seenNonZero || *at != '0';
            if (seenNonZero)
                ++exponent;
        }
        if (at != end && *at == '.') {
            for (++at; at != end && isDigit(*at); ++at) {
                if (seenNonZero)
                    continue;
                if (*at != '0')
                    seenNonZero = true;
                else
                    --exponent;
            }
        }
        if (at != end && (*at == 'e' || *at == 'E')) {
            ++at;
            const bool negativeExponent = *at == '-';
            if (*at == '+' || *at == '-')
                ++at;
            std::int64_t written = 0;
            for (; at != end && isDigit(*at); ++at)
                written = std::min<std::int64_t>(written * 10 + (*at - '0'), 1'000'000'000);
            exponent += negativeExponent ? -written : written;
        }
        return exponent <= 0;
    }

    const char* mStart;
    const char* mAt;
    const char* mEnd;
    int mDepthLeft;
    int mMaximumDepth;
    bool mStringEscaped = false;  // whether the last string read held an escape
};

}  // namespace

std::optional<Json> Read(std::string_view text, int maximumDepth)
{
    return Reader(text, maximumDepth).document();
}

std::optional<std::vector<MemberStart>> IndexObject(std::string_view text, int maximumDepth)
{
    if (text.size() >= (std::size_t{1} << 31))
        return std::nullopt;
    return Reader(text, maximumDepth).objectIndex();
}

}  // namespace JsonReader
