#include "window/window1.h"

#include "widgets/readoutfield.h"
#include "text/codepoint.h"
#include "text/utf8.h"
#include "textarea/mytextarea.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// Returns the code-point texts of every character of text joined by single
// spaces. One pass over the bytes keeps long selections linear; picking the
// n-th character afresh each time would rescan the text for every n.
std::string readoutLine(const std::string& text)
{
    std::string line;
    line.reserve(text.size() * 5);
    for (std::size_t at = 0; at < text.size();) {
        if (at > 0)
            line += ' ';
        Codepoint::appendHexText(line, static_cast<std::uint32_t>(Utf8::next(text, at)));
    }
    return line;
}

// Shows the code points of area's selection in field, from the first one.
void showReadout(myTextArea* area, Widgets::ReadoutField* field)
{
    if (area->SelLength() <= 0) {
        field->setText(std::string());
        return;
    }
    const std::string line = readoutLine(area->SelText());
    field->setScrollPosition(0);
    field->setScrollPositionX(0);
    field->setText(line);
}

}  // namespace

void Window1::EditField1_SelChange(myTextArea* area)
{
    showReadout(area, mEditField3);
}

void Window1::EditField2_SelChange(myTextArea* area)
{
    showReadout(area, mEditField4);
}
