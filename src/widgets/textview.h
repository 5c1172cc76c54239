#pragma once

#include "text/edithistory.h"
#include "text/textbuffer.h"
#include "widgets/textlayoutcache.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QPointer>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QMimeData;

namespace Widgets {

class TextRenderer;
class TextViewInput;

// Velmora's own text view: an editable text kept as exact UTF-8 bytes (no
// character is converted, a leading U+FEFF included), laid out with Qt's
// text engine only where it is seen. The pieces, each usable alone:
//   TextBuffer (text/)      the bytes and the line-start index;
//   EditHistory (text/)     undo and redo with typing runs joined;
//   TextLayoutCache         a QTextLayout per visible segment of a line;
//   TextRenderer            paints segments, selection, tints and the caret;
//   TextViewInput           turns keys, mouse, input methods and drops into edits.
// Offsets here are bytes of the UTF-8 text; codePointOffset() and
// byteOffset() convert to and from code points.
//
// Hooks for what others draw: a format provider (setFormatProvider) gives
// per-range formats, such as a font for emoji clusters, before a segment is
// laid out; a segment painter (setSegmentPainter) draws over each painted
// segment, such as labels for invisible characters, without moving the text.
class TextView : public QAbstractScrollArea {
    Q_OBJECT

public:
    // A background colour over a byte range, drawn under the text until
    // the next edit.
    struct Tint {
        std::size_t from = 0;
        std::size_t to = 0;
        QColor colour;
    };

    // What a segment painter is told about the segment just painted.
    struct PaintedSegment {
        const QTextLayout* layout;
        std::size_t from;        // byte range of the buffer it shows
        std::size_t to;
        bool endsLine;           // the line's break (if any) follows it
        QPointF origin;          // where the layout's (0, 0) was drawn
    };
    using SegmentPainter = std::function<void(QPainter& painter, const PaintedSegment& segment)>;

    explicit TextView(QWidget* parent = nullptr);
    ~TextView() override;

    const std::string& utf8() const { return mBuffer.text(); }
    const TextBuffer& buffer() const { return mBuffer; }
    // Replaces the whole text by assignment: no undo step, the history is
    // forgotten, the caret goes to the start.
    void setUtf8(std::string text);

    std::size_t anchor() const { return mAnchor; }
    std::size_t caret() const { return mCaret; }
    std::size_t selectionStart() const { return std::min(mAnchor, mCaret); }
    std::size_t selectionEnd() const { return std::max(mAnchor, mCaret); }
    bool hasSelection() const { return mAnchor != mCaret; }
    std::string selectedUtf8() const;
    // Selects from anchor to caret (clamped to the text and moved back to
    // a code-point start) and shows the caret.
    void setSelection(std::size_t anchor, std::size_t caret);

    // Returns how many code points lie before byte offset.
    std::int64_t codePointOffset(std::size_t offset) const;
    // Returns the byte offset where code point number codePoints starts
    // (clamped to the text).
    std::size_t byteOffset(std::int64_t codePoints) const;

    // Replaces the bytes from..to by with as one undoable edit and puts the
    // caret after the inserted text.
    void replace(std::size_t from, std::size_t to, std::string_view with,
                 EditHistory::Kind kind = EditHistory::Kind::Other);
    // Replaces the selection by text the user typed, pasted or dropped,
    // after filterUserText() has had its say.
    void insertFromUser(std::string_view text, EditHistory::Kind kind = EditHistory::Kind::Typing);
    // Makes the next edit start a new undo step.
    void breakUndoCoalescing();
    bool isUndoAvailable() const { return mHistory.canUndo(); }
    bool isRedoAvailable() const { return mHistory.canRedo(); }
    // Returns whether the clipboard holds text to paste.
    bool canPaste() const;

    // One line (no wrapping, sideways scrolling) or several wrapped lines.
    void setWrapping(bool wraps);
    bool wrapping() const { return mWraps; }
    // Whether Tab is typed into the text or moves the focus.
    void setTabChangesFocus(bool changes) { mTabChangesFocus = changes; }
    bool tabChangesFocus() const { return mTabChangesFocus; }
    void setLeadingIncluded(bool included);
    bool isReadOnly() const { return mReadOnly; }
    void setReadOnly(bool readOnly) { mReadOnly = readOnly; }

    // Returns the line shown at the top (0 for the first).
    std::size_t firstVisibleLine() const { return mTop.line; }
    // Shows the given line at the top.
    void setFirstVisibleLine(std::size_t line);
    // The sideways scroll of a one-line view, in pixels.
    int scrollX() const { return mScrollX; }
    void setScrollX(int pixels);
    // Scrolls by rows of text (negative: up).
    void scrollRows(int rows);
    void ensureCaretVisible();
    // Scrolls so that offset is in view; the selection stays.
    void ensureVisible(std::size_t offset);
    // Returns the caret rectangle of offset in viewport coordinates, empty
    // while it is scrolled out of view.
    QRectF caretRect(std::size_t offset);

    // Returns the byte offset of the caret position nearest to a point in
    // the viewport (a cluster edge).
    std::size_t offsetAt(const QPointF& point);
    // Returns the code-point offset nearest to a point in the widget.
    std::int64_t codePointAt(const QPoint& widgetPoint);
    // A character (grapheme cluster) as drawn: its bytes from..to and the
    // box it takes in the widget.
    struct DrawnCharacter {
        std::size_t from = 0;
        std::size_t to = 0;
        QRect box;
    };
    // Returns the character drawn under a point in the widget, or nothing
    // over empty space.
    std::optional<DrawnCharacter> characterAt(const QPoint& widgetPoint);

    // Gives the tints that reach into a byte range, in text order.
    using TintSource = std::function<std::vector<Tint>(std::size_t from, std::size_t to)>;

    // Tints what a source gives until the next edit (none for an empty
    // source). Asking per painted range lets a text with millions of
    // tinted runs do without a range for each.
    void setTintSource(TintSource source);
    // Returns the tints that reach into the byte range from..to.
    std::vector<Tint> tintsIn(std::size_t from, std::size_t to) const;
    std::vector<Tint> tints() const { return tintsIn(0, mBuffer.size() + 1); }

    void setFormatProvider(TextLayoutCache::FormatProvider provider);
    void setSegmentPainter(SegmentPainter painter);

    // Answers whether an editing action ("undo:", "cut:", ...) is possible now.
    Q_INVOKABLE bool validateMenuItem(const QString& action, int tag) const;

    TextLayoutCache& layoutCache() { return mLayouts; }

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

public slots:
    void undo();
    void redo();
    void cut();
    void copy();
    void paste();
    void selectAll();
    // Deletes the selection as one undoable edit.
    void deleteSelection();

signals:
    // Emitted once for every change of the selection, the caret or the text.
    void selectionChanged();
    // Emitted after every change of the text.
    void textChanged();
    // Emitted when an edit has removed the tints.
    void tintsCleared();

protected:
    // Returns what of text the user may put in place of the selection;
    // subclasses limit it. The default takes all of it.
    virtual std::string filterUserText(std::string_view text) const;
    // Returns the text of a clipboard or drop, exact when offered as UTF-8 bytes.
    static std::string textOf(const QMimeData* source);
    // Returns mime data carrying text both as exact UTF-8 bytes and as text.
    static QMimeData* mimeDataFor(const std::string& text);

    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class TextRenderer;
    friend class TextViewInput;

    void applyEdit(std::size_t from, std::size_t removedLength, std::string_view inserted);
    void textEdited();
    void reportSelection();
    void updateLayoutWidth();
    double textWidth() const;

    TextBuffer mBuffer;
    EditHistory mHistory;
    TextLayoutCache mLayouts;
    std::unique_ptr<TextRenderer> mRenderer;
    std::unique_ptr<TextViewInput> mInput;
    std::size_t mAnchor = 0;
    std::size_t mCaret = 0;
    SegmentRef mTop;
    int mTopRow = 0;
    int mScrollX = 0;
    bool mWraps = true;
    bool mTabChangesFocus = false;
    bool mReadOnly = false;
    TintSource mTintSource;
    std::uint64_t mRevision = 0;
    // Anchor, caret and revision last reported by selectionChanged.
    std::tuple<std::size_t, std::size_t, std::uint64_t> mReported{0, 0, 0};
};

}  // namespace Widgets
