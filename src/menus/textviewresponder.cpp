/*
 * Adds a case-insensitive find to a text view. The prompt made on first use calls findNext, which
 * searches the view's UTF-8 text and selects the match, while other menu questions go to the
 * view's own validateMenuItem.
 */
#include "menus/textviewresponder.h"

#include "menus/findprompt.h"
#include "menus/textarearesponder.h"
#include "platform/qt/qtstrings.h"
#include "widgets/textview.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

bool sameIgnoringAsciiCase(char a, char b)
{
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which UTF-8 bytes above 127 become where char is signed.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// Returns the offset of the first match of needle at or after from, or npos.
std::size_t searchFrom(const std::string& text, const std::string& needle, std::size_t from)
{
    // Clamping from keeps the start iterator inside the text, and a start at the end finds nothing
    // and gives npos.
    const auto found = std::search(text.begin() + static_cast<std::ptrdiff_t>(std::min(from, text.size())),
                                   text.end(), needle.begin(), needle.end(), sameIgnoringAsciiCase);
    return found == text.end() ? std::string::npos : static_cast<std::size_t>(found - text.begin());
}

}  // namespace

TextViewResponder::TextViewResponder(Widgets::TextView* view)
    : QObject(view)
{
}

Widgets::TextView* TextViewResponder::view() const
{
    return static_cast<Widgets::TextView*>(parent());
}

bool TextViewResponder::validateMenuItem(const QString& action, int tag) const
{
    if (action == QLatin1String("performFindPanelAction:"))
        return tag == TextAreaResponder::kShowFindInterface;
    return view()->validateMenuItem(action, tag);
}

void TextViewResponder::performFindPanelAction(int tag)
{
    if (tag != TextAreaResponder::kShowFindInterface)
        return;
    if (!mPrompt) {
        Widgets::TextView* area = view();
        mPrompt = new FindPrompt(area, [area](const QString& needle) { return findNext(area, needle); });
    }
    mPrompt->present();
}

bool TextViewResponder::findNext(Widgets::TextView* view, const QString& needle)
{
    const std::string wanted = Platform::ToUtf8(needle);
    const std::string& text = view->utf8();
    if (wanted.empty())
        return false;
    // For example, with text "abcAbc", needle "ABC" and the selection ending at 3, this selects 3
    // to 6; the next call finds nothing after 6 and wraps to select 0 to 3. Offsets are bytes of
    // the UTF-8 text.
    std::size_t found = searchFrom(text, wanted, view->selectionEnd());
    if (found == std::string::npos)
        found = searchFrom(text, wanted, 0);
    if (found == std::string::npos)
        return false;
    view->setSelection(found, found + wanted.size());
    return true;
}
