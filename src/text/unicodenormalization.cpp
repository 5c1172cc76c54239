#include "text/unicodenormalization.h"

#include "platform/messagebox.h"
#include "text/asciiwordspace.h"
#include "text/icuerror.h"
#include "text/normalizers.h"
#include "text/regex.h"
#include "text/utf8.h"

#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/stringpiece.h>

#include <limits>
#include <stdexcept>

namespace UnicodeNormalization {
namespace {

// Normalizes UTF-8 directly (no UTF-16 round trip). ICU copies ill-formed
// sequences through unchanged as boundaries, so any byte string is safe to
// hand over and none of it is lost.
std::string normalized(const icu::Normalizer2& normalizer, const std::string& text)
{
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("Text too long to normalize (2 GiB or more)");
    std::string result;
    icu::StringByteSink<std::string> sink(&result);
    UErrorCode status = U_ZERO_ERROR;
    normalizer.normalizeUTF8(0, icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())),
                             sink, nullptr, status);
    IcuError::throwIfFailed(status, "Unicode normalization");
    return result;
}

// Converting until a pass changes nothing needs no second pass here: ICU
// returns text fully in the form, and text in a form is stable under it
// (UAX #15), so a confirming pass could never change a byte. Relying on the
// guarantee rather than re-checking keeps every call to one ICU pass; the
// conformance test pins the stability down over Unicode's own data.
std::string stableForm(const char* formName, const std::string& text)
{
    if (text.empty())
        return {};
    return Form(formName, text);
}

}  // namespace

std::string NFC(const std::string& text)
{
    return stableForm("NFC", text);
}

std::string NFD(const std::string& text)
{
    return stableForm("NFD", text);
}

std::string NFKC(const std::string& text)
{
    return stableForm("NFKC", text);
}

std::string NFKD(const std::string& text)
{
    return stableForm("NFKD", text);
}

std::string Form(const std::string& formName, const std::string& text)
{
    if (text.empty())
        return {};
    // The same answer as Mach_TreatAsOneLIne(text, "^[\w\s]+$", 0, true),
    // found by a byte scan several times faster than the regex or ICU.
    if (AsciiWordSpace::isWordOrSpaceOnly(text))
        return text;
    const icu::Normalizer2* normalizer = Normalizers::Named(formName);
    if (!normalizer)
        return {};
    return normalized(*normalizer, text);
}

bool Mach_TreatAsOneLIne(const std::string& target, const std::string& pattern,
                         std::int64_t startPosition, bool caseSensitive)
{
    if (target.empty() || pattern.empty())
        return false;
    try {
        RegEx regex;
        regex.Options.CaseSensitive = caseSensitive;
        regex.SearchStartPosition = static_cast<std::int64_t>(Utf8::byteOffsetOfCharacters(target, startPosition));
        regex.Options.TreatTargetAsOneLine = true;
        regex.SearchPattern = pattern;
        return regex.Search(target);
    } catch (const RegExException& error) {
        Platform::MsgBox("RegEx error: " + Platform::EndOfLine() + error.what());
        return false;
    }
}

}  // namespace UnicodeNormalization
