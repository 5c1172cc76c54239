/*
 * Replaces pattern matches in UTF-8 text through one RegEx object held in a function-local static.
 * Each replace call recreates that object with MakeRegEx, so no settings carry over from an
 * earlier call. Lone anchors ^, $ and \b are refused with an alert before the engine is reached.
 * They are compared ignoring case, so \B is refused too. Engine errors are shown in a message box
 * and give an empty string, unlike the unchanged source returned for refused or empty input.
 */
#include "text/regexplume.h"

#include "platform/localizedstring.h"
#include "platform/messagebox.h"
#include "text/regex.h"
#include "text/textequality.h"
#include "text/utf8.h"

#include <array>
#include <memory>

namespace RegExPlume {
namespace {

std::unique_ptr<RegEx>& sharedRegEx()
{
    static std::unique_ptr<RegEx> regex;
    return regex;
}

bool isLoneAnchor(const std::string& pattern)
{
    static const std::array<std::string, 3> refused = {"^", "$", "\\b"};
    for (const auto& anchor : refused) {
        if (TextEquality::equalsIgnoringCase(pattern, anchor))
            return true;
    }
    return false;
}

std::string replaceWithSharedRegEx(const std::string& source, const std::string& pattern,
                                   const std::string& replacement, bool replaceAll,
                                   std::int64_t startByte, bool caseSensitive)
{
    // Checked first, so empty input never shows an alert or creates a new shared object.
    if (source.empty() || pattern.empty())
        return source;
    if (isLoneAnchor(pattern)) {
        Platform::MsgBox(kAlert_Metacharacters(""));
        return source;
    }
    try {
        // The object is replaced before any field is set, so reg() afterwards exposes exactly the
        // settings of the latest call.
        MakeRegEx();
        RegEx& regex = *sharedRegEx();
        regex.Options.ReplaceAllMatches = replaceAll;
        regex.Options.CaseSensitive = caseSensitive;
        regex.SearchStartPosition = startByte;
        regex.SearchPattern = pattern;
        regex.ReplacementPattern = replacement;
        return regex.Replace(source);
    } catch (const RegExException& error) {
        Platform::MsgBox("RegEx error: " + Platform::EndOfLine() + error.what());
        // An empty result here cannot be told apart from a replacement that legitimately emptied
        // the text.
        return {};
    }
}

}  // namespace

std::string ReplaceAll(const std::string& source, const std::string& pattern,
                       const std::string& replacement, bool caseSensitive)
{
    return replaceWithSharedRegEx(source, pattern, replacement, true, 0, caseSensitive);
}

std::string Replace(const std::string& source, const std::string& pattern,
                    const std::string& replacement, std::int64_t startPosition, bool caseSensitive)
{
    // startPosition counts characters, while SearchStartPosition is a byte offset. For example, 2
    // in "éa" gives 3, because é takes two bytes.
    const auto startByte = static_cast<std::int64_t>(Utf8::byteOffsetOfCharacters(source, startPosition));
    return replaceWithSharedRegEx(source, pattern, replacement, false, startByte, caseSensitive);
}

void MakeRegEx()
{
    sharedRegEx() = std::make_unique<RegEx>();
}

std::string kAlert_Metacharacters(const std::string& language)
{
    return Platform::LocalizedString("RegExPlume.kAlert_Metacharacters",
                                     "Metacharacters ^ $ \\b cannot be used alone.", language);
}

const RegEx* reg()
{
    return sharedRegEx().get();
}

}  // namespace RegExPlume
