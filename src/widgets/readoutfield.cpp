/*
 * A single-line text field whose user can select and copy but not edit. The text is held as UTF-8
 * and in a `LongLineLayout`, and cursor and anchor are UTF-16 indexes into the layout's text. Keys
 * map through `kKeyPairs` to steps, mouse positions map through the layout, and each cursor move
 * goes through `placeCursor`, which clamps, scrolls into view, repaints and informs accessibility.
 * `clampScroll` keeps the pixel scroll `mScrollX` in range while measuring the line no further
 * than the view.
 */
#include "widgets/readoutfield.h"

#include "widgets/readoutfieldaccessible.h"

#include "platform/qt/fonts.h"
#include "platform/qt/qtstrings.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Widgets {

namespace {

// Pixels between the contents rectangle and the text on the left and right, used by `viewWidth`
// and `textLeft`.
constexpr double kTextMargin = 3.0;

bool isSpace(QChar c)
{
    // Only U+0020 separates words; a tab or other blank counts as part of a word.
    return c == u' ';
}

// Joins the move and select keys that share one cursor step.
struct KeyPair {
    QKeySequence::StandardKey move;
    QKeySequence::StandardKey select;
    ReadoutField::Step step;
};

// On one line, the start and end of the document are the line's.
const KeyPair kKeyPairs[] = {
    {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, ReadoutField::Step::NextChar},
    {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, ReadoutField::Step::PreviousChar},
    {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, ReadoutField::Step::NextWord},
    {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, ReadoutField::Step::PreviousWord},
    {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, ReadoutField::Step::LineStart},
    {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, ReadoutField::Step::LineEnd},
    {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, ReadoutField::Step::LineStart},
    {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, ReadoutField::Step::LineEnd},
};

// Returns the key pair that event presses, or null for any other key.
const KeyPair* keyPairOf(QKeyEvent* event)
{
    for (const KeyPair& pair : kKeyPairs) {
        // `QKeyEvent ==` a standard key uses `QKeyEvent::matches`, and the first matching entry
        // wins.
        if (event == pair.move || event == pair.select)
            return &pair;
    }
    return nullptr;
}

}  // namespace

ReadoutField::ReadoutField(QWidget* parent)
    : QFrame(parent)
{
    // Before anything asks for this field's accessible interface.
    ReadoutFieldAccessible::installFactory();
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    // With no input method, no composed text reaches a field that does not take typing.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setCursor(Qt::IBeamCursor);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    applyFont();
}

ReadoutField::~ReadoutField() = default;

std::string ReadoutField::Text() const
{
    return mUtf8;
}

void ReadoutField::setText(const std::string& text)
{
    // The old text is kept for the accessibility announcement made after the replacement.
    const QString before = mLine.text();
    mUtf8 = text;
    mLine.setText(Platform::ToQString(text));
    // Positions and scroll go back to the start, so none can point past the new text.
    mCursor = 0;
    mAnchor = 0;
    mScrollX = 0;
    update();
    ReadoutFieldAccessible::announceTextReplaced(this, before);
}

std::int64_t ReadoutField::ScrollPosition() const
{
    // A single line never scrolls vertically, so the vertical position is always 0 and setting it
    // does nothing.
    return 0;
}

void ReadoutField::setScrollPosition(std::int64_t /*line*/)
{
}

std::int64_t ReadoutField::ScrollPositionX() const
{
    return mScrollX;
}

void ReadoutField::setScrollPositionX(std::int64_t offset)
{
    // Negative offsets become 0, then `clampScroll` caps the offset at the line's width minus the
    // view.
    mScrollX = std::max<std::int64_t>(0, offset);
    clampScroll();
    update();
}

void ReadoutField::setMaximumTypedLength(int characters)
{
    // Negative lengths are stored as 0.
    mMaximumTypedLength = std::max(0, characters);
}

int ReadoutField::maximumTypedLength() const
{
    return mMaximumTypedLength;
}

void ReadoutField::setTextColor(const QColor& color)
{
    mTextColor = color;
    update();
}

QColor ReadoutField::textColor() const
{
    return mTextColor;
}

void ReadoutField::setTextFont(const QString& name)
{
    mFontName = name;
    applyFont();
}

QString ReadoutField::textFont() const
{
    return mFontName;
}

void ReadoutField::setTextSize(double points)
{
    // Negative sizes are stored as 0 before the font is rebuilt.
    mTextSize = std::max(0.0, points);
    applyFont();
}

double ReadoutField::textSize() const
{
    return mTextSize;
}

std::string ReadoutField::SelText() const
{
    return Platform::ToUtf8(selectedText());
}

std::int64_t ReadoutField::SelStart() const
{
    // The held UTF-16 indexes are converted to the count `Platform::CodePointCount` gives for that
    // prefix of the text.
    return Platform::CodePointCount(mLine.text(), std::min(mCursor, mAnchor));
}

std::int64_t ReadoutField::SelLength() const
{
    // The length is the difference of two prefix counts, so the selection needs no count of its
    // own.
    return Platform::CodePointCount(mLine.text(), std::max(mCursor, mAnchor)) - SelStart();
}

void ReadoutField::selectAll()
{
    mAnchor = 0;
    mCursor = mLine.text().size();
    // The cursor ends at the line's end, so the view scrolls there.
    ensureVisible(mCursor);
    offerPrimarySelection();
    update();
    ReadoutFieldAccessible::announceSelection(this);
}

void ReadoutField::copy() const
{
    // An empty selection leaves the clipboard as it was.
    if (mCursor != mAnchor)
        QGuiApplication::clipboard()->setText(selectedText());
}

QSize ReadoutField::sizeHint() const
{
    const QFontMetrics metrics(font());
    const int frame = 2 * frameWidth();
    // Room for about 20 average characters plus the frame and both text margins, and the font
    // height plus the frame and 4 pixels.
    return {metrics.averageCharWidth() * 20 + frame + 2 * int(kTextMargin),
            metrics.height() + frame + 4};
}

QSize ReadoutField::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.averageCharWidth() * 2, metrics.height() + 2 * frameWidth()};
}

bool ReadoutField::event(QEvent* event)
{
    // Claim the keys the field handles before a menu's shortcut (Copy,
    // Select All, word moves) takes them away, as Qt's own line edit does.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Accepting the override makes Qt deliver these keys to `keyPressEvent` instead of firing
        // a shortcut.
        if (key == QKeySequence::Copy || key == QKeySequence::SelectAll || keyPairOf(key)) {
            event->accept();
            return true;
        }
    }
    return QFrame::event(event);
}

void ReadoutField::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    painter.fillRect(area, palette().base());
    painter.save();
    painter.setClipRect(area);
    painter.setPen(mTextColor);

    const double left = textLeft();
    // Centres the line vertically in the contents.
    const double top = area.top() + (area.height() - mLine.lineHeight()) / 2.0;
    LongLineLayout::Selection selection;
    // The selection shows only while the field has the focus.
    if (hasFocus()) {
        // Ordered with min and max because the cursor may lie before the anchor.
        selection = {std::min(mCursor, mAnchor), std::max(mCursor, mAnchor),
                     palette().highlight(), palette().highlightedText()};
    }
    // Only the x range from `mScrollX` to one view width past it is drawn. `left` already
    // subtracts the scroll, so line x maps to widget x.
    mLine.draw(&painter, left, top, double(mScrollX), double(mScrollX) + area.width(), selection);
    if (hasFocus()) {
        // The caret x is rounded to a whole pixel so the 1-pixel line stays sharp.
        const double x = std::round(left + mLine.xOf(mCursor));
        painter.drawLine(QPointF(x, area.top() + 2), QPointF(x, area.bottom() - 2));
    }
    painter.restore();
    // The frame is drawn after the text and outside the clip.
    drawFrame(&painter);
}

void ReadoutField::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::SelectAll) {
        selectAll();
    } else if (event == QKeySequence::Copy) {
        copy();
    } else if (!moveCursor(event)) {
        // Ignored keys travel on to the parent widget.
        event->ignore();
        return;
    }
    event->accept();
}

bool ReadoutField::moveCursor(QKeyEvent* event)
{
    const KeyPair* pair = keyPairOf(event);
    if (pair == nullptr)
        return false;
    const bool select = event == pair->select;
    const qsizetype from = std::min(mCursor, mAnchor);
    const qsizetype to = std::max(mCursor, mAnchor);
    // Without Shift, an arrow first collapses a selection, as in a line edit.
    if (!select && from != to && pair->step == Step::NextChar)
        placeCursor(to, false);
    else if (!select && from != to && pair->step == Step::PreviousChar)
        placeCursor(from, false);
    else
        placeCursor(positionAfter(pair->step), select);
    // Only selecting moves offer the primary selection; plain moves leave it as it was.
    if (select)
        offerPrimarySelection();
    return true;
}

qsizetype ReadoutField::positionAfter(Step step)
{
    switch (step) {
    case Step::NextChar: return mLine.nextPosition(mCursor);
    case Step::PreviousChar: return mLine.previousPosition(mCursor);
    case Step::NextWord: return nextWordStart(mCursor);
    case Step::PreviousWord: return previousWordStart(mCursor);
    case Step::LineStart: return 0;
    case Step::LineEnd: return mLine.text().size();
    }
    // Reached only by a value outside the enum; the cursor then stays where it is.
    return mCursor;
}

void ReadoutField::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(event);
        return;
    }
    // A shift-press keeps the current anchor, which extends the selection.
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    placeCursor(positionAtPoint(event->position().toPoint()), extend);
    mDragging = true;
    // Remembered so that the release can tell a click from a drag.
    mPressPoint = event->position().toPoint();
}

void ReadoutField::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging moves the cursor while the anchor stays at the press.
    if (mDragging && (event->buttons() & Qt::LeftButton))
        placeCursor(positionAtPoint(event->position().toPoint()), true);
}

void ReadoutField::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && mDragging) {
        mDragging = false;
        offerPrimarySelection();
        const QPoint point = event->position().toPoint();
        // A release closer than the drag distance to the press counts as a click. `clicked` then
        // carries the character index under the point, or -1.
        if ((point - mPressPoint).manhattanLength() < QApplication::startDragDistance())
            emit clicked(characterAt(point));
    }
}

void ReadoutField::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The readout's words are the code-point texts between blanks.
    const QString& text = mLine.text();
    qsizetype from = positionAtPoint(event->position().toPoint());
    qsizetype to = from;
    // Expands both ways over non-blank characters. Example: in "ab cd", position 1 gives 0..2
    // ("ab"), position 2 also gives "ab", and position 3 gives "cd".
    while (from > 0 && !isSpace(text.at(from - 1)))
        --from;
    while (to < text.size() && !isSpace(text.at(to)))
        ++to;
    // The anchor is set first; `placeCursor` then keeps it.
    mAnchor = from;
    placeCursor(to, true);
    offerPrimarySelection();
}

void ReadoutField::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    // The "QLineEdit" context reuses any installed Qt translations of the line edit's menu
    // entries.
    QAction* copyAction = menu.addAction(QCoreApplication::translate("QLineEdit", "&Copy"),
                                         this, &ReadoutField::copy);
    copyAction->setEnabled(mCursor != mAnchor);
    menu.addSeparator();
    QAction* allAction = menu.addAction(QCoreApplication::translate("QLineEdit", "Select All"),
                                        this, &ReadoutField::selectAll);
    allAction->setEnabled(!mLine.text().isEmpty());
    // Receivers may add actions before the menu opens. The menu lives on the stack, so the pointer
    // is valid only during the signal.
    emit contextMenuAboutToShow(&menu);
    menu.exec(event->globalPos());
}

void ReadoutField::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    update();
}

void ReadoutField::focusOutEvent(QFocusEvent* event)
{
    QFrame::focusOutEvent(event);
    // A drag ends with focus, so later move events do not extend the selection.
    mDragging = false;
    update();
}

void ReadoutField::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // A new width can change the largest scroll allowed.
    clampScroll();
}

void ReadoutField::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The layout needs the new font; `updateGeometry` follows because the size hints depend on
        // it.
        mLine.setFont(font());
        clampScroll();
        updateGeometry();
        update();
    }
}

qsizetype ReadoutField::nextWordStart(qsizetype position) const
{
    const QString& text = mLine.text();
    // Passes the rest of the current word, then the blanks after it. Example: in "ab cd", 0 or 2
    // gives 3.
    while (position < text.size() && !isSpace(text.at(position)))
        ++position;
    while (position < text.size() && isSpace(text.at(position)))
        ++position;
    return position;
}

qsizetype ReadoutField::previousWordStart(qsizetype position) const
{
    const QString& text = mLine.text();
    // Passes blanks backwards, then the word before them. Example: in "ab cd", 5 gives 3 and 3
    // gives 0.
    while (position > 0 && isSpace(text.at(position - 1)))
        --position;
    while (position > 0 && !isSpace(text.at(position - 1)))
        --position;
    return position;
}

QString ReadoutField::selectedText() const
{
    const qsizetype from = std::min(mCursor, mAnchor);
    return mLine.text().mid(from, std::max(mCursor, mAnchor) - from);
}

double ReadoutField::viewWidth() const
{
    // At least 1 pixel, so scroll arithmetic always has a positive view.
    return std::max(1.0, contentsRect().width() - 2 * kTextMargin);
}

double ReadoutField::textLeft() const
{
    // Raising the scroll moves the line's start further left.
    return contentsRect().left() + kTextMargin - double(mScrollX);
}

std::int64_t ReadoutField::characterAt(const QPoint& point)
{
    const double x = point.x() - textLeft();
    const qsizetype caret = mLine.positionAtX(x);
    // The caret nearest to x stands after the character when x is in its
    // right half.
    const qsizetype character = x < mLine.xOf(caret) ? mLine.previousPosition(caret) : caret;
    // Returns -1 left of the text, at or past its end, and right of the character's right edge.
    if (x < 0 || character < 0 || character >= mLine.text().size() || x >= mLine.xOf(mLine.nextPosition(character)))
        return -1;
    return character;
}

qsizetype ReadoutField::positionAtPoint(const QPoint& point)
{
    // Only x matters; the field has one line.
    return mLine.positionAtX(point.x() - textLeft());
}

void ReadoutField::placeCursor(qsizetype position, bool keepAnchor)
{
    // Every cursor move is clamped into the text, then scrolled into view, repainted and
    // announced.
    mCursor = std::clamp<qsizetype>(position, 0, mLine.text().size());
    if (!keepAnchor)
        mAnchor = mCursor;
    ensureVisible(mCursor);
    update();
    ReadoutFieldAccessible::announceSelection(this);
}

const QString& ReadoutField::displayText() const
{
    return mLine.text();
}

qsizetype ReadoutField::cursorPosition() const
{
    return mCursor;
}

qsizetype ReadoutField::anchorPosition() const
{
    return mAnchor;
}

void ReadoutField::setSelectionPositions(qsizetype anchor, qsizetype cursor)
{
    // Positions given from outside are moved off the middle of a surrogate pair before they are
    // used.
    mAnchor = wholeCharacterPosition(anchor);
    placeCursor(wholeCharacterPosition(cursor), true);
}

QRect ReadoutField::characterRect(qsizetype position)
{
    const qsizetype from = wholeCharacterPosition(position);
    const double left = textLeft() + mLine.xOf(from);
    const double right = textLeft() + mLine.xOf(mLine.nextPosition(from));
    const QRect area = contentsRect();
    const double top = area.top() + (area.height() - mLine.lineHeight()) / 2.0;
    // Min and max because in right-to-left text the next position can lie to the left.
    return QRectF(QPointF(std::min(left, right), top),
                  QPointF(std::max(left, right), top + mLine.lineHeight())).toAlignedRect();
}

qsizetype ReadoutField::wholeCharacterPosition(qsizetype position) const
{
    const QString& text = mLine.text();
    position = std::clamp<qsizetype>(position, 0, text.size());
    // Example: "😀" is D83D DE00, so position 1 moves back to 0.
    if (position > 0 && position < text.size() && text.at(position).isLowSurrogate()
        && text.at(position - 1).isHighSurrogate())
        --position;
    return position;
}

void ReadoutField::ensureVisible(qsizetype position)
{
    const double x = mLine.xOf(position);
    // Scrolls as little as needed. Example: with a view 100 wide at scroll 0, x 250 gives scroll
    // 150; x 30 with scroll 50 gives 30.
    if (x < double(mScrollX))
        mScrollX = std::int64_t(std::floor(x));
    else if (x > double(mScrollX) + viewWidth())
        mScrollX = std::int64_t(std::ceil(x - viewWidth()));
    clampScroll();
    update();
}

void ReadoutField::clampScroll()
{
    mScrollX = std::max<std::int64_t>(0, mScrollX);
    // Only a line that ends within the requested view limits the scroll, so
    // a long line is measured no further than that view.
    if (const auto width = mLine.widthIfEndsBefore(double(mScrollX) + viewWidth()))
        mScrollX = std::min(mScrollX, std::int64_t(std::ceil(std::max(0.0, *width - viewWidth()))));
}

void ReadoutField::offerPrimarySelection() const
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Sets the primary selection only where the platform has one, and only for a non-empty
    // selection.
    if (mCursor != mAnchor && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void ReadoutField::applyFont()
{
    setFont(Platform::FontForName(mFontName, mTextSize));
    // The layout gets the widget's resolved font, as `changeEvent` also gives it.
    mLine.setFont(font());
}

}  // namespace Widgets
