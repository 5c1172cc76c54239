// Normalization invariants over arbitrary bytes: every form is stable under
// itself, composition and decomposition agree, well-formed text stays
// well-formed, and the byte-scan fast path answers as its pattern does.

#include "fuzzsupport.h"
#include "text/asciiwordspace.h"
#include "text/unicodenormalization.h"

using namespace UnicodeNormalization;
using FuzzSupport::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::silenceMessageBoxes();
    const std::string text(reinterpret_cast<const char*>(data), size);

    const std::string nfc = NFC(text);
    const std::string nfd = NFD(text);
    const std::string nfkc = NFKC(text);
    const std::string nfkd = NFKD(text);
    require(NFC(nfc) == nfc && NFD(nfd) == nfd && NFKC(nfkc) == nfkc && NFKD(nfkd) == nfkd,
            "each form is stable under itself");
    require(text.empty() == nfc.empty() && text.empty() == nfkd.empty(), "only empty text gives empty text");

    if (FuzzSupport::isUtf8(text)) {
        require(FuzzSupport::isUtf8(nfc) && FuzzSupport::isUtf8(nfd) && FuzzSupport::isUtf8(nfkc)
                    && FuzzSupport::isUtf8(nfkd),
                "well-formed text stays well-formed");
        require(NFC(nfd) == nfc && NFD(nfc) == nfd, "canonical forms agree");
        require(NFKC(nfkd) == nfkc && NFKD(nfkc) == nfkd, "compatibility forms agree");
    }

    if (!text.empty())
        require(AsciiWordSpace::isWordOrSpaceOnly(text) == Mach_TreatAsOneLIne(text, "^[\\w\\s]+$", 0, true),
                "the fast path answers as its pattern");
    return 0;
}
