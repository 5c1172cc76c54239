#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Which runs of a text a normalization form changed, what each became, and
// why. Runs are cut where the form says a boundary is safe, so each run
// normalizes on its own to exactly its image.
namespace NormalizationChanges {

// Why a run changed; several reasons can hold at once.
struct Reason {
    bool canonicalDecomposition = false;
    // The tags of the compatibility mappings applied: "<compat>", "<font>".
    std::vector<std::string> compatibilityTags;
    // The combining classes of the marks that changed places, as first met.
    std::vector<int> reorderedClasses;
    bool composed = false;
    bool compositionExcluded = false;
    bool hangulDecomposed = false;
    bool hangulComposed = false;
    friend bool operator==(const Reason&, const Reason&) = default;
};

// A changed run of the input and its image in the result; offsets and
// lengths count code points. Texts stay under 2 GiB, so 32 bits hold them
// and a million runs take 20 MB.
struct ChangedRun {
    std::int32_t inputStart = 0;
    std::int32_t inputLength = 0;
    std::int32_t resultStart = 0;
    std::int32_t resultLength = 0;
    std::uint32_t reason = 0;  // index into Mapping::reasons
};

struct Mapping {
    std::string result;
    std::vector<ChangedRun> runs;  // in text order, none overlapping
    // Each distinct reason once: a long text repeats the same few changes.
    std::vector<Reason> reasons;

    const Reason& reasonOf(const ChangedRun& run) const { return reasons[run.reason]; }
};

// Normalizes text to the form named formName ("NFC", "NFD", "NFKC" or
// "NFKD", letter case ignored) and maps each changed run; another name
// maps nothing and gives text back unchanged.
Mapping Map(const std::string& formName, const std::string& text);

// Returns the run holding the code point at offset of the input (or of the
// result), or null when that code point is unchanged.
const ChangedRun* RunAtInput(const Mapping& mapping, std::int64_t offset);
const ChangedRun* RunAtResult(const Mapping& mapping, std::int64_t offset);

// The words of a reason, so the caller can give them in the user's language.
struct ReasonWords {
    std::string canonicalDecomposition = "decomposed (canonical)";
    std::string compatibilityMapping = "compatibility mapping";
    std::string reordered = "reordered by combining class";
    std::string composed = "composed";
    std::string compositionExcluded = "composition excluded";
    std::string hangulDecomposed = "Hangul syllable decomposed";
    std::string hangulComposed = "Hangul syllable composed";
};

// Returns the reasons as one line: "compatibility mapping <font>; composed",
// the reordering with its classes: "reordered by combining class (230 Above, 220 Below)".
std::string ReasonText(const Reason& reason, const ReasonWords& words = {});

}  // namespace NormalizationChanges
