#pragma once

#include "widgets/longlinelayout.h"

#include <QColor>
#include <QFrame>
#include <QString>

#include <cstdint>
#include <string>

class QMenu;

namespace Widgets {

// A read-only one-line text field for very long lines. It keeps the whole
// line (selectable with mouse and keyboard, copyable, scrollable sideways)
// but lays out and paints only the part in view, so setting and showing a
// line of millions of characters costs about as much as a short one.
// Texts cross this boundary as UTF-8; selection offsets count code points.
class ReadoutField : public QFrame {
    Q_OBJECT

public:
    // Where a cursor key moves the caret.
    enum class Step { NextChar, PreviousChar, NextWord, PreviousWord, LineStart, LineEnd };

    explicit ReadoutField(QWidget* parent = nullptr);
    ~ReadoutField() override;

    // Returns the whole line as UTF-8, byte for byte as it was set.
    std::string Text() const;
    // Replaces the whole line and shows it from its first character.
    void setText(const std::string& text);

    // Returns the first visible line; a one-line field is always at 0.
    std::int64_t ScrollPosition() const;
    // Accepts a line index for symmetry with TextArea; only 0 exists.
    void setScrollPosition(std::int64_t line);
    // Returns the horizontal scroll offset in pixels (0 at the left edge).
    std::int64_t ScrollPositionX() const;
    // Scrolls sideways to a pixel offset, kept within the line.
    void setScrollPositionX(std::int64_t offset);

    // Records how many characters a user may type (0 for no limit); the
    // field is read-only, so this never shortens assigned text.
    void setMaximumTypedLength(int characters);
    // Returns the typing limit last set (0 for none).
    int maximumTypedLength() const;

    // Sets the colour of the text (black unless set).
    void setTextColor(const QColor& color);
    // Returns the colour of the text.
    QColor textColor() const;

    // Sets the font by the framework's name ("System", "Courier", families).
    void setTextFont(const QString& name);
    // Returns the font name last set, as given ("System" at first).
    QString textFont() const;
    // Sets the font size in points; 0 means the platform's default size.
    void setTextSize(double points);
    // Returns the font size last set (0 for the default size).
    double textSize() const;

    // Returns the selected text as UTF-8.
    std::string SelText() const;
    // Returns the 0-based code-point offset where the selection starts.
    std::int64_t SelStart() const;
    // Returns the selection's length in code points.
    std::int64_t SelLength() const;

    // The line as assistive technology reads it: positions are UTF-16
    // indexes into displayText(), as Qt's accessibility offsets are.
    const QString& displayText() const;
    qsizetype cursorPosition() const;
    qsizetype anchorPosition() const;
    // Selects from anchor to cursor, both kept within the line and off the
    // middle of a surrogate pair, and scrolls the cursor into view.
    void setSelectionPositions(qsizetype anchor, qsizetype cursor);
    // Returns the box of the character at position, in the field's coordinates.
    QRect characterRect(qsizetype position);
    // Returns the caret position nearest to point, in the field's coordinates.
    qsizetype positionAtPoint(const QPoint& point);
    // Scrolls sideways so position is in view; the selection stays.
    void ensureVisible(qsizetype position);
    // Returns the offset of the character under point, or -1 where the
    // point is beside the line.
    std::int64_t characterAt(const QPoint& point);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Emitted when the left button is pressed and released at one place
    // (no drag); character is characterAt there.
    void clicked(std::int64_t character);
    // Emitted with the context menu before it shows, so others can add to it.
    void contextMenuAboutToShow(QMenu* menu);

public slots:
    // Selects the whole line and offers it as the primary selection.
    void selectAll();
    // Copies the selection to the clipboard; does nothing without one.
    void copy() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool moveCursor(QKeyEvent* event);
    qsizetype positionAfter(Step step);
    qsizetype nextWordStart(qsizetype position) const;
    qsizetype previousWordStart(qsizetype position) const;
    QString selectedText() const;
    double viewWidth() const;
    double textLeft() const;
    void placeCursor(qsizetype position, bool keepAnchor);
    qsizetype wholeCharacterPosition(qsizetype position) const;
    void clampScroll();
    void offerPrimarySelection() const;
    void applyFont();

    std::string mUtf8;
    LongLineLayout mLine;
    qsizetype mCursor = 0;
    qsizetype mAnchor = 0;
    std::int64_t mScrollX = 0;
    bool mDragging = false;
    QPoint mPressPoint;
    int mMaximumTypedLength = 0;
    QColor mTextColor = Qt::black;
    QString mFontName = QStringLiteral("System");
    double mTextSize = 0;
};

}  // namespace Widgets
