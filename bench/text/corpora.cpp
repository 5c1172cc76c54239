/*
 * Generates named text corpora of about the requested size from fixed token lists. Each corpus
 * joins tokens and separators drawn by a Mersenne Twister with its own fixed seed, so a given size
 * always yields the same text. The decomposed Latin corpus is the precomposed one passed through
 * ICU's NFD, so the two hold the same words in different normalization forms.
 */
#include "corpora.h"

#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>

#include <random>
#include <stdexcept>

namespace Corpora {
namespace {

// Joins randomly chosen tokens, each followed by a separator, until size.
std::string build(const std::vector<std::string>& tokens, const std::vector<std::string>& separators,
                  std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    // Both lists must be non-empty; each draw is an index from 0 to size() - 1.
    std::uniform_int_distribution<std::size_t> token(0, tokens.size() - 1);
    std::uniform_int_distribution<std::size_t> separator(0, separators.size() - 1);
    std::string text;
    text.reserve(size + 64);
    // Checks the size only before each pair, so the text can pass size by one token and separator;
    // size 0 gives an empty string.
    while (text.size() < size) {
        text += tokens[token(random)];
        text += separators[separator(random)];
    }
    return text;
}

std::string icuNfd(const std::string& text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    std::string result;
    // The sink appends the normalized bytes to result.
    icu::StringByteSink<std::string> sink(&result);
    nfd->normalizeUTF8(0, text, sink, nullptr, status);
    // On failure the partial result is dropped and the corpus is not built.
    if (U_FAILURE(status))
        throw std::runtime_error("NFD of a corpus failed");
    return result;
}

const std::vector<std::string> kAsciiWords = {
    "the", "quick", "brown", "fox", "jumps", "over", "lazy", "dog", "Unicode", "normal_form",
    "2024", "text", "Velmora", "inspector", "code", "point", "x86_64", "ABC", "z", "composition"};

const std::vector<std::string> kLatin = {
    "caf\u00e9", "na\u00efve", "r\u00e9sum\u00e9", "\u00e0", "gar\u00e7on", "fa\u00e7ade",
    "\u00fcber", "Stra\u00dfe", "se\u00f1or", "ma\u00f1ana", "\u00e9l\u00e8ve", "d\u00e9j\u00e0",
    "Vi\u1ec7t", "Nam", "ti\u1ebfng", "ng\u01b0\u1eddi", "\u00c5ngstr\u00f6m", "\u0142\u00f3d\u017a",
    "and", "the"};

const std::vector<std::string> kHangul = {
    "\ud55c\uad6d\uc5b4", "\uc720\ub2c8\ucf54\ub4dc", "\uc815\uaddc\ud654", "\ubb38\uc790",
    "\uc548\ub155\ud558\uc138\uc694", "\ud14d\uc2a4\ud2b8", "\uac12", "\uc788\uc2b5\ub2c8\ub2e4"};

const std::vector<std::string> kJapanese = {
    "\u65e5\u672c\u8a9e", "\u3072\u3089\u304c\u306a", "\u30ab\u30bf\u30ab\u30ca",
    "\uff76\uff80\uff76\uff85",           // half-width katakana
    "\uff8a\uff9f\uff9d",                 // half-width with semi-voiced mark
    "\uff21\uff22\uff23\uff11\uff12",     // full-width Latin and digits
    "\u6b63\u898f\u5316", "\u3067\u3059", "\u30ac\u30a4\u30c9", "\u2460"};

const std::vector<std::string> kEmoji = {
    "\U0001F600", "\U0001F44D\U0001F3FD", "\U0001F468\u200D\U0001F469\u200D\U0001F467",
    "\U0001F1EF\U0001F1F5", "\u2764\uFE0F", "\U0001F3F3\uFE0F\u200D\U0001F308", "\u0031\uFE0F\u20E3",
    "\U0001F9D1\u200D\U0001F4BB"};

}  // namespace

std::vector<Corpus> all(std::size_t size)
{
    // Built once so that latin_decomposed is the NFD of exactly this text; that corpus can be
    // longer than size, because decomposition may add bytes.
    const std::string latin = build(kLatin, {" ", " ", ", ", ".\n"}, size, 3);
    // A separator listed twice is drawn twice as often; in latin, a space comes with probability
    // 2/4.
    return {
        {"ascii_words", build(kAsciiWords, {" ", " ", " ", "\n", "\t"}, size, 1)},
        {"ascii_prose", build(kAsciiWords, {" ", ", ", ". ", "; ", "!\n", " (", ") "}, size, 2)},
        {"latin_precomposed", latin},
        {"latin_decomposed", icuNfd(latin)},
        {"hangul", build(kHangul, {" ", " ", ".\n"}, size, 4)},
        {"japanese", build(kJapanese, {"", "\u3001", "\u3002", "\u3000"}, size, 5)},
        {"emoji", build(kEmoji, {"", " ", "\n"}, size, 6)},
    };
}

}  // namespace Corpora
