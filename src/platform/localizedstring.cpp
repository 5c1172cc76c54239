/*
 * Keeps the installed lookup in a function-local static and forwards each query to it, answering
 * defaultText unchanged while no lookup is installed.
 */
#include "platform/localizedstring.h"

#include <utility>

namespace Platform {
namespace {

LocalizedStringFunction& lookup()
{
    static LocalizedStringFunction function;
    return function;
}

}  // namespace

std::string LocalizedString(const std::string& key, const std::string& defaultText,
                            const std::string& language)
{
    return lookup() ? lookup()(key, defaultText, language) : defaultText;
}

void InstallLocalizedString(LocalizedStringFunction function)
{
    lookup() = std::move(function);
}

}  // namespace Platform
