#include "prefs/prefsclass.h"

#include "prefs/leadingnumber.h"
#include "text/plaintext.h"
#include "text/regexplume.h"

// The readers cut the member's compact JSON text apart with a few anchored
// patterns and plain splits instead of walking the tree: flat arrays of
// numbers or simple texts come back as expected, and anything else gives
// the mechanical result of the same steps.

namespace {

std::string replaceFirst(const std::string& source, const std::string& pattern,
                         const std::string& replacement = {})
{
    return RegExPlume::Replace(source, pattern, replacement, 0, true);
}

// Splitting empty text gives no piece, so an empty array or object reads
// back empty rather than as one empty element.
std::vector<std::string> splitAt(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    if (text.empty())
        return pieces;
    std::size_t start = 0;
    for (auto at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string withoutSurroundingQuotes(const std::string& element)
{
    return replaceFirst(element, R"re(^"*(.+?)"*$)re", R"(\1)");
}

}  // namespace

std::string PrefsClass::compactText(const std::string& key) const
{
    const Variant value = Get(key);
    return value.jsonValue().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::vector<std::string> PrefsClass::arrayPieces(const std::string& key) const
{
    std::string text = compactText(key);
    text = replaceFirst(text, R"(^\["*)");
    text = replaceFirst(text, R"("*\]$)");
    text = PlainText::ReplaceAll(text, R"(",")", ",");
    return splitAt(text, ',');
}

std::vector<std::int64_t> PrefsClass::GetArrayInteger(const std::string& key) const
{
    std::vector<std::int64_t> result;
    for (const auto& piece : arrayPieces(key))
        result.push_back(ValInt64(piece));
    return result;
}

std::vector<std::string> PrefsClass::GetArrayString(const std::string& key) const
{
    return arrayPieces(key);
}

std::vector<Variant> PrefsClass::GetArrayVariant(const std::string& key) const
{
    std::vector<Variant> result;
    for (auto& piece : arrayPieces(key))
        result.emplace_back(std::move(piece));
    return result;
}

PrefsClass::Dictionary PrefsClass::GetDictionary(const std::string& key) const
{
    Dictionary result;
    std::string text = compactText(key);
    text = replaceFirst(text, "^{");
    text = replaceFirst(text, "}$");
    for (const auto& piece : splitAt(text, ',')) {
        auto parts = splitAt(piece, ':');
        parts.resize(2);
        result[withoutSurroundingQuotes(parts[0])] = Variant(withoutSurroundingQuotes(parts[1]));
    }
    return result;
}
