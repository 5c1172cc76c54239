#pragma once

#include "widgets/textview.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>

class QMouseEvent;
class QPoint;

namespace Platform {

// The framework's text control, over Velmora's own text view. Texts cross
// this boundary as UTF-8, byte for byte; positions and lengths count code
// points, not bytes or UTF-16 units (an emoji is one character).
class TextArea : public Widgets::TextView {
    Q_OBJECT

public:
    explicit TextArea(QWidget* parent = nullptr);

    std::string Text() const;
    // Replaces the whole text by a plain assignment (not an undoable edit).
    void setText(const std::string& text);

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
    std::string filterUserText(std::string_view text) const override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void applyPalette();
    void applyFont();

    bool mMultiline = true;
    int mMaximumTypedLength = 0;
    QColor mTextColor = Qt::black;
    QString mFontName;
    double mFontSize = 0;
    MouseDownHandler mMouseDown;
};

}  // namespace Platform
