/*
 * Adapts Widgets::TextView to the framework's text control: text goes in and out as UTF-8, and
 * selection offsets and lengths are converted between the view's byte positions and code-point
 * counts. Colour and font settings are kept in members and applied again to the widget's palette
 * or font each time one changes. An optional mouse-down handler sees each press before the view
 * does. filterUserText trims typed text to the typing limit, and every selectionChanged of the
 * view is re-emitted as selChange.
 */
#include "widgets/textarea.h"

#include "platform/qt/fonts.h"
#include "text/utf8.h"

#include <QMouseEvent>
#include <QPalette>

#include <algorithm>
#include <utility>

namespace Platform {

TextArea::TextArea(QWidget* parent)
    : Widgets::TextView(parent)
    , mFontName(QString::fromLatin1(kSystemFontName))
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setAutoFillBackground(true);
    setMultiline(true);
    // Applied here so that the defaults (black text, the system font, the default size) take
    // effect before any setter runs.
    applyPalette();
    applyFont();
    connect(this, &Widgets::TextView::selectionChanged, this, &TextArea::selChange);
}

std::string TextArea::Text() const
{
    return utf8();
}

void TextArea::setText(const std::string& text)
{
    setUtf8(text);
}

std::string TextArea::SelText() const
{
    return selectedUtf8();
}

void TextArea::setSelText(const std::string& text)
{
    replace(selectionStart(), selectionEnd(), text);
}

std::int64_t TextArea::SelStart() const
{
    return codePointOffset(selectionStart());
}

void TextArea::setSelStart(std::int64_t start)
{
    // A negative offset becomes 0; setting both ends to the same byte position leaves an empty
    // selection there.
    const std::size_t offset = byteOffset(std::max<std::int64_t>(start, 0));
    setSelection(offset, offset);
}

std::int64_t TextArea::SelLength() const
{
    // Counts the code points in the selected bytes; e.g. a selection of "aé" spans 3 bytes and
    // gives 2.
    return Utf8::codePointCount(std::string_view(utf8()).substr(selectionStart(), selectionEnd() - selectionStart()));
}

void TextArea::setSelLength(std::int64_t length)
{
    const std::size_t start = selectionStart();
    // The end is found by walking length code points forward from the start's byte, with negative
    // lengths taken as 0; e.g. in "abéd" with the start at byte 2, length 2 covers "éd" and the
    // end is byte 5.
    const std::size_t end = start + Utf8::byteOffsetOfCharacters(std::string_view(utf8()).substr(start),
                                                                  std::max<std::int64_t>(length, 0));
    setSelection(start, end);
}

std::int64_t TextArea::ScrollPosition() const
{
    return static_cast<std::int64_t>(firstVisibleLine());
}

void TextArea::setScrollPosition(std::int64_t line)
{
    // Clamped to 0 first, because a negative value cast to size_t would wrap to a huge line index.
    setFirstVisibleLine(static_cast<std::size_t>(std::max<std::int64_t>(line, 0)));
}

std::int64_t TextArea::ScrollPositionX() const
{
    return scrollX();
}

void TextArea::setScrollPositionX(std::int64_t offset)
{
    // Clamped to 0..2^30 so the cast to int can't overflow; e.g. 5,000,000,000 becomes
    // 1,073,741,824.
    setScrollX(static_cast<int>(std::clamp<std::int64_t>(offset, 0, 1 << 30)));
}

void TextArea::setMultiline(bool multiline)
{
    mMultiline = multiline;
    setWrapping(multiline);
    // Tab moves the focus only in one-line mode.
    setTabChangesFocus(!multiline);
}

bool TextArea::multiline() const
{
    return mMultiline;
}

void TextArea::setMaximumTypedLength(int characters)
{
    // A negative limit is stored as 0, which means no limit.
    mMaximumTypedLength = std::max(characters, 0);
}

int TextArea::maximumTypedLength() const
{
    return mMaximumTypedLength;
}

void TextArea::setTextColor(const QColor& color)
{
    mTextColor = color;
    applyPalette();
}

QColor TextArea::textColor() const
{
    return mTextColor;
}

void TextArea::setTextFont(const QString& name)
{
    mFontName = name;
    applyFont();
}

QString TextArea::textFont() const
{
    return mFontName;
}

void TextArea::setTextSize(double points)
{
    // A negative size is stored as 0, which means the platform's default size.
    mFontSize = std::max(points, 0.0);
    applyFont();
}

double TextArea::textSize() const
{
    return mFontSize;
}

void TextArea::setMouseDownHandler(MouseDownHandler handler)
{
    mMouseDown = std::move(handler);
}

std::string TextArea::filterUserText(std::string_view text) const
{
    if (mMaximumTypedLength <= 0)
        return std::string(text);
    // Only the characters that remain after the typed text replaces the selection are counted;
    // e.g. with limit 10 and 8 characters of which 2 are selected, 6 remain, so 4 typed characters
    // fit and the rest are dropped. A text already over the limit leaves no room at all.
    const std::int64_t kept = Utf8::codePointCount(utf8()) - SelLength();
    const std::int64_t room = std::max<std::int64_t>(mMaximumTypedLength - kept, 0);
    return std::string(text.substr(0, Utf8::byteOffsetOfCharacters(text, room)));
}

void TextArea::mousePressEvent(QMouseEvent* event)
{
    // The press arrives in viewport coordinates; the handler gets it in the control's own
    // coordinates, which include the margins around the viewport.
    const QPoint inControl = viewport()->mapTo(this, event->position().toPoint());
    // A handler that returns true consumes the press, so the view's own press handling is skipped.
    if (mMouseDown && mMouseDown(inControl)) {
        event->accept();
        return;
    }
    Widgets::TextView::mousePressEvent(event);
}

void TextArea::applyPalette()
{
    QPalette colors = palette();
    // Each of the three groups gets the same colours, so the text looks alike whether the window
    // is active, inactive or disabled.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colors.setColor(group, QPalette::Base, Qt::white);
        // Text margins lie outside the viewport, on the control's own background.
        colors.setColor(group, QPalette::Window, Qt::white);
        colors.setColor(group, QPalette::Text, mTextColor);
    }
    setPalette(colors);
}

void TextArea::applyFont()
{
    setFont(FontForName(mFontName, mFontSize));
}

}  // namespace Platform
