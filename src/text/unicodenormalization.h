#pragma once

#include <cstdint>
#include <string>

// The four normalization forms of Unicode Standard Annex #15 over UTF-8 text.
// Empty text gives empty text; text of ASCII word characters and ASCII white
// space only is already in every form and comes back unchanged.
namespace UnicodeNormalization {

// Returns text in Normalization Form C (canonical composition).
std::string NFC(const std::string& text);
// Returns text in Normalization Form D (canonical decomposition).
std::string NFD(const std::string& text);
// Returns text in Normalization Form KC (compatibility composition).
std::string NFKC(const std::string& text);
// Returns text in Normalization Form KD (compatibility decomposition).
std::string NFKD(const std::string& text);

// Returns one pass of the form named formName ("NFC", "NFD", "NFKC" or
// "NFKD", letter case ignored) over text; another name gives empty text.
std::string Form(const std::string& formName, const std::string& text);

// Reports whether pattern matches target, skipping the first startPosition
// characters, with ^ and $ anchored at the ends of the whole target. An
// invalid pattern shows "RegEx error: ..." and reports false.
bool Mach_TreatAsOneLIne(const std::string& target, const std::string& pattern,
                         std::int64_t startPosition, bool caseSensitive);

}  // namespace UnicodeNormalization
