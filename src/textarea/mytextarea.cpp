#include "textarea/mytextarea.h"

#include "platform/qt/fonts.h"
#include "platform/qt/qtstrings.h"
#include "widgets/colouremoji.h"

#include <QFontDatabase>

myTextArea::myTextArea(QWidget* parent)
    : Platform::TextArea(parent)
{
    Widgets::DrawEmojiInColour(*this);
}

void myTextArea::Event_Open()
{
    turnOffAutomatic();
    emit Open();
}

void myTextArea::SolvedSelectAll()
{
    selectAll();
}

void myTextArea::BreakUndo()
{
    breakUndoCoalescing();
}

void myTextArea::SetMargin(double vertical, double horizontal)
{
    // Viewport margins keep the inset outside the scrolled text, like a
    // text container inset, and can be read back.
    const int sides = qRound(horizontal);
    const int topAndBottom = qRound(vertical);
    setViewportMargins(sides, topAndBottom, sides, topAndBottom);
}

void myTextArea::UsesFontLeading(bool flag)
{
    mUsesFontLeading = flag;
    setLeadingIncluded(flag);
}

void myTextArea::SetFontPanelMenu(bool)
{
}

void myTextArea::SetFontWithName(const QString& name, double size)
{
    if (!Platform::IsFrameworkFontName(name) && !QFontDatabase::hasFamily(name))
        return;
    setTextFont(name);
    setTextSize(size);
}

void myTextArea::SetSystemFont(double size)
{
    setTextFont(QString::fromLatin1(Platform::kSystemFontName));
    setTextSize(size);
}

double myTextArea::GetFontSize()
{
    return Platform::FontSize(font());
}

void myTextArea::SetFixedPitchFont(double size)
{
    setTextFont(QString::fromLatin1(Platform::kFixedFontName));
    setTextSize(size);
}

std::string myTextArea::SolvedText() const
{
    return Text();
}

void myTextArea::setSolvedText(const std::string& text)
{
    // One edit over the whole text: undo gives the old text back in one step.
    breakUndoCoalescing();
    replace(0, utf8().size(), text);
}

std::string myTextArea::SolvedSelText() const
{
    return SelText();
}

void myTextArea::setSolvedSelText(const std::string& text)
{
    breakUndoCoalescing();
    replace(selectionStart(), selectionEnd(), text);
}

int myTextArea::LayoutOrientation() const
{
    return mLayoutOrientation;
}

void myTextArea::setLayoutOrientation(int orientation)
{
    mLayoutOrientation = orientation;
}

QMargins myTextArea::textInset() const
{
    return viewportMargins();
}

bool myTextArea::usesFontLeading() const
{
    return mUsesFontLeading;
}

void myTextArea::turnOffAutomatic()
{
    // The view does no quote or dash substitution, spell checking or text
    // replacement of its own; what remains are the input method's aids.
    setInputMethodHints(inputMethodHints() | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
}

void myTextArea::FindSetting()
{
}
