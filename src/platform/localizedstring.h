#pragma once

#include <functional>
#include <string>

namespace Platform {

using LocalizedStringFunction = std::function<std::string(
    const std::string& key, const std::string& defaultText, const std::string& language)>;

// Returns the translation of key for language ("" means the user's current
// language), or defaultText when there is none.
std::string LocalizedString(const std::string& key, const std::string& defaultText,
                            const std::string& language);

// Replaces the lookup; an empty function restores the default, which knows
// no translations and always answers defaultText.
void InstallLocalizedString(LocalizedStringFunction function);

}  // namespace Platform
