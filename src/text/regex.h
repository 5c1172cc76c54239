#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

// A Perl-compatible regular expression over UTF-8 text, backed by PCRE2.
// \w and \s are the ASCII classes; characters above U+007F belong to neither.
// \C (one byte of a character) is refused, and a search whose work grows
// far beyond its subject's length fails instead of running on.

// Raised when the engine rejects a pattern or a search fails.
class RegExException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct RegExOptions {
    bool CaseSensitive = false;
    // Replace every match instead of the first one only.
    bool ReplaceAllMatches = false;
    // ^ and $ match only at the very start and end of the whole target;
    // otherwise $ also matches before a final line break (the engine default).
    bool TreatTargetAsOneLine = false;
};

class RegEx {
public:
    RegEx();
    ~RegEx();
    RegEx(const RegEx&) = delete;
    RegEx& operator=(const RegEx&) = delete;

    RegExOptions Options;
    // Byte offset at which searching starts; clamped to the target.
    std::int64_t SearchStartPosition = 0;
    std::string SearchPattern;
    // \0 to \9 stand for the captured groups; every other character is literal.
    std::string ReplacementPattern;

    // Reports whether SearchPattern matches target from SearchStartPosition on;
    // throws RegExException when the pattern does not compile or the search
    // exceeds its work limit.
    bool Search(const std::string& target);

    // Returns source with the first (or every) match from SearchStartPosition
    // on replaced; throws RegExException when the pattern does not compile or
    // a search exceeds its work limit.
    std::string Replace(const std::string& source);

    // Returns how many patterns the process has compiled so far; compiled
    // patterns are shared, so using one again does not count.
    static std::uint64_t PatternsCompiled();

private:
    struct Compiled;
    Compiled& compiled();
    void limitWorkFor(std::size_t subjectLength);

    std::unique_ptr<Compiled> mCompiled;
};
