#pragma once

#include <cstdint>
#include <string>

class RegEx;

// Pattern replacement over UTF-8 text with one shared regular-expression
// object. Engine errors are shown to the user ("RegEx error: ...") and give
// empty text; a pattern that is a lone anchor is refused with an alert.
namespace RegExPlume {

// Returns source with every match of pattern replaced by replacement
// (\1 names the first group); empty source or pattern returns source as is.
std::string ReplaceAll(const std::string& source, const std::string& pattern,
                       const std::string& replacement, bool caseSensitive);

// Returns source with the first match at or after startPosition (a count of
// characters, not bytes) replaced; the whole text is returned.
std::string Replace(const std::string& source, const std::string& pattern,
                    const std::string& replacement, std::int64_t startPosition,
                    bool caseSensitive);

// Creates a fresh regular-expression object and makes it the shared one.
void MakeRegEx();

// Returns the alert for a refused pattern in language ("" = the user's own).
std::string kAlert_Metacharacters(const std::string& language);

// Returns the shared regular-expression object of the latest replace call,
// or nullptr before the first one.
const RegEx* reg();

}  // namespace RegExPlume
