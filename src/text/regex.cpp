#include "text/regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <mutex>

namespace {

struct CodeFree {
    void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};
struct MatchDataFree {
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};
struct MatchContextFree {
    void operator()(pcre2_match_context* context) const { pcre2_match_context_free(context); }
};
struct JitStackFree {
    void operator()(pcre2_jit_stack* stack) const { pcre2_jit_stack_free(stack); }
};

// The work a search may do grows with its subject: the program's own
// patterns need a few steps per byte, so a pasted text of tens of MiB
// passes, while a pattern that backtracks exponentially (such as (a+)+$ on
// a run of a's and a final !) hits the limit and becomes an error instead
// of holding the GUI thread for hours.
constexpr std::uint64_t kBaseMatchLimit = 10'000'000;
constexpr std::uint64_t kMatchStepsPerByte = 16;
constexpr std::uint64_t kBaseDepthLimit = 100'000;
constexpr std::uint32_t kLargestLimit = 0xFFFF'FFFF;

std::uint32_t scaledLimit(std::uint64_t base, std::uint64_t perByte, std::size_t subjectLength)
{
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(base + perByte * subjectLength, kLargestLimit));
}

constexpr PCRE2_SIZE kJitStackStart = 32 * 1024;
constexpr PCRE2_SIZE kJitStackMax = 16 * 1024 * 1024;

std::string errorMessage(int errorCode)
{
    PCRE2_UCHAR buffer[256];
    const int length = pcre2_get_error_message(errorCode, buffer, sizeof buffer);
    if (length < 0)
        return "error " + std::to_string(errorCode);
    return std::string(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length));
}

std::uint32_t compileOptions(const RegExOptions& options)
{
    // Ill-formed UTF-8 in a subject is allowed: it simply never matches,
    // instead of failing the whole search with a UTF error. \C would match
    // one byte of a character and cut it in half, so no pattern may use it.
    std::uint32_t flags = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_NEVER_BACKSLASH_C;
    if (!options.CaseSensitive)
        flags |= PCRE2_CASELESS;
    if (options.TreatTargetAsOneLine)
        flags |= PCRE2_DOLLAR_ENDONLY;
    return flags;
}

// PCRE2's substitution syntax knows only $ escapes; \1 style group
// references become ${1} and a literal $ is doubled.
std::string toSubstitutionSyntax(const std::string& replacement)
{
    std::string translated;
    translated.reserve(replacement.size() + 8);
    for (std::size_t i = 0; i < replacement.size(); ++i) {
        const char c = replacement[i];
        const bool groupReference = c == '\\' && i + 1 < replacement.size()
            && replacement[i + 1] >= '0' && replacement[i + 1] <= '9';
        if (groupReference) {
            translated += "${";
            translated += replacement[++i];
            translated += '}';
        } else if (c == '$') {
            translated += "$$";
        } else {
            translated += c;
        }
    }
    return translated;
}

PCRE2_SIZE clampedStart(std::int64_t start, std::size_t length)
{
    if (start <= 0)
        return 0;
    return static_cast<PCRE2_SIZE>(std::min<std::uint64_t>(static_cast<std::uint64_t>(start), length));
}

PCRE2_SPTR subjectOf(const std::string& text)
{
    return reinterpret_cast<PCRE2_SPTR>(text.data());
}

using SharedCode = std::shared_ptr<const pcre2_code>;

// Compiling (and JIT-compiling) costs far more than a short search, and the
// callers make a new RegEx for every call, often with the same few
// patterns: the compiled code, which a search never changes, is kept for
// the patterns used last.
class CodeCache {
public:
    SharedCode find(const std::string& pattern, std::uint32_t flags)
    {
        std::lock_guard lock(mMutex);
        for (const auto& entry : mEntries) {
            if (entry.flags == flags && entry.pattern == pattern)
                return entry.code;
        }
        return nullptr;
    }

    void add(const std::string& pattern, std::uint32_t flags, SharedCode code)
    {
        constexpr std::size_t kCapacity = 16;
        std::lock_guard lock(mMutex);
        if (mEntries.size() == kCapacity)
            mEntries.pop_front();
        mEntries.push_back({pattern, flags, std::move(code)});
    }

    std::uint64_t compilations()
    {
        std::lock_guard lock(mMutex);
        return mCompilations;
    }
    void countCompilation()
    {
        std::lock_guard lock(mMutex);
        ++mCompilations;
    }

private:
    struct Entry {
        std::string pattern;
        std::uint32_t flags;
        SharedCode code;
    };
    std::mutex mMutex;
    std::deque<Entry> mEntries;
    std::uint64_t mCompilations = 0;
};

CodeCache& codeCache()
{
    static CodeCache cache;
    return cache;
}

SharedCode compiledCode(const std::string& pattern, std::uint32_t flags)
{
    if (SharedCode code = codeCache().find(pattern, flags))
        return code;
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    pcre2_code* code = pcre2_compile(subjectOf(pattern), pattern.size(), flags, &errorCode, &errorOffset, nullptr);
    if (!code)
        throw RegExException(errorMessage(errorCode));
    codeCache().countCompilation();
    // The interpreter is the fallback where the JIT is unavailable.
    pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);
    SharedCode shared(code, CodeFree());
    codeCache().add(pattern, flags, shared);
    return shared;
}

}  // namespace

std::uint64_t RegEx::PatternsCompiled()
{
    return codeCache().compilations();
}

struct RegEx::Compiled {
    std::string pattern;
    std::uint32_t flags = 0;
    SharedCode code;
    std::unique_ptr<pcre2_match_data, MatchDataFree> matchData;
    std::unique_ptr<pcre2_match_context, MatchContextFree> matchContext;
    std::unique_ptr<pcre2_jit_stack, JitStackFree> jitStack;
};

RegEx::RegEx() = default;
RegEx::~RegEx() = default;

RegEx::Compiled& RegEx::compiled()
{
    const std::uint32_t flags = compileOptions(Options);
    if (mCompiled && mCompiled->pattern == SearchPattern && mCompiled->flags == flags)
        return *mCompiled;

    auto fresh = std::make_unique<Compiled>();
    fresh->pattern = SearchPattern;
    fresh->flags = flags;
    fresh->code = compiledCode(SearchPattern, flags);
    fresh->matchData.reset(pcre2_match_data_create_from_pattern(fresh->code.get(), nullptr));
    fresh->matchContext.reset(pcre2_match_context_create(nullptr));
    if (!fresh->matchData || !fresh->matchContext)
        throw RegExException(errorMessage(PCRE2_ERROR_NOMEMORY));
    fresh->jitStack.reset(pcre2_jit_stack_create(kJitStackStart, kJitStackMax, nullptr));
    if (fresh->jitStack)
        pcre2_jit_stack_assign(fresh->matchContext.get(), nullptr, fresh->jitStack.get());
    mCompiled = std::move(fresh);
    return *mCompiled;
}

void RegEx::limitWorkFor(std::size_t subjectLength)
{
    pcre2_match_context* context = mCompiled->matchContext.get();
    pcre2_set_match_limit(context, scaledLimit(kBaseMatchLimit, kMatchStepsPerByte, subjectLength));
    pcre2_set_depth_limit(context, scaledLimit(kBaseDepthLimit, 1, subjectLength));
}

bool RegEx::Search(const std::string& target)
{
    Compiled& regex = compiled();
    limitWorkFor(target.size());
    const int rc = pcre2_match(regex.code.get(), subjectOf(target), target.size(),
                               clampedStart(SearchStartPosition, target.size()), 0,
                               regex.matchData.get(), regex.matchContext.get());
    if (rc == PCRE2_ERROR_NOMATCH)
        return false;
    if (rc < 0)
        throw RegExException(errorMessage(rc));
    return true;
}

std::string RegEx::Replace(const std::string& source)
{
    Compiled& regex = compiled();
    limitWorkFor(source.size());
    const std::string replacement = toSubstitutionSyntax(ReplacementPattern);
    std::uint32_t options = PCRE2_SUBSTITUTE_OVERFLOW_LENGTH | PCRE2_SUBSTITUTE_UNSET_EMPTY
        | PCRE2_SUBSTITUTE_UNKNOWN_UNSET;
    if (Options.ReplaceAllMatches)
        options |= PCRE2_SUBSTITUTE_GLOBAL;

    // First guess: the result is about as long as the source. When it is
    // not, PCRE2 reports the length it needs and the call is repeated once.
    std::string result(source.size() + replacement.size() + 1, '\0');
    for (;;) {
        PCRE2_SIZE length = result.size();
        const int rc = pcre2_substitute(
            regex.code.get(), subjectOf(source), source.size(),
            clampedStart(SearchStartPosition, source.size()), options, regex.matchData.get(),
            regex.matchContext.get(), subjectOf(replacement), replacement.size(),
            reinterpret_cast<PCRE2_UCHAR*>(result.data()), &length);
        if (rc == PCRE2_ERROR_NOMEMORY) {
            result.assign(std::max(length, result.size() + 1), '\0');
            continue;
        }
        if (rc < 0)
            throw RegExException(errorMessage(rc));
        result.resize(length);
        return result;
    }
}
