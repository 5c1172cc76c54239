#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What the Unicode character database (as ICU has it) says about one code
// point, gathered for display. Property values keep ICU's long names with
// blanks for underscores ("Nonspacing Mark", "Combining Diacritical Marks").
namespace CharacterInfo {

enum class QuickCheck { Yes, No, Maybe };

// The forms in the order the quick-check answers are listed: NFC, NFD, NFKC, NFKD.
inline constexpr std::array<const char*, 4> kFormNames{"NFC", "NFD", "NFKC", "NFKD"};

struct Details {
    char32_t codePoint = 0;
    // The character's name, or Unicode's label for an unnamed code point:
    // "<control-000D>", "<private-use-E000>", "<unassigned-0378>",
    // "<noncharacter-FDD0>", "<surrogate-D800>".
    std::string name;
    // ICU's name alias (a corrected name), empty where it has none.
    std::string alias;
    std::string categoryCode;  // "Mn"
    std::string category;      // "Nonspacing Mark"
    std::string script;        // "Inherited"
    std::string block;         // "Combining Diacritical Marks"
    int combiningClass = 0;
    std::string combiningClassName;  // "Above"; empty for 0
    // The one-step decomposition: canonical where there is one, else the
    // compatibility mapping; empty when the character does not decompose.
    std::vector<char32_t> decomposition;
    // "canonical", or a compatibility tag such as "<compat>", "<font>",
    // "<super>", "<wide>"; empty when there is no decomposition.
    std::string decompositionType;
    std::array<QuickCheck, 4> quickCheck{};  // in the order of kFormNames
    bool compositionExcluded = false;        // Full_Composition_Exclusion
    std::vector<std::uint8_t> utf8;
    std::vector<std::uint16_t> utf16;
};

// Gathers the details of a code point; a value beyond U+10FFFF describes
// U+FFFD instead.
Details Describe(char32_t codePoint);

// Returns the name with its "U+" code point: "U+0301 COMBINING ACUTE ACCENT".
std::string Title(char32_t codePoint);

// Returns the character's name or, for an unnamed code point, its label.
std::string NameOrLabel(char32_t codePoint);

// The words of a tooltip, so the caller can give them in the user's language.
struct TooltipWords {
    std::string alias = "Alias";
    std::string category = "Category";
    std::string script = "Script";
    std::string block = "Block";
    std::string combiningClass = "Combining class";
    std::string decomposition = "Decomposition";
    std::string none = "none";
    std::string canonical = "canonical";
    std::string quickCheck = "Quick check";
    std::array<std::string, 3> answers{"Yes", "No", "Maybe"};  // in QuickCheck's order
    std::string compositionExcluded = "Excluded from composition";
    std::string utf8 = "UTF-8";
    std::string utf16 = "UTF-16";
};

// Returns the tooltip text, one line per item: title, alias (when there is
// one), category, script, block, combining class, decomposition, quick
// checks, composition exclusion (when excluded), UTF-8 bytes, UTF-16 units.
std::string TooltipText(const Details& details, const TooltipWords& words = {});

}  // namespace CharacterInfo
