/*
 * Reports the Unicode version ICU implements and ICU's own version as dotted strings. Both are
 * read from ICU and formatted by one shared helper.
 */
#include "text/unicodeversions.h"

#include <unicode/uchar.h>
#include <unicode/uversion.h>

namespace UnicodeVersions {
namespace {

std::string text(const UVersionInfo version)
{
    char digits[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(version, digits);
    return digits;
}

}  // namespace

std::string UnicodeVersion()
{
    UVersionInfo version;
    u_getUnicodeVersion(version);
    return text(version);
}

std::string IcuVersion()
{
    UVersionInfo version;
    u_getVersion(version);
    return text(version);
}

}  // namespace UnicodeVersions
