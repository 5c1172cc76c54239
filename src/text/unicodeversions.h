#pragma once

#include <string>

// The versions of the Unicode data and of the ICU library in use.
namespace UnicodeVersions {

// Returns the Unicode version of ICU's character data: "15.0".
std::string UnicodeVersion();
// Returns the version of the ICU library loaded: "72.1".
std::string IcuVersion();

}  // namespace UnicodeVersions
