#include "window/window1.h"

#include "widgets/textarea.h"
#include "text/codepoint.h"
#include "text/plaintext.h"
#include "text/regexplume.h"
#include "text/textequality.h"
#include "textarea/mytextarea.h"

#include <QColor>
#include <QPoint>
#include <QPushButton>

#include <string>

namespace {

const char* const kPrompt = "Enter Codepoint";
const std::string kIdeographicSpace = "\u3000";

// Returns the characters that the space-separated code-point texts of
// entry name, an empty token reading as U+0000.
std::string charactersOf(const std::string& entry)
{
    std::string characters;
    std::size_t start = 0;
    for (;;) {
        const std::size_t space = entry.find(' ', start);
        characters += Codepoint::CodepointToCharacter(entry.substr(start, space - start));
        if (space == std::string::npos)
            return characters;
        start = space + 1;
    }
}

}  // namespace

bool Window1::EditField5_MouseDown(Platform::TextArea* field, const QPoint& /*position*/)
{
    if (TextEquality::equalsIgnoringCase(field->Text(), kPrompt)) {
        field->setText(std::string());
        field->setTextColor(QColor(0, 0, 0));
        field->setTextSize(16);
        field->setTextFont(QStringLiteral("Courier"));
    }
    return false;
}

void Window1::BevelButton2_Action(QPushButton* /*button*/)
{
    GetGlyph();
}

void Window1::GetGlyph()
{
    mEditField1->setText(std::string());
    std::string entry = PlainText::ReplaceAll(mEditField5->Text(), kIdeographicSpace, " ");
    entry = RegExPlume::ReplaceAll(entry, "[^\\w ]", "", true);
    if (entry.empty())
        return;
    // One assignment of the whole text: appending character by character
    // would copy the growing text once per code point.
    mEditField1->setText(charactersOf(entry));
}
