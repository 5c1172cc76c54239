#pragma once

#include <string>

namespace TextEquality {

// Reports whether two UTF-8 texts are equal when letter case is ignored
// (Unicode case folding, so "nfc" equals "NFC" and "\B" equals "\b").
bool equalsIgnoringCase(const std::string& left, const std::string& right);

}  // namespace TextEquality
