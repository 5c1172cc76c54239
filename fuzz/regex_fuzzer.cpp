// The pattern helpers with arbitrary patterns, replacements and subjects:
// they end (no runaway backtracking), never crash, and a search over
// well-formed text never leaves ill-formed text behind.
// Input: pattern, NUL, replacement, NUL, subject.

#include "fuzzsupport.h"
#include "text/regexplume.h"
#include "text/unicodenormalization.h"

using FuzzSupport::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::silenceMessageBoxes();
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const std::string pattern(FuzzSupport::nextPart(rest));
    const std::string replacement(FuzzSupport::nextPart(rest));
    const std::string subject(rest);
    const bool wellFormed = FuzzSupport::isUtf8(subject) && FuzzSupport::isUtf8(replacement);

    const std::string all = RegExPlume::ReplaceAll(subject, pattern, replacement, size % 2 == 0);
    const std::string first = RegExPlume::Replace(subject, pattern, replacement,
                                                  static_cast<std::int64_t>(size % 7), size % 3 == 0);
    UnicodeNormalization::Mach_TreatAsOneLIne(subject, pattern, static_cast<std::int64_t>(size % 5), true);
    if (wellFormed)
        require(FuzzSupport::isUtf8(all) && FuzzSupport::isUtf8(first), "replacing keeps text well-formed");
    return 0;
}
