#include "textarea/mytextarea.h"

#include "platform/qt/fonts.h"
#include "platform/qt/qtstrings.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTextCursor>
#include <QTextDocument>

myTextArea::myTextArea(QWidget* parent)
    : Platform::TextArea(parent)
{
    // Any edit, typed or programmatic, is the one a pending break applies to.
    connect(document(), &QTextDocument::contentsChange, this, [this] { mBreakUndoPending = false; });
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
    mBreakUndoPending = true;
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
    const QString converted = Platform::ToQString(text);
    insertWrappingSafely(converted, true, [&] {
        QTextCursor cursor = textCursor();
        cursor.beginEditBlock();
        cursor.select(QTextCursor::Document);
        cursor.removeSelectedText();
        cursor.insertText(converted);
        cursor.endEditBlock();
        setTextCursor(cursor);
    });
}

std::string myTextArea::SolvedSelText() const
{
    return SelText();
}

void myTextArea::setSolvedSelText(const std::string& text)
{
    const QString converted = Platform::ToQString(text);
    insertWrappingSafely(converted, false, [&] {
        QTextCursor cursor = textCursor();
        cursor.beginEditBlock();
        cursor.insertText(converted);
        cursor.endEditBlock();
        setTextCursor(cursor);
    });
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

void myTextArea::keyPressEvent(QKeyEvent* event)
{
    startingNewUndoStepIfAsked([&] { Platform::TextArea::keyPressEvent(event); });
}

void myTextArea::inputMethodEvent(QInputMethodEvent* event)
{
    startingNewUndoStepIfAsked([&] { Platform::TextArea::inputMethodEvent(event); });
}

void myTextArea::insertFromMimeData(const QMimeData* source)
{
    startingNewUndoStepIfAsked([&] { Platform::TextArea::insertFromMimeData(source); });
}

void myTextArea::turnOffAutomatic()
{
    // Qt's editor does no quote or dash substitution, spell checking or text
    // replacement of its own; what remains are the input method's aids.
    setInputMethodHints(inputMethodHints() | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
}

void myTextArea::FindSetting()
{
}

template <typename Edit>
void myTextArea::startingNewUndoStepIfAsked(Edit edit)
{
    if (!mBreakUndoPending) {
        edit();
        return;
    }
    // Qt merges adjacent typing into the last undo command unless the new
    // edit belongs to an edit block of its own.
    QTextCursor block(document());
    block.beginEditBlock();
    edit();
    block.endEditBlock();
}
