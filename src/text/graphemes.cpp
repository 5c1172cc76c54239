#include "text/graphemes.h"

#include "text/utf8.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <algorithm>
#include <memory>

namespace Graphemes {
namespace {

// Longer than any cluster met in real text, short enough to scan at once.
constexpr std::size_t kWindow = 1024;

icu::BreakIterator* clusterIterator()
{
    // Made once and kept: creating an iterator loads ICU's rules.
    static const std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return iterator.get();
}

// Runs find on the window of text around offset, with offsets relative to the window.
template <typename Find>
std::size_t inWindow(std::string_view text, std::size_t offset, Find find)
{
    const std::size_t from = Utf8::codePointStart(text, offset > kWindow ? offset - kWindow : 0);
    const std::size_t to = Utf8::codePointStart(text, std::min(text.size(), offset + kWindow));
    icu::BreakIterator* iterator = clusterIterator();
    UErrorCode status = U_ZERO_ERROR;
    UText* window = utext_openUTF8(nullptr, text.data() + from, static_cast<int64_t>(to - from), &status);
    if (!iterator || U_FAILURE(status)) {
        utext_close(window);
        return offset;
    }
    iterator->setText(window, status);
    const std::int32_t found = find(*iterator, static_cast<std::int32_t>(offset - from));
    utext_close(window);
    return found == icu::BreakIterator::DONE ? offset : from + static_cast<std::size_t>(found);
}

}  // namespace

std::size_t next(std::string_view text, std::size_t offset)
{
    if (offset >= text.size())
        return text.size();
    const std::size_t found = inWindow(text, offset, [](icu::BreakIterator& it, std::int32_t at) {
        return it.following(at);
    });
    // A fallback that never stalls: one code point on.
    if (found <= offset) {
        std::size_t step = offset;
        Utf8::next(text, step);
        return step;
    }
    return found;
}

std::size_t previous(std::string_view text, std::size_t offset)
{
    if (offset == 0)
        return 0;
    offset = std::min(offset, text.size());
    const std::size_t found = inWindow(text, offset, [](icu::BreakIterator& it, std::int32_t at) {
        return it.preceding(at);
    });
    if (found >= offset)
        return Utf8::codePointStart(text, offset - 1);
    return found;
}

bool isEdge(std::string_view text, std::size_t offset)
{
    if (offset == 0 || offset >= text.size())
        return true;
    return next(text, previous(text, offset)) == offset;
}

}  // namespace Graphemes
