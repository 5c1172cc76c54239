#pragma once

#include <QColor>
#include <QPlainTextEdit>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include "platform/qt/codepointindex.h"

class QInputMethodEvent;
class QKeyEvent;
class QMimeData;
class QMouseEvent;
class QPoint;

namespace Platform {

// The framework's text control, over Qt's plain-text editor (fast on large
// texts, with undo). Texts cross this boundary as UTF-8; positions and
// lengths count code points, not UTF-16 units (an emoji is one character).
class TextArea : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TextArea(QWidget* parent = nullptr);

    // Returns the whole text as UTF-8.
    std::string Text() const;
    // Replaces the whole text by a plain assignment (not an undoable edit).
    void setText(const std::string& text);

    // Returns the selected text as UTF-8.
    std::string SelText() const;
    // Replaces the selection (or inserts at the caret) by a plain assignment.
    void setSelText(const std::string& text);

    // Returns the 0-based code-point offset where the selection starts.
    std::int64_t SelStart() const;
    // Puts the caret at a code-point offset; the selection length becomes 0.
    void setSelStart(std::int64_t start);
    // Returns the selection's length in code points.
    std::int64_t SelLength() const;
    // Selects length code points from SelStart.
    void setSelLength(std::int64_t length);

    // Returns the index of the first visible line (0 at the top).
    std::int64_t ScrollPosition() const;
    // Scrolls so that the given line is the first visible one.
    void setScrollPosition(std::int64_t line);
    // Returns the horizontal scroll offset (0 at the left edge).
    std::int64_t ScrollPositionX() const;
    // Scrolls horizontally to the given offset.
    void setScrollPositionX(std::int64_t offset);

    // Makes the control one line (no wrapping, Return and Tab are not typed,
    // Tab moves the focus) or several lines (Tab inserts a tab).
    void setMultiline(bool multiline);
    bool multiline() const;

    // Caps how many characters the user may type (0 for no limit); text
    // assigned by the program is never shortened.
    void setMaximumTypedLength(int characters);
    int maximumTypedLength() const;

    // Sets the colour of the text, the same whether or not the window is active.
    void setTextColor(const QColor& color);
    QColor textColor() const;

    // Sets the font by the framework's name: "System" is the platform's
    // system font and reads back as "System"; other names are font families.
    void setTextFont(const QString& name);
    QString textFont() const;
    // Sets the font size in points; 0 means the platform's default size.
    void setTextSize(double points);
    double textSize() const;

    using MouseDownHandler = std::function<bool(const QPoint& position)>;
    // Installs the mouse-down handler: it runs before the control sees a
    // press, and returning true consumes the click.
    void setMouseDownHandler(MouseDownHandler handler);

signals:
    // Emitted whenever the selection or the caret position changes.
    void selChange();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void mousePressEvent(QMouseEvent* event) override;

    // Returns the code-point index of the current text, built on demand.
    const CodePointIndex& codePointIndex() const;
    // Runs insert, which puts incoming into the area (replacing all of the
    // text, or not), under a wrapping that lays long runs without spaces
    // out in linear time.
    void insertWrappingSafely(const QString& incoming, bool replacesAll, const std::function<void()>& insert);
    // Returns how many more characters the user may type or paste over the
    // current selection (-1 for no limit).
    std::int64_t typingRoom() const;

private:
    void applyPalette();
    void applyFont();
    void reportSelectionChange();
    void followEdit(int position, int removed, int added);

    bool mMultiline = true;
    int mMaximumTypedLength = 0;
    QColor mTextColor = Qt::black;
    QString mFontName;
    double mFontSize = 0;
    MouseDownHandler mMouseDown;
    mutable std::optional<CodePointIndex> mIndex;
    int mQuietDepth = 0;
    // Anchor, position and document revision last reported by selChange.
    std::tuple<int, int, int> mReportedSelection{-1, -1, -1};
};

}  // namespace Platform
