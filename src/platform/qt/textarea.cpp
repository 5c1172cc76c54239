#include "platform/qt/textarea.h"

#include "platform/qt/fonts.h"
#include "platform/qt/qtstrings.h"

#include <QPalette>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <utility>

namespace Platform {
namespace {

// The document separates paragraphs with U+2029; callers see line feeds.
QString withLineFeeds(QString text)
{
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

}  // namespace

TextArea::TextArea(QWidget* parent)
    : QPlainTextEdit(parent)
    , mFontName(QString::fromLatin1(kSystemFontName))
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAutoFillBackground(true);
    setMultiline(true);
    applyPalette();
    applyFont();

    connect(document(), &QTextDocument::contentsChange, this, &TextArea::followEdit);
    connect(this, &QPlainTextEdit::selectionChanged, this, &TextArea::reportSelectionChange);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &TextArea::reportSelectionChange);
}

std::string TextArea::Text() const
{
    // toPlainText() would turn U+00A0 and U+2028 into plain spaces and line
    // feeds; the raw text keeps every character the user put in.
    return ToUtf8(withLineFeeds(document()->toRawText()));
}

void TextArea::setText(const std::string& text)
{
    const QString converted = ToQString(text);
    insertWrappingSafely(converted, true, [&] { setPlainText(converted); });
}

std::string TextArea::SelText() const
{
    return ToUtf8(withLineFeeds(textCursor().selectedText()));
}

void TextArea::setSelText(const std::string& text)
{
    const QString converted = ToQString(text);
    insertWrappingSafely(converted, false, [&] {
        QTextCursor cursor = textCursor();
        cursor.insertText(converted);
        setTextCursor(cursor);
    });
}

std::int64_t TextArea::SelStart() const
{
    return codePointIndex().codePointsBefore(textCursor().selectionStart());
}

void TextArea::setSelStart(std::int64_t start)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(static_cast<int>(codePointIndex().utf16IndexOf(start)));
    setTextCursor(cursor);
}

std::int64_t TextArea::SelLength() const
{
    const QTextCursor cursor = textCursor();
    const CodePointIndex& index = codePointIndex();
    return index.codePointsBefore(cursor.selectionEnd()) - index.codePointsBefore(cursor.selectionStart());
}

void TextArea::setSelLength(std::int64_t length)
{
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    const CodePointIndex& index = codePointIndex();
    const std::int64_t end = index.codePointsBefore(start) + std::max<std::int64_t>(length, 0);
    cursor.setPosition(start);
    cursor.setPosition(static_cast<int>(index.utf16IndexOf(end)), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

std::int64_t TextArea::ScrollPosition() const
{
    // The plain-text editor scrolls by lines: the hidden vertical scroll bar
    // holds the number of the first visible line.
    return verticalScrollBar()->value();
}

void TextArea::setScrollPosition(std::int64_t line)
{
    const auto clamped = std::clamp<std::int64_t>(line, 0, verticalScrollBar()->maximum());
    verticalScrollBar()->setValue(static_cast<int>(clamped));
}

std::int64_t TextArea::ScrollPositionX() const
{
    return horizontalScrollBar()->value();
}

void TextArea::setScrollPositionX(std::int64_t offset)
{
    const auto clamped = std::clamp<std::int64_t>(offset, 0, horizontalScrollBar()->maximum());
    horizontalScrollBar()->setValue(static_cast<int>(clamped));
}

void TextArea::setMultiline(bool multiline)
{
    mMultiline = multiline;
    setLineWrapMode(multiline ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    setTabChangesFocus(!multiline);
}

bool TextArea::multiline() const
{
    return mMultiline;
}

void TextArea::setMaximumTypedLength(int characters)
{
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

const CodePointIndex& TextArea::codePointIndex() const
{
    // The document counts a final paragraph separator the text does not have.
    if (!mIndex || mIndex->utf16Size() != document()->characterCount() - 1)
        mIndex.emplace(document()->toRawText());
    return *mIndex;
}

void TextArea::followEdit(int position, int removed, int added)
{
    // Small edits (typing) update the index in place; a whole new text is
    // indexed again when it is first asked about.
    constexpr int kLargestFollowedEdit = 1 << 16;
    if (!mIndex || removed + added > kLargestFollowedEdit) {
        mIndex.reset();
        return;
    }
    const int size = document()->characterCount() - 1;
    const int from = std::clamp(position - 1, 0, size);
    const int to = std::clamp(position + added + 2, from, size);
    QTextCursor around(document());
    around.setPosition(from);
    around.setPosition(to, QTextCursor::KeepAnchor);
    mIndex->replace(position, removed, added, around.selectedText());
    if (mIndex->utf16Size() != size)
        mIndex.reset();
}

void TextArea::applyPalette()
{
    QPalette colors = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colors.setColor(group, QPalette::Base, Qt::white);
        // Text margins lie outside the viewport, on the control's own background.
        colors.setColor(group, QPalette::Window, Qt::white);
        colors.setColor(group, QPalette::Text, mTextColor);
    }
    // The editor paints its selection in the Inactive colours while it has
    // no focus: make that selection invisible.
    colors.setColor(QPalette::Inactive, QPalette::Highlight, Qt::transparent);
    colors.setColor(QPalette::Inactive, QPalette::HighlightedText, mTextColor);
    setPalette(colors);
}

void TextArea::applyFont()
{
    setFont(FontForName(mFontName, mFontSize));
}

void TextArea::reportSelectionChange()
{
    // Qt signals a mouse selection twice (selection and caret); the user
    // made one change, so report it once.
    if (mQuietDepth > 0)
        return;
    const QTextCursor cursor = textCursor();
    const std::tuple<int, int, int> selection{cursor.anchor(), cursor.position(), document()->revision()};
    if (selection == mReportedSelection)
        return;
    mReportedSelection = selection;
    emit selChange();
}

}  // namespace Platform
