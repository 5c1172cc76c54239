#include "text/regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <cstdint>
#include <limits>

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

// A pasted text can be tens of MiB; the default limits (ten million
// backtracks) would turn a plain anchored class run into an error there.
constexpr std::uint32_t kUnlimited = std::numeric_limits<std::uint32_t>::max();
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
    // instead of failing the whole search with a UTF error.
    std::uint32_t flags = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF;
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

}  // namespace

struct RegEx::Compiled {
    std::string pattern;
    std::uint32_t flags = 0;
    std::unique_ptr<pcre2_code, CodeFree> code;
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
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    fresh->code.reset(pcre2_compile(subjectOf(SearchPattern), SearchPattern.size(), flags,
                                    &errorCode, &errorOffset, nullptr));
    if (!fresh->code)
        throw RegExException(errorMessage(errorCode));

    fresh->matchData.reset(pcre2_match_data_create_from_pattern(fresh->code.get(), nullptr));
    fresh->matchContext.reset(pcre2_match_context_create(nullptr));
    if (!fresh->matchData || !fresh->matchContext)
        throw RegExException(errorMessage(PCRE2_ERROR_NOMEMORY));
    pcre2_set_match_limit(fresh->matchContext.get(), kUnlimited);
    pcre2_set_depth_limit(fresh->matchContext.get(), kUnlimited);

    // The interpreter is the fallback where the JIT is unavailable.
    if (pcre2_jit_compile(fresh->code.get(), PCRE2_JIT_COMPLETE) == 0) {
        fresh->jitStack.reset(pcre2_jit_stack_create(kJitStackStart, kJitStackMax, nullptr));
        if (fresh->jitStack)
            pcre2_jit_stack_assign(fresh->matchContext.get(), nullptr, fresh->jitStack.get());
    }
    mCompiled = std::move(fresh);
    return *mCompiled;
}

bool RegEx::Search(const std::string& target)
{
    Compiled& regex = compiled();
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
