#pragma once

#include <string>

#include <unicode/normalizer2.h>

// ICU's shared normalizers by form name. They belong to ICU: do not delete.
namespace Normalizers {

// Returns the normalizer of formName ("NFD", "NFKD", "NFC", "NFKC", letter
// case ignored), or nullptr for another name; throws when ICU cannot load
// its data.
const icu::Normalizer2* Named(const std::string& formName);

// Reports whether formName names a composing form (NFC, NFKC).
bool Composes(const std::string& formName);
// Reports whether formName names a compatibility form (NFKC, NFKD).
bool IsCompatibility(const std::string& formName);

}  // namespace Normalizers
